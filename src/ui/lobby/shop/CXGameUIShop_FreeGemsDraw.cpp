// The free-rewards page's drawing: the four offer cards with their amounts, timers and allowances, the
// captions, the switch, and the pop-up of a booster just won.
#include "ui/lobby/shop/CXGameUIShop.h"

#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "render/CXSystemFont.h"
#include "render/XRenderDESC.h"
#include "shell/CXMouse.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/CXGameUINPCManager.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop_FreeGems.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <string>

using namespace free_gems;

namespace {

constexpr int c_iSheetParts = 68, c_iSheetPopUp = 30, c_iSheetFactoryIcons = 27, c_iSheetDefenceIcons = 28;
constexpr int c_iOfferButton = 30;
// Counted in draws, not in seconds, so the time on screen follows the frame rate.
constexpr int c_iBoosterPopUpFrames = 90;
const PVRTVec3 c_vAmountColour(0.996f, 0.992f, 0.831f);
const PVRTVec3 c_vSwitchColour(0.765f, 0.843f, 0.937f);
const PVRTVec3 c_vPrizeColour(1.0f, 0.957f, 0.784f);
const PVRTVec3 c_vWhite(1, 1, 1);
const PVRTVec4 c_vWaitGrey(0.55f, 0.55f, 0.55f, 1.0f);
const PVRTVec4 c_vSpeedGrey(0.75f, 0.75f, 0.75f, 0.75f);

// The card backs' frames by offer; gold and gems show frames 2 and 3 while they wait.
constexpr int c_iCardFrames[4] = {0, 1, 11, 12};

// Icon and name of a prize id in the booster pop-up (ids from 296 are defence items).
struct XPrize {
    int iID;
    // The motion within the icon sheet. Factory and defence icons have separate sheets, so the
    // same motion can occur twice in the table.
    int iMotion;
    int iTable, iLine;
};
constexpr XPrize c_XPrizes[] = {
    {259, 0, 16, 0},   {261, 1, 16, 2},   {263, 2, 16, 4},   {265, 9, 16, 6},   {269, 3, 16, 10},
    {270, 4, 16, 11},  {271, 5, 16, 12},  {272, 6, 16, 13},  {273, 7, 16, 14},  {274, 10, 16, 15},
    {275, 11, 16, 16}, {276, 12, 16, 17}, {277, 13, 16, 18}, {278, 14, 16, 19}, {296, 0, 21, 0},
    {297, 1, 21, 1},   {298, 2, 21, 2},   {302, 3, 21, 6},   {303, 4, 21, 7},   {304, 7, 21, 8},
};

// A plain search by id; null for an id without a row, which the pop-up then shows without icon or
// name.
const XPrize* FindPrize(int id) {
    for (const XPrize& p : c_XPrizes)
        if (p.iID == id) return &p;
    return nullptr;
}

CXRenderBattleUI* Host() { return CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr; }
CXGameUIScene* Scene() {
    CXRenderBattleUI* host = Host();
    return host ? host->GetScene() : nullptr;
}
CXFileIOOptionsExt* Ext() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}
CXSystemFont* SystemFont() {
    CXFontManager* fonts = CXRender2D::m_pFontManager;
    return fonts ? fonts->m_pXSystemFont : nullptr;
}

void Sprite(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, float scale) {
    lobby_window::DrawFrame(sheet, motion, frame, pos, PVRTVec3(scale, scale, 1));
}

// A frame drawn in a flat colour (blend mode 2).
void Tinted(VXSPRITE* sheet, int motion, int frame, PVRTVec3 pos, float scale, PVRTVec4 colour) {
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    desc.iBlend = 2;
    desc.vColor = colour;
    CXRender2D::DrawSpriteSDF(sheet, pos, PVRTVec3(), PVRTVec3(scale, scale, 1), &desc);
}

void Text(int font, const std::string& text, float x, float y, float size, PVRTVec3 colour = c_vWhite, int hAlign = 1) {
    CXRender2D::DrawString(font, text, PVRTVec2(x, y), size, colour, hAlign, 1, nullptr);
}

// Lines A and B of an allowance card: videos left or the wait notice, then the time left or the prize.
void AllowanceLines(const CXFileIOOptionsExt& ext, XAllowance a, float x, float y, const std::string& prize,
                    float prizeSize) {
    // After the first video of a cycle, line A says 1 left while line B counts down from 1800
    // seconds. After the second, line A turns to the wait notice and line B counts from 7200. Once
    // that has run out line A is empty, until the next press refills the allowance.
    const int64_t left = ext.Word(a.iLeft);
    const int remain = AllowanceRemain(ext, a);
    std::string lineA;
    if (left > 0)
        lineA = lobby_window::Text(35, 8) + ": " + std::to_string(left);
    else if (remain != 0)
        lineA = lobby_window::Text(35, 42);
    Text(-1000, lineA, x, y, 40);
    if (remain != 0)
        Text(-1000, CXGameUIShop::GetStringHMSTime(remain), x, y + 25, 40);
    else
        Text(-1000, prize, x, y + 25, prizeSize);
}

} // namespace

// Draws from back to front: the cards, their grey covers and texts, the labels, the switch, and
// the booster pop-up over everything. Apart from the gold entry's amount and the pop-up's counter
// it changes no state of its own; readiness comes from the flags that OnMoveFreeGems keeps.
void CXGameUIShop::OnDrawFreeGems() {
    CXGameUIScene* scene = Scene();
    CXFileIOOptionsExt* ext = Ext();
    if (!scene || !ext) return;
    const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    VXSPRITE* parts = scene->m_pXSpriteUI[c_iSheetParts];

    CXGameUIBattleMiniShop* gold = nullptr;
    const int goldAmount = GoldAmount(*ext);
    for (CXGameUIBattleMiniShop* b : scene->m_vMiniShopLobby)
        if (b && b->m_iID == 327) {
            // The same formula as in the input pass, so the amount is right whichever of the two
            // runs first.
            b->m_iBonusGoldADS = goldAmount;
            gold = b;
        }
    const std::string goldTime =
        GetStringHMSTime(CXGameUINPCManager::GetRemainTime(static_cast<int>(ext->Word(OFS_GOLD_TIME)), c_iGoldPeriod));
    const int gemsAmount = GemsAmount(*ext);
    const std::string gemsTime =
        GetStringHMSTime(CXGameUINPCManager::GetRemainTime(static_cast<int>(ext->Word(OFS_GEMS_TIME)), c_iGemsPeriod));
    // Follows the latched count, not the timer, so the card looks ready exactly when its press is
    // accepted as ready. With no gold entry this is false: the plain card is drawn, but without
    // amount or time.
    const bool goldWaits = gold && gold->m_iBuyCount != 1;
    const bool gemsWaits = scene->m_bFreeGemsReady == 0;

    for (int k = 0; k < 4; ++k) {
        const float x = 237.0f + 220.0f * static_cast<float>(k), y = 397;
        const CXButton& button = m_pXButton[c_iOfferButton + k];
        // A pressed card grows by a tenth. The speed and booster covers below repeat this scale so
        // that they stay aligned with the card under them.
        const float scale = button.m_iPressed ? 1.1f : 1.0f;
        int frame = c_iCardFrames[k];
        if (k == 0 && goldWaits) frame = 2;
        if (k == 1 && gemsWaits) frame = 3;
        Sprite(parts, 9, frame, PVRTVec3(x, y, 0), scale);
    }

    // Gold and gems: the grey cover and the time left while waiting, and the amount.
    struct XCurrencyCard {
        bool bShown, bWaits;
        int iFrame;
        // Points at the strings built above, which live until the end of the method, so no copy is
        // needed.
        const std::string* pTime;
        int iAmount;
    };
    const XCurrencyCard currency[2] = {{gold != nullptr, goldWaits, 2, &goldTime, goldAmount},
                                       {true, gemsWaits, 3, &gemsTime, gemsAmount}};
    for (int k = 0; k < 2; ++k) {
        const XCurrencyCard& c = currency[k];
        if (!c.bShown) continue;
        const float x = 237.0f + 220.0f * static_cast<float>(k), y = 397;
        if (c.bWaits) {
            // Uses the same frame as the waiting card beneath it, so the grey falls exactly on the
            // card's shape.
            Tinted(parts, 9, c.iFrame, PVRTVec3(x, y, 0), 1.0f, c_vWaitGrey);
            Text(-1000, lobby_window::Text(15, 33) + "\n" + *c.pTime, x, y + 18, 33);
        }
        Text(-999, "+" + CXSystemFilesText::GetComma(c.iAmount), x, y - 95, 60, c_vAmountColour);
    }

    // Double speed.
    {
        const float x = 677, y = 397;
        const bool owned = ext->Word(OFS_SPEED2X_OWNED) != 0;
        const int64_t speedLeft = ext->Word(OFS_SPEED2X_LEFT);
        const float scale = m_pXButton[c_iOfferButton + 2].m_iPressed ? 1.1f : 1.0f;
        // Grey for three reasons: the cool-down runs, bought seconds are still left, or double
        // speed is owned. In the owned case the texts are left out as well.
        if (AllowanceRemain(*ext, c_XSpeed2X) != 0 || speedLeft != 0 || owned)
            Tinted(parts, 5, 2, PVRTVec3(x, y, 0), scale, c_vSpeedGrey);
        if (!owned) {
            // The prize is shown in minutes: 600 / 60 gives "+10" before the unit text.
            AllowanceLines(*ext, c_XSpeed2X, x, y, "+" + std::to_string(c_iSpeedSeconds / 60) + lobby_window::Text(35, 44),
                           40);
            Text(-1000, lobby_window::Text(35, 52), x, y - 95, 48, c_vAmountColour);
            if (speedLeft != 0) {
                Text(-999, GetStringHMSTime(static_cast<int>(speedLeft)), x, y + 155, 50);
                Text(-1000, lobby_window::Text(15, 33), x, y + 185, 33);
            }
        }
    }

    // The booster.
    {
        const float x = 897, y = 397;
        const float scale = m_pXButton[c_iOfferButton + 3].m_iPressed ? 1.1f : 1.0f;
        if (AllowanceRemain(*ext, c_XBooster) != 0) Tinted(parts, 5, 3, PVRTVec3(x, y, 0), scale, c_vSpeedGrey);
        const int booster = data ? data->m_iVideoBoosterID : 0;
        AllowanceLines(*ext, c_XBooster, x, y, "+" + lobby_window::Text(16, booster - 259), 36);
        Text(-1000, lobby_window::Text(12, 1), x, y - 95, 48, c_vAmountColour);
    }

    // A second loop, after the covers, so the grey does not dim the icons and labels at the foot
    // of the cards.
    for (int k = 0; k < 4; ++k) {
        const float x = 237.0f + 220.0f * static_cast<float>(k), y = 397;
        Sprite(parts, 8, 0, PVRTVec3(x - 50, y + 87, 0), 0.5f);
        Text(-1000, lobby_window::Text(35, 7), x + 19, y + 87, 35);
    }

    // Motion, frames, place and scale are the ones OnMoveFreeGems passes to the switch's button;
    // changing one side alone would part the picture from its touch area.
    Sprite(parts, 8, ext->Word(OFS_SWITCH) != 0 ? 3 : 2, PVRTVec3(167, 227, 0), 0.8f);
    Text(-1000, lobby_window::Text(8, 8), 197, 227, 30, c_vSwitchColour, 0);

    DrawPopUpBoosterIDVideoAD();
}

// Draws the won booster and also runs its lifetime. The counter starts at 1 when the credit sets
// it, goes up by one per draw, and returns to 0 on the draw that finds it at 90, which lets
// OnMoveFreeGems take input again.
void CXGameUIShop::DrawPopUpBoosterIDVideoAD() {
    if (m_iBoosterPopUp == 0) return;
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    VXSPRITE* sheet = scene->LoadSpriteGameBattle(c_iSheetPopUp);
    lobby_window::Dim(0.5f);
    Sprite(sheet, 1, 0, PVRTVec3(568, 185, 0), 1.0f);
    Sprite(sheet, 2, m_iBoosterPopUpID != 0 ? 2 : 0, PVRTVec3(568, 320, 0), 0.6f);
    if (m_iBoosterPopUpID != 0) {
        const XPrize* prize = FindPrize(m_iBoosterPopUpID);
        if (prize) {
            const int icons = prize->iID >= 296 ? c_iSheetDefenceIcons : c_iSheetFactoryIcons;
            Sprite(scene->LoadSpriteGameBattle(icons), prize->iMotion, 0, PVRTVec3(568, 322, 0), 0.75f);
        }
        Text(-999, "+" + CXSystemFilesText::GetComma(1), 568, 357, 60, c_vPrizeColour);
        CXSystemFont* font = SystemFont();
        // The font object is shared, so the outline is set for the prize name alone and reset
        // right after it.
        if (font) font->m_iOutlineSize = 1;
        Text(-1000, prize ? lobby_window::Text(prize->iTable, prize->iLine) : std::string(), 568, 415, 40);
        if (font) font->ResetSystemFont();
    }
    const CXRenderBattleUI* host = Host();
    // The credit also queues a message over this pop-up. While that or another one is open the
    // counter stands still and touches are ignored, so the prize keeps its remaining time for when
    // the message is closed.
    if (host && !host->m_vecPopUp.empty()) return;
    if (m_iBoosterPopUp >= c_iBoosterPopUpFrames)
        m_iBoosterPopUp = 0;
    else
        ++m_iBoosterPopUp;
    // The area is the full 1136 by 640 screen, so a touch anywhere closes the pop-up early.
    const CXMouse* mouse = CXSystems::GetMouse();
    if (mouse && mouse->IsTouched(1, PVRTVec2(0, 0), PVRTVec2(1136, 640), nullptr) == 1) m_iBoosterPopUp = 0;
}
