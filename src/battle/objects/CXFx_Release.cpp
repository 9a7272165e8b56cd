// What an effect leaves when it is removed, by its name: skull pieces, a fallen head, a resource pick-up,
// the end of a shield or a freeze, the nuclear strike, the risen enemy, the camera's return.
#include "battle/objects/CXFx.h"

#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXShoot.h"
#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "platform/Texture.h"
#include "render/CXRenderCamera.h"
#include "render/CXSprite.h"
#include "render/MyBitmap.h"
#include "render/VXSPRITE.h"
#include "render/XPartsModule.h"
#include "shell/CXGames.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIManager.h"

#include <algorithm>
#include <cstdlib>

namespace {

// "Fx-Dead-Skull": motion, vertical and horizontal speed, z spin, offset x and y (d = facing sign, s = scale).
struct XSkullPiece {
    int iMotion;
    // fVY stands before fVX: the first row's 8 is the vertical speed and its first -3 the
    // horizontal one. The facing sign turns fVX, fSpin and fOffX round but not fVY or fOffY; the
    // scale stretches only the two offsets.
    float fVY, fVX, fSpin, fOffX, fOffY;
};
constexpr XSkullPiece kSkull[] = {
    {2, 8, -3, -3, -55, 70}, {3, 8, 0, -5, 10, 70},  {4, 5, -2, -10, 20, 40},
    {4, 5, -2, 10, 20, 80},  {5, 5, 8, -10, 75, 40}, {5, 5, 8, 10, 75, 80},
};

// The risen enemy's costume slots: page offset (from c, or from c2 for slots 8..10), point, size (0 = the
// page's own), and the slot a missing page also leaves untouched behind it.
struct XCostumeSlot {
    // Added to the costume index to get the page: with an index of 3, slot 2 reads page 101 + 3 =
    // 104.
    int iPageBase;
    bool bVariant;
    float fX, fY, fW, fH;
};
// Row i belongs to slot i, so rows can't be moved or dropped without shifting the costume. The 14
// must agree with the CreateModule(14) call in OnReleaseRisenEnemy.
constexpr XCostumeSlot kCostume[14] = {
    {1, false, 413, 13, 0, 0},    {1, false, 0, 0, 0, 0},         {101, false, 178, 389, 0, 0},
    {201, false, 3, 340, 0, 0},   {301, false, 11, 454, 0, 0},    {401, false, 103, 454, 0, 0},
    {301, false, 8, 403, 0, 0},   {401, false, 101, 402, 0, 0},   {501, true, 339, 467, 0, 0},
    {601, true, 407, 423, 0, 0},  {701, true, 462, 424, 0, 0},    {1, false, 414, 13, 83, 72},
    {1, false, 413, 84, 84, 23},  {1, false, 11, 454, 75, 41},
};

// Gives 0 to n - 1, so R(100) < 30 holds for 30 of 100 values. A count of zero or less gives 0
// instead of dividing by zero.
int R(int n) {
    return n > 0 ? std::rand() % n : 0;
}

// The page comes back through s, which starts as null so that a lookup that fills in nothing reads
// as a missing page. The desc is needed only for the call and is dropped.
VXSPRITE* CostumePage(int iPage) {
    const CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton;
    if (!pt) return nullptr;
    XRenderDESC desc;
    VXSPRITE* s = nullptr;
    pt->GetBattleEnemyCostume(desc, 1, 36, 1, iPage, s);
    return s;
}

// Returns false before anything is written, so a missing page leaves the slot as it was; the
// caller uses the result to decide whether dependent slots are tried.
bool FillSlot(XPartsModule& slot, int iPage, const XCostumeSlot& row) {
    const VXSPRITE* s = CostumePage(iPage);
    if (!s || !s->pBitmap) return false;
    slot.pBitmap = s->pBitmap;
    slot.vSrcPos = PVRTVec2(row.fX, row.fY);
    float w = row.fW, h = row.fH;
    // Only the width is tested, and a zero there replaces both sizes with the texture's. Without a
    // texture the row's own zeros stay.
    if (w == 0 && s->pBitmap->pTexture) {
        w = static_cast<float>(s->pBitmap->pTexture->GetPixelWidth());
        h = static_cast<float>(s->pBitmap->pTexture->GetPixelHeight());
    }
    slot.vSrcReplaceSize = PVRTVec2(w, h);
    return true;
}

// A missing file object, options holder or options record counts as tutorial off.
int IsBattleTutorialOn() {
    const CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOOptions* o = io && io->m_pXFileIOOptions ? io->m_pXFileIOOptions->GetClass() : nullptr;
    return o && o->bTutorial ? 1 : 0;
}

} // namespace

// The follow-up runs before the base release because it still reads this effect's name, master,
// camera, position and sprite. An effect that is already deactive returns first, so it leaves
// nothing a second time.
void CXFx::Release() {
    if (IsDeactive()) return;
    OnReleaseFollowUp();
    if (m_bReleaseMasterData)
        if (CXPlayer* m = GetMaster()) {
            m->m_pXModulePending.reset();
            m->m_iModulePendingCount = 0;
        }
    ReleaseBoxState();
    CXPlayer::Release();
}

// World and master may both be null, so each case that uses them tests them first. A name kind
// without a case leaves nothing behind.
void CXFx::OnReleaseFollowUp() {
    XBattleWorld* w = GetWorld();
    CXPlayer* m = GetMaster();
    switch (GetNameID()) {
    case NAME_DEAD_SKULL: {
        const float d = IsFlip() ? -1.0f : 1.0f, s = m_vScale.x;
        for (const XSkullPiece& r : kSkull) {
            // With a flipped effect at scale 2, the first row starts at x = -55 * -1 * 2 = 110 and
            // y = 70 * 2 = 140 from the effect. A piece that can't be created is skipped and the
            // others still appear.
            CXFx* p = CreateFx(619, -1, r.iMotion, m_vTransform + PVRTVec3(r.fOffX * d * s, r.fOffY * s, 0));
            if (!p) continue;
            p->SetXSprite(m_pXSprite, m_pBitmap);
            p->SetMotion(r.iMotion);
            p->m_vScale = m_vScale;
            p->SetFlip(IsFlip());
            p->m_iDeleteTick = 30;
            p->m_iDeleteAlphaValue = p->m_iDeleteAlpha = 19;
            p->m_bDeleteAlpha = 1;
            p->m_bEnable = 1;
            p->m_bCollideBox = 0;
            // The speed takes the facing but not the scale, so pieces of a big skull move as fast
            // as those of a small one.
            p->m_vMoveDelta = PVRTVec3(r.fVX * d, r.fVY, 0);
            p->m_vRotateDelta.z = r.fSpin * d;
        }
        break;
    }
    case NAME_PARTS_HEAD: {
        if (m_iSpriteID == 0 || !w || !w->fnCreateObj) break;
        auto* u = ObjCast<CXPlayer>(w->fnCreateObj(116, -1));
        if (!u) break;
        CXSprite* bank = CXGames::GetSprite();
        // If the bank or the page is missing, the new unit keeps the bitmap it was created with.
        if (VXSPRITE* page = bank ? bank->GetAppendSDF(m_iSpriteID) : nullptr) u->m_pBitmap = page->pBitmap;
        u->m_pXRenderCamera = m_pXRenderCamera;
        u->m_vTransform = m_vTransform;
        u->m_bSortDepth = 0;
        u->SetArmor();
        u->m_vScale = m_vScale;
        u->SetFlip(IsFlip());
        u->m_fHP = m_fHP;
        u->m_fHPMax = m_fHPMax;
        u->m_fFallAngle = 180;
        u->m_bColoredAlpha = 0;
        break;
    }
    case NAME_PARTICLE28:
        if (!w) break;
        // The effect's maximum HP is the amount picked up, and each of the three gauges stops at
        // its capacity: 90 plus 30 with a capacity of 100 gives 100.
        for (int i : {0, 2, 4}) {
            float* g = w->m_XBattleGAS[i];
            g[XBattleWorld::GAS_AMOUNT] = std::min(g[XBattleWorld::GAS_AMOUNT] + static_cast<float>(m_fHPMax),
                                                   g[XBattleWorld::GAS_CAPACITY]);
        }
        break;
    case NAME_BOOM_BASE: {
        CXRenderCamera* cam = m_pXRenderCamera;
        // The camera is handed back only while it still targets this effect; if something else has
        // taken it since, it is left alone.
        if (!cam || cam->m_pTarget.Get() != this) break;
        if (CXObj* main = cam->m_pMainCamera[0].Get()) {
            // The main camera object takes the old focus's position before it becomes the focus
            // itself, so the handover doesn't shift the focus point.
            if (const CXObj* focus = cam->m_pFocus.Get()) main->m_vTransform = focus->m_vTransform;
            cam->m_pFocus = main;
            cam->SetCamera(main);
        }
        cam->ResetCamZoom();
        cam->OnMoveCamera();
        break;
    }
    case NAME_SHIELD_PARTICLE12:
        if (!m) break;
        // Undoes the state that a shield sign such as OnTargetShield puts on its master; a field
        // left set would outlast the bubble.
        m->m_bInvincible = 0;
        m->m_iShieldKind = 0;
        m->m_bItemShield = 0; // the item's shield ends with its bubble
        m->m_bPowerState5 = 0;
        m->m_iInvincible = m->m_iInvincibleMax = 0;
        break;
    case NAME_ICED:
        if (!m) break;
        // The same three writes as the thaw in OnTargetIced, so that a freeze removed before its
        // thaw still lets the master go.
        m->m_bIced = 0;
        m->m_bAnimationEnable = 1;
        m->m_fFreezeScale = 1.0f;
        break;
    case NAME_NUCLEARBOMB:
        // Destroyed by hits (no sender) it strikes nothing.
        if (m_pReleaseObj) OnReleaseNuclearStrike();
        break;
    case NAME_ENEMY53_SHOOT01:
        if (m_bNotCounted) OnReleaseRisenEnemy();
        break;
    case NAME_DEFENSETOWER:
        // Raised only from 0, so a stage result that is already set is not overwritten.
        if (w && w->iStageClear == 0) w->iStageClear = 1;
        break;
    case NAME_SKILLUP:
        if (CXGameUIManager* ui = CXCreateObj::GetUIManager(); ui && IsBattleTutorialOn())
            ui->OnCreateBattleTutorial(m_iFontID);
        break;
    case NAME_RANGER_CREATE:
        if (m) m->m_bDraw = 1;
        break;
    case NAME_RANGER_DISAPPEAR:
        if (CXFx* p = CreateFx(619, -1, 189, m_vTransform)) {
            p->SetXSprite(m_pXSprite, m_pBitmap);
            p->SetMotion(189);
            p->m_vScale = m_vScale;
            p->SetFlip(IsFlip());
            p->m_iDeleteTick = 0;
            p->m_bHoldLastFrame = 1;
        }
        break;
    case NAME_PARTICLE21:
        if (!m) break;
        plat::Log("Release: Fx-ID_CREATE_FX_PARTICLE21");
        // The master is shown, enabled and allowed to attack only now that its arrival effect is
        // over.
        m->m_bDraw = m->m_bEnable = 1;
        m->m_bAttackStop = 0;
        m->m_iCreateType = 0;
        if (CXFx* p = CreateFx(619, 619, 1, m_vTransform)) {
            p->m_vScale = m_vScale;
            p->SetFlip(IsFlip());
        }
        break;
    default: break;
    }
}

// Creates a passing effect and the bomb shot separately, so either can fail without stopping the
// other. Without a loaded sprite both are still made, with whatever sprite they were created with.
void CXFx::OnReleaseNuclearStrike() {
    XBattleWorld* w = GetWorld();
    if (!w) return;
    VXSPRITE* spr = nullptr;
    if (w->fnLoadSpriteGameBattle) {
        w->fnLoadSpriteGameBattle(0);
        spr = w->fnLoadSpriteGameBattle(2);
    }
    // Starts 968 to the left of the bomb at a fixed height; with a move delta of 100 it needs
    // about ten moves to reach the bomb's x.
    if (CXFx* p = CreateFx(619, -1, 0, PVRTVec3(m_vTransform.x - 968, 1088, m_vTransform.z - 0.1f))) {
        if (spr) p->SetXSprite(spr, spr->pBitmap);
        p->SetMotion(0);
        p->m_fMotionDelay = 8;
        p->SetFlip(0);
        p->m_bHoldLastFrame = 1;
        p->m_bDeleteAnimationEnd = 1;
        p->m_bFadeLow = 0;
        p->m_vScale = PVRTVec3(1.2f, 1.2f, 1.2f);
        p->m_vMoveDelta = PVRTVec3(100, 0, 0);
    }
    if (w->fnCreateObj)
        if (auto* s = ObjCast<CXShoot>(w->fnCreateObj(425, -1))) {
            s->m_pXRenderCamera = m_pXRenderCamera;
            if (spr) s->SetXSprite(spr, spr->pBitmap);
            s->SetName("Shoot-ID_SPRITE_NUCLEARBOMB");
            // A smaller y is higher here, so the shot starts 600 above the effect and 180 to its
            // left.
            s->m_vTransform = PVRTVec3(m_vTransform.x - 180, m_vTransform.y - 600, m_vTransform.z);
            s->SetNuclearBombShot(1);
        }
    if (m_pXRenderCamera) m_pXRenderCamera->m_fFollowRateX = 0;
}

// The order matters: position before landing, the overrides of step 3 after OnResetParam so the
// reset can't undo them, and OnCreateID last, when owner and costume are in place.
void CXFx::OnReleaseRisenEnemy() {
    XBattleWorld* w = GetWorld();
    auto* u = w && w->fnCreateObj ? ObjCast<CXPlayer>(w->fnCreateObj(143, 9)) : nullptr;
    if (!u) return;
    u->m_pXRenderCamera = m_pXRenderCamera;
    // 1.
    u->SetMotion(1);
    u->m_iCreateAppear = u->m_iTintMode;
    u->m_vTintColour = c_vColorDarkRed;
    u->SetFlip(1);
    u->m_vTransform = m_vTransform;
    // 2.
    u->SetLanding();
    u->OnResetParam();
    u->m_iSideIndex = 1;
    u->m_iSideInfo = 0;
    u->SetTargetBase();
    // 3.
    u->m_bColoredAlpha = 0;
    u->SetProtection(90);
    u->m_fDamageRate = 0.5f;
    // This starts the count at 1 and the next line sets its limit, which matches the 90 given to
    // SetProtection.
    u->m_iInvincible = 1;
    u->m_iInvincibleMax = 90;
    u->m_vScale = m_vScale;
    if (m_iColourBlend != 0) {
        u->m_iColourBlend = m_iColourBlend;
        u->m_vColourPass = m_vColourPass;
    }
    // 4. The costume, slot by slot; a missing page leaves its slot and the ones chained behind it.
    if (const int c = m_iCostumeIndex; c != 0) {
        // The old parts are freed, and pointer and count cleared, before the new array is made, so
        // neither refers to freed memory. A costume index of 0 skips all this and keeps the parts
        // the unit was created with.
        delete[] u->m_pXModule;
        u->m_pXModule = nullptr;
        u->m_iModuleCount = 0;
        u->CreateModule(14);
        u->m_iCostumeIndex = c;
        u->m_iCostumeVariant = m_iCostumeVariant;
        const int c2 = m_iCostumeVariant;
        // Reports false for a slot beyond the array as well as for a missing page, so both break
        // the chain alike. With c = 3 and c2 = 5, slot 2 reads page 104 and slot 8 page 506.
        auto fill = [&](int i) {
            if (i >= u->m_iModuleCount) return false;
            const XCostumeSlot& r = kCostume[i];
            return FillSlot(u->m_pXModule[i], (r.bVariant ? c2 : c) + r.iPageBase, r);
        };
        // Slots go in pairs here: a missing head skips only its own partner, and the next pair is
        // still tried.
        for (int head : {0, 2, 4, 6}) {
            if (!fill(head)) continue;
            if (head == 0) {
                // Slot 1 is a cleared picture at one of three points, shown with a 30 % chance.
                if (u->m_iModuleCount > 1 && R(100) < 30) {
                    XPartsModule& s1 = u->m_pXModule[1];
                    const int k = R(100);
                    // 60 % take the first point and the rest is split evenly, so with the 30 %
                    // chance above the points come up in about 18, 6 and 6 % of cases.
                    s1.vSrcPos = k < 60 ? PVRTVec2(8, 300) : (R(2) == 0 ? PVRTVec2(7, 299) : PVRTVec2(53, 301));
                    s1.pBitmap = nullptr;
                }
            } else {
                fill(head + 1);
            }
        }
        // One chain: if slot 9 has no page, slot 10 isn't tried either.
        for (int i = 8; i <= 10; ++i)
            if (!fill(i)) break;
        // Slots 11 to 13 are cut from page c + 1, the page of slot 0, at fixed sizes. Slot 11
        // decides for the other two.
        if (fill(11)) {
            fill(12);
            fill(13);
        }
    }
    // 5.
    u->m_bFollowMaster = 0;
    u->SetOwner(GetOwner());
    u->OnCreateID(0, nullptr);
}
