// Creation defaults of the ids the factory's first half decides: units (kinds, tints, fly heights, the
// per-field rules, attack types, copy kinds), the spawner, the camera object and the equipment.
#include "battle/core/CXObject.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXCreateObj.h"
#include "constants/LayoutConstants.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// An id list written as "20, 21, 39-44": parsed once into ranges.
class XIdList {
public:
    // Walks the string with strtol: a number followed directly by '-' opens a range, any other
    // number is a range of one. "20, 39-44" becomes (20, 20) and (39, 44). An empty string leaves
    // no ranges.
    explicit XIdList(const char* s) {
        const char* p = s;
        while (*p) {
            char* end = nullptr;
            const long a = std::strtol(p, &end, 10);
            // strtol leaves end at p when it finds no number, as on a comma. Stepping one
            // character keeps the loop moving; without it the parse would never finish.
            if (end == p) {
                ++p;
                continue;
            }
            long b = a;
            p = end;
            if (*p == '-') {
                b = std::strtol(p + 1, &end, 10);
                p = end;
            }
            m_vRanges.emplace_back(static_cast<int>(a), static_cast<int>(b));
        }
    }
    // Both ends of a range belong to it, so "39-44" holds 39 and 44. A list without ranges matches
    // no id.
    bool Has(int id) const {
        for (const auto& r : m_vRanges)
            if (id >= r.first && id <= r.second) return true;
        return false;
    }

private:
    std::vector<std::pair<int, int>> m_vRanges;
};

// One value for each CXPlayer field that SetField can write. A new value needs its own case there,
// or its rows do nothing.
enum EField {
    F_COUNT_COMBO,
    F_MOVE_COLLIDE,
    F_MOVE_COLLIDE_EX,
    F_NO_GRAB,
    F_NO_GRAB_EX,
    F_NO_GRAB_ANIMATION,
    F_NO_JUMP_BACK,
    F_NO_FIRE_ELECTRIC,
    F_GUARD_QUARTER,
    F_SHIELD_BREAK,
    F_HOLD_RANGE,
    F_PLAYER_TYPE,
    F_DAMAGED_MOTION,
    F_DEATH_FX,
    F_DEATH_FX2,
    F_DEATH_TYPE,
    F_HIT_DEAD_RULE,
    F_DRAW_ATTACK_DISTANCE,
    F_TRACE_TARGET,
    F_ITEM_TOUCH,
    F_ITEM_TOUCH_EX,
    F_ATTACK_LV,
    F_TINT_EFFECT,
    F_TINT_EFFECT_NORMAL,
};

// One rule: every id in szIDs gets fValue in the field eField stands for. The value is a float so
// that one table can serve whole-number and fractional fields.
struct XFieldRow {
    EField eField;
    float fValue;
    const char* szIDs;
};

// The per-field rules, in the order they are written (the class before the damaged motion).
const XFieldRow kFieldRows[] = {
    {F_COUNT_COMBO, 0, "18-23, 48, 126"},
    {F_MOVE_COLLIDE, 0,
     "20, 21, 23, 39-44, 46-51, 54-56, 58-62, 109, 111-126, 132-136, 178, 179, 182, 183, 185, 187-192, 210, 212, "
     "213"},
    {F_MOVE_COLLIDE_EX, 1, "20, 21, 23, 46-51, 54-56, 59-62, 111, 212, 213"},
    {F_NO_GRAB, 1, "20, 21, 23, 38-43, 48, 58, 109, 112-126, 132-137, 143, 145, 178, 179, 182, 183, 185, 187-193"},
    {F_NO_GRAB_EX, 1, "15, 19, 21, 24, 25, 111, 143, 145, 149, 155, 158, 159, 174, 191, 192, 215-228, 230, 244-247"},
    {F_NO_GRAB_ANIMATION, 1, "125, 126, 132-136, 178, 179, 182, 183, 185"},
    {F_NO_JUMP_BACK, 1, "112-114, 121-123"},
    {F_NO_FIRE_ELECTRIC, 1, "155, 158, 159, 174, 191, 192, 215-228, 230, 244-247"},
    {F_GUARD_QUARTER, 1, "15, 19, 24"},
    {F_SHIELD_BREAK, 1, "24"},
    {F_HOLD_RANGE, 300, "38, 137, 141, 193"},
    {F_HOLD_RANGE, 400, "168"},
    // The unit's class: 1 and 2 machine bodies, 2 and 3 the master classes.
    {F_PLAYER_TYPE, 1, "21, 23, 39-43, 48, 58, 109, 112-126, 132-136, 178, 179, 182, 183, 185, 187-192"},
    {F_PLAYER_TYPE, 2, "20, 47, 49, 50, 52-54, 56, 57, 211-213, 244-247"},
    {F_PLAYER_TYPE, 3, "1-12, 46, 51, 55, 59-62"},
    {F_DAMAGED_MOTION, 20, "39-43, 58, 187-192"},
    {F_DAMAGED_MOTION, 0.1f, "132-136, 178, 179, 182, 183, 185"},
    {F_DAMAGED_MOTION, 90, "244-247"},
    {F_DEATH_FX, 1,
     "20, 21, 23, 39-43, 47-50, 52-54, 56-58, 109, 112-114, 116-124, 126, 132-136, 178, 179, 182, 183, 185, "
     "187-192, 211-213, 752"},
    {F_DEATH_FX2, 1, "244-247"},
    {F_DEATH_TYPE, 162, "136"},
    {F_DEATH_TYPE, 161, "185"},
    {F_HIT_DEAD_RULE, 1, "310, 312, 313"},
    {F_DRAW_ATTACK_DISTANCE, 1, "20, 21, 23, 39-42, 48-54, 56, 57, 60, 159, 215-217, 235, 240"},
    {F_TRACE_TARGET, 1, "126"},
    {F_ITEM_TOUCH, 1, "13, 14, 16, 17, 26, 27, 36, 37, 130, 131, 141, 150, 152-154, 164, 177, 181, 184"},
    {F_ITEM_TOUCH_EX, 1, "26, 27, 36, 37, 130, 181, 184"},
    {F_ATTACK_LV, 1, "126"},
    {F_TINT_EFFECT, 96, "132-135, 142-146, 151, 155-159, 174, 178, 179, 182, 183, 231-243"},
    {F_TINT_EFFECT, 95, "148"},
    {F_TINT_EFFECT_NORMAL, 95, "148"},
};

// Most fields take the value cut to an int. The hold range and the damaged motion take the float
// itself, since a value such as 0.1 would be cut to 0.
void SetField(CXPlayer* p, EField f, float v) {
    const int i = static_cast<int>(v);
    switch (f) {
    case F_COUNT_COMBO: p->m_bComboCount = i; break;
    case F_MOVE_COLLIDE: p->m_bBodyCollide = i; break;
    case F_MOVE_COLLIDE_EX: p->m_bBodyPass = i; break;
    case F_NO_GRAB: p->m_bNoGrab = i; break;
    case F_NO_GRAB_EX: p->m_bNoGrabEx = i; break;
    case F_NO_GRAB_ANIMATION: p->m_bNoGrabAnimation = i; break;
    case F_NO_JUMP_BACK: p->m_bNoJumpBack = i; break;
    case F_NO_FIRE_ELECTRIC: p->m_bNoFireElectric = i; break;
    case F_GUARD_QUARTER: p->m_bGuardQuarter = i; break;
    case F_SHIELD_BREAK: p->m_iShieldBreakCount = i; break;
    case F_HOLD_RANGE: p->m_fHoldRange = v; break;
    case F_PLAYER_TYPE: p->m_iPlayerType = i; break;
    case F_DAMAGED_MOTION: p->m_fDamagedMotion = v; break;
    case F_DEATH_FX: p->m_bDeathFx = i; break;
    case F_DEATH_FX2: p->m_bDeathFx2 = i; break;
    case F_DEATH_TYPE: p->m_iDeathType = i; break;
    case F_HIT_DEAD_RULE: p->m_bHitDeadRule = i; break;
    case F_DRAW_ATTACK_DISTANCE: p->m_bDrawAttackDistance = i; break;
    case F_TRACE_TARGET: p->m_bTraceTarget = i; break;
    case F_ITEM_TOUCH: p->m_iItemTouch = i; break;
    case F_ITEM_TOUCH_EX: p->m_bItemTouchEx = i; break;
    case F_ATTACK_LV: p->m_bAttackAll = i; break;
    case F_TINT_EFFECT: p->m_iTintEffect = i; break;
    case F_TINT_EFFECT_NORMAL: p->m_iTintEffectNormal = i; break;
    }
}

// The id lists of a table's rows, parsed on first use (each row kind names its list with IdsOf).
struct XTintRow;
struct XFlyRow;
// These overloads let ParseLists find the id list from the row type alone, so a new kind of table
// only needs its own IdsOf.
const char* IdsOf(const XTintRow& r);
const char* IdsOf(const XFlyRow& r);
const char* IdsOf(const XFieldRow& r) {
    return r.szIDs;
}
// Gives one list per row, in table order. The callers rely on this: they use the index of a
// matching list to read the row's values from the table.
template <class Row, std::size_t N> std::vector<XIdList> ParseLists(const Row (&rows)[N]) {
    std::vector<XIdList> v;
    for (const Row& r : rows)
        v.emplace_back(IdsOf(r));
    return v;
}

// The static local is built on the first call and kept, so creating further units costs no new
// parsing and the returned reference stays valid.
const std::vector<XIdList>& FieldLists() {
    static const std::vector<XIdList> lists = ParseLists(kFieldRows);
    return lists;
}

// Appear tints. A row without a tint clears the tint and the appear mode.
struct XTintRow {
    // Colour channels from 0 to 1. The alpha is not stored, as SetPlayerDefaults gives every
    // tinted row an alpha of 1.
    float r, g, b;
    int bNoTint;   // tint (0, 0, 0, 0), no appear mode
    int bNoAppear; // appear mode 0
    const char* szIDs;
};
const char* IdsOf(const XTintRow& r) {
    return r.szIDs;
}

// Turns a channel from 0-255 into 0-1, so 80 becomes about 0.314.
constexpr float c255(float v) {
    return v / 255.0f;
}

// The first row that holds the id decides. Three kinds of black differ here: bNoTint also clears
// alpha and appear mode, bNoAppear keeps an opaque black but clears the mode, and a plain zero row
// is opaque black with the mode kept.
const XTintRow kTintRows[] = {
    {0, 0, 0, 1, 0,
     "20, 21, 23, 47-50, 52-54, 56, 57, 109, 112, 124-126, 149, 188-192, 211-213, 215-228, 230, 244-247"},
    {0, 0, 0, 0, 1, "19, 24, 25"},
    {c_vColorUnit[2].x, c_vColorUnit[2].y, c_vColorUnit[2].z, 0, 0, "26, 27"},
    {c_vColorUnit[0].x, c_vColorUnit[0].y, c_vColorUnit[0].z, 0, 0, "28, 29"},
    {c_vColorUnit[1].x, c_vColorUnit[1].y, c_vColorUnit[1].z, 0, 0, "31"},
    {c_vColorUnit[3].x, c_vColorUnit[3].y, c_vColorUnit[3].z, 0, 0, "106-108, 140, 142-146, 151, 155-158, 168, 174, 205, 206, 231-243"},
    {c_vColorUnit[4].x, c_vColorUnit[4].y, c_vColorUnit[4].z, 0, 0, "160-163, 176, 186"},
    {c_vColorUnit[5].x, c_vColorUnit[5].y, c_vColorUnit[5].z, 0, 0, "138, 139, 170, 201, 202"},
    {c255(80), c255(30), c255(30), 0, 0, "198-200"},
    {c255(70), c255(30), c255(40), 0, 0, "203, 204, 209"},
    {0, 0, 0, 0, 0, "127-129, 136, 148, 159, 185"},
    {0.33f, 0.17f, 0.17f, 0, 0, "141"},
};

// Tints that darken the enemy tint by (id - 106) / 1000.
const char* const kTintShiftIDs = "150, 152-154, 164, 177";

const std::vector<XIdList>& TintLists() {
    static const std::vector<XIdList> lists = ParseLists(kTintRows);
    return lists;
}

// Fly heights; the stat row's own height wins where it has one, except for 308 and 311.
struct XFlyRow {
    float fHeight;
    const char* szIDs;
};
const char* IdsOf(const XFlyRow& r) {
    return r.szIDs;
}
const XFlyRow kFlyRows[] = {
    {20, "56, 111"},
    {25, "51, 60"},
    {40, "44, 46, 49, 50, 54, 55, 59, 61, 62, 210, 212, 213"},
    {50, "117, 123, 160-163, 176, 186"},
    {54, "308"},
    {70, "23, 48, 224"},
    {81, "311"},
    {110, "43, 58, 136, 185"},
    {150, "126"},
    {180, "191, 192"},
    {200, "114, 120"},
    {240, "113"},
};

// The first matching row wins, and 0 means that no row names the id. SetPlayerDefaults takes 0 as
// "not flying", so a row with height 0 would have no effect.
float GetFlyHeight(int id) {
    static const std::vector<XIdList> lists = ParseLists(kFlyRows);
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (lists[i].Has(id)) return kFlyRows[i].fHeight;
    return 0;
}

// Attack-type bonuses of units 306-313: against boxes and the two defence kinds.
struct XAttackTypeRow {
    // v[k] is handed to SetAttackType under index k, so the order of the three values matters. A
    // negative entry is a penalty: 308 gets 0.2, -0.3 and 0.
    int iType;
    float v[3];
};
const XAttackTypeRow kAttackTypeRows[] = {
    {306, {0.3f, 0, 0}},     {307, {0.2f, 0.2f, 0}}, {308, {0.2f, -0.3f, 0}},    {309, {0.2f, 0, -0.3f}},
    {310, {0.2f, 0, -0.3f}}, {311, {0.2f, 0.3f, 0}}, {312, {0.3f, 0.2f, -0.2f}}, {313, {0.2f, 0, -0.3f}},
};

// Copy kinds of the enemy-side copies 724..743.
int GetCopyKind(int id) {
    // 743 gives 3, 732 and 736-742 give 2, and the rest give 1. The range is not checked here; the
    // caller asks only for 724..743.
    if (id == 743) return 3;
    if (id == 732 || (id >= 736 && id <= 742)) return 2;
    return 1;
}

// Player units lie in two separate blocks, 1-62 and 101-105. Ids between them count as enemies in
// SetPlayerDefaults.
bool IsPlayerUnit(int id) {
    return (id >= 1 && id <= 62) || (id >= 101 && id <= 105);
}

// Maps an id to its stat row: 1-62 keep their number in table 0, and ids from 106 count from 1 in
// table 1, so 126 reads row 21. Ids 63-105 have no row here and give null, as does a missing table
// loader.
const XStatePlayer* GetUnitRow(int id) {
    const CXStateLoader* tables = CXStateLoader::ms_pSingleton;
    if (!tables) return nullptr;
    if (id >= 1 && id <= 62) return tables->GetXState(0, id);
    if (id >= 106) return tables->GetXState(1, id - 105);
    return nullptr;
}

} // namespace

void CXCreateObj::SetUnitDefaults(CXObj* pObj, int iType) {
    // The plain object type is settled before the cast, because it needs only CXObj fields and
    // must not depend on being a CXPlayer.
    if (iType == CXObject::c_iType) {
        pObj->m_vCollide = PVRTVec3(54, 54, 54);
        pObj->m_iCollideType = 3;
        return;
    }
    CXPlayer* p = ObjCast<CXPlayer>(pObj);
    if (!p) return;
    // Returns early so that none of the unit rules reach this object. It keeps a collide size of
    // 100 while its enable, shoot-blocking, ground and box flags are all off.
    if (iType == 600) {
        p->m_vCollide = PVRTVec3(100, 100, 100);
        p->m_bEnable = 0;
        p->m_bBlockShoot = 0;
        p->m_bGroundCollide = 0;
        p->m_bCollideBox = 0;
        return;
    }
    // These ids keep what they were constructed with. Without this return they would fall through
    // to SetPlayerDefaults, count as enemies and get a flip and a dark red tint.
    if (iType == 673 || (iType >= 716 && iType <= 719)) return;
    // The 2D id is the type plus 12, so 676 loads 688 and 715 loads 727. The motion is set after
    // the load.
    if (iType >= 676 && iType <= 715) {
        p->Create2D(iType + 12);
        p->SetMotion(0);
        return;
    }
    SetPlayerDefaults(p, iType);
}

// Applies the rules in layers: group defaults, tint, appear mode, release tint, fly height, field
// rows, single-id extras, attack types and costume. Later layers read or overwrite what earlier
// ones wrote, so moving a step can change the result.
void CXCreateObj::SetPlayerDefaults(CXPlayer* p, int id) {
    const bool bPlayer = IsPlayerUnit(id);
    const bool bCopy = id >= 724 && id <= 743;
    const bool bZombie = id >= 750 && id <= 784;
    // Enemy is the remainder: any id outside the player, copy and 750-784 ranges. As those ranges
    // do not overlap, exactly one of the four flags is set.
    const bool bEnemy = !bPlayer && !bCopy && !bZombie;
    if (bPlayer) {
        p->m_iCreateType = 9;
        p->m_iCreateAppear = 2;
        p->m_vTintColour = c_vColorBlack;
        p->m_iAttackWaitMoveKind = 0;
    } else if (bEnemy) {
        p->SetFlip(1);
        p->m_iCreateAppear = 2;
        p->m_vTintColour = c_vColorDarkRed;
    } else if (bCopy) {
        p->SetFlip(1);
        // Stores the copy's index from 0, so 724 gives 0 and 743 gives 19.
        p->m_iTypeCopy = id - 724;
        p->m_iCopyKind = GetCopyKind(id);
    } else {
        p->m_iCreateType = 9;
        p->m_iAttackWaitMoveKind = 0;
        if (id == 752) p->m_bDeathFx = 1;
        // The special units stand for an entry of their block of the player's unit tables.
        p->m_iUnitTableKind = id <= 759 ? 1 : id <= 769 ? 2 : 3;
    }

    // Copies and the 750-784 units skip the tint tables and keep the tint and appear mode they
    // already have.
    if (bPlayer || bEnemy) {
        const std::vector<XIdList>& lists = TintLists();
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (!lists[i].Has(id)) continue;
            const XTintRow& r = kTintRows[i];
            if (r.bNoTint) {
                p->m_vTintColour = PVRTVec4(0, 0, 0, 0);
                p->m_iCreateAppear = 0;
            } else {
                p->m_vTintColour = PVRTVec4(r.r, r.g, r.b, 1);
                if (r.bNoAppear) p->m_iCreateAppear = 0;
            }
            // Stops at the first match, so an id listed in two tint rows would take the upper one.
            break;
        }
        static const XIdList shifted(kTintShiftIDs);
        // Runs after the table and replaces its tint. For 150 the shift is 44 / 1000 = 0.044, for
        // 177 it is 0.071, taken from each channel of the dark red.
        if (shifted.Has(id)) {
            const float d = static_cast<float>(id - 106) / 1000.0f;
            p->m_vTintColour = PVRTVec4(c_vColorDarkRed.x - d, c_vColorDarkRed.y - d, c_vColorDarkRed.z - d, 1);
        }
    }
    // The appear step fades the unit in from its tint. The actor's own tint mode is not the tint
    // switch of the creation rows: its mode 2 draws every frame in the tint colour (a hero would stay
    // a black figure), so it is left to the actor.
    p->m_iAppearMode = p->m_iCreateAppear;
    // Derived only now because a tint row may have set m_iCreateAppear back to 0.
    p->m_bAppear = p->m_iCreateAppear != 0 ? 1 : 0;
    // The release tint comes last, from the final appear tint.
    const float add = bPlayer || bZombie ? 0.46f : 0.31f;
    // Each colour channel is raised by the same amount while alpha is carried over. Unit 141 goes
    // from (0.33, 0.17, 0.17) to (0.64, 0.48, 0.48); a unit with a cleared tint gets a grey whose
    // alpha is still 0.
    const PVRTVec4& t = p->m_vTintColour;
    p->m_vTintColourRelease = PVRTVec4(t.x + add, t.y + add, t.z + add, t.w);

    // Units with a height also get wait-move kind 1, which replaces the 0 that player units were
    // given above. This must therefore stay below the group defaults.
    if (const float h = GetFlyHeight(id); h != 0) {
        p->m_fAir = h;
        p->m_iAttackWaitMoveKind = 1;
        if (id != 308 && id != 311)
            if (const XStatePlayer* row = GetUnitRow(id); row && row->fHeight != 0) p->m_fAir = row->fHeight;
    }

    // Pass-through units that are never pushed; their class 1 comes with the class rows below.
    if ((id >= 112 && id <= 114) || (id >= 121 && id <= 123)) {
        p->m_bGhost = 1;
        p->m_bNoPushBack = 1;
        p->m_bBodyCollide = 0;
    }
    // There is no break in this loop: an id collects every field whose list names it, and if two
    // rows set the same field the lower one wins. Unit 126, for example, gets class 1, no grab,
    // the death effect and target tracing from separate rows.
    const std::vector<XIdList>& lists = FieldLists();
    bool bGuardDone = false;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const XFieldRow& r = kFieldRows[i];
        // Called once for every unit, listed or not, when the loop reaches the first
        // damaged-motion row. By then the class rows have been applied, and a matching
        // damaged-motion row can still overwrite the value afterwards. The call depends on the
        // table having at least one such row.
        if (r.eField == F_DAMAGED_MOTION && !bGuardDone) {
            p->SetGuardDamagedMotion();
            bGuardDone = true;
        }
        if (lists[i].Has(id)) SetField(p, r.eField, r.fValue);
    }

    if (id == 148) {
        p->m_vTintColourWork = c_vColorBlack;
        p->m_XRenderDESC.vColor2 = PVRTVec4(0.3f, 0.3f, 0.3f, 1);
        p->m_XRenderDESC.vColor3 = c_vColorMinusAlpha;
    }
    // Units outside this table never reach CreateAttackType. For the others it has to come before
    // the three SetAttackType calls.
    for (const XAttackTypeRow& r : kAttackTypeRows) {
        if (r.iType != id) continue;
        p->CreateAttackType();
        for (int k = 0; k < 3; ++k)
            p->SetAttackType(k, r.v[k]);
    }
    // Left until last, so the costume is applied to a unit whose other defaults are complete.
    SetCostume(p, id);
}
