// The battle's effect object: explosions, sparks, debris, auras, banners, floating texts, behaviour
// carriers and the one hittable obstacle (type 439). Its kind is told by its type id and its object name.
#pragma once

#include "battle/core/CXPlayer.h"

#include <cstdint>
#include <string>

struct CXButton;

class CXFx : public CXPlayer {
public:
    // Class tag for ObjCast.
    using XClassTagOwner = CXFx;
    static constexpr uint32_t c_uClassTag = 1u << 2;

    CXFx();
    ~CXFx() override;

    // ---- Virtual protocol (the actor's slots that an effect replaces) ----
    void OnTransform() override;
    void OnRender2D() override;
    void OnAnimation() override;
    void OnSendMessage(int iMsg, CXObj* pSender) override;
    void OnCheck() override;
    void OnCheckRelease() override;
    void ResetMoveDelta() override {} // an effect keeps its velocity between frames
    void Initialize() override;
    void OnMove() override;
    void OnAttackCollide() override;
    void OnCollide() override;
    void Release() override;
    void OnCollideBox() override;
    void OnCollideLanding(CXObj* pObj) override;
    void OnCollideWall(CXObj* pObj) override;
    void OnRotate() override;
    void OnMoveJumpDamaged() override;
    void OnAnimationPlayer() override;
    void OnDrawDuplicate() override;
    void SetParticleMotionHit(int& iOut, CXObj* pAttacker, XAttackDamage& damage) override;
    // Life end and fade-out, after the drawing.
    virtual void OnDeactive();

    // ---- Interface ----
    void SetDeleteAlpha(int iValue);
    void SetInitialAlpha(int iValue);
    void SetAlpha(const XRenderDESC& desc) { m_XRenderDESC = desc; }
    void SetAlphaFX(const XRenderDESC& desc);
    void SetFont(const std::string& s) { m_strFont = s; }
    void SetFontTitle(const std::string& s) { m_strFontTitle = s; }
    void OnCheckBackGnd() {}
    static int IsPlayerDrawHideWhileEffect(int iUnitType);
    void OnReleaseClip();
    void OnCollideBoxAlpha();
    void ReleaseBoxState();
    void SetBoxDestroyPartsHP(int bDefenceBroken);
    // In the effect group the counted-effect word decides whether the manager's group count takes it.
    int IsListCounted() const override { return m_iGroup == 13 ? m_bListCounted : CXPlayer::IsListCounted(); }

    // The behaviour kinds told by the object name, resolved once per SetName (CXFx_Names.cpp).
    enum NameKind {
        NAME_NONE = 0,
#define CXFX_NAME(kind, text) kind,
#include "battle/objects/CXFxNames.inc"
#undef CXFX_NAME
        NAME_COUNT
    };
    // A thrown effect: its flight runs on the jump block (gravity, landing), not on the bounce-kept speed.
    void SetFlight(const PVRTVec3& v) {
        m_bJump = 1;
        m_XMotionDamage.vJump = v;
    }
    int GetNameID() const {
        return m_iNameKind;
    }
    static const char* GetNameText(int iKind);

    // ---- Drawing and floating texts (CXFx_Draw.cpp) ----
    void OnDrawSprite();
    void OnMoveFontFront();
    bool OnRenderCount();
    bool OnRenderFont();
    void OnRenderFontFront();
    void DrawBoxInstallBar();
    void DrawPlayerDPBar();
    // The defence readout of the hittable effect ("33%") and the bomb countdown's number for a master count.
    std::string GetDPReadout() const;
    static std::string GetBombCountText(int iCountTick);

    // ---- Movement (CXFx_Move.cpp) ----
    void OnCurve();
    void OnRotateDelta();
    void OnMoveTickDelta();
    void SetTargetDelta(PVRTVec3 vDelta, int iTick, int iSlowTick);
    void SetShadowPosFromTools(PVRTVec2 vAdd);
    void SetShieldPosFromTools(PVRTVec2 vAdd, CXObj* pOther);
    void SetJumpCount();
    // The object followed (slot 9), else the owner (slot 1): the master of the effect rules.
    CXPlayer* GetMaster() const;
    void DropMaster();

    // ---- Behaviours by kind (CXFx_Target.cpp) ----
    void OnMoveTarget();
    // Starts a fade-out of that level now.
    void SetFadeOutNow(int iLevel);
    // A debris piece's words: no life, last frame held, comes to rest on the ground after two bounces, optional.
    void SetDebrisWords();
    // Makes a type-619 effect at this effect's position, z - 0.15 (the factory's queue owns it).
    CXFx* CreateFx619(int iSpriteID, int iMotion);

    // ---- Contacts and landing (CXFx_Collide.cpp) ----
    // The variants of the landing bounce: common (with its fade), Enemy51 (stops animating), keeps flying
    // (no fade), limited to two landings (no fade, clears the land flag).
    enum { BOUNCE_COMMON, BOUNCE_ENEMY51, BOUNCE_KEEP_FLYING, BOUNCE_LIMITED };
    enum { LANDING_DONE, LANDING_REST };
    int OnLandingBounce(int iVariant);
    void OnLandingRest();
    // The jump words of the actor from the jump tick to the fall scale.
    void ClearJumpBlock();
    // A crate that lands becomes a pick-up item of that type; the crate removes itself.
    class CXItem* MakeLandingItem(int iType, int iMotion, PVRTVec2 vCollide);
    // Dropped goods settle on the ground line; with a drop they become an item (true) and the effect goes.
    bool LandAsItem(bool bDrop, int iType, int iMotion, PVRTVec2 vCollide);
    void SetLandingHelpLabel(CXPlayer* pItem, int iLine);
    // "BoxItem_Troops01": the crate goes and its unit comes out.
    void OnReleaseTroop();
    // The sound player's effect volume (1 without a world).
    float EffectVolume() const;

    // ---- Follow-ups at release (CXFx_Release.cpp) ----
    void OnReleaseFollowUp();
    void OnReleaseNuclearStrike();
    void OnReleaseRisenEnemy();

    // ---- Airdrops, bomber, tank, air fighter (CXFx_Airdrop.cpp) ----
    // The camera follows the object and zooms in on it.
    void SetCameraFollowZoom(CXObj* pObj);
    void DropVehicle();
    void DropTroop(int iType);
    void DropSupply();
    void OnBomberRun();
    // The phase counter (m_iActionTick) once started counts to the limit and back to 0.
    void StepPhase(int iLimit);
    // Motion 0 of the bomber and the tank: standing, then off on the first time.
    void OnAirdropStand();

    // ---- Life (CXFx.cpp) ----
    void OnCheckArea();

    // =====================================================================================================
    // Record, in declaration order. Members that share a name with an actor word are the effect's own.
    CXObj* m_pReleaseObj = nullptr;        // not owned; read only during the release
    CXButton* m_pXInstallButton = nullptr; // owned
    CXButton* GetInstallButton() const override { return m_pXInstallButton; }
    int64_t m_iDeleteTick = 0;
    int32_t m_bHoldLastFrame = 0;
    int32_t m_bDeleteAnimationEnd = 1;
    int32_t m_bDeleteTickAnimationEnd = 0;
    int32_t m_bDeactive = 0;
    int32_t m_iInitialAlpha = 0;
    int32_t m_iInitialAlphaValue = 0;
    int32_t m_iDeleteAlphaValue = 0;
    int32_t m_iDeleteAlpha = 0;
    float m_fDeleteAlphaStart = 0;
    float m_fShadowOffsetY = 0;
    int32_t m_iTickDelta = 0;
    int32_t m_iMoveTargetValue = 0;
    PVRTVec3 m_vRotateDelta;
    PVRTVec3 m_vRotateDeltaInit;
    PVRTVec4 m_vFollowTarget{1, 1, 1, 1};
    float m_fFollowScale = 1;
    float m_fCollideAttack = 1;
    PVRTVec3 m_vTargetDelta;
    int32_t m_iTargetDeltaTick = 0;
    int32_t m_iTargetDeltaSlowTick = 0;
    int32_t m_bFollowTargetNoFlip = 0;
    std::string m_strFont;
    std::string m_strFontTitle;
    float m_fFontSize = 50;
    float m_fFontSizeInit = 50;
    int32_t m_iFontType = 0;
    int32_t m_iFontID = 0;
    int32_t m_iItemType = 0;
    PVRTVec3 m_vFontColor{1, 1, 1};
    float m_fBarScale = 0;
    XRenderDESC m_XRenderDESCFX;
    int32_t m_bRenderDESCFX = 0;
    int32_t m_bCollideEffect = 0;
    int32_t m_iPlayerIndex = 0;
    // The base slot (0..5) whose destruction left this ruin; -1 for every other effect.
    int32_t m_iRuinBaseIndex = -1;
    int32_t m_iCollideGroup = 0;
    int32_t m_iJumpCount = 0;
    int32_t m_iJumpCountMax = 2;
    int32_t m_bJumpCount = 1;
    int32_t m_bTargetDeadRelease = 0;
    int32_t m_bDeleteAlpha = 0;
    int32_t m_bCrowdedDepth = 0;
    int32_t m_bReleaseMasterData = 0;
    int32_t m_bCollideBoxAlpha = 0;
    int32_t m_iPartsState = 0;
    int32_t m_iCollideBoxAlpha = 0;
    int32_t m_bNoDeactive = 0;
    float m_fSlideSpeed = 0;
    PVRTVec2 m_vJumpFactor{1, 1};
    PVRTVec3 m_vJumpSpeed;
    PVRTVec3 m_vAppearDelta;
    PVRTVec3 m_vDeltaSpeed;
    PVRTVec3 m_vDeltaAccel;
    PVRTVec2 m_vDeltaLimit;
    PVRTVec3 m_vTickDelta;
    PVRTVec4 m_vDuplicateColor;
    int32_t m_bCollideLanding = 0;
    int32_t m_bTouchClose = 0;
    int32_t m_iSpriteID = 0;
    int32_t m_iShakeTick = 0;
    float m_fMoveTargetRange = 0;
    int32_t m_iAppearTick = 0;
    int32_t m_iComboCount = 0;
    int32_t m_iInstallCost = 0;
    float m_fInstallAutoHP = 0;
    // Words the behaviours read that the actor does not keep for an effect.
    float m_fDirection = 0;       // +1 or -1: the direction of the last bounce
    float m_fMoveSpeed = 0;       // horizontal speed (a row's speed; a landing effect's start speed)
    float m_fHitDamageRate = 0;   // with m_fHitChance: the factor on a hit's damage
    int32_t m_iMotionNext = 0;    // the motion a landing wreck switches to on the ground (then cleared)
    int32_t m_iFontFrontTick = 0; // read as a flag by the falling sign "Fx-ID_CREATE_FX_PARTICLE16-04"
    int32_t m_bListCounted = 0;   // the counted-effect word
    int32_t m_iNameKind = 0;
    int32_t m_iEndTick = 0; // death bursts: ticks after which the finished burst is removed

protected:
    void OnSetName() override;

private:
    using TargetHandler = void (CXFx::*)(CXPlayer* pMaster);
    static const TargetHandler* GetTargetHandlers();
    void OnMoveTargetShadow();
    void OnMoveTargetBanner();
    bool OnMoveTargetName(CXPlayer* pMaster);
    void OnMoveTargetTail(CXPlayer* pMaster);
    void OnMoveFollow(CXPlayer* pMaster);
    void OnMovePlaceType(CXPlayer* pMaster);
    void OnMovePlaceName(CXPlayer* pMaster);
    void OnMoveShadow(CXPlayer* pMaster);
    void OnMoveDashShadow17(CXPlayer* pMaster);
    void OnMoveShield(CXPlayer* pMaster);
    void SetSlideRest();
    float GetFollowSign() const;
    bool OnFadeIn();
    void SetBoxDestroyBurst();
    void OnRenderFrontLabel(const std::string& text, int iFont, int hAlign, PVRTVec2 pos, float size, PVRTVec3 colour,
                            float fAlpha);
    void OnTouchExplain();
    void OnAnimationRemains();
    void OnAnimationCrate(int iFirstMotion, float fLift, int iGroundMotion, bool bSupply);
    void OnAnimationMarcher();
    void SetMarcherGround(int iMotion);
    // Name handlers of the behaviour step, one per row.
    void OnTargetVirtualCamera(CXPlayer* m);
    void OnTargetBoxWeapon(CXPlayer* m);
    void OnTargetIceBridge(CXPlayer* m);
    void OnTargetParticle11(CXPlayer* m);
    void OnTargetEnemyBody(CXPlayer* m);
    void OnTargetBat(CXPlayer* m);
    void OnTargetParticle01(CXPlayer* m);
    void OnTargetParticle04(CXPlayer* m);
    void OnTargetParticle13(CXPlayer* m);
    void OnTargetParticle14(CXPlayer* m);
    void OnTargetParticle15(CXPlayer* m);
    void OnTargetParticle16(CXPlayer* m);
    void OnTargetBloodDrop(CXPlayer* m);
    void OnTargetPlayerLeader(CXPlayer* m);
    void OnTargetNpcLeader(CXPlayer* m);
    void OnTargetBattleHP(CXPlayer* m);
    void OnTargetParticle27(CXPlayer* m);
    void OnTargetDeadSkull(CXPlayer* m);
    void OnTargetPartsHead(CXPlayer* m);
    void OnTargetEnemy101Head(CXPlayer* m);
    void OnTargetShootDirect(CXPlayer* m);
    void OnTargetParticle25(CXPlayer* m);
    void OnTargetReward(CXPlayer* m);
    void OnTargetShootFx(CXPlayer* m);
    void OnTargetBoomSmoke(CXPlayer* m);
    void OnTargetBoomBlood(CXPlayer* m);
    void OnTargetBoomMechanic(CXPlayer* m);
    void OnTargetNuclearBomb(CXPlayer* m);
    void OnTargetAttackClip(CXPlayer* m);
    void OnTargetHero17(CXPlayer* m);
    void OnTargetEnemy27(CXPlayer* m);
    void OnTargetPlayer01(CXPlayer* m);
    void OnTargetItemArrow(CXPlayer* m);
    void OnTargetCamSelected(CXPlayer* m);
    void OnTargetCamTutorial(CXPlayer* m);
    void OnTargetDefense57(CXPlayer* m);
    void OnTargetTransport(CXPlayer* m);
    void OnTargetBomber(CXPlayer* m);
    void OnTargetTank(CXPlayer* m);
    void OnTargetAirFighter(CXPlayer* m);
    // Status signs and skills (CXFx_Signs.cpp).
    void OnTargetStun(CXPlayer* m);
    void OnTargetStun02(CXPlayer* m);
    void OnTargetShieldFx12(CXPlayer* m);
    void OnTargetSuitsShield(CXPlayer* m);
    void OnTargetShield(CXPlayer* m);
    void OnTargetIced(CXPlayer* m);
    void OnTargetBurn(CXPlayer* m);
    void OnTargetNinja(CXPlayer* m);
    void OnTargetDrone(CXPlayer* m);
    void OnTargetEnemy14(CXPlayer* m);
    void EndSign(CXPlayer* m);
    bool OnBoomLanding(bool bRemoveWeapon);
    bool IsBoomEmitting() const;
    void SetBoomSplashFade(CXFx* p) const;
    // Set by a handler that ends at once: the shared tail is skipped.
    bool m_bSkipTail = false;
    // Clears the frame's attack rectangles and the running attack count.
    void ResetAttackRects();
    // Landing steps: on the ground line with velocity, spin and gravity cleared; the full stop; the rest fade.
    void SetLandingGround();
    void SetLandingStop();
    void SetLandingFade();
    void SetLandingRestFade();

public:
    // ---- Support strikes ----
    float m_fScaleW = 0; // the fourth word of the scale record
};
