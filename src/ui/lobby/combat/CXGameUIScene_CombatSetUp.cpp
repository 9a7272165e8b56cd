// The combat mode's side set-up: the player's side at the window's load step, then the five generated
// sides (armies, minimum army, bases and battleships, ranks and flags, suits and mechanics, factory
// items), the reward figure and the shown units. The order of the random draws is behaviour: every draw
// goes through XCombatRoll, in the order the steps below make them.
#include "ui/battle/CXGameUIScene.h"

#include "platform/Log.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "render/XStatePlayer.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOGameParamsInt64.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/combat/CombatTables.h"
#include "ui/lobby/pvp/PVPBuildTables.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

using namespace combat_tables;

namespace {

// Builds the opposing and allied sides of a combat battle from the player's own units, scaled by
// chance and difficulty. SetBattleCombatPlayer fills side 0 from the deck buttons;
// SetBattleCombatSides then runs the steps in a fixed order, passing one XCombat record through
// them. Even sides belong to the player's team and odd sides oppose it. Levels come first, since
// unit numbers, suits, reward and shown units are all derived from them. A side whose
// m_iBattleVSmodeSlot is zero is not generated. Adding, dropping or moving a draw changes the
// std::rand results that later steps receive.
constexpr int kSides = 6;
constexpr int kHeroes = 62;
constexpr int kBaseItems = 14;
// Suit and mechanic ids are a first id plus an index, so index 3 of the suits is 100148.
// SetEnemySuitsLV subtracts the same bases to get back to the index.
constexpr int kSuitFirst = 100145;
constexpr int kMechanicFirst = 140000;
// Maps a family to its block of saved units: family 1 is read from block 3, and blocks 1 and 2 are
// not used here.
constexpr int kSaveBlock[4] = {0, 3, 4, 5};

// The one source of chance of the set-up.
struct XCombatRoll {
    static int Next() { return std::rand(); }
    // A range of zero or less returns 0 without drawing, so it does not advance the sequence.
    static int Mod(int n) { return n > 0 ? Next() % n : 0; }
    static bool Chance(float percent) { return CXSurface::IsRandom(100, percent); }
};
using R = XCombatRoll;

CXFileIOGameExt* GameExt() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->GetClass() : nullptr;
}

// The player's saved record of unit n of family f.
const XPlayerLevelIO* OwnUnit(int f, int n) {
    // Null covers a missing save and an index out of range. Owned then answers false and OwnLevel
    // answers 0, so callers need no check of their own.
    const CXFileIOGameExt* ext = GameExt();
    if (!ext || f < 0 || f > 3 || n < 0 || n >= CXFileIOGameExt::UNITS_PER_BLOCK) return nullptr;
    return &ext->m_XUnits[kSaveBlock[f]][n];
}
bool Owned(int f, int n) {
    const XPlayerLevelIO* u = OwnUnit(f, n);
    return u && u->bOpen != 0;
}
int64_t OwnLevel(int f, int n) {
    const XPlayerLevelIO* u = OwnUnit(f, n);
    return u ? u->fUnitLV : 0;
}

// Heroes are rows of table 0 counted from 1, while the other families share table 1 at separate
// first rows: unit 1 of family 2 is row 10202.
const XStatePlayer* UnitRow(int f, int i) {
    static constexpr int kFirstRow[4] = {1, 10002, 10201, 10301};
    if (f < 0 || f > 3) return nullptr;
    return scene_buttons::StatRow(f == 0 ? 0 : 1, kFirstRow[f] + i);
}

// Unit index of a battle player number by family (heroes 0..61, the others 0..1).
int UnitOfNumber(int f, int n) {
    if (f == 0) return std::clamp(n - 1, 0, kHeroes - 1);
    if (f < 0 || f > 3) return 0;
    return std::clamp(n - c_iCombatUnitBase[f], 0, 1);
}

// Highest side in play: 1 for one pair, 3 for two pairs, 5 for three.
int LastSide(int t) { return t == 2 ? 3 : t == 3 ? 5 : 1; }

// Working values shared by the steps of one set-up. It holds references to the scene and the
// parameters, so it must not outlive the call that made it; data and stage may be null.
struct XCombat {
    CXGameUIScene& scene;
    CXGameUIParams& p;
    CXGameUISingletons* data;
    CXGameUIStage* stage;
    // F is the player's family, E the opponents' family, d the difficulty from 0 to 2, and t the
    // number of pairs from 1 to 3.
    int F = 0, E = 0, d = 0, t = 1;
    // Level of the player's strongest owned unit, which stands in wherever a reference unit is not
    // owned.
    int64_t A = 0;
    // P is the percentage of entries filled. B and S give the level percentage as a base and a
    // spread, Rm is the chance of a deck removal, and b and c raise the level caps of units and
    // bases.
    int P = 100, S = 70, B = 0, Rm = 50, b = 1, c = 1, baseSpread = 100, baseAdd = 60;
    int Nh = 0, No = 0;
    // Set by Armies and read by MinimumArmy, Bases and FactoryItems, so those steps must run after
    // it. Sides beyond the team size stay false.
    bool built[kSides] = {};

    XGameUploadDatas* Slot(int k) const { return data ? &data->m_tGamePVPPlayer[k] : nullptr; }
    XGameUploadDatas* Second(int k) const { return data ? &data->m_tGamePVPSavedID[k] : nullptr; }
    int RecordTag(int k) const { return Slot(k) ? Slot(k)->iRecordTag : 0; }
    // The family of a side is read from its entry 0, so Families has to write it before any step
    // asks for it.
    int Family(int s) const { return p.m_XGameVSPlayer[s][0].iFamily; }
    int Entries(int s) const { return Family(s) == 0 ? Nh : No; }
};

// ---- Armies ----

void Begin(XCombat& x) {
    // A mode of 0 is written back as 1, so later readers of the option, the lobby drawing among
    // them, see a valid mode.
    if (scene_records::OptionsExtWord(OFS_COMBAT_VSMODE) == 0) scene_records::SetOptionsExtWord(OFS_COMBAT_VSMODE, 1);
    x.t = static_cast<int>(std::clamp<int64_t>(scene_records::OptionsExtWord(OFS_COMBAT_VSMODE), 1, 3));
    x.d = static_cast<int>(std::clamp<int64_t>(scene_records::OptionsExtWord(OFS_COMBAT_DIFFICULTY), 0, 2));
    x.scene.m_iBattleCombatGoldBase = 0;
    if (x.stage) x.stage->SetBaseStatLV();
}

void Families(XCombat& x) {
    x.F = std::clamp(x.scene.m_iMiniShopUnitTab, 0, 3);
    for (int k : {0, 2, 4})
        if (XGameUploadDatas* s = x.Slot(k)) s->iFamily = x.F;
    // The second draw is made only when the first fails, and it can also give 0. With a true 30
    // percent chance, family 0 comes up in 0.30 + 0.70 / 4 = 47.5 percent of set-ups.
    x.E = R::Chance(30) ? 0 : R::Mod(4);
    for (int k : {1, 3, 5})
        if (XGameUploadDatas* s = x.Slot(k)) s->iFamily = x.E;
    for (int k = 1; k < kSides; ++k) {
        // A side with a zero slot keeps its army entries untouched, although its upload record has
        // already received the family above.
        if (x.scene.m_iBattleVSmodeSlot[k] == 0) continue;
        XGameVSPlayer& first = x.p.m_XGameVSPlayer[k][0];
        first.iFamily = k % 2 == 0 ? x.F : x.E;
        first.PlayType() = CXGameUIPlayType::GetRandomPlayType();
    }
}

// Attack 0's power of unit n of family f at a level, raised by the equipped suits (second bonus at index
// 1, third at index 2).
void SuitPowers(const CXGameUIParams& p, int f, int n, int64_t level, float (&v)[8]) {
    const float a = scene_buttons::AttackPowerAt(UnitRow(f, n), 0, level);
    std::fill(std::begin(v), std::end(v), a);
    p.SetEquipSuits(f, n, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

// Takes the level of the owned unit with the greatest power, which need not be the highest level.
// On equal power the earlier unit stays, and with nothing owned the level is 0.
void BestUnit(XCombat& x) {
    x.A = 0;
    float best = 0;
    const int count = x.F == 0 ? kHeroes : 2;
    for (int n = 0; n < count; ++n) {
        if (!Owned(x.F, n)) continue;
        float v[8];
        SuitPowers(x.p, x.F, n, OwnLevel(x.F, n), v);
        // Heroes are ranked by the third suit bonus and the other families by the second.
        const float power = x.F == 0 ? v[2] : v[1];
        if (power > 0 && power > best) {
            best = power;
            x.A = OwnLevel(x.F, n);
        }
    }
}

// Turns difficulty, team size and the opponents' family into the numbers used by the later steps.
// On difficulty 0 in 1vs1, for example, the base is 5 to 24 and the spread adds 0 to 69, so units
// get 5 to 93 percent of their reference level.
void DifficultyValues(XCombat& x) {
    const bool team = x.t == 2 || x.t == 3;
    const int K = c_iCombatFamilyBonus[x.E];
    switch (x.d) {
    case 0:
        x.P = 70 + R::Mod(30);
        x.S = team ? 46 : 70;
        x.B = 5 + R::Mod(20);
        x.Rm = R::Chance(30) ? 99 : 95;
        x.b = 1;
        x.c = 1;
        x.baseSpread = team ? 66 : 100;
        x.baseAdd = 60;
        break;
    case 1:
        x.P = 80 + R::Mod(20);
        x.S = x.t == 3 ? 46 : 70;
        x.B = 40;
        x.Rm = 70;
        x.b = 2;
        x.c = K + 2;
        x.baseSpread = x.t == 3 ? 66 : 100;
        x.baseAdd = 60;
        break;
    default:
        x.P = 100;
        x.S = team ? 52 : 140;
        x.B = 80;
        x.Rm = 50;
        x.b = K + 2;
        x.c = K + 3;
        x.baseSpread = team ? 75 : 150;
        x.baseAdd = 100;
        break;
    }
    // Integer division rounds down: P of 70 gives 43 of 62 heroes. For the two-unit families, P
    // below 100 gives one unit and only 100 gives both.
    x.Nh = x.P * kHeroes / 100;
    x.No = 2 * x.P / 100;
    for (int k = 1; k < kSides; ++k)
        if (XGameUploadDatas* s = x.Slot(k)) s->bLoaded = 0;
    if (x.d == 0) x.p.ResetGetSuits();
}

struct XRef {
    int f, n;
};

// Picks the player's unit whose level entry e of family G is measured against. Heroes 5 to 27 have
// table entries when the player's family is not 0; other heroes then use unit 0.
XRef Reference(int G, int F, int e) {
    const bool mid = e >= 5 && e <= 27;
    switch (G) {
    case 0:
        if (F == 0) return {0, e};
        if (F == 1) return {1, mid ? c_iCombatRefHero[e - 5] : 0};
        return {F, mid ? c_iCombatRefHero02[e - 5] : 0};
    case 1: return F == 0 ? XRef{0, RefHero(c_iCombatRefDroid, e)} : XRef{F, e};
    case 2: return F == 0 ? XRef{0, RefHero(c_iCombatRefBug, e)} : XRef{F, e};
    default:
        if (F == 0) return {0, RefHero(c_iCombatRefBug, e)};
        return F == 1 ? XRef{1, e} : XRef{3, e};
    }
}

// Gives the level before scaling: the saved level of the reference unit, or A or 0 by chance when
// the player does not own it.
int64_t Ownership(const XCombat& x, int G, XRef ref) {
    int64_t L = OwnLevel(ref.f, ref.n);
    const bool owned = Owned(ref.f, ref.n);
    if (x.F == 0 && G == 0) {
        static constexpr float kDrop[3] = {95, 70, 10};
        // An owned unit keeps its level here and costs no draw. An unowned one is dropped with a
        // chance of 95, 70 or 10 by difficulty, and otherwise takes A.
        if (!owned) L = R::Chance(kDrop[x.d]) ? 0 : x.A;
        return L;
    }
    if (x.d == 2) {
        if (!owned) L = R::Chance(10) ? 0 : x.A;
        return L;
    }
    // This draw is made for unowned units as well, even though the next line then replaces its
    // result; skipping it would shift the sequence.
    if (R::Chance(x.d == 0 ? 10.0f : 2.0f)) L = 0;
    if (!owned) L = R::Chance(50) ? 0 : x.A;
    return L;
}

// The deck check of hero e: its closed slots in the two saved decks may each remove it once.
void DeckRemoval(const XCombat& x, int e, int64_t& L) {
    const CXFileIOGameExt* ext = GameExt();
    if (!ext) return;
    // The first sixteen heroes need three closed slots before a draw is made, the rest need two.
    const int threshold = e <= 15 ? 3 : 2;
    int count = 0;
    for (int group = 0; group < 2; ++group)
        for (const XBattleSlotExt& s : ext->m_XBattleSlot[group]) {
            if (s.iType != 45 + e || s.bOpen != 0) continue;
            if (++count < threshold) continue;
            if (R::Chance(static_cast<float>(x.Rm))) L = 0;
            plat::LogDebug("4. m_XGameIO.XBattleSlot[s].bOpen, %d, %.2f", e, static_cast<double>(L));
            // The count carries into the second deck. For hero 20, two closed slots in the first
            // deck cause one draw, and then a single closed slot in the second deck is enough for
            // another.
            count = threshold;
            break;
        }
}

void ExtraDraws(const XCombat& x, int G, int e, int64_t& L) {
    if (G == 0 && x.F == 0) {
        // The first three heroes face two draws, so with even odds they survive one time in four;
        // the others face one.
        for (int k = e <= 2 ? 2 : 1; k > 0; --k)
            if (R::Chance(50)) L = 0;
        DeckRemoval(x, e, L);
    } else if (G == 0) {
        if (e <= 2 && R::Chance(50)) L = 0;
    } else if (G == 3) {
        if (R::Chance(x.d == 0 ? 10.0f : 50.0f)) L = 0;
    }
}

// A level scaled from L by the set-up's base and spread.
float Scaled(const XCombat& x, int64_t L) {
    // With L 40, B 40 and S 70 the percentage is 40 to 109, which gives 16 to 43.6.
    return static_cast<float>(L) * static_cast<float>(x.B + R::Mod(x.S)) / 100.0f;
}

// Fills one entry: level, three upgrades and the bonus item. All these draws are made even when
// the level is already 0, so an empty entry still moves the sequence on.
void BuildEntry(XCombat& x, int s, int G, int e) {
    XGameVSPlayer& u = x.p.m_XGameVSPlayer[s][e];
    u.iFamily = G;
    int64_t L = Ownership(x, G, Reference(G, x.F, e));
    ExtraDraws(x, G, e, L);
    float v = Scaled(x, L);
    if (v < 1) v = 0;
    u.iLV = std::min(static_cast<int64_t>(v), LevelCap(G, e, x.b));
    if (G == 0) plat::LogDebug("ID_GROUP_BASE_ENEMY01 %d, %d, %.2f", s - 1, e, static_cast<double>(u.iLV));
    static constexpr int kUpgradeRange[3] = {5, 10, 20};
    for (int k = 0; k < 3; ++k) {
        // The draw gives 0 to 4, 0 to 9 or 10 to 29 by difficulty, and is then held to the entry's
        // own cap.
        const int draw = (x.d == 2 ? 10 : 0) + R::Mod(kUpgradeRange[x.d]);
        u.XUpgrade[k].fLV = std::min(draw, UpgradeCap(G, e));
    }
    static constexpr int kItemBase[3] = {25, 45, 60};
    const int chance = kItemBase[x.d] + R::Mod(20);
    u.XUpgrade[3].fLV = R::Chance(static_cast<float>(chance)) ? BonusItem(G, e) : 0;
    // Heroes rejected by IsPlayerTypeHasNot are emptied last, after their draws. The check takes a
    // number counted from 1, hence e + 1.
    if (G == 0 && u.iLV != 0 && CXGameUIStage::IsPlayerTypeHasNot(e + 1)) u.iLV = 0;
}

void Armies(XCombat& x) {
    for (int s = 1; s <= LastSide(x.t); ++s) {
        // Copies the slot's on or off state for the steps that follow; a side that is off is left
        // as it stands.
        x.built[s] = x.scene.m_iBattleVSmodeSlot[s] != 0;
        if (!x.built[s]) continue;
        const int G = std::clamp(x.Family(s), 0, 3);
        for (int e = 0; e < x.Entries(s); ++e) BuildEntry(x, s, G, e);
    }
}

// Gives fresh levels to a side with three or fewer units. Draws can still empty heroes here, so it
// raises the odds rather than promising a number.
void MinimumArmy(XCombat& x) {
    for (int s = 1; s < kSides; ++s) {
        if (!x.built[s]) continue;
        const int G = std::clamp(x.Family(s), 0, 3);
        XGameVSPlayer* units = x.p.m_XGameVSPlayer[s];
        const int N = x.Entries(s);
        const int levels = static_cast<int>(std::count_if(units, units + N, [](const XGameVSPlayer& u) { return u.iLV != 0; }));
        if (levels > 3) continue;
        // These families have at most two entries, so they always reach this point and their
        // levels from BuildEntry are replaced; their upgrades stay.
        if (G != 0) {
            for (int e = 0; e < N; ++e) {
                // Built from A rather than a reference unit, and at least 1 before the cap, so a
                // player who owns nothing still meets an opponent.
                const float v = std::max(1.0f, static_cast<float>(x.A) * static_cast<float>(x.B + R::Mod(x.S)) / 100.0f);
                units[e].iLV = std::min(static_cast<int64_t>(v), LevelCap(G, e, x.b));
                plat::LogDebug(G == 1 ? "D-iTotalCount, %d, %d, %lld, %.2f" : "B-iTotalCount, %d, %d, %lld, %.2f", s, e,
                               static_cast<long long>(units[e].iLV), static_cast<double>(v));
            }
            continue;
        }
        for (int i = 0; i < N; ++i) {
            const int id = x.scene.m_piMiniShopSortOrder[std::min(i, kHeroes - 1)];
            // Follows the shop's sort order: id 120 gives hero 12, and an empty place falls back
            // to the loop index. The level is written at h, so it can land beyond the first N
            // entries.
            const int h = std::clamp(id == 0 ? i : id - 108, 0, kHeroes - 1);
            const float f = std::max(1.0f, static_cast<float>(x.A) * static_cast<float>(x.B + R::Mod(x.S)) / 100.0f);
            int64_t v = std::min(static_cast<int64_t>(f), LevelCap(0, h, x.b));
            const bool owned = Owned(0, h);
            // On the two lower difficulties heroes above index 31 are mostly dropped even when
            // owned; on the highest only ownership counts.
            if (x.d == 0 && (!owned || h > 31)) {
                if (R::Chance(95)) v = 0;
            } else if (x.d == 1 && (!owned || h > 31)) {
                if (R::Chance(70)) v = 0;
            } else if (x.d == 2 && !owned) {
                if (R::Chance(10)) v = 0;
            }
            units[h].iLV = v;
            plat::LogDebug("H-iTotalCount, %d, %d, %lld, %.2f", s, h, static_cast<long long>(v),
                           static_cast<double>(f));
            if (v != 0 && CXGameUIStage::IsPlayerTypeHasNot(h + 1)) units[h].iLV = 0;
        }
    }
}

// ---- Side extras ----

void Bases(XCombat& x) {
    const int ownType = x.stage ? x.stage->m_XSideStat[0][0].iKind : 0;
    for (int s = 1; s < kSides; ++s) {
        if (!x.built[s]) continue;
        for (int i = 0; i < kBaseItems; ++i) {
            const int64_t r = x.stage ? x.stage->m_XSideStat[0][i].fLV : 0;
            // With baseAdd 60 and baseSpread 100 the factor is 0.60 to 1.59; in 1vs1 on difficulty
            // 2 it is 1.00 to 2.49.
            const float f = static_cast<float>(x.baseAdd + R::Mod(x.baseSpread)) / 100.0f;
            int64_t V = r;
            if (r == 0) {
                if (x.d == 0)
                    V = R::Chance(50) ? 3 : 0;
                else if (x.d == 1)
                    V = R::Chance(30) ? 0 : 3;
                else
                    V = 5;
                if (x.d != 0 && i == 4)
                    plat::LogDebug("ID_SHOP_BASE_MINERAL_MAX, %d, %lld", s, static_cast<long long>(V));
                if (x.d != 0 && i == 5)
                    plat::LogDebug("ID_SHOP_BASE_MINERAL_SPEED, %d, %lld", s, static_cast<long long>(V));
            }
            float level = f * static_cast<float>(V);
            if (level < 1) level = 0;
            int64_t value = static_cast<int64_t>(level);
            // Item 0 is capped by the player's battleship type. Items 1, 2, 8 and 10 have no cap,
            // and the rest use the table.
            if (i == 0)
                value = std::min<int64_t>(value, BattleShipCap(ownType) - 1 + x.c);
            else if (i != 1 && i != 2 && i != 8 && i != 10)
                value = std::min<int64_t>(value, c_iCombatBaseCap[i] - 1 + x.c);
            x.p.m_XGameBaseLV[s][i].iLV = std::max<int64_t>(value, 0);
        }
        int& type = x.p.m_XGameBaseLV[s][0].iFamily;
        int& flag = x.p.m_XGameVSPlayer[s][0].BattleShipFlag();
        // Cleared first, so a side whose family is out of range ends with type 0 and no flag.
        type = 0;
        flag = 0;
        const int G = x.Family(s);
        if (G < 0 || G > 3) continue;
        const float q = x.d == 2 ? 40.0f : x.d == 1 ? (G == 0 ? 2.0f : 0.0f) : 2.0f;
        int w;
        // Outside heroes the usual type is the family plus 2, so 3 for family 1. The same chance q
        // is tried twice to get a random 3 to 5 instead, and a failed second try gives 0.
        if (G == 0)
            w = R::Chance(q) ? 3 + R::Mod(3) : 0;
        else if (R::Chance(q))
            w = R::Chance(q) ? 3 + R::Mod(3) : 0;
        else
            w = G + 2;
        // A special type, 1 or rarely 2, leaves the flag at 0; only the type chosen above can
        // carry it.
        if (R::Chance(q)) {
            type = R::Chance(5) ? 2 : 1;
        } else {
            static constexpr float kFlag[3] = {2, 10, 30};
            type = w;
            flag = R::Chance(kFlag[x.d]) ? 1 : 0;
        }
    }
}

// Lower numbers go with higher levels: 10000 to 19999, then 500 to 1499, then 1 to 300.
int RankValue(int level) {
    switch (level) {
    case 0: return 10000 + R::Mod(10000);
    case 1: return 500 + R::Mod(1000);
    default: return 1 + R::Mod(300);
    }
}

// An opponent's flag wraps around the table; an ally's is held within it.
int Nation(int own, bool opponent) {
    int n = own + R::Mod(10) - 5;
    if (R::Mod(10) <= 2) n = R::Mod(235);
    if (!opponent) return std::clamp(n, 0, 234);
    if (n < 0) n += 234;
    return std::max(n % 235, 0);
}

void RanksAndNations(XCombat& x) {
    const int own = static_cast<int>(scene_records::OptionsExtWord(OFS_OPTIONSEXT_NATION));
    const int group = static_cast<int>(std::clamp<int64_t>(scene_records::OptionsExtWord(pvp_build::OFS_PVP_LEAGUE_GROUP), 0, 2));
    // Opponents draw before allies, and this order is part of the sequence. Sides with a tagged
    // record keep their rank and flag.
    for (int s : {1, 3, 5, 2, 4}) {
        if (x.scene.m_iBattleVSmodeSlot[s] == 0 || x.RecordTag(s) != 0) continue;
        XGamePVPSide& side = x.scene.m_XGamePVPSide[s];
        // The rank is drawn before bKeep is looked at, so keeping the old rank does not alter
        // later draws. Opponents follow the difficulty, allies the player's league group.
        const int value = RankValue(s % 2 == 1 ? x.d : group);
        if (side.bKeep != 0)
            side.bKeep = 0;
        else
            side.iRank = value;
        side.iNation = Nation(own, s % 2 == 1);
    }
}

// Numbers filled entries that have no number yet, so a second run leaves numbered ones alone. An
// entry with an invalid family uses the base of the entry before it.
void UnitNumbers(CXGameUIParams& p) {
    for (int s = 1; s < kSides; ++s) {
        int base = c_iCombatUnitBase[0];
        for (int e = 0; e < kHeroes; ++e) {
            XGameVSPlayer& u = p.m_XGameVSPlayer[s][e];
            if (u.iFamily >= 0 && u.iFamily <= 3) base = c_iCombatUnitBase[u.iFamily];
            if (u.iLV != 0 && u.UnitID() == 0) u.UnitID() = base + e;
        }
    }
}

// Difficulty 2 gives 5 to 9, difficulty 1 rarely gives 0 to 4, and difficulty 0 gives 0 without a
// draw. Reward counts each point as 5.
void HeroBonusWord(const XCombat& x, XGameEnemySuit& record) {
    if (x.d == 2)
        record.iTail = 5 + R::Mod(5);
    else if (x.d == 1)
        record.iTail = R::Chance(5) ? R::Mod(5) : 0;
    else
        record.iTail = 0;
}

void SuitsAndMechanics(XCombat& x) {
    for (int s = 1; s <= LastSide(x.t); ++s) {
        bool run = x.scene.m_iBattleVSmodeSlot[s] != 0;
        if (!run && x.d == 2) {
            const XGameUploadDatas* r = x.data ? &x.data->m_tGamePVPSavedID[s - 1] : nullptr;
            // On difficulty 2 a side that is off is still equipped when its saved record is
            // missing, unnamed or untagged.
            run = !r || r->strUserID.empty() || r->iRecordTag == 0;
        }
        if (!run) continue;
        XGameEnemySuit* suits = x.p.m_XEnemySuits[s];
        XGameVSPlayer* units = x.p.m_XGameVSPlayer[s];
        std::fill(suits, suits + XGAME_PLAYER_UNITS, XGameEnemySuit{});
        std::fill(x.p.m_fGameVSSuitsLV[s], x.p.m_fGameVSSuitsLV[s] + 20, 0.0f);
        // Tracks what is taken on this side, so no suit or mechanic is given out twice within it.
        bool suitFree[20], mechanicFree[3];
        std::fill(std::begin(suitFree), std::end(suitFree), true);
        std::fill(std::begin(mechanicFree), std::end(mechanicFree), true);
        const bool heroSide = x.Family(s) == 0;
        if (heroSide && units[37].iLV != 0) HeroBonusWord(x, suits[37]);
        const float suitChance = x.d == 2 ? 20.0f : x.d == 1 ? 5.0f : 0.0f;
        for (int e = 0; e < x.Nh; ++e) {
            if (units[e].iLV == 0) continue;
            const int f = units[e].iFamily;
            const int n = units[e].UnitID();
            const int u = UnitOfNumber(f, n);
            // When hero 37 is filled and numbered 38, its bonus is drawn a second time and this
            // later value stands. Removing either call would shift the draws after it.
            if (f == 0 && n == 38) HeroBonusWord(x, suits[37]);
            for (int word = 0; word < 2; ++word) {
                if (suitChance == 0 || !R::Chance(suitChance)) continue;
                // The suit is drawn before the checks. A taken one is not drawn again, so units
                // late in the list more often go without.
                const int k = R::Mod(20);
                if (units[u].iLV == 0 || !suitFree[k]) continue;
                suitFree[k] = false;
                suits[u].iHeader[word] = kSuitFirst + k;
            }
            if (units[u].iFamily != 0 || suitChance == 0 || !R::Chance(suitChance)) continue;
            // Below index 50 a hero needs the level in the table to get a mechanic; from 50 on
            // there is no minimum.
            if (units[u].iLV < (u < 50 ? c_iCombatMechanicLV[u] : 0)) continue;
            const int k = R::Mod(3);
            if (!mechanicFree[k]) continue;
            mechanicFree[k] = false;
            suits[u].iHeader[4] = kMechanicFirst + k;
            x.p.m_XGameMechanicLV[s][k].iLV = R::Mod(10);
            // The id is kept on the unit as well as in the suit record, because RewardPower reads
            // it from the unit.
            units[u].Mechanic() = kMechanicFirst + k;
            plat::LogDebug("iMechanicSlot, mechanic %d, (%d), %d = %d", s, u, k, kMechanicFirst + k);
        }
        for (int k = 0; k < 20; ++k) {
            int level = 0;
            // Difficulty 2 gives 5 to 16 and difficulty 1 gives 0 or 1 to 12, before the cap of
            // each suit.
            if (x.d == 2)
                level = 5 + R::Mod(12);
            else if (x.d == 1)
                level = R::Chance(30) ? 1 + R::Mod(12) : 0;
            x.p.m_fGameVSSuitsLV[s][k] = static_cast<float>(std::min(level, c_iCombatSuitCap[k]));
        }
        x.scene.SetEnemySuitsLV(s, s + 1);
    }
}

bool ItemOn(const XGameBattleItem& item) { return scene_buttons::BattleItemCount(item) != 0; }

void FactoryItems(XCombat& x) {
    // On difficulty 2 the first side that is off and has a named saved record passes its saved
    // items to side 1. The step ends there, with no item draws for any side.
    if (x.d == 2) {
        for (int k = 1; k < kSides; ++k) {
            const XGameUploadDatas* second = x.Second(k);
            if (x.scene.m_iBattleVSmodeSlot[k] != 0 || !second || second->strUserID.empty()) continue;
            std::copy(std::cbegin(x.p.m_XFactoryItemsSaved[k]), std::cend(x.p.m_XFactoryItemsSaved[k]), x.p.m_XFactoryItems[1]);
            return;
        }
    }
    for (int s = 1; s < kSides; ++s) {
        if (!x.built[s]) continue;
        std::fill(std::begin(x.p.m_XFactoryItems[s]), std::end(x.p.m_XFactoryItems[s]), XGameBattleItem{});
        if (x.d != 2) continue;
        for (int item : {0, 2, 4, 6}) {
            // The chance is 25, or 35 when the player has the same item on.
            const int chance = 25 + (ItemOn(x.p.m_XFactoryItems[0][item]) ? 10 : 0);
            if (!R::Chance(static_cast<float>(chance))) continue;
            scene_buttons::SetBattleItemCount(x.p.m_XFactoryItems[s][item], 1);
            x.p.m_XFactoryItems[s][item].iPad[0] = 1;
            plat::LogDebug("1. iFactoryRate, (%d), %d, %d, %d", item + 1, s, chance, 0);
        }
    }
}

// The reward power of one entry: the second and third suit bonuses by family.
float RewardPower(const CXGameUIParams& p, const XGameVSPlayer& u, int e) {
    float v[8];
    SuitPowers(p, u.iFamily, e, u.iLV, v);
    float a;
    if (u.iFamily == 0)
        a = (v[1] + v[2]) * 0.4f * (u.Mechanic() != 0 ? 1.2f : 1.0f);
    else
        a = v[1] * (u.iFamily == 3 ? 0.5f : 1.0f);
    return std::clamp(a, 0.0f, 20000000.0f);
}

// Weighs the opponents' strength against that of tagged allies and turns the surplus into the
// prize. Untagged even sides are left out, so they do not lower it.
void Reward(XCombat& x) {
    float bal = 0, D = 0;
    for (int pair = 0; pair < x.t; ++pair)
        for (int s : {2 * pair, 2 * pair + 1}) {
            const bool opponent = s % 2 == 1;
            const bool tagged = x.RecordTag(s) != 0;
            if (!opponent && !tagged) continue;
            const float w = opponent && tagged ? 1.5f : 1.0f;
            const float sign = opponent ? 1.0f : -1.0f;
            for (int e = 0; e < kHeroes; ++e) {
                const XGameVSPlayer& u = x.p.m_XGameVSPlayer[s][e];
                if (u.iLV == 0) continue;
                const XGameEnemySuit& suit = x.p.m_XEnemySuits[s][e];
                // An opponent's unit at level 30 with a bonus of 6 and one suit adds 30 + 30 + 20
                // = 80 on an untagged side. A tagged side multiplies the level and suit parts by
                // 1.5.
                float add = w * static_cast<float>(u.iLV) + 5.0f * static_cast<float>(suit.iTail);
                if (suit.iHeader[0] != 0) add += 20 * w;
                if (suit.iHeader[1] != 0) add += 20 * w;
                bal += sign * add;
                D += (opponent ? 0.00001f : -0.000003f) * RewardPower(x.p, u, e);
            }
        }
    // Stronger allies cannot push the sum below zero before the item bonuses are added.
    float X = std::max(bal, 0.0f);
    for (int pair = 0; pair < x.t; ++pair) {
        const XGameBattleItem* items = x.p.m_XFactoryItems[2 * pair + 1];
        if (ItemOn(items[0])) X += 20;
        if (ItemOn(items[2])) X += 30;
        if (ItemOn(items[4])) X += 40;
    }
    for (int item = 10; item < 20; ++item)
        if (ItemOn(x.p.m_XFactoryItems[1][item])) X += 10;
    X = std::max(X, 2.0f);
    const double m = x.d == 2 ? 1.25 : x.d == 1 ? 1.05 : 1.0;
    // With X 100, D 50 and difficulty 2 the prize is 1.25 * 150 * 200 = 37500.
    x.p.m_iBattlePVPReward = std::max(300, static_cast<int>(m * (std::max(D, 0.0f) + X) * 200.0));
    plat::LogDebug("%s Old, \n%s m_iBattlePVPReward, \n%s fGold, \n%s fAPAdded,",
                   CXSystemFilesText::GetComma(static_cast<int64_t>(m * X * 500)).c_str(),
                   CXSystemFilesText::GetComma(x.p.m_iBattlePVPReward).c_str(),
                   CXSystemFilesText::GetComma(static_cast<int64_t>(X)).c_str(),
                   CXSystemFilesText::GetComma(static_cast<int64_t>(D)).c_str());
}

// ---- Shown units ----

struct XShown {
    float power = -1;
    int entry = 0, unit = 0, level = 0;
    int64_t costume = 0;
};

// Compares one entry with the best so far and replaces it only when stronger, so the earlier entry
// wins a tie. Empty, unnumbered, rejected and other-family entries are passed over.
void ConsiderShown(const XCombat& x, int s, int family, const XGameVSPlayer& u, int entry, bool own, XShown& best) {
    const int n = u.UnitID();
    if (u.iLV == 0 || n == 0) return;
    if (CXGameUIStage::IsPlayerTypeHasNot(n)) {
        plat::LogDebug("2. IsPlayerTypeHasNot(iIndexID), %d", n);
        return;
    }
    if (u.iFamily != family || family < 0 || family > 3) return;
    const int i = UnitOfNumber(family, n);
    // The player's units are measured at their saved level, not the entry's; the entry's level
    // only has to be non-zero.
    int64_t L = own ? OwnLevel(family, i) : u.iLV;
    switch (family) {
    case 0: L = std::min<int64_t>(L, 49); break;
    case 1: L = std::min<int64_t>(L, At(c_iCombatCapDroid, i) + At(c_iCombatCapExtra, i) - 1); break;
    case 2: L = std::min<int64_t>(L, At(c_iCombatCapBug, i) + At(c_iCombatCapExtra, i) - 1); break;
    default: L = std::min<int64_t>(L, At(c_iCombatCapDevil, i) + At(c_iCombatCapDevilExtra, i) - 1); break;
    }
    const XStatePlayer* row = UnitRow(family, i);
    float v[8] = {};
    v[2] = scene_buttons::AttackPowerAt(row, 0, L);
    // Heroes add their second attack, scaled by the third upgrade, before the suits are applied; a
    // row without that attack adds nothing.
    if (family == 0 && row)
        if (const XAttack* second = row->GetAttack(1))
            v[2] += second->fAP * static_cast<float>(u.XUpgrade[2].fLV) * row->fLV;
    x.p.SetEnemyEquipSuits(s, i, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    if (v[2] <= best.power) return;
    best = {v[2], entry, i, static_cast<int>(L), u.iCostumeID};
}

void ShownUnits(XCombat& x) {
    for (int pair = 0; pair < x.t; ++pair)
        for (int s : {2 * pair, 2 * pair + 1}) {
            const XGameUploadDatas* slot = x.Slot(s);
            const int family = slot ? slot->iFamily : x.Family(s);
            const bool own = s == 0;
            XShown best;
            for (int e = 0; e < kHeroes; ++e) ConsiderShown(x, s, family, x.p.m_XGameVSPlayer[s][e], e, own, best);
            // The player's eight extra deck places compete with the main army for the shown unit.
            if (own)
                for (int k = 0; k < 8; ++k) ConsiderShown(x, s, family, x.p.m_XGameNewDeck[0][k], k, own, best);
            // A side with no candidate shows unit 0 at level 0, which the lobby prints as Lv1.
            if (best.power < 0) best = {};
            XGamePVPSide& show = x.scene.m_XGamePVPSide[s];
            show.iEntry = best.entry;
            show.iIconID = best.unit;
            show.iLV = best.level;
            if (XGameUploadDatas* r = x.Slot(s)) {
                r->iPortraitID = best.unit;
                r->iCostume = static_cast<int32_t>(best.costume & 0xffffffff);
                r->iLevel = best.level;
            }
        }
}

} // namespace

// Clears side 0 and refills costumes and mechanics from the deck buttons. The loop writes no
// levels or unit numbers into the entries.
void CXGameUIScene::SetBattleCombatPlayer() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    const int nation = static_cast<int>(scene_records::OptionsExtWord(OFS_OPTIONSEXT_NATION));
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameParamsInt64* values =
        io && io->m_pXFileIOGameParamsUint64 ? io->m_pXFileIOGameParamsUint64->GetClass() : nullptr;
    m_XGamePVPSide[0].iRank = values ? values->m_iValues[9] : 0;
    m_XGamePVPSide[0].iNation = nation;
    if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->m_tGamePVPPlayer[0].iNation = nation;
    std::fill(std::begin(params->m_XGameVSPlayer[0]), std::end(params->m_XGameVSPlayer[0]), XGameVSPlayer{});
    std::fill(std::begin(params->m_XGameNewDeck[0]), std::end(params->m_XGameNewDeck[0]), XGameVSPlayer{});
    ResetBattleCreateButtons();
    CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton;
    int k = 0;
    for (CXGameUIBattleCreateButton* button : m_vBattleCreateButton) {
        if (!button || button->m_iTypeBase != 0 || button->m_iDeckRow > 1) continue;
        const bool extra = button->m_iDeckRow == 1;
        XGameVSPlayer* target = nullptr;
        if (extra) {
            if (k < 8) target = &params->m_XGameNewDeck[0][k];
            // Counts every button of deck row 1, including those skipped below, so each keeps its
            // place in the new deck; places from the ninth on are ignored.
            ++k;
        }
        if (button->m_iUseType != 1 || button->m_iUnitFamily != 0) continue;
        // Button ids count heroes from 1, while the army array counts from 0.
        const int u = std::clamp(button->m_iID - 1, 0, 62);
        if (!extra) target = &params->m_XGameVSPlayer[0][u];
        if (!target || button->m_bEnable == 0) continue;
        const XPlayerLevelIO* saved = OwnUnit(0, u);
        const int64_t costume = saved ? saved->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV : 0;
        target->iCostumeID = costume;
        target->iCostume = saved ? static_cast<int32_t>(saved->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].GetValueFloat()) : 0;
        if (costume != 0 && play) play->CreateBattleCostume(0, u, static_cast<int>(costume));
        if (button->m_iMechanicID != 0) target->Mechanic() = button->m_iMechanicID;
    }
}

// Runs the steps in the order their data requires: families before entry counts, armies before
// anything that reads built, numbers before suits, and suits and items before the reward. Without
// the parameters singleton nothing is changed.
void CXGameUIScene::SetBattleCombatSides() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    XCombat x{*this, *params, CXGameUISingletons::ms_pSingleton, m_pXGameUIStage};
    Begin(x);
    Families(x);
    BestUnit(x);
    DifficultyValues(x);
    Armies(x);
    MinimumArmy(x);
    Bases(x);
    RanksAndNations(x);
    UnitNumbers(x.p);
    SuitsAndMechanics(x);
    FactoryItems(x);
    Reward(x);
    UnitNumbers(x.p);
    ShownUnits(x);
}

// Copies the units chosen by ShownUnits into the upload records, taking each family from the
// chosen entry itself. It has to run after the sides are set up.
void CXGameUIScene::SetBattleCombatShowValues() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
    if (!params || !data) return;
    for (int s = 1; s < kSides; ++s) {
        const int i = std::clamp(m_XGamePVPSide[s].iIconID, 0, XGAME_PLAYER_UNITS - 1);
        data->m_tGamePVPPlayer[s].iPortraitID = i;
        data->m_tGamePVPPlayer[s].iFamily = params->m_XGameVSPlayer[s][i].iFamily;
    }
}

// Takes a half-open range, so (s, s + 1) handles one side, and publishes that range's mechanics
// and suit flag to the stage.
void CXGameUIScene::SetEnemySuitsLV(int first, int last) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIStage* stage = m_pXGameUIStage;
    if (!params || !stage) return;
    // Cleared on each call, so the stage holds only what the latest range gives.
    std::fill(std::begin(stage->m_iStageEnemyMechanic), std::end(stage->m_iStageEnemyMechanic), 0);
    stage->m_iStageEnemySuitFlag = 0;
    int count = -1;
    for (int i = std::max(first, 0); i < std::min(last, kSides); ++i) {
        const int f = params->m_XGameVSPlayer[i][0].iFamily;
        // A side with an invalid family uses the count of the side before it in the range; if
        // there is none, the side is skipped.
        if (f >= 0 && f <= 3) count = c_iCombatUnitsPerFamily[f];
        if (count < 0) continue;
        for (int j = 0; j < count; ++j) {
            const XGameEnemySuit& record = params->m_XEnemySuits[i][j];
            for (int w = 0; w < 3; ++w) {
                const int id = record.iHeader[w];
                if (id < kSuitFirst || id > 100171) continue;
                if (id == 100160) plat::LogDebug("ID_SHOP_EQUIP_16, %d", i);
                if (id == 100163) stage->m_iStageEnemySuitFlag = 1;
                plat::LogDebug("SetEnemySuitsLV fSuitsLV, (%d), %.2f, %d, %d", i,
                               static_cast<double>(params->m_fGameVSSuitsLV[i][id - kSuitFirst]), j, id);
            }
            const int m = record.iHeader[4];
            if (m == 0) continue;
            // Mechanic 140001 goes to place 1. Ids below the first go to place 0 and ids above the
            // third to place 2, so the index stays within three.
            const int slot = m < kMechanicFirst ? 0 : std::min(m, kMechanicFirst + 2) - kMechanicFirst;
            stage->m_iStageEnemyMechanic[slot] = m;
        }
    }
}
