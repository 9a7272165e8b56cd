// The pop-up's fields, its answers and the steps the UI host relies on.
#include "ui/battle/CXGameUIPopUp.h"

#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"

void CXGameUIPopUp::SetMessage(const std::string* texts, int style) {
    if (!texts) return;
    m_strTitle = texts[0];
    m_strText = texts[1];
    m_strText2 = texts[2];
    m_strText3 = texts[3];
    m_iStyle = style;
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
}

void CXGameUIPopUp::SetMessage(const std::string& text, int style) {
    m_iStyle = style;
    m_strText = text;
    m_strText2.clear();
    m_strText3.clear();
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
}

void CXGameUIPopUp::End(int result) {
    m_iResult = result;
    m_iTick = 0;
    m_iDuration = 900;
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->OBM_SendDelObjMsg(this);
    m_iType = TYPE_NONE;
}

void CXGameUIPopUp::OnTransform() {
    if (m_iVisibleTick != 0) {
        --m_iVisibleTick;
        return;
    }
    if (m_iType == TYPE_BUSY) {
        const int old = m_iTick++;
        if ((m_bAutoEnd && old >= 1) || (!m_bAutoEnd && old >= m_iDuration)) {
            End(1);
        } else if (old >= 8 && m_bTapToClose) {
            CXMouse* mouse = CXSystems::GetMouse();
            if (mouse && !mouse->GetEnded().empty()) {
                End(1);
                m_bPassive = 0;
                m_iKind = 0;
                mouse->Release();
            }
        }
    }
    // The back key answers the topmost message box: OK on type 3, the second button on the others.
    // The buttons themselves come with the pop-up's own drawing work.
    if (m_iType >= TYPE_OK && m_iType != 5 && m_iDepth == 0) {
        CXRenderBattleUI* host = CXSystems::GetBattleUI();
        int back = 0;
        if (host && host->m_pView) host->m_pView->GetBackClicked(back);
        if (back) {
            if (CXMouse* mouse = CXSystems::GetMouse()) mouse->Release();
            if (m_iType == TYPE_OK) {
                CXMusic::OnPlayWave(102, -1, 0, -1.0f);
                End(1);
            } else if (m_iType == 7) {
                // Type 7's second button answers without closing.
                CXMusic::OnPlayWave(101, -1, 0, -1.0f);
                m_iResult = 2;
                m_bResetID = 0;
            } else {
                CXMusic::OnPlayWave(101, -1, 0, -1.0f);
                End(2);
            }
            return;
        }
    }
    if (m_iTimeoutTick != 0) {
        const int old = m_iTimeoutTick++;
        if (old >= 600) {
            m_iTimeoutTick = 0;
            if (m_iType == 5 || m_iType == TYPE_OK) {
                CXMusic::OnPlayWave(102, -1, 0, -1.0f);
                End(1);
            } else if (m_iType == TYPE_QUESTION) {
                CXMusic::OnPlayWave(101, -1, 0, -1.0f);
                End(2);
            }
        }
    }
}

void CXGameUIPopUp::OnCheckResult() {
    if (m_iResult == 0) return;
    m_iResult = 0;
    if (m_bResetID) m_iID = 0;
}
