// The battle's scene panel: the story, game-map and dialogue cut scenes, the two side stop flags, the
// lobby notice counters and a few helpers of other subsystems. Every scene runs in the draw step.
#pragma once

#include "render/PVRTVec.h"
#include "render/XRenderDESC.h"

#include <cstdint>
#include <string>

struct CXButton;
struct VXSPRITE;

// Path points of a game-map layout in screen units (x, y, depth).
struct XSceneMapLayout {
    PVRTVec3 vPoint[3];
};

class CXGameUIScript {
public:
    CXGameUIScript();
    virtual ~CXGameUIScript();
    CXGameUIScript(const CXGameUIScript&) = delete;
    CXGameUIScript& operator=(const CXGameUIScript&) = delete;

    // Frame steps: the update only counts; every scene, input included, runs in the draw.
    void OnTransform();
    void OnRender2D();
    void OnMove() { OnMoveBossScript(); }
    void OnCheck();
    void OnDraw();
    void Initialize() {}
    void OnMoveSceneScript() {}
    void ReleaseBackGnd() {}
    void DeleteScenePlayer() {}
    void SetSceneScript() {}

    // Cut scenes the stage's scene script starts: 0 when the scene has just started, non-zero when
    // there is nothing to start.
    int LoadSceneStory();
    int LoadSceneGameMap();
    void OnDrawSceneStory();
    void OnDrawSceneGameMap();
    // 1 while the dialogue runs (the map then shows only its picture).
    int DrawSceneDialogue();

    // Boss script and sign texts: nothing in the game starts them.
    void SetScenePlayer();
    void OnMoveBossScript();
    void OnDrawBossScript();
    void ResetScenePlayer();
    void OnCreateBossHP();
    void OnDrawGameSignScript();

    // The move-stop value of every live unit: player units first, then enemy units.
    void SetMoveStopPlayers(int stop);
    // "%09lld_%lld_%s.txt" of the score, the clock in milliseconds and the user id.
    static std::string GetRankingsScoreMillisUUID(int64_t score, const std::string& userID);
    // The owned hero of the greatest levelled HP (the earlier hero on a tie): its type index 0..61
    // and its level; 0 and 0 without an owned hero.
    static void GetBattleHeroLvMax(int& heroIndex, int& level);
    // Offset of the descriptor's frame's tool point from the motion's first frame; out stays as it is
    // without the sprite, its motions or the motion's frames.
    static void SetHitPosFromTools(PVRTVec3& out, VXSPRITE* sprite, XRenderDESC desc, PVRTVec3 scale);

    // Members in their order; all zero after construction unless noted.
    int64_t m_fDrawCount = 0;
    std::string m_strBossText;
    int m_bBossTouch = 0;
    // The sides are held until the battle's opening has finished (1 after construction). The UI
    // scene and the overlays know the pair as the intro pair, enemy first.
    int m_bIntro[2] = {1, 1};
    int& m_bStopEnemy = m_bIntro[0];
    int& m_bStopPlayer = m_bIntro[1];
    int m_iDeckLockNotice = 0; // times the deck bar's clear notice was shown in this battle
    int m_iBossScriptTick = 0;
    PVRTVec3 m_vAnimationHold;
    int m_bBossScenePlayer = 0;
    int m_bStoryScene = 0;
    int m_iStoryEnd = 0;
    int m_iPageTick = 0;
    int m_iTyped = 0;
    int m_iPageHold = 0;
    int m_iPage = 0;
    int m_iTouchHold = 0; // story: a held touch; game map: the automatic-exit counter
    int m_bMapScene = 0;
    int m_iMapTick = 0;
    int m_iMapAfterPath = 0;
    int m_iPathStep1 = 0;
    int m_iPathStep2 = 0;
    int m_iSceneExit = 0; // shared by the story and the map; never reset, so each plays once a view
    int m_iMapSheet = 0;
    int m_bMapSceneForced = 0;
    int m_bMapSceneOff = 0;
    int m_iMapLayout = 0;
    int m_iMapFrame = 0;
    PVRTVec3 m_vMapPan;
    PVRTVec3 m_vMapZoom;
    XSceneMapLayout* m_pMapPath = nullptr;
    int m_bSignScript = 0;
    int m_iSignText = 0;
    int m_iSignFadeIn = 0;
    int m_iSignFadeOut = 0;
    int m_iDialogue = 0;
    int m_iDialogueTick = 0;
    int m_iDialogueEnd = 0;
    int m_bDialogueTouchEnd = 0;
    int m_bDialogueHeld = 0;
    int m_iLobbyNotice[5] = {};
    CXButton* m_pSceneButtons = nullptr;

    // The battle set-up raises the intro pair; the HUD slide-in clears it with two further words.
    int m_iIntroWords[2] = {};
    int m_bScenePlaying = 0;
    void ResetIntro() { m_bIntro[0] = m_bIntro[1] = m_iIntroWords[0] = m_iIntroWords[1] = 0; }

    // UI sheet slots and text tables of the scenes.
    static constexpr int c_iSheetStory = 76;
    static constexpr int c_iSheetMapA = 77;
    static constexpr int c_iSheetMapB = 78;
    static constexpr int c_iSheetDialogue = 79;
    static constexpr int c_iSheetDialogueMarker = 80;
    static constexpr int c_iTextStory = 47;
    static constexpr int c_iTextInformation = 44;
    static constexpr int c_iTextDialogue = 45;
    static constexpr int c_iTextHeroName = 65;
    // The pause menu's deck hint of the hero panel was shown (0 at creation).
    int m_iDeckHintCount = 0;

private:
    // One typewriter step over a line of the given length: the hold starts once the line is complete
    // and turns the page 180 frames later. False in the frame in which the page turned.
    bool StepTypewriter(int length);
    // The held-touch fast-forward shared by the story and the dialogue.
    void FastForward(bool bStoryEnd);
    void FinishStory();
    void FinishGameMap();
};

// A second panel kind; nothing creates it.
class CXGameUIUpgrade {
public:
    virtual ~CXGameUIUpgrade() = default;
    void OnTransform() {}
    void OnMove() {}
    void OnRender2D() { ++m_fDrawCount; }
    void OnDraw() {}

    int64_t m_fDrawCount = 0;
    float m_fScale = 1.0f;
    float m_fAlpha = 0.0f;
    float m_fDelta = 0.0f;
};
