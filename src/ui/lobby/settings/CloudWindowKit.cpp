// The settings and cloud windows' shared steps over the save records, the engine layer and the host.
#include "ui/lobby/settings/CloudWindowKit.h"

#include "net/CXNetwork.h"
#include "platform/EditBox.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "render/CXFontManager.h"
#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "render/CXSystemFilesText.h"
#include "render/CXSystemFont.h"
#include "shell/CEditBoxLoad.h"
#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <cstring>

namespace cloud_window {

namespace {

// Each step here looks its target up afresh through the engine's singletons and treats a null
// anywhere on the way as nothing to do, so the windows can call it at any time. The restore id
// lives in the device-id record: CreateIDBox copies it into the edit box, SetRestoreID changes it
// in memory, and SaveDeviceID is the separate call that asks the record's owner to save. A
// window's open word ties the last two functions together: CountOpenFrame loads texts and a sheet
// when it is 1, and Close sets it to 0 and lets the same table and sheet go.
constexpr size_t kRestoreOffset = 400, kRestoreSize = 128;
constexpr int kBoxTag = 5;

CXFileIODeviceID* DeviceRecord() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIODeviceID ? io->m_pXFileIODeviceID->m_pClass : nullptr;
}

// The field is reached by byte offset and not by a member, so a change to the layout of
// CXFileIODeviceID shifts it without any compile error.
char* RestoreField() {
    CXFileIODeviceID* record = DeviceRecord();
    return record ? reinterpret_cast<char*>(record) + kRestoreOffset : nullptr;
}

plat::Node* MainLayer() {
    CXEngine* engine = CXEngine::ms_pSingleton;
    return engine ? engine->m_pGamesMain : nullptr;
}

CXSystemFont* SystemFont() {
    CXFontManager* fonts = CXRender2D::m_pFontManager;
    return fonts ? fonts->m_pXSystemFont : nullptr;
}

} // namespace

std::string GameID() {
    const CXFileIODeviceID* record = DeviceRecord();
    // strnlen stops at the end of the field, so an id that fills it with no terminating zero is
    // still read within bounds.
    return record ? std::string(record->strUserID, strnlen(record->strUserID, sizeof record->strUserID)) : std::string();
}

std::string RestoreID() {
    const char* field = RestoreField();
    return field ? std::string(field, strnlen(field, kRestoreSize)) : std::string();
}

std::string CutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[n] is a valid index because the text is longer than maxBytes here. Example: the bytes
    // 61 C3 A9 with maxBytes 2 start at A9, a continuation byte, step back to C3 and return only
    // 61.
    size_t n = maxBytes;
    // Back over continuation bytes to the start of the character that would be split.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

void SetRestoreID(const std::string& id) {
    if (char* field = RestoreField()) {
        const std::string cut = CutUtf8(id, kRestoreSize - 1);
        // Clearing all 128 bytes first removes the tail of a longer earlier id, and the cut at 127
        // leaves a closing zero.
        std::memset(field, 0, kRestoreSize);
        std::memcpy(field, cut.data(), cut.size());
    }
}

bool SaveDeviceID() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIODeviceID && io->m_pXFileIODeviceID->OnSave();
}

plat::Node* IDBox() {
    plat::Node* layer = MainLayer();
    return layer ? layer->GetChildByTag(kBoxTag) : nullptr;
}

plat::EditBox* IDEditBox() {
    plat::Node* box = IDBox();
    return box ? dynamic_cast<plat::EditBox*>(box->GetChildByTag(CEditBoxLoad::c_iTag)) : nullptr;
}

void CreateIDBox() {
    plat::Node* layer = MainLayer();
    if (!layer) return;
    // IDBox finds the box by its tag, so the earlier one goes first to keep a single node under
    // that tag. If the creation below fails, no box is left.
    RemoveIDBox();
    CEditBoxLoad* box = CEditBoxLoad::create();
    if (!box) {
        plat::LogWarning("cloud_window: the restore-id box could not be made");
        return;
    }
    box->Initialize();
    box->SetVisible(false);
    layer->AddChild(box, 0, kBoxTag);
    if (plat::EditBox* edit = box->GetEditBox()) edit->SetText(RestoreID());
}

// Text typed into the box is not copied back here. A caller that wants to keep it reads IDEditBox
// and calls SetRestoreID before this.
void RemoveIDBox() {
    plat::Node* box = IDBox();
    if (!box) return;
    if (plat::Node* edit = box->GetChildByTag(CEditBoxLoad::c_iTag)) edit->SetVisible(false);
    box->SetVisible(false);
    box->RemoveFromParent();
}

bool IsPending(int request) {
    const CXNetwork* net = CXEngine::GetNetwork();
    // request indexes the array directly and must be in range; with no network object nothing
    // counts as pending.
    return net && net->m_XRequest[request].bSend != 0;
}

void ClearStatus(int request) {
    if (CXNetwork* net = CXEngine::GetNetwork()) {
        net->m_XRequest[request].bSend = 0;
        net->m_XRequest[request].bRecv = 0;
    }
}

// The caller gives up the pop-up in both branches and must not use the pointer afterwards.
void Queue(CXGameUIPopUp* popUp) {
    CXRenderBattleUI* host = CXSystems::ms_pSingleton ? CXSystems::GetBattleUI() : nullptr;
    if (host)
        host->OBM_SendAddObjMsg(popUp);
    else
        delete popUp;
}

void ShowMessage(const std::string& text, int option) {
    auto* popUp = new CXGameUIPopUp();
    popUp->m_iType = CXGameUIPopUp::TYPE_OK;
    popUp->SetMessage(text, option);
    Queue(popUp);
}

void DrawOutlined(int font, const std::string& text, PVRTVec2 pos, float size, PVRTVec3 colour255, int hAlign,
                  int vAlign, int lineSpacing) {
    if (text.empty()) return;
    CXSystemFont* f = SystemFont();
    if (f) {
        // These settings sit on the one shared system font, so without the reset after the draw
        // the next text would inherit them.
        f->m_iOutlineSize = 1;
        if (lineSpacing) f->m_iLineSpacing = lineSpacing;
    }
    CXRender2D::DrawString(font, text, pos, size, colour255 * (1.0f / 255.0f), hAlign, vAlign, nullptr);
    if (f) f->ResetSystemFont();
}

float FitSize(const std::string& text, int limit, float size, float smallSize) {
    // A length equal to the limit keeps the normal size: with limit 10, 10 gives size and 11 gives
    // smallSize.
    return CXSystemFilesText::GetConvertStringLength(text) > limit ? smallSize : size;
}

bool IsCloseAsked(bool clicked, int& closeFlag) {
    if (closeFlag == 0) return clicked;
    // The flag is used up even when a click comes in the same frame, so the two together close the
    // window once.
    closeFlag = 0;
    return true;
}

void Close(CXGameUIScene& scene, int& open, int request, int request02, int textTable, int sheet) {
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    open = 0;
    ClearStatus(request);
    ClearStatus(request02);
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(textTable);
    lobby_window::FreeSheets(scene, {sheet});
}

void CountOpenFrame(CXGameUIScene& scene, int& open, int textTable, int sheet) {
    // An opener must set the word to 1, since the load hangs on that exact value: 1 loads and
    // becomes 2, then 3, 4 and so on. A call at 0 would count up to 1 and make the next call load,
    // so this is for open windows only.
    if (open != 1) {
        ++open;
        return;
    }
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT("context_upload01", textTable);
    scene.LoadSpriteGameBattle(sheet);
    open = 2;
}

} // namespace cloud_window
