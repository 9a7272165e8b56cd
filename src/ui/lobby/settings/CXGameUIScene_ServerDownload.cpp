// The cloud download window: a typed game id whose server copy replaces the local save records.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "platform/EditBox.h"
#include "platform/Node.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXLayerEditBox.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "ui/lobby/settings/CloudWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using namespace lobby_window;
using cloud_window::DrawOutlined;
using cloud_window::FitSize;

namespace {

// Lets the player type a game id and asks the server for the save stored under it. The move step
// handles closing first, then stops while a request is pending, then tests the download button and
// last the id field, which brings up the edit box. Download() turns the typed text into the
// restore id, saves it and sends request 23. The draw step shows the same restore id, so the edit
// box and the stored id together decide what appears in the field. Both steps do nothing while
// m_iGameServerDownload is 0.
constexpr int c_iSheet = 23, c_iTextTable = 34;
constexpr int c_iCloseRecord = 12, c_iActionRecord = 14;
constexpr int c_iDownload = 23, c_iDownload02 = 24, c_iUpdateCopy = 22;

PVRTVec3 Centre() { return PVRTVec3(CXSurface::m_vSize.x / 2, CXSurface::m_vSize.y / 2, 0); }

// The window also waits while the automatic copy (22), tried after a 404, is on its way: the button
// would otherwise start a second restore beside it.
bool Waiting() {
    return cloud_window::IsPending(c_iDownload) || cloud_window::IsPending(c_iDownload02) ||
           cloud_window::IsPending(c_iUpdateCopy);
}

// A missing node or edit box counts as not shown, so the draw falls back to the stored id in
// black.
bool BoxShown() {
    const plat::Node* box = cloud_window::IDBox();
    const plat::EditBox* edit = cloud_window::IDEditBox();
    return box && edit && box->IsVisible() && edit->IsVisible();
}

// Hides without destroying: the edit box keeps existing, which lets Download() read its text right
// after this call. Removal happens separately when the window closes.
void HideBox() {
    if (plat::Node* box = cloud_window::IDBox()) box->SetVisible(false);
    if (plat::EditBox* edit = cloud_window::IDEditBox()) {
        edit->CloseKeyboard();
        edit->SetVisible(false);
    }
}

// The download button: the box's text, cleaned as the box cleans a confirmed entry, becomes the restore
// id; an id is asked for, an empty one is refused.
void Download() {
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    // The toast only informs; the id is still stored and the request still goes out.
    if (buy && !buy->IsConnectedNetwork()) buy->DrawTextToast(Text(19, 41));
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    if (plat::EditBox* edit = cloud_window::IDEditBox()) {
        HideBox();
        const std::string id =
            CXLayerEditBox::ToGameID(CXLayerEditBox::RemoveBlanks(edit->GetText()), CXLayerEditBox::c_iFieldBytes);
        cloud_window::SetRestoreID(id);
        cloud_window::SaveDeviceID();
    }
    // The id is read back after the box's text was stored, so this one check covers a box that
    // cleaned down to nothing as well as having no box and no stored id.
    if (cloud_window::RestoreID().empty()) {
        cloud_window::ShowMessage(Text(1, 56), 0);
        return;
    }
    if (CXNetwork* net = CXEngine::GetNetwork()) {
        XGameServerUpdate update;
        update.Reset();
        net->OnSend(c_iDownload, &update);
    }
}

} // namespace

void CXGameUIScene::OnMoveGameServerDownload() {
    if (m_iGameServerDownload == 0) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const PVRTVec3 c = Centre();
    // The close box is looked up on the panel's own frame (motion 1, frame 0) at the centre where
    // the draw puts it, so the two must move together.
    const bool clicked = Button(m_XWindowButton[c_iCloseRecord], sheet, 1, 0, PVRTVec3(1, 1, 1), c) || BackKey();
    if (cloud_window::IsCloseAsked(clicked, m_bGameServerDownloadClose)) {
        // Hiding comes first because it closes the keyboard through the edit box, which has to be
        // reachable for that.
        HideBox();
        cloud_window::RemoveIDBox();
        cloud_window::Close(*this, m_iGameServerDownload, c_iDownload, c_iDownload02, c_iTextTable, c_iSheet);
        return;
    }
    // Placed after the close test, so a pending request blocks the button and the id field but not
    // leaving the window.
    if (Waiting()) return;
    if (Button(m_XWindowButton[c_iActionRecord], sheet, 2, 0, PVRTVec3(1, 1, 1), c + PVRTVec3(0, 157, 0))) {
        Download();
        return;
    }
    PVRTVec2 at, size;
    // The order of the two tests matters: at and size are used only once ElementRect has succeeded
    // in filling them.
    if (!ElementRect(sheet, 1, 0, PVRTVec3(1, 1, 1), c, at, size, 1) || !Touched(TOUCH_PHASE_ENDED, at, size)) return;
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    plat::Node* box = cloud_window::IDBox();
    plat::EditBox* edit = cloud_window::IDEditBox();
    if (!box || !edit) return;
    // Both parts are shown because BoxShown() requires both to be visible. The placeholder stays
    // empty since the draw paints the stored id in grey as the hint.
    box->SetVisible(true);
    edit->SetVisible(true);
    edit->SetPlaceHolder("");
    edit->OpenKeyboard();
}

void CXGameUIScene::OnDrawGameServerDownload() {
    if (m_iGameServerDownload == 0) return;
    cloud_window::CountOpenFrame(*this, m_iGameServerDownload, c_iTextTable, c_iSheet);
    // The id: the stored one in black; while the box is shown, grey under an empty box and not at all
    // over typed text (the box shows it).
    std::string id = cloud_window::RestoreID();
    PVRTVec3 idColour(0, 0, 0);
    if (plat::EditBox* edit = cloud_window::IDEditBox()) {
        edit->SetPlaceHolder("");
        if (BoxShown()) {
            if (!edit->GetText().empty())
                id.clear();
            else
                idColour = PVRTVec3(127.5f, 127.5f, 127.5f);
        }
    }
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const PVRTVec3 c = Centre();
    const PVRTVec2 c2(c.x, c.y);
    Dim(0.85f);
    DrawFrame(sheet, 1, 0, c, PVRTVec3(1, 1, 1));
    const float s = m_XWindowButton[c_iActionRecord].m_iPressed ? 1.1f : 1.0f;
    DrawFrame(sheet, 2, 0, c + PVRTVec3(0, 157, 0), PVRTVec3(s, s, 1));
    DrawOutlined(-1000, Text(10, 4), c2 + PVRTVec2(0, 157), 55 * s, PVRTVec3(255, 255, 255), 1, 1);
    // An id of 36 bytes keeps size 38; from 37 bytes on it is drawn at 34.2, which is 0.9 of that.
    DrawOutlined(-995, id, PVRTVec2(568, 200), id.size() > 36 ? 34.2f : 38, idColour, 1, 1);
    DrawOutlined(-1000, Text(10, 2), c2 + PVRTVec2(0, -250), 60, PVRTVec3(255, 255, 255), 1, 1, -5);
    // One text line of the panel, with its offset measured from the screen centre.
    struct XLine {
        int line;
        PVRTVec2 offset;
        float size;
        PVRTVec3 colour;
        int vAlign;
        int shrinkAbove; // 0: never
        int spacing;
    };
    const PVRTVec3 pale(196, 212, 238), white(253, 251, 250), gold(254, 193, 27), grey(213, 211, 217);
    const PVRTVec3 blue(106, 177, 245), light(226, 229, 235);
    const XLine lines[] = {
        {8, {-120, -220}, 40, pale, 0, 0, 0},  {9, {-185, -69}, 40, white, 1, 0, 0},
        {10, {-185, -27}, 40, white, 1, 0, 0}, {4, {-185, 23}, 45, gold, 1, 0, 0},
        {11, {-205, 58}, 35, grey, 1, 60, -5}, {12, {-205, 88}, 35, grey, 1, 60, -5},
        {13, {-200, 234}, 35, blue, 1, 20, 0}, {14, {-166, 263}, 35, light, 1, 20, -5},
        {15, {45, 263}, 35, light, 1, 20, -5},
    };
    for (const XLine& l : lines) {
        const std::string text = Text(c_iTextTable, l.line);
        // The reduced size is fixed at 31.5, 0.9 of the 35 that all the shrinking lines here use;
        // a shrinking line of another size would need its own value.
        const float size = l.shrinkAbove ? FitSize(text, l.shrinkAbove, l.size, 31.5f) : l.size;
        DrawOutlined(-1000, text, c2 + l.offset, size, l.colour, 0, l.vAlign, l.spacing);
    }
    // Drawn last so that the overlay covers the finished panel.
    if (Waiting()) OnDrawGameServerLoading();
}
