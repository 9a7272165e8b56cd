// The map scene's two-speaker dialogue, and the boss caption and sign texts that nothing starts.
#include "stage/CXGameUIScript.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "render/VXSPRITE.h"
#include "shell/CXButton.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "ui/battle/CXGameUI.h"
#include "stage/CXGameUIStage.h"
#include "stage/ScenePanelAccess.h"
#include "stage/StageEndAccess.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

using namespace scene_panel;

namespace {

// Portrait, plate and name of the two speakers of dialogues 1 to 6 (frames of motions 1-4, name lines).
struct XDialogueSpeakers {
    // The frames index motions 1 and 3 (left) or 2 and 4 (right), so one number selects both the
    // portrait and the plate of a speaker.
    int iLeftFrame, iRightFrame;
    int iLeftName, iRightName;
};
constexpr XDialogueSpeakers c_XDialogues[6] = {
    {0, 2, 17, 18}, {0, 2, 17, 18}, {1, 0, 21, 17}, {1, 0, 21, 17}, {2, 1, 18, 21}, {2, 1, 18, 21},
};

const PVRTVec3 c_vSpeaking(1.0f, 0.867f, 0.475f);
const PVRTVec3 c_vWhite(1, 1, 1);
constexpr int c_iFontPlain = -997; // the system font without outline

// All pieces are drawn at the same anchor (568, 640), so what tells them apart on screen is the
// motion and frame alone. A sheet that is not loaded draws nothing.
void DrawDialogueSheet(int iSheet, int iMotion, int iFrame, bool bDimmed = false) {
    VXSPRITE* sheet = GetSheet(iSheet);
    if (!sheet) return;
    XRenderDESC desc;
    desc.iCurMotion = iMotion;
    desc.iCurFrame = iFrame;
    if (bDimmed) {
        desc.iBlend = 2;
        desc.vColor = PVRTVec4(0.5f, 0.5f, 0.5f, 1);
    }
    CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(568, 640, 0), PVRTVec3(), PVRTVec3(1, 1, 1), &desc);
}

// size() counts bytes, so a name in a multi-byte encoding drops to the smaller size 36 with fewer
// than 11 characters.
void DrawName(int iLine, float x, bool bSpeaking) {
    const std::string name = stage_end::Text(CXGameUIScript::c_iTextHeroName, iLine);
    DrawStyledText(c_iFontPlain, name, PVRTVec2(x, 606), name.size() > 10 ? 36 : 40, bSpeaking ? c_vSpeaking : c_vWhite,
                   1, 1, XTextStyle{});
}

// Null when any link of the chain is missing, so callers test the result before use.
CXGameUIManager* Hub() {
    CXRenderBattleUI* host = stage_end::Host();
    return host && host->m_pXGameUI ? host->m_pXGameUI->m_pXGameUIManager : nullptr;
}

} // namespace

// Returns 1 while the dialogue holds the map scene: OnDrawSceneGameMap then stops early, so its
// path, touches and tick stand still. Returns 0 without a dialogue or its sheet, and on the frame
// the dialogue ends.
int CXGameUIScript::DrawSceneDialogue() {
    if (m_iDialogue == 0 || !GetSheet(c_iSheetDialogue)) return 0;
    const int V = m_iPageTick, p = m_iPage;
    const XDialogueSpeakers* who = m_iDialogue >= 1 && m_iDialogue <= 6 ? &c_XDialogues[m_iDialogue - 1] : nullptr;
    // c is one past the dialogue's last page. Each dialogue owns two pages: dialogue 3 starts at
    // page 4 in LoadSceneGameMap, has c = 6 and ends with page 5.
    const int c = who ? 2 * m_iDialogue : 2;
    // Even pages belong to the left speaker and odd pages to the right one. This holds because the
    // start page is always even.
    const bool rightSpeaks = p % 2 != 0;

    if (who) {
        DrawDialogueSheet(c_iSheetDialogue, 1, who->iLeftFrame, V >= 11 && rightSpeaks);
        DrawDialogueSheet(c_iSheetDialogue, 2, who->iRightFrame, V >= 11 && !rightSpeaks);
    }
    DrawDialogueSheet(c_iSheetDialogue, 0, 0);
    if (who) {
        DrawDialogueSheet(c_iSheetDialogue, 3, who->iLeftFrame);
        DrawDialogueSheet(c_iSheetDialogue, 4, who->iRightFrame);
        DrawName(who->iLeftName, 110, !rightSpeaks);
        DrawName(who->iRightName, 1030, rightSpeaks);
    }
    if (m_iTyped != 0) DrawDialogueSheet(c_iSheetDialogue, 0, rightSpeaks ? 2 : 1);
    // Ticks 0 to 10 show only the box and the speakers; typing and dimming start at tick 11.
    if (V < 11) {
        ++m_iPageTick;
        return 1;
    }

    const std::string line = stage_end::Text(c_iTextDialogue, std::min(p, c - 1));
    // This may move m_iPage on. The rest of the frame still uses the old p, and shown is false so
    // that the finished line is not drawn again with a reset count.
    const bool shown = StepTypewriter(CXSystemFilesText::GetConvertStringLength(line));
    if (m_iPage >= c) {
        // Past the last page the text stays complete while the end count runs.
        m_iPage = c - 1;
        m_iTyped = CXSystemFilesText::GetConvertStringLength(stage_end::Text(c_iTextDialogue, c - 1));
        // Set only from 0, because the last page's hold can run out again during the end count and
        // must not restart it.
        if (m_iDialogueEnd == 0) m_iDialogueEnd = 1;
    }
    if (m_iTyped != 0 && m_iDialogueTick % 20 <= 9) DrawDialogueSheet(c_iSheetDialogueMarker, 0, 0);
    // At least one character is drawn, since m_iTyped is 0 at the start of a page.
    if (shown)
        DrawStyledText(c_iFontPlain, CXSystemFilesText::GetSubStr(line, 0, std::max(m_iTyped, 1)), PVRTVec2(238, 490),
                       55, c_vSpeaking, 0, 0, XTextStyle{.iMaxLineWidth = 660});
    if (m_iDialogueTick % 2 == 0) ++m_iTyped;
    // The count goes on from 1 in the frame that set it and ends the dialogue when it reads 180,
    // or one frame after a touch. It stays non-zero afterwards, which is how FinishGameMap knows
    // that the dialogue's sheets and texts are to be freed.
    if (m_iDialogueEnd != 0 && (m_iDialogueEnd++ > 179 || m_bDialogueTouchEnd)) {
        m_iDialogue = 0;
        m_iMapTick = 0; // the map's opening and path start from the beginning
        return 0;
    }
    ++m_iDialogueTick;
    if (V >= 31) {
        if (stage_end::IsScreenTouched(TOUCH_PHASE_BEGAN)) {
            m_bDialogueHeld = 1;
            // During the end count a new touch closes the dialogue on the next frame; the flag
            // keeps the sound to one play.
            if (m_iDialogueEnd != 0 && !m_bDialogueTouchEnd) {
                m_bDialogueTouchEnd = 1;
                stage_end::PlayWave(101);
            }
        }
        if (stage_end::IsScreenTouched(TOUCH_PHASE_ENDED)) m_bDialogueHeld = 0;
        // Runs on each frame of a hold, not just on the touch itself, so holding keeps the text
        // rushing.
        if (m_bDialogueHeld) FastForward(false);
    }
    ++m_iPageTick;
    return 1;
}

// Starts the count at 1; OnMoveBossScript takes no input until it has reached 20.
void CXGameUIScript::SetScenePlayer() {
    m_iBossScriptTick = 1;
    m_bBossScenePlayer = 1;
    if (CXGameUIManager* hub = Hub()) hub->OnCreateBattleScene(0);
}

// Serves two uses told apart by m_bBossScenePlayer: closing the scene player goes through
// ResetScenePlayer, closing the boss caption brings up the HP display and the battle music.
void CXGameUIScript::OnMoveBossScript() {
    if (m_iBossScriptTick < 20) return;
    m_bBossTouch = 1;
    CXMouse* mouse = stage_end::Mouse();
    if (!mouse) return;
    // The result for this strip is not used; only the second button closes the caption.
    mouse->IsButton(&m_pSceneButtons[0], PVRTVec2(0, 476), PVRTVec2(1136, 164), 1, 0);
    if (!mouse->IsButton(&m_pSceneButtons[1], PVRTVec2(1010, 575), PVRTVec2(100, 50), 1, 0)) return;
    m_bBossTouch = 0;
    m_iBossScriptTick = 0;
    m_vAnimationHold = PVRTVec3();
    if (m_bBossScenePlayer) {
        ResetScenePlayer();
        return;
    }
    OnCreateBossHP();
    // The caption is over: the world's area checks take the camera area's limit.
    if (CXGameUIScene* scene = stage_end::Scene(); scene && scene->m_pXGameUIStage) {
        CXGameUIStage& stage = *scene->m_pXGameUIStage;
        // The clamp keeps the index inside the ten camera area records.
        stage.m_XCameraArea[std::clamp(stage.m_iCameraArea, 0, 9)].bAreaMax = 1;
    }
}

void CXGameUIScript::OnCreateBossHP() {
    if (CXObjManager* objects = CXGames::GetObjManager()) {
        // A copy of the list, so the loop stays valid even if OnCreateID changes the manager's own
        // list.
        const std::vector<CXObj*> enemies = objects->m_vEnemyUnits;
        for (CXObj* o : enemies)
            if (auto* p = ObjCast<CXPlayer>(o);
                p && p->m_pXStatePlayer && (p->m_iCreateType == 11 || p->m_iCreateType == 12))
                p->OnCreateID(CXPlayer::ID_CREATE_UI_BATTLE_HP, nullptr);
    }
    CXMusic::OnPlayMusic(100);
}

void CXGameUIScript::OnDrawBossScript() {
    // The scene player draws from its first frame, while the boss caption waits for m_bBossTouch,
    // which OnMoveBossScript sets at tick 20.
    if (!m_bBossScenePlayer && !(m_iBossScriptTick != 0 && m_bBossTouch)) return;
    stage_end::DrawSheet(37, 2, 0, 568, 558, 1);
    stage_end::DrawSheet(37, 3, 0, 1060, 600, m_pSceneButtons[1].m_iPressed ? 1.1f : 1.0f);
    if (m_bBossScenePlayer) {
        CXRender2D::DrawRect(0, 0, 1136, 80, PVRTVec4(0, 0, 0, 1), nullptr);
        stage_end::DrawText(0, m_strBossText, 568, 558, 50, c_vWhite, 1);
    } else {
        stage_end::DrawText(-1000, m_strBossText, 568, 558, 45, c_vWhite, 1);
    }
}

// The battle scene is made inactive before it is deleted, and tutorial 6 is created only after
// that. The hub steps are skipped when there is no hub, but the flags, the HUD sequence and the
// players' move stop are still reset.
void CXGameUIScript::ResetScenePlayer() {
    m_strBossText.clear();
    m_bBossTouch = 0;
    m_bBossScenePlayer = 0;
    CXGameUIManager* hub = Hub();
    if (hub && hub->m_pXGameUIBattleScene) hub->m_pXGameUIBattleScene->m_bActive = 0;
    // The same restart of the HUD sequence as the boss HP display's.
    if (CXGameUIScene* scene = stage_end::Scene(); scene && scene->m_iStartSequence == 0) scene->m_iStartSequence = 1;
    SetMoveStopPlayers(0);
    if (hub) {
        hub->OnDeleteBattleScene();
        hub->OnCreateBattleTutorial(6);
    }
}

void CXGameUIScript::OnDrawGameSignScript() {
    if (!m_bSignScript) return;
    const CXGameUIScene* scene = stage_end::Scene();
    if (scene && scene->m_pXGameUIStage && scene->m_pXGameUIStage->m_iGameOverFrame != 0) return;
    static const char* const kSigns[3] = {"GO AFTER YOU KILL THE ALL THE ENEMIES.",
                                          "KILL THE ENEMIES AND GET THE GOLD AND XP.",
                                          "DO LEVEL UP BY PURCHASING HEROES AT THE SHOP."};
    XRenderDESC desc;
    // Fading out takes priority over fading in. Its blend code runs from 18 at count 1 to 5 at
    // count 14, and count 15 switches the sign off. Neither counter is advanced here.
    if (m_iSignFadeOut != 0) {
        if (m_iSignFadeOut >= 15) {
            m_iSignFadeOut = 0;
            m_bSignScript = 0;
            return;
        }
        desc.iBlend = 19 - m_iSignFadeOut;
    } else if (m_iSignFadeIn >= 1 && m_iSignFadeIn <= 7) {
        desc.iBlend = 2 * m_iSignFadeIn + 5;
    }
    // m_iSignText counts from 1; values outside 1 to 3 fall back to the first or last sign.
    CXRender2D::DrawString(1, kSigns[std::clamp(m_iSignText - 1, 0, 2)], PVRTVec2(568, 150), 50, c_vWhite, 1, 1, &desc);
}
