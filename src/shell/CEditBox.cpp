/*
 * Takes a typed nickname from the platform edit box to the device-id record and the server.
 * Initialize builds the box, the start of an edit clears the old state, and return runs
 * editBoxContents before hiding everything. The text must pass the length test, the clean-up and
 * the word check in that order, and a refusal leaves the record untouched. m_bNickNameChanged
 * drops to 0 when an edit begins and rises to 1 only at the end of the accepting path.
 */
#include "shell/CEditBox.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXSystemFiles.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "ui/battle/CXGameUIPopUp.h"

#include <vector>

namespace {

// Null when the file object, its device-id holder or the record itself is absent, so callers need
// to test only this one pointer.
CXFileIODeviceID* DeviceID() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->m_pClass : nullptr;
}

} // namespace

void CEditBox::Initialize(float x, float y) {
    // Defaults replace a pair only when both halves are 0: a position of (0, 40) is used as given,
    // while (0, 0) becomes (510, 555). The size works the same way, with 150 by 30 as its default.
    const bool noSize = m_vBoxSize.x == 0.0f && m_vBoxSize.y == 0.0f;
    const bool noPos = x == 0.0f && y == 0.0f;
    Style style{noSize ? 150.0f : m_vBoxSize.x,
                noSize ? 30.0f : m_vBoxSize.y,
                noPos ? 510.0f : x,
                noPos ? 555.0f : y,
                {255, 255, 255, 255},
                20.0f,
                {240, 240, 240, 255},
                c_iMaxLength,
                c_iTag};
    Build(style);
    m_strNickName.clear();
    m_bEditing = 0;
}

void CEditBox::editBoxEditingDidBegin(plat::EditBox* box) {
    LogEvent(box, "did begin");
    m_strNickName.clear();
    m_bEditing = 1;
    m_bNickNameChanged = 0;
    if (box) box->SetPlaceHolder("");
}

void CEditBox::editBoxTextChanged(plat::EditBox* box, const std::string& text) {
    CXLayerEditBox::editBoxTextChanged(box, text);
    if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) {
        // The matching pop-ups are gathered first and messaged afterwards, so m_vecPopUp is not
        // being walked while delete messages go out.
        std::vector<CXGameUIPopUp*> hints;
        for (CXGameUIPopUp* popUp : host->m_vecPopUp)
            if (popUp && popUp->m_iID == 43) hints.push_back(popUp);
        for (CXGameUIPopUp* popUp : hints)
            host->OBM_SendDelObjMsg(popUp);
    }
    CXFileIO* io = CXSystemBasic::GetFileIO();
    // The word moves from 1 to 2 and is saved at once. Later keystrokes find 2 and skip the block,
    // so typing does not write the file on each change.
    if (io && io->m_pXFileIOOptionsExt && io->m_pXFileIOOptionsExt->m_pClass &&
        io->m_pXFileIOOptionsExt->m_pClass->Word(856) == 1) {
        io->m_pXFileIOOptionsExt->m_pClass->Word(856) = 2;
        io->m_pXFileIOOptionsExt->OnSave();
    }
}

void CEditBox::editBoxReturn(plat::EditBox* box) {
    LogEvent(box, "was return  ");
    editBoxContents(box);
    if (box) box->SetVisible(false);
    SetVisible(false);
}

const char* CEditBox::FindListedWord(const std::string& nickname) {
    static const char* const kWords[] = {"sex",   "fuck", "suck",  "shit", "dickhead", "jerk", "moron",
                                         "idiot", "cunt", "whore", "hoe",  "slut",     "bitch"};
    // The prefix puts every match inside the nickname at a position of 1 or more.
    const std::string probe = "found_" + nickname;
    // The search is for substrings, so a listed word inside a longer one counts too. No listed
    // word contains an underscore, so the prefix can never help to form a match.
    for (const char* word : kWords) {
        const size_t at = probe.find(word);
        if (at != std::string::npos && at >= 1) return word;
    }
    return nullptr;
}

void CEditBox::editBoxContents(plat::EditBox* box) {
    if (!box) return;
    LogEvent(box, "was return  ");
    std::string text = box->GetText();
    plat::LogDebug("CXLayerEditBox::editBoxReturn (%s)", text.c_str());
    CXFileIODeviceID* rec = DeviceID();
    if (text.empty()) {
        // An empty entry puts the stored name back in the box. The field may fill its array
        // without a terminator, so strnlen bounds the read.
        if (rec) box->SetText(std::string(rec->strNickname, strnlen(rec->strNickname, sizeof rec->strNickname)));
        return;
    }
    // The limit applies to the converted length of the text before clean-up: 24 passes, 25 is
    // refused.
    if (CXSystemFiles::GetConvertStringLength(text) >= 25) {
        ShowAlert(54);
        return;
    }
    CXSystemFiles::SetSanitizeNickname(text);
    if (FindListedWord(text)) {
        ShowAlert(53);
        return;
    }
    m_strNickName = text;
    if (!text.empty()) {
        // A non-null rec proves that the file object and its holder exist, which is why the save
        // below follows both pointers without a test.
        if (rec) {
            rec->SetNickName(text);
            CXSystemBasic::GetFileIO()->m_pXFileIODeviceID->OnSave();
        }
        if (CXNetwork* network = CXEngine::GetNetwork()) {
            XGameServerUpdate update;
            network->OnPost(135, &update);
        }
        box->SetText(text);
    }
    m_bNickNameChanged = 1;
}
