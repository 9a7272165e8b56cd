// The combat lobby's drawing: backgrounds, title and team size, both teams' armies and panels, START,
// reward level, new opponents, difficulty, the gold prize and the shop buttons.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFilesText.h"
#include "shell/CEditBox.h"
#include "shell/CXEngine.h"
#include "shell/CXGamesMain.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/combat/CombatLobby.h"
#include "ui/lobby/combat/CombatTables.h"
#include "ui/lobby/shop/CXGameUIShop.h"
#include "ui/lobby/windows/LobbyWindowKit.h"
#include "state/GameRecords.h"
#include "state/CXFileIO.h"
#include "state/CXFileIODeviceID.h"
#include "shell/CXSystemBasic.h"
#include <algorithm>
#include <cstring>

#include <string>

using namespace combat_tables;
using namespace combat_lobby;
using lobby_window::DrawFrame;
using lobby_window::DrawText;

namespace {

// Draws the combat lobby from values prepared elsewhere. The window state picks the path: 1 and 2
// give loading texts, 3 or more gives armies, panels and controls. Even sides stand on the left
// with the player and odd sides on the right, so a right-hand place is often W minus a left-hand
// one. Side 1's army is drawn before the panels because its drawn count decides the second loading
// text and the grey of that opponent's panel. Apart from a default nickname that may be stored,
// nothing here is kept between calls.
constexpr float W = 1136;
constexpr int kSharedSheet = 68;
const PVRTVec3 kBlue(74 / 255.0f, 172 / 255.0f, 247 / 255.0f);
const PVRTVec3 kLevelBlue(118 / 255.0f, 199 / 255.0f, 255 / 255.0f);
// Entry 0 is blank so that modes 1 to 3 can index the table directly.
const char* const kTeamLabel[4] = {"", "1vs1", "2vs2", "3vs3"};

PVRTVec3 At(float x, float y) { return PVRTVec3(x, y, 0); }
PVRTVec3 Scale(float s) { return PVRTVec3(s, s, 1); }

// A null record and an empty nickname give the same default, so a side without data can be passed
// as it is.
std::string Name(const XGameUploadDatas* d) {
    return d && !d->strNickname.empty() ? d->strNickname : std::string("Commander");
}

} // namespace

void CXGameUIScene::OnDrawUIBattleCombatmode() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (m_bOpenCombat == 0 || m_bUIPause != 0 || lobby_window::IsNextView() || !params) return;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    VXSPRITE* shared = m_pXSpriteUI[kSharedSheet];
    VXSPRITE* panel = m_pXSpriteUI[36];
    const int state = m_bOpenCombat;
    // Read without a clamp, unlike the two options below: a mode outside 1 to 3 gives a blank
    // title, offers both team choices and takes the prize factor 1.0.
    const int t = static_cast<int>(scene_records::OptionsExtWord(OFS_COMBAT_VSMODE));
    const int difficulty = static_cast<int>(std::clamp<int64_t>(scene_records::OptionsExtWord(OFS_COMBAT_DIFFICULTY), 0, 2));
    // Clamped because it indexes the prize figures below.
    const int reward = static_cast<int>(std::clamp<int64_t>(scene_records::OptionsExtWord(OFS_COMBAT_REWARD_LEVEL), 0, 2));
    const int nation = static_cast<int>(scene_records::OptionsExtWord(OFS_OPTIONSEXT_NATION));
    const PVRTVec3 centre(W / 2, 320, 0);
    DrawFrame(m_pXSpriteUI[26] ? m_pXSpriteUI[26] : shared, 0, 0, centre, Scale(1.03f));
    DrawFrame(panel, 0, 0, centre, Scale(1.03f));
    const bool loading = state == 1 || state == 2;
    if (loading) DrawText(-1000, "Loading", PVRTVec2(W / 2, 320), 40);
    DrawLobbyWindowClose();
    DrawText(-1000, lobby_window::Text(12, 5), PVRTVec2(85, 40), 55, PVRTVec3(1, 1, 1), 0);
    DrawText(-1000, t >= 1 && t <= 3 ? kTeamLabel[t] : "", PVRTVec2(265, 40), 55);
    const PVRTVec3 choiceScale(0.6f, 0.72f, 1);
    if (t != 1) {
        DrawText(-999, "1vs1", PVRTVec2(355, 40), 40, kBlue);
        DrawFrame(shared, 0, 7, At(355, 40), choiceScale);
    }
    if (t != 2) {
        // The 2vs2 choice moves up to the first place when 1vs1 is the current mode and so is not
        // offered.
        const float x = t == 1 ? 355.0f : 445.0f;
        DrawText(-999, "2vs2", PVRTVec2(x, 40), 40, kBlue);
        DrawFrame(shared, 0, 7, At(x, 40), choiceScale);
    }
    DrawFrame(shared, 6, 5, At(265, 65), Scale(0.8f));
    if (state >= 3) {
        const float f = t == 1 ? 0.9f : 0.8f;
        int drawn = 0, ignoredCount = 0;
        // The count comes back through the last argument. Only side 1's is used, so the other
        // sides share a throwaway variable.
        const auto army = [&](int side, float x, float y, float scale, int& count) {
            OnDrawGamePVPPlayers(params->m_XGameVSPlayer, side, At(x, y), PVRTVec3(), Scale(scale), count, 0, nullptr);
        };
        if (t == 2 || t == 3) {
            // Sides 2 and 3 mirror each other: in 2vs2 they stand at 245 and 1136 - 245 = 891.
            // Their scale is 0.8 * 0.8 = 0.64, below the 0.72 of the front pair.
            const float I = t == 2 ? 245.0f : 285.0f;
            army(2, I, 410, 0.8f * f, ignoredCount);
            army(3, W - I, 410, 0.8f * f, ignoredCount);
            if (t == 3) {
                army(4, 75, 410, 0.8f * f, ignoredCount);
                army(5, W - 75, 410, 0.8f * f, ignoredCount);
            }
        }
        const float y = t == 1 ? 470.0f : 490.0f;
        const float s = t == 1 ? f : 0.9f * f;
        army(0, 130, y, s, ignoredCount);
        army(1, W - 130, y, s, drawn);
        // A count of zero is read as an army that is still loading; it shows the text and later
        // dims parts of the panel to 0.75.
        const bool sideOne = drawn > 0;
        if (!sideOne) DrawText(-1000, "Loading", PVRTVec2(W - 260, 370), 40);
        // The player's panel.
        DrawFrame(panel, 3, 0, At(200, 130), Scale(0.7f));
        DrawFrame(panel, 3, 1, At(200, 130), Scale(0.7f));
        const int ownFamily = data ? data->m_tGamePVPPlayer[0].iFamily : 0;
        // A C++ remainder keeps the sign of the dividend, so the second step brings negative
        // families into 0 to 3: -1 becomes 3, and 5 becomes 1.
        DrawFrame(GetAppendSpriteUI(739), 3, ((ownFamily % 4) + 4) % 4, At(67, 130), Scale(0.35f));
        OnDrawGamePVPPlayerIcon(0, m_XGamePVPSide[0].iIconID, At(67, 130), PVRTVec3(), Scale(0.4f), XRenderDESC());
        DrawFrame(m_pXSpriteUI[62], nation, 0, At(115, 120), Scale(0.6f));
        // Levels are held from zero and shown from one, here and on the other panels.
        DrawText(-999, "Lv" + std::to_string(m_XGamePVPSide[0].iLV + 1), PVRTVec2(100, 142), 28, kLevelBlue, 0);
        CXEngine* engine = CXEngine::ms_pSingleton;
        // Null when the engine, its main layer or the child is absent, or when child 3 is not an
        // edit box; the uses below allow for that.
        auto* box = engine && engine->m_pGamesMain ? dynamic_cast<CEditBox*>(engine->m_pGamesMain->GetChildByTag(3)) : nullptr;
        std::string nickname;
        if (CXFileIO* io = CXSystemBasic::GetFileIO(); io && io->m_pXFileIODeviceID && io->m_pXFileIODeviceID->GetClass()) {
            const CXFileIODeviceID* id = io->m_pXFileIODeviceID->GetClass();
            // The length is bounded by the field's size, so a name that fills the array without a
            // terminator is still read within it.
            nickname.assign(id->strNickname, strnlen(id->strNickname, sizeof id->strNickname));
        }
        // Drawing has a side effect here: an empty name, or a missing record, passes the default
        // to StoreNickname before it is shown.
        if (nickname.empty()) {
            StoreNickname("Commander");
            nickname = "Commander";
        }
        // While the edit box exists the name is drawn as an empty string, which leaves this place
        // to the box.
        DrawText(-1000, box ? std::string() : nickname, PVRTVec2(155, 120), 33, PVRTVec3(1, 1, 1), 0);
        DrawFrame(shared, 0, 7, At(200, 120), Scale(0.8f));
        if (box && box->m_bEditing == 0) {
            // The state value also serves as a clock: the size swaps every 15 counts, small for 15
            // to 29 and large for 30 to 44.
            const bool big = (state / 15) % 2 == 0;
            DrawFrame(shared, 6, 5, At(200, 138), big ? PVRTVec3(0.77f, 0.693f, 1) : PVRTVec3(0.7f, 0.63f, 1));
        }
        // The first opponent's panel, mirrored.
        const float x0 = W - 200;
        const float grey = sideOne ? 1.0f : 0.75f;
        DrawFrame(panel, 3, 0, At(x0, 130), Scale(0.7f));
        const XGameUploadDatas* first = data ? &data->m_tGamePVPPlayer[1] : nullptr;
        DrawFrame(GetAppendSpriteUI(739), 3, first ? ((first->iFamily % 4) + 4) % 4 : 0, At(x0 - 133, 130), Scale(0.35f), grey);
        XRenderDESC iconLook;
        iconLook.iBlend = 2;
        iconLook.vColor = PVRTVec4(grey, grey, grey, 1);
        OnDrawGamePVPPlayerIcon(1, m_XGamePVPSide[1].iIconID, At(x0 - 133, 130), PVRTVec3(), Scale(0.4f), iconLook);
        DrawFrame(m_pXSpriteUI[62], m_XGamePVPSide[1].iNation, 0, At(x0 - 85, 120), Scale(0.6f));
        DrawText(-999, "Lv" + std::to_string(m_XGamePVPSide[1].iLV + 1), PVRTVec2(x0 - 100, 142), 28, kLevelBlue, 0);
        DrawText(-1000, Name(first), PVRTVec2(x0 - 45, 120), 33, PVRTVec3(1, 1, 1), 0);
        DrawText(-999, lobby_window::Text(14, params->m_XGameVSPlayer[1][0].iFamily), PVRTVec2(x0 + 15, 143), 28,
                 PVRTVec3(1, 1, 1), 2);
        // Allies and further opponents.
        const int panels = t == 2 ? 2 : t == 3 ? 4 : 0;
        for (int i = 0; i < panels; ++i) {
            const int side = 2 + i;
            // Even i is an ally on the left and odd i an opponent on the right. In 3vs3 sides 2 to
            // 5 land at 385, 751, 135 and 1001.
            float e = i < 2 ? (t == 2 ? 345.0f : 385.0f) : 135.0f;
            if (i % 2 == 1) e = W - e;
            DrawFrame(panel, 3, 3, At(e, 220), Scale(0.7f));
            DrawFrame(m_pXSpriteUI[62], m_XGamePVPSide[side].iNation, 0, At(e - 70, 210), Scale(0.6f));
            DrawText(-999, "Lv" + std::to_string(m_XGamePVPSide[side].iLV + 1), PVRTVec2(e - 85, 232), 28, kLevelBlue, 0);
            DrawText(-1000, Name(data ? &data->m_tGamePVPPlayer[side] : nullptr), PVRTVec2(e - 20, 210), 33,
                     PVRTVec3(1, 1, 1), 0);
            DrawText(-999, lobby_window::Text(14, params->m_XGameVSPlayer[side][0].iFamily), PVRTVec2(e + 40, 233), 28,
                     PVRTVec3(1, 1, 1), 2);
        }
        DrawFrame(panel, 1, 0, At(W / 2, 300), Scale(1));
        // Looks a control up by id and returns its live button, so the pressed look follows the
        // state at the time of drawing.
        const auto held = [this](int id) -> const CXButton& { return m_XWindowButton[Control(id).iButton]; };
        DrawFrame(GetAppendSpriteUI(738), 44, 0, At(1030, 570), lobby_window::PressedScale(held(XControl::ID_START), Scale(1)));
        DrawText(-1000, "START", PVRTVec2(1030, 570), lobby_window::PressedSize(held(XControl::ID_START), 70, 77));
        DrawFrame(panel, 4, 1, At(570, 570), lobby_window::PressedScale(held(XControl::ID_REWARD_DOWN), Scale(0.6f)));
        DrawFrame(panel, 4, 2, At(810, 570), lobby_window::PressedScale(held(XControl::ID_REWARD_UP), Scale(0.6f)));
        DrawText(-1000, lobby_window::Text(0, 18), PVRTVec2(690, 555), 40);
        const float teamFactor = t == 2 ? 1.8f : t == 3 ? 2.5f : 1.0f;
        // The product is cut to a whole number: a figure of 1000 becomes 2500 in 3vs3.
        const auto figure = static_cast<int64_t>(static_cast<float>(c_iCombatRewardLevelFigure[reward]) * teamFactor);
        DrawText(-999, CXSystemFilesText::GetComma(figure), PVRTVec2(690, 587), 50);
        DrawFrame(GetAppendSpriteUI(746), 11, 0, At(100, 570),
                  lobby_window::PressedScale(held(XControl::ID_NEW_OPPONENTS), Scale(0.8f)));
        // One button drives the frame, the icon and the text, so all three react to a press
        // together.
        const CXButton& diff = held(XControl::ID_DIFFICULTY);
        DrawFrame(GetAppendSpriteUI(738), 44, 1, At(345, 570), lobby_window::PressedScale(diff, Scale(1)));
        DrawFrame(panel, 6, difficulty, At(345, 555), lobby_window::PressedScale(diff, Scale(0.7f)));
        DrawText(-1000, lobby_window::Text(8, 13 + difficulty), PVRTVec2(345, 585), lobby_window::PressedSize(diff, 35, 38.5f));
        DrawFrame(shared, 7, 3, At(W / 2, 115), Scale(0.9f));
        DrawText(-999, CXSystemFilesText::GetComma(params->m_iBattleCombatGold), PVRTVec2(W / 2, 155), 50);
        // The shop is drawn only when both the battle UI and its shop object exist.
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI(); host && host->m_pXGameUIShop) host->m_pXGameUIShop->OnDrawMiniShop();
    }
    if (loading) DrawMiniShopLoading();
}
