// The modal message object of the lobby and the battle: toasts, icon toasts, the busy notice and message
// boxes with one to three buttons. The UI host owns, moves, draws and dispatches it.
#pragma once

#include "render/PVRTVec.h"
#include "shell/CXButton.h"

#include <string>

struct VXSPRITE;

class CXGameUIPopUp {
public:
    // 0 finished, 1 toast, 2 busy notice, 3 message with OK, 4 two buttons, 5 timed, 6 two buttons and a close
    // button, 7 two buttons of which the second does not close.
    enum {
        TYPE_NONE = 0,
        TYPE_TOAST = 1,
        TYPE_BUSY = 2,
        TYPE_OK = 3,
        TYPE_QUESTION = 4,
        TYPE_TIMED = 5,
        TYPE_QUESTION_CLOSE = 6,
        TYPE_QUESTION_STAY = 7
    };
    enum { RESULT_FIRST = 1, RESULT_SECOND = 2, RESULT_CLOSE = 3 };
    static constexpr int c_iTimeout = 600;

    CXGameUIPopUp();
    virtual ~CXGameUIPopUp();
    CXGameUIPopUp(const CXGameUIPopUp&) = delete;
    CXGameUIPopUp& operator=(const CXGameUIPopUp&) = delete;

    // Title, text and the two extra lines from texts[0..3]; a null array changes nothing.
    void SetMessage(const std::string* texts, int style);
    void SetMessage(const std::string& text, int style);
    // From a table of four strings per language, the row of the current language.
    void SetMessage(const std::string (*table)[4], int style);
    void SetMessageNext(const std::string (*table)[4], int next, int nextStyle);
    // Turns the pop-up into a toast; only the first call counts.
    void SetDisappear(const std::string& text, int autoEnd);
    void SetVisibleTick() { m_iVisibleTick = 5; }
    // One frame: the start delay, then the busy step, the toast step, the message box and the timeout.
    virtual void OnTransform();
    virtual void OnRender2D();
    // Consumes the pending answer (and the id when m_bResetID is set).
    void OnCheckResult();
    void DrawMessageNext();
    // Dormant: queues its own deletion.
    void Release();
    void OnMove() {}
    void OnDraw() {}

    // A message box button: its place by type, style and which (0 OK / first, 1 second, 2 close).
    struct XButtonPlace {
        int iFrame = 0;
        PVRTVec2 vPos;
        float fScale = 1;
        int bAppend743 = 0; // the close button is drawn from append sprite 743
    };
    // False for a button the type does not have.
    bool GetButtonPlace(int which, XButtonPlace& place) const;
    // The target an icon toast of this kind flies to; (0, 0, 0) for none.
    static PVRTVec3 GetIconTarget(int kind);

    CXButton* m_pTouch = nullptr; // [3] first, second and close button
    int m_iType = 0;
    int m_iID = 0;
    int m_bResetID = 1;
    int m_iStyle = 0;
    int m_iKind = 0;
    int m_iResult = 0;
    int m_iVisibleTick = 0;
    int m_iTick = 0;
    int m_iDuration = 900;
    int m_bNextMessage = 0;
    int m_iNextStyle = 0;
    int m_iIconHoldTick = 0;
    float m_fTextSize = 42;
    std::string m_strTitle, m_strText, m_strText2, m_strText3;
    std::string m_strToast;
    PVRTVec3 m_vScale{1, 1, 1};
    int m_bAutoEnd = 1;
    // Set when the deletion is queued: the host then holds the screen below for two more frames.
    int m_bHoldInput = 0;
    int m_bPassive = 0;
    int m_bTapToClose = 1;
    int m_iTimeoutTick = 0;
    int m_bVeil = 1;
    int m_bMuteFirst = 0;
    int m_bMuteSecond = 0;
    PVRTVec3 m_vBaseScale{1, 1, 1};
    PVRTVec3 m_vPos;
    PVRTVec3 m_vVelocity;
    int m_iDepth = 0;
    std::string m_strNext[4];
    // Values chosen on a match pop-up (id 41) and its opponent.
    int m_iSelect[2] = {};
    int m_iOpponent = 0;

private:
    // Answers, leaves the stack through the UI host's delete queue and turns into a finished pop-up.
    void End(int result);
    // A toast or busy notice ends: scale, passive and kind are reset and the frame's touches released.
    void EndTapped();
    void MoveBusy();
    void MoveToast();
    void MoveMessageBox();
    void MoveTimeout();
    // The box closes (or, type 7's second button, answers and stays).
    void Press(int which);
    void DrawBusy();
    void DrawToast();
    // False when the icon sheet is missing (the toast is then drawn as a text toast).
    bool DrawIconToast();
    void DrawMessageBox();
    void DrawPanel(float scale, bool titled);
    void DrawText(const std::string& text, PVRTVec2 pos, float size, int font);
};
