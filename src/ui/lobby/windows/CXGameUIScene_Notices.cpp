// The picture windows of the lobby chain (the new-costume-set notice and the two offers nothing opens)
// and the three offer windows that stay closed in this game.
#include "ui/battle/CXGameUIScene.h"

#include "render/VXSPRITE.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemTime.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUINetWork.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using namespace lobby_window;

namespace {

constexpr int c_iPictureButton = 16;
constexpr int c_iCloseButton = 12;
const PVRTVec3 c_vCentre(568, 320, 0);

// One picture window: its open counter, the sheet slot its picture is loaded into and the file.
struct XPictureWindow {
    int CXGameUIScene::*pCounter;
    int iSlot;
    const char* szFile;
    bool bNeedsLobbyStep; // the offers act only once the lobby's progress step is not 0
    int iLink;            // link opened on closing, -1 none
};

constexpr XPictureWindow c_XNewCostumeSet{&CXGameUIScene::m_iGameNewCostumeSet, 70, "ui_shop16", false, -1};
constexpr XPictureWindow c_XPremiumPack{&CXGameUIScene::m_iGameEventPremiumPack, 64, "ui_shop08", true, -1};
constexpr XPictureWindow c_XNewRelease{&CXGameUIScene::m_iGameNewReleaseDownload, 65, "ui_shop15", true, 7};

bool Acts(const CXGameUIScene& scene, const XPictureWindow& w) {
    if (scene.*w.pCounter == 0 || scene.m_iGameStartTick != 0) return false;
    return !w.bNeedsLobbyStep || scene_records::OptionsExtWord(CXFileIOOptionsExt::OFS_LOBBY_STEP) != 0;
}

// Loads the picture texture first, counts, and closes on the picture's touch area or the back key.
// Answers whether the window took the frame (the picture is loaded). The touch lists are left as they are.
int MovePicture(CXGameUIScene& scene, const XPictureWindow& w) {
    if (!Acts(scene, w)) return 0;
    int& counter = scene.*w.pCounter;
    if (counter == 1 && !scene.m_pXSpriteUI[w.iSlot]) scene.SetSpriteUI(w.iSlot, w.szFile);
    ++counter;
    VXSPRITE* picture = scene.m_pXSpriteUI[w.iSlot];
    if (!picture) return 0;
    int click = Button(scene.m_XWindowButton[c_iPictureButton], picture, 0, 0, PVRTVec3(1, 1, 1), c_vCentre) ? 1 : 0;
    if (!click) click = BackKey() ? 1 : 0;
    if (click) {
        counter = 0;
        scene.ReleaseSpriteGameBattle(w.iSlot);
        CXMusic::OnPlayWave(101, -1, 0, -1.0f);
        if (w.iLink >= 0) OpenLink(w.iLink);
    }
    return 1;
}

void DrawPicture(CXGameUIScene& scene, const XPictureWindow& w) {
    VXSPRITE* picture = scene.m_pXSpriteUI[w.iSlot];
    if (!Acts(scene, w) || !picture) return;
    Dim(0.7f);
    DrawFrame(picture, 0, 0, c_vCentre, PVRTVec3(1, 1, 1));
}

// The close step of the windows below, which nothing opens: close button (record 12) or back key.
bool Closed(CXGameUIScene& scene, int& counter) {
    VXSPRITE* sheet = scene.LoadSpriteGameBattle(22);
    int click = Button(scene.m_XWindowButton[c_iCloseButton], sheet, 19, 2, PVRTVec3(0.8f, 0.8f, 0.8f),
                       PVRTVec3(975, 70, 0))
                    ? 1
                    : 0;
    if (!click) click = BackKey() ? 1 : 0;
    if (!click) return false;
    counter = 0;
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    ReleaseTouches();
    return true;
}

void DrawClosable(CXGameUIScene& scene, const std::string& title) {
    Dim(0.75f);
    VXSPRITE* sheet = scene.m_pXSpriteUI[22];
    DrawFrame(sheet, 0, 0, c_vCentre, PVRTVec3(1, 1, 1));
    DrawFrame(sheet, 19, 2, PVRTVec3(975, 70, 0), PressedScale(scene.m_XWindowButton[c_iCloseButton], PVRTVec3(0.8f, 0.8f, 0.8f)));
    DrawText(-1000, title, PVRTVec2(568, 83), 50);
}

} // namespace

int CXGameUIScene::OnMoveGameNewCostumeSet() { return MovePicture(*this, c_XNewCostumeSet); }
void CXGameUIScene::OnDrawGameNewCostumeSet() { DrawPicture(*this, c_XNewCostumeSet); }
int CXGameUIScene::OnMoveGameEventPremiumPack() { return MovePicture(*this, c_XPremiumPack); }
void CXGameUIScene::OnDrawGameEventPremiumPack() { DrawPicture(*this, c_XPremiumPack); }
int CXGameUIScene::OnMoveGameNewReleaseDownload() { return MovePicture(*this, c_XNewRelease); }
void CXGameUIScene::OnDrawGameNewReleaseDownload() { DrawPicture(*this, c_XNewRelease); }

void CXGameUIScene::OnMoveGameVideo() {
    if (IsNextView() || m_bOpenVideo == 0) return;
    ++m_bOpenVideo;
    Closed(*this, m_bOpenVideo);
}

void CXGameUIScene::OnDrawGameVideo() {
    if (IsNextView() || m_bOpenVideo == 0) return;
    DrawClosable(*this, "FREE");
}

void CXGameUIScene::OnMoveADS_FullScreen() {
    if (IsNextView() || m_iADS_FullScreen == 0) return;
    ++m_iADS_FullScreen;
    Closed(*this, m_iADS_FullScreen);
}

void CXGameUIScene::OnDrawADS_FullScreen() {
    if (IsNextView() || m_iADS_FullScreen == 0) return;
    DrawClosable(*this, "GET FREE");
}

void CXGameUIScene::OnMoveGameEventPaid() {
    if (IsNextView()) return;
    if (m_iGameEventPaid == 0) {
        // Once a run, from the lobby's sixth frame: an event whose end date lies after today opens it.
        if (m_bGameEventPaidChecked || m_iGameStartTick != 0 || m_iTick < 6) return;
        m_bGameEventPaidChecked = 1;
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        const int32_t end = params ? params->m_iGameMiniShopPaidDay[0] : 0;
        int32_t yday = 0, year = 0;
        if (end == 0 || !CXSystemTime::GetYDay(&yday, &year)) return;
        const int32_t today = year * 1000 + yday;
        if (end <= today) return;
        m_iGameEventPaidDays = end - today;
        m_iGameEventPaid = 1;
        return;
    }
    ++m_iGameEventPaid;
    Closed(*this, m_iGameEventPaid);
}

void CXGameUIScene::OnDrawGameEventPaid() {
    if (IsNextView() || m_iGameEventPaid == 0) return;
    DrawClosable(*this, "SPECIAL SAIL!!");
    DrawText(-1000, Text(9, 0), PVRTVec2(568, 300), 40);
    DrawText(-999, std::to_string(m_iGameEventPaidDays), PVRTVec2(568, 380), 50);
}
