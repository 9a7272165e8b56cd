// The effect's record, frame order, first-frame set-up, life and fade-out, checks, and the hits, debris and
// remains of the hittable effect (type 439).
#include "battle/objects/CXFx.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/XFadeOut.h"
#include "platform/Log.h"
#include "render/CXMapLoader.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/XPartsModule.h"
#include "render/XStatePlayer.h"
#include "shell/CXButton.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Gives 0 to n - 1. A count of zero or less gives 0 instead of dividing by zero, so callers can
// pass a computed size.
int Rand(int n) {
    return n > 0 ? std::rand() % n : 0;
}

// rand as a float modulo an extent; an empty extent gives 0 (a float modulo of 0 is NaN).
float RandMod(float fExtent) {
    // The result lies from 0 up to, but not including, the extent: a rand of 25 with an extent of
    // 10.5 gives 4.
    return fExtent > 0 ? std::fmod(static_cast<float>(std::rand()), fExtent) : 0.0f;
}

} // namespace

CXFx::CXFx() {
    m_uClassTags |= c_uClassTag;
    m_iCollideType = 2;
    // An effect starts out disabled. SetDebrisWords and the delayed appearance in OnCheck switch
    // it on.
    m_bEnable = 0;
}

CXFx::~CXFx() {
    // The effect owns this array. delete[] accepts null, and clearing the pointer keeps the base
    // destructors, which run next, from seeing a stale one.
    delete[] m_pXInstallButton;
    m_pXInstallButton = nullptr;
    m_uClassTags &= ~c_uClassTag;
}

// The order of one frame. Initialize comes first so that the first move starts from the final
// position, and OnCheck comes last so that its limits act on the position after movement and
// collision.
void CXFx::OnTransform() {
    Initialize();
    ResetMoveDelta();
    OnMove();
    OnAttackCollide();
    OnCollide();
    OnCollideBoxAlpha();
    OnRotate();
    OnCheck();
}

// The bars are drawn after the sprite so that they lie over it.
void CXFx::OnRender2D() {
    OnDrawSprite();
    DrawBoxInstallBar();
    DrawPlayerDPBar();
}

void CXFx::Initialize() {
    // OnTransform calls this every frame, but the work is done only while the tick is still 0.
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
    m_vRotateDeltaInit = m_vRotateDelta;
    // The link offset goes in before the start position is saved, so m_vTransformInit already
    // contains it.
    m_vTransform += m_vLinkOffset;
    m_vTransformInit = m_vTransform;
    SetObjSortCountDepthZ(0);
    // Keeps only the size of the sideways speed: a move of -4 gives 4.
    if (m_bCollideLanding) m_fMoveSpeed = std::fabs(m_vMoveDelta.x);
    // An effect with a delayed appearance holds its animation until OnCheck reaches m_iAppearTick.
    if (m_iAppearTick != 0) m_bAnimation = 0;
    if (m_iType != 439) return;

    const XBattleWorld* w = GetWorld();
    if (w && m_iPlayerIndex >= 0 && m_iPlayerIndex < XGAME_PLAYER_SLOTS) m_fLV = w->iSlotLV[m_iPlayerIndex];
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    const XStatePlayer* row = tables ? tables->GetXState(4, 12) : nullptr;
    // Without a stat row the effect gets no HP, rates or shadow from here.
    if (!row) return;
    SetParam(row);
    CreateAttackAction();
    XStateAbilities a;
    a.fHP = static_cast<int64_t>(row->fHP);
    a.fDP = static_cast<int64_t>(row->fDP);
    a.pXStatePlayer = row;
    a.fLV = m_fLV;
    CXGameUIPlayer::SetStrength(a);
    CXGameUIPlayer::SetAbilities(a);
    // HP and DP are read from the abilities after SetStrength and SetAbilities have worked on
    // them, not straight from the row. Maximum and current value start equal, and the maximum
    // later serves as the base for the damage percentage.
    m_fHP = m_fHPMax = a.fHP;
    m_fDP = m_fDPMax = a.fDP;
    m_fMoveSpeed = row->fSpeed;
    // Both entries are needed: entry 1 gives the damage rate and entry 0 the attack rate, each as
    // a percentage. An fAP of 25 in entry 1 becomes 0.25. With fewer entries both rates keep their
    // old values.
    if (row->iAttackMax >= 2 && row->pXAttack) {
        m_fDamageRate = 0.01f * row->pXAttack[1].fAP;
        XStateAbilities b;
        b.fAP = static_cast<int64_t>(row->pXAttack[0].fAP);
        b.pXStatePlayer = row;
        b.fLV = m_fLV;
        CXGameUIPlayer::SetAbilities(b);
        m_fAttackRate = 0.01f * static_cast<float>(b.fAP);
    }
    if (auto* c = ObjCast<CXPlayer>(OnCreateID(ID_CREATE_FX_SHADOW, nullptr))) {
        c->m_vScale *= 0.4f;
        // The reduced scale is also saved as the base scale, because ReleaseBoxState sizes the
        // shadow of the remains from a companion's base scale.
        c->m_vScaleBase = c->m_vScale;
    }
}

// ---- Life ----

void CXFx::OnAnimation() {
    CXObj::OnAnimation();
    OnAnimationPlayer();
    // Returning here also skips the frame wrap below, not just the end of life.
    if (m_bNoDeactive || IsDeactive()) return;
    int bAlive = 1;
    // With m_bDeleteTickAnimationEnd off, the effect counts as ending at once and OnDeactive times
    // the rest from the delete tick. With it on and a delete tick of 30, the animation keeps
    // looping through tick 30 and ends when it next runs out.
    if (m_iDeleteTick != 0) {
        if (m_bDeleteTickAnimationEnd == 0)
            m_bDeactive = 1;
        else
            bAlive = m_iCurTick <= m_iDeleteTick ? 1 : 0;
    }
    const int iFrame = GetFrame();
    // A one-frame animation never passes its last frame in a useful way, so it counts as finished
    // on every call while animation is enabled.
    if (iFrame >= m_iFrameCount || (m_iFrameCount == 1 && m_bAnimationEnable)) {
        // Keeps the index at 0 when there are no frames.
        const int iLast = std::max(m_iFrameCount - 1, 0);
        if (bAlive) {
            SetFrame(m_bHoldLastFrame ? iLast : 0);
        } else {
            SetFrame(iLast);
            m_bDeactive = 1;
        }
        if (m_bDeleteAnimationEnd) m_bDeactive = 1;
    }
    OnDeactive();
}

void CXFx::OnDeactive() {
    if (!m_bDeactive || IsDeactive()) return;
    // The fade works on a copy of the effect's state. Its start value and saved colour have to be
    // written back after each step, or the next frame would begin without them.
    XFadeOut fade{m_iDeleteTick, m_iDeleteAlpha, m_iDeleteAlphaValue, m_fDeleteAlphaStart, m_vTintColour};
    const XFadeOut::EEnd end = fade.End(m_XRenderDESC, m_iCurTick);
    m_fDeleteAlphaStart = fade.fStart;
    m_vTintColour = fade.vSavedColor;
    if (end == XFadeOut::END_GONE) OnSendMessage(MSG_REMOVE, this);
}

void CXFx::SetDeleteAlpha(int iValue) {
    m_iDeleteAlpha = XFadeOut::ModeOf(iValue);
    m_iDeleteAlphaValue = iValue;
    m_bDeleteAlpha = 1;
}

void CXFx::SetInitialAlpha(int iValue) {
    // 0 clears the initial alpha, and 5-19 serve as both mode and value. 2 sets the delete alpha
    // instead and leaves the initial one alone. Everything else becomes mode 3 with that value, so
    // 30 gives mode 3, value 30.
    if (iValue == 0) {
        m_iInitialAlpha = m_iInitialAlphaValue = 0;
    } else if (iValue >= 5 && iValue <= 19) {
        m_iInitialAlpha = m_iInitialAlphaValue = iValue;
    } else if (iValue == 2) {
        m_iDeleteAlphaValue = m_iDeleteAlpha = 2;
    } else {
        m_iInitialAlpha = 3;
        m_iInitialAlphaValue = iValue;
    }
}

void CXFx::SetAlphaFX(const XRenderDESC& desc) {
    m_XRenderDESCFX = desc;
    m_bRenderDESCFX = 1;
}

int CXFx::IsPlayerDrawHideWhileEffect(int t) {
    return (t >= 7 && t <= 12) || (t >= 46 && t <= 57) || (t >= 59 && t <= 62) || t == 113 || t == 123 ||
                   (t >= 172 && t <= 174) || t == 207
               ? 1
               : 0;
}

void CXFx::OnReleaseClip() {
    const CXObj* focus = m_pXRenderCamera ? m_pXRenderCamera->m_pFocus.Get() : nullptr;
    const PVRTVec3 ref = focus ? focus->m_vTransform.Get() : PVRTVec3();
    // OnDeactive does nothing unless m_bDeactive is set, so clipping only moves on an effect that
    // is already ending.
    if (m_pXObjManager && m_pXObjManager->IsClipping(this, ref, m_pXObjManager->m_vClipRange, 1)) OnDeactive();
}

// ---- Checks ----

void CXFx::OnCheck() {
    CXObj::OnCheck();
    OnCheckMotionDamage();
    // The hit window: a hit starts the flash, which runs its kind's length in frames, then lets hits in again.
    if (m_iHitFlash != 0 && ++m_iHitFlash > std::max(m_iHitFlashKind, 1)) m_iHitFlash = 0;
    OnCheckCreateAppear();
    OnCheckReleaseDisappear();
    OnCheckArea();
    CheckReleaseTargetLink(0);
    if (IsDeactive()) return;

    // A nonzero tick starts the shake. From 1 to 9 the offset flips between 5 on odd and -5 on
    // even ticks; at 10 the tick and offset are reset.
    if (const int n = m_iShakeTick; n != 0) {
        if (n >= 10) {
            m_iShakeTick = 0;
            m_vDrawOffset = PVRTVec3();
        } else {
            m_vDrawOffset.x = (n % 2 == 1) ? 5.0f : -5.0f;
            m_iShakeTick = n + 1;
        }
    }
    // The scale runs 0.6, 0.7, then 0.72 from tick 2 to 15, because 60 + 10 * 2 is capped at 72.
    // From tick 16 the formula falls to -100 or lower and the floor holds it at 0.6. Vertical
    // movement is stopped from tick 2 on.
    if (m_iType == 623) {
        const int64_t t = m_iCurTick;
        float v;
        if (t < 16) {
            v = 60.0f + 10.0f * static_cast<float>(t);
        } else {
            v = 60.0f - 10.0f * static_cast<float>(t);
            m_vMoveDelta.y = 0;
        }
        if (v > 72) {
            v = 72;
            m_vMoveDelta.y = 0;
        }
        v = std::max(v, 60.0f);
        m_vScale = PVRTVec3(v / 100, v / 100, v / 100);
    }
    // Runs once, as the tick is cleared at the end. A zero m_vAppearDelta means "keep the current
    // movement".
    if (m_iAppearTick != 0 && m_iCurTick >= m_iAppearTick) {
        m_bDraw = m_bEnable = m_bAnimation = 1;
        if (m_vAppearDelta.x != 0 || m_vAppearDelta.y != 0 || m_vAppearDelta.z != 0) m_vMoveDelta = m_vAppearDelta;
        m_iAppearTick = 0;
    }
}

void CXFx::OnCheckArea() {
    const int k = GetNameID();
    const bool bInner =
        k == NAME_ENEMY21_BOOM03 || k == NAME_WEAPON01 || k == NAME_SUPPLY || k == NAME_TROOPS || k == NAME_ITEM01;
    const bool bOuter =
        k == NAME_PARTS_HEAD || k == NAME_ENEMY101_HEAD || k == NAME_OBJECT_THROW || k == NAME_PARTS_ARMS;
    if (!bInner && !bOuter) return;
    const XBattleWorld* w = GetWorld();
    if (!w) return;
    const float hw = m_vCollide.x / 2;
    // Clamped as a plain float, written back once.
    float x = m_vTransform.x;
    // The area and base limits apply to group 13 only, while the boss battle limits below apply to
    // every listed name. The inner names must also stay between the two bases, and those limits
    // come after the area's, so they win over it.
    if (m_iGroup == 13) {
        if (w->fAreaRight > w->fAreaLeft) x = std::clamp(x, w->fAreaLeft + hw, w->fAreaRight - hw);
        if (bInner) {
            if (const auto* p = w->pPlayerBase.As<CXPlayer>())
                x = std::max(x, p->m_vTransform.x + p->GetBoxCollide(-1));
            if (const auto* e = w->pEnemyBase.As<CXPlayer>()) x = std::min(x, e->m_vTransform.x - e->GetBoxCollide(-1));
        }
    }
    if (w->bBossBattle) {
        const CXRenderCamera* cam = m_pXRenderCamera;
        // The half width is added so that the edge of the effect, not its centre, stops at the
        // limit: with a left end of 0 and a width of 40, x cannot go below 128.
        if (cam) x = std::max(x, cam->m_fWorldMinX + 108 + hw);
        // The map loader's tile columns: its store stays empty in the battle, so no right end applies.
        const CXMapLoader* map = m_pXObjManager ? m_pXObjManager->m_pXMapLoader : nullptr;
        if (map && map->m_iTileX > 0) x = std::min(x, 54.0f * static_cast<float>(map->m_iTileX) - 270 - hw);
    }
    m_vTransform.x = x;
}

void CXFx::OnCheckRelease() {
    if (m_bTargetDeadRelease) return;
    CXPlayer::OnCheckRelease();
}

// ---- Messages and hits ----

void CXFx::OnSendMessage(int iMsg, CXObj* pSender) {
    if (IsDeactive()) return;
    if (iMsg == MSG_REMOVE) {
        // The sender is stored before Release runs. OnDeactive passes the effect itself, a fatal
        // hit passes null.
        m_pReleaseObj = pSender;
        Release();
        CXObj::OnSendMessage(MSG_REMOVE, pSender);
        return;
    }
    // Removal is handled above this cast because it may come with a null sender, while a hit needs
    // an attacker that is a CXPlayer.
    auto* a = ObjCast<CXPlayer>(pSender);
    if (iMsg != MSG_HIT || !a) return;
    // Type 439 loses a share of the attacker's maximum HP: a rate of 0.25 against 400 HP gives
    // 100. Other types take the attacker's AP.
    float D = m_iType == 439 ? m_fDamageRate * static_cast<float>(a->m_fHPMax) : static_cast<float>(a->m_fAP);
    // Only the first hit of a window does damage. Later ones are set to 0 but still count and
    // still show their particles. With kind 5 the window closes on the fifth OnCheck after the
    // hit.
    if (m_iHitFlash == 0)
        m_iHitFlash = 1;
    else
        D = 0;
    m_iHitFlashKind = 5;
    ++m_iHitCount;
    if (m_bInvincible) D = 0;
    const int64_t iDamage = static_cast<int64_t>(D);
    int64_t iLeft = iDamage;
    int bBroken = 0;
    // DP absorbs damage before HP. With 30 DP, a hit of 50 leaves 20 for HP and reports a break; a
    // hit of exactly 30 empties DP without counting as one.
    if (m_fDP != 0) {
        const int64_t old = m_fDP;
        m_fDP = std::max<int64_t>(0, m_fDP - iDamage);
        iLeft = std::max<int64_t>(0, iDamage - old);
        bBroken = old < iDamage ? 1 : 0;
    }
    m_fHP -= iLeft;
    XAttackDamage d;
    d.iMessage = MSG_HIT;
    d.fAP = static_cast<float>(iLeft);
    d.pAttacker = pSender;
    int iMotion = GetMotion();
    SetParticleMotionHit(iMotion, pSender, d);
    // HP may be below zero at this point. The parts are changed before the removal below, while
    // the modules are still in use.
    SetBoxDestroyPartsHP(bBroken);
    if (m_fHP <= 0) {
        m_fHP = 0;
        m_bEnable = 0;
        OnSendMessage(MSG_REMOVE, nullptr);
    }
}

// ---- Debris and remains of the hittable effect ----

void CXFx::SetBoxDestroyPartsHP(int bDefenceBroken) {
    if (!m_pXModule || m_iModuleCount <= 0) return;
    // A whole-number percentage, so 179 of 400 HP gives 44 and already falls below the 45 mark.
    // With no maximum the raw HP is used.
    const int64_t p = m_fHPMax != 0 ? m_fHP * 100 / m_fHPMax : m_fHP;
    XPartsModule& first = m_pXModule[0];
    XPartsModule* pSecond = m_iModuleCount >= 2 ? &m_pXModule[1] : nullptr;
    // Gives the reference something to bind to when there is just one module; anything written to
    // it is dropped on return.
    XPartsModule scratch;
    XPartsModule& second = pSecond ? *pSecond : scratch;
    // Hides the first module and shows the second, with a burst. Once the first is disabled it
    // cannot run again, and the returned true stops the last line of the method from adding a
    // second burst.
    auto swapToDamaged = [&] {
        if (pSecond && first.pBitmap && !first.bDisable) {
            first.bDisable = 1;
            second.bDisable = 0;
            SetBoxDestroyBurst();
            return true;
        }
        return false;
    };
    bool bDone = false;
    if (m_iType == 501) {
        if (p <= 0) bDone = swapToDamaged();
    } else if (m_iType == 439) {
        // At zero HP the damaged look is turned back to the first module, without a burst of its
        // own.
        if (p <= 0) {
            if (second.pBitmap && !second.bDisable) {
                second.bDisable = 1;
                first.bDisable = 0;
            }
        } else if (p < 45) {
            bDone = swapToDamaged();
        }
    }
    if (!bDone && bDefenceBroken) SetBoxDestroyBurst();
}

// Call this after CreateFx, since it replaces the life settings. With no delete tick and no end on
// animation, a piece holds its last frame until something else removes it.
void CXFx::SetDebrisWords() {
    m_bEnable = 1;
    m_iDeleteTick = 0;
    m_bDeactive = 0;
    m_bHoldLastFrame = 1;
    m_bDeleteAnimationEnd = 0;
    m_bCollideLanding = 1;
    m_bDeleteAlpha = 1;
    m_iJumpCountMax = 2;
}

void CXFx::SetBoxDestroyBurst() {
    SetPlayWave(49, -1, 0, 3, -1);
    const float w = m_vCollide.x, h = m_vCollide.y;
    // The depth falls back to the width when the box has none, and is capped at 30 so that wide
    // boxes do not scatter pieces far in z.
    const float d = std::min(m_vCollide.z != 0 ? m_vCollide.z : w, 30.0f);
    const int id = static_cast<int>(d);
    // Twenty passes. i / 4 runs from -4.75 to 4.75 and is added to the sideways speed, so the
    // pieces fan out to both sides; a tenth of the box's own speed is added on top.
    for (int i = -19; i <= 19; i += 2) {
        CXFx* p = ObjCast<CXFx>(CreateFx(619, 621, Rand(3), m_vTransform));
        if (!p) continue;
        // Starts at one corner of the box, so that the random offsets from 0 to w and h cover its
        // whole face.
        p->m_vTransform = m_vTransform - PVRTVec3(w / 2, h / 2, 0.15f);
        p->m_vTransform.x += RandMod(w);
        p->m_vTransform.y += RandMod(h);
        if (id > 0) p->m_vTransform.z += static_cast<float>(Rand(id)) - d / 2;
        const float s = 0.7f + 0.3f * static_cast<float>(Rand(100)) / 100;
        p->m_vScale = PVRTVec3(s, s, s);
        p->SetFlip(Rand(2));
        p->m_vMoveDelta.x = static_cast<float>(Rand(6) - 3) + static_cast<float>(i) / 4 + m_vMoveDelta.x / 10;
        p->m_vMoveDelta.z = static_cast<float>(Rand(6) - 3);
        p->m_bJump = 1;
        p->m_fJumpAngle = static_cast<float>(Rand(10) + 2);
        p->m_fJumpStep = static_cast<float>(Rand(10) + 20);
        p->m_fJumpSpeed = static_cast<float>(Rand(10) + 10);
        p->SetDebrisWords();
        if (CXSurface::IsRandom(100, 30))
            p->m_vRotateDelta.z = static_cast<float>(Rand(50));
        else if (Rand(2))
            p->m_vRotateDelta.x = static_cast<float>(Rand(50));
        else
            p->m_vRotateDelta.y = static_cast<float>(Rand(50));
    }
    // Two independent draws pick one of four looks. Each branch must set the motion, size and
    // vertical speed, which have no default; only the last one changes the sprite.
    for (int i = 0; i < 50; ++i) {
        const bool a = CXSurface::IsRandom(100, 60), b = CXSurface::IsRandom(100, 80);
        int spr = 604, mo;
        float s, vy;
        if (a && b) {
            mo = 0;
            s = 1.5f * (0.35f + static_cast<float>(Rand(7)) / 10);
            vy = -static_cast<float>(5 + Rand(10)) / 2;
        } else if (a) {
            mo = 3;
            s = 0.5f;
            vy = -static_cast<float>(5 + Rand(10)) / 2;
        } else if (b) {
            mo = 1;
            s = 1.5f * (0.4f + static_cast<float>(Rand(7)) / 10);
            vy = -static_cast<float>(3 + Rand(6)) / 2;
        } else {
            spr = 628;
            mo = 2;
            s = 0.4f + static_cast<float>(Rand(7)) / 10;
            vy = -static_cast<float>(3 + Rand(6));
        }
        CXFx* p = ObjCast<CXFx>(CreateFx(619, spr, mo, m_vTransform));
        if (!p) continue;
        p->m_vTransform.x += RandMod(w) - w / 2;
        p->m_vTransform.y -= RandMod(h / 2);
        p->m_vTransform.z -= 0.15f;
        p->m_vScale = PVRTVec3(s, s, s);
        p->m_vMoveDelta.y = vy;
        p->m_iDeleteTick = 0;
        p->m_bDeleteAlpha = 1;
    }
}

void CXFx::ReleaseBoxState() {
    // Leaves remains only for type 439, and not while it is invincible or in motion 5.
    if (m_iType != 439 || m_bInvincible || GetMotion() == 5) return;
    plat::LogDebug("ID_SHOOT12, hp %lld", static_cast<long long>(m_fHP));
    SetPlayWave(49, -1, 0, 3, -1);
    CXPlayer* companion = nullptr;
    if (m_pXObjManager) {
        // Looks in group 13 for a type 622 effect whose master is this one. If there is none, the
        // remains get no shadow.
        const std::vector<CXObj*> list = m_pXObjManager->m_listObj[13];
        for (CXObj* o : list) {
            auto* s = ObjCast<CXFx>(o);
            if (s && s->m_iType == 622 && s->GetMaster() == this) {
                companion = s;
                break;
            }
        }
    }
    CXFx* r =
        ObjCast<CXFx>(CreateFx(619, -1, 0, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.001f)));
    if (!r) return;
    r->SetXSprite(m_pXSprite, m_pBitmap);
    r->SetMotion(0);
    r->m_vScale = m_vScale;
    r->m_vCollide = m_vCollide;
    r->SetFlip(IsFlip());
    r->SetName("Fx_Boom_Base");
    r->m_iJumpCountMax = 210;
    r->m_bHoldLastFrame = 0;
    r->m_bDeleteAnimationEnd = 0;
    r->m_iDisappearTick = 1;
    r->m_iDisappearDelay = 1110;
    r->m_bFaceMove = 0;
    r->m_bDeleteAlpha = 0;
    // Both words are set directly because SetDeleteAlpha would also turn m_bDeleteAlpha on, which
    // is switched off just above.
    r->m_iDeleteAlphaValue = r->m_iDeleteAlpha = 19;
    r->m_iPartsState = 1;
    // Here the field carries the effect type, 439, and not one of the unit classes.
    r->m_iPlayerType = m_iType;
    // The remains get their own module array with the same contents, so they show whichever look,
    // whole or damaged, the box had. The second bound covers a CreateModule that made fewer
    // entries than asked.
    if (m_pXModule && m_iModuleCount > 0) {
        r->CreateModule(m_iModuleCount);
        for (int i = 0; i < m_iModuleCount && i < r->m_iModuleCount; ++i)
            r->m_pXModule[i] = m_pXModule[i];
    }
    if (companion) {
        if (auto* c = ObjCast<CXPlayer>(r->OnCreateID(ID_CREATE_FX_SHADOW, nullptr))) {
            c->m_vScale = companion->m_vScaleBase;
            c->m_vScaleBase = companion->m_vScaleBase;
        }
    }
}

float CXFx::EffectVolume() const {
    // Full volume, 1, when there is no world or it supplies no volume function.
    const XBattleWorld* w = GetWorld();
    return w && w->fnEffectVolume ? w->fnEffectVolume() : 1.0f;
}

void CXFx::OnRotate() {
    CXPlayer::OnRotate();
}
