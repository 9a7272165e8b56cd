// The stage quest's rules: event reports, the per-frame checks with the time display and the production
// hints, the settlement of a first clear, the boss-down and base-backward events, and the kept setters.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "render/CXSurface.h"
#include "shell/CXGameInBuy.h"
#include "stage/StageAccess.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIOGame.h"
#include "state/CXGameUIParams.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cstdio>

using namespace stage_end;

namespace {

// Both ranges are inclusive, and id 295 lies in neither. MoveGotStageQuestReward subtracts the
// first id to get a table index, so 259 becomes 0 and 294 becomes 35.
constexpr int c_iFactoryFirst = 259, c_iFactoryLast = 294;
constexpr int c_iDefenseFirst = 296, c_iDefenseLast = 325;
constexpr int c_iHintLength = 90;

bool IsTimed(int type) { return type >= 24 && type <= 27; }

// A timed event button of the enemy side, put at the front of the scene's enemy add queue.
void QueueEnemyEvent(CXGameUIScene& scene, int kind, int startTick, float w5, float w8, float w9) {
    // The scene's queue receives a raw pointer and nothing here deletes the button. The kind goes
    // into both id fields, and GetStageQuestBattleBossDown recognises its event by m_iKind.
    auto* b = new CXGameUIBattleCreateButton();
    b->m_iType = CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY;
    b->m_iTypeBase = ID_GROUP_BASE_ENEMY01;
    b->m_iID = kind;
    b->m_iKind = kind;
    b->m_iStartTick = startTick;
    b->m_iEndTick = 0;
    b->m_iCount = 0;
    b->m_bDraw = 0;
    // The event's loose numbers travel in vector fields: w5 as m_vPos.x, w8 and w9 as the x and y
    // of m_vIndexSaved.
    b->m_vPos = PVRTVec3(w5, 0, 0);
    b->m_vIndexSaved = PVRTVec3(w8, w9, 0);
    scene.m_lAddBattleCreateEnemy.push_front(b);
}

} // namespace

// The result is matched against the m_iID of the create buttons. 0 means the quest has no unit to
// hint at, and the callers skip their hint code on it.
int CXGameUIStage::GetStageQuestUnit(int iType) {
    if (iType >= 21 && iType <= 23) return 13;
    if (iType == 28) return 14;
    return 0;
}

// Takes the report of one event and returns 1 only if it counted. A report for another type, with
// bFlag 0 or after bDone changes nothing, so a decided quest cannot be turned around from here.
int CXGameUIStage::OnMoveStageQuest(int iType, int bFlag, CXObj* /*pObj*/) {
    XStageQuest& q = m_XStageQuest;
    if (q.bDone || q.iType == 0 || q.iType != iType) return 0;
    // For these types the reported event breaks the quest. They have no success report: a clear
    // without a failure is what makes MoveGotStageQuestReward mark them achieved.
    if (iType >= 4 && iType <= 20) {
        if (!bFlag) return 0;
        q.iFailed = 1;
        q.bDone = 1;
        return 1;
    }
    if (iType == 21 || iType == 28 || iType == 34) {
        if (!bFlag) return 0;
        q.iAchieved = 1;
        q.bDone = 1;
        return 1;
    }
    if (iType == 22 || iType == 23) {
        if (!bFlag) return 0;
        // The count before this report is compared, so type 22 is achieved on its second report (1
        // >= 1) and type 23 on its third (2 >= 2).
        const int before = q.iCount++;
        if (before >= iType - 21) {
            q.iAchieved = 1;
            q.bDone = 1;
        }
        return 1;
    }
    return 0;
}

// Called by OnDrawStageQuest on each frame that passes its guards. It both draws and advances the
// quest's counters, so a second call in one frame would make them run twice as fast.
void CXGameUIStage::OnDrawStageQuestTime() {
    XStageQuest& q = m_XStageQuest;
    if (q.iType == 0 || q.bPanel || m_iStageClearFrame || m_iGameOverFrame) return;
    const XBattleWorld* w = World();
    const int battleFrame = w ? static_cast<int>(w->iBattleFrame) : 0;

    // Damage is judged as it stands in this frame; the failure is kept even if the base is healed
    // to full afterwards.
    if (q.iType == 1 && !q.bDone && !q.iFailed) {
        const CXPlayer* base = PlayerBase();
        if (base && base->m_fHP < base->m_fHPMax) {
            q.iFailed = 1;
            q.bDone = 1;
        }
    }
    if (IsTimed(q.iType) && q.iCount != 0 && battleFrame >= 270) {
        // The count is capped at the limit and taken as 30 per second: 2700 gives 90 seconds,
        // shown as 01 minute and 30 seconds. The remainder by 3600 drops whole hours.
        const int d = std::min(q.iCount, q.iTimeLimit);
        const int seconds = (d / 30) % 3600;
        char text[32];
        std::snprintf(text, sizeof text, "%02d: %02d: %02d", seconds / 60, seconds % 60, d % 60);
        DrawSystemText(3, text, 500, 110, 70, c_vColorCream, 0);
    }
    // The hints run before iPanelFrames is advanced below. In the other order the value 1, set
    // when the intro panel closes, would already be 2 here and the one-time capacity check would
    // be missed.
    if (const int unit = GetStageQuestUnit(q.iType)) OnMoveStageQuestHints(unit);
    if (q.iType != 1 && !IsTimed(q.iType) && q.iPanelFrames != 0) ++q.iPanelFrames;
    // A type-3 quest keeps the skill buttons in the player's hands for its first 180 frames.
    m_bQuestSkillManual = q.iType == 3 && q.iPanelFrames < 180 ? 1 : 0;
    // iAchieved doubles as a flag and a frame counter. The pop-up starts only at the value 1, and
    // the increment right after it keeps the pop-up from starting again next frame.
    if (q.iAchieved != 0) {
        if (q.iAchieved == 1) q.iAchievedPopup = 1;
        ++q.iAchieved;
    }
    if (q.iFailed != 0) ++q.iFailed;
    if (q.iAchievedPopup != 0) OnDrawStageQuestAchieved();
}

// The first frame after the intro panel only checks capacity. Later frames flash the unit's button
// whenever it could be bought, until the quest is achieved.
void CXGameUIStage::OnMoveStageQuestHints(int unit) {
    XStageQuest& q = m_XStageQuest;
    float cost = GetUnitMineralPlayers(unit - 1);
    const int price = static_cast<int>(cost);
    CXGameUIScene* scene = Scene();
    if (!scene) return;
    if (q.iPanelFrames == 1) {
        // Short of capacity for the unit at all: the pause menu opens on its card.
        if (GetBaseMineralPlayers() < price) {
            scene->SetUIPause();
            scene->m_bOpenHero = 1;
            scene->m_iMainMenuHeroFromBattle = 1;
            // Units 13 and 14 give the card ids 120 and 121.
            scene->m_iTutorialCardID = unit + 107;
            scene->SetBattleHeroesSort();
        }
        return;
    }
    if (q.iAchieved != 0) return;
    const int amount = static_cast<int>(scene->m_XBattleGAS[ID_GROUP_BASE_PLAYER01].m_fGAS);
    if (amount < price) return;
    for (CXGameUIBattleCreateButton* b : scene->m_vBattleCreateButton) {
        // A button that is already flashing is left alone, so its running flash is not restarted
        // every frame.
        if (!b || b->m_iID != unit || b->m_iFlash != 0) continue;
        if (b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_UNIT && b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_STAGE)
            continue;
        // The button's own price and a fully recovered cool time decide too, so a flash means that
        // the unit can be created now.
        if (b->m_fBattleGAS > static_cast<float>(amount) || b->m_XCoolTime.fHP < b->m_XCoolTime.fFullHP) continue;
        b->m_iFlash = 1;
        b->m_iFlashLimit = c_iHintLength;
        b->m_bFlashSign = 1;
    }
}

// Decides the quest at the clear, then pays it. A failed quest or one still not achieved after the
// type rules leaves before anything is paid.
void CXGameUIStage::MoveGotStageQuestReward() {
    XStageQuest& q = m_XStageQuest;
    if (q.iType == 0 || q.iFailed) return;
    const int t = q.iType;
    if ((t >= 4 && t <= 20) || IsTimed(t) || (t >= 29 && t <= 32)) {
        q.iAchieved = 1;
    } else if (t == 1) {
        const CXPlayer* base = PlayerBase();
        // Full DP is needed here as well as full HP, while the check during the battle looks at HP
        // only.
        if (base && base->m_fHP >= base->m_fHPMax && base->m_fDP >= base->m_fDPMax) q.iAchieved = 1;
    } else if ((t >= 21 && t <= 23) || t == 28 || t == 34) {
        // Not reached in battle: an item is the consolation, without gold or gems.
        if (q.iAchieved == 0 && (q.fItemID != 0 || q.fItemCount != 0)) {
            q.fGold = q.fGems = q.fWord10 = 0;
            q.iAchieved = 1;
        }
    } else if (t == 33) {
        if (q.fGold != 0 || q.fGems != 0 || q.fItemID != 0 || q.fItemCount != 0) q.iAchieved = 1;
    }
    if (q.iAchieved == 0) return;

    if (CXGameInBuy* buy = CXGameInBuy::ms_pSingleton) buy->OnVisibleBannerView(0);
    PlayWave(56);
    q.bRewardGot = 1;
    // Clearing iAchieved only suppresses the reward panel, since IsStageQuestRewardPending and
    // DrawGotStageQuestReward test it. The payment below still takes place.
    if ((t == 29 || t == 30 || t == 33) && q.iShowReward == 0) q.iAchieved = 0;
    const XGameIO* game = Game();
    plat::LogDebug("MoveGotStageQuestReward %lld %lld", static_cast<long long>(game ? game->fGold : 0),
                   static_cast<long long>(game ? game->fGems : 0));

    // Gold and gems join the battle result's totals, which OnMoveGameResult rolls up to, while an
    // item is written straight into the game data. Fractions are cut off: 12.7 gold adds 12.
    m_XGameResult.fGetGold += static_cast<float>(static_cast<int64_t>(q.fGold));
    m_XGameResult.iGetGems += static_cast<int>(q.fGems);
    const int id = static_cast<int>(q.fItemID);
    const int64_t count = static_cast<int64_t>(q.fItemCount);
    if (XGameIO* g = Game()) {
        XGameTableEntry* e = nullptr;
        if (id >= c_iFactoryFirst && id <= c_iFactoryLast) e = &g->XTableA[id - c_iFactoryFirst];
        if (id >= c_iDefenseFirst && id <= c_iDefenseLast) e = &g->XTableB[id - c_iDefenseFirst];
        if (e) {
            e->fValue += count;
            e->iKey = 1;
        }
    }
    if (CXGameUIScene* scene = Scene()) {
        // IsStageQuestRewardPending reports a reward only if this sheet is there, so it is
        // requested together with the payment.
        scene->LoadSpriteGameBattle(c_iSheetQuestReward);
        scene->LoadSpriteGameBattle(c_iSheetQuest);
    }
}

// Counts only units with m_iRecordEnd set, and only in the campaign. The event carries the unit's
// type and two numbers, which are 53 and 0 when m_iGuardHold is above 2700 and the unit's own
// produce kinds otherwise.
void CXGameUIStage::SetStageQuestBattleBossDown(CXObj* pUnit) {
    auto* unit = ObjCast<CXPlayer>(pUnit);
    CXGameUIScene* scene = Scene();
    if (!unit || unit->m_iRecordEnd == 0 || Mode() != ID_BATTLEMODE_CAMPAIGN || !scene) return;
    const bool bBig = unit->m_iGuardHold > 2700;
    QueueEnemyEvent(*scene, 77, 1, static_cast<float>(unit->m_iType), bBig ? 53.0f : static_cast<float>(unit->m_iProduceKind2),
                    bBig ? 0.0f : static_cast<float>(unit->m_iProduceKind));
    ++m_iBossDownCount;
}

// Looks in the scene's enemy list, not in the add queue that SetStageQuestBattleBossDown fills, so
// an event that is still queued gives 0.
int CXGameUIStage::GetStageQuestBattleBossDown() const {
    const CXGameUIScene* scene = Scene();
    if (!scene) return 0;
    const std::vector<CXGameUIBattleCreateButton*> buttons = scene->m_vBattleCreateEnemy;
    for (const CXGameUIBattleCreateButton* b : buttons)
        if (b && b->m_iKind == 77) return 1;
    return 0;
}

void CXGameUIStage::SetStageQuestTypeBaseBackward(int bBackward) {
    XBattleWorld* w = World();
    auto* base = w ? ObjCast<CXPlayer>(stage_access::GetFirstBase(*w, false)) : nullptr;
    CXGameUIScene* scene = Scene();
    if (!base || !scene) return;
    QueueEnemyEvent(*scene, 75, 90, 0, 0, 0);
    if (bBackward) {
        // With the base at x = 2000 the check area is put at 2500 with a shift of -500, and the
        // scene's check line at 2100. The forward case keeps the area at 2000 with a shift of
        // +500.
        const float p = base->m_vTransform.x + 500;
        base->m_vCheckAreaPos = p;
        base->m_fCheckAreaShift = -500;
        base->m_bCheckAreaForward = 0;
        scene->m_fQuestBaseCheckX = p - 400;
        plat::LogDebug("m_vCheckAreaPos.y, %.2f, %.2f", p - 400, p);
    } else {
        base->m_bCheckAreaForward = 1;
        base->m_fCheckAreaShift = 500;
        base->m_vCheckAreaPos = base->m_vTransform.x;
    }
}

// bSetID chooses whether the unit's type is remembered as the boss; the base is turned backward
// either way. A null or non-player object leaves everything unchanged.
void CXGameUIStage::SetStageQuestTypeBossBattle(CXObj* pUnit, int bSetID) {
    auto* unit = ObjCast<CXPlayer>(pUnit);
    if (!unit) return;
    if (bSetID) m_XStageQuest.iBossTypeID = unit->m_iType;
    // The boss's own words (two flags, three factors and an offset) have no names on the unit; with no
    // caller of this step they stay as they are.
    SetStageQuestTypeBaseBackward(1);
}

void CXGameUIStage::SetStageQuestBossBattleID(CXObj* pUnit) {
    if (auto* unit = ObjCast<CXPlayer>(pUnit)) m_XStageQuest.iBossTypeID = unit->m_iType;
}

void CXGameUIStage::SetStageQuestBaseForwardID(CXObj* pUnit) {
    if (auto* unit = ObjCast<CXPlayer>(pUnit)) m_XStageQuest.iBaseForwardTypeID = unit->m_iType;
}
