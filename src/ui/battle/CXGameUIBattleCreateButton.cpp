/*
 * Advances one production button a frame at a time and applies base level changes to its side's
 * economy. OnTransform runs the production step first and the timers and charging second, so
 * production sees the charge left by the frame before. Charging and level changes work on the side
 * records of the running scene, which buttons share, while the charge itself lives in the button's
 * m_XCoolTime and is written back clamped. Without a scene, a live base or a valid side the charge
 * stands still, but the plain counters go on.
 */
#include "ui/battle/CXGameUIBattleCreateButton.h"

#include "battle/core/CXPlayer.h"
#include "battle/objects/CXBox.h"
#include "platform/Log.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystems.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/CreateButtonAccess.h"
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXGameUIParams.h"
#include "shell/CXSystemBasic.h"

#include <algorithm>

namespace {

using create_button::RunFlash;
using create_button::RunTimer;

constexpr int c_iBaseLVCap = 1000;
// Near 1e8 a float moves in steps of 8, so smaller additions would be lost there anyway.
constexpr float c_fBaseCap = 1e8f;

// The result points into the scene's own array, so fetch it again when needed and don't keep it
// past the scene. Null means no host, no scene or a side outside the array.
XBattleGAS* SideRecord(int side) {
    const CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXGameUIScene* scene = host ? host->GetScene() : nullptr;
    if (!scene || side < 0 || side >= ID_GROUP_BASE_COUNT) return nullptr;
    return &scene->m_XBattleGAS[side];
}

// The base object keeps its level in its box level word (the death rewards read the actor's copy).
void SetBaseObjectLV(CXObj* base, int level) {
    // Two separate tests, not an else: a base can be both a box and a player, and then both words
    // must agree.
    if (auto* box = ObjCast<CXBox>(base)) box->m_iBoxLevel = level;
    if (auto* player = ObjCast<CXPlayer>(base)) player->m_bBoxLevel = level;
}

} // namespace

CXGameUIBattleCreateButton::CXGameUIBattleCreateButton() {
    m_XCoolTimeSaved = m_XCoolTime;
    m_pTouch = new int[9]{};
}

CXGameUIBattleCreateButton::~CXGameUIBattleCreateButton() {
    // m_pLimitFade may still be null here because OnMove allocates it later; delete[] accepts
    // that.
    delete[] m_pTouch;
    delete[] m_pLimitFade;
}

void CXGameUIBattleCreateButton::SetUpgradeBaseLV(CXObj* base) {
    if (XBattleGAS* side = SideRecord(m_iTypeBase)) SetUpgradeBaseLV(base, *side);
}

void CXGameUIBattleCreateButton::SetDowngradeBaseLV(CXObj* base) {
    if (XBattleGAS* side = SideRecord(m_iTypeBase)) SetDowngradeBaseLV(base, *side);
}

// Capacity and price grow by the new level times their step, so each level adds more than the
// last: reaching level 3 with a capacity step of 50 adds 150. The rate compounds while its growth
// shrinks: with m_fRateAdd 0.2 a rate of 1 becomes 1.2, the next growth is 0.19 and the rate after
// that 1.428.
void CXGameUIBattleCreateButton::SetUpgradeBaseLV(CXObj* base, XBattleGAS& side) {
    const int level = ++m_iBaseLV;
    SetBaseObjectLV(base, level);
    const float L = static_cast<float>(level);
    side.m_fGASMax += L * m_fCapacityStep;
    side.m_fGASRate *= 1 + m_fRateAdd;
    m_fBattleGAS += L * m_fPriceStep;
    m_fRateAdd *= 0.95f;
    plat::LogDebug("m_fRateAdd, %d, %d, %.2f, %.5f,", m_iTypeBase, level + 1, side.m_fGASRate, m_fRateAdd);
    // The steps above used the uncapped level.
    m_iBaseLV = std::min(m_iBaseLV, c_iBaseLVCap);
    m_fBattleGAS = std::min(m_fBattleGAS, c_fBaseCap);
    side.m_fGASMax = std::min(side.m_fGASMax, c_fBaseCap);
}

void CXGameUIBattleCreateButton::SetDowngradeBaseLV(CXObj* base, XBattleGAS& side) {
    const int level = m_iBaseLV > 0 ? m_iBaseLV - 1 : 0;
    m_iBaseLV = level;
    SetBaseObjectLV(base, level);
    const float L = static_cast<float>(level);
    // The floors of 300, 0.2 and 100 keep repeated downgrades from driving capacity, rate or price
    // to zero or below.
    side.m_fGASMax = std::max(side.m_fGASMax - L * m_fCapacityStep, 300.0f);
    side.m_fGASRate = std::max(side.m_fGASRate - m_fRateAdd, 0.2f);
    m_fBattleGAS = std::max(m_fBattleGAS - L * m_fPriceStep, 100.0f);
}

void CXGameUIBattleCreateButton::OnTransform() {
    OnMove();
    OnCheck();
}

void CXGameUIBattleCreateButton::OnRender2D() { OnDraw(); }

void CXGameUIBattleCreateButton::OnDraw() {
    // Allied sides 2 and 4 share the player's production step but are not drawn.
    if (m_bDraw && m_iTypeBase == ID_GROUP_BASE_PLAYER01) OnDrawPlayer();
}

void CXGameUIBattleCreateButton::OnMove() {
    // Allocated here because the type is not yet known in the constructor, and before the active
    // test so that OnCheck can run the fades of an inactive button too.
    if ((m_iType == ID_TYPE_UNIT || m_iType == ID_TYPE_STAGE) && !m_pLimitFade) m_pLimitFade = new int[4]{};
    // An inactive button stops producing, yet OnCheck still runs its timers and charge.
    if (!m_bActive || m_iTypeBase < 0 || m_iTypeBase >= ID_GROUP_BASE_COUNT) return;
    if (IsSidePlayer(m_iTypeBase))
        OnMovePlayer();
    else
        OnMoveEnemy();
    // The timed kinds run in addition to the side's step above, not instead of it.
    if (m_iType == ID_TYPE_PRODUCT)
        OnMoveProduct();
    else if (m_iType == ID_TYPE_GAMEPLAY)
        OnMoveGamePlay();
}

void CXGameUIBattleCreateButton::OnCheck() {
    if (m_iSlideTick != 0) ++m_iSlideTick;
    RunTimer(m_iFireTimer, m_iFireTimerLimit);
    // A side outside 0..5 has no entry: only the counters run.
    XBattleGAS* side = create_button::Side(m_iTypeBase);
    // A halted side freezes charge, flashes and m_iTick; the slide counter and fire timer above
    // have already advanced.
    if (side && side->IsHalted()) return;
    const bool producer = m_iType == ID_TYPE_UNIT || m_iType == ID_TYPE_STAGE;
    if (side) {
        if (IsSidePlayer(m_iTypeBase))
            OnCheckPlayer();
        else
            OnCheckEnemy();
        if (producer) {
            // Allies follow their camp's first side: a button of side 4 reads side 0, one of side
            // 5 reads side 1.
            const XBattleGAS* camp = create_button::Side(IsSidePlayer(m_iTypeBase) ? 0 : 1);
            if (camp && camp->m_iCoolingTick == 0)
                m_iBoosterCount = 0;
            else if (camp)
                m_bBooster = 0;
        }
    }
    RunFlash(m_iFlashNoGAS);
    if (producer) {
        for (int* flash : {&m_iFlashA, &m_iFlashB}) {
            if (*flash == 1) create_button::PlaySound(56, 0.5f);
            RunFlash(*flash);
        }
        if (m_iFlash != 0) {
            // The old value is compared, so a flash started at 1 with limit 30 lasts 30 frames.
            // The limit then returns to 30, so a special length serves one flash.
            const int old = m_iFlash++;
            if (old >= m_iFlashLimit) {
                m_iFlash = 0;
                m_iFlashLimit = 30;
            }
        }
        if (int* f = m_pLimitFade) {
            // A counter of 0 is off. Once started it climbs to 15 and parks there, so f[0] is set
            // to 1 again every frame until f[1] is cleared; f[3] holds f[2] at 0 the same way.
            if (f[1] != 0 && ++f[1] >= 15) {
                f[0] = 1;
                f[1] = 15;
            }
            if (f[3] != 0 && ++f[3] >= 15) {
                f[2] = 0;
                f[3] = 15;
            }
        }
    }
    ++m_iTick;
    if (m_iAutoUpgradeEnd != 0 && side) {
        m_iAutoUpgrade = 1;
        // Started at 1, this closes on its eighth pass, drops the upgrade flag and lets the side's
        // income run again.
        if (m_iAutoUpgradeEnd++ >= 8) {
            m_iAutoUpgradeEnd = 0;
            m_iAutoUpgrade = 0;
            side->m_bGASStop = 0;
        }
    }
    OnCheckStageSpeedUp();
}

// Enemy stage producers of modes 0 and 3 speed up while the player's army is full or ahead.
void CXGameUIBattleCreateButton::OnCheckStageSpeedUp() {
    const int mode = create_button::GameMode();
    if ((mode != 0 && mode != 3) || m_iType != ID_TYPE_STAGE || m_iID < 106) return;
    const XBattleWorld* w = create_button::World();
    const XBattleGAS* p = create_button::Side(0);
    const XBattleGAS* e = create_button::Side(1);
    if (!w || !p || !e || w->fFrontLine == 0 || p->m_iUnitMax == 0) return;
    const bool full = p->iUnitTotal >= p->m_iUnitMax;
    const bool ahead = p->iUnitTotal > e->m_iUnitMax / 2 && p->iUnitTotal > e->iUnitTotal;
    // A second step in the same frame: m_iTick gains 2 instead of 1, so ticks such as m_iEndTick
    // are reached in half the frames. With an enemy limit of 20, 11 player units against 8 count
    // as ahead.
    if (full || ahead || p->m_bUnitAdvance) ++m_iTick;
}

void CXGameUIBattleCreateButton::OnCheckPlayer() {
    CXGameUIScene* scene = create_button::Scene();
    if (!create_button::LiveBase(m_iTypeBase) || !scene) return;
    const XBattleGAS& p = scene->m_XBattleGAS[0];
    // A full army stops charging for computer and automatic sides; a human's buttons keep
    // charging. The totals are side 0's, for allies as well, and a limit of 0 means none.
    const bool held = p.m_iUnitMax != 0 && p.iUnitTotal >= p.m_iUnitMax && (m_bComputer || create_button::IsAutoPlay());
    const bool producer = m_iType == ID_TYPE_UNIT || m_iType == ID_TYPE_STAGE;
    if (producer && held) return;
    XCoolTime c = m_XCoolTime;
    if (producer) {
        if (m_bEnable) {
            // With fRate 2, m_fCoolTimeLV 0.01 and factory level 50 the step is 2 + 2 * 0.01 * 50
            // = 3. On side 0 a suit bonus of 0.05 then adds 3 * 0.05 * 10 = 1.5.
            const float step = c.fRate + c.fRate * m_fCoolTimeLV * static_cast<float>(FactoryLV(m_iTypeBase));
            c.fHP += step;
            if (m_iTypeBase == 0) c.fHP += step * SuitChargeBonus() * 10;
        }
    } else if (m_iType == ID_TYPE_SKILL) {
        c.fHP += c.fRate;
        const CXBox* base = create_button::LiveBase(m_iTypeBase);
        // Once the base has arrived, skill 2 charges at 21 times its rate.
        if (m_iID == 2 && base && base->m_bMoveArrived) c.fHP += 20 * c.fRate;
    } else {
        c.fHP += c.fRate;
    }
    // std::clamp needs its low bound not above its high one, so a negative full charge is raised
    // to 0 first.
    c.fHP = std::clamp(c.fHP, 0.0f, std::max(c.fFullHP, 0.0f));
    m_XCoolTime = c;
}

void CXGameUIBattleCreateButton::OnCheckEnemy() {
    CXGameUIScene* scene = create_button::Scene();
    if (!create_button::LiveBase(m_iTypeBase) || !scene) return;
    const XBattleGAS& e = scene->m_XBattleGAS[1];
    const bool held = e.m_iUnitMax != 0 && e.iUnitTotal >= e.m_iUnitMax;
    const bool producer = m_iType == ID_TYPE_UNIT || m_iType == ID_TYPE_STAGE;
    if (producer) {
        // These timers and the end tick come before the held test, so a full army delays the
        // charge but not the producer's schedule.
        RunTimer(m_iHoldTimer, m_iHoldTimerLimit);
        if (m_iStartTick != 0 && m_iTick > m_iStartTick) m_iStartTick = 0;
        RunTimer(m_iAlarmTimerA, m_iAlarmTimerALimit);
        RunTimer(m_iAlarmTimerB, m_iAlarmTimerBLimit);
        // An end tick of 0 means the producer has no end.
        if (m_iEndTick >= 1 && m_iTick > m_iEndTick) {
            m_iID = 0;
            m_iState = ID_STATE_FINISHED;
        }
        if (held) return;
    }
    XCoolTime c = m_XCoolTime;
    if (producer) {
        float level = static_cast<float>(FactoryLV(m_iTypeBase));
        level = scene->GetChangedModeLV(level, level);
        c.fHP += c.fRate + c.fRate * m_fCoolTimeLV * level;
    } else {
        c.fHP += c.fRate;
    }
    c.fHP = std::clamp(c.fHP, 0.0f, std::max(c.fFullHP, 0.0f));
    m_XCoolTime = c;
}

int64_t CXGameUIBattleCreateButton::FactoryLV(int side) {
    const CXGameUIStage* stage = create_button::Stage();
    // The factory level is the side's hero production speed upgrade (stat 6 of its base record), the level
    // the lobby's hero panel divides the cool-down by.
    return stage && side >= 0 && side < ID_GROUP_BASE_COUNT ? stage->m_XSideStat[side][6].fLV : 0;
}

float CXGameUIBattleCreateButton::SuitChargeBonus() const {
    const CXGameUIParams* params = create_button::Params();
    if (!params || m_iUnitFamily < 0 || m_iUnitFamily > 3) return 0;
    int index = 0;
    if (m_iUnitFamily == 0)
        index = std::clamp(m_iID - 1, 0, 61);
    else
        index = std::clamp(m_iID - (740 + 10 * m_iUnitFamily), 0, 1);
    return params->m_XPlayerSuits[m_iUnitFamily][index].k[9];
}

// Compares n with the size of the whole camp's unit list, so n = 0 asks whether the list is empty.
// Other pairings of kind and side answer 0.
int CXGameUIBattleCreateButton::IsProduceContinue(int n) {
    n = std::max(n, 0);
    const CXObjManager* objects = create_button::ObjManager();
    if (!objects) return 0;
    if (m_iType == ID_TYPE_UNIT && IsSidePlayer(m_iTypeBase))
        return n >= static_cast<int>(objects->m_vPlayerUnits.size()) ? 1 : 0;
    if (m_iType == ID_TYPE_STAGE && IsSideEnemy(m_iTypeBase))
        return n >= static_cast<int>(objects->m_vEnemyUnits.size()) ? 1 : 0;
    return 0;
}

void CXGameUIBattleCreateButton::UsingPlayerPartsLV() {
    // Only these ids have a row, at id - 1. The counters stop at 0, so a use with none left
    // changes nothing.
    if (m_iID < 1 || m_iID > 105) return;
    CXFileIO* io = CXSystemBasic::GetFileIO();
    CXFileIOGameExt* ext = io && io->m_pXFileIOGameExt ? io->m_pXFileIOGameExt->m_pClass : nullptr;
    if (!ext) return;
    XPlayerLevelIO& hero = ext->m_XUnits[0][m_iID - 1];
    for (int64_t* count : {&hero.iValue08, &hero.iValue16})
        if (*count > 0) --*count;
}
