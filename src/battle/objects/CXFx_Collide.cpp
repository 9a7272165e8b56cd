// Effect contacts: effects that hurt and are hurt, the burst on a box, walls, and the landings by name:
// bounces, rests, crates that become items, troop crates that release their unit.
#include "battle/objects/CXFx.h"

#include "battle/core/CXCollide.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXItem.h"
#include "battle/objects/XFadeOut.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "shell/CXSystemBasic.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The rebound a landing takes from its fall start: a hard fall (start below -4) bounces back up at half of
// it; a soft one (any other start but 0) stops the piece. True when it stopped.
bool StopsOnLanding(XMotionDamage& j) {
    // Both branches clear fJumpStartY, so its value is kept first. A start of -20 leaves vJump.y
    // at -10; exactly -4 already counts as soft.
    const float i = j.fJumpStartY;
    if (i < -4) {
        j.fJumpStartY = 0;
        j.vJump.y = 0.5f * i;
        return false;
    }
    // With no fall start recorded, the piece goes on with the rebound the caller has just written
    // into vJump.
    if (i == 0) return false;
    j.vJump = PVRTVec3();
    j.fJumpStartY = 0;
    return true;
}

std::string UIText(int iTable, int iLine) {
    const CXSystemFiles* f = CXSystemBasic::GetSystemFiles();
    return f ? f->GetGameUIFileTXT(iTable, iLine) : std::string();
}

bool IsUnitGroup(int g) {
    return g == 9 || g == 10;
}

} // namespace

// ---- Hurting and being hurt ----

void CXFx::OnAttackCollide() {
    if (!m_bCollideEffect || !m_bEnable || !m_pXObjManager) return;
    const int g0 = m_iCollideGroup;
    if (!IsUnitGroup(g0)) return;
    const int k = GetNameID();
    // Group 9 is tested against 9, 11 and 7, group 10 against 10, 12 and 7.
    const int groups[3] = {g0, g0 == 9 ? 11 : 12, 7};
    for (int g : groups) {
        // Hits may remove objects: walk a copy.
        const std::vector<CXObj*> list = m_pXObjManager->m_listObj[g];
        for (CXObj* o : list) {
            // Tested again for each object, because a hit sent further down may deactivate or
            // disable this effect in the middle of the walk.
            if (IsDeactive() || !m_bEnable) return;
            auto* p = ObjCast<CXPlayer>(o);
            if (!p || p == this || p->IsDeactive() || p->m_fHP == 0 || !p->m_bEnable) continue;
            // A box is passed over only when both its groups are set and its side differs from
            // this effect's group. With group 9, a box of side 10 with a target is skipped; one of
            // side 0 can be hit.
            if (g == 7)
                if (const auto* b = ObjCast<const CXBox>(p);
                    b && b->m_iSideGroup != 0 && b->m_iTargetGroup != 0 && b->m_iSideGroup != g0)
                    continue;
            // Contact through either attack box, index 0 or 1, is enough, and one target gets at
            // most one hit per walk.
            if (!IsAttackCollide(0, p, 1) && !IsAttackCollide(1, p, 1)) continue;
            // This effect is told first. For the two names below, the attack power is then worked
            // out anew for each target, before that target gets its message: a rate of 0.25
            // against a maximum of 400 HP gives 100, with fractions cut off.
            OnSendMessage(MSG_HIT, p);
            if (k == NAME_SHOOT11 || k == NAME_SHOOT12)
                m_fAP = static_cast<int64_t>(m_fAttackRate * static_cast<float>(p->m_fHPMax));
            p->OnSendMessage(MSG_HIT, this);
        }
    }
}

// ---- Ground, boxes and walls ----

void CXFx::OnCollide() {
    if (!m_bEnable) return;
    OnCollideTile();
    if (IsDeactive()) return;
    OnCollideBox();
}

void CXFx::OnCollideBox() {
    if (!m_pXObjManager || (!m_bCollideBox && !m_bCollideUnits)) return;
    SetBoxCollide();
    PVRTVec4 a;
    SetTypeBoxCollide(0, a.x, a.y, a.z, a.w);
    // A type box without width or height is no use for the overlap test, so the plain collide
    // rectangle overwrites all four values.
    if (a.z == 0 || a.w == 0) SetTypeCollide(a.x, a.y, a.z, a.w);
    // Moves the rectangle back by half of the vertical step; a fall of 20 tests it 10 higher.
    a.y -= m_vMoveDelta.y / 2;
    std::vector<int> groups;
    // Boxes come first, then groups 10 and 9. The first overlap ends both loops; what follows
    // needs to know only that something was hit, not what.
    if (m_bCollideBox) groups.push_back(7);
    if (m_bCollideUnits) groups.insert(groups.end(), {10, 9});
    CXObj* hit = nullptr;
    for (int g : groups) {
        for (CXObj* o : m_pXObjManager->m_listObj[g]) {
            if (o == this || o->IsDeactive()) continue;
            PVRTVec4 b;
            o->SetTypeCollide(b.x, b.y, b.z, b.w);
            if (CXCollide::IsRect2D(a, b)) {
                hit = o;
                break;
            }
        }
        if (hit) break;
    }
    if (!hit || GetNameID() != NAME_PARTICLE01) return;
    // The transform and scale are still read below, so the remove message must leave this object
    // in memory until the method returns.
    OnSendMessage(MSG_REMOVE, this);
    const XBattleWorld* w = GetWorld();
    VXSPRITE* s = w && w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(194) : nullptr;
    CXFx* p = CreateFx(619, -1, 2, m_vTransform);
    if (!p) return;
    if (s) p->SetXSprite(s, s->pBitmap);
    p->SetMotion(2);
    p->m_vScale = m_vScale * 0.8f;
    p->m_iDeleteTick = 0;
    p->m_bHoldLastFrame = 1;
    p->m_bDeleteAnimationEnd = 1;
    p->m_bDeleteAlpha = 1;
}

void CXFx::OnCollideWall(CXObj* pWall) {
    // Only the spin ends at a wall; the move itself is not changed here. The wall test is not even
    // run unless m_bCollideLanding is set.
    if (m_bCollideLanding && IsCollideWall(pWall, nullptr)) m_vRotateDelta = PVRTVec3();
}

// ---- Landing ----

void CXFx::ClearJumpBlock() {
    // Wipes the whole jump state so that nothing of the last fall carries over into rest. A
    // fJumpStartY of 0 is what StopsOnLanding reads as no fall recorded.
    XMotionDamage& j = m_XMotionDamage;
    j.iJumpTick = 0;
    j.bDownLanding = 0;
    j.iJumpState = 0;
    j.iHitCount = 0;
    j.iAvoid = 0;
    j.bAirLaunch = 0;
    j.bKeepReaction = 0;
    j.vJump = PVRTVec3();
    j.vKnockBackNext = PVRTVec3();
    j.vMove[0] = j.vMove[1] = 0;
    j.fHold = j.fSlide = j.fJumpGravity = j.fGravityStep = 0;
    j.iJumpMotion = 0;
    j.fJumpStartY = 0;
    j.fFallScale = 0;
}

void CXFx::SetLandingGround() {
    // Leaves vJump and fJumpStartY alone, unlike SetLandingStop, because the bounce code scales
    // the one and reads the other right after this call.
    m_vTransform.y = c_fGround;
    m_vMoveDelta = PVRTVec3();
    m_vRotateDelta = PVRTVec3();
    m_XMotionDamage.iJumpTick = 0;
    m_XMotionDamage.fJumpGravity = 0;
}

void CXFx::SetLandingStop() {
    // The final stop: jump angles, speed and the whole jump block go. Of the rotation only the z
    // step is cleared, so callers that need the piece upright reset m_vRotate themselves.
    m_vTransform.y = c_fGround;
    m_vRotateDelta.z = 0;
    m_vMoveDelta = PVRTVec3();
    m_fJumpAngle = m_fFallAngle = 0;
    m_fJumpSpeed = 0;
    ClearJumpBlock();
}

void CXFx::SetLandingFade() {
    m_bDeleteAlpha = 1;
    const int t = m_iTintMode;
    // Without a tint mode both alpha fields start at 19; otherwise the mode itself is the value
    // and ModeOf picks its counterpart. The delete tick is left to the caller.
    if (t == 0) {
        m_iDeleteAlphaValue = m_iDeleteAlpha = 19;
    } else {
        m_iDeleteAlphaValue = t;
        m_iDeleteAlpha = XFadeOut::ModeOf(t);
    }
}

int CXFx::OnLandingBounce(int iVariant) {
    XMotionDamage& j = m_XMotionDamage;
    const int k = GetNameID();
    const bool bPlain = iVariant == BOUNCE_COMMON || iVariant == BOUNCE_ENEMY51;
    // LANDING_REST tells OnCollideLanding to go on to OnLandingRest; LANDING_DONE means the piece
    // is still bouncing. A maximum of 0 rests at the first contact.
    if (m_iJumpCountMax == 0) return LANDING_REST;
    // With a maximum of 2, the landings that find a count of 0 or 1 may bounce and the next one
    // rests.
    if (m_iJumpCount >= m_iJumpCountMax) {
        j.vJump.x = j.vJump.y = 0;
        if (iVariant == BOUNCE_ENEMY51) m_bAnimationEnable = 0;
        return LANDING_REST;
    }
    if (!(iVariant == BOUNCE_LIMITED && k == NAME_ITEM01) && !m_bCollideLanding) m_bRotatePath = 1;
    SetLandingGround();
    j.vJump.z = 0;
    // Keeps 35% of the sideways speed and turns a tenth of the fall upwards: a fall of 20 becomes
    // -2. That value lasts only when fJumpStartY is 0, since StopsOnLanding replaces it with half
    // the start after a hard fall and clears it after a soft one.
    j.vJump.x *= 0.35f;
    j.vJump.y *= -0.1f;
    if (StopsOnLanding(j)) {
        ++m_iJumpCount;
        if (iVariant == BOUNCE_ENEMY51) m_bAnimationEnable = 0;
        return LANDING_REST;
    }
    ++m_iJumpCount;
    // The delete tick goes back to 30 at each bounce of these variants. BOUNCE_KEEP_FLYING gets
    // neither fade nor tick here, so its callers set what they need.
    if (bPlain) {
        SetLandingFade();
        m_iDeleteTick = 30;
    } else if (iVariant == BOUNCE_LIMITED) {
        m_iLandFlag = 0;
    }
    return LANDING_DONE;
}

void CXFx::OnCollideLanding(CXObj* /*pGround*/) {
    XMotionDamage& j = m_XMotionDamage;
    const int k = GetNameID();
    // Starts as LANDING_REST so that a case which breaks without trying a bounce goes on to
    // OnLandingRest.
    int r = LANDING_REST;
    switch (k) {
    case NAME_TROOPS: OnReleaseTroop(); return;
    case NAME_ENEMY51_SHOOT01: r = OnLandingBounce(BOUNCE_ENEMY51); break;
    case NAME_MAP_BACK03_05: r = OnLandingBounce(BOUNCE_KEEP_FLYING); break;
    case NAME_ENEMY53_SHOOT01: {
        // The risen enemy's remains switch to their lying motion when the twelfth slot carries (7, 665).
        if (m_iJumpCount == 0 && m_pXModule && m_iModuleCount > 11) {
            const XPartsModule& s = m_pXModule[11];
            if (s.vSrcPos.x == 7 && s.vSrcPos.y == 665) SetMotion(23);
        }
        r = OnLandingBounce(BOUNCE_KEEP_FLYING);
        if (r == LANDING_DONE) {
            m_iDeleteTick = 90;
            if (!m_bNotCounted) {
                SetLandingFade();
                m_iTintEffect = 0;
            }
        }
        break;
    }
    case NAME_HERO23_SHOOT02: {
        // Two bounces at most, whatever m_iJumpCountMax says. The rebound is a fixed -2 rather
        // than a share of the fall, unless a hard start replaces it: a start of -30 gives -15. A
        // bounce returns at once, while a stop breaks out to the resting code.
        if (m_iJumpCount >= 2) {
            SetMotion(39);
            j.vJump.x = j.vJump.y = 0;
            break;
        }
        if (!m_bCollideLanding) m_bRotatePath = 1;
        SetLandingGround();
        j.vJump.x *= 0.35f;
        j.vJump.y = -2;
        j.vJump.z = 0;
        if (StopsOnLanding(j)) {
            SetMotion(39);
            break;
        }
        ++m_iJumpCount;
        m_iLandFlag = 0;
        return;
    }
    case NAME_ENEMY21_BOOM02:
    case NAME_ENEMY21_BOOM03:
    case NAME_ENEMY27_BOOM01:
    case NAME_WEAPON01:
    case NAME_DEADFINISH_BODY:
    case NAME_ITEM01:
        // These names also stop after two bounces, even when m_iJumpCountMax would allow more.
        if (m_iJumpCount >= 2) {
            j.vJump.x = j.vJump.y = 0;
            break;
        }
        r = OnLandingBounce(BOUNCE_LIMITED);
        break;
    case NAME_SUPPLY: {
        if (m_iJumpCount >= 2) {
            j.vJump.x = j.vJump.y = 0;
            break;
        }
        // The first landing takes its fall speed from m_vMoveDelta, which must happen before the
        // bounce clears it. The speed of 10 set in OnAnimationCrate gives a hop of -1, and the
        // cleared fall start keeps StopsOnLanding from ending it.
        if (m_iJumpCount == 0) {
            SetMotion(3);
            j.vJump.y = m_vMoveDelta.y;
            j.fFallScale = 0;
            j.fJumpStartY = 0;
        }
        r = OnLandingBounce(BOUNCE_LIMITED);
        break;
    }
    default: r = OnLandingBounce(BOUNCE_COMMON); break;
    }
    if (r == LANDING_DONE || IsDeactive()) return;
    OnLandingRest();
}

void CXFx::SetLandingRestFade() {
    // The usual end of a piece. Unlike SetLandingFade it ignores the tint mode and uses 19 for
    // both alpha fields.
    SetLandingStop();
    m_iDeleteTick = 90;
    m_bDeleteAlpha = 1;
    m_iDeleteAlphaValue = m_iDeleteAlpha = 19;
}

void CXFx::OnLandingRest() {
    // Every resting piece goes through these steps before its name is looked at. Cases that return
    // have settled their own lifetime; those that break end in SetLandingRestFade.
    SetLanding();
    m_vRotateDelta.z = 0;
    ClearJumpBlock();
    if (m_pXSprite && m_pXSprite->iID == 621 && CXSurface::IsRandom(100, 30)) SetPlayWave(47, -1, 0, 3, -1);
    const float fHalf = 0.5f * EffectVolume();
    switch (GetNameID()) {
    case NAME_PARTICLE16_04: OnSendMessage(MSG_REMOVE, this); return;
    case NAME_BOX66:
        if (CXSurface::IsRandom(100, 30)) SetPlayWave(21, -1, 0, 3, fHalf);
        // A shake that is already running is not started over.
        if (m_iShakeTick == 0) m_iShakeTick = 1;
        return;
    case NAME_PARTS_HEAD:
    case NAME_PARTS_ARMS: {
        const bool bHead = GetNameID() == NAME_PARTS_HEAD;
        if (bHead && CXSurface::IsRandom(100, 30)) SetPlayWave(m_iJumpCount <= 1 ? 21 : 16, -1, 0, 3, fHalf);
        // A part that already has a delete tick keeps it and skips the set-up below.
        if (m_iDeleteTick != 0) {
            if (bHead && m_iSpriteID == 0 && m_XRenderDESC.iBlend != 0) {
                m_vRotateDelta.z = m_vRotate.z = 0;
                m_fSlideSpeed = 0;
                m_vMoveDelta = PVRTVec3();
            }
            return;
        }
        m_vRotateDelta.z = m_vRotate.z = 0;
        m_bDeleteAlpha = 1;
        m_iDeleteTick = m_iCurTick + 20;
        m_iDeleteAlphaValue = m_iDeleteAlpha = 19;
        m_bDeactive = 1;
        // Must follow the assignment of 19: a head with its own sprite keeps 19 in
        // m_iDeleteAlphaValue but has m_iDeleteAlpha back at 0.
        if (bHead && m_iSpriteID != 0) m_iDeleteAlpha = 0;
        return;
    }
    case NAME_MAP_BACK03_05:
        SetLandingStop();
        m_bHoldLastFrame = 1;
        m_iDeleteTick = 0;
        m_bDeleteAlpha = 0;
        if (m_pXRenderCamera && m_pXRenderCamera->m_pTarget.Get() == this) m_pXRenderCamera->ResetCamZoom();
        return;
    case NAME_HERO14_SHOOT02:
    case NAME_HERO17_SHOOT01:
    case NAME_HERO17_SHOOT02:
    case NAME_HERO18_SHOOT01: {
        SetMotion(26);
        // The lying frame comes from the flight angle, so it is read before m_vRotate is cleared.
        // An angle of 255 folds to 75 and gives frame 7; 125 gives 12, which the mask wraps to 4.
        // The absolute value covers negative angles.
        const int f = static_cast<int>(std::fabs(std::fmod(m_vRotate.z, 180.0f)) * 0.1f) & 7;
        SetFrame(f);
        SetLandingStop();
        m_vRotate = PVRTVec3();
        m_vRotateDelta = PVRTVec3();
        m_iDeleteTick = 90;
        m_bDeleteAlpha = 1;
        m_iDeleteAlphaValue = m_iDeleteAlpha = 19;
        SetParticleCollideGround(PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z), GetDirect(), 0, 0, 1, 0, 0,
                                 1.0f, m_vScale);
        SetPlayWave(60, -1, 0, 3, -1);
        return;
    }
    case NAME_HERO23_SHOOT02:
        m_iDeleteTick = m_iCurTick + 90;
        m_bHoldLastFrame = 0;
        SetParticleCollideGround(m_vTransform, GetDirect(), 1, 1, 5, 0, 1, 1.0f, m_vScale);
        return;
    case NAME_ENEMY51_SHOOT01:
    case NAME_ENEMY53_SHOOT01: {
        // The remains lie on the ground line for 90 ticks over a puff of ground particles.
        const bool b53 = GetNameID() == NAME_ENEMY53_SHOOT01;
        SetLandingStop();
        m_iDeleteTick = 90;
        if (b53)
            m_bHoldLastFrame = 1;
        else
            m_bDeleteAnimationEnd = 0;
        SetParticleCollideGround(PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z), GetDirect(), 1, 1, b53 ? 10 : 5,
                                 0, 1, 1.0f, m_vScale);
        return;
    }
    case NAME_ENEMY21_BOOM03:
        // False means there is nothing to drop, and the piece then fades like any other.
        if (LandAsItem(m_iDropValue != 0, 646, 24, PVRTVec2(60, 60))) return;
        break;
    case NAME_WEAPON01:
        if (LandAsItem(m_iDropLife != 0, 646, 24, PVRTVec2(120, 60))) return;
        break;
    case NAME_SUPPLY:
    case NAME_ITEM01:
        if (LandAsItem(m_iDropLife != 0, m_iTypeSwap, GetNameID() == NAME_SUPPLY ? 4 : GetMotion(),
                       PVRTVec2(120, 60)))
            return;
        break;
    case NAME_DEADFINISH_BODY:
        SetLandingStop();
        // The 90 ticks are counted from the first rest only; a later landing finds the animation
        // already off and does not extend them.
        if (m_bAnimationEnable) {
            m_bAnimationEnable = 0;
            m_iDisappearTick = m_iCurTick + 90;
        }
        return;
    default: break;
    }
    SetLandingRestFade();
}

bool CXFx::LandAsItem(bool bDrop, int iType, int iMotion, PVRTVec2 vCollide) {
    m_vTransform.y = c_fGround;
    if (!bDrop) return false;
    MakeLandingItem(iType, iMotion, vCollide);
    // True even when no item could be created, since MakeLandingItem has removed this effect by
    // then and the caller must not set up a fade.
    return true;
}

CXItem* CXFx::MakeLandingItem(int iType, int iMotion, PVRTVec2 vCollide) {
    const int k = GetNameID();
    // The stop comes first so that the transform copied below lies on the ground line. This effect
    // is then removed before its item exists, and its members are still read afterwards.
    SetLandingStop();
    OnSendMessage(MSG_REMOVE, this);
    XBattleWorld* w = GetWorld();
    auto* it = w && w->fnCreateObj ? ObjCast<CXItem>(w->fnCreateObj(iType, -1)) : nullptr;
    if (!it) return nullptr;
    it->m_pXRenderCamera = m_pXRenderCamera;
    it->SetXSprite(m_pXSprite, m_pBitmap);
    it->SetMotion(iMotion);
    it->m_vTransform = m_vTransform;
    it->m_vScale = m_vScale;
    it->m_vScaleBase = m_vScale;
    it->m_vCollide = PVRTVec3(vCollide.x, vCollide.y, 0);
    it->SetFlip(IsFlip());
    it->m_pXStatePlayer = m_pXStatePlayer;
    it->m_bBlockShoot = 0;
    it->m_iItemTouch = 1;
    it->m_iTypeSwap = m_iTypeSwap;
    it->m_iDropTargetGroup = m_iDropTargetGroup;
    it->SetDeleteAlpha(19);
    // These two names make an item with a fixed life of 1800 and return early, without the attack,
    // collide, name and label set-up. The amount travels in the same field that decided the drop.
    if (k == NAME_ENEMY21_BOOM03 || k == NAME_WEAPON01) {
        it->m_iItemLife = 1800;
        it->m_iBoxType = 21;
        if (k == NAME_ENEMY21_BOOM03)
            it->m_iDropValue = m_iDropValue;
        else
            it->m_iDropLife = m_iDropLife;
        return it;
    }
    it->m_iItemLife = m_iDropLife;
    it->m_iDropLife = m_iDropLife;
    it->SetAttack();
    it->SetCollide();
    // Written a second time so that the given size stands, whatever SetAttack and SetCollide put
    // there.
    it->m_vCollide = PVRTVec3(vCollide.x, vCollide.y, 0);
    it->SetName(m_szName.c_str());
    if (w && w->iTutorialSaved <= 39) SetLandingHelpLabel(it, k == NAME_SUPPLY ? 45 : 46);
    if (k == NAME_ITEM01)
        if (auto* o = ObjCast<CXPlayer>(it->OnCreateID(0, nullptr))) o->m_vScale = it->m_vScale;
    return it;
}

void CXFx::SetLandingHelpLabel(CXPlayer* pItem, int iLine) {
    const XBattleWorld* w = GetWorld();
    VXSPRITE* s = nullptr;
    if (w && w->fnLoadSpriteGameBattle) {
        w->fnLoadSpriteGameBattle(18);
        s = w->fnLoadSpriteGameBattle(130);
    }
    CXFx* l = CreateFx(619, -1, 0, pItem->m_vTransform);
    if (!l) return;
    if (s) l->SetXSprite(s, s->pBitmap);
    l->SetMotion(0);
    l->SetFrame(1);
    l->m_bAnimationEnable = 0;
    l->m_vScale = PVRTVec3(0.7f, 0.7f, 0.7f);
    l->SetName("Fx_Particle_Explain");
    // Needs the item's final m_vCollide: with a height of 60 the label hangs 180 above it.
    pItem->SetFxAttach(l, PVRTVec3(0, -3 * pItem->m_vCollide.y, 0.3f));
    l->SetFont(UIText(10, iLine));
    l->m_iDeleteTick = 360;
    l->m_bHoldLastFrame = 1;
    l->m_iFontFrontTick = 1;
}

void CXFx::OnReleaseTroop() {
    OnSendMessage(MSG_REMOVE, this);
    XBattleWorld* w = GetWorld();
    auto* u = w && w->fnCreateObj ? ObjCast<CXPlayer>(w->fnCreateObj(m_iTypeSwap, m_iDropGroup)) : nullptr;
    if (!u) return;
    u->m_pXRenderCamera = m_pXRenderCamera;
    u->SetMotion(1);
    u->SetFlip(0);
    // The unit starts where the crate is, at a slightly smaller depth; the crate has been removed
    // but is still read here and below.
    u->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.1f);
    u->SetLanding();
    u->OnResetParam();
    // The sideways hop is written after OnResetParam so that the reset cannot wipe it out.
    u->m_XMotionDamage.vJump.x = 2;
    u->m_XMotionDamage.vJump.y = -2;
    u->m_iSideIndex = m_iSideIndex;
    u->m_iSideInfo = 0;
    u->SetTargetBase();
    u->m_bDropUnit = u->m_bDropPlaced = 1;
    u->m_bColoredAlpha = 0;
    const bool bLife = m_iDropLife != 0;
    // A crate that carries a drop life gives its unit 600 ticks of both protections, otherwise 90
    // and 120.
    u->SetProtection(bLife ? 600 : 90);
    u->m_iInvincible = 1;
    u->m_iInvincibleMax = bLife ? 600 : 120;
    // PVP troops fight at once.
    if (w->iGameMode == 1) {
        u->ClearProtection();
        u->m_iInvincibleMax = 60;
    }
    if (m_pXModule && m_iModuleCount > 0) {
        u->CreateModule(m_iModuleCount);
        // Bounded by both counts, as the unit may end up with fewer slots than the crate.
        for (int i = 0; i < m_iModuleCount && i < u->m_iModuleCount; ++i)
            u->m_pXModule[i] = m_pXModule[i];
    }
}
