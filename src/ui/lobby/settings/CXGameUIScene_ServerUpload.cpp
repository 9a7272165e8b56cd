// The cloud upload window: the save posted under the game id, the cloud-save guide's gift, and the
// loading overlay both cloud windows draw while they wait for the server.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "render/CXSurface.h"
#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUISingletons.h"
#include "ui/lobby/settings/CloudWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using namespace lobby_window;
using cloud_window::DrawOutlined;
using cloud_window::FitSize;

namespace {

// Posts the local save to the server, pays out the cloud-save guide's gift and draws the waiting
// overlay. The move step handles closing first, then ignores the upload button while request 137
// is pending; a press posts 137 and 138 and then calls FinishGuide(). The draw step paints the
// panel, adds the guide's badge while the stored badge value is 3, and puts the overlay on top
// during the wait. The badge value links this window to the settings, which raise it from 2 to 3
// on opening; paying the gift makes it 4.
constexpr int c_iSheet = 23, c_iBadgeSheet = 18, c_iCommonSheet = 32, c_iTextTable = 34;
constexpr int c_iCloseRecord = 12, c_iActionRecord = 14;
constexpr int c_iUpload = 137, c_iUpload02 = 138;
constexpr int c_iBadgeByte = 448;
// The guide gift: 100 gold from the cloud upload bonus.
constexpr int64_t c_iGuideGold = 100;
constexpr int c_iGuideSource = 4;

PVRTVec3 Centre() { return PVRTVec3(CXSurface::m_vSize.x / 2, CXSurface::m_vSize.y / 2, 0); }

// Null when the file object, its options-extension record or the record's class is absent, so
// callers test the result before using it.
CXFileIOOptionsExt* Ext() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->m_pClass : nullptr;
}

// The window waits for the main copy; the second copy's wait ends with it, as an empty reply to 138
// would otherwise hold the window for good.
bool Waiting() { return cloud_window::IsPending(c_iUpload); }

// Badge 3 outside the pause menu: the guide ends and its gift is stored with the badge in one group, so
// neither is saved without the other.
void FinishGuide(CXGameUIScene& s) {
    CXFileIOOptionsExt* ext = Ext();
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    // Demanding exactly 3 makes the gift a single one: the first press stores 4 and later presses
    // stop here. When the singletons are absent or the game is paused, the value stays 3 and a
    // later press can still pay.
    if (!ext || !data || ext->Word(c_iBadgeByte) != 3 || s.m_bUIPause) return;
    // The new value must be in place before SaveGameGift below, which is handed the
    // options-extension slot to store along with the gift.
    ext->Word(c_iBadgeByte) = 4;
    data->m_vGameUIGift.push_back(new XGameUIGift(XGameUIGift::ID_GOLD, c_iGuideGold, c_iGuideSource));
    CXGameUIScene::SaveGameGift(&s, {CXFileIO::SLOT_OPTIONSEXT});
    s.m_iGameServerGift = 1;
}

} // namespace

void CXGameUIScene::OnMoveGameServerUpload() {
    if (m_iGameServerUpload == 0) return;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const bool clicked = Button(m_XWindowButton[c_iCloseRecord], sheet, 0, 0, PVRTVec3(1, 1, 1), Centre()) || BackKey();
    // Closing is tested before the wait, so the player can leave while the upload is still
    // pending.
    if (cloud_window::IsCloseAsked(clicked, m_bGameServerUploadClose)) {
        cloud_window::Close(*this, m_iGameServerUpload, c_iUpload, c_iUpload02, c_iTextTable, c_iSheet);
        return;
    }
    if (Waiting()) return;
    // The touch box uses scale 1 at 230 below the centre, the same place as in the draw, and does
    // not grow with the pressed button.
    if (!Button(m_XWindowButton[c_iActionRecord], sheet, 2, 0, PVRTVec3(1, 1, 1), Centre() + PVRTVec3(0, 230, 0)))
        return;
    CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
    // Being offline brings up a notice but does not stop the posts below.
    if (buy && !buy->IsConnectedNetwork()) buy->DrawTextToast(Text(19, 41));
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    if (CXNetwork* net = CXEngine::GetNetwork()) {
        const XGameServerUpdate empty;
        net->OnPost(c_iUpload, &empty);
        net->OnPost(c_iUpload02, &empty);
    }
    // The guide ends on the press itself; the server's reply plays no part in this step.
    FinishGuide(*this);
}

void CXGameUIScene::OnDrawGameServerUpload() {
    if (m_iGameServerUpload == 0) return;
    // Called ahead of the sheet lookup because it receives the text table and sheet that the rest
    // of the draw reads.
    cloud_window::CountOpenFrame(*this, m_iGameServerUpload, c_iTextTable, c_iSheet);
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    const PVRTVec3 c = Centre();
    const PVRTVec2 c2(c.x, c.y);
    Dim(0.85f);
    DrawFrame(sheet, 0, 0, c, PVRTVec3(1, 1, 1));
    // The pressed button and its label grow together: at 1.1 the label goes from 55 to 60.5.
    const float s = m_XWindowButton[c_iActionRecord].m_iPressed ? 1.1f : 1.0f;
    DrawFrame(sheet, 2, 0, c + PVRTVec3(0, 230, 0), PVRTVec3(s, s, 1));
    DrawOutlined(-1000, Text(10, 3), c2 + PVRTVec2(0, 230), 55 * s, PVRTVec3(255, 255, 255), 1, 1);
    DrawOutlined(-1000, Text(10, 1), c2 + PVRTVec2(0, -250), 60, PVRTVec3(238, 239, 241), 1, 1, -5);
    // The panel's lines: offset, size, colour and vertical alignment (0 top, 1 centred).
    struct XLine {
        int line;
        PVRTVec2 offset;
        float size;
        PVRTVec3 colour;
        int vAlign;
        // When set, a text longer than 60 is offered 31.5 in place of 35.
        bool shrink;
    };
    const PVRTVec3 pale(196, 212, 238), white(253, 251, 250), gold(254, 193, 27), grey(213, 211, 217);
    const XLine lines[] = {
        {0, {-120, -200}, 40, pale, 0, false},  {1, {-120, -135}, 35, pale, 0, false},
        {2, {-147, -60}, 40, white, 1, false},  {3, {-147, -16}, 40, white, 1, false},
        {4, {-205, 50}, 45, gold, 1, false},    {5, {-225, 90}, 35, grey, 1, true},
        {6, {-225, 122}, 35, grey, 1, true},    {7, {-225, 152}, 35, grey, 1, true},
    };
    for (const XLine& l : lines) {
        const std::string text = Text(c_iTextTable, l.line);
        const float size = l.shrink ? FitSize(text, 60, l.size, 31.5f) : l.size;
        DrawOutlined(-1000, text, c2 + l.offset, size, l.colour, 0, l.vAlign);
    }
    const CXFileIOOptionsExt* ext = Ext();
    // These are the same badge and pause conditions as in FinishGuide(), so the badge marks the
    // button just when a press can earn the gift, and it disappears once the value becomes 4.
    if (ext && ext->Word(c_iBadgeByte) == 3 && !m_bUIPause) {
        VXSPRITE* badge = LoadSpriteGameBattle(c_iBadgeSheet);
        // Motion 3 is read directly from the array, so the sheet must be loaded and hold at least
        // four motions.
        if (badge && badge->pMotion && badge->nSprCount > 3) {
            const int frame = GetFrameOfTick(m_iTick, badge->pMotion[3].fDelay, badge->pMotion[3].nFrameCount);
            DrawFrame(badge, 3, frame, c + PVRTVec3(125, 230, 0), PVRTVec3(1, 1, 1));
        }
    }
    if (Waiting()) OnDrawGameServerLoading();
}

void CXGameUIScene::OnDrawGameServerLoading() {
    Dim(0.75f);
    // The close button shares its record with the window underneath, whose move step updates it
    // even during the wait; 1.32 is 1.2 enlarged by a tenth.
    const float s = m_XWindowButton[c_iCloseRecord].m_iPressed ? 1.32f : 1.2f;
    DrawFrame(LoadSpriteGameBattle(c_iCommonSheet), 44, 1, PVRTVec3(1080, 75, 0), PVRTVec3(s, s, 1));
    static const char* const c_strDots[3] = {".", "..", "..."};
    // The dots change every 20 ticks and repeat after 60: tick 45 gives 45 / 20 = 2 and so three
    // dots, and tick 60 is back to one.
    const std::string loading = std::string("Now Loading") + c_strDots[(m_iTick / 20) % 3];
    DrawText(-999, loading, PVRTVec2(455, CXSurface::m_vSize.y / 2 + 30), 60, PVRTVec3(1, 1, 1), 0);
    DrawText(-1000, Text(19, 48), PVRTVec2(568, 240), 50);
}
