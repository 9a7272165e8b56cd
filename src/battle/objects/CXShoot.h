// Every projectile: bullets, arrows, missiles, beams, bombs, thrown objects. Its creator writes the fields
// below right after the factory made it; from the next frame the shot flies, hits and ends by itself.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>

class CXShoot : public CXPlayer {
public:
    // Class tag for ObjCast.
    using XClassTagOwner = CXShoot;
    static constexpr uint32_t c_uClassTag = 1u << 3;

    CXShoot();
    ~CXShoot() override;

    // ---- Virtual protocol (the actor's slots that a shot replaces) ----
    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    float SetMotion(int iMotion) override;
    void ResetMoveDelta() override {} // a shot keeps its velocity from frame to frame
    void DestroyTargetSlave() override;
    void Initialize() override;
    void OnMove() override;
    void OnAttack() override;
    void OnCollide() override;
    void Release() override;
    void OnCollideTile() override;
    void OnCollideBox() override;
    void OnCollideLanding(CXObj* pObj) override;
    void OnCollideWall(CXObj* pObj) override;
    void OnRotate() override;
    void OnMoveJumpDamaged() override;
    // End of life, run in every frame's draw pass.
    virtual void OnDeactive();
    // The shot's end of its own: it counts as expired (not as a hit) and is removed.
    void Expire(CXObj* pSender);
    // A shot flies on without its shooter, and ends with the object it follows.
    int OnOwnerRemoved() override { return 0; }
    int OnFollowedRemoved() override;
    void OnCheckRelease() override;

    // ---- Interface ----
    void SetDeleteAlpha(int iValue);
    void SetInitialAlpha(int iValue);
    void SetShootTargetHierarchy();
    static float GetBattleShootRateHP(float fAP, int n);
    void SetShootDeactiveHit(CXObj* pShooter);
    void CreateDestroyBoxItems();
    // The falling nuclear bomb's words, shared by the player's detonation and the enemy's strike: it drops
    // in a 1.2 scale, waits 8 ticks hidden, then glides toward fDir (+1 right, -1 left) with its brake.
    void SetNuclearBombShot(float fDir);
    // Follow-up objects at removal, by name (CXShoot_Release.cpp).
    void SetReleaseFX();
    // The flags of the common tail of a follow-up row: copy, module copy, hold last frame, fade value,
    // knock-away halving, share of the shot's velocity.
    struct XReleaseTail {
        bool bCopy = true;
        bool bModules = false;
        bool bHold = true;
        int iFade = 16;
        bool bHalve = false;
        float fShare = 1;
    };
    // Returns the object the knock-away may throw (the copy, else the row's spark).
    CXPlayer* OnReleaseTail(const XReleaseTail& t, CXPlayer* pSpark);
    void SetKnockAway(CXPlayer* p, bool bHalve);
    class CXFx* CreateReleaseSpark(float fFactor);
    void CreateReleaseChips(int iMotion, float fFactor, float fSpeedY);
    class CXFx* CreateBurningWeapon(int iMotion, float fSpeedY, int64_t iLife, int iJumpMax);
    class CXFx* CreateReleaseFx(int iMotion, bool bRotate);
    // A follow-up shot of that type (0 = this shot's side) with this shot's sprite, scale and facing.
    CXShoot* CreateReleaseShot(int iType, int iMotion, PVRTVec3 vPos);
    int GetFrameModuleFade();
    void CopyHitWords(CXShoot* s, bool bRush = true) const;
    // Hero 11's follow-up shots: its hit words without the rush, one hit, no block, no spin, no area check.
    void SetHero11Shot(CXShoot* s, bool bReleaseFX) const;
    void OnReleaseStuck();
    void OnReleaseDebrisBurst();
    void OnReleaseHero49Ground(int iMotion, int iFrame);
    void OnReleaseEnemy17();
    void OnReleaseMeteor(int iType);
    void OnReleaseMeteorFire(int iType);
    void OnReleaseNuclearBlast(int iType);
    void OnReleaseShake(int iTicks, float fVibrate);
    // The target the shot had when its removal began.
    CXObjLink m_pReleaseTarget;

    // ---- Flight and aiming (CXShoot_Flight.cpp) ----
    void OnStraight();
    void OnMissile();
    void OnTraceMissile();
    void OnTrace();
    void OnTwist();
    void OnCurve();
    void OnRotateDelta();
    void OnBoxLaser();
    void SetShootToTarget(CXObj* pTarget, PVRTVec3 vAim, PVRTVec3 vAdd);
    void SetShootToTarget();
    void SetShootBoxClimbExt(CXObj* pShooter, int bRotate, int bForce);
    float GetJumpUpAngle() const;

    // ---- Hit scan and named behaviours (CXShoot_Hit.cpp, CXShoot_Named.cpp) ----
    void OnMoveTarget();
    void OnMovedItems();
    // The zombie bombs' smoke puffs while they run.
    static int OnZombieTrail(CXShoot& s);
    // One contact of the scan with O of group g; iClass is the shot's name class.
    void OnAttackHit(CXPlayer* O, int g, int iClass);
    // Whether a one-side blocking box lets this shot through (open side, shooter close or protected, chance).
    int IsPassingBlockSide(class CXBox* B) const;

    // ---- Landing, animation and drawing (CXShoot_Landing.cpp) ----
    void OnAnimationShoot();
    void SetJumpCount();
    void OnCollideTileShoot() { OnCollideTile(); }
    void OnCollideBoxShoot() {}
    // "Shoot_CollideBottom": two bounces, then the shatter.
    void OnCollideBottom();
    // The two dust puffs of a bounce (and the debris shower of a thrown object).
    void SetBounceDust();

    // ---- Helpers shared by the steps ----
    // A type-619 effect with this shot's sprite (iSprite < 0) or a sprite by id, queued; null without a factory.
    class CXFx* CreateShootFx(int iSprite, int iMotion, PVRTVec3 vPos);
    // A shot of that type (0 = this shot's side) with its sprite and facing, queued; null without a factory.
    CXShoot* CreateSubShoot(int iMotion, PVRTVec3 vPos, int iType = 0);
    // The shot removes itself (message 3) with itself or nobody as sender.
    void RemoveSelf(bool bSelfSender) { OnSendMessage(MSG_REMOVE, bSelfSender ? this : nullptr); }
    // Velocity (x, y) scaled to speed s, z cleared; a still shot stays still.
    void SetStraightSpeed(float s);
    // rand() % n, or 0 for an empty extent (a zero collide size must not divide by zero).
    static int RandMod(int n);
    // Debris spin: with 30 percent y or x (even chance) = rand() % 50, else z = rand() % iZRange + iZOffset;
    // returns whether z was the one chosen.
    static bool SetRandomSpin(PVRTVec3& vSpin, int iZRange, int iZOffset);
    // The common end of a dust piece (sprite 621): it lands, bounces twice, spins, and half of them are drawn
    // as dark silhouettes on their last frame.
    static void SetDustPiece(class CXFx* fx);
    // The common end of a debris fragment: it spins, lands, lives 30 ticks on its last frame and fades.
    static void SetFragment(class CXFx* fx);
    // The sound player's effect volume (1 without a world).
    float EffectVolume() const;

    // =====================================================================================================
    // Record, in declaration order. Members that share a name with an actor word are the shot's own.
    int32_t m_iHitType = 0;
    int32_t m_bHitOwnSide = 0;
    int32_t m_bHitEnemySide = 1;
    int32_t m_bDeactive = 0;
    int32_t m_bLaunchArc = 0;
    int32_t m_bMissile = 0;
    int32_t m_bMissileHoming = 0;
    int32_t m_iMissileEndTick = 0;
    int32_t m_iActiveTick = 0;
    int32_t m_bMissileStraight = 0;
    int32_t m_bMissileDrop = 0;
    float m_fLaunchSpeed = 0;
    int32_t m_bTrace = 0;
    int32_t m_bTraceArrive = 1;
    int32_t m_iTraceTick = 0;
    float m_fTraceTurn = 0;
    int32_t m_bAnimationHold = 0;
    int32_t m_bAnimationEnd = 1;
    float m_fRange = 0;
    int32_t m_iRangeWait = 0;
    int32_t m_bExpired = 0;
    int32_t m_bAddFlatAP = 0;
    int32_t m_iStartTick = 0;
    int32_t m_bNoDamageNumber = 0;
    int32_t m_iHPRateGroup = 0;
    int32_t m_bHitEndFirst = 0; // set on a single-hit shot a guard met: its hit ends it
    int32_t m_bFollowUp = 0;
    int32_t m_iHitFilter = 0;
    float m_fHitHPRate = 0;
    int64_t m_iLifeTick = 0;
    float m_fTraceMissileDir = 0;
    float m_fLaunchAngleScale = 0;
    float m_fLaunchAngle = 0;
    float m_fTraceMissileY = 0;
    PVRTVec3 m_vMissileAim;
    PVRTVec3 m_vFollowMaster{1, 1, 1};
    float m_fFollowFlip = 1;
    float m_fKeepSpeedSign = 0;
    PVRTVec3 m_vRotateDelta;
    PVRTVec3 m_vRotateDeltaInit;
    PVRTVec3 m_vAccelSpeed;
    PVRTVec3 m_vAccel;
    PVRTVec2 m_vAccelLimit;
    float m_fMissileTurn = 0.05f;
    float m_fRotateLimit = 0;
    int32_t m_iRotateTick = 0;
    int32_t m_iGhostKind = 0;
    int32_t m_iItemsState = 0;
    int32_t m_iShooterGroup = 0;
    int32_t m_bHitEndType4 = 0;
    int32_t m_bCollideTile = 1;
    int32_t m_bHide = 0;
    int32_t m_bReleaseFX = 1;
    int32_t m_bBounce = 0;
    int32_t m_bHitShoots = 1;
    int32_t m_iShootMotion = 0;
    int32_t m_iJumpCount = 0;
    int32_t m_iJumpCountMax = 5;
    int32_t m_bJumpCount = 1;
    float m_fSlideSpeed = 0;
    PVRTVec2 m_vJumpReduce{1, 1};
    PVRTVec3 m_vJumpSpeed;
    PVRTVec3 m_vStartMoveDelta;
    int32_t m_iInitialAlphaMode = 0;
    int32_t m_iInitialAlpha = 0;
    int32_t m_iDeleteAlpha = 0;
    int32_t m_iDeleteAlphaMode = 0;
    float m_fDeleteAlphaWork = 0;
    int32_t m_bReleaseSpark = 1;
    float m_fHPCostPerDamage = 0;
    int32_t m_bKeepShadow = 0;
    int32_t m_iHitTick = 0;
    int32_t m_bTwist = 0;
    float m_fTwistRadius = 0;
    float m_fTwistAngle = 0;
    float m_fTwistDelta = 0;
    float m_fStunRate = 100;

    // ---- Actor words that only shots use ----
    float m_fMoveSpeed = 0;  // base horizontal speed kept by Initialize
    float m_fMoveSpeed3 = 0; // the third speed word
    float m_fDirection = 0;  // direction of the last bounce

    // ---- Words the factory and the box rewards add ----
    float m_fBoxReward = 0; // the reward rate of a destroyed box's items (percent)
};
