// The three deck rows (which are in use and shown, where their buttons stand), the lobby deck pages'
// places, and each side's best attack power and the buttons' attack-power ranks.
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"

#include <algorithm>

using Button = CXGameUIBattleCreateButton;
using scene_buttons::c_vDeckRowStep;

namespace {

bool IsDeckRowButton(const Button* b) {
    // Demands row 1 or 2, so main-row buttons are refused and the callers below cannot hide or
    // disable them through this test.
    return b && b->m_iTypeBase == 0 && b->m_iType == Button::ID_TYPE_UNIT && (b->m_iDeckRow == 1 || b->m_iDeckRow == 2);
}

bool IsUnitType(const Button& b) {
    return b.m_iType == Button::ID_TYPE_UNIT || b.m_iType == Button::ID_TYPE_STAGE;
}

bool QualifiesPlayer(const Button* b) {
    if (!b || !IsSidePlayer(b->m_iTypeBase) || !IsUnitType(*b) || b->m_iID == 0 || !b->m_bEnable) return false;
    // The open-unit test binds side 0, whose buttons come from the saved decks; other player sides
    // pass on the earlier conditions alone.
    return b->m_iTypeBase != 0 || b->m_bDeckOpen;
}

bool QualifiesEnemy(const Button* b) {
    return b && IsSideEnemy(b->m_iTypeBase) && IsUnitType(*b) && b->m_iID != 0 && b->m_bEnable;
}

// Enemy buttons are folded into the records only in game mode 6 and in multi-base battles.
bool EnemyRecordsOn() {
    // Gates both the per-button fold and the full recomputation, but not the enemy ranks, which
    // are given in other modes too.
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    return params && (params->m_iGameMode == 6 || params->m_iBasesPerSide != 0);
}

using Pages = std::vector<CXGameUIBattleMiniShop*>*;

// Every button of the three deck pages (main, new deck 1, new deck 2) with its page number, its shake
// and move counters cleared first.
template <class F>
void ForEachDeckPageButton(const Pages (&pages)[3], F f) {
    for (int p = 0; p < 3; ++p)
        for (CXGameUIBattleMiniShop* b : *pages[p]) {
            if (!b) continue;
            b->m_bShake = 0;
            b->m_iMoveStep = b->m_iMoveTick = 0;
            f(*b, p);
        }
}

} // namespace

// Stores how many unit buttons of the row are enabled. A new-deck row is shown or hidden as a
// whole: one enabled button is enough to draw the disabled ones too. For row 0 just the count is
// written.
void CXGameUIScene::SetNewDeckBattleCreateButtons(int row) {
    if (row < 0 || row > 2) return;
    int c = 0;
    for (const Button* b : m_vNewDeckButton[row])
        if (b && b->m_iTypeBase == 0 && b->m_iType == Button::ID_TYPE_UNIT && b->m_iDeckRow <= 2 && b->m_bEnable) ++c;
    if (row > 0) {
        const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
        // In mode 0 with campaign progress still 0 the count is forced to 0, so the new rows stay
        // hidden and the layout and GetNewDeckBattleCount also see them as unused.
        if (params && params->m_iGameMode == 0 && scene_records::GetCampaignProgress() == 0) c = 0;
        for (Button* b : m_vNewDeckButton[row])
            if (IsDeckRowButton(b)) b->m_bActive = b->m_bDraw = c != 0 ? 1 : 0;
    }
    m_iNewDeckCount[row] = c;
}

int CXGameUIScene::GetNewDeckBattleCount() const {
    // Counts rows in use, not buttons: rows holding 3 and 5 enabled buttons give 2.
    return (m_iNewDeckCount[1] != 0 ? 1 : 0) + (m_iNewDeckCount[2] != 0 ? 1 : 0);
}

void CXGameUIScene::ResetNewDeckBattleCreateButtons() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    const int mode = params->m_iGameMode;
    const int t = params->m_iBattleSelectedStage;
    if (mode != 2 && !(mode == 1 && t >= 8 && t <= 10)) return;
    for (int row = 1; row <= 2; ++row)
        for (Button* b : m_vNewDeckButton[row]) {
            if (!IsDeckRowButton(b)) continue;
            const bool bKeep = mode == 2 ? CXGameUIStage::IsPlayerTypeHeroMaster(b->m_iID) != 0
                                         : CXGameUIStage::IsPlayerTypeMasterSlayer(b->m_iID, 0) != 0;
            // Buttons are switched off here and not back on, so a rebuild must come before. Unlike
            // the single-unit switch, this does not ask whether the unit is open.
            if (!bKeep) b->m_bEnable = 0;
        }
}

void CXGameUIScene::SetNewDeckBattlePosition() {
    auto Layout = [this](int row, int k) {
        int n = 0;
        for (Button* b : m_vNewDeckButton[row]) {
            // Hidden buttons take no place, so the row closes up: the third drawn button stands at
            // x 210 + 2 * 99 = 408.
            if (!b || !b->m_bDraw) continue;
            b->m_iRowSlot = k;
            b->m_vPos = PVRTVec3(210.0f + 99.0f * n, 575, 0) + c_vDeckRowStep * static_cast<float>(k);
            b->m_vIndexSaved = b->m_vPos;
            ++n;
        }
    };
    for (int k = 0; k < 3; ++k)
        Layout(k, k);
    // A lone second new deck takes the first one's place.
    if ((m_iNewDeckCount[1] != 0) != (m_iNewDeckCount[2] != 0)) Layout(2, 1);
}

void CXGameUIScene::RotateNewDeckPosition() {
    auto Away = [](const std::vector<CXGameUIBattleMiniShop*>& page) {
        return !page.empty() && page.front() && page.front()->m_iNewDeck != 0;
    };
    // Runs when at least one new-deck page is away from place 0, judged by the page's first
    // button.
    if (!Away(m_vMiniShopNewDeck) && !Away(m_vMiniShopNewDeck02)) return;
    const Pages pages[3] = {&m_vMiniShopDeck, &m_vMiniShopNewDeck, &m_vMiniShopNewDeck02};
    ForEachDeckPageButton(pages, [](CXGameUIBattleMiniShop& b, int p) {
        b.m_iDragState = p == 0 ? 5 : 0;
        // Turns the places in a ring: 0 becomes 2, 1 becomes 0 and 2 becomes 1.
        b.m_iNewDeck = b.m_iNewDeck < 1 ? b.m_iNewDeck + 2 : b.m_iNewDeck - 1;
        b.m_vPos = p == 0 ? b.m_vPos + c_vDeckRowStep : b.m_vPos - c_vDeckRowStep;
        // std::clamp needs its lower bound not above its upper one, so this depends on
        // c_vDeckRowStep.y being zero or negative.
        b.m_vPos.y = std::clamp(b.m_vPos.y, 575 + c_vDeckRowStep.y, 575 - c_vDeckRowStep.y);
        b.m_vPosOrigin = b.m_vPos;
    });
}

void CXGameUIScene::ResetNewDeckPosition() {
    auto Home = [](const std::vector<CXGameUIBattleMiniShop*>& page) {
        return !page.empty() && page.front() && page.front()->m_iNewDeck == 0;
    };
    // Needs a new-deck page at place 0, which is the main page's home; otherwise the positions,
    // counters and drag states are left as they are.
    if (!Home(m_vMiniShopNewDeck) && !Home(m_vMiniShopNewDeck02)) return;
    // By page: its third slide word, the move (in row steps) from each old place, and its home place.
    struct XPageHome {
        int iSlideWord;
        float fMove[3];
        int iHome;
    };
    static constexpr XPageHome kHomes[3] = {{0, {0, -1, -2}, 0}, {5, {1, 0, -1}, 1}, {5, {2, 1, 0}, 2}};
    const Pages pages[3] = {&m_vMiniShopDeck, &m_vMiniShopNewDeck, &m_vMiniShopNewDeck02};
    ForEachDeckPageButton(pages, [](CXGameUIBattleMiniShop& b, int p) {
        b.m_iDragState = kHomes[p].iSlideWord;
        // Must run before the place is rewritten, because the old place picks the move: page 2 at
        // place 0 moves two steps to its home. The range test guards the three-entry table.
        if (b.m_iNewDeck >= 0 && b.m_iNewDeck <= 2) b.m_vPos += c_vDeckRowStep * kHomes[p].fMove[b.m_iNewDeck];
        b.m_iNewDeck = kHomes[p].iHome;
        b.m_vPosOrigin = b.m_vPos;
    });
}

void CXGameUIScene::ResetBestAttackPower() {
    for (XBestAttackPower& r : m_XBestAttackPower)
        r = XBestAttackPower{};
}

namespace {

void Fold(XBestAttackPower& r, const Button& b, float capacity) {
    const float a = b.m_fAttackPower, p = b.m_fBattleGAS;
    // Keeps two records: the strongest button the side can afford at full capacity and the
    // strongest at any price. With capacity 100, powers 50 at price 80 and 70 at price 120 give
    // 50/80 and 70/120. On a tie the first button stays.
    if (p <= capacity && a > r.fBestAP) {
        r.fBestAP = a;
        r.fBestAPGAS = p;
    }
    if (a > r.fBestAPAll) {
        r.fBestAPAll = a;
        r.fBestAPAllGAS = p;
    }
}

void Rank(XBestAttackPower& r, Button& b, int& rank) {
    // Numbers qualifying buttons in the order they come, so the caller sorts first and starts
    // `rank` at 0. Skipped buttons leave no gap, and sides sharing a list share the numbering
    // while the highest rank is kept per side.
    b.m_iAttackRank = rank;
    if (rank > r.iAttackRankMax) r.iAttackRankMax = rank;
    ++rank;
}

} // namespace

void CXGameUIScene::OnSetBestAttackPowerPlayer(Button* b) {
    // The test comes first because it rejects null and settles the side that then indexes both
    // tables.
    if (!QualifiesPlayer(b)) return;
    Fold(m_XBestAttackPower[b->m_iTypeBase], *b, m_XBattleGAS[b->m_iTypeBase].m_fGASMax);
}

void CXGameUIScene::OnSetBestAttackPowerEnemy(Button* b) {
    if (!QualifiesEnemy(b) || !EnemyRecordsOn()) return;
    Fold(m_XBestAttackPower[b->m_iTypeBase], *b, m_XBattleGAS[b->m_iTypeBase].m_fGASMax);
}

void CXGameUIScene::OnSetSortAttackPowerPlayer(Button* b, int& rank) {
    if (QualifiesPlayer(b)) Rank(m_XBestAttackPower[b->m_iTypeBase], *b, rank);
}

void CXGameUIScene::OnSetSortAttackPowerEnemy(Button* b, int& rank) {
    if (QualifiesEnemy(b)) Rank(m_XBestAttackPower[b->m_iTypeBase], *b, rank);
}

void CXGameUIScene::OnSetBestAttackPower() {
    // Starts from empty records and refills just the affordable pair; the records at any price
    // come back through the per-button folds while drawing.
    ResetBestAttackPower();
    auto FoldAffordable = [this](Button* b) {
        XBestAttackPower& r = m_XBestAttackPower[b->m_iTypeBase];
        if (b->m_fBattleGAS <= m_XBattleGAS[b->m_iTypeBase].m_fGASMax && b->m_fAttackPower > r.fBestAP) {
            r.fBestAP = b->m_fAttackPower;
            r.fBestAPGAS = b->m_fBattleGAS;
        }
    };
    for (Button* b : m_vBattleCreateButton)
        if (QualifiesPlayer(b)) FoldAffordable(b);
    if (EnemyRecordsOn())
        for (Button* b : m_vBattleCreateEnemy)
            if (QualifiesEnemy(b)) FoldAffordable(b);
}

void CXGameUIScene::ForgetBattleCreateButton(Button* button) {
    if (!button) return;
    // Drops the pointer from the sorted unit lists and the deck rows, duplicates included, so
    // nothing there refers to a deleted button. m_vBattleCreateButton and m_vBattleCreateEnemy are
    // not touched, and the button itself is not deleted.
    for (auto* list : {&m_vBattleUnitPlayer, &m_vBattleUnitEnemy, &m_vNewDeckButton[0], &m_vNewDeckButton[1],
                       &m_vNewDeckButton[2]})
        list->erase(std::remove(list->begin(), list->end(), button), list->end());
}
