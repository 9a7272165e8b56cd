// The use of a battle item, for both sides: defence placement, payment, the unit effects, the side effects
// and the use accounting, in this order. The enemy side is the player's table with its differences.
#include "ui/battle/CXGameUIItem.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "battle/objects/CXShoot.h"
#include "platform/Log.h"
#include "render/VXSPRITE.h"
#include "render/XStatePlayer.h"
#include "shell/CXMusic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/ItemAccess.h"
#include "ui/battle/ItemEffects.h"
#include "ui/battle/ItemUse.h"

#include <algorithm>
#include <cstring>

using namespace item_access;
using namespace item_fx;

namespace item_use {

namespace {

using Item = CXGameUIItem;

// The result can be null for a unit without a ride, so callers test it or hand it to Boost, which
// accepts null.
CXPlayer* Ride(CXPlayer* p) { return p->m_ppTarget[CXPlayer::ID_TARGET_BOX].As<CXPlayer>(); }
bool IsGrabbed(const CXPlayer* p) { return p->IsAnimationGrab() != 0 || p->m_bGrabAttack != 0; }
// A unit without a state player counts as having no attacks: rage then resets nothing, and the
// skill item falls back to a boost.
int AttackCount(const CXPlayer* p) { return p->m_pXStatePlayer ? p->m_pXStatePlayer->iAttackMax : 0; }

// The tick starts at 1 because 0 means no boost is running. A second call restarts the boost with
// the new length.
void Boost(CXPlayer* p, int length) {
    if (!p) return;
    p->m_iBoostTick = 1;
    p->m_iBoostLength = length;
}

void Emotion(CXPlayer* p, int kind, int frames) {
    // A running emotion is kept; a new one is dropped, not queued.
    if (p->m_bEmotion) return;
    p->m_iEmotion = kind;
    p->m_bEmotion = 1;
    p->m_iEmotionTick = frames;
}

void Sound(const XUse& u, int wave, float volume = -1.0f) {
    if (u.side.bTexts) CXMusic::OnPlayWave(wave, -1, 0, volume);
}

// ---- Payment ----

// Shield and freeze: the bubbles on one camp go, its frozen units thaw; then the opponent's counter item
// (271 shield, 272 freeze) decides a charged or a plain use.
bool PayCounter(XUse& u, int camp, int lobbyItem) {
    // The clean-up comes before the counter item is looked up, so it happens even when the
    // opponent has none.
    for (CXFx* b : EffectsNamed(41, camp))
        b->OnSendMessage(CXObj::MSG_REMOVE, b);
    for (CXFx* ice : EffectsNamed(42, camp))
        Thaw(ice);
    const int opponent = u.side.iSide == 0 ? 1 : 0;
    // The record is that of the opponent, not of the side using the item. An empty record, or a
    // count of 0, leaves the use plain.
    const XLobbyRecord r = LobbyRecord(opponent, lobbyItem);
    if (!r || r.Count() == 0) return true;
    // The value before the decrement decides. A charge of 2 becomes 1 and the use is charged; a
    // charge of 0 becomes -1, is set back to 0, and the use stays plain.
    const int before = r.Charge()--;
    if (before <= 0) {
        r.Charge() = 0;
        return true;
    }
    // ApplyShield and ApplyFreeze read this flag later, so payment has to run before the unit
    // pass.
    u.bCharged = true;
    if (u.side.iSide == 0) {
        r.Spend();
    } else if (CXGameUIStage* st = Stage()) {
        // The player's saved item is the counter: one of them is used up.
        st->ResetFactoryItemsResult(lobbyItem);
    }
    return true;
}

// A shield clears bubbles and ice from the user's own camp, while a freeze clears them from the
// opposing camp it is about to hit.
bool PayShield(XUse& u) { return PayCounter(u, u.side.iOwnGroup, 271); }
bool PayFreeze(XUse& u) { return PayCounter(u, u.side.iFoeGroup, 272); }

// The factory items 14 to 20: nothing while the opponent has no base; one lobby item spent.
bool PayFactory(XUse& u) {
    // Indexed by the distance from the first factory type, so the seven types must stay
    // consecutive and in this order. Type 16 gives index 2 and lobby item 273.
    static constexpr int c_iLobbyItem[7] = {269, 270, 273, 274, 275, 276, 277}; // types 14..20
    const int type = u.item.m_iType;
    // Returning false makes Use stop before any effect, and OnUsePlayer then does not count the
    // use.
    if (u.side.iSide == 0 && !u.foe) return false;
    const int id = c_iLobbyItem[type - Item::ID_TYPE_MINERALBOOSTER];
    if (u.side.iSide == 0) {
        // Only a factory item with a pick count of 0 costs a lobby item. Other uses skip the
        // payment but still return true and take effect.
        if (u.item.m_iSource == Item::ID_SOURCE_FACTORY && u.item.m_iPickCount == 0) {
            LobbyRecord(0, id).Spend();
            if (CXGameUIStage* st = Stage()) st->ResetFactoryItemsResult(id);
        }
        if (type == Item::ID_TYPE_STIMPACKS) plat::LogDebug("CXItem::ID_TYPE_STIMPACKS, %d, %d", 20, u.item.m_iSource);
        return true;
    }
    // On the enemy side, stimpacks with source 0 work without spending a record.
    if (type == Item::ID_TYPE_STIMPACKS && !u.item.m_iSource) return true;
    LobbyRecord(1, id).Spend();
    return true;
}

// ---- Unit effects: each returns whether the unit counts toward the pass's limit ----

bool ApplyHeal(XUse& u, CXPlayer* p) {
    // The power is a percentage of the maximum: 30 on a unit with 500 maximum HP adds 150. A ride
    // gets the same percentage of its own maximum.
    const double add = static_cast<double>(u.item.m_fPower) * static_cast<double>(p->m_fHPMax) * 0.01;
    p->m_fHP = ScaledHP(p->m_fHP, p->m_fHPMax, add, 1.0);
    if (CXPlayer* r = Ride(p)) r->m_fHP = ScaledHP(r->m_fHP, r->m_fHPMax, static_cast<double>(u.item.m_fPower) *
                                                                         static_cast<double>(r->m_fHPMax) * 0.01, 1.0);
    p->SetGlow(150);
    Refresh(p);
    if (u.side.bTexts && FloatText(p, 10, 24)) Sound(u, 55);
    MakeFx(FX_HEAL_ICON, p);
    return true;
}

bool ApplyRage(XUse& u, CXPlayer* p) {
    Boost(Ride(p), 450);
    Boost(p, 450);
    p->SetGlow(150);
    Refresh(p);
    // One reset per attack, with actions numbered from 10: a unit with three attacks resets 10, 11
    // and 12.
    for (int k = 0; k < AttackCount(p); ++k)
        p->ResetAttackAction(10 + k);
    if (u.side.bTexts) {
        CXGameUIItemManager* m = Manager();
        // The count is tested before it is raised, so counting from 0 the first five units show
        // the floating effect and its sound, and later ones are silent. Icon and aura below are
        // not limited.
        const bool show = !m || m->m_iFxCount <= 4;
        if (m) ++m->m_iFxCount;
        if (show)
            if (CXFx* f = MakeFx(FX_RAGE_FLOAT, p)) {
                f->m_vMoveDelta = PVRTVec3(0, -2, 0);
                CXMusic::OnPlayWave(36, -1, 0, -1.0f);
            }
    }
    MakeFx(FX_RAGE_ICON, p);
    MakeFx(FX_AURA, p);
    return true;
}

bool ApplyShield(XUse& u, CXPlayer* p) {
    // Units with a stimpack, a transformation or a shield already on are passed over and not
    // counted, which also prevents a second bubble on one unit.
    if (p->m_iStimpack != 0 || p->m_iTransformTick != 0 || p->m_bItemShield) return false;
    if (CXFx* b = MakeFx(FX_SHIELD_BUBBLE, p)) {
        const XBubbleSize s = BubbleSize(p->m_iType);
        b->m_vScale = PVRTVec3(b->m_vScale.x * s.vFactor.x, b->m_vScale.y * s.vFactor.y, b->m_vScale.z * s.vFactor.z);
        // Up is negative. With fUpH 0.5, a collision height of 200 and fExtra 10 the offset is
        // -110. The position is set at once as well, to match the offset.
        b->m_vLinkOffset.y = -s.fUpH * p->m_vCollide.y - s.fExtra;
        b->m_vTransform = p->m_vTransform + b->m_vLinkOffset;
    }
    if (u.bCharged) p->m_iShieldBreakCount = 1;
    p->m_bItemShield = 1;
    p->m_bGlow = 1;
    p->SetGlow(5);
    Refresh(p);
    if (u.side.bTexts && FloatText(p, 10, 29)) Sound(u, 62);
    if (CXGameUIItemManager* m = Manager()) (u.side.iSide == 0 ? m->m_bAutoItemPlayer : m->m_bAutoItemEnemy)[2] = 0;
    // The fan is created without a unit to follow, so its place is worked out from the ground
    // line, the unit's air height and its collision height.
    if (CXFx* fan = MakeFx(FX_ICE_FAN_SHIELD, nullptr))
        fan->m_vTransform = PVRTVec3(p->m_vTransform.x, CXPlayer::c_fGround - p->m_fAir - 150 - p->m_vCollide.y,
                                     p->m_vTransform.z + 0.1f);
    return true;
}

bool ApplySkill(XUse&, CXPlayer* p) {
    // Exactly one of three things happens: a ride is boosted in place of its rider, a unit with at
    // most one attack gets a long boost, and other units are told to use their skill.
    if (CXPlayer* r = Ride(p))
        Boost(r, 300);
    else if (AttackCount(p) <= 1)
        Boost(p, 900);
    else
        p->m_bSkillNow = 1;
    return true;
}

bool ApplyFreeze(XUse& u, CXPlayer* p) {
    if (!p->m_bEnable) return false;
    CXFx* ice = MakeFx(FX_ICE_BLOCK, p);
    // A charged freeze gives the target a hit guard and leaves its boost alone. A plain one moves
    // a running boost to its end, for example from tick 100 to 450 of 450.
    if (u.bCharged)
        p->m_iHitGuard = 1;
    else if (p->m_iBoostTick != 0)
        p->m_iBoostTick = p->m_iBoostLength;
    // Nothing is added and the factor is 0.8, for plain and charged uses alike.
    p->m_fHP = ScaledHP(p->m_fHP, p->m_fHPMax, 0, 0.8);
    p->m_bIced = 1;
    if (p->m_bItemShield) p->m_iShieldBreakCount = 2;
    if (p->m_iStimpack != 0) p->m_iStimpack = 358;
    if (CXFx* fan = MakeFx(FX_ICE_FAN_FREEZE, ice)) {
        fan->m_vLinkOffset = PVRTVec3(0, -(200 + p->m_vCollide.y) - p->m_fAir, 0.1f);
        fan->m_vTransform = PVRTVec3(p->m_vTransform.x, CXPlayer::c_fGround - p->m_fAir - 200 - p->m_vCollide.y,
                                     p->m_vTransform.z + 0.1f);
        // With an ice block present the offset is recomputed relative to the block, replacing the
        // one set above, so the fan keeps the place computed from the ground.
        if (ice) fan->m_vLinkOffset = fan->m_vTransform - ice->m_vTransform;
    }
    return true;
}

bool EligibleSpirit(const CXPlayer* p) {
    return !IsGrabbed(p) && CXGameUIStage::IsSpiritItemPlayer(p->m_iType) && !p->m_bConverted && !p->m_bSpirit;
}

bool ApplySpirit(XUse& u, CXPlayer* p) {
    if (p->m_iTransformType != 0 || p->m_bClone || !EligibleSpirit(p)) return false;
    // RunUnitPass raises iReached after each true result. Counting from 0, the first three
    // eligible units change; a fourth returns true here and is counted but left as it is.
    if (u.iReached >= 3) return true;
    p->m_bSpirit = 1;
    p->m_iHitWait = 0;
    Boost(p, 450);
    p->SetGlow(450);
    // The cast cuts the item level to a whole number, so 12.7 gives the unit level 12.
    p->m_fLV = static_cast<int64_t>(u.item.m_fLevel);
    Refresh(p);
    if (u.side.bTexts && FloatText(p, 10, 27)) Sound(u, 36);
    MakeFx(FX_AURA, p);
    // The spirit's face is the battle sheet of type 1 in the side's play-type list; without it the unit's own.
    if (CXFx* face = MakeFx(FX_SPIRIT_FACE, p)) {
        CXGameUIScene* scene = Scene();
        if (VXSPRITE* spirit = scene ? scene->SetLoadSpriteBattlePlayer(u.side.iSide, 1) : nullptr)
            face->SetXSprite(spirit, spirit->pBitmap);
        else
            face->SetXSprite(p->m_pXSprite, p->m_pBitmap);
        face->SetMotion(1); // the motion takes only on a sprite
    }
    return true;
}

bool ApplyClone(XUse& u, CXPlayer* p) {
    // Clones carry m_bClone, so a clone cannot be cloned again by a later use.
    if (IsGrabbed(p) || p->m_bSpirit || p->m_bClone || p->m_bConverted) return false;
    if (u.iReached >= 8) return true;
    Emotion(p, 2, 20);
    Refresh(p);
    if (u.side.bTexts && FloatText(p, 10, 28)) Sound(u, 59);
    const float back = p->IsFlip() ? -1.0f : 1.0f; // behind the unit
    if (CXFx* ghost = MakeFx(FX_GHOST, p)) {
        ghost->SetXSprite(p->m_pXSprite, p->m_pBitmap);
        ghost->SetMotion(1);
        // The ghost must stop following the unit, since the position and drift set next are its
        // own.
        ghost->SetFollowed(nullptr);
        ghost->m_vTransform = PVRTVec3(p->m_vTransform.x, CXPlayer::c_fGround, p->m_vTransform.z - 10);
        ghost->m_vMoveDelta = PVRTVec3(2 * back, 0, 0);
    }
    // A transformed unit is copied in its transformed type, not in the type it started with.
    const int type = p->m_iTransformType != 0 ? p->m_iTransformType : p->m_iType;
    auto* c = ObjCast<CXPlayer>(CXCreateObj::SetGroup(type, p->m_iGroup));
    // A failed creation still returns true, so the unit uses up one of the eight places.
    if (!c) return true;
    c->SetMotion(1);
    c->m_vTransform = PVRTVec3(p->m_vTransform.x + 40 * back, CXPlayer::c_fGround, p->m_vTransform.z - 10);
    c->SetFlip(p->IsFlip());
    c->SetLanding();
    // The play-type words, attack rates, clone flag and level are written after this reset so that
    // it cannot undo them.
    c->OnResetParam();
    std::memcpy(c->m_iPlayTypeWord, p->m_iPlayTypeWord, sizeof c->m_iPlayTypeWord);
    c->SetTargetBase();
    c->m_fAttackRate = c->m_fAttackRate2 = 0.5f;
    c->m_bClone = 1;
    c->m_fLV = p->m_fLV;
    Emotion(c, 2, 20);
    // The clone starts invisible and inactive, and its delay of 20 equals the length of the
    // emotion given to both units.
    c->m_iAppearDelay = 20;
    c->m_bVisible = c->m_bActive = 0;
    c->SetGlow(90);
    return true;
}

bool EligibleConvert(const CXPlayer* p) {
    // Converted units are refused, so a unit cannot be taken over twice, and masters cannot be
    // taken at all.
    return p->m_bEnable && !IsGrabbed(p) && !p->m_bSpirit && !p->m_bClone && !p->m_bConverted &&
           !p->IsPlayerTypeMaster();
}

bool ApplyConvert(XUse& u, CXPlayer* p) {
    if (!EligibleConvert(p)) return false;
    if (u.iReached >= 3) return true;
    if (u.side.bTexts && FloatText(p, 10, 31)) Sound(u, 56, 0.5f * EffectVolume());
    // Order matters: SetEliminate must see the unit with its old group, while SetTargetBase and
    // AddList further down must see the new one.
    if (CXObjManager* m = Objects()) m->SetEliminate(p);
    p->m_ppTarget[CXPlayer::ID_TARGET_TARGET].Reset();
    p->m_fAttackRate = -0.7f;
    p->m_iGroup = u.side.iOwnGroup;
    p->m_fHP = ScaledHP(p->m_fHP, p->m_fHPMax, 0, 0.3);
    p->SetTargetBase();
    p->SetGlow(180);
    Boost(p, 180);
    p->m_bBaseTarget = 1;
    p->m_bConverted = 1;
    p->m_iHitWait = 0;
    p->m_bGrabAttack = p->m_iGrabAttack = 0;
    p->m_bHoldWord = 0;
    // Ice from an earlier freeze is thawed, so the unit does not start frozen in its new camp.
    for (CXFx* ice : EffectsNamed(42, -1, p))
        Thaw(ice);
    p->m_iGuardTimer = 0;
    p->ResetAttackAction(p->GetMotion());
    Emotion(p, 4, 60);
    CXCreateObj::AddList(p, p->m_iType);
    if (CXFx* mark = MakeFx(FX_SURPRISE, p)) {
        // Flipped units get the mark at x + 50, others at x - 50, the opposite side from where
        // ApplyClone puts the copy.
        const float front = p->IsFlip() ? 1.0f : -1.0f;
        mark->SetFlip(!p->IsFlip());
        mark->m_vLinkOffset = PVRTVec3(50 * front, -185, -0.3f);
        mark->m_vTransform = p->m_vTransform + PVRTVec3(50 * front, -185, -0.3f);
        mark->SetFontTitle("!!");
    }
    return true;
}

// The unit pass of a type: which camp, and the step for each unit.
struct XUnitPass {
    int iType;
    bool bFoe;
    bool (*fnApply)(XUse&, CXPlayer*);
};
// A type without a row here has no unit pass and goes straight on to its side effect. Freeze and
// convert are the rows that work on the opposing camp.
const XUnitPass c_XUnitPasses[] = {
    {Item::ID_TYPE_HEAL, false, ApplyHeal},      {Item::ID_TYPE_RAGE, false, ApplyRage},
    {Item::ID_TYPE_SHIELD, false, ApplyShield},  {Item::ID_TYPE_SKILL, false, ApplySkill},
    {Item::ID_TYPE_FREEZE, true, ApplyFreeze},   {Item::ID_TYPE_SPIRIT, false, ApplySpirit},
    {Item::ID_TYPE_CLONE, false, ApplyClone},    {Item::ID_TYPE_CONVERT, true, ApplyConvert},
};

void RunUnitPass(XUse& u) {
    for (const XUnitPass& pass : c_XUnitPasses) {
        if (pass.iType != u.item.m_iType) continue;
        // Inactive units and units with 0 HP never reach the step function, so the steps do not
        // test for them. A false result leaves iReached unchanged.
        for (CXPlayer* p : Units(pass.bFoe ? u.side.iFoeGroup : u.side.iOwnGroup))
            if (!p->IsDeactive() && p->m_fHP != 0 && pass.fnApply(u, p)) ++u.iReached;
        // Freeze also marks the opposing camp's active shots, even when no unit was reached.
        if (u.item.m_iType == Item::ID_TYPE_FREEZE)
            if (CXObjManager* m = Objects())
                for (CXObj* o : m->m_listObj[u.side.iFoeShots])
                    if (auto* s = ObjCast<CXShoot>(o); s && !s->IsDeactive()) s->m_iItemsState = 5;
        return;
    }
}

} // namespace

namespace {

XLobbyRecord Record(int side, int id, bool defense) {
    XLobbyRecord r;
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int first = defense ? 296 : 259;
    // Ids start at 259 for factory items and at 296 for defence items, so factory id 271 is index
    // 12 and defence id 300 is index 4. A bad side, a bad id or missing parameters give an empty
    // record, which callers must be ready for.
    if (!params || side < 0 || side >= XGAME_PLAYER_SLOTS || id < first || id - first >= XGAME_PLAYER_UNITS) return r;
    // The record points into the shared parameters, so a change made through it alters the stored
    // item itself.
    r.pItem = defense ? &params->m_XDefenseItems[side][id - first] : &params->m_XFactoryItems[side][id - first];
    return r;
}

} // namespace

XLobbyRecord LobbyRecord(int side, int id) { return Record(side, id, false); }
XLobbyRecord DefenseRecord(int side, int id) { return Record(side, id, true); }

float EffectVolume() {
    const CXMusic* m = CXMusic::ms_pSingleton;
    // Without a music object the volume counts as full, so scaled volumes such as the one in
    // ApplyConvert stay usable.
    return m ? m->m_fVolumeFx : 1.0f;
}

bool Use(CXGameUIItem& item, const XSide& side, int r1, int r2) {
    XUse u{side, item, r1, r2};
    // Both bases are looked up before payment because PayFactory refuses the player's use when the
    // opponent has none.
    u.own = FirstBase(side.iOwnBases);
    u.foe = FirstBase(side.iFoeBases);
    const int type = item.m_iType;
    // Defence items end here: they skip the payments, the unit pass and the side effect, and count
    // as used.
    if (type >= Item::ID_TYPE_DEFENSE01 && type <= Item::ID_TYPE_DEFENSE06) {
        PlaceDefense(u);
        return true;
    }
    if (type == Item::ID_TYPE_SHIELD) PayShield(u);
    if (type == Item::ID_TYPE_FREEZE) PayFreeze(u);
    // The only payment that can refuse. It stands before the passes so that a refused use changes
    // no unit.
    if (type >= Item::ID_TYPE_MINERALBOOSTER && type <= Item::ID_TYPE_STIMPACKS && !PayFactory(u)) return false;
    RunUnitPass(u);
    // The side effect has the last word on whether the callers count the use, even if units were
    // already changed.
    return RunSideEffect(u);
}

} // namespace item_use

void CXGameUIItem::OnUsePlayer(int r1, int r2) {
    if (item_use::Use(*this, item_fx::PlayerSide(), r1, r2)) CountUse();
}

// The enemy has no values to pass for r1 and r2 and sends zeros; otherwise both sides run the same
// code and differ by the XSide they hand over.
void CXGameUIItem::OnUseEnemy() {
    if (item_use::Use(*this, item_fx::EnemySide(), 0, 0)) CountUse();
}
