// The shot's record, first frame, hit accounting, release and end of life. Flight kinds, the hit scan and
// the landing rules fill in the empty steps.
#include "battle/objects/CXShoot.h"
#include "battle/objects/XFadeOut.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"

#include "render/CXSurface.h"

#include <cmath>
#include <cstdlib>

namespace {

// The two groups whose members are treated as units, both as victims in OnSendMessage and as
// shooters in SetShootTargetHierarchy.
int IsUnitGroup(int g) {
    return g == 9 || g == 10;
}

} // namespace

CXShoot::CXShoot() {
    m_uClassTags |= c_uClassTag;
    m_iCollideType = 2;
    m_bCollideBox = 1;
}

CXShoot::~CXShoot() {
    // Dropped before the base destructors run, so from then on the object no longer carries the
    // tag of a CXShoot.
    m_uClassTags &= ~c_uClassTag;
}

namespace {

// One rule for the shadow's scale. A positive fScale is used on all three axes; zero multiplies
// the shot's scale x by fFactor, so scale 2 with factor 0.95 gives 1.9.
struct XShadowRow {
    const char* szName;
    int bAlways;  // applies even when the shot keeps its shadow
    float fScale; // 0: the shot's scale x times fFactor
    float fFactor;
    PVRTVec3 vScale; // used when fScale is negative
};

// Shadow scale by shot name; fScale < 0 takes vScale as it stands.
const XShadowRow c_ShadowRows[] = {
    {"Shoot-ID_SPRITE_METEOR", 0, 0.95f, 0, {}},
    {"eShoot-ID_SPRITE_METEOR", 0, 0.95f, 0, {}},
    {"Shoot-ID_SPRITE_ZOMBIEBOMB", 0, 0.95f, 0, {}},
    {"eShoot-ID_SPRITE_ZOMBIEBOMB", 0, 0.95f, 0, {}},
    {"Hero46-Shoot03", 0, 0.95f, 0, {}},
    {"Hero11-Shoot-02", 0, 0.5f, 0, {}},
    {"Hero11-Shoot-03", 0, 0.5f, 0, {}},
    {"Hero40-Shoot02", 1, 1.0f, 0, {}},
    {"Base02-Shoot-Straight", 0, 0, 0.95f, {}},
    {"Base02-Shoot-Missile", 0, 0, 0.95f, {}},
    {"Suits19-Shoot-09", 0, 0, 1.6f, {}},
    {"Hero11-Shoot-01", 0, -1, 0, {0.7f, 0.5f, 1.0f}},
    {"Hero49-Shoot-02", 0, -1, 0, {0.7f, 0.5f, 1.0f}},
    {"Enemy208-Shoot-01", 1, -1, 0, {0.7f, 0.5f, 1.0f}},
};

// The laser box's beam offset by motion.
bool LaserOffset(int m, PVRTVec3& v) {
    // The motions that yield a zero offset still return true, which clears the caller's link
    // offset. An unlisted motion returns false and leaves v alone, so the caller keeps the offset
    // it had.
    switch (m) {
    case 2:
    case 3:
    case 12:
    case 13: v = PVRTVec3(-27, 27, 0); return true;
    case 4:
    case 5:
    case 14:
    case 15: v = PVRTVec3(-27, 0, 0); return true;
    case 6:
    case 7:
    case 16:
    case 17: v = PVRTVec3(27, 0, 0); return true;
    case 0:
    case 1:
    case 8:
    case 9:
    case 10:
    case 11:
    case 18:
    case 19: v = PVRTVec3(); return true;
    default: return false;
    }
}

} // namespace

void CXShoot::Initialize() {
    if (m_iCurTick != 0) return;
    InitialTargetSlave();
    PVRTVec3& v = m_vMoveDelta;
    // Without a jump angle the speeds are taken from the velocity only if the creator set none of
    // the three; with one, each missing speed is filled by itself. A velocity of (-12, -20) gives
    // 12 and -20 without an angle, 12 and 20 with one.
    if (m_fJumpAngle == 0) {
        if (m_fMoveSpeed == 0 && m_fJumpSpeed == 0 && m_fMoveSpeed3 == 0) {
            m_fMoveSpeed = std::fabs(v.x);
            m_fJumpSpeed = v.y;
            m_fMoveSpeed3 = 0;
        }
    } else {
        if (m_fMoveSpeed == 0) m_fMoveSpeed = std::fabs(v.x);
        if (m_fJumpSpeed == 0) m_fJumpSpeed = std::fabs(v.y);
        v.y = 0; // the curve supplies the vertical motion
    }
    // These two override a speed the creator gave. The second comes last and keeps the sign, so it
    // wins when both apply.
    if (m_bBounce) m_fMoveSpeed = std::fabs(v.x);
    if (m_fKeepSpeedSign != 0) m_fMoveSpeed = v.x;
    // Creators may leave hit points and power at zero: both become 1, but power stays zero when an
    // attack rate is set.
    if (m_fHP == 0) m_fHP = 1;
    if (m_fAP == 0 && m_fAttackRate == 0) m_fAP = 1;
    // A delayed shot holds its frames until OnCheck reaches the start tick and switches animation
    // back on.
    if (m_iStartTick != 0) m_bAnimation = 0;
    // The actor core's death shot writes its hit type into the actor's shot word.
    if (m_iShotKind == 2 && m_iHitType == 0) m_iHitType = 2;
    SetObjSortCountDepthZ(0);
    if (CXPlayer* pShadow = m_ppTarget[ID_TARGET_SLAVE].As<CXPlayer>()) {
        for (const XShadowRow& r : c_ShadowRows) {
            // A shot that keeps its shadow skips the rows without bAlways; the first row that fits
            // ends the search.
            if (m_szName != r.szName || (m_bKeepShadow && !r.bAlways)) continue;
            PVRTVec3 s = r.vScale;
            if (r.fScale > 0) s = PVRTVec3(r.fScale, r.fScale, r.fScale);
            if (r.fScale == 0) s = PVRTVec3(1, 1, 1) * (m_vScale.x * r.fFactor);
            pShadow->m_vScale = s;
            pShadow->m_vScaleBase = s;
            break;
        }
    }
    if (m_szName == "ID_TYPE_BOX_LASER-ID_BOX45") {
        PVRTVec3 off;
        if (LaserOffset(GetMotion(), off)) m_vLinkOffset = off;
        // Applied even when LaserOffset knew no offset for the motion; the link offset already
        // stored is used then.
        m_vTransform += m_vLinkOffset;
    }
    // Recorded after the laser shift, because OnCheck measures the range from this point.
    m_vTransformInit = m_vTransform;
    m_vRotateDeltaInit = m_vRotateDelta;
}

// Initialize must run first, as it derives speeds and start position on the first tick. OnCheck
// runs last, so its area and range tests see the position after the frame's movement, and it may
// remove the shot.
void CXShoot::OnTransform() {
    Initialize();
    OnMove();
    OnAttack();
    OnStraight();
    OnMissile();
    OnTraceMissile();
    OnTrace();
    OnTwist();
    OnRotate();
    OnCollide();
    OnCheck();
}

void CXShoot::OnCheck() {
    CXObj::OnCheck();
    OnCheckCreateAppear();
    // The actor's area step reads the hit type and flags a shot that left as m_bShotOut.
    m_iShotKind = m_iHitType;
    // Cleared right before the area step, so only a departure found in this frame marks the shot
    // as expired.
    m_bShotOut = 0;
    OnCheckArea();
    if (m_bShotOut) m_bExpired = 1;
    CheckReleaseTargetLink(0);
    // The steps above may have removed the shot; a removed one must not start or expire again.
    if (IsDeactive()) return;
    if (m_iStartTick != 0 && m_iCurTick >= m_iStartTick) {
        if (m_szName == "Shoot-ID_SPRITE_ZOMBIEBOMB" || m_szName == "eShoot-ID_SPRITE_ZOMBIEBOMB")
            SetPlayWave(15, -1, 0, 0, 0.7f * EffectVolume());
        else if (m_szName == "Shoot-ID_SPRITE_LIGHTNING" || m_szName == "eShoot-ID_SPRITE_LIGHTNING")
            SetPlayWave(24, -1, 0, 0, EffectVolume());
        m_bDraw = m_bEnable = m_bAnimation = 1;
        // A zero start velocity means none was set aside, and the shot keeps the one it has.
        if (m_vStartMoveDelta.x != 0 || m_vStartMoveDelta.y != 0 || m_vStartMoveDelta.z != 0)
            m_vMoveDelta = m_vStartMoveDelta;
        // Zero marks the delay as over, so the sound and the switch-on happen once.
        m_iStartTick = 0;
    }
    if (m_fRange != 0) {
        const PVRTVec3 d = m_vTransform - m_vTransformInit;
        // This is the straight distance from the start position, not the length of the path flown.
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > m_fRange) {
            // A nonzero wait holds the shot in place first. From 1 it climbs to 15 over 14 calls,
            // and the 15th sets it to 0 and goes on to expire the shot in the same call.
            if (m_iRangeWait != 0) {
                m_vMoveDelta = PVRTVec3();
                m_iRangeWait = m_iRangeWait >= 15 ? 0 : m_iRangeWait + 1;
                if (m_iRangeWait != 0) return;
            }
            m_bDraw = 0;
            Expire(nullptr);
        }
    }
}

float CXShoot::SetMotion(int iMotion) {
    return CXObj::SetMotion(iMotion);
}

// Works out what the contact costs the shot, then acts on the message. The cost is the shot's own
// power, or its hit points if it has none: with 100 hit points, power 30 and no rate it goes 70,
// 40, 10 and ends on the fourth hit.
void CXShoot::OnSendMessage(int iMsg, CXObj* pOther) {
    if (IsDeactive()) return;
    // The cost is worked in double: a float loses 64-bit hit points above 2^24.
    double c = m_fAP != 0 ? static_cast<double>(m_fAP) : static_cast<double>(m_fHP);
    CXPlayer* pVictim = ObjCast<CXPlayer>(pOther);
    if (pVictim && IsUnitGroup(pVictim->m_iGroup)) {
        // Such a victim costs the shot all its hit points. The shot's own m_bInvincible cancels
        // only the guard and attack-invincible cases, not the three after them.
        if (((pVictim->IsAnimationGuard(-1) || pVictim->IsAttackInvincible()) && !m_bInvincible) ||
            pVictim->m_bAttackShoots || pVictim->m_iInvincible || pVictim->m_bPowerState5)
            c = static_cast<double>(m_fHP);
        if (pVictim->m_bAttackShoots) m_bAttackShoots = 1;
        // The struck unit takes the shooter as its target, provided that shooter is a unit and
        // still has hit points.
        CXPlayer* pShooter = GetOwner();
        if (pShooter && IsUnitGroup(pShooter->m_iGroup) && pShooter->m_fHP != 0)
            pVictim->m_ppTarget[ID_TARGET_TARGET] = pShooter;
    } else if (pVictim && pVictim->IsGroupShoot() && m_iHitFilter == 1) {
        if (pVictim->GetCompareName("Enemy21_Shoot01")) c = 0;
    } else if (pVictim && pVictim->m_iGroup == 7) {
        if (pVictim->m_bAttackShoots) c = static_cast<double>(m_fHP);
        const CXBox* pBox = ObjCast<const CXBox>(pVictim);
        // A zero rate counts as 1 below, so a base box always takes the full cost, even from a
        // shot reduced by SetShootDeactiveHit.
        if (pBox && pBox->m_iBoxType == CXBox::ID_TYPE_BOX_BASE) m_fHitHPRate = 0;
    }
    // Release has to come first, since it does nothing on a shot that is already deactive.
    auto remove = [&] {
        Release();
        CXObj::OnSendMessage(MSG_REMOVE, pOther);
        DestroyTargetSlave();
    };
    if (iMsg == MSG_REMOVE) {
        remove();
        return;
    }
    // Removal was handled above, so a disabled shot or one before its hit tick ignores hits but
    // can still be removed.
    if (iMsg != MSG_HIT || !m_bEnable || (m_iHitTick != 0 && m_iCurTick < m_iHitTick)) return;
    switch (m_iHitType) {
    case 0:
    case 1: {
        m_ppTarget[ID_TARGET_MISSILE].Reset();
        if (pOther && m_ppTarget[ID_TARGET_HIT].Get() != pOther && pOther->m_iGroup != m_iGroup)
            m_ppTarget[ID_TARGET_HIT] = pOther;
        // The rate scales the cost: at 0.01 a cost of 1000 takes 10 hit points.
        const double fRate = m_fHitHPRate != 0 ? m_fHitHPRate : 1.0;
        m_fHP = m_bHitEndFirst ? 0 : static_cast<int64_t>(static_cast<double>(m_fHP) - c * fRate);
        if (m_fHP < 1) {
            m_fHP = 0;
            // At zero hit points type 0 is removed, while type 1 stays in the world with no power
            // left.
            if (m_iHitType == 0)
                remove();
            else
                m_fAP = 0;
        }
        break;
    }
    // Type 4 loses no hit points; a hit either removes it at once or changes nothing.
    case 4:
        if (m_bHitEndType4) remove();
        break;
    // Type 5 survives its hit but keeps no power.
    case 5: m_fAP = 0; break;
    default: break;
    }
}

void CXShoot::Release() {
    if (IsDeactive()) return;
    // The lock is held on both sides, so the target's slot is cleared along with the shot's own.
    if (CXPlayer* pLocked = m_ppTarget[ID_TARGET_MISSILE].As<CXPlayer>()) {
        pLocked->m_ppTarget[ID_TARGET_MISSILE].Reset();
        m_ppTarget[ID_TARGET_MISSILE].Reset();
        m_ppTarget[ID_TARGET_SHOOT].Reset();
    }
    m_ppTarget[ID_TARGET_HIT].Reset();
    // The follow-ups still see the target (their knock-away and stuck-on rows read it).
    m_pReleaseTarget = m_ppTarget[ID_TARGET_TARGET];
    m_ppTarget[ID_TARGET_TARGET].Reset();
    // The shooter's slot is cleared only if it names this shot; it may belong to another one still
    // in flight.
    if (CXPlayer* pShooter = GetOwner())
        if (pShooter->m_ppTarget[ID_TARGET_SHOOT].Get() == this) pShooter->m_ppTarget[ID_TARGET_SHOOT].Reset();
    // Runs after the target has been saved in m_pReleaseTarget and before the base release.
    SetReleaseFX();
    CXPlayer::Release();
}

// The fade is rebuilt from the shot's fields on each call, so its start value and saved colour are
// written back to carry it on into the next frame.
void CXShoot::OnDeactive() {
    if (!m_bDeactive) return;
    XFadeOut fade{m_iLifeTick, m_iDeleteAlphaMode, m_iDeleteAlpha, m_fDeleteAlphaWork, m_vTintColour, true};
    const XFadeOut::EEnd end = fade.End(m_XRenderDESC, m_iCurTick);
    m_fDeleteAlphaWork = fade.fStart;
    m_vTintColour = fade.vSavedColor;
    if (end == XFadeOut::END_LIVING) return;
    if (m_iLifeTick != 0 && fade.iMode != 0) m_fAP = 0; // a fading shot does no damage
    if (end == XFadeOut::END_GONE) Expire(this);
}

// The flag is set before the message, because Release runs inside it and must already find the
// shot marked as expired.
void CXShoot::Expire(CXObj* pSender) {
    m_bExpired = 1;
    OnSendMessage(MSG_REMOVE, pSender);
}

void CXShoot::SetDeleteAlpha(int iValue) {
    m_iDeleteAlpha = iValue;
    m_iDeleteAlphaMode = XFadeOut::ModeOf(iValue);
}

void CXShoot::SetInitialAlpha(int iValue) {
    m_iInitialAlpha = iValue;
    // Values from 5 to 19 are modes themselves; others fall back to 3, so 12 stays 12 and 0
    // becomes 3.
    m_iInitialAlphaMode = iValue >= 5 && iValue <= 19 ? iValue : 3;
}

void CXShoot::SetShootTargetHierarchy() {
    CXPlayer* pShooter = GetOwner();
    if (!pShooter) return;
    m_iSideIndex = pShooter->m_iSideIndex;
    // A group the creator has set is kept. A unit shooter passes on its own group, a box the side
    // group it stores.
    if (m_iShooterGroup == 0) {
        if (IsUnitGroup(pShooter->m_iGroup))
            m_iShooterGroup = pShooter->m_iGroup;
        else if (pShooter->m_iGroup == 7)
            if (const CXBox* pBox = ObjCast<const CXBox>(pShooter)) m_iShooterGroup = pBox->m_iSideGroup;
    }
    // Only an empty slot is filled, so the shooter stays linked to its earlier shot. A shooter
    // without a target also costs this shot its missile lock.
    if (!pShooter->m_ppTarget[ID_TARGET_SHOOT].Get()) pShooter->m_ppTarget[ID_TARGET_SHOOT] = this;
    if (!pShooter->m_ppTarget[ID_TARGET_TARGET].Get()) m_ppTarget[ID_TARGET_MISSILE].Reset();
}

// Splits nine times the power over n shots: power 100 gives 900 for one shot and 300 each for
// three. Zero or a negative n counts as one, which avoids the division.
float CXShoot::GetBattleShootRateHP(float fAP, int n) {
    return n >= 2 ? 9.0f * fAP / static_cast<float>(n) : 9.0f * fAP;
}

void CXShoot::SetShootDeactiveHit(CXObj* pShooter) {
    const CXPlayer* p = ObjCast<const CXPlayer>(pShooter);
    if (!p) return;
    if (p->m_bPowerState1 || p->m_bPowerState2 || p->m_iInvincible || p->m_bProtect) {
        m_bDeactiveHit = 1;
        // Contacts now cost a hundredth, so a cost of 100 takes 1 hit point.
        m_fHitHPRate = 0.01f;
    }
}

void CXShoot::CreateDestroyBoxItems() {
    if (m_fBoxReward == 0) return;
    const XBattleWorld* w = GetWorld();
    // In game mode 0, stages before the reward stage drop nothing and play no sound.
    if (w && w->iGameMode == 0 && w->iStageIndex < w->iCampaignRewardStage) return;
    XAttackDamage d;
    d.iParam = 1;
    // The item's hit points carry the amount. The percentage is truncated: 250 gives 2, and below
    // 100 nothing is left.
    if (auto* p = ObjCast<CXPlayer>(OnCreateID(ID_CREATE_ITEM_DROP03, &d)))
        p->m_fHP = static_cast<int64_t>(m_fBoxReward * 0.01f);
    SetPlayWave(56, -1, 0, 0, EffectVolume());
}

int CXShoot::RandMod(int n) {
    return n > 0 ? std::rand() % n : 0;
}

bool CXShoot::SetRandomSpin(PVRTVec3& vSpin, int iZRange, int iZOffset) {
    if (CXSurface::IsRandom(100, 30)) {
        if (std::rand() % 2 == 0)
            vSpin.y = static_cast<float>(std::rand() % 50);
        else
            vSpin.x = static_cast<float>(std::rand() % 50);
        return false;
    }
    // iZRange must not be zero, as it is the divisor. A range of 20 with offset 10 gives 10 to 29.
    vSpin.z = static_cast<float>(std::rand() % iZRange + iZOffset);
    return true;
}

float CXShoot::EffectVolume() const {
    const XBattleWorld* w = GetWorld();
    return w && w->fnEffectVolume ? w->fnEffectVolume() : 1.0f;
}

int CXShoot::OnFollowedRemoved() {
    // Sent without Expire, so m_bExpired is not set by this kind of removal.
    OnSendMessage(MSG_REMOVE, nullptr);
    return 1;
}

void CXShoot::OnCheckRelease() {
    // The pending release comes from the shooter going; the shot flies on.
    m_bCheckRelease = 0;
}

void CXShoot::SetNuclearBombShot(float fDir) {
    SetMotion(2);
    SetFlip(fDir < 0 ? 1 : 0);
    m_vScale = PVRTVec3(1.2f, 1.2f, 1.2f);
    m_fHP = 100;
    m_fAP = 1000;
    m_fAttackRate = 0.1f;
    m_fMinAP = 1000;
    // With type 2, OnSendMessage takes no hit points for a hit, so contacts do not end the bomb.
    m_iHitType = 2;
    m_bInvincible = 1;
    m_iLifeTick = 0;
    m_bCollideTile = m_bCollideBox = m_bBlockShoot = 0;
    m_bAddFlatAP = 1;
    m_bHitDown = 1;
    m_bAreaCheck = 0;
    m_bAnimationHold = m_bAnimationEnd = 0;
    m_vCollide = PVRTVec3();
    m_bFadeLow = 0;
    // All three values carry fDir, so the change opposes the speed on either side: for -1 the
    // speed is -19, the change +1 and the limit -2.
    m_vAccelSpeed = PVRTVec3(19 * fDir, 0, 0);
    m_vAccel = PVRTVec3(-fDir, 0, 0);
    m_vAccelLimit = PVRTVec2(2 * fDir, 0);
    // It waits for its start tick with the fall kept aside.
    m_vStartMoveDelta = PVRTVec3(0, 20, 0);
    m_vMoveDelta = PVRTVec3();
    m_iStartTick = 8;
    // Both stay off until OnCheck reaches tick 8, shows the bomb and gives it the velocity (0, 20,
    // 0). Until then OnSendMessage ignores hits as well.
    m_bDraw = m_bEnable = 0;
}
