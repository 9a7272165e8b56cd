// The battle actor: the base of units, bases, boxes, shots, effects, items and the camera object.
// The record, its 45-slot virtual protocol and the frame pipeline; the steps live in CXPlayer_*.cpp by
// concern (set-up, movement, collision, area checks, attack choice, AI).
#pragma once

#include "battle/core/CXObj.h"
#include "battle/core/XAttackDamage.h"
#include "battle/core/XMotionDamage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct XStatePlayer;
struct XAttack;
struct XJoyStickInput;
class CXFx;
class CXShoot;

// The action-step record: state (2 stopped at the target, 4 blocks attacks), counter, limit.
struct XActionStep {
    int32_t iState = 0;
    int32_t iCount = 0;
    int32_t iLimit = 0;
    void Reset() { *this = XActionStep(); }
};

// The abilities an actor's equipment grants it in battle: HP and energy regeneration (on, rate of the
// maximum, period in ticks) and an attack-speed factor of the skill motions.
struct XActorAbility {
    int bHPRegen = 0;
    float fHPRegenRate = 0;
    int iHPRegenPeriod = 0;
    int bEnergyRegen = 0;
    float fEnergyRegenRate = 0;
    int iEnergyRegenPeriod = 0;
    int bAttackSpeed = 0;
    float fAttackSpeed = 1;
};

class CXPlayer : public CXObj {
public:
    // Link slots of m_ppTarget, named by meaning. Slot 1 holds the owner (for a shot or an effect its
    // shooter), slot 9 the object this one is attached to and follows.
    enum {
        ID_TARGET_TARGET = 0,
        ID_TARGET_MASTER = 1,
        ID_TARGET_SLAVE = 2,
        ID_TARGET_STAND = 3, // the platform box stood on or climbed
        ID_TARGET_SHIELD = 4,
        ID_TARGET_TOUCH = 5, // in contact; the drawn attack clip of the hit path
        ID_TARGET_CLIP = ID_TARGET_TOUCH,
        ID_TARGET_SQUAD = 7, // squad leader followed
        ID_TARGET_HIT = 8,
        ID_TARGET_HOST = 9,
        ID_TARGET_COLLIDE = 10, // the body met this frame
        ID_TARGET_SHOOT = 11,
        ID_TARGET_LINK = 12,
        ID_TARGET_MISSILE = ID_TARGET_LINK,
        ID_TARGET_GRAB = 13,
        ID_TARGET_BOX = 14,
        ID_TARGET_COUNT = 15,
    };

    static constexpr float c_fGround = 1728.0f;

    // Class tag for ObjCast.
    using XClassTagOwner = CXPlayer;
    static constexpr uint32_t c_uClassTag = 1u << 0;

    CXPlayer();
    ~CXPlayer() override;

    // ---- Virtual protocol, slots 1 to 14 (CXObj's) ----
    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    void OnCheckRelease() override;
    int OnRemoveLinked(CXObj* pOther) override;
    void IncCurTick() override;
    float SetMotion(int iMotion) override;
    void AddMoveDelta() override;
    void OnCheckTargetSlave() override {}
    void DestroyTargetSlave() override {}
    // ---- Slots 15 to 45 ----
    virtual void Initialize();
    virtual void OnMove();
    virtual void OnAttack();
    virtual void OnAttackCollide();
    virtual void OnCollide();
    virtual void OnVector();
    virtual void Release();
    virtual void OnCollideTile();
    virtual void OnCollideBox();
    virtual void OnCollideLanding(CXObj* pObj);
    virtual void OnCollideWall(CXObj* /*pObj*/) {}
    virtual void OnMoveBase();
    virtual void OnMoveJump();
    virtual void OnGetMsgHit(int iMsg, CXObj* pSender);
    virtual void OnRotate();
    virtual int IsUpgradeStrength(int /*i*/) { return 1; }
    virtual CXObj* OnCreateID(int iEvent, XAttackDamage* pDamage);
    virtual void OnMoveJumpDamaged();
    virtual void OnMoveAnimation();
    virtual void OnMovePlayer();
    virtual void OnMoveAI();
    virtual void OnMoveControl();
    virtual void OnMoveController();
    virtual void OnAnimationPlayer();
    virtual void OnDrawDuplicate();
    // The plain sprite draw and its duplicate, for the actors (vehicles, equipment) without the unit's layers.
    void DrawPlainWithDuplicate();
    virtual void OnDrawPlayerHPBar();
    virtual void OnMotionDead(CXObj* pAttacker, XAttackDamage& damage);
    virtual int IsAnimationAttack(int iMotion);
    virtual int IsAttackEnable(int iIndex, int& bEnabled);
    virtual void OnArmsPlayer() {}
    // The struck body's effects, the shield bearers' guard, the timed guard, the stun and the guard's damage
    // factor (src/battle/damage/CXPlayer_HitFx.cpp).
    virtual void SetParticleMotionHit(int& iOut, CXObj* pAttacker, XAttackDamage& damage);

    // The hit point offset of heroes in some attack motions; other actors leave it unchanged.
    virtual void SetHitPosFromTools(PVRTVec3& vOffset);
    // The anchor offset of a frame of the current motion from its frame 0 (mirrored by the facing and the
    // frame's flip, scaled); the frame, or null when the sprite has none for the motion.
    const struct VXSPRITEFRAME* GetFrameAnchorOffset(int iFrame, PVRTVec3& vOffset) const;
    // Offered drawing helpers no step calls: the frame-anchor point (frame 0: the current one), and the
    // HP bar's point moved by the current frame's offset (flag 1 for a frame of several modules).
    void SetCenterPosFromTools(PVRTVec3& vPoint, int iFrame) const;
    void SetHPBarPosFromTools(PVRTVec3& vPoint, int& bFlag) const;
    int IsListCounted() const override;

    // ---- Link roles ----
    // The owner (a shot's or an effect's shooter, a sign's owner) sits in slot 1; the object this one is
    // attached to and follows sits in slot 9. Where one object is both, both slots are set.
    CXPlayer* GetOwner() const { return m_ppTarget[ID_TARGET_MASTER].As<CXPlayer>(); }
    void SetOwner(CXObj* p) { m_ppTarget[ID_TARGET_MASTER] = p; }
    CXPlayer* GetFollowed() const { return m_ppTarget[ID_TARGET_HOST].As<CXPlayer>(); }
    void SetFollowed(CXObj* p) { m_ppTarget[ID_TARGET_HOST] = p; }
    // What this object does when its owner or the object it follows is removed (both links are already
    // cleared); 1 when it went with it. Each class decides: boxes, shots and effects go with their owner by
    // default, shots fly on without their shooter and end with what they follow.
    virtual int OnOwnerRemoved();
    virtual int OnFollowedRemoved() { return 0; }
    // The install button record of an object that waits to be installed (boxes, the hittable effect); null
    // for every other object.
    virtual struct CXButton* GetInstallButton() const { return nullptr; }

    // ---- Frame step, messages, links (CXPlayer.cpp) ----
    void OnMoveState();
    void OnMoveCheck();
    void SetMoveParams();
    // The frame step's first half that units, boxes and vehicles share: set-up, move, attack boxes, collision.
    void OnTransformMove();
    void SetTargetSlave();
    void ResetTargetSlave() {}
    void InitialTargetSlave() {}
    void CheckReleaseTargetLink(int iState);
    void ReleaseTargetLink();
    static int IsGroupShootOrFx(int iGroup) { return iGroup >= 11 && iGroup <= 13; }
    int IsGroupPlayer() const { return m_iGroup == 9 || m_iGroup == 10; }
    int IsGroupShoot() const { return m_iGroup == 11 || m_iGroup == 12; }
    int GetOpponentGroup() const;
    int GetGroupDirect() const { return m_iGroup == 9 ? 1 : 0; }
    float GetTypeScale() const { return m_iTypeScaleKind == 1 ? 1.3f : 1.0f; }
    void SetPlayerDataSaved();
    // Writes a saved hero's level back into the extended game record (through the world's hook).
    void SetSaveLevel();
    void SetGameMode(float& fValue);
    void SetScaleAdded();
    void CreateAttackType();
    void CreateDefenseType();
    void SetAttackType(int i, float v);
    void SetDefenseType(int i, float v);
    // Sign of facing: +1 facing +x, -1 facing -x.
    float GetDirect() const { return IsFlip() ? -1.0f : 1.0f; }
    void SetFlip(int bFlip) { m_XRenderDESC.bFlip = bFlip; }
    int IsGameStageEnd() const;
    // Whether the stage holds the attacks of this actor's side (enemy after a clear, player after game over).
    int IsSideAttackHeld() const;

    // ---- Set-up from the stat tables (CXPlayer_Setup.cpp) ----
    void SetArmor();
    void SetParam(const XStatePlayer* pRow);
    void OnResetParam();
    void SetAILevel();
    static int GetSpecialUnitRowID(int iType);
    static int GetSpriteID(int iType);

    // ---- Movement (CXPlayer_Move.cpp) ----
    int IsJumpingAir(float fMargin) const;
    int IsJumpingDamage() const;
    int IsJumpingDelta() const;
    int IsJumping() const { return 0; }
    int IsAttackJumpDownCount();
    void SetPlayerJumpMotion();
    void OnMoveHeight();
    void GetVector() {}
    void SetLanding();
    void SetMotionLanding(PVRTVec3 v);
    // The ground y of this actor: the platform top while on one, else 1728 - flying height.
    float GetGroundY() const { return c_fGround - m_fAir; }

    // ---- Collision (CXPlayer_Collide.cpp) ----
    void OnMoveCollide();
    void SetBoxCollide();
    void SetBoxCollide(int i);
    void SetTypeBoxCollide(int i, float& x, float& y, float& w, float& h) const;
    void SetCollide();
    int IsAttackCollideBox() const;
    int IsOBBCollide(CXObj* pOther) const;
    static void SetAttackCollideBody(CXObj* a, CXObj* b, float& ax, float& ay, float& aw, float& ah, float& bx,
                                     float& by, float& bw, float& bh);
    void ResetBoxParam(CXPlayer* pBox);
    int IsEllapsedTile() const { return 0; }
    // The largest extent among the current frame's body boxes (box i, or all for -1) times the x scale.
    float GetBoxCollide(int iKind) const;
    // The frame record of the current motion and frame; null without a sprite or outside its tables.
    const struct VXSPRITEFRAME* GetCurrentFrame() const;

    // ---- Ground and wall contacts of shots and small units (CXPlayer_Ground.cpp) ----
    // Types 143, 145 and 230, or a unit that does not fly and is at most 80 high: others may stand over it.
    int IsEnableUnderUnit() const;
    // 1 while this object's collide rectangle meets the wall's, unless the angle from the wall to this object
    // is below -20 degrees; the angle is written when asked for.
    int IsCollideWall(CXObj* pWall, float* pAngle) const;
    // The super-armour kind in force (0, 1, 4, 5 or 6); until the attack records carry their own, the
    // actor's override word.
    int IsAttackInvincible() const {
        const int k = m_iAttackOverride;
        return k == 1 || k == 4 || k == 5 || k == 6 ? k : 0;
    }
    // The effects of an impact on the ground at P (flash and ring, debris of the stage background with puffs,
    // a spark), shaped by this object's size; nothing above the ground line (P.y 0 counts as on it).
    // bArmLanding arms this actor's landing damage.
    void SetParticleCollideGround(PVRTVec3 vPos, float fDirect, int bFlash, int bPuffs, int iCount, int bDamage,
                                  int bSpark, float fScale, PVRTVec3 vScale);

    // ---- Area checks (CXPlayer_Area.cpp) ----
    void OnCheckArea();
    // A side-owned vehicle box (kind 54 of side 9 or 10): the area keeps it like a unit of its side.
    bool IsSideVehicle() const { return m_iGroup == 7 && m_iBoxKind == 54 && (m_iBoxSide == 9 || m_iBoxSide == 10); }
    void OnCheckAreaHold(struct XBattleWorld& w, CXPlayer* pPlayerBase, CXPlayer* pEnemyBase);
    void OnCheckAreaStageType(struct XBattleWorld& w, CXPlayer* pPlayerBase, CXPlayer* pEnemyBase, float fReach,
                              int iStageType, int bOwnTickBand);

    // ---- Attack choice (CXPlayer_Attack.cpp) ----
    int IsEnableAttackLV(int iIndex, int& bEnabled);
    // Attack i's level gate apart from the target's ice (which opens every level).
    bool IsAttackLVOpen(int i, const XAttack& a) const;
    int GetAttackID(int iMotion);
    int IsEnableAttackID(int iMotion) const;
    int IsEnableAttackCount(int iMotion);
    void CreateAttackAction();
    void SetExAttackParams(int& a, int& b, int& c, int& d, float& fRate, int& iReAttack) const;
    void ResetAttackParam();
    void SetAttackFrameRotateY();
    float GetEnableAttackLengthMax();
    void OnCheckAttackAction();
    void OnCheckAttackDelay();
    void ResetAttackAction(int iMotion);
    int GetAttackCount() const;
    const XAttack* GetXAttack(int i) const;
    // The percent of HP left, 0..100.
    float GetHPPercent() const;

    // ---- AI (CXPlayer_AI.cpp) ----
    int OnMoveTeam();
    void SetTargetBase();
    void SetTargetBackwardSide(CXObj* pOther, float fRadius, int& bBehind, int bUseFrameOffset);
    void SetAttackMoveStop(int bStop);
    // Body radius of the current frame: the greatest of the three body-box depth sizes times the x scale.
    float GetBodyRadius() const;

    // ---- Motion classes (the motion id is the actor's state) ----
    int GetMotionOrCurrent(int iMotion) const { return iMotion < 0 ? GetMotion() : iMotion; }
    int IsAnimationHit(int iMotion = -1) const;
    int IsAnimationGuard(int iMotion = -1) const;
    int IsAnimationDown(int iMotion = -1) const;
    int IsAnimationStandWalk(int iMotion = -1) const;
    int IsAnimationFrameEnd() const;

    // ---- Status timers read by this half (the full step is the status-timer code) ----
    void OnCheckHitCount();
    // Protection for a number of ticks: the switch on and the counter started.
    void SetProtection(int iTicks);
    void ClearProtection();
    void OnCheckAnimation();
    void OnCheckCreateAppear();
    void OnCheckReleaseDisappear();

    // =====================================================================================================
    // Record. Link slots are weak: a slot whose object has been deleted reads null.
    CXObjLink m_ppTarget[ID_TARGET_COUNT];

    // Frame step.
    int m_iBattleTick = 0;
    int m_bCheckRelease = 0;
    PVRTVec3 m_vTransformSaved;
    XRenderDESC m_XRenderDESCSaved;
    int m_bLandedPrev = 0;
    int m_bFrameTouch = 0; // the frame's touch flag
    int m_bFrameFlag = 0;  // the further per-frame flag cleared with m_bLanded
    // Object manager counts.
    int m_bInvincibleSuits = 0;
    int m_bShadowSuits = 0;
    // Left out of the side's unit count; on a 53 shot, the shot that raises a risen enemy at its removal
    // and does not fade as it hops.
    int m_bNotCounted = 0;
    // Set-up from the stat tables.
    int m_iGroupOwner = 0;
    int m_iCreateType = 0; // how it entered the battle: 9 production unit, 0 default, 3 carried-object attack, 11 regenerated, 8 left out of GetListCount
    int m_iStrongLevel = 0;
    int m_iPowerLevel = 0;
    int m_iTypeCopy = 0;
    int m_iTypeOrigin = 0;
    PVRTVec3 m_vScaleBase;
    int m_iFly = 0;
    float m_fGuardValue = 0;
    int m_iVSPlayerIndex = 0;
    int m_iUnitTableKind = 0;
    float m_fShieldRate = 0;
    int m_bLevelBonus = 0;
    int64_t m_fHPMax = 0;
    int64_t m_fDPMax = 0;
    XWatched<int64_t> m_fHP; // watched while dead: the scans pass over the dead
    int64_t m_fAP = 0;
    int64_t m_fDP = 0;
    int64_t m_fLV = 0;
    // Lobby upgrades carried into the battle: values are recomputed from m_fLV on the next step; the
    // second level word of the item-303 support units (type 501).
    int m_bLevelChanged = 0;
    int m_iLevelSecond = 0;
    float m_fUltraRate = 0;
    float m_fAPUpgradeRate = 0;
    float m_fAPRateFirst = 0;
    float m_fAPRateOther = 0;
    float m_fAPRateOther2 = 0; // the rate after m_fAPRateOther (battle item 5)
    float m_fGetUp = 0;
    float m_fAvoidAttack = 0;
    float m_fWeight = 100.0f;
    float m_fWeightInv = 0;
    float m_fCritical = 0;
    float m_fAPAdd = 0;
    // The attack and HP percent bonuses of the stat set-up; the producers of both sides and the stage
    // events write their HP and AP factors into them (a guard's 1.0 is +100 %).
    float m_fAPRate = 0;
    float m_fHPAdd = 0;
    float m_fHPRate = 0;
    float m_fAddScale = 0;
    int m_iBmpPartsID = 0;
    // The row's guard rate: the chance in percent that a hit is guarded (the hit path's guard rolls).
    float m_fGuard = 0;
    // The row's low guard rate: non-zero lets the unit take the low guard (motion 31) against low and air hits.
    float m_fGuardBottom = 0;
    float m_fGuardAttack = 0;
    float m_fGuardAttackCount = 0;
    float m_fBossScale = 1.0f;
    int m_iDropCount = 1;
    const XStatePlayer* m_pXStatePlayer = nullptr; // not owned; the loader's storage never moves
    float m_fMoveHeight = 0;
    PVRTVec3 m_vJumpStart;
    PVRTVec3 m_vHomePos;
    int m_iTypeScaleKind = 0;
    int m_iListedType = 0; // the word after m_bReAttackScaleOnly set with it
    float m_fTargetParam = 0;
    int m_iLinkedHero = 0; // hero number whose saved entry a linked type reads
    int m_iCollideTypeSaved = 0;
    float m_fAttackMin = 0, m_fAttackMax = 0;
    float m_fHPThreshold[4] = {};
    int m_bStartDead = 0;
    int m_bKeepMotion = 0;
    int m_bNoRun = 0;
    int m_bSetupDone = 0; // the flag word set to 1 after events 0 and 67
    float m_fAirSaved = 0;
    int m_iAILevel = 0;
    // Saved twins (SetPlayerDataSaved).
    PVRTVec2 m_vCollideScaleSaved;
    int64_t m_fAPSaved = 0, m_fDPSaved = 0;
    float m_fSpeedWalkSaved = 0, m_fSpeedRunSaved = 0;
    float m_fAPAddSaved = 0, m_fAPRateSaved = 0;
    float m_fMoveHeightSaved = 0;
    float m_fAPRateFirstSaved = 0;
    // Movement.
    float m_fJumpAngle = 0;
    float m_fFallAngle = 0;
    int m_bJumpHigh = 0;
    int m_bJumpLand = 0;
    float m_fJumpSide = 0;
    float m_fJumpSideSpeed = 1.0f;
    int m_bGravity = 1;
    int m_bLanded = 0;
    int m_bLanded2 = 0; // the second landing flag
    float m_fJumpSpeedUp = 3.5f;
    float m_fJumpSpeedDown = 2.0f;
    PVRTVec3 m_vWalkDelta;
    int m_bRotatePath = 0;
    XWatchedFloat m_fAir; // flying height; a base stands at y = 1728 - this
    int m_iBusterSuitsState = 0;
    int m_iMechanicID = 0;
    int m_iLandBounce = 0;
    int m_iLandWait = 0;
    float m_fFloorY = 0;
    float m_fFloorZ = 0;
    float m_fFloorZOffset = 0;
    XWatched<int> m_iFloor; // 1 on a box top; watched, as a top may split an attack
    float m_fJumpSpeed = 0;
    float m_fJumpStep = 0;
    float m_fFallStep = 0;
    XMotionDamage m_XMotionDamage;
    int m_iHitMotionPending = 0; // the word after the record, saved and restored with it
    int m_bJumpStop = 0;         // pending stop of the arc
    int m_bJumpDownCount = 0;    // jump-down count switch
    int m_iJumpDownCount = 0;
    float m_fScriptScratch = 0;   // the float word beside it
    int m_iLandFrame = 0;         // stored landing frame (set by attack scripts)
    int m_bPlatformLanding = 0;   // platform-landing flag of attack scripts
    float m_fChaseRate = 0;       // chase percent of the arc (stat-row column)
    float m_fJumpGravityRow = 0;  // jump gravity of the arc (stat-row column)
    int m_bCollideEnableSuspended = 0;
    // Collision.
    int m_bCollideEnable = 1;
    int m_bCollideEnable2 = 1;
    int m_bGroundCollide = 1;
    int m_bGroundSnap = 1;
    int m_bBodyCollide = 1;
    int m_bBodyPass = 0;    // it blocks against bodies but is never a blocker (a charge that pushes through)
    int m_bGhost = 0;
    int m_bNoPushBack = 0;
    int m_bCollideFromBox = 1;
    int m_bCollideFromAttack = 0;
    int m_bBodyTouchAir = 0;
    int m_bPushed = 0;
    int m_bBoxCollide = 1;
    int m_iBoxCollideType = 0;
    PVRTVec4 m_vBoxCollideType;
    int m_bRunner = 0;
    int m_iRunnerTick = 0;
    // The unit's class, set per type by the factory: 1 and 2 machine bodies (1 never grabbed, 2 only by unit
    // 50; neither burns, takes a shock nor jumps back), 2 and 3 the master classes (3 the heroes whose blows
    // spray by motion), 0 the other living bodies. An effect made of a body or a shot carries its type id here.
    int m_iPlayerType = 0;
    int m_bFloorJump = 0;
    int m_iFloorTick = 0;
    int m_iFloorTickLimit = 0;
    int m_iHitState = 0;
    int m_bAttackStop = 0;
    PVRTVec4 m_vAttackBox[2];
    PVRTVec4 m_vBodyBox[3];
    // The x reach of the body boxes (XBodyReach.h), made again wherever the boxes are written.
    XWatchedFloat m_fBodyReachX;
    float m_fLandingValues[4] = {}; // per-frame landing values cleared by the ground step
    // Box roles, set by the box classes (group 7) and read by the platform and blocking steps.
    int m_bBoxPlatform = 0;
    int m_bBoxOpen = 1;
    int m_bBoxWall = 0;
    int m_bBoxBlocking = 1;
    int m_bBoxAttackable = 0;
    int m_bBoxClaimed = 0;
    int m_bBoxLevel = 0;
    int m_bBoxDropRiders = 0;
    int m_iBoxSide = 0;
    // The group whose actors may hit the box (0 = every group): the box's own target group, for a side
    // base the opposing units.
    int m_iBoxAttackerGroup = 0;
    float m_fBoxTopOffset = 0;
    // Area checks.
    int m_iCriticalBuffTick = 0;
    int m_iCriticalBuffTickMax = 300;
    int m_iAdvanceDivisor = 0;
    int m_iInvincible = 0;
    int m_iInvincibleMax = 0;
    int m_bAttackTouch1 = 0;
    int m_bAttackTouch2 = 0;
    int m_bAreaBack = 0;
    int m_bAreaPush = 0;
    int m_bAreaCheck = 1;
    int m_iProduceKind2 = 0;
    int m_iProduceKind = 0;
    int m_iSpawnTag = 0;
    int m_iSlowCount = 0; // the slow-down counter: started by a recent hit, run by the hit-count step to 360
    int m_bInArea = 0;
    float m_fAdvanceLine = 0;
    float m_fSpeedWalk = 0;
    float m_fSpeedWalkBase = 0;
    float m_vCheckAreaPos = 0;
    // Bases: the quest's move of the check area (its shift and the forward flag).
    float m_fCheckAreaShift = 0;
    int m_bCheckAreaForward = 0;
    float m_fFormationOffset = 0; // offset from the squad leader
    int m_bShotOut = 0;
    int m_iShotKind = 0;
    // Attack choice.
    int m_iAttackMotion = 0;
    int m_bReAttackScaleOnly = 0;
    // The three waiting phases; a mechanic's attack chosen while it stands, its end-of-attack wait and its
    // attack chosen while it moves are the before-delay, the after-delay and the pause.
    int m_iAttackDelayInit = 0;
    int m_iAttackDelayAfter = 0;
    int m_iAttackPause = 0;
    int m_iAttackDelayDone = 0;
    int m_bAttackReady = 0;
    int m_iNextMotionLoop = 0;
    int m_iAttackMotionContinue = 0;
    int m_bScriptStop = 0;
    int m_bMoveStop = 0;
    float m_fView = 0;
    float m_fAttackDistUsed = 0;
    float m_fAttackRangeScale = 0;
    int m_bTargetBarricade = 0;
    int m_bFirstContact = 0;
    int m_iSuitsSkillCount = 0;
    int m_bBusterSuits = 0;
    int m_iAttackHoldTick = 0;
    int m_bCombo2 = 0;
    float m_fAttackRateAdd = 0;
    int m_iAttackFinishMotion = 0;
    int m_iSuitsHulkModeTick = 0;
    int m_bCombo3 = 0;
    float m_fAttackForceDist = 0;
    int m_iAttackForceMotion = 0;
    int m_bAttackAll = 0;
    std::unique_ptr<int32_t[]> m_piAttackAction; // pairs per attack: unlocked, re-attack counter
    int m_iAttackActionCount = 0;
    std::map<int32_t, int32_t> m_mapAttackID;
    int m_iPartsKind = -1;
    float m_fDelayRate[6] = {1, 1, 1, 1, 1, 1};
    int m_iItemStateGrab = 0; // the second item state word that IsEnableStateGrabbed also tests
    int m_iBuffUnlock = 0;    // buff word: unlock-all of IsEnableAttackCount
    int m_iBuffUnlock2 = 0;   // the second buff word of the unlock test
    int m_bIced = 0;          // frozen by the freezing battle item
    int m_bHoldArea = 0;      // area-hold flag
    int m_iDownContactCount = 0;
    int m_iCountdown = 0; // the further countdown word of the cool-down check
    // AI.
    float m_fAttackStopDistBox = 0;
    int m_bApproach = 1;
    float m_fAttackStopDist = 0;
    float m_fTeamOffset = 0;
    // The hold that the production buttons and the scene give a unit, with its countdown (run by
    // OnCheckHitCount): while the countdown is above 1 a held unit neither approaches nor chooses attacks.
    int m_bHoldPosition = 0;
    bool IsHoldingPosition() const { return m_bHoldPosition != 0 && m_iHoldPositionTick > 1; }
    float m_fSpeedRun = 0;
    float m_fSpeedRunBase = 0;
    XActionStep m_XActionStep;
    int m_iControlTick = 0; // the 60-frame control counter
    int m_bFloorClimb = 0; // the climb word of a platform
    // Motions.
    int m_iNextMotion = 0;
    int m_iNextMotionLand = 0;
    int m_iNextMotionAfter63 = 0;
    int m_iNextMotionFrame = 0;
    int m_iNextMotionJump = 0;
    int m_bMoveBackward = 1;
    int m_bMoveBackward2 = 1; // the word after it
    int m_iWalkStopDelay = 0;
    int m_bAttackLoop = 0;
    int m_bAttackHold = 0;
    int m_iAttackEndFrame = 0;
    float m_fMotionSpeed = 0;
    int m_iTintEffect = 0;       // effect selector of the tinted core pass (96 for mechanical bodies, 95 for 148)
    int m_iTintEffectNormal = 0;
    int m_bTintEffectSwitch = 0;
    int m_bJumpFlag = 0; // the jump flag set by ResetAttackParam
    float m_fScriptWords[6] = {};
    // Drawing.
    PVRTVec4 m_vColourPass;
    int m_iColourBlend = 0;
    int m_iDupBlend = 0;
    int m_iDupBlend2 = 0;
    int m_iGlowTick = 0; // the background glow behind the actor, counting from 1 (its death clears it)
    int m_bDupColour = 0;
    PVRTVec4 m_vDupColour;
    int m_bVisible = 1;
    int m_iBossFlag = 0;
    int m_bBlink = 0;
    float m_fSuitsLifeMax = 0; // the larger of full HP and the suit life: the bar's full value, full HP on revert
    float m_fSuitsLife = 0;
    PVRTVec2 m_vHPBarScale{0.25f, 0.25f};
    float m_fHPBarOffsetY = 10.0f;
    PVRTVec4 m_vTintColour;
    PVRTVec4 m_vTintColourWork;
    PVRTVec4 m_vTintParams;
    int m_iTintMode = 0;
    int m_bDrawUnflipped = 0;
    PVRTVec4 m_vColorBlink[2]; // the current colour pair that a selection effect makes blink
    PVRTVec4 m_vColorSaved;
    // Status timers.
    int m_iDPRefillTick = 0;
    int m_iHitCountTick = 0;
    // Parts and carried objects.
    int m_iPartsTick = 0;
    float m_fPartsHP = 1.0f;
    float m_fPartsHPMax = 1.0f;
    // Bases and camera.
    int m_iSideIndex = 0;      // side of the actor; the base index for bases
    PVRTVec3 m_vTransformInit; // a base's home position (x used)
    int m_bSaveLevel = 0;      // a saved hero: set when a player unit becomes the render camera's main slot 0
    int m_bKeepLinked = 0;     // removing this object does not remove the objects linked to it
    float m_fGrabDepth = 0;    // depth saved while held in a grab
    int m_bFollowHost = 0;     // an attached unit follows its host (slot 9)
    int m_iMirror = 0;         // mirror value of the follow
    int m_bSameFacing = 0;     // the follower takes the host's facing (else the opposite)
    int m_bHoldWord = 0;       // hold word read by the facing rule on the target
    int m_bGrabFollow = 0;     // a held unit takes its holder's position
    // Attack and defence types of the damage test.
    std::unique_ptr<float[]> m_pAttackType;
    std::unique_ptr<float[]> m_pDefenseType;

    // ---- Words used by derived objects, the hit path and the effects ----
    int m_bJumpRequest = 0;
    int m_bJumpTaken = 0;
    int m_bCurveFall = 0;
    int m_bJumpHold = 0;
    int m_bJump = 0;
    int m_bEnable = 1;
    int m_bCollideBody = 1;
    int m_bBlockShoot = 1; // takes part in shot collisions (the camera object and some boxes clear it)
    int m_bCollideBox = 1;
    int m_bDeactiveHit = 0;
    int m_bAttackHit = 0;
    int m_iLandFlag = 0;
    float m_fDrawClipWidth = 0;
    float m_fAttackReach = 0;
    int m_iDropGroup = 0;
    int m_iDropTargetGroup = 0;
    int m_iHitFxCount = 0;
    int m_bHitFxFull = 0;
    int m_bProtect = 0;
    int m_bLinkAlive = 0;
    int m_bFlashDuplicate = 0;
    int m_bDraw = 1;
    int m_iShowTick = 0;
    int m_iTypeInit = 0;
    int m_iPoseKind = 0;
    int m_iArriveTick = 0;
    int m_iActionCount = 0;
    int m_iActionTick = 0;
    int m_iDyingTick = 0;
    int m_bFrozenPose = 0;
    int m_bFaceMove = 0;
    // Set with each counted hit and cleared as the combo drops (m_iComboTick back to 0, 90 ticks after the
    // last): the combo counter effect follows the unit's count while it is set.
    int m_bComboRun = 0;
    int m_iActionState = 0;
    int m_iCreatorGroup = 0; // shots: group of the object that made the shot (7 = a box)
    int m_bCostume = 0;
    int m_iCostumeIndex = 0;
    int m_iCostumeVariant = 0;
    // Stage-table words of a placed or produced unit: bonus words 14-16 (applied once, then kept),
    // size value and factor of the size rule, and the movement-pattern values.
    PVRTVec3 m_vStageParams;
    int m_bKeepParams = 0;
    float m_fSizeAdd = 0;
    float m_fSizeScale = 1.0f;
    float m_fGuardRange = 0;
    int m_iGuardHold = 0;
    int m_bAttackOwnSide = 0;
    int m_bAttackBoxes = 0;
    float m_fHoldValue = 0;
    int m_bHopStart = 0;
    int m_bBodyOutTile = 0;
    PVRTVec3 m_vCarry;
    int m_bColoredAlpha = 0;
    int m_bAttackStop2 = 0;
    int m_bNoGrab = 0;
    int m_bNoGrabEx = 0;
    int m_bNoGrabAnimation = 0; // as a grabber it takes no victim in hit motions 32 to 34
    int m_bNoJumpBack = 0;      // never steps back nor jumps back
    int m_bNoFireElectric = 0;  // takes no fire or electric state
    int m_bGuardQuarter = 0;    // strong guard: guarded damage halved again, a rarer guard roll
    float m_fHoldRange = 0;     // non-zero: no jump back
    int m_iThrowKind = 0;
    int m_bInvincible = 0;
    int m_iAttackOverride = 0;
    int m_bBooster = 0;
    int m_iBoosterTick = 0;
    int m_iShieldKind = 0;
    int m_bBlocked = 0;
    int m_bCollideUnits = 0;
    int m_iCountTick = 0;
    int m_bDeathFx2 = 0;
    int m_bHitDown = 0;
    int m_iCreateAppearTick = 0;
    int m_iCreateAppear = 0;
    int m_bChaseTarget = 0;
    int m_iAttackWaitMoveKind = 0;
    float m_fMechanicReach = 0;
    int m_bAttackDown = 0;
    int m_bAttackRush = 0;
    int m_bAttackShoots = 0;
    int m_bHitDeadRule = 0;
    int m_iCarryWord = 0;
    float m_fDamagedMotion = 0;
    int m_bDeathFx = 0;
    int m_bShootProof = 0;
    int m_bTargetLock = 0;
    float m_fMechanicHitAP = 0;
    float m_fRideMaxHP = 0;
    int m_bNoCounter = 0;
    int m_bHitDisabled = 0;
    int m_iSuitsShield = 0;
    int m_iAttackCombo = 0;
    int m_iAttackComboDelay = 0;
    int m_bAttackComboUsed = 0;
    int m_bShootPass = 0;
    int m_iSuitState = 0;
    float m_fAttackRateBase = 0; // the suit's attack rate that a carrying shot restores
    int m_bShieldOn = 0;
    int m_iCopyKind = 0;
    int64_t m_iHitWait = 0;
    int m_bFreezeDrop = 0;
    int m_bDropPlaced = 0;
    int m_bAttackSpecial2 = 0;
    int m_iHoldState = 0;
    int64_t m_iHitWait2 = 0;
    int m_bAttackSpecial3 = 0;
    int m_bPowerState5 = 0;
    int m_bPowerState1 = 0;
    int m_bPowerState2 = 0;
    int m_bDrawAttackDistance = 0;
    int m_bTraceTarget = 0;
    int m_bControlReady = 0;
    float m_fAttackRate = 0;
    float m_fDamageRate = 0;
    float m_fMinAP = 0;  // a unit's AP when it mounts a vehicle; a shot's AP floor and kept AP
    float m_fRideHP = 0; // the float word after it: a unit's HP when it mounts, a shot's kept HP
    int m_bWeaponTake = 0;
    int m_iDropValue = 0;
    int m_iDropLife = 0;
    int m_iTypeSwap = 0;
    int m_iDeathType = 0;
    int m_iItemTouch = 0;
    int m_bItemTouchEx = 0;
    int m_bItemEffect1 = 0;
    int m_bItemEffect2 = 0;
    int m_bItemEffect3 = 0;
    int m_bDropUnit = 0;
    float m_fHitChance = 0;
    float m_fShieldValue = 0;
    int m_bAttackSpecial = 0;
    int m_iShieldHitCount = 0;
    int m_iHitGuard = 0;
    int m_bAttackDown2 = 0;
    int m_iFreezeWord = 0;
    int m_iAttackLoop = 0;
    float m_fAttackReachLeft = 0;
    int m_iBoxContact = 0;
    float m_fFreezeScale = 0;
    // The lighter tint the disappearance fades into (the second colour of a produced unit, the release
    // colour of a freed enemy pilot).
    PVRTVec4 m_vTintColourRelease;
    int m_bFollowMaster = 1;
    int m_iHitFlash = 0;
    int m_iHitFlashKind = 0;
    int m_iHitCount = 0;
    int m_bSkipTarget = 0;
    CXObjLink m_pHoldObj;
    PVRTVec3 m_vMoveDir;
    int m_iTargetCount[6] = {};
    int m_iLaunchState = 0;
    int m_bBackAttack = 0;
    int m_bMoveJumpDamaged = 0; // the unit flies from a damaged move
    int m_bNoWeightRoll = 0;
    int m_bControlTarget = 0;
    int m_bEnableHit = 1;
    int m_bCollideLanding = 1;
    int m_bEnableHitOnLanding = 0;
    PVRTVec2 m_vDrawAttackClip;
    int m_iHitFlashTick = 0;
    int m_iHitObjectTick = 0;
    int m_iHitObjectTick2 = 0;
    int m_iHitPierceTick = 0;
    int m_iHitShootTick = 0;
    int m_iDownBounce = 0;
    int m_iPowerTick = 0;
    int m_iPowerTicks = 0;
    int m_bSpecialModeA = 0;
    int m_bNoHitReaction = 0;
    int m_bActive = 1;
    int m_bDrawReady = 0;
    int m_iGuardArmour = 0;
    int m_iMotionAfter = 0;
    int m_iMotionJumpAttack = 0;
    int m_iDisappearHit = 0; // 1: the attack also takes objects that are disappearing
    int m_bHitTaken = 0;
    int m_bComboCount = 1; // this unit's hits count toward a combo
    int m_iComboCount = 0;
    int m_iComboTick = 0;
    int m_iXPartsSaveFlag = 0;
    int m_bThrown = 0;
    int m_iAttackerMotion = 0;
    float m_fDamagedAPDelay = 0;
    int m_bItemHitOnly = 0;
    int m_bAIStop = 0;
    int m_bReverted = 0;
    int m_bStunImmune = 0;
    // Shield-break events armed: 1 by a charged shield item, 2 by the freeze over a shielded unit; a hit
    // that takes the shield below a quarter of its maximum uses one and marks the shield broken.
    int m_iShieldBreakCount = 0;
    int m_bShieldBroken = 0;
    int m_bInvincibleOnHit = 0;
    int m_bInvincibleOnHitUsed = 0;
    int m_iUnitGrade = 0;
    int m_iPartsFxStep = 0;
    int m_bAttackNoGuard = 0;
    int m_iReflectWord = 0;
    int m_iReflectTick = 0;      // protection: hits do no damage while set
    int m_iReflectHoldTick = 0;  // protection counter, with its length
    int m_iReflectHoldTicks = 0;
    int m_bFullDamageInMode = 0;
    int m_bAlwaysCritical = 0;
    int m_bRotateDelta = 0;
    int m_iHitAttackMotion = 0;
    int m_iGuardPowerTick = 0;
    int m_bHoldFirstFrame = 0;
    int m_bWalkStep = 0;
    int m_bRunStep = 0;
    int m_bBackWalkStep = 0;
    int m_bGuardHold = 0;
    int m_iGuardLoops = 0;
    int m_bGuardTurn = 0;
    // The guard-break stun a crushing box or a dodge starts: its running step (from 1) and its length (30
    // when 0).
    int m_bGuardBoxHit = 0;
    int m_iGuardBoxTick = 0;
    float m_fPartsZeroBreak = 0;
    float m_fPartsLock = 0;
    int m_bGrabEnable = 0;
    int m_bJumpBox = 0;
    int m_iBackWalkStop = 0;
    PVRTVec3 m_vScaleKeep;
    int m_bNoCombo = 0;
    int m_bCriticalReceived = 0;
    int m_iAttackDownHit = 0;
    int m_bToolBoxes = 0;
    int m_iColorCodeBase = 0;
    int m_iVehicleSkin = 0;
    int m_iReleaseTick = 0;
    int m_iDefenceType = 0;
    int m_bAttackReactionSoft = 0;
    int m_bReactSoft = 0;
    int m_bAttackReaction = 0;
    int m_bResetMotionDamage = 0;
    int m_bGuard = 0;
    int m_iGuardTicks = 0;
    int m_iNoGuardTick = 0;
    int m_bArmourPierced = 0;
    int m_iMountKind = 0;
    int m_iSideInfo = 0;
    float m_fSuitsLifeBonus = 0; // the suit life given, kept beside the one hits use up
    int m_bItemAttack = 0;
    int m_bHulkMode = 0;
    int m_iInfected = 0;
    int m_iStun = 0;      // stun state: 1 just stunned, then the steps of the stun; 0 none
    int m_iStunTick = 30; // the stun's length in steps (back to 30 when a stun ends)
    float m_fBusterSuitsAPRate = 0;
    int m_bMechanicMode = 0;
    int m_iRebirthCount = 0;
    int m_iDeadCount = 0;
    int m_iRebirthGroup = 0;
    int m_iConvertLock = 0;
    int m_bSpecialModeB = 0;
    int m_iJumpCount = 0;
    int m_bJumpRun = 0;
    int m_bShowHPBar = 0;
    int m_iHPBarStyle = 0;
    float m_fHPBarScale = 0;
    int m_iRageTick = 0;
    int m_bStageTarget = 0; // one of the stage's listed target units
    int m_bHPFloor = 0;
    int m_bSkipEmptyHit = 0;
    int m_iBlockEvery = 0;
    float m_fBoxMechanicReduce = 0;
    int m_iAttackPhase = 0;
    int m_iAirDamageTick = 0;
    int m_bAttackEntry = 0;
    int m_bAttackStep = 0;
    int m_bLandingDamage = 0;
    int m_bItemShield = 0;
    int m_bBoss = 0;
    int m_bBoss2 = 0;
    int m_bBoss3 = 0;
    int m_iBossCode = 0;
    int m_iAIPauseTick = 0;
    // The unit the battle camera follows.
    bool IsCameraUnit() const;
    int m_bGrabAttack = 0;
    int m_iGrabAttack = 0;
    float m_fMaxShieldHP = 0;
    float m_fShieldHP = 0;
    float m_fHitDamage = 0;
    float m_fGuardDamageRate = 0;
    float m_fKnockBackRate = 0;
    float m_fRunSpeedMode = 0;
    float m_fAPRateMin = 0;
    float m_fAPRateMax = 0;
    float m_fDamagedRate = 0;
    float m_fBaseAP = 0;
    float m_fBaseHP = 0;
    float m_fHPBeforeHit = 0;
    float m_fGuardPower = 0;
    float m_fGuardPowerMax = 0; // from the stage's unit record; the guard power refills toward it
    int m_iTransformType = 0;
    int m_iSuitsLifeType = 0;
    int m_iTransformTick = 0;
    int m_iTransformWord = 0;
    int m_iConvertBlock = 0;
    float m_fGuardRateOverride = 0;
    float m_fBlockingRate = 0;
    float m_fDownRate = 0;
    int m_iCounterHits = 0;
    int m_bBreakReflect = 0;
    int m_iAttackLoopCount = 0;
    float m_fRecoilDistance = 0;
    float m_fJumpWord = 0;
    int m_bDownVariant = 0;
    PVRTVec4 m_vColor;
    int m_iColorCode = 0;
    int m_iDrawStyle = 0;
    int m_iDrawStyleBase = 0;
    int m_bDrawStyleHit = 0;
    float m_fSpeedReduce = 0;
    int m_iSpeedReduce = 0;
    float m_fJumpCarry = 0;
    float m_fJumpAccel = 0;
    float m_fJumpAccel2 = 0;
    int m_bForceCritical = 0;
    int m_bCriticalHit = 0;
    int m_bStatusHit = 0;
    float m_fGuardBreak = 0;
    PVRTVec3 m_vAttackAction;
    CXObjLink m_pBossLink;
    CXObjLink m_pLastHit;
    CXObjLink m_pLinkObj;
    int m_iStageShotGuard = 0;
    int m_iStageHitRule = 0;
    int m_iBoxKind = 0;
    // Words the stage's scene script writes on its actors; their effect lies with the unit's own steps.
    int m_bSceneScripted = 0;   // matched as a boss variant once
    int m_bSceneStrong = 0;     // the strong flag
    int m_bSceneMove = 0;       // the move flag of a scripted walk or flight
    float m_fSceneSizeFlag = 0; // the size flag (1.0 once resized)
    float m_fSceneSpeed[2] = {}; // the two speed modifiers

    // =====================================================================================================
    // Second half: attack collision, joystick control, helpers, motions, script dispatch, drawing, status
    // timers, death, creation events, equipment, appearance hooks.

    // ---- Attack collision (CXPlayer_AttackCollide.cpp) ----
    void SetAttack();
    void SetCreateAttackCollide();
    void SetTypeAttackCollide(int iIndex, float& x, float& y, float& w, float& h) const;
    int IsAttackCollide(int iIndex, CXObj* pVictim, int iType);
    int IsDrawAttackEnableDistanceUnit(float& fDist, int& iFrame) const;
    int IsDrawAttackEnableDistanceType() const;
    void SetDrawAttackClipSize(PVRTVec4& vClip) const;

    // ---- Joystick control (CXPlayer_Controller.cpp) ----
    void SetControllDirect();
    int GetDirectFromDelta() const;
    // Touch step of the hero's five pad regions (CXPlayer_ControlButtons.cpp); no step of the battle runs it.
    void OnMoveControlButtons();
    void OnMoveControlSkillCombo() {}
    void OnMoveAIController();

    // ---- Attack helpers and size buffs (CXPlayer_Helpers.cpp) ----
    void OnCheckAttackScale();
    void SetAPRateRecompute();
    int IsAttackDownMotionDisable(int iMotion);
    int IsAttackCollideBodyMotion(int iMotion) const;
    int IsAnimationAttackHoldGrab(int iMotion, int& bHold) const;
    int IsAnimationAttackBase(int iMotion) const;
    int IsAnimationAttackJump(int iMotion) const;
    int IsAnimationAttackInvalidate() const;
    int IsAttackMotionUseWeapon() const;
    int IsEnableStateGrabbed(CXObj* pBy) const;
    int IsAttackSPEnable(float fCost);
    int IsPlayerTypeMaster() const { return m_iPlayerType == 2 || m_iPlayerType == 3; }
    int IsWeightHeavyUnits() const;
    void SetAttackMaxDistForScale(float& d) const;
    void SetAttackSpecial(int bOn);
    int GetAttackBaseID() const { return 10; }
    int GetGrapCount() const;
    int IsAttackBossExcept(int iMotion) const;
    int IsAnimationAttackToBoxBase(int iMotion) const;
    int IsAttackJumpDownStopReAttack(int iMotion) const;
    int IsAttackBlockingMotion();
    int IsAttackCountDisable();
    int IsAttackEnableDirection(CXObj* pTarget);
    int IsActivatedUltraPower() const;
    void SetGuardDamagedMotion();
    int IsEnableAnimationGrabLost() const;
    int IsAttackSkillUseLV(int i) const;
    int IsAttackSkillUsePartsLV(int i) const;
    static int IsAttackEnableGroupUnit(const CXPlayer* p) { return p && p->m_fAPRate >= 2 ? 1 : 0; }
    int IsShootEnableGroupUnit(const CXPlayer* p) const;
    void SetAttackMinMaxDistForScale(float& a, float& b) const;
    void SetAttackMotionEnable(CXObj* pBy, float& v) const;
    // Helpers no step calls: a boss base's combo roll on the first frame of a motion, and the attack
    // power of a target kept for later (its levelled AP, or the AP of its attack 10; a box's own).
    void SetAttackComboRate(int iMotion);
    void SetTargetAPSave(CXPlayer* p);
    float m_fTargetAPSave = 0;
    int IsAttackSpecial(int iMotion);
    void SetPlayerMissileTarget() { OnCreateID(ID_CREATE_UI_SHOOT02_BAT, nullptr); }
    int IsAttackEnableSkillCoolTime(int /*i*/) const { return 1; }
    void OnCheckStateAgilitySpeedMove();
    int GetAttackDamagedID(int /*i*/) const { return 0; }
    int SetPlayerHitMotionContinue() { return 0; }
    // Hooks that the attack scripts may fill; empty here.
    void SetAttackCriticalEnable() {}
    void SetAttackCriticalIncrease() {}
    void SetCollideAttack() {}
    void SetAttackCoolTime() {}
    void SetAttackCoolTimeMax() {}
    void SetAttackGuardCrush() {}
    void SetAttackComboFrameDelay() {}
    void SetFinishAttackID() {}
    void OnCheckStateLeader() {}
    void OnCheckStateAgilitySpeedAttack() {}
    void OnMoveControlCombo() {}
    void OnMoveControlComboAir() {}

    // ---- Motions (CXPlayer_Motion.cpp) ----
    void StartNextMotion();
    // Starts a queued motion word and clears it; 0 when none was queued.
    int StartQueued(int& iQueued);
    void SetFallCheck();
    int IsSteered() const;
    int IsAnimationStandRun(int iMotion = -1) const;
    int IsAnimationJump(int iMotion = -1) const;
    int IsAnimationJumpFrontBack(int iMotion = -1) const;
    int IsAnimationAttackAir(int iMotion = -1) const;
    int IsAnimationAttackDash(int iMotion = -1) const;
    int IsAnimationAttackDelay(int iMotion = -1) const;
    int IsAnimationAttackWait(int iMotion = -1) const;
    int IsAnimationGuardCrush(int iMotion = -1) const;
    int IsAnimationDamage(int iMotion = -1) const { return IsAnimationHit(iMotion); }
    int IsAnimationHitBase(int iMotion = -1) const;
    int IsAnimationHitAir(int iMotion = -1) const;
    int IsAnimationHitObject(int iMotion = -1) const;
    int IsAnimationGrab(int iMotion = -1) const;
    int IsAnimationGetUp(int iMotion = -1) const;
    int IsAnimationLieDown() const;
    int IsAnimationLanding(int iMotion = -1) const;
    int IsAnimationAir(int iMotion = -1) const;
    int GetAttackContinueFrameEnd() const;
    // Dormant members of the motion family (no step of the battle calls them).
    int SetMotionObject(int& iMotion);
    void SetMotionDead(int& iMotion);
    void SetAnimationEndFrame() { m_iFrameStepTick = 0; }
    int GetAnimationNumerFromDelta() const;
    void OnAnimationAttack() {}
    void OnCreateFxAnimationPlayer() {}
    void OnCreateFxAnimationEnemy() {}
    void OnCreateFxMotionBlur() {}
    void SetTargetAnimation(int /*i*/) {}
    void SetChangedMotionAir(int& /*iMotion*/) {}
    void SetPlayVoice(int /*a*/, int /*b*/, int /*c*/) {}
    // The frame time of the current frame in logic steps (bOverride: with the frame-time override).
    float GetFrameTime(int bOverride) const;

    // ---- Attack-script dispatch (CXPlayer_Scripts.cpp) ----
    enum { SCRIPT_NONE = 0, SCRIPT_PLAYER = 1, SCRIPT_ENEMY = 2 };
    // One row of the dispatch table: script family, its number and the id-check argument.
    struct XAttackScriptRow {
        int iFamily;
        int iNumber;
        int iCheck;
    };
    using AttackScript = void (CXPlayer::*)(int iCheck);
    static XAttackScriptRow GetAttackScriptRow(int iType);
    // The script of a family and number; null while it is not written yet.
    static AttackScript GetAttackScript(int iFamily, int iNumber);
    // The attack scripts of the hero and enemy families (written with their subsystems; the dispatch reaches
    // them through its table). Scripts without an id check ignore the argument.
    void SetPlayerAttack01(int iCheck);
    void SetPlayerAttack02(int iCheck);
    void SetPlayerAttack03(int iCheck);
    void SetPlayerAttack04(int iCheck);
    void SetPlayerAttack05(int iCheck);
    void SetPlayerAttack06(int iCheck);
    void SetPlayerAttack07(int iCheck);
    void SetPlayerAttack08(int iCheck);
    void SetPlayerAttack09(int iCheck);
    void SetPlayerAttack10(int iCheck);
    void SetPlayerAttack11(int iCheck);
    void SetPlayerAttack12(int iCheck);
    void SetPlayerAttack13(int iCheck);
    void SetPlayerAttack14(int iCheck);
    void SetPlayerAttack15(int iCheck);
    void SetPlayerAttack16(int iCheck);
    void SetPlayerAttack17(int iCheck);
    void SetPlayerAttack18(int iCheck);
    void SetPlayerAttack19(int iCheck);
    void SetPlayerAttack20(int iCheck);
    void SetPlayerAttack21(int iCheck);
    void SetPlayerAttack22(int iCheck);
    void SetPlayerAttack23(int iCheck);
    void SetPlayerAttack24(int iCheck);
    void SetPlayerAttack25(int iCheck);
    void SetPlayerAttack26(int iCheck);
    void SetPlayerAttack27(int iCheck);
    void SetPlayerAttack28(int iCheck);
    void SetPlayerAttack29(int iCheck);
    void SetPlayerAttack30(int iCheck);
    void SetPlayerAttack31(int iCheck);
    void SetPlayerAttack32(int iCheck);
    void SetPlayerAttack33(int iCheck);
    void SetPlayerAttack34(int iCheck);
    void SetPlayerAttack35(int iCheck);
    void SetPlayerAttack36(int iCheck);
    void SetPlayerAttack37(int iCheck);
    void SetPlayerAttack38(int iCheck);
    void SetPlayerAttack39(int iCheck);
    void SetPlayerAttack40(int iCheck);
    void SetPlayerAttack41(int iCheck);
    void SetPlayerAttack42(int iCheck);
    void SetPlayerAttack43(int iCheck);
    void SetPlayerAttack44(int iCheck);
    void SetPlayerAttack45(int iCheck);
    void SetPlayerAttack46(int iCheck);
    void SetPlayerAttack47(int iCheck);
    void SetPlayerAttack48(int iCheck);
    void SetPlayerAttack49(int iCheck);
    void SetPlayerAttack50(int iCheck);
    void SetPlayerAttack51(int iCheck);
    void SetPlayerAttack52(int iCheck);
    void SetPlayerAttack53(int iCheck);
    void SetPlayerAttack54(int iCheck);
    void SetPlayerAttack55(int iCheck);
    void SetPlayerAttack56(int iCheck);
    void SetPlayerAttack57(int iCheck);
    void SetPlayerAttack59(int iCheck);
    void SetPlayerAttack60(int iCheck);
    void SetPlayerAttack61(int iCheck);
    void SetPlayerAttack62(int iCheck);
    void SetEnemyAttack01(int iCheck);
    void SetEnemyAttack02(int iCheck);
    void SetEnemyAttack03(int iCheck);
    void SetEnemyAttack04(int iCheck);
    void SetEnemyAttack05(int iCheck);
    void SetEnemyAttack06(int iCheck);
    void SetEnemyAttack07(int iCheck);
    void SetEnemyAttack08(int iCheck);
    void SetEnemyAttack09(int iCheck);
    void SetEnemyAttack10(int iCheck);
    void SetEnemyAttack11(int iCheck);
    void SetEnemyAttack12(int iCheck);
    void SetEnemyAttack13(int iCheck);
    void SetEnemyAttack14(int iCheck);
    void SetEnemyAttack15(int iCheck);
    void SetEnemyAttack16(int iCheck);
    void SetEnemyAttack17(int iCheck);
    void SetEnemyAttack18(int iCheck);
    void SetEnemyAttack19(int iCheck);
    void SetEnemyAttack20(int iCheck);
    void SetEnemyAttack21(int iCheck);
    void SetEnemyAttack22(int iCheck);
    void SetEnemyAttack23(int iCheck);
    void SetEnemyAttack24(int iCheck);
    void SetEnemyAttack25(int iCheck);
    void SetEnemyAttack26(int iCheck);
    void SetEnemyAttack27(int iCheck);
    void SetEnemyAttack28(int iCheck);
    void SetEnemyAttack29(int iCheck);
    void SetEnemyAttack30(int iCheck);
    void SetEnemyAttack31(int iCheck);
    void SetEnemyAttack32(int iCheck);
    void SetEnemyAttack33(int iCheck);
    void SetEnemyAttack34(int iCheck);
    void SetEnemyAttack35(int iCheck);
    void SetEnemyAttack36(int iCheck);
    void SetEnemyAttack37(int iCheck);
    void SetEnemyAttack38(int iCheck);
    void SetEnemyAttack39(int iCheck);
    void SetEnemyAttack40(int iCheck);
    void SetEnemyAttack41(int iCheck);
    void SetEnemyAttack42(int iCheck);
    void SetEnemyAttack43(int iCheck);
    void SetEnemyAttack44(int iCheck);
    void SetEnemyAttack45(int iCheck);
    void SetEnemyAttack46(int iCheck);
    void SetEnemyAttack47(int iCheck);
    void SetEnemyAttack48(int iCheck);
    void SetEnemyAttack49(int iCheck);
    void SetEnemyAttack50(int iCheck);
    void SetEnemyAttack51(int iCheck);
    void SetEnemyAttack52(int iCheck);
    void SetEnemyAttack53(int iCheck);
    void SetEnemyAttack54(int iCheck);
    void SetEnemyAttack55(int iCheck);
    void SetEnemyAttack56(int iCheck);
    void SetEnemyAttack57(int iCheck);
    void SetEnemyAttack58(int iCheck);
    void SetEnemyAttack59(int iCheck);
    void SetEnemyAttack60(int iCheck);
    void SetEnemyAttack61(int iCheck);
    void SetEnemyAttack62(int iCheck);
    void SetEnemyAttack63(int iCheck);
    void SetEnemyAttack64(int iCheck);
    void SetEnemyAttack65(int iCheck);
    void SetEnemyAttack66(int iCheck);
    void SetEnemyAttack67(int iCheck);
    void SetEnemyAttack68(int iCheck);
    void SetEnemyAttack69(int iCheck);
    void SetEnemyAttack70(int iCheck);
    void SetEnemyAttack71(int iCheck);
    void SetEnemyAttack72(int iCheck);
    void SetEnemyAttack73(int iCheck);
    void SetEnemyAttack74(int iCheck);
    void SetEnemyAttack75(int iCheck);
    void SetEnemyAttack76(int iCheck);
    void SetEnemyAttack77(int iCheck);
    void SetEnemyAttack78(int iCheck);
    void SetEnemyAttack79(int iCheck);
    void SetEnemyAttack80(int iCheck);
    void SetEnemyAttack81(int iCheck);
    void SetEnemyAttack82(int iCheck);
    void SetEnemyAttack83(int iCheck);
    void SetEnemyAttack84(int iCheck);
    void SetEnemyAttack85(int iCheck);
    void SetEnemyAttack86(int iCheck);
    void SetEnemyAttack87(int iCheck);
    void SetEnemyAttack88(int iCheck);
    void SetEnemyAttack89(int iCheck);
    void SetEnemyAttack90(int iCheck);
    void SetEnemyAttack91(int iCheck);
    void SetEnemyAttack92(int iCheck);
    void SetEnemyAttack93(int iCheck);
    void SetEnemyAttack94(int iCheck);
    void SetEnemyAttack95(int iCheck);
    void SetEnemyAttack96(int iCheck);
    void SetEnemyAttack97(int iCheck);
    void SetEnemyAttack98(int iCheck);
    void SetEnemyAttack99(int iCheck);
    void SetEnemyAttack100(int iCheck);
    void SetEnemyAttack101(int iCheck);
    void SetEnemyAttack102(int iCheck);
    void SetEnemyAttack103(int iCheck);
    void SetEnemyAttack104(int iCheck);
    void SetEnemyAttack105(int iCheck);
    void SetEnemyAttack106(int iCheck);
    void SetEnemyAttack107(int iCheck);
    void SetEnemyAttack108(int iCheck);
    void SetEnemyAttack109(int iCheck);
    void SetEnemyAttack110(int iCheck);
    void SetEnemyAttack111(int iCheck);
    void SetEnemyAttack112(int iCheck);
    void SetEnemyAttack113(int iCheck);
    void SetEnemyAttack114(int iCheck);
    void SetEnemyAttack115(int iCheck);
    void SetEnemyAttack116(int iCheck);
    void SetEnemyAttack117(int iCheck);
    void SetEnemyAttack118(int iCheck);
    void SetEnemyAttack119(int iCheck);
    void SetEnemyAttack120(int iCheck);
    void SetEnemyAttack121(int iCheck);
    void SetEnemyAttack122(int iCheck);
    void SetEnemyAttack123(int iCheck);
    void SetEnemyAttack124(int iCheck);
    void SetEnemyAttack125(int iCheck);
    void SetEnemyAttack126(int iCheck);
    void SetEnemyAttack127(int iCheck);
    void SetEnemyAttack128(int iCheck);
    void SetEnemyAttack129(int iCheck);
    void SetEnemyAttack130(int iCheck);
    void SetEnemyAttack131(int iCheck);
    void SetEnemyAttack132(int iCheck);
    void SetEnemyAttack133(int iCheck);
    void SetEnemyAttack134(int iCheck);
    void SetEnemyAttack135(int iCheck);
    void SetEnemyAttack136(int iCheck);
    void SetEnemyAttack137(int iCheck);
    void SetEnemyAttack138(int iCheck);
    void SetEnemyAttack139(int iCheck);
    void SetPlayerBasicMotion();
    void SetBossAttackFactory();
    int m_iScriptCalls = 0; // scripts run by the dispatch (diagnostics)
    // Special-unit scripts and reactions: complete, but no dispatch entry or hit-path call selects them;
    // the two tables give the member for a unit type (scripts) or an attacker type (reactions), null else.
    void SetDroidsAttack09();
    void SetDroidsAttack10();
    void SetEnemyAttack203();
    void SetEnemyAttack204();
    void SetEnemyAttack205();
    void SetEnemyAttack206();
    void SetEnemyAttack208();
    void SetEnemyAttack209();
    void SetEnemyAttack210();
    void SetEnemyAttack301();
    using SpecialScript = void (CXPlayer::*)();
    static SpecialScript GetSpecialScript(int iType);
    void SetDroidsHit09(CXObj* pAttacker, float fDir, int& iMotion);
    void SetDroidsHit10(CXObj* pAttacker, float fDir, int& iMotion);
    void SetEnemyHit203(CXObj* pAttacker, float fDir, int& iMotion);
    void SetEnemyHit204(CXObj* pAttacker, float fDir, int& iMotion);
    void SetEnemyHit205(CXObj* pAttacker, float fDir, int& iMotion);
    void SetEnemyHit206(CXObj* pAttacker, float fDir, int& iMotion);
    void SetEnemyHit208(CXObj* pAttacker, float fDir, int& iMotion);
    void SetEnemyHit209(CXObj* pAttacker, float fDir, int& iMotion);
    void SetEnemyHit210(CXObj* pAttacker, float fDir, int& iMotion);
    void SetEnemyHit301(CXObj* pAttacker, float fDir, int& iMotion);
    using SpecialHit = void (CXPlayer::*)(CXObj*, float, int&);
    static SpecialHit GetSpecialHit(int iAttackerType);
    // Whether a struck unit slides on: it attacks or runs, else a 30 % roll.
    int IsAttackDamagedSliding();

    // ---- Drawing (CXPlayer_Draw.cpp) ----
    void OnDrawFxBackgound();
    void OnDrawPlayerCore();
    void OnDrawColoredAlpha();
    int IsSuitsAlpha() const;
    // The suit silhouette's two passes, and whether this frame would draw it (flag set to 1).
    void OnDrawSuitsAlpha();
    void SetDrawSuitsAlpha(int& bFlag) const;
    // Offered passes no step draws: a grey outline of a tinted actor, a black silhouette of a fighter, and
    // the boss gauge above a boss; and the empty hooks beside them.
    void OnDrawPlayerOutline();
    void OnDrawColoredBack();
    void OnDrawBossHPBar();
    void OnMoveRender2D() {}
    void OnDrawGameUIPlayer() {}
    void OnTouch() {}
    void SetParts() {}
    // One pass: the draw descriptor, scale and position as changed by fn, drawn, then restored.
    template <class F> void DrawPass(F fn);
    void DrawGauge(int iSpriteID, const PVRTVec3& vPos, float sx, float sy, float fFraction, int iBlend);

    // ---- Status timers, part breaks, pick-up (CXPlayer_Status.cpp) ----
    void SetDeletePartsModuleFx(int iMotion, PVRTVec3 vPoint);
    int SetGetObject(CXObj* pObj);

    // ---- Death and rebirth (CXPlayer_Death.cpp) ----
    void OnAnimationLieDead();
    void SetRebirthTypeChange(int iType, float fHPRate);
    void CreateRebirthFx();
    void Rejoin();
    // The costume id a reborn hero wears: its player slot's entry when the costume is enabled, else 0.
    int GetRebirthCostumeID() const;

    // ---- Creation events (CXPlayer_Events.cpp) ----
    enum {
        ID_CREATE_FX_SHADOW = 0,
        ID_CREATE_FX_FONT_DAMAGE = 2,
        ID_CREATE_FX_FONT_CRITICAL = 3,
        ID_CREATE_FX_FONT_MISS = 4,
        ID_CREATE_FX_LABEL_CRITICAL = 5,
        ID_CREATE_FX_LABEL_MISS = 8,
        ID_CREATE_FX_HIT = 10,
        ID_CREATE_FX_LANDING = 12,
        ID_CREATE_FX_BLOOD = 13,
        ID_CREATE_FX_BLOOD_LANDING = 14,
        ID_CREATE_FX_HIT_SHOOT = 15,
        ID_CREATE_FX_STUN = 17,
        ID_CREATE_FX_PARTICLE10 = 21,
        ID_CREATE_FX_OBJECT = 23,
        ID_CREATE_FX_PARTS01 = 47,
        ID_CREATE_FX_PARTS_DROP = 50,
        ID_CREATE_ITEM_DROP01 = 51,
        ID_CREATE_ITEM_DROP03 = 53,
        ID_CREATE_UI_BATTLE11_11 = 60,
        ID_CREATE_UI_BATTLE12_02 = 61,
        ID_CREATE_UI_BATTLE18 = 64,
        ID_CREATE_UI_SHOOT02_BAT = 65,
        ID_CREATE_UI_BATTLE_HP = 68,
        ID_CREATE_COUNT = 87,
    };
    // An effect of the factory hook (type, group 13) placed at the actor; null without a factory.
    // A world object of that type through the factory hook, placed, with that sprite and motion.
    CXPlayer* CreateObj(int iType, int iSpriteID, int iMotion, PVRTVec3 vPos);
    // The same for the effect types; null when the factory made no effect.
    CXFx* CreateFx(int iType, int iSpriteID, int iMotion, PVRTVec3 vPos);
    // Attaches an effect: it belongs to and follows this actor (both link slots), at that offset.
    void SetFxAttach(CXPlayer* pFx, PVRTVec3 vOffset);
    // The rising text label (type 623) of a creation event, fLift above the actor's head.
    CXFx* CreateLabel(int iMotion, float fLift, PVRTVec3 vColour, float fSize);
    // Event 47: a body part thrown off the actor (the block's iParam is the part's motion).
    CXObj* CreatePartsFx(const XAttackDamage* pDamage);
    void SetFxHitBlend(CXFx* pFx) const;
    static void SetFxJitter(CXPlayer* pFx);
    int GetFxHitPoint(const XAttackDamage* pDamage, PVRTVec3& vOffset) const;
    int IsCrowded() const;

    // ---- Equipment (CXPlayer_Equip.cpp) ----
    void SetXPartsInitial();
    void SetXPartsEnd();
    void SetXItemsEnd();
    void SetXPartsRecursive();
    void SetXPartsCostumeID();
    void SetCreateCostumeID() {}
    void SetCreateMechanicID();
    void SetCreateSuitsID(int& bShield);
    void CreateSuitsShield();
    // The suit's shield in the shield link slot, while there is one.
    CXPlayer* GetSuitsShield() const;
    void CreateSuitsLife();
    void CreateParts(int iArg);
    void SetCreateID(int iSpriteID, int iMotion);
    void SetCreateGameItemName(const char* szName);
    void DeleteDisplayFxFont();
    void SetPlayerSkillUp();
    // The carried-object table: weight, hit points and two factors per kind 0..41.
    static const float* GetPartsTable(int iKind);

    // ---- Appearance and disappearance hooks (CXPlayer_Appear.cpp) ----
    void OnCheckMotionDamage();
    void OnCheckStateUltra();
    int OnSetGameStageClear();
    void OnSetDeathMotionShoot();
    int GetRebirth() { return 0; }

    // ---- Second-half record ----
    // The joystick of the battle UI while this actor is the controlled one; not owned.
    XJoyStickInput* m_pXJoyStick = nullptr;
    int m_iControlDirect = 0;
    int m_iAttackFrameCount = 0;
    int m_bHitShots = 0;
    int m_bHitBoxes = 1;
    int m_bOBBCollide = 0;
    int m_bHitAny = 0;
    int m_bHitAlt = 0;   // the alternative hit flag that m_bHitAny reaches
    int m_bHitBlock = 0; // its block flag
    int m_bHittable = 1;
    int m_iCrossCount = 0;
    int m_bThrownHitDone = 0;
    // Size buffs.
    PVRTVec3 m_vScaleExtra;
    int m_iHulkState = 0;
    int64_t m_iHulkTick = 0;
    float m_fHulkFactor = 1.0f;
    int m_iSmallState = 0;
    int64_t m_iSmallTick = 0;
    float m_fSmallGoal = 0;
    int m_iInvincibleSuitsState = 0;
    int m_iShadowSuitsState = 0;
    int m_iInvincibleSuitsLimit = 0;
    int m_iShadowSuitsLimit = 0;
    int m_bBuffWord1 = 0, m_bBuffWord2 = 0;
    float m_fFullSP = 0;
    float m_fUltraChance = 0;
    int m_bJumpAttack = 0;
    int m_bSpecialReady = 0;
    int m_iPendingStartMotion = 0;
    int m_iSkillLevels = 0;           // unlocked skill levels
    const int* m_piSkillLV = nullptr; // level table of the skills (m_iSkillLevels entries); not owned
    float m_fAgility = 0;
    int m_bSPShort = 0;
    int64_t m_iSuitsHulkModeID = 0;
    // Motions.
    int m_bJumpStarted = 0;
    int m_bStayLanded = 0;
    int m_bLieLoop = 0;
    int m_bGetUpFlag = 0;
    // Drawing.
    int m_iDrawEffectMode = 0;
    int m_bCrowdedBattle = 0;
    int m_iHitDisplayHold = 0;
    float m_fBusterHPRef = 0;
    int m_bSuitsStart = 0;
    // Status timers, in the order of their step.
    int m_iHitFlashKeep = 0;
    int m_iSlowTick = 0;
    int m_iSlowTicks = 0;
    int m_iFreezeTick = 0; // the held stand: a driven vehicle also reads its pad by it
    int m_iStayLandedTick = 0;
    int m_iLinkedCount[2] = {};
    int m_iFallStopTick = 0;
    int m_iBusterTick = 0;
    int m_bHitAbility2 = 0;
    int m_iProtectCycleTick = 0;
    int m_iProtectCyclePeriod = 0;
    int m_iLimitTick = 0;
    int m_iLimitTicks = 0;
    int m_iEnergyDelay = 0;
    float m_fEnergy = 0;
    float m_fEnergyMax = 0;
    // Regeneration and attack speed of the equipment (not owned; null: none).
    const XActorAbility* m_pXAbility = nullptr;
    // Suit transformation: the own type while another is worn (0: none yet), the walk-scaling flag with
    // its slow mode and value.
    int m_iSuitsHulkTypeSaved = 0;
    int m_bWalkScaling = 0;
    int m_iWalkScalingMode = 0;
    int m_iWalkScalingValue = 0;
    // The frame time of walks by the ground stood on and of skill motions by the attack-speed ability.
    void SetMotionSpeedByGround();
    int m_iBarricadeLockTick = 0;
    int m_iHitDisplayTick = 0;
    int m_iCount150 = 0;
    int m_bCount150Done = 0;
    int m_iAttackRateTick = 0;
    int m_iAttackRateTicks = 0;
    int m_iAttackCountTick = 0;
    int m_iHoldPositionTick = 0;
    int m_iJumpCounter[4] = {};
    int m_iLifeTick = 0;
    int64_t m_iActivateTick = 0;
    int m_iAfterRebirthTick = 0;
    int m_iAfterRebirthTicks = 0;
    int m_iFireTick = 0;
    int m_iForcedAttackTick = 0;
    int m_iCount10 = 0;
    int m_bCount10 = 0;
    int m_iAfterHitTick = 0;
    int m_iAfterHitTicks = 0;
    int m_iFollowUpTick = 0;
    int m_iDelayedRemoveTick = 0;
    int m_iDisplayFlagTick = 0;
    int m_iDisplayFlagTicks = 90;
    int m_bDisplayFlag = 0;
    float m_fAvoidAttackSaved = 0;
    int m_bPartsBroken = 0;
    // Death and rebirth.
    int m_iRebirthCounter = 0;
    int m_iRebirthDelay = 0;
    int m_iSuitsRebirthState = 0;
    float m_fSuitsRebirthHPRate = 0;
    int m_iSuitsRebirthUses = 0;
    int m_iConvertedGroup = 0;
    int m_bConvertReturned = 0;
    int m_bRebirthBlocked = 0; // the rebirth-block flag of the actor's player slot in the scene
    int m_iSmallerMode = 0;
    int64_t m_iSmallerModeTick = 0;
    int m_iCostumeID = 0;
    int64_t m_iDeathTick = 0; // recorded by SetMotionDead
    int m_iSkillShown = 0;    // the shown-skill word that holds the skill-up banner back
    float m_fCarryJumpSpeed = 0;
    // Equipment.
    int m_iXPartsAmmo = 0;
    int m_iXItemsTick = 0;
    int m_iTypeNext = 0;
    // Modules waiting to replace the actor's own (kept at a death for the revival); owned until applied.
    std::unique_ptr<XPartsModule[]> m_pXModulePending;
    int m_iModulePendingCount = 0;
    float m_fDamagedAP = 0;
    int m_bHalfLife = 0;
    int m_bHeadShown = 1;
    std::string m_pGameItemName;
    const float* m_pSuitsFactor = nullptr; // 22 suit factors of the actor's slot and type; not owned
    // Appearance and disappearance.
    int m_bAppear = 0;
    int m_iAppearMode = 0;
    int m_iFilterCode = 0;
    int64_t m_iDeadTick = 0;
    int m_iDisappearCount = 0;
    int m_bDisappear = 0;
    PVRTVec4 m_vDisappearColor;
    float m_fDisappearStep = 0;
    int m_iDarkenMode = 0;
    float m_fDarken = 0;
    int m_iDrawWord = 0;
    int64_t m_iKillTick = 0;
    int m_iDeathShotMode = 0;

    // ---- Hit path (src/battle/damage): entry, damage test, hit motion, armour, death ----
    // Suit words by meaning: m_iInvincibleSuitsState is the suit flag, m_bInvincibleSuits its counter and
    // m_iInvincibleSuitsLimit its length (the shadow suit alike); m_iBusterSuitsState is the buster word.
    void SetShadowSuitsEnable(CXObj* pAttacker, float& fDamage);
    void SetInvincibleSuitsEnable(CXObj* pAttacker, float& fDamage);
    void SetBusterSuitsEnable(CXObj* pAttacker, float& fDamage);
    void SetMechanicModeEnable(CXObj* pAttacker, float& fDamage);
    int IsResetAPRate(int& iExcept);
    void SetAttackCoolingTime(CXObj* pAttacker);
    void SetAttackComboUI(CXObj* pAttacker);
    int IsDamaged(CXObj* pAttacker, XAttackDamage& damage);
    void SetDamagedShoot(CXObj* pAttacker);
    int IsAnimationInvincible() const;
    int IsDisableAttackEnableDistanceFrame(int& iFrame) const;
    void ResetAttack();
    void SetPlayerTestHP() {}
    float GetEquipmentHP(CXObj* /*pObj*/, float /*a*/, float /*b*/) { return 0; }
    void OnMotionHit(CXObj* pAttacker, XAttackDamage& damage);
    int SetAttackChangeState(int& bBounced, CXObj* pVictim, int bNoBounce);
    int IsAttackInvincible();
    int IsDisableHitMotion(CXObj* pAttacker);
    int IsPlayerHitShootAbility(CXObj* pShot);
    void SetXParts();
    void OnObjectItemHit(CXObj* pObj);
    void SetDamageMotionDead(float fDir, CXObj* pAttacker, XAttackDamage& damage);
    void SetDeadFinishMotion(CXObj* pAttacker);
    // The unit behind a hit: the attacker itself for units, boxes and effects, a shot's owner.
    static CXPlayer* GetHitSource(CXObj* pAttacker, int bEffects);
    // The armour kind and start frame of the current attack record.
    const XAttack* GetCurrentXAttack();

    // Enchant entries 4 (attack gauge share), 7 (HP from a kill) and 10 (shot and carried-object guard).
    struct XEnchantEntry {
        int bEnable = 0;
        float fValue = 0;
    };
    struct XEnchant {
        XEnchantEntry e4, e7, e10;
    };
    XEnchant m_XEnchant;
    int m_bAnimationHit = 0;      // set on a dying unit
    int m_bCriticalSetUp = 0;     // m_fCriticalSetUp holds the critical rate of the first checked frame
    float m_fCriticalSetUp = 0;
    int m_bEnableTargetMiss = 0;  // a shot's miss mode: 0 never, 1 may miss, 2 just missed
    int m_bShootMark = 0;         // a marking shot
    float m_fGuardCritical = 0;   // a guard-breaking shot's critical-for-guard chance (percent)
    // ---- Battle UI words ----
    int m_iStimpack = 0; // the stimpack state of an item effect (the scene's timer ends when none has it)
    int m_bLevelUp = 0;  // the level-up flag the damage display's notice clears
    // Battle item words the item decision reads (the item effects set them).
    int m_bSpirit = 0;
    int m_bClone = 0;
    int m_bConverted = 0;
    int m_iBoostTick = 0; // the item boost timer: counts from 1 up to m_iBoostLength, then 0
    // Words the item effects write (the unit and base logic give them their effect).
    int m_iBoostLength = 0;  // the boost timer counts up to this
    int m_bSkillNow = 0;     // special-attack request
    int m_bGlow = 0;
    // The glow an item gives: its length in frames (0: it lasts until something clears it). Its other
    // word is the glow counter itself, m_iGlowTick.
    struct XGlow {
        int iFrames = 0;
    } m_XGlow;
    // A background glow of that many frames starts afresh.
    void SetGlow(int iFrames) {
        m_iGlowTick = 1;
        m_XGlow.iFrames = iFrames;
    }
    float m_fGlowStrength = 0;
    int m_iGlowPhase = 0;
    int m_iGuardTimer = 0, m_iGuardKind = 0;
    int m_bFlash = 0;
    int64_t m_fStimpackHP = 0;  // HP when the stimpack took
    int m_bBaseTarget = 0;
    int m_iItemTimer = 0;       // a base's lightning / zombie-bomb timer
    float m_fAttackRate2 = 0;   // the second attack rate word of a clone
    int m_iPlayTypeWord[2] = {};
    int m_iTrapWord[2] = {};
    int m_iRefund = 0;

    // ---- Attack scripts (src/battle/attacks): the words a script keeps on its unit between ticks ----
    int m_bAttackRestart = 0;     // restart request of the current attack
    int m_bAttackContinuous = 0;  // the attack hits continuously
    int m_bAttackDashMove = 0;    // the attack moves the unit like a dash
    int m_bAttackFly = 0;         // a move under way that ends on landing
    int m_bHitHold = 0;           // a thrown unit holds its flight motion until it lands
    int m_bAttackLanding = 0;     // the next landing in an attack is absorbed
    int m_iAttackOpen = 0;        // an attack motion in which the attack choice may start another
    int m_iAttackCollideFlag = 0; // word of the attack collision some idle motions clear
    int m_bJumpMove = 0;          // set by a back jump or a toss, cleared by an approach walk
    float m_fMoveStartX = 0;      // x where a jump, slide, charge or dash started
    int m_iChargeTick = 0;        // ticks of a charge or dash (cleared on landing)
    int m_iAirJumpCount = 0;      // extra jumps since the last landing
    int m_bUnitContact = 0;       // the body touched another unit's body in this tick's move collision
    // The approach walk that closes to an attack's reach (the core's m_bApproach is the advance switch).
    float m_fApproachReach = 0;
    int m_bApproachWalk = 0;
    int m_iApproachMotion = 0;
    // Shot words the script recipes set for the shot's later steps.
    int m_bLandingShake = 0;
    int m_iShootBreakParam = 0; // the word after the ghost kind: the 301 family's and 219/222's shots set 24, nothing reads it
    int m_bReleaseFXMove = 0;
    // Later enemy shots: the word beside the landing shake that the 215-228 shots set (1) and that no
    // shot step reads yet.
    int m_bLandingShake2 = 0;
    // Enemy scripts (src/battle/attacks/enemies): the barrage, the summoner, the boss item words (the
    // summoner counts its summons in the item cool-down) and the steered unit's own speed.
    int m_iBarrageTick = 0;   // enemy 119's barrage counter (0 = not running)
    PVRTVec3 m_vSummonType;   // up to three unit types a summoner makes (set by the stage set-up)
    int m_bBossItem = 0;      // may use the battle's enemy item
    int m_iBossItemCount = 0; // item attacks still to make
    int m_iBossItemDelay = 0; // item cool-down (0 ready); the summoner's summon count
    float m_fControlMoveX = 0; // horizontal speed of the joystick control (0 for other units)
    // Air counts of a jump slam (hero 13): cleared when it lands from the slam.
    int m_iAirCount = 0;
    int m_iAirCountLast = 0;
    // Words of the looping and combo hero scripts (14 to 25).
    PVRTVec3 m_vAttackEnableDistance;  // the attack-distance choice; several attacks clear it
    CXObjLink m_pAttackDistanceTarget; // the object of that choice
    int m_iMotionPrev = 0;             // the motion the tick began in
    int m_iAttackRunCount = 0;         // finished volleys of heroes 18 and 22
    int m_bMotionStart = 0;            // a charge's start latch; SetMotion clears it on a change
    PVRTVec3 m_vChargeDelta;           // hero 16's charge velocity; (0, 0, 0) the default
    // Gunners (enemy scripts 25, 26): the count of shots left is m_iXPartsAmmo, the next type m_iTypeNext.
    int m_bBulletArmed = 0;    // standing or walking with shots left; starts the last attack once they run out
    int m_iAttackDisabled = 0; // an attack motion the attack choice no longer picks (0 = none)
    // Words of the grappler heroes (07 to 12).
    int m_bFrameRestart = 0; // a script restarted the current frame's ticks to hold it
    int m_iGrabStage = 0;    // hero 08 sets 9 while it hops back with its victim (nothing reads it yet)

    // ---- Attack-script toolkit (src/battle/damage/CXPlayer_Toolkit*.cpp; the words scripts keep are listed
    // in src/battle/damage/XAttackToolkit.h). GetBoxCollide, ResetAttackAction and IsEnableUnderUnit are above.
    // The largest reach of the two attack boxes over a motion (0: current) and frame (0: all frames).
    float GetAttackLength(int iMotion, int iFrame);
    // The distance from this unit to the near edge of the target's widest body box.
    float GetTargetLength(CXObj* pTarget) const;
    int IsAttackEnablePosition(CXObj* pTarget);
    int IsAttackEnableAnimationCombo() const;
    void SetAttackComboFrameRotateY();
    int AttackEnableUnderUnit(CXObj* pTarget, float fChance);
    int AvoidEnableShootUnit(CXObj* pSource, float fChance, int bAccept);
    void OnMoveAnimationBackWalk(CXObj* pTarget, float fDir, float fSpeed);
    int IsCollideLanding() const;
    float GetWeightDY() const;
    // The unit the user steers (the joystick's controlled unit): the AI answers leave it alone.
    int IsControlPlayer() const;
    // The drawn attack starts unclipped: no unit stops it yet, no clip size.
    void ResetDrawAttackClip();

    // ---- Death effect, pilot release and transformation revert (CXPlayer_DeathFx.cpp) ----
    CXFx* OnSetDeathMotionFx(int iKind);
    // The mount branch: 1 unless a vehicle of types 39..41 has no pilot type.
    int SetDeathReleaseVehicle();
    void SetDeathReleaseSuit(int bHandOver);
    // Back into the base type m_iTransformType (bVehicle: hits count again only after the next landing).
    void SetDeathRevert(int bVehicle);
    // ---- Ground impacts and landing damage (CXPlayer_GroundImpact.cpp) ----
    void SetDamageCollideLanding();
    int m_bShootGroundFx = 1; // a shot makes ground effects only while set
    // ---- Drawn-attack clip (CXPlayer_AttackClip.cpp) ----
    int SetDrawAttackEnableDistance(CXObj* pTarget, int iFlag);
    // ---- Rotation toward the movement (CXPlayer_Toolkit.cpp): the per-tick OnRotate runs the same step ----
    void SetRotateDelta();

    // ---- Grabs and hit-motion control (src/battle/damage/CXPlayer_Grab.cpp) ----
    // Whether this unit can be held in motion iMotion (-1 current) by pGrabber (may be null).
    int IsAnimationGrabbed(int iMotion, CXObj* pGrabber) const;
    // Whether motion iMotion (-1 current) is one of this actor's grab attacks; bGrab is set to 1 when it is.
    int IsAnimationAttackGrab(int iMotion, int& bGrab);
    void SetAttackCollideGrabbed();
    void SetPlayerGrabLost(PVRTVec3 vOffset);
    void SetReleaseGrabbed();
    void ResetDamageHitMotion(float fDir);
    void EndDamageHitMotion(float fDir);
    void SetAnimationFullFrame();
    void SetAnimationFullFrameNext();
    void OnAnimationCheck();
    // Class 1 never falls in 44 or 45: they become 35.
    void SetPlayerHitEnableFrame(int& iMotion);
    // Not airborne by the platform rule and the ground line.
    int IsGrounded() const;
    void SetGrabRecover();
    void SetGrabThrow(CXPlayer& H, PVRTVec3 vOffset);
    int m_bBoxLifted = 0; // a box lifted or carried by an attack

    // The miss hint of a player unit whose attack ended without a hit on a target in reach.
    void SetParticleAttackMiss();

    // ---- Damaged movement and weights (src/battle/damage/CXPlayer_DamagedMove.cpp) ----
    void SetPlayerMoveDamaged();
    void OnMoveVehicleMotionParts();
    void OnMoveObjectMotionParts() {}
    float GetWeightHit(float fSpeed);
    float GetWeight(float f) const;
    float GetWeightJump(float f) const;
    void OnMotionGuardCrush(CXObj* pAttacker, float f);
    void ResetDamagedParams();

    // ---- Hit reactions (src/battle/damage/reactions) ----
    // The reaction chain of the hit motion: res is the reaction motion, 0 none, negative refuses the hit.
    void SetPlayerHits(CXObj* pAttacker, float fDir, int& iRes);
    void SetPlayerHitShoot(CXObj* pAttacker, float fDir, int& iRes);
    void SetPlayerHitDown(CXObj* pAttacker, float fDir, int& iRes);
    void SetPlayerHitBasic(CXObj* pAttacker, float fDir, int& iRes);
    void SetBoxHit01(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iRes);
    void SetBoxHit02(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iRes);
    void SetBoxHits(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iRes);
    int IsAnimationAttackShoot(int iMotion) const;
    int IsAnimationHitDownFunction(int iMotion) const;
    int IsAnimationAttackSpecial(int iMotion) const;
    int IsAnimationObjects(int iMotion) const;
    int IsAnimationAttackDamaged(int iMotion) const;
    int IsAnimationAttackToBackWalk(int iMotion) const;
    int IsAnimationAttackBottom(int iMotion) const;
    void SetParticlePosFromTools(PVRTVec3& vPos) const;
    // On the attacker: how many blood drops one of its hits throws (at least 1).
    int GetAttackHitCountParticle() const;
    void ResetParamsHitMotion();
    // The common last step of every reaction, and the rules the reaction blocks share.
    void SetPlayerHitEnableDistance(CXObj* pAttacker, CXShoot* pShot, int& iMotion, float fUnused, PVRTVec3 vUnused,
                                    XMotionDamage& damage);
    int IsTargetMotionDamaged(CXObj* pAttacker, int iLimit);
    int IsAnimationDamagedHit(CXObj* pAttacker);
    void SetTargetAirDamaged(int& iMotion, int iFlag);
    void SetTargetHitDamaged(CXObj* pAttacker, float fDir, int iAttackMotion, int& iMotion, float fStun, float fDown);
    int IsAttackCollideRect() const;
    int IsEnableStateFireElectric() const;
    // The refused-hit rule of the gates: a live unit or box attacker becomes this unit's target.
    void SetHitTargetTaken(CXObj* pAttacker);
    // Hero members 01-05 and the plain enemy members; each is a table of rows (reactions/*.cpp).
    void SetPlayerHit01(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion, int iCheck);
    void SetPlayerHit02(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion, int iCheck);
    void SetPlayerHit03(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion, int iCheck);
    void SetPlayerHit04(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion, int iCheck);
    void SetPlayerHit05(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion, int iCheck);
#define CXPLAYER_ENEMY_HIT(n) void SetEnemyHit##n(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion, int iCheck);
    CXPLAYER_ENEMY_HIT(01) CXPLAYER_ENEMY_HIT(02) CXPLAYER_ENEMY_HIT(03) CXPLAYER_ENEMY_HIT(05)
    CXPLAYER_ENEMY_HIT(11) CXPLAYER_ENEMY_HIT(12) CXPLAYER_ENEMY_HIT(13) CXPLAYER_ENEMY_HIT(14)
    CXPLAYER_ENEMY_HIT(15) CXPLAYER_ENEMY_HIT(21) CXPLAYER_ENEMY_HIT(33) CXPLAYER_ENEMY_HIT(37)
    CXPLAYER_ENEMY_HIT(38) CXPLAYER_ENEMY_HIT(39) CXPLAYER_ENEMY_HIT(41) CXPLAYER_ENEMY_HIT(42)
    CXPLAYER_ENEMY_HIT(55) CXPLAYER_ENEMY_HIT(56) CXPLAYER_ENEMY_HIT(57) CXPLAYER_ENEMY_HIT(58)
    CXPLAYER_ENEMY_HIT(59) CXPLAYER_ENEMY_HIT(62) CXPLAYER_ENEMY_HIT(64) CXPLAYER_ENEMY_HIT(66)
    CXPLAYER_ENEMY_HIT(67) CXPLAYER_ENEMY_HIT(68) CXPLAYER_ENEMY_HIT(71) CXPLAYER_ENEMY_HIT(72)
    CXPLAYER_ENEMY_HIT(81) CXPLAYER_ENEMY_HIT(90) CXPLAYER_ENEMY_HIT(93) CXPLAYER_ENEMY_HIT(96)
    CXPLAYER_ENEMY_HIT(98) CXPLAYER_ENEMY_HIT(100) CXPLAYER_ENEMY_HIT(102) CXPLAYER_ENEMY_HIT(125)
    CXPLAYER_ENEMY_HIT(126) CXPLAYER_ENEMY_HIT(132) CXPLAYER_ENEMY_HIT(137) CXPLAYER_ENEMY_HIT(139)
#undef CXPLAYER_ENEMY_HIT
    // The remaining hero and enemy members (reactions/*.cpp); 26-45 only forward and nothing calls them.
#define CXPLAYER_HERO_HIT(n) void SetPlayerHit##n(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion, int iCheck);
    CXPLAYER_HERO_HIT(06) CXPLAYER_HERO_HIT(07) CXPLAYER_HERO_HIT(08) CXPLAYER_HERO_HIT(09) CXPLAYER_HERO_HIT(10)
    CXPLAYER_HERO_HIT(11) CXPLAYER_HERO_HIT(12) CXPLAYER_HERO_HIT(13) CXPLAYER_HERO_HIT(14) CXPLAYER_HERO_HIT(15)
    CXPLAYER_HERO_HIT(16) CXPLAYER_HERO_HIT(17) CXPLAYER_HERO_HIT(18) CXPLAYER_HERO_HIT(19) CXPLAYER_HERO_HIT(20)
    CXPLAYER_HERO_HIT(21) CXPLAYER_HERO_HIT(22) CXPLAYER_HERO_HIT(23) CXPLAYER_HERO_HIT(24) CXPLAYER_HERO_HIT(25)
    CXPLAYER_HERO_HIT(46) CXPLAYER_HERO_HIT(47) CXPLAYER_HERO_HIT(48) CXPLAYER_HERO_HIT(49) CXPLAYER_HERO_HIT(50)
    CXPLAYER_HERO_HIT(51) CXPLAYER_HERO_HIT(52) CXPLAYER_HERO_HIT(53) CXPLAYER_HERO_HIT(54) CXPLAYER_HERO_HIT(55)
    CXPLAYER_HERO_HIT(56) CXPLAYER_HERO_HIT(57) CXPLAYER_HERO_HIT(59) CXPLAYER_HERO_HIT(60) CXPLAYER_HERO_HIT(61)
    CXPLAYER_HERO_HIT(62)
#undef CXPLAYER_HERO_HIT
#define CXPLAYER_HERO_FORWARD(n) void SetPlayerHit##n(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    CXPLAYER_HERO_FORWARD(26) CXPLAYER_HERO_FORWARD(27) CXPLAYER_HERO_FORWARD(28) CXPLAYER_HERO_FORWARD(29)
    CXPLAYER_HERO_FORWARD(30) CXPLAYER_HERO_FORWARD(31) CXPLAYER_HERO_FORWARD(32) CXPLAYER_HERO_FORWARD(33)
    CXPLAYER_HERO_FORWARD(34) CXPLAYER_HERO_FORWARD(35) CXPLAYER_HERO_FORWARD(36) CXPLAYER_HERO_FORWARD(37)
    CXPLAYER_HERO_FORWARD(38) CXPLAYER_HERO_FORWARD(39) CXPLAYER_HERO_FORWARD(40) CXPLAYER_HERO_FORWARD(41)
    CXPLAYER_HERO_FORWARD(42) CXPLAYER_HERO_FORWARD(43) CXPLAYER_HERO_FORWARD(44) CXPLAYER_HERO_FORWARD(45)
#undef CXPLAYER_HERO_FORWARD
#define CXPLAYER_ENEMY_HIT(n) void SetEnemyHit##n(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion, int iCheck);
    CXPLAYER_ENEMY_HIT(04) CXPLAYER_ENEMY_HIT(06) CXPLAYER_ENEMY_HIT(07) CXPLAYER_ENEMY_HIT(08)
    CXPLAYER_ENEMY_HIT(09) CXPLAYER_ENEMY_HIT(10) CXPLAYER_ENEMY_HIT(16) CXPLAYER_ENEMY_HIT(17)
    CXPLAYER_ENEMY_HIT(18) CXPLAYER_ENEMY_HIT(19) CXPLAYER_ENEMY_HIT(20) CXPLAYER_ENEMY_HIT(22)
    CXPLAYER_ENEMY_HIT(23) CXPLAYER_ENEMY_HIT(24) CXPLAYER_ENEMY_HIT(25) CXPLAYER_ENEMY_HIT(26)
    CXPLAYER_ENEMY_HIT(27) CXPLAYER_ENEMY_HIT(28) CXPLAYER_ENEMY_HIT(29) CXPLAYER_ENEMY_HIT(30)
    CXPLAYER_ENEMY_HIT(31) CXPLAYER_ENEMY_HIT(32) CXPLAYER_ENEMY_HIT(40) CXPLAYER_ENEMY_HIT(43)
    CXPLAYER_ENEMY_HIT(44) CXPLAYER_ENEMY_HIT(50) CXPLAYER_ENEMY_HIT(51) CXPLAYER_ENEMY_HIT(52)
    CXPLAYER_ENEMY_HIT(53) CXPLAYER_ENEMY_HIT(54) CXPLAYER_ENEMY_HIT(60) CXPLAYER_ENEMY_HIT(61)
    CXPLAYER_ENEMY_HIT(63) CXPLAYER_ENEMY_HIT(65) CXPLAYER_ENEMY_HIT(69) CXPLAYER_ENEMY_HIT(70)
    CXPLAYER_ENEMY_HIT(80) CXPLAYER_ENEMY_HIT(82) CXPLAYER_ENEMY_HIT(83) CXPLAYER_ENEMY_HIT(84)
    CXPLAYER_ENEMY_HIT(85) CXPLAYER_ENEMY_HIT(86) CXPLAYER_ENEMY_HIT(87) CXPLAYER_ENEMY_HIT(105)
    CXPLAYER_ENEMY_HIT(106) CXPLAYER_ENEMY_HIT(107) CXPLAYER_ENEMY_HIT(108) CXPLAYER_ENEMY_HIT(110)
#undef CXPLAYER_ENEMY_HIT
    using HitReaction = void (CXPlayer::*)(CXObj*, CXShoot*, float, int&, int);
    // The member a family and number name; null for a number without one.
    static HitReaction GetHitReaction(int iFamily, int iNumber);
    // The reaction family, member number and id-check argument of a unit attacker's type id.
    static XAttackScriptRow GetHitDispatchRow(int iType);
    int IsEnableStateJumpBack();
    void SetEnemyAttack() {}
    // Shot words of the reactions: the stun limit of a guard-breaking shot.
    int64_t m_iShootStunLimit = 0;
    // ---- Words a production button or a stage event writes on the unit it made (the unit logic reads them) ----
    float m_fRotate = 0;
    int m_iFreezeTickMax = 0;
    int m_bNoHoldBack = 0; // refuses a hold
    int m_bBoostState = 0, m_iBoostStateTick = 0;
    int m_XAttackRestart[3] = {};
    int m_bBoosted = 0;
    int m_iCopyMode = 0;
    int m_iDrawMode = 0, m_iDrawModeEnemy = 0;
    float m_fMoveRate = 0, m_fMoveRateInit = 0, m_fMoveRate2 = 0;
    float m_fAirStart[2] = {};
    int m_bStageSign = 0;
    int m_iFollowState = 0;
    int m_iBaseRecord = 0;
    int m_iUnitFamily = 0;
    int m_iRecordEnd = 0;
    int m_iStageKind = 0;
    int m_bGuardUnit = 0;
    int m_bArrived = 0;
    int m_bStageRelease = 0; // a held unit with this set counts for the producers again

    // ---- Words the stage events write on a new or live unit (the unit logic gives them their effect) ----
    // The stage hold (event kind 8): no hit motion, and no count for the producers, while set.
    int m_bNoHitMotion = 0;
    int64_t m_iGuardLink = 0;   // like the guard classes, makes the AI treat the unit as a guard
    int64_t m_iAppearDelay = 0; // switched off until its age reaches this
    // At the age of its appear delay the unit is drawn and in play again (the unit's check).
    void OnCheckAppearDelay();
    // Runs the emotion bubble's frames.
    void OnCheckEmotion();
    int m_iEmotion = 0, m_bEmotion = 0, m_iEmotionTick = 0; // the emotion bubble
    int m_iSpecialState = 0; // a state word of the hit code
    int m_bPlayerMade = 0;
    CXPlayer* GetLeader() const { return m_ppTarget[ID_TARGET_SQUAD].As<CXPlayer>(); }
    // ---- Bases, evasive motions and the boss item (src/battle/attacks/bases, src/battle/attacks,
    // src/battle/damage/CXPlayer_BaseHits.cpp) ----
    void SetBaseAttack01();
    void SetBaseAttack02();
    void SetBaseAttack03();
    void SetBaseAttack04();
    void SetBaseAttack05();
    void SetBaseAttack06();
    void SetBaseAttack07();
    void SetBaseAttack08();
    void SetBaseAttack201();
    void SetBaseAttack10();
    void SetBaseAttack11();
    void SetBaseAttack12();
    // Reactions of a unit struck by a base (attacker, shot or null, knock-back sign, motion word in and out).
    void SetBaseHit01(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit02(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit03(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit04(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit05(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit06(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit07(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit08(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion); // does nothing; no type calls it
    void SetBaseHit10(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit11(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit12(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    void SetBaseHit201(CXObj* pAttacker, CXShoot* pShot, float fDir, int& iMotion);
    using BaseHitReaction = void (CXPlayer::*)(CXObj*, CXShoot*, float, int&);
    // The reaction a base type gives its victims; null for 548 and for types outside 541-552.
    static BaseHitReaction GetBaseHitReaction(int iType);
    int m_iWalkSoundCount = 0;    // a base's walk loops; its walk sound plays on every second one
    int m_bHitMotionForceEx = 0;  // the second force word of a base's attacks
    float m_fBaseCharge = 0;      // a base's charge (548 keeps it at 0)
    int m_iAirHitState = 0;       // cleared by an airborne base reaction
    int m_iHitBasic = 0, m_iHitLast = 0; // hit bookkeeping the held run of a campaign grab clears
    int m_iShootTag = 0;          // the tag a unit hands to its shots
    int m_iShootVariant = 0;      // a shot's variant word (543's first group sets 0)
    // Words of the enemy side's item shots.
    int m_bMeteorShot = 0;
    int m_bItemHit = 0;
    int m_iItemHitKind = 0;       // the word after m_bItemHit (7 for the zombie bomb)
    float m_fItemBlast = 0;
    int m_bShadowOff = 0;
    // Base 549's three holder slots: the units it has caught (nothing else writes them).
    static constexpr int c_iBaseHeldSlots = 3;
    CXObjLink m_pBaseHeld[c_iBaseHeldSlots];

    // ---- Motion classes of the attack scripts, equipment and the steered hero ----
    int IsAnimationBasicMove(int iMotion = -1) const;
    int IsAnimationAttackDashMove(int iMotion = -1) const;
    int IsAnimationAttackInvincible(int iMotion = -1) const;
    int IsAnimationAttackExcept() const;
    int IsAnimationAttackSkill(int iMotion = -1) const;
    int IsAnimationAttackSpecialXState(int iAttack) const;
    int IsAnimationAttackSkillUse(int iAttack) const;
    int IsAnimationAttackContinuous() const;
    int IsAnimationGuardLand(int iMotion = -1) const;
    int IsAnimationGuardAir(int iMotion = -1) const;
    int IsAnimationHitNoDirection(int iMotion = -1) const;
    int IsAnimationHitDown() const;
    int IsAnimationRiding() const;
    int IsAnimationLadder() const;
    int IsAnimationObjectsStand(int iMotion = -1) const;
    int IsAnimationObjectsWalk(int iMotion = -1) const;
    int IsAnimationObjectJump(int iMotion = -1) const;
    int IsAnimationAttackObjectJump(int iMotion = -1) const;
    int IsPlayerAnimationStop() const;
    int m_bAttackExcept = 0; // the attack-exception flag: every motion counts as an excepted attack
    int m_iSkillUnlock = 0;  // skill-unlock word of the skill attacks
    // The suit factor record of the actor's player slot and type (all zero outside the tables).
    const float* GetSuitsFactor() const;
    // Creates and mounts the mechanic of id 140000..140002; null when it cannot be made.
    CXPlayer* CreateMechanic(int iMechanicID);
    static PVRTVec4 GetRiderRect(int iType);
    // The player's own heroes: attacks unlocked by level (no requirement, or requirement - 1 below it).
    void UnlockAttacksByLevel();
    // Joystick steps of the steered hero (the controller's button, attack and air rules).
    int OnMoveControllerAttack(XJoyStickInput& j, bool bGround);
    int OnMoveControllerSkill(XJoyStickInput& j, bool bGround);
    int OnMoveControllerFollowUp(XJoyStickInput& j);
    int OnMoveControllerAir(XJoyStickInput& j);
    int IsControllerAfterDelay(bool bGround) const;
    int StartControlMotion(int iMotion, bool bF);
    bool IsStickForward(const XJoyStickInput& j) const;
    static bool CanControlGrab(const CXPlayer& p);
    static int StartCharge(CXPlayer& p, bool bGround);
    static int StartSkillFollowUp(CXPlayer& p, XJoyStickInput& j);
    float m_fAttackForceSpeed = 0; // horizontal speed an air attack keeps from its jump
};
