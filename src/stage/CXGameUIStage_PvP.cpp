// The settlement of PVP-type battles: the player's PVP score and tier, the loss gold, one ranking row per
// participant, the gifts to the other real players, and the reward bonuses of the best and winning rows.
#include "stage/CXGameUIStage.h"
#include "stage/BattleRewardLog.h"

#include "battle/core/XBattleWorld.h"
#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "stage/CXGameRankingPVP.h"
#include "stage/PVPTierTable.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace stage_end;

namespace {

using pvp_tiers::c_XPVPTiers;
// The tier table is walked by index from 0 to this count minus one, so the checks on a next tier
// compare against it before they read row t + 1.
constexpr int c_iPVPTierCount = pvp_tiers::c_iTierCount;

// Win-streak bonuses by the wins in a row before this one (1, 2, 3, 4 and more); the smaller row is for a
// win while the tier floor stands ahead of the stored tier.
constexpr int c_iStreakBonus[4] = {5, 10, 12, 15};
// Same steps as the row above: a second win in a row pays 2, a fifth or later one pays 7.
constexpr int c_iStreakBonusAhead[4] = {2, 5, 6, 7};
constexpr int64_t c_iPVPScoreMax = 99999;
constexpr int64_t c_iPVPFloorMax = pvp_tiers::c_iFloorMax;

// Needs s of at least 1, because s = 0 would index -1; both callers test that first. With s = 3
// the full table gives 12, and s = 9 is cut to 4 and gives 15.
int StreakBonus(const int (&table)[4], int s) { return table[std::min(s, 4) - 1]; }

// Every tier floor written by the settlement goes through this clamp, which keeps it between 0 and
// the table's highest permitted floor.
int64_t ClampFloor(int64_t f) { return std::clamp<int64_t>(f, 0, c_iPVPFloorMax); }

// The standing in the options-extension record.
struct XStanding {
    // These are references into the extension record, so assigning to a member changes the record
    // at once. An XStanding must not outlive the record it was built from.
    int64_t& iScore;
    int64_t& iTier;
    int64_t& iFloor;
    int64_t& iBestScore;
    int64_t& iBestFloor;
    explicit XStanding(CXFileIOOptionsExt& e)
        : iScore(e.Word(OFS_OPTIONSEXT_PVP_SCORE)), iTier(e.Word(OFS_OPTIONSEXT_PVP_TIER)),
          iFloor(e.Word(OFS_OPTIONSEXT_PVP_TIER_FLOOR)), iBestScore(e.Word(OFS_OPTIONSEXT_PVP_BEST_SCORE)),
          iBestFloor(e.Word(OFS_OPTIONSEXT_PVP_BEST_TIER_FLOOR)) {}
};

// The expected loss the PVP lobby took off the score at the battle's start comes back first.
void ReturnHeldLoss(XStanding& st, bool bWin) {
    // The adjustment is negative when points are being held; zero or more means nothing is owed. A
    // battle whose frame counter is still 0 gets nothing back either.
    const CXGameUIScene* scene = Scene();
    const CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    if (!scene || scene->m_iBattleFrame == 0 || !play || play->m_iGamePvPPointsAdjust >= 0) return;
    // An adjustment of -30 turns a held score of 970 back into 1000. The win or loss is then
    // worked out from that restored score.
    st.iScore += -static_cast<int64_t>(play->m_iGamePvPPointsAdjust);
    if (bWin && st.iScore > st.iBestScore) st.iBestScore = st.iScore;
}

// Called only for a win that continues a streak. A count of -2 or lower restarts at 0; otherwise
// it rises by one and stops at 3, so -1 becomes 0 and 3 stays 3.
void MedalsStep(CXGameUIPlayType& play) {
    int& medals = play.m_iGamePvPSupply;
    medals = medals <= -2 ? 0 : std::min(medals + 1, 3);
}

// Without parameters the opponent counts as 0, which earns no upset bonus on a win from a
// non-negative score but does add the extra deduction on a loss from a positive one.
int64_t OpponentScore() {
    const CXGameUIParams* p = Params();
    return p ? p->m_iPVPOpponentScore : 0;
}

// Kills of a participant's side in this battle: the death handling counts them in the world.
int64_t SideKills(int side) {
    // The world keeps six side counters; a missing world or a side outside 0 to 5 reads as no
    // kills.
    const XBattleWorld* w = World();
    return w && side >= 0 && side < 6 ? w->m_iSideKills[side] : 0;
}

// The index is checked before the array is read, so a portrait id can be passed in unchecked. The
// slot is not checked and must be a valid participant. Level 0 marks a unit the army does not
// have.
bool ArmyInUse(const CXGameUIParams& p, int slot, int index) {
    return index >= 0 && index < 62 && p.m_XGameVSPlayer[slot][index].iLV != 0;
}

// Returns the highest index in use, and 0 for an empty army, so the result is always a valid index
// but not proof that a unit is there.
int LastArmyInUse(const CXGameUIParams& p, int slot) {
    int last = 0;
    for (int i = 0; i < 62; ++i)
        if (ArmyInUse(p, slot, i)) last = i;
    return last;
}

// Another player's portrait must be a unit of that player's army.
int OpponentPortrait(const CXGameUIParams& p, int slot, int id) {
    return ArmyInUse(p, slot, id) ? id : LastArmyInUse(p, slot);
}

// A portrait of the player's side may also be a unit of its new decks (entries carry their unit type).
int AllyPortrait(const CXGameUIParams& p, int slot, int id, bool bArcade) {
    if (ArmyInUse(p, slot, id)) return id;
    int last = -1;
    for (const auto* deck : {p.m_XGameNewDeck[slot], p.m_XGameNewDeck02[slot]}) {
        int lastOfDeck = -1;
        for (int k = 0; k < 8; ++k) {
            if (deck[k].iLV == 0) continue;
            // Entry 35 of the deck data holds the unit type, counted from 1, while portrait ids
            // count from 0. Id 11 therefore matches type 12.
            const int type = deck[k].iDeck[35];
            if (id + 1 == type) return id;
            lastOfDeck = type;
        }
        // The last filled entry of the second deck takes precedence over that of the first; an
        // empty deck leaves the earlier choice alone.
        if (lastOfDeck >= 0) last = lastOfDeck;
    }
    // Arcade keeps the requested portrait even when neither the army nor the decks contain it.
    if (bArcade) return id;
    return last >= 0 ? last : LastArmyInUse(p, slot);
}

// One gift of a reward amount to a participant: the amount in hundreds, nothing below 100 or without a
// player folder to name.
void PostGift(const XGameUploadDatas& to, int amount, int valueIndex) {
    // The participant's bGift flag decides whether anything may be sent, so callers need not tell
    // real players apart.
    if (amount == 0 || to.bGift == 0) return;
    XGameServerUpdate gift;
    // The division is on integers and drops the remainder: 250 is sent as 2, and 99 becomes 0 and
    // is stopped by the next check.
    gift.fValue[valueIndex] = static_cast<float>(amount / 100);
    if (gift.fValue[valueIndex] == 0) return;
    std::string target = to.strUserID;
    CXSystemFilesText::SetConvertStringLength(target, 64);
    if (target.empty()) {
        plat::Log("SetGameClearPVP, no gift: the target id is empty");
        return;
    }
    std::strncpy(gift.szUserID, target.c_str(), sizeof gift.szUserID - 1);
    if (CXNetwork* net = CXEngine::GetNetwork()) net->OnPost(151, &gift);
}

// Gold travels in value 0 and gems in value 1, each as its own post, so one can be skipped while
// the other is sent.
void PostGifts(const XGameUploadDatas& to, const CXGameRankingPVP& row) {
    PostGift(to, row.iRewardGold, 0);
    PostGift(to, row.iRewardGems, 1);
}

} // namespace

int CXGameUIStage::GetCurrentTierLv(int v) {
    // Searches from the top tier down and stops at the first floor the value reaches, which relies
    // on floors rising with the index. Anything below the floor of tier 1, negative values
    // included, gives tier 0.
    for (int t = c_iPVPTierCount - 1; t > 0; --t)
        if (v >= c_XPVPTiers[t].iFloor) return t;
    return 0;
}

void CXGameUIStage::SetPvPClearWin() {
    CXFileIOOptionsExt* e = OptionsExt();
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    if (!e || !play) return;
    XStanding st(*e);
    ReturnHeldLoss(st, true);
    int64_t S = st.iScore;
    const int64_t T = st.iTier;
    // The working tier comes from the stored floor, not from the score or the stored tier. The
    // 64-bit value is clamped before the cast so that an extreme one cannot wrap into another
    // tier.
    const int t = GetCurrentTierLv(static_cast<int>(std::clamp<int64_t>(st.iFloor, INT32_MIN, INT32_MAX)));
    // Taken after the held loss is returned and before any gain, because the victory screen shows
    // its points as the difference from this value.
    m_iPVPScoreBefore = S;
    play->m_iGamePvPLoseCount = 0;
    if (t > T) {
        const int64_t n = t - T;
        // The further the floor is ahead of the stored tier, the smaller the gain: a gap of 1
        // gives 10, 2 gives 5 and 3 gives 3. The gap is at least 1 here, so there is no division
        // by zero.
        S += 10 / n;
        if (n != 1) {
            play->m_iGamePvPWinCount = 0;
        } else {
            // s is the number of wins before this one. The first win only starts the streak; the
            // second, with s = 1, is the first to earn a bonus and a medal step.
            const int s = play->m_iGamePvPWinCount++;
            if (s >= 1) {
                const int b = StreakBonus(c_iStreakBonusAhead, s);
                S += b;
                m_iPVPStreakBonus = b;
                MedalsStep(*play);
            }
        }
    } else {
        const int64_t before = S;
        S += pvp_tiers::LeagueRow(T, t).iWin; // a special league plays for the player's own tier
        const int s = play->m_iGamePvPWinCount++;
        if (s >= 1) {
            const int b = StreakBonus(c_iStreakBonus, s);
            S += b;
            m_iPVPStreakBonus = b;
            MedalsStep(*play);
        }
        // The comparison uses the score from before this win's gains, so the league points and
        // streak bonus cannot cost the player the 5 points for beating a higher opponent.
        if (OpponentScore() > before) S += 5;
    }
    S = std::min(S, c_iPVPScoreMax);
    st.iScore = S;
    // One win promotes by one tier at most, even if the score already reaches a later floor. The
    // top tier has no next row to read.
    if (t < c_iPVPTierCount - 1 && S >= c_XPVPTiers[t + 1].iFloor) {
        st.iTier = t + 1;
        st.iFloor = ClampFloor(c_XPVPTiers[t + 1].iFloor);
        if (st.iFloor > st.iBestFloor) {
            st.iBestFloor = st.iFloor;
            play->m_iPVPNewBestTierFloor = static_cast<int>(st.iFloor);
        }
    } else {
        // A win clears a warning.
        st.iFloor = ClampFloor(c_XPVPTiers[t].iFloor);
    }
}

void CXGameUIStage::SetPvPClearLose() {
    CXFileIOOptionsExt* e = OptionsExt();
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    if (!e || !play) return;
    XStanding st(*e);
    ReturnHeldLoss(st, false);
    const int64_t S = st.iScore;
    const int64_t T = st.iTier;
    const int64_t F = st.iFloor;
    const int t = GetCurrentTierLv(static_cast<int>(std::clamp<int64_t>(F, INT32_MIN, INT32_MAX)));
    // Read before the increment below, so the first two losses in a row cost the full amount and
    // the third and later ones cost half.
    const float f = play->m_iGamePvPLoseCount > 1 ? 0.5f : 1.0f;
    ++play->m_iGamePvPLoseCount;
    m_iPVPScoreBefore = S;
    play->m_iGamePvPWinCount = 0;
    int64_t next;
    if (t > T) {
        play->m_iGamePvPLoseCount = 0;
        // With the floor two tiers ahead and f at 1 this takes 60 points, and the loss streak
        // starts over.
        next = static_cast<int64_t>(static_cast<float>(S) - 30.0f * static_cast<float>(t - T) * f);
    } else {
        next = static_cast<int64_t>(static_cast<float>(S) + static_cast<float>(c_XPVPTiers[t].iLoss) * f);
        // The extra deduction for losing to a lower score is halved with f as well, and the cast
        // drops the fraction: 1000 less 2.5 is stored as 997.
        if (OpponentScore() < S) next = static_cast<int64_t>(static_cast<float>(next) - 5.0f * f);
    }
    next = std::max<int64_t>(next, 0);
    const pvp_tiers::XPVPTier& row = c_XPVPTiers[t];
    const int line = pvp_tiers::DemotionLine(t);
    // Tier 0 has no tier below it, so it skips the demotion line and is limited only by the zero
    // bound above.
    if (t >= 1 && next < line) {
        // The score holds at the line while the tier holds; the second drop below it demotes.
        st.iScore = line;
        // The stored floor doubles as the warning flag. The normal floor becomes the warned one on
        // the first drop, and the warned one leads to tier t - 1 on the next. Both values must
        // resolve to tier t in GetCurrentTierLv for this to work.
        if (F == row.iFloor) {
            st.iFloor = ClampFloor(row.iFloorWarned);
        } else if (F == row.iFloorWarned) {
            st.iTier = t - 1;
            st.iFloor = ClampFloor(c_XPVPTiers[t - 1].iFloor);
        } else {
            st.iFloor = ClampFloor(F);
        }
        return;
    }
    st.iScore = next;
    st.iFloor = ClampFloor(F);
}

void CXGameUIStage::SetGameClearPVP() {
    CXGameUIParams* params = Params();
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (m_iStageClearFrame != 0) SetPvPClearWin();
    if (m_iGameOverFrame != 0) {
        SetPvPClearLose();
        if (XGameIO* g = Game(); g && params) {
            // Kept from before the addition because the reward log needs the old amount.
            const int64_t oldGold = g->fGold;
            g->fGold = SaturatingAdd(g->fGold, static_cast<int64_t>(params->m_iBattleLoseGold));
            plat::LogDebug("XParams->m_iBattleLoseGold, %d, %lld", params->m_iBattleLoseGold,
                           static_cast<long long>(g->fGold));
            LogBattleReward(*g, oldGold, g->fGems);
        }
    }
    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton)
        buy->ResetAdsParams();
    else
        CXGameInBilling::ResetAdsParams();
    // The score and tier are settled by this point, so a missing parameter or player record costs
    // only the ranking rows and rewards.
    if (!params || !data) return;

    // Participants are both sides' bases: 2 per side gives 4 rows, 3 gives 6, and any other value
    // gives 2.
    int n = params->m_iBasesPerSide == 2 ? 4 : params->m_iBasesPerSide == 3 ? 6 : 2;
    const int mode = params->m_iGameMode;
    if (mode == ID_BATTLEMODE_ZORUZIRAZOV) {
        if (CXFileIOOptionsExt* e = OptionsExt()) {
            int64_t& wave = e->Word(OFS_OPTIONSEXT_BEST_WAVE_ZORUZIRAZOV);
            int64_t& score = e->Word(OFS_OPTIONSEXT_BEST_SCORE_ZORUZIRAZOV);
            // Has to be evaluated before the two max calls, which would make the comparison false
            // every time and skip the save.
            const bool bChanged = params->m_iWaveZoruzirazov > wave || params->m_iDamagedZoruzirazov > score;
            wave = std::max(wave, params->m_iWaveZoruzirazov);
            score = std::max(score, params->m_iDamagedZoruzirazov);
            if (bChanged) SaveOptionsExt();
        }
        if (CXNetwork* net = CXEngine::GetNetwork()) {
            net->Reset();
            net->EraseContestsType(3);
        }
        CXGameInBuy* buy = CXGameInBuy::ms_pSingleton;
        CXGameUIScene* scene = Scene();
        if (buy && buy->IsConnectedNetwork() && scene) {
            scene->ReleaseRanking();
            scene->SetBattlePlayerRanking(3);
            scene->m_bOpenPVPFriends = 0;
        }
        Sheet(36);
        n = 1;
    }

    const bool bWon = m_bGameResultSet != 0;
    const bool bLost = m_iGameOverFrame != 0;
    // Even indexes are the player's side, with 0 the player, and odd ones are the opponents.
    for (int j = 0; j < n; ++j) {
        const XGameUploadDatas& d = data->m_tGamePVPPlayer[j];
        // The row is owned through m_vGameRankingPVP until ReleaseGameRankingPVP deletes it.
        auto* row = new CXGameRankingPVP();
        row->strName = d.strNickname;
        row->iNation = d.iNation;
        row->iKillCount = SideKills(j);
        row->iPortraitID = d.iPortraitID;
        row->iCostume = d.iCostume;
        row->iPortraitKind = d.iPortraitKind;
        row->iLevel = d.iLevel;
        row->iSide = j;
        row->iRewardGold = params->m_iBattlePVPReward;
        row->iRewardGems = params->m_iBattleRewardGems;
        if (row->iPortraitID > 59 || IsPlayerTypeHasNot(row->iPortraitID + 1))
            plat::LogDebug("2. IsPlayerTypeHasNot(iIndexID), %d", row->iPortraitID + 1);
        if (j % 2 == 1) {
            row->iPortraitID = OpponentPortrait(*params, j, row->iPortraitID);
            if (bWon) {
                row->bLost = 1;
                row->iRewardGold = row->iRewardGems = 0;
                XGameUploadDatas& own = data->m_tGamePVPSavedID[0];
                const int32_t diff = static_cast<int32_t>(d.fPVPRating - own.fPVPRating);
                if (!data->m_tGamePVPSavedID[j].strUserID.empty() && diff >= 1) {
                    data->m_bGameDataChanged = 1;
                    const CXFileIOOptionsExt* e = OptionsExt();
                    const int64_t option = e ? e->Word(OFS_OPTIONSEXT_PVP_OPTION) : 0;
                    // The option sets how much of the rating gap is gained: for a gap of 50,
                    // option 0 gives 2, option 1 gives 12 and any other gives 50. The rating rises
                    // inside the loop, so later opponents are measured against the raised value.
                    const int32_t step = option == 0 ? diff / 20 : option == 1 ? diff / 4 : diff;
                    const int64_t old = own.uiPVPScore;
                    own.fPVPRating += step;
                    own.uiPVPScore += step;
                    plat::LogDebug("SetGameClearPVP, uiPVPScore, %d = %d + %d", static_cast<int>(own.uiPVPScore),
                                   static_cast<int>(old), step);
                }
            }
            // Gifts go out before the best-row and kill bonuses are added, so they carry only the
            // battle's base reward.
            if (bLost) PostGifts(d, *row);
        } else {
            row->iPortraitID = AllyPortrait(*params, j, row->iPortraitID, mode == ID_BATTLEMODE_ARCADE);
            if (bLost) {
                row->bLost = 1;
                row->iRewardGold = params->m_iBattleLoseGold;
                row->iRewardGems = 0;
            }
            if (bWon) PostGifts(d, *row);
        }
        if (row->iSide == 0) m_pGameRankingPVPMy = row;
        m_vGameRankingPVP.push_back(row);
    }
    CXGameRankingPVP::Sort(m_vGameRankingPVP);

    // The best row's bonus: a fifth of the battle's reward (the player's own gold also by its fourth base level).
    const int g = params->m_iBattlePVPReward, e = params->m_iBattleRewardGems;
    const XGameIO* game = Game();
    const int64_t L = game ? game->XUnitsB[3].fUnitLV : 0;
    if (!m_vGameRankingPVP.empty() && m_vGameRankingPVP.front()->bLost == 0) {
        CXGameRankingPVP& top = *m_vGameRankingPVP.front();
        const bool bOwn = &top == m_pGameRankingPVPMy;
        if (top.iRewardGold != 0) {
            if (bOwn) {
                // With g = 1000 and level 5 this adds 200 + 100, so 1300. For another
                // participant's row the level part is left out and the result is 1200.
                params->m_iBattlePVPReward += static_cast<int>(0.2f * g + 0.02f * g * static_cast<float>(L));
                top.iRewardGold = params->m_iBattlePVPReward;
            } else {
                top.iRewardGold = static_cast<int>(0.2f * g + static_cast<float>(top.iRewardGold));
            }
        }
        if (top.iRewardGems != 0) {
            if (bOwn) params->m_iBattleRewardGems = static_cast<int>(0.2f * e + static_cast<float>(params->m_iBattleRewardGems));
            top.iRewardGems = static_cast<int>(0.2f * e + static_cast<float>(top.iRewardGems));
        }
    }
    // Every winning row earns its side's kills.
    for (CXGameRankingPVP* row : m_vGameRankingPVP) {
        if (row->bLost) continue;
        // Kills count up to 1000. 250 kills add 250 gold and 2 gems, as the fraction is dropped.
        const int64_t k = std::min<int64_t>(SideKills(row->iSide), 1000);
        const int gems = static_cast<int>(0.01f * static_cast<float>(k));
        if (row == m_pGameRankingPVPMy) {
            // A reward of zero stays zero for the player. The row is then copied from the
            // parameters, which the victory screen reads, so the two agree.
            if (params->m_iBattlePVPReward != 0) params->m_iBattlePVPReward += static_cast<int>(k);
            if (params->m_iBattleRewardGems != 0) params->m_iBattleRewardGems += gems;
            row->iRewardGold = params->m_iBattlePVPReward;
            row->iRewardGems = params->m_iBattleRewardGems;
        } else {
            row->iRewardGold += static_cast<int>(k);
            row->iRewardGems += gems;
        }
    }
}

void CXGameUIStage::ReleaseGameRankingPVP() {
    for (CXGameRankingPVP* row : m_vGameRankingPVP) delete row;
    m_vGameRankingPVP.clear();
    // This pointer refers to one of the rows just deleted, so it has to be cleared along with the
    // list.
    m_pGameRankingPVPMy = nullptr;
}
