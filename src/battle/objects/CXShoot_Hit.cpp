// The shot's hit scan: which groups it tests, contact, damage by name class, and the box side rules.
#include "battle/objects/CXShoot.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXSurface.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

enum EShootClass { CLASS_ORDINARY, CLASS_EXPLOSION, CLASS_FIRE, CLASS_ZOMBIE, CLASS_AIR };

struct XClassRow {
    const char* szName;
    EShootClass eClass;
};

// Names are compared whole and with case, so each prefix and dash or underscore spelling needs its
// own row. A name without a row is ordinary.
const XClassRow c_ClassRows[] = {
    {"Shoot_ID_SPRITE_NUCLEARBOMB_Exp", CLASS_EXPLOSION},
    {"Shoot-ID_SPRITE_METEOR-Exp", CLASS_EXPLOSION},
    {"eShoot-ID_SPRITE_METEOR-Exp", CLASS_EXPLOSION},
    {"Shoot-ID_SPRITE_METEOR-Fire", CLASS_FIRE},
    {"eShoot-ID_SPRITE_METEOR-Fire", CLASS_FIRE},
    {"Shoot-ID_SPRITE_ZOMBIEBOMB", CLASS_ZOMBIE},
    {"eShoot-ID_SPRITE_ZOMBIEBOMB", CLASS_ZOMBIE},
    {"Shoot_Item_AirFighter", CLASS_AIR},
    {"Shoot_Box_AirFighter02", CLASS_AIR},
    {"Shoot_Box_Helicopter03", CLASS_AIR},
    {"Shoot_Box_Helicopter52", CLASS_AIR},
    {"Shoot_Box_WarTank04", CLASS_AIR},
    {"Shoot_Box_Warship34", CLASS_AIR},
};

EShootClass ClassOf(const std::string& name) {
    for (const XClassRow& r : c_ClassRows)
        if (name == r.szName) return r.eClass;
    return CLASS_ORDINARY;
}

// Damage against a unit by share of its full HP: base rate, and the factor applied once and again with DP.
struct XUnitRate {
    double fBase;
    double fFactor;
    double fDPFactor;
};

XUnitRate UnitRate(EShootClass c) {
    switch (c) {
    case CLASS_EXPLOSION: return {0.005, 1, 2};
    case CLASS_AIR: return {0.03, 1.5, 1.5};
    case CLASS_ZOMBIE: return {0.03, 2, 2};
    default: return {0, 1, 1};
    }
}

} // namespace

void CXShoot::OnAttack() {
    if (!m_bEnable || IsDeactive()) return;
    m_vAttackBox[0] = m_vAttackBox[1] = PVRTVec4();
    SetAttack();
    SetCollide();
    if (!m_pXObjManager) return;

    // Sized for the four conditions below, so a fifth kind of target needs a larger array. A shot
    // outside groups 11 and 12 leaves n at 0 and tests nothing.
    int groups[4];
    int n = 0;
    if (m_iGroup == 11 || m_iGroup == 12) {
        // Groups pair up as 11 with 10 and 12 with 9. A group 12 shot with m_bHitEnemySide
        // therefore scans 9, and with m_bHitOwnSide scans 10.
        const bool bEnemy = m_iGroup == 11;
        if (m_bBlockShoot && m_bHitShoots) groups[n++] = bEnemy ? 12 : 11;
        if (m_bHitEnemySide) groups[n++] = bEnemy ? 10 : 9;
        if (m_bHitOwnSide) groups[n++] = bEnemy ? 9 : 10;
        if (m_bCollideBox) groups[n++] = 7;
    }
    const EShootClass eClass = ClassOf(m_szName);
    for (int gi = 0; gi < n; ++gi) {
        const int g = groups[gi];
        // Walk a copy: hits may remove objects from the group.
        const std::vector<CXObj*> list = m_pXObjManager->m_listObj[g];
        for (CXObj* o : list) {
            // Checked again for each object because a hit handled earlier in the loop may have
            // spent this shot. It returns instead of breaking, so the remaining groups are skipped
            // too.
            if (IsDeactive() || !m_bEnable) return;
            auto* O = ObjCast<CXPlayer>(o);
            if (!O || O == this || O->IsDeactive() || O->m_fHP == 0) continue;
            if (!O->m_bEnable && !m_bHitDisabled) continue;
            // An explosion reaches even objects that do not block shots.
            if (!O->m_bBlockShoot && eClass != CLASS_EXPLOSION) continue;
            // A rider inside its mechanic is hidden in it: shots meet the mechanic.
            if (O->m_iMechanicID != 0 && O->m_ppTarget[ID_TARGET_BOX].Get()) continue;
            bool bContact;
            O->SetBoxCollide();
            // One oriented side is enough to choose the oriented test. m_bShootProof counts only
            // in the attack box test.
            if (m_bOBBCollide || O->m_bOBBCollide)
                bContact = IsOBBCollide(O) != 0;
            else
                bContact = (IsAttackCollide(0, O, 1) || IsAttackCollide(1, O, 1)) && !O->m_bShootProof;
            if (bContact) OnAttackHit(O, g, eClass);
        }
    }
}

// The class travels as an int because its enum is local to this source file. Damage is worked out
// before any message goes out, since the receiver is handed this shot and m_fAP belongs to the
// current target.
void CXShoot::OnAttackHit(CXPlayer* O, int g, int iClass) {
    const auto eClass = static_cast<EShootClass>(iClass);
    if (g == 9 || g == 10) {
        const double F = static_cast<double>(O->m_fHPMax) * (O->m_iPlayerType == 1 || O->m_iPlayerType == 2 ? 0.05 : 1);
        const double r = std::rand() % 500;
        if (eClass == CLASS_EXPLOSION || eClass == CLASS_AIR || eClass == CLASS_ZOMBIE) {
            const XUnitRate k = UnitRate(eClass);
            const double A = F * (O->m_bPowerState1 || O->m_bPowerState2 ? 0.25 : 1);
            // The random part adds 0 to 4.99 percentage points. For an explosion on a unit with
            // 1000 full HP and r at 250, the rate is 0.005 + 0.025, or about 30 damage, and about
            // 60 if the unit has DP. m_fMinAP is the floor.
            double ap = A * (k.fBase + r * 0.0001) * k.fFactor;
            if (O->m_fDP != 0) ap *= k.fDPFactor;
            m_fAP = static_cast<int64_t>(std::max(ap, static_cast<double>(m_fMinAP)));
            O->m_bDropPlaced = 1;
            if (eClass == CLASS_EXPLOSION)
                plat::LogDebug("Shoot-ID_SPRITE_NUCLEARBOMB-Exp, %lld, %lld", static_cast<long long>(m_fAP),
                               static_cast<long long>(O->m_fHPMax));
            else
                plat::LogDebug("1. m_fAP, %lld, %.2f", static_cast<long long>(m_fAP), r);
        } else if (eClass == CLASS_FIRE) {
            m_fAP = static_cast<int64_t>(0.001 * static_cast<double>(m_fHPMax));
            O->m_bDropPlaced = 1;
        }
        O->OnSendMessage(MSG_HIT, this);
        // An ordinary shot gets no hit message of its own from a target with m_bShootPass, though
        // the target is still hit.
        if (!(eClass == CLASS_ORDINARY && O->m_bShootPass)) OnSendMessage(MSG_HIT, O);
        return;
    }
    if (g == 11 || g == 12) {
        if (eClass == CLASS_EXPLOSION || eClass == CLASS_AIR || eClass == CLASS_ZOMBIE) {
            // These classes clear other shots away and are not told of it, so they are not used up
            // by them.
            O->OnSendMessage(MSG_REMOVE, this);
            return;
        }
        auto* S = ObjCast<CXShoot>(O);
        // Both shots must be able to hit shots; this one's flag was already tested when OnAttack
        // chose the group.
        if (!S || !S->m_bHitShoots || O->m_iGroup == m_iGroup) return;
        O->OnSendMessage(MSG_HIT, this);
        OnSendMessage(MSG_HIT, O);
        return;
    }
    if (g == 7) {
        const double F = static_cast<double>(O->m_fHPMax);
        if (eClass == CLASS_EXPLOSION)
            m_fAP = static_cast<int64_t>(F * (m_szName == "Shoot_ID_SPRITE_NUCLEARBOMB_Exp" ? 0.05 : 0.001));
        else if (eClass == CLASS_AIR || eClass == CLASS_ZOMBIE)
            m_fAP = static_cast<int64_t>(F * 0.0025);
        auto* B = ObjCast<CXBox>(O);
        const int iHitShootGroup = B ? B->m_iHitShootGroup : 0;
        // A box tied to one shot group reacts to that group alone. Shots of the other group get no
        // message, and the side rules below are not consulted.
        if (iHitShootGroup != 0) {
            if (iHitShootGroup == m_iGroup) {
                O->OnSendMessage(MSG_HIT, this);
                OnSendMessage(MSG_HIT, O);
            }
            return;
        }
        if (!B || !B->m_bBlockSide) {
            OnSendMessage(MSG_HIT, O);
            return;
        }
        if (IsPassingBlockSide(B)) return;
        B->SetEnableShootDirectionFX(m_vMoveDelta.x > 0 ? -1.0f : (m_vMoveDelta.x < 0 ? 1.0f : 0.0f));
        OnSendMessage(MSG_HIT, O);
        return;
    }
    O->OnSendMessage(MSG_HIT, this);
    OnSendMessage(MSG_HIT, O);
}

// Returns 1 to let the shot through. Direction decides first, then the owner's situation. One of
// the later tests is random, so two calls for the same contact may disagree; ask once and use the
// answer.
int CXShoot::IsPassingBlockSide(CXBox* B) const {
    if (m_iHitFilter == 1) return 1;
    const int t = B->m_iBoxCollideType;
    const float vx = m_vMoveDelta.x;
    // Type and flip together name the open side: type 0 unflipped and type 1 flipped let shots
    // moving right pass, and the other two pairs let those moving left pass. A shot with no
    // horizontal movement falls through to the owner tests.
    if ((t == 0 && !B->IsFlip()) || (t == 1 && B->IsFlip())) {
        if (vx > 0) return 1;
    } else if ((t == 0 && B->IsFlip()) || (t == 1 && !B->IsFlip())) {
        if (vx < 0) return 1;
    }
    const CXPlayer* S = GetOwner();
    // The remaining exceptions all depend on the owner or come after it, so a shot without one is
    // blocked.
    if (!S) return 0;
    if ((t == 0 || t == 1) && std::fabs(S->m_vTransform.x - B->m_vBoxCollideType.x) <= 300) return 1;
    if (S->IsGroupPlayer() && (S->m_iInvincible || S->m_bProtect)) return 1;
    if (CXSurface::IsRandom(100, 1)) return 1;
    if (B->m_iStandCount && S->m_ppTarget[ID_TARGET_STAND].Get() == B && S->m_iFloor == 1) return 1;
    return 0;
}

void CXShoot::OnMovedItems() {
    if (m_iItemsState != 5) return;
    // Cleared at once so the removal below runs a single time for each change to state 5.
    m_iItemsState = 0;
    if (!m_bMissile) m_bReleaseFX = 0;
    RemoveSelf(false);
    m_bDraw = 0;
    m_bFaceMove = 0;
    if (m_iGhostKind != 1) return;
    CXFx* fx = CreateShootFx(-1, GetMotion(), m_vTransform);
    if (!fx) return;
    // The ghost drifts on at a tenth of the shot's movement, while its jump pushes it against the
    // side the shot faces.
    fx->m_vMoveDelta = m_vMoveDelta * 0.1f;
    fx->m_vScale = m_vScale;
    fx->m_vRotate = m_vRotate;
    fx->SetFlip(IsFlip());
    fx->m_bEnable = 1;
    fx->m_XMotionDamage.vJump.y = -3;
    fx->m_XMotionDamage.vJump.x = IsFlip() ? 1.0f : -1.0f;
    fx->SetDeleteAlpha(19);
    fx->m_bDeactive = 1;
    fx->m_bCollideLanding = 1;
    fx->m_iDeleteTick = 30;
    fx->m_bHoldLastFrame = 1;
    fx->m_iJumpCountMax = 4;
    fx->m_bRotatePath = 0;
    fx->m_bFaceMove = 0;
    fx->m_bAnimationEnable = 0;
}

// A negative iSprite reuses this shot's own sprite and bitmap. The result is null when there is no
// world, no factory or the created object is not a CXFx, so callers must test it.
CXFx* CXShoot::CreateShootFx(int iSprite, int iMotion, PVRTVec3 vPos) {
    XBattleWorld* w = GetWorld();
    if (!w || !w->fnCreateObj) return nullptr;
    auto* fx = ObjCast<CXFx>(w->fnCreateObj(619, -1));
    if (!fx) return nullptr;
    fx->m_pXRenderCamera = m_pXRenderCamera;
    if (iSprite < 0)
        fx->SetXSprite(m_pXSprite, m_pBitmap);
    else
        fx->Create2D(iSprite);
    fx->SetMotion(iMotion);
    fx->m_vTransform = vPos;
    fx->SetFlip(IsFlip());
    return fx;
}

CXShoot* CXShoot::CreateSubShoot(int iMotion, PVRTVec3 vPos, int iType) {
    XBattleWorld* w = GetWorld();
    if (!w || !w->fnCreateObj) return nullptr;
    // Type 0 picks one by side: 426 for group 11, otherwise 425. As with effects, the caller must
    // handle a null result.
    if (iType == 0) iType = m_iGroup == 11 ? 426 : 425;
    auto* s = ObjCast<CXShoot>(w->fnCreateObj(iType, -1));
    if (!s) return nullptr;
    s->m_pXRenderCamera = m_pXRenderCamera;
    s->SetXSprite(m_pXSprite, m_pBitmap);
    s->SetMotion(iMotion);
    s->m_vTransform = vPos;
    s->SetFlip(IsFlip());
    return s;
}
