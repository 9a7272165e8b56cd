// The modal message object of the lobby and the battle; the UI host owns and dispatches it.
#pragma once

#include <string>

class CXGameUIPopUp {
public:
    // 0 finished, 1 toast, 2 busy notice, 3 message with OK, 4 two buttons, 5 timed, 6 and 7 variants.
    enum { TYPE_NONE = 0, TYPE_TOAST = 1, TYPE_BUSY = 2, TYPE_OK = 3, TYPE_QUESTION = 4 };

    CXGameUIPopUp() = default;
    virtual ~CXGameUIPopUp() = default;

    // Title, text and the two extra lines from texts[0..3]; a null array changes nothing.
    void SetMessage(const std::string* texts, int style);
    void SetMessage(const std::string& text, int style);
    void SetVisibleTick() { m_iVisibleTick = 5; }
    // One frame: the start delay, then the busy step and the timeout check.
    virtual void OnTransform();
    virtual void OnRender2D() {}
    // Consumes the pending answer (and the id when m_bResetID is set).
    void OnCheckResult();

    int m_iType = 0;
    int m_iID = 0;
    int m_bResetID = 1;
    int m_iStyle = 0;
    int m_iKind = 0;
    int m_iResult = 0;
    int m_iVisibleTick = 0;
    int m_iTick = 0;
    int m_iDuration = 900;
    int m_bAutoEnd = 1;
    // Set when the deletion is queued: the host then holds the screen below for two more frames.
    int m_bHoldInput = 0;
    int m_bPassive = 0;
    int m_bTapToClose = 1;
    int m_iTimeoutTick = 0;
    int m_iDepth = 0;
    // Values chosen on a match pop-up (id 41) and its opponent.
    int m_iSelect[2] = {};
    int m_iOpponent = 0;
    std::string m_strTitle, m_strText, m_strText2, m_strText3;
    std::string m_strToast;

private:
    // Answers, leaves the stack through the UI host's delete queue and turns into a finished pop-up.
    void End(int result);
};
