// The result screen's tutorials of the early campaign: the pointer into one pause-menu screen after
// certain first clears, the tap prompt, the tutorial text and the small queries other screens ask.
#include "stage/CXGameUIStage.h"

#include "constants/LayoutConstants.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXButton.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "render/CXSprite.h"
#include "shell/CXGames.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <algorithm>
#include <cmath>

using namespace stage_end;

namespace {

constexpr int c_iTextTutorial = 30;
constexpr int c_iPointer = 749; // appended sprite, frame 6
const PVRTVec2 c_vPointer(c_vInfoButtonPos);
const PVRTVec3 c_vBrown(0.353f, 0.216f, 0.078f);
// The bubbles' brown captions are written without the black outline, which would swallow the brown letters.
constexpr int c_iBubbleFont = -997;

bool IsCampaign() { return Mode() == ID_BATTLEMODE_CAMPAIGN; }

const XPlayerLevelIO* Hero(int record) {
    CXFileIOGameExt* ext = GameExt();
    if (!ext || record < 0 || record >= CXFileIOGameExt::UNITS_PER_BLOCK) return nullptr;
    return &ext->m_XUnits[0][record];
}

// The pointer's start rows: progress, the card id of the target screen, the step it sets and the
// remembered lobby selection of that screen (0 the hero list, 4 the tools, 7 the factory items).
struct XPointerStart {
    int64_t iProgress;
    int iCard, iStep, iSelection;
};
constexpr XPointerStart c_XPointerStarts[] = {
    {4, 189, 1004, 4}, {7, 120, 1007, 0}, {8, 265, 1008, 7}, {9, 125, 1009, 0}};

// The open flag of the screen a pointer step leads to.
int& TargetScreenOpen(CXGameUIScene& scene, int step) {
    if (step == 1004) return scene.m_bOpenLabs;
    if (step == 1008) return scene.m_bOpenBooster;
    return scene.m_bOpenHero;
}

// The pointer was followed: the target screen opens on its card, and the lobby's hands take over (the
// tools and items pages point at the card's buy button, the hero screens at the hero's card).
void OpenTargetScreen(CXGameUIScene& scene, CXGameUIStage& stage, int step) {
    const int card = scene.m_iTutorialCardID;
    switch (step) {
    case 1004:
        scene.m_iMiniShopScreen = 0;
        scene.m_iSelectedID = scene.m_XSelection[4].iSelectedID = card;
        scene.m_iTutorialHandState = 1;
        break;
    case 1008:
        scene.m_iMiniShopKeptSelectID = scene.m_iSelectedID;
        scene.m_iMiniShopKeptScreen = scene.m_iMiniShopScreen;
        scene.m_iMiniShopScreen = 1;
        scene.m_iSelectedID = scene.m_XSelection[7].iSelectedID = card;
        scene.m_iTutorialHandState = 1;
        break;
    case 1007:
    case 1009:
        stage.m_iStageHintTarget = card;
        stage.m_iStageHintTimer = 0;
        break;
    default: break;
    }
    TargetScreenOpen(scene, step) = 1;
    scene.m_iTutorialSceneID = step + 1000;
}

bool IsPointerWanted(int64_t p) {
    const XGameIO* game = Game();
    if (!game) return false;
    switch (p) {
    case 4: return game->XUnitsB[5].bOpen == 0;
    case 7: {
        const XPlayerLevelIO* h = Hero(12);
        return !(h && h->bOpen != 0 && h->XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV != 0);
    }
    case 8: return game->XTableA[265 - 259].iKey == 0;
    case 9: {
        const XPlayerLevelIO* h = Hero(17);
        return !(h && h->bOpen != 0 && h->fUnitLV != 0) && game->fGold >= 630;
    }
    default: return false;
    }
}

VXSPRITE* Pointer() {
    CXSprite* bank = CXGames::GetSprite();
    return bank ? bank->GetAppendSDF(c_iPointer) : nullptr;
}

void DrawAppended(VXSPRITE* sprite, int motion, int frame, PVRTVec2 at, float scale) {
    if (!sprite) return;
    XRenderDESC desc;
    desc.iCurMotion = motion;
    desc.iCurFrame = frame;
    CXRender2D::DrawSpriteSDF(sprite, PVRTVec3(at.x, at.y, 0), PVRTVec3(), PVRTVec3(scale, scale, 1), &desc);
}

// The frame of an animated motion at the stage's frame count; -1 (nothing drawn) for a missing motion
// or one without frames.
int AnimatedFrame(const VXSPRITE* s, int motion, int frameCount) {
    if (!s || !s->pMotion || motion < 0 || motion >= s->nSprCount || s->pMotion[motion].nFrameCount < 1) return -1;
    return CXGameUIScene::GetFrameOfTick(frameCount, s->pMotion[motion].fDelay, s->pMotion[motion].nFrameCount);
}

} // namespace

bool CXGameUIStage::IsResultPointerStep(int step) {
    return step == 1003 || step == 1004 || step == 1007 || step == 1008 || step == 1009;
}

int CXGameUIStage::DrawGameStageTutorial() {
    if (!IsCampaign()) return 0;
    CXGameUIScene* scene = Scene();
    if (!scene) return 0;
    const int64_t p = Progress();
    if (scene->m_iTutorialStep == 0) {
        for (const XPointerStart& r : c_XPointerStarts) {
            if (r.iProgress != p || !IsPointerWanted(p)) continue;
            scene->m_iTutorialStep = r.iStep;
            scene->m_iTutorialCardID = r.iCard;
            // The card becomes the selection of the scene, of its screen and of the remembered lobby.
            scene->m_iSelectedID = r.iCard;
            scene->m_XSelection[r.iSelection].iSelectedID = r.iCard;
            if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton)
                data->m_XLobbySelection[r.iSelection].iSelectedID = r.iCard;
            TargetScreenOpen(*scene, r.iStep) = 0;
            if (p == 7 || p == 9) {
                m_bNewHero = 0;
                m_iNewHeroIndex = p == 7 ? 12 : 17;
            }
            LoadStageGameTutorialText(1);
        }
    }
    const int step = scene->m_iTutorialStep;
    if (!IsResultPointerStep(step)) return 0;

    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;
    Sheet(12);
    const bool bHeld = m_pXButton && m_pXButton[9].m_iPressed;
    VXSPRITE* pointer = Pointer();
    DrawAppended(pointer, 0, 6, c_vPointer, bHeld ? 0.66f : 0.6f);
    if (const int f = AnimatedFrame(Sheet(18), 3, m_iFrameCount); f >= 0) DrawSheet(18, 3, f, c_vPointer.x + 30, c_vPointer.y, 1);
    DrawSheet(18, 0, 1, W / 2, H / 2 - 140, 1);
    DrawText(c_iBubbleFont, Text(c_iTextTutorial, 53), W / 2, H / 2 - 140, 40, c_vBrown, 1);
    const int frame = step == 1004 ? 3 : step == 1008 ? 2 : 4;
    const int line = step == 1004 ? 15 : step == 1008 ? 1 : 3;
    DrawSheet(12, frame, 0, W / 2, H / 2 + 80, 1.1f);
    DrawText(-1000, Text(12, line), W / 2, H / 2 + 103, 44, PVRTVec3(1, 1, 1), 1);

    // Only the pointer answers a click; the target screen's plate under the caption is a picture.
    CXMouse* mouse = Mouse();
    if (mouse && m_pXButton && pointer) {
        PVRTVec4 box;
        CXRender2D::GetCollideBox(pointer, 0, 6, PVRTVec3(0.6f, 0.6f, 1), box, 0);
        const PVRTVec2 pos(box.x + c_vPointer.x, box.y + c_vPointer.y);
        if (mouse->IsButton(&m_pXButton[9], pos, PVRTVec2(box.z, box.w), 1, 0) == 1) {
            scene->SetUIPause();
            ReleaseText(c_iTextTutorial);
            OpenTargetScreen(*scene, *this, step);
            scene->m_iTutorialStep = step + 1000;
        }
    }
    return 1;
}

void CXGameUIStage::DrawStageGameTutorial() {
    if (m_iGameResultFrame == 0 || !IsCampaign()) return;
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    const int64_t p = Progress();
    if (scene->m_iTutorialStep != ((p >= 1 && p <= 6) ? 4 : 100)) return;
    if (m_iTutorialPromptInit == 0) {
        LoadStageGameTutorialText(1);
        SetStageGameTutorialDrawMiniShop(0);
    }
    ++m_iTutorialPromptInit;

    DrawBlack(0.5f);
    DrawAppended(Pointer(), 0, 6, c_vPointer, 0.6f);
    CXSprite* bank = CXGames::GetSprite();
    VXSPRITE* hand = bank ? bank->GetAppendSDF(760) : nullptr;
    if (const int f = AnimatedFrame(hand, 3, m_iFrameCount); f >= 0) DrawAppended(hand, 3, f, PVRTVec2(35, 75), 0.9f);
    const std::string prompt = Text(c_iTextTutorial, 51);
    if (!prompt.empty()) {
        const float y = 250 + 10 * std::sin(10.0f * static_cast<float>(m_iFrameCount) * 3.14159265f / 180.0f);
        DrawSheet(17, 21, 4, 318, y, 1);
        DrawText(c_iBubbleFont, prompt, 318, y, 35, c_vBrown, 1);
    }
    CXMouse* mouse = Mouse();
    if (mouse && m_pXButton &&
        mouse->IsButton(&m_pXButton[9], PVRTVec2(0, 0), CXSurface::m_vSize, 1, 0) == 1) {
        scene->SetUIPause();
        ++scene->m_iTutorialStep;
        ReleaseTouches();
    }
}

void CXGameUIStage::LoadStageGameTutorialText(int bLoad) {
    if (bLoad) LoadText("context_tutorial01", c_iTextTutorial);
}

void CXGameUIStage::ReleaseStageGameTutorialText() {
    const int64_t progress = Progress();
    const CXGameUIScene* s = Scene();
    const int step = s ? s->m_iTutorialStep : 0;
    if ((progress >= 1 && progress <= 6) || (step >= 100 && step <= 104)) ReleaseText(c_iTextTutorial);
}

void CXGameUIStage::SetStageGameTutorialDrawMiniShop(int iValue) {
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    static constexpr int kFirst[] = {327, 328, 330, 346, 349, 351, 385};
    static constexpr int kSecond[] = {372, 373};
    for (CXGameUIBattleMiniShop* b : scene->m_vMiniShopLobby)
        if (b && std::find(std::begin(kFirst), std::end(kFirst), b->m_iID) != std::end(kFirst)) b->m_bVisible = iValue;
    for (CXGameUIBattleMiniShop* b : scene->m_vMiniShopMenu)
        if (b && std::find(std::begin(kSecond), std::end(kSecond), b->m_iID) != std::end(kSecond)) b->m_bVisible = iValue;
}

int CXGameUIStage::GetStageTutorialID() const {
    if (!IsCampaign()) return 0;
    const int64_t p = Progress();
    const CXGameUIScene* s = Scene();
    const int step = s ? s->m_iTutorialStep : 0;
    if (p == 1 || p == 2 || p == 5 || p == 6) return step >= 4 && step <= 7 ? 1 : 0;
    if (p == 3 || p == 4) return step == 6 ? 2 : 0;
    return 0;
}

int CXGameUIStage::IsStageTutorialMineralQuest(int iIndex) const {
    const int unit = GetStageQuestUnit(m_XStageQuest.iType);
    return unit != 0 && iIndex == unit - 1 ? 1 : 0;
}
