// The scene script's repertoire: loads, the information panel, supporters and strikes, bubbles, camera
// moves, resizes and boss variants, speakers, the hero gift, the rescue, the flee rule, object requests.
#include "stage/SceneScriptActions.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "render/CXSystemFiles.h"
#include "render/CXTextureLoader.h"
#include "render/VXSPRITE.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace scene_script {

namespace {

using Button = CXGameUIBattleCreateButton;

// CommentSetUp loads this sheet and this text slot. It has to run before the first text bubble,
// which takes its picture from the one and its line from the other.
constexpr int c_iCommentSheet = 83;
constexpr int c_iCommentText = 28;
constexpr int c_iSupporterCall = 644;
constexpr int c_iRescueObject = 660;

// Joins the lambdas' call operators into one visitor, so std::visit selects by the action's type.
// An alternative that no lambda accepts fails to compile.
template <class... F> struct Overload : F... {
    using F::operator()...;
};
template <class... F> Overload(F...) -> Overload<F...>;

// The format must take exactly one int. "shoot%02d" with 10 gives "shoot10"; a result beyond 63
// characters is cut.
std::string Numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// A strike effect of the script (the missile on the enemy base, the bomb on the player's).
struct XStrike {
    int iBank;
    int iMotion;
    float fScale;
    float fStepX;
    PVRTVec3 vSize;
    int bOnEnemyBase;
    float fAhead; // x beyond the base's check x
    float fY, fZ;
    int iFacing;
    const char* pName;
    // Written to the effect's m_fMoveSpeed.
    float fHit;
    int64_t iHP;
    // The first value goes to m_fDamageRate unless it is 0, the second to m_fAttackRate.
    float fSpeed[2];
    // The player index, then the collide group.
    int iPair[2];
};
constexpr XStrike c_XMissile = {1, 1, 0.6f, -5, {840.00006f, 420.00003f, 0}, 1, 1000, 1228, 600, 1,
                                "Fx_ID_SPRITE_SHOOT11", 5.0f, 100000, {0, 0.2f}, {1, 10}};
constexpr XStrike c_XBomb = {2, 4, 1.0f, 0, {700, 240, 0}, 0, 600, 1728, 599, 0,
                             "Fx_ID_SPRITE_SHOOT12", 10.0f, 10000000, {0.1f, 0.2f}, {0, 9}};

// Builds a strike from its row. It returns null when the targeted base is missing or has no HP
// left, so callers must test the result.
CXFx* CreateStrike(XSceneFrame& f, const XStrike& s) {
    CXPlayer* base = s.bOnEnemyBase ? f.pEnemyBase : f.pPlayerBase;
    if (!base || base->m_fHP <= 0) return nullptr;
    CXFx* fx = CreateEffect(f, nullptr);
    if (!fx) return nullptr;
    // The sheets come from LoadShotBanks: the missile uses bank 1 and the bomb bank 2, so a load
    // of at least 2 or 3 banks has to come first. Without its bank the effect is still created,
    // but gets no sheet.
    if (VXSPRITE* bank = f.scene.m_pShotSprite[s.iBank]) fx->Create2D(bank);
    fx->SetMotion(s.iMotion);
    fx->m_vScale = PVRTVec3(s.fScale, s.fScale, s.fScale);
    fx->m_fScaleW = s.fStepX;
    fx->m_vCollide = s.vSize;
    // With the enemy base's check x at 3000, the missile starts at x 4000. Its y and z are
    // absolute values, not offsets from the base.
    fx->m_vTransform = PVRTVec3(base->m_vCheckAreaPos + s.fAhead, s.fY, s.fZ);
    fx->SetFlip(s.iFacing);
    fx->m_iMoveTargetValue = 0;
    fx->m_fMoveTargetRange = 0;
    fx->SetName(s.pName);
    fx->m_fMoveSpeed = s.fHit;
    fx->m_fHPMax = fx->m_fHP = s.iHP;
    // The missile's 0 leaves the damage rate as the effect was created with it.
    if (s.fSpeed[0] != 0) fx->m_fDamageRate = s.fSpeed[0];
    fx->m_fAttackRate = s.fSpeed[1];
    fx->m_bAttackRush = fx->m_bHitDown = fx->m_bCollideEffect = fx->m_bActive = 1;
    fx->m_iAttackOverride = 1;
    fx->m_iPlayerIndex = s.iPair[0];
    fx->m_iCollideGroup = s.iPair[1];
    return fx;
}

// Fills banks 0 up to banks - 1, at most three, from "shoot10" to "shoot12". Banks already present
// are skipped, so repeated requests do no harm; a bitmap that failed to load leaves its slot null
// and is tried again on the next request.
void LoadShotBanks(XSceneFrame& f, int banks) {
    for (int j = 0; j < banks && j < 3; ++j) {
        if (f.scene.m_pShotSprite[j]) continue;
        const std::string name = Numbered("shoot%02d", 10 + j);
        _MyBitmap* bitmap = CXTextureLoader::Load(name, -1);
        if (!bitmap) continue;
        auto* bank = new VXSPRITE{};
        bank->SetDefaults(); // id -1, value 100
        bank->Set(bitmap, 0);
        // A failed SDF call does not discard the bank: it is stored all the same, just without
        // bLoaded being set here.
        if (CXTextureLoader::SDF(name, bank, 0, 0)) bank->bLoaded = 1;
        // The scene frees its object sheets; the bank is one of them.
        f.scene.m_vSpriteObjects.push_back(bank);
        f.scene.m_pShotSprite[j] = bank;
    }
}

void CommentSetUp(XSceneFrame& f, int bBanner) {
    VXSPRITE* sheet = f.scene.LoadSpriteGameBattle(c_iCommentSheet);
    // A speech sheet that is already set is kept, so repeating the set-up does not swap it.
    if (!f.scene.m_pSpeechSprite) f.scene.m_pSpeechSprite = sheet;
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles())
        files->LoadFileTXT(Numbered("context_comments%02d", 1), c_iCommentText);
    if (bBanner) f.scene.m_bStageTitleDone = 1;
}

// Hands the hero to the player by turning an unopened unit button into his. The m_bSceneStepDone
// guard is shared with speakers that have bStepFlag, so in one stage either of them can use it up.
void HeroGift(CXGameUIStage& stage, XSceneFrame& f, int hero) {
    if (stage.m_bSceneStepDone || IsHeroOwned(hero)) return;
    // Deck slots number heroes 44 higher: hero 9 is looked for as slot type 53, while the button
    // below receives the plain 9.
    const int deckID = hero + 44;
    for (int row = 0; row < 3; ++row) {
        std::vector<Button*> buttons;
        for (Button* b : f.scene.m_vBattleUnitPlayer)
            if (b && b->m_iTypeBase == 0 && b->m_iType == Button::ID_TYPE_UNIT && b->m_iDeckRow == row)
                buttons.push_back(b);
        // A row without unit buttons is passed over, and so is one without an unopened button
        // further down.
        if (buttons.empty()) continue;
        int used = 0;
        bool held = false;
        for (const XBattleSlotExt& slot : f.params.m_XBattleDeckSlot[row]) {
            if (slot.bOpen == 0 || slot.iType <= 0) continue;
            ++used;
            held = held || slot.iType == deckID;
        }
        // Unlike those skips, a row with eight used slots, or one that already holds the hero,
        // ends the whole search without a gift.
        if (used >= 8 || held) break;
        Button* free = nullptr;
        for (Button* b : buttons)
            if (!b->m_bDeckOpen) {
                free = b;
                break;
            }
        if (!free) continue;
        free->m_iID = hero;
        free->m_iState = 2;
        free->m_bDeckOpen = 1;
        free->m_iTick = 0;
        free->m_bReady = free->m_bCreateEnable = 1;
        free->m_iBoostTickA = 300;
        free->m_iPressed = 1;
        // Cool time at its full value, together with the ready flags, makes the button usable from
        // the start.
        free->m_XCoolTime.fHP = free->m_XCoolTime.fFullHP = 100.0f;
        break;
    }
    // Set even when no button was found, so the gift gets a single attempt.
    stage.m_bSceneStepDone = 1;
}

void Resize(XSceneFrame& f, const XResize& r) {
    for (CXPlayer* u : Units(f, 9)) {
        // The scale below is multiplied, so the change must hit a unit once. Tick 3 is that
        // moment: a factor of 1.2 applied on two ticks would give 1.44.
        if (!IsLive(u) || u->m_iCurTick != 3 || (r.bSkipEvent && IsEventUnit(*u))) continue;
        bool listed = false;
        // Zeros in the list are unused places and match no unit.
        for (int t : r.iType) listed = listed || (t != 0 && t == u->m_iType);
        if (!listed) continue;
        u->m_vScale = u->m_vScale * r.fSize;
        u->m_fSizeScale = r.fSize;
        u->m_fSceneSizeFlag = 1.0f;
        if (r.bSpeed) u->m_fSceneSpeed[0] = r.fSpeed;
        // A rate of 0 leaves the HP alone; any other rate also refills it to the new maximum.
        if (r.fHP != 0) SetHPRate(*u, r.fHP);
    }
}

// Pairs a produced enemy unit with the waiting enemy button of the same type, then strengthens the
// unit. If either is missing nothing has been changed yet, and the next frame tries again.
void Boss(CXGameUIStage& stage, XSceneFrame& f, const XBoss& b) {
    if (stage.m_bSceneTargetFound) return;
    CXPlayer* unit = nullptr;
    for (CXPlayer* u : Units(f, 9))
        if (IsLive(u) && u->m_iType == b.iType && u->m_iProduceKind != 0 && !u->m_bSceneScripted) {
            unit = u;
            break;
        }
    if (!unit) return;
    Button* match = nullptr;
    for (Button* e : f.scene.m_vBattleUnitEnemy)
        if (e && e->m_iTypeBase == 1 && (e->m_iType == 1 || e->m_iType == 2) && e->m_iKind >= 55 && e->m_iKind <= 57 &&
            e->m_iState == 0 && e->m_iID == b.iType) {
            match = e;
            break;
        }
    if (!match) return;
    // Marking the unit and moving the button out of state 0 keeps both from being matched a second
    // time.
    unit->m_bSceneScripted = 1;
    match->m_iState = 1;
    Strengthen(*unit, b.fScale, b.fHP, b.bTint);
    stage.m_bSceneTargetFound = 1;
}

// First captures a living enemy of the given type in slot 0, then acts on two exact ticks of that
// unit: iTick1 brings the bubble and the camera, iTick2 releases them. A unit captured after
// iTick1 does not speak.
void Speak(CXGameUIStage& stage, XSceneFrame& f, const XSpeaker& s) {
    // The step flag lets a speaker work beside a Boss step, which uses m_bSceneTargetFound for its
    // own search.
    int& flag = s.bStepFlag ? stage.m_bSceneStepDone : stage.m_bSceneTargetFound;
    if (!flag) {
        for (CXPlayer* u : Units(f, 9))
            if (IsLive(u) && u->m_iType == s.iType) {
                stage.m_pScenePlayers[0] = u;
                if (s.fDepth != 0) u->m_vTransform.z = s.fDepth;
                if (s.bStrong) u->m_bSceneStrong = 1;
                flag = 1;
                break;
            }
    }
    // Read from the link on each frame rather than kept, so an emptied slot simply ends the scene.
    auto* unit = stage.m_pScenePlayers[0].As<CXPlayer>();
    if (!unit) return;
    if (unit->m_iCurTick == s.iTick1) {
        if (s.iWave) PlayWave(f, s.iWave);
        TextBubble(f, unit, s.iLine, 90);
        CameraFocus(f, unit);
    }
    if (unit->m_iCurTick == s.iTick2) {
        const bool followed = f.camera && f.camera->m_pTarget.Get() == unit;
        // When not forgotten, the unit stays in slot 0, where the flee and release steps can still
        // reach it.
        if (s.eForget == FORGET_ALWAYS || (s.eForget == FORGET_IF_FOLLOWED && followed))
            stage.m_pScenePlayers[0].Reset();
        CameraReturn(f, unit);
    }
}

} // namespace

// Returns a separate list of the group's CXPlayer members, so callers can change the group while
// looping. A missing manager or a group out of range gives an empty list.
std::vector<CXPlayer*> Units(XSceneFrame& f, int group) {
    std::vector<CXPlayer*> out;
    if (!f.objects || group < 0 || group >= CXObjManager::GROUP_COUNT) return out;
    for (CXObj* o : f.objects->m_listObj[group])
        if (auto* p = ObjCast<CXPlayer>(o)) out.push_back(p);
    return out;
}

bool IsLive(const CXPlayer* p) { return p && p->m_fHP > 0 && !p->IsDeactive(); }

bool IsEventUnit(const CXPlayer& u) { return u.m_iProduceKind2 != 0 || u.m_iProduceKind != 0; }

// Heroes count from 1, so hero 1 is entry 0 of the first block. A missing record or a number out
// of range reads as not owned, which lets gated timed actions run.
int IsHeroOwned(int hero) {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    if (!ext || hero < 1 || hero > CXFileIOGameExt::UNITS_PER_BLOCK) return 0;
    return ext->m_XUnits[0][hero - 1].bOpen != 0 ? 1 : 0;
}

// The product is cut to a whole number: 333 at 0.5 becomes 166. HP is refilled to the new maximum,
// so earlier damage is lost. The float step rounds values above 16777216.
void SetHPRate(CXPlayer& u, float rate) {
    u.m_fHPMax = static_cast<int64_t>(static_cast<float>(u.m_fHPMax) * rate);
    u.m_fHP = u.m_fHPMax;
}

// m_vScale is multiplied, while m_fSizeScale takes the factor itself. Calling this twice would
// compound size and HP: 1000 HP at 3 gives 3000, then 9000.
void Strengthen(CXPlayer& u, float scale, float hp, int bTint) {
    u.m_vScale = u.m_vScale * scale;
    u.m_fSizeScale = scale;
    u.m_fSceneSizeFlag = 1.0f;
    SetHPRate(u, hp);
    u.m_fSceneSpeed[0] = u.m_fSceneSpeed[1] = 0;
    u.m_bSceneStrong = 1;
    u.m_iTintMode = 2;
    if (bTint) u.m_vTintColour = c_vSceneTint;
}

// The owner is not used here, so a caller that wants one must call SetOwner itself. The result is
// null when the world has no create function or the object is not a CXFx.
CXFx* CreateEffect(XSceneFrame& f, CXObj* pOwner) {
    (void)pOwner;
    return f.w.fnCreateObj ? ObjCast<CXFx>(f.w.fnCreateObj(619, -1)) : nullptr;
}

void PlayWave(XSceneFrame& f, int wave) {
    // Without a volume function the wave plays at half of 1.0, that is 0.5.
    const float volume = f.w.fnEffectVolume ? f.w.fnEffectVolume() : 1.0f;
    CXMusic::OnPlayWave(wave, -1, 0, volume * 0.5f);
}

std::string CommentLine(int line) {
    const CXSystemFiles* files = CXSystemBasic::GetSystemFiles();
    return files ? files->GetGameUIFileTXT(c_iCommentText, line) : std::string();
}

namespace {

// The bubble effect with its text before it is attached or placed.
CXFx* NewTextBubble(XSceneFrame& f, int line, int frames) {
    CXFx* fx = CreateEffect(f, nullptr);
    if (!fx) return nullptr;
    // If CommentSetUp has not provided the speech sheet, the bubble is created without one.
    if (f.scene.m_pSpeechSprite) fx->Create2D(f.scene.m_pSpeechSprite);
    fx->SetMotion(0);
    fx->m_vScale = PVRTVec3(1, 1, 1);
    fx->SetName("Fx_Particle03_SystemFont");
    fx->SetFontTitle(CommentLine(line));
    fx->m_fFontSize = fx->m_fFontSizeInit = 60.0f;
    fx->m_iDeleteTick = frames;
    fx->m_bHoldLastFrame = 1;
    return fx;
}

} // namespace

// Ties the bubble to the unit as owner and followed object. The unit is dereferenced untested and
// must not be null.
CXFx* TextBubble(XSceneFrame& f, CXPlayer* unit, int line, int frames) {
    CXFx* fx = NewTextBubble(f, line, frames);
    if (!fx) return nullptr;
    fx->m_vTransform = unit->m_vTransform;
    fx->SetOwner(unit);
    fx->SetFollowed(unit);
    // The side changes with the facing: 60 for a flipped unit, -60 otherwise.
    fx->m_vLinkOffset = PVRTVec3(unit->IsFlip() ? 60.0f : -60.0f, -300, -0.5f);
    return fx;
}

// Sets the bubble down once and does not link it, so it stays put when the actor moves on. The x
// offset is 60 for both facings; the flip is what differs.
CXFx* PlacedTextBubble(XSceneFrame& f, CXPlayer* actor, int line, int frames) {
    CXFx* fx = NewTextBubble(f, line, frames);
    if (!fx) return nullptr;
    // m_fAir shifts the bubble with an airborne actor: at -100 the y offset is -400.
    fx->m_vTransform = actor->m_vTransform + PVRTVec3(60, actor->m_fAir - 300, -0.5f);
    fx->SetFlip(actor->IsFlip() ? 0 : 1);
    return fx;
}

// Carries a given text on its own sheet, so it does not depend on CommentSetUp. Attached, it
// follows the actor; otherwise it is placed once and returned before any link is made.
CXFx* SignBubble(XSceneFrame& f, CXPlayer* actor, const char* text, int frames, bool bAttached) {
    CXFx* fx = CreateEffect(f, bAttached ? actor : nullptr);
    if (!fx) return nullptr;
    fx->Create2D(601);
    fx->SetMotion(19);
    fx->m_vScale = PVRTVec3(0.8f, 0.8f, 0.8f);
    fx->SetName("Fx_Particle03_Comma");
    fx->SetFontTitle(text);
    fx->m_iDeleteTick = frames;
    fx->m_bHoldLastFrame = 1;
    fx->SetFlip(actor->IsFlip() ? 0 : 1);
    if (!bAttached) {
        fx->m_vTransform = actor->m_vTransform + PVRTVec3(60, -220, -0.5f);
        return fx;
    }
    fx->m_vTransform = actor->m_vTransform;
    // Needed although the actor was passed at creation, because CreateEffect ignores its owner
    // argument.
    fx->SetOwner(actor);
    fx->SetFollowed(actor);
    fx->m_vLinkOffset = PVRTVec3(actor->IsFlip() ? 60.0f : -60.0f, -220, -0.5f);
    fx->SetTargetSlave();
    fx->m_bFollowHost = 1;
    fx->m_vJumpFactor = PVRTVec2(1.0f, 1.0f);
    return fx;
}

void CameraFollow(XSceneFrame& f, CXObj* obj) {
    CXRenderCamera* cam = f.camera;
    if (!cam || !obj) return;
    cam->m_pTarget = obj;
    cam->m_pFocus = obj;
    cam->ResetCamZoom();
    cam->OnMoveCamera();
    cam->m_bCheckWorld = 1;
}

// Follows first and zooms second: CameraFollow resets the zoom, so the other order would lose the
// new one.
void CameraFocus(XSceneFrame& f, CXObj* obj) {
    CXRenderCamera* cam = f.camera;
    if (!cam || !obj) return;
    CameraFollow(f, obj);
    cam->SetCamZoom(PVRTVec3(0, -10, 50), obj);
    cam->SetCamZoomDelta(PVRTVec3(0, 0.1f, 0.1f));
    cam->m_bZoom = 1;
}

void CameraReturn(XSceneFrame& f, CXObj* obj) {
    // Does nothing if the camera has moved on to another target, so a late call cannot disturb
    // that view. The target itself is kept.
    if (f.camera && f.camera->m_pTarget.Get() == obj) f.camera->ResetCamZoom();
}

// Makes the home object the target, moved to the place of "from" if one is given. Without a home
// object the old target stays and just the zoom is reset.
void CameraHome(XSceneFrame& f, CXObj* from) {
    CXRenderCamera* cam = f.camera;
    if (!cam) return;
    if (CXObj* home = cam->m_pMainCamera[2].Get()) {
        if (from) home->m_vTransform = from->m_vTransform;
        cam->m_pTarget = home;
    }
    cam->ResetCamZoom();
    cam->OnMoveCamera();
}

// Turns a scripted unit into a runaway once one of its triggers holds. Until then it also keeps a
// unit that is not standing or walking from dropping below 1% HP.
void Flee(XSceneFrame& f, CXPlayer& u, const XFleeTest& t) {
    if (!IsLive(&u) || u.m_iFreezeTick != 0 || !u.m_bActive) return;
    if (!u.IsAnimationStandWalk(-1)) {
        // With a maximum of 5000 the floor is 50, so 30 HP goes back to 50. Below a maximum of 100
        // the floor is 0 and has no effect. A unit at 0 HP was turned away by IsLive, so none is
        // revived here.
        const int64_t floor = u.m_fHPMax / 100;
        if (u.m_fHP < floor) {
            u.m_fHP = floor;
            u.m_iHitCountTick = 0;
        }
        return;
    }
    const float baseX = f.pPlayerBase ? f.pPlayerBase->m_vCheckAreaPos : 0;
    // Any one trigger is enough: HP under the share, too close to the player's base, too old, or
    // the extra flag. With a share of 0.3 and a maximum of 10000, 2999 HP starts the flight and
    // 3000 does not.
    const bool due = static_cast<float>(u.m_fHP) < t.fShare * static_cast<float>(u.m_fHPMax) ||
                     u.m_vTransform.x - baseX < t.fDistance || u.m_iCurTick > t.iTickMax || t.bExtra;
    // Despite the name, a flying unit passes in the air too, unless bGroundOnly is set.
    const bool grounded = (!t.bGroundOnly && u.m_iFly != 0) || !u.IsJumpingAir(0);
    if (!due || !u.m_bAreaCheck || !grounded) return;
    u.m_bScriptStop = 1;
    // Doubles as the latch: the test above needs m_bAreaCheck, so clearing it keeps the flight
    // from starting again on the next frame.
    u.m_bAreaCheck = 0;
    // Sets the HP to the share, whichever trigger fired. A unit at 10000 that came too close drops
    // to 3000 at 0.3.
    u.m_fHP = static_cast<int64_t>(t.fShare * static_cast<float>(u.m_fHPMax));
    u.SetMotion(t.iMotion);
    u.SetFlip(0);
    u.m_fJumpSpeedUp = u.m_fJumpSpeedDown = 10;
    ClearAttack(u);
    u.m_vMoveDelta = PVRTVec3(10, 0, 0);
    // From here on IsEventUnit is false for this unit.
    u.m_iProduceKind2 = u.m_iProduceKind = 0;
    // ReleaseScenePlayer spares units that hold position, so this must be cleared for the runaway
    // to be removed once it is 1000 past the enemy base.
    u.m_bHoldPosition = 0;
    u.m_bSceneMove = 1;
    // Leaves the camera where the flight began instead of letting it chase the unit.
    if (f.camera && f.camera->m_pTarget.Get() == &u && f.camera->m_pMainCamera[2].Get() != &u) CameraHome(f, &u);
}

// Drops the attack in progress, its delays and the first target, so that nothing of it carries
// over into the flight.
void ClearAttack(CXPlayer& u) {
    u.m_iAttackMotion = 0;
    u.m_iAttackDelayDone = 0;
    u.m_iAttackDelayInit = 0;
    u.m_iAttackPause = 0;
    u.m_iAttackDelayAfter = 0;
    u.m_ppTarget[0].Reset();
}

// Carries out one timed action. RunSceneStage calls it on the exact frame, so most of the branches
// keep no flag of their own.
void RunFrameAction(CXGameUIStage& stage, XSceneFrame& f, const XFrameAction& a) {
    std::visit(Overload{
                   [&](const XComment& c) { CommentSetUp(f, c.bBanner); },
                   [&](const XShotLoad& s) { LoadShotBanks(f, s.iBanks); },
                   [&](const XHeroPreload& h) {
                       if (CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton)
                           for (int id : h.iHero)
                               if (id) play->CreateBattlePlayer(0, id, 0);
                   },
                   [&](const XPanel& p) { f.scene.SetBattleInformation(p.iLine); },
                   [&](const XPlainSupporter& s) {
                       if (auto* fx = ObjCast<CXFx>(stage.GameBattleCreateSupporter(c_iSupporterCall, 0))) {
                           fx->m_vFontColor.x = s.fDistance; // the supply box's drop point before the middle
                           fx->m_vTransform.y = 1098;
                           fx->m_vTransform.z = 620;
                       }
                   },
                   [&](const XSquadSupporter& s) {
                       if (auto* fx = ObjCast<CXFx>(stage.GameBattleCreateSupporter(c_iSupporterCall, 0))) {
                           // The vector doubles as storage: y and z carry the two hero numbers as
                           // floats, not speeds.
                           fx->m_vJumpSpeed = PVRTVec3(18, static_cast<float>(s.iHeroA), static_cast<float>(s.iHeroB));
                           fx->m_vTransform.y = 1228;
                           fx->m_vTransform.z = 620;
                           fx->m_iSpriteID = s.iValue; // the troop drop's start tick
                       }
                   },
                   [&](const XMissile&) { CreateStrike(f, c_XMissile); },
                   [&](const XBomb&) {
                       CXFx* bomb = CreateStrike(f, c_XBomb);
                       // No bomb is made when the player's base is gone, and the camera must then
                       // stay where it is.
                       if (!bomb) return;
                       CameraFollow(f, bomb);
                       if (auto* part = ObjCast<CXPlayer>(bomb->OnCreateID(0, nullptr))) {
                           // Both the current and the kept scale shrink to 0.4, so the two stay in
                           // step.
                           part->m_vScale = part->m_vScale * 0.4f;
                           part->m_vScaleKeep = part->m_vScaleKeep * 0.4f;
                       }
                   },
                   [&](const XGift& g) { HeroGift(stage, f, g.iHero); },
               },
               a);
}

// Carries out one step of a scripted stage on each frame. Steps that must act once rely on the
// flags and ticks tested in the functions called here.
void RunStep(CXGameUIStage& stage, XSceneFrame& f, const XStep& s) {
    std::visit(Overload{
                   [&](const XResize& r) { Resize(f, r); },
                   [&](const XBoss& b) { Boss(stage, f, b); },
                   [&](const XSpeaker& sp) { Speak(stage, f, sp); },
                   [&](const XFlee& fl) {
                       // Bit k stands for slot k: a mask of 5 makes slots 0 and 2 flee. Empty
                       // slots are skipped.
                       for (int k = 0; k < 8; ++k)
                           if (fl.iSlotMask & (1 << k))
                               if (auto* u = stage.m_pScenePlayers[k].As<CXPlayer>())
                                   Flee(f, *u, {fl.fShare, fl.fDistance, fl.iTickMax, fl.iMotion, false, false});
                   },
                   [&](const XRescue& r) { RunRescue(stage, f, r.fShare); },
                   [&](const XRelease&) { stage.ReleaseScenePlayer(f.pPlayerBase, f.pEnemyBase); },
                   [&](const XObjects&) { RunObjectRequest(stage, f, f.iIndex + 1); },
                   [&](const XSetPiece&) { RunSetPiece(stage, f, f.iIndex + 1); },
                   [&](const XCustom& c) { c.pfn(stage, f); },
               },
               s);
}

void RunRescue(CXGameUIStage& stage, XSceneFrame& f, float share) {
    CXPlayer* base = f.pPlayerBase;
    if (stage.m_bSceneRescueDone || !base) return;
    // Strictly below: at a share of 0.5 and a maximum of 1000, 499 HP calls the rescue and 500
    // does not.
    if (!(static_cast<float>(base->m_fHP) < share * static_cast<float>(base->m_fHPMax))) return;
    // Only the half-HP rescue lifts the base, from 499 back to 500 in that case; other shares
    // leave its HP as it is.
    if (share == 0.5f) base->m_fHP = base->m_fHPMax / 2;
    // Set before the object is created, so a failed creation is not tried again.
    stage.m_bSceneRescueDone = 1;
    CXObj* obj = f.w.fnCreateObj ? f.w.fnCreateObj(c_iRescueObject, -1) : nullptr;
    if (!obj) return;
    obj->m_vTransform = base->m_vTransform + PVRTVec3(200, 0, -0.05f);
    obj->m_vMoveDelta = PVRTVec3(10, -20, 0);
    if (auto* p = ObjCast<CXPlayer>(obj)) p->m_bJumpRequest = 0;
}

// Rebuilds the records from the stage's row on each call and asks for them with a chance of 100. A
// stage without a row changes nothing.
void RunObjectRequest(CXGameUIStage& stage, XSceneFrame& f, int iStage) {
    const XObjectRequest* r = FindObjectRequest(iStage);
    if (!r) return;
    // Records not named by the row must read as absent, so the whole array is cleared first.
    std::memset(static_cast<void*>(f.vParams), 0, sizeof f.vParams);
    for (const XObjectEntry& e : r->entries) {
        // iRecord is not checked here, so a row must stay within the size of vParams.
        XBoxMovingParams& p = f.vParams[e.iRecord];
        p.bPresent = 1;
        p.fScale = e.fScale;
        p.vOffset[0] = e.fOffsetX;
        p.fDepth = e.fDepth;
        if (e.bItem) {
            p.iItemID = 648;
            // Picks variant 0, 1 or 2, drawn anew on each call.
            p.iVariant = std::rand() % 3;
            p.vItemScale[0] = p.vItemScale[1] = p.vItemScale[2] = 0.8f;
        }
    }
    stage.SetBattleStageObjects(stage.m_iBackGndStageID, 100.0f, 0, f.vParams);
    // A share of 0 in the row means the stage has no rescue.
    if (r->fRescue > 0) RunRescue(stage, f, r->fRescue);
}

// Marks the first four records present and puts the stage's item in the last of them.
void RunSetPiece(CXGameUIStage& stage, XSceneFrame& f, int iStage) {
    // The sprite stage is 0 just for the call below, which takes it as its set, and goes to -1
    // afterwards. An early return added in between would leave it at 0.
    stage.m_iBackGndSpriteStage = 0;
    std::memset(static_cast<void*>(f.vParams), 0, sizeof f.vParams);
    for (int k = 0; k < 4; ++k) f.vParams[k].bPresent = 1;
    XBoxMovingParams& item = f.vParams[3];
    item.iItemID = GetSetPieceItem(iStage);
    item.iVariant = std::rand() % 3;
    item.vItemScale[0] = item.vItemScale[1] = item.vItemScale[2] = 0.8f;
    // Stage 250 alone shifts its item, by 200 in x; elsewhere the cleared offset of 0 stands.
    if (iStage == 250) {
        item.vOffset[0] = 200;
        item.fDepth = 0;
    }
    stage.SetBattleStageObjects(stage.m_iBackGndSpriteStage, 100.0f, 0, f.vParams);
    stage.m_iBackGndSpriteStage = -1;
}

} // namespace scene_script
