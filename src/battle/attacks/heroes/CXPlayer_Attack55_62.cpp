// Heroes 55, 61 and 62 on the later heroes' move set: close fighters whose hits come from the actor core's
// attack collision. 55 drops for a ground pound with dust and rises again; 61 throws sprays of debris ahead
// in motions 10 and 11; 62 throws a spray drawn from UI sheet 95 and drops for a ground strike. Motion 12 of
// 61 and 62 does nothing.
#include "battle/attacks/CXAttackRunner.h"
#include "battle/attacks/heroes/CXHeroSteps.h"
#include "battle/attacks/heroes/CXHoverSteps.h"
#include "battle/attacks/heroes/CXLaterHeroMoves.h"
#include "battle/attacks/heroes/XHeroScripts.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXFx.h"
#include "render/VXSPRITE.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace hover_rows;

// r(n): a fresh rand() as a float, modulo n; R(n): a fresh rand() modulo n.
float Rf(float n) {
    return std::fmod(static_cast<float>(std::rand()), n);
}
int Ri(int n) {
    return std::rand() % n;
}

// The landing and lifting steps: down to the ground line by the hover height and back up by it.
constexpr XHoverDrop kLand{.fBase = 1};
constexpr XHoverRise kLift{.bStep = true, .fBase = -1};

// ---- Debris sprays ----

// A spray's pieces are thrown ahead: D1 close and low, D2 farther and rising with the hero's frame and tick.
struct XSprayRow {
    float fAhead, fSpreadX, fSpreadY, fSpreadZ;
    bool bRising;
    float fHalf;    // D2 halves its curve values
    int iJumpCount;
    int iSheet;     // -1: the hero's sprite, else that UI sheet of the battle scene
    int iMotion;
};
constexpr XSprayRow kD1{270, 250, 70, 50, false, 1.0f, 2, -1, 25};
constexpr XSprayRow kD2{560, 550, 180, 100, true, 0.5f, 3, -1, 25};
constexpr XSprayRow kD1Sheet95{270, 250, 70, 50, false, 1.0f, 2, 95, 6};

void Piece(XScriptCtx& c, const XSprayRow& r, int i) {
    CXPlayer& u = c.u;
    CXFx* fx = R::CreateFx(c, XFxRow{.iMotion = r.iMotion});
    if (!fx) return;
    if (r.iSheet >= 0) {
        VXSPRITE* spr = V::GetBattleSprite(u, r.iSheet);
        fx->SetXSprite(spr, spr ? spr->pBitmap : nullptr);
        fx->SetMotion(r.iMotion);
    }
    // A random frame of the motion; a sheet that is not loaded, or an empty motion, shows frame 0 (the draw
    // is made all the same, so the draws after it stay in order).
    const VXSPRITE* spr = fx->m_pXSprite;
    int n = 0;
    if (spr && spr->pMotion && r.iMotion >= 0 && r.iMotion < spr->nSprCount) n = spr->pMotion[r.iMotion].nFrameCount;
    const int iDraw = std::rand();
    fx->SetFrame(n > 0 ? iDraw % n : 0);
    const float x = u.m_vTransform.x + r.fAhead * c.s + Rf(r.fSpreadX) - r.fSpreadX / 2;
    float y = u.m_vTransform.y + Rf(r.fSpreadY) - r.fSpreadY / 2;
    if (r.bRising)
        y -= 10.0f * static_cast<float>(u.GetFrame() - 5) + 5.0f * static_cast<float>(u.m_iFrameStepTick);
    const float z = u.m_vTransform.z - 0.15f + Rf(r.fSpreadZ) - r.fSpreadZ / 2;
    fx->m_vTransform = PVRTVec3(x, y, z);
    const float k = 0.8f + 0.003f * static_cast<float>(Ri(100));
    fx->m_vScale = PVRTVec3(k, k, k);
    fx->SetFlip(Ri(2));
    fx->m_vMoveDelta = PVRTVec3(static_cast<float>(Ri(6) - 3) + 0.25f * static_cast<float>(i), 0, 0);
    fx->m_fJumpAngle = static_cast<float>(Ri(10) + 2) * r.fHalf;
    fx->m_fJumpStep = static_cast<float>(Ri(10) + 20) * r.fHalf;
    fx->m_bEnable = 1;
    fx->m_iDeleteTick = 0;
    fx->m_bDeactive = 0;
    fx->m_bHoldLastFrame = 1;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_bJump = 1;
    fx->m_bAnimation = 0;
    fx->m_iJumpCountMax = r.iJumpCount;
    fx->m_fJumpSpeed = static_cast<float>(Ri(10) + 10) * r.fHalf;
    // The spin: about z three times in ten, else about y or x.
    const int a = Ri(100), b = std::rand();
    if (a < 30) {
        fx->m_vRotateDelta.z = static_cast<float>(b % 50);
    } else {
        const float cc = static_cast<float>(Ri(50));
        if (b % 100 > 49)
            fx->m_vRotateDelta.y = cc;
        else
            fx->m_vRotateDelta.x = cc;
    }
}

// Three pieces a tick, for i = -2, 0 and 2.
template <const XSprayRow& D>
bool Spray(XScriptCtx& c, const XScriptEvent&) {
    for (int i : {-2, 0, 2})
        Piece(c, D, i);
    return true;
}


// ---- Hero 55 ----

// Dust where the body strikes, once on each of frames 33 to 38.
bool Dust55(XScriptCtx& c, const XScriptEvent&) {
    CXPlayer& u = c.u;
    PVRTVec3 hp;
    u.SetHitPosFromTools(hp);
    V::Dust(u, u.m_vTransform.x + hp.x, u.m_vTransform.z + hp.z, -c.s, 0.9f, 4);
    return true;
}

constexpr XScriptEvent kStand55[] = {{.eWhen = W::Every, .fn = V::Hover, .a = 1}};
constexpr XScriptEvent kBackWalk55[] = {
    {.eWhen = W::Every, .fn = V::Hover},
    {.eWhen = W::Every, .fn = M::BackWalkCounter},
};
constexpr XScriptEvent kStrike55[] = {{.iFrame = 0, .fn = V::CollideFlagClear}};
constexpr XScriptEvent kPound55[] = {
    {.iFrame = 10, .eWhen = W::Every, .fn = H::Wave, .a = 4, .b = 10},
    {.iFrame = 26, .eWhen = W::Every, .fn = H::Wave, .a = 18, .b = 26},
    {.iFrame = 31, .eWhen = W::Every, .fn = H::Wave, .a = 4, .b = 31},
    {.iFrame = 45, .eWhen = W::Every, .fn = H::Wave, .a = 18, .b = 45},
    {.iFrame = 33, .fn = V::DropBy<kLand>},
    {.iFrame = 33, .fn = Dust55, .iLastFrame = 38},
    {.iFrame = 41, .fn = V::RiseBy<kLift>},
};

constexpr XMotionRow kRows55[] = {
    {10, S::S, {{4, 9}}, {}},
    {11, S::D0, {{36, 9}, {29, 11}}, kStrike55},
    {12, S::D0, {{11, 2}, {18, 9}}, kPound55},
    Idle(28, kBackWalk55),
};
constexpr auto kMotions55 = Motions(kStand55, kStand55, kRows55);

constexpr XAttackScript kScript55 = later_moves::Script(55, kMotions55);

// ---- Hero 61 ----

constexpr XScriptEvent kSpray61[] = {
    {.iFrame = 5, .eWhen = W::Every, .fn = H::Wave, .a = 29, .b = 5},
    {.iFrame = 6, .eWhen = W::Every, .fn = H::Wave, .a = 22, .b = 6},
    {.iFrame = 7, .eWhen = W::Every, .fn = H::Wave, .a = 18, .b = 7},
    {.iFrame = 18, .eWhen = W::Every, .fn = H::Wave, .a = 19, .b = 18},
    {.iFrame = 19, .eWhen = W::Every, .fn = H::Wave, .a = 18, .b = 19},
    {.iFrame = 5, .eWhen = W::Every, .fn = Spray<kD1>, .iLastFrame = 8},
};
// Sounds on the third tick of a frame: c = 2.
constexpr XScriptEvent kLongSpray61[] = {
    {.iFrame = 2, .eWhen = W::Every, .fn = V::WaveAtTick, .a = 6, .b = 2, .c = 2},
    {.iFrame = 3, .eWhen = W::Every, .fn = H::Wave, .a = 21, .b = 3},
    {.iFrame = 3, .eWhen = W::Every, .fn = V::WaveAtTick, .a = 13, .b = 3, .c = 2},
    {.iFrame = 4, .eWhen = W::Every, .fn = H::Wave, .a = 29, .b = 4},
    {.iFrame = 4, .eWhen = W::Every, .fn = V::WaveAtTick, .a = 17, .b = 4, .c = 2},
    {.iFrame = 5, .eWhen = W::Every, .fn = H::Wave, .a = 22, .b = 5},
    {.iFrame = 6, .eWhen = W::Every, .fn = H::Wave, .a = 21, .b = 6},
    {.iFrame = 6, .eWhen = W::Every, .fn = V::WaveAtTick, .a = 13, .b = 6, .c = 2},
    {.iFrame = 7, .eWhen = W::Every, .fn = H::Wave, .a = 16, .b = 7},
    {.iFrame = 8, .eWhen = W::Every, .fn = H::Wave, .a = 22, .b = 8},
    {.iFrame = 8, .eWhen = W::Every, .fn = V::WaveAtTick, .a = 17, .b = 8, .c = 2},
    {.iFrame = 9, .eWhen = W::Every, .fn = H::Wave, .a = 29, .b = 9},
    {.iFrame = 9, .eWhen = W::Every, .fn = V::WaveAtTick, .a = 6, .b = 9, .c = 2},
    {.iFrame = 16, .eWhen = W::Every, .fn = H::Wave, .a = 36, .b = 16},
    {.iFrame = 18, .eWhen = W::Every, .fn = H::Wave, .a = 37, .b = 18},
    {.iFrame = 20, .eWhen = W::Every, .fn = H::Wave, .a = 36, .b = 20},
    {.iFrame = 22, .eWhen = W::Every, .fn = H::Wave, .a = 37, .b = 22},
    {.iFrame = 23, .eWhen = W::Every, .fn = H::Wave, .a = 18, .b = 23},
    {.iFrame = 24, .eWhen = W::Every, .fn = H::Wave, .a = 19, .b = 24},
    {.iFrame = 25, .eWhen = W::Every, .fn = H::Wave, .a = 20, .b = 25},
    {.iFrame = 5, .eWhen = W::Every, .fn = Spray<kD2>},
    {.iFrame = 7, .eWhen = W::Every, .fn = Spray<kD2>},
    {.iFrame = 9, .eWhen = W::Every, .fn = Spray<kD2>},
    {.iFrame = 11, .eWhen = W::Every, .fn = Spray<kD2>},
    {.iFrame = 13, .eWhen = W::Every, .fn = Spray<kD2>},
};

constexpr XMotionRow kRows61[] = {
    {10, S::S, {{16, 3}, {21, 4}}, kSpray61},
    {11, S::D0, {{16, 2}}, kLongSpray61},
    Idle(28, kBackWalkHover),
};
constexpr auto kMotions61 = Motions(kStandHover, kStandHover, kRows61);

constexpr XAttackScript kScript61 = later_moves::Script(61, kMotions61);

// ---- Hero 62 ----

constexpr XScriptEvent kSpray62[] = {{.iFrame = 3, .eWhen = W::Every, .fn = Spray<kD1Sheet95>, .iLastFrame = 6}};
constexpr XScriptEvent kStrike62[] = {
    {.iFrame = 27, .eWhen = W::Every, .fn = H::Wave, .a = 49, .b = 27},
    {.iFrame = 26, .fn = V::DropBy<kLand>},
    {.iFrame = 31, .fn = V::RiseBy<kLift>},
};

constexpr XMotionRow kRows62[] = {
    {10, S::S, {{24, 4}, {19, 10}}, kSpray62},
    {11, S::D0, {{31, 8}, {59, 18}}, kStrike62},
    Idle(28, kBackWalkHover),
};
constexpr auto kMotions62 = Motions(kStandHover, kStandHover, kRows62);

constexpr XAttackScript kScript62 = later_moves::Script(62, kMotions62);

} // namespace

const XAttackScript& GetHeroScript55() {
    return kScript55;
}
const XAttackScript& GetHeroScript61() {
    return kScript61;
}
const XAttackScript& GetHeroScript62() {
    return kScript62;
}

void CXPlayer::SetPlayerAttack55(int iCheck) {
    CXAttackRunner::Run(*this, kScript55, iCheck);
}
void CXPlayer::SetPlayerAttack61(int iCheck) {
    CXAttackRunner::Run(*this, kScript61, iCheck);
}
void CXPlayer::SetPlayerAttack62(int iCheck) {
    CXAttackRunner::Run(*this, kScript62, iCheck);
}
