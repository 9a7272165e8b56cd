#include "shell/CEditBoxAddFriend.h"

#include "platform/Log.h"
#include "state/CXGameUIParams.h"

#include <cstdio>

void CEditBoxAddFriend::Initialize() {
    Build({420, 40, 340, 339, {255, 0, 0, 255}, 24, {80, 80, 80, 255}, 64, c_iTag});
    m_strText.clear();
}

void CEditBoxAddFriend::editBoxEditingDidBegin(plat::EditBox* box) {
    plat::Log("CEditBoxAddFriend %p did begin", static_cast<void*>(box));
}

void CEditBoxAddFriend::editBoxEditingDidEnd(plat::EditBox* box) {
    plat::Log("CEditBoxAddFriend %p did end", static_cast<void*>(box));
}

void CEditBoxAddFriend::editBoxTextChanged(plat::EditBox* box, const std::string& text) {
    plat::Log("CEditBoxAddFriend %p Text Changed text:%s", static_cast<void*>(box), text.c_str());
}

void CEditBoxAddFriend::editBoxReturn(plat::EditBox* box) {
    plat::Log("CEditBoxAddFriend %p was return  ", static_cast<void*>(box));
    plat::EditBox* own = GetEditBox();
    const std::string typed = own ? own->GetText() : std::string();
    SetVisible(false);
    if (typed.empty()) return;
    if (typed.find(' ') != std::string::npos) {
        std::printf("Error Nick Name \n");
        ShowAlert(52);
        return;
    }
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    m_strText = ToGameID(typed, params ? sizeof params->m_szFriendID - 1 : c_iFieldBytes);
    if (params) CopyField(params->m_szFriendID, sizeof params->m_szFriendID, m_strText);
}
