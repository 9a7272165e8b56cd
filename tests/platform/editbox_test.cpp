/*
 * Drives an edit box with text and keys sent through TextInput and with touches sent through the
 * Director's dispatcher, then checks its text, its editing state and the order of its delegate
 * calls. The behaviour tests share a fixture that pairs one box with a recording delegate; the
 * drawing tests make their own boxes and read pixels back. The keyboard target and the Director
 * outlive a single test, so a box is released first and the Director reset after it.
 */
#include "RenderFixture.h"
#include "platform/Director.h"
#include "platform/EditBox.h"
#include "platform/GLState.h"
#include "platform/TextInput.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using plat::EditBox;
using plat::TextInput;
using plat::TextKey;

// Flattens the delegate calls into strings, so one comparison covers which calls came, their order
// and their text. The return entry reads the text from the box itself, so it shows what the box
// holds at that moment.
class RecordingDelegate : public plat::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("began"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("ended"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed:" + text); }
    void editBoxReturn(EditBox* box) override { events.push_back("return:" + box->GetText()); }
    std::vector<std::string> events;
};

class EditBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        box = EditBox::Create({150, 30}, "");
        // A fatal failure here skips the test body, but gtest still runs TearDown, which is why
        // that checks for null.
        ASSERT_NE(box, nullptr);
        box->SetDelegate(&delegate);
        // With a zero anchor the position is the box's corner and not its centre; the coordinates
        // in the tap test depend on it.
        box->SetAnchorPoint({0, 0});
        box->SetPosition({510, 55});
    }
    void TearDown() override {
        if (box) box->Release();
        plat::Director::Get().Reset();
    }
    EditBox* box = nullptr;
    // The box is handed a pointer to this, so it is a fixture member and outlives the release in
    // TearDown.
    RecordingDelegate delegate;
};

TEST_F(EditBoxTest, TypingReachesTheDelegateWithinTheMaximumLength) {
    box->SetMaxLength(5);
    EXPECT_FALSE(TextInput::DispatchText("lost")); // nobody has the keyboard yet
    box->OpenKeyboard();
    EXPECT_TRUE(box->IsEditing());
    EXPECT_TRUE(TextInput::DispatchText("ab"));
    // After "ab" there is room for three more, so "cde" goes in; the delegate gets the whole new
    // text "abcde", not the added part.
    TextInput::DispatchText("cdefg"); // cut at five characters
    TextInput::DispatchText("x");     // full: no change, no call
    TextInput::DispatchKey(TextKey::Backspace);
    // Return ends the editing before it reports the return, so "ended" stands ahead of
    // "return:abcd" in the list.
    TextInput::DispatchKey(TextKey::Return);
    EXPECT_FALSE(box->IsEditing());
    EXPECT_FALSE(TextInput::DispatchText("after"));
    const std::vector<std::string> expected = {"began",        "changed:ab", "changed:abcde",
                                               "changed:abcd", "ended",      "return:abcd"};
    EXPECT_EQ(delegate.events, expected);
    EXPECT_EQ(box->GetText(), "abcd");
}

TEST_F(EditBoxTest, LengthCountsCharactersNotBytesAndBrokenUTF8IsDropped) {
    box->SetMaxLength(3);
    box->OpenKeyboard();
    TextInput::DispatchText("\xed\x95\x9c\xea\xb8\x80"); // two Korean syllables, six bytes
    // The literal is split because a hex escape swallows the hex digits after it: "\xffa" would be
    // read as one escape.
    TextInput::DispatchText("\xff"
                            "a\xe2\x82"
                            "bc"); // stray bytes and a cut sequence
    // The syllables use two of the three places. The stray byte takes none, "a" takes the last,
    // and "b" and "c" find no room.
    EXPECT_EQ(box->GetText(), "\xed\x95\x9c\xea\xb8\x80"
                              "a");
    // The first backspace removes "a", the second a whole syllable of three bytes.
    TextInput::DispatchKey(TextKey::Backspace);
    TextInput::DispatchKey(TextKey::Backspace);
    EXPECT_EQ(box->GetText(), "\xed\x95\x9c");

    // SetText cuts too and tells nobody.
    delegate.events.clear();
    box->SetText("abcdef");
    EXPECT_EQ(box->GetText(), "abc");
    // Zero means no limit. It is set before SetText, which cuts by the limit in force when it is
    // called.
    box->SetMaxLength(0);
    box->SetText("abcdef");
    EXPECT_EQ(box->GetText(), "abcdef");
    EXPECT_TRUE(delegate.events.empty());
}

TEST_F(EditBoxTest, KeyboardGoesToOneShownBoxAtATime) {
    box->SetVisible(false);
    // A hidden box refuses the keyboard and reports nothing, so the list checked below starts with
    // the later, successful opening.
    box->OpenKeyboard();
    EXPECT_FALSE(box->IsEditing());
    box->SetVisible(true);

    EditBox* other = EditBox::Create({100, 30}, "");
    RecordingDelegate otherDelegate;
    other->SetDelegate(&otherDelegate);
    box->OpenKeyboard();
    // Opening the second box ends the editing of the first, whose delegate hears "ended" without a
    // return.
    other->OpenKeyboard();
    EXPECT_FALSE(box->IsEditing());
    EXPECT_TRUE(other->IsEditing());
    EXPECT_EQ(delegate.events, (std::vector<std::string>{"began", "ended"}));
    TextInput::DispatchText("z");
    EXPECT_EQ(box->GetText(), "");
    EXPECT_EQ(other->GetText(), "z");

    // Escape ends editing without a return; a box deleted while editing lets the keyboard go.
    TextInput::DispatchKey(TextKey::Escape);
    EXPECT_EQ(otherDelegate.events, (std::vector<std::string>{"began", "changed:z", "ended"}));
    other->OpenKeyboard();
    // The box is still the keyboard's target here; were the target not cleared, later text would
    // go to a deleted object.
    other->Release();
    EXPECT_EQ(TextInput::GetTarget(), nullptr);
}

TEST_F(EditBoxTest, ATapInsideOpensTheKeyboard) {
    auto& dispatcher = plat::Director::Get().GetEventDispatcher();
    plat::Touch outside;
    // The height lies within the box, so it is x alone, left of 510, that makes this tap miss.
    outside.x = 400, outside.y = 70;
    dispatcher.DispatchTouches(plat::TouchPhase::Ended, {outside});
    EXPECT_FALSE(box->IsEditing());
    plat::Touch inside;
    inside.x = 600, inside.y = 70; // the box spans 510..660 x 55..85
    dispatcher.DispatchTouches(plat::TouchPhase::Ended, {inside});
    EXPECT_TRUE(box->IsEditing());
    EXPECT_EQ(delegate.events, std::vector<std::string>{"began"});
}

class EditBoxDrawTest : public render_test::RenderTest {};

// A 12 x 12 picture: a red frame four pixels wide around a green centre.
std::vector<unsigned char> FramedPicture() {
    std::vector<unsigned char> rgba(12 * 12 * 4);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Columns and rows 0 to 3 and 8 to 11 are frame, which leaves a green square of 4 x 4.
            bool edge = x < 4 || x >= 8 || y < 4 || y >= 8;
            unsigned char* p = &rgba[size_t(y * 12 + x) * 4];
            p[0] = edge ? 255 : 0, p[1] = edge ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    return rgba;
}

// Stops at the first pixel that passes. The far edges are excluded: {104, 110, 150, 40} covers x
// 104 to 253 and y 110 to 149, and an empty rectangle gives false.
bool AnyPixel(const render_test::RenderTest& t, plat::Rect r, const std::function<bool(render_test::Pixel)>& test,
              const std::function<render_test::Pixel(int, int)>& at) {
    (void)t;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x)
            if (test(at(x, y))) return true;
    return false;
}

TEST_F(EditBoxDrawTest, NineSliceBackgroundKeepsItsCornersAndTextOrPlaceholderIsDrawnOnIt) {
    WritePNG("ui_editbox.png", FramedPicture(), 12, 12);
    EditBox* box = EditBox::Create({300, 60}, "ui_editbox.png");
    ASSERT_NE(box, nullptr);
    box->SetAnchorPoint({0, 0});
    box->SetPosition({100, 100});
    box->SetPlaceholderFont("NotoSans-Regular.ttf", 24);
    box->SetPlaceholderFontColor({255, 255, 255, 255});
    box->SetPlaceHolder("WWWW");
    box->SetFont("NotoSans-Regular.ttf", 24);
    // White placeholder and blue text both need a strong blue channel, which the red and green
    // picture lacks, so a match tells which string was drawn.
    box->SetFontColor({0, 0, 255, 255});

    plat::gl::BlendResetToDefault();
    Clear(0, 0, 0);
    box->Draw();
    // Corners keep four pixels of red; the stretched centre is green; nothing outside the box.
    EXPECT_EQ(At(101, 101), (render_test::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(398, 158), (render_test::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(250, 130)[0], 0);
    EXPECT_EQ(At(250, 130)[1], 255);
    EXPECT_EQ(InkBox({0, 0, 0, 255}).x, 100);
    EXPECT_EQ(InkBox({0, 0, 0, 255}).width, 300);
    EXPECT_EQ(InkBox({0, 0, 0, 255}).height, 60);
    auto at = [this](int x, int y) { return At(x, y); };
    const plat::Rect textArea{104, 110, 150, 40};
    auto white = [](render_test::Pixel p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    auto blue = [](render_test::Pixel p) { return p[2] > 200 && p[1] < 100; };
    EXPECT_TRUE(AnyPixel(*this, textArea, white, at));
    EXPECT_FALSE(AnyPixel(*this, textArea, blue, at));

    box->SetText("WWWW");
    // Without this clear, white pixels of the first drawing could remain and spoil the check that
    // the placeholder is gone.
    Clear(0, 0, 0);
    box->Draw();
    EXPECT_TRUE(AnyPixel(*this, textArea, blue, at));
    EXPECT_FALSE(AnyPixel(*this, textArea, white, at));
    box->Release();
    plat::Director::Get().Reset();
}

TEST_F(EditBoxDrawTest, AMissingBackgroundLeavesABoxThatStillWorks) {
    EditBox* box = EditBox::Create({100, 30}, "no_such_image.png");
    // Create still returns a box when its picture can't be found; it draws nothing but takes text.
    ASSERT_NE(box, nullptr);
    Clear(0, 0, 0);
    box->Draw();
    EXPECT_EQ(InkBox({0, 0, 0, 255}).width, 0);
    box->OpenKeyboard();
    TextInput::DispatchText("ok");
    EXPECT_EQ(box->GetText(), "ok");
    box->Release();
    plat::Director::Get().Reset();
}

} // namespace
