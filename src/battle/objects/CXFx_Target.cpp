// Effect behaviours by kind: the fade-in, the type rules (shadows, banners, growth, linked signs), then a table
// of name handlers and the shared tail (bars, master death, crowded battles).
#include "battle/objects/CXFx.h"
#include "battle/objects/XFadeOut.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "render/CXGeometry.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Converts the degree angles of the pose table in OnTargetShootDirect for std::cos and std::sin,
// which take radians.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A null pointer counts as dead, so a caller can end its effect with one test when the master is
// gone. The HP test is for exactly 0, whereas the release in OnMoveTargetTail takes anything below
// 1.
bool IsDead(const CXPlayer* p) {
    return !p || p->m_fHP == 0;
}

// Gives whole numbers from 0 to n - 1: RandF(7) is one of 0 to 6. An n of 0 or less gives 0 and
// avoids the modulo.
float RandF(int n) {
    return n > 0 ? static_cast<float>(std::rand() % n) : 0.0f;
}

// A random offset 0..extent that stays 0 for an empty extent (a modulo of 0 would be undefined).
float RandSpan(float fExtent) {
    return fExtent > 0 ? std::fmod(static_cast<float>(std::rand()), fExtent) : 0.0f;
}

// The master's frame shows no modules (equal module-range words) or its motion has no frames.
bool IsMasterFrameEmpty(const CXPlayer* m) {
    const VXSPRITE* s = m->m_pXSprite;
    // The count has to be tested before the clamp below, because std::clamp is undefined when its
    // upper bound is under its lower one.
    if (!s || !s->pMotion || s->nSprCount <= 0) return true;
    const VXSPRITEMOTION& mo = s->pMotion[std::clamp(m->GetMotion(), 0, s->nSprCount - 1)];
    if (!mo.pFrame || mo.nFrameCount <= 0) return true;
    const VXSPRITEFRAME& f = mo.pFrame[std::clamp(m->GetFrame(), 0, mo.nFrameCount - 1)];
    return f.iModuleStart == f.iModuleEnd;
}

} // namespace

// Puts iLevel into both the mode and the value and starts the fade at the current tick. Callers
// test m_iDeleteTick == 0 first; otherwise the start would move forward on each tick.
void CXFx::SetFadeOutNow(int iLevel) {
    m_iDeleteTick = m_iCurTick;
    m_bDeactive = 1;
    m_bDeleteAlpha = 1;
    m_iDeleteAlphaValue = m_iDeleteAlpha = iLevel;
}

// Spawns a type 619 effect at this effect's own place, 0.15 lower in z. The result can be null, so
// callers test it before they set any field.
CXFx* CXFx::CreateFx619(int iSpriteID, int iMotion) {
    CXPlayer* p = CreateFx(619, iSpriteID, iMotion, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.15f));
    return ObjCast<CXFx>(p);
}

// Returns true just on the tick where the fade reaches the requested m_iInitialAlphaValue, and
// OnMoveTarget then skips its other rules for that tick. While the fade is still running it
// returns false, so the type and name rules work on a half-faded effect too.
bool CXFx::OnFadeIn() {
    const int t = static_cast<int>(m_iCurTick & 0xffffffff);
    XRenderDESC& d = m_XRenderDESC;
    if (m_iInitialAlpha >= 5 && m_iInitialAlpha <= 19) {
        // The blend level climbs by one each tick, from 5 at tick 0 to 19 at tick 14. With a
        // requested value of 12 the fade ends at tick 7, since 7 + 5 = 12, and the blend goes back
        // to 0.
        d.iBlend = d.iBlendEx = t + 5;
        if (m_iInitialAlphaValue != 0 && t + 5 >= m_iInitialAlphaValue) {
            d.iBlend = d.iBlendEx = 0;
            m_iInitialAlpha = 0;
            return true;
        }
        // Tick 15 would give level 20, past the last step, so the fade ends here when no earlier
        // value was requested.
        if (t >= 15) {
            d.iBlend = d.iBlendEx = 0;
            m_iInitialAlpha = 0;
        }
    } else if (m_iInitialAlpha == 3) {
        // Mode 3 fades through fAlpha in steps of 10 and takes its blend from m_iDeleteAlphaValue.
        // With a requested value of 200, tick 20 gives exactly 200 and goes on; tick 21 gives 210,
        // which is cut to 200 and ends the fade.
        d.iBlend = d.iBlendEx = m_iDeleteAlphaValue;
        d.fAlpha = 10.0f * static_cast<float>(t);
        if (m_iInitialAlphaValue != 0 && d.fAlpha > static_cast<float>(m_iInitialAlphaValue)) {
            d.fAlpha = static_cast<float>(m_iInitialAlphaValue);
            m_iInitialAlpha = 0;
            return true;
        }
        // Tick 25 gives 250 and tick 26 would give 260, so the alpha is set to the full 255
        // instead.
        if (t >= 26) {
            d.fAlpha = 255;
            m_iInitialAlpha = 0;
        }
    }
    return false;
}

// Runs one tick in a fixed order: fade-in, the rule for the type, for types 439 and 619 the
// handler for the name, then the shared tail. A rule stops the chain by removing the effect or by
// setting m_bSkipTail.
void CXFx::OnMoveTarget() {
    if (IsDeactive()) return;
    if (OnFadeIn()) return;
    // Handlers set this flag and do not clear it, so it must be reset here or one skipped tail
    // would suppress the tail on all later ticks.
    m_bSkipTail = false;
    CXPlayer* m = GetMaster();
    switch (m_iType) {
    case 439:
    case 619:
        // An effect without a sprite has nothing to draw, so the camera carrier is the one name
        // served here, and the tail is not reached.
        if (!m_pXSprite) {
            if (GetNameID() == NAME_VIRTUAL_CAMERA) OnTargetVirtualCamera(m);
            return;
        }
        if (!OnMoveTargetName(m)) return;
        break;
    case 610:
        // Grows by 0.02 a tick, so a scale of 0 takes about 50 ticks to reach the cap of 1.
        m_vScale.x = std::clamp(m_vScale.x + 0.02f, 0.0f, 1.0f);
        m_vScale.y = std::clamp(m_vScale.y + 0.02f, 0.0f, 1.0f);
        break;
    case 622:
    case 630:
        OnMoveTargetShadow();
        if (IsDeactive()) return;
        break;
    case 628:
        // A missing master does not remove the effect; a master whose link has ended or whose HP
        // is 0 does.
        if (m && (m->m_bLinkAlive == 0 || m->m_fHP == 0)) {
            OnSendMessage(MSG_REMOVE, this);
            return;
        }
        break;
    case 642: OnMoveTargetBanner(); break;
    default: break;
    }
    if (IsDeactive() || m_bSkipTail) return;
    // The master is fetched again rather than reusing m, because a rule or handler may have
    // dropped the link in the meantime.
    OnMoveTargetTail(GetMaster());
}

// ---- Type rules ----

void CXFx::OnMoveTargetShadow() {
    CXPlayer* m = GetMaster();
    // A shadow cannot exist without its master, so losing the link removes it.
    if (!m) {
        OnSendMessage(MSG_REMOVE, nullptr);
        return;
    }
    if (m->m_iGroup >= 7 && m->m_iGroup <= 13 && m->IsDeactive()) {
        OnSendMessage(MSG_REMOVE, nullptr);
        return;
    }
    if (m->m_fFloorY == 0) {
        // The factor stays 1 unless the master is above the shadow; y grows downwards, so above
        // means a smaller y.
        float f = 1;
        // The higher the master, the smaller the shadow. With the shadow at y 500, the master at
        // 400 and no offset, f is 400 * 0.8 / 500 = 0.64. The test for 0 protects the division,
        // and the clamp keeps at least a tenth of the size.
        if (m->m_vTransform.y < m_vTransform.y && m_vTransform.y != 0)
            f = std::clamp((m->m_vTransform.y + m_fShadowOffsetY) * 0.8f / m_vTransform.y, 0.1f, 1.0f);
        // The scale is rebuilt from the base on each tick; multiplying the current scale would
        // compound the factor.
        m_vScale.x = m_vScaleBase.x * f;
        m_vScale.y = m_vScaleBase.y * f;
        // Motion 36, and motion 35 after its first frame, widen the shadow by half for player
        // types other than 1 and 2. This must follow the lines above, which overwrite the scale.
        const int mo = m->GetMotion();
        if (m->IsGroupPlayer() && m->m_iPlayerType != 1 && m->m_iPlayerType != 2 &&
            (mo == 36 || (mo == 35 && m->GetFrame() > 0)))
            m_vScale.x *= 1.5f;
    }
    m_bDraw = m_bVisible = m->m_bDraw;
    // The shadow fades with its master.
    const auto* mfx = ObjCast<const CXFx>(m);
    // While an effect master is still fading in, the shadow copies its blend level and leaves
    // before the rules below can choose another.
    if (m->m_iGroup == 13 && mfx && mfx->m_iInitialAlpha != 0) {
        m_XRenderDESC.iBlend = m->m_XRenderDESC.iBlend;
        return;
    }
    // Level 0 means that no fade applies; bResting marks the levels that belong to a fade-out, as
    // against a fade-in.
    int iLevel = 0;
    bool bResting = false;
    // A player fading in gives the shadow a level from its age: 0 ticks gives 5, 8 ticks gives 13,
    // and from 14 ticks on it stays at 19. The minimum is taken in 64 bits, before the cast could
    // cut off a large tick difference.
    if (m->IsGroupPlayer() && m->m_bColoredAlpha && m->m_iCreateAppear != 3) {
        iLevel = static_cast<int>(std::min<int64_t>(19, m->m_iCurTick - m->m_iCreateAppearTick + 5));
        iLevel = std::max(iLevel, 5);
    } else if (m->m_iDisappearTick != 0 && (!m->IsGroupPlayer() || m->m_bStopFade)) {
        // The fade-out runs the other way: 19 at the disappear tick, then one less each tick until
        // it rests at 5 from 14 ticks later.
        iLevel = static_cast<int>(std::clamp<int64_t>(m->m_iDisappearTick - m->m_iCurTick + 19, 5, 19));
        bResting = true;
    } else if (m->m_iGroup == 13 && mfx && mfx->m_iDeleteAlpha != 0) {
        iLevel = m->m_XRenderDESC.iBlend;
        bResting = true;
    }
    if (iLevel == 0) return;
    XRenderDESC& d = m_XRenderDESC;
    d.iBlend = iLevel;
    // The second blend is lowered to follow the first but is not raised, and it is touched just
    // when both are fade levels above 4.
    if (d.iBlendEx > 4 && iLevel > 4 && iLevel < d.iBlendEx) d.iBlendEx = iLevel;
    // Level 5 is the end of a fade-out but also the first step of a fade-in, so without bResting a
    // shadow would be removed as its player appears.
    if (bResting && m->IsGroupPlayer() && iLevel == 5) OnSendMessage(MSG_REMOVE, nullptr);
}

void CXFx::OnMoveTargetBanner() {
    if (GetNameID() != NAME_BANNER_ARROW) return;
    CXPlayer* m = GetMaster();
    // Tested before the master, so the end of the stage also removes an arrow whose master has
    // gone.
    if (IsGameStageEnd()) {
        OnSendMessage(MSG_REMOVE, nullptr);
        return;
    }
    if (!m) return;
    m_vTransform.z = CXGeometry::PROJ_AXIS_Z;
    const CXObj* followed = m_pXRenderCamera ? m_pXRenderCamera->m_pTarget.Get() : nullptr;
    // The arrow points the camera on to its master: it goes once the followed object is within 768 of it.
    const bool bNear = followed && m->m_vTransform.x - followed->m_vTransform.x < 768;
    // The distance is signed, so a followed object that is already past the master counts as near.
    // The m_iDeleteTick test lets the fade start once. The links are cut first, so the arrow fades
    // without its master.
    if ((bNear || IsDead(m)) && m_iDeleteTick == 0) {
        m->ResetTargetSlave();
        m->m_ppTarget[ID_TARGET_MASTER].Reset();
        m_bDeleteAnimationEnd = 1;
        SetFadeOutNow(19);
    }
}

// ---- Shared tail ----

void CXFx::OnMoveTargetTail(CXPlayer* m) {
    // An effect without a sprite gets -1, which matches none of the IDs below, so m_pXSprite can
    // be used in those branches without another test.
    const int iSprite = m_pXSprite ? m_pXSprite->iID : -1;
    if (m && (iSprite == 744 || iSprite == 745 || iSprite == 746)) {
        m_bDraw = IsDead(m) ? 0 : 1;
        // Shows the bar by cutting the texture's width to the share of HP left. With a bar scale
        // of 1, a 200 pixel texture and 30 of 120 HP, w is 50. A full HP of 0 skips the block, as
        // it would divide by zero.
        if (m->m_fHPMax != 0 && m_pXSprite->pBitmap && m_pXSprite->pBitmap->pTexture) {
            const float W = static_cast<float>(m_pXSprite->pBitmap->pTexture->GetPixelWidth());
            const float H = static_cast<float>(m_pXSprite->pBitmap->pTexture->GetPixelHeight());
            const float w = m_fBarScale * W * static_cast<float>(m->m_fHP) / static_cast<float>(m->m_fHPMax);
            m_bSpriteSDF = 0;
            // Negative HP would give a negative width, so the width stops at 0. Source and drawn
            // size are equal here because the bar scale is already part of w.
            m_vSrcRect = PVRTVec4(0, 0, std::max(w, 0.0f), H);
            m_vDrawSize = PVRTVec2(std::max(w, 0.0f), H);
        }
    } else if (m && iSprite == 743) {
        m_bDraw = IsDead(m) ? 0 : 1;
    }
    // When the master dies the effect lets go of it and ends by itself. HP below 1 counts, so a
    // fraction or a negative value is enough. The flag is cleared so that this happens once.
    if (m_bTargetDeadRelease && m && m->m_fHP < 1) {
        m_bDeleteAnimationEnd = 1;
        m_bDeactive = 1;
        m_iDeleteTick = m_iCurTick;
        ResetTargetSlave();
        DropMaster();
        m_bTargetDeadRelease = 0;
    }
    // Thins out fading effects in a crowded battle. With m_bCrowdedDepth those with z above 560
    // go; otherwise those in their first ticks, up to 9, go, while older ones are left to finish.
    if (m_bDeleteAlpha && IsCrowded()) {
        if (m_bCrowdedDepth ? m_vTransform.z > 560 : m_iCurTick <= 9) OnSendMessage(MSG_REMOVE, this);
    }
}

// ---- Name handlers ----

const CXFx::TargetHandler* CXFx::GetTargetHandlers() {
    // Built on the first call and shared by all effects afterwards. The index is the name ID, and
    // names without an entry stay null. Some names share a handler, which then reads GetNameID
    // where they differ.
    static const auto table = [] {
        std::array<TargetHandler, NAME_COUNT> t{};
        t[NAME_VIRTUAL_CAMERA] = &CXFx::OnTargetVirtualCamera;
        t[NAME_BOX_WEAPON] = &CXFx::OnTargetBoxWeapon;
        t[NAME_BOX_ICEBRIDGE] = &CXFx::OnTargetIceBridge;
        t[NAME_PARTICLE11] = &CXFx::OnTargetParticle11;
        t[NAME_ENEMYTYPE_BODY] = &CXFx::OnTargetEnemyBody;
        t[NAME_SHOOT02_BAT] = &CXFx::OnTargetBat;
        t[NAME_PARTICLE01] = &CXFx::OnTargetParticle01;
        t[NAME_PARTICLE04] = &CXFx::OnTargetParticle04;
        t[NAME_PARTICLE13] = &CXFx::OnTargetParticle13;
        t[NAME_PARTICLE14] = &CXFx::OnTargetParticle14;
        t[NAME_PARTICLE15] = &CXFx::OnTargetParticle15;
        t[NAME_PARTICLE16_01] = &CXFx::OnTargetParticle16;
        t[NAME_PARTICLE16_04] = &CXFx::OnTargetParticle16;
        t[NAME_PARTICLE16_10] = &CXFx::OnTargetParticle16;
        t[NAME_BLOOD_DROP] = &CXFx::OnTargetBloodDrop;
        t[NAME_PLAYER_LEADER] = &CXFx::OnTargetPlayerLeader;
        t[NAME_NPC_LEADER] = &CXFx::OnTargetNpcLeader;
        t[NAME_BATTLE_HP] = &CXFx::OnTargetBattleHP;
        t[NAME_PARTICLE27] = &CXFx::OnTargetParticle27;
        t[NAME_DEAD_SKULL] = &CXFx::OnTargetDeadSkull;
        t[NAME_PARTS_HEAD] = &CXFx::OnTargetPartsHead;
        t[NAME_ENEMY101_HEAD] = &CXFx::OnTargetEnemy101Head;
        t[NAME_SHOOT_DIRECT] = &CXFx::OnTargetShootDirect;
        t[NAME_PARTICLE25] = &CXFx::OnTargetParticle25;
        t[NAME_PARTICLE28] = &CXFx::OnTargetReward;
        t[NAME_HERO06_SHOOT_FX] = &CXFx::OnTargetShootFx;
        t[NAME_BUGS09_SHOOT_FX] = &CXFx::OnTargetShootFx;
        t[NAME_BOOM_BASE] = &CXFx::OnTargetBoomSmoke;
        t[NAME_BOOM_WEAPON] = &CXFx::OnTargetBoomSmoke;
        t[NAME_BOOM_BLOOD] = &CXFx::OnTargetBoomBlood;
        t[NAME_BOOM_MECHANIC] = &CXFx::OnTargetBoomMechanic;
        t[NAME_NUCLEARBOMB] = &CXFx::OnTargetNuclearBomb;
        t[NAME_ATTACK_CLIP] = &CXFx::OnTargetAttackClip;
        t[NAME_HERO17_SHOOT01] = &CXFx::OnTargetHero17;
        t[NAME_HERO17_SHOOT02] = &CXFx::OnTargetHero17;
        t[NAME_ENEMY27_BOOM01] = &CXFx::OnTargetEnemy27;
        t[NAME_PLAYER01] = &CXFx::OnTargetPlayer01;
        t[NAME_ITEM_ARROW] = &CXFx::OnTargetItemArrow;
        t[NAME_CAM_SELECTED] = &CXFx::OnTargetCamSelected;
        t[NAME_CAM_TUTORIAL] = &CXFx::OnTargetCamTutorial;
        t[NAME_DEFENSE57] = &CXFx::OnTargetDefense57;
        t[NAME_SHOOT10] = &CXFx::OnTargetTransport;
        t[NAME_SHOOT11] = &CXFx::OnTargetBomber;
        t[NAME_SHOOT12] = &CXFx::OnTargetTank;
        t[NAME_AIRFIGHTER] = &CXFx::OnTargetAirFighter;
        t[NAME_STUN] = &CXFx::OnTargetStun;
        t[NAME_STUN02] = &CXFx::OnTargetStun02;
        t[NAME_SHIELD_FX12] = &CXFx::OnTargetShieldFx12;
        t[NAME_SUITS_SHIELD] = &CXFx::OnTargetSuitsShield;
        t[NAME_SHIELD_PARTICLE12] = &CXFx::OnTargetShield;
        t[NAME_ICED] = &CXFx::OnTargetIced;
        t[NAME_FIRE] = &CXFx::OnTargetBurn;
        t[NAME_ELECTRIC] = &CXFx::OnTargetBurn;
        t[NAME_NINJA_AC] = &CXFx::OnTargetNinja;
        t[NAME_HERO23_SHOOT02] = &CXFx::OnTargetDrone;
        t[NAME_ENEMY14_BOOM02] = &CXFx::OnTargetEnemy14;
        return t;
    }();
    return table.data();
}

bool CXFx::OnMoveTargetName(CXPlayer* m) {
    const int k = GetNameID();
    // The range test protects the table index. A name outside the table is no error: it returns
    // true and goes on to the tail.
    if (k <= NAME_NONE || k >= NAME_COUNT) return true;
    const TargetHandler h = GetTargetHandlers()[k];
    if (h) (this->*h)(m);
    // False tells OnMoveTarget to stop, either because the handler removed the effect or because
    // it asked to skip the tail.
    return !IsDeactive() && !m_bSkipTail;
}

void CXFx::OnTargetVirtualCamera(CXPlayer* /*m*/) {
    // Set before the first return, so that no way out of this handler leads to the tail.
    m_bSkipTail = true;
    CXRenderCamera* cam = m_pXRenderCamera;
    if (!cam) return;
    const XBattleWorld* w = GetWorld();
    // The camera stays on the live unit of the player's that it follows and controls. A base the camera
    // controls (a base skill hands it the camera) is no unit, and a steered unit it has left keeps nothing.
    if (const auto* u = w ? w->pJoyControl.As<CXPlayer>() : nullptr;
        u && u->m_iGroup == 10 && u->m_fHP != 0 && cam->m_pTarget.Get() == u) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    const int H = m_iJumpCountMax;
    // Nothing happens in the first half of the period: with m_iJumpCountMax at 60, ticks 0 to 29
    // end here. The handover tick m_iJumpCount therefore has to be 30 or later, or the equality
    // below is never reached.
    if (m_iCurTick < H / 2) return;
    if (m_iCurTick == m_iJumpCount) {
        cam->ResetCamZoom();
        cam->SetCamera(this);
        cam->OnMoveCamera();
    }
    // Until the camera follows this effect, and again if something else takes the camera over, the
    // effect just waits.
    if (cam->m_pTarget.Get() != this) return;
    const float dist = std::hypot(cam->m_vDesired.x - cam->m_vPos.x, cam->m_vDesired.y - cam->m_vPos.y);
    const float speed = std::hypot(cam->m_vMoveDelta.x, cam->m_vMoveDelta.y);
    // The camera has settled once it is within 10 of its goal and moves by less than 1. After tick
    // 330 the wait ends in any case, so a camera that never settles cannot hold the effect
    // forever.
    const bool bWaiting = !(dist < 10 && speed < 1) && m_iCurTick <= 330;
    CXObj* home = cam->m_pCamSaved.Get();
    // With no other object to give the camera back to, the tutorial holds the view for the full
    // period, settled or not; elsewhere the effect goes as soon as the wait ends.
    if (!home || home == this) {
        if (w && w->bTutorial) {
            if (m_iCurTick < m_iJumpCountMax) return;
            m_iJumpCountMax = 0;
        } else if (bWaiting) {
            return;
        }
    } else {
        if (bWaiting) return;
        // The saved object takes this effect's place before it becomes the target, so the followed
        // position is the same across the handover.
        home->m_vTransform = m_vTransform;
        cam->ResetCamZoom();
        cam->SetCamera(home);
        cam->OnMoveCamera();
    }
    OnSendMessage(MSG_REMOVE, this);
}

void CXFx::OnTargetBoxWeapon(CXPlayer* /*m*/) {
    // Emission stops at the last frame, so the box drops nothing after its animation has played.
    if (GetFrame() >= m_iFrameCount - 1) return;
    if (m_iCurTick % 5 == 0) SetPlayWave(13, -1, 0, 3, -1);
    // From tick 6 on, each even tick creates ID 51 with 1 HP, and each tenth tick adds ID 52 with
    // 2 HP. Tick 8 gives one object, tick 10 gives both.
    if (m_iCurTick < 6 || m_iCurTick % 2 != 0) return;
    XAttackDamage d;
    if (auto* p = ObjCast<CXPlayer>(OnCreateID(51, &d))) p->m_fHP = 1;
    if (m_iCurTick % 10 == 0)
        if (auto* p = ObjCast<CXPlayer>(OnCreateID(52, &d))) p->m_fHP = 2;
}

void CXFx::OnTargetIceBridge(CXPlayer* /*m*/) {
    if (m_iCurTick % 5 == 0) SetPlayWave(13, -1, 0, 3, -1);
    // The fall starts once, at tick 2; the trail below is created on every tick.
    if (m_iCurTick == 2) {
        m_bEnable = 1;
        m_bJump = 1;
        m_fFallAngle = 180;
    }
    CXFx* s = ObjCast<CXFx>(CreateFx(619, -1, 3, m_vTransform));
    if (!s) return;
    s->SetXSprite(m_pXSprite, m_pBitmap);
    s->SetMotion(3);
    s->m_vScale = m_vScale;
    // Scatters the piece over the collide box, which is centred in x and lies above the origin in
    // y. A box of 200 by 80 gives offsets of -100 to 100 and -80 to 0. The step in z puts it in
    // front of or behind the bridge.
    s->m_vTransform.x += RandSpan(m_vCollide.x) - m_vCollide.x / 2;
    s->m_vTransform.y += RandSpan(m_vCollide.y) - m_vCollide.y;
    s->m_vTransform.z += std::rand() % 2 ? 0.1f : -0.1f;
    s->SetFlip(std::rand() % 2);
}

void CXFx::OnTargetParticle11(CXPlayer* m) {
    if (!m) return;
    if (GetMotion() == 0 && m->m_bFlashDuplicate) {
        // The duplicate is drawn while the master flashes and this effect is in motion 0; the
        // other branch clears it again on the first tick when either ends.
        m_iDupBlend = 3;
        m_XRenderDESC.fAlpha = 255;
    } else {
        m_iDupBlend = 0;
    }
}

void CXFx::OnTargetEnemyBody(CXPlayer* /*m*/) {
    if (m_iCurTick % 5 == 0) SetPlayWave(15, -1, 0, 3, 0.7f);
}

void CXFx::OnTargetBat(CXPlayer* /*m*/) {
    if (m_vScale.x < 1) return;
    // Shrinks by 0.1 a tick and settles at 1: 1.25, 1.15, 1.05, then 0.95 is replaced by 1. A
    // scale that starts below 1 is left alone by the test above.
    m_vScale -= PVRTVec3(0.1f, 0.1f, 0.1f);
    if (m_vScale.x < 1) m_vScale = PVRTVec3(1, 1, 1);
}

void CXFx::OnTargetParticle01(CXPlayer* /*m*/) {
    if (m_vTransform.y <= c_fGround) return;
    // The code still reads this object's fields after sending the message, so handling MSG_REMOVE
    // must not free it at once.
    OnSendMessage(MSG_REMOVE, this);
    const XBattleWorld* w = GetWorld();
    VXSPRITE* s = w && w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(194) : nullptr;
    CXFx* p = ObjCast<CXFx>(CreateFx(619, -1, 1, m_vTransform));
    if (!p) return;
    // If the sprite cannot be loaded, the new effect keeps what CreateFx gave it.
    if (s) p->SetXSprite(s, s->pBitmap);
    p->SetMotion(1);
    p->m_iDeleteTick = 0;
    p->m_bHoldLastFrame = 1;
    p->m_bDeleteAnimationEnd = 1;
    p->m_bDeleteAlpha = 1;
}

void CXFx::OnTargetParticle04(CXPlayer* m) {
    // Stays tied to the master while it moves in x and is let go, without being removed, when the
    // master stops.
    if (m && m->m_vMoveDelta.x == 0) DropMaster();
}

void CXFx::OnTargetParticle13(CXPlayer* m) {
    if (!m) return;
    m_bDraw = IsMasterFrameEmpty(m) ? 0 : 1;
}

void CXFx::OnTargetParticle14(CXPlayer* m) {
    if (!m) return;
    m_bDraw = IsMasterFrameEmpty(m) ? 0 : 1;
    // The motion changes while the counter is at 158 or more, and the effect goes when the
    // master's invincibility ends.
    if (m->m_iInvincible >= 158) SetMotion(1);
    if (!m->m_bInvincible) OnSendMessage(MSG_REMOVE, nullptr);
}

void CXFx::OnTargetParticle15(CXPlayer* m) {
    if (m && m->m_fFallAngle != 0) OnSendMessage(MSG_REMOVE, nullptr);
}

void CXFx::OnTargetParticle16(CXPlayer* m) {
    if (!m) return;
    const int k = GetNameID();
    if (k == NAME_PARTICLE16_04) {
        // A player that stands or walks lets go of the effect even while moving; any other master
        // has to stop in x first.
        if (!((m->IsGroupPlayer() && m->IsAnimationStandWalk(-1)) || m->m_vMoveDelta.x == 0)) return;
        if (m_iFontFrontTick != 0) {
            m_bJump = 1;
            m_fFallAngle = 180;
            m_fJumpStep = 60;
            m_fJumpSpeed = 10;
            m_bFaceMove = 1;
            // A flipped object faces left, so the piece is thrown backwards, away from its facing.
            m_vMoveDelta.x = IsFlip() ? 15.0f : -15.0f;
        }
    } else {
        if (m->m_vMoveDelta.x != 0) return;
        if (k == NAME_PARTICLE16_01) {
            m_bJump = 1;
            m_fJumpAngle = 1;
            // The throw varies a little: the step is 50 to 54, the speed 2 to 6 and the sideways
            // velocity 10 to 14.
            m_fJumpStep = 50 + RandF(5);
            m_fJumpSpeed = 2 + RandF(5);
            m_bFaceMove = 1;
            const float v = 10 + RandF(5);
            m_vMoveDelta.x = IsFlip() ? v : -v;
        }
    }
    // Reached just when the master's state allows the release. NAME_PARTICLE16_10 gets the release
    // alone, without a throw.
    ResetTargetSlave();
    DropMaster();
}

// Fades a splash in its own tint: the value keeps the raw tint and XFadeOut::ModeOf derives the
// mode from it. The tint is read from this effect, not from p.
void CXFx::SetBoomSplashFade(CXFx* p) const {
    const int t = m_iTintMode;
    p->m_iDeleteAlphaValue = t;
    p->m_iDeleteAlpha = XFadeOut::ModeOf(t);
}

void CXFx::OnTargetBloodDrop(CXPlayer* /*m*/) {
    if (m_vTransform.y <= c_fGround) return;
    OnSendMessage(MSG_REMOVE, this);
    // The drop is replaced by a splash where it crossed the ground; about one in ten uses motion 2
    // instead of 1.
    CXFx* p = ObjCast<CXFx>(CreateFx(619, 603, std::rand() % 10 == 0 ? 2 : 1, m_vTransform));
    if (!p) return;
    p->m_iDeleteTick = 30;
    p->m_bHoldLastFrame = 1;
    p->m_vScale = m_vScale;
    p->m_XRenderDESC.iBlend = m_iTintMode;
    p->m_XRenderDESC.vColor = m_XRenderDESC.vColor;
    p->m_bDeleteAlpha = 1;
    SetBoomSplashFade(p);
}

void CXFx::OnTargetPlayerLeader(CXPlayer* m) {
    const XBattleWorld* w = GetWorld();
    const CXObj* ctl = w ? w->pJoyControl.Get() : nullptr;
    // The mark lasts at most 120 ticks and goes earlier if its master dies or is no longer the
    // object under joystick control.
    if (m_iCurTick > 120 || IsDead(m) || ctl != m) {
        OnSendMessage(MSG_REMOVE, this);
        m_bSkipTail = true;
        return;
    }
    if (m_iCurTick <= 20) {
        // Blinks in pairs of ticks: hidden at 0 and 1, shown at 2 and 3, hidden at 4 and 5. After
        // tick 20 it stays visible and spins.
        m_bDraw = (m_iCurTick / 2) % 2 == 1 ? 1 : 0;
    } else {
        m_bDraw = 1;
        m_vRotate.y += 20;
    }
}

void CXFx::OnTargetNpcLeader(CXPlayer* m) {
    m_vRotate.y += 10;
    if (m) m_bDraw = m->m_bDraw;
}

void CXFx::OnTargetBattleHP(CXPlayer* m) {
    if (!m) return;
    if (IsDead(m)) {
        m_bDraw = 0;
        return;
    }
    m_bDraw = 1;
    if (!m_pXSprite || !m_pXSprite->pBitmap || !m_pXSprite->pBitmap->pTexture) return;
    const float W = static_cast<float>(m_pXSprite->pBitmap->pTexture->GetPixelWidth());
    const float H = static_cast<float>(m_pXSprite->pBitmap->pTexture->GetPixelHeight());
    // A master without full HP draws an empty bar instead of dividing by zero.
    const float f = m->m_fHPMax > 0 ? static_cast<float>(m->m_fHP) / static_cast<float>(m->m_fHPMax) : 0.0f;
    const float w = std::max(W * f, 0.0f);
    m_bSpriteSDF = 0;
    // The source rectangle is in texture pixels and must stay unscaled, while the drawn size takes
    // the scale. With a 100 pixel texture, 25 of 100 HP and a scale of 2, 25 pixels are drawn 50
    // wide.
    m_vSrcRect = PVRTVec4(0, 0, w, H);
    m_vDrawSize = PVRTVec2(m_vScale.x * w, m_vScale.y * H);
}

void CXFx::OnTargetParticle27(CXPlayer* m) {
    // The extra test for m matters: IsDead alone would also remove an effect that has no master.
    if (m && IsDead(m)) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    CXPlayer* o = GetOwner();
    if (!o || o == m) return;
    const PVRTVec3 d = m_vTransform - o->m_vTransform;
    // The effect may be up to five collide widths from its owner; for a width of 60 the limit is
    // 300.
    const float far = 5 * o->m_vCollide.x;
    if (IsDead(o) || std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > far) OnSendMessage(MSG_REMOVE, this);
}

void CXFx::OnTargetDeadSkull(CXPlayer* /*m*/) {
    // Waits for the last frame, then sinks by 5 a tick, as y grows downwards. The delete tick is
    // set once and kept afterwards.
    if (GetFrame() < m_iFrameCount - 1) return;
    m_vMoveDelta.y = 5;
    if (m_iDeleteTick == 0) m_iDeleteTick = 20;
}

void CXFx::OnTargetPartsHead(CXPlayer* /*m*/) {
    // The delete tick doubles as the mark that this has run, so the head is stopped once, at tick
    // 31 or later, and timed to go 20 ticks after that.
    if (m_iDeleteTick != 0 || m_iCurTick < 31) return;
    m_iDeleteTick = m_iCurTick + 20;
    m_vRotateDelta.z = 0;
    m_vRotate.z = 0;
    m_bDeleteAlpha = 1;
    m_iDeleteAlphaValue = m_iDeleteAlpha = 19;
    // With a sprite ID the mode is cleared again while the value stays at 19.
    if (m_iSpriteID != 0) m_iDeleteAlpha = 0;
    m_bDeactive = 1;
    m_bFaceMove = 1;
    plat::LogDebug("ID_CREATE_FX_PARTS01-HEAD no collideLanding tile");
}

void CXFx::OnTargetEnemy101Head(CXPlayer* /*m*/) {
    if (m_iCurTick % 4 != 0) return;
    XAttackDamage d;
    d.vHitOffset = PVRTVec3(m_vCollide.x, m_vCollide.y, 0);
    // Each fourth tick creates one of the IDs 27, 28 or 29, with this effect's collide size as the
    // hit offset.
    OnCreateID(27 + std::rand() % 3, &d);
}

void CXFx::OnTargetShootDirect(CXPlayer* m) {
    if (!m) return;
    const int mo = m->GetMotion();
    if (mo != 112 && mo != 473 && mo != 480) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    const bool left = m->IsFlip() != 0;
    float a = 0;
    // Facing left mirrors the angle as 180 minus the right-hand one: 45 becomes 135 and 315
    // becomes 225. As y grows downwards, 315 points up and 45 points down.
    switch (m->m_iPoseKind) {
    case 457:
    case 475:
    case 482: a = left ? 225.0f : 315.0f; break;
    case 464:
    case 477:
    case 484: a = left ? 135.0f : 45.0f; break;
    case 476:
    case 483:
    case 113: a = left ? 180.0f : 0.0f; break;
    default: break;
    }
    m_vRotate.z = a;
    // Places the effect on a circle of two collide widths, lifted by half the master's height. For
    // a width of 50 and an angle of 45, x is about 71 and y about 71 less half the height.
    const float r = 2 * m->m_vCollide.x;
    m_vLinkOffset.x = r * std::cos(a * kDegToRad);
    m_vLinkOffset.y = r * std::sin(a * kDegToRad) - m->m_vCollide.y / 2;
}

void CXFx::OnTargetParticle25(CXPlayer* m) {
    if (!m) return;
    const int mo = m->GetMotion(), f = m->GetFrame();
    // Motions 116 and 118 keep the effect unchanged. Motion 117 lowers its second blend to 18, 15,
    // 12 and 9 over frames 6 to 9, and any other motion removes it.
    if (mo == 116 || mo == 118) return;
    if (mo == 117) {
        if (f >= 6 && f <= 9) m_XRenderDESC.iBlendEx = 18 - 3 * (f - 6);
        return;
    }
    OnSendMessage(MSG_REMOVE, this);
}

void CXFx::OnTargetReward(CXPlayer* /*m*/) {
    const CXRenderCamera* cam = m_pXRenderCamera;
    if (!cam) return;
    // The goal is fixed relative to the camera and worked out anew each tick, so it moves with the
    // view. It takes the effect's own z, so there is no movement in depth.
    const PVRTVec3 goal(cam->m_vPos.x - 518, cam->m_vPos.y - 270, m_vTransform.z);
    const PVRTVec3 d = goal - m_vTransform;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (dist < 40) {
        OnSendMessage(MSG_REMOVE, this);
        return;
    }
    const float k = dist < 300 ? 0.4f : 0.2f;
    auto speed = [k](float delta, bool bFloor) {
        float v = delta * k;
        // A step that is a share of the distance shrinks as the goal nears, so x and y move by at
        // least 5: a delta of 10 gives 4, which is raised to 5. A delta of 0 stays 0.
        if (bFloor && v != 0 && std::fabs(v) < 5) v = v < 0 ? -5.0f : 5.0f;
        return v;
    };
    m_vMoveDelta = PVRTVec3(speed(d.x, true), speed(d.y, true), speed(d.z, false));
}

void CXFx::OnTargetShootFx(CXPlayer* m) {
    if (!m) return;
    if (!m->IsAnimationDamage(-1) && m_iDeleteTick == 0) SetFadeOutNow(9);
    // Once the master itself disappears, its blend is copied and this effect's own fade is
    // switched off, so the two do not run against each other.
    if (m->m_iDisappearTick != 0 && m->m_XRenderDESC.iBlend != 3) {
        m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = m->m_XRenderDESC.iBlend;
        m_iDeleteAlpha = m_iDeleteAlphaValue = 0;
    }
}

// ---- Explosion smoke and blood ----

bool CXFx::OnBoomLanding(bool bRemoveWeapon) {
    // Stopping on the ground also clears the velocity, so the landing steps run once for each
    // fall. True is returned just when the weapon was removed, and the caller must then stop.
    if (m_vMoveDelta.y != 0 && m_vTransform.y > c_fGround) {
        m_vTransform.y = c_fGround;
        m_vMoveDelta = PVRTVec3();
        m_XMotionDamage.vJump = PVRTVec3();
        if (bRemoveWeapon && GetNameID() == NAME_BOOM_WEAPON) {
            OnSendMessage(MSG_REMOVE, nullptr);
            return true;
        }
        // The next motion is used up here, so it starts once, together with its sound.
        if (m_iMotionNext != 0) {
            SetMotion(m_iMotionNext);
            m_iMotionNext = 0;
            SetPlayWave(22, -1, 0, 3, -1);
            if (m_iPlayerType != 0 && m_iDisappearTick == 0) m_iDisappearTick = 1;
            // Swaps the second module for the first on landing. The module count is tested before
            // index 1 is read, and clearing m_iArriveTick keeps the swap from repeating.
            if (m_iModuleCount >= 2 && m_pXModule && m_iArriveTick != 0) {
                m_iArriveTick = 0;
                if (m_pXModule[1].pBitmap && !m_pXModule[1].bDisable) {
                    m_pXModule[1].bDisable = 1;
                    m_pXModule[0].bDisable = 0;
                }
            }
        }
    }
    return false;
}

bool CXFx::IsBoomEmitting() const {
    // A limit of 0 means no limit; otherwise the tick equal to the limit still emits.
    return m_iJumpCountMax == 0 || m_iCurTick <= m_iJumpCountMax;
}

void CXFx::OnTargetBoomSmoke(CXPlayer* /*m*/) {
    // Before its appear tick the explosion neither lands nor emits.
    if (m_iAppearTick != 0 && m_iCurTick < m_iAppearTick) {
        m_bSkipTail = true;
        return;
    }
    if (OnBoomLanding(true)) return;
    if (!IsBoomEmitting()) {
        m_bSkipTail = true;
        return;
    }
    const float w = m_vCollide.x, h = m_vCollide.y;
    // Scales the puffs with the area of the box: 100 by 80 gives 0.8, 50 by 50 gives 0.25, raised
    // to 0.5, and 200 by 100 gives 2, cut to 1.2.
    const float k = std::clamp(w * h * 0.0001f, 0.5f, 1.2f);
    for (int i = 0; i < 2; ++i) {
        // Two independent rolls choose among four kinds: about 48 percent motion 0, 12 percent
        // motion 3, 32 percent motion 1 and 8 percent the pieces of sprite 628.
        const bool a = std::rand() % 100 < 60, big = std::rand() % 100 < 80;
        int spr = 604, mo;
        float s, lift, vy;
        if (a && big) {
            mo = 0;
            // For k = 0.8 and a roll of 3 this is 0.8 * 0.65 * 1.25 = 0.65.
            s = k * (0.35f + 0.1f * RandF(7)) * 1.25f;
            lift = RandSpan(h / 2);
            vy = -(2.5f + 0.5f * RandF(10));
        } else if (a) {
            mo = 3;
            s = 0.5f;
            lift = RandSpan(k * h);
            vy = -(2.5f + 0.5f * RandF(10));
        } else if (big) {
            mo = 1;
            s = k * (0.4f + 0.1f * RandF(7)) * 1.25f;
            lift = RandSpan(k * h);
            vy = -(1.5f + 0.5f * RandF(6));
        } else {
            spr = 628;
            mo = 2;
            s = 0.4f + 0.1f * RandF(7);
            lift = RandSpan(k * h);
            vy = -(3.0f + RandF(6));
        }
        CXFx* p = CreateFx619(spr, mo);
        if (!p) continue;
        p->m_vTransform.x += RandSpan(w) - w / 2;
        p->m_vTransform.y -= lift;
        p->m_vScale = PVRTVec3(s, s, s);
        // A base scale of 0 is left out, as it would shrink the puff to nothing.
        if (m_vScaleBase.x != 0) p->m_vScale *= m_vScaleBase.x;
        p->m_vMoveDelta.y = vy;
        p->m_iDeleteTick = 0;
        p->m_bDeleteAlpha = 1;
    }
}

void CXFx::OnTargetBoomBlood(CXPlayer* /*m*/) {
    // Landing comes before the emission test, so a body still in the air lands after its blood has
    // stopped. The result can be ignored, as it is false whenever no weapon removal is asked for.
    OnBoomLanding(false);
    if (!IsBoomEmitting()) {
        m_bSkipTail = true;
        return;
    }
    const float w = m_vCollide.x, h = m_vCollide.y, sx = m_vScale.x;
    const float dir = IsFlip() ? -1.0f : 1.0f;
    auto place = [&](CXFx* p) {
        p->m_vTransform.x = m_vTransform.x + dir * (w / 2 - RandSpan(w)) * sx;
        // Spreads the blood around half the height of the box. For a height of 100 and a scale of
        // 1 the offset runs from -80 to -21.
        p->m_vTransform.y = m_vTransform.y + (RandF(60) - 30 - h / 2) * sx;
        // Replaces the z that CreateFx619 set, so the 0.15 has to be taken off again.
        p->m_vTransform.z = m_vTransform.z + sx * (RandF(20) - 10) - 0.15f;
        p->SetFlip(IsFlip());
        p->m_iTintMode = m_iTintMode;
        p->m_XRenderDESC.iBlend = m_iTintMode;
        if (const XBattleWorld* w = GetWorld()) w->GetPlayerBloodColor(15, p->m_XRenderDESC.vColor);
        p->m_bHoldLastFrame = 1;
        p->m_bDeleteAlpha = 1;
        SetBoomSplashFade(p);
    };
    if ((m_iHitCountTick & 1) == 0) {
        if (CXFx* p = CreateFx619(603, 0)) {
            place(p);
            p->SetName("FX_PARTICLE05_01");
            const float s = 0.01f * (RandF(10) + 1);
            p->m_vScale = m_vScale + PVRTVec3(s, s, s);
            p->m_bRotatePath = 1;
            p->m_bJump = 1;
            const float jx = 4 + RandF(8);
            // The drop flies away from the facing and upwards: 4 to 11 sideways, 11 to 15 up, and
            // -0.8, 0 or 0.8 in depth.
            p->m_XMotionDamage.vJump = PVRTVec3(IsFlip() ? jx : -jx, -(11 + RandF(5)), (RandF(3) - 1) * 0.8f);
        }
    }
    if (m_iCurTick % 2 == 0) {
        if (CXFx* p = CreateFx619(603, 3)) {
            place(p);
            p->m_vScale = m_vScale;
            // Unlike the flying drop, this splash stays where it is placed and goes when its
            // animation ends.
            p->m_bDeleteAnimationEnd = 1;
        }
    }
}

void CXFx::OnTargetBoomMechanic(CXPlayer* /*m*/) {
    CXFx* p = CreateFx619(628, 2);
    if (!p) return;
    p->m_vTransform.x += RandSpan(m_vCollide.x) - m_vCollide.x / 2;
    const float s = 0.7f * (0.4f + 0.1f * RandF(7));
    p->m_vScale = PVRTVec3(s, s, s);
    p->m_vMoveDelta.y = -(3 + RandF(6));
    p->m_iDeleteTick = 0;
}

void CXFx::OnTargetNuclearBomb(CXPlayer* /*m*/) {
    // Hidden for the first three ticks, then kept at a fixed offset from the camera, so it fills
    // the same part of the view while the camera moves.
    m_bDraw = m_iCurTick >= 3 ? 1 : 0;
    if (m_pXRenderCamera) m_vTransform = PVRTVec3(m_pXRenderCamera->m_vPos.x, m_pXRenderCamera->m_vPos.y + 370, 600);
    if (IsGameStageEnd()) OnSendMessage(MSG_REMOVE, nullptr);
}

void CXFx::OnTargetAttackClip(CXPlayer* /*m*/) {
    CXPlayer* u = m_ppTarget[ID_TARGET_CLIP].As<CXPlayer>();
    if (!u) return;
    if (u->m_fDrawClipWidth == 0) {
        m_bDraw = 0;
        return;
    }
    m_bDraw = 1;
    // Puts the effect at the end of the unit's clip width, on the side the unit faces.
    m_vTransform.x = u->m_vTransform.x + u->m_fDrawClipWidth * u->GetDirect();
    int iModule = -1;
    // The call also fills iModule, which is needed below. When it returns 0 the blend and scale of
    // the last tick stay.
    if (u->IsDisableAttackEnableDistanceFrame(iModule) == 0) return;
    const VXSPRITEFRAME* fr = u->GetCurrentFrame();
    if (fr && fr->pModule && iModule >= 0 && iModule < fr->nModuleCount) {
        const int code = fr->pModule[iModule].iCode;
        // The module's code chooses the blend: 2005 gives level 10, as 2005 - 1995, and 3128 gives
        // blend 3 with an alpha of 128.
        if (code >= 2000 && code <= 2999) {
            m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = code - 1995;
        } else if (code >= 3000 && code <= 3999) {
            m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 3;
            m_XRenderDESC.fAlpha = static_cast<float>(code - 3000);
        }
    }
    m_vScale = m_vScaleBase * 0.8f;
    // Hides the effect for the unit's last two frames: with 10 frames, from frame 8 on.
    if (u->GetFrame() > u->m_iFrameCount - 3) m_bDraw = 0;
}

void CXFx::OnTargetHero17(CXPlayer* m) {
    if (m && IsDead(m)) m_bDraw = 0;
}

void CXFx::OnTargetEnemy27(CXPlayer* /*m*/) {
    if (!m_bDupColour || m_vDupColour.w < 0.01f) return;
    // Loses 3 percent a tick, so an alpha of 1 needs about 150 ticks to fall below the 0.01 at
    // which the test above stops the work.
    m_vDupColour.w *= 0.97f;
}

void CXFx::OnTargetPlayer01(CXPlayer* m) {
    if (!m) return;
    m_bDraw = m->m_bDraw;
    // Tied to a single frame of the master, frame 3 of motion 13, and removed as soon as that has
    // passed.
    if (m->GetMotion() != 13 || m->GetFrame() != 3) OnSendMessage(MSG_REMOVE, nullptr);
}

void CXFx::OnTargetItemArrow(CXPlayer* m) {
    if (!m) return;
    m_bDraw = m->m_bDraw && m->m_vMoveDelta.x == 0 ? 1 : 0;
}

void CXFx::OnTargetCamSelected(CXPlayer* m) {
    const CXObj* sel = m_pXRenderCamera ? m_pXRenderCamera->m_pCamSaved.Get() : nullptr;
    // The mark belongs to the object saved in the camera and goes when another is selected or its
    // master dies.
    if (IsDead(m) || sel != m) {
        OnSendMessage(MSG_REMOVE, this);
        m_bSkipTail = true;
    }
}

void CXFx::OnTargetCamTutorial(CXPlayer* m) {
    if (!m) return;
    const XBattleWorld* w = GetWorld();
    const int64_t tw = w ? w->iTutorialSaved : 0;
    if (IsDead(m) || (w && w->pJoyControl.Get())) {
        // The blink overwrites both colours of the master, so they must be restored before the
        // effect goes; afterwards nothing here would do it.
        m->m_vColorBlink[0] = m->m_vColorBlink[1] = m->m_vColorSaved;
        OnSendMessage(MSG_REMOVE, this);
        m_bSkipTail = true;
        return;
    }
    // A saved value of 1 waits until tick 120, any other value except 0 shows at once, and 0 waits
    // until the tutorial step is above 2.
    const bool bShow = (tw == 1 && m_iCurTick > 119) || (tw != 0 && tw != 1) || (tw == 0 && w && w->iTutorialStep > 2);
    m_bDraw = bShow ? 1 : 0;
    if (!bShow) return;
    // One blink lasts 30 ticks, 15 at full and 15 at half strength, in all four channels.
    const float c = m_iCurTick % 30 < 15 ? 1.0f : 0.5f;
    m->m_vColorBlink[0] = m->m_vColorBlink[1] = PVRTVec4(c, c, c, c);
}

void CXFx::OnTargetDefense57(CXPlayer* /*m*/) {
    CXPlayer* o = GetOwner();
    if (!o) return;
    if (IsDead(o)) {
        OnSendMessage(MSG_REMOVE, this);
        m_ppTarget[ID_TARGET_MASTER].Reset();
        return;
    }
    const int mo = o->GetMotion();
    m_bDraw = mo != 6 ? 1 : 0;
    // An owner of type 501 has its scale, visibility and blend copied, which replaces the
    // visibility set just above.
    if (o->m_iType != 501) return;
    m_vScale = o->m_vScale;
    m_bDraw = o->m_bDraw;
    m_XRenderDESC.iBlend = o->m_XRenderDESC.iBlend;
    const int n = std::max(m_iFrameCount, 1);
    // Motions 11, 12 and 14 hold the first frame, motion 13 follows the owner's frame, and the
    // others switch between the first two. The modulo by n is why n is at least 1.
    if (mo == 11 || mo == 12 || mo == 14)
        SetFrame(0);
    else if (mo == 13)
        SetFrame(o->GetFrame() % n);
    else
        SetFrame(o->GetFrame() % 2);
}
