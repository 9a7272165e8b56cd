// The privacy and age window: asked once, before anything else in the lobby can be used.
#include "ui/battle/CXGameUIScene.h"

#include "shell/CXGameInBuy.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUINetWork.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using namespace lobby_window;

namespace {

// Shows a notice with three age buttons, stores the group that is tapped and closes by itself a
// few frames later. m_bOpenGamePersonality counts the frames the window is open, and
// m_iGamePersonalityChoice stays 0 until a tap, then counts toward closing. That delay gives the
// draw step time to show the chosen button. Neither a close button nor the back key is read, so
// the window stays until a group is chosen.
constexpr int c_iButtonSheet = 13, c_iPanelSheet = 32;
// The tap sets the counter to 1 and the same frame raises it to 2, so the window closes on the
// ninth frame after the tap.
constexpr int c_iCloseAfter = 10; // the choice counter the closing step finds
constexpr int c_iPrivacyLink = 6;
const PVRTVec2 c_vLinkAt(355, 545), c_vLinkSize(450, 75);
const char* const c_szAgeLabels[3] = {"Under 13", "13-17", "18+"};

// Buttons 1, 2 and 3 stand at x 473, 568 and 663.
PVRTVec3 AgeButtonPos(int b) {
    return PVRTVec3(568.0f + 95.0f * static_cast<float>(b - 2), 470, 0);
}

const char c_szNotice[] =
    "We respect the privacy of our customers and comply with the laws\n"
    "that apply to it and with the guidelines of the related organisations.\n"
    "This notice tells for what purpose and in what way the personal\n"
    "information you give us is used, and how it is protected.\n"
    "To run the game and its services we collect the Android id\n"
    "of your device.\n"
    "Children under 13 years of age may play only with the consent\n"
    "of a parent or guardian.\n"
    "The link below tells more about the information we keep,\n"
    "how long we keep it and how you can ask us to remove it.\n"
    "By choosing your age group you accept this notice.\n"
    "Please tick the box below that fits you\n"
    "to accept and go on.\n"
    "Thank you.";

// Without the parameters the answer is false and the English texts are used.
bool Korean() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    return params && params->GetLanguageCode() == 1;
}

} // namespace

void CXGameUIScene::OnMoveGamePersonality() {
    if (IsNextView() || m_bOpenGamePersonality == 0) return;
    if (m_bOpenGamePersonality == 1) {
        LoadSpriteGameBattle(c_iButtonSheet);
        LoadSpriteGameBattle(c_iPanelSheet);
    }
    ++m_bOpenGamePersonality;
    if (m_iGamePersonalityChoice == 0) {
        VXSPRITE* sheet = m_pXSpriteUI[c_iButtonSheet];
        for (int b = 1; b <= 3; ++b) {
            PVRTVec2 at, size;
            // The touch area is measured on frame 0 at full scale, whichever frame is being drawn.
            if (!ElementRect(sheet, 22, 0, PVRTVec3(1, 1, 1), AgeButtonPos(b), at, size) || !Touched(1, at, size))
                continue;
            // Groups are stored as 1 to 3, not from 0; the save call follows in the closing step.
            scene_records::SetOptionsExtWord(CXFileIOOptionsExt::OFS_AGE_GROUP, b);
            if (b == 3 && CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnAdmobRequestConfiguration(0);
            m_iGamePersonalityChoice = 1;
            ReleaseTouches();
            break;
        }
    }
    // The link works only until a group is chosen.
    if (m_iGamePersonalityChoice == 0 && Touched(4, c_vLinkAt, c_vLinkSize)) {
        OpenLink(c_iPrivacyLink);
    }
    if (m_iGamePersonalityChoice == 0) return;
    if (m_iGamePersonalityChoice >= c_iCloseAfter) {
        // Both counters return to 0, so another opening would load the sheets again and wait for a
        // new choice.
        m_bOpenGamePersonality = 0;
        m_iGamePersonalityChoice = 0;
        scene_records::SaveOptionsExt();
        FreeSheets(*this, {c_iButtonSheet});
        return;
    }
    ++m_iGamePersonalityChoice;
}

void CXGameUIScene::OnDrawGamePersonality() {
    if (IsNextView() || m_bOpenGamePersonality == 0) return;
    Dim(0.35f);
    DrawFrame(m_pXSpriteUI[c_iPanelSheet], 19, 0, PVRTVec3(568, 200, 0), PVRTVec3(1, 1, 1));
    const int64_t chosen = scene_records::OptionsExtWord(CXFileIOOptionsExt::OFS_AGE_GROUP);
    for (int b = 1; b <= 3; ++b) {
        int frame = m_iTick % 30 < 15 ? 1 : 0; // the three blink together until one is chosen
        // While no choice is made in this opening, a group stored earlier does not light its
        // button.
        if (m_iGamePersonalityChoice != 0) frame = chosen == b ? 2 : 0;
        const PVRTVec3 pos = AgeButtonPos(b);
        DrawFrame(m_pXSpriteUI[c_iButtonSheet], 22, frame, pos, PVRTVec3(1, 1, 1));
        DrawText(-999, c_szAgeLabels[b - 1], PVRTVec2(pos.x, pos.y + 48), 32);
    }
    const bool korean = Korean();
    DrawText(-1000, c_szNotice, PVRTVec2(568, 235), 32);
    DrawText(-1000, korean ? "연령 선택" : "Age Selection", PVRTVec2(405, 470), 32, PVRTVec3(1, 1, 1), 2);
    DrawText(-1000,
             korean ? "\n\n게임 정보를 저장하려면, \n설정에서 데이터를 업로드해주세요."
                    : "\n\nTo save your game information, \nplease upload data in settings.",
             PVRTVec2(928, 450), 32);
    // Uses the same link number as the touch area, so the address shown is the one that opens.
    DrawText(-1000, "Privacy Policy: \n" + CXGameUINetWork::GetOpenUrl(c_iPrivacyLink), PVRTVec2(568, 575), 32,
             PVRTVec3(0.7f, 0.7f, 0.7f));
}
