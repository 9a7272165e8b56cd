// The PVP build of one lobby step: every side's army grown from the player's own, bases, the friend and
// second records, then items, rewards, displayed values and commanders. The order of the random draws
// is behaviour: every draw goes through XRoll, in the order the steps below make them.
#include "ui/battle/CXGameUIScene.h"

#include "net/CXNetwork.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/CXSurface.h"
#include "render/XStatePlayer.h"
#include "shell/CXEngine.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "stage/PVPTierTable.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/buttons/ItemTables.h"
#include "ui/lobby/pvp/PVPBuildTables.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>

using namespace pvp_build;

namespace {

// Side 0 is the player's own, even sides 2 and 4 are allies and odd sides 1, 3 and 5 are enemies.
// XBuild::IsEnemy and PassSides rest on this parity, so a side cannot be renumbered without
// changing both.
constexpr int kSides = 6;
constexpr int kHeroes = 62;
constexpr int kBaseRecords = 14;
// These are part words 0 to 18. Word 18 doubles as the starting value of the costume choice, and
// GoldSum puts the costume id behind them as a twentieth word.
constexpr int kUpgradeWords = 19;

// The one source of chance of the build.
struct XRoll {
    static int Next() { return std::rand(); }
    // A range of zero or less gives 0 and makes no draw, so an empty range in a table also
    // shortens the sequence of draws that follows.
    static int Mod(int n) { return n > 0 ? Next() % n : 0; }
    static bool Chance(float percent) { return CXSurface::IsRandom(100, percent); }
    // (base + rand() mod range) / 100; a range of 0 draws nothing.
    static float Factor(int base, int range) { return static_cast<float>(base + Mod(range)) / 100.0f; }
};

// The working state of one build, passed by reference through each step. ClearAndLeague settles L
// and vs, PickParameters fills t, and the later steps read them, so no step may run before the one
// that sets its inputs. The data and stage pointers may be null, and the small accessors turn a
// missing source into 0 or null.
struct XBuild {
    CXGameUIScene& scene;
    CXGameUIParams& p;
    CXGameUISingletons* data;
    CXGameUIStage* stage;
    int G = 0, L = 0, vs = 1, family = 0;
    XLeagueParams t{};
    bool used[kSides] = {};
    // Stays -1 while no friend is in focus. The loops that compare it start at side 1, so -1
    // matches none of them.
    int friendSlot = -1;

    bool IsEnemy(int side) const { return side % 2 == 1; }
    XGameUploadDatas* Slot(int k) const { return data ? &data->m_tGamePVPPlayer[k] : nullptr; }
    // A level of 0 means the player does not have the hero. The array is refilled by
    // OnOpenGameModePVP, not by the build itself.
    float HeroLV(int i) const { return scene.m_pPVPHeroLV ? scene.m_pPVPHeroLV[i] : 0.0f; }
    float OwnBaseLV(int b) const { return scene.m_pPVPBaseLV ? scene.m_pPVPBaseLV[b] : 0.0f; }
    int64_t OwnBase(int b) const { return stage ? stage->m_XSideStat[0][b].fLV : 0; }
    int OwnShipType() const { return stage ? stage->m_XSideStat[0][0].iKind : 0; }
};

// Gives null when the file system, the record holder or its class is absent, so callers test one
// pointer instead of three.
CXFileIOGameExt* GameExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->GetClass() : nullptr;
}

XGameIO* Game() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGame && io->m_pXFileIOGame->GetClass() ? &io->m_pXFileIOGame->GetClass()->m_XGameIO
                                                                      : nullptr;
}

const XPlayerLevelIO* OwnHero(int i) {
    const CXFileIOGameExt* ext = GameExt();
    return ext ? &ext->m_XUnits[0][i] : nullptr;
}

// The highest side a VS mode uses.
int LastSide(int vs) { return vs == 2 ? 3 : vs == 3 ? 5 : 1; }

// The sides of one pass of the gold sum and the commanders: the player's team, then the enemies.
int PassSides(int vs, bool enemies, int* out) {
    const int count = vs >= 1 && vs <= 3 ? vs : 0;
    for (int n = 0; n < count; ++n) out[n] = 2 * n + (enemies ? 1 : 0);
    return count;
}

// Family f's stat row of unit index i (hero 1.., droid 10002.., bug 10201.., devil 10301..).
const XStatePlayer* UnitRow(int f, int i) {
    static constexpr int kFirstRow[4] = {1, 10002, 10201, 10301};
    if (f < 0 || f > 3) return nullptr;
    return scene_buttons::StatRow(f == 0 ? 0 : 1, kFirstRow[f] + i);
}

// A unit's power for the gold sum and the commander choice, within 0..10000.
float UnitPower(const CXGameUIParams& p, int side, int f, int i, int64_t level, int mechanic, bool bEnemySuits) {
    float v[8] = {scene_buttons::AttackPowerAt(UnitRow(f, i), 0, level), 0, 0, 0, 0, 0, 0, 0};
    if (f == 0) {
        if (mechanic != 0) v[0] *= 1.2f;
    } else if (bEnemySuits) {
        p.SetEnemyEquipSuits(side, i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    } else {
        p.SetEquipSuits(f, i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    }
    if (f == 3) v[0] *= 0.5f;
    return std::clamp(v[0], 0.0f, 10000.0f);
}

// ---- Part one: the armies ----

void ClearAndLeague(XBuild& b) {
    for (int k = 1; k < kSides; ++k)
        std::fill(std::begin(b.p.m_XGameVSPlayer[k]), std::end(b.p.m_XGameVSPlayer[k]), XGameVSPlayer{});
    std::fill(std::begin(b.p.m_XFactoryItems[1]), std::end(b.p.m_XFactoryItems[1]), XGameBattleItem{});
    std::fill(std::begin(b.p.m_XDefenseItems[1]), std::end(b.p.m_XDefenseItems[1]), XGameBattleItem{});
    // Mode 0 is written back as 1, so the stored option and this build agree and PassSides does
    // not come out empty.
    if (b.vs == 0) {
        b.vs = 1;
        scene_records::SetOptionsExtWord(OFS_PVP_VSMODE, 1);
    }
    b.scene.ResetBattleCreateButtons();
    const int league = static_cast<int>(scene_records::OptionsExtWord(OFS_PVP_SELECTED_LEAGUE));
    if ((league >= 0 && league <= 6) || (league >= 8 && league <= 10))
        b.p.m_iBattleSelectedStage = league;
    else if (league == 11)
        b.p.m_iBattleSelectedStage = XRoll::Mod(6);
    else
        plat::LogDebug("XParams->m_iBattleSelectedStage, %d", b.p.m_iBattleSelectedStage);
    b.L = b.p.m_iBattleSelectedStage;
}

bool IsSpecialLeague(int L) { return L >= 8 && L <= 10; }

// Leagues 8 to 10 admit a restricted set of heroes, and this applies it to the player's own rows
// and to both new decks. Units are cut by setting their level to 0, which the whole build reads as
// absent; the rest of the row stays.
void MasterSlayerFilter(XBuild& b) {
    if (!IsSpecialLeague(b.L)) return;
    auto cut = [](XGameVSPlayer& r, int number) {
        if (r.iLV != 0 && !CXGameUIStage::IsPlayerTypeMasterSlayer(number, 0)) r.iLV = 0;
    };
    for (int i = 0; i < XGAME_PLAYER_UNITS; ++i) {
        XGameVSPlayer& r = b.p.m_XGameVSPlayer[0][i];
        // A row without a unit number falls back to its position, so row 0 counts as hero 1. Deck
        // slots have no such fallback, because their position says nothing about the unit in them.
        cut(r, r.UnitID() != 0 ? r.UnitID() : i + 1);
    }
    for (auto* deck : {b.p.m_XGameNewDeck[0], b.p.m_XGameNewDeck02[0]})
        for (int s = 0; s < 8; ++s) cut(deck[s], deck[s].UnitID());
}

// The rewards are zeroed here because SetBattlePVPRewards leaves them untouched when the reward
// mode is neither 0 nor 1; without this an earlier build's prize would stay.
void ResetWords(XBuild& b) {
    if (IsSpecialLeague(b.L)) b.scene.ResetBestAttackPower();
    b.p.m_iBattlePVPReward = 0;
    b.p.m_iBattleRewardGems = 0;
    if (b.stage) b.stage->SetBaseStatLV();
    if (XGameUploadDatas* own = b.Slot(0)) own->iFamily = b.family;
    for (int k = 1; k < kSides; ++k)
        if (XGameUploadDatas* s = b.Slot(k)) s->iFamily = 0;
}

void PlayTypes(XBuild& b) {
    // Allies come before enemies, and this order decides which side gets which random play type.
    // Sorting the list would change the outcome for the same seed.
    for (int k : {2, 4, 1, 3, 5}) {
        if (!b.used[k]) continue;
        XGameVSPlayer& first = b.p.m_XGameVSPlayer[k][0];
        // The family of entry 0 is the side's family: GenerateHeroes copies it to the side's other
        // heroes, so it must be set before that step.
        first.iFamily = 0;
        first.PlayType() = CXGameUIPlayType::GetRandomPlayType();
        if (XGameUploadDatas* s = b.Slot(k)) s->iFamily = 0;
        if (k == 2) plat::LogDebug("p2 XPlayType->GetRandomPlayType(), %d", first.PlayType());
        if (k == 1) plat::LogDebug("e1 XPlayType->GetRandomPlayType(), %d", first.PlayType());
        if (k == 3) plat::LogDebug("e2 XPlayType->GetRandomPlayType(), %d", first.PlayType());
    }
}

void OwnEquipment(XBuild& b) {
    const CXFileIOGameExt* ext = GameExt();
    if (!ext || b.family < 0 || b.family > 3) return;
    static constexpr int kBlock[4] = {0, 3, 4, 5};
    const int n = b.family == 0 ? kHeroes : 2;
    // Starting below zero lets a unit of power 0 still be chosen. The comparison is strict, so of
    // two equal units the one with the lower index stays.
    float best = -1;
    int bestIndex = -1;
    for (int i = 0; i < n; ++i) {
        const XPlayerLevelIO& u = ext->m_XUnits[kBlock[b.family]][i];
        if (u.bOpen == 0) continue;
        // The unit's levelled attack with its suits on, a hero's also with its costume.
        float v[8] = {scene_buttons::AttackPowerAt(UnitRow(b.family, i), 0, u.fUnitLV), 0, 0, 0, 0, 0, 0, 0};
        b.p.SetEquipSuits(b.family, i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        if (b.family == 0) {
            const int costume = static_cast<int>(u.XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV);
            b.p.SetEquipCostumeID(costume, i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            b.p.SetEquipCostumeExp(costume, i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        }
        const float power = std::clamp(v[0], 0.0f, 10000.0f);
        if (power > best) {
            best = power;
            bestIndex = i;
        }
    }
    if (bestIndex >= 0)
        plat::LogDebug("PVP best player, %d, %lld, %.2f", bestIndex,
                       static_cast<long long>(ext->m_XUnits[kBlock[b.family]][bestIndex].fUnitLV),
                       static_cast<double>(best));
}

// The league parameters depend on the group, the settled league and the mode, so this follows
// ClearAndLeague and comes before the steps that read t. The 30 percent roll is made only for
// leagues that have a raised drop rate; the others consume no draw here.
void PickParameters(XBuild& b) {
    b.t = GetLeagueParams(b.G, b.L, b.vs);
    if (b.t.iDropRaised != 0 && XRoll::Chance(30)) b.t.iDrop = b.t.iDropRaised;
    for (int k = 1; k < kSides; ++k)
        if (XGameUploadDatas* s = b.Slot(k)) s->iState = 0;
    if (b.G == 0) b.p.ResetGetSuits();
}

// Hero i stands in a closed slot of one of the three saved deck rows: one drop roll per such row.
bool DroppedFromLockedSlots(const XBuild& b, int i) {
    const CXFileIOGameExt* ext = GameExt();
    if (!ext) return false;
    bool dropped = false;
    for (int row = 0; row < 3; ++row) {
        bool locked = false;
        // Slot types 45 to 106 stand for heroes 0 to 61, so hero 3 is looked for as type 48.
        // Several closed slots with the same hero in one row still count once.
        for (const XBattleSlotExt& s : ext->m_XBattleSlot[row])
            if (s.iType == 45 + i && s.bOpen == 0) locked = true;
        // The loop goes on after a successful roll, so the number of draws depends on the closed
        // slots alone and not on the results. With a drop rate of 20 and two such rows, the hero
        // is dropped 36 times in 100.
        if (locked && XRoll::Chance(static_cast<float>(b.t.iDrop))) dropped = true;
    }
    return dropped;
}

bool InNewDecks(const CXGameUIParams& p, int unitNo) {
    for (const auto* deck : {p.m_XGameNewDeck[0], p.m_XGameNewDeck02[0]})
        for (int s = 0; s < 8; ++s)
            if (deck[s].iLV != 0 && deck[s].UnitID() == unitNo) return true;
    return false;
}

// Sets each part word to 0 or 1; the levels of the player's own parts only decide which chance
// applies. Words from iForcedFrom on are set without a draw.
void UpgradeWords(const XBuild& b, int i, XGameVSPlayer& e) {
    const XPlayerLevelIO* own = OwnHero(i);
    const XUpgradeRule rule = GetUpgradeRule(b.G, b.L);
    for (int j = 0; j < kUpgradeWords; ++j) {
        const bool owned = own && own->XPartsLevel[j].fLV != 0;
        bool on;
        if (j >= rule.iForcedFrom) {
            on = true;
        } else {
            on = XRoll::Chance(static_cast<float>(owned ? rule.iOwned : rule.iOther));
            // A failed first roll gets a second one at 50 percent for the later words. A first
            // chance of 40 thus ends at 70: 40 plus half of the remaining 60.
            if (!on && j >= rule.iSecondRollFrom) on = XRoll::Chance(50);
        }
        e.PartLV(j) = on ? 1 : 0;
    }
}

// Must follow UpgradeWords, whose word 18 is the starting choice. Rare rolls then replace it with
// 0 or 1, or raise it to the player's own costume, and the group roll may force 1. With a choice
// of 0 the function leaves before anything is created and before the value roll.
void Costume(const XBuild& b, int k, int i, XGameVSPlayer& e, float& lastValue) {
    if (!b.p.IsEnableCostumeID(i + 108)) return;
    int c = static_cast<int>(e.PartLV(18));
    if (XRoll::Chance(3)) c = XRoll::Mod(2);
    if (XRoll::Chance(3))
        if (const XPlayerLevelIO* own = OwnHero(i)) c = std::max(c, static_cast<int>(own->XPartsLevel[19].fLV));
    // Only the roll of the current group is made: one draw for group 2, one for group 1 and none
    // for the others.
    if ((b.G == 2 && XRoll::Chance(50)) || (b.G == 1 && XRoll::Chance(20))) c = 1;
    if (c == 0) return;
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    if (play) play->ResetBattleCostume(k, i, 1);
    if (play && b.p.IsEnableCostumeID(i + 108)) play->CreateBattleCostume(k, i, c);
    e.iCostumeID = c;
    // The value lies in 50 to 149 for group 2 and in 0 to 99 for group 1. Other groups make no
    // draw and pass on the 0 that GenerateHeroes started with.
    if (b.G == 2)
        lastValue = static_cast<float>(50 + XRoll::Mod(100));
    else if (b.G == 1)
        lastValue = static_cast<float>(XRoll::Mod(100));
    e.SetCostumeValue(lastValue);
}

// Builds each used side hero by hero from the player's levels. Part words and the costume are
// rolled even for a hero whose level came out as 0, so the result of the level does not shift the
// draws of those steps out of the sequence. ThinHeroes later removes part of what is made here.
void GenerateHeroes(XBuild& b) {
    if (b.family != 0) return;
    float costumeValue = 0;
    for (int k = 1; k < kSides; ++k) {
        if (!b.used[k]) continue;
        XGameVSPlayer* group = b.p.m_XGameVSPlayer[k];
        for (int i = 0; i < kHeroes; ++i) {
            XGameVSPlayer& e = group[i];
            e.iFamily = group[0].iFamily;
            float base = b.HeroLV(i);
            // A hero the player lacks starts from a share of the player's average and is then
            // scaled again by the factor. With an average of 20 and iA at 80 the base is 16; a
            // factor of 0.90 makes it 14.4, stored as level 14.
            if (base == 0) base = static_cast<float>(b.t.iA) / 100.0f * b.scene.m_fBattlePVPModeHeroLV;
            // Drawn before the drop rolls, even for a hero that ends up dropped. Moving it into
            // the branch that uses it would change the draws after it.
            const float factor = XRoll::Factor(b.t.iA, b.t.iR);
            float level = 0;
            if (!DroppedFromLockedSlots(b, i)) {
                const XGameVSPlayer& own = b.p.m_XGameVSPlayer[0][i];
                // The 50 percent roll is reached only for a hero that is in neither the player's
                // row nor the new decks. Such a hero is left out half of the time, while one the
                // player fields goes straight to the scaling.
                if (own.iLV == 0 && !InNewDecks(b.p, own.UnitID()) && XRoll::Chance(50)) {
                    level = 0;
                } else {
                    // A base of 1 or less is not scaled, because a factor below 1 would turn a
                    // level 1 hero into an absent one.
                    level = base * (base > 1 ? factor : 1.0f);
                    if (level < 1) level = 0;
                }
            }
            // Allies stop at level 49; enemies may go past it by the league's hero bonus.
            level = std::min(level, static_cast<float>(49 + (b.IsEnemy(k) ? b.t.iHeroBonus : 0)));
            e.iLV = static_cast<int64_t>(level);
            plat::LogDebug("ID_GROUP_BASE_ENEMY01 %d, %d, %.2f", k, i, static_cast<double>(level));
            UpgradeWords(b, i, e);
            Costume(b, k, i, e, costumeValue);
            // Heroes the game does not have are removed last, after their draws were made, so
            // adding or withdrawing a hero does not change the draws of the others.
            if (e.iLV != 0 && CXGameUIStage::IsPlayerTypeHasNot(i + 1)) e.iLV = 0;
        }
    }
}

// Removes heroes at random so that a side does not field the whole roster. A hero the player owns
// can face two rolls, the second made only if the first spares it: with 20 and then 30 percent it
// stays 56 times in 100.
void ThinHeroes(XBuild& b) {
    if (b.family != 0) return;
    for (int k = 1; k < kSides; ++k) {
        if (!b.used[k]) continue;
        for (int i = 0; i < kHeroes; ++i) {
            XGameVSPlayer& e = b.p.m_XGameVSPlayer[k][i];
            if (e.iLV == 0) continue;
            const XThinRule r = GetThinRule(b.G, b.L, i, CXGameUIStage::IsPlayerTypeMaster(i + 1) != 0);
            const bool owned = b.HeroLV(i) != 0;
            bool removed = false;
            if (owned && r.iOwnedFirst > 0 && XRoll::Chance(static_cast<float>(r.iOwnedFirst))) removed = true;
            if (!removed) removed = XRoll::Chance(static_cast<float>(owned ? r.iOwned : r.iOther));
            // The league restriction is applied after the rolls, so it changes who stays but not
            // how many draws were made.
            if (IsSpecialLeague(b.L) && !CXGameUIStage::IsPlayerTypeMasterSlayer(i + 1, 1)) removed = true;
            if (removed) e.iLV = 0;
            if (e.iLV == 0) continue;
            plat::LogDebug("H-iTotalCount, %d, %d, %lld, %.2f", k, i, static_cast<long long>(e.iLV), 0.0);
            if (CXGameUIStage::IsPlayerTypeHasNot(i + 1)) e.iLV = 0;
        }
    }
}

// Draws the side's battleship type from the set of its group, then lets some leagues lean towards
// one type. In group 0, league 1, type 1 comes up 55 times in 100: half from the first roll, and a
// tenth of the other half from the second. A group outside 0 to 2 keeps type 0 without a draw.
int BattleshipType(const XBuild& b) {
    int T = 0;
    switch (b.G) {
    case 0:
        T = XRoll::Mod(2) == 0 ? 6 : 1;
        if (b.L == 1 && XRoll::Chance(10)) T = 1;
        if (b.L == 0 && XRoll::Chance(10)) T = 6;
        break;
    case 1:
        T = XRoll::Mod(2) == 0 ? 1 : 0;
        if (b.L == 3 && XRoll::Chance(10)) T = 0;
        break;
    case 2: {
        static constexpr int kTypes[3] = {1, 0, 2};
        T = kTypes[XRoll::Mod(3)];
        if (const XShipRoll* s = GetShipRoll(b.L)) {
            // The second roll is made only when the first misses, so iToZero applies to what is
            // left after iToTwo and is not a share of the whole.
            if (XRoll::Chance(static_cast<float>(s->iToTwo)))
                T = 2;
            else if (XRoll::Chance(static_cast<float>(s->iToZero)))
                T = 0;
        }
        break;
    }
    default: break;
    }
    // Type 6 is the fallback for a ship the game does not have; CutDownloadedSide uses the same
    // one for downloaded sides.
    if (CXGameUIStage::IsBattleshipTypeHasNot(T + 541)) T = 6;
    return std::max(T, 0);
}

// The adjusted value V of base record r (before the factor and the caps).
float BaseValue(const XBuild& b, int r, int T, float F, float S, int64_t O) {
    const bool sameShip = T == b.OwnShipType();
    const float shipBase = (T < 12 ? F : 1.0f) * 30;
    switch (b.G) {
    case 2: {
        float v = static_cast<float>(O != 0 ? O : 5);
        if (r == 0) {
            if (!sameShip) v = shipBase;
            if (b.L == 5 || b.L == 6) v += static_cast<float>(3 + XRoll::Mod(4));
            if (b.L == 4) v += static_cast<float>(2 + XRoll::Mod(3));
            if (T != 2) v += static_cast<float>(1 + XRoll::Mod(3));
        } else if (r >= 4 && r <= 6) {
            if (b.L == 5 || b.L == 6) v += static_cast<float>(1 + XRoll::Mod(3));
            if (b.L == 4) v += static_cast<float>(XRoll::Mod(2));
        }
        return v;
    }
    case 1: {
        // A record the player has not raised starts at 0 three times in ten and at 3 otherwise.
        // The roll is made only for such records, so the player's own bases influence how many
        // draws the build makes.
        float start = O != 0 ? static_cast<float>(O) : (XRoll::Chance(30) ? 0.0f : 3.0f);
        if (r == 0) {
            float v = sameShip ? start : shipBase;
            if (b.L == 3) v += static_cast<float>(2 + XRoll::Mod(2));
            if (b.L == 2) v += static_cast<float>(1 + XRoll::Mod(2));
            if (T != 2) v += static_cast<float>(XRoll::Mod(2));
            return v;
        }
        if (r == 4 || r == 5) {
            if (b.L == 3) start += static_cast<float>(XRoll::Mod(3));
            if (b.L == 2) start += static_cast<float>(XRoll::Mod(2));
        }
        return start;
    }
    case 0: {
        const float start = O != 0 ? static_cast<float>(O) : (XRoll::Chance(50) ? 0.0f : 3.0f);
        if (r != 0) return start;
        float v = sameShip ? start : shipBase;
        if (b.L == 1) v += static_cast<float>(XRoll::Mod(2));
        return v;
    }
    // S matters only here, for a group outside 0 to 2: it is the player's level, or a share of the
    // average when that level is 0.
    default: return S;
    }
}

// The ship type is drawn once per side before its records, because record 0 needs it. Within a
// record the order is the factor, then the rolls of BaseValue, then a possible roll for going over
// the cap.
void GenerateBases(XBuild& b) {
    for (int k = 1; k < kSides; ++k) {
        if (!b.used[k]) continue;
        const bool enemy = b.IsEnemy(k);
        const int bonus = enemy ? b.t.iBaseBonus : 0;
        XGameVSPlayer* base = b.p.m_XGameBaseLV[k];
        const int T = BattleshipType(b);
        base[0].iFamily = T;
        for (int r = 0; r < kBaseRecords; ++r) {
            const int64_t O = b.OwnBase(r);
            const float F = XRoll::Factor(b.t.iBA, b.t.iBR);
            plat::LogDebug("PVP m_XGameBaseLV, %d, %.2f, %.2f", r, static_cast<double>(O), static_cast<double>(F));
            const float S = O != 0 ? static_cast<float>(O)
                                   : static_cast<float>(b.t.iBA) / 100.0f * b.scene.m_fBattlePVPModeBaseLV;
            const float V = BaseValue(b, r, T, F, S, O);
            float level = V * (V > 1 ? F : 1.0f);
            if (level < 1) level = 0;
            const float cap = static_cast<float>(c_iBaseLVAdd[r] - 1);
            switch (GetBaseCapRule(r)) {
            case XBaseCap::WithBonus: CXGameUIScene::SetBattleBaseLVMax(level, r, bonus, k); break;
            case XBaseCap::NoBonus: CXGameUIScene::SetBattleBaseLVMax(level, r, 0, k); break;
            case XBaseCap::Free: break;
            case XBaseCap::OverCap:
                // An enemy over its cap lands exactly on it when the player's level for the record
                // is 0; otherwise it is spread by another factor. With a c_iBaseLVAdd of 30 and a
                // bonus of 4 the limit is 33, and a factor of 0.90 gives 29.7, stored as 29.
                if (enemy && level > cap + static_cast<float>(bonus))
                    level = b.OwnBaseLV(r) == 0 ? cap + static_cast<float>(bonus)
                                                 : (cap + static_cast<float>(bonus)) *
                                                       XRoll::Factor(b.t.iOverBase, b.t.iOverRange);
                else if (!enemy && level > cap)
                    level = cap * static_cast<float>(85 + XRoll::Mod(5)) / 100.0f;
                break;
            case XBaseCap::Battleship: level = std::min(level, static_cast<float>(29 + bonus)); break;
            }
            base[r].iLV = static_cast<int64_t>(level);
        }
    }
}

// Runs after the generated armies so that the friend's data replaces them. The slot is remembered
// because DownloadedOpponents and SecondRecords must not write over it.
void LoadFriend(XBuild& b) {
    if (!b.scene.m_pPVPFriendsFocus) return;
    b.friendSlot = b.scene.m_iPVPFriendsSlot;
    b.scene.SetBattlePVPLoadInfo();
}

// The deck slots of a downloaded text that would give the side a unit: open, owned, of a type the game has.
int FieldableUnits(const CXGameUIGameServer& e) {
    int n = 0;
    for (const XBattleSlotExt& s : e.XDeck) {
        // The clamp keeps the index within 0 to 61 whatever the downloaded text holds. It would
        // also turn a negative type into hero 0, which is why the condition below tests for that
        // separately.
        const int h = std::clamp(s.iType, 45, 106) - 45;
        if (s.bOpen != 0 && s.iType >= 0 && e.XUnitData.XUnits[h].bOpen != 0 && !CXGameUIStage::IsPlayerTypeHasNot(h + 1))
            ++n;
    }
    return n;
}

// A downloaded side held to what a generated side may reach: unit and part levels to the hero cap,
// bases to their caps, suits to their level-up caps, a flag and points that exist.
void CutDownloadedSide(XBuild& b, int k) {
    const bool enemy = b.IsEnemy(k);
    const int64_t heroCap = 49 + (enemy ? b.t.iHeroBonus : 0);
    int cut = 0;
    // Brings a value into its range and counts the change, so the closing log line appears only
    // for a side that needed cutting.
    auto limit = [&cut](int64_t& v, int64_t lo, int64_t hi) {
        const int64_t c = std::clamp(v, lo, hi);
        if (c != v) ++cut;
        v = c;
    };
    for (int i = 0; i < XGAME_PLAYER_UNITS; ++i) {
        XGameVSPlayer& u = b.p.m_XGameVSPlayer[k][i];
        // Level 0 means absent and is skipped. Without this the lower bound of 1 would bring each
        // missing unit into the fight.
        if (u.iLV == 0) continue;
        if (i < kHeroes && CXGameUIStage::IsPlayerTypeHasNot(i + 1)) {
            u.iLV = 0;
            continue;
        }
        limit(u.iLV, 1, heroCap);
        for (XGameVSUpgrade& part : u.XUpgrade) limit(part.fLV, 0, heroCap);
        // Suit ids 100145 to 100164 become indexes 0 to 19. An id outside that span has no level
        // cap to look up, so its level is left alone.
        const int suit = b.p.m_iGameVSSuits[k][i] - 100145;
        if (suit >= 0 && suit < 20) {
            float& lv = b.p.m_fGameVSSuitsLV[k][i];
            const float c = std::clamp(lv, 0.0f, static_cast<float>(item_tables::SuitLevelCap(suit)));
            if (c != lv) ++cut;
            lv = c;
        }
    }
    const int baseBonus = enemy ? b.t.iBaseBonus : 0;
    XGameVSPlayer* base = b.p.m_XGameBaseLV[k];
    for (int r = 0; r < kBaseRecords; ++r) {
        int64_t cap = 29 + baseBonus; // the battleship's, also for the records no cap of their own holds
        switch (GetBaseCapRule(r)) {
        case XBaseCap::WithBonus:
        case XBaseCap::OverCap: cap = c_iBaseLVAdd[r] - 1 + baseBonus; break;
        case XBaseCap::NoBonus: cap = c_iBaseLVAdd[r] - 1; break;
        case XBaseCap::Battleship:
        case XBaseCap::Free: break;
        }
        limit(base[r].iLV, 0, cap);
    }
    if (CXGameUIStage::IsBattleshipTypeHasNot(base[0].iFamily + 541)) base[0].iFamily = 6;
    XGameUploadDatas& slot = b.data->m_tGamePVPPlayer[k];
    XGamePVPSide& side = b.scene.m_XGamePVPSide[k];
    side.iNation = slot.iNation = std::clamp(slot.iNation, 0, 234);
    side.iPoint = std::max<int64_t>(side.iPoint, 0);
    if (cut != 0) plat::Log("PVP opponent %s, side %d: %d values past their caps cut", slot.strUserID.c_str(), k, cut);
}

// A search's downloaded opponent takes the side it was fetched for, unless the side keeps a chosen
// player in its second record. It is fielded for this build only: the second record stays empty, so the
// next search fields what it downloads. A text that gives no unit leaves the generated side, under the
// downloaded player's name and flag.
void DownloadedOpponents(XBuild& b) {
    if (!b.data) return;
    for (int k = 1; k < kSides; ++k) {
        XGameUploadDatas& slot = b.data->m_tGamePVPPlayer[k];
        // Sides that are unused, hold the friend, have no loaded download or have no user id keep
        // what the generator made.
        if (!b.used[k] || k == b.friendSlot || slot.bLoaded == 0 || slot.strUserID.empty()) continue;
        if (!b.data->m_tGamePVPSavedID[k].strUserID.empty()) continue;
        auto entry = std::make_unique<CXGameUIGameServer>();
        CXNetwork::SetOpponentEntry(slot, *entry);
        if (FieldableUnits(*entry) == 0) {
            plat::LogWarning("PVP opponent %s, side %d: its text holds no unit to field; the generated side stays",
                             slot.strUserID.c_str(), k);
            // Starting from a blank record drops the rest of the download, so later steps treat
            // the side as generated while Nations can still take the flag from the slot.
            XGameUploadDatas named;
            named.strUserID = slot.strUserID;
            named.strNickname = slot.strNickname;
            named.iNation = std::clamp(slot.iNation, 0, 234);
            slot = named;
            continue;
        }
        // Copied before the load so that the log below names the fetched player whatever the load
        // does to the slot.
        const std::string id = slot.strUserID;
        b.scene.SetBattlePVPLoadData(k, entry.get());
        b.data->m_tGamePVPSavedID[k].Reset();
        // Marks the side as not generated, so DisplayedValues and Nations leave its points, rank
        // and flag alone.
        slot.bLoaded = 1;
        CutDownloadedSide(b, k);
        // Taken after the cut, which raises negative points to 0, so the score agrees with what
        // the side shows.
        if (k == 1) b.p.m_iPVPOpponentScore = b.scene.m_XGamePVPSide[k].iPoint;
        plat::Log("PVP opponent %s fields side %d", id.c_str(), k);
    }
}

// Puts a chosen player back on a side by copying the saved record and its six tables over whatever
// was generated. The copies belong together: a unit row without its suits or bases would mix two
// players. It runs after DownloadedOpponents, which passes over sides with a saved record.
void SecondRecords(XBuild& b) {
    if (!b.data) return;
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    for (int k = 1; k < kSides; ++k) {
        if (k == b.friendSlot) continue;
        const XGameUploadDatas& second = b.data->m_tGamePVPSavedID[k];
        if (second.strUserID.empty()) continue;
        plat::LogDebug("XSingletons->m_tGamePVPSavedID, [%d] = %s", k, second.strUserID.c_str());
        b.data->m_tGamePVPPlayer[k] = second;
        CXGameUIParams& p = b.p;
        std::copy(std::cbegin(p.m_XGameVSPlayerSaved[k]), std::cend(p.m_XGameVSPlayerSaved[k]), p.m_XGameVSPlayer[k]);
        std::copy(std::cbegin(p.m_XGameBaseLVSaved[k]), std::cend(p.m_XGameBaseLVSaved[k]), p.m_XGameBaseLV[k]);
        std::copy(std::cbegin(p.m_XFactoryItemsSaved[k]), std::cend(p.m_XFactoryItemsSaved[k]), p.m_XFactoryItems[k]);
        std::copy(std::cbegin(p.m_XDefenseItemsSaved[k]), std::cend(p.m_XDefenseItemsSaved[k]), p.m_XDefenseItems[k]);
        std::copy(std::cbegin(p.m_iGameVSSuitsSaved[k]), std::cend(p.m_iGameVSSuitsSaved[k]), p.m_iGameVSSuits[k]);
        std::copy(std::cbegin(p.m_fGameVSSuitsLVSaved[k]), std::cend(p.m_fGameVSSuitsLVSaved[k]), p.m_fGameVSSuitsLV[k]);
        XGamePVPSide& side = b.scene.m_XGamePVPSide[k];
        side.iNation = second.iNation;
        side.iRank = second.iRankingPos;
        // The costumes below exist for heroes only, so a side of another family is finished once
        // its tables are copied.
        if (p.m_XGameVSPlayer[k][0].iFamily != 0) continue;
        for (const XBattleSlotExt& s : second.XDeck1) {
            if (s.bOpen == 0) continue;
            const int h = std::clamp(s.iType, 45, 106) - 45;
            if (second.XUnits[h].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV == 0) continue;
            const int64_t c = p.m_XGameVSPlayer[k][h].iCostumeID;
            if (play && c != 0 && p.IsEnableCostumeID(h + 108)) play->CreateBattleCostume(k, h, static_cast<int>(c));
        }
    }
}

// Fills in missing unit numbers and keeps those already set: heroes count from 1, the other
// families from 750, 760 and 770, so family 1 at index 2 becomes 752. It must run before
// Commanders, where CommanderCap picks the cap by this number. The second call of the build is
// there for the log.
void UnitNumbers(CXGameUIParams& p, bool bLog) {
    static constexpr int kFirst[4] = {1, 750, 760, 770};
    for (int k = 1; k < kSides; ++k)
        for (int i = 0; i < XGAME_PLAYER_UNITS; ++i) {
            XGameVSPlayer& u = p.m_XGameVSPlayer[k][i];
            if (u.iLV == 0) continue;
            if (u.UnitID() == 0 && u.iFamily >= 0 && u.iFamily <= 3) u.UnitID() = i + kFirst[u.iFamily];
            if (bLog)
                plat::LogDebug("pvp enemy lv, %d, %d, %d, %lld, %lld,", k, i, u.UnitID(), static_cast<long long>(u.iLV),
                               static_cast<long long>(u.iCostumeID));
        }
}

// ---- Part two: items, rewards, displayed values, commanders ----

bool ItemOn(const XGameBattleItem& item) { return scene_buttons::BattleItemCount(item) != 0; }

void SwitchOn(XGameBattleItem& item, int64_t level) {
    scene_buttons::SetBattleItemCount(item, 1);
    scene_buttons::SetBattleItemLevel(item, level);
    item.iPad[0] = 1; // the flag word after the 64-bit level
}

// The factory item roll of item j at price factor x; true when it is switched on.
bool RollFactoryItem(const XBuild& b, int j, float x, int chance) {
    const int price = static_cast<int>(CXGameUIBattleMiniShop::GetBuyHeroCost(CXGameUIBattleMiniShop::c_XGameBuyUnitCost,
                                                                               3, x, j));
    chance -= std::min(chance * 70 / 100, price);
    chance = std::max(chance, 0);
    float c = static_cast<float>(chance) * FactoryFactor(b.G, b.L);
    c = std::clamp(c + static_cast<float>(2 * b.vs), 0.0f, 100.0f);
    const bool hit = XRoll::Chance(c);
    plat::LogDebug("1. iFactoryRate, (%d), %d, %d, %d", j, static_cast<int>(c), price, hit ? 1 : 0);
    return hit;
}

// Items the player has switched on are likelier for the enemy, since their starting chance is 10
// higher. A negative base, or group 0 in league 0, leaves before anything is cleared or drawn.
void FactoryItems(XBuild& b) {
    const int N = FactoryBase(b.G, b.L);
    if (N < 0 || (b.G == 0 && b.L == 0)) return;
    const bool modeSkip = b.p.m_iGameMode == 1 || b.p.m_iGameMode == 2;
    XGameBattleItem* own = b.p.m_XFactoryItems[0];
    XGameBattleItem* target = b.p.m_XFactoryItems[1];
    for (int k = 1; k < kSides; ++k) {
        if (!b.used[k]) continue;
        std::fill(std::begin(b.p.m_XFactoryItems[k]), std::end(b.p.m_XFactoryItems[k]), XGameBattleItem{});
        if (modeSkip) continue;
        for (const XItemPrice& item : c_XFactoryItemsFirst) {
            const int chance = ItemOn(own[item.iItem]) ? N + 10 : N;
            // The side of the outer loop owns the cleared table, while a hit is written to side 1.
            // A first-table item therefore gets one try for each used side, and one hit is enough
            // to switch it on.
            if (RollFactoryItem(b, item.iItem, item.fFactor, chance)) SwitchOn(target[item.iItem], 0);
        }
    }
    if (!b.used[1]) return;
    for (const XItemPrice& item : c_XFactoryItemsSecond) {
        // Skipped before the roll, so in these two game modes item 11 costs no draw.
        if (item.iItem == 11 && modeSkip) continue;
        const int chance = ItemOn(own[item.iItem]) ? N + 10 + 2 * b.vs : N;
        if (RollFactoryItem(b, item.iItem, item.fFactor, chance)) SwitchOn(target[item.iItem], 0);
        plat::LogDebug("2. iFactoryRate, %d, %d, %d", item.iItem, chance, ItemOn(target[item.iItem]) ? 1 : 0);
    }
}

// Works like the factory roll, with a price that takes at most 35 percent of the chance: 40 falls
// to 26 at a price of 50. The level is drawn before the item's own roll, so an item that stays off
// consumes the same draws.
void DefenseItems(XBuild& b) {
    const int N = DefenseBase(b.G, b.L);
    if (!b.used[1] || N < 0 || (b.G == 0 && b.L == 0)) return;
    const XGameBattleItem* own = b.p.m_XDefenseItems[0];
    XGameBattleItem* target = b.p.m_XDefenseItems[1];
    const XDefenseRule rule = GetDefenseRule(b.G, b.L);
    for (const XDefenseItem& item : c_XDefenseItems) {
        int chance = ItemOn(own[item.iItem]) ? N + 10 + 2 * b.vs : N;
        const XStatePlayer* row = scene_buttons::StatRow(item.iKind, item.iRow);
        const float x = row ? row->fBuildMineral / 300.0f : 0.0f;
        const int price = static_cast<int>(
            CXGameUIBattleMiniShop::GetBuyHeroCost(CXGameUIBattleMiniShop::c_XGameBuyUnitCost, 4, x, item.iItem));
        chance -= std::min(chance * 35 / 100, price);
        chance = std::max(chance, 0);
        float c = static_cast<float>(chance) * rule.fFactor + static_cast<float>(rule.bAddVS ? 2 * b.vs : 0);
        int level = rule.iLevelBase + XRoll::Mod(rule.iLevelRange);
        if (item.iItem == 6 || item.iItem == 8)
            if (const XLevelDrop* d = GetLevelDrop(b.L)) {
                const bool hit = XRoll::Chance(static_cast<float>(d->iChance));
                // With bOnMiss false a hit lowers the level; with it true a miss does. The level
                // may fall below 0 here and is raised to 0 when the item is switched on.
                if (hit != d->bOnMiss) level -= d->iDrop;
            }
        c = std::clamp(c, 0.0f, 100.0f);
        const bool on = XRoll::Chance(c);
        if (on) SwitchOn(target[item.iItem], std::max(0, level));
        plat::LogDebug("2. iDefenseRate, %d, %d, %d", item.iItem, static_cast<int>(c), on ? 1 : 0);
    }
}

// Values the enemy sides: each present unit adds 2 percent of its power, its level and a little
// for each part. Power 500 at level 20 gives 30, and a part of level 1 in word 3 adds 1.23. Index
// 19 stands for the costume id, so costume 1 adds 1.39.
float GoldSum(XBuild& b) {
    float gold = 0;
    for (bool enemies : {false, true}) {
        int sides[3];
        const int n = PassSides(b.vs, enemies, sides);
        for (int s = 0; s < n; ++s) {
            const int k = sides[s];
            for (int i = 0; i < XGAME_PLAYER_UNITS; ++i) {
                const XGameVSPlayer& u = b.p.m_XGameVSPlayer[k][i];
                if (u.iLV == 0) continue;
                const float power = UnitPower(b.p, k, u.iFamily, i, u.iLV, u.Mechanic(), false);
                if (!enemies) continue;
                gold += power * 0.02f + static_cast<float>(u.iLV);
                for (int j = 0; j < 20; ++j) {
                    const int64_t word = j < kUpgradeWords ? u.PartLV(j) : u.iCostumeID;
                    if (word != 0) gold += static_cast<float>(word) * 1.2f + static_cast<float>(j) * 0.01f;
                }
            }
        }
        plat::LogDebug(enemies ? "1. PVP Gold = %.2f, " : "0. PVP Gold = %.2f, ", static_cast<double>(gold));
    }
    return gold;
}

void GoldReward(XBuild& b, float gold) {
    const float f = (b.vs == 2 ? 0.6f : 1.0f) * (b.G == 2 ? 0.75f : b.G == 0 || b.G == 1 ? 0.7f : 1.0f) *
                    LeagueRewardFactor(b.L);
    const float reward = gold * f;
    const XGameIO* game = Game();
    const float baseLV3 = game ? static_cast<float>(game->XUnitsB[3].fUnitLV) : 0.0f;
    // Each level of record 3 adds 2 percent. A gold sum of 1000 in group 2, mode 1 and a league
    // factor of 1 gives 750, and level 10 raises it to 900.
    int value = static_cast<int>(reward + reward * 0.02f * baseLV3);
    value = std::clamp(value, 10, 1500);
    // The league minimum is applied after the clamp, so it wins over both limits and may lift the
    // reward above 1500.
    value = std::max(value, LeagueRewardMinimum(b.L));
    b.p.m_iBattlePVPGoldReward = value;
    plat::LogDebug("%s Old, \n%s m_iBattlePVPReward, \n%s fGold, \n%s fAPAdded,", "", std::to_string(value).c_str(),
                   std::to_string(gold).c_str(), std::to_string(baseLV3).c_str());
}

// Types outside 0 to 2 are worth nothing, which includes the fallback type 6.
int ShipTrophy(int type) {
    static constexpr int kValue[3] = {120, 100, 200};
    return type >= 0 && type < 3 ? kValue[type] : 0;
}

bool IsGenerated(const XBuild& b, int k) {
    const XGameUploadDatas* s = b.Slot(k);
    return b.used[k] && !(s && s->bLoaded != 0);
}

// bKeep protects a rank for one call only: the flag is cleared instead of the rank being written,
// and the next call writes again. DisplayedValues ranks the generated enemies and Nations the
// generated allies, so a side meets this once per build.
void SetRank(XGamePVPSide& side, int64_t rank) {
    if (side.bKeep != 0)
        side.bKeep = 0;
    else
        side.iRank = rank;
}

// Needs the items and bases in place, because TrophyValue reads them, and must come before
// SetBattlePVPRewards, which compares the points of side 1 with the player's.
void DisplayedValues(XBuild& b, float gold) {
    for (int k : {1, 3, 5}) {
        if (!IsGenerated(b, k)) continue;
        const int trophy = TrophyValue(b.p, b.vs, b.L);
        b.scene.m_iEnemyTrophyLv = trophy;
        plat::LogDebug("iEnemyTrophyLv, = (%lld), %d, %d, %d, %d, %.2f", static_cast<long long>(trophy), k, b.G, b.L,
                       b.vs, static_cast<double>(gold));
        const XPointsRule& r = GetPointsRule(b.G, b.L);
        int64_t P = 0;
        if (r.iRange > 0) {
            const int x = XRoll::Mod(r.iRange) + r.iFirst;
            // The roll counts at 85 percent, rounded down. With a trophy value of 400, gold of
            // 300.5 and a roll of 101, X is 400 + 385 = 785. It is then held to 0..iSpan, or to
            // the span above the league's floor.
            const int64_t X = trophy + static_cast<int64_t>(gold + static_cast<float>(static_cast<int>(x * 0.85f)));
            const int64_t floor = pvp_tiers::Tier(b.L).iFloor;
            if (r.bClampZero)
                P = std::clamp<int64_t>(X, 0, r.iSpan);
            else
                P = X < floor ? floor : std::min(X, floor + r.iSpan);
        }
        XGamePVPSide& side = b.scene.m_XGamePVPSide[k];
        if (r.iRankRange > 0) {
            // The three draws are made up front, in this order, so a rank that is kept still uses
            // up its draw. The win and lose ranges must not be 0 when the rank range is positive,
            // since they are used as divisors.
            const int r1 = XRoll::Next(), r2 = XRoll::Next(), r3 = XRoll::Next();
            SetRank(side, r1 % r.iRankRange + r.iRankFirst);
            side.iWin = r2 % r.iWinRange + r.iWinFirst;
            side.iLose = static_cast<int>(static_cast<float>(r3 % r.iLoseRange + r.iLoseFirst) * r.fLoseFactor);
        } else {
            side.iWin = side.iLose = 0;
        }
        side.iPoint = P;
        side.iLeague = b.L;
        if (k == 1) b.p.m_iPVPOpponentScore = P;
    }
}

void Nations(XBuild& b) {
    const int own = static_cast<int>(scene_records::OptionsExtWord(OFS_OPTIONSEXT_NATION));
    const bool filter = scene_records::OptionsExtWord(OFS_PVP_NATION_FILTER) == 1;
    for (int k = 1; k < kSides; ++k) {
        if (!IsGenerated(b, k)) continue;
        // Starts within own - 2 to own + 1. Half of the sides then move to 221, and half of those
        // to a number from 0 to 234. A value off either end is wrapped: own 1 with a step of -2
        // gives -1 and becomes 233.
        int n = own + XRoll::Mod(4) - 2;
        if (XRoll::Chance(50)) {
            n = 221;
            if (XRoll::Chance(50)) n = XRoll::Mod(235);
        }
        if (n < 0) n = std::max(n + 234, 0);
        if (n > 234) n = std::min(n - 234, 234);
        // The filter overrides the result after the rolls, so switching it on does not alter the
        // draws that follow.
        if (filter) n = own;
        // A generated side under a downloaded player's name shows that player's flag.
        if (const XGameUploadDatas* named = b.Slot(k); named && !named->strUserID.empty()) n = named->iNation;
        XGamePVPSide& side = b.scene.m_XGamePVPSide[k];
        side.iNation = n;
        // Enemies already received their rank in DisplayedValues; a second SetRank would overwrite
        // a rank that bKeep had just preserved.
        if (k % 2 == 1) continue;
        const XPointsRule& r = GetPointsRule(b.G, b.L);
        if (r.iRankRange > 0) SetRank(side, XRoll::Next() % r.iRankRange + r.iRankFirst);
    }
}

// The cap of a unit's level for the commander choice.
int64_t CommanderCap(int f, int unitID) {
    static constexpr int kCaps[4][3] = {{49, 49, 49}, {55, 53, 48}, {59, 52, 50}, {49, 47, 45}};
    static constexpr int kFirst[4] = {0, 750, 760, 770};
    if (f <= 0 || f > 3) return 49;
    return kCaps[f][std::clamp(unitID - kFirst[f], 0, 2)];
}

// Picks the strongest unit on each side of both teams, the player's included, and copies it into
// the side's display data and the upload slot. Equal power keeps the lower entry. A side without a
// suitable unit keeps its previous commander.
void Commanders(XBuild& b) {
    const CXFileIOGameExt* ext = GameExt();
    static constexpr int kBlock[4] = {0, 3, 4, 5};
    for (bool enemies : {false, true}) {
        int sides[3];
        const int n = PassSides(b.vs, enemies, sides);
        for (int s = 0; s < n; ++s) {
            const int k = sides[s];
            XGameUploadDatas* slot = b.Slot(k);
            const int f = slot ? slot->iFamily : 0;
            if (f < 0 || f > 3) continue;
            float best = -1;
            int bestEntry = -1;
            int64_t bestLevel = 0;
            for (int i = 0; i < (f == 0 ? kHeroes : 3); ++i) {
                const XGameVSPlayer& u = b.p.m_XGameVSPlayer[k][i];
                if (u.iLV == 0 || u.iFamily != f) continue;
                if (f == 0 && CXGameUIStage::IsPlayerTypeHasNot(i + 1)) {
                    plat::LogDebug("1. IsPlayerTypeHasNot(iIndexID), %d", i);
                    continue;
                }
                int64_t level = u.iLV;
                // The player's own units are measured by the level in the saved records, not by
                // the one in the battle row.
                if (k == 0 && ext) level = ext->m_XUnits[kBlock[f]][i].fUnitLV;
                level = std::min(level, CommanderCap(f, u.UnitID()));
                const float power = UnitPower(b.p, k, f, i, level, u.Mechanic(), k != 0);
                if (power > best) {
                    best = power;
                    bestEntry = i;
                    bestLevel = level;
                }
            }
            if (bestEntry < 0) continue;
            XGamePVPSide& side = b.scene.m_XGamePVPSide[k];
            side.iIconID = bestEntry;
            side.iLV = static_cast<int32_t>(bestLevel);
            side.iEntry = bestEntry;
            if (slot) {
                slot->iPortraitID = bestEntry;
                slot->iCostume = static_cast<int32_t>(b.p.m_XGameVSPlayer[k][bestEntry].iCostumeID);
                slot->iPortraitKind = f;
                slot->iLevel = static_cast<int32_t>(bestLevel);
            }
            plat::LogDebug("2. m_tGamePVPBattleInfo, %d, %d, %d, %d, %.2f", k, bestEntry, f,
                           static_cast<int>(bestLevel), static_cast<double>(best));
        }
    }
}

} // namespace

// Scores side 1's items plus ships. The bases of 60, 140 and 210 cancel the deductions exactly, so
// with nothing switched on each part is 0, and each item is in effect worth 10, 20 or 30. With
// every item on the parts reach 100, 200 and 270, or 570 before the ships. Changing an item list
// means adjusting its base too.
int pvp_build::TrophyValue(const CXGameUIParams& p, int vs, int L) {
    const XGameBattleItem* f = p.m_XFactoryItems[1];
    const XGameBattleItem* d = p.m_XDefenseItems[1];
    auto sum = [](const XGameBattleItem* t, std::initializer_list<int> items, bool on) {
        int n = 0;
        for (int j : items) n += ItemOn(t[j]) == on ? 1 : 0;
        return n;
    };
    const int F1 = 60 + 10 * sum(f, {0, 1, 4, 7}, true) - 10 * sum(f, {2, 3, 5, 6, 8, 9}, false);
    const int F2 = 140 + 20 * sum(f, {13, 16, 19}, true) - 20 * sum(f, {10, 11, 12, 14, 15, 17, 18}, false);
    const int D = 210 + 30 * sum(d, {2, 5}, true) - 30 * sum(d, {0, 1, 3, 4, 6, 7, 8}, false);
    int B = 0;
    if (vs >= 1 && vs <= 3) {
        B = ShipTrophy(p.m_XGameBaseLV[1][0].iFamily);
        if (vs != 1) B += ShipTrophy(p.m_XGameBaseLV[2][0].iFamily);
        if (vs == 3) B += ShipTrophy(p.m_XGameBaseLV[3][0].iFamily);
        if (L == 0 || L == 1) B *= 2;
    }
    return F1 + F2 + D + B;
}

// Runs the steps in their fixed order, as later ones consume earlier results and share one
// sequence of draws. Armies and bases come first, loaded players replace them, and items, gold,
// points and commanders are derived from what then stands. Rewards come last because they read
// side 1's points and the gold reward.
void CXGameUIScene::SetBattlePVPBuild() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    XBuild b{*this, *params, CXGameUISingletons::ms_pSingleton, m_pXGameUIStage};
    b.G = static_cast<int>(scene_records::OptionsExtWord(OFS_PVP_LEAGUE_GROUP));
    b.vs = static_cast<int>(scene_records::OptionsExtWord(OFS_PVP_VSMODE));
    b.family = m_iMiniShopUnitTab;
    ClearAndLeague(b);
    // Sides beyond the mode's last one stay unused even if their slot is still filled from a
    // larger mode.
    for (int k = 1; k <= LastSide(b.vs); ++k) b.used[k] = m_iBattleVSmodeSlot[k] != 0;
    MasterSlayerFilter(b);
    ResetWords(b);
    PlayTypes(b);
    OwnEquipment(b);
    PickParameters(b);
    GenerateHeroes(b);
    ThinHeroes(b);
    GenerateBases(b);
    LoadFriend(b);
    DownloadedOpponents(b);
    SecondRecords(b);
    UnitNumbers(b.p, false);
    FactoryItems(b);
    DefenseItems(b);
    const float gold = GoldSum(b);
    GoldReward(b, gold);
    DisplayedValues(b, gold);
    Nations(b);
    UnitNumbers(b.p, true);
    Commanders(b);
    SetBattlePVPRewards();
}

// Any reward mode but 0 and 1 leaves the rewards as they are. The prize comes from the league
// table, grows with a winning streak and then takes the bonus for the difference in points.
void CXGameUIScene::SetBattlePVPRewards() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    const int64_t mode = scene_records::OptionsExtWord(OFS_PVP_REWARD_MODE);
    if (mode != 0 && mode != 1) return;
    const int L = params->m_iBattleSelectedStage;
    const int64_t P1 = m_XGamePVPSide[1].iPoint;
    const int64_t P0 = scene_records::OptionsExtWord(OFS_OPTIONSEXT_PVP_SCORE);
    const XLeagueReward& r = GetLeagueReward(L);
    int prize = r.iPrize;
    int multiple = P1 - P0 < 100 ? r.iMultipleBelow : r.iMultipleAbove;
    params->m_iBattleLoseGold = r.iLoseGold;
    const CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    const int streak = play ? play->m_iGamePvPWinCount : 0;
    // The streak counts in full when the player's tier equals the selected league, by half when it
    // is one above, and otherwise not at all. With 30 percent a prize of 20 becomes 26, or 23 at
    // half. The table index stops at 7, so longer streaks gain nothing more.
    if (streak >= 2) {
        const int tier = CXGameUIStage::GetCurrentTierLv(static_cast<int>(std::clamp<int64_t>(P0, 0, INT32_MAX)));
        const int64_t league = scene_records::OptionsExtWord(OFS_PVP_SELECTED_LEAGUE);
        float pct = static_cast<float>(c_iStreakPercent[std::min(streak, 7)]);
        if (tier == league + 1)
            pct *= 0.5f;
        else if (tier != league)
            pct = 0;
        prize = static_cast<int>(static_cast<float>(prize) + static_cast<float>(prize) * pct / 100.0f);
        multiple = static_cast<int>(static_cast<float>(multiple) + static_cast<float>(multiple) * pct / 100.0f);
    }
    // Added after the streak percentage, so the bonus itself is not multiplied.
    prize += DifferenceBonus(P1 - P0);
    // This mode pays no prize, and its multiple follows the gold reward: 1500 gives 1 and 2100
    // gives 2, with 1 as the least. The gold for a loss, set above, holds in both modes.
    if (mode == 1) {
        prize = 0;
        multiple = std::max(1, params->m_iBattlePVPGoldReward / 1050);
    }
    params->m_iBattlePVPReward = prize;
    params->m_iBattleRewardGems = multiple;
}

namespace {

// Count, sum and average of the nonzero levels.
struct XLevelAverage {
    int iCount = 0;
    float fSum = 0, fAverage = 0;
};
// Zeros mean "not owned" and are left out of the count too: 10, 0 and 20 average 15, not 10. With
// nothing above zero the average stays 0 and no division is made.
template <typename Range>
XLevelAverage NonzeroAverage(const Range& levels) {
    XLevelAverage a;
    for (const auto v : levels)
        if (v != 0) {
            ++a.iCount;
            a.fSum += static_cast<float>(v);
        }
    if (a.iCount > 0) a.fAverage = a.fSum / static_cast<float>(a.iCount);
    return a;
}

} // namespace

// Prepares what the build reads: the player's levels and their averages, which stand in for heroes
// and bases the player lacks. It must run before SetBattlePVPBuild, which otherwise finds no
// levels or those of an earlier opening.
void CXGameUIScene::OnOpenGameModePVP() {
    // Fresh level arrays each opening: the deck may have changed since the last one.
    m_vPVPHeroLV.assign(62, 0.0f);
    m_vPVPBaseLV.assign(14, 0.0f);
    // Taken after both arrays have their size, since resizing a vector can move its storage and
    // leave these pointers dangling. The same holds for any later resize.
    m_pPVPHeroLV = m_vPVPHeroLV.data();
    m_pPVPBaseLV = m_vPVPBaseLV.data();
    SetBattlePlayerDeck();
    // Must follow SetBattlePlayerDeck: the arrays were zeroed just above, and averaging them
    // earlier would give 0.
    const XLevelAverage heroes = NonzeroAverage(m_vPVPHeroLV);
    m_fBattlePVPModeHeroLV = heroes.fAverage;
    plat::LogDebug("1. PVP sort, %d, %.2f, %.2f, %d", heroes.iCount, heroes.fSum, heroes.fAverage,
                   static_cast<int>(m_vPVPHeroLV.size()));
    // The base average is over the stage's own base records.
    int64_t own[14] = {};
    if (m_pXGameUIStage)
        for (int b = 0; b < 14; ++b) own[b] = m_pXGameUIStage->m_XSideStat[0][b].fLV;
    const XLevelAverage bases = NonzeroAverage(own);
    m_fBattlePVPModeBaseLV = bases.fAverage;
    plat::LogDebug("2. PVP Base, %d, %.2f, %.2f, %d", bases.iCount, bases.fSum, bases.fAverage, 14);
    plat::LogDebug("m_fBattlePVPModeHeroLV, %.2f, %.2f", m_fBattlePVPModeHeroLV, m_fBattlePVPModeBaseLV);
}
