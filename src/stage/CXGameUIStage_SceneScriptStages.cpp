// Scripted stages whose moments do not fit a row: the flyers and scripted clear of 4 and 11, the story
// choreographies of 8, 47 and 75, the targets of 5, 29, 30, 32, 35, 160 and 170, the actors of 77, 90 and
// 100, the carriers of 114 and 152, the story start of 7 and the decorations of 26 and 36.
#include "constants/LayoutConstants.h"
#include "stage/SceneScriptActions.h"
#include "stage/SceneScriptStages.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXFx.h"
#include "render/CXRenderCamera.h"
#include "platform/Texture.h"
#include "render/CXTextureLoader.h"
#include "render/MyBitmap.h"
#include "render/XPartsModule.h"
#include "render/VXSPRITE.h"
#include "stage/CXGameUIScript.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"

#include <cstdlib>
#include <cstring>

namespace scene_script {

namespace {

using Button = CXGameUIBattleCreateButton;

constexpr float c_fGroundY = 1728;

// Does nothing when the scene has no script panel, so callers need no test of their own.
void SetScenePlaying(XSceneFrame& f, int value) {
    if (CXGameUIScript* panel = f.scene.m_pXGameUIScript) panel->m_bScenePlaying = value;
}

// Walks the group in the order Units gives it and stops at the first match. With bEventOnly set,
// live units of the type without the event flag are passed over. Returns null when nothing
// matches.
CXPlayer* FirstLive(XSceneFrame& f, int group, int type, bool bEventOnly) {
    for (CXPlayer* u : Units(f, group))
        if (IsLive(u) && u->m_iType == type && (!bEventOnly || IsEventUnit(*u))) return u;
    return nullptr;
}

// The first live event-flagged enemy of the type goes to slot 0; the search ends once a second one is
// seen. Returns the unit when it was newly taken.
CXPlayer* TakeEventTarget(CXGameUIStage& stage, XSceneFrame& f, int type) {
    // Once the flag is up the slot is left alone and callers get null for the rest of the stage.
    // Until then the search repeats on each call, so a unit that spawns late is still found.
    if (stage.m_bSceneTargetFound) return nullptr;
    int seen = 0;
    CXPlayer* taken = nullptr;
    for (CXPlayer* u : Units(f, 9)) {
        if (!IsLive(u) || u->m_iType != type || !IsEventUnit(*u)) continue;
        // The slot test makes the return value a one-time signal. The call that stores the unit
        // returns it, and later calls find it already in slot 0 and return null, so callers can
        // hang one-off setup on the result. If that unit dies before the flag is up, the next live
        // match replaces it and is returned in turn.
        if (++seen == 1 && stage.m_pScenePlayers[0].Get() != u) {
            stage.m_pScenePlayers[0] = u;
            taken = u;
        }
        if (seen >= 2) {
            stage.m_bSceneTargetFound = 1;
            break;
        }
    }
    return taken;
}

// Sets the running tick and its limit together. Callers start at 1 because 0 reads as "not held",
// which is how Choreography and Carrier use zero when they test or choose units.
void Hold(CXPlayer& u, int a, int b) {
    u.m_iFreezeTick = a;
    u.m_iFreezeTickMax = b;
}

void Hold2(CXPlayer& u, int a, int b) {
    u.m_iReflectHoldTick = a;
    u.m_iReflectHoldTicks = b;
}

// The area-check position has to move with x; otherwise it would still describe the spot the unit
// was created at.
void Place(CXPlayer& u, float x, float z) {
    u.m_vTransform = PVRTVec3(x, c_fGroundY, z);
    u.SetFlip(1);
    u.m_vCheckAreaPos = x;
}

// ---- Background flyers and scripted clear (4 and 11) ----

void PushEnemyBase(XSceneFrame& f) {
    // Moves the enemy base back by 1500 and keeps the values tied to its x in step. A base at 3000
    // goes to 4500, the check shift becomes -1500 and the battle area ends at 3750. The move is
    // relative, so a second call would push the base out again; RunFlyerStage calls it on frame 2
    // alone.
    CXPlayer* e = f.pEnemyBase;
    const float x = e->m_vTransform.x + 1500;
    e->m_vTransform.x = e->m_vCheckAreaPos = x;
    e->m_fCheckAreaShift = -1500;
    e->m_bAreaCheck = 0;
    f.scene.m_fBattleAreaMaxX = x - 750;
    CXGameUISingletons* names = CXGameUISingletons::ms_pSingleton;
    // Without the name table no object can be identified, so nothing is removed and the base stays
    // moved.
    for (CXPlayer* o : Units(f, 2))
        if (names && names->GetObjectNameID(o->m_szName) == 37) o->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
}

void ScriptedClear(CXGameUIStage& stage, XSceneFrame& f) {
    // The delay is both flag and counter: 0 means the field is not yet empty, any other value
    // counts calls since it was. Set to 1 at call N, it reads 30 at call N+30 and starts the stage
    // clear there. A clear or game over already under way is left as it is.
    if (stage.m_iSceneClearDelay != 0) {
        if (stage.m_iSceneClearDelay++ >= 30 && stage.m_iStageClearFrame == 0 && stage.m_iGameOverFrame == 0)
            stage.m_iStageClearFrame = 1;
        return;
    }
    int count = 0;
    // Stage entries with a remaining count stand for enemies still to come, so a gap between two
    // waves does not pass for an empty field.
    for (const Button* b : f.scene.m_vBattleUnitEnemy)
        if (b && b->m_iTypeBase == 1 && b->m_iType == Button::ID_TYPE_STAGE && b->m_iCount != 0) ++count;
    for (CXPlayer* u : Units(f, 9))
        if (IsLive(u)) ++count;
    // Overrides both counts: one live group 10 unit with m_bAttackTouch2 set ends the stage
    // however many enemies remain. It must stay after the two counting loops, or they would add to
    // the zero again.
    for (CXPlayer* u : Units(f, 10))
        if (IsLive(u) && u->m_bAttackTouch2) count = 0;
    // Before frame 91 an empty field is ignored, since units may not have appeared yet.
    if (count == 0 && f.iFrame >= 91) {
        stage.m_iSceneClearDelay = 1;
        stage.SetObjectMoveStop(1);
    }
}

void LoadSheet(XSceneFrame& f, const char* name) {
    _MyBitmap* bitmap = CXTextureLoader::Load(name, -1);
    if (!bitmap) return;
    auto* sheet = new VXSPRITE{};
    sheet->SetDefaults();
    sheet->Set(bitmap, 0);
    // A failed SDF call only leaves bLoaded unset; the sheet still joins the background list. It
    // is not deleted here, the scene's list holds the pointer from then on.
    if (CXTextureLoader::SDF(name, sheet, 0, 0)) sheet->bLoaded = 1;
    f.scene.m_vSpriteBackGnd.push_back(sheet);
}

void Flyers(CXGameUIStage& stage, XSceneFrame& f, bool bSheet) {
    if (stage.m_bStageObjectsPlaced) return;
    if (bSheet) LoadSheet(f, "backgnd03_05");
    // Raised before anything is created, so a failed creation is not retried on the next frame.
    stage.m_bStageObjectsPlaced = 1;
    // Start point is 2100 past the middle between the bases. With bases at 500 and 4500 the flyers
    // begin at 2500 + 2100 = 4600.
    const float x = (f.pPlayerBase->m_vTransform.x + f.pEnemyBase->m_vTransform.x) * 0.5f + 2100;
    static constexpr float kYZ[3][2] = {{1628, 600}, {1618, 550}, {1608, 650}};
    VXSPRITE* box = f.scene.SetLoadSpriteBox(4);
    CXFx* first = nullptr;
    for (int k = 0; k < 3; ++k) {
        auto* fx = f.w.fnCreateObj ? ObjCast<CXFx>(f.w.fnCreateObj(619, 2)) : nullptr;
        if (!fx) continue;
        if (box) fx->Create2D(box);
        fx->SetMotion(4);
        fx->m_vTransform = PVRTVec3(x, kYZ[k][0], kYZ[k][1]);
        if (k > 0) fx->m_iCostumeVariant = 1;
        fx->m_iFly = 1;
        fx->m_bSceneMove = 1;
        // Drawn into named values first because the order in which function arguments are
        // evaluated is not fixed; this way each draw feeds the same field on every build.
        const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
        // Speeds per axis: x from -11 to -4, y from -10 to -6, z one of -0.8, 0 or 0.8. A draw of
        // r1 with r1 % 8 = 5 gives x = -9.
        fx->m_vMoveDelta = PVRTVec3(static_cast<float>(-(r1 % 8) - 4), static_cast<float>(r2 % 5 - 10),
                                    static_cast<float>(r3 % 3 - 1) * 0.8f);
        // A start tick from -39 to 0 staggers the three flyers. The one that draws 0 has no wait,
        // so its m_bJumpTaken is set at once.
        fx->m_iAppearTick = -(r4 % 40);
        if (fx->m_iAppearTick == 0) fx->m_bJumpTaken = 1;
        fx->m_iDeleteTick = 0;
        fx->m_bHoldLastFrame = 1;
        fx->SetName("Fx_Map_Back03_05");
        if (!first) first = fx;
    }
    CameraFocus(f, first);
}

void RunFlyerStage(CXGameUIStage& stage, XSceneFrame& f, bool bStage4) {
    // Comes first so that the remaining steps of the same call already see the moved base.
    if (f.iFrame == 2) PushEnemyBase(f);
    ScriptedClear(stage, f);
    Flyers(stage, f, !bStage4);
    // Gives the camera once to the first live unit of group 10, whenever that unit turns up.
    if (!stage.m_bSceneStepDone) {
        if (CXPlayer* u = [&]() -> CXPlayer* {
                for (CXPlayer* p : Units(f, 10))
                    if (IsLive(p)) return p;
                return nullptr;
            }()) {
            CameraFocus(f, u);
            stage.m_bSceneStepDone = 1;
        }
    }
    if (!bStage4) return;
    // Stage 4 takes the unit to label from the camera's target, not from a scene slot. While the
    // camera looks at anything other than a live group 10 unit the step waits; the sign comes at
    // the unit's tick 29, and tick 59 resets the zoom and closes the step.
    if (!stage.m_bSceneEventDone && f.camera) {
        auto* u = f.camera->m_pTarget.As<CXPlayer>();
        if (IsLive(u) && u->m_iGroup == 10) {
            if (u->m_iCurTick == 29)
                if (CXFx* sign = SignBubble(f, u, "Go! Go!", 20, true)) {
                    sign->m_vScale = PVRTVec3(1, 1, 1);
                    sign->m_fFontSize = sign->m_fFontSizeInit = 33.0f;
                }
            if (u->m_iCurTick == 59) {
                f.camera->ResetCamZoom();
                stage.m_bSceneEventDone = 1;
            }
        }
    }
    // The exact tick test gives each of these units its holds once, shortly after it appears,
    // without a flag per unit. Event units are left out.
    for (CXPlayer* u : Units(f, 9))
        if (IsLive(u) && (u->m_iType == 144 || u->m_iType == 146) && !IsEventUnit(*u) && u->m_iCurTick == 3) {
            Hold(*u, 1, 300);
            Hold2(*u, 1, 600);
        }
}

// ---- Story choreography (8, 47, 75) ----

struct XChoreoActor {
    int iType;
    // Index into the stage's m_pScenePlayers. The three actors of one choreography need different
    // slots, or one would overwrite another.
    int iSlot;
    float fBehind; // x behind the enemy base; 0 with bPlace off
    float fDepth;
};
struct XChoreo {
    XChoreoActor a, c, b; // A, C and the speaking actor B
    float fScaleB;        // 0: unchanged
    int bPlace;
    // Comment lines spoken by B at frames 39, 69 and 119, in that order.
    int iLines[3];
    // When set, frame 149 zeroes the produce kinds and the spawn tag of A and C.
    int bClearFlags;
};

// Runs a scene against the stage's frame counter: casting on frame 2, B's three lines from 39 to
// 119, the "!!" of C and A at 129, and camera and panel handed back at 149. From 301 on, B is sent
// walking. The steps before that test exact frames, so a skipped frame would lose its step.
void Choreography(CXGameUIStage& stage, XSceneFrame& f, const XChoreo& k) {
    if (f.iFrame == 2) {
        const float ex = f.pEnemyBase->m_vTransform.x;
        for (CXPlayer* u : Units(f, 9)) {
            // Actors are recognised by type alone. If several units share a type, all are placed
            // and the last one keeps the slot.
            for (const XChoreoActor* actor : {&k.a, &k.c, &k.b}) {
                if (u->m_iType != actor->iType) continue;
                // In stage 8, with the enemy base at 5000, A and C stand at 4050 and B at 4400.
                if (k.bPlace) Place(*u, ex - actor->fBehind, actor->fDepth);
                stage.m_pScenePlayers[actor->iSlot] = u;
                // What follows is for the speaker alone: scale, release from the area check, the
                // camera and the panel's playing flag.
                if (actor != &k.b) continue;
                if (k.fScaleB != 0) u->m_vScale = PVRTVec3(k.fScaleB, k.fScaleB, k.fScaleB);
                u->m_bSceneMove = 1;
                u->m_bAreaCheck = 0;
                CameraFollow(f, u);
                SetScenePlaying(f, 1);
            }
        }
        // Outside the unit loop, so the comment table is loaded once and even when no actor was
        // found. The first line is due at frame 39.
        RunFrameAction(stage, f, XComment{1});
    }
    // Read from the slots again on each frame instead of being kept, because a unit may be gone by
    // then. Each use below tests for null.
    auto* a = stage.m_pScenePlayers[k.a.iSlot].As<CXPlayer>();
    auto* b = stage.m_pScenePlayers[k.b.iSlot].As<CXPlayer>();
    auto* c = stage.m_pScenePlayers[k.c.iSlot].As<CXPlayer>();
    if (b) {
        if (f.iFrame == 39) {
            PlacedTextBubble(f, b, k.iLines[0], 20);
            CameraFocus(f, b);
        }
        if (f.iFrame == 69) PlacedTextBubble(f, b, k.iLines[1], 20);
        if (f.iFrame == 119) PlacedTextBubble(f, b, k.iLines[2], 30);
    }
    if (f.iFrame == 129)
        for (CXPlayer* u : {c, a})
            if (u) SignBubble(f, u, "!!", 20, false);
    if (f.iFrame == 149) {
        CameraHome(f, nullptr);
        if (k.bClearFlags)
            for (CXPlayer* u : {a, c})
                if (u) u->m_iProduceKind2 = u->m_iProduceKind = u->m_iSpawnTag = 0;
        SetScenePlaying(f, 0);
    }
    if (f.iFrame < 301) return;
    for (CXObjLink& slot : stage.m_pScenePlayers) {
        auto* u = slot.As<CXPlayer>();
        if (!u || u->m_iType != k.b.iType || !IsLive(u) || !u->m_bActive || !u->IsAnimationStandWalk(-1)) continue;
        // Cleared ahead of the hold and movement test, so a B that is still held is already free
        // of the area check.
        u->m_bAreaCheck = 0;
        // Keeps the walk from being restarted on each frame: once the x speed is 10 this test
        // skips the unit, and it is sent off again only after it has come to rest.
        if (u->m_iFreezeTick != 0 || u->m_vMoveDelta.x != 0 || u->m_vMoveDelta.y != 0 || u->m_vMoveDelta.z != 0) continue;
        u->m_bScriptStop = 1;
        u->SetMotion(3);
        u->m_vMoveDelta = PVRTVec3(10, 0, 0);
        u->m_iFreezeTick = 0;
        u->SetFlip(0);
        u->m_iProduceKind2 = u->m_iProduceKind = 0;
        u->m_bHoldPosition = 0;
        u->m_bSceneMove = 1;
    }
}

constexpr XChoreo c_XChoreo8 = {{108, 3, 950, 540}, {109, 2, 950, 620}, {111, 4, 600, 599}, 1.25f, 1, {0, 1, 2}, 1};
// A scale of 1.0 is written to the unit, unlike the 0 of stage 75, which leaves its scale alone.
constexpr XChoreo c_XChoreo47 = {{109, 3, 1100, 540}, {117, 2, 1100, 660}, {127, 4, 600, 599}, 1.0f, 1, {7, 8, 9}, 0};
// With placing off, the positions and depths are not read, hence the zeros; the actors act from
// where they spawned.
constexpr XChoreo c_XChoreo75 = {{127, 3, 0, 0}, {117, 2, 0, 0}, {128, 4, 0, 0}, 0, 0, {10, 11, 12}, 0};

// A decorative unit or vehicle with its attack and collision set up.
CXPlayer* PlaceObject(XSceneFrame& f, int type, int motion, PVRTVec3 pos) {
    auto* p = f.w.fnCreateObj ? ObjCast<CXPlayer>(f.w.fnCreateObj(type, -1)) : nullptr;
    if (!p) return nullptr;
    p->m_vTransform = pos;
    p->SetMotion(motion);
    p->SetAttack();
    p->SetCollide();
    return p;
}

// The speaker of a row whose unit has been found elsewhere: bubble, sound and camera at t1, return at t2.
void SpeakAt(CXGameUIStage& stage, XSceneFrame& f, int slot, int line, int wave, int t1, int t2, bool bZoom) {
    // Both times are ticks of the unit itself, not frames of the stage, so a unit that spawns late
    // still speaks at the same point of its life. A wave of 0 plays no sound. With bZoom off the
    // camera follows instead of focusing, and the slot is given up at t2.
    auto* u = stage.m_pScenePlayers[slot].As<CXPlayer>();
    if (!u) return;
    if (u->m_iCurTick == t1) {
        if (wave) PlayWave(f, wave);
        TextBubble(f, u, line, 90);
        if (bZoom)
            CameraFocus(f, u);
        else
            CameraFollow(f, u);
    }
    if (u->m_iCurTick == t2) {
        // The slot is emptied first, but the local pointer still names the unit for the camera's
        // return.
        if (!bZoom) stage.m_pScenePlayers[slot].Reset();
        CameraReturn(f, u);
        if (!bZoom && f.camera) f.camera->OnMoveCamera();
    }
}

// Stages 77 and 90: the three variants of 160 to 162.
void TakeVariantActors(CXGameUIStage& stage, XSceneFrame& f) {
    // Takes the first unit of each type: 160 goes to slot 1 with costume +3, 161 to slot 2 with
    // +5, 162 to slot 0 with +1. The costume step is added, not assigned, so this must run once
    // per stage; the caller does it on frame 2.
    bool seen[3] = {};
    for (CXPlayer* u : Units(f, 9)) {
        const int k = u->m_iType - 160;
        if (k < 0 || k > 2 || seen[k]) continue;
        seen[k] = true;
        static constexpr int kSlot[3] = {1, 2, 0};
        static constexpr int kStep[3] = {3, 5, 1};
        stage.m_pScenePlayers[kSlot[k]] = u;
        u->m_iCostumeVariant += kStep[k];
        if (k == 1) SetScenePlaying(f, 1);
    }
}

// Works in two phases split by m_bSceneTargetFound. Before the flag, the event unit of type 191 is
// taken, held, lifted to the given height and fitted with a texture part. After it, newly spawned
// ground units are moved to the carrier and let go from there.
void Carrier(CXGameUIStage& stage, XSceneFrame& f, int variant, float height) {
    if (!stage.m_bSceneTargetFound) {
        VXSPRITE* texture = f.scene.SetLoadSpriteEnemyTexture(91, 86, variant);
        if (CXPlayer* u = TakeEventTarget(stage, f, 191)) {
            Hold(*u, 1, 900);
            SetHPRate(*u, 0.6f);
            u->m_fAir = height;
            if (texture && texture->pBitmap) {
                u->CreateModule(1);
                // The part is written only if the module array really came into being. The
                // replacement size is read from the texture, so it is set only when the bitmap has
                // one.
                if (u->m_pXModule && u->m_iModuleCount > 0) {
                    XPartsModule& part = u->m_pXModule[0];
                    part.vSrcPos = PVRTVec2(3.0f, 480.0f);
                    part.pBitmap = texture->pBitmap;
                    if (const plat::Texture* t = texture->pBitmap->pTexture)
                        part.vSrcReplaceSize = PVRTVec2(static_cast<float>(t->GetPixelWidth()),
                                                        static_cast<float>(t->GetPixelHeight()));
                }
            }
            CameraFollow(f, u);
        }
        return;
    }
    auto* carrier = stage.m_pScenePlayers[0].As<CXPlayer>();
    if (!IsLive(carrier)) return;
    // One live group 10 unit with a larger x than the carrier is enough to stop the drops for this
    // frame.
    for (CXPlayer* p : Units(f, 10))
        if (IsLive(p) && p->m_vTransform.x > carrier->m_vTransform.x) return;
    const int m = carrier->GetMotion();
    // Drops happen in the second half of each 20-tick cycle: at carrier tick 45 the remainder is 5
    // and nothing happens, at tick 52 it is 12 and units may drop.
    if ((m != 1 && m != 2 && m != 3 && m != 28) || carrier->m_iCurTick % 20 < 10) return;
    for (CXPlayer* u : Units(f, 9)) {
        // Tick 1 limits this to units that have just appeared, which also keeps a dropped unit
        // from being picked up again later.
        if (!IsLive(u) || IsEventUnit(*u) || u->m_fAir != 0 || u->m_iHoldState != 0 || u->m_iCurTick != 1) continue;
        if (u->m_vMoveDelta.x != 0 || u->m_vMoveDelta.y != 0 || u->m_vMoveDelta.z != 0) continue;
        if (carrier->m_vMoveDelta.x != 0 || carrier->m_vMoveDelta.y != 0) continue;
        u->m_vTransform.x = carrier->m_vTransform.x;
        // Starts the unit half the carrier's height away from its y. At height 200 and y 1728 the
        // unit begins at 1628.
        u->m_vTransform.y = carrier->m_vTransform.y - carrier->m_fAir * 0.5f;
        ClearAttack(*u);
        u->m_vMoveDelta = PVRTVec3(0, -6, 0);
        u->SetMotion(4);
        Hold(*u, 1, 90);
    }
}

// Stages 77 and 90: the variants taken on frame 2, then one of them speaks.
void VariantActorStage(CXGameUIStage& stage, XSceneFrame& f, bool bShots, int slot, int line) {
    // The variants must be in their slots before the speaker is read below. Shots and comment
    // table are loaded here too, so the timed rows of these two stages need not do it.
    if (f.iFrame == 2) {
        TakeVariantActors(stage, f);
        if (bShots) RunFrameAction(stage, f, XShotLoad{1});
        RunFrameAction(stage, f, XComment{1});
    }
    auto* u = stage.m_pScenePlayers[slot].As<CXPlayer>();
    if (!u) return;
    if (u->m_iCurTick == 39) {
        TextBubble(f, u, line, 90);
        CameraFocus(f, u);
    }
    if (u->m_iCurTick == 69) {
        CameraReturn(f, u);
        SetScenePlaying(f, 0);
    }
}

void EventSpeaker(CXGameUIStage& stage, XSceneFrame& f, int type, int wave) {
    // The return value is not needed: SpeakAt reads slot 0, which this call may just have filled.
    TakeEventTarget(stage, f, type);
    SpeakAt(stage, f, 0, 4, wave, 39, 89, false);
}

} // namespace

void RunStage4(CXGameUIStage& stage, XSceneFrame& f) { RunFlyerStage(stage, f, true); }
void RunStage11(CXGameUIStage& stage, XSceneFrame& f) { RunFlyerStage(stage, f, false); }

void RunStage5(CXGameUIStage& stage, XSceneFrame& f) {
    if (!stage.m_bSceneTargetFound) {
        for (CXPlayer* u : Units(f, 9)) {
            if (!IsLive(u) || u->m_iType != 115 || u->m_iProduceKind == 0 || u->m_bSceneScripted) continue;
            Button* match = nullptr;
            // Looks for an unused enemy entry of kind 55 to 57 for unit 115. The unit plays no
            // part in the conditions, so when no entry fits, no other unit could find one either;
            // the outer loop ends and the search resumes next frame.
            for (Button* e : f.scene.m_vBattleUnitEnemy)
                if (e && e->m_iTypeBase == 1 && (e->m_iType == 1 || e->m_iType == 2) && e->m_iKind >= 55 &&
                    e->m_iKind <= 57 && e->m_iState == 0 && e->m_iID == 115) {
                    match = e;
                    break;
                }
            if (!match) break;
            // Both sides of the pair are marked, the unit and the entry, so neither can be matched
            // again.
            u->m_bSceneScripted = 1;
            match->m_iState = 1;
            Strengthen(*u, 1.5f, 6.0f, 1);
            u->m_fSceneSpeed[0] = 50.0f;
            u->m_fSceneSpeed[1] = 100.0f;
            Hold(*u, 1, 300);
            Hold2(*u, 1, 300);
            u->m_bHoldPosition = 1;
            u->m_iHoldPositionTick = 120;
            u->m_bPowerState1 = u->m_bPowerState2 = u->m_bPowerState5 = 1;
            u->m_iActionState = u->m_iActionCount = u->m_iActionTick = 0;
            // Attack actions are numbered from 10, so a unit with three attacks has 10, 11 and 12
            // reset.
            for (int j = 0; j < u->GetAttackCount(); ++j) u->ResetAttackAction(10 + j);
            stage.m_bSceneTargetFound = 1;
            break;
        }
    }
    RunStep(stage, f, XResize{{125, 115, 0}, 1, 0.8f, 1, -0.2f, 0.8f});
    // After the player's base has been hit, refills the cooldown of the skill entries with ID 2.
    // The flag rises only when something was refilled; if the skill is full at that moment, the
    // refill stays available for later.
    if (stage.m_bSceneStepDone || !f.w.bPlayerBaseHit) return;
    for (Button* b : f.scene.m_vBattleUnitPlayer) {
        if (!b || b->m_iTypeBase != 0 || b->m_iType != Button::ID_TYPE_SKILL || b->m_iID != 2) continue;
        if (b->m_XCoolTime.fHP >= b->m_XCoolTime.fFullHP) continue;
        b->m_XCoolTime.fHP = b->m_XCoolTime.fFullHP;
        stage.m_bSceneStepDone = 1;
    }
}

void RunStage7(CXGameUIStage& stage, XSceneFrame& f) {
    // Two flags guard the story: the stage's own allows one attempt, and m_bStoryShown in the
    // shared singleton skips it if it was shown before. The battle is halted only when
    // LoadSceneStory returns 0, but the story counts as shown in either case.
    if (stage.m_bSceneEventDone) return;
    stage.m_bSceneEventDone = 1;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!data || data->m_bStoryShown) return;
    CXGameUIScript* panel = f.scene.m_pXGameUIScript;
    if (panel && panel->LoadSceneStory() == 0) f.scene.m_bBattleRunning = 0;
    data->m_bStoryShown = 1;
}

void RunStage8(CXGameUIStage& stage, XSceneFrame& f) {
    Choreography(stage, f, c_XChoreo8);
    // The table gives stage 8 this custom step and no release step, so the release is called from
    // here, after the choreography has used the slots.
    stage.ReleaseScenePlayer(f.pPlayerBase, f.pEnemyBase);
    if (stage.m_bStageObjectsPlaced) return;
    stage.m_bStageObjectsPlaced = 1;
    const float mid = (f.pPlayerBase->m_vTransform.x + f.pEnemyBase->m_vTransform.x) * 0.5f;
    PlaceObject(f, 448, 0, PVRTVec3(mid, c_fGroundY, 601));
    if (CXPlayer* v = PlaceObject(f, 448, 1, PVRTVec3(mid - 400, c_fGroundY, 630))) v->SetFlip(1);
}

void RunStage47(CXGameUIStage& stage, XSceneFrame& f) {
    Choreography(stage, f, c_XChoreo47);
    if (stage.m_bSceneTargetFound) return;
    if (CXPlayer* u = FirstLive(f, 9, 224, true)) {
        CameraFollow(f, u);
        stage.m_bSceneTargetFound = 1;
    }
}

void RunStage75(CXGameUIStage& stage, XSceneFrame& f) { Choreography(stage, f, c_XChoreo75); }

void RunStage26(CXGameUIStage& stage, XSceneFrame& f) {
    // The background stage is 0 just for the call below and goes back to -1 afterwards. The
    // parameter table is cleared first so that entry 3 is the one object marked present.
    stage.m_iBackGndSpriteStage = 0;
    std::memset(static_cast<void*>(f.vParams), 0, sizeof f.vParams);
    f.vParams[3].bPresent = 1;
    stage.SetBattleStageObjects(0, 100.0f, 0, f.vParams);
    stage.m_iBackGndSpriteStage = -1;
}

void RunStage29(CXGameUIStage& stage, XSceneFrame& f) {
    CXPlayer* base = f.pPlayerBase;
    // Current and maximum HP grow together so the ratio stays the same: 1000 of 1000 becomes 3000
    // of 3000. The factor would compound if applied on more than one frame.
    if (f.iFrame == 2) {
        base->m_fHPMax *= 3;
        base->m_fHP *= 3;
    }
    if (CXPlayer* u = TakeEventTarget(stage, f, 2)) {
        Hold(*u, 1, 900);
        Hold2(*u, 1, 900);
        u->m_fGuardRange = u->m_fHoldRange = 100.0f;
        CameraFollow(f, u);
    }
    auto* u = stage.m_pScenePlayers[0].As<CXPlayer>();
    if (!u) return;
    if (u->m_iCurTick == 89) {
        SignBubble(f, u, "...", 20, true);
        CameraFocus(f, u);
    }
    if (u->m_iCurTick == 119) CameraReturn(f, u);
    // Remembered before Flee runs, because only a comparison with the state afterwards shows that
    // the unit was let go in this very frame. That change brings up the "!!" once.
    const bool wasBound = u->m_bAreaCheck != 0;
    // Strictly below half: a base with a maximum of 3000 counts from just under 1500.
    const bool halfDown = static_cast<float>(base->m_fHP) < 0.5f * static_cast<float>(base->m_fHPMax);
    Flee(f, *u, {0.3f, 700, 6000, 3, halfDown, true});
    if (wasBound && !u->m_bAreaCheck) SignBubble(f, u, "!!", 90, true);
}

void RunStage30(CXGameUIStage& stage, XSceneFrame& f) {
    if (stage.m_bSceneTargetFound) return;
    for (CXPlayer* u : Units(f, 9)) {
        // Picks its unit by the same rules as stage 5, but needs no matching enemy entry.
        if (!IsLive(u) || u->m_iType != 115 || u->m_iProduceKind == 0 || u->m_bSceneScripted) continue;
        Strengthen(*u, 1.5f, 5.0f, 1);
        u->m_fSceneSpeed[0] = 0.5f;
        u->m_fSceneSpeed[1] = 1.0f;
        u->m_bSceneScripted = 1;
        stage.m_bSceneTargetFound = 1;
        return;
    }
}

void RunStage32(CXGameUIStage& stage, XSceneFrame& f) {
    // The flag keeps Strengthen from being applied again each frame. It also means that the slot
    // stays empty once tick 69 has reset it.
    if (!stage.m_bSceneStepDone)
        for (CXPlayer* u : Units(f, 9))
            if (u->m_iType == 119) {
                stage.m_pScenePlayers[0] = u;
                Strengthen(*u, 1.5f, 2.5f, 1);
                stage.m_bSceneStepDone = 1;
                break;
            }
    auto* u = stage.m_pScenePlayers[0].As<CXPlayer>();
    if (!u) return;
    if (u->m_iCurTick == 39) {
        TextBubble(f, u, 5, 90);
        CameraFocus(f, u);
    }
    if (u->m_iCurTick == 69) {
        stage.m_pScenePlayers[0].Reset();
        CameraReturn(f, u);
    }
}

void RunStage35(CXGameUIStage& stage, XSceneFrame& f) {
    if (stage.m_bSceneStepDone) return;
    for (CXPlayer* u : Units(f, 9)) {
        // A unit younger than three ticks is passed over and looked at again next frame, so the
        // step flag must not be set before this test.
        if (u->m_iType != 117 || u->m_iCurTick < 3) continue;
        stage.m_pScenePlayers[0] = u;
        Strengthen(*u, 1.2f, 2.5f, 1);
        // The collision box and the effects of type 622 owned by this unit grow by the same 1.2.
        // The kept scale is multiplied along with the current one so the two still agree.
        u->m_vCollide = u->m_vCollide * 1.2f;
        for (CXPlayer* fx : Units(f, 13))
            if (fx->m_iType == 622 && fx->GetOwner() == u) {
                fx->m_vScale = fx->m_vScale * 1.2f;
                fx->m_vScaleKeep = fx->m_vScaleKeep * 1.2f;
            }
        stage.m_bSceneStepDone = 1;
        return;
    }
}

void RunStage36(CXGameUIStage& stage, XSceneFrame& f) {
    if (stage.m_bStageObjectsPlaced) return;
    stage.m_bStageObjectsPlaced = 1;
    for (float x : {2000.0f, 2300.0f, 2600.0f}) {
        // Depth is random in whole units within the battle band: with a band of 10 and 60 it runs
        // from 610 to 669. The band's second value must be at least 1, since it is the divisor.
        const float z = 600 + c_vBattleBand.x + static_cast<float>(std::rand() % static_cast<int>(c_vBattleBand.y));
        if (CXPlayer* p = PlaceObject(f, 443, 0, PVRTVec3(x, c_fGroundY, z))) p->m_fHPMax = p->m_fHP = 100;
    }
}

// Slot 0 holds the unit of type 162, so that one speaks here; stage 90 names slot 2 and thereby
// type 161.
void RunStage77(CXGameUIStage& stage, XSceneFrame& f) { VariantActorStage(stage, f, false, 0, 13); }
void RunStage90(CXGameUIStage& stage, XSceneFrame& f) { VariantActorStage(stage, f, true, 2, 15); }

void RunStage100(CXGameUIStage& stage, XSceneFrame& f) {
    // Used as a counter here, not as a flag: each unit taken adds one, and the search stops at
    // two. Type 149 goes to slot 0 and 111 to slot 1.
    if (stage.m_bSceneTargetFound <= 1) {
        if (!stage.m_pScenePlayers[0].Get())
            if (CXPlayer* u = FirstLive(f, 9, 149, false)) {
                stage.m_pScenePlayers[0] = u;
                ++stage.m_bSceneTargetFound;
            }
        // The count is tested again because the step above may just have raised it to two.
        if (!stage.m_pScenePlayers[1].Get() && stage.m_bSceneTargetFound <= 1)
            if (CXPlayer* u = FirstLive(f, 9, 111, false)) {
                stage.m_pScenePlayers[1] = u;
                u->m_iHitCountTick = 0;
                ++stage.m_bSceneTargetFound;
            }
    }
    for (int k = 0; k < 2; ++k) {
        auto* u = stage.m_pScenePlayers[k].As<CXPlayer>();
        if (!u) continue;
        if (u->m_iCurTick == 89) {
            TextBubble(f, u, u->m_iType == 111 ? 16 : 5, 90);
            CameraFocus(f, u);
        }
        // Only type 149 gives up its slot and returns the camera; type 111 stays in its slot for
        // the steps that follow in the table row.
        if (u->m_iCurTick == 119 && u->m_iType == 149) {
            stage.m_pScenePlayers[k].Reset();
            CameraReturn(f, u);
        }
    }
}

// The height also sets the drop point: units start 100 from the carrier's y here and 80 in stage
// 152.
void RunStage114(CXGameUIStage& stage, XSceneFrame& f) { Carrier(stage, f, 1, 200.0f); }
void RunStage152(CXGameUIStage& stage, XSceneFrame& f) { Carrier(stage, f, 2, 160.0f); }
void RunStage160(CXGameUIStage& stage, XSceneFrame& f) { EventSpeaker(stage, f, 185, 79); }
void RunStage170(CXGameUIStage& stage, XSceneFrame& f) { EventSpeaker(stage, f, 122, 80); }

} // namespace scene_script
