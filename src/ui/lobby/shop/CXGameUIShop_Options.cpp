// The shop's older options screen (sound, effects, vibration, controller side, support mail). Nothing
// opens it; the settings window took its place.
#include "ui/lobby/shop/CXGameUIShop.h"

#include "constants/ConstantSettings.h"
#include "constants/LayoutConstants.h"
#include "net/XNetNames.h"
#include "render/CXStateGlobalLoader.h"
#include "render/CXSystemFiles.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

namespace {

// The four toggles stand in one row; the link row below holds the social button and its number, the mail
// button and the close button.
const PVRTVec2 c_vRowSize(120, 60);
const PVRTVec2 c_vSocial(c_vOptionLinkPos[0]), c_vSocialCount(c_vOptionLinkPos[1]);
const PVRTVec2 c_vMail(c_vOptionLinkPos[2]), c_vMailSize(100, 60);
const PVRTVec2 c_vClose(c_vOptionLinkPos[3]), c_vCloseSize(80, 80);

// Layout points are centres, while the touch test takes a corner and a size. A 120 by 60 box
// centred at (200, 100) starts at (140, 70).
PVRTVec2 Corner(PVRTVec2 centre, PVRTVec2 size) { return PVRTVec2(centre.x - size.x / 2, centre.y - size.y / 2); }
PVRTVec2 Row(int i) { return PVRTVec2(c_vOptionButtonPos[i]); }

CXFileIO* IO() { return CXSystemBasic::GetFileIO(); }

CXFileIOOptions* Options() {
    CXFileIO* io = IO();
    return io && io->m_pXFileIOOptions ? io->m_pXFileIOOptions->m_pClass : nullptr;
}

void SaveOptions() {
    if (CXFileIO* io = IO(); io && io->m_pXFileIOOptions) io->m_pXFileIOOptions->OnSave();
}

// The touches are dropped once a press is handled, so that the checks which follow in the same
// pass do not act on it again.
void ReleaseTouchWithClick() {
    lobby_window::ReleaseTouches();
    CXMusic::OnPlayWave(100, -1, 0, -1);
}

// A plain on and off switch: any nonzero level becomes 0, and 0 becomes 100. A level such as 40 is
// therefore not restored by two presses.
int64_t Toggled(int64_t value) { return value != 0 ? 0 : 100; }

// The support mail: the progress as two digits of ten and the version digits in the subject.
std::string OptionMailLink() {
    int64_t progress = 0;
    CXFileIO* io = IO();
    if (io && io->m_pXFileIOGame && io->m_pXFileIOGame->m_pClass) {
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        // A slot outside 0 to 7 falls back to 0, which keeps the read from the stage array in
        // range.
        const int slot = params && params->m_iCampaignSlot >= 0 && params->m_iCampaignSlot < 8 ? params->m_iCampaignSlot : 0;
        progress = io->m_pXFileIOGame->m_pClass->m_XGameIO.fStage[slot];
    }
    // Both parts count from 1: progress 0 gives "1-1" and 23 gives "3-4".
    const std::string stage = CXSystemFiles::ToString(progress / 10 + 1) + "-" + CXSystemFiles::ToString(progress % 10 + 1);
    return "mailto:" + constants::GetSetting(constants::Setting::SupportMail) + "?subject=" + "ZezoraraRavirezivid" + "_" +
           netnames::UrlEncode(stage) + "_v" + CXSystemFiles::ToString(0) + "." + CXSystemFiles::ToString(0) + "." +
           CXSystemFiles::ToString(1) + "_" + CXSystemFiles::ToString(9);
}

} // namespace

// Handles at most one toggle per pass. m_bOptionBusy blocks the toggles and the close button, but
// the mail button is still read.
void CXGameUIShop::OnMoveOption() {
    if (m_bOptionBusy == 0) {
        CXFileIOOptions* options = Options();
        for (int i = 0; i < 4 && options; ++i) {
            if (!lobby_window::Touched(1, Corner(Row(i), c_vRowSize), c_vRowSize)) continue;
            if (i == 0) options->fMusicVolume = Toggled(options->fMusicVolume);
            if (i == 1) options->fSoundVolume = Toggled(options->fSoundVolume);
            // The record stores the reverse of the label: 1 means vibration is off.
            if (i == 2) options->bVibrateOff = options->bVibrateOff != 0 ? 0 : 1;
            if (i == 3) XJoyStick::SetStation();
            // Must follow the change above, so that the volumes are set up from the new values,
            // and the save comes after both.
            CXMusic::InitVolume();
            SaveOptions();
            ReleaseTouchWithClick();
            break;
        }
        if (lobby_window::Touched(1, Corner(c_vClose, c_vCloseSize), c_vCloseSize)) m_iOptionState = 0;
    }
    OnMoveButtonEmail();
}

// The touch is released with a click even when there is no object to open the link.
void CXGameUIShop::OnMoveButtonEmail() {
    if (!lobby_window::Touched(1, Corner(c_vMail, c_vMailSize), c_vMailSize)) return;
    if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnOpenUrl(OptionMailLink());
    ReleaseTouchWithClick();
}

void CXGameUIShop::OnMoveBattleKeyType() {
    if (m_bBattleKeyType == 0) return;
    // The two halves together cover the 1136 by 640 screen, and a touch on either one leads to the
    // same steps.
    const PVRTVec2 half(568, 640);
    if (!lobby_window::Touched(1, PVRTVec2(0, 0), half) && !lobby_window::Touched(1, PVRTVec2(568, 0), half)) return;
    XJoyStick::SetStation();
    SaveOptions();
    CXMusic::OnPlayWave(100, -1, 0, -1);
    // Cleared at the end, so one touch changes the side once and the prompt stops taking input.
    m_bBattleKeyType = 0;
}

void CXGameUIShop::OnDrawOption() {
    lobby_window::Dim(0.7f);
    const CXFileIOOptions* options = Options();
    // Without a record the values are 0, which reads as music and sound off but vibration on,
    // since its flag is reversed.
    const int64_t values[3] = {options ? options->fMusicVolume : 0, options ? options->fSoundVolume : 0,
                               options ? options->bVibrateOff : 0};
    static const char* const kLabels[4] = {"MUSIC", "SOUND", "VIBRATION", "CONTROLLER"};
    for (int i = 0; i < 4; ++i) {
        const std::string state = i < 2 ? (values[i] != 0 ? " ON" : " OFF") : i == 2 ? (values[2] != 0 ? " OFF" : " ON") : "";
        lobby_window::DrawText(-999, kLabels[i] + state, Row(i), 36);
    }
    lobby_window::DrawText(-999, "X", c_vClose, 40);
    OnDrawFaceBook();
    OnDrawButtonEmail();
}

void CXGameUIShop::OnDrawFaceBook() {
    CXFileIO* io = IO();
    // Shown while word 0 of the options-extension record is 0; a missing record hides it.
    const bool shown = io && io->m_pXFileIOOptionsExt && io->m_pXFileIOOptionsExt->m_pClass &&
                       io->m_pXFileIOOptionsExt->m_pClass->Word(0) == 0;
    if (!shown) return;
    lobby_window::DrawText(-999, "f", c_vSocial, 36);
    lobby_window::DrawText(-1000, CXSystemFiles::ToString(30), c_vSocialCount, 28);
}

void CXGameUIShop::OnDrawButtonEmail() { lobby_window::DrawText(-999, "MAIL", c_vMail, 36); }
