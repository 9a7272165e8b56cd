// What the battle world reads from the scene, the stage, the parameter block and the save records.
#pragma once

#include "battle/core/CXObjLink.h"
#include "render/PVRTVec.h"

#include <functional>
#include <vector>

class CXObj;
struct VXSPRITE;
struct XStatePlayer;

// One record per battle, owned by whoever builds the battle (the scene and stage code fill it; tests set it
// directly). The object manager, the render camera, the map loader and the world objects all read the same
// record, so the values they branch on cannot disagree within a frame.
struct XBattleWorld {
    // Parameter block.
    int iGameMode = 0;  // 0 campaign .. 8 ranking duel
    int iStageType = 0; // 1 countdown, 5 survive timer, 10 destroy listed units, 12 special stage
    float fBattleAreaPosMaxX = 0;
    float fBattleAreaPosMaxX2 = 0; // the battle-area value stored after it
    int bWideFrame = 0;
    float fBaseOffsetX = 0; // shift of a second base placed by a spawner

    // Data singleton and save records.
    int bSavedWave = 0;
    int iBattleship = 0;    // battleship record: the chosen battleship, 0-based
    int bAutoToggle = 0;    // game record byte 52
    int bVibrateOff = 0;    // options record: device vibration switched off
    int bLowModulesOff = 0; // options-extension flag of the units' low-line module rule
    int iHeroRowBase = 0;   // first word of the game record (spawner mode 0)

    // Scene.
    int bWorldRun = 1;    // the world updates at all
    int bBattleRun = 1;   // the battle runs (scrolling backgrounds move only then)
    int bBattleUnits = 0; // units-present flag, kept by the object manager
    int iBattleUnitsLinger = 0;
    int bPulse = 0;
    int iPlayerUnitCount = 0, iEnemyUnitCount = 0, iShotCount = 0, iEffectCount = 0;
    int iPlayerSubCount[3] = {}, iEnemySubCount[3] = {}; // invincible suits, buster suits 2/3, shadow suits
    int iFrameCounter[4] = {};                           // further per-frame counters cleared by the update
    int iPlayerUnitLimit = 0, iEnemyUnitLimit = 0;
    int iBattleFrame = 0;
    int iMapCameraHold = 0; // map-camera extra hold
    int iMapCameraDrag = 0; // map-camera drag counter
    int bPreload = 0;       // the reload pass: only the factory calls of the map set-up run
    int bPlaced = 0;        // cameras already placed: the map set-up makes none
    int iEnemiesTotal = 0;
    CXObjLink pPlayerBase, pEnemyBase; // the first base of each side
    CXObjLink pLeader;                 // the leading object (may be empty)
    CXObjLink pSecondBase;
    float fEnemyBaseX = 5020;

    // Battle UI and joystick.
    int bBattleUI = 0;
    int iJoyIdle = 0;
    CXObjLink pJoyControl; // the unit the joystick steers

    // Stage.
    int iStageOwnType = 0;  // the stage's own stage type
    int iStageEnd[2] = {};  // the two end words of IsGameStageEnd
    int bCameraAreaMax = 0; // IsCameraAreaMax
    int iEnemyBaseKind = 0; // set by the stage loader from the stage table
    int iPlayerBattleship = 0;
    PVRTVec3 vPlayerBasePos; // the stage keeps the player base position
    int iMapWord = 0;
    int bNoTint = 0;
    PVRTVec3 vLight; // the stage's light colour
    int iBackGndStageID = 0;
    float fBaseY = 0, fBaseS = 0;           // vertical base value and the second stage value of vertical wraps
    std::vector<VXSPRITE*> vBackGndSprites; // the stage's loaded background sprites (not owned)

    // Hooks into subsystems that are built elsewhere; empty hooks answer "nothing".
    std::function<int()> fnBattleUnitTotal;
    // The factory: makes an object of that type (and group, -1 = the type's own), queues it, returns it.
    std::function<CXObj*(int iType, int iGroup)> fnCreateObj;
    // A stat row by table (0 heroes, 1 enemies) and id; the row's own id goes to *piRowID. Null when missing.
    std::function<XStatePlayer*(int iTable, int iID, int* piRowID)> fnGetXState;
    // Has the type a battleship that the player can not own (IsBattleshipTypeHasNot).
    std::function<bool(int iType)> fnBattleshipHasNot;
    // The sound call of CXObj::SetPlayWave: (wave, copy limit, 0, volume).
    std::function<void(int iWave, int iLimit, int iFlag, float fVolume)> fnPlayWave;
    // The joystick's reset when manual control of a hero ends (drag offsets, release timer, buttons).
    std::function<void()> fnResetJoystick;
    // Device vibration for that many seconds.
    std::function<void(float fSeconds)> fnVibrate;
};
