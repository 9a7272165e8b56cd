// The root object: ticks, motions, the animation step, the collide box, removal and the base sprite draw.
#include "battle/core/CXObj.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The frame delay of a sprite frame, in hundredths of a tick, sits in slot 7 of its box lefts.
constexpr int kFrameDelaySlot = 7;

// Needs lo <= hi: with 0, 0 and -1 it returns -1. Callers therefore raise the upper bound to 0 or
// check that the count is positive first.
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

CXObj::CXObj() : m_pAnchor(new XObjAnchor{this, 0}) {}

// Clearing the anchor's pointer lets weak links that outlive the object see that it is gone.
CXObj::~CXObj() {
    delete[] m_pXModule;
    m_pXModule = nullptr;
    m_iState = STATE_DEACTIVE;
    m_pAnchor.Get()->pObj = nullptr;
}

XBattleWorld* CXObj::GetWorld() const {
    return m_pXObjManager ? m_pXObjManager->m_pXWorld : nullptr;
}

void CXObj::OnTransform() {
    AddMoveDelta();
}

void CXObj::OnRender2D() {
    if (m_pXSprite && m_iState != STATE_DEACTIVE) DrawSprite();
}

// Only a removal request has an effect here. The state change after queueing it makes a repeated
// request do nothing, so the manager is asked once.
void CXObj::OnSendMessage(int iMsg, CXObj* /*pSender*/) {
    if (iMsg != MSG_REMOVE || m_iState == STATE_DEACTIVE) return;
    if (m_pXObjManager) m_pXObjManager->OBM_SendDelObjMsg(this);
    m_iState = STATE_DEACTIVE;
}

void CXObj::OnCheck() {
    OnCheckTargetSlave();
}

// The previous values are kept because OnAnimation compares the two animation ticks to find a
// frame boundary.
void CXObj::IncCurTick() {
    m_iPrevTick = m_iCurTick;
    ++m_iCurTick;
    m_iPrevAnimationTick = m_iAnimationTick;
    ++m_iAnimationTick;
}

void CXObj::AddMoveDelta() {
    m_vTransform += m_vMoveDelta;
}

void CXObj::ResetAnimationTick() {
    m_iFrameStepTick = 0;
    m_iAnimationTick = 0;
    m_iPrevAnimationTick = 0;
}

// Asking for the motion already playing keeps its frame and ticks, so it can be called every tick;
// a different one starts at frame 0. Returns the motion's delay, or 0 without a sheet or motions,
// and without a sheet the motion is not changed.
float CXObj::SetMotion(int iMotion) {
    if (!m_pXSprite) return 0;
    if (iMotion != m_XRenderDESC.iCurMotion) {
        m_XRenderDESC.iCurFrame = 0;
        m_iMotionChanged = 0;
        ResetAnimationTick();
    }
    iMotion = Clamp(iMotion, 0, std::max(m_pXSprite->nSprCount - 1, 0));
    m_XRenderDESC.iCurMotion = iMotion;
    if (!m_pXSprite->pMotion || m_pXSprite->nSprCount <= 0) return 0;
    const VXSPRITEMOTION& motion = m_pXSprite->pMotion[iMotion];
    m_iFrameCount = motion.nFrameCount;
    m_fMotionDelay = motion.fDelay;
    return m_fMotionDelay;
}

// Works out how long the current frame lasts and advances it once that time has passed. The
// object's m_fAnimationDelay comes first, then the frame's own delay, then m_fAnimationSpeed, then
// the motion's delay.
void CXObj::OnAnimation() {
    if (!m_bAnimation || !m_bAnimationEnable) return;
    // The skip flag holds back a single call and clears itself.
    if (m_bAnimationSkip) {
        m_bAnimationSkip = 0;
        return;
    }
    float fRaw = 0;
    if (m_pXSprite && m_pXSprite->pMotion && m_pXSprite->nSprCount > 0) {
        const VXSPRITEMOTION& motion = m_pXSprite->pMotion[Clamp(GetMotion(), 0, m_pXSprite->nSprCount - 1)];
        int iFrame = Clamp(GetFrame(), 0, std::max(m_iFrameCount - 1, 0));
        if (motion.nFrameCount > 0 && motion.pFrame) {
            iFrame = Clamp(iFrame, 0, motion.nFrameCount - 1);
            fRaw = static_cast<float>(motion.pFrame[iFrame].rcBoxLeft[kFrameDelaySlot]);
        }
    }
    // A set speed rescales the frame's delay relative to the motion's: speed 150, frame delay 400
    // and motion delay 3 give 150 * 400 / 300 = 200, or two ticks.
    if (m_fAnimationSpeed != 0 && fRaw != 0)
        fRaw = std::max(m_fAnimationSpeed, 100.0f) * fRaw / std::max(m_fMotionDelay * 100.0f, 100.0f);
    float fChosen = fRaw != 0 ? fRaw : m_fAnimationSpeed;
    if (m_fAnimationDelay != 0) fChosen = m_fAnimationDelay;
    const float fStep = fChosen != 0 ? std::max(fChosen, 100.0f) * 0.01f : m_fMotionDelay;
    // The frame advances when the tick count crosses a multiple of fStep. With 2.5, ticks 1 and 2
    // give 0 and tick 3 gives 1, so the frame lasts three ticks. A step of 0 advances on every
    // call, and the zero test also prevents the division.
    if (fStep != 0 && std::trunc(static_cast<float>(m_iAnimationTick) / fStep) <=
                          std::trunc(static_cast<float>(m_iPrevAnimationTick) / fStep)) {
        ++m_iFrameStepTick;
        return;
    }
    int iStep;
    // A one-time step replaces the normal one, ignores the play direction and is used up here.
    if (m_iFrameStepOnce != 0) {
        iStep = m_iFrameStepOnce;
        m_iFrameStepOnce = 0;
    } else {
        iStep = m_iFrameStep * m_iFrameDirect;
    }
    int iFrame = GetFrame() + iStep;
    ResetAnimationTick();
    // Running below frame 0 stops at 0 when playing forward and goes to the last frame when
    // playing backward. The upper end is not limited here; a class that loops must wrap it, as
    // CXBackGnd does.
    if (iFrame < 0) iFrame = m_iFrameDirect >= 0 ? 0 : (m_iFrameCount != 0 ? m_iFrameCount - 1 : iFrame);
    SetFrame(iFrame);
}

VXSPRITE* CXObj::Create2D(int iSpriteID) {
    // The battle world's kept bank, the one that sprite drawing by id reads.
    m_pXSprite = CXRender2D::m_pSpriteBank ? CXRender2D::m_pSpriteBank->GetAppendSDF(iSpriteID) : nullptr;
    return m_pXSprite;
}

VXSPRITE* CXObj::Create2D(VXSPRITE* pSprite) {
    m_pXSprite = pSprite;
    return pSprite;
}

void CXObj::SetXSprite(VXSPRITE* pSprite, _MyBitmap* pBitmap) {
    m_pXSprite = pSprite;
    m_pBitmap = pBitmap;
}

// Does nothing while an array exists, so ReleaseModule has to come first to change the size.
void CXObj::CreateModule(int n) {
    if (n <= 0 || m_pXModule) return;
    m_pXModule = new XPartsModule[n];
    m_iModuleCount = n;
    m_iModuleMax = n;
}

void CXObj::ReleaseModule() {
    delete[] m_pXModule;
    m_pXModule = nullptr;
    m_iModuleCount = 0;
    m_iModuleMax = 0;
}

// A null name becomes empty. The cut to 127 characters comes before OnSetName, so derived classes
// see the stored form.
void CXObj::SetName(const char* szName) {
    m_szName.assign(szName ? szName : "");
    if (m_szName.size() > 127) m_szName.resize(127);
    OnSetName();
}

int CXObj::GetCompareName(const char* szName) const {
    return GetCompareName(m_szName.c_str(), szName);
}

// Returns 1 for equal names, unlike strcmp. A null matches nothing, not even another null.
int CXObj::GetCompareName(const char* a, const char* b) {
    if (!a || !b) return 0;
    return std::strcmp(a, b) == 0 ? 1 : 0;
}

// Compares x positions: 1 when pOther is to the right, -1 when it is to the left, 0 when level or
// null.
float CXObj::GetDeltaY(const CXObj* pOther) const {
    if (!pOther || pOther->m_vTransform.x == m_vTransform.x) return 0;
    return pOther->m_vTransform.x > m_vTransform.x ? 1.0f : -1.0f;
}

namespace {
float Sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}
} // namespace

float CXObj::GetDeltaX() const {
    return Sign(m_vMoveDelta.x);
}

float CXObj::GetDeltaY() const {
    return Sign(m_vMoveDelta.y);
}

// The position is the middle of the bottom edge, except for type 3, where it is the left-top
// corner. At (100, 50) a 40 by 60 box starts at (80, -10); type 2 halves the height, so its top is
// 20 and its bottom stays at 50.
void CXObj::SetTypeCollide(float& fLeft, float& fTop, float& fWidth, float& fHeight) const {
    float w = m_vCollide.x;
    float h = m_vCollide.y;
    switch (m_iCollideType) {
    case 2: h *= 0.5f; break;
    case 3:
        fLeft = m_vTransform.x;
        fTop = m_vTransform.y;
        fWidth = w;
        fHeight = h;
        return;
    case 4: std::swap(w, h); break;
    case 5: w *= 0.5f; break;
    default: break;
    }
    fLeft = m_vTransform.x - w * 0.5f;
    fTop = m_vTransform.y - h;
    fWidth = w;
    fHeight = h;
    // Type 1 changes only the size; the corner still comes from m_vCollide.
    if (m_iCollideType == 1) {
        fWidth = m_vCollideAlt.x;
        fHeight = m_vCollideAlt.y;
    }
}

// Gives successive objects slightly different depths so that equal layers keep a stable order. The
// shared nudge grows by 0.0001 and starts over near 0.1, after about a thousand objects.
void CXObj::SetObjSortCountDepthZ(int /*iIndex*/) {
    if (!m_bSortDepth || !m_pXObjManager) return;
    m_vTransform.z += m_pXObjManager->m_fDepthNudge;
    m_pXObjManager->m_fDepthNudge += 0.0001f;
    if (m_pXObjManager->m_fDepthNudge > 0.099999994f) m_pXObjManager->m_fDepthNudge = 0;
}

// A negative iFrame plays at once. Otherwise the sound plays only when that frame is showing and
// has waited iStep ticks, so a caller can ask every tick and hear it once per showing.
void CXObj::SetPlayWave(int iWave, int iFrame, int iStep, int iLimit, float fVolume) {
    if (iFrame >= 0 && (iFrame != GetFrame() || iStep != m_iFrameStepTick)) return;
    XBattleWorld* pWorld = GetWorld();
    if (pWorld && pWorld->fnPlayWave) pWorld->fnPlayWave(iWave, iLimit, 0, fVolume);
}
