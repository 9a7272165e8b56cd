// Reactions to the special units' blows: one slide reaction with a row per case (motion, span, speed, rest,
// length, extras), the 301 family's special hits by type and frame, and the bug's clinging effects.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XRowTables.h"

#include "battle/attacks/CXAttackRunner.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"

#include <initializer_list>
#include <iterator>

namespace {

// Extras of a slide row.
enum : uint8_t {
    STUN = 1 << 0,   // the victim's stun effect
    CLING = 1 << 1,  // the bug's clinging effects
    NEXT44 = 1 << 2, // the victim's next motion is 44
    ARC = 1 << 3,    // thrown on the jump arc; no end point
};

// A slide: victim motion M, span S (or, when bWeighted, GetWeightHit(S) cut to a whole number), speed a,
// rest b and length c, each of the last three divided by the victim's weight.
struct XSlideRow {
    int iMotion;
    float fSpan;
    bool bWeighted;
    float a, b, c;
    uint8_t extras = 0;
};

bool AnyOf(int v, std::initializer_list<int> l) {
    for (int x : l)
        if (x == v) return true;
    return false;
}

// Two clinging effects of the bug's sprite on the victim, unless one already follows it.
void Cling(CXPlayer& v, const CXPlayer& a) {
    constexpr const char* kName = "Bugs09-Shoot-Fx";
    if (CXObjManager* m = v.m_pXObjManager)
        for (CXObj* o : m->m_listObj[13]) {
            const auto* fx = ObjCast<const CXPlayer>(o);
            if (fx && !fx->IsDeactive() && fx->m_szName == kName && fx->GetFollowed() == &v) return;
        }
    const PVRTVec3 vBody = v.m_vCollide;
    auto* burst = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!burst) {
        CXAttackRunner::LogNoObject(619);
        return;
    }
    burst->SetXSprite(a.m_pXSprite, a.m_pBitmap);
    burst->SetMotion(22);
    burst->m_vTransform =
        PVRTVec3(v.m_vTransform.x, v.m_vTransform.y - 0.5f * vBody.y * v.m_vScale.y, v.m_vTransform.z - 0.001f);
    burst->m_vScale = PVRTVec3(0.8f, 0.8f, 0.8f);
    burst->SetFlip(v.IsFlip());
    burst->m_iDeleteTick = 0;
    burst->m_bHoldLastFrame = 0;
    burst->m_bDeleteAnimationEnd = 1;

    auto* cling = ObjCast<CXFx>(CXCreateObj::Set(619));
    if (!cling) return;
    cling->SetXSprite(a.m_pXSprite, a.m_pBitmap);
    cling->SetMotion(23);
    cling->m_vTransform = v.m_vTransform;
    if (!v.IsDeactive()) {
        cling->SetFollowed(&v);
        v.m_ppTarget[CXPlayer::ID_TARGET_SLAVE] = cling;
    }
    cling->SetFlip(v.IsFlip());
    cling->m_vScale.x = vBody.x / 80 * 1.2f;
    cling->m_vScale.y = vBody.y / 130 * 1.2f;
    cling->m_vLinkOffset = PVRTVec3(0, 0, -0.001f);
    cling->m_iDeleteTick = 0;
    cling->m_XRenderDESC.iBlend = 17;
    cling->m_bHoldLastFrame = 1;
    cling->SetName(kName);
}

// The slide reaction on the victim v.
void Slide(CXPlayer& v, const CXPlayer& a, float dir, int& iMotion, const XSlideRow& r) {
    XMotionDamage& d = v.m_XMotionDamage;
    const float w = v.m_fWeight;
    const int iSpan = r.bWeighted ? static_cast<int>(v.GetWeightHit(r.fSpan)) : static_cast<int>(r.fSpan);
    v.m_iHitAttackMotion = a.GetMotion();
    v.m_bJumpMove = 1;
    d.iHit = 1;
    d.iHitTicks = iSpan;
    d.vJump = PVRTVec3(r.a / w * dir, 0, 0);
    // The rest words: the slide friction total, the fall speed and its step.
    d.fSlide = r.b / w * dir;
    d.fJumpGravity = 0;
    d.fGravityStep = 0;
    // The end point that holds the hit motion's last frame, and the stop switch.
    d.vMove[0] = v.m_vTransform.x + r.c / w * dir;
    d.vMove[1] = v.m_vTransform.y;
    d.fHold = 0;
    v.m_fFallAngle = 0;
    iMotion = r.iMotion;
    if (r.extras & ARC) {
        d.vMove[0] = d.vMove[1] = 0;
        v.m_fJumpAngle = 1;
        v.m_fJumpStep = w * 20 / 110;
        v.m_fJumpSpeed = 1800 / w;
    }
    if (r.extras & NEXT44) v.m_iNextMotion = 44;
    if (r.extras & STUN) v.OnCreateID(CXPlayer::ID_CREATE_FX_STUN, nullptr);
    if (r.extras & CLING) Cling(v, a);
}

// The attacker as a unit of one of the types, in motion 10; null otherwise.
const CXPlayer* Striker(CXObj* pAttacker, std::initializer_list<int> types) {
    const auto* a = ObjCast<const CXPlayer>(pAttacker);
    return a && AnyOf(a->m_iType, types) && a->GetMotion() == 10 ? a : nullptr;
}

constexpr XSlideRow kShove{32, 10, false, 90, 90, 900};
constexpr XSlideRow kSlideOn{32, 20, false, 90, 450, 9000};
constexpr XSlideRow kDroid09Stun{34, 40, false, 90, 270, 4500, STUN};
constexpr XSlideRow kBug09Cling{32, 50, false, 90, 90, 10800, CLING};

void Shove(CXPlayer& v, CXObj* pAttacker, std::initializer_list<int> types, float dir, int& iMotion) {
    if (const CXPlayer* a = Striker(pAttacker, types)) Slide(v, *a, dir, iMotion, kShove);
}

// ---- 301: the first table by attacker motion, and the special hits of types 414 to 420 (778 to 784)
constexpr XSlideRow k301Motion10{32, 20, true, 90, 90, 900};
constexpr XSlideRow k301Motion10Heavy{32, 15, true, 90, 270, 9000}; // types 414, 778
constexpr XSlideRow k301Motion11{33, 15, true, 90, 270, 4500};
constexpr XSlideRow k301Motion12{38, 30, true, 90, 90, 0, ARC};

struct X301Special {
    int k; // type - 406 (or - 770)
    uint32_t iFrames;
    XSlideRow row;
};
using row_tables::Frames;
constexpr X301Special k301Special[] = {
    {8, Frames({17, 18}), {40, 20, true, 900, 90, 13500}},
    {9, Frames({7, 8}), {34, 40, true, 90, 90, 4500, STUN}},
    {10, Frames({15, 16, 17, 18, 19, 20}), {34, 40, true, 90, 90, 90, STUN}},
    {11, Frames({8, 9, 10, 11}), {41, 30, true, 90, 90, 90, NEXT44}},
    {12, Frames({8, 9}), {34, 60, true, 90, 90, 13500, STUN}},
    {13, Frames({8, 9}), {34, 80, true, 90, 90, 9000, STUN}},
    {14, Frames({8, 9, 21, 22}), {40, 80, true, 900, 90, 13500}},
};

bool HasFrame(uint32_t iFrames, int f) {
    return f >= 0 && f < 32 && (iFrames >> f & 1u) != 0;
}

// Value 14 of the attacker's attack record i as a percent chance; false (no draw) without a stat row.
bool SpecialRoll(const CXPlayer& a, int i) {
    const XStatePlayer* s = a.m_pXStatePlayer;
    const XAttack* r = s ? s->GetAttack(i) : nullptr;
    return r && CXSurface::IsRandom(100, static_cast<float>(r->iFinishStart));
}

int K301(int iType) {
    if (iType >= 406 && iType <= 420) return iType - 406;
    if (iType >= 770 && iType <= 784) return iType - 770;
    return -1;
}

} // namespace

int CXPlayer::IsAttackDamagedSliding() {
    if (IsAnimationAttack(-1) || GetMotion() == 3) return 1;
    return CXSurface::IsRandom(100, 30) ? 1 : 0;
}

void CXPlayer::SetDroidsHit09(CXObj* pAttacker, float fDir, int& iMotion) {
    if (const CXPlayer* a = Striker(pAttacker, {758}))
        Slide(*this, *a, fDir, iMotion, IsAttackDamagedSliding() ? kSlideOn : kDroid09Stun);
}

void CXPlayer::SetDroidsHit10(CXObj*, float, int&) {}

void CXPlayer::SetEnemyHit203(CXObj* a, float d, int& m) {
    Shove(*this, a, {762, 308}, d, m);
}
void CXPlayer::SetEnemyHit204(CXObj* a, float d, int& m) {
    Shove(*this, a, {763, 309}, d, m);
}
void CXPlayer::SetEnemyHit205(CXObj* a, float d, int& m) {
    Shove(*this, a, {764, 310}, d, m);
}
void CXPlayer::SetEnemyHit206(CXObj* a, float d, int& m) {
    Shove(*this, a, {765, 311}, d, m);
}
void CXPlayer::SetEnemyHit208(CXObj* a, float d, int& m) {
    Shove(*this, a, {767, 313}, d, m);
}
void CXPlayer::SetEnemyHit210(CXObj* a, float d, int& m) {
    Shove(*this, a, {769}, d, m);
}

void CXPlayer::SetEnemyHit209(CXObj* pAttacker, float fDir, int& iMotion) {
    if (const CXPlayer* a = Striker(pAttacker, {768}))
        Slide(*this, *a, fDir, iMotion, IsAttackDamagedSliding() ? kSlideOn : kBug09Cling);
}

void CXPlayer::SetEnemyHit301(CXObj* pAttacker, float fDir, int& iMotion) {
    const auto* a = ObjCast<const CXPlayer>(pAttacker);
    const int k = a ? K301(a->m_iType) : -1;
    if (k < 0) return;
    const int m = a->GetMotion(), f = a->GetFrame();
    const XSlideRow* row = nullptr;
    if (m == 10) {
        row = k == 8 ? &k301Motion10Heavy : &k301Motion10;
        for (const X301Special& s : k301Special) {
            if (s.k != k) continue;
            // 414 and 778 draw only on their listed frames; the others on every blow.
            if (k == 8 && !HasFrame(s.iFrames, f)) break;
            if (SpecialRoll(*a, 0) && HasFrame(s.iFrames, f)) row = &s.row;
            break;
        }
    } else if (m == 11) {
        // 420 and 784: a second roll on attack record 1 stuns on frames 10 and 11.
        const bool bStun = k == 14 && SpecialRoll(*a, 1) && (f == 10 || f == 11);
        Slide(*this, *a, fDir, iMotion, k301Motion11);
        if (bStun) OnCreateID(ID_CREATE_FX_STUN, nullptr);
        return;
    } else if (m == 12) {
        row = &k301Motion12;
    }
    if (row) Slide(*this, *a, fDir, iMotion, *row);
}

CXPlayer::SpecialHit CXPlayer::GetSpecialHit(int iAttackerType) {
    struct XRow {
        std::initializer_list<int> types;
        SpecialHit fn;
    };
    static const XRow kRows[] = {
        {{758}, &CXPlayer::SetDroidsHit09},      {{759}, &CXPlayer::SetDroidsHit10},
        {{762, 308}, &CXPlayer::SetEnemyHit203}, {{763, 309}, &CXPlayer::SetEnemyHit204},
        {{764, 310}, &CXPlayer::SetEnemyHit205}, {{765, 311}, &CXPlayer::SetEnemyHit206},
        {{767, 313}, &CXPlayer::SetEnemyHit208}, {{768}, &CXPlayer::SetEnemyHit209},
        {{769}, &CXPlayer::SetEnemyHit210},
    };
    if (K301(iAttackerType) >= 0) return &CXPlayer::SetEnemyHit301;
    for (const XRow& r : kRows)
        if (AnyOf(iAttackerType, r.types)) return r.fn;
    return nullptr;
}
