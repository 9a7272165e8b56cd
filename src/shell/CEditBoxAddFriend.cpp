/*
 * Accepts a friend's game id and leaves it in the shared UI parameters, without saving a file. An
 * entry with a space in it is refused with an alert, and m_strText then keeps its earlier value.
 */
#include "shell/CEditBoxAddFriend.h"

#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "state/CXGameUIParams.h"

#include <cstdio>

void CEditBoxAddFriend::Initialize() {
    Build({420, 40, c_vEditBoxPos.x, c_vEditBoxPos.y, {255, 0, 0, 255}, 24,
           {static_cast<unsigned char>(c_vEditBoxTextColor.x), static_cast<unsigned char>(c_vEditBoxTextColor.y),
           static_cast<unsigned char>(c_vEditBoxTextColor.z), 255}, 64, c_iTag});
    m_strText.clear();
}

void CEditBoxAddFriend::editBoxReturn(plat::EditBox* box) {
    LogEvent(box, "was return  ");
    const std::string typed = TakeText();
    if (typed.empty()) return;
    if (typed.find(' ') != std::string::npos) {
        plat::LogDebug("Error Nick Name \n");
        ShowAlert(52);
        return;
    }
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // One byte of the destination is kept back for the terminator; without the parameters object
    // the general field limit applies.
    m_strText = ToGameID(typed, params ? sizeof params->m_strFriendGameID - 1 : c_iFieldBytes);
    if (params) CopyField(params->m_strFriendGameID, sizeof params->m_strFriendGameID, m_strText);
}
