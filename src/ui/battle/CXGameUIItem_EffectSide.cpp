// The side effects of a battle item use (economy, bases, buttons, strikes, rains, boosters) and the
// placement of defence items, for both sides.
#include "ui/battle/CXGameUIItem.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/CXSystemFiles.h"
#include "render/XStatePlayer.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"
#include "ui/battle/ItemUse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <string>

using namespace item_access;
using namespace item_fx;

namespace item_use {

namespace {

using Item = CXGameUIItem;
using Button = CXGameUIBattleCreateButton;

// The sign turns a distance into an x offset along the object's facing: a flipped base gives +800
// for a distance of 800, an unflipped one -800.
float Facing(const CXObj* o) { return o->IsFlip() ? 1.0f : -1.0f; }
bool IsPlayer(const XUse& u) { return u.side.iSide == 0; }
std::string Log(const XUse& u, const char* text) { return std::string(u.side.szPrefix) + text; }

// Some callers drop the result and want only the loading. The others must expect null, which comes
// back without a scene, and then skip Create2D.
VXSPRITE* Sheet(int n) {
    CXGameUIScene* s = Scene();
    return s ? s->LoadSpriteGameBattle(n) : nullptr;
}

// The host is checked before the allocation, so nothing is created when no battle UI exists. Once
// sent, the pop-up is no longer referenced or deleted from here.
void PopUp(const char* text, int kind) {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    if (!host) return;
    auto* p = new CXGameUIPopUp();
    p->SetDisappear(text, 1);
    p->m_iKind = kind;
    p->m_vPos = PVRTVec3(568, 270, 0);
    // An icon toast blocks nothing: the battle goes on under it.
    p->m_bPassive = 1;
    host->OBM_SendAddObjMsg(p);
}

// An item shot of the side with a battle sheet: its attack box, and a start delay during which it is
// neither drawn nor active and its speed is parked.
CXShoot* Shot(const XUse& u, int sheet, const char* name, PVRTVec3 at, PVRTVec3 speed, float scale) {
    // Gives null when the side's shot type does not create a CXShoot. The start delay is not set
    // here: each caller must write m_iStartTick itself, along with HP and attack values.
    auto* s = ObjCast<CXShoot>(CXCreateObj::Set(u.side.iShotType));
    if (!s) return nullptr;
    if (VXSPRITE* spr = Sheet(sheet)) s->Create2D(spr);
    s->SetMotion(0);
    s->SetName((std::string(u.side.szPrefix) + name).c_str());
    s->m_vTransform = at;
    s->m_vScale = PVRTVec3(scale, scale, scale);
    s->SetCreateAttackCollide();
    // The real speed is kept apart from the live one, which is zeroed on the next line, so the
    // shot has no movement of its own while it waits.
    s->m_vStartMoveDelta = speed;
    s->m_vMoveDelta = PVRTVec3();
    s->m_bDraw = s->m_bEnable = 0;
    return s;
}

// The size of a meteor or lightning: fmod(rand(), 0.9) + 1.3, logged.
float RainSize(const XUse& u, const char* log) {
    // rand() is whole but 0.9 is not, so the remainder takes fractional values: a draw of 10
    // leaves 0.1 and gives a size of 1.4. Sizes run from 1.3 to just under 2.2.
    const float s = static_cast<float>(std::fmod(static_cast<double>(std::rand()), 0.9) + 1.3);
    plat::LogDebug(Log(u, log).c_str(), s);
    return s;
}

// The player's meteor and lightning call this to start a wait on the enemy's items of the same
// type. An item whose run tick is already nonzero keeps its current wait; RainStart later compares
// that tick with the length set here.
void StartWaits(int type, int length) {
    CXGameUIItemManager* m = Manager();
    if (!m) return;
    for (CXGameUIItem* o : m->m_listItem[1])
        if (o->m_iType == type && o->m_iRunTick == 0) {
            o->m_iRunTick = 1;
            o->m_iRunLength = length;
        }
}

// ---- Side effects ----

void SideHeal(XUse& u) {
    // An enemy use changes nothing at this point, since the scene tick belongs to the player's
    // heal.
    if (CXGameUIScene* s = Scene(); s && IsPlayer(u)) s->m_iHealTick = 1;
}

// The enemy's boost flag set here is also read by its own decision for this item, which holds back
// another use while the flag is nonzero.
void SideMineral(XUse& u) {
    CXGameUIScene* s = Scene();
    if (!s) return;
    (IsPlayer(u) ? s->m_iBoostPlayer : s->m_iBoostEnemy) = 1;
    // Each own base with a resource record gains half of its maximum, capped at that maximum: with
    // a maximum of 1000, a stock of 200 becomes 700 and a stock of 700 becomes 1000.
    for (int side : u.side.iOwnBases) {
        XBattleGAS* g = SideGAS(side);
        if (g) g->m_fGAS = std::min(g->m_fGASMax, g->m_fGAS + 0.5f * g->m_fGASMax);
    }
}

// A base shield: the shield words and the bubbles (two on a battleship).
void ShieldBase(XUse& u, CXBox* b) {
    b->m_bItemShield = 1;
    b->m_bGlow = 1;
    b->SetGlow(5);
    b->m_fHP = std::max<int64_t>(b->m_fHP, 1);
    const int t = b->m_iType;
    // These four types get two bubbles, one at each side of the base in depth, while every other
    // type gets one. The larger scale is a separate choice: 543 has two bubbles at normal size,
    // 541 has two at 1.5 times the size.
    const bool ship = t == 541 || t == 542 || t == 543 || t == 547;
    const float big = t == 541 || t == 542 ? 1.5f : 1.0f;
    struct Bubble {
        int iMotion;
        float fDepth;
    };
    const Bubble ships[2] = {{1, -0.002f}, {2, 0.001f}};
    const Bubble plain[1] = {{0, -0.001f}};
    // The two arrays differ in length, so both are wrapped as spans to give the conditional one
    // common type. A bubble that cannot be created is skipped and the next is still tried.
    for (const Bubble& r : ship ? std::span<const Bubble>(ships) : std::span<const Bubble>(plain)) {
        auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
        if (!fx) continue;
        fx->SetXSprite(b->m_pXSprite, b->m_pBitmap);
        fx->SetMotion(r.iMotion);
        fx->SetName("Fx-ID_SPRITE_FX_PARTICLE12");
        fx->m_vScale = b->m_vScale * big;
        fx->m_vLinkOffset = PVRTVec3(0, 0, r.fDepth);
        fx->m_vTransform = u.item.m_vPos;
        // The tick count is meant to bound the bubble's life, so removal at the end of the
        // animation is switched off on the next line.
        fx->m_iDeleteTick = 600;
        fx->m_bDeleteAnimationEnd = 0;
        // OwnBubble finds out who holds a shield by reading this target slot, so a bubble must
        // carry its base here and not just follow it.
        fx->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = b;
        fx->SetOwner(b);
        fx->SetFollowed(b);
    }
}

// The first base decides whether anything happens: if it is missing or has 0 HP, the other bases
// get no shield either.
void SideBaseShield(XUse& u) {
    const int first = u.side.iOwnBases[0];
    auto* b = ObjCast<CXBox>(SideBase(first));
    if (!b || b->m_fHP == 0) return;
    // Shield effects already on the base are told to go before new ones are made, so a repeated
    // use does not stack bubbles.
    for (CXFx* f : EffectsNamed(41, -1, b))
        f->OnSendMessage(CXObj::MSG_REMOVE, f);
    ShieldBase(u, b);
    const XBattleWorld* w = World();
    // Without a world the side counts as having one base. The loop below stops at three, so a
    // count of 2 reaches index 1 and a count of 4 still reaches only indices 1 and 2.
    const int count = w ? w->iBasesPerSide : 1;
    if (count >= 2)
        for (int k = 1; k < std::min(count, 3); ++k)
            if (auto* other = ObjCast<CXBox>(SideBase(u.side.iOwnBases[k])); other && other->m_fHP != 0) {
                if (count == 2)
                    for (CXFx* f : EffectsNamed(41, -1, other))
                        f->OnSendMessage(CXObj::MSG_REMOVE, f);
                ShieldBase(u, other);
            }
    if (!IsPlayer(u)) return;
    FloatText(b, 10, 30);
    if (CXFx* icon = MakeFx(FX_BASE_SHIELD_ICON, b)) {
        // The link offset and the current position are shifted by the same amount, so the icon
        // already stands where its link will hold it.
        icon->m_vLinkOffset.x = 5 * Facing(b);
        icon->m_vTransform.x += icon->m_vLinkOffset.x;
    }
    CXGameUIItemManager* m = Manager();
    plat::LogDebug("m_pXGameUIItemManager->m_iCurrentID, %d", m ? m->m_iCurrentID : -1);
    CXRenderCamera* cam = Camera();
    // The view is left alone while the player steers the camera by hand or while the manager's
    // current item id is 7. The shield itself is already in place by then.
    if ((m && m->m_iCurrentID == 7) || !cam || cam->m_bManualControl) return;
    CameraFollow(b);
    cam->m_iHoldTick = 1;
    cam->m_iLockTick = 1;
}

// The bomber and the bomb the enemy's nuclear bomb makes at once (the player's come from the detonation).
void EnemyNuclearStrike(XUse& u) {
    // The sheet is requested for loading alone; the bomber and the bomb both draw from sheet 2.
    Sheet(0);
    VXSPRITE* spr = Sheet(2);
    const PVRTVec3 at = u.item.m_vPos;
    if (auto* p = ObjCast<CXFx>(CXCreateObj::Set(619))) {
        if (spr) p->Create2D(spr);
        p->SetMotion(0);
        // The bomber starts 968 to the right of the aim point and, with its negative x speed,
        // flies left across it.
        p->m_vTransform = PVRTVec3(at.x + 968, 1088, at.z - 0.1f);
        p->m_vScale = PVRTVec3(1.2f, 1.2f, 1.2f);
        p->SetFlip(1);
        p->m_vMoveDelta = PVRTVec3(-100, 0, 0);
        p->m_fMotionDelay = 8;
        p->m_bHoldLastFrame = 1;
        p->m_bDeleteAnimationEnd = 1;
    }
    auto* s = ObjCast<CXShoot>(CXCreateObj::Set(426));
    if (!s) return;
    if (spr) s->Create2D(spr);
    s->SetName("eShoot-ID_SPRITE_NUCLEARBOMB");
    // y grows downwards, so subtracting lifts the bomb. From the aim height of 1728 it starts at
    // 1128, just 40 below the bomber's 1088.
    s->m_vTransform = PVRTVec3(at.x + 180, at.y - 600, at.z);
    s->SetNuclearBombShot(-1);
}

// False means the item was not used. Only the enemy's branch can return it, and it does so before
// creating anything; the player's branch reports success even if the falling bomb could not be
// created.
bool SideNuclearBomb(XUse& u) {
    if (!IsPlayer(u)) {
        // Left open: without the player's base the bomb has no place and is not used.
        if (!u.own || u.own->m_fHP == 0 || !u.foe) return false;
        // The aim point must be written before the strike runs, because EnemyNuclearStrike takes
        // all its positions from the item.
        u.item.m_vPos = PVRTVec3(u.foe->m_vTransform.x + 500, 1728, u.foe->m_vTransform.z);
        EnemyNuclearStrike(u);
        return true;
    }
    Sheet(0);
    Sheet(2);
    if (auto* bomb = ObjCast<CXFx>(CXCreateObj::Set(619))) {
        if (VXSPRITE* spr = Sheet(0)) bomb->Create2D(spr);
        bomb->SetMotion(3);
        bomb->m_vTransform = PVRTVec3(u.item.m_vPos.x, CXPlayer::c_fGround, u.item.m_vPos.z);
        bomb->m_vScale = PVRTVec3(2.5f, 2.5f, 0);
        bomb->SetName("Fx_ID_SPRITE_NUCLEARBOMB");
        bomb->m_bDeleteAnimationEnd = 0; // it falls until the countdown's detonation removes it
    }
    if (CXGameUIItemManager* m = Manager()) {
        // The countdown is an item of its own in the manager's list. When its effect runs, its
        // type leads through the side table to SideCountDown. It borrows the bomb item's sprite
        // and source copy, and the manager receives the pointer.
        auto* c = new CXGameUIItem();
        c->m_iType = Item::ID_TYPE_NUCLEARBOMB_COUNTDOWN;
        c->m_iSide = 0;
        c->m_vPos = PVRTVec3(668, 220, 0);
        c->m_bSlot = 0;
        c->m_fPower = 0;
        c->m_pXSprite = u.item.m_pXSprite;
        c->m_XSourceCopy = u.item.m_XSourceCopy;
        m->AppendItem(c);
    }
    if (CXRenderCamera* cam = Camera()) {
        CXObj* two = cam->m_pMainCamera[2].Get();
        if (two) {
            // The spare camera object first takes the position of the current target and then
            // becomes the target, so the view does not jump when the two are exchanged.
            if (const CXObj* t = cam->m_pTarget.Get()) two->m_vTransform = t->m_vTransform;
            cam->m_pTarget = two;
        }
        cam->ResetCamZoom();
        cam->ResetCamSaved();
        // Run after both resets so that the camera takes up the cleared zoom and saved state at
        // once.
        cam->OnMoveCamera();
    }
    return true;
}

void SideCountDown(XUse&) {
    // The matching effects are gathered into a vector first and told to go afterwards, so the
    // object list is not being walked while the removal messages are handled. Effects already
    // deactivated are left out.
    for (CXFx* f : [] {
             std::vector<CXFx*> out;
             if (CXObjManager* m = Objects())
                 for (CXObj* o : m->m_listObj[13])
                     if (auto* fx = ObjCast<CXFx>(o); fx && !fx->IsDeactive() && NameID(fx) == 45) out.push_back(fx);
             return out;
         }())
        f->OnSendMessage(CXObj::MSG_REMOVE, f);
}

// Filling fHP up to fFullHP makes a button ready. The enemy's decision for this item reads the
// same pair and counts a button as ready from 90 percent upwards.
void SideCoolTime(XUse& u) {
    CXGameUIScene* s = Scene();
    if (!s) return;
    const bool player = IsPlayer(u);
    for (Button* b : player ? s->m_vBattleUnitPlayer : s->m_vBattleUnitEnemy) {
        // A nonzero fire timer means the button is already in this state, so it is passed over and
        // its timer is not started again.
        if (!b || (b->m_iType != Button::ID_TYPE_UNIT && b->m_iType != Button::ID_TYPE_STAGE) || b->m_iFireTimer != 0)
            continue;
        b->m_iFireTimer = 1;
        b->m_iFireTimerLimit = 90;
        if (!player) {
            b->m_XCoolTime.fHP = b->m_XCoolTime.fFullHP;
            continue;
        }
        // The flash marks a button that really gained something: one at 30 of 100 is filled and
        // flashes, while one already full gets only the m_iFlashA mark below.
        if (b->m_XCoolTime.fHP < b->m_XCoolTime.fFullHP) {
            b->m_XCoolTime.fHP = b->m_XCoolTime.fFullHP;
            b->m_iFlashNoGAS = b->m_iFlash = 1;
            b->m_iWindowTick = 12;
            b->m_bFlashSign = 1;
        }
        b->m_iFlashA = 1;
    }
    (player ? s->m_iBoostPlayer2 : s->m_iBoostEnemy2) = 1;
}

void SideAirFighter(XUse& u) {
    CXBox* from = u.own;
    if (!from) return;
    Sheet(0);
    auto* f = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!f) return;
    if (VXSPRITE* spr = Sheet(2)) f->Create2D(spr);
    f->SetMotion(1);
    f->m_vScale = PVRTVec3(1.2f, 1.2f, 1.2f);
    const bool player = IsPlayer(u);
    // The two sides mirror each other. The player's fighter starts 900 left of the base's check
    // position and moves right by 40; the enemy's starts 900 to the right and moves left.
    f->m_vTransform = PVRTVec3(from->m_vCheckAreaPos + (player ? -900.0f : 900.0f), 1378, from->m_vTransform.z - 0.1f);
    f->SetFlip(player ? 0 : 1);
    f->m_vMoveDelta = PVRTVec3(player ? 40.0f : -40.0f, 0, 0);
    f->m_iDeleteTick = 900;
    f->m_bDeleteAnimationEnd = 0;
    f->SetName("Fx_Item_AirFighter");
    if (!player) return;
    CXRenderCamera* cam = Camera();
    if (!cam) return;
    // From here on the work is for the player's view, and the fighter becomes the camera's target.
    // The zoom is reset only when no edge hold is running.
    cam->m_pTarget = f;
    cam->SetMainCamera(f, 0);
    if (cam->m_iEdgeHoldTick == 0) {
        cam->ResetCamZoom();
        cam->OnMoveCamera();
    }
    // Automatic play needs no point to bring the view back to, so the virtual camera is made only
    // for manual play.
    if (AutoPlay()) return;
    if (auto* v = ObjCast<CXFx>(CXCreateObj::Set(619))) {
        if (const CXObj* two = cam->m_pMainCamera[2].Get()) v->m_vTransform = two->m_vTransform;
        // The point keeps the spare camera's height and depth but takes the x the player is
        // looking at now, so it remembers the view from before the flight.
        v->m_vTransform.x = cam->GetViewCentreX();
        v->SetName("Fx_ID_VIRTUAL_CAMERA");
        // No life: the point ends itself once the fighter has passed and handed it the camera.
        v->m_iDeleteTick = 0;
        v->m_bDeleteAnimationEnd = 0;
        v->m_bHoldLastFrame = 1;
        v->m_bDeactive = 0;
        v->m_iJumpCountMax = 300;
    }
}

// Both sides share the glow and each has its own scene call; the pop-up is shown for the player
// alone.
void SideMineralBooster(XUse& u) {
    CXGameUIScene* s = Scene();
    if (IsPlayer(u)) {
        if (s) s->UseFactoryMineralBoosterPlayer();
        Glow(u.own, 180);
        PopUp("Base Mineral Booster", 2);
    } else {
        if (s) s->UseFactoryMineralBoosterEnemy();
        Glow(u.own, 180);
    }
}

// An enemy use ends at once and has no effect.
void SideBaseEnergy(XUse& u) {
    if (!IsPlayer(u)) return;
    if (CXGameUIStage* st = Stage()) st->m_iBaseEnergy = 2;
    // The test leaves a stock at or above the maximum untouched, so this can raise the resource
    // but not cut it.
    if (XBattleGAS* g = SideGAS(0); g && g->m_fGAS < g->m_fGASMax) g->m_fGAS = g->m_fGASMax;
    if (CXGameUIScene* s = Scene()) {
        s->m_iBoostPlayer = 1;
        s->m_iBattleGASFullTick = 1; // the stage tutorial's title names the full resource
    }
    Glow(u.own, 180);
    CameraFollow(u.own);
    if (CXRenderCamera* cam = Camera(); cam && u.own) cam->m_iLockTick = cam->m_iHoldTick = 1;
    PopUp("Base Energy", 1);
}

void SideMeteor(XUse& u) {
    const bool player = IsPlayer(u);
    plat::Log("%s", Log(u, "메테오 아이템 사용.").c_str());
    CXMusic::OnPlayWave(18, -1, 0, -1.0f);
    Glow(u.own, 180);
    if (!u.own || !u.foe) return;
    // The wait length comes from u.r1 and not from a new rand() call, so it takes no draw from the
    // sequence below. An r1 of 100 gives 190; for a nonnegative r1 the range is 180 to 269.
    const int D = u.r1 % 90 + 180;
    const float ox = u.own->m_vTransform.x, fx = u.foe->m_vTransform.x;
    // The width runs from the front edge of the own base to the centre of the other base. With the
    // player's base at 1000, 400 wide, and the enemy's at 5000, it is 5000 - 1200 = 3800.
    const int W = player ? static_cast<int>(std::fabs(fx - (ox + 0.5f * u.own->m_vCollide.x)))
                         : static_cast<int>(std::fabs((ox - 0.5f * u.own->m_vCollide.x) - fx));
    // For the player the first three meteors start 400 to 899 behind the base and the other 30 are
    // spread over W from 450 behind it. The enemy's other 30 are mirrored, while its first three
    // start 1 to 500 to the right of its base.
    for (int i = 0; i < 33; ++i) {
        const float s = RainSize(u, "CXItem::ID_TYPE_METEOR, %.2f");
        float x;
        if (player)
            x = i < 3 ? ox - static_cast<float>(std::rand() % 500 + 400) : ox - 450 + static_cast<float>(RandMod(W));
        else
            x = i < 3 ? ox + 500 - static_cast<float>(std::rand() % 500) : ox + 450 - static_cast<float>(RandMod(W));
        // Each draw has its own statement because C++ does not fix the order in which function
        // arguments are evaluated. The order is size, x, y, z, delay.
        const float y = static_cast<float>(700 - std::rand() % 150);
        const float z = static_cast<float>(std::rand() % 120 + 540);
        CXShoot* m = Shot(u, 1, "Shoot-ID_SPRITE_METEOR", PVRTVec3(x, y, z), PVRTVec3(player ? 20.0f : -20.0f, 35, 0), s);
        // Drawn before the null check, so a shot that could not be created still uses up its delay
        // and the later meteors keep their values.
        const int delay = std::rand() % 50 + 1;
        if (!m) continue;
        m->m_fHP = 1000;
        m->m_fAP = 100;
        m->m_fAttackRate = 0.05f;
        m->m_fMinAP = 100;
        m->m_iStartTick = delay;
    }
    if (!player) return;
    if (CXRenderCamera* cam = Camera()) cam->m_iShakeTick = 0;
    StartWaits(Item::ID_TYPE_METEOR, D);
}

// Unlike the meteor, this needs only the other side's base: a missing own base does not stop the
// bolts. For the player, the pop-up and the waits follow even when there was nothing to strike.
void SideLightning(XUse& u) {
    const bool player = IsPlayer(u);
    plat::Log("%s", Log(u, "라이트닝 아이템 사용.").c_str());
    CXMusic::OnPlayWave(19, -1, 0, -1.0f);
    CXBox* at = u.foe;
    CameraFollow(at);
    if (at) at->m_iItemTimer = 1;
    Glow(u.own, 180);
    const int D = u.r2 % 90 + 90;
    if (at) {
        const int w = static_cast<int>(at->m_vCollide.x);
        // In this one stage type of mode 0 the player's bolts still fall, but they carry no attack
        // value and show no damage number.
        const bool noDamage = player && GameMode() == 0 && StageType() == 12;
        for (int i = 0; i < 12; ++i) {
            const float s = RainSize(u, "CXItem::ID_TYPE_LIGHTNING, %.2f");
            // The bolts are spread from the left edge of the base's collision box: a base at 5000
            // that is 400 wide starts them at 4800.
            const float x = at->m_vTransform.x - static_cast<float>(w) / 2 + static_cast<float>(RandMod(w));
            const float z = static_cast<float>(std::rand() % 120 + 540);
            CXShoot* l = Shot(u, 3, "Shoot-ID_SPRITE_LIGHTNING", PVRTVec3(x, at->m_vTransform.y, z), PVRTVec3(), s);
            const int delay = std::rand() % 30 + 15;
            if (!l) continue;
            l->m_fHP = 10;
            l->m_fAP = noDamage ? 0 : 20;
            if (noDamage) l->m_bNoDamageNumber = 1;
            l->m_iStartTick = delay;
        }
    }
    if (!player) return;
    PopUp("Stun Base", 3);
    StartWaits(Item::ID_TYPE_LIGHTNING, D);
}

// 5000 / price, truncated, within 1..3; 2 at most in versus and arcade.
int BoosterCount(float price) {
    // A price of 1500 gives 3.33 and so 3, or 2 in modes 1 and 2. A price of 6000 truncates to 0
    // and is raised to 1. The price must not be zero.
    int n = std::clamp(static_cast<int>(5000.0f / price), 1, 3);
    const int mode = GameMode();
    if (n == 3 && (mode == 1 || mode == 2)) n = 2;
    return n;
}

void SideCoolingTime(XUse& u) {
    const bool player = IsPlayer(u);
    plat::Log("%s", Log(u, "쿨타임 아이템 사용.").c_str());
    if (player) CXMusic::OnPlayWave(19, -1, 0, -1.0f);
    Glow(u.own, 240);
    // The enemy's decisions read this tick: on its own side it stops the zombie bomb and the
    // stimpack, and on the player's side it stops the lightning.
    if (XBattleGAS* g = SideGAS(u.side.iSide)) g->m_iCoolingTick = 1;
    CXGameUIScene* s = Scene();
    if (s)
        for (Button* b : player ? s->m_vBattleCreateButton : s->m_vBattleCreateEnemy) {
            // A button belongs to the side when its base is one of the side's own bases; the lists
            // may hold others.
            if (!b || std::find(std::begin(u.side.iOwnBases), std::end(u.side.iOwnBases), b->m_iTypeBase) ==
                          std::end(u.side.iOwnBases))
                continue;
            if (b->m_iType != Button::ID_TYPE_UNIT && b->m_iType != Button::ID_TYPE_STAGE) continue;
            // The price test also keeps a zero from reaching the division in BoosterCount.
            if (b->m_iID == 0 || !b->m_bEnable || !b->m_bReady || b->m_fBattleGAS == 0) continue;
            if (player && !b->m_bDeckOpen) continue;
            b->m_iBoosterCount = BoosterCount(b->m_fBattleGAS);
        }
    if (player) PopUp("Cooling Time", 4);
}

void SideZombieBomb(XUse& u) {
    const bool player = IsPlayer(u);
    if (player) plat::Log("좀비밤 아이템 사용.");
    CameraFollow(u.own);
    // The enemy's bombs set the player base's timer; without that base no timer is set.
    if (CXBox* timer = player ? u.own : u.foe) timer->m_iItemTimer = 1;
    Glow(u.own, 180);
    if (!u.own) return;
    for (int i = 0; i < 9; ++i) {
        // The offset runs from -100 to 99 and is subtracted for the enemy, so a draw of 30 puts
        // the player's bomb at +30 and the enemy's at -30.
        const int r = std::rand() % 200 - 100;
        const float x = player ? u.own->m_vTransform.x + static_cast<float>(r) : u.own->m_vTransform.x - static_cast<float>(r);
        const float z = static_cast<float>(std::rand() % 120 + 540);
        CXShoot* z9 = Shot(u, 5, "Shoot-ID_SPRITE_ZOMBIEBOMB", PVRTVec3(x, CXPlayer::c_fGround, z), PVRTVec3(), 2.6f);
        const int delay = std::rand() % 50 + 1;
        if (!z9) continue;
        if (!player) z9->SetFlip(1);
        z9->m_fHP = 1000;
        z9->m_fAP = 200;
        z9->m_fMinAP = 200;
        z9->m_fAttackRate = 0.01f;
        z9->m_iInfected = 1;
        z9->m_iHitType = 1;
        z9->m_iStartTick = delay;
    }
    if (player) PopUp("Infected Zombie", 5);
}

// A ride is the object a unit sits on, and it is boosted by its own call. Rides always get an
// attack rate of 2; units get 3.5, or 2 in modes 1 and 2.
void Stimpack(CXPlayer* p, bool ride, bool player) {
    const int mode = GameMode();
    const bool versus = mode == 1 || mode == 2;
    p->m_iStimpack = 1;
    p->m_bFlash = 1;
    p->SetGlow(ride && !player ? 90 : 180);
    p->m_fGlowStrength = !ride && versus ? 150.0f : 100.0f;
    // The normal speeds must be saved before they are raised: a walk speed of 4 is saved as 4 and
    // becomes 7. Saved afterwards, the normal value would be lost.
    p->m_fSpeedWalkSaved = p->m_fSpeedWalk;
    p->m_fSpeedRunSaved = p->m_fSpeedRun;
    p->m_fSpeedWalk *= 1.75f;
    p->m_fSpeedRun *= 1.75f;
    p->m_fAttackRate = ride || versus ? 2.0f : 3.5f;
    p->m_fStimpackHP = p->m_fHP;
}

void SideStimpacks(XUse& u) {
    const bool player = IsPlayer(u);
    plat::Log("%s", Log(u, "스팀팩 아이템 사용.").c_str());
    if (player) CXMusic::OnPlayWave(59, -1, 0, -1.0f);
    Glow(u.own, 360);
    int reached = 0;
    for (CXPlayer* p : Units(u.side.iOwnGroup)) {
        // Units carrying one of these two boosters are passed over without counting towards the
        // four.
        if (p->m_pGameItemName == "zombie bomb booster" || p->m_pGameItemName == "rapid production booster") continue;
        // This ends the whole search. A unit that is already boosted stops it just as the fourth
        // success does, so units behind it in the list are not reached.
        if (p->m_iStimpack != 0 || reached >= 4) break;
        ++reached;
        if (CXPlayer* r = p->m_ppTarget[CXPlayer::ID_TARGET_BOX].As<CXPlayer>()) Stimpack(r, true, player);
        Stimpack(p, false, player);
        p->SetCreateGameItemName("stimpack booster");
        p->m_iHitWait = 0;
        Refresh(p);
        if (player) FloatText(p, 16, 18);
        if (CXFx* a = MakeFx(FX_STIM_AURA, p)) {
            a->m_vLinkOffset.x = 0.2f * p->m_vCollide.x;
            a->m_vTransform.x += a->m_vLinkOffset.x;
        }
        MakeFx(FX_AURA, p);
    }
    if (!player) return;
    PopUp("Stimpack", 6);
    if (CXGameUIScene* s = Scene()) s->m_iStimpackTick = 1;
}

// Links an item type to its side effect. The effects here return nothing, so the nuclear bomb,
// which can refuse a use, is handled outside the table.
struct XSideRow {
    int iType;
    void (*fnEffect)(XUse&);
};
const XSideRow c_XSideRows[] = {
    {Item::ID_TYPE_HEAL, SideHeal},
    {Item::ID_TYPE_MINERAL, SideMineral},
    {Item::ID_TYPE_BASESHIELD, SideBaseShield},
    {Item::ID_TYPE_COOLTIME, SideCoolTime},
    {Item::ID_TYPE_AIRFIGHTER, SideAirFighter},
    {Item::ID_TYPE_MINERALBOOSTER, SideMineralBooster},
    {Item::ID_TYPE_BASEENERGY, SideBaseEnergy},
    {Item::ID_TYPE_METEOR, SideMeteor},
    {Item::ID_TYPE_LIGHTNING, SideLightning},
    {Item::ID_TYPE_COOLINGTIME, SideCoolingTime},
    {Item::ID_TYPE_ZOMBIEBOMB, SideZombieBomb},
    {Item::ID_TYPE_STIMPACKS, SideStimpacks},
    {Item::ID_TYPE_NUCLEARBOMB_COUNTDOWN, SideCountDown},
};

// ---- Defence placement ----

struct XPlaceRow {
    int iObject; // 0: the item's own object id
    // Measured from the base along its facing and turned into an x offset by Facing.
    float fDistance;
    float fDepth;
};
// PlaceDefense indexes this by type minus ID_TYPE_DEFENSE01, so the rows must keep the order of
// the six item types, which must be consecutive.
const XPlaceRow c_XPlaceRows[6] = {
    {0, 800, 0}, {496, 500, 60}, {498, 500, -80}, {499, 1300, 0}, {500, 1100, 80}, {439, 100, -1},
};

// Type 23 and the other explained type differ only in the height above the box and in the text
// that is looked up.
void ExplainBox(CXPlayer* box, int type) {
    VXSPRITE* spr = Sheet(18);
    auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!fx) return;
    if (spr) fx->Create2D(spr);
    fx->SetMotion(0);
    fx->m_vScale = PVRTVec3(0.6f, 0.6f, 0.6f);
    fx->m_vTransform = box->m_vTransform + PVRTVec3(0, type == 23 ? -270.0f : -310.0f, 0.3f);
    fx->m_iDeleteTick = 360;
    fx->m_bDeleteAnimationEnd = 0;
    fx->SetName("Fx_Particle_Explain");
    CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    fx->SetFontTitle(files ? files->GetGameUIFileTXT(10, type == 23 ? 44 : 55) : std::string());
}

// The enemy's overlays on its defence boxes in the campaign: the box's own sprite in two layers.
void DefenseOverlays(CXBox* box) {
    static constexpr int c_iBox[4] = {496, 498, 499, 500};
    static constexpr int c_iState[4] = {57, 59, 60, 61};
    // The two arrays are read in parallel, so object 498 at index 1 uses state 59. An index of 4
    // means the type was not found, and the box gets no overlay.
    const int k = static_cast<int>(std::find(c_iBox, c_iBox + 4, box->m_iType) - c_iBox);
    if (k == 4) return;
    float scale = 1;
    if (const CXStateLoader* states = CXStateLoader::ms_pSingleton)
        if (const XStatePlayer* row = states->GetXState(3, c_iState[k])) scale = row->fScale;
    const bool last = box->m_iType == 500;
    for (int layer = 0; layer < 2; ++layer) {
        // The first layer is created in a group of its own and the second in the default one, one
        // unit apart in depth. Both carry the box's flip and position, so the box must be fully
        // placed before this runs.
        auto* fx = ObjCast<CXFx>(layer == 0 ? CXCreateObj::SetGroup(619, 2) : CXCreateObj::Set(619));
        if (!fx) continue;
        fx->SetXSprite(box->m_pXSprite, box->m_pBitmap);
        fx->SetMotion(layer == 0 ? (last ? 18 : 11) : (last ? 19 : 12));
        fx->m_vTransform = box->m_vTransform;
        if (layer == 1) fx->m_vTransform.z -= 1;
        fx->m_vScale = PVRTVec3(scale, scale, scale);
        fx->m_iDeleteTick = 0;
        fx->m_bDeleteAnimationEnd = 1;
        fx->SetFlip(box->IsFlip());
        fx->SetName("Fx_Defense57");
        fx->SetOwner(box);
    }
}

// A placed defence object waits for the player to install it with a fresh button record.
void GiveInstallButton(CXButton*& pButton) {
    // The pointer is taken by reference so that the object's own field is replaced. delete[]
    // matches the array form of new and accepts null; any other pointer to the old record becomes
    // invalid.
    delete[] pButton;
    pButton = new CXButton[1]();
}

} // namespace

// The item type must be one of the six defence types, because it indexes the placement table
// without a check. Without an own base nothing is placed and the enemy's record is not spent.
void PlaceDefense(XUse& u) {
    const bool player = IsPlayer(u);
    CXBox* at = u.own;
    const int type = u.item.m_iType;
    if (!at) return;
    if (!player) {
        DefenseRecord(1, u.item.m_iDefenseID).Spend();
    }
    const XPlaceRow& row = c_XPlaceRows[type - Item::ID_TYPE_DEFENSE01];
    // The player's objects come from the table, except in the first row, where 0 means the item's
    // own id. The enemy always uses the item's id, and an id of 0 places nothing.
    const int object = player && row.iObject != 0 ? row.iObject : u.item.m_iCreateID;
    if (object == 0) return;
    auto* o = ObjCast<CXPlayer>(CXCreateObj::Set(object));
    if (!o) return;
    // For an unflipped base at 1000, the row for object 498 gives 1000 - 500 = 500.
    const float x = at->m_vTransform.x + row.fDistance * Facing(at);
    if (type == Item::ID_TYPE_DEFENSE06) {
        o->m_vTransform = PVRTVec3(x, CXPlayer::c_fGround + 60, at->m_vTransform.z - 1);
        o->SetFlip(player ? at->IsFlip() : 1);
        if (player) {
            o->m_bDraw = o->m_bEnable = 0;
            // For the enemy the first trap word is set to 1 below, and DecideDefense looks for
            // exactly that value to avoid placing a second trap of the kind. The player's trap
            // starts at 0.
            o->m_iTrapWord[0] = 0;
            // It waits for its install button: the price to pay, and the base's HP share that
            // installs it by itself while the automatic use is on.
            if (auto* fx = ObjCast<CXFx>(o)) {
                GiveInstallButton(fx->m_pXInstallButton);
                fx->m_iInstallCost = static_cast<int32_t>(u.item.m_fBattleGAS);
                fx->m_fInstallAutoHP = u.item.m_fParam;
            }
        } else {
            o->m_iTrapWord[0] = 1;
            o->m_iTrapWord[1] = 10;
        }
        return;
    }
    o->SetMotion(6);
    o->m_vTransform = PVRTVec3(x, CXPlayer::c_fGround, at->m_vTransform.z + row.fDepth);
    o->SetAttack();
    o->SetCollide();
    auto* box = ObjCast<CXBox>(o);
    if (box) box->SetBaseIndex(u.side.iSide);
    o->SetFlip(player ? at->IsFlip() : 1);
    if (!player) {
        if (box && GameMode() == 0) DefenseOverlays(box);
        return;
    }
    if (box) GiveInstallButton(box->m_pXInstallButton);
    // The whole part of the price is kept on the object as its refund.
    o->m_iRefund = static_cast<int>(u.item.m_fBattleGAS);
    const int64_t progress = Progress();
    // The explanation belongs to early progress: up to and including 14 for type 23, and 24 for
    // type 24.
    if ((type == 23 && progress <= 14) || (type == 24 && progress <= 24)) ExplainBox(o, type);
    if (type == 23 && QuestType() == 34)
        if (CXRenderCamera* cam = Camera()) {
            CameraFollow(o);
            cam->m_iLockTick = 1;
            cam->SetCamZoom(PVRTVec3(0, -10, 50), o);
            cam->SetCamZoomDelta(PVRTVec3(0, 0.1f, 0.1f));
            cam->m_iHoldTick = 1;
        }
}

// A type without a row, such as the rage or the unit shield, has no side effect and still counts
// as used. False can come only from the nuclear bomb.
bool RunSideEffect(XUse& u) {
    if (u.item.m_iType == Item::ID_TYPE_NUCLEARBOMB) return SideNuclearBomb(u);
    for (const XSideRow& r : c_XSideRows)
        if (r.iType == u.item.m_iType) {
            r.fnEffect(u);
            break;
        }
    return true;
}

} // namespace item_use
