// Face of the action buttons (buy, level up) of the selected entry: the entry's level, cap and sale state
// for the labels, the saved level kept in its range, the face and its attention blinks, the price plate and
// the MAX and costume captions.
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"

#include "render/XStatePlayer.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "state/CXFileIOBattleShip.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameEquip.h"
#include "stage/CXGameUIStage.h"
#include "state/XPlayerLevelIO.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/buttons/ItemTables.h"
#include "ui/lobby/buttons/MiniShopAccess.h"
#include "ui/lobby/buttons/MiniShopBuy.h"
#include "ui/lobby/buttons/MiniShopDraw.h"
#include "ui/lobby/buttons/MiniShopPanel.h"

#include <algorithm>

using namespace minishop;

namespace {

const PVRTVec3 kPlateGreen(0.501961f, 0.894118f, 0.211765f);

// A saved level kept in [0, cap - 1]; an empty range (cap 0) leaves the stored value as it is.
void KeepInRange(int64_t& level, int64_t cap) {
    // std::clamp requires a lower bound no greater than the upper one, and a cap of 0 would make
    // the upper bound -1, so this exit has to come first.
    if (cap < 1) return;
    // The level is a reference into the saved record, so a draw can change the save data in
    // memory. With a cap of 50 a stored 60 becomes 49 and a stored -1 becomes 0.
    level = std::clamp<int64_t>(level, 0, cap - 1);
}


bool IsActionButton(int id) {
    return (id >= 359 && id <= 364) || id == 367 || id == 370 || id == 371 || id == 378;
}

} // namespace

bool CXGameUIBattleMiniShop::IsActionFace(int id) { return IsActionButton(id); }

// Picks the branch by the selected id, fills c.action from that entry's record, then draws face,
// blinks, plate and captions in that order. Each false return comes before the first draw call, so
// a withheld button leaves nothing half drawn.
bool CXGameUIBattleMiniShop::DrawFaceAction(XDrawContext& c) {
    CXGameUIScene* scene = Scene();
    if (!scene) return false;
    const int s = scene->m_iSelectedID;
    // Despite its prefix this is a page number: 0 means no power-up page, and page n goes with
    // XPartsLevel[n - 1].
    const int page = scene->m_bOpenPowerUp;
    XActionValues& v = c.action;
    // The values are rebuilt from defaults on each call, so a branch sets just what differs and
    // nothing lingers from the entry selected before.
    v = XActionValues{};
    bool ownedUnitOnPage = false, pageAtCap = false;

    if (s >= 108 && s <= 182) {
        if (m_bUnlocked == 0) return false;
        XPlayerLevelIO* r = UnitRecord(0, s - 108);
        if (!r) return false;
        const bool owned = r->bOpen != 0;
        // On pages 18 and 19 the button goes away once the part has a level. It is also withheld
        // for unit indices 17, 18, 21 and 23, which are ids 125, 126, 129 and 131.
        if (page == 18 || page == 19) {
            static constexpr int kNone[] = {17, 18, 21, 23};
            if (r->XPartsLevel[page - 1].fLV != 0 || std::find(std::begin(kNone), std::end(kNone), s - 108) != std::end(kNone))
                return false;
        }
        // On page 20 these ids depend on another hero's record: 146 to 148 on index 44, 150 and
        // 165 on index 43. Once that hero is open the button is withheld.
        if (page == 20 && ((s >= 146 && s <= 148) || s == 150 || s == 165)) {
            const XPlayerLevelIO* linked = UnitRecord(0, s >= 146 && s <= 148 ? 44 : 43);
            if (linked && linked->bOpen != 0) return false;
        }
        v.iLevel = r->fUnitLV;
        v.iCap = 50;
        // Levels count from 0, so a cap of 50 ends at 49 and "> 48" is the cap - 1 test of the
        // other branches. A hero not owned counts as maxed on any power-up page, because parts
        // can't be raised before the hero is bought.
        v.bMaxed = v.iLevel > 48 || (!owned && page != 0);
        KeepInRange(r->fUnitLV, 50);
        if (!owned) v.iPlateLine = 36;
        const int stage = GetHeroUnlockStage(s - 108);
        // A stage of 0 or less means no requirement. With a required stage of 10, progress 9 is
        // unmet and 10 is met; an owned hero skips the test.
        v.bRequirementUnmet = !owned && stage > 0 && Progress() < stage;
    } else if (s >= 184 && s <= 221) {
        XGameIO* game = Game();
        if (!game) return false;
        XPlayerLevelIO& tool = game->XUnitsB[s - 184];
        v.iLevel = tool.fUnitLV;
        v.iCap = GetToolsLevelUpMax(s - 184, 0);
        // With a cap of 10, level 9 is the last one and counts as maxed.
        v.bMaxed = v.iLevel >= v.iCap - 1;
        KeepInRange(tool.fUnitLV, v.iCap);
        if (tool.bOpen == 0) v.iPlateLine = 36;
    } else if (s >= 223 && s <= 239) {
        CXFileIOBattleShip* ship = BattleShip();
        if (!ship) return false;
        XPlayerLevelIO& part = ship->m_XBattleShips[s - 223];
        v.iLevel = part.fUnitLV;
        v.iCap = minishop_buy::BaseLevelCap(s - 223);
        v.bMaxed = v.iLevel >= v.iCap - 1;
        KeepInRange(part.fUnitLV, v.iCap);
        if (part.bOpen == 0) v.iPlateLine = 36;
    } else if ((s >= 259 && s <= 294) || (s >= 296 && s <= 325)) {
        if (!scene->m_pMiniShopSelect) return false;
        v.iPlateLine = 36;
    } else if (s >= 393 && s <= 439 && s != 405 && s != 418) {
        // Three families share this id range, with 405 and 418 left out between them: 393 to 404
        // give 0, 406 to 417 give 1 and 419 to 439 give 2. The table row then supplies the first
        // id and the save block.
        const int f = s <= 404 ? 0 : s <= 417 ? 1 : 2;
        const item_tables::XUnitPageCaps& caps = item_tables::c_XUnitPageCaps[f];
        const int u = s - caps.first;
        if (m_bUnlocked == 0 || (f == 2 && !scene->IsPlayerDevilzUnlock())) return false;
        XPlayerLevelIO* r = UnitRecord(caps.block, u);
        if (!r) return false;
        if (page == 18 && r->XPartsLevel[17].fLV != 0) return false;
        // Devils past the tables have no caps; the main level has none here: both stay as stored.
        const int cap = item_tables::UnitPageCap(f, u);
        v.iLevel = r->fUnitLV;
        if (page >= 1 && page <= 3) {
            // On pages 1 to 3 the part's level replaces the unit's. Lp is a reference, so the cap
            // test below sees the clamped value: with a cap of 10, a stored 12 becomes 9 and 9 >=
            // 9 is at cap. A cap of 0 is not clamped and does not count as reached.
            int64_t& Lp = r->XPartsLevel[page - 1].fLV;
            v.iLevel = Lp;
            v.iCap = cap;
            KeepInRange(Lp, cap);
            pageAtCap = cap >= 1 && Lp >= cap - 1;
        }
        const bool owned = r->bOpen != 0;
        ownedUnitOnPage = owned && page != 0;
        if (owned && page != 0) v.bMaxed = pageAtCap;
        if (!owned && page != 0) v.bMaxed = true;
    } else if (s >= 100145 && s <= 100171) {
        CXFileIOGameEquip* equip = Equip();
        if (!equip) return false;
        XEquipEntry& suit = equip->m_XEquipA[0][s - 100145];
        v.iLevel = suit.fValue;
        v.iCap = item_tables::SuitLevelCap(s - 100145);
        // The cap test comes first because a suit with cap 0 would otherwise pass as maxed at
        // level 0, since 0 >= -1.
        v.bMaxed = v.iCap >= 1 && v.iLevel >= v.iCap - 1;
        KeepInRange(suit.fValue, v.iCap);
    } else if (s >= 120000 && s <= 120083) {
        // Two consecutive ids belong to one hero, the even one for costume 0 and the odd one for
        // costume 1. Id 120005 gives h = 2 and costume 1, and is drawn just while hero 110 is the
        // one selected in the shop.
        const int h = (s - 120000) / 2;
        if (m_bUnlocked == 0 || scene->m_iMiniShopSelectHero != 108 + h) return false;
        const XPlayerLevelIO* r = UnitRecord(0, h);
        // True for the odd costume while the hero's costume value is still 0; the chosen or choose
        // caption further down is then left out.
        v.bVariant = r && r->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].GetValueFloat() == 0 && (s % 2) == 1;
    } else if (s >= 140000 && s <= 140002) {
        CXFileIOGameEquip* equip = Equip();
        if (!equip) return false;
        XEquipEntry& mech = equip->m_XEquipA[1][s - 140000];
        v.iLevel = mech.fValue;
        v.iCap = 10;
        v.bMaxed = v.iLevel >= v.iCap - 1;
        KeepInRange(mech.fValue, v.iCap);
    }

    // An id that matches no branch, such as 295, also arrives here and is drawn with the default
    // action values.
    DrawSelf(c, c.desc, c.pos, c.scale);
    DrawActionBlinks(c, *scene);
    // The price plate.
    Draw(SceneSheet(32), PVRTVec3(c.pos.x, c.pos.y - 37, c.pos.z), PVRTVec3(1, 1, 1), FreshDesc(5, 2));
    Text(kFontNormal, Text(15, v.iPlateLine), c.pos.x, c.pos.y - 37, 33, kPlateGreen, 1, 1);
    // Both flags are set in the 393 to 439 branch alone, so heroes, tools and ship parts do not
    // get this caption.
    if (ownedUnitOnPage && pageAtCap) Text(kFontNormal, Text(15, 11) + ": " + "MAX", c.pos.x, c.pos.y + 16, 45, kWhite, 1, 1);
    if (s >= 120000 && s <= 120083 && !v.bVariant) {
        const XPlayerLevelIO* r = UnitRecord(0, (s - 120000) / 2);
        const bool chosen = r && r->XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV == s % 2;
        Text(kFontNormal, Text(15, chosen ? 7 : 8), c.pos.x, c.pos.y, 40, kWhite, 1, 1);
    }
    return true;
}

// The face again, additive, in the frames each attention counter asks for; the counters move on here.
void CXGameUIBattleMiniShop::DrawActionBlinks(XDrawContext& c, CXGameUIScene& scene) {
    XRenderDESC glow = c.desc;
    glow.iBlend = 3;
    glow.fAlpha = 255;
    auto blink = [&](bool on) {
        if (on) DrawSelf(c, glow, c.pos, c.scale);
    };
    // Lit for 10 ticks out of 30.
    blink(scene.m_bMiniShopUpgradeHint != 0 && m_iTick % 30 <= 9);
    DrawActionHands(c, scene);
    if (scene.m_iMiniShopHintBlink == 1) {
        blink(m_iTick % 30 <= 9);
        SceneSheet(17);
    }
    // The increment stands left of &&, so the counter moves on each draw even in the dark part of
    // the blink. The glow ends after 58 and the counter is not reset here.
    if (int& n = scene.m_iMiniShopHintCount[0]; n != 0) blink(n++ <= 58 && m_iTick % 20 <= 9);
    // This counter ends itself: at 60 it steps to 61, goes back to 0 and may still glow in that
    // last draw.
    if (int& n = scene.m_iMiniShopHintCount[1]; n != 0) {
        if (++n > 60) n = 0;
        blink(m_iTick % 20 <= 9);
    }
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    if (host && host->m_iHintCount != 0) {
        int& n = host->m_iHintCount;
        // The glow shows up to 178, pauses until 359, and at 360 the counter returns to 0 with one
        // closing flash.
        if (n >= 360) {
            n = 0;
            blink(true);
        } else {
            blink(n++ <= 178 && m_iTick % 20 <= 9);
        }
    }
}

// Each tutorial points at its entry's button until the player can no longer follow it (too few gems, the
// hint ran 900 frames, the hero already owned), then at the top bar.
void CXGameUIBattleMiniShop::DrawActionHands(XDrawContext& c, CXGameUIScene& scene) {
    CXGameUIStage* stage = Stage();
    // Leaving here while a pop-up is open also holds the timers, so the 900 frames count just
    // those in which the hint can be seen.
    if (!stage || IsPopUpOpen()) return;
    const XGameIO* game = Game();
    const int64_t gems = game ? game->fGems : 0;
    const int s = scene.m_iSelectedID;
    int& target = stage->m_iStageHintTarget;
    int& timer = stage->m_iStageHintTimer;
    auto point = [&](int motion, const PVRTVec3& at) {
        VXSPRITE* hand = SceneSheet(18);
        Draw(hand, at, PVRTVec3(1, 1, 1), FreshDesc(motion, AnimatedFrame(hand, motion, m_iTick)));
    };
    // Ids outside 108 to 182 have no hero record and give false, so a hint for one of them ends by
    // its timer or by its own cost test.
    auto owned = [&](int id, bool bLevelled) {
        const XPlayerLevelIO* r = id >= 108 && id <= 182 ? UnitRecord(0, id - 108) : nullptr;
        return r && r->bOpen != 0 && (!bLevelled || r->fUnitLV > 0);
    };
    const PVRTVec3 bar(80, 45, 0);
    const PVRTVec3 right(c.pos.x + 60, c.pos.y, c.pos.z), left(c.pos.x - 60, c.pos.y, c.pos.z);
    switch (const int id = scene.m_iTutorialSceneID) {
    case 2004:
    case 2008: {
        const int entry = id == 2004 ? 189 : 265;
        const int64_t cost = id == 2004 ? 43 : 19;
        // 1 points at the entry, -1 points at the top bar and -2 ends the hint.
        int& state = scene.m_iTutorialHandState;
        if (state == 1 && s == entry) {
            point(3, right);
            c.action.iHandCost = cost;
            // Too few gems short-circuits the test and leaves the timer alone. The timer is then
            // set to 1 because the bar phase reuses it, which gives that hand 899 more draws.
            if (gems < cost || ++timer > 899) {
                state = -1;
                timer = 1;
            }
        } else if (state == -1) {
            point(3, bar);
            if (++timer >= 900) state = -2;
        }
        break;
    }
    case 2007:
        // While the target is selected this case just counts and draws no hand. It ends when the
        // hero is both owned and above level 0, as buying alone is not enough here.
        if (target > 0 && s == target) {
            if (++timer > 899 || owned(target, true)) target = -1;
        } else if (target == -1 || target == -2) {
            // -1 points at the top bar and -2 at a fixed spot on the screen; the timer wraps and
            // the hand stays.
            point(3, target == -1 ? bar : PVRTVec3(640, 470, 0));
            if (++timer >= 900) timer = 0;
        }
        break;
    case 2009:
        if (target > 0 && s == target) {
            point(4, left);
            if (++timer >= 900 || owned(target, true)) target = -1;
        } else if (target < 0) {
            point(3, bar);
        }
        break;
    default:
        // A target of 0 with the first-stage flag set stands for hero 108.
        if ((target > 0 && s == target) || (target == 0 && stage->m_bStageFirstHint != 0 && s == 108)) {
            const int hero = target > 0 ? target : 108;
            point(4, left);
            // Stat rows run one ahead of hero indices: hero 108 has index 0 and row 1. Without a
            // row the cost is 0, so the gem test can't end the hint.
            const XStatePlayer* row = minishop::StatRow(0, hero - 107);
            const int64_t cost =
                row ? GetBuyHeroCost(c_XGameBuyUnitCost, 0, row->fBuildMineral / 300, hero - 108) : 0;
            c.action.iHandCost = cost;
            if (gems < cost || ++timer > 899 || owned(hero, false)) target = -1;
        } else if (target < 0 && (s != 129 || target == -2)) {
            point(3, bar);
        }
        break;
    }
}
