// Background pieces: tint, looping animation, and the wrap of scrolling layers.
#include "battle/core/CXBackGnd.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// True only in game mode 0 on stage type 12. Without a world it is false, so a piece not yet
// attached to a manager counts as a fixed background.
bool CXBackGnd::IsScrollingStage() const {
    const XBattleWorld* w = GetWorld();
    return w && w->iGameMode == 0 && w->iStageType == 12;
}

// The order matters: the tint is set on tick 0 before anything else, and OnCheck must follow the
// move so that the wrap tests see this tick's position.
void CXBackGnd::OnTransform() {
    Initialize();
    OnMove();
    OnCheck();
}

// Sets the tint once, while the tick count is still 0. When there is no world, the tint is
// switched off or the stage light is zero, the draw state stays untouched, even for a piece with
// its own m_vColor.
void CXBackGnd::Initialize() {
    if (m_iCurTick != 0) return;
    const XBattleWorld* w = GetWorld();
    const PVRTVec3 light = w ? static_cast<PVRTVec3>(w->vLight) : PVRTVec3();
    if (!w || w->bNoTint || CXPVRTVec3(light) == PVRTVec3()) return;
    const bool bOwn = CXPVRTVec3(m_vColor) != PVRTVec3();
    PVRTVec3 c;
    // These two types take the colour as it is. The others brighten the stage light by half and
    // cap each channel, so a light of (0.5, 0.6, 0.8) becomes (0.75, 0.9, 0.999).
    if (m_iType == 601 || m_iType == 603) {
        c = bOwn ? m_vColor : light;
    } else {
        c = bOwn ? m_vColor : light * 1.5f;
        c = PVRTVec3(std::min(c.x, 0.999f), std::min(c.y, 0.999f), std::min(c.z, 0.999f));
    }
    m_XRenderDESC.iBlend = 2;
    m_XRenderDESC.vColor = PVRTVec4(c, 1.0f);
}

void CXBackGnd::OnMove() {
    m_vTransform += m_vMoveDelta;
}

void CXBackGnd::OnRender2D() {
    if (!m_bVisible) return;
    // A piece with an explicit draw size leaves SDF drawing and is shifted by half its collide
    // box: a 200 by 100 box gives an offset of (-100, -50).
    if (m_vDrawSize.x != 0 && m_vDrawSize.y != 0) {
        m_bSpriteSDF = 0;
        m_vDrawOffset.x = -0.5f * m_vCollide.x;
        m_vDrawOffset.y = -0.5f * m_vCollide.y;
    }
    CXObj::OnRender2D();
}

// Still pieces leave at once, so m_iAppearTick works only on pieces with two or more frames.
void CXBackGnd::OnAnimation() {
    if (m_iFrameCount < 2) return;
    // While an appear tick is pending the animation stands still. The call that makes the piece
    // visible returns as well, so frames start to advance on the next call.
    if (m_iAppearTick != 0) {
        if (m_iCurTick > m_iAppearTick) {
            m_bVisible = 1;
            m_iAppearTick = 0;
        }
        return;
    }
    CXObj::OnAnimation();
    // The base step puts no upper bound on the frame, so the loop back to frame 0 has to be made
    // here.
    if (GetFrame() >= m_iFrameCount) SetFrame(0);
}

// Moves a wrapped piece up against the last sibling of its type in the same group. The caller must
// have checked m_pXObjManager.
void CXBackGnd::TileBehindSiblings(bool bHorizontal, bool bVertical, float b) {
    const float w = m_vCollide.x, h = m_vCollide.y;
    const std::vector<CXObj*> list = m_pXObjManager->m_listObj[m_iGroup];
    const CXObj* pFound = nullptr;
    for (CXObj* p : list) {
        if (!p || p == this || p->m_iType != m_iType) continue;
        // Siblings share a row only when their y values are exactly equal, and the one farthest
        // right wins.
        if (bHorizontal && p->m_vTransform.y == m_vTransform.y &&
            (!pFound || p->m_vTransform.x > pFound->m_vTransform.x))
            pFound = p;
        else if (!bHorizontal && bVertical && p->m_vTransform.x == m_vTransform.x &&
                 (!pFound || p->m_vTransform.y < pFound->m_vTransform.y))
            pFound = p;
    }
    // The overlap of two ticks of movement hides the seam. With a width of 512, the last sibling
    // at 1024 and a speed of -3, the piece lands at 1530.
    if (bHorizontal) m_vTransform.x = w + (pFound ? pFound->m_vTransform.x : 0) - 2 * std::fabs(m_vMoveDelta.x);
    if (bVertical) m_vTransform.y = b + (pFound ? pFound->m_vTransform.y : 0) - h + 4 * std::fabs(m_vMoveDelta.y);
}

// Hands the place of this piece to a new one of the same type, six widths further right, then
// removes this one. The removal is sent even when no copy could be created.
void CXBackGnd::ReplaceByCopy() {
    XBattleWorld* w = GetWorld();
    CXObj* pNew = (w && w->fnCreateObj) ? w->fnCreateObj(m_iType, m_iGroup) : nullptr;
    if (auto* p = dynamic_cast<CXBackGnd*>(pNew)) {
        p->m_vTransform = m_vTransform;
        p->m_vCollide = m_vCollide;
        p->m_vScale = m_vScale;
        p->m_vMoveDelta = m_vMoveDelta;
        p->m_iBackGndIndex = m_iBackGndIndex;
        p->m_iMotionBackGnd = m_iMotionBackGnd;
        p->m_XRenderDESC.bFlip = m_XRenderDESC.bFlip;
        p->m_vTransform.x += 6 * m_vCollide.x;
        // Must come after m_iMotionBackGnd is copied, because the sprite set-up starts that
        // motion.
        p->SetSpriteBackGnd();
        plat::LogDebug("CXBackGnd, %d = %d %.2f, %.2f, %.2f, ", static_cast<int>(m_iType), m_iBackGndIndex,
                       static_cast<float>(p->m_vTransform.x), p->m_vTransform.y, p->m_vTransform.z);
    }
    OnSendMessage(MSG_REMOVE, this);
}

// Decides per game mode whether the piece wraps, is replaced or stays, then runs the removal
// countdown, which does not depend on those conditions.
void CXBackGnd::OnCheck() {
    const CXRenderCamera* cam = m_pXRenderCamera;
    XBattleWorld* w = GetWorld();
    if (!IsDeactive() && cam && cam->m_pTarget.Get() && w && m_pXObjManager) {
        const float fw = m_vCollide.x, fh = m_vCollide.y;
        bool bWrapX = false, bWrapY = false, bActive = true, bReplace = false;
        float b = cam->m_pTarget->m_vTransform.y;
        if (w->iGameMode != 0) {
            // Outside mode 0 a piece without horizontal speed is left alone, and the others wrap
            // only when moving left and a full width past x = 0.
            if (m_vMoveDelta.x == 0)
                bActive = false;
            else
                bWrapX = m_vMoveDelta.x < 0 && m_vTransform.x <= -fw;
        } else if (IsScrollingStage()) {
            auto* leader = w->pLeader.As<CXPlayer>();
            // The layer rests while the leader is missing or dead or the battle is not running,
            // and a piece still at the origin is skipped.
            if (!leader || leader->m_fHP == 0 || !w->bBattleRun || (m_vTransform.x == 0 && m_vTransform.y == 0)) {
                bActive = false;
            } else {
                m_bClipping = 0;
                b = leader->m_vTransform.y;
                // A piece counts as passed when it is more than 1.5 widths behind the leader: with
                // a width of 800 and the leader at 3000, anything below 1800 is replaced.
                bReplace = m_vTransform.x < leader->m_vTransform.x - 1.5f * fw;
            }
        }
        if (bActive) {
            if (m_vMoveDelta.y != 0) {
                float s = 0;
                if (w->bBattleUI) {
                    b = w->fStripY;
                    s = w->fStripOffset;
                }
                if (m_vTransform.y >= fh + b) {
                    m_vTransform.y = b - 3 * fh + 2 * m_vMoveDelta.y - 2 * s;
                    bWrapY = true;
                }
            }
            if (bReplace) {
                ReplaceByCopy();
            } else if (bWrapX || bWrapY) {
                TileBehindSiblings(bWrapX, bWrapY, b);
            }
        }
    }
    // Zero means no removal is pending. A count started at 1 becomes 2 on the first check and
    // removes the piece on the second.
    if (m_iRemoveTick != 0 && m_iRemoveTick++ >= 2) {
        OnSendMessage(MSG_REMOVE, this);
        m_iRemoveTick = 0;
    }
}

// Each call also nudges the depth, so calling it again shifts z a little further.
void CXBackGnd::SetSpriteBackGnd() {
    SetObjSortCountDepthZ(0);
    const XBattleWorld* w = GetWorld();
    if (w && m_iType >= 601 && m_iType <= 606) {
        // The sheet number joins stage and type: type 603 on stage 12 looks for 120603. The first
        // match is taken, and without one the current sheet stays.
        const int id = m_iType + 10000 * w->iBackGndStageID;
        for (VXSPRITE* s : w->vBackGndSprites)
            // Sheets from the load queue carry the number as their key.
            if (s && (s->iID == id || s->iKey == id)) {
                m_pXSprite = s;
                break;
            }
    }
    // Follows the sheet choice because SetMotion reads the frame count and delay from the sheet,
    // and does nothing without one.
    SetMotion(m_iMotionBackGnd);
    if (IsScrollingStage()) {
        m_bClipping = 0;
        m_bClippingEx = 0;
    }
}

// Sizes the collide box from box 0 of the current frame, times the scale: edges at 10 and 138 with
// a scale of 1.5 give 192. If the motion or frame is out of range the old size stays.
void CXBackGnd::SetCollideBox() {
    if (!m_pXSprite || !m_pXSprite->pMotion) return;
    const int iMotion = GetMotion();
    if (iMotion >= m_pXSprite->nSprCount) {
        plat::LogDebug("iAniTotal = %d, iCurMotion = %d", m_pXSprite->nSprCount, iMotion + 1);
        plat::LogDebug("0. 툴 전체 애니 초과 되었는지 확인 요망.");
        return;
    }
    const VXSPRITEMOTION& motion = m_pXSprite->pMotion[std::max(iMotion, 0)];
    const int iFrame = GetFrame();
    if (iFrame >= motion.nFrameCount || !motion.pFrame || iFrame < 0) {
        plat::LogDebug("1. nFrameCount = %d (%d) %d \n", motion.nFrameCount, iMotion + 1, iFrame + 1);
        return;
    }
    const VXSPRITEFRAME& f = motion.pFrame[iFrame];
    m_vCollide.x = static_cast<float>(f.rcBoxRight[0] - f.rcBoxLeft[0]) * m_vScale.x;
    m_vCollide.y = static_cast<float>(f.rcBoxBottom[0] - f.rcBoxTop[0]) * m_vScale.y;
}
