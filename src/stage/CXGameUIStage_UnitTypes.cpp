// The unit classes as fixed id sets, and the resource prices and capacity shown and charged in battle.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXPlayer.h"
#include "render/CXStateLoader.h"
#include "render/CXTransform.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "platform/Log.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

// Both ends belong to the range; a single id is written twice.
struct XIdRange {
    int a, b;
};
using XIdSet = std::initializer_list<XIdRange>;

// An empty set gives false, and the order of the ranges does not matter.
bool In(XIdSet set, int id) {
    return std::any_of(set.begin(), set.end(), [id](const XIdRange& r) { return id >= r.a && id <= r.b; });
}

// One set per test, by the class it names.
const XIdSet c_Master = {{1, 12}};
// The master, hero, soldier, slayer and mechanic sets share no id. Together they cover 1 to 62
// except 45, which is in none of them.
const XIdSet c_Hero = {{13, 17}, {46, 57}, {59, 62}};
const XIdSet c_Soldier = {{18, 19}, {22, 22}, {24, 27}, {36, 38}};
const XIdSet c_Slayer = {{28, 35}, {44, 44}};
const XIdSet c_Mechanic = {{20, 21}, {23, 23}, {39, 43}, {58, 58}};
// This is the union of c_Master and c_Hero written out by hand, so a change to either must be
// repeated here.
const XIdSet c_HeroMaster = {{1, 17}, {46, 57}, {59, 62}};
// The union of the master, hero, slayer and mechanic sets, which leaves out the soldiers and id
// 45. It too has to follow changes in those sets.
const XIdSet c_MasterSlayer = {{1, 17}, {20, 21}, {23, 23}, {28, 35}, {39, 44}, {46, 62}};
// IsPlayerTypeHasNot inverts this set, so an id missing here, such as 2 or even 0, is reported as
// not had. c_Battleships is read the same way.
const XIdSet c_Owned = {{1, 1}, {3, 4}, {6, 6}, {13, 25}, {48, 49}, {51, 52}, {56, 56}, {60, 60}};
const XIdSet c_SpiritItem = {{1, 19},    {22, 22},   {24, 25},   {46, 57},   {59, 62},  {152, 154},
                             {164, 164}, {177, 177}, {194, 194}, {248, 249}};
// Ids that shoot with attack 12; the next set holds those that shoot with attack 10. No id is in
// both.
const XIdSet c_ShootMotion12 = {{1, 2}, {5, 6}, {11, 11}};
const XIdSet c_ShootMotion10 = {{17, 18}, {22, 23}, {25, 27}, {36, 37}, {112, 112},
                                {119, 119}, {130, 131}, {150, 150}, {181, 181}, {184, 184}};
const XIdSet c_AttackAfterDelay = {{132, 135}, {178, 179}, {182, 183}};
const XIdSet c_NoJump = {{38, 44}, {58, 58}};
const XIdSet c_Zombie = {{1, 19}, {22, 22}, {24, 24}};
const XIdSet c_Battleships = {{541, 543}, {547, 547}};
const XIdSet c_GrabTypes = {{145, 145}, {168, 168}, {199, 199}, {201, 201}, {204, 204}, {208, 208}};

CXFileIO* FileIO() { return CXSystemBasic::GetFileIO(); }

// Days of the mineral power-up left on a unit record; non-zero takes a fifth off the price.
bool IsDiscounted(const XPlayerLevelIO& unit) {
    return unit.XPartsLevel[XPlayerLevelIO::ID_PARTSMINERAL].fLV != 0;
}

float DiscountedPrice(float price, bool bDiscount) {
    if (!bDiscount) return price;
    // The cut comes first and the rounding second: 1490 becomes 1192 and is then rounded to
    // hundreds, while 500 becomes 400 and is left as it is. A price without discount returns above
    // unrounded, so 1250 stays 1250.
    price -= 0.2f * price;
    CXGameUIStage::GetUnitMineralRoundDown(price);
    return price;
}

} // namespace

int CXGameUIStage::IsPlayerTypeMaster(int id) { return In(c_Master, id); }
int CXGameUIStage::IsPlayerTypeHero(int id) { return In(c_Hero, id); }
int CXGameUIStage::IsPlayerTypeSoldier(int id) { return In(c_Soldier, id); }
int CXGameUIStage::IsPlayerTypeSlayer(int id) { return In(c_Slayer, id); }
int CXGameUIStage::IsPlayerTypeMechanic(int id) { return In(c_Mechanic, id); }
int CXGameUIStage::IsPlayerTypeHeroMaster(int id) { return In(c_HeroMaster, id); }
// Any side other than 0 or 1 gives 0, whatever the id.
int CXGameUIStage::IsPlayerTypeMasterSlayer(int id, int side) {
    return (side == 0 || side == 1) && In(c_MasterSlayer, id);
}
int CXGameUIStage::IsPlayerTypeHasNot(int id) { return !In(c_Owned, id); }
int CXGameUIStage::IsSpiritItemPlayer(int id) { return In(c_SpiritItem, id); }
int CXGameUIStage::IsPlayerTypeHasShoot(int id) { return In(c_ShootMotion12, id) || In(c_ShootMotion10, id); }
// Stricter than IsPlayerTypeHasShoot, since the attack must suit the id's own set: id 5 passes
// with attack 12 but not with attack 10.
int CXGameUIStage::IsPlayerEnableShootAttack(int id, int attack) {
    return (attack == 12 && In(c_ShootMotion12, id)) || (attack == 10 && In(c_ShootMotion10, id));
}
int CXGameUIStage::IsPlayerTypeAttackAfterDelay(int id) { return In(c_AttackAfterDelay, id); }
int CXGameUIStage::IsPlayerTypeHasNotJump(int id) { return In(c_NoJump, id); }
int CXGameUIStage::IsPlayerTypeEnableInfectedZombie(int id) { return In(c_Zombie, id); }
int CXGameUIStage::IsBattleshipTypeHasNot(int id) { return !In(c_Battleships, id); }
int CXGameUIStage::IsPlayerTypeGrabEnemy(CXPlayer* unit) {
    if (!unit) return 0;
    // A unit whose row holds one attack grabs when that motion-10 attack is of the grab kind.
    if (const XStatePlayer* row = unit->m_pXStatePlayer; row && row->iAttackMax == 1)
        if (const XAttack* a = row->GetAttack(unit->GetAttackID(10)); a && a->iFinishAttack == 2) // kind 2: a grab
            return 1;
    // Reached when the row is missing, holds another number of attacks or has no grab attack; the
    // fixed id list then decides.
    return In(c_GrabTypes, unit->m_iType);
}

float CXGameUIStage::GetUnitMineralPlayers(int index) {
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    // The index counts from 0 while the stat rows are looked up from 1, so index 0 reads row 1.
    const XStatePlayer* row = tables ? tables->GetXState(0, index + 1) : nullptr;
    if (!row) return 0;
    CXFileIO* io = FileIO();
    const CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    // The bounds are tested before the record is read. Without a save record, or with an index
    // outside the block, the unit costs its full price.
    const bool bDiscount = ext && index >= 0 && index < CXFileIOGameExt::UNITS_PER_BLOCK && IsDiscounted(ext->m_XUnits[0][index]);
    return DiscountedPrice(row->fBuildMineral, bDiscount);
}

float CXGameUIStage::GetUnitMineralEnemies(int index) {
    // Without a stat row the price is 0 (the row is read without a check otherwise).
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    const XStatePlayer* row = tables ? tables->GetXState(0, index + 1) : nullptr;
    if (!row) return 0;
    // The first opponent's hero record carries its price-cut flag, as its buttons read it.
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const bool bDiscount = params && index >= 0 && index < XGAME_PLAYER_UNITS &&
                           params->m_XGameVSPlayer[1][index].MineralDown() != 0;
    return DiscountedPrice(row->fBuildMineral, bDiscount);
}

// Mode 0 returns how many frames of the motion carry a box; any other mode returns the summed
// duration of those frames.
int CXGameUIStage::GetAttackBoxCount(const VXSPRITE* pSprite, int iMotion, int iMode) {
    if (!pSprite) return 0;
    if (iMotion < 0) {
        plat::LogDebug("2. 툴 전체 애니 초과 되었는지 확인 요망.");
        return 0;
    }
    if (iMotion >= pSprite->nSprCount || !pSprite->pMotion) {
        plat::LogDebug("iAniTotal = %d, iCurMotion = %d", pSprite->nSprCount, iMotion + 1);
        plat::LogDebug("1. 툴 전체 애니 초과 되었는지 확인 요망.");
        return 0;
    }
    const VXSPRITEMOTION& m = pSprite->pMotion[iMotion];
    if (!m.pFrame || m.nFrameCount <= 0) return 0;
    int count = 0;
    float time = 0;
    for (int i = 0; i < m.nFrameCount; ++i) {
        const VXSPRITEFRAME& f = m.pFrame[i];
        // Equal left and right edges in the first slot mean a box without width; such a frame adds
        // neither to the count nor to the time.
        if (f.rcBoxLeft[0] == f.rcBoxRight[0]) continue;
        ++count;
        // Slot 7 holds the frame's own delay in hundredths, so 250 means 2.5. Zero falls back to
        // the delay of the whole motion.
        const float d = f.rcBoxLeft[7] != 0 ? static_cast<float>(f.rcBoxLeft[7]) * 0.01f : m.fDelay;
        time += std::max(d, 1.0f);
    }
    // The fraction is dropped once, from the sum: three frames of 1.5 give 4.5 and return 4.
    return iMode == 0 ? count : static_cast<int>(time);
}

void CXGameUIStage::GetUnitMineralRoundDown(float& price) {
    // Prices below 1000 keep their exact value. From 1000 on the price is scaled to hundreds,
    // rounded and scaled back, in place.
    if (price >= 1000) price = CXTransform::RoundDown(price * 0.01f) * 100;
}

int CXGameUIStage::GetBaseMineralPlayers() {
    CXFileIO* io = FileIO();
    const CXFileIOGame* game = io && io->m_pXFileIOGame ? io->m_pXFileIOGame->m_pClass : nullptr;
    // The base's mineral level is record 5 of the saved base levels.
    return GetBaseMineralForLevel(game ? game->m_XGameIO.XUnitsB[5].fUnitLV : 0);
}

// Each step adds 100 more than the one before. Level -5 takes one step and stays at 200, level -4
// gives 300, and level 0 takes six steps: 200 + 0 + 100 + 200 + 300 + 400 + 500 = 1700.
int CXGameUIStage::GetBaseMineralForLevel(int64_t level) {
    if (level < -5) return 200;
    // A damaged saved level must not overflow the sum nor stall the frame: it stops at the int range.
    const int64_t n = std::max<int64_t>(level + 6, 1);
    int total = 200;
    for (int64_t i = 0; i < n; ++i) {
        const float next = static_cast<float>(total) + 100.0f * static_cast<float>(i);
        // The test must precede the cast, because converting a float beyond the int range is
        // undefined. The sum grows with the square of the steps, so this exit comes after roughly
        // 6,500 of them.
        if (next >= static_cast<float>(INT_MAX)) return INT_MAX;
        total = static_cast<int>(next);
    }
    return total;
}

int CXGameUIStage::GetAPVehicleBoxCount(int vehicle, int, float& attack, int&) {
    // A negative vehicle counts as vehicle 0 and so gets 5 boxes.
    if (vehicle < 0) vehicle = 0;
    int count = 0;
    switch (vehicle) {
    case 0:
    case 1:
    case 9:
    case 10:
    case 11: count = 5; break;
    case 2:
    case 4: count = 6; break;
    // Vehicles without an entry return 0 and leave attack unchanged.
    default: return 0;
    }
    // The starting value is kept because attack itself grows in the loop. It already holds one
    // share, so the loop starts at 1: an attack of 10 with 5 boxes ends as 50.
    const float one = attack;
    for (int i = 1; i < count; ++i)
        attack += one;
    return count;
}
