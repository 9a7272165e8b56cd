// The settings window and the game-id window: volumes, language, the cloud-save badge, the copied id,
// the support mail, reduced drawing, the privacy form and closing.
#include "SettingsFixture.h"

#include "platform/Device.h"
#include "render/VXSPRITE.h"
#include "shell/CXGameInBilling.h"
#include "state/CXGameUIParams.h"

using settings_test::SettingsTest;

namespace {

// Taps the settings window at fixed points and compares four results: records in memory, records
// on disk, what was drawn, and the pop-ups. The sprite watch is a plain function pointer that
// cannot capture the fixture, so it reaches the current test's list through g_sprites. DrawFrame
// empties that list and runs one frame, after which DrewMotion searches it. DiskOptions and
// DiskExt wait for pending writes and load a separate CXFileIO, which lets a test tell a changed
// setting from a saved one.
constexpr float kCopyX = 710, kMailX = 940, kTopRowY = 210;
constexpr float kUploadX = 710, kDownloadX = 940, kCloudRowY = 300;
constexpr float kPrivacyX = 710, kReducedX = 940, kLowRowY = 390;

// The sprite pointer serves only as an identity to compare with a sheet.
struct XDrawnSprite {
    const VXSPRITE* sprite;
    int motion, frame;
    PVRTVec3 pos;
};
std::vector<XDrawnSprite>* g_sprites = nullptr;

class SettingsWindowTest : public SettingsTest {
protected:
    SettingsWindowTest() {
        g_sprites = &m_sprites;
        // Installed after g_sprites is set and removed before it is cleared, because the watch
        // uses the pointer without a check.
        CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* s, PVRTVec3 pos, PVRTVec3, PVRTVec3, const XRenderDESC& d) {
            g_sprites->push_back({s, d.iCurMotion, d.iCurFrame, pos});
        };
    }
    ~SettingsWindowTest() override {
        CXRender2D::m_pfnSpriteWatch = nullptr;
        g_sprites = nullptr;
        // The flag is static, so a test that sets it to 1 would otherwise pass it on to the next.
        CXGameInBilling::m_bGDPRMessage = 0;
    }
    void DrawFrame() {
        // Without this, sprites from earlier frames would count as drawn now.
        m_sprites.clear();
        Step();
    }
    // A sheet that is not loaded is null and gives false, whatever was recorded.
    bool DrewMotion(const VXSPRITE* sheet, int motion) const {
        for (const XDrawnSprite& d : m_sprites)
            if (sheet && d.sprite == sheet && d.motion == motion) return true;
        return false;
    }
    // Returns a copy, since the loaded records die with the local CXFileIO.
    CXFileIOOptions DiskOptions() {
        plat::files::SaveWriter::Get().Wait();
        CXFileIO disk;
        disk.OnLoadAll();
        return *disk.m_pXFileIOOptions->m_pClass;
    }
    int64_t DiskExt(int byte) {
        plat::files::SaveWriter::Get().Wait();
        CXFileIO disk;
        disk.OnLoadAll();
        return disk.m_pXFileIOOptionsExt->m_pClass->Word(byte);
    }
    std::vector<XDrawnSprite> m_sprites;
};

} // namespace

TEST_F(SettingsWindowTest, VolumeBarsSetStepsAndEdgesAndAreSavedAtClosing) {
    CXGameUIScene& s = OpenSettings();
    // Both volumes start at 50, on disk too. No case ends at 50, so finding it there after the
    // drags shows that nothing was written before closing.
    Options().fMusicVolume = Options().fSoundVolume = 50;
    IO().m_pXFileIOOptions->OnSave();
    struct Case {
        float x;
        int64_t volume;
    };
    // 370 gives 2 (mute), 400 gives 20, 520 gives 91 (full).
    const Case cases[] = {{370, 0}, {400, 20}, {520, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Touch(TOUCH_PHASE_BEGAN, c.x, 300);
        Step();
        EXPECT_EQ(Options().fSoundVolume, c.volume);
        // The same touch slides to the lower row without being lifted, so the bar is chosen by the
        // finger's present height, not by where the touch began.
        Touch(TOUCH_PHASE_MOVED, c.x, 390);
        Step();
        EXPECT_EQ(Options().fMusicVolume, c.volume);
    }
    EXPECT_EQ(DiskOptions().fSoundVolume, 50); // not yet
    Back();
    Step();
    EXPECT_EQ(s.m_bOpenSettings, 0);
    EXPECT_EQ(s.m_pXSpriteUI[22], nullptr);
    EXPECT_EQ(DiskOptions().fSoundVolume, 100);
    EXPECT_EQ(DiskOptions().fMusicVolume, 100);
}

TEST_F(SettingsWindowTest, LanguageArrowsRunInACircleAndStoreCodePlusOne) {
    CXGameUIScene& s = OpenSettings();
    // A fixed start makes the wrap visible: left from 0 gives 8, stored as 9, and right from 8
    // gives 0, stored as 1. The stored 1 differs from the 0 still on disk before closing.
    Params().SetLanguageCode(0);
    Tap(365, 480);
    EXPECT_EQ(Params().GetLanguageCode(), 8);
    EXPECT_EQ(Ext().Word(248), 9);
    EXPECT_TRUE(Drawn("Français"));
    Tap(545, 480);
    EXPECT_EQ(Params().GetLanguageCode(), 0);
    EXPECT_EQ(Ext().Word(248), 1);
    EXPECT_EQ(DiskExt(248), 0); // saved at closing
    Back();
    Step();
    EXPECT_EQ(s.m_bOpenSettings, 0);
    EXPECT_EQ(DiskExt(248), 1);
}

TEST_F(SettingsWindowTest, TheUploadBadgeShowsAtTwoAndMovesOnOnlyOutsideThePauseMenu) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        CXGameUIScene& s = OpenSettings();
        // Changed in memory only. In the paused pass the disk therefore still holds 0, which shows
        // that the tap saved nothing; in the other pass the tap moves 2 to 3 and saves it.
        Ext().Word(448) = 2;
        s.m_bUIPause = paused ? 3 : 0;
        DrawFrame();
        EXPECT_EQ(DrewMotion(s.m_pXSpriteUI[18], 7), !paused);
        Tap(kUploadX, kCloudRowY);
        EXPECT_NE(s.m_iGameServerUpload, 0);
        EXPECT_EQ(s.m_bGameServerUploadClose, 0);
        EXPECT_EQ(Ext().Word(448), paused ? 2 : 3);
        EXPECT_EQ(DiskExt(448), paused ? 0 : 3);
        // Drops the upload window by hand, so the next frame is drawn with the settings alone and
        // the badge moved on.
        s.m_iGameServerUpload = 0;
        DrawFrame();
        EXPECT_FALSE(DrewMotion(s.m_pXSpriteUI[18], 7)); // 3 has no badge here
        Ext().Word(448) = 0;
        // The reset has to reach the disk, or the 3 saved in the first pass would break the paused
        // pass's expected 0.
        IO().m_pXFileIOOptionsExt->OnSave();
    }
}

TEST_F(SettingsWindowTest, CopyingTheIDFillsTheClipboardAndOpensTheGameIDWindowWithItsTable) {
    CXGameUIScene& s = OpenSettings();
    Touch(TOUCH_PHASE_BEGAN, kCopyX, kTopRowY);
    Step();
    Touch(TOUCH_PHASE_ENDED, kCopyX, kTopRowY);
    // Emptied between the release and the frame that handles it, so a table loaded one frame late
    // would show up as a missing line.
    m_texts.clear();
    Frame();
    // The first drawn frame already has the window's lines.
    EXPECT_EQ(s.m_bOpenIDInformation, 2);
    EXPECT_TRUE(Drawn("Keep your game ID")); // line 16 of the window's table in the demo package
    EXPECT_TRUE(Drawn("my-game-1"));
    CXSystems::GetMouse()->Release();
    ASSERT_FALSE(java.GetClipboardTexts().empty());
    EXPECT_EQ(java.GetClipboardTexts().back(), "my-game-1");
    const auto popUps = PopUps();
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0]->m_iType, CXGameUIPopUp::TYPE_OK);
    EXPECT_NE(popUps[0]->m_strText.find("my-game-1"), std::string::npos);
    ClearPopUps();
    // The back key closes the game-id window first, freeing its table; the settings stay.
    Back();
    Step();
    EXPECT_EQ(s.m_bOpenIDInformation, 0);
    EXPECT_NE(s.m_bOpenSettings, 0);
    EXPECT_EQ(lobby_window::Text(34, 16), "");
}

TEST_F(SettingsWindowTest, GameIDWindowDrawsLongLinesSmaller) {
    CXGameUIScene& s = OpenSettings();
    std::string body = "{\n";
    for (int l = 0; l < 20; ++l) body += (l == 17 ? std::string(61, 'w') : "short " + std::to_string(l)) + "\n";
    CXSystemBasic::GetSystemFiles()->LoadFileTXTData(body + "}\n#\n", 34);
    s.m_bOpenIDInformation = 1;
    Step();
    // Both indexes are checked before use, because a text that was not drawn has no entry in
    // m_texts.
    const int at17 = DrawnAt(std::string(61, 'w')), at18 = DrawnAt("short 18");
    ASSERT_GE(at17, 0);
    ASSERT_GE(at18, 0);
    // 31.5 is nine tenths of the 35 used for the short line.
    EXPECT_FLOAT_EQ(m_texts[at17].size, 31.5f);
    EXPECT_FLOAT_EQ(m_texts[at18].size, 35.0f);
}

TEST_F(SettingsWindowTest, TheMailLinkCarriesTheEncodedIDAndProgress) {
    // The id holds characters that would damage the link: a raw ampersand would end the body, so
    // it becomes %26, and the space becomes %20.
    SetUserID("a&b c");
    // The mail shows the stage plus one with a thousands separator: 1233 becomes 1,234, whose
    // comma is encoded as %2C.
    Game().fStage[Params().m_iCampaignSlot] = 1233;
    OpenSettings();
    Tap(kMailX, kTopRowY);
    ASSERT_FALSE(plat::Device::GetOpenedURLs().empty());
    EXPECT_EQ(plat::Device::GetOpenedURLs().back(),
              "mailto:" + constants::GetSetting(constants::Setting::SupportMail) +
                  "?subject=ZezoraraRavirezivid_1%2C234_v0.0.1_9_MyGameID&body=a%26b%20c(DoNotRemoveMyGameID)");
    const auto popUps = PopUps();
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps[0]->m_iDuration, 4500);
}

TEST_F(SettingsWindowTest, ReducedDrawingTogglesAndSavesAtOnce) {
    OpenSettings();
    Tap(kReducedX, kLowRowY);
    // Read while the window is still open, so the toggle itself must have saved; the volumes and
    // language wait for closing.
    EXPECT_EQ(DiskExt(752), 1);
    EXPECT_EQ(PopUps().size(), 1u); // the explanation only when it goes on
    ClearPopUps();
    Step(); // a clicked button rests one frame
    Tap(kReducedX, kLowRowY);
    EXPECT_EQ(DiskExt(752), 0);
    // The list was cleared after the first tap, so being empty here means switching off added no
    // pop-up.
    EXPECT_TRUE(PopUps().empty());
}

TEST_F(SettingsWindowTest, PrivacyDrawsAndAsksOnlyWhileTheConsentMessageApplies) {
    for (int consent : {0, 1}) {
        SCOPED_TRACE(consent);
        CXGameInBilling::m_bGDPRMessage = consent;
        OpenSettings();
        Step();
        EXPECT_EQ(Drawn("Privacy Settings"), consent == 1);
        Tap(kPrivacyX, kLowRowY);
        const auto popUps = PopUps();
        // The consent value doubles as the expected count: 0 means the tap on the same spot does
        // nothing, 1 means one question.
        ASSERT_EQ(popUps.size(), static_cast<size_t>(consent));
        if (consent) {
            EXPECT_EQ(popUps[0]->m_iID, 48);
            EXPECT_EQ(popUps[0]->m_iType, CXGameUIPopUp::TYPE_QUESTION);
        }
        ClearPopUps();
    }
}

TEST_F(SettingsWindowTest, VibrationFlipsAndTheDownloadButtonOffersTheOwnID) {
    CXGameUIScene& s = OpenSettings();
    Tap(518, 210);
    EXPECT_EQ(Options().bVibrateOff, 1);
    Step();
    Tap(518, 210);
    EXPECT_EQ(Options().bVibrateOff, 0);
    // The field must start empty, otherwise the id found after the tap might not come from the
    // offer.
    ASSERT_EQ(RestoreField(), "");
    Tap(kDownloadX, kCloudRowY);
    EXPECT_NE(s.m_iGameServerDownload, 0);
    EXPECT_EQ(RestoreField(), "my-game-1");
    plat::EditBox* edit = cloud_window::IDEditBox();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), "my-game-1");
    EXPECT_FALSE(cloud_window::IDBox()->IsVisible());
}

TEST_F(SettingsWindowTest, AnOfferedIDThatDoesNotFitIsCutBeforeASplitCharacter) {
    struct Case {
        std::string id;
        size_t stored;
    };
    std::string wide;
    for (int i = 0; i < 65; ++i) wide += "\xC3\xA9"; // 130 bytes of two-byte characters
    // The field has 128 bytes, one of them for the terminator, so 127 letters fit and 130 are cut
    // to 127. The two-byte text is cut to 126: 63 characters fill 126 bytes, and byte 127 would be
    // half of the 64th.
    const Case cases[] = {{std::string(127, 'a'), 127}, {std::string(130, 'a'), 127}, {wide, 126}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.size());
        SetUserID(c.id);
        char* field = reinterpret_cast<char*>(&DeviceID()) + 400;
        // Removes the id left by the previous case, so that each offer starts from an empty field.
        std::memset(field, 0, 128);
        CXGameUIScene& s = OpenSettings();
        Tap(kDownloadX, kCloudRowY);
        ASSERT_NE(s.m_iGameServerDownload, 0);
        // Checked apart from the text, since RestoreField relies on a terminator inside the field.
        EXPECT_EQ(field[127], '\0');
        EXPECT_EQ(RestoreField(), c.id.substr(0, c.stored));
    }
}
