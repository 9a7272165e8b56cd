// The side economy: income per frame, cooling timers, the mineral booster, the deck-size bonus, the
// cheapest and average prices and the stage time limits.
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXBox.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/VXSPRITE.h"
#include "shell/CXMusic.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"

#include <algorithm>
#include <cmath>

namespace {

// Starting values by base kind.
struct XBaseKindRow {
    // Ceiling of the stock. OnCheckBattleGAS clamps to it, and cooling income is a share of it.
    float fGASMax;
    // Income per call at level 0. From empty, kind 2 fills in 150 / 0.24 = 625 calls and kind 3 in
    // about 300 / 0.17 = 1765, before cooling and boosts are counted.
    float fGASRate;
    int iUnitMax;
};
// Indexed directly by baseKind, so a new row also needs the upper bound in ResetBattleGAS raised.
constexpr XBaseKindRow kBaseKinds[] = {
    {200, 0.2f, 99}, // 0
    {250, 0.2f, 64}, // 1
    {150, 0.24f, 77}, // 2
    {300, 0.17f, 47}, // 3
};

// Without params the mode reads as 0, so the checks below take their mode 0 branches.
int GameMode() { return CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->m_iGameMode : 0; }

bool IsProducing(const CXGameUIBattleCreateButton* b) {
    return b && (b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_UNIT ||
                 b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_STAGE);
}

} // namespace

// Empties the stock and loads the row's limits. The unit count, cooling timer and stop flag are
// left alone. It overwrites m_iUnitMax, so it has to come before SetDeckIncreasePlayerMax, which
// adds to that value.
void CXGameUIScene::ResetBattleGAS(int side, int baseKind) {
    // A side or kind out of range leaves the previous values standing.
    if (side < 0 || side >= ID_GROUP_BASE_COUNT || baseKind < 0 || baseKind > 3) return;
    XBattleGAS& g = m_XBattleGAS[side];
    const XBaseKindRow& row = kBaseKinds[baseKind];
    g.m_fGAS = 0;
    g.m_fGASMax = row.fGASMax;
    g.m_fGASRate = row.fGASRate;
    g.m_iUnitMax = row.iUnitMax;
}

// Compares sides 0 and 1 alone. The player is strong at the unit limit, with the advance flag set,
// or with more units than the enemy and more than half the enemy's limit. With an enemy limit of
// 50, 26 units against 25 count as strong, but 25 against 24 do not, as 25 is not above 25.
bool CXGameUIScene::IsPlayerStrong() const {
    const XBattleGAS& p = m_XBattleGAS[0];
    const XBattleGAS& e = m_XBattleGAS[1];
    // A limit of 0 has to be caught first, or 0 units would already count as a full army.
    if (p.m_iUnitMax == 0) return false;
    return p.iUnitTotal >= p.m_iUnitMax || p.m_bUnitAdvance != 0 ||
           (p.iUnitTotal > e.iUnitTotal && static_cast<float>(e.m_iUnitMax) * 0.5f < static_cast<float>(p.iUnitTotal));
}

// One income step for one side. The early returns leave the stock as it is, apart from a negative
// one in mode 5. Past them, income is added first, then clamped, and what was really gained is
// charged to the mode 5 pool.
void CXGameUIScene::OnCheckBattleGAS(int side) {
    if (side < 0 || side >= ID_GROUP_BASE_COUNT) return;
    if (CXGameUISingletons::ms_pSingleton && CXGameUISingletons::ms_pSingleton->m_bBattleHold) return;
    CXGameUIStage* stage = m_pXGameUIStage;
    if (stage && (stage->m_bGameResultSet || stage->m_bGameOverSet || stage->m_iStageClearFrame != 0 ||
                  stage->m_iGameOverFrame != 0))
        return;
    const int mode = GameMode();
    XBattleGAS& g = m_XBattleGAS[side];
    XBattleGAS* pool = nullptr;
    float before = 0;
    if (mode == 5) {
        // In mode 5 the sides of a camp share one pool by parity: 0, 2 and 4 draw on pool 0, and
        // 1, 3 and 5 on pool 1. Once it is empty a side keeps what it holds but gains nothing.
        pool = &m_XBattleGASPool[side % 2];
        if (pool->m_fGAS <= 0) {
            if (g.m_fGAS < 0) g.m_fGAS = 0;
            return;
        }
        before = g.m_fGAS;
    }
    const bool bIntro = m_pXGameUIScript && m_pXGameUIScript->m_bIntro[1];
    // No income during the intro, while the panels slide in, or before OnCheck has set
    // m_bBattleReady.
    if (bIntro || (m_bUISlide && m_bUISlideIn) || !m_bBattleReady) return;
    // The stop flag blocks the income but not the clamp below, so a stock above its ceiling is
    // still cut.
    if (!g.m_bGASStop) {
        auto* base = ObjCast<CXPlayer>(m_pBattleBase.Get(side));
        // A side whose base is gone or has no HP left earns nothing.
        if (!base || base->m_fHP == 0) return;
        float v = stage ? static_cast<float>(stage->m_XSideStat[side][5].fLV) : 0.0f;
        // Cooling is read from side 0 or 1 of the same parity, so allied sides profit from the
        // main side's timer.
        const XBattleGAS& main = m_XBattleGAS[side % 2];
        if (IsSidePlayer(side)) {
            if (stage) stage->SetStageBattleGAS(v);
            // Each level adds a fifth of the base rate: rate 0.2 at level 5 gives 0.2 + 5 * 0.04 =
            // 0.4 per call.
            g.m_fGAS += g.m_fGASRate + v * (g.m_fGASRate * 0.2f);
            // Cooling adds 2% of the ceiling per call, so a ceiling of 200 gains 4 and fills in at
            // most 50 calls.
            if (main.m_iCoolingTick != 0) g.m_fGAS += 0.02f * g.m_fGASMax;
            // The boosts multiply the whole stock, not the income, so they are worth more the
            // fuller it is: 100 becomes 101, or 102.01 with both running.
            if (m_iBoostPlayer != 0) g.m_fGAS *= 1.01f;
            if (m_iBoostPlayer2 != 0) g.m_fGAS *= 1.01f;
        } else {
            // In mode 0 enemy levels count a tenth as much: rate 0.2 at level 5 gives 0.22 instead
            // of 0.4.
            const float f = mode == 0 ? 0.02f : 0.2f;
            g.m_fGAS += g.m_fGASRate + v * (g.m_fGASRate * f);
            if (main.m_iCoolingTick != 0) g.m_fGAS += 0.02f * g.m_fGASMax;
            if (m_iBoostEnemy != 0) g.m_fGAS *= 1.01f;
            if (m_iBoostEnemy2 != 0) g.m_fGAS *= 1.01f;
            CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
            // Tick 0 is excluded because 0 % 300 is 0 and would raise the wave at once.
            if (mode == 3 && m_iTick != 0 && params && stage) {
                const bool bStrong = IsPlayerStrong();
                // The wave level rises every 300 ticks, or every 30 while the player is strong.
                if (m_iTick % (bStrong ? 30 : 300) == 0) ++params->m_iWaveZoruzirazovLV;
                const double level = static_cast<double>(params->m_iWaveZoruzirazovLV) * (bStrong ? 2 : 1);
                // The doubling is worked out in double, so a high wave level cannot overflow an
                // int before the cap of 900000 applies.
                stage->SetGameBaseLV(1, static_cast<float>(std::min(level, 900000.0)));
            } else if (mode == 0 && m_iTick != 0 && stage && m_pXBattleWorld && m_pXBattleWorld->fFrontLine != 0) {
                // A front line holds the enemy base at the battle's own level, doubled while the player is strong.
                const float level = stage->m_fEnemyBaseLevel * (IsPlayerStrong() ? 2.0f : 1.0f);
                stage->SetGameBaseLV(1, level);
            }
        }
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    g.m_fGAS = std::clamp(g.m_fGAS, 0.0f, std::max(g.m_fGASMax, 0.0f));
    // Charged after the clamp, so income lost to the ceiling costs the pool nothing: going from
    // 198 by 4 to a ceiling of 200 takes 2.
    if (pool && g.m_fGAS > before) pool->m_fGAS = std::max(0.0f, pool->m_fGAS - (g.m_fGAS - before));
}

// Advances the cooling timers of sides 0 and 1. A timer set to 1 lasts 135 calls in modes 1 and 2
// and 270 in the others, unless no producing button holds a booster.
void CXGameUIScene::OnCheckCoolingTick() {
    const int mode = GameMode();
    const int length = mode == 1 || mode == 2 ? 135 : 270;
    for (int side : {0, 1}) {
        int& tick = m_XBattleGAS[side].m_iCoolingTick;
        if (tick == 0) continue;
        const int old = tick++;
        if (old >= length) {
            tick = 0;
            // The hint moves from 1 to 2 just when the player's timer runs its full length, not
            // when it ends early below.
            if (side == 0 && scene_records::OptionsExtWord(scene_records::OFS_COOLING_HINT) == 1)
                scene_records::SetOptionsExtWord(scene_records::OFS_COOLING_HINT, 2);
            continue;
        }
        bool bBoosters = false;
        for (const CXGameUIBattleCreateButton* b : side == 0 ? m_vBattleCreateButton : m_vBattleCreateEnemy) {
            if (!IsProducing(b) || b->m_iBoosterCount == 0) continue;
            // The enabled flag counts for the player's buttons alone; an enemy button with a
            // booster keeps the timer going either way.
            if (side == 0 && !b->m_bEnable) continue;
            if (side == 0 ? !b->IsPlayerSide() : b->IsPlayerSide()) continue;
            bBoosters = true;
            break;
        }
        // Without a booster the timer still survives three calls and is cleared on the fourth,
        // when old is 4.
        if (!bBoosters && old >= 4) tick = 0;
    }
}

// Queues one to three automatic upgrades on the player's base buttons that have none queued.
void CXGameUIScene::UseFactoryMineralBoosterPlayer() {
    const bool bHold = CXGameUISingletons::ms_pSingleton && CXGameUISingletons::ms_pSingleton->m_bBattleHold;
    for (CXGameUIBattleCreateButton* b : m_vBattleCreateButton) {
        if (!b || b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_BASE || !b->IsPlayerSide()) continue;
        if (bHold || b->m_iAutoUpgrade != 0) continue;
        // The steps left, held within 1 to 3: level 8 of 10 gives 2, level 2 of 10 gives 3, and a
        // button at its maximum still gives 1. A maximum of 0 gives 3.
        const int n = b->m_iBaseLVMax == 0 ? 3 : std::clamp(std::min(b->m_iBaseLVMax - b->m_iBaseLV, b->m_iBaseLVMax), 1, 3);
        b->m_iAutoUpgrade = n;
        b->m_iCount = n;
        b->m_iFlashNoGAS = 1;
        b->m_iWindowTick = 16;
        b->m_iNoticeKind = 14;
    }
    // Set even when the hold or a running upgrade kept all buttons unchanged.
    m_bMineralBoosterPlayer = 1;
}

// The factory booster's effect, one step a call; no step of the battle calls it.
void CXGameUIScene::OnDrawUIFactoryFX() {
    int& c = m_bMineralBoosterPlayer;
    if (c == 0 || m_fHUDSlide[0] != 0 || m_fHUDSlide[1] != 0) return;
    if (c > 60) {
        m_fMineralBoosterY -= 1.5f;
        c = 0;
        return;
    }
    if (c == 1) m_fMineralBoosterY = 545;
    if (c >= 37 && c <= 46) {
        if (m_fMineralBoosterY == 545) CXMusic::OnPlayWave(3, -1, 0, -1.0f);
        m_fMineralBoosterY -= 15;
    } else if (c >= 47) {
        m_fMineralBoosterY -= 1.5f;
    }
    if (VXSPRITE* sheet = LoadSpriteGameBattle(27)) {
        XRenderDESC d;
        d.iCurMotion = 3;
        if (c >= 48) d.iBlend = 66 - c;
        CXRender2D::DrawSpriteSDF(sheet, PVRTVec3(80, m_fMineralBoosterY, 0), PVRTVec3(), PVRTVec3(1.2f, 1.2f, 1.2f), &d);
    }
    if (VXSPRITE* fire = GetAppendSpriteUI(621); fire && fire->pMotion && fire->nSprCount > 21) {
        const VXSPRITEMOTION& m = fire->pMotion[21];
        const float step = m.fDelay != 0 ? 1.5f * m.fDelay : 1.5f;
        const int frame = static_cast<int>(static_cast<float>(c) / step);
        if (frame < m.nFrameCount) {
            XRenderDESC d;
            d.iCurMotion = 21;
            d.iCurFrame = frame;
            CXRender2D::DrawSpriteSDF(fire, PVRTVec3(80, 615, 0), PVRTVec3(), PVRTVec3(1, 1, 1), &d);
        }
    }
    ++c;
}

// Each enabled deck unit beyond 16 raises the side's unit limit by one, up to 16 more: 20 units
// add 4, 40 add 16. The bonus is added to the present limit, so a second call without
// ResetBattleGAS in between would count it twice.
void CXGameUIScene::SetDeckIncreasePlayerMax() {
    const struct {
        const std::vector<CXGameUIBattleCreateButton*>* list;
        int side;
    } kCamps[] = {{&m_vBattleUnitPlayer, 0}, {&m_vBattleUnitEnemy, 1}};
    for (const auto& camp : kCamps) {
        int n = 0;
        for (const CXGameUIBattleCreateButton* b : *camp.list)
            if (b && b->m_bEnable && b->m_iTypeBase < 2) ++n;
        if (n >= 17) m_XBattleGAS[camp.side].m_iUnitMax += std::min(n, 32) - 16;
    }
}

// Works in two passes per camp: the first gathers the cheapest price per base and the sum, the
// second writes them to the buttons. The results need the whole list, so the passes cannot be
// merged.
void CXGameUIScene::GetBattlePlayerMineralMin() {
    struct Camp {
        std::vector<CXGameUIBattleCreateButton*>* list;
        bool bPlayer;
        int iType;
        const char* logButton;
        const char* logBase;
    };
    // The log strings have to keep their conversions: logButton is given two ints, logBase a float
    // and an int.
    const Camp kCamps[] = {
        {&m_vBattleCreateButton, true, CXGameUIBattleCreateButton::ID_TYPE_UNIT,
         "pBattleCreateButton->m_fBattleGASMin, %d, %d", "iMineral[pBattleCreateButton->m_iTypeBase], %.2f, %d"},
        {&m_vBattleCreateEnemy, false, CXGameUIBattleCreateButton::ID_TYPE_STAGE,
         "e.pBattleCreateButton->m_fBattleGASMin, %d, %d", "e.iMineral[pBattleCreateButton->m_iTypeBase], %.2f, %d"},
    };
    for (const Camp& camp : kCamps) {
        int cheapest[ID_GROUP_BASE_COUNT] = {};
        bool seen[ID_GROUP_BASE_COUNT] = {};
        int sum = 0, count = 0;
        for (const CXGameUIBattleCreateButton* b : *camp.list) {
            if (!b || b->IsPlayerSide() != camp.bPlayer || b->m_iType != camp.iType || !b->m_bEnable) continue;
            if (camp.bPlayer && !b->m_bDeckOpen) continue;
            const int s = b->m_iTypeBase;
            const int price = static_cast<int>(b->m_fBattleGAS);
            // The seen flag, not a zero, marks an empty entry, so a price of 0 can be the
            // cheapest. A base without a counted button ends with 0.
            if (!seen[s] || price < cheapest[s]) cheapest[s] = price;
            seen[s] = true;
            sum += price;
            ++count;
            plat::LogDebug(camp.logButton, price, s);
        }
        // Whole division: prices 100, 150 and 75 give 325 / 3 = 108. A camp with no counted button
        // gets 0.
        const int average = count ? sum / count : 0;
        for (CXGameUIBattleCreateButton* b : *camp.list) {
            if (!b || b->IsPlayerSide() != camp.bPlayer || b->m_iTypeBase < 0 || b->m_iTypeBase >= ID_GROUP_BASE_COUNT)
                continue;
            // Enemy unit buttons receive the average too, although the enemy's prices were
            // gathered from stage buttons alone.
            const bool bUnit = b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_UNIT ||
                               (!camp.bPlayer && b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_STAGE);
            if (bUnit) b->m_iBattleGASAverage = average;
            if (b->m_iType == CXGameUIBattleCreateButton::ID_TYPE_BASE) {
                b->m_fBattleGASMin = static_cast<float>(cheapest[b->m_iTypeBase]);
                plat::LogDebug(camp.logBase, b->m_fBattleGASMin, b->m_iTypeBase);
            }
        }
    }
}

// Runs the two stage clocks, in modes 0 and 6 while the stage is undecided: type 5 counts down to
// a clear, type 1 counts down to waking the enemy base.
void CXGameUIScene::OnCheckGameTimeOver() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIStage* stage = m_pXGameUIStage;
    if (m_iGameStartTick == 0 || !params || !stage) return;
    const int mode = params->m_iGameMode;
    if (mode != 0 && mode != 6) return;
    if (stage->IsGameStageEnd()) return;
    if (params->m_iStageType == 5) {
        const int period = mode == 6 ? 90 : 30;
        // The clear comes on the step below 0, so a limit of 10 lasts 11 periods. Resetting to 0
        // keeps the negative value from staying behind.
        if (m_iTick != 0 && m_iTick % period == 0 && --m_iStageTimeLimit < 0) {
            m_iStageTimeLimit = 0;
            stage->m_iStageClearFrame = 1;
        }
    } else if (params->m_iStageType == 1 && !stage->m_bExtraEnd && params->m_iStageTypeSpare > 0) {
        // Drops by one per call. The test for above 0 in the branch means the base is woken once,
        // on the step from 1 to 0.
        if (--params->m_iStageTypeSpare == 0) {
            auto* base = ObjCast<CXBox>(m_pBattleBase.Get(1));
            if (base && base->m_fHP != 0) {
                base->m_bActive = 1;
                base->m_bBaseAwake = 1;
            }
        }
    }
}
