// The nation change window: 235 flags on two pages; the choice is stored at once and uploaded, with
// the stage and PVP scores, when the window closes.
#include "ui/battle/CXGameUIScene.h"

#include "constants/LayoutConstants.h"
#include "constants/SceneConstants.h"
#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>

using namespace lobby_window;

namespace {

// Lets the player page through a grid of flags and pick one as the nation. m_iNationChange drives
// it: 0 is closed, 1 is the opening frame that loads the sheets, and higher values count frames
// while open. The move step handles input and closing, and the draw step uses the sheets it
// loaded. Both place flags through FlagPos, so the touch area and the picture agree. A tap goes to
// SetNationChange, which writes the nation to the options extension; the draw step reads it back
// from there for the highlight.
constexpr int c_iPanelSheet = 22, c_iFlagSheet = 62, c_iArrowSheet = 68;
constexpr int c_iNations = 235, c_iPerPage = 121, c_iColumns = 11;
constexpr int c_iHighlightSprite = 749;
constexpr int c_iOfsListMode = 30 * 16; // PVP list mode, options-extension entry 30 iSaved
constexpr int c_iRequestSave = 135, c_iRequestStageScore = 139, c_iRequestPVPScore = 140;
// The window's button records: the page arrows (14, 15) and its close button.
constexpr int c_iPrevButton = 14, c_iNextButton = 15, c_iCloseButton = 38;

// Answers null when the file IO, the extension's holder or the record itself is missing, so
// callers must test the result.
CXFileIOOptionsExt* OptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}

void SaveOptionsExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (io && io->m_pXFileIOOptionsExt) io->m_pXFileIOOptionsExt->OnSave();
}

// Without the record this answers nation 0. The word is cut to 32 bits and not range checked, so
// callers must allow for values outside 0 to 234.
int StoredNation() {
    const CXFileIOOptionsExt* ext = OptionsExt();
    return ext ? static_cast<int32_t>(ext->Word(CXFileIOOptionsExt::OFS_NATION)) : 0;
}

// The flag of nation n on its page: column n mod 11, row (n div 11) mod 11, from the list's origin by its step.
PVRTVec3 FlagPos(int n) {
    // Nation 130 gives column 130 % 11 = 9 and row (130 / 11) % 11 = 0, the top row of the second
    // page. This works because a page holds 11 x 11 flags, so each page starts on a whole row.
    const PVRTVec3& origin = c_vNationListPos[0];
    const PVRTVec3& step = c_vNationListPos[1];
    return PVRTVec3(origin.x + step.x * static_cast<float>(n % c_iColumns),
                    origin.y + step.y * static_cast<float>((n / c_iColumns) % c_iColumns), 0);
}

// The x factor serves all three axes; the record's y and z factors are not used.
PVRTVec3 Scale(const XSceneSpriteRecord& r) { return PVRTVec3(r.vFactor.x, r.vFactor.x, r.vFactor.x); }

void Sound(int id) { CXMusic::OnPlayWave(id, -1, 0, -1.0f); }

void PostScore(CXNetwork& net, int request, float score) {
    XGameServerUpdate update;
    update.Reset();
    update.iMode = 1;
    update.fValue[0] = score;
    net.OnPost(request, &update);
}

} // namespace

// Does not check the range of n: the caller has to pass a real nation. Without the options
// extension nothing is changed and no sound plays.
void CXGameUIScene::SetNationChange(int n) {
    CXFileIOOptionsExt* ext = OptionsExt();
    if (!ext) return;
    const int64_t listMode = ext->Word(c_iOfsListMode);
    // This test must come before the new nation is written below, since StoredNation reads that
    // same word. Tapping the flag already stored skips the reset but still saves and plays the
    // sound.
    if ((listMode == 0 || listMode == 1) && n != StoredNation()) {
        // A new flag asks for opponents of the new nation: the PVP choice starts over.
        m_strSearchText.clear();
        m_iMatchValue = 0;
        m_iPVPFriendsSlot = 0;
        ResetSelectRect();
        ReleaseRanking(1);
        ReleaseRanking(4);
        ReleasePVPCostumeList();
        m_iVSModeMatch = 1;
        // Started only from 0, so a count already running is not set back.
        if (m_iVSModeMatchFrames == 0) m_iVSModeMatchFrames = 1;
        SetBattleVSmodeSwitch(1);
    }
    ext->Word(CXFileIOOptionsExt::OFS_NATION) = n;
    SaveOptionsExt();
    // Keeps the copy in player entry 0 in step with the stored nation.
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_tGamePVPPlayer[0].iNation = n;
    Sound(101);
}

void CXGameUIScene::CloseNationChange() {
    // At 0 both the move and the draw step return early. The page needs no reset, as the next
    // opening works it out from the stored nation.
    m_iNationChange = 0;
    SaveOptionsExt();
    ReleaseSpriteGameBattle(c_iPanelSheet);
    // The PVP lobby and the friends window draw their flags from the same sheet.
    if (m_bOpenPVP == 0 && m_bOpenPVPFriends == 0) ReleaseSpriteGameBattle(c_iFlagSheet);
    // With no network the posts are left out, but the window still closes.
    if (CXNetwork* net = CXEngine::GetNetwork()) {
        net->OnPost(c_iRequestSave, nullptr);
        PostScore(*net, c_iRequestStageScore, GetRankingScoreStage());
        PostScore(*net, c_iRequestPVPScore, GetRankingScorePVP());
    }
    ReleaseTouches();
    Sound(100);
}

void CXGameUIScene::OnMoveNationChange() {
    if (IsNextView() || m_iNationChange == 0) return;
    if (m_iNationChange == 1) {
        // Nations 0 to 120 open page 0 and 121 to 234 open page 1. Division rounds toward zero, so
        // -1 still gives page 0 while -121 gives page -1.
        m_iNationPage = StoredNation() / c_iPerPage;
        LoadSpriteGameBattle(c_iPanelSheet);
        LoadSpriteGameBattle(c_iFlagSheet);
    }
    // Moves past 1 in the opening frame, so the sheets and the page are set up once per opening.
    ++m_iNationChange;
    const XSceneSpriteRecord& close = c_vNationButton;
    const bool clicked =
        Button(m_XWindowButton[c_iCloseButton], m_pXSpriteUI[c_iPanelSheet], close.iSprite, close.iFrame, close.vFactor, close.vPos);
    // Returning here keeps the flag loop below from using a sheet that closing may just have
    // released.
    if (BackKey() || clicked) {
        CloseNationChange();
        return;
    }
    VXSPRITE* flags = m_pXSpriteUI[c_iFlagSheet];
    for (int i = 0; i < c_iColumns; ++i)
        for (int j = 0; j < c_iColumns; ++j) {
            // On page 1 the last cell is 121 + 110 + 10 = 241, beyond the last nation 234, so the
            // 7 cells after it stay without a touch area.
            const int n = c_iPerPage * m_iNationPage + c_iColumns * i + j;
            // A damaged stored nation can put the page below 0: only real nations are offered.
            if (n < 0 || n >= c_iNations) continue;
            PVRTVec2 at, size;
            // ElementRect has to run first: it fills the rectangle that Touched tests.
            if (!ElementRect(flags, n, 0, PVRTVec3(1, 1, 1), FlagPos(n), at, size) || !Touched(1, at, size)) continue;
            SetNationChange(n);
            break;
        }
    VXSPRITE* arrows = LoadSpriteGameBattle(c_iArrowSheet);
    const XSceneSpriteRecord& prev = c_vSceneNationArrow[0];
    const XSceneSpriteRecord& next = c_vSceneNationArrow[1];
    if (Button(m_XWindowButton[c_iPrevButton], arrows, prev.iSprite, prev.iFrame, Scale(prev), prev.vPos)) {
        // Wraps between the two pages: from 0 the left side is -1, so it goes to 1; from 1 it goes
        // to 0.
        m_iNationPage = m_iNationPage - 1 >= 0 ? m_iNationPage - 1 : m_iNationPage + 1;
        Sound(101);
    }
    if (Button(m_XWindowButton[c_iNextButton], arrows, next.iSprite, next.iFrame, Scale(next), next.vPos)) {
        m_iNationPage = (m_iNationPage + 1) % 2;
        Sound(101);
    }
}

void CXGameUIScene::OnDrawNationChange() {
    if (IsNextView() || m_iNationChange == 0) return;
    Dim(0.75f);
    DrawFrame(m_pXSpriteUI[c_iPanelSheet], 21, 0, PVRTVec3(568, 320, 0), PVRTVec3(1.15f, 1.35f, 1));
    VXSPRITE* flags = m_pXSpriteUI[c_iFlagSheet];
    const int first = c_iPerPage * m_iNationPage;
    // Page 1 stops at 234 through the second bound. On page -1 the loop starts at 0 with an end of
    // 0, so no flag is drawn.
    for (int n = std::max(first, 0); n < first + c_iPerPage && n < c_iNations; ++n)
        DrawFrame(flags, n, 0, FlagPos(n), PVRTVec3(1, 1, 1));
    const int stored = StoredNation();
    // Read anew each frame, so a new choice is marked at once; the mark is left out while the
    // other page is shown.
    if (stored >= 0 && stored < c_iNations && m_iNationPage == stored / c_iPerPage)
        DrawFrame(GetAppendSpriteUI(c_iHighlightSprite), 11, 0, FlagPos(stored), PVRTVec3(0.576f, 0.444f, 1));
    VXSPRITE* arrows = m_pXSpriteUI[c_iArrowSheet];
    for (int k = 0; k < 2; ++k) {
        const XSceneSpriteRecord& r = c_vSceneNationArrow[k];
        DrawFrame(arrows, r.iSprite, r.iFrame, r.vPos, PressedScale(m_XWindowButton[k == 0 ? c_iPrevButton : c_iNextButton], Scale(r)));
    }
    const XSceneSpriteRecord& close = c_vNationButton;
    DrawFrame(m_pXSpriteUI[c_iPanelSheet], close.iSprite, close.iFrame, close.vPos,
              PressedScale(m_XWindowButton[c_iCloseButton], close.vFactor));
}
