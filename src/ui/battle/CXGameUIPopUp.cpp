// The pop-up's fields, its per-frame steps and its answers.
#include "ui/battle/CXGameUIPopUp.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFont.h"
#include "render/VXSPRITE.h"
#include "render/CXSprite.h"
#include "shell/CXGames.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>

namespace {

// Returns null while there is no battle UI host; callers have to check.
CXGameUIScene* Scene() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    return host ? host->GetScene() : nullptr;
}

void ReleaseTouches() {
    if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
}

// The view reports through the reference argument; with no host or view it keeps its 0 and counts
// as not pressed.
bool BackPressed() {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    int back = 0;
    if (host && host->m_pView) host->m_pView->GetBackClicked(back);
    return back != 0;
}

// True for a touch that ended anywhere on the screen, not just on the pop-up.
bool AnyEndedTouch() {
    CXMouse* mouse = CXSystems::GetMouse();
    return mouse && !mouse->GetEnded().empty();
}

} // namespace

CXGameUIPopUp::CXGameUIPopUp() {
    // One button record for each value of which used by GetButtonPlace and Press: 0 first, 1
    // second, 2 close.
    m_pTouch = new CXButton[3]();
}

CXGameUIPopUp::~CXGameUIPopUp() {
    delete[] m_pTouch;
}

void CXGameUIPopUp::SetMessage(const std::string* texts, int style) {
    // The array must hold at least four strings. Null leaves the current texts and style untouched
    // and plays no sound.
    if (!texts) return;
    m_strTitle = texts[0];
    m_strText = texts[1];
    m_strText2 = texts[2];
    m_strText3 = texts[3];
    m_iStyle = style;
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
}

// Replaces only the body text and keeps the title that was set before.
void CXGameUIPopUp::SetMessage(const std::string& text, int style) {
    m_iStyle = style;
    m_strText = text;
    m_strText2.clear();
    m_strText3.clear();
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
}

void CXGameUIPopUp::SetMessage(const std::string (*table)[4], int style) {
    if (!table) return;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // The language code picks the row, so the table needs a row for each code; without parameters
    // row 0 is used. The row then goes through the four-string overload above.
    SetMessage(table[params ? params->GetLanguageCode() : 0], style);
}

void CXGameUIPopUp::SetMessageNext(const std::string (*table)[4], int next, int nextStyle) {
    if (!table) return;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const std::string* row = table[params ? params->GetLanguageCode() : 0];
    // The texts are copied, so the table need not live until DrawMessageNext shows them. No sound
    // is played at this point.
    std::copy(row, row + 4, m_strNext);
    m_bNextMessage = next;
    m_iNextStyle = nextStyle;
}

void CXGameUIPopUp::SetDisappear(const std::string& text, int autoEnd) {
    // A nonzero tick means the pop-up is already running, and the new toast is then ignored rather
    // than replacing it.
    if (m_iTick != 0) return;
    m_iTick = 1;
    m_iType = TYPE_TOAST;
    m_strToast = text;
    // The toast is drawn at 70 percent of the base width scale on all three axes: a base of 1
    // gives 0.7.
    const float s = 0.7f * m_vBaseScale.x;
    m_vScale = PVRTVec3(s, s, s);
    m_bAutoEnd = autoEnd;
}

void CXGameUIPopUp::DrawMessageNext() {
    // Only the exact value 1 releases the queued message; any other value passed to SetMessageNext
    // leaves it waiting.
    if (m_bNextMessage != 1) return;
    m_iType = TYPE_OK;
    m_strTitle = m_strNext[0];
    m_strText = m_strNext[1];
    m_strText2 = m_strNext[2];
    m_strText3 = m_strNext[3];
    m_iStyle = m_iNextStyle;
    // Makes OnTransform return early for five frames, so the follow-up box takes no taps during
    // that time.
    m_iVisibleTick = 5;
    m_bNextMessage = 0;
    for (std::string& s : m_strNext)
        s.clear();
}

// Takes the pop-up down without setting a result, whereas End records an answer.
void CXGameUIPopUp::Release() {
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OBM_SendDelObjMsg(this);
    m_iType = TYPE_NONE;
}

// The common way out for answers and timeouts. The result stays for the owner to read until
// OnCheckResult clears it; tick and duration return to their starting values for the next use.
void CXGameUIPopUp::End(int result) {
    m_iResult = result;
    m_iTick = 0;
    m_iDuration = 900;
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OBM_SendDelObjMsg(this);
    // Set last, so the steps that follow in the same OnTransform no longer treat this as an open
    // pop-up. Code that depends on the type has to test it before calling End.
    m_iType = TYPE_NONE;
}

// The extra cleanup for a pop-up closed by hand; one that simply runs out of time keeps its scale
// and flags.
void CXGameUIPopUp::EndTapped() {
    m_vScale = PVRTVec3(1, 1, 1);
    m_bPassive = 0;
    m_iKind = 0;
    ReleaseTouches();
}

void CXGameUIPopUp::OnTransform() {
    // While this counts down nothing else advances, the timeout included.
    if (m_iVisibleTick != 0) {
        --m_iVisibleTick;
        return;
    }
    MoveBusy();
    MoveToast();
    MoveMessageBox();
    MoveTimeout();
}

void CXGameUIPopUp::MoveBusy() {
    if (m_iType != TYPE_BUSY) return;
    // The tests use the value before the increment. Counting from 0, an automatic end comes on the
    // second step, and a duration of 900 ends on the 901st.
    const int old = m_iTick++;
    if ((m_bAutoEnd && old >= 1) || (!m_bAutoEnd && old >= m_iDuration)) {
        End(1);
    } else if (old >= 8 && m_bTapToClose && AnyEndedTouch()) {
        // Taps count only from old = 8 on, so a touch that ends during the first eight steps
        // cannot close the pop-up.
        End(1);
        EndTapped();
    }
}

void CXGameUIPopUp::MoveToast() {
    // Tick 0 means not started, as SetDisappear starts it at 1; a nonzero depth freezes the toast
    // without ending it.
    if (m_iType != TYPE_TOAST || m_iTick == 0 || m_iDepth != 0) return;
    const int old = m_iTick++;
    // Here the duration counts only together with m_bAutoEnd; without that flag the toast stays
    // until a tap or the back key closes it, if m_bTapToClose allows that.
    if (old >= m_iDuration && m_bAutoEnd) {
        End(1);
        m_strTitle.clear();
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
    } else if (old >= 8 && m_bTapToClose && (AnyEndedTouch() || BackPressed())) {
        End(1);
        m_strTitle.clear();
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        EndTapped();
    }
}

// Returns true and fills p only when the current type has this button. On false, p must not be
// used.
bool CXGameUIPopUp::GetButtonPlace(int which, XButtonPlace& p) const {
    const float scale = m_iStyle == 0 ? 0.7f : 1.0f;
    switch (which) {
    case 0:
        if (m_iType == TYPE_OK) {
            p.iFrame = 1;
            p.vPos = m_iStyle == 0 ? PVRTVec2(568, 420) : m_iStyle == 1 ? PVRTVec2(568, 450) : PVRTVec2(0, 0);
        } else if (m_iType == TYPE_QUESTION || m_iType == TYPE_QUESTION_CLOSE || m_iType == TYPE_QUESTION_STAY) {
            p.iFrame = 0;
            p.vPos = m_iStyle == 0 ? PVRTVec2(671, 405) : PVRTVec2(718, 450);
        } else {
            return false;
        }
        p.fScale = scale;
        return true;
    case 1:
        if (m_iType != TYPE_QUESTION && m_iType != TYPE_QUESTION_CLOSE && m_iType != TYPE_QUESTION_STAY) return false;
        p.iFrame = 1;
        p.vPos = m_iStyle == 0 ? PVRTVec2(465, 405) : PVRTVec2(418, 450);
        p.fScale = scale;
        return true;
    case 2:
        // The close button has one fixed place and size for both styles and comes from append
        // sprite 743 instead of the battle sheet.
        if (m_iType != TYPE_QUESTION_CLOSE) return false;
        p.iFrame = 2;
        p.vPos = PVRTVec2(789, 185);
        p.fScale = 0.7f;
        p.bAppend743 = 1;
        return true;
    default: return false;
    }
}

void CXGameUIPopUp::MoveMessageBox() {
    // Relies on the order of the type values: TYPE_OK and everything above it is a box with
    // buttons.
    if (m_iType < TYPE_OK || m_iDepth != 0) return;
    CXGameUIScene* scene = Scene();
    VXSPRITE* sheet = scene ? scene->LoadSpriteGameBattle(22) : nullptr;
    CXMouse* mouse = CXSystems::GetMouse();
    CXSprite* bank = CXGames::GetSprite();
    for (int which = 0; which < 3 && mouse; ++which) {
        XButtonPlace p;
        if (!GetButtonPlace(which, p)) continue;
        VXSPRITE* s = p.bAppend743 ? (bank ? bank->GetAppendSDF(743) : nullptr) : sheet;
        if (!s) continue;
        PVRTVec4 box;
        // The box is relative to the button's position. With a button at (671, 405), a box of
        // (-50, -20, 100, 40) gives a touch area from (621, 385), 100 wide and 40 high.
        CXRender2D::GetCollideBox(s, 19, p.iFrame, PVRTVec3(p.fScale, p.fScale, p.fScale), box, 0);
        if (box.z <= 0 || box.w <= 0) continue;
        if (mouse->IsButton(&m_pTouch[which], PVRTVec2(p.vPos.x + box.x, p.vPos.y + box.y), PVRTVec2(box.z, box.w))) {
            Press(which);
            // Leaves at once because Press may have ended the pop-up; it also means that one frame
            // gives one answer at most.
            return;
        }
    }
    // The back key gives the first answer on an OK box and the second on a question. A timed box
    // ignores it.
    if (m_iType != TYPE_TIMED && BackPressed()) Press(m_iType == TYPE_OK ? 0 : 1);
}

void CXGameUIPopUp::Press(int which) {
    // Kept before End hands the pop-up to the host, so the check further down uses the id this
    // answer belongs to.
    const int id = m_iID;
    // The second answer of this type leaves the box open: End is not called, and clearing
    // m_bResetID makes OnCheckResult keep the id, so the same box can answer again.
    if (m_iType == TYPE_QUESTION_STAY && which == 1) {
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        m_iResult = RESULT_SECOND;
        m_bResetID = 0;
        ReleaseTouches();
        return;
    }
    const bool first = which == 0;
    // The close button shares both the sound and the mute flag of the second answer.
    if (first ? !m_bMuteFirst : !m_bMuteSecond) CXMusic::OnPlayWave(first ? 102 : 101, -1, 0, -1.0f);
    End(first ? RESULT_FIRST : which == 1 ? RESULT_SECOND : RESULT_CLOSE);
    ReleaseTouches();
    if (id == 17) {
        // The review question: its picture and text go, and the answer is kept.
        if (CXGameUIScene* scene = Scene()) scene->ReleaseSpriteGameBattle(69);
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(55);
        CXFileIO* io = CXSystemBasic::GetFileIO();
        if (io && io->m_pXFileIOOptions && io->m_pXFileIOOptions->m_pClass) {
            // The first answer stores 100 and any other, closing included, stores 1; the options
            // are saved right away.
            io->m_pXFileIOOptions->m_pClass->bReviewOpened = m_iResult == RESULT_FIRST ? 100 : 1;
            io->m_pXFileIOOptions->OnSave();
        }
    }
}

void CXGameUIPopUp::MoveTimeout() {
    // Zero means that no timeout is running.
    if (m_iTimeoutTick == 0) return;
    // The comparison uses the value before the increment: started at 1 with a limit of 300, for
    // instance, it would fire on the 300th call.
    if (m_iTimeoutTick++ < c_iTimeout) return;
    m_iTimeoutTick = 0;
    // Running out of time confirms a timed or OK box and declines a plain question. For other
    // types only the clock stops, and the pop-up stays open without a result.
    if (m_iType == TYPE_TIMED || m_iType == TYPE_OK) {
        CXMusic::OnPlayWave(102, -1, 0, -1.0f);
        End(RESULT_FIRST);
    } else if (m_iType == TYPE_QUESTION) {
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        End(RESULT_SECOND);
    } else {
        return;
    }
    ReleaseTouches();
}

void CXGameUIPopUp::OnCheckResult() {
    // Consumes the answer, so it must run after the owner has read m_iResult. The id survives when
    // m_bResetID is 0, as after the second answer of a box that stays open.
    if (m_iResult == 0) return;
    m_iResult = 0;
    if (m_bResetID) m_iID = 0;
}
