// Small scene operations of a battle: base lookups, object limits, level scaling, the wave-mode save,
// the battle-menu window test and record resets.
#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "render/CXSprite.h"
#include "render/VXSPRITE.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include <algorithm>
#include <cstring>

namespace {

// Walks every second side, so the even sides belong to the player and the odd ones to the enemy.
// Returns the first side whose link still holds a base, or null if none does.
CXObj* FirstBase(const CXGameUIScene::XBattleBaseLinks& links, int first) {
    for (int side = first; side < ID_GROUP_BASE_COUNT; side += 2)
        if (CXObj* base = links.Get(side)) return base;
    return nullptr;
}

} // namespace

CXObj* CXGameUIScene::GetBattleBasePlayer() { return FirstBase(m_pBattleBase, 0); }

CXObj* CXGameUIScene::GetBattleBaseEnemy() { return FirstBase(m_pBattleBase, 1); }

int CXGameUIScene::IsLowDisplayOption() const {
    return scene_records::OptionsExtWord(scene_records::OFS_DISPLAY_OPTION) != 0 ? 1 : 0;
}

// Counts groups 9 and 10 as units; total adds groups 7, 11, 12 and 13. Both outputs are zeroed
// first, so callers get 0 when there is no object manager.
void CXGameUIScene::CountBattleObjects(int& units, int& total) const {
    units = total = 0;
    const CXObjManager* objects = CXGames::GetObjManager();
    if (!objects) return;
    auto Size = [objects](int group) { return static_cast<int>(objects->m_listObj[group].size()); };
    units = Size(10) + Size(9);
    total = units + Size(12) + Size(11) + Size(13) + Size(7);
}

// Stores the full total in m_iBattleUnitTotal but returns it only above the threshold. With 700
// objects it returns 0 normally and 700 with the low display option on.
int CXGameUIScene::GetBattleUnitTotal() {
    int units = 0, total = 0;
    CountBattleObjects(units, total);
    m_iBattleUnitTotal = total;
    const int high = IsLowDisplayOption() ? 600 : 900;
    return total > high ? total : 0;
}

// A nonzero result means the field is crowded. The limit is halved under the low display option:
// 50 becomes 25, so 30 units return 30. A limit of 0 skips the unit test and leaves only the
// overall total to decide.
int CXGameUIScene::IsNotDrawStatus(int limit) {
    const int b = IsLowDisplayOption() ? static_cast<int>(static_cast<float>(limit) * 0.5f) : limit;
    int units = 0, total = 0;
    CountBattleObjects(units, total);
    if (b != 0 && units > b) return units;
    return GetBattleUnitTotal();
}

// Changes v in place and returns the same reference. For example, v 100, rate 0.1 and level 3 give
// 130. A negative rate can take it down to 0 but not below.
float& CXGameUIScene::GetChangedNormalLV(float& v, float rate, float level) const {
    v = v + v * rate * level;
    if (v < 0) v = 0;
    return v;
}

// Scales level in place by the current stage, or by the mode's own counter in modes 3, 4 and 7.
// Level 10, rate 0.5 and a counter of 4 give 30. Without params the level is left as it was.
void CXGameUIScene::GetChangedStageLV(float& level, float rate) const {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    int64_t current = params->GetCurrentStage();
    switch (params->m_iGameMode) {
    case 3: current = params->m_iWaveZoruzirazovLV; break;
    case 4: current = params->m_iWaveLV; break;
    case 7: current = params->m_iZombiesLV; break;
    default: break;
    }
    level += level * rate * static_cast<float>(current);
    if (level < 0) level = 0;
}

void CXGameUIScene::SetWaveModeSaved() {
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    if (mode == 4 || mode == 7) {
        const int64_t damage = mode == 4 ? params->m_iDamagedWave : params->m_iDamagedZombies;
        // With no damage yet, this returns before anything is written, so an earlier record stays
        // as it is.
        if (damage == 0) return;
        const int at = mode == 4 ? scene_records::OFS_WAVE_SAVE_MODE4 : scene_records::OFS_WAVE_SAVE_MODE7;
        const CXGameUIStage* stage = m_pXGameUIStage;
        // The record is four words, 8 apart: a mark of 1, the damage, the gold and the gems. Modes
        // 4 and 7 have separate start offsets, so one does not overwrite the other. The rewards
        // are 0 without a stage, and the cast drops any fraction of the gold.
        scene_records::SetOptionsExtWord(at, 1);
        scene_records::SetOptionsExtWord(at + 8, damage);
        scene_records::SetOptionsExtWord(at + 16, stage ? static_cast<int64_t>(stage->m_XGameResult.fGetGold) : 0);
        scene_records::SetOptionsExtWord(at + 24, stage ? static_cast<int64_t>(stage->m_XGameResult.iGetGems) : 0); // the second reward: the gems
    }
    // Other modes come straight here: they write no record but still save the options.
    scene_records::SaveOptionsExt();
}

// One nonzero flag is enough to count as open. The shop is asked last, and its answer is returned
// as it is.
int CXGameUIScene::IsOpenBattleMenuWindow() const {
    const int flags[] = {m_bOpenHero,     m_bOpenSuits,      m_bOpenLabs,       m_bOpenBattleShip,
                         m_bOpenBooster,  m_bOpenCostume,    m_bOpenVideo,      m_iGameVideoDaily,
                         m_iGameVideoTimer, m_iUIRanking};
    for (int f : flags)
        if (f) return 1;
    return IsShopOpen();
}

void CXGameUIScene::ResetGetColonyBonus() {
    std::fill(std::begin(m_XMoneyCountUp), std::end(m_XMoneyCountUp), XMoneyCountUp{});
    m_iColonyBonusLast = 0;
    m_iColonyBonusWord = 0;
}

void CXGameUIScene::ResetSelectRect() {
    // Byte sizes of the three m_pSelectRect buffers, in index order. They must not exceed what was
    // allocated for each, or the memset writes past the end.
    static constexpr size_t kBytes[3] = {32, 48, 16};
    for (int i = 0; i < 3; ++i)
        if (m_pSelectRect[i]) std::memset(m_pSelectRect[i], 0, kBytes[i]);
}

// The argument is ignored. The mission stage is cleared only in game mode 0 and while a mission
// chain is set.
void CXGameUIScene::SetBattleMissionStage(int) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params && params->m_iMissionChain != 0 && params->m_iGameMode == 0) params->m_iMissionStage = 0;
}

void CXGameUIScene::ReleaseBattleUnits() {
    m_vBattleUnitPlayer.clear();
    m_vBattleUnitEnemy.clear();
}

void CXGameUIScene::OnReleaseEnemies() { ReleaseSpriteBattleObjects(); }

void CXGameUIScene::OnMoveUITutorial() {
    const CXGameUISingletons* singletons = CXGameUISingletons::ms_pSingleton;
    const CXViewEntry* view = CXEngine::GetCurrentView();
    if (!singletons || !singletons->m_bBattleHold || (view && view->IsNextView())) return;
    // The tutorial buttons move only once both HUD slides stand at x 0. m_iHintTick waits with
    // them, so the hint's clock does not run ahead while the HUD is still sliding.
    if (m_fUISlideTop.x != 0 || m_fUISlideBottom.x != 0) return;
    OnMoveUIButtonTutorial();
    ++m_iHintTick;
}

// Looks for one player unit that still has HP and a nonzero m_iStimpack. Units with 0 HP that are
// still in the list do not count.
bool CXGameUIScene::IsStimpackRunning() const {
    const CXObjManager* objects = CXGames::GetObjManager();
    if (!objects) return false;
    for (const CXObj* obj : objects->m_vPlayerUnits) {
        const auto* unit = ObjCast<const CXPlayer>(obj);
        if (unit && unit->m_fHP != 0 && unit->m_iStimpack != 0) return true;
    }
    return false;
}

void CXGameUIScene::OnCheckShowdown() {}

void CXGameUIScene::MoveGameUIInformationMenuMini() {
    // The loop reads the size again on each pass. Iterators held across OnTransform would become
    // invalid if that call made the vector grow.
    for (size_t i = 0; i < m_vMiniShopVersion.size(); ++i)
        if (m_vMiniShopVersion[i] && m_vMiniShopVersion[i]->m_iID == 392) m_vMiniShopVersion[i]->OnTransform();
}

// Switching off also clears the banner state; switching on leaves it untouched.
void CXGameUIScene::SetControlAuto(int on) {
    m_bControlAuto = on;
    if (on == 0) ResetControlAuto();
}

void CXGameUIScene::ResetControlAuto() {
    m_iBannerCountDown = 0;
    m_fBannerOffsetX = m_fBannerHeight = 0;
    if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnVisibleBannerView(0);
}
