// The new-hero offer card after a clear that grants a hero, and the got-new-hero panel.
#include "stage/CXGameUIStage.h"

#include "constants/LayoutConstants.h"
#include "render/CXFontManager.h"
#include "render/CXSystemFont.h"
#include "render/CXSurface.h"
#include "render/XRenderDESC.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXButton.h"
#include "shell/CXSystemBasic.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <cstdio>

using namespace stage_end;

namespace {

// The offer card's layout by hero index: text base line, star ratings, portrait scale and point, tint.
enum XTint { TINT_YES, TINT_NO, TINT_BY_VERSION };
// e is a base into text group 54: lines e + 7, e + 8 and e + 9 hold the hero's own values. c, b
// and d pick the star pictures of the three rating rows, m is the portrait's scale, and l and h
// are its x and y.
struct XGameNewHeroCard {
    int iIndex;
    int e, d, c, b;
    float m;
    float l, h;
    XTint tint;
};

// The rows need no order, because CardOf scans them from the start; with a repeated index the
// first row would win. iIndex counts from 0, one less than the hero number that the shop and
// unlock checks take.
constexpr XGameNewHeroCard c_XCards[] = {
    {0, 30, 4, 3, 4, 0.9f, 390, 340, TINT_YES},   {2, 39, 4, 4, 4, 0.9f, 390, 340, TINT_YES},
    {3, 21, 2, 3, 3, 0.9f, 390, 340, TINT_YES},   {5, 33, 4, 3, 4, 0.9f, 390, 340, TINT_YES},
    {12, 3, 2, 3, 1, 1.0f, 400, 340, TINT_YES},   {13, 6, 3, 3, 2, 1.0f, 400, 340, TINT_YES},
    {14, 24, 4, 3, 4, 0.9f, 390, 340, TINT_YES},  {15, 48, 4, 4, 4, 0.9f, 390, 340, TINT_YES},
    {16, 9, 3, 3, 2, 1.0f, 400, 340, TINT_YES},   {18, 0, 2, 2, 2, 1.0f, 400, 340, TINT_YES},
    {19, 12, 3, 2, 2, 0.75f, 400, 340, TINT_YES}, {20, 54, 4, 4, 4, 0.65f, 390, 340, TINT_NO},
    {21, 15, 2, 2, 1, 1.0f, 370, 340, TINT_YES},  {22, 18, 3, 2, 2, 0.8f, 400, 320, TINT_YES},
    {46, 0, 0, 0, 0, 1.0f, 400, 340, TINT_BY_VERSION}, {49, 0, 0, 0, 0, 1.0f, 400, 340, TINT_BY_VERSION},
    {52, 0, 0, 0, 0, 1.0f, 400, 340, TINT_BY_VERSION}, {53, 0, 0, 0, 0, 1.0f, 400, 340, TINT_BY_VERSION},
    {56, 0, 0, 0, 0, 1.0f, 400, 340, TINT_BY_VERSION}, {48, 42, 4, 4, 4, 0.85f, 390, 340, TINT_NO},
    {50, 51, 4, 4, 4, 0.9f, 390, 340, TINT_YES},  {51, 27, 3, 3, 2, 0.9f, 375, 340, TINT_NO},
    {55, 36, 4, 4, 4, 0.9f, 390, 340, TINT_NO},   {59, 45, 4, 4, 4, 0.9f, 390, 340, TINT_YES},
};
constexpr XGameNewHeroCard c_XCardOther{-1, 0, 0, 0, 0, 1.0f, 400, 340, TINT_YES};

const XGameNewHeroCard& CardOf(int index) {
    for (const XGameNewHeroCard& c : c_XCards)
        if (c.iIndex == index) return c;
    // A hero without a row still gets a card, with the portrait at full scale, text base 0 and
    // star picture 0.
    return c_XCardOther;
}

int BlendOf(XTint t) {
    switch (t) {
    case TINT_YES: return 2;
    case TINT_NO: return 0;
    default: return CXGameUIShop::IsPlayGameVersion() ? 0 : 2;
    }
}

constexpr PVRTVec3 c_vCardText(0.051f, 0.055f, 0.067f);
// The two points serve both the drawing and the touch test in DrawBuyNewHero, so a moved picture
// takes its touch area along.
constexpr PVRTVec2 c_vCardButton(398, 485);
constexpr PVRTVec2 c_vCardClose(867, 80);

} // namespace

// Draws the card and handles its touches in the same call. It returns 0 when there is no offer or
// no sheet 30, and 1 when the card was drawn, including the call that closes it.
int CXGameUIStage::DrawBuyNewHero() {
    if (!m_bNewHero || !Sheet(30)) return 0;
    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;
    DrawSheet(30, 1, 0, W / 2, H / 2, 1.3f);
    DrawSheet(30, 1, 0, W / 2, H / 2, 1.3f);
    DrawSheet(40, 0, 0, W / 2, H / 2, 0.8f);
    DrawSheet(22, 19, 2, c_vCardClose.x, c_vCardClose.y, 0.8f);

    const int t = m_iNewHeroIndex;
    const XGameNewHeroCard& card = CardOf(t);
    const CXFileIOGameExt* ext = GameExt();
    // The range check comes before the array access, so an index outside the unit block counts as
    // not owned.
    const bool bOwned = ext && t >= 0 && t < CXFileIOGameExt::UNITS_PER_BLOCK && ext->m_XUnits[0][t].bOpen != 0;
    const bool bHeldBack = !CXGameUIShop::IsPlayGameVersion() && !CXGameUIShop::IsPlayGamePlayer(t + 1, 0);
    // With progress 12, a hero unlocked at stage 15 is locked and one unlocked at 12 is not. An
    // owned hero is never locked.
    const bool bLocked = !bOwned && CXGameUIScene::GetHeroUnlockStage(t + 1) > Progress();
    CXGameUIScene* scene = Scene();
    if (scene) {
        XRenderDESC desc;
        desc.iBlend = BlendOf(card.tint);
        if (bHeldBack || bLocked) {
            desc.iBlend = 2;
            desc.vColor = c_vColorGray50; // a grey figure
        }
        scene->DrawRenderPlayerIcon(t, PVRTVec3(card.l, card.h, 0), PVRTVec3(card.m, card.m, card.m), desc, PVRTVec4(),
                                    scene->m_iTick, 0, 0, 0, 0, nullptr);
    }

    // The class text of line e + 8 decides whether the lower rows move down.
    const bool bLong = CXSystemFilesText::GetConvertStringLength(Text(54, card.e + 8)) >= 31;
    // A long text pushes the rating rows down by 20 and the last row by 10. The same offset goes
    // into labels, values and stars, which must move together: the first rating label goes from
    // 315 to 335.
    const float down = bLong ? 20 : 0;
    auto value = [&](const std::string& text, float y) {
        const bool bWide = CXSystemFilesText::GetConvertStringLength(text) > 20;
        // A long value closes its letters up (the system font's spacing -5) to stay on the card.
        CXFontManager* fonts = bWide ? CXSystemBasic::GetFontManager() : nullptr;
        CXSystemFont* font = fonts ? fonts->m_pXSystemFont : nullptr;
        if (font) font->m_iLineSpacing = -5;
        DrawText(-997, text, 630, y, bWide ? 36 : 40, c_vCardText, 0);
        // The font object belongs to the font manager and is shared, so its spacing is reset
        // before the next text is drawn.
        if (font) font->ResetSystemFont();
    };
    DrawText(-997, Text(0, 34), 560, 115, 50, c_vCardText, 0);
    DrawText(-997, Text(65, t), 560, 170, 60, c_vCardText, 0);
    const float labelY[4] = {200, 250, 315 + down, 445 + (bLong ? 10.0f : 0.0f)};
    for (int i = 0; i < 4; ++i) DrawText(-997, Text(54, i) + ":", 560, labelY[i], 40, c_vCardText, 0);
    value(Text(54, card.e + 7), 200);
    value(Text(54, card.e + 8), 250);
    for (int i = 0; i < 3; ++i) value(Text(54, 4 + i), 315 + 35 * i + down);
    value(Text(54, card.e + 9), labelY[3]);
    const int stars[3] = {card.c, card.b, card.d};
    for (int i = 0; i < 3; ++i) DrawSheet(40, 2, stars[i], 770, 327 + 35 * i + down, 0.5f);
    DrawSheet(40, 1, 0, c_vCardButton.x, c_vCardButton.y, 0.8f);
    DrawText(-1000, Text(15, 8), c_vCardButton.x, c_vCardButton.y, 65, PVRTVec3(1, 1, 1), 1);

    // Under a pop-up the card stays visible but ignores touches.
    if (IsPopUpShowing()) return 1;
    const bool bButton = IsSheetTouched(40, 1, 0, c_vCardButton, 0.8f);
    // The button is tested first, so one touch cannot count as both. Button and close then follow
    // the same path and differ in the sound played at the end.
    const bool bClose = !bButton && IsSheetTouched(22, 19, 2, c_vCardClose, 0.8f);
    if (!bButton && !bClose) return 1;
    const int64_t progress = Progress();
    if (scene) {
        // The hero window opens over the paused result screen on the hero's card; its close ends the pause.
        scene->SetUIPause();
        scene->m_bOpenHero = 1;
        scene->m_iMainMenuHeroFromBattle = 1;
        scene->m_iMiniShopUnitTab = 0;
        // Unit selection ids start at 108: hero index 0 selects 108 and index 5 selects 113.
        scene->m_iSelectedID = scene->m_XSelection[0].iSelectedID = t + 108;
        if (progress != 3) scene->SetBattleHeroesSort();
    }
    // The kept hero selection: the lobby the next view builds opens on the hero too.
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_XLobbySelection[0].iSelectedID = t + 108;
    // Undoes the window flags and the pause set just above, so it must come after that block.
    if (progress == 3 && scene) {
        // The first hero tutorial takes the place of the hero window.
        scene->m_bOpenHero = scene->m_iMainMenuHeroFromBattle = 0;
        scene->m_bUIPause = 0;
        scene->m_iTutorialStep = 1003;
        char name[32];
        std::snprintf(name, sizeof name, "context_tutorial%02d", 1);
        LoadText(name, 30);
    }
    // Below progress 90 the hero's index and id are kept after the card closes; t was copied
    // earlier, so the clearing does not affect this call.
    if (progress >= 90) m_iNewHeroIndex = m_iNewHeroID = 0;
    m_iNewHeroPanel = 0;
    m_bNewHero = 0;
    PlayWave(bButton ? 102 : 100);
    ReleaseTouches();
    return 1;
}

// Runs in two phases: a wait that ends with a sound, then the panel itself. It returns 1
// throughout both, and 0 once no panel is pending.
int CXGameUIStage::DrawGotNewHero() {
    if (!m_bGotNewHero) return 0;
    if (m_iGotNewHeroSound != 0) {
        // A counter that starts at 1 reaches 31 on the 30th call; the sound plays there, and the
        // next call draws the panel.
        if (++m_iGotNewHeroSound > 30) {
            PlayWave(56);
            m_iGotNewHeroSound = 0;
        }
        return 1;
    }
    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;
    if (Sheet(30)) {
        DrawSheet(30, 1, 0, W / 2, H / 2, 1.3f);
        DrawSheet(30, 0, 0, W / 2, H / 2, 1);
        if (CXGameUIScene* s = Scene()) {
            XRenderDESC desc;
            s->DrawRenderPlayerIcon(m_iGotNewHeroIndex, PVRTVec3(W / 2, H / 2, 0), PVRTVec3(0.65f, 0.65f, 0.65f), desc,
                                    PVRTVec4(), s->m_iTick, 0, 0, 0, 0, nullptr);
        }
        DrawText(-1000, Text(19, 35) + "\n" + Text(0, 19), W / 2, 130, 50, PVRTVec3(0.475f, 0.957f, 0.835f), 1);
        DrawText(-1000, Text(65, m_iGotNewHeroIndex), W / 2, 370, 40, PVRTVec3(1, 1, 1), 1);
    }
    // The first panel frame, with the counter at 0, takes no touch.
    if (!IsPopUpShowing() && m_iGotNewHeroFrame != 0) {
        if (m_iGameResultFrame > 89 && IsScreenTouched(1)) m_iGotNewHeroFrame = 360;
        if (IsSheetButton(m_pXButton[8], 30, 1, 0, PVRTVec2(W / 2, H / 2))) {
            m_iGotNewHeroFrame = 360;
            ReleaseTouches();
        }
    }
    // The old value is compared, so a touch that sets 360 closes the panel in this same call. Left
    // alone from 0, it closes on the 361st call. The count also runs under a pop-up or without
    // sheet 30, so the panel cannot stay open for good.
    const int before = m_iGotNewHeroFrame++;
    if (before >= 360) {
        m_iGotNewHeroFrame = 0;
        m_bGotNewHero = 0;
        PlayWave(55);
    }
    return 1;
}
