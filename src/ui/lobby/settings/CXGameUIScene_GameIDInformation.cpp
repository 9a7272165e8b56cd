// The game-id window over the settings: the copied id with the lines that explain it.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXSystemFiles.h"
#include "render/VXSPRITE.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "ui/lobby/settings/CloudWindowKit.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

using namespace lobby_window;

namespace {

// Runs the small window that shows the game id with its explanatory lines. The counter
// m_bOpenIDInformation is the shared state: 0 is closed, 1 asks for the first draw and higher
// values count the draws since. The draw loads the text table at 1 and then paints, while the move
// step waits for the close button or the back key, sets the counter to 0 and resets the table.
constexpr int c_iSheet = 22, c_iTextTable = 34, c_iCloseRecord = 12;
const PVRTVec3 c_vClosePos(893, 148, 0);

} // namespace

void CXGameUIScene::OnMoveGameIDInformation() {
    if (m_bOpenIDInformation == 0) return;
    // The touch box stays at the resting scale 0.8 although the draw enlarges the button to 0.88
    // while it is held.
    const bool close = Button(m_XWindowButton[c_iCloseRecord], m_pXSpriteUI[c_iSheet], 19, 2,
                              PVRTVec3(0.8f, 0.8f, 1), c_vClosePos);
    if (!close && !BackKey()) return;
    CXMusic::OnPlayWave(100, -1, 0, -1.0f);
    m_bOpenIDInformation = 0;
    if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->ResetGameUIFileTXT(c_iTextTable);
}

void CXGameUIScene::OnDrawGameIDInformation() {
    if (m_bOpenIDInformation == 0) return;
    // The table is loaded before anything is drawn, so its lines never come from an empty table.
    if (m_bOpenIDInformation == 1)
        if (CXSystemFiles* files = CXSystemBasic::GetSystemFiles()) files->LoadFileTXT("context_upload01", c_iTextTable);
    // Leaving 1 keeps the table from being loaded again on later draws. An opener has to set
    // exactly 1, because any other non-zero value skips the load.
    ++m_bOpenIDInformation;
    VXSPRITE* sheet = m_pXSpriteUI[c_iSheet];
    Dim(0.85f);
    DrawFrame(sheet, 21, 3, PVRTVec3(568, 320, 0), PVRTVec3(1, 1, 1));
    const float s = m_XWindowButton[c_iCloseRecord].m_iPressed ? 0.88f : 0.8f;
    DrawFrame(sheet, 19, 2, c_vClosePos, PVRTVec3(s, s, 1));
    using cloud_window::DrawOutlined;
    using cloud_window::FitSize;
    DrawOutlined(-1000, Text(1, 6), PVRTVec2(568, 155), 60, PVRTVec3(238, 239, 241), 1, 1);
    DrawOutlined(-1000, Text(c_iTextTable, 19), PVRTVec2(568, 195), 40, PVRTVec3(196, 212, 238), 1, 1);
    DrawOutlined(-999, cloud_window::GameID(), PVRTVec2(568, 265), 40, PVRTVec3(255, 255, 255), 1, 1);
    DrawOutlined(-1000, Text(c_iTextTable, 16), PVRTVec2(353, 368), 45, PVRTVec3(254, 193, 27), 0, 1);
    // 31.5 is 0.9 of the normal 35, the smaller size offered for a text longer than 60.
    for (int line : {17, 18}) {
        const std::string text = Text(c_iTextTable, line);
        DrawOutlined(-1000, text, PVRTVec2(341, line == 17 ? 419 : 459), FitSize(text, 60, 35, 31.5f),
                     PVRTVec3(213, 211, 217), 0, 1);
    }
}
