// The press stage: the action of the pressed id, and the selection actions of unit and item entries.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "platform/Log.h"
#include "shell/CXButton.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopMove.h"

#include <iterator>

using Button = CXGameUIBattleMiniShop;

namespace {

// Both ends belong to the range.
struct XFamilyRange {
    int first, last;
};
// Family order of the selection tables: heroes, droids, bugs, devils, tools, battleship parts, battleship
// stats, factory items, defence items, suits, costumes, mechanics.
constexpr XFamilyRange c_XFamilies[] = {{108, 182}, {393, 404},   {406, 417},       {419, 439},
                                        {184, 221}, {223, 239},   {241, 252},       {259, 294},
                                        {296, 325}, {100145, 100171}, {120000, 120083}, {140000, 140002}};
// The position in the table is the family number that OnPressFamily and the selection arrays use,
// so a new range must not shift the existing ones.
static_assert(std::size(c_XFamilies) == 12);

bool IsIn(int id, std::initializer_list<int> ids) {
    for (int v : ids)
        if (v == id) return true;
    return false;
}

} // namespace

// Returns the index of the first range that holds the id, so 230 gives 5; ids in the gaps, such as
// 183 or 405, give -1.
int CXGameUIScene::GetMiniShopFamily(int id) {
    for (int f = 0; f < static_cast<int>(std::size(c_XFamilies)); ++f)
        if (id >= c_XFamilies[f].first && id <= c_XFamilies[f].last) return f;
    return -1;
}

void CXGameUIBattleMiniShop::OnPressHero(bool paused) {
    CXGameUIScene* scene = minishop::Scene();
    if (!scene) return;
    // A button that is inactive or takes no touch only drops its pressed state; the selection
    // stays as it was.
    if (m_bActive == 0 || m_bTouch == 0) {
        m_pXButton[0].m_iPressed = 0;
        return;
    }
    if (m_bUnlocked == 0) return;
    CXGameUIStage* stage = minishop::Stage();
    if (paused) {
        // Over a paused campaign tutorial the press is swallowed without sound or notice, at step
        // 6 or while the stage's lobby tutorial runs.
        if (minishop_move::IsCampaignTutorial() && scene->m_iLobbyTutorialStep != 0 &&
            (scene->m_iLobbyTutorialStep == 6 || (stage && stage->m_iStageLobbyTutorial != 0)))
            return;
        // During a pause, a hero from a tab other than the battle's army family can be selected
        // only if an open deck entry already holds it. Deck entries carry the player id, which is
        // the button id less 63: button 108 matches player 45.
        if (scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY) != scene->m_iMiniShopUnitTab) {
            bool held = false;
            for (const auto* row : {&scene->m_vMiniShopNewDeck, &scene->m_vMiniShopNewDeck02})
                for (const Button* e : *row)
                    if (e && e->m_iNewDeck == 0 && e->m_bOpen && e->m_iPlayerID == m_iID - 63) held = true;
            if (!held) {
                minishop_move::Toast(minishop::Text(3, 1));
                return;
            }
        }
    }
    // The comparison has to come before SelectHero receives the new id; pressing the hero already
    // selected leaves the stage tutorial running.
    if (m_iID != scene->m_XSelection[0].iSelectedID && stage) stage->m_iStageLobbyTutorial = stage->m_iStageLobbyTutorialTick = 0;
    minishop_move::SelectHero(*this, m_iID);
    scene->m_iMiniShopHintCount[0] = 1;
    scene->m_bOpenPowerUp = 0;
    minishop_move::Sound(103);
    for (const auto* row : {&scene->m_vMiniShopDeck, &scene->m_vMiniShopNewDeck, &scene->m_vMiniShopNewDeck02})
        for (Button* e : *row) {
            if (!e) continue;
            // The break ends only this row, at its first entry with m_iNewDeck 0; the next row is
            // still walked.
            if (e->m_iNewDeck == 0) break;
            e->m_iDragState = 0;
        }
}

void CXGameUIBattleMiniShop::OnPressFamily() {
    CXGameUIScene* scene = minishop::Scene();
    const int f = CXGameUIScene::GetMiniShopFamily(m_iID);
    // Family 0, the heroes, goes through OnPressHero, and -1 means the id lies in no range; both
    // would give a negative index below.
    if (!scene || f < 1) return;
    if (m_bUnlocked == 0) return;
    if (m_bActive == 0 || m_bTouch == 0) {
        m_pXButton[0].m_iPressed = 0;
        return;
    }
    scene->m_iSelectedID = m_iID;
    scene->m_iMiniShopHintCount[0] = 1;
    scene->m_bOpenPowerUp = 0;
    scene->m_pMiniShopSelect = this;
    minishop_move::Sound(103);
    // This array starts at family 1 and the window array at family 4, so a factory item (family 7)
    // is stored at index 6 here and at index 3 there.
    scene->m_iMiniShopFamilySelect[f - 1] = m_iID;
    if (f >= 4) scene->m_iMiniShopWindowSelect[f - 4] = m_iID;
    scene->SetMiniShopSelectID(f, m_iID);
    CXGameUISingletons* keep = minishop::Singletons();
    // For battleship parts the kept selection is read back from the scene, after
    // SetMiniShopSelectID and SetBaseStatLV have run; the other families keep the pressed id
    // directly.
    if (f == 5) {
        if (CXGameUIStage* stage = minishop::Stage()) stage->SetBaseStatLV();
        if (keep) keep->m_XLobbySelection[5].iSelectedID = scene->m_XSelection[5].iSelectedID;
        // PressBattleShip sets this count to 5 on the part entries when the screen opens; pressing
        // one puts it back to 0.
        m_iCheckCount = 0;
    } else if (keep) {
        keep->m_XLobbySelection[f].iSelectedID = m_iID;
    }
}

namespace minishop_move {

void Press(Button& b, XMove& m) {
    if (m.iPress == 0 || b.m_bWindowInput == 0) return;
    // The count also rises for ids that no branch below takes, such as 393.
    ++b.m_iPressCount;
    const int id = b.m_iID;
    if (id >= 108 && id <= 182) {
        b.OnPressHero(m.bPaused);
    } else if ((id >= 184 && id <= 221) || (id >= 223 && id <= 239) || (id >= 259 && id <= 294) ||
               (id >= 296 && id <= 325) || (id >= 120000 && id <= 120083)) {
        b.OnPressFamily();
    } else if (IsIn(id, {327, 328, 330, 331, 332, 333, 335, 338, 339, 340, 341, 343, 344, 345, 346, 349, 352, 357, 358, 392})) {
        // The ids listed here are those of c_XMenuRows; a new menu button needs an entry in both,
        // or its press does nothing.
        b.OnPressMenu(m.iTouchPress);
    } else if (IsIn(id, {359, 360, 361, 362, 363, 364, 367, 370, 371, 378})) {
        b.OnPressBuy(m.iTouchPress);
    } else if (IsIn(id, {369, 372, 373, 375, 376, 377, 379, 380, 385})) {
        // These ids match the cases in OnPressBar and must be kept in step with them.
        b.OnPressBar(m.iTouchPress);
    }
}

} // namespace minishop_move
