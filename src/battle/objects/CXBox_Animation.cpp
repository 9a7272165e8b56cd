// The box's animation step: the frame advance, then per kind and type the motion switches at the end of a
// motion, the stop of moving map pieces at their start position, and the turret's hand-over to the camera.
#include "battle/objects/CXBox.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "render/CXSystemFiles.h"
#include "shell/CXButton.h"
#include "shell/CXSystemBasic.h"

namespace {

// The facts of one animation step that the motion rules read.
struct XAnimCtx {
    CXBox* b;
    // Motion and end flag are a snapshot that only To() refreshes. Hold() and Loop() change the
    // frame but leave the flag as it was, so later tests in the same step still see the motion as
    // ended.
    int m;      // motion after the frame advance
    bool ended; // frame >= frame count
    bool Moving() const { return b->m_vMoveDelta.x != 0 || b->m_vMoveDelta.y != 0 || b->m_vMoveDelta.z != 0; }
    // True when the piece is less than one step short of its start, or past it, in the direction
    // of travel. With a start of 100 and a speed of 4 the limit is 96, so x = 97 counts; with a
    // speed of -4 it is 104.
    bool BackX() const {
        const float vx = b->m_vMoveDelta.x, x = b->m_vTransform.x, sx = b->m_vTransformInit.x;
        return (vx > 0 && x > sx - vx) || (vx < 0 && x < sx - vx);
    }
    // Only a positive y speed can count as returning; a piece moving the other way is never
    // snapped by this test.
    bool BackY() const {
        const float vy = b->m_vMoveDelta.y;
        return vy > 0 && b->m_vTransform.y > b->m_vTransformInit.y - vy;
    }
    // Puts the piece exactly on its start and clears the x and y speeds; the z speed is kept.
    void SnapX() const {
        b->m_vTransform.x = b->m_vTransformInit.x;
        b->m_vMoveDelta.x = b->m_vMoveDelta.y = 0;
    }
    void SnapY() const {
        b->m_vTransform.y = b->m_vTransformInit.y;
        b->m_vMoveDelta.x = b->m_vMoveDelta.y = 0;
    }
    void Arrive() const { b->m_iArriveTick = static_cast<int>(b->m_iCurTick); }
    // An empty motion with no frames gives frame 0 instead of -1.
    void Hold() const { b->SetFrame(b->m_iFrameCount > 0 ? b->m_iFrameCount - 1 : 0); }
    void Loop() const {
        if (b->GetFrame() >= b->m_iFrameCount) b->SetFrame(0);
    }
    // Reads motion and end flag back from the box after the switch, so the checks that follow in
    // the same step work on the new motion.
    void To(int iMotion) {
        b->SetMotion(iMotion);
        m = b->GetMotion();
        ended = b->GetFrame() >= b->m_iFrameCount;
    }
};

// Map pieces that slide back to their start: snaps, then the motion pairs of their row.
bool AnimatePlain(XAnimCtx& c, int t) {
    // The result tells the caller who wraps the frames: true means this row did its own looping
    // and the general loop must be skipped, false leaves it to the caller.
    CXBox* b = c.b;
    const bool bOwn = b->m_iTypeInit == t;
    switch (t) {
    case 451:
    case 470:
        if (c.Moving() && c.BackY()) c.SnapY();
        return false;
    case 452:
    case 455:
        if (c.Moving() && c.BackX()) c.SnapX();
        // These switches don't wait for the end of the motion: the piece changes over in the same
        // step in which the motion is seen.
        if (c.m == 20) c.To(21);
        if (c.m == 10) c.To(6);
        if (t == 455 && c.m == 15) c.To(14);
        if (t == 455 && c.m == 7) c.To(3);
        return false;
    case 453:
        if (c.Moving() && c.BackY()) c.SnapY();
        if (c.m == 10) c.To(9);
        if (c.m == 7) c.To(6);
        return false;
    case 473:
    case 481:
        if (b->m_iTypeInit != 473 && b->m_iTypeInit != 481) return false;
        // Must stand before the return check: the switch to motion 2 lets the snap below apply in
        // this very step.
        if (c.m == 3 && c.ended) c.To(2);
        if (c.m == 2 && b->m_iActionCount <= 2 && c.Moving() && c.BackX()) {
            c.SnapX();
            c.Arrive();
        }
        return false;
    case 475: {
        if (c.m == 7 || c.m == 19) c.Loop();
        if (c.m == 14 && c.ended) {
            c.To(7);
            b->m_vMoveDelta.x = b->m_vMoveDelta.y = 0;
        } else if (c.m == 20 && c.ended) {
            c.To(19);
            b->m_vMoveDelta.x = b->m_vMoveDelta.y = 0;
        }
        const float vz = b->m_vMoveDelta.z;
        // This row returns along z. With a start of 600 and a z speed of -2 the limit is 602, so
        // the piece snaps once z falls below that.
        if (b->m_iActionCount <= 2 && c.Moving() && b->m_vTransform.z < b->m_vTransformInit.z - vz) {
            b->m_vTransform.z = b->m_vTransformInit.z;
            b->m_vMoveDelta.x = b->m_vMoveDelta.y = 0;
            c.Arrive();
        }
        return true;
    }
    case 476:
    case 491: {
        if (!bOwn) return false;
        // The two looping motions of each type; the second, and for 476 also the first, is a
        // return motion in the test below.
        const int a = t == 476 ? 9 : 1, bb = t == 476 ? 16 : 2;
        if (c.m == a || c.m == bb) c.Loop();
        if (t == 476 && c.m == 10 && c.ended) {
            c.To(9);
            // Doubled only at the change of motion, so the return runs at twice the speed without
            // growing each step.
            b->m_vMoveDelta.x *= 2;
        } else if (t == 476 && c.m == 17 && c.ended) {
            c.To(16);
            b->m_vMoveDelta.x *= 2;
        } else if (t == 491 && c.m == 10 && c.ended) {
            c.To(2);
            b->m_vMoveDelta.x *= 2;
        }
        const bool bReturn = t == 476 ? (c.m == 9 || c.m == 16) : c.m == 2;
        if (bReturn && b->m_iActionCount <= 2 && b->m_iActionState == 0 && c.Moving() && b->IsFlip() &&
            b->m_vTransform.x < b->m_vTransformInit.x - b->m_vMoveDelta.x) {
            c.SnapX();
            c.Arrive();
        }
        return true;
    }
    case 477:
        if (!bOwn) return false;
        // SnapX has cleared the x speed by the time motion 13 or 21 is set, so the two checks
        // below don't throw the piece straight back to 12 or 20.
        if ((c.m == 12 || c.m == 20) && b->m_iActionCount <= 2 && c.Moving() && c.BackX()) {
            c.SnapX();
            c.Arrive();
            c.To(c.m == 12 ? 13 : 21);
        }
        if (c.m == 13 && b->m_vMoveDelta.x != 0) c.To(12);
        if (c.m == 21 && b->m_vMoveDelta.x != 0) c.To(20);
        if (c.m == 14 && c.ended) c.To(13);
        if (c.m == 22 && c.ended) c.To(21);
        return false;
    default:
        if (t >= 493 && t <= 499 && c.m == 1 && c.ended) c.To(0);
        return false;
    }
}

} // namespace

void CXBox::OnAnimation() {
    // The stop flag freezes the whole step, including the laser's phase counter.
    if (m_bAttackStop2) return;
    CXObj::OnAnimation();
    // Built after the base class has advanced the frame, so the end flag belongs to the new frame.
    XAnimCtx c{this, GetMotion(), GetFrame() >= m_iFrameCount};
    bool bAlone = false;
    switch (m_iBoxType) {
    case ID_TYPE_BOX_PLAIN:
    case ID_TYPE_BOX_ITEM_SPRITE:
    case ID_TYPE_BOX_ITEM_SHEET:
    case ID_TYPE_BOX_DEFENCE:
        if (m_iType == 501) {
            if (c.m == 11 && c.ended) {
                c.Hold();
                c.To(13);
            } else if (c.m == 12 && c.ended) {
                // The turret's hand-over holds its last frame itself and therefore skips the
                // common loop.
                OnAnimationTurretReady();
                bAlone = true;
            }
        } else {
            bAlone = AnimatePlain(c, m_iType);
        }
        if (!bAlone) c.Loop();
        break;
    case ID_TYPE_BOX_RANDOM_FRAME:
        if (c.m == 0 || c.m == 2) c.Loop();
        if (c.m == 1 && c.ended) {
            SetFrame(0);
            c.To(2);
        } else if (c.m == 3 && c.ended) {
            SetFrame(0);
            c.To(0);
        }
        break;
    case ID_TYPE_BOX_INDEXED:
        if (c.m == 2 && c.ended) {
            c.Hold();
            c.To(0);
        } else if (c.m == 1) {
            // Motion 1 stays on its last frame until something else changes it, while motion 2
            // plays once and falls back to the looping motion 0.
            if (c.ended) c.Hold();
        } else if (c.m == 0) {
            c.Loop();
        }
        break;
    case ID_TYPE_BOX_BASE: OnAnimationBase(c.m, c.ended); break;
    case ID_TYPE_BOX_MECHANIC:
        if (c.m >= 10 && c.m <= 12 && c.ended) {
            // An attack that ends while the vertical speed is non-zero holds its last frame until
            // that speed is 0 or the jump count check passes. Only then is the after-delay raised
            // to at least 1 and the waiting pose, or motion 1 without one, started.
            if (m_vMoveDelta.y == 0 || IsAttackJumpDownCount()) {
                if (m_iAttackDelayAfter == 0) m_iAttackDelayAfter = 1;
                const int q = m_iPoseKind;
                m_iPoseKind = 0;
                SetMotion(q != 0 ? q : 1);
            } else {
                c.Hold();
            }
        } else if (c.m == 3 && m_vMoveDelta.x == 0) {
            SetMotion(1);
        } else if (c.m == 1 && m_vMoveDelta.x != 0) {
            SetMotion(3);
        }
        c.Loop();
        break;
    case ID_TYPE_BOX_LASER:
        // The laser cycles through motions 0, 1, 2, 3. The counter starts at 1 in the first step
        // of a waiting phase, so motion 0 lasts at least 180 steps and motion 2 at least 600, each
        // then running on to the end of its animation. Past tick 9000 motion 0 is no longer left,
        // but a cycle under way still finishes.
        if (c.m == 0 && m_iCurTick <= 9000) {
            if (m_iActionTick == 0) m_iActionTick = 1;
            if (m_iActionTick > 179 && c.ended) {
                c.To(1);
                m_iActionTick = 0;
            }
        } else if (c.m == 1 && c.ended) {
            c.To(2);
            m_iActionTick = 0;
            SetPlayWave(66, -1, 0, -1, -1);
        } else if (c.m == 2) {
            if (m_iActionTick == 0) m_iActionTick = 1;
            if (m_iActionTick >= 600 && c.ended) {
                c.To(3);
                m_iActionTick = 0;
            }
        } else if (c.m == 3 && c.ended) {
            c.To(0);
            m_iActionTick = 0;
        }
        // Zero means the counter is stopped, so a phase that has just been reset isn't counted
        // until its motion starts it again.
        if (m_iActionTick != 0) ++m_iActionTick;
        c.Loop();
        break;
    default: c.Loop(); break;
    }
    // Backward playback ends below frame 0 and is wrapped to the last frame; the loops above only
    // catch the upper end.
    if (m_iFrameStep * m_iFrameDirect < 0 && GetFrame() < 0) SetFrame(m_iFrameCount > 0 ? m_iFrameCount - 1 : 0);
}

void CXBox::OnAnimationBase(int m, bool bEnded) {
    // Once something sets it, the counter runs up to 50 and then returns to 0, its idle value.
    if (m_iAnimTick != 0 && ++m_iAnimTick > 50) m_iAnimTick = 0;
    const float vx = m_vMoveDelta.x, vy = m_vMoveDelta.y;
    // Speed relative to the facing: a flipped base with x speed -3 gets 3 and takes the forward
    // motion 2, an unflipped one gets -3 and takes 28.
    const float u = IsFlip() ? -vx : vx;
    const bool bMoving = vx != 0 || vy != 0 || m_vMoveDelta.z != 0;
    const auto Loop = [&] {
        if (GetFrame() >= m_iFrameCount) SetFrame(0);
    };
    switch (m) {
    case 1:
    case 36:
    case 37:
        if (vx != 0) SetMotion(u > 0 ? 2 : 28);
        break;
    case 2:
    case 3:
    case 4:
    case 28:
        Loop();
        if (vx == 0 && vy == 0) SetMotion(1);
        break;
    case 10:
        if (m_bPartsDestroyed) SetMotion(1);
        break;
    case 19:
        // For type 547 the motion ends in the standing motion only with wait move kinds 0 and 1;
        // with other kinds this case changes nothing.
        if (m_iType == 547 && (m_iAttackWaitMoveKind == 0 || m_iAttackWaitMoveKind == 1) && bEnded) {
            SetFrame(m_iFrameCount - 1);
            SetMotion(1);
        }
        break;
    case 20:
    case 21:
        if (bEnded) SetFrame(m_iFrameCount - 1);
        break;
    case 29:
    case 40:
        Loop();
        if (vx == 0) SetMotion(32);
        break;
    case 32:
    case 38:
    case 39:
        if (bMoving) SetMotion(u > 0 ? 29 : 40);
        break;
    case 33:
        if (bMoving) SetMotion(u > 0 ? 41 : 44);
        break;
    case 41:
    case 44:
        Loop();
        if (vx == 0) SetMotion(33);
        break;
    default: break;
    }
    // Read again because the switch above may have changed the motion.
    const int n = GetMotion();
    const bool bWrapped = n == 1 || (n >= 10 && n <= 12) || (n >= 22 && n <= 24) || (n >= 32 && n <= 39);
    if (bWrapped && GetFrame() >= m_iFrameCount) {
        SetFrame(0);
        if (m_iPoseKind != 0) {
            const int q = m_iPoseKind;
            // Cleared before the switch so that a waiting pose is used once. It takes precedence
            // over the return to motion 1.
            m_iPoseKind = 0;
            SetMotion(q);
        } else if ((n == 10 || n == 11) && m_iType != 549) {
            // A skill attack plays once: looping it would keep the base firing and out of reach of its
            // next skill press, which waits for motion 1.
            SetMotion(1);
        }
    }
}

void CXBox::OnAnimationTurretReady() {
    m_iActionTick = 0;
    SetFrame(m_iFrameCount > 0 ? m_iFrameCount - 1 : 0);
    SetMotion(17);
    // Freeing the former button first lets this run again on the same box without a leak.
    delete[] m_pXInstallButton;
    m_pXInstallButton = new CXButton[1]();
    XBattleWorld* w = GetWorld();
    // The button above is made for both sides; side 9, and side 10 under the automatic toggle,
    // stop here and leave the camera alone.
    if (m_iSideGroup == 9 || (m_iSideGroup == 10 && w && w->bAutoToggle)) return;
    CXRenderCamera* cam = m_pXRenderCamera;
    if (!cam) return;
    cam->SetCamera(this);
    cam->ResetCamZoom();
    // The camera is moved before the effect below takes over its x position.
    cam->OnMoveCamera();
    cam->m_bZoom = 1;
    if (CXFx* fx = CreateEffect()) {
        // The camera's third main object supplies the starting place, the box itself if there is
        // none; x is then overwritten.
        const CXObj* home = cam->m_pMainCamera[2].Get();
        fx->m_vTransform = home ? home->m_vTransform : m_vTransform;
        fx->m_vTransform.x = cam->m_vPos.x;
        fx->SetName("Fx_ID_VIRTUAL_CAMERA");
        fx->m_iDeleteTick = 0;
        fx->m_bHoldLastFrame = 1;
        fx->m_bDeactive = 0;
        fx->m_iJumpCount = 60;
        fx->m_iJumpCountMax = 30;
    }
    if (w && w->iStageIndex <= 149) {
        VXSPRITE* sheet = w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(83) : nullptr;
        if (CXFx* fx = CreateEffect()) {
            if (sheet) fx->Create2D(sheet);
            fx->SetMotion(0);
            fx->m_vScale = PVRTVec3(1, 1, 1);
            // The same offset is stored as link offset below, so the two must be changed together.
            fx->m_vTransform = m_vTransform + PVRTVec3(0, -300, -0.5f);
            fx->SetOwner(this);
            fx->SetFollowed(this);
            fx->m_vLinkOffset = PVRTVec3(0, -300, -0.5f);
            fx->SetName("Fx_Particle03_SystemFont");
            const CXSystemFiles* f = CXSystemBasic::GetSystemFiles();
            // Without the system files the title is an empty string.
            fx->SetFontTitle(f ? f->GetGameUIFileTXT(10, 52) : std::string());
            fx->m_bHoldLastFrame = 1;
            fx->m_fFontSize = 50;
            fx->m_iDeleteTick = 180;
        }
    }
}
