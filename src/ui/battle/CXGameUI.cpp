/*
 * Drives the battle UI frame by frame and keeps the attack and skill combo counters. OnTransform
 * moves the stage background and the manager, then checks the joypad and the network's received
 * flags. OnRender2D draws the manager's UI and the stage title, then ages both combos, so their
 * timers count render calls, not OnTransform ticks. Count feeds a combo, StepCombo ages it, and
 * GetComboLook turns its counters into sizes and a fade for the separate draw calls.
 */
#include "ui/battle/CXGameUI.h"

#include "battle/core/CXPlayer.h"
#include "net/CXNetwork.h"
#include "render/CXRender2D.h"
#include "render/CXRenderCamera.h"
#include "render/XRenderDESC.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIJoyPad.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kDegree = 3.14159265f / 180.0f;

bool IsSkillComboHolder(int id) {
    return id == 181 || id == 182 || id == 183 || id == 193 || id == 230 || id == 232;
}

} // namespace

// The manager is owned here and deleted in the destructor.
CXGameUI::CXGameUI() {
    m_pXGameUIManager = new CXGameUIManager();
}

CXGameUI::~CXGameUI() {
    delete m_pXGameUIManager;
    m_pXGameUIManager = nullptr;
}

int CXGameUI::OnLoadObjects() {
    if (m_pXGameUIManager && m_pXGameUIManager->m_pXGameUIStage) m_pXGameUIManager->m_pXGameUIStage->OnCreateBackGnd();
    return 1;
}

void CXGameUI::Initialize() {
    // The first frame's station call of the joystick does nothing.
}

void CXGameUI::OnMove() {
    if (m_pXGameUIManager && m_pXGameUIManager->m_pXGameUIStage) m_pXGameUIManager->m_pXGameUIStage->OnRealTimeBackGnd();
    if (m_pXGameUIManager) m_pXGameUIManager->OnTransform();
}

void CXGameUI::OnTransform() {
    if (m_iTick == 0) Initialize();
    OnMove();
    OnCheck();
    ++m_iTick;
}

void CXGameUI::OnSetReceivedNetwork() {
    CXNetwork* net = CXEngine::GetNetwork();
    if (!net) return;
    if (net->m_bRecvBattleUpload) {
        if (m_pXGameUIManager && m_pXGameUIManager->m_pXGameUIScene)
            m_pXGameUIManager->m_pXGameUIScene->OnSetGameBattleUpload02();
        // Cleared even when there is no scene to handle it, so one received upload is handled at
        // most once.
        net->m_bRecvBattleUpload = 0;
    }
    net->m_bRecvBattleUpload02 = 0;
}

void CXGameUI::OnCheck() {
    if (CXGameUIJoyPad* pad = m_pXGameUIManager ? m_pXGameUIManager->m_pXGameUIJoyPad : nullptr) pad->OnCheckFrame();
    OnSetReceivedNetwork();
}

void CXGameUI::OnDrawUI() {
    if (m_pXGameUIManager && m_pXGameUIManager->m_pXGameUIStage) m_pXGameUIManager->m_pXGameUIStage->DrawStageTutorialTitle();
}

void CXGameUI::OnRender2D() {
    if (m_pXGameUIManager) {
        m_pXGameUIManager->OnRender2D();
        m_pXGameUIManager->OBM_MessageProc();
    }
    OnDrawUI();
    OnAttackCombo();
    OnSkillCombo();
}

void CXGameUI::Count(XCombo& c) {
    ++c.iCount;
    c.iTick = 0;
    // The label's pulse runs to its end before it can start again, while the number's pulse
    // restarts on every count.
    if (c.iPulse == 0) c.iPulse = 1;
    c.iPulse2 = 1;
}

void CXGameUI::StepCombo(XCombo& c) {
    if (c.iCount == 0) return;
    // The old tick is compared: after a count the next 50 steps see 0..49, and the 51st sees 50
    // and resets the combo.
    if (c.iTick++ >= 50) {
        c = XCombo();
        return;
    }
    if (c.iPulse != 0 && ++c.iPulse > 40) c.iPulse = 0;
    if (c.iPulse2 != 0 && ++c.iPulse2 > 20) c.iPulse2 = 0;
}

void CXGameUI::OnAttackCombo() {
    StepCombo(m_XAttackCombo);
}

void CXGameUI::OnSkillCombo() {
    // A count of 1 is not aged, so it waits for the second one without a time limit.
    if (m_XSkillCombo.iCount < 2) return;
    // A running skill combo keeps the attack combo alive.
    m_XAttackCombo.iTick = 0;
    CXRenderCamera* cam = CXGames::GetRenderCamera();
    const CXPlayer* followed = cam ? cam->m_pTarget.As<CXPlayer>() : nullptr;
    // While the camera follows such a player the tick returns to 0 before each step, so the skill
    // combo cannot run out, and through the line above neither can the attack combo.
    if (followed && followed->m_iGroup == 10 && IsSkillComboHolder(followed->m_iType)) m_XSkillCombo.iTick = 0;
    StepCombo(m_XSkillCombo);
}

// The sines run over half a turn, so both sizes swell and return to rest. The label would peak at
// 45 when iPulse is 20, but is cut at 40; the number goes from 60 to 80 at iPulse2 10 and back by
// 20. The fade is 0 up to tick 36, then jumps to 18 at tick 37 and falls to 5 at tick 50.
CXGameUI::XComboLook CXGameUI::GetComboLook(const XCombo& c) {
    XComboLook look;
    const float p = static_cast<float>(c.iPulse), p2 = static_cast<float>(c.iPulse2);
    look.fLabelSize = std::min(40.0f, c.iPulse <= 40 ? 35 + 10 * std::sin(p * 4.5f * kDegree) : 35.0f);
    look.fNumberSize = std::min(80.0f, c.iPulse2 <= 20 ? 60 + 20 * std::sin(p2 * 9 * kDegree) : 60.0f);
    look.iFade = c.iTick <= 36 ? 0 : std::max(5, 55 - c.iTick);
    return look;
}

void CXGameUI::DrawCombo(const XCombo& c, const char* label, float y) {
    const XComboLook look = GetComboLook(c);
    XRenderDESC d;
    d.iBlend = look.iFade;
    CXRender2D::DrawString(-1000, label, PVRTVec2(900, y), look.fLabelSize, PVRTVec3(1, 1, 1), 1, 1, &d);
    // Only the shown number stops at 999; the count itself goes on.
    CXRender2D::DrawString(-1000, std::to_string(std::min(c.iCount, 999)), PVRTVec2(1030, y), look.fNumberSize,
                           PVRTVec3(1, 1, 1), 1, 1, &d);
}

void CXGameUI::DrawAttackCombo() {
    // The attack combo shows from three hits, the skill combo from two, the same count at which
    // OnSkillCombo starts to age it.
    if (m_XAttackCombo.iCount >= 3) DrawCombo(m_XAttackCombo, "COMBO", 160);
}

void CXGameUI::DrawSkillCombo() {
    if (m_XSkillCombo.iCount >= 2) DrawCombo(m_XSkillCombo, "SKILL", 220);
}
