// The UI host: construction, the pop-up queues and stack, and the frame's update and drawing.
#include "shell/CXRenderBattleUI.h"

#include "platform/Log.h"
#include "render/CXGeometry.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cmath>

int CXRenderBattleUI::m_iGameDateResetCount = 0;
int CXRenderBattleUI::m_iGameDateResetCountPvP = 0;
int CXRenderBattleUI::m_bLoadGameInitialize = 0;
int CXRenderBattleUI::m_bSaveBitmap = 0;

// Either pointer may be null, which skips that side. A width of 200 with pw 50 becomes 100; with
// pw 0 it stays 200.
void GetSizePercent(float* w, float* h, float pw, float ph) {
    if (std::fabs(pw - 100.0f) < 0.0001f && std::fabs(ph - 100.0f) < 0.0001f) return;
    if (w && pw != 0.0f) *w *= pw / 100.0f;
    if (h && ph != 0.0f) *h *= ph / 100.0f;
}

CXRenderBattleUI::CXRenderBattleUI() {
    if (CXFileIO* io = CXSystemBasic::GetFileIO()) {
        if (io->m_pXFileIOGame) io->m_pXFileIOGame->OnLoad();
        if (io->m_pXFileIOBattleShip) io->m_pXFileIOBattleShip->OnLoad();
    }
    m_pXGameUI = new CXGameUI();
    m_pXGameUIShop = new CXGameUIShop();
    CXGeometry::Reset();
    // The host of a new view takes over from the one of the view before.
    if (CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton) playType->m_pXSpriteHost = this;
}

CXRenderBattleUI::~CXRenderBattleUI() {
    // A newer host may already have taken the place; it stays.
    if (CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton; playType && playType->m_pXSpriteHost == this)
        playType->m_pXSpriteHost = nullptr;
    delete m_pXGameUI;
    m_pXGameUI = nullptr;
    delete m_pXGameUIShop;
    m_pXGameUIShop = nullptr;
    // Inside a destructor this virtual call reaches this class's own Release, not an override
    // further down. Both screens are gone by now, so a pop-up that asks for the scene or stage
    // while being deleted gets null.
    Release();
}

CXSprite* CXRenderBattleUI::GetSpriteBank() const {
    return CXGames::GetSprite();
}

CXGameUIScene* CXRenderBattleUI::GetScene() const {
    return m_pXGameUI && m_pXGameUI->m_pXGameUIManager ? m_pXGameUI->m_pXGameUIManager->m_pXGameUIScene : nullptr;
}

CXGameUIStage* CXRenderBattleUI::GetStage() const {
    return m_pXGameUI && m_pXGameUI->m_pXGameUIManager ? m_pXGameUI->m_pXGameUIManager->m_pXGameUIStage : nullptr;
}

int CXRenderBattleUI::GetBattleLoadStep() const {
    const CXGameUIScene* scene = GetScene();
    return scene ? scene->m_iBattleLoadStep : 0;
}

int CXRenderBattleUI::GetGameStartTick() const {
    const CXGameUIScene* scene = GetScene();
    return scene ? scene->m_iGameStartTick : 0;
}

bool CXRenderBattleUI::SetStageBaseStatLV() {
    CXGameUIStage* stage = GetStage();
    if (!stage) return false;
    stage->SetBaseStatLV();
    return true;
}

float CXRenderBattleUI::GetStageBaseLV() const {
    const CXGameUIStage* stage = GetStage();
    return stage ? static_cast<float>(stage->m_XSideStat[0][0].fLV) : 0.0f;
}

void CXRenderBattleUI::ChargeBaseSkills() {
    CXGameUIScene* scene = GetScene();
    if (!scene) return;
    for (CXGameUIBattleCreateButton* b : scene->m_vBattleCreateButton) {
        if (b && b->m_iTypeBase == ID_GROUP_BASE_PLAYER01 && b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_SKILL &&
            b->m_iID >= 0 && b->m_iID <= 2)
            b->m_XCoolTime.fHP = b->m_XCoolTime.fFullHP;
    }
}

int CXRenderBattleUI::IsSpritePlayerIDFace(int type) {
    return CXGameUIStage::IsSpritePlayerIDFace(type);
}

void CXRenderBattleUI::Release() {
    // Pop-ups still waiting to be added join the stack first, so that the one loop below deletes
    // them too; otherwise nothing would free them.
    OBM_ListAddProc();
    for (CXGameUIPopUp* popUp : m_vecPopUp)
        delete popUp;
    m_vecPopUp.clear();
    // Every pop-up the host owned is gone now; the delete queue names only those or ones it never had.
    m_listPopUpDel.clear();
}

void CXRenderBattleUI::OBM_SendAddObjMsg(CXGameUIPopUp* popUp) {
    if (popUp) m_listPopUpAdd.push_back(popUp);
}

void CXRenderBattleUI::OBM_SendDelObjMsg(CXGameUIPopUp* popUp) {
    if (!popUp) return;
    // When a pop-up queues itself from its own OnTransform, OnMove reads this flag right after
    // that call and starts the hold on the screen below.
    popUp->m_bHoldInput = 1;
    m_listPopUpDel.push_back(popUp);
}

// Additions keep their queue order, so the last one queued ends up on top: it moves first and is
// drawn last.
void CXRenderBattleUI::OBM_ListAddProc() {
    if (m_listPopUpAdd.empty()) return;
    m_vecPopUp.reserve(m_vecPopUp.size() + m_listPopUpAdd.size());
    for (CXGameUIPopUp* popUp : m_listPopUpAdd)
        m_vecPopUp.push_back(popUp);
    m_listPopUpAdd.clear();
}

void CXRenderBattleUI::OBM_MessageProc() {
    std::list<CXGameUIPopUp*> pending;
    for (CXGameUIPopUp* popUp : m_listPopUpDel) {
        // The search compares addresses and does not read the pop-up, because Erase may have
        // deleted it since it was queued.
        auto it = std::find(m_vecPopUp.begin(), m_vecPopUp.end(), popUp);
        if (it != m_vecPopUp.end()) {
            m_vecPopUp.erase(it);
            delete popUp;
            continue;
        }
        // Queued before it joined the stack: it is deleted once it has left the add queue, else
        // nothing would ever own it again. A pointer queued twice is found once.
        auto queued = std::find(m_listPopUpAdd.begin(), m_listPopUpAdd.end(), popUp);
        if (queued != m_listPopUpAdd.end()) {
            m_listPopUpAdd.erase(queued);
            delete popUp;
        }
    }
    m_listPopUpDel.clear();
}

// Looks at the stack alone: a pop-up still in the add queue is left there. Iterators into the
// stack are invalid after a removal, so a caller looping over m_vecPopUp has to stop.
void CXRenderBattleUI::Erase(CXGameUIPopUp* popUp) {
    auto it = std::find(m_vecPopUp.begin(), m_vecPopUp.end(), popUp);
    if (it == m_vecPopUp.end()) return;
    m_vecPopUp.erase(it);
    delete popUp;
}

// Deletions run before additions, so a pop-up queued for both is deleted straight from the add
// queue and does not move or draw. Answers are checked after OnMove, so one given during the move
// can be acted on in the same frame.
void CXRenderBattleUI::OnTransform() {
    OBM_MessageProc();
    OBM_ListAddProc();
    Initialize();
    OnMove();
    OnCheckPopUp();
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->OnGameSpeedChange();
}

// The last two steps of OnTransform by themselves: neither queue is drained first and OnMove does
// not run.
void CXRenderBattleUI::OnCheck() {
    OnCheckPopUp();
    if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->OnGameSpeedChange();
}

// An open shop takes the battle UI's place in the update, so the battle UI stands still behind it,
// although OnRender2D goes on drawing it.
void CXRenderBattleUI::OnMoveScreenBelow() {
    if (m_pXGameUIShop && m_pXGameUIShop->IsOpen())
        m_pXGameUIShop->OnTransform();
    else if (m_pXGameUI)
        m_pXGameUI->OnTransform();
}

void CXRenderBattleUI::OnMove() {
    // In ticks 0 and 1 the screen below moves whatever is on the stack, and the pop-ups do not
    // move yet.
    if (m_iCurTick < 2) {
        OnMoveScreenBelow();
        return;
    }
    // The walk runs on a copy, top first: pop-ups added or removed meanwhile do not disturb it.
    std::vector<CXGameUIPopUp*> walk(m_vecPopUp.rbegin(), m_vecPopUp.rend());
    int passed = 0;
    int depth = 0;
    for (CXGameUIPopUp* popUp : walk) {
        if (!popUp) continue;
        // Depth counts from the top: 0 for the uppermost pop-up, 1 for the one beneath it.
        popUp->m_iDepth = depth++;
        popUp->OnTransform();
        if (popUp->m_bPassive) ++passed;
        if (popUp->m_bHoldInput && m_iPopUpHold == 0) m_iPopUpHold = 1;
    }
    // One passive pop-up anywhere in the stack is enough to let the screen below go on. This
    // return comes before the hold is counted, so the hold does not run down while the stack
    // blocks.
    if (!m_vecPopUp.empty() && passed == 0) return;
    if (m_iPopUpHold != 0) {
        // The hold goes 1, 2, 0 and costs two updates. If a lone blocking pop-up closes itself in
        // update N, the hold becomes 1 there; N+1 deletes the pop-up and sets 2, N+2 sets 0, and
        // the screen below moves again in N+3.
        m_iPopUpHold = m_iPopUpHold == 1 ? 2 : 0;
        return;
    }
    OnMoveScreenBelow();
}

void CXRenderBattleUI::OnRender2D() {
    if (m_pXGameUI) m_pXGameUI->OnRender2D();
    CXGameUIScene* scene = GetScene();
    // A start tick of 0 suppresses the pop-ups, but without any scene they are still drawn.
    if (scene && scene->m_iGameStartTick == 0) return;
    // Drawn from bottom to top, the reverse of OnMove's walk, so the uppermost pop-up covers the
    // others.
    for (CXGameUIPopUp* popUp : m_vecPopUp)
        if (popUp) popUp->OnRender2D();
}

void CXRenderBattleUI::CreateAcknowledged(const std::string& text) {
    // A request notice supersedes a loading notice on the stack: the first match is told to end,
    // and the new pop-up is queued either way.
    if (text == "Requesting Ad...") {
        for (CXGameUIPopUp* popUp : m_vecPopUp) {
            if (popUp && popUp->m_iType == CXGameUIPopUp::TYPE_BUSY && popUp->m_strToast == "Loading Ad...") {
                popUp->m_bAutoEnd = 1;
                break;
            }
        }
    }
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_BUSY;
    popUp->m_strToast = text;
    popUp->m_bAutoEnd = 0;
    popUp->m_iDuration = text == "Loading Ad..." ? 150 : 90;
    OBM_SendAddObjMsg(popUp);
}

void CXRenderBattleUI::ResetAcknowledged() {
    for (CXGameUIPopUp* popUp : m_vecPopUp) {
        if (!popUp || popUp->m_iType != CXGameUIPopUp::TYPE_BUSY) continue;
        // A pop-up already waiting for deletion is not queued again. Queuing changes the delete
        // list and not the stack, so the loop over the stack stays valid.
        if (std::find(m_listPopUpDel.begin(), m_listPopUpDel.end(), popUp) == m_listPopUpDel.end())
            OBM_SendDelObjMsg(popUp);
    }
}

// The text must match exactly, and one call flags at most one pop-up, the lowest match on the
// stack. It is not deleted here; only its auto-end flag is raised.
void CXRenderBattleUI::ReleaseAcknowledged(const std::string& text) {
    for (CXGameUIPopUp* popUp : m_vecPopUp) {
        if (popUp && popUp->m_iType == CXGameUIPopUp::TYPE_BUSY && popUp->m_strToast == text) {
            popUp->m_bAutoEnd = 1;
            return;
        }
    }
}
