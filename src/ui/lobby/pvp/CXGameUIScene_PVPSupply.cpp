// The PVP supply: after three wins in a row one random supply (gems, a booster or a defence item) is
// granted and saved at once, then shown as an opening box for up to 270 frames.
#include "ui/battle/CXGameUIScene.h"

#include "render/CXRender2D.h"
#include "render/CXSystemFiles.h"
#include "shell/CXMouse.h"
#include "shell/CXMusic.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUIPlayType.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/windows/LobbyWindowKit.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

constexpr int c_iShowFrames = 270;
// The contents appear at frame 50, so a touch can't close the box before they have been on screen
// for some frames.
constexpr int c_iEndableFrom = 60;
constexpr int c_iSupplyGems = 30;

// A roll below iUpTo (of 100) gives the row's supply.
struct XSupplyRow {
    // Limits are cumulative, so rows must be in rising order; a row's chance is its limit minus
    // the one before.
    int iUpTo;
    int iSupply; // item id, or 0 for the gems
};
// The first roll: gems, a booster (second roll) or a defence item (second roll).
constexpr int c_iGemsUpTo = 20, c_iBoosterUpTo = 70;
// Each id stands in two rows and its chance is their sum: 278 takes rolls 0-9 and 60-64, which is
// 15 of 100. As half of the first rolls lead here, that is 7.5% of all supplies.
constexpr XSupplyRow c_XBoosterRows[] = {
    {10, 278}, {20, 271}, {30, 272}, {40, 269}, {45, 274}, {50, 273}, {55, 276}, {60, 275},
    {65, 278}, {70, 271}, {75, 272}, {80, 269}, {85, 274}, {90, 273}, {95, 276}, {100, 275},
};
// Reached by first rolls from 70 on, 30 of 100, so item 296 with its 30 makes up 9% of all
// supplies.
constexpr XSupplyRow c_XDefenseRows[] = {{30, 296}, {60, 297}, {80, 298}, {90, 302}, {95, 303}, {100, 304}};

// An item's icon motion (sheet 27 boosters, 28 defence items) and name line (text 16 or 21).
struct XSupplyLook {
    int iID, iMotion, iLine;
};
// An id that the rolls can give needs a row here, otherwise the box shows neither its icon nor its
// name.
constexpr XSupplyLook c_XLooks[] = {
    {259, 0, 0},   {261, 1, 2},   {263, 2, 4},   {265, 9, 6},   {269, 3, 10},  {270, 4, 11}, {271, 5, 12},
    {272, 6, 13},  {273, 7, 14},  {274, 10, 15}, {275, 11, 16}, {276, 12, 17}, {277, 13, 18}, {278, 14, 19},
    {296, 0, 0},   {297, 1, 1},   {298, 2, 2},   {302, 3, 6},   {303, 4, 7},   {304, 7, 8},
};

// The comparison is strict: a roll of 10 skips a row with limit 10 and takes the next. The last
// row also catches rolls beyond the table, so n must be at least 1.
int Pick(const XSupplyRow* rows, size_t n, int roll) {
    for (size_t i = 0; i < n; ++i)
        if (roll < rows[i].iUpTo) return rows[i].iSupply;
    return rows[n - 1].iSupply;
}

const XSupplyLook* Look(int id) {
    for (const XSupplyLook& l : c_XLooks)
        if (l.iID == id) return &l;
    return nullptr;
}

bool IsDefense(int id) { return id >= 296; }

void Sound(int wave) { CXMusic::OnPlayWave(wave, -1, 0, -1.0f); }

} // namespace

// One counter runs the whole show: at 0 the supply is rolled, granted and saved, then each frame
// adds one until the limit or a late touch sets it back to 0. The draw method derives its stages
// from the same counter.
void CXGameUIScene::MoveBattlePvPSupplyReward() {
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    int& counter = m_iOpenBattlePvPSupplyReward;
    // While a new best tier is pending the supply waits; the counter holds its value and goes on
    // from there.
    if (!play || play->m_iPVPNewBestTierFloor != 0) return;
    // More than two wins are needed to start, but a box already open continues, since the win
    // count is cleared when it opens.
    if (play->m_iGamePvPSupply <= 2 && counter == 0) return;
    if (counter > c_iShowFrames) {
        counter = 0;
        return;
    }
    LoadSpriteGameBattle(17);
    LoadSpriteGameBattle(30);
    if (counter == 0) {
        m_fBattlePvPSupplyItemID = 0;
        m_fBattlePvPSupplyGems = 0;
        // Spent at the moment of the roll, so the box doesn't open again once the counter returns
        // to 0.
        play->m_iGamePvPSupply = 0;
        const int r1 = std::rand() % 100;
        int item = 0;
        if (r1 < c_iGemsUpTo) {
            m_fBattlePvPSupplyGems = c_iSupplyGems;
        } else {
            const int r2 = std::rand() % 100;
            item = r1 < c_iBoosterUpTo ? Pick(c_XBoosterRows, std::size(c_XBoosterRows), r2)
                                       : Pick(c_XDefenseRows, std::size(c_XDefenseRows), r2);
        }
        // Kept as a float, which holds ids of this size exactly; the draw method casts it back.
        // Zero stands for gems.
        m_fBattlePvPSupplyItemID = static_cast<float>(item);
        CXFileIO* io = CXSystemBasic::GetFileIO();
        if (io && io->m_pXFileIOGame && io->m_pXFileIOGame->GetClass()) {
            XGameIO& game = io->m_pXFileIOGame->GetClass()->m_XGameIO;
            game.fGems += static_cast<int64_t>(m_fBattlePvPSupplyGems);
            XGameTableEntry* entry = nullptr;
            // Id 269 lands in XTableA[10] and 302 in XTableB[6]. For gems the item is 0, no entry
            // is chosen, and only the gem amount above changes.
            if (item >= 259 && item <= 294) entry = &game.XTableA[item - 259];
            if (item >= 296 && item <= 325) entry = &game.XTableB[item - 296];
            if (entry) {
                ++entry->fValue;
                entry->iKey = 1;
            }
            // Saved before the box is first drawn, so leaving during the show doesn't lose the
            // supply.
            scene_records::SaveGame();
        }
    }
    ++counter;
    const CXMouse* mouse = CXSystems::ms_pSingleton ? CXSystems::GetMouse() : nullptr;
    if (mouse && !mouse->GetBegan().empty()) {
        // A touch adds a second step, which speeds up the opening; before holds the count without
        // that step. From 60 on the touch closes the box instead.
        const int before = counter++;
        if (before >= c_iEndableFrom) {
            counter = 0;
            Sound(100);
        }
    }
}

// Stages by counter: nothing below 10, the closed box with its waiting text up to 49, and the
// contents from 50 to 270.
void CXGameUIScene::DrawBattlePvPSupplyReward() {
    const CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    const int counter = m_iOpenBattlePvPSupplyReward;
    if ((play && play->m_iPVPNewBestTierFloor != 0) || counter < 10 || counter > c_iShowFrames) return;
    const float cx = 568;
    const PVRTVec3 grey(0.761f, 0.753f, 0.776f);
    lobby_window::Dim(0.3f);
    VXSPRITE* box = m_pXSpriteUI[17];
    VXSPRITE* glow = m_pXSpriteUI[30];
    // The box moves on one frame every 15 counts: frame 0 until 14, 1 from 15, 2 from 30 and 3
    // from 45, where it stays.
    const int frame = counter < 56 ? std::min(counter / 15, 3) : 3;
    lobby_window::DrawFrame(box, 63, frame, PVRTVec3(cx, 320, 0), PVRTVec3(1, 1, 1));
    if (counter < 50) {
        if (counter == 10) Sound(100);
        lobby_window::DrawText(-1000, lobby_window::Text(8, 56), PVRTVec2(cx, 180), 40, grey);
        return;
    }
    // Tested for one exact count, so the sound doesn't start again on the later frames of this
    // stage.
    if (counter == 50) Sound(102);
    const int item = static_cast<int>(m_fBattlePvPSupplyItemID);
    lobby_window::DrawFrame(glow, 1, 0, PVRTVec3(cx, 185, 0), PVRTVec3(1, 1, 1));
    lobby_window::DrawFrame(glow, 2, item != 0 ? 2 : 1, PVRTVec3(cx, 320, 0), PVRTVec3(0.6f, 0.6f, 0.6f));
    // An id without a look skips icon and name, while the amount below is still drawn.
    if (const XSupplyLook* look = item != 0 ? Look(item) : nullptr) {
        VXSPRITE* icons = LoadSpriteGameBattle(IsDefense(item) ? 28 : 27);
        lobby_window::DrawFrame(icons, look->iMotion, 0, PVRTVec3(cx, 322, 0), PVRTVec3(0.75f, 0.75f, 0.75f));
        lobby_window::DrawText(-1000, lobby_window::Text(IsDefense(item) ? 21 : 16, look->iLine), PVRTVec2(cx, 415), 40);
    }
    // An item is granted one at a time, so its amount is fixed at 1; only gems carry a stored
    // amount.
    const int64_t amount = item != 0 ? 1 : static_cast<int64_t>(m_fBattlePvPSupplyGems);
    lobby_window::DrawText(-999, "+" + CXSystemFiles::GetComma(amount), PVRTVec2(cx, 357), 60, PVRTVec3(1.0f, 0.957f, 0.784f));
    lobby_window::DrawFrame(box, 63, 4, PVRTVec3(cx, 150, 0), PVRTVec3(1, 1, 1));
    lobby_window::DrawText(-1000, lobby_window::Text(8, 58) + "!", PVRTVec2(cx, 150), 45, PVRTVec3(0.937f, 0.859f, 0.576f));
    lobby_window::DrawText(-1000, lobby_window::Text(8, 57), PVRTVec2(cx, 180), 35, grey);
}
