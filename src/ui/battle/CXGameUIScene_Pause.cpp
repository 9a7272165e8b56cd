// The pause menu: entering and leaving the pause and the backdrop drawn under the lobby layer.
#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/HUDAccess.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <string>

namespace {

using hud::Text;

// The sheets that live exactly as long as the pause.
constexpr int kPauseSheets[] = {12, 32, 33, 68};

// One background layer of the flat picture: sprite id offset, y, scale and its four tile x positions.
struct PauseLayer {
    // Added to the background set times 10000 to form the sprite number, so set 3 with 601 looks
    // for 30601.
    int iID;
    float y;
    float fScale;
    // Neighbouring tiles stand 2046 * fScale apart: at 0.7 the step is 1432.2, so -300 is followed
    // by 1132.2. A changed scale needs new positions, or the tiles overlap or leave gaps.
    float x[4];
};
// Rows are drawn in table order, not id order: 603 goes down before 602, so moving a row changes
// which layer covers which.
constexpr PauseLayer kPauseLayers[] = {
    {601, 300, 0.7f, {-300, 1132.2f, 2564.4f, 3996.6f}},
    {603, 350, 0.6f, {-300, 927.6f, 2155.2f, 3382.8f}},
    {602, 440, 0.6f, {-300, 927.6f, 2155.2f, 3382.8f}},
    {604, 350, 0.4f, {-300, 518.4f, 1336.8f, 2155.2f}},
};

// The PVP field lengths by the params' field index.
constexpr const char* kFieldLengths[] = {"600m", "700m", "800m", "900m", "1,000m", "1,200m", "1,500m", "1,500m", "? ? ?"};


} // namespace

// Builds the gold line under the PAUSE title from the game mode. Missing singletons fall back to
// the first stage, field 0 or a zero level, and an unknown mode gives an empty string.
std::string CXGameUIScene::GetPauseModeLine(int mode) {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    switch (mode) {
    // The stage counts from zero and is shown from one, so stage 0 reads as 1.
    case 0: return Text(12, 8) + " " + CXSystemFiles::GetComma(params ? params->GetCurrentStage() + 1 : 1);
    case 1: {
        const int field = params ? params->m_iPVPFieldIndex : 0;
        // The bounds follow the nine entries of kFieldLengths. An index outside 0 to 8 leaves the
        // caption and its space without a length; a new entry needs the upper bound raised too.
        return Text(12, 6) + " " + (field >= 0 && field <= 8 ? kFieldLengths[field] : "");
    }
    case 2: {
        const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        const int level = data ? data->m_iGameArcadeLevel : 0;
        // Level 0 shows the caption without a number; the wave line below works the same way.
        return level != 0 ? Text(15, 59) + " " + std::to_string(level) : Text(15, 59);
    }
    case 3: {
        const int64_t wave = params ? params->m_iWaveZoruzirazov : 0;
        return wave != 0 ? Text(15, 61) + " " + std::to_string(wave) : Text(15, 61);
    }
    case 4: return Text(12, 4);
    case 5: return Text(12, 5);
    case 6: return Text(12, 7);
    case 7: return Text(12, 11);
    default: return std::string();
    }
}

// Enters the pause. The flag, the game speed and the mouse are handled before the tutorial check,
// so they apply to each pause, while the music and the sheets depend on that check.
void CXGameUIScene::SetUIPause() {
    // A deck drag or swipe the lobby list had under way is dropped, so the menu's rows start at rest.
    XMiniShopDeckTouch& touch = m_XMiniShopDeckTouch;
    for (XMiniShopDrag& d : touch.XDrag)
        d = XMiniShopDrag();
    touch.fMoved = touch.fSwipe = 0;
    touch.vTouchStart = PVRTVec2();
    m_bUIPause = 1;
    m_iSpeedExpiredTick = 0;
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    if (host && host->m_pXGameUIShop) host->m_pXGameUIShop->ResetCashScroll();
    // The running speed is not remembered here; ResetUIPause takes it from the saved options
    // instead.
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->SetGameSpeed(0);
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
    // A tutorial prompt over the result screen keeps its music running.
    const bool bResultTutorial = m_iTutorialStep != 0 && m_pXGameUIStage && m_pXGameUIStage->m_iGameResultFrame != 0;
    // Leaving here skips the sheet loading as well as the music pause, so kPauseSheets may be
    // absent while m_bUIPause is set.
    if (bResultTutorial) return;
    if (CXMusic::ms_pSingleton) CXMusic::ms_pSingleton->PauseAll();
    for (int n : kPauseSheets) LoadSpriteGameBattle(n);
}

void CXGameUIScene::ResetUIPause() {
    m_bUIPause = 0;
    m_bUIPauseBackground = 0;
    // The saved speed, not the one that ran before the pause.
    if (CXGameUIPlayType::ms_pSingleton)
        CXGameUIPlayType::ms_pSingleton->SetGameSpeed(
            static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_GAME_SPEED)));
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->ReleaseShopPlayer(1);
    // A slot may be empty because SetUIPause returned early for a result tutorial, hence the check
    // before each release.
    for (int n : kPauseSheets)
        if (m_pXSpriteUI[n]) ReleaseSpriteGameBattle(n);
}

// Draws back to front: background tiles, dimming rectangle, then title and mode line. Sheet 32 is
// requested on each draw, which also covers a pause entered without loading its sheets.
void CXGameUIScene::OnDrawUIMiniShopPause() {
    LoadSpriteGameBattle(32);
    const int set = m_pXGameUIStage ? m_pXGameUIStage->m_iBackGndStageID : static_cast<int>(m_iBackGndStageID);
    PVRTVec3 tint = m_pXGameUIStage ? m_pXGameUIStage->m_vBackGndTint : PVRTVec3();
    // A tint of exactly zero means no tint: the descriptor then keeps its default blend and colour
    // instead of turning the layers black.
    const bool bTinted = tint.x != 0 || tint.y != 0 || tint.z != 0;
    // The tint is brightened by 1.3 and capped just below one: 0.5 becomes 0.65, while 0.8 would
    // give 1.04 and is held at 0.999.
    const PVRTVec4 colour(std::min(tint.x * 1.3f, 0.999f), std::min(tint.y * 1.3f, 0.999f),
                          std::min(tint.z * 1.3f, 0.999f), 1.0f);
    for (const PauseLayer& layer : kPauseLayers) {
        const int id = set * 10000 + layer.iID;
        VXSPRITE* sprite = nullptr;
        for (VXSPRITE* s : m_vSpriteBackGnd)
            if (s && (s->iID == id || s->iKey == id)) {
                sprite = s;
                break;
            }
        // A layer whose sprite is not in the background list is left out, and the others are still
        // drawn.
        if (!sprite) continue;
        const int frames = sprite->pMotion && sprite->nSprCount > 0 ? sprite->pMotion[0].nFrameCount : 1;
        for (int i = 0; i < 4; ++i) {
            XRenderDESC desc;
            // Tiles alternate frames 0, 1, 0, 1 when the first motion has more than one frame;
            // otherwise index 1 would not exist and all four use frame 0.
            desc.iCurFrame = frames > 1 ? i % 2 : 0;
            if (bTinted) {
                desc.iBlend = 2;
                desc.vColor = colour;
            }
            CXRender2D::DrawSpriteSDF(sprite, PVRTVec3(layer.x[i], layer.y, 0), PVRTVec3(),
                                      PVRTVec3(layer.fScale, layer.fScale, layer.fScale), &desc);
        }
    }
    // Drawn after the layers and before the text, so it darkens the picture but not the caption.
    // The tutorial gets the stronger dimming.
    CXRender2D::DrawRectFull(PVRTVec4(0, 0, 0, m_iTutorialStep != 0 ? 0.7f : 0.4f), nullptr);
    if (m_iGameStartTick == 0 || m_bOpenPVPFriends) return;
    CXRender2D::DrawString(-999, "PAUSE", PVRTVec2(568, 195), 110, PVRTVec3(1, 1, 1), 1, 1, nullptr);
    const int mode = CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->m_iGameMode : 0;
    CXRender2D::DrawString(mode == 1 ? -999 : -1000, GetPauseModeLine(mode), PVRTVec2(568, 255), 60,
                           c_vColorGold, 1, 1, nullptr);
}

// Puts the two buttons 343 and 345 back on one row at y 355, 140 apart, keeping their depth.
// Buttons absent from the lobby list are simply not touched.
void CXGameUIScene::ResetPVPPauseMenuButtons() {
    for (CXGameUIBattleMiniShop* b : m_vMiniShopLobby) {
        if (!b) continue;
        const int id = b->m_iID;
        if (id == 343) b->m_vPos = PVRTVec3(498, 355, b->m_vPos.z);
        if (id == 345) b->m_vPos = PVRTVec3(638, 355, b->m_vPos.z);
        // This button keeps its position; its movement counters alone go back to zero.
        if (id == 344) b->m_iMoveStep = b->m_iMoveTick = 0;
    }
}
