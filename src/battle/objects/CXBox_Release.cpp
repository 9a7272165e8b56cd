// A box leaving the battle: wrecks, debris, hand-back of operators and riders, troop drops, the score
// popup, and the end of the battle when a side has no base left.
#include "battle/objects/CXBox.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "battle/objects/XDropModule.h"
#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "render/CXRenderCamera.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/CXTransform.h"
#include "render/XStatePlayer.h"
#include "shell/CXButton.h"
#include "shell/CXMusic.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Falls back to a flat 0.5 when there is no music singleton, so a release can still ask for a
// volume then.
float HalfWaveVolume() {
    return CXMusic::ms_pSingleton ? CXMusic::ms_pSingleton->m_fVolumeFx * 0.5f : 0.5f;
}

// Depth spread of debris: the collide depth, or the width when it is 0, at most 30.
int DebrisDepth(const PVRTVec3& c) {
    // The result is cut to a whole number: a box 80 wide with z 0 gives 30, one 20.7 wide gives
    // 20.
    return static_cast<int>(std::min(c.z != 0 ? c.z : c.x, 30.0f));
}

// The first effect of a group whose owner is pOwner and whose type is iType (any type for 0) or name szName.
CXFx* FindOwnedFx(CXObjManager* m, int iGroup, const CXObj* pOwner, int iType, const char* szName) {
    // Both filters apply when both are given, and list order decides which match wins. Deactivated
    // effects are skipped, so a caller does not copy values from one that is already on its way
    // out.
    if (!m) return nullptr;
    for (CXObj* o : m->m_listObj[iGroup]) {
        auto* fx = ObjCast<CXFx>(o);
        if (!fx || fx->IsDeactive() || fx->GetOwner() != pOwner) continue;
        if (iType != 0 && fx->m_iType != iType) continue;
        if (szName && !fx->GetCompareName(szName)) continue;
        return fx;
    }
    return nullptr;
}

void CopyModules(CXObj* to, const CXObj* from) {
    if (!from->m_pXModule || from->m_iModuleCount <= 0) return;
    to->CreateModule(from->m_iModuleCount);
    // The count is checked again after CreateModule because the loop indexes both arrays with the
    // source's count; a missing or shorter target array would be overrun.
    if (!to->m_pXModule || to->m_iModuleCount != from->m_iModuleCount) return;
    for (int i = 0; i < from->m_iModuleCount; ++i)
        to->m_pXModule[i] = from->m_pXModule[i];
}

} // namespace

// Picks the release by m_iBoxType, and for plain and defence boxes by m_iType as well. The flag is
// cleared before any effect is made.
void CXBox::ReleaseBoxState() {
    m_bReleaseFX = 0;
    if (m_pReleaseObj && CXSurface::IsRandom(100, 30)) {
        static const int kBreak[6] = {48, 48, 48, 17, 22, 48};
        // Types 505 to 510 index the table: 508 gives entry 3, wave 17, and 509 gives wave 22. A
        // type outside that range also plays 22, and the range test keeps the index inside the six
        // entries.
        const int iWave = (m_iType >= 505 && m_iType <= 510) ? kBreak[m_iType - 505] : 22;
        SetPlayWave(iWave, -1, 0, -1, HalfWaveVolume());
    }
    switch (m_iBoxType) {
    case ID_TYPE_BOX_PLAIN:
    case ID_TYPE_BOX_DEFENCE:
        // Types 493 to 500 share one release and 501 has its own. Any other plain or defence type
        // leaves no wreck here.
        if (m_iType >= 493 && m_iType <= 500)
            ReleaseDefence();
        else if (m_iType == 501)
            ReleaseTurret();
        break;
    case ID_TYPE_BOX_MOVING:
    case ID_TYPE_BOX_SCALED:
    case ID_TYPE_BOX_BASE: {
        // Without a destroying object these three kinds leave no debris and no score. For a base,
        // ReleaseBase is skipped too, and with it the slot reset and the battle end check.
        if (!m_pReleaseObj) break;
        if (m_iBoxType == ID_TYPE_BOX_MOVING) {
            SetPlayWave(29, -1, 0, -1, -1);
            ReleaseFlatEffect();
            CreateDebris(12);
        } else if (m_iBoxType == ID_TYPE_BOX_SCALED) {
            SetPlayWave(50, -1, 0, -1, -1);
            if (m_iType == 508) ReleaseFlatEffect();
            ThrowBlock();
            CreateDebris(12);
        } else {
            ReleaseBase();
        }
        // The offsets centre the popup across the box and lift it. For a box 100 by 200,
        // CreateScore gets -50, -100, 100 and -70, which puts the text at x + 0 and y - 135.
        if (m_iHitShootGroup != 11 && m_iTargetGroup != 9) {
            const float w = m_vCollide.x, h = m_vCollide.y;
            CreateScore(m_pReleaseObj, -w / 2, -h / 2, w, -0.35f * h);
        }
        break;
    }
    case ID_TYPE_BOX_MECHANIC: ReleaseMechanic(); break;
    default: break;
    }
}

// Common part of the defence, turret and base wrecks. It returns null when no effect could be
// made, and callers set the delete tick and jump count themselves afterwards, since those differ
// by wreck.
CXFx* CXBox::CreateWreck(int iMotion, const char* szName) {
    CXFx* fx = CreateEffect();
    if (!fx) return nullptr;
    fx->SetXSprite(m_pXSprite, m_pBitmap);
    fx->SetMotion(iMotion);
    fx->m_vScale = m_vScale;
    fx->m_vCollide = m_vCollide;
    // The small depth step keeps the wreck from sharing the box's exact depth. ReleaseFlatEffect
    // and ReleaseMechanic step the other way.
    fx->m_vTransform = m_vTransform - PVRTVec3(0, 0, 0.001f);
    fx->SetFlip(IsFlip());
    fx->m_bFaceMove = 0;
    fx->m_bHoldLastFrame = 0;
    fx->SetDeleteAlpha(19);
    // Cleared after SetDeleteAlpha(19), so the wreck starts with this flag off whatever that call
    // did to it.
    fx->m_bDeleteAlpha = 0;
    fx->SetName(szName);
    fx->m_iPartsState = 1;
    fx->m_iTintMode = m_iTintMode;
    fx->m_iCreateAppear = m_iCreateAppear;
    fx->m_vTintColour = m_vTintColour;
    // The remains animation reads the box's type id, kind and modules.
    fx->m_iTypeInit = m_iType;
    fx->m_iBoxKind = m_iBoxType;
    CopyModules(fx, this);
    return fx;
}

void CXBox::RemoveSignFx() {
    if (!m_pXObjManager) return;
    for (int iGroup : {13, 2}) {
        // Works on a copy of the list, because handling MSG_REMOVE may change the group's list
        // while this loop is still walking it.
        const std::vector<CXObj*> snapshot = m_pXObjManager->m_listObj[iGroup];
        for (CXObj* o : snapshot) {
            auto* fx = ObjCast<CXFx>(o);
            if (fx && fx->GetOwner() == this && fx->GetCompareName("Fx_Defense57")) fx->OnSendMessage(MSG_REMOVE, this);
        }
    }
}

void CXBox::ReleaseDefence() {
    SetPlayWave(49, -1, 0, -1, -1);
    CXPlayer* m = GetMaster();
    // The operator has three outcomes: one that is dead or deactivated is only unlinked, one in a
    // box of type 493 to 499 comes out alive at the box's position, and one in a type 500 box
    // starts dying with it.
    if (m && (m->IsDeactive() || m->m_fHP == 0)) {
        ResetMaster();
    } else if (m && m_iType <= 499) {
        // The hidden operator comes out.
        m->m_bDraw = m->m_bEnable = m->m_bCollideBody = m->m_bAnimationEnable = m->m_bCollideEnable2 = 1;
        m->m_bAttackStop2 = 0;
        m->m_iInvincible = 1;
        m->m_iInvincibleMax = 90;
        m->m_iHitState = 2;
        m->SetMotion(1);
        m->m_vTransform = m_vTransform;
    } else if (m && m_iType == 500) {
        m->m_iDyingTick = 1;
    }
    const bool bBlood = m_iType == 495;
    if (CXFx* fx = CreateWreck(2, bBlood ? "Fx_Boom_Blood" : "Fx_Boom_Base")) {
        fx->m_iDeleteTick = 1110;
        fx->m_iJumpCountMax = 210;
        // Must follow CreateWreck, which has already copied the box's own tint into the effect.
        if (bBlood) {
            fx->m_iTintMode = 2;
            fx->m_vTintColour = PVRTVec4(1, 0, 0, 1); // the fixed blood tint
        }
    }
    RemoveSignFx();
}

void CXBox::ReleaseTurret() {
    SetPlayWave(49, -1, 0, -1, -1);
    const int m = GetMotion();
    // Motions 7 and 8 count as opening. A turret lost in them drops troops first and leaves a
    // wreck with the long limits that ReleaseDefence uses, 1110 and 210, in place of 90 and 30.
    const bool bOpening = m == 7 || m == 8;
    if (bOpening) SetBoxDropUnits();
    // The cast gives null when there is no master or the master is not a box, so the install bar
    // below is touched only on a real tower.
    auto* tower = ObjCast<CXBox>(GetMaster());
    if (tower && !tower->IsDeactive() && tower->m_fHP != 0) {
        // One turret lost: the tower's install bar shows the rebuild.
        delete[] tower->m_pXInstallButton;
        // The array form is needed even for one button, because the pointer is released with
        // delete[].
        tower->m_pXInstallButton = new CXButton[1]();
        tower->m_iItemMotion = 0;
        // The tower takes over the lost turret's install cost and goes up one level. Its link to
        // this box is kept, while a dead or unsuitable master is unlinked in the branch below.
        tower->m_iInstallCost = m_iInstallCost;
        ++tower->m_iBoxLevel;
    } else if (GetMaster()) {
        ResetMaster();
    }
    CXFx* shadow = FindOwnedFx(m_pXObjManager, 13, this, 622, nullptr);
    if (CXFx* fx = CreateWreck(14, "Fx_Boom_Base")) {
        fx->m_iMotionNext = 14;
        fx->m_iArriveTick = 1;
        if (m_fAir != 0 || IsJumpingAir(0)) fx->m_vMoveDelta = PVRTVec3(0, 2, 0);
        fx->m_iDeleteTick = bOpening ? 1110 : 90;
        fx->m_iJumpCountMax = bOpening ? 210 : 30;
        // The wreck gets a shadow only if the box had one, and copies its scale so that the shadow
        // does not change size when the box is replaced.
        if (shadow)
            if (CXObj* s = fx->OnCreateID(ID_CREATE_FX_SHADOW, nullptr)) s->m_vScale = shadow->m_vScale;
    }
    RemoveSignFx();
}

// Leaves a still picture of the box in motion 1: animation is switched off, and so is deletion at
// the animation's end.
void CXBox::ReleaseFlatEffect() {
    CXFx* fx = CreateEffect();
    if (!fx) return;
    fx->SetXSprite(m_pXSprite, m_pBitmap);
    fx->SetMotion(1);
    fx->m_vScale = m_vScale;
    fx->m_vCollide = m_vCollide;
    fx->m_vTransform = m_vTransform + PVRTVec3(0, 0, 0.001f);
    // A moving box's remains face the way its destroyer faces; a scaled box keeps its own facing.
    const bool bDestroyerFacing = m_iBoxType == ID_TYPE_BOX_MOVING && m_pReleaseObj;
    fx->SetFlip(bDestroyerFacing ? m_pReleaseObj->IsFlip() : IsFlip());
    fx->m_iDeleteTick = 0;
    fx->m_bDeleteAnimationEnd = 0;
    fx->m_bAnimationEnable = 0;
    CopyModules(fx, this);
}

void CXBox::ThrowBlock() {
    auto* s = ObjCast<CXShoot>(CreateObject(425));
    if (!s) return;
    // Null when the destroyer is not a player object. The thrown block then has attack power 0 but
    // still flies.
    const auto* d = ObjCast<const CXPlayer>(m_pReleaseObj);
    const float* e = GetObjectTable(m_iBoxIndex);
    s->SetXSprite(m_pXSprite, m_pBitmap);
    s->SetMotion(2);
    s->m_vTransform = m_vTransform;
    s->m_fJumpAngle = 1;
    s->m_fJumpStep = 40;
    s->m_fJumpSpeed = 20;
    // The block flies the way the destroyer is facing, at -30 or 30 along x. With no destroyer it
    // goes towards positive x.
    const bool bLeft = m_pReleaseObj && m_pReleaseObj->IsFlip();
    s->m_vMoveDelta.x = bLeft ? -30.0f : 30.0f;
    s->SetFlip(bLeft);
    s->SetCreateAttackCollide();
    const int64_t ap = d ? d->m_fAP : 0;
    s->m_fHP = static_cast<int64_t>(e[1]);
    s->m_fWeight = 100 * e[2];
    // Each cast drops the fraction before the next factor applies. With attack power 101, e[0] =
    // 1.5 and e[2] = 2: 50.5 becomes 50, then 75, then 150. Merging the casts would give 151.
    s->m_fAP = static_cast<int64_t>(
        e[2] * static_cast<float>(static_cast<int64_t>(e[0] * static_cast<float>(static_cast<int64_t>(ap * 0.5)))));
    s->m_iHitType = 2;
    s->m_iLifeTick = 60;
    s->m_bAnimationHold = 1;
    s->m_bBounce = 1;
    s->m_bHitShoots = 0;
    s->m_iThrowKind = 1;
    s->SetName("Shoot-Object-Throw");
}

void CXBox::CreateDebris(int n, bool bBreak) {
    const float w = m_vCollide.x, h = m_vCollide.y;
    const int D = DebrisDepth(m_vCollide);
    for (int i = 0; i < n; ++i) {
        // Spreads the pieces evenly to both sides. For n = 12, k runs from -11 to 11 in steps of
        // 2, which adds -2.75 to 2.75 to the sideways speed below.
        const int k = 1 - n + 2 * i;
        CXFx* fx = CreateEffect();
        if (!fx) continue;
        // A scaled box breaks into frames of its own sprite unless bBreak is set; other boxes use
        // one of three motions of sprite 621.
        if (m_iBoxType == ID_TYPE_BOX_SCALED && !bBreak) {
            fx->SetXSprite(m_pXSprite, m_pBitmap);
            fx->SetMotion(3);
            // A draw of 0 is raised to 1, so frame 0 is not used for a piece. Animation is then
            // stopped to hold the chosen frame.
            fx->SetFrame(std::max(1, RandMod(fx->m_iFrameCount)));
            fx->m_bAnimationEnable = 0;
        } else {
            fx->Create2D(621);
            fx->SetMotion(std::rand() % 3);
        }
        // A zero extent places the piece at the box position.
        const float px = m_vTransform.x - w / 2 + static_cast<float>(RandMod(static_cast<int>(w)));
        const float py = m_vTransform.y - h / 2 + static_cast<float>(RandMod(static_cast<int>(h)));
        // Centres the spread on the box. The halving is done in float, so an odd depth of 15
        // shifts by 7.5 and not 7.
        const float pz = m_vTransform.z - 0.15f + static_cast<float>(RandMod(D)) - static_cast<float>(D) / 2;
        fx->m_vTransform = PVRTVec3(px, py, pz);
        // Gives a uniform scale from 0.7 to 0.997.
        const float sc = 0.7f + static_cast<float>(std::rand() % 100) * 0.003f;
        fx->m_vScale = PVRTVec3(sc, sc, sc);
        fx->SetFlip(std::rand() % 2);
        // The random part is -3 to 2. The first of 12 pieces therefore gets -5.75 to -0.75, plus a
        // tenth of the box's own speed so that debris follows a moving box.
        fx->m_vMoveDelta.x =
            static_cast<float>(k) * 0.25f + static_cast<float>(std::rand() % 6 - 3) + 0.1f * m_vMoveDelta.x;
        fx->m_vMoveDelta.z = static_cast<float>(std::rand() % 6 - 3);
        fx->m_fJumpAngle = static_cast<float>(2 + std::rand() % 10);
        fx->m_fJumpStep = static_cast<float>(20 + std::rand() % 10);
        fx->m_fJumpSpeed = static_cast<float>(10 + std::rand() % 10);
        SetRestingPiece(fx);
        fx->m_bDeactive = 0;
        // The chain gives each piece spin around one axis only, from 0 to 49.
        if (CXSurface::IsRandom(100, 30))
            fx->m_vRotateDelta.z = static_cast<float>(std::rand() % 50);
        else if (std::rand() % 2)
            fx->m_vRotateDelta.y = static_cast<float>(std::rand() % 50);
        else
            fx->m_vRotateDelta.x = static_cast<float>(std::rand() % 50);
    }
}

// Sets flags and limits only; the position, speed and jump values that CreateDebris has just given
// the piece stay as they are.
void CXBox::SetRestingPiece(CXFx* fx) {
    fx->m_bEnable = 1;
    fx->m_iDeleteTick = 0;
    fx->m_bHoldLastFrame = 1;
    fx->m_bCollideLanding = 1;
    fx->m_bDeleteAlpha = 1;
    fx->m_iJumpCountMax = 2;
}

void CXBox::ReleaseBase() {
    XBattleWorld* w = GetWorld();
    SetPlayWave(46, -1, 0, -1, HalfWaveVolume());
    CXFx* shadow = FindOwnedFx(m_pXObjManager, 13, this, 622, nullptr);
    SetPlayWave(49, -1, 0, -1, -1);
    if (CXFx* fx = CreateWreck(35, "Fx_Boom_Base")) {
        fx->m_iMotionNext = 36;
        if (m_fAir != 0) fx->m_vMoveDelta = PVRTVec3(0, 2, 0);
        fx->m_iJumpCountMax = 900;
        fx->m_iDeleteTick = 0;
        // On this wreck m_iFontID carries the box's level.
        fx->m_iFontID = m_iBoxLevel;
        fx->m_iRuinBaseIndex = m_iBoxIndex; // a continued battle builds the player's first base again here
        CXRenderCamera* cam = m_pXRenderCamera;
        // The view moves to the wreck only when each side has a single base. With more bases the
        // battle may go on elsewhere, so the camera is left alone.
        if (cam && w && w->iBasesPerSide < 2) {
            cam->SetCamera(fx);
            cam->ResetCamZoom();
            cam->OnMoveCamera();
        }
        if (shadow)
            if (CXObj* s = fx->OnCreateID(ID_CREATE_FX_SHADOW, nullptr)) s->m_vScale = shadow->m_vScale;
    }
    if (w) {
        // The slot must be emptied before SetBattleEnd runs below. That method looks for filled
        // slots, so this base would otherwise still count as standing and its side could not lose.
        if (CXObjLink* slot = w->GetBaseSlot(m_iBoxIndex)) slot->Reset();
        // Reset only while the link still points at this box, so a link already given to another
        // base survives.
        if (m_iBoxIndex == 0 && w->pPlayerBases[0].Get() == this) w->pPlayerBases[0].Reset();
        if (m_iBoxIndex == 1 && w->pEnemyBases[0].Get() == this) w->pEnemyBases[0].Reset();
        // The range covers two sides of three bases and guards the row index into m_XBattleGAS.
        if (m_iBoxIndex >= 0 && m_iBoxIndex <= 5)
            for (int i : {XBattleWorld::GAS_NUCLEAR, XBattleWorld::GAS_LIGHTNING, XBattleWorld::GAS_AIRFIGHTER})
                w->m_XBattleGAS[m_iBoxIndex][i] = 0;
        if (m_iBoxIndex == 0) {
            w->iPlayerStunLength = 0;
            w->bTipShown = 0;
        }
    }
    SetBattleEnd();
    CreateDebris(30);
}

void CXBox::SetBattleEnd() {
    XBattleWorld* w = GetWorld();
    if (!w) return;
    // Keeps the slot search between one and three bases per side; a count of 0 is treated as 1.
    const int C = std::clamp(w->iBasesPerSide, 1, 3);
    const auto AnyLeft = [&](bool bPlayer) {
        for (int i = 0; i < C; ++i)
            if (CXObjLink* slot = w->GetBaseSlot(2 * i + (bPlayer ? 0 : 1)))
                if (slot->Get()) return true;
        return false;
    };
    if (m_iSideGroup == 9) {
        // With three bases per side only iGameOver blocks the result; otherwise an iStageClear
        // that is already set blocks it as well, and its value is left untouched.
        const bool bOpen = C == 3 ? w->iGameOver == 0 : (w->iGameOver == 0 && w->iStageClear == 0);
        if (bOpen && !AnyLeft(false)) w->iStageClear = 1;
    } else if (m_iSideGroup == 10) {
        if (w->iGameOver == 0 && !AnyLeft(true)) w->iGameOver = 1;
    }
}

void CXBox::ReleaseMechanic() {
    CXPlayer* hero = GetMaster();
    if (hero && hero->m_fHP != 0 && !hero->IsDeactive()) {
        // The rider jumps off.
        hero->m_bShieldOn = 0;
        hero->m_bDraw = 1;
        hero->m_bActive = 1; // it fights again on foot
        hero->m_iHitState = 2;
        hero->m_iInvincible = 1;
        hero->m_iInvincibleMax = 90;
        hero->SetMotion(5);
        hero->m_vMoveDelta = PVRTVec3();
        hero->m_ppTarget[ID_TARGET_BOX].Reset();
        hero->m_iMechanicID = 0; // on foot again: its velocity is its own and its suits apply
        hero->m_fFallAngle = 180; // it falls on the jump arc
        // Places the rider at the link point, raised by half its height. Box y 500, link offset
        // -100 and rider height 160 give 320.
        hero->m_vTransform.y = m_vTransform.y + m_vLinkOffset.y - hero->m_vCollide.y / 2;
        // Starts at 0 and is read back after SetCreateSuitsID, which reports through it whether
        // the suits call for a shield.
        int bShield = 0;
        hero->SetCreateSuitsID(bShield);
        hero->SetPlayerDataSaved();
        if (bShield) hero->CreateSuitsShield();
        hero->CreateSuitsLife();
    } else if (hero) {
        ResetMaster();
    }
    // Makes two effects. The first is the visible wreck in motion 9, with a shadow and a delete
    // tick of 60. The second is a named, undrawn and unanimated copy in the mechanic's current
    // motion, with a delete tick of 30.
    for (int i = 0; i < 2; ++i) {
        CXFx* fx = CreateEffect();
        if (!fx) continue;
        fx->SetXSprite(m_pXSprite, m_pBitmap);
        fx->SetMotion(i == 0 ? 9 : GetMotion());
        fx->m_vScale = m_vScale;
        fx->m_vCollide = m_vCollide;
        fx->m_vTransform = m_vTransform + PVRTVec3(0, 0, 0.001f);
        fx->SetFlip(IsFlip());
        CopyModules(fx, this);
        if (i == 0) {
            fx->SetDeleteAlpha(19);
            fx->m_iDeleteTick = 60;
            fx->m_bHoldLastFrame = 0;
            fx->OnCreateID(ID_CREATE_FX_SHADOW, nullptr);
        } else {
            fx->SetName("Fx-Boom-Mechanic");
            fx->m_iDeleteTick = 30;
            fx->m_bDraw = 0;
            fx->m_bDeleteAnimationEnd = 0;
            fx->m_bAnimationEnable = 0;
        }
    }
}

// Releases at most one unit per call, so a box with several entries needs several calls. Nothing
// drops unless both main bases exist and have health left.
void CXBox::SetBoxDropUnits() {
    XBattleWorld* w = GetWorld();
    if (!w || m_vecDropUnits.empty()) return;
    CXPlayer* pb = w->pPlayerBase.As<CXPlayer>();
    CXPlayer* eb = w->pEnemyBase.As<CXPlayer>();
    if (!pb || !eb || pb->m_fHP == 0 || eb->m_fHP == 0) return;
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    for (XDropUnit& e : m_vecDropUnits) {
        const int a = e.iType;
        // An entry with type 0 is already used, so it is passed over like one without a table row.
        const XStatePlayer* row = (a != 0 && tables) ? tables->GetXState(0, a) : nullptr;
        if (!row) continue;
        // Distance is measured to the opposing side's main base. A box in neither group gets
        // distance 0.
        const CXPlayer* foe = m_iSideGroup == 10 ? eb : (m_iSideGroup == 9 ? pb : nullptr);
        const float d = foe ? std::fabs(foe->m_vTransform.x - m_vTransform.x) : 0;
        const XAttack* a0 = row->GetAttack(0);
        // With a reach of 400, a base 350 away makes the unit due. At 900 it drops only in motion
        // 7 or while the box is dying, and a row without attack 0 drops only while dying.
        const bool bDue = (a0 && (d < a0->fMaxDist || GetMotion() == 7)) || m_iDyingTick != 0;
        if (!bDue) continue;
        VXSPRITE* sheet = w->fnGetBattleSprite ? w->fnGetBattleSprite(m_iSideIndex, GetSpriteID(a)) : nullptr;
        // Leaves the entry unused, so a later call can try it again once a sprite is available.
        if (!sheet) continue;
        const float dir = IsFlip() ? -1.0f : 1.0f;
        const float z = 600 + static_cast<float>(std::rand() % 120 - 60);
        // Types 18, 19 and 22 arrive as an effect that carries the unit's type in m_iTypeSwap; the
        // others are created directly as units.
        if (a != 18 && a != 19 && a != 22) {
            auto* u = ObjCast<CXPlayer>(CreateObject(a, m_iSideGroup));
            if (u) {
                u->SetMotion(1);
                u->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, z);
                u->SetFlip(IsFlip());
                u->SetLanding();
                u->OnResetParam();
                u->m_iSideIndex = m_iSideIndex;
                u->m_XMotionDamage.vJump = PVRTVec3(10 * dir, -2, 0);
                u->SetTargetBase();
                u->m_bDropUnit = 1;
                u->SetProtection(90);
                u->m_bNoGrab = 1;
                u->m_iInvincible = 1;
                u->m_iInvincibleMax = 120;
                u->m_bDropPlaced = 1;
                u->m_iDropGroup = m_iSideGroup;
                u->SetName("BoxItem_Troops01");
                // In mode 1 the protection given above is removed again and the invincibility
                // limit is halved from 120 to 60, so this must come after those settings.
                if (w->iGameMode == 1) {
                    u->ClearProtection();
                    u->m_iInvincibleMax = 60;
                }
                drop_module::AddDropModule(*u, a, sheet);
            }
        } else {
            SetPlayWave(0, -1, 0, -1, -1);
            if (CXFx* fx = CreateEffect()) {
                fx->Create2D(sheet);
                fx->SetMotion(13);
                fx->m_vTransform = PVRTVec3(m_vTransform.x, m_vTransform.y, z);
                fx->m_bEnable = 1;
                fx->m_vScale = PVRTVec3(row->fScale, row->fScale, row->fScale);
                fx->m_bGroundCollide = 1;
                fx->SetFlip(IsFlip());
                fx->SetName("BoxItem_Troops01");
                fx->m_iDeleteTick = 0;
                fx->m_bHoldLastFrame = 0;
                fx->m_bFaceMove = 0;
                fx->m_XMotionDamage.vJump = PVRTVec3(10 * dir, -2, 0);
                fx->m_vJumpFactor = PVRTVec2(0, 0.5f);
                fx->m_iTypeSwap = a;
                fx->m_iDropGroup = m_iSideGroup;
                // The opposite side of the box: 9 targets 10, and anything else targets 9.
                fx->m_iDropTargetGroup = m_iSideGroup == 9 ? 10 : 9;
                fx->SetCreateAttackCollide();
                fx->m_iTintMode = 2;
                fx->m_vTintColour = w->vHeroTint;
                const int side = m_iSideIndex & 1;
                // Unit types count from 1 and the level index from 0, so type 18 reads entry 17.
                // The clamp keeps the index within 0 to 62.
                fx->m_fLV = w->HeroLV(side, std::clamp(a - 1, 0, 62));
                plat::LogDebug("((CXPlayer*)pObj)->m_fLV, %lld", static_cast<long long>(fx->m_fLV));
                fx->OnCreateID(ID_CREATE_FX_SHADOW, nullptr);
                fx->m_bDropPlaced = 1;
                drop_module::AddDropModule(*fx, a, sheet);
            }
        }
        // Marks the entry as used, and the break ends the call, so the next call moves on to the
        // next entry.
        e.iType = 0;
        break;
    }
}

void CXBox::CreateScore(CXObj* pDestroyer, float ox, float oy, float w, float h) {
    const auto* d = ObjCast<const CXPlayer>(pDestroyer);
    // Counts when nobody is named as destroyer, when the destroyer is in group 10, or when it is a
    // player object in group 12 that has an owner. Otherwise there is neither a popup nor any
    // score.
    const bool bScores =
        !pDestroyer || pDestroyer->m_iGroup == 10 || (pDestroyer->m_iGroup == 12 && d && d->GetOwner());
    if (!bScores) return;
    if (CXFx* fx = CreateEffect()) {
        fx->m_vTransform = m_vTransform + PVRTVec3(ox + w / 2, oy + h / 2, -0.5f);
        fx->m_vMoveDelta = PVRTVec3(0, -0.5f, 0);
        // The popup shows the full maximum health while the battle score grows by a hundredth of
        // it: 5000 health shows 5000 and adds 50.
        fx->SetFont(std::to_string(static_cast<int64_t>(CXTransform::RoundOff(static_cast<float>(m_fHPMax)))));
        fx->SetFontTitle("SCORE");
        fx->m_iDeleteTick = 30;
        fx->m_vFollowTarget = PVRTVec4(1, 0, 0, fx->m_vFollowTarget.w);
        fx->m_fFontSize = 75;
        fx->m_fFontSizeInit = 60;
        fx->m_iFontType = 1;
        fx->m_iFontID = -999;
        fx->m_vFontColor = c_vColorYellow;
        fx->SetDeleteAlpha(19);
    }
    // Outside the popup's block, so the score is added even when no effect could be created.
    if (XBattleWorld* wd = GetWorld()) wd->fBoxScore += static_cast<float>(m_fHPMax) * 0.01f;
}

CXObj* CXBox::SetEnemyRegen(int iType) {
    XBattleWorld* w = GetWorld();
    if (!w || w->iStageClear != 0 || w->iGameOver != 0) return nullptr;
    int t = iType;
    // With no type given, the box parameter picks one: 0 or 1 gives 106, 2 gives 107, 3 gives 108.
    // A given type below 106 is refused by the next test.
    if (t == 0) t = m_iBoxParam1 <= 1 ? 106 : m_iBoxParam1 + 105;
    if (t < 106) return nullptr;
    auto* u = ObjCast<CXPlayer>(CreateObject(t));
    if (!u) return nullptr;
    u->m_vTransform = m_vTransform + PVRTVec3(0, 0, 0.001f);
    u->m_fFallAngle = 180;
    u->SetArmor();
    // Parts are added only when the box chose the type itself. The 4000 range applies to a given
    // type too and sets the player type from the remainder, so 4012 gives 12.
    if (iType == 0 && m_iBoxParam2 >= 1000 && m_iBoxParam2 <= 1999) u->CreateParts(m_iBoxParam2);
    if (m_iBoxParam2 >= 4000 && m_iBoxParam2 <= 4999) u->m_iPlayerType = m_iBoxParam2 - 4000;
    const CXObj* f = m_pXRenderCamera ? m_pXRenderCamera->m_pTarget.Get() : nullptr;
    // Turns the new enemy towards the camera's target: flipped when the target is to the left,
    // unflipped when there is none.
    u->SetFlip(f && f->m_vTransform.x < m_vTransform.x ? 1 : 0);
    return u;
}

CXObj* CXBox::SetShootRegen(CXObj* pOwner) {
    XBattleWorld* w = GetWorld();
    if (!w || w->iStageClear != 0 || w->iGameOver != 0) return nullptr;
    if (m_iBoxParam1 != 2103) return nullptr;
    auto* s = ObjCast<CXShoot>(CreateObject(426));
    if (!s) return nullptr;
    s->Create2D(218);
    // Parameter 1001 selects motion 0, 1002 motion 1, and so on.
    s->SetMotion(m_iBoxParam2 - 1001);
    s->m_vTransform = m_vTransform + PVRTVec3(0, 0, 0.001f);
    auto* o = ObjCast<CXPlayer>(pOwner);
    const XAttack* a = (o && o->m_pXStatePlayer) ? o->m_pXStatePlayer->GetAttack(20) : nullptr;
    float ap = a ? a->fAP : 0;
    // SetAP works on the float before it is stored, so the fraction is dropped only from the final
    // value. Without an owner or attack 20 the starting value is 0.
    if (o) CXGameUIPlayer::SetAP(o, ap);
    s->m_fAP = static_cast<int64_t>(ap);
    s->m_iLifeTick = 0;
    s->SetName("Shoot-Normal-Down");
    s->m_iCreateType = 11;
    return s;
}
