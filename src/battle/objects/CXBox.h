// Everything in the field that is neither a fighting unit, a shot nor an effect: bases, defence objects,
// mechanics, weapon and item boxes, map obstacles. The box kind selects the behaviour.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>
#include <vector>

struct CXButton;
struct VXSPRITE;
struct XStatePlayer;

class CXBox : public CXPlayer {
public:
    // Class tag for ObjCast.
    using XClassTagOwner = CXBox;
    static constexpr uint32_t c_uClassTag = 1u << 1;

    // Box kinds (m_iBoxType).
    enum {
        ID_TYPE_BOX_PLAIN = 0,
        ID_TYPE_BOX_ITEM_SPRITE = 1,
        ID_TYPE_BOX_ITEM_SHEET = 2,
        ID_TYPE_BOX_STAND07 = 7,
        ID_TYPE_BOX_STAND12 = 12,
        ID_TYPE_BOX_STAND15 = 15,
        ID_TYPE_BOX_STAND17 = 17,
        ID_TYPE_BOX_RANDOM_FRAME = 22,
        ID_TYPE_BOX_INDEXED = 23,
        ID_TYPE_BOX_WEAPON = 28,
        ID_TYPE_BOX_37 = 37,
        ID_TYPE_BOX_ROW = 38,
        ID_TYPE_BOX_DEADLINE = 46,
        ID_TYPE_BOX_MOVING = 48,
        ID_TYPE_BOX_SCALED = 49,
        ID_TYPE_BOX_50 = 50,
        ID_TYPE_BOX_51 = 51,
        ID_TYPE_BOX_52 = 52,
        ID_TYPE_BOX_BASE = 53,
        ID_TYPE_BOX_MECHANIC = 54,
        ID_TYPE_BOX_LASER = 55,
        ID_TYPE_BOX_DEFENCE = 56,
    };

    // One attack distance window of a base.
    struct XAttackRange {
        float fMin = 0;
        float fMax = 0;
        int32_t bInRange = 0;
    };
    // A unit carried by the box and dropped when it breaks (not owned).
    struct XDropUnit {
        int32_t iType = 0;
        int32_t iCount = 0;
    };

    CXBox();
    ~CXBox() override;

    // ---- Virtual protocol (the actor's slots that a box replaces) ----
    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    float SetMotion(int iMotion) override;
    void AddMoveDelta() override;
    void ResetMoveDelta() override;
    void Initialize() override;
    void OnMove() override;
    void OnAttack() override;
    void OnAttackCollide() override;
    void OnCollide() override;
    void Release() override;
    void OnCollideBox() override;
    void OnCollideLanding(CXObj* pObj) override;
    void OnCollideWall(CXObj* pObj) override;
    void OnMoveBase() override;
    void OnMoveJump() override;
    void OnGetMsgHit(int iMsg, CXObj* pSender) override;
    void OnRotate() override;
    void OnMoveAnimation() override;
    void OnMoveAI() override;
    void OnDrawPlayerHPBar() override;
    void SetParticleMotionHit(int& iOut, CXObj* pAttacker, XAttackDamage& damage) override;

    // ---- Set-up and helpers ----
    void InitObjectState() {}
    void InitBoxState();
    void ResetBoxParamObjects();
    void CreateBoxObject();
    void SetBaseIndex(int iIndex);
    void SetBaseGroup();
    float GetHP() const { return static_cast<float>(m_fLV) * 5; }
    float GetAP() const { return static_cast<float>(m_fLV) / 2; }
    int ResetCreateBase(int bKeepFlag);
    void SetAvilitiesEnemyBase();
    // The box's master: the object it belongs to and follows (slot 9), or its owner (slot 1).
    CXPlayer* GetMaster() const { return GetFollowed() ? GetFollowed() : GetOwner(); }
    void ResetMaster() {
        SetOwner(nullptr);
        SetFollowed(nullptr);
    }
    // Kind 26 is the one group 7 counts; no box type gets it.
    int IsListCounted() const override;
    // The object table of thrown blocks and scaled boxes: {a, b, scale x, scale y} of entry 0..41.
    static const float* GetObjectTable(int iIndex) { return GetPartsTable(iIndex); }

    // ---- Release, destruction and drops (CXBox_Release.cpp) ----
    void ReleaseBoxState();
    void SetBoxDropUnits();
    void CreateScore(CXObj* pDestroyer, float ox, float oy, float w, float h);
    CXObj* SetEnemyRegen(int iType);
    CXObj* SetBoxRegen(CXObj* /*pOwner*/) { return nullptr; }
    CXObj* SetShootRegen(CXObj* pOwner);

    // ---- Hits (CXBox_Hit.cpp) ----
    // 1 when a barricade of that side stands in front of the victim; fAP is then cut to 5 %.
    static int SetBoxDefenseBarricadeAP(float& fAP, CXObj* pVictim, int iSide, PVRTVec3 vPos);
    void SetBoxDestroyPartsHP(int bForceEffect);
    void ResetTargetAP(float& fAP, CXObj* pAttacker, XAttackDamage* pDamage);

    // ---- Drawing (CXBox_Draw.cpp) ----
    void DrawBoxInstallBar();
    void DrawPlayerDPBar();
    void OnDrawBoxItems();
    void OnDrawBoxItemsBase();
    // The install or release button record tested against this frame's touches at the picture's place.
    int OnTouchBoxButton(VXSPRITE* pPicture, int iMotion, float fScale, const PVRTVec3& vAt);

    // =====================================================================================================
    // Record, in declaration order. Members that share a name with an actor word are the box's own; the
    // base attack patterns' loop counter is the actor's m_iAttackLoopCount.
    CXObj* m_pReleaseObj = nullptr;        // not owned; read only during the release
    CXButton* m_pXInstallButton = nullptr; // owned
    PVRTVec3 m_vFollowTarget{1, 1, 1};
    PVRTVec3 m_vRotateDelta;
    PVRTVec3 m_vRotateDeltaInit;
    PVRTVec3 m_vCollideSizeInit;
    PVRTVec3 m_vFXOffset;
    int32_t m_bKeepOnRemove = 0;
    int32_t m_bRiderFall = 1;
    int32_t m_iItemMotion = 0;
    int32_t m_iBoxType = 0;
    int32_t m_iBoxIndex = 0;
    int32_t m_bHitDebris = 0;
    int32_t m_iDebrisMotion = 0;
    int32_t m_bBoxAttack = 0;
    int32_t m_bThrowDebris = 0;
    int32_t m_iTargetGroup = 0;
    int32_t m_iHitShootGroup = 0;
    int32_t m_iStandCount = 0;
    int32_t m_bStandWait = 0;
    int32_t m_iStandTick = 0;
    int32_t m_bCollideAlpha = 0;
    int32_t m_bRecreated = 0;
    int32_t m_iBoxParam1 = 0;
    int32_t m_iBoxParam2 = 0;
    int32_t m_iAlphaTick = 0;
    int32_t m_iInstallCost = 0;
    int32_t m_bReleaseFX = 1;
    int32_t m_bBaseActive = 0;
    PVRTVec3 m_vItemScale;
    float m_fDamageMax = 0;
    int32_t m_iLinkedType = 0;
    int32_t m_bMoveForward = 0;
    int32_t m_bMoveBack = 0;
    int32_t m_bMoveArrived = 0;
    int32_t m_iJumpCount = 0;
    int32_t m_iJumpCountMax = 5;
    int32_t m_bJumpStop = 1;
    float m_fSlideSpeed = 0;
    float m_fBounceRate = 1.0f;
    float m_fBounceSpeed = 0;
    PVRTVec3 m_vColorInit;
    int32_t m_bDrawHPBar = 1;
    int32_t m_bStopOnLand = 0;
    int32_t m_iAttackPeriod = 0;
    int32_t m_bHitShake = 1;
    int32_t m_iShakeTick = 0;
    int32_t m_iShakeSize = 10;
    int32_t m_bSkipRiderReset = 1;
    int32_t m_iBoxLevel = 0;
    int32_t m_iBoxLevelMax = 0;
    int32_t m_iAnimTick = 0;
    float m_fMoveDistance = 0;
    float m_fHPBarTick = 0;
    int32_t m_iFlashBlend = 0;
    int32_t m_iFlashTick = 0;
    int32_t* m_pXData = nullptr; // owned; nothing in the box classes fills it
    int32_t m_iSideGroup = 10;
    int32_t m_bPartsDestroyed = 0;
    int32_t m_bNoShake = 0;
    std::vector<XDropUnit> m_vecDropUnits;
    int32_t m_iUpgradeLimit[3] = {};
    float m_fBaseAttackAP[4] = {};
    XAttackRange m_XAttackRange[4];
    int32_t m_iCheckTick1 = 0;
    int32_t m_iCheckTick2 = 0;

    // ---- Shot impacts (the shot's hit scan is the only caller) ----
    // Debris burst of a shot striking the box; dir is the side (+1, -1 or 0) the pieces fly to.
    void SetEnableShootDirectionFX(float fDir);

    // ---- Words the factory writes that the record above lacks ----
    int32_t m_bBlockSide = 0;  // the shot scan's blocking switch (the factory's "block units")
    int32_t m_bCollideTop = 0; // units collide with the top of the box only
    // Set once the box's destruction ran: a box kept at its first destruction is only removed later.
    int32_t m_bReleased = 0;

    // ---- Movement and AI (CXBox_Move.cpp) ----
    void OnMoveBox();
    void OnMoveBaseTarget(float fSpeed);
    void ResetDefenseBoxInstallPos();
    void OnMoveAIMechanic();
    void SetTargetBase();
    CXButton* GetInstallButton() const override { return m_pXInstallButton; }
    float m_fDirection = 0; // the side a hop or bounce flies to (+1 / -1, 0.5 for a hop)

    // ---- Checks and collisions (CXBox_Check.cpp) ----
    void OnCheckFX();
    // Bases: the threat flags from the hostile units within reach of the two skill attacks.
    void OnCheckThreat();
    int OnCheckBackGnd();
    void OnCheckAttackAction();
    void OnCollideBoxAlpha();
    void SetJumpCount();

    // ---- Attacks (CXBox_Attack.cpp) ----
    void OnAttackMechanic();
    void OnAttackBox();
    void SetMechanicAttack01();
    void SetMechanicAttack02();
    void SetMechanicAttack03();
    void SetAttackBox101();
    void SetAttackBox102();

    // ---- Attack patterns by kind (CXBox_Patterns.cpp) ----
    void SetBoxAttack34();
    void SetBoxAttack36();
    void SetBoxAttack37();
    void SetBoxAttack38();
    void SetBoxAttack42();
    void SetBoxAttack52();
    void SetBoxAttack54();
    // A walking and firing script for type 494 that no dispatch selects (494 runs SetBoxAttack54).
    void SetBoxAttack55();
    void SetBoxAttack56();
    void SetBoxAttack57();
    void SetBoxAttack58();
    void SetBoxAttack59();
    void SetBoxAttack61();
    void SetBoxAttack62();
    // The base attack scripts of types 541-552, reached through a table by type.
    using BaseAttackScript = void (CXPlayer::*)();
    static BaseAttackScript GetBaseAttackScript(int iType);
    int32_t m_iLoadIndex = -1; // the carrier's next loading candidate (-1: from the type id)
    // The actor core reads the side and the attacker group under its own names: refreshed whenever the
    // box's groups change.
    void SyncCoreGroups() {
        m_iBoxSide = m_iSideGroup;
        m_iBoxAttackerGroup = m_iTargetGroup;
    }

private:
    // Movement, attack and pattern helpers.
    void OnMoveAIBase();
    int OnMoveAILift();
    void OnMoveBaseArrive(bool bForward);
    void SetCameraOnBase();
    void CreateLiftDust();
    void OnMoveAIPilot();
    CXPlayer* GetBaseByIndex(int iIndex) const;
    int OnAttackRange(CXPlayer* o, float& fDist);
    void OnAttackContact(CXPlayer* o);
    int OnMechanicScan(const std::vector<CXObj*>& list, bool bUnits, int& bFound, int& bNoSpecial);
    void SetMechanicParts(const float (*healthy)[2], const float (*damaged)[2], int n, bool bAll);
    void SetMechanicMotion(const int (*sounds)[2], int nSounds, bool bRush);
    void FireMechanicMissiles();
    class CXShoot* CreateBoxShot(int iType, int iMotion, PVRTVec3 vPos);
    void SetShellSetup(class CXShoot* s) const;
    void OnDefenceScript(const struct XDefenceScript& row);
    void OnFlyingScript(const struct XFlyingScript& row);
    int IsFrameStart(int f) const { return GetFrame() == f && m_iFrameStepTick == 0; }
    void OnPhaseStep();
    // The world's factory; null without one.
    CXObj* CreateObject(int iType, int iGroup = -1) const;
    class CXFx* CreateEffect(int iGroup = -1) const; // a type-619 effect
    // rand() % n, 0 for an empty range.
    static int RandMod(int n);
    // The first base of this box's side, or of the other side.
    CXPlayer* GetSideBase(bool bOwnSide) const;
    // Animation rules of bases and the turret's hand-over to the camera (CXBox_Animation.cpp).
    void OnAnimationBase(int iMotion, bool bEnded);
    void OnAnimationTurretReady();
    // Attaches the row of that stat table and builds its attack table; null without one.
    const XStatePlayer* AttachRow(int iKind, int iID);
    // Debris that comes to rest on the ground: enabled, no life limit, last frame held, two bounces, optional.
    static void SetRestingPiece(class CXFx* pFx);
    // Set-up steps by kind (CXBox_Setup.cpp).
    void InitBoxStateDefence();
    void InitBoxStateRandomFrame();
    void InitBoxStateIndexed();
    void InitBoxStateWeapon();
    void InitBoxStateRow();
    void InitBoxStateScaled();
    void InitBoxStateBase();
    void InitBoxStateMechanic();
    void SetBaseModel(const XStatePlayer* pRow, float fWalk);
    void CreateSecondBase();
    void CreateFlagFx();
    // The turret of a troop tower, made at set-up and again after a rebuild.
    CXBox* CreateTurret(PVRTVec3 vPos);
    // Release helpers (CXBox_Release.cpp).
    class CXFx* CreateWreck(int iMotion, const char* szName);
    // n pieces spread evenly left and right; bBreak: the breaking effect's, always the debris sheet.
    void CreateDebris(int n, bool bBreak = false);
    void ReleaseDefence();
    void ReleaseTurret();
    void ReleaseBase();
    void ReleaseMechanic();
    void ReleaseFlatEffect();
    void ThrowBlock();
    void SetBattleEnd();
    void RemoveSignFx();
    // Hit helpers (CXBox_Hit.cpp).
    int OnHitAutoItems();
    int OnHitSideRules(CXObj* pAttacker, const XAttackDamage& damage, float& fAP);
    void OnHitBaseWords(CXObj* pAttacker);
    void OnHitDestroyed(CXObj* pAttacker, CXPlayer* pUnit);
    void CreateDebrisShot(CXObj* pAttacker, CXPlayer* pDestroyer, int iSide);
    void ReleaseItem(CXObj* pAttacker, CXPlayer* pDestroyer);
    void EarnBattleGAS();
    void PlayBreakEffect();
    class CXFx* CreateOwnPiece(int iMotion, int iFrameLimit, float fY);
    void CreateDebrisPiece();
    void CreateSmokePuffs(const PVRTVec3& vAt, float fScale = 1.0f);
    // The end every thrown piece of the box's own sprite shares: its spin, 30 ticks of life, landing, fade 19.
    void SetOwnPieceEnd(class CXFx* fx) const;

public:
    // ---- Scene words ----
    int32_t m_bBaseAwake = 0; // second control flag: a stage countdown woke the enemy base
    // ---- Base words of the automatic production (the base keeps threat, link, gate and move words) ----
    int32_t m_bThreatA = 0, m_bThreatB = 0; // a hostile unit within reach of attack 10 / 11
    int32_t m_bSkillLock = 0;
    int32_t m_bSkillFired = 0;
    int32_t m_bLinked = 0, m_iLinkCount = 0;
    int32_t m_iGate1 = 0, m_iGate2 = 0, m_iGate3 = 0;
    int32_t m_bItemBoostA = 0, m_bItemBoostB = 0;
    int32_t m_bBoost = 0; // the enemy's first base
    int32_t m_bCameraFocus = 0;
};
