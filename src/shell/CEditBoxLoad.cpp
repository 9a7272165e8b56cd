/*
 * Takes the game id to restore from and hands it to three places: m_strText, the first game-server
 * entry and the restore field of the device-id record. Return runs editBoxContents first and hides
 * the box and layer afterwards, whatever the result.
 */
#include "shell/CEditBoxLoad.h"

#include "platform/Log.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystemGameServer.h"
#include "state/CXFileIO.h"

#include <cstring>
#include <new>

namespace {

// The restore-id field of the device-id record (bytes 400-527).
constexpr size_t kRestoreOffset = 400;
constexpr size_t kFieldSize = 128;

// Points into the live record, so a write through it changes what the next OnSave stores. Null
// when a link on the way to the record is missing.
char* RestoreField() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    if (!io || !io->m_pXFileIODeviceID || !io->m_pXFileIODeviceID->m_pClass) return nullptr;
    return reinterpret_cast<char*>(io->m_pXFileIODeviceID->m_pClass) + kRestoreOffset;
}

} // namespace

CEditBoxLoad* CEditBoxLoad::create() {
    auto* layer = new (std::nothrow) CEditBoxLoad();
    if (!layer) return nullptr;
    if (!layer->Init()) {
        // The layer is reference counted, so a failed set-up gives it up through Release, not
        // delete. On success Autorelease takes over that reference, and a caller that keeps the
        // layer must hold its own.
        layer->Release();
        return nullptr;
    }
    layer->Autorelease();
    return layer;
}

void CEditBoxLoad::Initialize() {
    Build({430, 42, 360, 217, {0, 0, 0, 255}, 20, {150, 150, 150, 255}, 64, c_iTag});
    m_strText.clear();
}

void CEditBoxLoad::editBoxEditingDidBegin(plat::EditBox* box) {
    if (box) box->SetPlaceHolder("");
    LogEvent(box, "did begin");
}

void CEditBoxLoad::editBoxReturn(plat::EditBox* box) {
    LogEvent(box, "was return  ");
    editBoxContents(box);
    if (box) box->SetVisible(false);
    SetVisible(false);
}

void CEditBoxLoad::editBoxContents(plat::EditBox* box) {
    if (!box) return;
    LogEvent(box, "was return  ");
    const std::string typed = box->GetText();
    plat::LogDebug("CXLayerEditBox::editBoxReturn (%s)", typed.c_str());
    box->SetPlaceHolder("");
    char* field = RestoreField();
    // An empty entry changes nothing stored; it only shows the saved id again.
    if (typed.empty()) {
        if (field) box->SetText(std::string(field, strnlen(field, kFieldSize)));
        return;
    }
    const std::string id = ToGameID(RemoveBlanks(typed), c_iFieldBytes);
    m_strText = id;
    if (CXSystemGameServer* server = CXSystemBasic::GetGameServer()) server->m_XSystemGameServer02[0].strText = id;
    if (!id.empty() && field) {
        CopyField(field, kFieldSize, id);
        CXSystemBasic::GetFileIO()->m_pXFileIODeviceID->OnSave();
    }
}
