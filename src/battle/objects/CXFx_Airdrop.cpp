// The airdrop family: the transport (vehicle, troops, supply crate), the bomber and the tank, the air
// fighter's run, and the camera step they share (follow the dropped object and zoom in on it).
#include "battle/objects/CXFx.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXShoot.h"
#include "battle/objects/XDropModule.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXSystemBasic.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Gives 0 to n - 1, so R(120) - 60 runs from -60 to 59. For n of 0 or less it gives 0, which keeps
// the remainder from dividing by zero.
int R(int n) {
    return n > 0 ? std::rand() % n : 0;
}

// Accepts a null pointer, so the callers can pass a base lookup straight in. The HP test is for
// exactly 0.
bool Alive(const CXPlayer* p) {
    return p && !p->IsDeactive() && p->m_fHP != 0;
}

// The stat row of a unit id: heroes 1..62 in the hero table, enemies from 106 in the enemy table.
const XStatePlayer* UnitRow(int iType) {
    const CXStateLoader* t = CXStateLoader::ms_pSingleton;
    if (!t) return nullptr;
    if (iType >= 1 && iType <= 62) return t->GetXState(0, iType);
    // Enemy rows start at 1: type 106 reads row 1, type 110 row 5. Types 63 to 105 have no row and
    // give null, which makes DropTroop stop early.
    if (iType >= 106) return t->GetXState(1, iType - 105);
    return nullptr;
}

// The first present base of a side (0 player, 1 enemy), from its three slots.
CXPlayer* SideBase(XBattleWorld& w, int iSide) {
    // The two sides alternate in the slots: side 0 looks at 0, 2, 4 and side 1 at 1, 3, 5. A
    // deactivated base is passed over for the next slot of its side.
    for (int i = iSide; i < 6; i += 2)
        if (CXObjLink* l = w.GetBaseSlot(i))
            if (auto* b = l->As<CXPlayer>(); b && !b->IsDeactive()) return b;
    return nullptr;
}

// A base's x less the distance it has walked from its start.
float BaseX(const CXPlayer* b) {
    // Only a CXBox carries a walked distance; for any other base the cast gives null and the plain
    // x is returned. A box at x 1300 that started at 1000, with a move distance of 300, yields
    // 1000. While x still equals the start, nothing is subtracted.
    const auto* box = ObjCast<const CXBox>(b);
    const bool bMoved = b->m_vTransform.x != b->m_vTransformInit.x;
    return b->m_vTransform.x - (box && bMoved ? box->m_fMoveDistance : 0);
}

std::string UIText(int iTable, int iLine) {
    const CXSystemFiles* f = CXSystemBasic::GetSystemFiles();
    return f ? f->GetGameUIFileTXT(iTable, iLine) : std::string();
}

} // namespace

void CXFx::SetCameraFollowZoom(CXObj* pObj) {
    CXRenderCamera* cam = m_pXRenderCamera;
    // A missing camera or object makes the whole step a no-op, so the drops work without a camera.
    if (!cam || !pObj) return;
    cam->SetCamera(pObj);
    cam->m_pFocus = pObj;
    // The running zoom is reset before the new target and step are set, so that the reset cannot
    // undo them.
    cam->ResetCamZoom();
    cam->OnMoveCamera();
    cam->m_bZoom = 1;
    cam->SetCamZoom(PVRTVec3(0, 0, 50), pObj);
    // The zoom's speed of 50 is taken as 50 frames: a step factor of 50 would overshoot the projection
    // further every frame and blank the field.
    cam->SetCamZoomDelta(PVRTVec3(0, 0, 1.0f / 50));
    cam->m_iHoldTick = 1;
}

// ---- Transport ("Fx_ID_SPRITE_SHOOT10") ----

void CXFx::OnTargetTransport(CXPlayer* /*m*/) {
    XBattleWorld* w = GetWorld();
    if (!w) return;
    // The drops below compare the tick for equality, so each of them depends on this handler
    // running exactly once on its tick.
    const int64_t t = m_iCurTick;
    // For the transport m_iFontID holds the unit id of the vehicle to drop, 0 for none. The
    // vehicle leaves at tick 69 and the zoom on it is reset 30 ticks later.
    if (m_iFontID != 0) {
        if (t == 69) DropVehicle();
        if (t == 99 && m_pXRenderCamera) m_pXRenderCamera->ResetCamZoom();
    }
    // Here m_vJumpSpeed is no speed: its three components are troop type ids stored as floats, and
    // m_iSpriteID is the tick of the first drop.
    if (m_vJumpSpeed.x != 0 || m_vJumpSpeed.y != 0 || m_vJumpSpeed.z != 0) {
        const int u0 = static_cast<int>(m_vJumpSpeed.x), u1 = static_cast<int>(m_vJumpSpeed.y),
                  u2 = static_cast<int>(m_vJumpSpeed.z);
        const int64_t t0 = m_iSpriteID;
        // Five drops at offsets 0, 4, 8, 10 and 14; the last two fall back to the first type when
        // their own is 0. With a start tick of 30 and ids (1, 0, 5), type 1 drops at 30, 34, 38
        // and 40 and type 5 at 44. An id of 0 that remains drops nothing.
        int u = 0;
        if (t == t0 || t == t0 + 4 || t == t0 + 8)
            u = u0;
        else if (t == t0 + 10)
            u = u1 != 0 ? u1 : u0;
        else if (t == t0 + 14)
            u = u2 != 0 ? u2 : u0;
        if (u != 0) DropTroop(u);
    }
    // The supply crate falls once the transport is past the midpoint of the two bases' starting
    // positions, shifted by m_vFontColor.x. With bases at 0 and 4000 and a shift of 200 that is
    // beyond x 2200. DropSupply clears m_iItemType, which ends this test.
    if (m_iItemType != 0 && !IsFlip()) {
        const CXPlayer* pb = w->pPlayerBase.As<CXPlayer>();
        const CXPlayer* eb = w->pEnemyBase.As<CXPlayer>();
        if (pb && eb && m_vTransform.x > (pb->m_vTransformInit.x + eb->m_vTransformInit.x) / 2 + m_vFontColor.x)
            DropSupply();
    }
}

void CXFx::DropVehicle() {
    // Needs a world: the caller has already returned without one, so only the factory function is
    // tested here.
    XBattleWorld* w = GetWorld();
    auto* v = w->fnCreateObj ? ObjCast<CXPlayer>(w->fnCreateObj(m_iFontID, -1)) : nullptr;
    if (!v) return;
    v->m_pXRenderCamera = m_pXRenderCamera;
    v->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.1f);
    v->SetMotion(1);
    v->SetFlip(0);
    v->SetLanding();
    v->OnResetParam();
    // The velocity and the drop flags are written after SetLanding and OnResetParam, so nothing
    // those two set can replace them.
    v->m_XMotionDamage.vJump.x = 10;
    v->m_XMotionDamage.vJump.y = -2;
    v->m_iSideIndex = 0;
    v->SetTargetBase();
    v->SetProtection(900);
    v->m_bDropUnit = 1;
    v->m_iInvincible = 1;
    v->m_iInvincibleMax = 1800;
    v->m_bNoGrab = 1;
    // The label is optional: if it can't be made, the vehicle still drops and the camera still
    // follows it. It hangs 60 to the side opposite the facing sign and is flipped the other way
    // round from the vehicle.
    if (CXFx* l = CreateFx(619, 601, 19, v->m_vTransform)) {
        l->m_vScale = PVRTVec3(1, 1, 1);
        v->SetFxAttach(l, PVRTVec3(v->IsFlip() ? 60.0f : -60.0f, -220, -0.5f));
        l->m_bFollowTargetNoFlip = 1;
        l->SetFlip(v->IsFlip() ? 0 : 1);
        l->SetName("Fx_Particle03_SystemFont");
        l->SetFontTitle(UIText(7, 39));
        l->m_fFontSize = l->m_fFontSizeInit = 40;
        l->m_iDeleteTick = 40;
        l->m_bHoldLastFrame = 1;
    }
    SetCameraFollowZoom(v);
}

void CXFx::DropTroop(int u) {
    XBattleWorld* w = GetWorld();
    // Its result is not used here; the sprite lookup that follows decides whether the drop goes
    // on.
    if (w->fnCreateBattlePlayer) w->fnCreateBattlePlayer(0, u);
    VXSPRITE* spr = w->fnGetBattleSprite ? w->fnGetBattleSprite(0, CXPlayer::GetSpriteID(u)) : nullptr;
    const XStatePlayer* row = UnitRow(u);
    if (!spr || !row || !w->fnCreateObj) return;
    const float d = GetDirect();
    // The depth is 600 with a random spread, 540 to 659, so troops dropped a few ticks apart
    // seldom land on the same line.
    const PVRTVec3 pos(m_vTransform.x, m_vTransform.y, 600.0f + static_cast<float>(R(120) - 60));
    CXObj* dropped = nullptr;
    // Most types enter the battle at once as units. Types 18, 19 and 22 come down as a crate
    // effect instead, which carries the unit's type in m_iTypeSwap until it lands.
    if (u != 18 && u != 19 && u != 22) {
        auto* p = ObjCast<CXPlayer>(w->fnCreateObj(u, 10));
        if (!p) return;
        p->m_pXRenderCamera = m_pXRenderCamera;
        p->m_vTransform = pos;
        p->SetMotion(1);
        p->SetFlip(IsFlip());
        p->SetLanding();
        p->OnResetParam();
        // The forward speed takes the transport's direction, so a flipped transport throws its
        // troops the other way.
        p->m_XMotionDamage.vJump.x = 10 * d;
        p->m_XMotionDamage.vJump.y = -2;
        p->SetTargetBase();
        p->SetProtection(150);
        p->m_bDropUnit = 1;
        p->m_bNoGrab = 1;
        p->m_iInvincible = 1;
        p->m_iInvincibleMax = 240;
        p->m_iDropGroup = 10;
        p->m_bDropPlaced = 1;
        p->m_iSideIndex = m_iSideIndex;
        drop_module::AddDropModule(*p, u, spr);
        dropped = p;
    } else {
        CXFx* b = CreateFx(619, -1, 13, pos);
        if (!b) return;
        b->SetXSprite(spr, spr->pBitmap);
        b->SetMotion(13);
        b->m_iDeleteTick = 0;
        b->m_bHoldLastFrame = 0;
        // The crate ends at its landing, not at the end of its motion.
        b->m_bDeleteAnimationEnd = 0;
        b->m_bEnable = 1;
        // The crate is drawn from the unit's own sheet, so it also takes the unit's scale from the
        // stat row.
        b->m_vScale = PVRTVec3(row->fScale, row->fScale, row->fScale);
        b->SetName("BoxItem_Troops01");
        b->m_bJump = 1;
        b->m_XMotionDamage.vJump.y = -2;
        b->m_XMotionDamage.fFallScale = 0.5f;
        b->m_XMotionDamage.vJump.x = 10 * d;
        b->m_bFaceMove = 0;
        b->m_iDropLife = 6000;
        b->m_iTypeSwap = u;
        b->m_iDropGroup = 10;
        b->m_iDropTargetGroup = 9;
        b->SetFlip(IsFlip());
        b->m_iSideIndex = 0;
        b->SetAttack();
        b->SetCollide();
        b->m_iTintMode = b->m_iCreateAppear = 2;
        b->m_vTintColour = w->vHeroTint;
        // Levels are looked up from index 0, so type 18 asks for 17. The clamp keeps the index
        // within 0 to 62.
        b->m_fLV = w->HeroLV(0, std::clamp(u - 1, 0, 62));
        // The cast is needed because %lld expects a long long, not a float; the fraction is lost
        // in the log only.
        plat::LogDebug("((CXPlayer*)pObj)->m_fLV, %lld", static_cast<long long>(b->m_fLV));
        b->OnCreateID(0, nullptr);
        drop_module::AddDropModule(*b, u, spr);
        dropped = b;
    }
    SetCameraFollowZoom(dropped);
}

void CXFx::DropSupply() {
    XBattleWorld* w = GetWorld();
    const int iItem = m_iItemType;
    VXSPRITE* spr = nullptr;
    // The scene's item sheets count from type 644, so 644 asks for index 0. The world's own lookup
    // is the fallback, and if both fail the crate still drops, just without a sheet set here.
    if (CXGameUIScene* scene = CXCreateObj::GetScene()) spr = scene->SetLoadSpriteItems(iItem - 644);
    if (!spr && w) spr = w->FindItemSprite(iItem);
    CXFx* b = CreateFx(619, -1, 0, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.15f));
    if (!b) return;
    if (spr) b->SetXSprite(spr, spr->pBitmap);
    b->SetMotion(0);
    b->SetFlip(1);
    b->m_iDeleteTick = 0;
    b->m_bHoldLastFrame = 0;
    b->m_bDeleteAnimationEnd = 0;
    b->m_vScale = PVRTVec3(1, 1, 1);
    b->m_bEnable = 1;
    b->SetName("BoxItem_Supply01");
    b->m_bJump = 1;
    b->m_XMotionDamage.vJump.y = -2;
    b->m_XMotionDamage.fFallScale = 0.5f;
    // The speed has no direction factor because the caller drops supplies only from an unflipped
    // transport.
    b->m_XMotionDamage.vJump.x = 10;
    b->m_bFaceMove = 0;
    b->m_iDropLife = 9000;
    b->m_iTypeSwap = iItem;
    b->m_iDropTargetGroup = 9;
    b->SetAttack();
    b->SetCollide();
    // Makes the drop happen once. It is cleared only after the crate exists, so a failed CreateFx
    // leaves the item set and the next step tries again.
    m_iItemType = 0;
    SetCameraFollowZoom(b);
    b->OnCreateID(0, nullptr);
}

// ---- Bomber ("Fx_ID_SPRITE_SHOOT11") ----

void CXFx::OnAirdropStand() {
    ResetAttackRects();
    m_vMoveDelta.x = 0;
    // The first time it stands it sets off and starts its phase counter.
    if (m_iActionTick == 0) {
        SetMotion(2);
        m_iActionTick = 1;
    }
}

void CXFx::StepPhase(int iLimit) {
    // A counter at 0 is idle and stays there until a motion handler sets it to 1. With a limit of
    // 90 it runs through 1 to 90, and the step that would make it 91 puts it back to 0.
    if (m_iActionTick != 0 && ++m_iActionTick > iLimit) m_iActionTick = 0;
}

void CXFx::OnTargetBomber(CXPlayer* /*m*/) {
    XBattleWorld* w = GetWorld();
    // Stepped before the motion switch, so a counter started in this call is still 1 when the call
    // ends.
    StepPhase(90);
    const float dir = GetDirect();
    switch (GetMotion()) {
    case 0: OnAirdropStand(); break;
    case 1: {
        ResetAttackRects();
        m_vMoveDelta.x = m_fMoveSpeed * dir;
        const CXPlayer* eb = w ? w->pEnemyBase.As<CXPlayer>() : nullptr;
        // The distance is signed: the run starts only while the enemy base lies more than 500
        // further along x. At x 1000 a base at 1600 qualifies, one at 1400 does not.
        if (Alive(eb) && eb->m_vTransform.x - m_vTransform.x > 500 && m_vMoveDelta.x != 0 && m_iFontID == 0) {
            SetMotion(2);
            SetCameraFollowZoom(this);
        }
        break;
    }
    case 2: OnBomberRun(); break;
    default: break;
    }
}

void CXFx::OnBomberRun() {
    const float dir = GetDirect();
    m_vMoveDelta.x = m_fMoveSpeed * dir;
    // The height above the ground line, but never less than the collision height, so the reach
    // does not shrink to nothing when flying low.
    const float d = std::max(std::fabs(m_vTransform.y - c_fGround), m_vCollide.y);
    m_fAttackReach = d;
    ResetAttack();
    SetAttack();
    bool bOpen = false;
    // Cuts each attack box so that it ends at reach d. With d = 300, a box at y 100 with height
    // 400 is cut to 200; one at y 350 would get -50 and is cleared. Boxes without width or height
    // are skipped, and bOpen tells whether one is left.
    for (PVRTVec4& b : m_vAttackBox) {
        if (b.z == 0 || b.w == 0) continue;
        if (b.y + b.w > d) b.w = d - b.y;
        if (b.w <= 0) {
            b = PVRTVec4();
            continue;
        }
        bOpen = true;
    }
    const int f = GetFrame();
    // Bombs fall only on frames 8 to 18, and only while an attack box is open.
    if (!bOpen || f < 8 || f > 18) return;
    const float sx = m_vScale.x;
    // The impact point relative to the bomber: 105 ahead, scaled, and d along y, the same reach
    // the boxes were cut to. The offset is kept apart because the attached effect below needs it
    // too.
    const PVRTVec3 off(105 * sx * dir, d, -0.15f);
    const PVRTVec3 at = m_vTransform + off;
    if (m_iCurTick % 2 == 0) {
        if (CXFx* p = CreateFx(619, -1, 3, at)) {
            p->SetXSprite(m_pXSprite, m_pBitmap);
            p->SetMotion(3);
            SetFxAttach(p, off);
            p->m_iDeleteTick = 0;
            p->m_bDeleteAnimationEnd = 1;
            // This block sees even ticks only, so divisible by 5 means every tenth tick: one
            // effect in five gets the flag.
            p->m_bDeleteAlpha = m_iCurTick % 5 == 0 ? 1 : 0;
        }
        // The ground particles are made with a temporary collision size. The real one must be put
        // back, because the next step takes the minimum reach from m_vCollide.y.
        const PVRTVec3 keep = m_vCollide;
        m_vCollide = PVRTVec3(200, 100, 200);
        SetParticleCollideGround(PVRTVec3(at.x, c_fGround, at.z), dir, 1, 1, 10, 0, 1, 1.0f, m_vScale);
        m_vCollide = keep;
    }
    // Every tenth tick adds a second burst and a mark on the ground line. Each draws its own
    // random depth offset of -20 to 19, so the two need not line up.
    if (m_iCurTick % 10 != 0) return;
    if (CXFx* p = CreateFx(619, -1, 4, PVRTVec3(at.x, at.y, at.z + static_cast<float>(R(40) - 20)))) {
        p->SetXSprite(m_pXSprite, m_pBitmap);
        p->SetMotion(4);
        p->m_iDeleteTick = 0;
        p->m_bDeleteAnimationEnd = 1;
        p->m_bDeleteAlpha = 1;
    }
    XBattleWorld* w = GetWorld();
    if (auto* g = w && w->fnCreateObj ? ObjCast<CXFx>(w->fnCreateObj(619, 2)) : nullptr) {
        g->m_pXRenderCamera = m_pXRenderCamera;
        g->SetXSprite(m_pXSprite, m_pBitmap);
        g->SetMotion(5);
        g->m_vTransform = PVRTVec3(at.x, c_fGround, at.z + static_cast<float>(R(40) - 20));
        g->m_vScale = m_vScale;
        g->SetFlip(IsFlip());
        g->m_iDeleteTick = 120;
        g->m_bHoldLastFrame = 1;
        g->SetDeleteAlpha(19);
        g->m_bDeleteAlpha = 1;
    }
}

// ---- Tank ("Fx_ID_SPRITE_SHOOT12") ----

void CXFx::OnTargetTank(CXPlayer* m) {
    // Applies only while a master or host slot is filled: a tank without either link goes on by
    // itself, one whose master is gone or dead is removed.
    if ((m_ppTarget[ID_TARGET_MASTER].Get() || m_ppTarget[ID_TARGET_HOST].Get()) && (!m || !Alive(m))) {
        OnSendMessage(MSG_REMOVE, this);
        DropMaster();
        m_bSkipTail = true;
        return;
    }
    XBattleWorld* w = GetWorld();
    if (!w) return;
    StepPhase(60);
    // The tank works from the base of its own side: player index 0 takes the player base, any
    // other index the enemy base.
    CXPlayer* base = m_iPlayerIndex == 0 ? w->pPlayerBase.As<CXPlayer>() : w->pEnemyBase.As<CXPlayer>();
    const float dir = GetDirect();
    const int mo = GetMotion(), f = GetFrame();
    // True on the first tick of an animation frame. A frame can last several ticks, and without
    // this test its sound or one-time step would repeat on each of them.
    const bool bFirst = m_iFrameStepTick == 0;
    auto reload = [this] {
        ResetAttack();
        SetAttack();
    };
    switch (mo) {
    case 0: OnAirdropStand(); break;
    case 1:
        if (f == 0 && bFirst) SetPlayWave(70, -1, 0, 3, -1);
        ResetAttackRects();
        m_vMoveDelta.x = m_fMoveSpeed * dir;
        // Starts the counter for a tank that came into this motion without standing first.
        // StepPhase then raises it once per call, so the test for more than 15 first passes on the
        // fifteenth call after this one.
        if (m_iActionTick == 0) m_iActionTick = 1;
        if (m_iActionTick > 15 && Alive(base) && m_vMoveDelta.x != 0 && m_iFontID == 0) {
            SetMotion(2);
            m_iItemType = 0;
        }
        break;
    case 2:
        if (f == 0 && m_iCurTick % 2 == 0) SetPlayWave(67, -1, 0, 3, -1);
        m_vMoveDelta.x = m_fMoveSpeed * dir;
        reload();
        break;
    case 4:
        if (f == 4 && bFirst) SetPlayWave(5, -1, 0, 3, -1);
        m_vMoveDelta.x = 0;
        reload();
        if (f == 0 && bFirst) {
            if (m_iPlayerIndex == 0 && base) SetCameraFollowZoom(this);
            // A disabled tank is placed on the field here, 500 in front of its base's starting x:
            // for a base at 0 the player's tank stands at 500, for one at 4000 the enemy's at
            // 3500. Setting m_bEnable keeps this from happening again.
            if (!m_bEnable && Alive(base)) {
                m_bEnable = m_bDraw = 1;
                // The link is dropped and its offset cleared before the position is written; from
                // here on the tank stands by its own coordinates.
                DropMaster();
                m_vLinkOffset = PVRTVec3();
                const float x = base->m_vTransformInit.x + (m_iPlayerIndex == 0 ? 500.0f : -500.0f);
                m_vTransform = PVRTVec3(x, c_fGround, 599);
            }
        }
        break;
    case 5:
        if (f == 1 && bFirst) SetPlayWave(51, -1, 0, 3, -1);
        if (f == 4 && bFirst) SetPlayWave(5, -1, 0, 3, -1);
        m_bInvincible = 1;
        m_vMoveDelta.x = 0;
        reload();
        break;
    default: break;
    }
    // The motion is read again because the switch may have changed it: a tank that was standing
    // when the call began can already be in motion 2 and leaves its trail on this tick.
    const int now = GetMotion();
    if ((now == 1 || now == 2) && m_iCurTick % 10 == 0 && w->fnCreateObj) {
        if (auto* g = ObjCast<CXFx>(w->fnCreateObj(619, 2))) {
            g->m_pXRenderCamera = m_pXRenderCamera;
            g->SetXSprite(m_pXSprite, m_pBitmap);
            g->SetMotion(3);
            g->m_vTransform = PVRTVec3(m_vTransform.x + 50 * m_vScale.x * dir, m_vTransform.y, m_vTransform.z - 0.15f);
            g->m_vScale = m_vScale;
            g->SetFlip(IsFlip());
            g->m_iDeleteTick = 90;
            g->m_bHoldLastFrame = 1;
            g->SetInitialAlpha(19);
            g->SetDeleteAlpha(19);
            g->m_bDeleteAlpha = 1;
        }
    }
}

// ---- Air fighter ("Fx_Item_AirFighter") ----

void CXFx::OnTargetAirFighter(CXPlayer* /*m*/) {
    XBattleWorld* w = GetWorld();
    if (!w) return;
    const bool bLeft = IsFlip() != 0;
    CXPlayer* pb = SideBase(*w, 0);
    CXPlayer* eb = SideBase(*w, 1);
    const int iShotType = bLeft ? 426 : 425;
    const float x = m_vTransform.x;
    if (bLeft) {
        // Flying left, the fighter goes once it is 1000 beyond the player's base. Without a base,
        // 900 ticks or 1000 outside the field's left edge end the flight.
        const bool bGone = pb ? x < BaseX(pb) - 1000 : (m_iCurTick > 900 || x < w->fAreaLeft - 1000);
        if (bGone) {
            OnSendMessage(MSG_REMOVE, nullptr);
            m_bSkipTail = true;
            return;
        }
    } else {
        // Passing the base gives the camera back, and 1000 further the fighter is removed. With
        // the enemy base at 3000 the first begins beyond 3000, the second beyond 4000. Without a
        // base both fall together.
        bool bPassed, bFar;
        if (eb) {
            bPassed = x > BaseX(eb);
            bFar = x > BaseX(eb) + 1000;
        } else {
            bPassed = bFar = x > w->fAreaRight + 1000 || m_iCurTick > 900;
        }
        if (bPassed || bFar) {
            CXRenderCamera* cam = m_pXRenderCamera;
            CXObj* home = cam ? cam->m_pCamSaved.Get() : nullptr;
            // The camera is handed back only if it still follows this fighter. The saved target is
            // first moved to the fighter's position, so the view goes on from there instead of
            // jumping.
            if (cam && cam->m_pTarget.Get() == this && home && home != this) {
                home->m_vTransform = m_vTransform;
                cam->ResetCamZoom();
                cam->SetCamera(home);
                cam->OnMoveCamera();
            }
            if (m_pXObjManager)
                for (CXObj* o : m_pXObjManager->m_listObj[13])
                    if (auto* v = ObjCast<CXFx>(o); v && v->GetNameID() == NAME_VIRTUAL_CAMERA)
                        // A point still within the first half of its hold starts when the half is over: a
                        // start tick it can no longer reach would leave it waiting for ever.
                        v->m_iJumpCount = std::max(static_cast<int>(v->m_iCurTick), v->m_iJumpCountMax / 2);
            if (bFar) {
                OnSendMessage(MSG_REMOVE, nullptr);
                m_bSkipTail = true;
                return;
            }
        }
    }
    const int f = GetFrame();
    // Fires one shot on the first tick of frame 1 and one on the first tick of frame 2.
    if ((f != 1 && f != 2) || m_iFrameStepTick != 0 || !w->fnCreateObj) return;
    SetPlayWave(0, -1, 0, 3, -1);
    const float d = bLeft ? -1.0f : 1.0f, s = m_vScale.x;
    auto* shot = ObjCast<CXShoot>(w->fnCreateObj(iShotType, -1));
    if (!shot) return;
    shot->m_pXRenderCamera = m_pXRenderCamera;
    shot->SetXSprite(m_pXSprite, m_pBitmap);
    shot->SetMotion(5);
    shot->m_vTransform = PVRTVec3(x + 65 * s * d, m_vTransform.y + 10 * s,
                                  m_vTransform.z + s * static_cast<float>(R(60) - 30) - 0.15f);
    shot->m_vScale = m_vScale;
    shot->SetFlip(IsFlip());
    shot->m_vMoveDelta = PVRTVec3(60 * d, 20, 0);
    shot->m_iLifeTick = 60;
    shot->m_bAnimationHold = 1;
    shot->m_bAnimationEnd = 0;
    shot->m_fAP = 100;
    shot->m_fAttackRate = 0.01f;
    shot->m_bAddFlatAP = 1;
    shot->m_fMinAP = 100;
    shot->SetName("Shoot_Item_AirFighter");
    shot->m_bBlockShoot = 1;
    shot->m_bReleaseFX = f == 1 ? 1 : 0;
    shot->m_iHitType = 2;
    shot->m_vRotateDelta.z = 0;
    shot->m_iShootMotion = GetMotion();
    shot->m_bHitDown = shot->m_bAttackRush = 1;
    shot->m_fRange = s * 2000;
    shot->m_bInvincible = 1;
    shot->m_bReleaseSpark = 0;
    shot->m_iShooterGroup = 10;
    const CXPlayer* toward = bLeft ? pb : eb;
    // The base ahead is the player's when flying left, the enemy's otherwise. A shot that starts
    // less than 700 from it gets the stun rate; with no base there is none.
    if (toward && std::fabs(toward->m_vTransform.x - shot->m_vTransform.x) < 700) shot->m_fStunRate = 100;
    // Only the shot of frame 1 also throws off a piece, so there is one piece for two shots.
    if (f != 1) return;
    CXFx* wreck = CreateFx(619, -1, 4, shot->m_vTransform);
    if (!wreck) return;
    wreck->SetXSprite(m_pXSprite, m_pBitmap);
    wreck->SetMotion(4);
    wreck->SetName("Enemy21_Boom02");
    wreck->m_bJump = 1;
    // The piece flies backwards, against the fighter's direction, at 4 to 11, with a y speed of
    // -10 to -6 and a depth drift of -0.8, 0 or 0.8.
    wreck->m_XMotionDamage.vJump = PVRTVec3(-static_cast<float>(4 + R(8)) * d, static_cast<float>(R(5) - 10),
                                            static_cast<float>(R(3) - 1) * 0.8f);
    wreck->m_vRotateDelta.z = -static_cast<float>(R(40));
    // The random spin can come out as 0, once in about 40 pieces; such a piece gets m_bRotatePath
    // instead.
    if (wreck->m_vRotateDelta.z == 0) wreck->m_bRotatePath = 1;
    wreck->m_bEnable = 1;
    wreck->m_bHoldLastFrame = 1;
    wreck->SetFlip(IsFlip());
}
