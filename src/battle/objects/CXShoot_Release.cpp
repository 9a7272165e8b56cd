// What a shot leaves when it is removed, by its name: sparks, chips, burning weapons, stuck-on effects,
// debris, the next stage of a chain; then, for most names, the common tail (a copy of its last picture and
// the knock-away off a super-armoured target).
#include "battle/objects/CXShoot.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace {

// Gives a whole number from 0 to n - 1, so R(360) yields 0 to 359. A count of zero or less gives
// 0, which keeps the modulo from dividing by zero.
int R(int n) {
    return n > 0 ? std::rand() % n : 0;
}

// The float counterpart of R: the remainder of a random integer over fExtent, so the result is at
// least 0 and below fExtent. With an extent of 80, a draw of 1003 gives 1003 - 960 = 43. A zero or
// negative extent gives 0 instead of the NaN that fmod returns for a zero divisor.
float RandModF(float fExtent) {
    return fExtent > 0 ? std::fmod(static_cast<float>(std::rand()), fExtent) : 0.0f;
}

// Decides whether a target throws things off. Null and targets outside the player group count as
// not armoured, so callers can pass an empty target without testing it first. Override values 2
// and 3 are left out on purpose of the list: they do not count.
bool IsArmoured(const CXPlayer* t) {
    if (!t || !t->IsGroupPlayer()) return false;
    const int k = t->m_iAttackOverride;
    return k == 1 || k == 4 || k == 5 || k == 6;
}

// The recipes of the follow-up table; each name maps to one with its numbers.
enum ERecipe {
    // Serves both the names listed with it and every name that is absent from the table, so a row
    // with this recipe behaves exactly like no row.
    FU_UNLISTED,
    FU_TARGET_SPARK,
    FU_HERO_HIT,
    FU_MOTION1_TAIL,
    FU_TAIL_NO_SPARK,
    FU_CLEAR_TARGET_TAIL,
    FU_HERO48,
    FU_STUCK,
    FU_FX_XY,      // effect in a motion, x/y rotation only, hold 0, end 1
    // The end flag is on for every row of this recipe; a decides only the hold flag.
    FU_FX_ROT,     // effect in a motion with rotation; a = hold and end both on; b = scale 1
    FU_BASE_WEAPON,
    FU_HERO22_CHIPS,
    FU_ENEMY53,
    FU_ENEMY51,
    FU_HERO44,
    FU_HERO49_02,
    FU_HERO49_S02,
    FU_HERO11_02,
    FU_HERO11_03,
    FU_HERO23_02,
    FU_ENEMY17_02,
    FU_HERO08_02,
    FU_HERO40_02,
    FU_BASE_WEAPON01,
    FU_BASE_WEAPON02,
    FU_METEOR,
    FU_METEOR_EXP,
    FU_HERO46_03,
    FU_NUCLEAR,
    FU_THROW,
    FU_ICICLE,
    FU_HYDRANT,
    FU_SOUND,
    FU_RANGER_GUN,
    FU_NINJA_AC,
    FU_NINJA_STUN,
    FU_ATTACK_ENEMY07,
    FU_SUITS19,
    FU_SHIELD01,
};

// The defaults let a row give just its leading numbers: {FU_HERO_HIT, 25} leaves a and b at 0,
// while {FU_METEOR, 0, 0, 425} has to write the zeros to reach b.
struct XFollowUp {
    ERecipe eRecipe;
    int iMotion = 0; // the row's motion, or sound
    // For FU_FX_ROT this is the hold flag; for FU_SOUND nonzero plays the sound at half the effect
    // volume.
    int a = 0;       // row flag (see the recipe)
    // For FU_FX_ROT nonzero means scale 1 instead of the shot's scale. For the meteor and nuclear
    // rows it is the object type of the next shot, 425 or 426.
    int b = 0;
};

// The map is built once, on the first call, and shared from then on. Names must match exactly,
// hyphens and underscores included: Hero49-Shoot02 and Hero49-Shoot-02 are two different rows with
// different recipes. If a name were entered twice, the map would keep one of the rows without any
// warning.
const std::unordered_map<std::string, XFollowUp>& FollowUps() {
    static const std::unordered_map<std::string, XFollowUp> t = {
        {"Hero14_Shoot02", {FU_UNLISTED}},
        {"Hero18_Shoot01", {FU_UNLISTED}},
        {"Enemy21_Shoot01", {FU_TARGET_SPARK}},
        {"Enemy25_Shoot01", {FU_TARGET_SPARK}},
        {"Shoot_Item_AirFighter", {FU_TARGET_SPARK}},
        {"Shoot_Box_AirFighter02", {FU_TARGET_SPARK}},
        {"Shoot_Box_Helicopter03", {FU_TARGET_SPARK}},
        {"Shoot_Box_Helicopter52", {FU_TARGET_SPARK}},
        {"Shoot_Box_WarTank04", {FU_TARGET_SPARK}},
        {"Shoot_Box_Warship34", {FU_TARGET_SPARK}},
        {"Hero01_Shoot01", {FU_HERO_HIT, 25}},
        {"Hero02_Shoot01", {FU_HERO_HIT, 25}},
        {"Hero05_Shoot01", {FU_HERO_HIT, 25}},
        {"Hero06_Shoot01", {FU_HERO_HIT, 25}},
        {"Hero04_Shoot01", {FU_HERO_HIT, 27}},
        {"Hero34-Shoot29", {FU_MOTION1_TAIL}},
        {"Hero34-Shoot30", {FU_MOTION1_TAIL}},
        {"Hero34-Shoot31", {FU_MOTION1_TAIL}},
        {"Hero34-Shoot21", {FU_MOTION1_TAIL}},
        {"Hero34-Shoot32", {FU_MOTION1_TAIL}},
        {"Hero02-Shoot", {FU_TAIL_NO_SPARK}},
        {"Hero03-Shoot-Missile", {FU_TAIL_NO_SPARK}},
        {"Hero03-Shoot-02", {FU_TAIL_NO_SPARK}},
        {"Hero05-Shoot", {FU_TAIL_NO_SPARK}},
        {"Hero07-Shoot", {FU_TAIL_NO_SPARK}},
        {"Hero08-Shoot", {FU_TAIL_NO_SPARK}},
        {"Hero11-Shoot-01", {FU_TAIL_NO_SPARK}},
        {"Enemy25_Shoot02", {FU_CLEAR_TARGET_TAIL}},
        {"Hero48-Shoot-02", {FU_HERO48}},
        {"Hero17_Shoot01", {FU_STUCK}},
        {"Hero17_Shoot02", {FU_STUCK}},
        {"Enemy56_Shoot01", {FU_STUCK}},
        {"Enemy71_Shoot01", {FU_STUCK}},
        {"Enemy09_Shoot01", {FU_FX_XY, 26}},
        {"Enemy12_Shoot01", {FU_FX_XY, 26}},
        {"Enemy21_Shoot02", {FU_FX_XY, 25}},
        {"Enemy15_Shoot01", {FU_FX_ROT, 25}},
        {"Enemy17_Shoot01", {FU_FX_ROT, 25}},
        {"Enemy17_Shoot03", {FU_FX_ROT, 26}},
        {"Hero20_Shoot02", {FU_FX_ROT, 24, 1}},
        {"Box58_Shoot01", {FU_FX_ROT, 8, 1}},
        {"Box57_Shoot01", {FU_FX_ROT, 8, 1, 1}},
        {"Base04_Shoot01", {FU_BASE_WEAPON}},
        {"Base05_Shoot01", {FU_BASE_WEAPON}},
        {"Hero22_Shoot01", {FU_HERO22_CHIPS}},
        {"Hero23_Shoot01", {FU_HERO22_CHIPS}},
        {"Enemy53_Shoot01", {FU_ENEMY53}},
        {"Enemy51_Shoot01", {FU_ENEMY51}},
        {"Hero44-Shoot", {FU_HERO44}},
        {"Enemy305-Shoot01", {FU_HERO44}},
        {"Hero49-Shoot02", {FU_HERO49_02}},
        {"Hero49-Shoot-02", {FU_HERO49_S02}},
        {"Hero11-Shoot-02", {FU_HERO11_02}},
        {"Hero11-Shoot-03", {FU_HERO11_03}},
        {"Hero23_Shoot02", {FU_HERO23_02}},
        {"Enemy17_Shoot02", {FU_ENEMY17_02}},
        {"Hero08-Shoot-02", {FU_HERO08_02}},
        {"Hero40-Shoot02", {FU_HERO40_02}},
        {"Shoot_Base_Weapon01", {FU_BASE_WEAPON01}},
        {"Shoot_Base_Weapon02", {FU_BASE_WEAPON02}},
        {"Shoot-ID_SPRITE_METEOR", {FU_METEOR, 0, 0, 425}},
        {"eShoot-ID_SPRITE_METEOR", {FU_METEOR, 0, 0, 426}},
        {"Shoot-ID_SPRITE_METEOR-Exp", {FU_METEOR_EXP, 0, 0, 425}},
        {"eShoot-ID_SPRITE_METEOR-Exp", {FU_METEOR_EXP, 0, 0, 426}},
        {"Hero46-Shoot03", {FU_HERO46_03}},
        {"Shoot-ID_SPRITE_NUCLEARBOMB", {FU_NUCLEAR, 0, 0, 425}},
        {"eShoot-ID_SPRITE_NUCLEARBOMB", {FU_NUCLEAR, 0, 0, 426}},
        {"Shoot-Object-Throw", {FU_THROW}},
        {"Shoot-Icicle-Down", {FU_ICICLE}},
        {"Shoot_FireHydrant", {FU_HYDRANT}},
        {"Shoot-Bazooka", {FU_SOUND, 29}},
        {"Shoot-Bazooka-Explosion", {FU_SOUND, 37}},
        {"Shoot-Grenade", {FU_SOUND, 21, 1}},
        {"Shoot-Ranger-Gun", {FU_RANGER_GUN}},
        {"Shoot-Ninja-AC", {FU_NINJA_AC}},
        {"Shoot-Ninja-Stun", {FU_NINJA_STUN}},
        {"Shoot-AttackEnemy07", {FU_ATTACK_ENEMY07}},
        {"Suits19-Shoot-09", {FU_SUITS19}},
        {"Shoot-Attack_Shield01", {FU_SHIELD01}},
    };
    return t;
}

} // namespace

// ---- Shared recipes ----

CXFx* CXShoot::CreateReleaseSpark(float fFactor) {
    // May return null when no effect could be made. SetReleaseFX hands the result on to
    // OnReleaseTail, which accepts null and then has no spark to throw.
    CXFx* fx = CreateShootFx(602, 0, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.15f));
    if (!fx) return nullptr;
    fx->m_vScale = m_vScale * fFactor;
    fx->m_vRotate.z = static_cast<float>(R(360));
    fx->m_bDeleteAlpha = 1;
    return fx;
}

void CXShoot::CreateReleaseChips(int iMotion, float fFactor, float fSpeedY) {
    CXFx* fx = CreateShootFx(604, iMotion, m_vTransform);
    if (!fx) return;
    // The random factor runs from 0.35 to 0.95 in steps of 0.1. With fFactor 0.96 and a draw of 3,
    // the chip gets 0.65 * 0.96 = 0.624 of the shot's scale.
    const float f = 0.35f + static_cast<float>(R(7)) / 10;
    fx->m_vScale = m_vScale * (f * fFactor);
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAlpha = 1;
    // Only the vertical speed is set. Callers pass negative values, and since y grows towards the
    // ground, the chips go upwards.
    fx->m_vMoveDelta.y = fSpeedY;
}

// Makes an effect that carries the shot's type, scale and tint under the name Fx_Boom_Weapon. The
// base scale and drawing are left as created, so callers that want a hidden one or another base
// scale set m_bDraw and m_vScaleBase.x on the result, after checking it for null.
CXFx* CXShoot::CreateBurningWeapon(int iMotion, float fSpeedY, int64_t iLife, int iJumpMax) {
    CXFx* fx = CreateShootFx(-1, iMotion, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.001f));
    if (!fx) return nullptr;
    fx->m_vScale = m_vScale;
    fx->m_vMoveDelta = PVRTVec3(0, fSpeedY, 0);
    fx->m_bFaceMove = 0;
    fx->m_bHoldLastFrame = 0;
    fx->SetName("Fx_Boom_Weapon");
    fx->m_iPlayerType = m_iType;
    // The appearance mode is set together with the tint mode, so the two start out equal;
    // OnReleaseTail does the same for its copy.
    fx->m_iTintMode = fx->m_iCreateAppear = m_iTintMode;
    fx->m_vTintColour = m_vTintColour;
    fx->m_iDeleteTick = iLife;
    fx->m_iJumpCountMax = iJumpMax;
    return fx;
}

// Only scale, and on request rotation, come from the shot. Hold, end and fade flags stay as
// created, so the caller sets those its recipe depends on.
CXFx* CXShoot::CreateReleaseFx(int iMotion, bool bRotate) {
    CXFx* fx = CreateShootFx(-1, iMotion, m_vTransform);
    if (!fx) return nullptr;
    fx->m_vScale = m_vScale;
    if (bRotate) fx->m_vRotate = m_vRotate;
    return fx;
}

// Only the scale is carried over. Attack and hit points, owner, life and the release flag are the
// caller's job, mostly through CopyHitWords. Mind the argument order: type comes first here but
// last in CreateSubShoot.
CXShoot* CXShoot::CreateReleaseShot(int iType, int iMotion, PVRTVec3 vPos) {
    CXShoot* s = CreateSubShoot(iMotion, vPos, iType);
    if (s) s->m_vScale = m_vScale;
    return s;
}

// The fade the copy gets from the first module of the shot's frame coded 2000..2999 or 3000..3999 (0 none).
int CXShoot::GetFrameModuleFade() {
    // Besides returning the fade this writes the shot's own m_XRenderDESC, so it is not a plain
    // getter. OnReleaseTail relies on that, because it tests the blend and copies the description
    // afterwards. A missing frame or module list gives 0 and changes nothing.
    const VXSPRITEFRAME* f = GetCurrentFrame();
    if (!f || !f->pModule) return 0;
    for (int i = 0; i < f->nModuleCount; ++i) {
        const int c = f->pModule[i].iCode;
        // The first module in either range ends the search. Code 2000 gives 5 and code 2010 gives
        // 15, so a result from this range can never be mistaken for the 3 of the other one.
        if (c >= 2000 && c <= 2999) {
            m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = c - 1995;
            return c - 1995;
        }
        // Here the code carries an alpha and the fade is fixed at 3: code 3120 sets alpha 120 with
        // blend 3.
        if (c >= 3000 && c <= 3999) {
            m_XRenderDESC.fAlpha = static_cast<float>(c - 3000);
            m_XRenderDESC.iBlend = m_XRenderDESC.iBlendEx = 3;
            return 3;
        }
    }
    return 0;
}

// Works in two steps. The first may make a copy of the shot, the second may throw one object off
// an armoured target. That object is the spark passed in, unless a copy is made and takes its
// place. The return value is that object, or null if there was none or the copy step ended early.
CXPlayer* CXShoot::OnReleaseTail(const XReleaseTail& t, CXPlayer* pSpark) {
    CXPlayer* thrown = pSpark;
    if (t.bCopy) {
        // Shots with this flag leave a hidden burning weapon instead of a picture. Returning null
        // here also skips the knock-away.
        if (m_bAttackShoots) {
            if (CXFx* b = CreateBurningWeapon(GetMotion(), 20, 90, 5)) {
                b->m_bDraw = 0;
                b->m_vScaleBase.x = 0.8f;
            }
            return nullptr;
        }
        CXFx* c = CreateShootFx(-1, GetMotion(), m_vTransform);
        if (!c) return nullptr;
        // The new effect has the shot's motion but its own frame, so the frame is set too;
        // otherwise the picture would jump at the moment of release.
        c->SetFrame(GetFrame());
        // The copy keeps a share of the speed: with fShare 0.5, a shot moving 20 per step leaves a
        // copy moving 10.
        c->m_vMoveDelta = m_vMoveDelta * t.fShare;
        c->m_vScale = m_vScale;
        c->m_vRotate = m_vRotate;
        c->m_bHoldLastFrame = t.bHold ? 1 : 0;
        c->m_bDeleteAlpha = 1;
        if (m_iColourBlend != 0) {
            c->m_iColourBlend = m_iColourBlend;
            c->m_vColourPass = m_vColourPass;
        }
        if (t.bModules && m_pXModule && m_iModuleCount > 0) {
            // The copy gets its own array and the elements are copied one by one, so the two
            // objects never share module memory. The loop checks both counts so that it cannot run
            // past the copy's array if that came out shorter or empty.
            c->CreateModule(m_iModuleCount);
            for (int i = 0; i < m_iModuleCount && i < c->m_iModuleCount; ++i)
                c->m_pXModule[i] = m_pXModule[i];
            c->m_bNotCounted = m_bNotCounted;
            c->SetOwner(GetOwner());
            c->m_iCostumeIndex = m_iCostumeIndex;
            c->m_iCostumeVariant = m_iCostumeVariant;
        }
        // Must run before the blend test and before m_XRenderDESC is copied below, since it may
        // change both blend and alpha of that description.
        const int found = GetFrameModuleFade();
        // Blend 3 wins, whether the shot already had it or a module has just set it. Next comes
        // the fade from a module, and t.iFade counts only when no module gave one. With a module
        // code of 2010 and iFade 16 the copy gets 15. If both are 0 the fade stays as created.
        if (m_XRenderDESC.iBlend == 3)
            c->SetDeleteAlpha(3);
        else if (const int v = found != 0 ? found : t.iFade; v != 0)
            c->SetDeleteAlpha(v);
        c->m_iDeleteTick = 1;
        c->m_vRotateDelta = m_vRotateDelta * 0.5f;
        // A shot that was turning over time leaves a copy that drops instead. This block must
        // follow the general settings, as it replaces the rotation, the spin and the delete tick
        // of 1 given above.
        if (m_iRotateTick != 0) {
            c->m_vRotate = PVRTVec3();
            c->m_vRotateDelta = PVRTVec3();
            c->m_iDeleteTick = 90;
            c->m_bJump = 1;
            // The sideways part is the copy's already reduced speed, not the shot's: speed 20 with
            // share 0.5 gives 10. The vertical part is -10 to -6, so the copy first hops up.
            c->m_XMotionDamage.vJump = PVRTVec3(c->m_vMoveDelta.x, static_cast<float>(R(5) - 10), 0);
            c->m_bEnable = 1;
            c->m_bRotatePath = 0;
            c->m_bCollideLanding = 1;
        }
        c->m_vTintColour = m_vTintColour;
        c->m_iTintMode = c->m_iCreateAppear = m_iTintMode;
        c->m_iTintEffect = m_iTintEffect;
        c->m_XRenderDESC = m_XRenderDESC;
        c->SetName(m_szName.c_str());
        thrown = c;
        // If the slave slot holds an Fx_Particle02, the copy is asked to create an object of its
        // own, and that one becomes the object to be thrown. If none comes back, the copy itself
        // stays in that role.
        if (const CXObj* slave = m_ppTarget[ID_TARGET_SLAVE].Get(); slave && slave->m_szName == "Fx_Particle02")
            if (auto* o = ObjCast<CXPlayer>(c->OnCreateID(0, nullptr))) thrown = o;
    }
    // Knock-away: a super-armoured target throws the follow-up off.
    CXPlayer* tgt = m_pReleaseTarget.As<CXPlayer>();
    // Needs something to throw, a shot whose own m_iAttackOverride is 0 and an armoured target.
    // The shot's override and the target's field of the same name are separate tests. If one
    // fails, the object is returned untouched.
    if (!thrown || m_iAttackOverride != 0 || !IsArmoured(tgt)) return thrown;
    SetKnockAway(thrown, t.bHalve);
    auto* fx = ObjCast<CXFx>(thrown);
    // These names undo part of what SetKnockAway has just set: the delete tick goes from 10 back
    // to 0 and the fade is cleared. Moving this block ahead of the call would lose the change.
    if (fx && (m_szName == "Hero14_Shoot02" || m_szName == "Hero17_Shoot02" || m_szName == "Hero18_Shoot01")) {
        fx->SetName(m_szName.c_str());
        fx->m_iDeleteTick = 0;
        fx->m_bDeleteAnimationEnd = 0;
        fx->SetDeleteAlpha(0);
    } else if (m_szName == "Enemy137_Shoot01" && m_pXModule && m_iModuleCount > 0) {
        // Cuts the thrown object down to a single module, the shot's first one. The old array is
        // freed, and pointer and count are cleared, before CreateModule makes the new one. The
        // source stays valid, because it belongs to the shot and not to the thrown object.
        delete[] thrown->m_pXModule;
        thrown->m_pXModule = nullptr;
        thrown->m_iModuleCount = 0;
        thrown->CreateModule(1);
        thrown->m_pXModule[0] = m_pXModule[0];
    }
    return thrown;
}

// Turns p into something flung off by a jump vector, dropping its former movement and links.
// OnReleaseTail and OnReleaseStuck call it last and then adjust single fields, because it
// overwrites the delete tick, flags and offsets set before.
void CXShoot::SetKnockAway(CXPlayer* p, bool bHalve) {
    const float d = IsFlip() ? -1.0f : 1.0f;
    // Sideways speed is 4 to 11 against the shot's facing, upward speed 6 to 10, and depth -0.8, 0
    // or 0.8. For an unflipped shot with draws 3, 2 and 2 this is (-7, -8, 0.8), or (-3.5, -4,
    // 0.4) when halved.
    PVRTVec3 v(-static_cast<float>(R(8) + 4) * d, static_cast<float>(R(5) - 10), static_cast<float>(R(3) - 1) * 0.8f);
    if (bHalve) v *= 0.5f;
    p->m_XMotionDamage.vJump = v;
    p->m_bJump = 1;
    auto* fx = ObjCast<CXFx>(p);
    // A spinning shot rebounds with half its spin reversed, so 30 becomes -15. Without spin, a
    // value from -39 to -20 is drawn.
    const float spin = m_vRotateDelta.z != 0 ? -0.5f * m_vRotateDelta.z : -static_cast<float>(20 + R(20));
    p->m_bFaceMove = 0;
    p->m_vRotate = PVRTVec3();
    p->m_vLinkOffset = PVRTVec3();
    p->m_vMoveDelta = PVRTVec3();
    p->m_bRotatePath = 0;
    // The master and host targets go together with the link offset and the move cleared above, so
    // the old attachment does not compete with the jump.
    p->m_ppTarget[ID_TARGET_MASTER].Reset();
    p->m_ppTarget[ID_TARGET_HOST].Reset();
    p->m_bEnable = 1;
    // The halved throw goes on playing its animation, while the full one flies off with its
    // picture frozen.
    p->m_bAnimationEnable = bHalve ? 1 : 0;
    // The spin and the removal settings belong to CXFx, so an object of another class gets only
    // the throw.
    if (!fx) return;
    fx->m_vRotateDelta = PVRTVec3(0, 0, spin);
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_iJumpCountMax = 0;
    fx->m_iDeleteTick = 10;
}

// ---- Stuck-on effect ----

void CXShoot::OnReleaseStuck() {
    const bool bHero17 = m_szName == "Hero17_Shoot01" || m_szName == "Hero17_Shoot02";
    const bool bEnemy71 = m_szName == "Enemy71_Shoot01", bEnemy56 = m_szName == "Enemy56_Shoot01";
    // An expired shot has nothing to stick to, so it leaves the common tail instead. The call goes
    // straight to OnReleaseTail and not through the crowding check in SetReleaseFX.
    if (m_bExpired) {
        OnReleaseTail(XReleaseTail(), nullptr);
        return;
    }
    CXFx* fx = CreateReleaseFx(25, true);
    if (fx) {
        if (bEnemy56) fx->m_vRotate.z = 0;
        fx->m_bHoldLastFrame = 1;
        fx->m_bDeleteAnimationEnd = 1;
        fx->SetDeleteAlpha(19);
        fx->m_bDeleteAlpha = 1;
        fx->m_iDeleteTick = 5;
        if (bHero17) fx->SetName(m_szName.c_str());
    }
    CXPlayer* tgt = m_pReleaseTarget.As<CXPlayer>();
    // Attaches the effect only to a target in the player group. Enemy71_Shoot01 attaches whatever
    // the shot's m_iAttackOverride is; the other names need it to be 0. Otherwise the effect stays
    // where the shot ended, with the shorter delete tick of 5.
    if (fx && tgt && tgt->IsGroupPlayer() && (bEnemy71 || m_iAttackOverride == 0)) {
        fx->SetOwner(tgt);
        fx->SetFollowed(tgt);
        // The target has one slave slot, so a newer stuck effect replaces the older one in it.
        tgt->m_ppTarget[ID_TARGET_SLAVE] = fx;
        fx->m_vFollowTarget.w = 0;
        fx->m_bFaceMove = 0;
        fx->m_iDeleteTick = 15;
        // The effect sits at 80% of the way from the target's origin to the shot and is then kept
        // inside the collide size: half the width to either side, and from the full height up to
        // the origin. A shot 60 to the right and 50 above a target of 80 by 100 gives (48, -40),
        // and x is cut to 40.
        PVRTVec3 off = (m_vTransform - tgt->m_vTransform) * 0.8f;
        off.z = 0;
        off.x = std::clamp(off.x, -tgt->m_vCollide.x / 2, tgt->m_vCollide.x / 2);
        off.y = std::clamp(off.y, -tgt->m_vCollide.y, 0.0f);
        // This box is in world positions with its size in z and w, so the target's position is
        // subtracted first. With the box at x 90, width 20 and the target at 100, the offset must
        // lie between -10 and 10, and the 40 above becomes 10. An axis of size 0 is skipped.
        // Coming second, this limit wins over the collide size.
        const PVRTVec4& b = tgt->m_vBoxCollideType;
        const float rx = b.x - tgt->m_vTransform.x, ry = b.y - tgt->m_vTransform.y;
        if (b.z != 0) off.x = std::clamp(off.x, rx, rx + b.z);
        if (b.w != 0) off.y = std::clamp(off.y, ry, ry + b.w);
        fx->m_vLinkOffset = off;
        if (bHero17)
            plat::LogDebug("pPlayer->m_vBoxCollideType.x, %d, %.2f, %.2f, %.2f, %.2f", tgt->m_iBoxCollideType, rx, ry,
                           b.z, b.w);
        // Armoured targets shed the effect, except Enemy71_Shoot01, which stays on. SetKnockAway
        // clears the link offset just worked out and sets the delete tick to 10, so the changes
        // for single names have to follow it.
        if (!bEnemy71 && IsArmoured(tgt)) {
            SetKnockAway(fx, false);
            fx->m_vFollowTarget.w = 0;
            fx->m_bAnimationEnable = 0;
            if (bHero17) {
                fx->m_iDeleteTick = 0;
                fx->SetDeleteAlpha(0);
            } else if (bEnemy56) {
                fx->m_iDeleteTick = 10;
            }
        }
    }
    // Stands outside the target test, so these two names give the extra spark on a miss of any
    // target as well; only the expired case has already returned.
    if (m_szName == "Hero17_Shoot02" || bEnemy71) {
        if (CXFx* s = CreateShootFx(602, 0, m_vTransform)) {
            s->m_vScale = m_vScale * 1.35f;
            s->m_vRotate = m_vRotate;
            s->m_bDeleteAlpha = 1;
        }
    }
}

// ---- Debris burst ("Shoot-Object-Throw", kind 0) ----

void CXShoot::OnReleaseDebrisBurst() {
    float w = m_vCollide.x, h = m_vCollide.y;
    PVRTVec2 corner(-w / 2, -h / 2);
    // The size defaults to the collide size centred on the shot. An attack box with both sides
    // nonzero replaces it, and since the loop does not stop early, the last such box counts.
    for (const PVRTVec4& r : m_vAttackBox) {
        if (r.z == 0 || r.w == 0) continue;
        w = r.z;
        h = r.w;
        // Boxes are stored for the unflipped shot. Mirroring one that spans 10 to 50 gives -50 to
        // -10, so the new left edge is -10 - 40 = -50.
        corner = PVRTVec2(IsFlip() ? -r.x - r.z : r.x, r.y);
    }
    // One piece per 10 units of width, at most 20 and at least 5: width 80 gives 8 pieces, 60
    // gives 6 and 30 gives 5.
    int n = std::min(static_cast<int>(w / 10), 20);
    if (n < 6) n = 5;
    auto place = [&] {
        return PVRTVec3(m_vTransform.x + corner.x + RandModF(w), m_vTransform.y + corner.y + RandModF(h),
                        m_vTransform.z - 0.15f);
    };
    // Stepping by 2 from 1 - n makes exactly n pieces spread evenly around zero. For n = 5, i is
    // -4, -2, 0, 2 and 4.
    for (int i = 1 - n; i < n; i += 2) {
        CXFx* fx = CreateShootFx(-1, 3, place());
        if (!fx) continue;
        // With the animation switched off below, the frame picked here is the one the piece keeps,
        // so the debris looks mixed. An effect with fewer than two frames takes frame 0.
        fx->SetFrame(fx->m_iFrameCount < 2 ? 0 : R(fx->m_iFrameCount));
        fx->m_bAnimationEnable = 0;
        // Mixes 70% of the shot's x scale with up to 0.297 at random. At scale 1 the pieces range
        // from 0.7 to 0.997, the same on the three axes.
        const float s = 0.7f * m_vScale.x + 0.3f * static_cast<float>(R(100)) / 100;
        fx->m_vScale = PVRTVec3(s, s, s);
        fx->SetFlip(R(2));
        // A random -3 to 2, plus a fan-out by the loop index, plus 5% of the shot's speed. For i =
        // 4, a draw of 5 and a shot speed of 20 this is 2 + 1 + 1 = 4.
        fx->m_vMoveDelta.x = static_cast<float>(R(6) - 3) + static_cast<float>(i) / 4 + 0.05f * m_vMoveDelta.x;
        fx->m_bJump = 1;
        fx->m_fJumpAngle = static_cast<float>(R(10) + 2);
        fx->m_fJumpStep = static_cast<float>(R(10) + 30);
        fx->m_fJumpSpeed = static_cast<float>(R(10) + 10);
        fx->m_iDeleteTick = 0;
        fx->m_bDeactive = 0;
        fx->m_bHoldLastFrame = 1;
        fx->m_bEnable = 1;
        fx->m_bCollideLanding = 1;
        fx->m_bDeleteAlpha = 1;
        fx->m_iJumpCountMax = 2;
        // A piece spins around one axis only: 30% of them around z, and the rest split evenly, so
        // about 35% each around x and y.
        if (R(100) < 30)
            fx->m_vRotateDelta.z = static_cast<float>(R(50));
        else if (R(2) == 0)
            fx->m_vRotateDelta.x = static_cast<float>(R(50));
        else
            fx->m_vRotateDelta.y = static_cast<float>(R(50));
    }
    for (int i = 0; i < 5; ++i)
        if (CXFx* fx = CreateShootFx(621, 3, place())) {
            fx->SetFlip(R(2));
            fx->m_bDeleteAlpha = 1;
        }
    if (CXFx* fx = CreateReleaseFx(GetMotion(), false)) {
        fx->m_iDeleteTick = 10;
        fx->SetDeleteAlpha(19);
        fx->m_bEnable = 1;
        fx->m_bGroundCollide = 1;
        fx->m_bDeleteAlpha = 1;
    }
}

// ---- The table ----

void CXShoot::SetReleaseFX() {
    // Several recipes clear this flag on the shot they create, and that is what ends a chain. A
    // shot created with the flag set comes back here under its new name when it is released.
    if (!m_bReleaseFX) return;
    // Asked once, so one release does not mix the crowded and the normal choice.
    const int bCrowded = IsCrowded();
    const auto& table = FollowUps();
    const auto it = table.find(m_szName);
    // A name without a row gets the unlisted recipe, so a lookup that finds nothing is normal and
    // not an error.
    const XFollowUp row = it != table.end() ? it->second : XFollowUp{FU_UNLISTED};
    // Crowded battles drop the tail of every row and the unlisted names' spark.
    auto tail = [&](const XReleaseTail& t, CXPlayer* pSpark) {
        if (!bCrowded) OnReleaseTail(t, pSpark);
    };
    const PVRTVec3 p = m_vTransform;
    const PVRTVec3 ground(p.x, c_fGround, p.z - 0.15f);
    // There is no default case: a new recipe needs its enum value, a table row and a case here, or
    // its shots leave nothing.
    switch (row.eRecipe) {
    case FU_UNLISTED: {
        if (bCrowded) return;
        CXPlayer* spark = m_bReleaseSpark ? CreateReleaseSpark(1.2f) : nullptr;
        tail(XReleaseTail(), spark);
        return;
    }
    case FU_TARGET_SPARK: {
        CXPlayer* tgt = m_pReleaseTarget.As<CXPlayer>();
        // Without a target there is neither spark nor sound.
        if (!tgt) return;
        CXFx* spark = CreateReleaseSpark(1.0f);
        SetPlayWave(51, -1, 0, 3, -1);
        if (!IsArmoured(tgt)) return;
        XReleaseTail t;
        // The spark itself is what flies off, at half strength, so no copy of the shot may take
        // its place. In a crowded battle the spark and the sound remain and just the throw is
        // dropped.
        t.bCopy = false;
        t.bHalve = true;
        tail(t, spark);
        return;
    }
    case FU_HERO_HIT:
        // Expiry and a hit part ways here: the tail for a shot that ran out, the row's hit effect
        // for one that struck.
        if (m_bExpired) {
            tail(XReleaseTail(), nullptr);
        } else if (CXFx* fx = CreateReleaseFx(row.iMotion, true)) {
            fx->m_bHoldLastFrame = fx->m_bDeleteAnimationEnd = 1;
        }
        return;
    case FU_MOTION1_TAIL:
        // Must come before the tail, which copies the shot's current motion; the copy therefore
        // starts in motion 1.
        SetMotion(1);
        tail(XReleaseTail(), nullptr);
        return;
    // With the target gone, IsArmoured gets null and the tail cannot do a knock-away. The rest is
    // the same as for the next recipe.
    case FU_CLEAR_TARGET_TAIL: m_pReleaseTarget.Reset(); [[fallthrough]];
    case FU_TAIL_NO_SPARK: tail(XReleaseTail(), nullptr); return;
    case FU_HERO48: {
        XReleaseTail t;
        t.bHold = m_iFrameCount == 0;
        tail(t, nullptr);
        return;
    }
    case FU_STUCK: OnReleaseStuck(); return;
    case FU_FX_XY:
        if (CXFx* fx = CreateReleaseFx(row.iMotion, true)) {
            // The whole rotation has just been copied from the shot, so z is cleared afterwards to
            // leave only x and y.
            fx->m_vRotate.z = 0;
            fx->m_bHoldLastFrame = 0;
            fx->m_bDeleteAnimationEnd = fx->m_bDeleteAlpha = 1;
        }
        return;
    case FU_FX_ROT:
        if (CXFx* fx = CreateReleaseFx(row.iMotion, true)) {
            if (row.b) fx->m_vScale = PVRTVec3(1, 1, 1);
            fx->m_bDeleteAlpha = 1;
            fx->m_bHoldLastFrame = row.a;
            fx->m_bDeleteAnimationEnd = 1;
        }
        return;
    case FU_BASE_WEAPON:
        if (CXFx* fx = CreateShootFx(-1, 26, PVRTVec3(p.x, p.y, p.z - 0.15f))) {
            fx->m_vScale = m_vScale;
            fx->m_vRotate.z = m_vRotate.z;
            fx->m_bHoldLastFrame = 0;
            fx->m_bDeleteAnimationEnd = fx->m_bDeleteAlpha = 1;
        }
        SetPlayWave(51, -1, 0, 3, -1);
        return;
    case FU_HERO22_CHIPS:
        if (CXFx* fx = CreateShootFx(603, 6, p)) {
            fx->m_vScale = m_vScale;
            fx->m_vRotate = m_vRotate;
            fx->m_bHoldLastFrame = fx->m_bDeleteAnimationEnd = fx->m_bDeleteAlpha = 1;
        }
        // Two sorts of chips per round. The larger, at factor 0.96, rise at 0.5 to 1.4; the
        // smaller, at 0.4, rise at 2.5 to 7.
        for (int i = 0; i < 3; ++i) {
            CreateReleaseChips(0, 1.2f * 0.8f, -static_cast<float>(5 + R(10)) / 10);
            CreateReleaseChips(3, 0.5f * 0.8f, -static_cast<float>(5 + R(10)) / 2);
        }
        return;
    case FU_ENEMY53: {
        for (int i = 0; i < 5; ++i) {
            CreateReleaseChips(0, 1.2f, -static_cast<float>(5 + R(10)) / 10);
            CreateReleaseChips(3, 0.5f, -static_cast<float>(5 + R(10)) / 2);
        }
        XReleaseTail t;
        t.fShare = 0.5f;
        t.bHold = m_bAnimationHold != 0;
        t.bModules = true;
        // The 16 is only a fallback, since a fade found in the frame's modules takes its place in
        // the tail.
        t.iFade = m_bNotCounted ? 0 : 16;
        tail(t, nullptr);
        return;
    }
    case FU_ENEMY51: {
        XReleaseTail t;
        t.fShare = 0.5f;
        t.bHold = false;
        t.bModules = true;
        tail(t, nullptr);
        return;
    }
    case FU_HERO44: {
        XReleaseTail t;
        t.fShare = 0.7f;
        t.iFade = 10;
        tail(t, nullptr);
        return;
    }
    case FU_HERO49_02:
        // A follow-up shot fades out as a copy in the air, while the first one leaves a mark on
        // the ground in frame 0 or 1.
        if (m_bFollowUp) {
            XReleaseTail t;
            t.fShare = 0.7f;
            t.iFade = 10;
            tail(t, nullptr);
        } else {
            OnReleaseHero49Ground(41, R(2));
        }
        return;
    case FU_HERO49_S02:
        if (CXShoot* s = CreateReleaseShot(425, 71, PVRTVec3(p.x + m_vStartMoveDelta.x, c_fGround, p.z - 0.15f))) {
            s->SetName("Hero49-Shoot-03");
            s->m_vScale = m_vScale * 1.774f;
            CopyHitWords(s); // its attack-down word is set just below
            s->SetOwner(GetOwner());
            s->m_iLifeTick = 0;
            s->m_bCollideTile = 0;
            s->m_bCollideBox = s->m_bBlockShoot = s->m_bAttackDown = 1;
            // Ends the chain: this shot leaves nothing when it is released. The ground effect
            // below is made even if the shot could not be.
            s->m_bReleaseFX = 0;
            s->m_bAreaCheck = 0;
            s->m_iHitType = 2;
            s->SetShootTargetHierarchy();
        }
        OnReleaseHero49Ground(24, 0);
        return;
    case FU_HERO11_02:
        SetPlayWave(18, -1, 0, 3, -1);
        // Starts a chain: two Hero11-Shoot-03 shots at a random depth within the battle band, each
        // released in turn through the next case, which makes Hero11-Shoot-04. The true passed to
        // SetHero11Shot keeps the release flag on for that.
        for (int i = 0; i < 2; ++i) {
            CXShoot* s = CreateReleaseShot(0, bCrowded ? 22 : 23, PVRTVec3(p.x, p.y, 600 + c_vBattleBand.x + static_cast<float>(R(static_cast<int>(c_vBattleBand.y)))));
            if (!s) continue;
            s->SetName("Hero11-Shoot-03");
            if (bCrowded) s->m_bKeepShadow = 1;
            s->m_bHideLow = 1;
            s->m_bEnable = 0;
            const float dx = static_cast<float>(R(7) - 3);
            // The sideways drift is -3 to 3, mirrored for a flipped shot, and the downward speed
            // is 20 to 24. It is set before OnRotate, together with the path flag.
            s->m_vMoveDelta = PVRTVec3(IsFlip() ? -dx : dx, static_cast<float>(20 + R(5)), 0);
            s->m_bRotatePath = 1;
            s->OnRotate();
            s->m_bAnimationHold = s->m_bAnimationEnd = 0;
            SetHero11Shot(s, true);
        }
        return;
    case FU_HERO11_03:
        if (CXShoot* s = CreateReleaseShot(0, 24, ground)) {
            s->SetName("Hero11-Shoot-04");
            s->m_vScale = m_vScale * 1.5f;
            s->m_bAnimationHold = 0;
            s->m_bAnimationEnd = 1;
            SetHero11Shot(s, false);
            s->m_bHideLow = 1;
            // In a crowded battle the shot is only hidden, not left out, so it still exists with
            // the hit values copied to it.
            if (bCrowded) s->m_bDraw = 0;
        }
        tail(XReleaseTail(), nullptr);
        return;
    case FU_HERO23_02:
        if (CXShoot* s = CreateReleaseShot(0, 21, ground)) {
            s->SetName("Hero23_Shoot03");
            // Overrides the scale taken from the shot, so this stage has the same size whatever
            // the size of the one before.
            s->m_vScale = PVRTVec3(1, 1, 1);
            s->m_vMoveDelta.x = 0;
            CopyHitWords(s); // its rush word is set just below
            s->SetOwner(GetOwner());
            s->m_iShootMotion = m_iShootMotion;
            s->m_iLifeTick = 0;
            s->m_bAnimationHold = 0;
            s->m_bAnimationEnd = 1;
            s->m_bReleaseFX = 0;
            s->m_iHitType = 2;
            s->m_bBlockShoot = 1;
            s->m_bRotatePath = 0;
            s->m_fRange = 0;
            s->m_bAreaCheck = 0;
            s->m_bAttackRush = 1;
            s->m_bFollowUp = 1;
            s->m_iGhostKind = 1;
            s->m_bInvincible = 1;
            s->m_fStunRate = 5;
            s->SetShootTargetHierarchy();
        }
        return;
    case FU_ENEMY17_02: OnReleaseEnemy17(); return;
    case FU_HERO08_02:
        if (CXFx* b = CreateBurningWeapon(23, 6, 90, 15)) b->m_bDraw = 0;
        SetPlayWave(49, -1, 0, 3, -1);
        return;
    case FU_HERO40_02:
        if (CXFx* fx = CreateReleaseFx(24, false)) {
            fx->m_vScale = m_vScale * 0.7f;
            fx->m_bHoldLastFrame = 1;
        }
        if (CXFx* b = CreateBurningWeapon(23, -6, 90, 15)) {
            b->m_bDraw = 0;
            b->m_vScaleBase.x = 1;
        }
        return;
    case FU_BASE_WEAPON01:
        SetPlayWave(18, -1, 0, 3, -1);
        if (CXFx* b = CreateBurningWeapon(GetMotion(), 6, 1200, 900)) {
            b->m_vCollide = m_vCollide;
            b->m_vScaleBase.x = 0.6f;
        }
        return;
    case FU_BASE_WEAPON02:
        SetPlayWave(20, -1, 0, 3, -1);
        // The next stage and the burning weapon below are independent; if one cannot be created,
        // the other still appears.
        if (CXShoot* s = CreateReleaseShot(m_iType, 2, p)) {
            s->SetName("Shoot_Base_Weapon03");
            s->m_fAP = m_fAP;
            s->m_fHP = m_fHP;
            s->m_bBlockShoot = s->m_bCollideBox = s->m_bReleaseFX = 0;
            s->m_bAnimationHold = s->m_bAnimationEnd = 1;
            s->m_iLifeTick = 0;
            s->m_bAttackDown = 1;
        }
        if (CXFx* b = CreateBurningWeapon(2, 6, 120, 0)) {
            b->m_bHoldLastFrame = b->m_bDeleteAnimationEnd = 1;
            b->m_vScaleBase.x = 1.1f;
        }
        return;
    case FU_METEOR: OnReleaseMeteor(row.b); return;
    case FU_METEOR_EXP: OnReleaseMeteorFire(row.b); return;
    case FU_HERO46_03:
        if (CXShoot* s = CreateReleaseShot(0, 9, ground)) {
            s->Create2D(628);
            s->SetMotion(9);
            s->m_vMoveDelta = PVRTVec3(IsFlip() ? -1.0f : 1.0f, -2, 0);
            s->m_vScale = m_vScale * 0.8f;
            CopyHitWords(s);
            s->m_iLifeTick = 0;
            s->m_bCollideTile = s->m_bReleaseFX = s->m_bAreaCheck = 0;
            s->m_iHitType = 2;
            s->m_bCollideBox = s->m_bBlockShoot = s->m_bNoCounter = s->m_bNoDamageNumber = 1;
        }
        SetPlayWave(49, -1, 0, 3, -1);
        return;
    case FU_NUCLEAR: OnReleaseNuclearBlast(row.b); return;
    case FU_THROW:
        // Only kinds 0 and 1 leave something; any other kind goes without a trace.
        if (m_iThrowKind == 0) {
            OnReleaseDebrisBurst();
        } else if (m_iThrowKind == 1) {
            if (CXFx* fx = CreateReleaseFx(1, false)) {
                fx->m_iDeleteTick = 1;
                fx->SetDeleteAlpha(19);
                fx->m_bEnable = 1;
                fx->m_bGroundCollide = 1;
                fx->m_bDeleteAlpha = 1;
            }
        }
        return;
    case FU_ICICLE: CreateReleaseFx(2, false); return;
    case FU_HYDRANT:
        // The effect uses the motion right after the current one, so the two must stay neighbours
        // in the sprite.
        if (CXFx* fx = CreateReleaseFx(GetMotion() + 1, false)) {
            fx->m_iDeleteTick = 0;
            fx->m_bHoldLastFrame = 0;
            fx->m_bDeleteAnimationEnd = 1;
        }
        return;
    // A nonzero row flag passes half the current effect volume; otherwise -1 is passed.
    case FU_SOUND: SetPlayWave(row.iMotion, -1, 0, 3, row.a ? 0.5f * EffectVolume() : -1.0f); return;
    case FU_RANGER_GUN:
    case FU_NINJA_AC: {
        const bool bNinja = row.eRecipe == FU_NINJA_AC;
        // Goes through CreateObj directly, so flip and scale, which the other recipes get
        // elsewhere or copy through CreateReleaseShot, are set by hand below. Group 11 gets type
        // 426 and the others 425.
        auto* s = ObjCast<CXShoot>(CreateObj(m_iGroup == 11 ? 426 : 425, bNinja ? 587 : 590, bNinja ? 1 : 2,
                                                   PVRTVec3(p.x, p.y, p.z - 0.15f)));
        if (!s) return;
        if (bNinja) s->SetName("Shoot-Ninja-AC02");
        s->SetFlip(IsFlip());
        s->m_vScale = m_vScale;
        s->m_fAP = m_fAP;
        s->m_fRange = m_fRange;
        s->SetOwner(GetOwner());
        s->m_fHP = 1;
        s->m_bBlockShoot = 1;
        s->m_iLifeTick = 0;
        s->m_bCollideTile = s->m_bReleaseFX = 0;
        s->m_iHitType = 2;
        s->SetShootTargetHierarchy();
        return;
    }
    case FU_NINJA_STUN:
        if (CXShoot* s = CreateReleaseShot(0, 188, PVRTVec3(p.x, p.y, p.z - 0.15f))) {
            s->SetName("Shoot-Small-Stun");
            s->SetCreateAttackCollide();
            s->m_fAP = m_fAP;
            s->m_fHP = 1;
            s->m_bBlockShoot = 1;
            s->m_iHitType = 2;
            s->m_iLifeTick = 0;
            s->m_bCollideTile = s->m_bReleaseFX = s->m_bAreaCheck = 0;
        }
        SetPlayWave(29, -1, 0, 3, -1);
        return;
    case FU_ATTACK_ENEMY07:
        if (CXShoot* s = CreateReleaseShot(0, 23, PVRTVec3(p.x, p.y, p.z - 0.15f))) {
            s->SetName("Shoot-AttackEnemy-Fire");
            s->m_vScale = m_vScale * 1.2f;
            CopyHitWords(s); // its hit points are set just below
            s->SetOwner(GetOwner());
            // Replaces the hit points copied from the shot, so this fire starts with 1 whatever
            // the shot had left.
            s->m_fHP = 1;
            s->m_bBlockShoot = 1;
            s->m_iLifeTick = 0;
            s->m_iHitType = 2;
            s->m_bCollideTile = s->m_bCollideBox = s->m_bReleaseFX = 0;
            s->SetShootTargetHierarchy();
        }
        SetPlayWave(49, -1, 0, 3, -1);
        tail(XReleaseTail(), nullptr);
        return;
    case FU_SUITS19:
        // Acts on the object the shot follows, or on its owner if it follows none. That object is
        // drawn again, its suit state goes back to 0 and its invincible count starts at 1 with 90
        // as the maximum.
        if (CXPlayer* m = GetFollowed() ? GetFollowed() : GetOwner()) {
            m->m_bDraw = 1;
            m->m_iSuitState = 0;
            m->m_iInvincible = 1;
            m->m_iInvincibleMax = 90;
            int k = m->m_iSuitState;
            if (m->IsResetAPRate(k)) m->m_fAttackRate = 0;
        }
        return;
    case FU_SHIELD01: {
        // Goes up two steps, from the shot to its carrier and from there to the carrier's own
        // carrier, preferring the followed object to the owner at both. The shield slot of that
        // last one is emptied; if a step is missing, nothing happens.
        CXPlayer* m = GetFollowed() ? GetFollowed() : GetOwner();
        CXPlayer* mm = m ? (m->GetFollowed() ? m->GetFollowed() : m->GetOwner()) : nullptr;
        if (mm) mm->m_ppTarget[ID_TARGET_SHIELD].Reset();
        return;
    }
    }
}

// Copies the values that decide a hit from this shot to s, which must not be null. Owner, attack
// rate and minimum attack are not included. A caller that wants a different value for one of these
// fields has to set it after this call.
void CXShoot::CopyHitWords(CXShoot* s, bool bRush) const {
    s->m_fAP = m_fAP;
    s->m_fHP = m_fHP;
    s->m_bHitDown = m_bHitDown;
    if (bRush) s->m_bAttackRush = m_bAttackRush;
    s->m_bAttackDown = m_bAttackDown;
}

// Shared by the two Hero11 stages. The rush flag is left as created, and bReleaseFX decides
// whether the new shot goes on to a further stage or ends the chain.
void CXShoot::SetHero11Shot(CXShoot* s, bool bReleaseFX) const {
    CopyHitWords(s, false);
    s->m_iShootMotion = GetMotion();
    s->m_iLifeTick = 0;
    s->m_iHitType = 2;
    s->m_bBlockShoot = 0;
    s->m_bReleaseFX = bReleaseFX ? 1 : 0;
    s->m_vRotateDelta.z = 0;
    s->m_bAreaCheck = 0;
}

void CXShoot::OnReleaseHero49Ground(int iMotion, int iFrame) {
    // The effect is moved sideways by the shot's starting move and put at ground height, whatever
    // height the shot had reached.
    CXFx* fx = CreateShootFx(-1, iMotion, PVRTVec3(m_vTransform.x + m_vStartMoveDelta.x, c_fGround, m_vTransform.z));
    if (!fx) return;
    fx->SetFrame(iFrame);
    fx->m_vMoveDelta = m_vMoveDelta;
    fx->m_vScale = m_vScale;
    fx->m_vRotate = PVRTVec3();
    fx->m_bHoldLastFrame = 1;
    fx->m_iDeleteTick = 1;
    fx->SetDeleteAlpha(19);
    fx->m_bDeleteAlpha = 1;
}

void CXShoot::OnReleaseEnemy17() {
    if (CXFx* fx = CreateReleaseFx(25, true)) {
        fx->m_bHoldLastFrame = 0;
        fx->m_bDeleteAnimationEnd = fx->m_bDeleteAlpha = 1;
    }
    // y grows downwards, so a smaller value means the shot ended in the air. In that case only the
    // effect above is left and no ground shot follows.
    if (m_vTransform.y < c_fGround) return;
    CXShoot* s = CreateReleaseShot(0, 23, PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z - 0.15f));
    if (!s) return;
    // This name has its own row in the table and the release flag stays on, so the ground shot
    // ends with the effect in motion 26.
    s->SetName("Enemy17_Shoot03");
    CXPlayer* owner = GetOwner();
    const CXPlayer* ot = owner ? owner->m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>() : nullptr;
    // Runs towards the owner's target if there is one: target at 500 and shot at 300 gives 15. At
    // equal x it is -15. Without a target the shot's facing decides.
    const float vx = ot ? (ot->m_vTransform.x > m_vTransform.x ? 15.0f : -15.0f) : (IsFlip() ? -15.0f : 15.0f);
    s->m_vMoveDelta = PVRTVec3(vx, 0, 0);
    s->m_vScale = m_vScale * 0.7f;
    s->m_bAnimationHold = s->m_bAnimationEnd = 0;
    s->m_iLifeTick = 60;
    // Attack and hit points come from m_fMinAP and m_fRideHP and not from the shot's own pair, so
    // whoever sets up the first shot must fill them. The cast drops fractions: 12.9 becomes 12.
    s->m_fAP = static_cast<int64_t>(m_fMinAP);
    s->m_fHP = static_cast<int64_t>(m_fRideHP);
    s->m_bBlockShoot = 1;
    s->m_bReleaseFX = 1;
    s->m_iHitType = 0;
    s->m_bRotatePath = 1;
    s->SetOwner(owner);
    s->SetShootTargetHierarchy();
    s->m_iShootMotion = m_iShootMotion;
    s->m_bAttackDown = m_bAttackDown;
    s->m_bHitDown = m_bHitDown;
    s->m_bAreaCheck = 0;
    s->m_fRange = 1500;
    s->m_bAttackRush = 1;
    s->m_bFollowUp = 1;
    s->m_iGhostKind = 1;
    s->m_iHitTick = 15;
    s->SetShootDeactiveHit(owner);
    XAttackDamage d;
    // Names the new ground shot as the attacker, so what OnCreateID makes here is tied to it and
    // not to the shot being released. The record lives only for this call.
    d.pAttacker = s;
    if (auto* o = ObjCast<CXPlayer>(OnCreateID(0, &d))) {
        o->m_vScale = PVRTVec3(1.4f, 1, 1);
        o->m_vScaleBase = PVRTVec3(1.4f, 1, 1);
    }
}

void CXShoot::OnReleaseMeteor(int iType) {
    // Aims three steps ahead of the shot: at x 200 with a sideways speed of -8 the impact is at
    // 176. Effect and explosion use the same point.
    const float x = m_vTransform.x + 3 * m_vMoveDelta.x;
    if (CXFx* fx = CreateShootFx(-1, 1, PVRTVec3(x, c_fGround, m_vTransform.z))) fx->m_vScale = m_vScale;
    if (CXShoot* s = CreateReleaseShot(iType, 9, PVRTVec3(x, c_fGround, m_vTransform.z - 0.15f))) {
        s->Create2D(628);
        s->SetMotion(9);
        // The name leads to OnReleaseMeteorFire, as the release flag stays on: meteor, then
        // explosion, then fire. It must match a table row letter for letter, or the fire would not
        // appear.
        s->SetName(iType == 425 ? "Shoot-ID_SPRITE_METEOR-Exp" : "eShoot-ID_SPRITE_METEOR-Exp");
        s->m_vMoveDelta = PVRTVec3(IsFlip() ? -1.0f : 1.0f, -2, 0);
        s->m_vScale = m_vScale * 0.8f;
        CopyHitWords(s);
        s->m_fMinAP = static_cast<float>(m_fAP);
        s->m_iLifeTick = 0;
        s->m_bCollideTile = 0;
        s->m_bCollideBox = s->m_bBlockShoot = s->m_bReleaseFX = 1;
        s->m_iHitType = 2;
        s->m_bInvincible = s->m_bNoDamageNumber = 1;
    }
    SetPlayWave(49, -1, 0, 3, -1);
    if (iType == 425) OnReleaseShake(10, 0.2f);
}

// Shake and vibration go together: without a camera, or while it is already shaking, neither is
// started.
void CXShoot::OnReleaseShake(int iTicks, float fVibrate) {
    CXRenderCamera* cam = m_pXRenderCamera;
    // A busy camera (already shaking) keeps its shake.
    if (!cam || cam->m_iShakeTick != 0) return;
    cam->SetCamShake(iTicks, PVRTVec3(30, 15, 0));
    cam->SetDeviceVibrate(fVibrate);
}

void CXShoot::OnReleaseMeteorFire(int iType) {
    const XBattleWorld* w = GetWorld();
    // The loader is an optional hook. Without a world, a hook or a sprite, the shot is still made
    // and keeps the sprite it was created with.
    VXSPRITE* spr = w && w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(3) : nullptr;
    CXShoot* s = CreateReleaseShot(iType, 2, PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z - 0.15f));
    if (!s) return;
    if (spr) s->SetXSprite(spr, spr->pBitmap);
    // Set again because the sprite may just have been replaced after the shot was created in this
    // motion.
    s->SetMotion(2);
    s->SetName(iType == 425 ? "Shoot-ID_SPRITE_METEOR-Fire" : "eShoot-ID_SPRITE_METEOR-Fire");
    s->m_vScale = m_vScale * 2.5f;
    CopyHitWords(s);
    s->m_iLifeTick = 300;
    s->m_iInitialAlphaMode = 3;
    s->m_iInitialAlpha = 180;
    s->m_iDeleteAlpha = 3;
    s->m_iDeleteAlphaMode = 3;
    // With the release flag off, the fire is the last stage of the meteor chain.
    s->m_bCollideTile = s->m_bCollideBox = s->m_bBlockShoot = s->m_bHitShoots = s->m_bReleaseFX = 0;
    s->m_iHitType = 2;
    s->m_bAreaCheck = 0;
    s->m_bNoCounter = s->m_bInvincible = s->m_bNoDamageNumber = 1;
    s->m_bFadeLow = 0;
}

void CXShoot::OnReleaseNuclearBlast(int iType) {
    const XBattleWorld* w = GetWorld();
    VXSPRITE* spr = w && w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(2) : nullptr;
    if (CXShoot* s = CreateReleaseShot(iType, 1, PVRTVec3(m_vTransform.x, m_vTransform.y, m_vTransform.z - 0.15f))) {
        if (spr) s->SetXSprite(spr, spr->pBitmap);
        s->SetMotion(1);
        s->SetName("Shoot_ID_SPRITE_NUCLEARBOMB_Exp");
        s->m_vScale = m_vScale * 2.0f;
        CopyHitWords(s); // its rush word is set just below
        s->m_fAttackRate = m_fAttackRate;
        s->m_bAddFlatAP = m_bAddFlatAP;
        // Keeps the full attack value as the minimum too, converted to float.
        s->m_fMinAP = static_cast<float>(m_fAP);
        s->m_iLifeTick = 0;
        s->m_bCollideTile = 0;
        s->m_iHitType = 2;
        s->m_bCollideBox = s->m_bBlockShoot = 1;
        s->m_bReleaseFX = 0;
        s->m_bAreaCheck = 0;
        s->m_bAttackRush = s->m_bNoCounter = s->m_bInvincible = 1;
        s->m_fStunRate = 100;
        s->m_bFadeLow = 0;
    }
    plat::LogDebug(iType == 425 ? "Shoot-ID_SPRITE_NUCLEARBOMB, %lld, %lld"
                                : "eShoot-ID_SPRITE_NUCLEARBOMB, %lld, %lld",
                   static_cast<long long>(m_fAP), static_cast<long long>(m_fHP));
    SetPlayWave(49, -1, 0, 3, -1);
    // The rest, particles on the ground and the camera shake, is for type 425 only.
    if (iType != 425) return;
    // Overwrites the shot's own collide size, not that of the blast, just ahead of the particle
    // call.
    m_vCollide = PVRTVec3(300, 100, 0);
    SetParticleCollideGround(PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z), GetDirect(), 0, 0, 30, 0, 0, 1.0f,
                             m_vScale);
    OnReleaseShake(15, 0.5f);
}
