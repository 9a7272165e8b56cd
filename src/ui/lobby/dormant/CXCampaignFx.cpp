/*
 * Runs short-lived campaign effects: kinds 0 to 2 fly a sprite to a target, and the animation kind
 * plays one motion through once. OnTransform moves the flying kinds, while OnRender2D draws and
 * advances the frame counter that both use for the delay. Either path ends in Finish, which marks
 * the state and asks the scene's manager to delete the effect.
 */
#include "ui/lobby/dormant/CXCampaignFx.h"

#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XRenderDESC.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/dormant/CXCampaignFxManager.h"

#include <cmath>

namespace {

constexpr int c_iFxSprite = 757, c_iFxMotion = 64, c_iAnimationMotion = 8, c_iFlashFrames = 3;
constexpr float c_fNear = 200, c_fArrived = 40, c_fMinSpeed = 5;

// Raises a small step to 5 and keeps its sign: 2 becomes 5, -3 becomes -5. Zero stays zero, so an
// axis with no movement does not drift.
float MinSpeed(float v) {
    if (v > 0 && v < c_fMinSpeed) return c_fMinSpeed;
    if (v < 0 && v > -c_fMinSpeed) return -c_fMinSpeed;
    return v;
}

CXCampaignFxManager* Manager() {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    CXGameUIScene* scene = host ? host->GetScene() : nullptr;
    return scene ? scene->m_pXCampaignFxManager : nullptr;
}

} // namespace

// OnRender2D still counts the frame after calling this, so the object must outlive the sending of
// the message.
void CXCampaignFx::Finish() {
    m_iState = 3;
    if (CXCampaignFxManager* manager = Manager()) manager->OBM_SendDelObjMsg(this);
}

void CXCampaignFx::OnTransform() {
    if (m_iKind < 0 || m_iKind > 2) return;
    const PVRTVec3 gap(m_vTarget.x - m_vPos.x, m_vTarget.y - m_vPos.y, m_vTarget.z - m_vPos.z);
    const float d = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
    m_vStep = PVRTVec3(0, 0, 0);
    CXTransform::Delta(m_vStep, m_vPos, m_vTarget, d < c_fNear ? 0.4f : 0.2f);
    m_vStep.x = MinSpeed(m_vStep.x);
    m_vStep.y = MinSpeed(m_vStep.y);
    // Must follow MinSpeed and precede the move, so that a delayed effect holds its position.
    if (m_iFrame < m_iDelay) m_vStep = PVRTVec3(0, 0, 0);
    m_vPos = PVRTVec3(m_vPos.x + m_vStep.x, m_vPos.y + m_vStep.y, m_vPos.z + m_vStep.z);
    // d was measured before this step, so arrival is judged from the previous position.
    if (d < c_fArrived) Finish();
}

void CXCampaignFx::OnRender2D() {
    if (m_iKind >= 0 && m_iKind <= 2 && m_iFrame >= m_iDelay) {
        CXSprite* bank = CXGames::GetSprite();
        VXSPRITE* sprite = bank ? bank->GetAppendSDF(c_iFxSprite) : nullptr;
        XRenderDESC desc;
        desc.iCurMotion = c_iFxMotion;
        desc.iCurFrame = m_iKind;
        desc.iBlend = 0;
        const PVRTVec3 scale(m_iKind == 2 ? 0.6f : 0.5f, 0.5f, 1);
        CXRender2D::DrawSpriteSDF(sprite, m_vPos, PVRTVec3(0, 0, 0), scale, &desc);
        // With a delay of 10, frames 10, 11 and 12 get this second draw on top.
        if (m_iFrame - m_iDelay < c_iFlashFrames) {
            desc.iBlend = 3;
            desc.fAlpha = 255;
            CXRender2D::DrawSpriteSDF(sprite, m_vPos, PVRTVec3(0, 0, 0), scale, &desc);
        }
    } else if (m_iKind == ID_KIND_ANIMATION && m_pSprite && m_pSprite->pMotion &&
               m_pSprite->nSprCount > c_iAnimationMotion) {
        const VXSPRITEMOTION& motion = m_pSprite->pMotion[c_iAnimationMotion];
        // Truncated and kept at 1 or more, since it divides the counter. With delay 3 and 5
        // frames, counts 0 to 2 show frame 0 and count 15 finishes.
        const int delay = static_cast<int>(motion.fDelay) <= 1 ? 1 : static_cast<int>(motion.fDelay);
        const int frame = m_iFrame / delay;
        if (frame >= motion.nFrameCount) {
            Finish();
        } else {
            XRenderDESC desc;
            desc.iCurMotion = c_iAnimationMotion;
            desc.iCurFrame = frame;
            const PVRTVec3& origin = CXGameUIScene::m_svCampaignMapPos;
            CXRender2D::DrawSpriteSDF(m_pSprite, PVRTVec3(m_vPos.x + origin.x, m_vPos.y + origin.y, m_vPos.z + origin.z),
                                      PVRTVec3(0, 0, 0), PVRTVec3(1, 1, 1), &desc);
        }
    }
    // Counts undrawn frames too; otherwise a delay would never run out.
    ++m_iFrame;
}
