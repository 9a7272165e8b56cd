// The shop panel in a lobby scene: opening queues its resources once, closing frees what the page
// loaded, the close button and the back key close once, and the windows it hosts take the input first.
#include "ui/lobby/windows/WindowsFixture.h"

#include "formats/OggVorbisWriter.h"
#include "platform/AudioEngine.h"
#include "platform/Screenshot.h"
#include "render/CXSpriteLoading.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using windows_test::WindowsTest;

namespace {

class ShopPanelTest : public WindowsTest {
protected:
    CXGameUIShop& Shop() { return *host->m_pXGameUIShop; }
    int TextJobs() const {
        int n = 0;
        for (const CXSpriteLoading* job : host->GetScene()->m_vLoadMenu)
            n += job->iKind == 2 && job->iID == 35 && job->strName == "context_shop01" ? 1 : 0;
        return n;
    }
    // A lobby with the shop's parts sheet, as the lobby's set-up loads it.
    CXGameUIScene& Lobby() {
        CXGameUIScene& s = NewLobby();
        s.LoadSpriteGameBattle(68);
        return s;
    }
    // The centre of the close button, from its sheet's box.
    PVRTVec2 CloseButton() {
        PVRTVec2 at, size;
        EXPECT_TRUE(lobby_window::ElementRect(Scene().m_pXSpriteUI[68], 3, 0, PVRTVec3(0.44f, 0.44f, 1),
                                              PVRTVec3(20, 43, 0), at, size));
        return PVRTVec2(at.x + size.x / 2, at.y + size.y / 2);
    }
    // Frames until the menu queue has been worked off.
    void StepUntilLoaded() {
        for (int i = 0; i < 20 && !Scene().m_vLoadMenu.empty(); ++i)
            Step();
        EXPECT_TRUE(Scene().m_vLoadMenu.empty());
    }
};

} // namespace

TEST_F(ShopPanelTest, OpeningTwiceQueuesTheTextOnceAndAgainAfterReset) {
    CXGameUIScene& s = Lobby();
    Shop().Set(4);
    EXPECT_EQ(Shop().m_iTab, 4);
    EXPECT_EQ(Shop().m_fPageX, 2153);
    EXPECT_EQ(TextJobs(), 1);
    EXPECT_EQ(s.m_bLoadMenuQueue, 1);
    EXPECT_EQ(s.m_bLoadMenuText, 1);
    const size_t jobs = s.m_vLoadMenu.size();
    EXPECT_EQ(jobs, 3u); // the text table, sheets 63 and 66
    Shop().Set(4);
    EXPECT_EQ(TextJobs(), 1);
    EXPECT_EQ(s.m_vLoadMenu.size(), jobs);

    Shop().Reset();
    EXPECT_TRUE(s.m_vLoadMenu.empty());
    EXPECT_EQ(s.m_bLoadMenuQueue, 0);
    EXPECT_EQ(s.m_bLoadMenuText, 0);
    Shop().Set(4);
    EXPECT_EQ(TextJobs(), 1);

    // The chain runs the panel; within a few frames the page's text and sheets are there.
    StepUntilLoaded();
    EXPECT_NE(s.m_pXSpriteUI[63], nullptr);
    EXPECT_NE(s.m_pXSpriteUI[66], nullptr);
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    EXPECT_FALSE(files->GetGameUIFileTXT(35, 52).empty());
    EXPECT_GT(Shop().m_iFrame, 0);
    EXPECT_EQ(Shop().m_vPos.x, 2153);
}

TEST_F(ShopPanelTest, ResetFreesThePageSheetsButKeepsSheet66AndTheBattleShipSheets) {
    CXGameUIScene& s = Lobby();
    for (bool battleShipOpen : {true, false}) {
        SCOPED_TRACE(battleShipOpen);
        Shop().Set(4);
        StepUntilLoaded();
        s.SetSpriteUI(52, "ui_battle01");
        s.SetSpriteUI(53, "ui_battle02");
        ASSERT_NE(s.m_pXSpriteUI[52], nullptr);
        s.m_bOpenBattleShip = battleShipOpen ? 1 : 0;
        Shop().Reset();
        EXPECT_EQ(s.m_pXSpriteUI[63], nullptr);
        EXPECT_NE(s.m_pXSpriteUI[66], nullptr);
        EXPECT_EQ(s.m_pXSpriteUI[52] != nullptr, battleShipOpen);
        EXPECT_EQ(s.m_pXSpriteUI[53] != nullptr, battleShipOpen);
        EXPECT_TRUE(CXSystemBasic::GetSystemFiles()->GetGameUIFileTXT(35, 52).empty());
        // Closing a closed panel again frees nothing that is missing.
        Shop().Reset();
        EXPECT_NE(s.m_pXSpriteUI[66], nullptr);
    }
}

TEST_F(ShopPanelTest, CloseButtonAndBackKeyInOneFrameCloseOnceWithTheClosingSound) {
    ASSERT_TRUE(formats::WriteOggTone(package.File("wave102.ogg"), 0.2));
    Options().fSoundVolume = 100;
    Lobby();
    Shop().Set(4);
    StepUntilLoaded();
    const PVRTVec2 close = CloseButton();
    const int played = plat::AudioEngine::GetPlayCount();
    Touch(TOUCH_PHASE_BEGAN, close.x, close.y);
    Step();
    EXPECT_EQ(Shop().m_iTab, 4);
    Touch(TOUCH_PHASE_ENDED, close.x, close.y);
    Back();
    Step();
    EXPECT_EQ(Shop().m_iTab, 0);
    EXPECT_EQ(plat::AudioEngine::GetPlayCount(), played + 1);
    EXPECT_EQ(view.m_bBackClicked, 0); // the key was taken; nothing else closes with it

    // The back key alone closes the same way.
    Shop().Set(4);
    Back();
    Step();
    EXPECT_EQ(Shop().m_iTab, 0);
    EXPECT_EQ(plat::AudioEngine::GetPlayCount(), played + 2);
}

TEST_F(ShopPanelTest, ThePackPagesOtherScreensOpenCloseByTheButtonAndTheBackKey) {
    Lobby();
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        Shop().Set(page);
        StepUntilLoaded();
        const PVRTVec2 close = CloseButton();
        Touch(TOUCH_PHASE_BEGAN, close.x, close.y);
        Step();
        Touch(TOUCH_PHASE_ENDED, close.x, close.y);
        Step();
        EXPECT_EQ(Shop().m_iTab, 0);
        Shop().Set(page);
        Back();
        Step();
        EXPECT_EQ(Shop().m_iTab, 0);
    }
}

TEST_F(ShopPanelTest, AHostedWindowTakesTheInputWhileOpen) {
    CXGameUIScene& s = Lobby();
    Shop().Set(4);
    StepUntilLoaded();
    const PVRTVec2 close = CloseButton();

    // The rewards window: the back key collects its reward and the shop stays open.
    Game().fGold = 0;
    ASSERT_TRUE(s.OpenGameReward(0, 40));
    Back();
    Step();
    EXPECT_EQ(s.m_iGameRewardType, 0);
    EXPECT_EQ(Game().fGold, 40);
    EXPECT_EQ(Shop().m_iTab, 4);

    // The server-gift window: neither the shop's close button nor the back key reach the shop; the
    // back key closes the gift window.
    s.m_iGameServerGift = 1;
    Tap(close.x, close.y);
    EXPECT_EQ(Shop().m_iTab, 4);
    Back();
    Step();
    EXPECT_EQ(s.m_iGameServerGift, 0);
    EXPECT_EQ(Shop().m_iTab, 4);
    Back();
    Step();
    EXPECT_EQ(Shop().m_iTab, 0);
}

TEST_F(ShopPanelTest, ThePageDrawsItsFrameTitleAndTab) {
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    files->LoadFileTXT("context05", 4);
    files->LoadFileTXT("context08", 7);
    Lobby();
    Shop().Set(4);
    StepUntilLoaded();
    Step();
    EXPECT_TRUE(Drawn(files->GetGameUIFileTXT(7, 10)));
    EXPECT_TRUE(Drawn(files->GetGameUIFileTXT(4, 19)));
    // The page frame (sheet 66) covers the screen centre.
    int w = 0, h = 0;
    const std::vector<unsigned char> pixels = plat::ReadFramePixels(w, h);
    ASSERT_EQ(pixels.size(), size_t(w) * size_t(h) * 4);
    const unsigned char* centre = &pixels[(size_t(h / 2) * size_t(w) + size_t(w / 2)) * 4];
    EXPECT_GT(centre[0] + centre[1] + centre[2], 60);
    // Nothing of the lobby's own layer shows through the full-screen page.
    Shop().Reset();
    Step();
    EXPECT_FALSE(Drawn(files->GetGameUIFileTXT(7, 10)));
}

namespace {

struct XSpeedPageSprite {
    const VXSPRITE* sprite;
    int motion, frame;
    PVRTVec3 pos, scale;
};
std::vector<XSpeedPageSprite>* g_speedSprites = nullptr;

// Notes the sprites drawn while it lives.
struct XSpeedPageWatch {
    explicit XSpeedPageWatch(std::vector<XSpeedPageSprite>& drawn) {
        g_speedSprites = &drawn;
        CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* s, PVRTVec3 pos, PVRTVec3, PVRTVec3 scale,
                                          const XRenderDESC& d) {
            g_speedSprites->push_back({s, d.iCurMotion, d.iCurFrame, pos, scale});
        };
    }
    ~XSpeedPageWatch() {
        CXRender2D::m_pfnSpriteWatch = nullptr;
        g_speedSprites = nullptr;
    }
};

} // namespace

// The speed page only another screen could open: its video button, drawn over the panel's close button,
// on that page alone.
TEST_F(ShopPanelTest, TheSpeedPageDrawsItsVideoButtonOnItsPageOnly) {
    std::vector<XSpeedPageSprite> drawn;
    const XSpeedPageWatch watch(drawn);
    CXGameUIScene& s = Lobby();
    VXSPRITE* sheet = s.LoadSpriteGameBattle(12);
    ASSERT_NE(sheet, nullptr);
    const auto videoButton = [&]() -> const XSpeedPageSprite* {
        for (const XSpeedPageSprite& d : drawn)
            if (d.sprite == sheet && d.motion == 29) return &d;
        return nullptr;
    };
    const auto closeIndex = [&]() {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].sprite == s.m_pXSpriteUI[68] && drawn[i].motion == 3) return static_cast<int>(i);
        return -1;
    };

    Shop().Set(5);
    StepUntilLoaded();
    drawn.clear();
    Step();
    const XSpeedPageSprite* button = videoButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->frame, 0);
    EXPECT_FLOAT_EQ(button->pos.x, 297);
    EXPECT_FLOAT_EQ(button->pos.y, 465);
    EXPECT_FLOAT_EQ(button->scale.x, 0.8f);
    EXPECT_FLOAT_EQ(button->scale.y, 0.8f);
    ASSERT_GE(closeIndex(), 0);
    EXPECT_LT(closeIndex(), static_cast<int>(button - drawn.data()));

    for (int page : {4, 0}) {
        if (page == 0)
            Shop().Reset();
        else
            Shop().Set(page);
        drawn.clear();
        Step();
        EXPECT_EQ(videoButton(), nullptr) << page;
    }
}
