// The scene script's data: the case kind of every campaign stage, the object requests, the rows of the
// scripted stages, and the per-call state the actions share.
#pragma once

#include "stage/CXGameUIStage.h"

#include <cstdint>
#include <span>
#include <variant>

class CXGameUIScene;
class CXGameUIParams;
class CXObjManager;
class CXRenderCamera;
class CXPlayer;
struct XBattleWorld;

struct CXGameUIStage::XSceneFrame {
    XBattleWorld& w;
    CXGameUIScene& scene;
    CXGameUIParams& params;
    CXObjManager* objects = nullptr;
    CXRenderCamera* camera = nullptr;
    CXPlayer* pPlayerBase = nullptr;
    CXPlayer* pEnemyBase = nullptr;
    int iFrame = 0;
    int iIndex = 0;
    // The object-parameter array, zeroed at the start of every call.
    XBoxMovingParams vParams[128] = {};
};

namespace scene_script {

using XSceneFrame = CXGameUIStage::XSceneFrame;

constexpr int c_iStages = 400;

enum ESceneCase : uint8_t {
    CASE_NONE = 0,     // the default case: the load pass stores the index; no stage-type-2 step
    CASE_PLAIN_NOBASE, // the stage-type-2 step only, without the base test
    CASE_PLAIN,        // with both bases: the stage-type-2 step only
    CASE_SETPIECE,     // the set-piece object request, then the stage-type-2 step
    CASE_OBJECTS,      // a battle-object request by background set
    CASE_SCRIPTED,     // the stage's rows
    CASE_COUNT
};

// The case of a stage index; CASE_NONE outside 0..399.
ESceneCase GetSceneCase(int64_t iIndex);

// ---- Object requests ----
struct XObjectEntry {
    int iRecord;
    int bItem;      // record 3: item 648 with a random variant and item scale 0.8
    float fScale;   // 0: unchanged
    float fOffsetX; // offset (x, 0)
    float fDepth;
};
struct XObjectRequest {
    int iStage; // stage number
    std::span<const XObjectEntry> entries;
    float fRescue; // > 0: the rescue follows with that share
};
const XObjectRequest* FindObjectRequest(int iStage);
// The carried item of a set-piece stage's record 3 (648 or 649).
int GetSetPieceItem(int iStage);

// ---- Frame-keyed actions ----
struct XComment {
    int bBanner; // also marks the battle-start banner done
};
struct XShotLoad {
    int iBanks; // banks 0 .. iBanks - 1
};
struct XHeroPreload {
    int iHero[3]; // 0 ends the list
};
struct XPanel {
    int iLine;
};
struct XPlainSupporter {
    float fDistance;
};
struct XSquadSupporter {
    int iHeroA, iHeroB;
    int iValue;
};
struct XMissile {};
struct XBomb {};
struct XGift {
    int iHero;
};
using XFrameAction =
    std::variant<XComment, XShotLoad, XHeroPreload, XPanel, XPlainSupporter, XSquadSupporter, XMissile, XBomb, XGift>;
struct XTimed {
    int iFrame;
    XFrameAction action;
};

// ---- Steps of every frame ----
struct XResize {
    int iType[3]; // 0 ends the list
    int bSkipEvent;
    float fSize;
    int bSpeed; // the speed modifier is set to fSpeed
    float fSpeed;
    float fHP; // 0: HP unchanged
};
struct XBoss {
    int iType;
    float fScale;
    float fHP;
    int bTint;
};
// Who remembers the speaker and when it is forgotten.
enum ESpeakerForget : uint8_t { FORGET_NEVER, FORGET_ALWAYS, FORGET_IF_FOLLOWED };
struct XSpeaker {
    int iType;
    int iWave; // 0: no sound
    int iTick1, iTick2;
    int iLine;
    int bStepFlag; // remembered under m_bSceneStepDone, else m_bSceneTargetFound
    ESpeakerForget eForget;
    float fDepth; // set when remembered (0: unchanged)
    int bStrong;  // strong flag set when remembered
};
struct XFlee {
    int iSlotMask;
    float fShare;
    float fDistance;
    int iTickMax;
    int iMotion;
};
struct XRescue {
    float fShare;
};
struct XRelease {};
struct XObjects {};
struct XSetPiece {};
// What does not fit a row: a small function named by stage.
struct XCustom {
    void (*pfn)(CXGameUIStage& stage, XSceneFrame& f);
};
using XStep = std::variant<XResize, XBoss, XSpeaker, XFlee, XRescue, XRelease, XObjects, XSetPiece, XCustom>;

struct XScriptStage {
    int iStage;    // stage number
    int iGateHero; // non-zero: the frame actions run only while this hero's save word is 0
    std::span<const XTimed> timed;
    std::span<const XStep> steps;
};
const XScriptStage* FindScriptStage(int iStage);
std::span<const XScriptStage> GetScriptStages();

// ---- Actions (CXGameUIStage_SceneScriptActions.cpp) ----
void RunFrameAction(CXGameUIStage& stage, XSceneFrame& f, const XFrameAction& a);
void RunStep(CXGameUIStage& stage, XSceneFrame& f, const XStep& s);
void RunObjectRequest(CXGameUIStage& stage, XSceneFrame& f, int iStage);
void RunSetPiece(CXGameUIStage& stage, XSceneFrame& f, int iStage);
void RunRescue(CXGameUIStage& stage, XSceneFrame& f, float fShare);
int IsHeroOwned(int iHero);

} // namespace scene_script
