// Shared steps of the scene script's actions and stage functions.
#pragma once

#include "render/PVRTVec.h"
#include "stage/SceneScriptRows.h"

#include <string>
#include <vector>

class CXFx;
class CXObj;
class CXPlayer;

namespace scene_script {

// The tint of boss variants (a unit buff of the stage records uses it too).
constexpr PVRTVec4 c_vSceneTint{0.25f, 0.2f, 0.1f, 0.35f};

// A copy of an object group's actors (the actions may add or remove objects while walking).
std::vector<CXPlayer*> Units(XSceneFrame& f, int group);
bool IsLive(const CXPlayer* p);
// Spawned or held by an event button.
bool IsEventUnit(const CXPlayer& u);
// Maximum HP times rate (truncated), and HP set to it.
void SetHPRate(CXPlayer& u, float rate);
// Scale, size, HP, speeds 0, strong flag, colour mode 2 and (bTint) the boss tint.
void Strengthen(CXPlayer& u, float scale, float hp, int bTint);
CXFx* CreateEffect(XSceneFrame& f, CXObj* pOwner);
void PlayWave(XSceneFrame& f, int wave);
std::string CommentLine(int line);
// The text bubble attached to a speaking unit, and the one placed once over an actor.
CXFx* TextBubble(XSceneFrame& f, CXPlayer* unit, int line, int frames);
CXFx* PlacedTextBubble(XSceneFrame& f, CXPlayer* actor, int line, int frames);
CXFx* SignBubble(XSceneFrame& f, CXPlayer* actor, const char* text, int frames, bool bAttached);
// The camera follows an object (no zoom); the focus adds the zoom; the return drops the zoom when the
// camera still follows obj; home hands the camera back to its default target at from's position.
void CameraFollow(XSceneFrame& f, CXObj* obj);
void CameraFocus(XSceneFrame& f, CXObj* obj);
void CameraReturn(XSceneFrame& f, CXObj* obj);
void CameraHome(XSceneFrame& f, CXObj* from);
struct XFleeTest {
    float fShare;
    float fDistance;
    int iTickMax;
    int iMotion;
    bool bExtra; // a further reason to turn (stage 29: the player base below half)
    bool bGroundOnly; // a flying actor does not count as on the ground
};
// The flee rule for one remembered actor.
void Flee(XSceneFrame& f, CXPlayer& u, const XFleeTest& t);
void ClearAttack(CXPlayer& u);

} // namespace scene_script
