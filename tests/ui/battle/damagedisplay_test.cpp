// The boss bar: its bands by HP, the entrance, the fade after a death, replacement by a second boss, and a
// boss deleted while shown; the player and object panels' pieces in their places.
#include "UIRootFixture.h"

#include "../../battle/core/SolidSprites.h"

#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/XStatePlayer.h"
#include "state/CXGameUIPlayer.h"

#include <string>
#include <vector>

using uiroot_test::UIRootTest;

namespace {

class BossBarTest : public UIRootTest {
protected:
    // A boss as the stage's events spawn it, with its bar made by creation event 68.
    CXPlayer* Boss(int64_t hp = 1000) {
        CXPlayer* boss = Unit(106, 9, hp);
        boss->m_iCreateType = 11;
        boss->OnCreateID(CXPlayer::ID_CREATE_UI_BATTLE_HP, nullptr);
        return boss;
    }
    CXGameUIDamageDisplay* Bar() {
        auto& layer = Manager().m_lDamageDisplay[2];
        return layer.empty() ? nullptr : layer.front();
    }
};

TEST_F(BossBarTest, BandsByHitPoints) {
    using Band = CXGameUIDamageDisplay::XBand;
    struct Row {
        float hp;
        int tick;
        int count;
        Band a, b;
    };
    const Row rows[] = {
        {45, 61, 2, {740, 1}, {741, 0.5f}}, // the full red band and half the yellow one
        {60, 61, 2, {741, 1}, {742, 0}},    // exactly 60: yellow full, no green
        {30, 61, 2, {740, 1}, {741, 0}},    // exactly 30: red full, no yellow
        {15, 61, 1, {740, 0.5f}, {}},
        {80, 61, 2, {741, 1}, {742, 0.5f}},
        {110, 61, 1, {742, 1}, {}},          // healed above full: green at full width
        {45, 30, 1, {742, 0.5f}, {}},        // the entrance fills the green band over 60 frames
        {45, 60, 1, {742, 0.45f}, {}},       // its last frame shows the real value in green
    };
    for (const Row& r : rows) {
        Band bands[2];
        ASSERT_EQ(CXGameUIDamageDisplay::GetBossBands(r.hp, 100, r.tick, bands), r.count) << r.hp;
        EXPECT_EQ(bands[0].iSprite, r.a.iSprite) << r.hp;
        EXPECT_NEAR(bands[0].fFill, r.a.fFill, 1e-5) << r.hp;
        if (r.count == 2) {
            EXPECT_EQ(bands[1].iSprite, r.b.iSprite) << r.hp;
            EXPECT_NEAR(bands[1].fFill, r.b.fFill, 1e-5) << r.hp;
        }
    }
    Band none[2];
    EXPECT_EQ(CXGameUIDamageDisplay::GetBossBands(5, 0, 61, none), 0);
}

TEST_F(BossBarTest, EventSixtyEightMakesTheBarOnlyForEventSpawnedUnits) {
    CXPlayer* plain = Unit(106, 9);
    plain->OnCreateID(CXPlayer::ID_CREATE_UI_BATTLE_HP, nullptr);
    UIFrame();
    EXPECT_EQ(Bar(), nullptr);
    CXPlayer* boss = Unit(106, 9, 800);
    boss->m_iCreateType = 12;
    boss->m_fLV = 4;
    boss->OnCreateID(CXPlayer::ID_CREATE_UI_BATTLE_HP, nullptr);
    UIFrame();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->GetTarget(), boss);
    EXPECT_EQ(Bar()->m_iKind, CXGameUIDamageDisplay::KIND_BOSS);
    EXPECT_EQ(Bar()->m_fFullHP, 800);
    EXPECT_EQ(Bar()->m_fLV, 4);
    EXPECT_EQ(Bar()->m_iFadeStart, 0); // no timed fade: the bar stays while the boss lives
    UIFrames(200);
    EXPECT_NE(Bar(), nullptr);
}

TEST_F(BossBarTest, TheEntranceEndsAtFrameSixtyAndReleasesTheUnits) {
    Boss();
    CXPlayer* hero = Unit(1, 10);
    CXPlayer* enemy = Unit(107, 9);
    // Only units with a stat row are released; this fixture loads no stat tables.
    static const XStatePlayer row{};
    hero->m_pXStatePlayer = enemy->m_pXStatePlayer = &row;
    hero->m_bMoveStop = enemy->m_bMoveStop = 1;
    Scene().m_iStartSequence = 0;
    UIFrames(60);
    EXPECT_EQ(hero->m_bMoveStop, 1);
    UIFrame();
    EXPECT_EQ(Bar()->m_iTick, 61);
    EXPECT_EQ(hero->m_bMoveStop, 0);
    EXPECT_EQ(enemy->m_bMoveStop, 0);
    EXPECT_EQ(Scene().m_iStartSequence, 1);
}

// The bar's drawn frames, read before each frame: the fade values seen and the last frame it lived in.
struct Seen {
    std::vector<int> fades;
    int lastTick = -1;
};

class BossDeathTest : public BossBarTest {
protected:
    Seen RunUntilGone() {
        Seen seen;
        while (CXGameUIDamageDisplay* bar = Bar()) {
            if (bar->m_iFade != 0) seen.fades.push_back(bar->m_iFade);
            seen.lastTick = bar->m_iTick;
            if (seen.lastTick > 60) break;
            UIFrame();
        }
        return seen;
    }
};

// A death at frame 10 fades from 9 and the bar is gone at 25; a death at frame 3 loses the bar at 20
// without fading.
TEST_F(BossDeathTest, TheBarAfterADeathByItsFrame) {
    const struct {
        int deathFrame, lastTick;
        std::vector<int> fades;
    } cases[] = {{10, 25, {9, 8, 7, 6, 5}}, {3, 20, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deathFrame);
        CXPlayer* boss = Boss();
        UIFrames(c.deathFrame);
        boss->m_fHP = 0;
        const Seen seen = RunUntilGone();
        EXPECT_EQ(seen.lastTick, c.lastTick);
        EXPECT_EQ(seen.fades, c.fades);
        ASSERT_EQ(Bar(), nullptr);
        boss->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
        UIFrame();
    }
}

TEST_F(BossBarTest, ASecondBossReplacesTheBarAtOnce) {
    Boss();
    UIFrames(5);
    CXPlayer* second = Boss(500);
    EXPECT_TRUE(Manager().m_lDamageDisplay[2].empty()); // the old bar went before the new one was made
    UIFrame();
    ASSERT_EQ(Manager().m_lDamageDisplay[2].size(), 1u);
    EXPECT_EQ(Bar()->GetTarget(), second);
}

TEST_F(BossBarTest, ABossDeletedWhileShownCountsAsDeadWithItsLastHitPoints) {
    CXPlayer* boss = Boss();
    UIFrames(5);
    boss->m_fHP = 420;
    UIFrame();
    Objects().Erase(boss); // removed without dying
    UIFrame();
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->GetTarget(), nullptr);
    EXPECT_EQ(Bar()->m_fHP, 420);
    EXPECT_EQ(Bar()->m_iFadeStart, 6);
    UIFrames(30);
    EXPECT_EQ(Bar(), nullptr);
}

// The panels of the kinds the battle never makes, drawn from solid pictures: each piece stands at the
// display's point plus its own offset of the shared layout.
class DamagePanelTest : public UIRootTest {
protected:
    DamagePanelTest() {
        CXSprite* bank = CXGames::GetSprite();
        for (const Picture& p : kPictures)
            bank->AppendSDF(nullptr, "", p.id, "", 1);
        bank->MakeAppendSdf(800);
        for (const Picture& p : kPictures)
            bank->GetAppendSDF(p.id)->pBitmap = m_solids.Bitmap(p.w, p.h, p.r, p.g, 0);
    }
    ~DamagePanelTest() override {
        for (const Picture& p : kPictures)
            CXGames::GetSprite()->GetAppendSDF(p.id)->pBitmap = nullptr;
    }
    struct Picture {
        int id, w, h;
        unsigned char r, g;
    };
    // Frames as wide as the bars are drawn (410 x 48); fills smaller, so the frame shows beside them.
    static constexpr Picture kPictures[6] = {{753, 410, 48, 200, 0}, {754, 100, 20, 0, 200}, {793, 8, 8, 50, 50},
                                             {748, 410, 48, 120, 0}, {755, 100, 20, 0, 120}, {756, 100, 20, 250, 250}};
    static constexpr PVRTVec3 kAt{300, 200, 0};

    CXGameUIDamageDisplay& Panel(int kind) {
        CXGameUIDamageDisplay* d = Manager().CreateObj(kind);
        d->m_vPos = kAt;
        d->m_fFullHP = d->m_fHP = 420;
        d->m_fLV = 10;
        UIFrame();
        return *d;
    }
    // The panel alone over a black screen.
    void Draw(CXGameUIDamageDisplay& d) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        d.OnRender2D();
    }
    std::array<unsigned char, 4> At(PVRTVec3 offset, float dx, float dy) const {
        return gl.Pixel(static_cast<int>(kAt.x + offset.x + dx), static_cast<int>(kAt.y + offset.y + dy));
    }
    player_test::SolidSprites m_solids;
};

TEST_F(DamagePanelTest, ThePlayerPanelsFrameFillPortraitAndValues) {
    CXGameUIDamageDisplay& d = Panel(CXGameUIDamageDisplay::KIND_PLAYER);
    struct Seen {
        std::string text;
        PVRTVec2 pos;
    };
    static std::vector<Seen>* texts = nullptr;
    static std::vector<PVRTVec3>* portraits = nullptr;
    std::vector<Seen> seenTexts;
    std::vector<PVRTVec3> seenPortraits;
    texts = &seenTexts;
    portraits = &seenPortraits;
    CXRender2D::m_pfnTextWatch = [](int, const std::string& t, PVRTVec2 p, float, PVRTVec3) {
        texts->push_back({t, p});
    };
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* s, PVRTVec3 p, PVRTVec3, PVRTVec3, const XRenderDESC&) {
        if (s == CXGames::GetSprite()->GetAppendSDF(793)) portraits->push_back(p);
    };
    Draw(d);
    CXRender2D::m_pfnTextWatch = nullptr;
    CXRender2D::m_pfnSpriteWatch = nullptr;

    EXPECT_EQ(At(c_vDamagePlayerPos[0], 10, 10)[1], 200) << "the HP fill from the frame's corner";
    EXPECT_EQ(At(c_vDamagePlayerPos[0], 300, 40)[0], 200) << "the frame beside it";
    ASSERT_EQ(seenPortraits.size(), 1u);
    EXPECT_FLOAT_EQ(seenPortraits[0].x, kAt.x + c_vDamagePlayerPos[1].x);
    EXPECT_FLOAT_EQ(seenPortraits[0].y, kAt.y + c_vDamagePlayerPos[1].y);
    const std::string exp = std::to_string(static_cast<int>(CXGameUIPlayer::GetExp(10)));
    ASSERT_EQ(seenTexts.size(), 2u);
    EXPECT_EQ(seenTexts[0].text, "420");
    EXPECT_FLOAT_EQ(seenTexts[0].pos.x, kAt.x + c_vDamagePlayerPos[2].x);
    EXPECT_FLOAT_EQ(seenTexts[0].pos.y, kAt.y + c_vDamagePlayerPos[2].y);
    EXPECT_EQ(seenTexts[1].text, exp) << "the experience of level 10";
    EXPECT_FLOAT_EQ(seenTexts[1].pos.x, kAt.x + c_vDamagePlayerPos[5].x);
    EXPECT_FLOAT_EQ(seenTexts[1].pos.y, kAt.y + c_vDamagePlayerPos[5].y);
}

TEST_F(DamagePanelTest, TheObjectPanelsFrameAndTwoFills) {
    CXGameUIDamageDisplay& d = Panel(CXGameUIDamageDisplay::KIND_OBJECT);
    Draw(d);
    EXPECT_EQ(At(c_vDamageObjectPos[0], 400, 40)[0], 120) << "the frame";
    EXPECT_EQ(At(c_vDamageObjectPos[0], 5, 2)[0], 120) << "the frame's corner, left of both fills";
    EXPECT_EQ(At(c_vDamageObjectPos[1], 90, 5)[1], 120) << "the first fill";
    const auto second = At(c_vDamageObjectPos[2], 10, 15);
    EXPECT_EQ(second[0], 250);
    EXPECT_EQ(second[1], 250) << "the second fill";
}

} // namespace
