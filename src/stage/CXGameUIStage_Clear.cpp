// Settling a won battle: menu quests, progress, gold, gems and score, the new hero, hero skills, the
// advertisement bonus roll and the showdown exchange.
#include "stage/CXGameUIStage.h"
#include "stage/BattleRewardLog.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/CXTransform.h"
#include "render/XStatePlayer.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "stage/CXGameRankingPVP.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptions.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "state/SaturatingAdd.h"
#include "state/XGameUIGift.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace stage_end;

// Turns a won battle into its lasting results. A countdown leads to OnSetStageClear, which folds
// the world's counters into m_XGameResult, settles quests and progress, and then calls
// OnSetGameResult for gold, gems, score, heroes and skills. The order matters: progress moves on
// before heroes and skills are looked up, and the advertisement roll reads the finished reward.
// One-time flags keep the settling, the counter transfer and the enemy sweep from running twice.
// The table here pairs progress values with the heroes they bring.
const CXGameUIStage::XGameNewHero CXGameUIStage::m_XGameNewHero[19] = {
    {3, 19, 0},  {6, 13, 0},  {8, 14, 0},  {10, 22, 0}, {15, 23, 0}, {20, 20, 0}, {25, 17, 0},
    {30, 4, 0},  {35, 15, 0}, {40, 52, 0}, {45, 1, 0},  {50, 6, 0},  {55, 56, 0}, {60, 3, 0},
    {65, 49, 0}, {70, 60, 0}, {75, 16, 0}, {80, 51, 0}, {85, 21, 0},
};

namespace {

constexpr int c_iHeroTypes = 62;
constexpr int c_iSkillRecords = XPlayerLevelIO::PARTS_COUNT;

void ResetAds() {
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton)
        buy->ResetAdsParams();
    else
        CXGameInBilling::ResetAdsParams();
}

// Hero IDs count from 1 while the records count from 0, so hero 1 is record 0. An ID outside the
// block, or a missing save, gives null.
XPlayerLevelIO* HeroRecord(int heroID) {
    CXFileIOGameExt* ext = GameExt();
    if (!ext || heroID < 1 || heroID > CXFileIOGameExt::UNITS_PER_BLOCK) return nullptr;
    return &ext->m_XUnits[0][heroID - 1];
}

} // namespace

// Before TakeBattleCounters the world still holds its share, so it is added here. Afterwards that
// share is already in m_XGameResult, and adding it again would count it twice.
float CXGameUIStage::GetBattleGold() const {
    const XBattleWorld* w = m_bBattleCountersTaken ? nullptr : World();
    return m_XGameResult.fGetGold + (w ? w->m_fGetGold : 0);
}

int64_t CXGameUIStage::GetBattleGems() const {
    const XBattleWorld* w = m_bBattleCountersTaken ? nullptr : World();
    // Gems have a third source, m_iGemsTotal, which TakeBattleCounters also folds into the result,
    // so it drops out together with the world's share.
    return (m_bBattleCountersTaken ? 0 : m_iGemsTotal) + m_XGameResult.iGetGems + (w ? w->m_iGetGems : 0);
}

void CXGameUIStage::TakeBattleCounters() {
    if (m_bBattleCountersTaken) return;
    // Set before the world is looked up, so the transfer happens at most once even when there is
    // no world to read.
    m_bBattleCountersTaken = 1;
    XGameResult& r = m_XGameResult;
    r.iGetGems = static_cast<int>(std::clamp<int64_t>(r.iGetGems + m_iGemsTotal, INT32_MIN, INT32_MAX));
    const XBattleWorld* w = World();
    if (!w) return;
    // The hit path keeps its kill and reward counters in the world record.
    r.fKillScore += w->m_fKillPoint;
    // Kills, the destroyed boxes' scores and the weapon boxes' bonus make the battle score.
    r.fCurrentScore += w->m_fScore + w->fBoxScore + w->fStageScore;
    r.fGetGold += w->m_fGetGold;
    r.fGetKills += w->m_fKillCount;
    r.fKillHP += w->m_fKillBonus;
    // The sum is made in 64 bits and then clamped, so a large count stops at the int limits
    // instead of wrapping.
    r.iGetGems = static_cast<int>(std::clamp<int64_t>(int64_t(r.iGetGems) + w->m_iGetGems, INT32_MIN, INT32_MAX));
}

void CXGameUIStage::OnMoveStageClear() {
    if (m_iStageClearFrame == 0 || m_bGameResultSet) return;
    ++m_iStageClearFrame;
    // A counter started at 1 reaches 91 after 90 calls, and only then is the win settled.
    if (m_iStageClearFrame >= 91) OnSetStageClear(1);
}

// Settles the win once. The counters are taken first, then quests and progress, then the result,
// which depends on both; the saves come last. With iCounted 0 progress can still advance, but the
// result is treated as a repeat clear.
void CXGameUIStage::OnSetStageClear(int iCounted) {
    if (m_bGameResultSet) return;
    // Everything the result changes lands as one group: a cut leaves the battle whole or not at all.
    CXSaveGather saves(IO(), "stage clear");
    // Raised before any work, so a second call returns at the top and the clear countdown stops.
    m_bGameResultSet = 1;
    m_iGameResultFrame = 1;
    for (int n : {14, 17, 32, 68}) Sheet(n);
    ResetAds();
    // OnSetGameResult computes from m_XGameResult alone, so the world's gold, kills and score must
    // be in it by then.
    TakeBattleCounters();

    CXGameUIParams* params = Params();
    const int mode = Mode();
    // Scripted runs wait on this line (the stage counted from 1).
    plat::Log("battle won: stage %lld, mode %d", static_cast<long long>(params ? params->GetCurrentStage() + 1 : 0),
              mode);
    bool bMayCount = false;
    switch (mode) {
    case ID_BATTLEMODE_PVP:
    case ID_BATTLEMODE_ARCADE:
        Quest(0, 1, 1);
        Quest(1, 1, 1);
        PauseAllSounds();
        PlayWaveAtMusicVolume(64);
        break;
    case ID_BATTLEMODE_SHOWDOWN:
        if (params) params->m_iReturnShowdown = 1;
        break;
    case ID_BATTLEMODE_CAMPAIGN:
        // Read now because OnSetGameResult sets m_iMissionStage back to 0. A mission stage never
        // advances campaign progress.
        bMayCount = params && params->m_iMissionStage == 0;
        CampaignQuests(m_iBossDownCount);
        if (params && params->GetCurrentStage() >= 9) {
            PauseAllSounds();
            PlayWaveAtMusicVolume(64);
        }
        break;
    default: break;
    }
    const int64_t kills = PlayerKills();
    Quest(0, 2, kills);
    Quest(1, 2, kills);
    SaveMenuQuest();
    if (CXGameUIScene* s = Scene()) {
        s->m_bBattleEnd = 1;
        s->m_XGameUIJoyPad.OnResetButtons();
    }

    const int64_t progress = Progress();
    bool bFirstClear = false;
    // Stages count from 0, so with progress 4 clearing stage 4 moves progress to 5, while
    // replaying stage 3 changes nothing. bMayCount already implies that params is not null.
    if (bMayCount && params->GetCurrentStage() >= progress) {
        SetProgress(progress + 1);
        bFirstClear = true;
    }
    const bool bFirst = iCounted != 0 && bFirstClear;
    OnSetGameResult(bFirst ? 1 : 0);
    // Uses the progress from before the clear, and must follow OnSetGameResult because that call
    // may set m_bNewHero. A repeat clear gives 1. A first clear at old progress 6 with no new hero
    // gives 1 as well, and at 7 it gives 0.
    m_bResultMainMenu = !bFirst || (progress >= 4 && progress % 3 == 0 && m_bNewHero == 0) ? 1 : 0;

    if (CXFileIOOptions* o = Options()) BattleCount(*o) = SaturatingAdd(BattleCount(*o), 1);
    if (mode == ID_BATTLEMODE_PVP)
        if (CXFileIOOptionsExt* e = OptionsExt())
            e->Word(OFS_OPTIONSEXT_PVP_WINS) = SaturatingAdd(e->Word(OFS_OPTIONSEXT_PVP_WINS), 1);
    if (mode == ID_BATTLEMODE_CAMPAIGN && params && params->m_iStageType == 12) params->m_iTimeAttackStep = 0;
    SaveGame();
    SaveGameExt();
    SaveOptionsExt();
    SaveOptions();
}

// Works in stages: per-mode gold floors, the bonus formula, per-mode overrides, the payout into
// the save, and finally the records and the advertisement roll. Each stage reads what the one
// before left in m_XGameResult. bFirstClear selects the full reward; otherwise bonus and score
// shrink to 30 percent.
void CXGameUIStage::OnSetGameResult(int bFirstClear) {
    XGameResult& r = m_XGameResult;
    CXGameUIParams* params = Params();
    const int mode = Mode();
    // Kept from before the minimums below, so a raised payout does not also raise the bonus
    // formula.
    const float g = r.fGetGold;
    float base = 0;
    bool bMission = false;
    if (params) params->m_iResetBattleRequest = 1;

    // Per mode before the common part.
    switch (mode) {
    case ID_BATTLEMODE_CAMPAIGN:
        base = g;
        if (bFirstClear) {
            r.fGetGold = std::max(r.fGetGold, 100.0f);
            // At least one gem per 100 gold: 350 gold guarantees 3 gems, and the floor of 100 gold
            // guarantees 1.
            r.iGetGems = std::max(r.iGetGems, static_cast<int>(r.fGetGold / 100));
            MoveGotStageQuestReward();
            // The caller has already advanced progress, so the lookup uses the count that includes
            // this clear.
            OnSetNewHero(Progress());
        } else {
            r.fGetGold = std::max(r.fGetGold, 30.0f);
            if (params && params->m_iMissionStage != 0) {
                // Remembered in a local because the mission state is wiped next, while SetAdsBonus
                // still needs to know.
                bMission = true;
                params->ResetBattleGameParams();
                params->m_iBasesPerSide = 0;
                params->m_iMissionStage = 0;
                ReleaseText(25);
            }
        }
        break;
    case ID_BATTLEMODE_COMBATBASE:
    case ID_BATTLEMODE_SHOWDOWN:
        r.fGetBonus = 0;
        r.fGetGold = 0;
        break;
    case ID_BATTLEMODE_ZOMBIES: base = g; break;
    default: break;
    }
    OnSetEnemiesDead();

    // Score.
    float s = 0.1f * base + 0.001f * base * r.fGetKills;
    const int64_t stage = params ? params->GetCurrentStage() : 0;
    // The stage counts from 0, so stage 9 is the tenth and adds the whole gold payout on a first
    // clear.
    if (mode == ID_BATTLEMODE_CAMPAIGN && bFirstClear && (stage + 1) % 10 == 0) s += r.fGetGold;
    r.fGetBonus = bFirstClear ? s : 0.3f * s;
    if (!bFirstClear) r.fCurrentScore *= 0.3f;

    // Per mode after the score.
    switch (mode) {
    case ID_BATTLEMODE_CAMPAIGN:
        // Runs after progress has advanced, so skills that open at the new value are granted by
        // this same win.
        if (bFirstClear) SetHeroSkills(Progress());
        break;
    case ID_BATTLEMODE_PVP:
    case ID_BATTLEMODE_ARCADE:
        SetGameClearPVP();
        // A set PVP prize replaces the computed bonus, and the score becomes twice the prize. The
        // player's ranking entry, when present, overrides the gold paid but not the score.
        if (params && params->m_iBattlePVPReward != 0) {
            r.fGetBonus = static_cast<float>(params->m_iBattlePVPReward);
            r.fCurrentScore = 2.0f * static_cast<float>(params->m_iBattlePVPReward);
            if (m_pGameRankingPVPMy) r.fGetBonus = static_cast<float>(m_pGameRankingPVPMy->iRewardGold);
        }
        // Comes after the gold prize, so when both are set the gem score stands: 500 gold gives
        // 1000, then 2 gems overwrite it with 4000.
        if (params && params->m_iBattleRewardGems != 0) {
            r.iGetGems = params->m_iBattleRewardGems;
            r.fCurrentScore = 2000.0f * static_cast<float>(params->m_iBattleRewardGems);
            if (m_pGameRankingPVPMy) r.iGetGems = m_pGameRankingPVPMy->iRewardGems;
        }
        if (mode == ID_BATTLEMODE_ARCADE) {
            const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
            CXFileIOOptionsExt* e = OptionsExt();
            if (data && e) {
                int64_t& best = e->Word(OFS_OPTIONSEXT_BEST_ARCADE_PLAYS);
                if (data->m_iGameArcadePlayCount > best) best = data->m_iGameArcadePlayCount;
                SaveOptionsExt();
                plat::LogDebug("XSingletons->m_iGameArcadePlayCount, %d", data->m_iGameArcadePlayCount);
            }
        }
        break;
    case ID_BATTLEMODE_ZORUZIRAZOV: SetGameClearPVP(); break;
    case ID_BATTLEMODE_COMBAT:
        if (params) {
            // The bonus is the gold prize the combat lobby set for this battle.
            r.fGetBonus = static_cast<float>(params->m_iBattleCombatGold);
            // Remaining base health adds up to 3000 points, so half health adds 1500. The test of
            // the maximum also keeps the division from dividing by zero.
            if (const CXPlayer* b = PlayerBase(); b && b->m_fHP != 0 && b->m_fHPMax != 0)
                params->m_iCombatScore += SaturatingInt64(3000.0f * static_cast<float>(b->m_fHP) / static_cast<float>(b->m_fHPMax));
            const XBattleWorld* w = World();
            // The unspent budget is scored the same way, as a share of side 0's capacity; an empty
            // budget or a zero capacity adds nothing.
            if (w && w->fCombatBudget[0] != 0 && w->m_XBattleGAS[0][XBattleWorld::GAS_CAPACITY] != 0)
                params->m_iCombatScore +=
                    SaturatingInt64(3000.0f * w->fCombatBudget[0] / w->m_XBattleGAS[0][XBattleWorld::GAS_CAPACITY]);
        }
        break;
    default: break;
    }

    plat::LogDebug("fCurrentScore = %.2f", r.fCurrentScore);
    // Applied after the 30 percent cut, so even a repeated campaign stage scores at least 100.
    if (mode == ID_BATTLEMODE_CAMPAIGN) r.fCurrentScore = std::max(r.fCurrentScore, 100.0f);
    r.fResultScore = r.fCurrentScore;
    if (params) {
        // These three modes keep their own running score, which replaces the one computed above.
        // Combat must be read here, after the health and budget points were added to it.
        const int64_t* v = mode == ID_BATTLEMODE_WAVE     ? &params->m_iDamagedWave
                           : mode == ID_BATTLEMODE_COMBAT  ? &params->m_iCombatScore
                           : mode == ID_BATTLEMODE_ZOMBIES ? &params->m_iDamagedZombies
                                                           : nullptr;
        if (v) r.fResultScore = r.fCurrentScore = static_cast<float>(*v);
    }

    // An untouched base.
    if (const CXPlayer* b = PlayerBase();
        b && CXTransform::IsEpsilonCompare(static_cast<float>(b->m_fHP), static_cast<float>(b->m_fHPMax)) &&
        CXTransform::IsEpsilonCompare(static_cast<float>(b->m_fDP), static_cast<float>(b->m_fDPMax)))
        r.iPerfectBonus = static_cast<int>(0.1f * (r.fGetBonus + r.fGetGold));

    // Gold and gems, summed in 64 bits.
    r.fKillHP = std::min(r.fKillHP, 0.2f * (r.fGetBonus + r.fGetGold));
    XGameIO* game = Game();
    int64_t gold = game ? game->fGold : 0;
    // The sum starts from the gold already saved, so iResultGold is the new balance, not the
    // amount won. Saturation keeps a huge balance from wrapping.
    for (int64_t part : {SaturatingInt64(r.fGetBonus), SaturatingInt64(r.fGetGold), game_result::ExtraGold(r)})
        gold = SaturatingAdd(gold, part);
    r.iResultGold = gold;
    if (game) {
        // The old balances are kept so that the log shows what was really added, even if the sum
        // saturated.
        const int64_t oldGold = game->fGold, oldGems = game->fGems;
        game->fGold = gold;
        game->fGems = SaturatingAdd(game->fGems, r.iGetGems);
        LogBattleReward(*game, oldGold, oldGems);
    }
    // The shown values start at half of the final ones, without fractions: a score of 301 starts
    // at 150.
    r.fShowScore = std::trunc(r.fResultScore / 2);
    r.iShowGold = gold / 2;
    r.fShowBonus = std::trunc(r.fGetBonus / 2);
    r.fShowKillScore = std::trunc(r.fKillScore / 2);
    r.fShowCurrentScore = std::trunc(r.fCurrentScore / 2);
    r.fShowGetGold = std::trunc(r.fGetGold / 2);
    r.fShowKills = std::trunc(r.fGetKills / 2);
    SaveGame();
    SaveGameExt();

    // Called once gold, bonus and gems are final, since the offer is sized from them.
    SetAdsBonus(mode, bMission);

    CXFileIOOptionsExt* e = OptionsExt();
    if (mode == ID_BATTLEMODE_WAVE && e && params) {
        if (e->Word(OFS_OPTIONSEXT_WAVE_FLAG) != 0) {
            e->Word(OFS_OPTIONSEXT_WAVE_FLAG) = 0;
            SaveOptionsExt();
        }
        const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        int64_t& best = e->Word(OFS_OPTIONSEXT_BEST_DAMAGED_WAVE);
        // The record only rises, and it stays as it is while the singletons' battle hold is set.
        if (params->m_iDamagedWave > best && !(data && data->m_bBattleHold)) best = params->m_iDamagedWave;
        SaveOptionsExt();
    }
    if (mode == ID_BATTLEMODE_ZOMBIES && e && params) {
        if (e->Word(OFS_OPTIONSEXT_ZOMBIES_FLAG) != 0) {
            e->Word(OFS_OPTIONSEXT_ZOMBIES_FLAG) = 0;
            SaveOptionsExt();
        }
        int64_t& best = e->Word(OFS_OPTIONSEXT_BEST_DAMAGED_ZOMBIES);
        if (params->m_iDamagedZombies > best) {
            best = params->m_iDamagedZombies;
            SaveOptionsExt();
        }
        plat::LogDebug("3. XParams->m_iDamagedZombies, %lld", static_cast<long long>(best));
    }
    if (mode == ID_BATTLEMODE_SHOWDOWN) SetShowdownResult();
}

// Rolls for an advertisement bonus in gold or gems. VIP players get none, and the roll is given a
// chance of 0 until the current stage is 9 or later, counted from 0.
void CXGameUIStage::SetAdsBonus(int mode, bool bMission) {
    const CXFileIOOptions* o = Options();
    if (o && o->bVIP != 0) return;
    const CXGameUIParams* params = Params();
    const float p = params && params->GetCurrentStage() >= 9 ? 30.0f : 0.0f;
    if (!CXSurface::IsRandom(100, p)) return;
    const XGameResult& r = m_XGameResult;
    const float sum = r.fGetGold + r.fGetBonus;
    // Exactly 500 offers nothing, 800 offers 800, and 4200 is cut to 3000.
    if (sum > 500) m_iAdsBonusGold = static_cast<int>(std::min(sum, 3000.0f));
    if (r.iGetGems >= 6) {
        // Drawn before the mode tests, so a random number is used even when the mode alone
        // decides.
        const bool bSecond = CXSurface::IsRandom(100, p);
        if (mode == ID_BATTLEMODE_CAMPAIGN && bMission) {
            // A campaign mission with six or more gems gives up the gold offer set above as well.
            m_iAdsBonusGold = m_iAdsBonusGems = 0;
            return;
        }
        if (mode == ID_BATTLEMODE_PVP || mode == ID_BATTLEMODE_ARCADE || mode == ID_BATTLEMODE_ZOMBIES || bSecond) {
            // The gem offer replaces the gold offer, so the two are never made together here.
            m_iAdsBonusGold = 0;
            m_iAdsBonusGems = std::min(r.iGetGems, 30);
        }
    }
}

// Finds the first table row whose progress equals iProgress exactly, then prepares the new-hero
// display. No matching row leaves everything untouched, so a skipped progress value is not caught
// up later.
void CXGameUIStage::OnSetNewHero(int64_t iProgress) {
    const XGameNewHero* row = nullptr;
    for (const XGameNewHero& h : m_XGameNewHero)
        if (h.fHeroID != 0 && static_cast<int64_t>(h.fProgress) == iProgress) {
            row = &h;
            break;
        }
    if (!row) return;
    const int id = static_cast<int>(row->fHeroID);
    // A hero that is already open is not presented again. This comes before m_bNewHero is set,
    // because OnSetStageClear uses that flag to choose the main menu result.
    if (const XPlayerLevelIO* rec = HeroRecord(id); rec && rec->bOpen != 0) return;
    m_bNewHero = 1;
    m_iNewHeroIndex = id - 1;
    m_iNewHeroID = id;
    for (int n : {30, 22, 32, 40}) Sheet(n);
    if (CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton) play->CreateBattlePlayer(0, id, 0);
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->OnVisibleBannerView(0);
    PlayWave(56);
    char name[32];
    for (int k = 1; k <= 4; ++k) {
        std::snprintf(name, sizeof name, "context_heroname%02d", k);
        // The four hero name texts go to slots 65 to 68.
        LoadText(name, 64 + k);
    }
    std::snprintf(name, sizeof name, "context_newhero%02d", 1);
    LoadText(name, 54);
}

// Opens attack skills for every hero type whose required level is at most iProgress. It scans the
// whole range rather than only the newest level, so skills missed by earlier clears are filled in
// too.
void CXGameUIStage::SetHeroSkills(int64_t iProgress) {
    const CXStateLoader* loader = CXStateLoader::ms_pSingleton;
    CXFileIOGameExt* ext = GameExt();
    if (!loader || !ext) return;
    for (int type = 1; type <= c_iHeroTypes; ++type) {
        const XStatePlayer* row = loader->GetXState(0, type);
        if (!row) continue;
        XPlayerLevelIO& hero = ext->m_XUnits[0][type - 1];
        for (int i = 0; i < row->iAttackMax; ++i) {
            const XAttack* a = row->GetAttack(i);
            // Attacks below level 2 are not granted here. At progress 5 an attack of level 5 opens
            // and one of level 6 waits.
            if (!a || a->iLV < 2 || a->iLV > iProgress) continue;
            // Skill records start at attack motion 10, so motion 12 uses record 2. Motions outside
            // the records are logged and skipped to keep the index in range.
            const int skill = a->iMotion - 10;
            if (skill < 0 || skill >= c_iSkillRecords) {
                plat::LogWarning("hero %d attack %d: attack id %d has no skill record; skipped", type, i + 1, a->iMotion);
                continue;
            }
            // A skill that already has a level keeps it; writing 1 would undo its upgrades.
            if (hero.XPartsLevel[skill].iValue != 0) continue;
            hero.XPartsLevel[skill].iValue = 1;
            plat::LogDebug("2. pXState->GetAttack(i)->iLV, p%d, s%d, m%d, lv%d", type, i + 1, skill, a->iLV);
        }
    }
}

// Brings the living enemies down to one health point, once per stage. The world holds a callback
// to it as well, so it may already have run when the result is settled.
void CXGameUIStage::OnSetEnemiesDead() {
    if (m_bEnemiesDeadSet) return;
    m_bEnemiesDeadSet = 1;
    CXObjManager* objects = CXGames::GetObjManager();
    if (!objects) return;
    const XBattleWorld* w = World();
    const CXGameUIParams* params = Params();
    const int mode = Mode();
    // In campaign and combat base battles of stage type 10, the world's protected units keep their
    // health.
    const bool bKeepTargets = (mode == ID_BATTLEMODE_CAMPAIGN || mode == ID_BATTLEMODE_COMBATBASE) && params &&
                              params->m_iStageType == 10;
    const std::vector<CXObj*> enemies = objects->m_listObj[9];
    for (CXObj* o : enemies) {
        auto* p = ObjCast<CXPlayer>(o);
        // A unit at 0 must be skipped, or the assignment below would raise it back to 1.
        if (!p || p->m_fHP == 0) continue;
        if (bKeepTargets && w &&
            std::any_of(w->vProtectedUnits.begin(), w->vProtectedUnits.end(),
                        [&](const CXObjLink& l) { return l.Get() == o; }))
            continue;
        p->m_fHP = 1;
    }
}

// Exchanges two ranking places after a showdown win. It acts only when the enemy's place number is
// lower, that is, better than the player's; otherwise nothing is sent.
void CXGameUIStage::SetShowdownResult() {
    const CXGameUIParams* params = Params();
    if (!params) return;
    const int m = params->m_iRankingShowdown[0];
    const int e = params->m_iRankingShowdown[1];
    plat::LogDebug("iRankingEnemy, %d, %d", e, m);
    if (!(e < m)) return;
    plat::LogDebug(".iRankingEnemy, %d, %d", e, m);
    std::string name = params->m_strRankingShowdownEnemy;
    CXSystemFilesText::SetConvertStringLength(name, 64);
    // Places are sent as 1000000 minus the place, so a better place is a larger value: place 40
    // becomes 999960. The clamp keeps it between 0 and 1000000.
    auto place = [](int p) { return std::clamp<int64_t>(1000000 - int64_t(p), 0, 1000000); };
    CXNetwork* net = CXEngine::GetNetwork();
    // Request 120 updates the player and carries no user name; request 121 names the enemy.
    // Without a network nothing is sent, though the log lines still appear.
    auto send = [&](int request, int row, int64_t value, bool bTarget) {
        XGameServerUpdate u;
        u.Reset();
        u.iMode = row;
        u.iInfo = value;
        if (bTarget) std::snprintf(u.szUserID, sizeof u.szUserID, "%s", name.c_str());
        if (net) net->OnSend(request, &u);
    };
    // With the player at 100 and the enemy at 40, the player gets 999960 and +60, and the enemy
    // gets 999900 and -60.
    send(120, 11, place(e), false);
    plat::LogDebug("ID_GAMEDB04_P04_LV: %llu", static_cast<unsigned long long>(place(e)));
    send(120, 12, int64_t(m) - e, false);
    plat::LogDebug("ID_GAMEDB04_P05_LV: %llu", static_cast<unsigned long long>(int64_t(m) - e));
    send(121, 11, place(m), true);
    plat::LogDebug("ID_GAMEDB04_P04_LV: %llu, %s", static_cast<unsigned long long>(place(m)), name.c_str());
    send(121, 12, int64_t(e) - m, true);
    plat::LogDebug("ID_GAMEDB04_P05_LV: %llu, %s", static_cast<unsigned long long>(int64_t(e) - m), name.c_str());
}

// Every tenth stage gives a gold gift of 100 plus 10 per stage: stage 10 gives 200 and stage 50
// gives 600. Other stages return at once.
void CXGameUIStage::SetRewardStageMode(int iStage) {
    if (iStage % 10 != 0) return;
    const int64_t amount = 100 + 10 * int64_t(iStage);
    const std::string text = "Stage " + CXSystemFilesText::GetComma(iStage) + "\n" + "Gold +" +
                             CXSystemFilesText::GetComma(amount);
    plat::LogDebug("SetRewardStageMode %s", text.c_str());
    plat::Log("stage reward: a gift of gold +%lld for stage %d", static_cast<long long>(amount), iStage);
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
        data->m_vGameUIGift.push_back(new XGameUIGift(1, amount, 0));
    }
    // Stored at once: a gift waiting in memory is lost with the process.
    CXGameUIScene::SaveGameGift(Scene());
    if (CXGameUIScene* s = Scene()) {
        s->m_iGameServerGift = 1;
        s->SetUIPause();
    }
}

void LogBattleReward(const XGameIO& game, int64_t oldGold, int64_t oldGems) {
    plat::Log("battle reward: gold +%lld, gems +%lld (gold %lld -> %lld, gems %lld -> %lld)",
              static_cast<long long>(game.fGold - oldGold), static_cast<long long>(game.fGems - oldGems),
              static_cast<long long>(oldGold), static_cast<long long>(game.fGold), static_cast<long long>(oldGems),
              static_cast<long long>(game.fGems));
}
