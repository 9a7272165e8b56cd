// The battle's production and event buttons of both camps, built once on the battle scene's first frame
// from the stage table, the parameter block's decks and the player's placeholder deck rows.
#include "constants/LayoutConstants.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneButtons.h"
#include "ui/battle/SceneRecords.h"

#include "platform/Log.h"
#include "battle/core/CXPlayer.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "stage/CXGameUIStage.h"
#include "stage/StageKinds.h"
#include "stage/XStageCreateInit.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUIPlayer.h"

#include <algorithm>
#include <cstring>

using Button = CXGameUIBattleCreateButton;

namespace scene_buttons {

// Null stands for tables that are not loaded as well as for a failed lookup, so callers test the
// result before using it.
const XStatePlayer* StatRow(int table, int row) {
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    return tables ? tables->GetXState(table, row) : nullptr;
}

// Puts the attack's base power, the row and the level into an abilities record, lets SetStrength
// and then SetAbilities work on it, and reads the power back. A missing row or attack gives 0.
float AttackPowerAt(const XStatePlayer* row, int attack, int64_t level) {
    const XAttack* a = row ? row->GetAttack(attack) : nullptr;
    if (!a) return 0;
    XStateAbilities abilities;
    // The fraction is dropped before the level is applied: a base power of 12.7 enters as 12.
    abilities.fAP = static_cast<int64_t>(a->fAP);
    abilities.pXStatePlayer = row;
    abilities.fLV = level;
    CXGameUIPlayer::SetStrength(abilities);
    CXGameUIPlayer::SetAbilities(abilities);
    return static_cast<float>(abilities.fAP);
}

// Gives the deck buttons their m_fAttackPower, the key that CompareGameUIBattleButtonSort orders
// by.
float MeanAttackPower(const XStatePlayer* row, int64_t level) {
    // A row without attacks has power 0: there is nothing to average.
    if (!row || row->iAttackMax <= 0 || !row->pXAttack) return 0;
    double sum = 0;
    for (int i = 0; i < row->iAttackMax; ++i)
        sum += AttackPowerAt(row, i, level);
    // An attack entry that is missing adds 0 to the sum but still counts in the divisor, so it
    // lowers the mean.
    return static_cast<float>(sum / row->iAttackMax);
}

// The stat rows name no skill words; a base's attack entries carry them in their chance and first delay.
float SkillValue(const XAttack& a) { return a.fRate; }
int SkillCoolDown(const XAttack& a) { return a.iDelayMinInit; }

// Copies the cool time as it stands, so call it after the rate and full value are final; later
// changes do not reach the saved copy.
void SaveCoolTime(Button& b) { b.m_XCoolTimeSaved = b.m_XCoolTime; }

// The button still joins its lists after this, switched off and with price 0, so list positions do
// not shift and the highest-price search is not affected.
void LogMissingRow(int table, int row, Button& b) {
    b.m_bEnable = 0;
    b.m_fBattleGAS = 0;
    plat::LogWarning("production button: stat table %d has no row %d; the button stays off", table, row);
}

// The count sits at byte 8 and the level at byte 16 of the entry, as the battle's item steps read them.
int64_t BattleItemCount(const XGameBattleItem& entry) { return entry.Count(); }

void SetBattleItemCount(XGameBattleItem& entry, int64_t count) { entry.SetCount(count); }

// memcpy writes the eight bytes without the slot having to be declared or aligned as an int64_t.
void SetBattleItemLevel(XGameBattleItem& entry, int64_t level) { std::memcpy(&entry.iValue[3], &level, sizeof level); }

// An object that is not a CXPlayer counts as level 0; a fractional level is cut to a whole number.
int BaseLevel(const CXObj* base) {
    const auto* actor = ObjCast<const CXPlayer>(base);
    return actor ? static_cast<int>(actor->m_fLV) : 0;
}

// Without a stage, or for a side out of range, the type is 0. Skill lookups add 1 to it, so they
// then read row 1 of table 2.
int StageBaseType(const CXGameUIStage* stage, int side) {
    return stage && side >= 0 && side < XSideStat::ID_SIDES ? stage->m_XSideStat[side][0].iKind : 0;
}

} // namespace scene_buttons

namespace {

using namespace scene_buttons;

struct XArmyRow {
    float fGASMax, fGASRate;
    int iUnitMax;
};
// By army family: heroes, droids, bugs, devils.
constexpr XArmyRow kArmyRows[4] = {{200, 0.2f, 99}, {250, 0.2f, 64}, {150, 0.24f, 77}, {300, 0.17f, 47}};

// Values a skill button starts with; the full value gives way to the stat row's cool-down when
// that is not 0.
struct XSkillDefault {
    float fRate, fFullHP, fBattleGAS;
};
constexpr XSkillDefault kSkillDefaults[3] = {{1.0f, 2400, 0}, {1.0f, 800, 0}, {1.0f, 3200, 0}};

// By the saved field-mode pool choice 0..7.
constexpr float kFieldPools[8] = {1000000, 500000, 300000, 1000000, 1000000, 1000000, 10000, 50};

struct XSkillPlace {
    PVRTVec3 vPos;
    float fScale;
    int iMotion;
};
// Indexed by skill number 0 to 2. CreateBattleButton may still move these places, depending on the
// base's stat row.
constexpr XSkillPlace kPlayerSkillPlaces[3] = {
    {PVRTVec3(1085, 565, 0), 0.7f, 2}, {PVRTVec3(1010, 585, 0), 0.7f, 3}, {PVRTVec3(1032, 515, 0), 0.6f, 10}};

// Starts the side at 0 with its family's limit, rate and unit cap. A family outside 0 to 3 leaves
// the record as it was.
void SetArmy(XBattleGAS& gas, int family) {
    if (family < 0 || family > 3) return;
    gas.m_fGAS = 0;
    gas.m_fGASMax = kArmyRows[family].fGASMax;
    gas.m_fGASRate = kArmyRows[family].fGASRate;
    gas.m_iUnitMax = kArmyRows[family].iUnitMax;
}

// The caller must put the button into m_vBattleCreateButton or m_vBattleCreateEnemy, whose release
// deletes it. Sprite 749 is a default that base and event buttons may replace.
Button* NewButton(int type, int side) {
    auto* b = new Button();
    b->m_iType = type;
    b->m_iTypeBase = side;
    b->m_iSpriteID = 749;
    return b;
}

// A side's base button with the values every base shares.
Button* NewBaseButton(int side, int levelMax) {
    Button* b = NewButton(Button::ID_TYPE_BASE, side);
    b->m_fBattleGAS = 100;
    b->m_XCoolTime.fFullHP = 100;
    b->m_XCoolTime.fRate = 1.0f;
    b->m_iBaseLVMax = levelMax;
    b->m_fRateAdd = 0.2f;
    b->m_fCapacityStep = 100;
    b->m_fPriceStep = 80;
    return b;
}

// Skill W of a side whose base type is `baseType`; with the unavailable test a skill whose value is 0
// is switched off.
Button* NewSkillButton(int side, int w, int baseType, bool bUnavailableTest) {
    Button* b = NewButton(Button::ID_TYPE_SKILL, side);
    b->m_iID = w;
    b->m_XCoolTime.fRate = kSkillDefaults[w].fRate;
    b->m_XCoolTime.fFullHP = kSkillDefaults[w].fFullHP;
    b->m_fBattleGAS = kSkillDefaults[w].fBattleGAS;
    const XStatePlayer* row = StatRow(2, baseType + 1);
    // The bound on w keeps a base with fewer than three attacks from being asked for one it lacks;
    // such a skill keeps its defaults.
    const XAttack* a = row && w < row->iAttackMax ? row->GetAttack(w) : nullptr;
    // The value test sits inside this branch, so a skill with cool-down 0 stays enabled even when
    // its value is 0.
    if (a && SkillCoolDown(*a) != 0) {
        b->m_XCoolTime.fFullHP = static_cast<float>(SkillCoolDown(*a));
        if (bUnavailableTest && SkillValue(*a) == 0) b->m_bEnable = 0;
    }
    return b;
}

// The variant (0 or 1) of a droid, bug or devil deck record's unit id: up to 750, 760, 770 the first.
int DeckVariant(int family, int unitID) { return unitID <= FamilyUnitID(family, 0) ? 0 : 1; }

// Stat row of a deck record's unit (family 0 heroes 1..62, 1..3 the two variants of their family).
const XStatePlayer* DeckRow(int family, int unitID) {
    switch (family) {
    // Hero ids are clamped, so 0 reads row 1 and 70 reads row 62. For the other families the id
    // picks one of two rows: droid 750 reads 10002, droid 751 reads 10003.
    case 0: return StatRow(0, std::clamp(unitID, 1, 62));
    case 1: return StatRow(1, 10002 + DeckVariant(1, unitID));
    case 2: return StatRow(1, 10201 + DeckVariant(2, unitID));
    case 3: return StatRow(1, 10301 + DeckVariant(3, unitID));
    default: return nullptr;
    }
}

} // namespace

// Prepares decks and economy first, then creates buttons side by side. The two create vectors own
// the buttons, while the unit and deck-row lists hold the same pointers again. The create vectors
// are not cleared here, so a second call without ReleaseBattleCreateButton in between would add a
// second set.
void CXGameUIScene::CreateBattleButton() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params) return;
    CXGameUIStage* stage = m_pXGameUIStage;
    const int mode = params->m_iGameMode;
    const int stageType = params->m_iStageType;
    const bool bCampaign = mode == 0;
    // In the campaign these stage types get no allied bases, and side 1 is built from the stage
    // table even when the base count is not 0.
    const bool bStageTypeAlone = bCampaign && (stageType == 3 || stageType == 4 || stageType == 5 ||
                                               stageType == 10 || stageType == 12);

    // 1. Deck tables: the player's own is rebuilt from the save; the others get their family defaults.
    for (XGameVSPlayer& r : params->m_XGameVSPlayer[0])
        r = XGameVSPlayer{};
    // Declared outside the loops, so a record with a family outside 0 to 3 takes the base of the
    // last valid record before it.
    int familyBase = 0;
    // Starts at 1 because side 0 has just been blanked.
    for (int s = 1; s < ID_GROUP_BASE_COUNT; ++s) {
        for (int i = 0; i < 62; ++i) {
            XGameVSPlayer& r = params->m_XGameVSPlayer[s][i];
            // Level 0 marks an empty record, here and in CreateDeckButtons.
            if (r.iLV == 0) continue;
            static constexpr int kBases[4] = {1, 750, 760, 770};
            if (r.iFamily >= 0 && r.iFamily <= 3) familyBase = kBases[r.iFamily];
            // Ids already given are kept. Record 3 without an id becomes hero 4 (1 + 3) or droid
            // 753 (750 + 3), and DeckVariant then counts 753 as the second variant.
            if (r.UnitID() == 0) r.UnitID() = familyBase + i;
        }
    }

    // 2. Enemy-deck switch; the field mode's pools.
    const bool bEnemyDeck = !bCampaign || !bStageTypeAlone;
    if (mode == 5) {
        const int64_t choice = scene_records::OptionsExtWord(scene_records::OFS_FIELD_POOL);
        const int64_t mult = scene_records::OptionsExtWord(scene_records::OFS_FIELD_POOL_RATE);
        // The clamp keeps a saved choice outside 0 to 7 inside the table. Choice 1 with rate 2
        // gives 500000 * 1.8 = 900000; rates other than 2 and 3 leave the pool as it is.
        float pool = kFieldPools[std::clamp<int64_t>(choice, 0, 7)];
        if (mult == 2) pool *= 1.8f;
        if (mult == 3) pool *= 2.5f;
        for (XBattleGAS& g : m_XBattleGASPool)
            g.m_fGAS = g.m_fGASMax = pool;
    }

    // 3. Allied bases.
    const int baseCount = params->m_iBasesPerSide;
    // One or two bases per side give one ally, three give two, and other counts give none.
    int allied = baseCount == 1 || baseCount == 2 ? 1 : baseCount == 3 ? 2 : 0;
    // Zombies mode can bring an ally even with no bases per side; an ally already counted is not
    // doubled.
    if (mode == 7 && params->m_bZombiesAlly != 0 && allied == 0) allied = 1;
    // These stage types fight alone; their base count counts as 0 for the starting economy only.
    if (bStageTypeAlone) allied = 0;
    const int economyBaseCount = bStageTypeAlone ? 0 : baseCount;

    // 4. Starting economy.
    const int64_t army = scene_records::OptionsExtWord(scene_records::OFS_ARMY_FAMILY);
    // A saved family outside 0 to 3 leaves the player's economy untouched.
    if (army >= 0 && army <= 3) SetArmy(m_XBattleGAS[0], static_cast<int>(army));
    {
        // The enemy's economy grows with the level or stage of the running mode.
        const int64_t v = mode == 3 ? params->m_iWaveZoruzirazovLV
                          : mode == 4 ? params->m_iWaveLV
                          : mode == 7 ? params->m_iZombiesLV
                                      : params->GetCurrentStage();
        XBattleGAS& e = m_XBattleGAS[1];
        // At v = 50 the enemy starts with 300 of 450 and a rate of 0.3. The max calls keep a
        // negative v from pushing the values below 0.
        e.m_fGAS = std::max(0.0f, 200.0f + 2.0f * static_cast<float>(v));
        e.m_fGASMax = std::max(0.0f, 300.0f + 3.0f * static_cast<float>(v));
        e.m_fGASRate = std::max(0.0f, 0.2f + 0.002f * static_cast<float>(v));
        e.m_iUnitMax = 99;
    }
    // Runs after the values above and replaces them for sides 0 and 1 too, including the enemy's
    // starting amount, which goes to 0. The family comes from each side's first deck record.
    if (allied != 0 || economyBaseCount != 0)
        for (int s : {0, 2, 4, 1, 3, 5})
            SetArmy(m_XBattleGAS[s], params->m_XGameVSPlayer[s][0].iFamily);

    // 5. The player's base button.
    {
        Button* b = NewBaseButton(0, 5);
        b->m_vPos = PVRTVec3(80, 565, 0);
        b->m_vScale = PVRTVec3(0.8f, 0.8f, 0.8f);
        b->m_iUseType = 1;
        b->m_XRenderDESC.iCurMotion = 33;
        b->m_iSpriteID = 760;
        // Saved once NewBaseButton has set rate and full value.
        SaveCoolTime(*b);
        m_vBattleCreateButton.push_back(b);
    }

    // 6. Deck rows with placeholder heroes 1-8 (the deck rebuild fills them).
    for (int r = 0; r < 3; ++r) {
        // The buttons belong to m_vBattleCreateButton, so emptying the row frees nothing.
        m_vNewDeckButton[r].clear();
        float best = 0;
        for (int i = 0; i < 8; ++i) {
            Button* b = NewButton(Button::ID_TYPE_UNIT, 0);
            // Slots lie 99 apart: slot 0 at x 210, slot 7 at 903. Each further row is shifted by
            // c_vDeckRowStep.
            b->m_vPos = PVRTVec3(210.0f + 99.0f * i, 575, 0) + c_vDeckRowStep * static_cast<float>(r);
            b->m_vScale = PVRTVec3(0.95f, 0.95f, 0.95f);
            // Keeps the slot's home position apart from m_vPos; set it after m_vPos.
            b->m_vIndexSaved = b->m_vPos;
            b->m_iIndex = i;
            b->m_iUseType = 1;
            b->m_bCreateEnable = 1;
            b->m_XRenderDESC.iCurMotion = 0;
            static constexpr int kFrames[3] = {9, 5, 3};
            b->m_XRenderDESC.iCurFrame = kFrames[r];
            // Slot 0 holds hero 1, slot 7 hero 8, the same in all three rows.
            b->m_iID = i + 1;
            b->m_iUnitFamily = 0;
            b->m_iDeckRow = r;
            b->m_iRowSlot = r;
            b->m_XCoolTime.fRate = 1.0f;
            if (const XStatePlayer* row = StatRow(0, i + 1)) {
                b->m_XCoolTime.fFullHP = row->fBuildCoolDown;
                b->m_fBattleGAS = row->fBuildMineral;
            } else {
                LogMissingRow(0, i + 1, *b);
            }
            b->m_fCoolTimeLV = 0.05f;
            best = std::max(best, b->m_fBattleGAS);
            // One pointer goes into three lists; this first one is the owner, the other two are
            // for lookup by unit and by row.
            m_vBattleCreateButton.push_back(b);
            m_vBattleUnitPlayer.push_back(b);
            m_vNewDeckButton[r].push_back(b);
        }
        // Each row writes the same entry. As the rows hold the same eight heroes here, the value
        // does not change between them.
        m_fUnitGASMax[0] = best;
    }

    // 7. The player base's skills.
    if (mode != 2) {
        // Arcade mode is left out, so its bases get no skill buttons on either side.
        const int baseType = StageBaseType(stage, 0);
        Button* skills[3];
        for (int w = 0; w < 3; ++w) {
            Button* b = skills[w] = NewSkillButton(0, w, baseType, true);
            b->m_vPos = kPlayerSkillPlaces[w].vPos;
            b->m_vScale = PVRTVec3(kPlayerSkillPlaces[w].fScale, kPlayerSkillPlaces[w].fScale, kPlayerSkillPlaces[w].fScale);
            b->m_XRenderDESC.iCurMotion = kPlayerSkillPlaces[w].iMotion;
        }
        // Without a stat row the skills keep the places from kPlayerSkillPlaces.
        if (const XStatePlayer* row = StatRow(2, baseType + 1)) {
            const XAttack* first = row->GetAttack(0);
            // At most one attack, and that one without a value: the third skill takes the middle
            // place at a larger scale. The other two keep their places.
            if (row->iAttackMax < 2 && first && SkillValue(*first) == 0) {
                skills[2]->m_vPos = PVRTVec3(1030, 575, 0);
                skills[2]->m_vScale = PVRTVec3(0.7f, 0.7f, 0.7f);
            } else {
                for (int w = 0; w < 3; ++w) {
                    // Base type 6 also gets the third skill in the middle place, and that skill
                    // then skips the shift below.
                    if (w == 2 && baseType == 6) {
                        skills[2]->m_vPos = PVRTVec3(1030, 575, 0);
                        skills[2]->m_vScale = PVRTVec3(0.7f, 0.7f, 0.7f);
                    } else if (row->iAttackMax <= 1) {
                        // With one attack or none the buttons move by 25: the first skill goes
                        // from y 565 to 590.
                        skills[w]->m_vPos.y += 25;
                    }
                }
            }
        }
        for (Button* b : skills)
            m_vBattleCreateButton.push_back(b);
    }

    // 8. Allied bases (sides 2, then 4).
    for (int k = 0; k < allied; ++k) {
        // Allied sides have even numbers: k = 0 gives side 2, k = 1 gives side 4.
        const int s = 2 + 2 * k;
        Button* base = NewBaseButton(s, 5);
        base->m_vPos = PVRTVec3(100, 580, 0);
        base->m_vScale = c_vBattleButtonPlacement.vFactor;
        base->m_XRenderDESC.iCurMotion = 1;
        // The computer plays the ally, so its buttons work without being drawn.
        base->m_bComputer = 1;
        base->m_bDraw = 0;
        SaveCoolTime(*base);
        m_vBattleCreateButton.push_back(base);
        if (mode != 2) {
            for (int w = 0; w < 3; ++w) {
                // Unlike the player's skills, an ally's skill stays enabled when its value is 0.
                Button* b = NewSkillButton(s, w, StageBaseType(stage, s), false);
                b->m_vPos = PVRTVec3(1000.0f + 90.0f * w, 585, 0);
                b->m_vScale = PVRTVec3(0.9f, 0.9f, 0.9f);
                b->m_XRenderDESC.iCurMotion = 2;
                b->m_bCreateEnable = 1;
                b->m_iIndex = w + 1;
                b->m_iUseType = 1;
                b->m_bComputer = 1;
                b->m_bDraw = 0;
                m_vBattleCreateButton.push_back(b);
            }
        }
        CreateDeckButtons(s, true);
    }

    // 9. The enemy side from the stage table.
    const int records = stage ? stage->m_iStageCreateCount : 0;
    const XStageCreateInit* table = m_pXStageCreateInit;
    // This condition and the one for EnemyBase(1, false) below exclude each other, so side 1 gets
    // exactly one base button whatever the base count.
    if (baseCount == 0 || !bEnemyDeck) {
        Button* base = NewBaseButton(1, 4);
        // Level 50 raises the step from 100 to 150.
        if (bCampaign && stage) base->m_fCapacityStep = 100.0f * (1.0f + 0.01f * static_cast<float>(stage->m_XSideStat[1][3].fLV));
        SaveCoolTime(*base);
        m_vBattleCreateEnemy.push_back(base);
        if (mode != 2)
            for (int w = 0; w < 3; ++w)
                m_vBattleCreateEnemy.push_back(NewSkillButton(1, w, StageBaseType(stage, 1), true));
        if (table && records > 0) {
            // Must follow the creation of the skill buttons, since it searches
            // m_vBattleCreateEnemy for them.
            ApplyEnemySkillSwitches(table, records);
            CreateStageProducers(table, records);
        }
    }

    // 10. The enemy side from the opponents' decks.
    if (baseCount != 0) {
        auto EnemyBase = [&](int s, bool bUnavailableTest) {
            Button* base = NewBaseButton(s, 5);
            SaveCoolTime(*base);
            m_vBattleCreateEnemy.push_back(base);
            if (mode != 2)
                for (int w = 0; w < 3; ++w)
                    m_vBattleCreateEnemy.push_back(NewSkillButton(s, w, StageBaseType(stage, s), bUnavailableTest));
        };
        // With the enemy deck off, the stage-table step above has already made side 1's base.
        if (bEnemyDeck) EnemyBase(1, false);
        // With two or three bases, side 1's deck is built even when the enemy deck is off, next to
        // the stage producers made above.
        if (baseCount == 2 || baseCount == 3) {
            EnemyBase(3, false);
            if (baseCount == 3) EnemyBase(5, false);
            CreateDeckButtons(1, false);
            CreateDeckButtons(3, false);
            if (baseCount == 3) CreateDeckButtons(5, false);
        } else if (baseCount == 1 && bEnemyDeck) {
            CreateDeckButtons(1, false);
        }
    }

    // 11. Event buttons.
    if ((bCampaign || mode == 3) && table && records > 0)
        CreateEventButtons(table, records);
}

// Looks for records with unit id 0 and kind 76, whose step vector holds one switch per skill. A
// step of (0, 1, 0) turns off skill 1. Several such records add up, because nothing here turns a
// skill back on.
void CXGameUIScene::ApplyEnemySkillSwitches(const XStageCreateInit* table, int records) {
    for (int i = 0; i < records; ++i) {
        const XStageCreateInit& r = table[i];
        if (r.iUnitID != 0 || r.iKind != 76) continue;
        const float words[3] = {r.vStep.x, r.vStep.y, r.vStep.z};
        if (words[0] == 0 && words[1] == 0 && words[2] == 0) continue;
        for (Button* b : m_vBattleCreateEnemy) {
            if (!b || b->m_iType != Button::ID_TYPE_SKILL || !IsSideEnemy(b->m_iTypeBase)) continue;
            // The range check comes first, as m_iID is then used as an index into the three words.
            if (b->m_iID >= 0 && b->m_iID < 3 && words[b->m_iID] != 0) b->m_bEnable = 0;
        }
    }
}

// Turns each producer record of the stage table into an enemy button, with cool-down and price
// from the unit's stat row and then the record's own changes. The order inside matters: discounts
// need the stat values, and the saved cool time needs the discounted one.
void CXGameUIScene::CreateStageProducers(const XStageCreateInit* table, int records) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    const bool bStageMode = mode == 0 || mode == 3;
    int offset = 106; // the offset of the previous producer's table; ids 724 and up reuse it
    float best = 0;
    for (int i = 0; i < records; ++i) {
        const XStageCreateInit& r = table[i];
        // Unit id 0 belongs to switches and events, which other methods handle.
        if (r.iUnitID == 0 || !IsStageProducerKind(r.iKind)) continue;
        Button* b = NewButton(Button::ID_TYPE_STAGE, 1);
        b->m_iStartTick = r.iTickStart;
        b->m_iEndTick = r.iTickEnd;
        b->m_iCount = r.iCount;
        b->m_iKind = r.iKind;
        b->m_iID = r.iUnitID;
        b->m_fCoolTimeLV = 0.01f;
        int tableID = 1;
        if (bStageMode) {
            // Offset 1 makes the row equal the id: 5 - 1 + 1 = 5 in table 0. From 106 on, table 1
            // counts from its start, so id 106 reads row 1 and 723 reads row 618.
            if (r.iUnitID < 106) {
                tableID = 0;
                offset = 1;
            } else if (r.iUnitID <= 723) {
                offset = 106;
            } else {
                // The row depends on record order: id 724 reads row 619 after an offset of 106,
                // but row 724 after a producer with an id below 106.
                tableID = 1;
            }
        } else {
            offset = 106;
        }
        // The max keeps the row at 1 or above: outside the stage modes, id 50 with offset 106
        // would otherwise give -55.
        const int rowID = std::max(r.iUnitID - offset, 0) + 1;
        b->m_XCoolTime.fRate = 1.0f;
        if (const XStatePlayer* row = StatRow(tableID, rowID)) {
            b->m_XCoolTime.fFullHP = row->fBuildCoolDown;
            b->m_fBattleGAS = row->fBuildMineral;
        } else {
            LogMissingRow(tableID, rowID, *b);
        }
        if (bStageMode) {
            // A nonzero step y cuts the cool-down by a fifth, 100 to 80. It comes before
            // SaveCoolTime so the saved copy holds the shorter time.
            if (r.vStep.y != 0) b->m_XCoolTime.fFullHP *= 0.8f;
            SaveCoolTime(*b);
            if (r.vStep.x != 0) {
                b->m_fBattleGAS *= 0.8f;
                // The helper works on the price in place, after the discount.
                CXGameUIStage::GetUnitMineralRoundDown(b->m_fBattleGAS);
            }
            // For these kinds the button's vectors carry the record's parameters; vParam.y serves
            // as the hold time as well.
            if (r.iKind >= 50 && r.iKind <= 65) {
                b->m_vPos = r.vParam;
                b->m_iHoldTick = static_cast<int>(r.vParam.y);
                b->m_vIndexSaved = r.vStep;
                b->m_vTickSaved = r.vStepTick;
                b->m_vLevelSaved = r.vBonus;
                if (r.vStepTick.y < 0) b->m_bCoolOverride = 1;
            } else if (r.iKind >= 69 && r.iKind <= 71) {
                b->m_vPos = r.vParam;
            } else if (r.iKind == 1 || r.iKind == 2) {
                b->m_vPos = r.vParam;
                b->m_iHoldTick = static_cast<int>(r.vParam.y);
            }
            if (r.vStep.z != 0) {
                // Replaces the z just copied from vStep for kinds 50 to 65. For kinds 59 to 63 the
                // limit is one lower: 5 is stored as 4.
                b->m_vIndexSaved.z = r.iKind >= 59 && r.iKind <= 63 ? r.vStep.z - 1 : r.vStep.z;
                b->m_bCountLimit = 1;
            }
        }
        // Set after the discounts, so current and full value agree from the start.
        b->m_XCoolTime.fHP = b->m_XCoolTime.fFullHP;
        m_vBattleCreateEnemy.push_back(b);
        m_vBattleUnitEnemy.push_back(b);
        best = std::max(best, b->m_fBattleGAS);
        // Written inside the loop: with no producers the entry for side 1 keeps its former value.
        m_fUnitGASMax[1] = best;
    }
}

// Goes over the 62 deck records twice: first to find the strongest unit and its price, then to
// make a button per filled record. The second pass needs the first's result, as each button stores
// that price in m_fBestUnitGAS. bPlayer picks the vectors that receive the buttons, and so their
// owner.
void CXGameUIScene::CreateDeckButtons(int side, bool bPlayer) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (!params || side < 0 || side >= ID_GROUP_BASE_COUNT) return;
    XGameVSPlayer* deck = params->m_XGameVSPlayer[side];
    // Spreads the eight array values over the call's arguments. The first pass then ranks by v[0];
    // the second does not use the values and reads m_XEnemySuits instead.
    auto SuitValues = [&](int record, float v[8]) {
        params->SetEnemyEquipSuits(side, record, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    };
    // 1. The strongest unit and its price.
    float bestStrength = 0;
    int bestRecord = -1;
    for (int x = 0; x < 62; ++x) {
        const XGameVSPlayer& r = deck[x];
        if (r.iLV == 0) continue;
        float v[8] = {AttackPowerAt(DeckRow(r.iFamily, r.UnitID()), 0, r.iLV), 0, 0, 0, 0, 0, 0, 0};
        SuitValues(x, v);
        // The first filled record is taken even with strength 0; on a tie the earlier record
        // stays.
        if (bestRecord < 0 || v[0] > bestStrength) {
            bestStrength = v[0];
            bestRecord = x;
        }
    }
    // Stays 0 when the strongest unit is not a hero. A hero's price is cut to a whole number.
    float bestPrice = 0;
    if (bestRecord >= 0 && deck[bestRecord].iFamily == 0)
        if (const XStatePlayer* row = DeckRow(0, deck[bestRecord].UnitID()))
            bestPrice = static_cast<float>(static_cast<int64_t>(row->fBuildMineral));

    float best = 0;
    for (int x = 0; x < 62; ++x) {
        const XGameVSPlayer& r = deck[x];
        if (r.iLV == 0) continue;
        const XStatePlayer* row = DeckRow(r.iFamily, r.UnitID());
        if (!row) continue; // no stat row, no button
        Button* b = NewButton(bPlayer ? Button::ID_TYPE_UNIT : Button::ID_TYPE_STAGE, side);
        // The place follows the record index, so an empty record leaves a gap: record 2 lies at
        // 425 with or without record 1.
        b->m_vPos = PVRTVec3(235.0f + 95.0f * x, 585, 0);
        b->m_iIndex = x;
        b->m_iUseType = 0;
        b->m_bCreateEnable = 1;
        b->m_fBestUnitGAS = bestPrice;
        if (bPlayer) {
            b->m_fCoolTimeLV = 0.05f;
            b->m_XRenderDESC.iCurMotion = 0;
            b->m_bComputer = 1;
            b->m_bDraw = 0;
        } else {
            b->m_fCoolTimeLV = 0.01f;
            b->m_XRenderDESC.iCurMotion = 7;
        }
        float suit[8] = {};
        SuitValues(x, suit);
        // A droid, bug or devil record makes its variant's unit (750, 760, 770 + v) with its stat row's
        // cool-down and price, as a hero record does: with no unit id, cool-down or price such an army
        // would never produce.
        const bool bHero = r.iFamily == 0;
        // Clamped in the same way as in DeckRow, so a hero's id and stat row stay in step.
        const int id = bHero ? std::clamp(r.UnitID(), 1, 62) : FamilyUnitID(r.iFamily, DeckVariant(r.iFamily, r.UnitID()));
        b->m_XCoolTime.fRate = 1.0f;
        b->m_XCoolTime.fFullHP = row->fBuildCoolDown * (r.CoolTimeDown() != 0 ? 0.8f : 1.0f);
        b->m_iID = id;
        // Taken after the record's cool-down discount, so the saved copy includes it.
        SaveCoolTime(*b);
        float price = row->fBuildMineral;
        // The fifth comes off first and is rounded; the suit's share is then taken from the
        // result. A price of 100 becomes 80, and a share of 0.25 makes it 60, with no second
        // rounding.
        if (r.MineralDown() != 0) {
            price *= 0.8f;
            CXGameUIStage::GetUnitMineralRoundDown(price);
        }
        const float mineral = params->m_XEnemySuits[side][x].XFactors.k[8];
        if (mineral != 0) price *= 1.0f - mineral;
        b->m_fBattleGAS = price;
        if (bHero) b->m_iMechanicID = params->m_XEnemySuits[side][x].iHeader[4]; // the mechanic word, not a suit
        b->m_fBattleGASMechanic = 0;
        if (params->m_XEnemySuits[side][x].XFactors.k[14] != 0) SetLoadSpriteSuitsZombies(side, r.iFamily, x);
        // The record position + 1 is tested as a unit id, as the rule has it.
        b->m_fAttackPower = MeanAttackPower(row, r.iLV) * (CXGameUIStage::IsPlayerTypeHero(x + 1) ? 50.0f : 1.0f);
        b->m_iUnitFamily = r.iFamily;
        if (bPlayer) {
            m_vBattleCreateButton.push_back(b);
            m_vBattleUnitPlayer.push_back(b);
        } else {
            m_vBattleCreateEnemy.push_back(b);
            m_vBattleUnitEnemy.push_back(b);
        }
        // Kept per side and written as buttons are made, so a deck without buttons leaves the
        // side's entry alone.
        best = std::max(best, b->m_fBattleGAS);
        m_fUnitGASMax[side] = best;
    }
}

// Makes undrawn buttons from the unit-id-0 records whose kind is known and has a side. The kind
// decides which vectors are copied and which vector owns the button. Some kinds also act at once,
// changing the spirit or the defence items while the list is built.
void CXGameUIScene::CreateEventButtons(const XStageCreateInit* table, int records) {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const bool bCampaign = params && params->m_iGameMode == 0;
    for (int i = 0; i < records; ++i) {
        const XStageCreateInit& r = table[i];
        if (r.iUnitID != 0) continue;
        const XStageEventKind* kind = FindStageEventKind(r.iKind);
        if (!kind || kind->iSide < 0) continue;
        Button* b = NewButton(Button::ID_TYPE_GAMEPLAY, kind->iSide);
        b->m_iSpriteID = 0;
        b->m_iStartTick = r.iTickStart;
        b->m_iEndTick = r.iTickEnd;
        b->m_iCount = r.iCount;
        b->m_iID = b->m_iKind = r.iKind;
        b->m_bDraw = 0;
        // Vectors that the kind does not list keep the button's own defaults.
        if (kind->vCopy.Contains(5)) b->m_vPos = r.vParam;
        if (kind->vCopy.Contains(8)) b->m_vIndexSaved = r.vStep;
        if (kind->vCopy.Contains(11)) b->m_vTickSaved = r.vStepTick;
        if (kind->vCopy.Contains(14)) b->m_vLevelSaved = r.vBonus;
        const int k = r.iKind;
        const bool bProducedWord13 = (k >= 3 && k <= 12) || k == 15 || k == 37 || k == 67 || k == 66 || k == 39;
        if (bProducedWord13) b->m_iProduced = static_cast<int>(r.vStepTick.z);
        if ((k >= 24 && k <= 29) || k == 72 || k == 75) b->m_iHoldTick = static_cast<int>(r.vParam.y);
        if (k == 31 || k == 32) {
            // One is added per 200 stages, up to 50: stage 1250 adds 6, and the limit is reached
            // at stage 10000. An x of 0 stays 0. The kind 31 copy below must come after this to
            // include the bonus.
            if (bCampaign && b->m_vIndexSaved.x != 0)
                b->m_vIndexSaved.x += static_cast<float>(std::min<int64_t>(params->GetCurrentStage() / 200, 50));
            if (k == 31) b->m_iProduced = static_cast<int>(b->m_vIndexSaved.x);
            if (b->m_iCount == 662 && m_pXGameUIItemManager) {
                // The id is set first, because CreateBattlePlayer is given m_iSpiritID from the
                // same manager.
                m_pXGameUIItemManager->SetItemSpiritID(static_cast<int>(r.vStepTick.z));
                if (CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton)
                    playType->CreateBattlePlayer(0, m_pXGameUIItemManager->m_iSpiritID, 0);
            }
        }
        if (k == 39 && params) {
            if (CXObj* base = m_pBattleBase.Get(1)) {
                const int item = static_cast<int>(r.vParam.x);
                // The item number comes from stage data and indexes m_XDefenseItems, so it is
                // checked first.
                if (item >= 0 && item < XGAME_PLAYER_UNITS) {
                    XGameBattleItem& entry = params->m_XDefenseItems[1][item];
                    SetBattleItemCount(entry, BattleItemCount(entry) + 1);
                    // The count goes up by one but the level is replaced: 3 in the record with a
                    // base of level 10 gives 13. If two records name the same item, the later one
                    // sets the level.
                    SetBattleItemLevel(entry, static_cast<int64_t>(r.vParam.y) + BaseLevel(base));
                    // The whole row is copied, so the saved items match the current ones after the
                    // change.
                    std::copy(std::begin(params->m_XDefenseItems[1]), std::end(params->m_XDefenseItems[1]),
                              std::begin(params->m_XDefenseItemsSaved[1]));
                }
            }
        }
        (kind->iSide == 0 ? m_vBattleCreateButton : m_vBattleCreateEnemy).push_back(b);
    }
}
