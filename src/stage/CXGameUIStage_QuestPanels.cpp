// The stage quest's three panels: the intro panel over the battle's start, the achieved pop-up in the
// battle and the reward panel on the result screen.
#include "stage/CXGameUIStage.h"

#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/CXFontManager.h"
#include "render/CXSystemFont.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXButton.h"
#include "shell/CXMouse.h"
#include "render/CXSprite.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIScript.h"
#include "stage/StageEndAccess.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneSprites.h"

#include <iterator>

using namespace stage_end;

namespace {

constexpr int c_iSheetItemsA = 27; // icons of items 259-294
constexpr int c_iSheetItemsB = 28; // icons of items 296-325
constexpr int c_iSheetRewardBase = 14;
constexpr int c_iTextQuest = 36;
constexpr int c_iRewardFrames = 420;

const PVRTVec3 c_vRewardAmount(0.969f, 0.953f, 0.498f);
const PVRTVec3 c_vTitle(0.647f, 0.961f, 0.471f);
const PVRTVec3 c_vRed(1.0f, 0.239f, 0.224f);
const PVRTVec3 c_vPanelAmount(1.0f, 0.957f, 0.784f);
const PVRTVec3 c_vCaption(1.0f, 0.859f, 0.294f);
const PVRTVec3 c_vItemName(0.918f, 0.824f, 0.702f);

// Portrait frames of appended sprite 758 for quest types 7-20.
constexpr int c_iPortraitFrames[14] = {0, 1, 3, 0, 2, 5, 4, 6, 15, 17, 20, 22, 26, 0};

// Reward items with an icon frame and a name line; every other id shows frame 2 and no name.
struct XRewardItem {
    // iText and iLine are the two arguments that Text() takes for the item's name; iFrame is the
    // frame in the item's icon sheet.
    int iID, iFrame, iText, iLine;
};
constexpr XRewardItem c_XRewardItems[] = {
    {259, 0, 16, 0},  {261, 1, 16, 2},   {263, 2, 16, 4},   {265, 9, 16, 6},   {269, 3, 16, 10},
    {270, 4, 16, 11}, {271, 5, 16, 12},  {272, 6, 16, 13},  {273, 7, 16, 14},  {274, 10, 16, 15},
    {275, 11, 16, 16}, {276, 12, 16, 17}, {277, 13, 16, 18}, {278, 14, 16, 19}, {296, 0, 21, 0},
    {297, 1, 21, 1},  {298, 2, 21, 2},   {302, 3, 21, 6},   {303, 4, 21, 7},   {304, 7, 21, 8},
};

// Returns a pointer into the constant table, or null for an id without an entry, such as 260.
// Callers must handle null.
const XRewardItem* RewardItem(int id) {
    for (const XRewardItem& r : c_XRewardItems)
        if (r.iID == id) return &r;
    return nullptr;
}

void ReleaseSheet(int n) {
    if (CXGameUIScene* scene = Scene()) scene->ReleaseSpriteGameBattle(n);
}

std::string Plus(int64_t amount) { return "+" + CXSystemFilesText::GetComma(amount); }

} // namespace

void CXGameUIStage::DrawSystemText(int iOutline, const std::string& text, float x, float y, float fSize, PVRTVec3 vColor,
                                   int iAlign) {
    CXFontManager* fonts = CXSystemBasic::GetFontManager();
    CXSystemFont* font = fonts ? fonts->m_pXSystemFont : nullptr;
    // The outline size is set on the font object that other text uses too, so it is reset after
    // the draw; otherwise later text would keep this outline. With iOutline 0 the font is not
    // touched.
    if (font && iOutline > 0) font->m_iOutlineSize = iOutline;
    DrawText(-1000, text, x, y, fSize, vColor, iAlign);
    if (font && iOutline > 0) font->ResetSystemFont();
}

// Runs the quest's frame step first, then the intro panel while bPanel is set. The panel appears
// from battle frame 15, takes touches from frame 30 and closes by itself after frame 360.
void CXGameUIStage::OnDrawStageQuest() {
    if (IsNextView()) return;
    if (const CXGameUIScript* script = Script(); script && script->m_bMapScene) return;
    OnDrawStageQuestTime();
    XStageQuest& q = m_XStageQuest;
    const XBattleWorld* w = World();
    const int battleFrame = w ? static_cast<int>(w->iBattleFrame) : 0;
    if (!q.bPanel || !Sheet(c_iSheetQuest) || battleFrame < 15) return;

    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;
    const float cx = W / 2, cy = H / 2 - 100;
    DrawBlack(0.1f);
    DrawSheet(c_iSheetQuest, 0, q.fGems != 0 ? 1 : 0, cx, cy, 1);
    // The panel shows a single reward, and gems win over gold when both are set.
    const bool bGems = q.fGems != 0;
    const int64_t amount = static_cast<int64_t>(bGems ? q.fGems : q.fGold);
    DrawText(-1000, Plus(amount) + (bGems ? " GEMS" : " GOLD"), cx + 125, cy - 23, 38, c_vRewardAmount, 0);
    DrawSystemText(3, Text(c_iTextQuest, 0), cx - 160, cy - 25, 55, c_vTitle, 0);
    if (q.iType >= 7 && q.iType <= 20) {
        if (CXSprite* bank = CXGames::GetSprite()) {
            if (VXSPRITE* portraits = bank->GetAppendSDF(758)) {
                XRenderDESC desc;
                desc.iCurFrame = c_iPortraitFrames[q.iType - 7];
                CXRender2D::DrawSpriteSDF(portraits, PVRTVec3(340, 295, 0), PVRTVec3(), PVRTVec3(0.5f, 0.5f, 1), &desc);
            }
        }
    }
    const std::string description = Text(c_iTextQuest, q.iType);
    // Descriptions longer than 20 by the converted length are drawn at 31.5 instead of 35.
    const float size = CXSystemFilesText::GetConvertStringLength(description) > 20 ? 31.5f : 35.0f;
    DrawText(-1000, description, cx - 157, cy + 25, size, c_vColorCream, 0);
    DrawText(-1000, "1/1", cx + 224, cy + 26, 37, c_vColorCream, 1);
    if (q.iType >= 24 && q.iType <= 27) {
        DrawText(-1000, Text(c_iTextQuest, 35), cx - 100, cy + 85, 37, c_vRed, 0);
        DrawSheet(c_iSheetQuest, 4, 1, cx - 125, cy + 85, 0.5f);
    }

    if (battleFrame < 30) return;
    // The touch test uses the same sheet, frame, centre and scale as the draw above, so the touch
    // area follows the visible panel. Change both together.
    const bool bTouched = battleFrame <= 360 && IsSheetTouched(c_iSheetQuest, 0, q.fGems != 0 ? 1 : 0, PVRTVec2(cx, cy), 1);
    if (battleFrame <= 360 && !bTouched) return;
    q.bPanel = 0;
    // Starts the frame counter that OnDrawStageQuestTime advances. The value 1 is what triggers
    // the capacity check in OnMoveStageQuestHints on the next frame.
    q.iPanelFrames = 1;
    if (bTouched) PlayWave(101);
    ReleaseSheet(c_iSheetQuest);
    CXGameUIScene* scene = Scene();
    if (const int unit = GetStageQuestUnit(q.iType); unit && scene) {
        // Flashes the first matching button at once, whatever it costs; the later hints wait until
        // the unit is affordable.
        for (CXGameUIBattleCreateButton* b : scene->m_vBattleCreateButton) {
            if (!b || b->m_iID != unit) continue;
            if (b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_UNIT && b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_STAGE)
                continue;
            b->m_bFlashSign = 1;
            b->m_iFlash = 1;
            b->m_iFlashLimit = 90;
            // A deck button behind a second row: a stored swipe whose slide has run out turns the rows on
            // the next frame.
            if (b->m_bDeckOpen && !scene->m_vNewDeckButton[1].empty()) {
                scene->m_fSwipeValue = -1.0f;
                scene->m_vNewDeckButton[1].front()->m_iSlideTick = 15;
            }
            break;
        }
    }
    if (q.iType == 6 && scene && scene->m_bAutoPlayQuest) scene->m_bAutoPlayQuestOn = 1;
    // The touch that closed the panel is dropped here so that it does not also act on the battle
    // beneath.
    ReleaseTouches();
}

// Entered with iAchievedPopup at 1. Without a touch it closes on its 180th draw, when the value
// before the increment reaches 180. Setting it back to 0 is what stops the caller from drawing it.
void CXGameUIStage::OnDrawStageQuestAchieved() {
    XStageQuest& q = m_XStageQuest;
    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;
    DrawSheet(c_iSheetQuest, 1, 0, W / 2, H / 2 - 100, 0.9f);
    const int before = q.iAchievedPopup++;
    if (IsSheetTouched(c_iSheetQuest, 1, 0, PVRTVec2(W / 2, H / 2 - 100), 0.9f) || before >= 180) {
        PlayWave(100);
        q.iAchievedPopup = 0;
        ReleaseSheet(c_iSheetQuest);
    }
}

// While this returns 1, OnMoveButtonGameResult ignores the result buttons, so the panel gets the
// touches first.
int CXGameUIStage::IsStageQuestRewardPending() const {
    const XStageQuest& q = m_XStageQuest;
    if (q.iType == 0 || q.iAchieved == 0 || q.iFailed != 0) return 0;
    // Without its sheet the panel never shows, so it must not hold the result screen.
    return Sheet(c_iSheetQuestReward) != nullptr ? 1 : 0;
}

// Returns 1 while the panel owns the result screen, and OnDrawGameResult then draws nothing else.
int CXGameUIStage::DrawGotStageQuestReward() {
    // One more call is claimed after the panel has closed, without drawing it; the result screen
    // follows on the call after that.
    if (m_bQuestRewardClosed) {
        m_bQuestRewardClosed = 0;
        return 1;
    }
    XStageQuest& q = m_XStageQuest;
    if (q.iType == 0 || q.iAchieved == 0 || q.iFailed != 0) return 0;
    Sheet(c_iSheetRewardBase);
    if (!Sheet(c_iSheetQuestReward)) return 0;

    const float W = CXSurface::m_vSize.x;
    const int item = static_cast<int>(q.fItemID);
    const int64_t gold = static_cast<int64_t>(q.fGold), gems = static_cast<int64_t>(q.fGems);
    // Two columns are used for an item with gold or gems, or for gold with gems. The item does not
    // need a count for this.
    const bool bTwo = item != 0 ? (gold != 0 || gems != 0) : (gold != 0 && gems != 0);
    DrawSheet(c_iSheetQuestReward, 1, 0, W / 2, 185, 1);

    // With a width of 1136 a single reward sits at 568, and a pair sits at 653 and 483.
    const float x1 = bTwo ? W / 2 + 85 : W / 2;
    DrawSheet(c_iSheetQuestReward, 2, item != 0 ? 2 : gems != 0 ? 1 : 0, x1, 320, 0.6f);
    int64_t first;
    const XRewardItem* named = nullptr;
    if (item != 0) {
        named = RewardItem(item);
        // The item's id range picks the icon sheet. An id outside both ranges takes its icon from
        // the reward sheet itself.
        const int sheet = item >= 259 && item <= 294 ? c_iSheetItemsA : item >= 296 && item <= 325 ? c_iSheetItemsB : c_iSheetQuestReward;
        DrawSheet(sheet, named ? named->iFrame : 2, 0, x1, 322, 0.75f);
        first = static_cast<int64_t>(q.fItemCount);
        if (first == 0) first = gold;
    } else {
        // When gold and gems come together, gems take the right column and gold the left one
        // below. Otherwise the one that is not zero is shown.
        first = gold != 0 && gems != 0 ? gems : (gold != 0 ? gold : gems);
    }
    DrawText(-1000, Plus(first), x1, 357, 60, c_vPanelAmount, 1);
    if (bTwo) {
        const float x2 = W / 2 - 85;
        // Beside an item the left column prefers gems to gold. Without an item it is gold, because
        // gems already stand on the right.
        DrawSheet(c_iSheetQuestReward, 2, gems != 0 && item != 0 ? 1 : 0, x2, 320, 0.6f);
        DrawText(-1000, Plus(item != 0 && gems != 0 ? gems : gold), x2, 357, 60, c_vPanelAmount, 1);
    }
    DrawSystemText(3, Text(15, 49) + "!", W / 2, 185, 80, c_vCaption, 1);
    const std::string name = named ? Text(named->iText, named->iLine) : std::string();
    DrawSystemText(1, name.empty() ? Text(0, 21) : name + "\n" + Text(0, 21), W / 2, 435, 40, c_vItemName, 1);

    if (!IsPopUpShowing()) {
        // Touches anywhere count only after result frame 89, so a tap left over from the battle
        // does not skip the reward. Setting the counter to its limit closes the panel in this same
        // call.
        if (m_iGameResultFrame > 89 && IsScreenTouched(TOUCH_PHASE_BEGAN)) m_iQuestRewardFrame = c_iRewardFrames;
        if (m_pXButton && IsSheetButton(m_pXButton[7], c_iSheetQuestReward, 1, 0, PVRTVec2(W / 2 + 1, 186), 0.5f) == 1) {
            m_iQuestRewardFrame = c_iRewardFrames;
            ReleaseTouches();
        }
    }
    // Left alone, the panel closes on the call that finds the counter at 420. Clearing iType and
    // iAchieved makes IsStageQuestRewardPending return 0, which gives the buttons back to the
    // result screen.
    if (m_iQuestRewardFrame++ >= c_iRewardFrames) {
        m_iQuestRewardFrame = 0;
        q.iType = 0;
        q.iAchieved = 0;
        PlayWave(102);
        m_bQuestRewardClosed = 1;
    }
    return 1;
}
