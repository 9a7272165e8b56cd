// Where items come from: the versus rate tables, the stage's drop events, the versus drop rolls, the enemy
// side's items and the battle's spirit id.
#include "ui/battle/CXGameUIItemManager.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXCreateObj.h"
#include "render/CXSurface.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "stage/CXGameUIStage.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace item_access;

namespace {
constexpr XItemsRate Z{};
// Chance in per cent, first battle frame and cool time in frames, in the field order of
// XItemsRate.
constexpr XItemsRate R(float rate, float time, float cool) { return {rate, time, cool}; }
} // namespace

// Five variants of the sixteen kinds; kinds 3, 13, 14 and 15 never drop.
const XItemsRate CXGameUIItemManager::c_XItemsRate[c_iRateVariants][c_iRateKinds] = {
    {R(5, 6600, 6000), R(2, 11100, 6000), R(0.1f, 17100, 12000), Z, R(1, 12600, 12000), R(1, 15600, 6000), Z, Z,
     Z, R(1, 21600, 0), R(0.1f, 18600, 0), R(1, 14100, 6000), R(1, 24600, 0), Z, Z, Z},
    {R(5, 14100, 6000), R(2, 17100, 6000), R(0.1f, 15600, 12000), Z, R(1, 11100, 12000), R(1, 6600, 6000), Z, Z,
     Z, Z, R(0.1f, 21600, 0), R(1, 12600, 6000), R(1, 18600, 0), Z, Z, Z},
    {R(5, 14100, 6000), R(2, 17100, 6000), R(0.1f, 11100, 12000), Z, R(1, 6600, 12000), R(1, 12600, 6000), Z,
     R(1, 24600, 0), Z, Z, Z, R(1, 15600, 6000), Z, Z, Z, Z},
    {R(5, 12600, 6000), R(2, 18600, 6000), R(0.1f, 21600, 12000), Z, R(1, 15600, 9000), R(1, 11100, 6000),
     R(1, 23100, 0), Z, Z, Z, Z, R(1, 6600, 6000), R(1, 14100, 0), Z, Z, Z},
    {R(5, 15600, 6000), R(2, 12600, 6000), R(0.1f, 6600, 12000), Z, R(1, 21600, 9000), R(1, 14100, 6000),
     R(1, 11100, 0), R(1, 20100, 0), Z, R(1, 18600, 0), R(0.1f, 23100, 0), R(1, 17100, 6000), Z, Z, Z, Z},
};

// First-drop frames handed out at random by BuildRateTable. Each table works on its own copy, so
// both sides may get the same time for a kind.
const int CXGameUIItemManager::c_iItemsRateTime[c_iRateTimes] = {3600, 4800, 6000, 7200, 8400, 9600,
                                                                  4200, 5400, 6600, 7800, 9000};

namespace {

// A table of one variant whose times come from the pool, each pool value used once.
XItemsRate* BuildRateTable() {
    // The caller owns the array and must free it with delete[].
    auto* table = new XItemsRate[CXGameUIItemManager::c_iRateKinds]();
    int pool[CXGameUIItemManager::c_iRateTimes];
    std::copy(std::begin(CXGameUIItemManager::c_iItemsRateTime), std::end(CXGameUIItemManager::c_iItemsRateTime), pool);
    const int v = std::rand() % CXGameUIItemManager::c_iRateVariants;
    std::copy(std::begin(CXGameUIItemManager::c_XItemsRate[v]), std::end(CXGameUIItemManager::c_XItemsRate[v]), table);
    for (int k = 0; k < CXGameUIItemManager::c_iRateKinds; ++k) {
        // Kinds 7 to 10 keep the time written in the variant and take nothing from the pool; kind
        // 9 of the first variant stays at 21600.
        if (k >= 7 && k <= 10) continue;
        int time = 0;
        // Random probing, with the number of tries bounded. At most eight kinds of a variant draw
        // here, so at least four of the eleven values are still free at each draw.
        if (table[k].fRate != 0)
            for (int tries = 0; tries < 101; ++tries) {
                const int r = std::rand() % CXGameUIItemManager::c_iRateTimes;
                if (pool[r] != 0) {
                    time = pool[r];
                    pool[r] = 0;
                    break;
                }
            }
        if (table[k].fTime != 0) table[k].fTime = static_cast<float>(time);
    }
    return table;
}

// The item-drop levels: the twelfth weapon level of each side, as the stage set them up for the battle
// (the player's from the game record, the enemy's from the stage number).
constexpr int c_iDropLevelStat = 11;

int DropLevel(int side) {
    const CXGameUIStage* st = Stage();
    // Without a stage the level is 0, which still gives the one-step bonus of the drop formula.
    return st ? static_cast<int>(st->m_XSideStat[side][c_iDropLevelStat].fLV) : 0;
}
int PlayerDropLevel() { return DropLevel(0); }
int EnemyDropLevel() { return DropLevel(1); }

bool IsStageOver() {
    const CXGameUIStage* st = Stage();
    return st && st->IsGameStageEnd();
}

using Button = CXGameUIBattleCreateButton;

// The first drop event of that kind whose time has come, whose roll passes and whose unit filter takes obj.
Button* FindDropEvent(std::vector<Button*> buttons, int side, int kind, const CXPlayer* obj, int onHit, int level) {
    for (Button* b : buttons) {
        if (!b || b->m_iTypeBase != side || b->m_iType != Button::ID_TYPE_GAMEPLAY || b->m_iID != kind) continue;
        // Start tick 0 marks an event as switched off; EndDropEvent writes it for a finished one.
        if (b->m_iStartTick == 0 || b->m_iTick < b->m_iStartTick) continue;
        const float p = b->m_vPos.x;
        // The position vector carries the event's conditions: x is the chance, y the unit type and
        // z the health limit. A chance of 5 at level 9 becomes 5 + 5 * 10 * 0.02 = 6 per cent.
        if (!CXSurface::IsRandom(100, p + p * static_cast<float>(level + 1) * 0.02f)) continue;
        const int u = static_cast<int>(b->m_vPos.y);
        if (onHit == 0) {
            // On a death, unit type 0 accepts any unit.
            if (u == 0 || u == obj->m_iType) return b;
        } else {
            // On a hit, the event must name the unit's type and a health limit: with z 30 and 500
            // full health, the unit must be at 150 or less.
            const float h = b->m_vPos.z;
            if (u != 0 && u == obj->m_iType && h != 0 &&
                static_cast<double>(obj->m_fHP) <= h * 0.01 * static_cast<double>(obj->m_fHPMax))
                return b;
        }
    }
    return nullptr;
}

// The event's id: word 1, or word 11 while the remaining count is odd.
int DropEventID(const Button* b) {
    const int n = static_cast<int>(b->m_vIndexSaved.x);
    const int a = static_cast<int>(b->m_vTickSaved.x);
    // As StepDropEvent lowers the count by one, the two ids alternate: counts 3, 2, 1 give word
    // 11, word 1, word 11. A zero in word 11 leaves word 1 for all drops.
    return n != 0 && a != 0 && (n % 2) != 0 ? a : b->m_iCount;
}

// Moves the event's start tick to its next drop.
void StepDropEvent(Button* b) {
    const int interval = static_cast<int>(b->m_vIndexSaved.y);
    // At tick 900 an interval of 300 sets the next drop to 1200. Without an interval the current
    // tick is added to the old start, so 600 becomes 1500.
    b->m_iStartTick = interval != 0 ? b->m_iTick + interval : b->m_iStartTick + b->m_iTick;
    b->m_vIndexSaved.x -= 1;
}

// A spent event repeats (word 10 negative) or ends.
void EndDropEvent(Button* b) {
    if (b->m_vIndexSaved.z < 0) {
        // The count is refilled from m_iProduced and the start tick is kept, so a repeating event
        // goes on from the time already set.
        b->m_vIndexSaved.x += static_cast<float>(b->m_iProduced);
    } else {
        b->m_iStartTick = 0;
        b->m_iState = Button::ID_STATE_FINISHED;
    }
}

} // namespace

bool CXGameUIItemManager::RollDrop(float p, int level) {
    return CXSurface::IsRandom(100, p + p * static_cast<float>(level + 1) * 0.02f);
}

void CXGameUIItemManager::PlacePickUp(CXObj* item, CXObj* obj) {
    auto* p = ObjCast<CXPlayer>(item);
    if (!p) return;
    p->m_bFaceMove = 0;
    p->m_vTransform = obj->m_vTransform;
    p->m_vTransform.z -= 0.05f;
    const auto* o = ObjCast<const CXPlayer>(obj);
    // A unit that is not flipped throws the pick-up to the right, a flipped one to the left; an
    // object that is no CXPlayer counts as not flipped.
    const bool right = o ? !o->IsFlip() : true;
    p->m_XMotionDamage.vJump.x = right ? 10.0f : -10.0f;
    p->m_XMotionDamage.vJump.y = -20.0f;
}

void CXGameUIItemManager::InitializeItemsRate() {
    const int mode = GameMode();
    if (mode != 1 && mode != 2) return;
    // Freeing first lets this run more than once, as Initialize and OnTransform may both call it
    // at tick 0; the later call draws new tables.
    delete[] m_pItemsRatePlayer;
    delete[] m_pItemsRateEnemy;
    m_pItemsRatePlayer = BuildRateTable();
    m_pItemsRateEnemy = BuildRateTable();
}

// A group 9 unit that is hit or dies may leave a pick-up for the player, so the roll uses the
// player's drop level although the event sits in the enemy's button list.
void CXGameUIItemManager::CreateEnemyItemsStage(CXObj* obj, int onHit) {
    auto* unit = ObjCast<CXPlayer>(obj);
    CXGameUIScene* scene = Scene();
    if (!unit || unit->m_iGroup != 9 || IsStageOver() || !scene) return;
    Button* b = FindDropEvent(scene->m_vBattleCreateEnemy, 1, 31, unit, onHit, PlayerDropLevel());
    if (!b) return;
    int id = DropEventID(b);
    if (GameMode() == 0 && StageIndex() <= 9 && id == 662 && CXGameUIShop::IsPlayGameVersion() != 1) id = 663;
    if (CXObj* item = CXCreateObj::Set(id)) {
        PlacePickUp(item, unit);
        if (auto* p = ObjCast<CXPlayer>(item)) p->m_fLV = static_cast<int64_t>(b->m_vPos.y);
    }
    // A count of 3 gives three items, the third step reaching 0 and ending or refilling the event
    // in the same call. A count of 0 gives one item.
    if (b->m_vIndexSaved.x != 0) {
        StepDropEvent(b);
        if (b->m_vIndexSaved.x != 0) return;
    }
    EndDropEvent(b);
}

void CXGameUIItemManager::CreatePlayerItemsStage(CXObj* obj, int onHit) {
    auto* unit = ObjCast<CXPlayer>(obj);
    CXGameUIScene* scene = Scene();
    if (!unit || unit->m_iGroup != 10 || IsStageOver() || !scene) return;
    Button* b = FindDropEvent(scene->m_vBattleCreateButton, 0, 32, unit, onHit, EnemyDropLevel());
    if (!b) return;
    // Pick-up ids start at 654, so id 661 is kind 7, and ids outside the range are clamped to the
    // first or last kind. Kind 3 yields no item, but the event is stepped all the same.
    const int kind = std::clamp(DropEventID(b) - c_iPickUpFirst, 0, c_iItemKinds - 1);
    if (CXGameUIItem* item = SetEnemyItems(kind)) item->m_fLevel = b->m_vPos.y;
    // Each drop steps the count; only an event already at 0 repeats or ends, so count n gives n + 1 items.
    if (b->m_vIndexSaved.x != 0) {
        StepDropEvent(b);
        return;
    }
    EndDropEvent(b);
}

void CXGameUIItemManager::CreateEnemyItemsPVP(CXObj* obj) {
    if (!obj || IsStageOver() || !m_pItemsRatePlayer) return;
    const CXGameUIScene* scene = Scene();
    const int frame = scene ? scene->m_iGameStartTick : 0;
    // Kinds are tried in order and the first pick-up made ends the call, so a unit leaves at most
    // one and the lower kinds roll first.
    for (int k = 0; k < c_iItemKinds; ++k) {
        if (k == ID_COUNTITEM_SKILL) continue;
        const XItemsRate& r = m_pItemsRatePlayer[k];
        // A time of 4800 opens the kind from frame 4800 on, and a running counter keeps it closed
        // until its cool time is over.
        if (r.fRate == 0 || r.fTime == 0 || m_iCountItemPlayer[k] != 0 || r.fTime > static_cast<float>(frame)) continue;
        if (!RollDrop(r.fRate, PlayerDropLevel())) continue;
        if (k == ID_COUNTITEM_HEAL)
            if (CXGameUIScene* s = Scene()) s->m_bHealHeld = 1;
        if (CXObj* item = CXCreateObj::Set(c_iPickUpFirst + k)) {
            PlacePickUp(item, obj);
            return;
        }
    }
}

CXGameUIItem* CXGameUIItemManager::CreatePlayerItemsPVP(CXObj* obj) {
    if (!obj || IsStageOver() || !m_pItemsRateEnemy) return nullptr;
    const CXGameUIScene* scene = Scene();
    const int frame = scene ? scene->m_iGameStartTick : 0;
    for (int k = 0; k < c_iItemKinds; ++k) {
        if (k == ID_COUNTITEM_SKILL) continue;
        const XItemsRate& r = m_pItemsRateEnemy[k];
        if (m_iCountItemEnemy[k] != 0 || r.fTime > static_cast<float>(frame)) continue;
        // The first kind that passes its roll ends the search, and the item goes straight to the
        // enemy's list with no pick-up in the world.
        if (RollDrop(r.fRate, EnemyDropLevel())) return SetEnemyItems(k);
    }
    return nullptr;
}

CXGameUIItem* CXGameUIItemManager::SetEnemyItems(int kind) {
    if (kind < 0 || kind >= c_iItemKinds || kind == ID_COUNTITEM_SKILL) return nullptr;
    auto* item = new CXGameUIItem();
    item->m_iType = kind + 1;
    item->m_fPower = kind == ID_COUNTITEM_HEAL || kind == ID_COUNTITEM_MINERAL || kind == ID_COUNTITEM_BASESHIELD ? 50.0f : 100.0f;
    item->m_iSide = 1;
    // The list owns the item from here on; the returned pointer is only for setting further
    // values.
    AppendItem(item);
    // Counted at once, so a second unit dying in the same frame cannot roll this kind again.
    ++m_iCountItemEnemy[kind];
    if (kind == ID_COUNTITEM_SPIRIT) {
        // The id must be chosen before CreateBattlePlayer, which receives it. The shared manager
        // is preferred, and this one serves when there is none.
        CXGameUIItemManager* m = Manager();
        (m ? m : this)->SetItemSpiritID(0);
        if (CXGameUIPlayType* pt = CXGameUIPlayType::ms_pSingleton) pt->CreateBattlePlayer(0, (m ? m : this)->m_iSpiritID, 0);
    }
    return item;
}

void CXGameUIItemManager::SetItemSpiritID(int id) {
    // A non-zero id means the choice is made, so later calls change nothing and the whole battle
    // keeps one spirit.
    if (m_iSpiritID != 0) return;
    // Stored one higher than given, to keep 0 free for "not chosen": id 3 is stored as 4. An id of
    // 0 or less stores 1 and goes on to the random choice.
    m_iSpiritID = std::max(id, 0) + 1;
    if (id >= 1) return;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    if (!ext) return;
    const auto& heroes = ext->m_XUnits[0];
    int n = 0;
    for (int i = 0; i < 12; ++i)
        if (heroes[i].bOpen) ++n;
    // Five open entries among the first twelve give an id from 1 to 5; with none or one open, the
    // 1 set above stays.
    if (n >= 2) m_iSpiritID = std::rand() % n + 1;
    int m = 0;
    for (int i = 54; i <= 56; ++i)
        if (heroes[i].bOpen) ++m;
    // Two or more open entries among 54 to 56 replace the earlier choice with an id from 9 to 12.
    if (m >= 2) m_iSpiritID = 9 + std::rand() % 4;
}
