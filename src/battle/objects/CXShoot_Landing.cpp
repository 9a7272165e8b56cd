// Shot collisions and landing: walls, landings by name, bounces, knock-back flight, animation and drawing.
#include "battle/objects/CXShoot.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "render/VXSPRITE.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool IsOneOf(const std::string& s, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (s == n) return true;
    return false;
}

void ClampToGround(CXShoot& s) {
    // Y grows downward here, so the smaller value lifts a shot that sank past the ground line and
    // leaves one still above it where it is.
    s.m_vTransform.y = std::min(s.m_vTransform.y, CXPlayer::c_fGround);
}

// P(a, b, n, c, e, s) of the landing table: ground particles toward the facing.
void Particles(CXShoot& s, int a, int b, int n, int c, int e, float fScale) {
    s.SetParticleCollideGround(s.m_vTransform, s.IsFlip() ? 1.0f : -1.0f, a, b, n, c, e, fScale, PVRTVec3(1, 1, 1));
}

// A camera whose m_iShakeTick is not zero is left alone, so several shots landing together don't
// restart the shake and the vibration. A shot without a camera skips both.
void Shake(CXShoot& s) {
    CXRenderCamera* cam = s.m_pXRenderCamera;
    if (!cam || cam->m_iShakeTick != 0) return;
    cam->SetCamShake(10, PVRTVec3(10, 10, 0));
    cam->SetDeviceVibrate(0.2f);
}

// A ground stain (group 2, behind the units) left by the shot.
void Stain(CXShoot& s, int iMotion, PVRTVec3 vScale, int iLife) {
    XBattleWorld* w = s.GetWorld();
    auto* fx = w && w->fnCreateObj ? ObjCast<CXFx>(w->fnCreateObj(619, 2)) : nullptr;
    if (!fx) return;
    fx->m_pXRenderCamera = s.m_pXRenderCamera;
    fx->SetXSprite(s.m_pXSprite, s.m_pBitmap);
    fx->SetMotion(iMotion);
    // X and z come from the shot but y is pinned to the ground line, so the stain lies on the
    // ground even if the shot ended a little above or below it.
    fx->m_vTransform = PVRTVec3(s.m_vTransform.x, CXPlayer::c_fGround, s.m_vTransform.z);
    fx->m_vScale = vScale;
    fx->m_iDeleteTick = iLife;
    fx->m_bDeleteAlpha = fx->m_bHoldLastFrame = 1;
    fx->SetDeleteAlpha(19);
    fx->SetFlip(s.IsFlip());
}

// Picks the mark from the shooter's group and type, not from the shot's name. The tests are
// separate ifs, so one type can match twice: player type 191 leaves the 180 tick stain and, in
// mode 0 on stage index 2, shakes the camera as well.
void StainByShooter(CXShoot& s) {
    CXPlayer* S = s.GetOwner();
    if (!S) return;
    if (S->IsGroupPlayer()) {
        const int t = S->m_iType;
        if (t >= 187 && t <= 192) Stain(s, 31, s.m_vScale * 0.7f, 180);
        if (t == 23) Stain(s, 19, s.m_vScale, 90);
        if (t == 17) Stain(s, 21, s.m_vScale, 180);
        const XBattleWorld* w = s.GetWorld();
        if (t == 191 && w && w->iGameMode == 0 && w->iStageIndex == 2) Shake(s);
    } else if (S->m_iGroup == 7) {
        // The cast decides the shake alone. The stain below needs just the type number, so it
        // still works for a group 7 shooter that isn't a CXBox.
        const auto* B = ObjCast<const CXBox>(S);
        if (B && B->m_iBoxType == CXBox::ID_TYPE_BOX_BASE) Shake(s);
        const int t = S->m_iType;
        if ((t >= 541 && t <= 547) || (t >= 550 && t <= 552)) Stain(s, 31, s.m_vScale * 0.7f, 180);
    }
}

// An arrow that sticks in the ground: its frame from its rotation, and a fading copy.
void StickArrow(CXShoot& s, int iFrameMod) {
    s.m_bReleaseFX = 0;
    ClampToGround(s);
    s.m_bAnimationEnable = 0;
    Particles(s, 0, 0, 1, 0, 0, 1);
    // One frame for each 10 degrees of tilt, ignoring the sign. A z of -135.7 is cut to -135,
    // becomes -13 and then 13, which gives frame 5 with iFrameMod 8 and frame 13 with 19. The
    // value before the modulus stays within 0 to 17, so 19 changes nothing.
    const int k = std::abs(static_cast<int>(static_cast<float>(static_cast<int>(s.m_vRotate.z) % 180) * 0.1f));
    s.SetFrame(iFrameMod == 8 ? (k & 7) : k % iFrameMod);
    // OnCollideLanding normally removes the shot right after this, so the frozen copy is what
    // remains in the ground. It is given 90 ticks and a fade.
    if (CXFx* fx = s.CreateShootFx(-1, 26, s.m_vTransform)) {
        fx->m_vScale = s.m_vScale;
        fx->m_bAnimationEnable = 0;
        fx->m_bHoldLastFrame = 1;
        fx->m_iDeleteTick = 90;
        fx->SetDeleteAlpha(19);
        fx->m_bDeleteAlpha = 1;
    }
    s.SetPlayWave(60, -1, 0, 0, s.EffectVolume());
}

// Crash of an air unit's shot, leaving its wreck.
void Crash(CXShoot& s, int iMotion, PVRTVec3 vScale, bool bNoAnimationEnd) {
    // Hit type 0 lets the test at the end of OnCollideLanding remove the shot; with type 2 it
    // could stay alive beside its own wreck.
    s.m_iHitType = 0;
    // The flag controls the particles and the shake. The wreck below is left either way.
    if (s.m_bReleaseFX) {
        Particles(s, 1, 1, 1, 0, 1, 1);
        Shake(s);
    }
    CXFx* fx = s.CreateShootFx(-1, iMotion, PVRTVec3(s.m_vTransform.x, CXPlayer::c_fGround, s.m_vTransform.z));
    if (!fx) return;
    fx->m_vScale = vScale;
    fx->m_iDeleteTick = 180;
    fx->m_bHoldLastFrame = 1;
    if (bNoAnimationEnd) fx->m_bDeleteAnimationEnd = 0;
    fx->m_bDeleteAlpha = 1;
    fx->SetDeleteAlpha(19);
}

// Maps a whole shot name to the wreck motion given to Crash. OnCollideLanding walks the table
// after its named branches, so a row for a name that an earlier branch handles would have no
// effect.
struct XWreckRow {
    const char* szName;
    int iMotion;
};

const XWreckRow c_WreckRows[] = {
    {"Shoot_Box_AirFighter02", 12}, {"Shoot_Box_Helicopter03", 17}, {"Shoot_Box_Helicopter52", 31},
    {"Shoot_Box_WarTank04", 16},    {"Shoot_Box_Warship34", 6},
};

} // namespace

void CXShoot::OnCollide() {
    if (!m_bEnable) return;
    OnCollideTile();
    OnCollideBox();
}

// Both flags must be set before the base class tests the tiles. With either one off the shot skips
// that test entirely.
void CXShoot::OnCollideTile() {
    if (m_bBlockShoot && m_bCollideTile) CXPlayer::OnCollideTile();
}

void CXShoot::OnCollideBox() {}

void CXShoot::OnCollideWall(CXObj* pWall) {
    if (!IsCollideWall(pWall, nullptr)) return;
    // A bouncing shot survives the wall and loses its horizontal speed. The slide speed is cleared
    // too, since SetJumpCount stores one for a shot that has come to rest.
    if (m_bBounce) {
        m_vMoveDelta.x = 0;
        m_fSlideSpeed = 0;
    } else {
        RemoveSelf(true);
    }
}

// Bouncing shots go to SetLanding and SetJumpCount and return early. Others pass through a chain
// of names for their effects and then reach the common end, which removes them; a branch sets
// bSkipEnd when the shot has to live on or has already been removed. A name with no branch and no
// wreck row gets plain particles.
void CXShoot::OnCollideLanding(CXObj* /*pGround*/) {
    const float fHalf = 0.5f * EffectVolume();
    if (m_bBounce) {
        SetLanding();
        SetJumpCount();
        // SetJumpCount has already run, so a count of 1 means this was the first counted bounce
        // and picks wave 21. Later bounces, and the last one that resets the count to 0, pick wave
        // 16.
        if (CXSurface::IsRandom(100, 30)) SetPlayWave(m_iJumpCount == 1 ? 21 : 16, -1, 0, 0, fHalf);
        return;
    }
    SetPlayWave(16, -1, 0, 0, fHalf);
    // A shot with no vertical speed has landed before. Shoot-Down-Punch relies on this: it zeroes
    // its speed on the first landing and lives on, and this return keeps its landing branch from
    // running again.
    if (m_vMoveDelta.y == 0) return;
    const std::string& n = m_szName;
    bool bSkipEnd = false;
    if (n == "Shoot-Normal-Punch") {
        m_bReleaseFX = 0;
        m_vMoveDelta.y = 0;
        // The punch doesn't continue itself. It hands its AP, HP and owner to a new shot named
        // Shoot-Down-Punch with hit type 2, then goes on to the common end.
        if (CXShoot* p = CreateSubShoot(198, m_vTransform)) {
            if (m_pXSprite) p->SetCreateID(m_pXSprite->iID, 198);
            // If the new shot came without a sheet it borrows this shot's sheet, and motion 198
            // must then be set after it.
            if (!p->m_pXSprite) {
                p->SetXSprite(m_pXSprite, m_pBitmap);
                p->SetMotion(198);
            }
            p->m_iLifeTick = 0;
            p->m_fAP = m_fAP;
            p->m_fHP = m_fHP;
            p->SetName("Shoot-Down-Punch");
            p->SetOwner(GetOwner());
            p->SetShootTargetHierarchy();
            p->m_bCollideTile = p->m_bBlockShoot = p->m_bHitDown = 1;
            p->m_bReleaseFX = 0;
            p->m_bAreaCheck = 0;
            p->m_iHitType = 2;
            p->m_iCollideType = 0;
        }
        SetPlayWave(18, -1, 0, 0, EffectVolume());
    } else if (n == "Shoot-Down-Punch") {
        m_bReleaseFX = 0;
        m_vMoveDelta.y = 0;
        SetPlayWave(18, -1, 0, 0, EffectVolume());
        bSkipEnd = true;
    } else if (n == "Shoot-Enemy08") {
        m_bReleaseFX = 0;
        // Removed here without waiting for the common end, so bSkipEnd prevents a second
        // RemoveSelf.
        RemoveSelf(false);
        SetPlayWave(2, -1, 0, 0, EffectVolume());
        bSkipEnd = true;
    } else if (IsOneOf(n, {"Shoot-Ranger-Pink", "Shoot-Ranger-Yellow", "Shoot-Ranger-Blue", "Shoot-Ranger-Black"})) {
        // These shots ignore the ground: their speed comes from the frame tables of their named
        // steps, so a landing must not end them.
        bSkipEnd = true;
    } else if (IsOneOf(n, {"Hero01_Shoot01", "Hero02_Shoot01", "Hero04_Shoot01", "Hero05_Shoot01", "Hero06_Shoot01"})) {
        // Clamped first because the particles are thrown from m_vTransform.
        ClampToGround(*this);
        m_bAnimationEnable = 0;
        Particles(*this, 0, 0, 3, 0, 0, 1);
    } else if (IsOneOf(n, {"Hero20_Shoot02", "Hero22_Shoot01", "Hero23_Shoot01", "Box57_Shoot01", "Box58_Shoot01"})) {
        ClampToGround(*this);
        m_bAnimationEnable = 0;
        Particles(*this, 0, 0, 3, 0, 0, 0.8f);
    } else if (IsOneOf(n, {"Enemy15_Shoot01", "Enemy17_Shoot01", "Enemy17_Shoot02", "Enemy21_Shoot02"})) {
        Particles(*this, 0, 0, 10, 0, 0, 1);
    } else if (IsOneOf(n, {"Hero14_Shoot02", "Hero18_Shoot01"})) {
        StickArrow(*this, 8);
    } else if (IsOneOf(n, {"Hero17_Shoot01", "Hero17_Shoot02"})) {
        StickArrow(*this, 19);
    } else if (IsOneOf(n,
                       {"Enemy21_Shoot01", "Enemy51_Shoot01", "Enemy53_Shoot01", "Base04_Shoot01", "Base05_Shoot01"})) {
        // As in Crash, hit type 0 makes sure the common end removes the shot.
        m_iHitType = 0;
        Particles(*this, 1, 1, 10, 0, 1, 0.8f);
        StainByShooter(*this);
    } else if (n == "Enemy56_Shoot01") {
        // Two landings bounce and the third falls through to the common end. Each bounce keeps 90
        // percent of the speed and turns it upward: (10, 20) becomes (9, -18).
        if (m_iJumpCount == 0 || m_iJumpCount == 1) {
            ++m_iJumpCount;
            m_vMoveDelta.x *= 0.9f;
            m_vMoveDelta.y *= -0.9f;
            OnCreateID(ID_CREATE_FX_LANDING, nullptr);
            Particles(*this, 0, 0, 1, 0, 1, 1);
            bSkipEnd = true;
        }
    } else if (n == "Shoot_CollideBottom") {
        // Handled below: it bounces twice and shatters instead of ending.
    } else if (n == "Shoot_Item_AirFighter") {
        Crash(*this, 6, m_vScale * 0.5f, false);
    } else {
        bool bWreck = false;
        for (const XWreckRow& r : c_WreckRows)
            if (n == r.szName) {
                Crash(*this, r.iMotion, m_vScale, true);
                bWreck = true;
            }
        if (!bWreck) Particles(*this, 0, 0, 1, 0, 1, 1);
    }
    if (bSkipEnd) return;
    if (n == "Shoot_CollideBottom") {
        OnCollideBottom();
        return;
    }
    plat::LogDebug("Shoot OnCollideLanding,");
    // A hit type 2 shot stays alive after landing unless m_bDeactiveHit is set.
    if (m_iHitType != 2 || m_bDeactiveHit) RemoveSelf(false);
}

// Bounces a falling piece at most twice, then shatters it. The strength of a bounce comes from
// fJumpStartY, which OnMoveJumpDamaged saves when a rise begins. A piece thrown up at -12 leaves
// the first landing at -6 and the second at -3, and shatters on the third.
void CXShoot::OnCollideBottom() {
    XMotionDamage& j = m_XMotionDamage;
    const int n = m_iJumpCount;
    bool bShatter = n > 1;
    if (bShatter) j.vJump = PVRTVec3();
    if (n == 0) Particles(*this, 0, 0, 1, 0, 1, 1);
    if (n == 0 || n == 1) {
        m_vRotateDelta.z = m_vRotateDelta.x = 0;
        m_vMoveDelta = PVRTVec3();
        j.iJumpTick = 0;
        j.fJumpGravity = 0;
        m_vTransform.y = c_fGround;
        const PVRTVec3 old = j.vJump;
        // This is the bounce for a piece that has no saved rise: 35 percent of the sideways speed
        // and a tenth of the fall, turned upward. A jump of (10, 20) becomes (3.5, -2).
        j.vJump = PVRTVec3(0.35f * old.x, -0.1f * std::fabs(old.y), 0);
        const float i = j.fJumpStartY;
        if (i != 0) {
            // A saved rise of 4 or less is too weak for another hop, so the piece stops and
            // shatters now. Otherwise half of the saved rise replaces the y computed above. A
            // piece that simply fell at 20 bounces at -2, which is saved, and so it shatters on
            // its second landing.
            if (i >= -4) {
                j.vJump = PVRTVec3();
                j.fJumpStartY = 0;
                ++m_iJumpCount;
                bShatter = true;
            } else {
                j.fJumpStartY = 0;
                j.vJump.y = 0.5f * i;
            }
        }
        if (!bShatter) {
            ++m_iJumpCount;
            SetMotion(m_iTypeSwap + 1);
            // From the first bounce on the piece hits neither side and carries no AP or HP; it is
            // just scenery.
            m_bHitOwnSide = m_bHitEnemySide = 0;
            m_fHP = m_fAP = 0;
            return;
        }
    }
    // Shatter: it ends in 5 ticks and breaks into fragments and dust.
    m_vTransform.y = c_fGround;
    // With m_bEnable off, OnCollide returns at once, so the piece can't land again during its last
    // 5 ticks.
    m_bEnable = 0;
    m_iLifeTick = m_iCurTick + 5;
    m_iDeleteAlpha = m_iDeleteAlphaMode = 19;
    m_vRotateDelta.z = 0;
    m_vMoveDelta = PVRTVec3();
    m_pHoldObj.Reset();
    j.Reset();
    const int m = GetMotion();
    // The fragments use the motion after the current one. When the sheet has no such motion the
    // piece still fades, but without fragments, dust or sound.
    if (!m_pXSprite || m + 1 >= m_pXSprite->nSprCount) return;
    const int w = static_cast<int>(m_vCollide.x);
    // A box without depth uses its width instead, and the depth is capped at 30 so that the pieces
    // don't spread far from the shot's z.
    const float fDepth = std::min(m_vCollide.z != 0 ? m_vCollide.z : m_vCollide.x, 30.0f);
    const int d = static_cast<int>(fDepth);
    const float sx = m_vScale.x;
    // Picks a new point inside the box's footprint on each call, centred on the shot and scaled
    // with it. The small step back in z is applied to each piece.
    auto place = [&] {
        return PVRTVec3(m_vTransform.x + (static_cast<float>(w) / 2 - static_cast<float>(RandMod(w))) * sx,
                        m_vTransform.y,
                        m_vTransform.z - 0.15f + sx * (static_cast<float>(RandMod(d)) - static_cast<float>(d) / 2));
    };
    for (int i = 0; i < 20; ++i) {
        CXFx* fx = CreateShootFx(-1, m + 1, place());
        if (!fx) break;
        // A random one of three frames, then frozen, so the pieces differ in shape.
        fx->SetFrame(std::rand() % 3);
        fx->m_bAnimationEnable = 0;
        const float e = static_cast<float>(std::rand() % 10 + 1) * 0.01f;
        fx->m_vScale = m_vScale * 0.9f + PVRTVec3(e, e, e);
        // The piece flies up at 11 to 20, sideways at up to 3 either way and up to 1 in depth.
        fx->m_XMotionDamage.vJump =
            PVRTVec3(static_cast<float>((std::rand() % 3 - 1) * (std::rand() % 3 + 1)),
                     static_cast<float>(std::rand() % 10 - 20), static_cast<float>(std::rand() % 3 - 1));
        SetFragment(fx);
    }
    for (int i = 0; i < 10; ++i) {
        CXFx* fx = CreateShootFx(621, std::rand() % 3, place());
        if (!fx) break;
        // For a shot of scale 1 or more this gives 0.7 to 0.997; smaller shots get smaller dust.
        const float s = std::min(0.7f * sx, 0.7f) + static_cast<float>(std::rand() % 100) * 0.003f;
        fx->m_vScale = PVRTVec3(s, s, s);
        fx->SetFlip(std::rand() % 2);
        fx->m_XMotionDamage.vJump =
            PVRTVec3(static_cast<float>((std::rand() % 3 - 1) * (std::rand() % 4 + 2)),
                     static_cast<float>(std::rand() % 5 - 10), static_cast<float>(std::rand() % 4 - 2));
        SetDustPiece(fx);
    }
    SetPlayWave(21, -1, 0, 0, EffectVolume());
}

void CXShoot::SetFragment(CXFx* fx) {
    if (SetRandomSpin(fx->m_vRotateDelta, 60, -30) && fx->m_vRotateDelta.z == 0) fx->m_bRotatePath = 1;
    fx->m_iDeleteTick = 30;
    fx->m_bHoldLastFrame = 1;
    fx->m_bEnable = 1;
    fx->m_bGroundCollide = 1;
    fx->m_bDeleteAlpha = 1;
    fx->SetDeleteAlpha(19);
}

void CXShoot::SetDustPiece(CXFx* fx) {
    fx->m_bEnable = 1;
    fx->m_iDeleteTick = 0;
    fx->m_bDeactive = 0;
    fx->m_bHoldLastFrame = 1;
    fx->m_bCollideLanding = 1;
    fx->m_iJumpCountMax = 2;
    fx->m_bDeleteAlpha = 1;
    SetRandomSpin(fx->m_vRotateDelta, 50, 0);
    if (std::rand() % 2 == 0) {
        fx->m_iTintMode = 2;
        fx->m_vTintColour = PVRTVec4(0, 0, 0, 1);
        // The max keeps the frame at 0 when the motion has no frames, where the subtraction would
        // give -1.
        fx->SetFrame(std::max(fx->m_iFrameCount - 1, 0));
        fx->m_iCreateAppear = 2;
    }
}

// Turns a landing into the next, smaller hop, or into a slide once the count reaches
// m_iJumpCountMax. With a maximum of 2, the landings that start at counts 0 and 1 hop and the one
// at 2 comes to rest.
void CXShoot::SetJumpCount() {
    PVRTVec3& v = m_vMoveDelta;
    // Rounding residue counts as zero. This runs before the flag test, so it also applies to a
    // shot that has stopped counting.
    if (std::fabs(v.y) < 1.0f / 8388608.0f) v.y = 0;
    if (!m_bJumpCount) return;
    const int c = m_iJumpCount;
    m_vRotateDelta.x = m_vRotateDelta.z = 0;
    if (m_vRotateDeltaInit.x == 0 && m_vRotateDeltaInit.y == 0 && m_vRotateDeltaInit.z == 0) m_vRotate = PVRTVec3();
    m_iJumpCount = c + 1;
    if (c >= m_iJumpCountMax) {
        // Clearing the flag makes later landings return early, so the slide isn't restarted. Its
        // speed is the sideways speed saved at the last hop.
        m_bJumpCount = 0;
        m_iJumpCount = 0;
        v = PVRTVec3();
        m_fSlideSpeed = std::fabs(m_vJumpSpeed.x);
        if (m_szName == "Shoot-Object-Throw" || m_szName == "Shoot-Grenade") RemoveSelf(true);
        return;
    }
    float o = IsFlip() ? -1.0f : 1.0f;
    if (!m_bFaceMove) o = -o;
    m_fDirection = o;
    const float n = static_cast<float>(c + 1);
    m_fJumpAngle = 1;
    m_fFallAngle = 0;
    // The hops get weaker with each landing. With an m_vJumpReduce.x of 2 the first has speed 10
    // and step 10, the second speed 5 and step 20. A reduce of 0 would divide by zero below, so
    // the step then uses 20 * n.
    m_fJumpSpeed = 5 * m_vJumpReduce.x / n;
    m_fJumpStep = m_vJumpReduce.x != 0 ? 20 / m_vJumpReduce.x * n : 20 * n;
    // The move speed is capped at 15 and divided by 1, 1.5, 2 and so on, so a move speed of 20
    // gives 15 and then 10.
    v.x = o * std::min(m_fMoveSpeed, 15.0f) / (0.5f * n + 0.5f);
    if (m_fWeight > 100) {
        // Above 100 the weight slows the shot in proportion, down to a tenth: weight 200 halves
        // the speed, 1000 and more leave 10 percent.
        v.x *= std::max(100 / m_fWeight, 0.1f);
        if (std::fabs(v.x) < 0.01f) v.x = 0;
    }
    m_vJumpSpeed.x = std::fabs(v.x);
    if (m_iHitType != 2) m_fAP /= 2;
    float& z = m_vRotateDeltaInit.z;
    // The spin loses a fifth per bounce but keeps its sign and a size of at least 10: -20 becomes
    // -16, 11 becomes 10.
    if (z != 0) z = (z < 0 ? -1.0f : 1.0f) * std::max(std::fabs(z * 0.8f), 10.0f);
    SetBounceDust();
}

// The debris loop is for Shoot-Object-Throw. Other shots keep a zero size and offset, so their two
// puffs start at the shot's own position.
void CXShoot::SetBounceDust() {
    float w = 0, h = 0, ox = 0, oy = 0;
    const bool bThrow = m_szName == "Shoot-Object-Throw";
    if (bThrow) {
        w = m_vCollide.x;
        h = m_vCollide.y;
        ox = -w / 2;
        oy = -h / 2;
        // Each rectangle holds x, y, width and height. The last one that isn't empty replaces the
        // collide box, and a flipped shot mirrors it: x 10 with width 40 starts at -50.
        for (const PVRTVec4& r : m_vAttackBox) {
            if (r.z == 0 || r.w == 0) continue;
            ox = IsFlip() ? -r.x - r.z : r.x;
            oy = r.y;
            w = r.z;
            h = r.w;
        }
        const int iw = static_cast<int>(w), ih = static_cast<int>(h);
        // One piece for each 40 units of width, between 2 and 10: width 200 gives 5, width 60
        // gives 2.
        const int count = std::max(std::min(iw / 40, 10), 2);
        for (int i = 0; i < count; ++i) {
            const PVRTVec3 p(m_vTransform.x + ox + static_cast<float>(RandMod(iw)),
                             m_vTransform.y + oy + static_cast<float>(RandMod(ih)), m_vTransform.z - 0.15f);
            CXFx* fx = CreateShootFx(-1, 3, p);
            if (!fx) break;
            fx->SetFrame(RandMod(fx->m_iFrameCount));
            const float s = 0.5f * m_vScale.x + static_cast<float>(std::rand() % 100) * 0.003f;
            fx->m_vScale = PVRTVec3(s, s, s);
            fx->SetFlip(std::rand() % 2);
            // The pieces fan out evenly around zero before the jitter: five of them get -1, -0.5,
            // 0, 0.5 and 1. A tenth of the shot's speed carries them along.
            fx->m_vMoveDelta.x = 0.25f * static_cast<float>(1 - count + 2 * i) +
                                 static_cast<float>(std::rand() % 6 - 3) + 0.1f * m_vMoveDelta.x;
            fx->m_fJumpAngle = static_cast<float>(std::rand() % 10 + 2);
            fx->m_fJumpStep = static_cast<float>(std::rand() % 10 + 20);
            fx->m_fJumpSpeed = static_cast<float>(std::rand() % 10 + 10);
            fx->m_bEnable = 1;
            fx->m_iDeleteTick = 0;
            fx->m_bDeactive = 0;
            fx->m_bHoldLastFrame = 1;
            fx->m_bCollideLanding = 1;
            fx->m_bDeleteAlpha = 1;
            fx->m_iJumpCountMax = 2;
            if (CXSurface::IsRandom(100, 30))
                fx->m_vRotateDelta.z = static_cast<float>(std::rand() % 50);
            else if (std::rand() % 2 == 0)
                fx->m_vRotateDelta.y = static_cast<float>(std::rand() % 50);
            else
                fx->m_vRotateDelta.x = static_cast<float>(std::rand() % 50);
        }
    }
    const int iw = static_cast<int>(w), ih = static_cast<int>(h);
    const PVRTVec3 p3(m_vTransform.x + ox + static_cast<float>(RandMod(iw)),
                      m_vTransform.y + oy + static_cast<float>(RandMod(ih)), m_vTransform.z - 0.15f);
    if (CXFx* fx = CreateShootFx(621, 3, p3)) {
        fx->SetFlip(std::rand() % 2);
        fx->m_vScale *= 0.5f;
    }
    const PVRTVec3 p4(m_vTransform.x + ox + static_cast<float>(RandMod(iw)), m_vTransform.y, m_vTransform.z - 0.15f);
    CreateShootFx(621, 4, p4);
}

// Turns the jump data into this tick's movement. States 1, 3 and 6 leave the movement alone, 7 and
// 8 take vJump.y as it is, and the rest go through a rise and a fall.
void CXShoot::OnMoveJumpDamaged() {
    if (!m_bJump) return;
    XMotionDamage& d = m_XMotionDamage;
    const int k = d.iJumpState;
    if (k == 1 || k == 3 || k == 6) return;
    if (k == 7 || k == 8) {
        m_vMoveDelta.y = d.vJump.y;
    } else {
        float& j = d.vJump.y;
        if (j > 0) {
            // The pull itself grows by 1 each tick, so a fall that starts at 0.1 runs 1.1, 3.1,
            // 6.1 and so on up to 30.
            d.fJumpGravity += 1;
            ++d.iJumpTick;
            j = std::min(j + d.fJumpGravity, 30.0f);
            m_vMoveDelta.y = j;
        } else if (j < 0) {
            // Saved on the first tick of a rise for OnCollideBottom, which takes the next bounce
            // from it.
            if (d.iJumpTick == 0) d.fJumpStartY = j;
            // The rise holds its speed for six ticks and then brakes harder each tick: -10 goes to
            // -9, -7, -4 and then over the top.
            if (d.iJumpTick >= 6) d.fJumpGravity += 1;
            ++d.iJumpTick;
            j += d.fJumpGravity;
            if (j >= 0) {
                d.fJumpGravity = 0;
                d.iJumpTick = 0;
                // Just above zero, because at exactly 0 neither branch would run and the fall
                // would not begin.
                j = 0.1f;
            }
            m_vMoveDelta.y = j;
        }
    }
    // Zero means no override, so the movement already set for that axis stays.
    if (d.vJump.x != 0) m_vMoveDelta.x = d.vJump.x;
    if (d.vJump.z != 0) m_vMoveDelta.z = d.vJump.z;
}

void CXShoot::OnAnimation() {
    if (!m_bHide) {
        CXObj::OnAnimation();
        OnAnimationShoot();
        // Tested after OnAnimationShoot, which can clear the life tick when it starts a closing
        // motion.
        if (m_iLifeTick != 0) m_bDeactive = 1;
        // A shot without a motion has no end to reach.
        if (m_iFrameCount > 0 && (GetFrame() >= m_iFrameCount || m_iFrameCount == 1)) {
            // A motion with one frame counts as ended on every tick. A held motion stays on its
            // last frame, others start again at 0.
            SetFrame(m_bAnimationHold ? m_iFrameCount - 1 : 0);
            if (m_bAnimationEnd) m_bDeactive = 1;
        }
    }
    OnDeactive();
}

namespace {

// The first present base of a side: the scene's three slots in order.
CXPlayer* FirstBase(const XBattleWorld* w, bool bEnemySide) {
    if (!w) return nullptr;
    const CXObjLink* slots = bEnemySide ? w->pEnemyBases : w->pPlayerBases;
    for (int i = 0; i < 3; ++i)
        if (auto* p = slots[i].As<CXPlayer>()) return p;
    return nullptr;
}

} // namespace

// Has to run between the base animation and the wrap in OnAnimation. That is where the frame can
// still equal the frame count, and bEnded depends on it.
void CXShoot::OnAnimationShoot() {
    const int m = GetMotion();
    const bool bEnded = GetFrame() >= m_iFrameCount;
    if (m_szName == "Enemy15_Shoot01") {
        if (m == 22 && bEnded) SetMotion(23);
        return;
    }
    const bool bPlayerBomb = m_szName == "Shoot-ID_SPRITE_ZOMBIEBOMB";
    if (!bPlayerBomb && m_szName != "eShoot-ID_SPRITE_ZOMBIEBOMB") return;
    if (m == 0 && bEnded) {
        SetMotion(1);
        // Motion 0 plays in place; the run starts with motion 1, to the right for the player's
        // shot and to the left for the other.
        m_vMoveDelta.x = bPlayerBomb ? 15.0f : -15.0f;
        return;
    }
    if (m != 1) return;
    const XBattleWorld* w = GetWorld();
    if (bPlayerBomb) {
        const CXPlayer* B = FirstBase(w, true);
        // The near edge of the base: at x 3000 with width 400 the run ends past 2800. Without a
        // base it ends at a fixed x.
        const float fEdge = B ? B->m_vTransform.x - B->m_vCollide.x / 2 : 6000.0f;
        if (m_vTransform.x > fEdge) m_fHP = 0;
    } else {
        const CXPlayer* B = FirstBase(w, false);
        const float fEdge = B ? B->m_vTransform.x + B->m_vCollide.x / 2 : -1000.0f;
        if (m_vTransform.x < fEdge) m_fHP = 0;
    }
    // Reaching the base and losing all HP share this ending. The life tick is cleared so that it
    // doesn't deactivate the shot at once, and the hold and end flags let motion 2 play through
    // once.
    if (m_fHP <= 0) {
        m_fHP = 0;
        SetMotion(2);
        m_iLifeTick = 0;
        m_bAnimationHold = m_bAnimationEnd = 1;
        m_vMoveDelta.x = 0;
    }
}

void CXShoot::OnRender2D() {
    if (IsDeactive() || !m_bDraw || m_bHide) return;
    if (m_XRenderDESC.iBlend == 0 && m_iTintMode == 2)
        OnDrawPlayerCore();
    else
        CXObj::OnRender2D();
    OnDrawColoredAlpha();
    OnDrawDuplicate();
}

// Breaks an Enemy25_Shoot01 into one of two things: a harmless flying piece when its target is a
// player unit with override 1, 4, 5 or 6, otherwise a weaker shot that can still hit.
void CXShoot::DestroyTargetSlave() {
    if (m_szName != "Enemy25_Shoot01") return;
    const auto* T = m_ppTarget[ID_TARGET_TARGET].As<CXPlayer>();
    const int o = T ? T->m_iAttackOverride : 0;
    const bool bPiece = T && T->IsGroupPlayer() && (o == 1 || o == 4 || o == 5 || o == 6);
    const PVRTVec3 p = m_vTransform - PVRTVec3(0, 0, 0.15f);
    CXPlayer* made = nullptr;
    if (bPiece) {
        if (CXFx* fx = CreateShootFx(-1, 23, p)) {
            const float d = IsFlip() ? -1.0f : 1.0f;
            fx->m_XMotionDamage.vJump =
                PVRTVec3(-d * static_cast<float>(std::rand() % 8 + 4), static_cast<float>(std::rand() % 5 - 10),
                         static_cast<float>(std::rand() % 3 - 1) * 0.8f);
            // Half the shot's spin in the opposite direction, or -20 to -39 when the shot had
            // none.
            fx->m_vRotateDelta.z =
                m_vRotateDelta.z != 0 ? -0.5f * m_vRotateDelta.z : static_cast<float>(-(std::rand() % 20) - 20);
            fx->m_iDeleteTick = 10;
            fx->m_bFaceMove = 0;
            fx->m_vRotate = PVRTVec3();
            fx->m_vLinkOffset = PVRTVec3();
            fx->m_vMoveDelta = PVRTVec3();
            fx->m_bRotatePath = 0;
            fx->SetFollowed(nullptr);
            fx->m_bDeleteAnimationEnd = 0;
            fx->m_iJumpCountMax = 0;
            fx->m_bEnable = 1;
            made = fx;
        }
    } else if (CXShoot* sub = CreateSubShoot(23, p)) {
        sub->m_vMoveDelta.y = -2;
        sub->m_bAnimationHold = sub->m_bAnimationEnd = 1;
        sub->m_fAP = m_fAP / 2;
        // HP follows from the halved AP: a shot with AP 100 gives AP 50 and HP 450.
        sub->m_fHP = 9 * sub->m_fAP;
        // The new name also stops the chain, since this method ignores names other than
        // Enemy25_Shoot01.
        sub->SetName("Enemy25_Shoot02");
        made = sub;
    }
    if (made) made->m_vScale = PVRTVec3(1.5f, 1.5f, 1.5f);
    if (CXFx* boom = CreateShootFx(-1, 23, m_vTransform - PVRTVec3(0, 0, 0.001f))) {
        boom->m_vMoveDelta = PVRTVec3(0, 6, 0);
        boom->m_vScale = m_vScale;
        boom->m_iDeleteTick = 120;
        boom->m_bFaceMove = 0;
        boom->m_iJumpCountMax = 0;
        boom->m_bHoldLastFrame = boom->m_bDeleteAnimationEnd = 1;
        boom->SetName("Fx_Boom_Weapon");
        boom->m_iPlayerType = m_iType;
        boom->m_iTintMode = boom->m_iCreateAppear = m_iTintMode;
        boom->m_vTintColour = m_vTintColour;
        boom->m_vScaleBase.x = 1.3f;
    }
    // The flash on the ground belongs to the weaker shot and needs the battle sheet; without that
    // sheet it is left out.
    if (made && !bPiece) {
        XBattleWorld* w = GetWorld();
        VXSPRITE* sheet = w && w->fnLoadSpriteGameBattle ? w->fnLoadSpriteGameBattle(0) : nullptr;
        CXFx* flash =
            sheet ? CreateShootFx(-1, 8, PVRTVec3(m_vTransform.x, c_fGround, m_vTransform.z + 0.1f)) : nullptr;
        if (flash) {
            flash->SetXSprite(sheet, nullptr);
            // Motion 8 is set again because the effect was created before it got this sheet.
            flash->SetMotion(8);
            flash->m_vScale = PVRTVec3(0.9f, 0.9f, 0.9f);
            flash->m_bHoldLastFrame = flash->m_bDeleteAnimationEnd = 1;
        }
    }
    SetPlayWave(50, -1, 0, 0, EffectVolume());
}
