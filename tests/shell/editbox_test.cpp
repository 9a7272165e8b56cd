/*
 * Drives the text entry layers the way a player does: text and a Return key are sent through
 * TextInput to the layer's box, and the tests then read what the layer stored. Results are seen in
 * the layer's own members, in the device record, in the game server and parameter objects, and in
 * the list of message boxes shown. Where the box's length limit would stop an entry, the limit is
 * lifted and the layer's handler is called directly.
 */
#include "UIHostFixture.h"

#include "shell/CEditBox.h"
#include "shell/CEditBoxAddFriend.h"
#include "shell/CEditBoxLoad.h"
#include "shell/CEditBoxSearching.h"
#include "shell/CXSystemGameServer.h"
#include "platform/Director.h"
#include "platform/TextInput.h"

#include <gtest/gtest.h>

using shell_test::UIHostFixture;

namespace {

class EditBoxLayerTest : public ::testing::Test, public UIHostFixture {
protected:
    void TearDown() override { plat::Director::Get().Reset(); }
    // Types text into the box and confirms it.
    template <class T> void Type(T& layer, const std::string& text) {
        // The assertion leaves only this helper, not the test that called it.
        plat::EditBox* box = layer.GetEditBox();
        ASSERT_NE(box, nullptr);
        // Confirming hides the box; the screen shows it again for the next entry.
        layer.SetVisible(true);
        box->SetVisible(true);
        // The box is emptied and its keyboard opened before the dispatch, so the entry holds just
        // the new text and reaches this box.
        box->SetText("");
        box->OpenKeyboard();
        plat::TextInput::DispatchText(text);
        plat::TextInput::DispatchKey(plat::TextKey::Return);
    }
    // Reads a zero-terminated string at a byte offset in the device record, so the offsets 400 and
    // 532 used below depend on that record's layout.
    std::string Field(size_t offset) { return reinterpret_cast<const char*>(&DeviceID()) + offset; }
    // The list of shown boxes keeps growing, so tests compare with a count taken just before the
    // entry.
    size_t Alerts() { return plat::MessageBox::GetShown().size(); }
};

} // namespace

TEST_F(EditBoxLayerTest, NicknameLengthAndWordRules) {
    CEditBox layer;
    layer.Initialize(0, 0);
    struct Case {
        const char* text;
        bool accepted;
        const char* stored;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwx", true, "abcdefghijklmnopqrstuvwx"}, // 24 units
        {"ab cd", true, "abcd"},                                        // spaces go
        {"shoe", false, nullptr},                                       // holds "hoe"
        {"Sussex", false, nullptr},
        {"SUSSEX", true, "SUSSEX"}, // case-sensitive
        {"a|b", true, "a_b"},
    };
    for (const Case& c : cases) {
        // Flag and stored name are set back for each case, so a refused entry can be seen to leave
        // both alone.
        layer.m_bNickNameChanged = 0;
        std::strcpy(DeviceID().strNickname, "before");
        const size_t alerts = Alerts();
        Type(layer, c.text);
        EXPECT_EQ(layer.m_bNickNameChanged, c.accepted ? 1 : 0) << c.text;
        EXPECT_EQ(Alerts(), alerts + (c.accepted ? 0 : 1)) << c.text;
        EXPECT_STREQ(DeviceID().strNickname, c.accepted ? c.stored : "before") << c.text;
    }
    // 25 units: refused with line 54 (the box itself holds at most 24, so the text is set directly).
    plat::EditBox* box = layer.GetEditBox();
    box->SetMaxLength(0);
    box->SetText(std::string(25, 'a'));
    std::strcpy(DeviceID().strNickname, "before");
    const size_t alerts = Alerts();
    layer.editBoxContents(box);
    EXPECT_EQ(Alerts(), alerts + 1);
    EXPECT_EQ(plat::MessageBox::GetShown().back().title, "Alert");
    EXPECT_STREQ(DeviceID().strNickname, "before");
}

TEST_F(EditBoxLayerTest, SpacesOnlyNicknameIsAcceptedEmptyAndEmptyBoxRestoresTheStoredName) {
    CEditBox layer;
    layer.Initialize(0, 0);
    std::strcpy(DeviceID().strNickname, "stored");
    // The three spaces are stripped to an empty name, which sets the changed flag but does not
    // overwrite the stored nickname.
    Type(layer, "   ");
    EXPECT_EQ(layer.m_strNickName, "");
    EXPECT_EQ(layer.m_bNickNameChanged, 1);
    EXPECT_STREQ(DeviceID().strNickname, "stored");
    layer.m_bNickNameChanged = 0;
    // With nothing typed at all the other path is taken: the box is refilled from the stored name
    // and the flag stays 0.
    Type(layer, "");
    EXPECT_EQ(layer.GetEditBox()->GetText(), "stored");
    EXPECT_EQ(layer.m_bNickNameChanged, 0);
}

TEST_F(EditBoxLayerTest, TypingClosesTheHintPopUpsAndMovesTheHintWordOnce) {
    CEditBox layer;
    layer.Initialize(0, 0);
    Open(CXGameUIPopUp::TYPE_OK, 43);
    Open(CXGameUIPopUp::TYPE_OK, 0);
    // Takes the opened pop-ups into the host's live list before the typing looks for them.
    host->OBM_ListAddProc();
    Ext().Word(856) = 1;
    layer.editBoxTextChanged(layer.GetEditBox(), "a");
    EXPECT_EQ(Ext().Word(856), 2);
    // Typing only queues pop-up 43 for removal; it leaves m_vecPopUp when OBM_MessageProc runs,
    // and pop-up 0 stays.
    EXPECT_EQ(host->m_listPopUpDel.size(), 1u);
    host->OBM_MessageProc();
    ASSERT_EQ(host->m_vecPopUp.size(), 1u);
    EXPECT_EQ(host->m_vecPopUp[0]->m_iID, 0);
    // The word steps from 1 to 2 only; at 2, further typing leaves it as it is.
    Ext().Word(856) = 2;
    layer.editBoxTextChanged(layer.GetEditBox(), "ab");
    EXPECT_EQ(Ext().Word(856), 2);
}

TEST_F(EditBoxLayerTest, TypedIdsAreCleanedAndBoundedByTheirFields) {
    CEditBoxLoad load;
    load.Initialize();
    // Spaces, the line break, slashes and dots are dropped, while letters, digits, the hyphen and
    // the underscore stay.
    Type(load, "ab c\nd-1_2/../x");
    EXPECT_EQ(load.m_strText, "abcd-1_2x");
    EXPECT_EQ(Field(400), "abcd-1_2x");
    EXPECT_EQ(CXSystemBasic::GetGameServer()->m_XSystemGameServer02[0].strText, "abcd-1_2x");
    // The longest possible entry: 64 four-byte characters fit no field; only id characters stay.
    load.GetEditBox()->SetMaxLength(0);
    load.GetEditBox()->SetText(std::string(200, 'z'));
    load.editBoxContents(load.GetEditBox());
    // The 200 characters are cut to 127, which with the closing zero fill 128 bytes and end before
    // the field at offset 532.
    EXPECT_EQ(Field(400).size(), 127u);

    CEditBoxSearching search;
    search.Initialize();
    Type(search, "fr iend");
    EXPECT_EQ(Field(532), "friend");

    CEditBoxAddFriend add;
    add.Initialize();
    const size_t alerts = Alerts();
    // Here a space is not stripped as in the other two boxes: the whole entry is refused with one
    // alert and the friend id stays empty.
    Type(add, "has space");
    EXPECT_EQ(Alerts(), alerts + 1);
    EXPECT_STREQ(Params().m_strFriendGameID, "");
    add.GetEditBox()->SetMaxLength(0);
    add.GetEditBox()->SetText(std::string(100, 'f'));
    add.editBoxReturn(add.GetEditBox());
    // Cut from 100 to 63 characters, 64 bytes with the closing zero.
    EXPECT_EQ(std::string(Params().m_strFriendGameID).size(), 63u);
}
