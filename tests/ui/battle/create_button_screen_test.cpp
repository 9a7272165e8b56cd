// A deck button on the screen, drawn from the demo package's frame, cover and hero sheets: a tap that
// sends the hero out, an unaffordable tap that flashes, and the army-full sign. The pictures are kept in
// the test's folder; BATTLE_TEST_SHOTS=<dir> keeps a copy.
#include "CreateButtonFixture.h"

#include "platform/FileUtils.h"
#include "platform/GLState.h"
#include "platform/Screenshot.h"
#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXStateLoader.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIPlayType.h"
#include "support/TestSupport.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Button = CXGameUIBattleCreateButton;

// Draws real buttons into a headless GL surface and judges them by single pixels or whole frames.
// The member m_gl is built after the base fixture and before this constructor's body, so a context
// exists when the sheets load. Singletons filled here are ready before a test body starts, and
// SetUp then checks that the pictures arrived.
class DeckScreenTest : public scene_test::CreateButtonTest {
protected:
    DeckScreenTest() : CreateButtonTest(true) {
        // m_gl is new for each test while the state cache lives outside the fixture. Without this
        // reset, entries left from an earlier context could let a needed GL call be skipped.
        plat::gl::InvalidateStateCache();
        plat::files::SetSearchPaths({package.Path(), testing_support::PackageDir()});
        CXSprite* bank = CXGames::GetSprite();
        for (auto [name, id] : {std::pair{"ui_battle12", 749}, {"ui_battle23", 760}, {"ui_battle12_01", 783},
                                {"ui_battle12_03", 785}})
            bank->Load(name, id, nullptr, "", 0, 0);
        MakeSingleton<CXStateLoader>()->LoadPlayer();
        // Puts hero 18 into side 0's battle list. The icon tests below look the figure up there
        // with FindSprite and stop if it is missing.
        CXGameUIPlayType::ms_pSingleton->CreateBattlePlayer(0, 18, 0);
        m_fonts = std::make_unique<CXFontManager>();
        CXRender2D::m_pFontManager = m_fonts.get();
    }
    ~DeckScreenTest() override {
        // The renderer holds a plain static pointer to the font manager that m_fonts owns, so the
        // pointer goes first and the object second; otherwise it would dangle into the next test.
        CXRender2D::m_pFontManager = nullptr;
        m_fonts.reset();
        DeleteSingleton<CXStateLoader>();
    }
    // These checks sit here and not in the constructor because an ASSERT returns from its
    // function, which a constructor cannot do. A failure here also keeps the test body from
    // running on null bitmaps.
    void SetUp() override {
        ASSERT_TRUE(m_gl.Ok());
        ASSERT_FALSE(testing_support::PackageDir().empty());
        ASSERT_NE(CXGames::GetSprite()->GetAppendSDF(749)->pBitmap, nullptr) << "the frame sheet loads";
        ASSERT_NE(CXGames::GetSprite()->GetAppendSDF(783)->pBitmap, nullptr) << "the cover loads";
    }
    // Hero 18's deck button at the first slot, charged.
    Button* Hero(float price) {
        Button* b = Deck(18, price);
        b->m_vScale = PVRTVec3(1, 1, 1);
        return b;
    }
    // The button alone over a black screen.
    void Draw(Button* b) {
        // glClear honours the scissor test, so a rectangle left over from an earlier drawing would
        // keep old pixels outside it and spoil the comparison of frames.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        b->OnRender2D();
    }
    // One turn of the button with its drawing on a fresh screen.
    void Turn(Button* b) {
        b->OnTransform();
        Draw(b);
        // The mouse is released after the drawing, so OnTransform and OnRender2D of one turn see
        // the same touch and the next turn starts without it.
        CXSystems::GetMouse()->Release();
    }
    // A press and a release over the button, a turn each.
    void TapButton(Button* b) {
        // The press and the release need a turn each, because the button acts on the release. A
        // caller that looks at the result after TapButton sees the state two turns later.
        Touch(TOUCH_PHASE_BEGAN, 210, 575, 210, 575);
        Turn(b);
        Touch(TOUCH_PHASE_ENDED, 210, 575, 210, 575);
        Turn(b);
    }
    // Red of the frame left of the icon, in the cover's top and bottom rows.
    int Top() const { return m_gl.Pixel(186, 548)[0]; }
    // Both samples lie at x 186, 24 left of the button's centre 210, and 27 rows above and below
    // its y of 575. Equal readings mean the frame is covered evenly; different ones mean a cover
    // that ends somewhere between the rows.
    int Bottom() const { return m_gl.Pixel(186, 602)[0]; }
    void Shot(const char* name) {
        const std::string file = m_out.File(name);
        // A failed ASSERT leaves only Shot, so the calling test goes on with its pixel checks. The
        // extra copy is written only when the environment variable is set.
        ASSERT_TRUE(plat::SaveScreenshot(file));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
        if (const char* dir = std::getenv("BATTLE_TEST_SHOTS")) plat::SaveScreenshot(std::string(dir) + "/" + name);
    }

    testing_support::HeadlessGL m_gl;
    testing_support::TempDir m_out;
    std::unique_ptr<CXFontManager> m_fonts;
};

TEST_F(DeckScreenTest, TapSendsTheHeroOutAndTheCoverIsFullAgain) {
    Button* b = Hero(130);
    GAS(0).m_fGAS = 200;
    Turn(b);
    Shot("deck_charged.png");
    // The uncovered brightness is kept as the reference for the later readings, so the test
    // compares covers with this frame and does not depend on the exact colour of the picture.
    const int bare = Top();
    EXPECT_GT(bare, 40) << "a charged, affordable button shows its frame uncovered";
    EXPECT_EQ(Bottom(), bare);

    TapButton(b);
    ASSERT_EQ(Made(18).size(), 1u) << "the tap sends hero 18 out";
    EXPECT_FLOAT_EQ(GAS(0).m_fGAS, 70);
    Shot("deck_tapped.png");
    EXPECT_LT(Top(), bare * 3 / 4) << "the cover is back over the whole button";
    EXPECT_EQ(Top(), Bottom());

    b->m_XCoolTime.fHP = 50;
    // A zero step holds the charge at 50, so the turn before the picture cannot move the edge of
    // the counting cover.
    b->m_XCoolTime.fRate = 0;
    Turn(b);
    Shot("deck_half_charged.png");
    EXPECT_LT(Bottom(), Top()) << "half charged: the counting cover keeps only the lower half";
}

TEST_F(DeckScreenTest, UnaffordableTapFlashesTheButton) {
    Button* b = Hero(150);
    GAS(0).m_fGAS = 100;
    Turn(b);
    const int grey = Top();
    Shot("deck_unaffordable.png");
    TapButton(b);
    EXPECT_TRUE(Made().empty());
    // The failed press starts the counter and the same tap may already have advanced it, so a
    // range is tested. The loop below runs turns until the counter is back at 0 or has passed 8,
    // where the plain grey must be seen again.
    ASSERT_GE(b->m_iFlashNoGAS, 1);
    ASSERT_LE(b->m_iFlashNoGAS, 8);
    Shot("deck_flash.png");
    const int lit = Top();
    EXPECT_GT(lit, grey) << "the flash lifts the grey cover";
    while (b->m_iFlashNoGAS != 0 && b->m_iFlashNoGAS <= 8) Turn(b);
    EXPECT_EQ(Top(), grey) << "the cover is back after the flash";
}

TEST_F(DeckScreenTest, ArmyLimitFadesTheSignIn) {
    Button* poor = Hero(150);
    GAS(0).m_fGAS = 100;
    Turn(poor);
    const int grey = Top();
    // Takes the unaffordable button out of the scene's lists, so that only the next one stands at
    // the first slot. Its grey reading stays as the level the full sign must fall below.
    Scene().m_vNewDeckButton[0].clear();
    Scene().m_vBattleUnitPlayer.clear();

    Button* b = Hero(10);
    GAS(0).m_fGAS = 1000;
    // Four units against a limit of four is a full army. With 1000 minerals for a price of 10, the
    // limit is the one thing left that can stop the tap.
    GAS(0).m_iUnitMax = 4;
    GAS(0).iUnitTotal = 4;
    // Starts at the highest red value, so the first frame passes. After that equal values are
    // accepted too, because the sign stops darkening once it is fully in.
    int last = 255;
    for (int f = 0; f < 20; ++f) {
        Turn(b);
        EXPECT_LE(Top(), last) << "the sign darkens as it fades in, frame " << f;
        last = Top();
    }
    Shot("deck_army_full.png");
    EXPECT_LT(last, grey) << "the full sign is darker than the plain grey cover";
    TapButton(b);
    EXPECT_TRUE(Made().empty()) << "no unit past the army limit";
}

// A held button is drawn 1.1 times larger with its cover and texts; a base button at its highest level
// or with upgrades pending keeps its size (the halted side greys it, so its cover shows).
TEST_F(DeckScreenTest, HeldButtonsGrowExceptTheBaseAtItsHighestLevel) {
    // Each case draws one button twice, untouched and held, and compares the whole frames: they
    // must differ exactly when grows is set. Level 4 is the highest level here, as m_iBaseLVMax is
    // set to 4.
    struct Case {
        const char* what;
        int type, level, autoUpgrade;
        bool grows;
    };
    const Case cases[] = {
        {"deck button", Button::ID_TYPE_UNIT, 0, 0, true},
        {"base button below its highest level", Button::ID_TYPE_BASE, 0, 0, true},
        {"base button at its highest level", Button::ID_TYPE_BASE, 4, 0, false},
        {"base button with upgrades pending", Button::ID_TYPE_BASE, 0, 1, false},
    };
    GAS(0).m_fGAS = 1000;
    GAS(0).m_iHalt = 1;
    for (const Case& c : cases) {
        Button* b = Hero(100);
        b->m_iType = c.type;
        if (c.type == Button::ID_TYPE_BASE) b->m_iSpriteID = 760;
        b->m_iBaseLVMax = 4;
        b->m_iBaseLV = c.level;
        b->m_iAutoUpgrade = c.autoUpgrade;
        int w = 0, h = 0;
        Draw(b);
        const std::vector<unsigned char> still = plat::ReadFramePixels(w, h);
        // The held state is set directly and followed by Draw, not Turn, so no check runs that
        // could clear it or start a press.
        b->m_pTouch[1] = 1;
        Draw(b);
        const std::vector<unsigned char> held = plat::ReadFramePixels(w, h);
        EXPECT_EQ(held != still, c.grows) << c.what;
        if (c.type == Button::ID_TYPE_BASE) Shot(c.level ? "base_max_held.png" : "base_held.png");
        Scene().m_vNewDeckButton[0].clear();
        Scene().m_vBattleUnitPlayer.clear();
    }
}

// A hero in its saved costume is drawn from the costume's sheet at 0.75 on the button; otherwise from its
// own sheet at its table scale and offsets.
TEST_F(DeckScreenTest, HeroIconInItsSavedCostume) {
    // The watch is a plain function pointer, so its lambda cannot capture anything and has to
    // write into statics. These outlive the test, hence the clearing before use.
    static std::vector<std::pair<const VXSPRITE*, PVRTVec3>> draws;
    static std::vector<float> scales;
    draws.clear();
    scales.clear();
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE* s, PVRTVec3 pos, PVRTVec3, PVRTVec3 scale, const XRenderDESC&) {
        draws.push_back({s, pos});
        scales.push_back(scale.x);
    };
    CXGameUIPlayType& types = *CXGameUIPlayType::ms_pSingleton;
    const VXSPRITE* figure = CXGameUIPlayType::FindSprite(types.m_pvBattlePlayer[0], 18);
    ASSERT_NE(figure, nullptr);
    GAS(0).m_fGAS = 200;
    auto iconDraw = [&](Button* b) -> std::pair<const VXSPRITE*, float> {
        draws.clear();
        scales.clear();
        b->DrawHeroIcon(b->m_vPos, 0);
        // An empty result becomes a null sprite, so the comparison fails with a message instead of
        // indexing an empty vector.
        if (draws.empty()) return {nullptr, 0};
        EXPECT_EQ(draws.size(), 1u);
        return {draws[0].first, scales[0]};
    };
    Button* plain = Hero(130);
    EXPECT_EQ(iconDraw(plain), std::make_pair(figure, 0.6f));
    EXPECT_FLOAT_EQ(draws[0].second.x, 210 - 5);
    EXPECT_FLOAT_EQ(draws[0].second.y, 575 + 82);

    // Only the key differs from the hero's own sheet, so the sprite's address tells which list was
    // used. Index 17 is hero 18, counted from 0, and costume 2 has to match the level saved below.
    VXSPRITE costume = *figure; // the same frames under the costume's key
    costume.iKey = CXGameUIPlayType::GetBattleCostumeKey(17, 2);
    types.m_pvBattleCostume[0] = {&costume};
    IO().m_pXFileIOGameExt->m_pClass->m_XUnits[0][17].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV = 2;
    Button* dressed = Hero(130);
    EXPECT_EQ(iconDraw(dressed), std::make_pair(static_cast<const VXSPRITE*>(&costume), 0.75f));
    EXPECT_FLOAT_EQ(draws[0].second.x, 210);
    EXPECT_FLOAT_EQ(draws[0].second.y, 575);
    // The list points at a local sprite, so it is emptied before that sprite goes out of scope.
    types.m_pvBattleCostume[0].clear();
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

// Before the newer content version the deck button of a hero it holds back is drawn dark, asked by the
// button's own hero number: the same heroes the battle draws dark.
TEST_F(DeckScreenTest, OlderContentDarkensTheHeldBackHeroesButtons) {
    static std::vector<PVRTVec4> colours;
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE*, PVRTVec3, PVRTVec3, PVRTVec3, const XRenderDESC& d) {
        colours.push_back(d.vColor);
    };
    // Version 8 sets dark numbers beside lit ones, such as 12 and 13, 50 and 51, or 59 and 60.
    // Hero 17 appears under both versions, dark at 8 and lit at 9.
    const struct {
        int hero, version;
        bool dark;
    } cases[] = {
        {12, 8, false}, {13, 8, true}, {16, 8, true}, {17, 8, true}, {50, 8, false},
        {51, 8, true},  {55, 8, false}, {59, 8, false}, {60, 8, true}, {17, 9, false},
    };
    const int kept = Params().m_iGameVersion[1];
    for (const auto& c : cases) {
        Params().m_iGameVersion[1] = c.version;
        // The hero's sheet has to be in the battle list first; otherwise the icon might find no
        // figure of its own. The button is made as hero 18 and renumbered afterwards.
        CXGameUIPlayType::ms_pSingleton->CreateBattlePlayer(0, c.hero, 0);
        Button* b = Hero(100);
        b->m_iID = c.hero;
        colours.clear();
        b->DrawHeroIcon(b->m_vPos, 0);
        ASSERT_EQ(colours.size(), 1u) << "hero " << c.hero;
        EXPECT_FLOAT_EQ(colours[0].x, c.dark ? 0.1f : 0.7f) << "hero " << c.hero << ", version " << c.version;
    }
    Params().m_iGameVersion[1] = kept;
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

// A hero drawn dark (mode word 2, black) keeps a tint of its own for some heroes.
TEST_F(DeckScreenTest, DarkHeroIconsKeepTheirTint) {
    static std::vector<PVRTVec4> colours;
    colours.clear();
    CXRender2D::m_pfnSpriteWatch = [](const VXSPRITE*, PVRTVec3, PVRTVec3, PVRTVec3, const XRenderDESC& d) {
        colours.push_back(d.vColor);
    };
    VXSPRITE* figure = CXGameUIPlayType::FindSprite(CXGameUIPlayType::ms_pSingleton->m_pvBattlePlayer[0], 18);
    ASSERT_NE(figure, nullptr);
    const PVRTVec4 black(0, 0, 0, 1);
    // The numbers are indices counted from 0. All cases share hero 18's figure, so a different
    // colour can only come from the index; index 16 is the case where the black passed in stays
    // black.
    const struct {
        int hero;
        PVRTVec4 colour;
    } cases[] = {
        {17, PVRTVec4(0, 12, 12, 255) / 255.0f}, {21, PVRTVec4(0, 12, 12, 255) / 255.0f},
        {28, PVRTVec4(0, 12, 12, 255) / 255.0f}, {25, PVRTVec4(21, 26, 2, 255) / 255.0f},
        {30, PVRTVec4(21, 2, 0, 255) / 255.0f},  {16, black},
    };
    for (const auto& c : cases) {
        Button* b = Hero(100);
        XRenderDESC desc;
        desc.iCurMotion = 1;
        desc.iBlend = 2;
        colours.clear();
        b->DrawRenderPlayerIcon(c.hero, desc, 0, 1, 0, 0, figure, PVRTVec3(300, 300, 0), PVRTVec3(1, 1, 1), black,
                                PVRTVec2(0, 0), PVRTVec2(0, 0), 1);
        ASSERT_FALSE(colours.empty()) << "hero index " << c.hero;
        // The last recorded draw is the one compared. The tolerance of 0.0001 is far below one
        // colour step of 1/255, about 0.0039, so neighbouring tints stay apart.
        const PVRTVec4 got = colours.back();
        EXPECT_NEAR(got.x, c.colour.x, 1e-4) << "hero index " << c.hero;
        EXPECT_NEAR(got.y, c.colour.y, 1e-4) << "hero index " << c.hero;
        EXPECT_NEAR(got.z, c.colour.z, 1e-4) << "hero index " << c.hero;
    }
    CXRender2D::m_pfnSpriteWatch = nullptr;
}

TEST_F(DeckScreenTest, APriceAboveTheMineralsTheHUDShowsIsRed) {
    static std::vector<std::pair<std::string, PVRTVec3>> texts;
    CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2, float, PVRTVec3 colour) {
        texts.emplace_back(text, colour);
    };
    Button* b = Hero(150);
    Scene().m_iGameStartTick = 20;
    auto priceColour = [&](float minerals) {
        GAS(0).m_fGAS = minerals;
        GAS(0).m_fGASMax = 1000;
        // The HUD is drawn before the button because the price colour follows the amount shown
        // there. The texts are cleared after it, so a HUD text cannot be taken for the price.
        Scene().OnDrawUIInfomation(); // the HUD shows the amount
        texts.clear();
        Turn(b);
        for (const auto& [text, colour] : texts)
            if (text == "150") return colour;
        ADD_FAILURE() << "no price drawn";
        return PVRTVec3();
    };
    const PVRTVec3 poor = priceColour(100);
    EXPECT_FLOAT_EQ(poor.x, 0.5f) << "red, under the grey of an unaffordable button";
    EXPECT_FLOAT_EQ(poor.y, 0);
    const PVRTVec3 rich = priceColour(200);
    EXPECT_GT(rich.y, 0.5f);
    CXRender2D::m_pfnTextWatch = nullptr;
}

} // namespace
