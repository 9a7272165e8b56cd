// The enemy side's base button (base levels and the one mineral item), an automatic opponent's deck
// button, and the base skill buttons (attacks 10 and 11, the base move).
#include "ui/battle/CXGameUIBattleCreateButton_Enemy.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXFx.h"
#include "platform/Log.h"
#include "constants/LayoutConstants.h"
#include "render/CXRenderCamera.h"
#include "render/XStatePlayer.h"
#include "shell/CXGames.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIItem.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIScene.h"

#include <cmath>

namespace enemy_move {

namespace {

using Button = CXGameUIBattleCreateButton;

constexpr int c_iItemShield = 3;  // ID_TYPE_SHIELD
constexpr int c_iItemMineral = 6; // ID_TYPE_MINERAL
constexpr int c_iTroopBoxNameID = 145; // "BoxItem_Troops01"
constexpr int c_iMineralWindow = 450;

// Both threat tests are false when the base is not a CXBox, so such a base never reacts to a
// threat.
bool ThreatA(const XEnemyMove& m) { return m.box && m.box->m_bThreatA; }
bool ThreatB(const XEnemyMove& m) { return m.box && m.box->m_bThreatB; }

int PlayerShieldItems(const XEnemyMove& m) {
    const CXGameUIItemManager* items = m.scene.m_pXGameUIItemManager;
    int n = 0;
    if (items)
        for (const CXGameUIItem* i : items->m_listItem[0])
            if (i && i->m_iType == c_iItemShield) ++n;
    return n;
}

// The enemy's one mineral item of an ordinary battle.
void CreateMineralItem(XEnemyMove& m) {
    // m_iWindowTick is 0 while an item may be made. Creation sets it to 1; it then counts up once
    // per call to 449 and drops to 0 on the next, so calls in between return early.
    Button& b = m.b;
    if (b.m_iWindowTick != 0 && ++b.m_iWindowTick > c_iMineralWindow - 1) b.m_iWindowTick = 0;
    CXGameUIItemManager* items = m.scene.m_pXGameUIItemManager;
    // The manager's flag is set on creation and blocks another item while it stays set, even when
    // the window has run out.
    if (b.m_iWindowTick != 0 || b.m_iTick < c_iMineralWindow || !items || items->m_bCreateEnemyMineral) return;
    // The halving is an integer division: against 7 enemy units the player needs more than 3, so
    // the item comes from 4 units on.
    if (m.scene.m_XBattleGAS[ID_GROUP_BASE_PLAYER01].iUnitTotal <= m.G.iUnitTotal / 2) return;
    items->m_bCreateEnemyMineral = 1;
    auto* item = new CXGameUIItem();
    item->m_iType = c_iItemMineral;
    item->m_iSide = ID_GROUP_BASE_ENEMY01;
    item->m_fPower = 50;
    items->AppendItem(item);
    b.m_iWindowTick = 1;
    plat::LogDebug("CXGameUIItemManager::ID_COUNTITEM_MINERAL, Create");
}

// Motion 1 is the only one that counts as at rest. A base still playing attack motion 10 or 11 is
// therefore moving too, which keeps FireSkill and MoveBaseSkill from cutting into each other.
// Without a box the answer is false.
bool IsMoving(const CXPlayer& base, const CXBox* box) {
    return box && (box->m_bMoveForward || box->m_bMoveBack || box->m_fMoveHeight != 0 || base.GetMotion() != 1);
}

// A troop box in the air within the reach of attack 10 takes the threat away.
bool TroopBoxInReach(const XEnemyMove& m, float reach) {
    // Boxes are recognised by the id of their name and looked for in three object groups. Only the
    // horizontal distance to the base counts, and a box on the ground is passed over. m.B must be
    // set, as OnMoveEnemy ensures.
    const CXObjManager* objects = m.objects;
    CXGameUISingletons* names = CXGameUISingletons::ms_pSingleton;
    if (!objects || !names) return false;
    for (int g : {7, 10, 13}) {
        for (CXObj* o : objects->m_listObj[g]) {
            auto* p = ObjCast<CXPlayer>(o);
            if (!p || names->GetObjectNameID(p->m_szName) != c_iTroopBoxNameID) continue;
            if (std::fabs(p->m_vTransform.x - m.B->m_vTransform.x) < reach && p->IsJumpingAir(0)) return true;
        }
    }
    return false;
}

// The attack of skill 0 or 1, or null when the base lacks it.
const XAttack* SkillAttack(const CXPlayer& base, int skill) {
    const XStatePlayer* row = base.m_pXStatePlayer;
    // iAttackMax is a count, so skill 1 needs at least 2. An attack with no power or no rate is
    // treated as absent.
    if (!row || row->iAttackMax < skill + 1) return nullptr;
    const XAttack* a = row->GetAttack(skill);
    return a && a->fAP != 0 && a->fRate != 0 ? a : nullptr;
}

// Works out a wish to fire, f, from the threats, lets the partner base force it and a troop box
// cancel it, and then applies the tests that can still stop it. Only a call that gets through all
// of them sets the motion and returns Produced.
EStep FireSkill(XEnemyMove& m, int skill) {
    CXBox* box = m.box;
    if (!box || box->m_bSkillLock) return EStep::Stop;
    if (!SkillAttack(*m.B, skill)) return EStep::Stop;
    bool f = skill == 0 ? ThreatA(m) : ThreatB(m);
    // The first and second enemy bases are each other's partner; another side has none. A linked
    // partner with a link count of 3 or more forces the skill even without a threat.
    const int partnerSide = m.side == ID_GROUP_BASE_ENEMY02 ? ID_GROUP_BASE_ENEMY01
                            : m.side == ID_GROUP_BASE_ENEMY01 ? ID_GROUP_BASE_ENEMY02
                                                              : -1;
    if (partnerSide >= 0)
        if (const auto* partner = ObjCast<const CXBox>(m.scene.m_pBattleBase.Get(partnerSide)))
            if (partner->m_bLinked && partner->m_iLinkCount > 2) f = true;
    const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    // Play type 2 ignores troop boxes. For the others the reach is that of attack 0, whichever
    // skill is being fired.
    if ((!types || types->GetPlayType(m.side) != 2)) {
        const XAttack* a10 = SkillAttack(*m.B, 0);
        if (a10 && TroopBoxInReach(m, a10->fMaxDist)) f = false;
    }
    if (!f || m.scene.m_XBattleGAS[ID_GROUP_BASE_PLAYER01].m_iFrameWord) return EStep::Stop;
    // Above 80 % health each player shield item gets its own 93 % chance to stop the skill. With
    // two shields about 0.5 % of the tries get past (0.07 * 0.07); at 80 % or below shields are
    // ignored.
    if (static_cast<double>(m.B->m_fHP) > 0.8 * static_cast<double>(m.B->m_fHPMax))
        for (int n = PlayerShieldItems(m); n > 0; --n)
            if (Chance(93)) return EStep::Stop;
    if (IsMoving(*m.B, box)) return EStep::Stop;
    m.B->SetMotion(skill == 0 ? 10 : 11);
    box->m_bSkillFired = 1;
    return EStep::Produced;
}

// Whether a skill button of the side with that skill number matches the test.
template <class Test> bool AnySkillButton(const XEnemyMove& m, int skill, Test test) {
    for (const Button* o : m.scene.m_vBattleCreateEnemy)
        if (o && o->m_iTypeBase == m.side && o->m_iType == Button::ID_TYPE_SKILL && o->m_iID == skill && test(*o))
            return true;
    return false;
}

// Looser than SkillAttack: only the rate has to be non-zero, and the attack power is not looked
// at.
bool AttackWord10(const CXPlayer& base, int skill) {
    const XStatePlayer* row = base.m_pXStatePlayer;
    const XAttack* a = row && row->iAttackMax > skill ? row->GetAttack(skill) : nullptr;
    return a && a->fRate != 0;
}

// The opponent's decision to move its base at all (skill 2).
EStep DecideMove(XEnemyMove& m, float x, float x0, float rng) {
    const CXGameUIPlayType* types = CXGameUIPlayType::ms_pSingleton;
    const int pt = types ? types->GetPlayType(m.side) : 0;
    const CXPlayer& B = *m.B;
    const double hp = static_cast<double>(B.m_fHP), full = static_cast<double>(B.m_fHPMax);
    if (x >= x0) {
        bool check = false;
        // Play type 2 gives up half the time. Under threat A, half of the remaining tries set
        // check and so skip the unit and health test below.
        if (pt == 2) {
            if (Chance(50)) return EStep::Stop;
            check = Chance(50) && ThreatA(m);
        }
        if (!check) {
            const int enemies = static_cast<int>(LiveEnemyUnits(m).size());
            const int players = static_cast<int>(LivePlayerUnits(m).size());
            // Leaving the start without check needs threat A, at least three live units on both
            // sides and at least half health.
            if (!(ThreatA(m) && enemies >= 3 && players >= 3 && hp >= 0.5 * full)) return EStep::Stop;
        }
        if (PlayerShieldItems(m) > 0) return EStep::Stop;
        // The base does not set out while a skill 1 button of its side is still charging.
        if (AttackWord10(B, 1) && AnySkillButton(m, 1, [](const Button& o) { return o.m_XCoolTime.fHP < o.m_XCoolTime.fFullHP; }))
            return EStep::Stop;
        return EStep::Next;
    }
    if (x <= x0 - rng) {
        bool check = false;
        if (pt == 2) {
            if (Chance(50)) return EStep::Stop;
            check = Chance(50) && ThreatA(m);
        } else {
            check = ThreatA(m) && hp < 0.3 * full;
        }
        // Without check, returning needs threat B, and then either threat A as well or health at
        // 70 % or less. At 80 % health with threat B alone, the base stays.
        if (!check && (!ThreatB(m) || (!ThreatA(m) && hp > 0.7 * full))) return EStep::Stop;
        // With no player shields and a fully charged skill 0 button, the base stays forward.
        if (PlayerShieldItems(m) == 0 && AttackWord10(B, 0) &&
            AnySkillButton(m, 0, [](const Button& o) { return o.m_XCoolTime.fFullHP <= o.m_XCoolTime.fHP; }))
            return EStep::Stop;
    }
    return EStep::Next;
}

void FollowBase(XEnemyMove& m) {
    CXRenderCamera* camera = CXGames::GetRenderCamera();
    if (!camera) return;
    if (auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619))) {
        // The object copies the old target's place, with the camera's own x, so this has to happen
        // before SetCamera switches the target to the base.
        if (CXObj* target = camera->m_pTarget.Get()) fx->m_vTransform = target->m_vTransform;
        fx->m_vTransform.x = camera->m_vPos.x;
        fx->SetName("Fx_ID_VIRTUAL_CAMERA");
        // Its timing pair (60, 30): it takes the camera at tick 60 and holds 30; it ends itself.
        fx->m_iDeleteTick = 0;
        fx->m_bHoldLastFrame = 1;
        fx->m_bDeactive = 0;
        fx->m_iJumpCount = 60;
        fx->m_iJumpCountMax = 30;
    }
    // Skipped when the camera is already on the base, so its zoom is not reset again.
    if (camera->m_pTarget.Get() != m.B) {
        camera->SetCamera(m.B);
        camera->ResetCamZoom();
        camera->OnMoveCamera();
    }
    // Hold and lock keep the camera on the moving base (the map camera rests meanwhile).
    camera->m_iHoldTick = 1;
    camera->m_iLockTick = 1;
}

EStep MoveBaseSkill(XEnemyMove& m) {
    CXBox* box = m.box;
    if (!box) return EStep::Stop;
    const float x = m.B->m_vTransform.x, x0 = m.B->m_vTransformInit.x, rng = box->m_fMoveDistance;
    if (m.opponent && IsSideEnemy(m.side))
        if (EStep e = DecideMove(m, x, x0, rng); e != EStep::Next) return e;
    if (IsMoving(*m.B, box)) return EStep::Stop;
    bool started = false;
    // An unflipped base moves between x0 and x0 + rng. With a start of 1000 and a distance of 300
    // it goes forward from 1000 and back from 1300; at 1150 no move starts. The flipped branch
    // mirrors this with x0 - rng.
    if (!m.B->IsFlip()) {
        if (x <= x0) {
            box->m_bMoveForward = 1;
            started = true;
        } else if (x >= x0 + rng) {
            box->m_bMoveBack = 1;
            started = true;
        }
    } else {
        plat::LogDebug("((CXBox*)pBase)->m_vTransformInit.x, %.2f, %.2f, %.2f, ", x, x0, x0 - rng);
        if (x >= x0) {
            box->m_bMoveForward = 1;
            started = true;
        } else if (!(x > x0 - rng)) {
            box->m_bMoveBack = 1;
            started = true;
        }
    }
    const bool noQuestBoss = !m.world || m.world->iBossTypeID == 0;
    // The camera follows only a move fired by an event, on the first enemy side, with no quest
    // boss set and the base's focus flag on.
    if (started && m.side == ID_GROUP_BASE_ENEMY01 && m.F && noQuestBoss && box->m_bCameraFocus) FollowBase(m);
    return EStep::Produced;
}

} // namespace

EStep GateBase(XEnemyMove& m) {
    Button& b = m.b;
    if (m.G.IsHalted()) return EStep::Stop;
    // The level limit is the stage's level for this side plus 4, or just 4 without a stage: level
    // 3 gives 7 before the mode change. Button and box get the same truncated value, and MoveBase
    // compares against both.
    float lv = m.stage ? static_cast<float>(m.stage->m_XSideStat[m.side][0].fLV) + 4 : 4;
    m.scene.GetChangedModeLV(lv, 0.1f);
    b.m_iBaseLVMax = static_cast<int>(lv);
    if (m.box) m.box->m_iBoxLevelMax = static_cast<int>(lv);
    // For an opponent, go asks for an upgrade while its best unit is far from ready and its store
    // is full: with a full charge of 300, a charge below 210 qualifies.
    if (m.opponent) m.go = m.Q.fBestFullHP != 0 && m.Q.fBestHP < 0.7f * m.Q.fBestFullHP && m.Amount() >= m.Capacity();
    // Automatic upgrades run on every eighth tick, with tick 0 left out: a count of 3 is used up
    // at ticks 8, 16 and 24, and the end flag is then set. Returning Stop keeps the ordinary
    // charge and price path out while they run.
    if (b.m_iAutoUpgrade > 0) {
        m.G.m_bGASStop = 1;
        if (b.m_iTick != 0 && b.m_iAutoUpgradeEnd == 0 && b.m_iTick % 8 == 0) {
            b.SetUpgradeBaseLV(m.B, m.G);
            if (--b.m_iAutoUpgrade == 0) b.m_iAutoUpgradeEnd = 1;
        }
        return EStep::Stop;
    }
    if (!m.opponent) CreateMineralItem(m);
    return EStep::Next;
}

EStep MoveBase(XEnemyMove& m) {
    Button& b = m.b;
    const XBattlePlayType& pt = m.profile;
    if (!m.opponent) {
        if (Chance(pt.fBaseUpSkipRate)) return EStep::Stop;
    } else if (IsSideEnemy(m.side)) {
        const float c = RowPrice(0, pt.iBaseUpUnitRow);
        bool r0 = false;
        // r0 is the wish to upgrade, and the order of its tests matters. The first chance needs
        // capacity above the reference price, the second can force the wish, and the third can
        // drop it. The minimum-capacity test after this block can set it again.
        if (m.scene.m_XBattleGAS[ID_GROUP_BASE_PLAYER01].m_fGASMax >= c) {
            r0 = m.Capacity() > c && Chance(pt.fBaseUpRichChance);
            if (Chance(pt.fBaseUpForceChance)) r0 = true;
            if (m.Q.fBestAPAllGAS <= m.Capacity() && (Chance(pt.fBaseUpDropChance) || ThreatA(m))) r0 = false;
        }
        if (b.m_fBattleGASMin != 0 && m.Capacity() < b.m_fBattleGASMin * pt.fBaseUpMinGASRate) r0 = true;
        // Either r0, go, or a full store with levels left in the box skips the random refusals in
        // the else branch.
        const bool roomAndFull = m.box && m.box->m_iBoxLevel < m.box->m_iBoxLevelMax && m.Amount() >= m.Capacity();
        if (r0 || m.go || roomAndFull) {
            const bool danger = pt.fBaseHPRatio != 0 &&
                                static_cast<double>(m.B->m_fHP) < pt.fBaseHPRatio * static_cast<double>(m.B->m_fHPMax);
            if (danger && ThreatA(m)) return EStep::Stop;
        } else {
            // Two separate draws: rates of 50 and 50 would let only a quarter of the tries
            // through.
            if (Chance(pt.fBaseUpSkipRate)) return EStep::Stop;
            if (Chance(pt.fBaseUpSkipRateAI)) return EStep::Stop;
        }
    }
    if (ThreatA(m) || b.m_iBaseLV >= b.m_iBaseLVMax) return EStep::Stop;
    if (m.box)
        for (int gate : {m.box->m_iGate1, m.box->m_iGate2, m.box->m_iGate3})
            if (gate != 0 && static_cast<float>(gate) < pt.fBaseUpGateLimit) return EStep::Stop;
    if (m.Ordinary() && m.side == ID_GROUP_BASE_ENEMY01 && m.scene.m_bEnemyBaseHold) return EStep::Stop;
    // The price in m.P was read before this call, so the write-back subtracts the cost of the
    // level that has just been left.
    b.SetUpgradeBaseLV(m.B, m.G);
    return EStep::Produced;
}

EStep MoveDeck(XEnemyMove& m) {
    Button& b = m.b;
    if (Chance(10)) return EStep::Stop;
    if (b.m_iID == 0 || !b.m_bReady || b.m_iHoldTimer != 0) return EStep::Stop;
    // On a deck button m_iBaseLV counts the units made. With a maximum of 5, the call that finds 4
    // still makes its unit, but resets the count and starts the hold timer, which blocks the
    // following calls.
    const int old = b.m_iBaseLV++;
    if (old >= b.m_iBaseLVMax - 1) {
        b.m_iBaseLV = 0;
        b.m_iHoldTimer = 1;
    }
    // The enemy camp's group: the factory's own group would put hero and zombie ids on the player side.
    auto* u = ObjCast<CXPlayer>(CXCreateObj::SetGroup(b.m_iID, 9));
    if (!u) return EStep::Produced;
    const CXObj* base1 = m.scene.m_pBattleBase.Get(ID_GROUP_BASE_ENEMY01);
    u->SetMotion(1);
    if (base1) {
        u->m_vTransform.x = base1->m_vTransform.x;
        u->m_vTransform.y = base1->m_vTransform.y;
    }
    // The depth is 600 plus the band's start plus a random whole number below the band's size, so
    // units do not all stand on one line.
    u->m_vTransform.z = 600 + c_vBattleBand.x + static_cast<float>(RandMod(static_cast<int>(c_vBattleBand.y)));
    SetEnemyFacing(*u, m.side);
    u->m_fRotate = 180;
    // A flying unit drops the half turn and takes its height from its own value: m_fAir = 200
    // gives y = 1528.
    if (u->m_fAir != 0) {
        u->m_fRotate = 0;
        u->m_vTransform.y = 1728 - u->m_fAir;
    }
    u->SetLanding();
    u->OnResetParam();
    CXObj* target = m.scene.m_pBattleBase.Get(ID_GROUP_BASE_PLAYER01);
    // The target is set after OnResetParam, so the reset cannot overwrite it. It is left alone
    // when the player's base is dead.
    if (IsBaseAlive(target)) u->m_ppTarget[CXPlayer::ID_TARGET_TARGET] = target;
    ++m.scene.m_iEnemyMade;
    return EStep::Produced;
}

EStep GateSkill(XEnemyMove& m) {
    Button& b = m.b;
    if (!b.m_bEnable || m.G.IsHalted()) return EStep::Stop;
    // In mode 0 the base move starts only when an event fires it.
    if (b.m_iID == 2 && m.mode == 0 && !m.F) return EStep::Stop;
    // The request is used up here, while m.F keeps it for the rest of this call. One event
    // therefore gives one try, even if MoveSkill then stops.
    if (m.F) b.m_bFireNow = 0;
    return EStep::Next;
}

EStep MoveSkill(XEnemyMove& m) {
    Button& b = m.b;
    const XBattlePlayType& pt = m.profile;
    const int skill = b.m_iID;
    if (m.opponent) {
        // Lists the other two enemy bases: 3 and 5 for the first side, 1 and 3 for the third,
        // otherwise 1 and 5.
        const int others[2] = {m.side == ID_GROUP_BASE_ENEMY01 ? 3 : 1, m.side == ID_GROUP_BASE_ENEMY03 ? 3 : 5};
        for (int s : others) {
            const auto* o = ObjCast<const CXPlayer>(m.scene.m_pBattleBase.Get(s));
            if (!o || o->m_fHP <= 0) continue;
            // A living neighbour in motion 10, the one FireSkill sets for skill 0, blocks every
            // skill here. Otherwise each living neighbour brings its own skip draw, so two of them
            // at 50 % leave a quarter of the tries.
            if (o->GetMotion() == 10) return EStep::Stop;
            if (skill == 0 || skill == 1) {
                if (Chance(pt.fSkillOtherSkipRate)) return EStep::Stop;
            } else if (skill == 2 && Chance(pt.fMoveOtherSkipRate)) {
                return EStep::Stop;
            }
        }
    }
    if (!m.F && Chance(pt.fSkillSkipRate)) return EStep::Stop;
    if (!m.B) return EStep::Stop;
    if (skill == 0 || skill == 1) return FireSkill(m, skill);
    if (skill == 2) return MoveBaseSkill(m);
    // A skill number other than 0, 1 or 2 does nothing itself, but still counts as produced and
    // restarts the cool-time.
    return EStep::Produced;
}

} // namespace enemy_move
