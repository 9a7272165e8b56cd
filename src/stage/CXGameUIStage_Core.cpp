// The stage controller's life: construction, the side tables, the first frame and the per-frame order.
#include "stage/CXGameUIStage.h"

#include "render/CXSystemFiles.h"
#include "shell/CXSystemBasic.h"

#include "battle/core/CXObj.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSurface.h"
#include "render/XRenderDESC.h"
#include "shell/CXButton.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXSystems.h"
#include "stage/StageAccess.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

using stage_access::GetFirstBase;

// Runs the stage's life from set-up to teardown. The constructor lends the battle world pointers
// to this object's fields and callbacks into its methods, and the destructor withdraws them, since
// the world can outlive the stage. Each frame OnTransform moves the result and game-over counters
// and checks the battle's timers, then OnRender2D draws and counts the frame. Several counters use
// 0 for idle and 1 for started, so setting one to 1 begins a countdown that later frames carry on.
CXGameUIStage::CXGameUIStage() {
    m_pXButton = new CXButton[10]();
    if (XBattleWorld* w = stage_access::GetWorld()) {
        w->iStageClear.Attach(&m_iStageClearFrame);
        w->iGameOver.Attach(&m_iGameOverFrame);
        w->fnOnSetEnemiesDead = [this] { OnSetEnemiesDead(); };
        w->fnStageQuestBossDown = [this](CXObj* unit) { SetStageQuestBattleBossDown(unit); };
        w->fnStageQuestBaseBackward = [this](int bBackward) { SetStageQuestTypeBaseBackward(bBackward); };
        w->fnMoveStageQuest = [this](int type, int flag, CXObj* obj) { return OnMoveStageQuest(type, flag, obj); };
        w->iBackGndStageID.Attach(&m_iBackGndStageID);
        w->fFrontLine.Attach(&m_fFrontLinePosX);
        w->bCameraAreaMax.Attach(&m_XCameraArea[m_iCameraArea].bAreaMax);
        // The bases read their levels and kinds from these tables; the player base's set-up refreshes side 0.
        w->pSideStat = m_XSideStat;
        w->fnSetBaseStatLV = [this] { SetBaseStatLV(); };
        w->iEnemyBaseKind.Attach(&m_XSideStat[1][0].iKind);
        w->fEnemyBaseHPFactor.Attach(&m_fEnemyBaseHPRate);
        w->bStageResultSet.Attach(&m_bGameResultSet);
        w->bStageGameOverSet.Attach(&m_bGameOverSet);
        w->iStageQuest.Attach(&m_XStageQuest.iType);
        w->iBossTypeID.Attach(&m_XStageQuest.iBossTypeID);
        w->iBaseForwardTypeID.Attach(&m_XStageQuest.iBaseForwardTypeID);
        w->iStageTypeSaved.Attach(&m_iStageTypeSaved);
        w->iBaseEnergy.Attach(&m_iBaseEnergy);
        // The background pieces and the scenery boxes take the stage's tint as they set up.
        w->vLight.Attach(&m_vBackGndTint);
        w->bNoTint.Attach(&m_iRainStartFrame);
        w->fnGetBloodColor = [](int count) { return GetPlayerBloodColor(count); };
        w->fnResetDefenseItem = [this](int id) { ResetDefenseItemsResult(id); };
    }
    OnSetInit();
    CXGameInBilling::ResetAdsParams();
}

// Undoes the constructor's links before the memory goes. The callbacks capture this, so one left
// in the world would call into a destroyed stage; a new link in the constructor needs its
// counterpart here.
CXGameUIStage::~CXGameUIStage() {
    if (XBattleWorld* w = stage_access::GetWorld()) {
        w->iStageClear.Detach(&m_iStageClearFrame);
        w->iGameOver.Detach(&m_iGameOverFrame);
        w->fnOnSetEnemiesDead = nullptr;
        w->fnStageQuestBossDown = nullptr;
        w->fnStageQuestBaseBackward = nullptr;
        w->fnMoveStageQuest = nullptr;
        w->iBackGndStageID.Detach(&m_iBackGndStageID);
        w->fFrontLine.Detach(&m_fFrontLinePosX);
        w->bCameraAreaMax.Detach(&m_XCameraArea[m_iCameraArea].bAreaMax);
        w->iEnemyBaseKind.Detach(&m_XSideStat[1][0].iKind);
        w->fEnemyBaseHPFactor.Detach(&m_fEnemyBaseHPRate);
        w->bStageResultSet.Detach(&m_bGameResultSet);
        w->bStageGameOverSet.Detach(&m_bGameOverSet);
        w->iStageQuest.Detach(&m_XStageQuest.iType);
        w->iBossTypeID.Detach(&m_XStageQuest.iBossTypeID);
        w->iBaseForwardTypeID.Detach(&m_XStageQuest.iBaseForwardTypeID);
        w->iStageTypeSaved.Detach(&m_iStageTypeSaved);
        w->iBaseEnergy.Detach(&m_iBaseEnergy);
        w->vLight.Detach(&m_vBackGndTint);
        w->bNoTint.Detach(&m_iRainStartFrame);
        w->fnGetBloodColor = nullptr;
        w->fnResetDefenseItem = nullptr;
        // The table and its callback are cleared only while the world still points at this stage's
        // table, so a table set by another owner stays.
        if (w->pSideStat == m_XSideStat) {
            w->pSideStat = nullptr;
            w->fnSetBaseStatLV = nullptr;
        }
    }
    delete[] m_pXButton;
    m_pXButton = nullptr;
    ReleaseGameRankingPVP();
    if (m_XStageQuest.bTextLoaded)
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
            for (int slot : c_iQuestTextSlots) files->ResetGameUIFileTXT(slot);
}

// First-frame set-up, repeated until OnRender2D raises m_iFrameCount. A draw must therefore follow
// the first OnTransform, because a second pass would shift the camera areas again.
void CXGameUIStage::Initialize() {
    if (m_iFrameCount != 0) return;
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params && params->m_iGameMode == ID_BATTLEMODE_CAMPAIGN) {
        m_iStageIndex = params->GetCurrentStage();
        // Stage index 100 gives 300 + 75 + 0.75 = 375.75. The limit grows with the stage until the
        // clamp holds it at 700.
        const float limit = 300.0f + 0.75f * static_cast<float>(m_iStageIndex) + 0.0075f * static_cast<float>(m_iStageIndex);
        m_fBattleGemsLimit = std::clamp(limit, 100.0f, 700.0f);
    }
    const float ext = params ? params->m_fBattleAreaPosMaxX : 0;
    for (XCameraArea& a : m_XCameraArea) a.fPosX += ext;
    XBattleWorld* w = stage_access::GetWorld();
    if (!w) return;
    // The battle area ends at the outer edges of the two first bases, one collision extent beyond
    // each position. A missing base leaves its border unchanged.
    if (CXObj* b = GetFirstBase(*w, true)) w->fAreaLeft = b->m_vTransform.x - b->m_vCollide.x;
    if (CXObj* b = GetFirstBase(*w, false)) w->fAreaRight = b->m_vTransform.x + b->m_vCollide.x;
}

void CXGameUIStage::OnTransform() {
    Initialize();
    OnMove();
    OnCheck();
}

void CXGameUIStage::OnMove() {
    OnMoveGameResult();
    OnMoveGameOver();
    if (m_iStageClearFrame != 0 && m_bGameResultSet == 0) {
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        const XBattleWorld* w = stage_access::GetWorld();
        // Must be read before the increment below, since the counter is 1 for a single pass; this
        // records the battle frame at which the campaign stage was won.
        if (m_iStageClearFrame == 1 && params && params->m_iGameMode == ID_BATTLEMODE_CAMPAIGN && w)
            m_iStageClearBattleFrame = w->iBattleFrame;
        ++m_iStageClearFrame;
        // Only for its side effect: the input keeps its last-touch state up to date.
        if (CXMouse* mouse = CXSystems::GetMouse()) mouse->IsTouched(4, PVRTVec2(0, 0), CXSurface::m_vSize, nullptr);
        // Starting from 1, the result is settled on the 90th pass. OnSetStageClear then sets
        // m_bGameResultSet, which closes this block.
        if (m_iStageClearFrame >= 91) OnSetStageClear(1);
    }
    OnMoveButtonGameResult();
}

void CXGameUIStage::OnCheck() {
    // Once started, the counter runs up to 240 and then falls back to 0, which is idle.
    if (m_iAreaGoFrame != 0) m_iAreaGoFrame = m_iAreaGoFrame > 239 ? 0 : m_iAreaGoFrame + 1;
    if (m_iAreaTimeFrame != 0) ++m_iAreaTimeFrame;
    if (m_bGameResultSet == 1) {
        if (m_iGameResultFrame != 0) ++m_iGameResultFrame;
        if (m_iGameResultDoneFrame != 0) ++m_iGameResultDoneFrame;
    }
    if (m_iGameResultButtonFrame != 0) ++m_iGameResultButtonFrame;

    const CXGameUIScene* scene = stage_access::GetScene();
    const XBattleWorld* w = stage_access::GetWorld();
    const bool bEnded = IsGameStageEnd() != 0;
    if (scene && scene->m_bBattleRunning && m_iGameResultFrame == 0) {
        if (!bEnded) ++m_iBattleTimeFrame;
        XStageQuest& q = m_XStageQuest;
        // Quest types 24 to 27 fail on a countdown. It waits for battle frame 360 and stands still
        // while the quest panel is open or the stage has ended.
        if (q.iType >= 24 && q.iType <= 27 && q.bPanel == 0 && !bEnded && q.iFailed == 0 && w && w->iBattleFrame >= 360) {
            // The old value is tested, so a count of 2 goes to 1, then 0, and fails on the third
            // pass. Resetting to 0 keeps -1 from remaining.
            const int before = q.iCount--;
            if (before <= 0) {
                q.iCount = 0;
                q.iFailed = 1;
            }
        }
    }
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params && params->m_iGameMode == ID_BATTLEMODE_COMBAT && w && w->iBattleFrame >= 30 && !bEnded)
        OnCheckCombatEnd();
}

// Decides a combat battle once both sides have spent their budgets, by looking at which side still
// has units. If both do, the wait starts again.
void CXGameUIStage::OnCheckCombatEnd() {
    XBattleWorld* w = stage_access::GetWorld();
    if (!w || w->fCombatBudget[0] > 0 || w->fCombatBudget[1] > 0) return;
    // The first 89 calls only count; the 90th goes on to the check. This leaves time for units
    // bought last to appear in the lists.
    if (m_iCombatCheckFrame++ < 89) return;
    CXObjManager* objects = CXGames::GetObjManager();
    const int enemies = objects ? objects->GetListCount(9, PVRTVec2(0, 0), nullptr, 0) : 0;
    const int players = objects ? objects->GetListCount(10, PVRTVec2(0, 0), nullptr, 0) : 0;
    int result = 0; // 1 won, -1 lost
    // With both sides empty, the larger gas amount wins, and a tie goes to side 0.
    if (enemies == 0 && players == 0)
        result = w->m_XBattleGAS[0][XBattleWorld::GAS_AMOUNT] >= w->m_XBattleGAS[1][XBattleWorld::GAS_AMOUNT] ? 1 : -1;
    else if (enemies == 0)
        result = 1;
    else if (players == 0)
        result = -1;
    else
        m_iCombatCheckFrame = 0;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (result > 0) {
        // Starting the counter at 1 is enough: OnMove counts it up and settles the win through
        // OnSetStageClear.
        m_iStageClearFrame = 1;
        if (params) params->m_iReturnCombatEnd = 1;
    } else if (result < 0) {
        m_iGameOverFrame = 1;
        m_iCombatGameOverFrame = 1;
    }
}

void CXGameUIStage::OnRender2D() {
    OnDraw();
    // Ends the first-frame phase, after which Initialize returns at once.
    ++m_iFrameCount;
}

void CXGameUIStage::OnDraw() {
    OnDrawGameBoosterUse();
    OnDrawGameOver();
    OnDrawGameResult();
    OnDrawStageQuest();
    OnDrawAreaGoMessage();
    OnDrawAreaTime();
}

bool CXGameUIStage::IsAreaGoMessageShown() const {
    if (m_bGameResultSet || m_bGameOverSet || m_iGameOverFrame) return false;
    // Blinks in half-second style steps of 15 frames: hidden for 0 to 14, shown for 15 to 29, and
    // so on, five times up to frame 149. An idle counter of 0 falls in a hidden step, so it needs
    // no test of its own.
    return m_iAreaGoFrame <= 150 && m_iAreaGoFrame % 30 >= 15;
}

void CXGameUIStage::OnDrawAreaGoMessage() {
    if (!IsAreaGoMessageShown()) return;
    CXRender2D::DrawSprite(749, 1000, 150, 0.8f, 0.8f, 0, 0, nullptr);
}

void CXGameUIStage::OnDrawAreaTime() {
    if (m_iAreaTimeFrame == 0) return;
    const float width = CXSurface::m_vSize.x;
    CXRender2D::DrawRect(0, 0, width, 50, PVRTVec4(0, 0, 0, 1), nullptr);
    CXRender2D::DrawRect(0, CXSurface::m_vSize.y - 50, width, 50, PVRTVec4(0, 0, 0, 1), nullptr);
}

int CXGameUIStage::IsCameraAreaMax() const {
    // An index outside the ten areas reports 0 instead of reading past the table.
    if (m_iCameraArea < 0 || m_iCameraArea >= 10) return 0;
    return m_XCameraArea[m_iCameraArea].bAreaMax;
}
