// The lost battle: the game-over screen's phases, each mode's way out, the settlement of the loss, the
// event-pack and showdown requests, and the continue and mission-stage operations no path opens.
#include "stage/CXGameUIStage.h"

#include "battle/core/CXObjManager.h"
#include "battle/core/CXPlayer.h"
#include "battle/core/XBattleWorld.h"
#include "battle/objects/CXCreateObj.h"
#include "battle/objects/CXBox.h"
#include "battle/objects/CXFx.h"
#include "constants/LayoutConstants.h"
#include "net/CXNetwork.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "render/CXMapLoader.h"
#include "render/CXRenderCamera.h"
#include "render/CXSurface.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXButton.h"
#include "shell/CXEngine.h"
#include "shell/CXGames.h"
#include "shell/CXRenderBattleUI.h"
#include "stage/CXGameUIScript.h"
#include "stage/StageEndAccess.h"
#include "state/CXFileIO.h"
#include "state/CXFileIOGame.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/lobby/shop/CXGameUIShop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

using namespace stage_end;

namespace {

// Runs the lost battle from a frame counter, m_iGameOverFrame, where 0 means no loss is in
// progress. OnMoveGameOver sends the reports on frame 1, hands PVP and arcade to their own result
// steps, and otherwise reaches the buttons and the countdown. Retry or an expired countdown sets
// m_bGameOverNext, and 91 frames later the table below picks the way out for the mode.
// OnSetGameOver settles the loss once, guarded by m_bGameOverSet, which also ends OnMoveGameOver.
// OnDrawGameOver reads the same counters, so frame limits in the two must be changed together.
constexpr int c_iSheetTitle = 14;
constexpr int c_iSheetButtons = 32;
constexpr int c_iContinueAdsSeconds = 1800;
constexpr PVRTVec3 c_vWhite(1, 1, 1);

// The campaign buttons.
constexpr XEndButton c_XLobby{2, 2, {438, 525}};
constexpr XEndButton c_XRetry{1, 5, {568, 525}};
constexpr XEndButton c_XMainMenu{5, 4, {698, 525}};

// Called on the first frame of the screen and again by OnSetGameOver, which can run without the
// screen. SetRebirthPlayer clears the flag when the battle goes on.
void StopBattle() {
    if (CXGameUIScene* s = Scene()) {
        s->m_bBattleEnd = 1;
        s->m_XGameUIJoyPad.OnResetButtons();
    }
}

// Leave actions from the 91st frame after the retry or the countdown, by mode.
struct XGameOverLeave {
    int iMode;
    int bSettle;      // OnSetGameOver
    int bClear;       // OnSetStageClear(1): the mode's result screen follows
    // A pointer to member, so one statement can set whichever return field the row names. Null
    // skips the whole return step, including the text release, so iReleaseText counts only
    // together with it.
    int32_t CXGameUIParams::*pReturn; // lobby window to reopen (with the leave flag)
    int iReleaseText; // text slot released, -1 none
};
constexpr XGameOverLeave c_XLeave[] = {
    {ID_BATTLEMODE_CAMPAIGN, 1, 0, nullptr, -1},
    {ID_BATTLEMODE_ZORUZIRAZOV, 0, 1, nullptr, -1},
    {ID_BATTLEMODE_WAVE, 0, 1, nullptr, -1},
    {ID_BATTLEMODE_ZOMBIES, 0, 1, nullptr, -1},
    {ID_BATTLEMODE_COMBAT, 0, 0, &CXGameUIParams::m_iReturnCombatEnd, -1},
    {ID_BATTLEMODE_COMBATBASE, 0, 0, &CXGameUIParams::m_iReturnCombatBase, 25},
    {ID_BATTLEMODE_SHOWDOWN, 0, 0, &CXGameUIParams::m_iReturnShowdown, -1},
};

} // namespace

// Acts on the first row that matches the mode. PVP and arcade have no row and pass through without
// effect. OnMoveGameOver calls this on each frame from the 91st on, not just once; in the campaign
// the settlement stops the repeats by setting m_bGameOverSet.
void CXGameUIStage::OnMoveGameOverLeave(int mode) {
    for (const XGameOverLeave& l : c_XLeave) {
        if (l.iMode != mode) continue;
        if (l.bSettle) OnSetGameOver();
        if (l.bClear) OnSetStageClear(1);
        if (l.pReturn) {
            SetRenderBattle();
            if (CXGameUIParams* p = Params()) {
                p->*l.pReturn = 1;
                p->m_iResetBattleRequest = 1;
            }
            if (l.iReleaseText >= 0) ReleaseText(l.iReleaseText);
        }
        return;
    }
}

void CXGameUIStage::OnMoveGameOver() {
    if (m_iGameOverFrame == 0 || m_bGameOverSet == 1) return;
    Sheet(c_iSheetTitle);
    Sheet(c_iSheetButtons);
    CXGameUIParams* params = Params();
    const int mode = Mode();
    const bool bCampaign = mode == ID_BATTLEMODE_CAMPAIGN;
    // The first frame's reports (quests, the PVP loss) land now as one group, hundreds of frames before the
    // settlement: a loss held back for it would be undone by a kill meanwhile.
    std::optional<CXSaveGather> saves;
    // Filled on frame 1 only, but declared at function level so that the group spans the rest of
    // the call and closes on whichever return is taken.
    if (m_iGameOverFrame == 1) saves.emplace(IO(), "loss reports");

    if (m_iGameOverFrame == 1) {
        // Scripted runs wait on this line (the stage counted from 1).
        plat::Log("battle lost: stage %lld, mode %d", static_cast<long long>(params ? params->GetCurrentStage() + 1 : 0),
                  mode);
        const int64_t kills = PlayerKills();
        Quest(0, 2, kills);
        Quest(1, 2, kills);
        if (mode == ID_BATTLEMODE_PVP) {
            Quest(0, 1, 1);
            Quest(1, 1, 1);
        }
        if (bCampaign) CampaignQuests(m_iBossDownCount);
        SaveMenuQuest();
    }

    // Hand-overs of PVP, arcade and the combat hold.
    if (mode == ID_BATTLEMODE_PVP) {
        // The loss's gold goes into the game record with the standing it changes.
        if (m_iGameOverFrame == 1) {
            SetGameClearPVP();
            SaveGame();
            SaveOptionsExt();
        }
        // From here on PVP never reaches the shared countdown and buttons. The counter has to be
        // raised here because the return skips the common increment below, and OnDrawGameOver
        // waits for frames 62 and 63.
        if (m_iGameOverFrame >= 60) {
            for (int n : {14, 17, 32, 62, 68}) Sheet(n);
            OnMoveGameVictoryPvP();
            ++m_iGameOverFrame;
            return;
        }
    } else if (mode == ID_BATTLEMODE_ARCADE) {
        // The standing and the gold stay in memory: the settlement after the continue offer saves them.
        if (m_iGameOverFrame == 1) SetGameClearPVP();
        // Returns without raising the counter, so it rests at 120 and later calls come straight
        // back here; OnDrawGameOver switches to the arcade result at the same number.
        if (m_iGameOverFrame >= 120) {
            OnMoveGameClearArcade();
            return;
        }
    } else if (mode == ID_BATTLEMODE_COMBAT && m_iGameOverFrame == 90 && m_iCombatGameOverFrame != 0) {
        // Holds the screen at frame 90 while the second counter runs. Starting from 1, the values
        // 1 to 88 return early; at 89 the call goes on, the main counter moves to 91, and the hold
        // is not entered again.
        if (m_iCombatGameOverFrame++ < 89) return;
    }

    if (m_iGameOverFrame == 150)
        if (CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton) play->SetGameSpeedEx(0);
    if (m_iGameOverFrame == 1) {
        StopBattle();
        if (CXGameUIScript* script = Script()) script->m_bStopPlayer = 1;
        if (mode == ID_BATTLEMODE_PVP)
            if (CXFileIOOptionsExt* e = OptionsExt()) {
                // The reference writes straight into the options words, so the save has to come
                // after the addition.
                int64_t& count = e->Word(OFS_OPTIONSEXT_PVP_GAMEOVERS);
                count = SaturatingAdd(count, 1);
                SaveOptionsExt();
            }
        if (bCampaign && params && params->m_iStageType == 12) params->m_iTimeAttackStep = 0;
    }
    // Code below this line sees the raised number: the first call already tests 2, and the buttons
    // open on the call that came in with frame 90.
    ++m_iGameOverFrame;

    if (m_bGameOverNext == 1) {
        ++m_iGameOverNextFrame;
        if (m_iGameOverNextFrame >= 91) OnMoveGameOverLeave(mode);
        // The equality makes these steps run once, while the leave actions above repeat from 91
        // on. Showdown reports its result here; the modes that go on to a stage-clear screen get
        // neither step.
        if (m_iGameOverNextFrame == 91) {
            if (mode == ID_BATTLEMODE_SHOWDOWN) SetShowdownGameOver();
            if (mode != ID_BATTLEMODE_ZORUZIRAZOV && mode != ID_BATTLEMODE_WAVE && mode != ID_BATTLEMODE_ZOMBIES &&
                mode != ID_BATTLEMODE_SHOWDOWN)
                SetGameOverEventPack();
        }
    }

    // The continue offer (no path raises the count).
    if (!bCampaign && mode != ID_BATTLEMODE_WAVE && mode != ID_BATTLEMODE_COMBATBASE && mode != ID_BATTLEMODE_ZOMBIES)
        m_iContinueCount = 0;
    // While an offer stands, the call ends here, so neither the countdown nor the buttons move.
    // The offer is opened on frame 144 only.
    if (mode != ID_BATTLEMODE_COMBAT && m_iContinueCount != 0 && m_bContinueEnable != 0) {
        if (m_iGameOverFrame == 144) SetGameOverContinue();
        return;
    }

    // The quest question of quest types 31 and 32.
    if (m_XStageQuest.iType == 31 || m_XStageQuest.iType == 32) {
        CXRenderBattleUI* host = Host();
        if (m_iGameOverFrame == 20) {
            const std::string line = Text(7, 28);
            AddPopUp(CXGameUIPopUp::TYPE_QUESTION, 11, &line, 1);
            ++m_iGameOverFrame;
        }
        // Answer 1 turns the loss into a stage clear and is reset so that it acts once. Answer 2
        // is left set, so every later frame goes on to the buttons, without the wait for frame 91.
        // Any other value keeps waiting. The host is not null inside the first branch, since
        // without one the answer is 0.
        const int answer = host ? host->m_iAnswer11 : 0;
        if (answer == 1) {
            OnSetStageClear(0);
            m_iAdsStep = 1;
            host->m_iAnswer11 = 0;
            return;
        }
        if (answer != 2) return;
    } else if (m_iGameOverFrame < 91) {
        return;
    }
    OnMoveGameOverButtons();
}

// Shared by the lobby and main menu buttons. The campaign's mission stage is cleared on both ways
// out, but the return flags for arcade and combat are set only on the way to the lobby, since the
// main menu is opened directly.
void CXGameUIStage::LeaveBattle(int iSound, bool bMainMenu) {
    CXGameUIParams* params = Params();
    const int mode = Mode();
    PlayWave(iSound);
    SetRenderBattle();
    ReleaseStageGameTutorialText();
    if (bMainMenu)
        if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) data->SetGameMainMenuOpen();
    if (!params) return;
    if (mode == ID_BATTLEMODE_CAMPAIGN) params->m_iMissionStage = 0;
    if (bMainMenu) return;
    if (mode == ID_BATTLEMODE_ARCADE) params->m_iReturnArcade = 1;
    if (mode == ID_BATTLEMODE_COMBAT) params->m_iReturnCombat = 1;
}

// Returns true once the battle has been left; retry and the countdown return false because they
// only start the 91-frame wait in OnMoveGameOver.
bool CXGameUIStage::OnMoveGameOverButtons() {
    if (IsEndButton(m_pXButton, c_XLobby)) {
        LeaveBattle(100, false);
        return true;
    }
    if (IsEndButton(m_pXButton, c_XMainMenu)) {
        LeaveBattle(83, true);
        return true;
    }
    const bool bRetry = IsEndButton(m_pXButton, c_XRetry) != 0;
    if (bRetry) PlayWave(62);
    // One step per 60 calls. With the frame count at 0 and the countdown at 5, call 300 brings it
    // to 0 and call 360 to -1, which ends the wait, so the 0 stays up for a full 60 calls.
    if (++m_iCountDownFrame % 60 == 0) --m_iCountDown;
    if (m_iCountDown < 0) {
        // Put back to 0 so that the number drawn on the retry button does not go negative.
        m_iCountDown = 0;
        m_bGameOverNext = 1;
    } else if (bRetry) {
        m_bGameOverNext = 1;
    }
    return false;
}

void CXGameUIStage::SetGameOverEventPack() {
    CXGameUIParams* params = Params();
    if (!params) return;
    // [0] shown flag, [1] the alternating counter.
    int32_t& shown = params->m_iShowEventPack[0];
    int32_t& counter = params->m_iShowEventPack[1];
    // Only a call that finds the counter at 0 can raise the flag, and the next line flips the
    // counter between 0 and 1, so the flag is raised on every other call at most. Nothing here
    // lowers it.
    if (counter == 0 && CXGameUIShop::IsPlayGameVersion()) shown = 1;
    counter = counter > 0 ? 0 : counter + 1;
    plat::LogDebug("XParams->m_iShowEventPack %d, %d", counter, shown);
}

// Reports a lost showdown for both sides. Request 121 carries the enemy's name and request 120
// does not.
void CXGameUIStage::SetShowdownGameOver() {
    const CXGameUIParams* params = Params();
    if (!params) return;
    const int my = params->m_iRankingShowdown[0];
    const int enemy = params->m_iRankingShowdown[1];
    std::string name = params->m_strRankingShowdownEnemy;
    // Works on a copy, so the name in the params keeps its length.
    CXSystemFilesText::SetConvertStringLength(name, 64);
    // Turns a rank into a value that grows as the rank number shrinks: rank 3 gives 999997 and
    // rank 10 gives 999990. Ranks outside 0 to 1000000 are held at the ends.
    auto score = [](int p) { return std::clamp<int64_t>(1000000 - int64_t(p), 0, 1000000); };
    CXNetwork* net = CXEngine::GetNetwork();
    // Builds a fresh, reset update for each row, so nothing carries over from the one before.
    // Without a network object nothing is sent, though the log lines are still written.
    auto send = [&](int request, int row, int64_t value) {
        XGameServerUpdate u;
        u.Reset();
        u.iMode = row;
        u.iInfo = value;
        if (request == 121) std::snprintf(u.szUserID, sizeof u.szUserID, "%s", name.c_str());
        if (net) net->OnSend(request, &u);
    };
    plat::LogDebug("Game over, iRankingEnemy, %d, %d", enemy, my);
    // The ranks change hands only if the loser held the smaller number. With my = 3 and enemy =
    // 10, request 120 gets 999990 and -7, and request 121 gets 999997 and 7. Otherwise only the
    // gold and gems rows below are sent.
    if (my < enemy) {
        plat::LogDebug(".Game over, iRankingEnemy, %d, %d", enemy, my);
        send(120, 11, score(enemy));
        plat::LogDebug("Game over, ID_GAMEDB04_P04_LV: %llu", static_cast<unsigned long long>(score(enemy)));
        send(120, 12, int64_t(my) - enemy);
        plat::LogDebug("Game over, ID_GAMEDB04_P05_LV: %llu", static_cast<unsigned long long>(int64_t(my) - enemy));
        send(121, 11, score(my));
        plat::LogDebug("Game over, ID_GAMEDB04_P04_LV: %llu, %s", static_cast<unsigned long long>(score(my)),
                       name.c_str());
        send(121, 12, int64_t(enemy) - my);
        plat::LogDebug("Game over, ID_GAMEDB04_P05_LV: %llu, %s", static_cast<unsigned long long>(int64_t(enemy) - my),
                       name.c_str());
    }
    send(121, 13, params->m_iBattleShowdownEnemygold);
    plat::LogDebug("Game over, ID_GAMEDB04_P06_LV: %llu, %s",
                   static_cast<unsigned long long>(int64_t(params->m_iBattleShowdownEnemygold)), name.c_str());
    send(121, 14, params->m_iBattleShowdownEnemygems);
    plat::LogDebug("Game over, ID_GAMEDB04_P07_LV: %llu, %s",
                   static_cast<unsigned long long>(int64_t(params->m_iBattleShowdownEnemygems)), name.c_str());
}

void CXGameUIStage::OnSetGameOver() {
    // Without this guard a second call would add half the takings again.
    if (m_bGameOverSet == 1) return;
    // Lives to the end of the function, so the three saves at the bottom fall within one group.
    CXSaveGather saves(IO(), "game over");
    CXGameUIParams* params = Params();
    if (params) {
        params->m_iBasesPerSide = 0;
        // The campaign asks for a new battle start, and the other modes ask for a battle reset.
        // The mode is read before ResetBattleGameParams runs.
        if (params->m_iGameMode == ID_BATTLEMODE_CAMPAIGN) {
            params->m_iBattleStartRequest = 1;
            params->m_iResetBattleRequest = 0;
        } else {
            params->m_iResetBattleRequest = 1;
        }
        params->ResetBattleGameParams();
    }
    m_bGameOverSet = 1;
    if (m_iGameOverFrame == 0) m_iGameOverFrame = 1; // a settlement without the screen still ends the battle
    RequestNextView();
    StopBattle();
    if (CXGameUIScript* script = Script()) script->m_bStopPlayer = 1;
    if (const XBattleWorld* w = World(); w && w->iBattleFrame > 300)
        plat::LogDebug("Reset m_XGameIO.XBoosterSlot, %d", static_cast<int>(w->iBattleFrame));
    TakeBattleCounters();
    if (XGameIO* g = Game()) {
        const int64_t old = g->fGold;
        // Half the gold, with the fraction cut off: takings of 25 add 12, so 100 becomes 112. The
        // sum goes through SaturatingAdd, which is why the log below prints the real difference
        // instead of the half.
        const int64_t gold = SaturatingAdd(old, static_cast<int64_t>(std::trunc(m_XGameResult.fGetGold / 2)));
        plat::LogDebug("m_XGameResult.fGetGold (%.2f) %lld, %lld", m_XGameResult.fGetGold, static_cast<long long>(old),
                       static_cast<long long>(gold));
        const int64_t oldGems = g->fGems;
        g->fGold = gold;
        g->fGems = SaturatingAdd(g->fGems, m_XGameResult.iGetGems / 2);
        plat::Log("game over: half the battle's takings kept: gold +%lld, gems +%lld "
                  "(gold %lld -> %lld, gems %lld -> %lld)",
                  static_cast<long long>(gold - old), static_cast<long long>(g->fGems - oldGems),
                  static_cast<long long>(old), static_cast<long long>(gold), static_cast<long long>(oldGems),
                  static_cast<long long>(g->fGems));
    }
    SaveGame();
    SaveGameExt();
    SaveOptionsExt();
}

void CXGameUIStage::OnDrawGameOver() {
    if (m_iGameOverFrame == 0) return;
    const int mode = Mode();
    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;
    if (mode == ID_BATTLEMODE_PVP) {
        // The dark layer comes one frame ahead of the PVP result.
        if (m_iGameOverFrame >= 62) DrawBlack(0.75f);
        if (m_iGameOverFrame >= 63) {
            OnDrawGameVictoryPvP();
            OnDrawGameDefeatPvP();
        }
        return;
    }
    if (mode == ID_BATTLEMODE_ARCADE && m_iGameOverFrame >= 120) {
        DrawBlack(0.35f);
        OnDrawGameClearArcade();
        return;
    }
    // Nothing is drawn during a continue offer, in the first 30 frames, or once the result screen
    // has begun to count.
    if (GetGameOverContinue() || m_iGameOverFrame < 30 || m_iGameResultFrame != 0) return;
    // Fades in from frame 30 by 0.05 a frame and reaches its limit of 0.5 at frame 40.
    DrawBlack(std::min(0.5f, 0.05f * static_cast<float>(m_iGameOverFrame - 30)));
    if (IsNextView()) return;
    const bool bShowdown = mode == ID_BATTLEMODE_SHOWDOWN;
    DrawSheet(c_iSheetTitle, 5, bShowdown ? 1 : 0, W / 2, H / 2 - 120, bShowdown ? 0.8f : 1.0f);
    // Combat that went through the hold shows a different line from an ordinary loss.
    DrawText(-997, Text(4, m_iCombatGameOverFrame != 0 ? 8 : 6), W / 2, H / 2 + 30, 30, c_vWhite, 1);
    if (bShowdown) {
        const CXGameUIParams* p = Params();
        DrawText(-1000, Text(1, 9), 568, 290, 30, c_vWhite, 1);
        DrawText(-1000, CXSystemFilesText::GetComma(p ? p->m_iBattleShowdownLoseGold : 0), 680, 369, 40,
                 c_vColorYellow, 2);
        DrawText(-1000, CXSystemFilesText::GetComma(p ? p->m_iBattleShowdownLoseGems : 0), 680, 425, 40,
                 c_vColorPink, 2);
    }
    // The buttons appear from frame 91, when OnMoveGameOverButtons begins to run, and vanish once
    // the leave wait has started. Only the campaign draws them; other modes that reach the
    // countdown run it unseen.
    if (mode != ID_BATTLEMODE_CAMPAIGN || m_bContinueOpen || m_bGameOverNext || m_iGameOverFrame < 91) return;
    DrawEndButton(m_pXButton, c_XLobby, Text(1, 40), false, m_iFrameCount);
    DrawEndButton(m_pXButton, c_XRetry, Text(1, 39) + " " + CXSystemFilesText::GetComma(m_iCountDown), false, m_iFrameCount);
    DrawEndButton(m_pXButton, c_XMainMenu, Text(1, 66), true, m_iFrameCount);
}

// ---- Continue (nothing raises the continue count) ----

void CXGameUIStage::SetGameOverContinue() {
    m_iContinueTime = 9;
    m_iContinueFrame = 0;
    m_bContinueOpen = 1;
    const CXFileIOOptionsExt* e = OptionsExt();
    const int64_t start = e ? e->Word(OFS_OPTIONSEXT_CONTINUE_ADS_TIME) : 0;
    // Seconds left of the 1800 since the time stored by SetRenderAds: stored at 1000 and now 1600
    // leaves 1200. The clamp gives 0 once the wait is over or nothing is stored, and at most 1800
    // if the clock has been set back.
    const int64_t remain = start + c_iContinueAdsSeconds - static_cast<int64_t>(plat::clock::Time());
    m_iContinueAdsRemain = static_cast<int>(std::clamp<int64_t>(remain, 0, c_iContinueAdsSeconds));
}

void CXGameUIStage::SetRenderContinue() {
    if (!Host()) return;
    XGameIO* g = Game();
    const long long gems = g ? static_cast<long long>(g->fGems) : 0;
    plat::LogDebug("SetRenderContinue %lld, %d", gems, 10);
    // Also covers a missing game record, which counts as 0 gems, so g is not null below. Exactly
    // 10 gems are enough and leave 0.
    if (gems < 10) {
        if (CXGameUIShop* shop = Host()->m_pXGameUIShop) shop->Set(1);
        return;
    }
    g->fGems -= 10;
    SaveGame();
    SetRebirthPlayer();
}

void CXGameUIStage::SetRenderAds() {
    SetRebirthPlayer();
    // Stores the moment from which SetGameOverContinue counts the next wait.
    if (CXFileIOOptionsExt* e = OptionsExt()) e->Word(OFS_OPTIONSEXT_CONTINUE_ADS_TIME) = static_cast<int64_t>(plat::clock::Time());
    SaveOptionsExt();
}

// Takes the loss back: counters to 0, which silences both OnMoveGameOver and OnDrawGameOver, then
// the enemies, the player's base, and finally the stop flags set on the first frame.
void CXGameUIStage::SetRebirthPlayer() {
    m_iGameOverFrame = 0;
    m_iGameOverNextFrame = 0;
    OnSetEnemiesDead();
    if (CXObjManager* objects = CXGames::GetObjManager()) {
        // A copy, because the loop creates objects and the live list could change under it.
        const std::vector<CXObj*> enemies = objects->m_listObj[9];
        for (CXObj* o : enemies) {
            auto* unit = ObjCast<CXPlayer>(o);
            if (!unit || unit->m_fHP == 0) continue;
            auto* fx = ObjCast<CXFx>(CXCreateObj::Set(619));
            if (!fx) continue;
            fx->SetName("Fx_ID_SPRITE_FX_PARTICLE12_ICED");
            fx->m_iSpriteID = 621;
            fx->m_vTransform = unit->m_vTransform;
            fx->m_vScale = unit->m_vScale * 2.5f;
            fx->m_iDeleteTick = 450;
            fx->SetFollowed(unit);
        }
        // The ruin of the player's first base gives the base back where it lay.
        CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        for (int group = 0; group < CXObjManager::GROUP_COUNT && data; ++group)
            for (CXObj* o : std::vector<CXObj*>(objects->m_listObj[group])) {
                auto* ruin = ObjCast<CXFx>(o);
                if (!ruin || ruin->IsDeactive() || ruin->m_iRuinBaseIndex != 0) continue;
                if (data->GetObjectNameID(ruin->m_szName) != 32) continue;
                // The ruin is still read after this message, as RebuildPlayerBase takes its type
                // and position, so the message must not free it on the spot.
                ruin->OnSendMessage(CXObj::MSG_REMOVE, nullptr);
                const CXFileIOOptionsExt* e = OptionsExt();
                // Brings back the speed chosen in the options, which OnMoveGameOver replaced at
                // frame 150; without options it is 0.
                if (CXGameUIPlayType* play = CXGameUIPlayType::ms_pSingleton)
                    play->SetGameSpeed(e ? static_cast<int>(e->Word(CXFileIOOptionsExt::OFS_SPEEDOPTION)) : 0);
                SetBaseStatLV();
                RebuildPlayerBase(*ruin);
            }
    }
    m_bContinueOpen = 0;
    m_iContinueCount = std::max(0, m_iContinueCount - 1);
    // Undoes StopBattle and the script stops, without which the revived battle would stay halted.
    if (CXGameUIScene* s = Scene()) s->m_bBattleEnd = 0;
    if (CXGameUIScript* script = Script()) {
        script->m_bStopPlayer = 0;
        script->m_bStopEnemy = 0;
        script->m_iBossScriptTick = 0;
    }
}

// Creates a base of the type the ruin names and makes it the world's player base. If the world,
// its create function or the new object is missing, it returns without changing that pointer.
void CXGameUIStage::RebuildPlayerBase(const CXFx& ruin) {
    CXObjManager* objects = CXGames::GetObjManager();
    XBattleWorld* w = objects ? objects->m_pXWorld : nullptr;
    if (!w || !w->fnCreateObj) return;
    auto* base = ObjCast<CXBox>(w->fnCreateObj(ruin.m_iTypeInit, -1));
    if (!base) return;
    // Where the map set-up stands a first base: on the ground (less its standing height), facing the field.
    base->m_vTransform = PVRTVec3(ruin.m_vTransform.x, CXMapLoader::c_fGroundY - base->m_fAir, ruin.m_vTransform.z + 0.001f);
    base->SetFlip(0);
    base->SetBaseIndex(0);
    w->pPlayerBase = base;
    plat::Log("continue: player base %d stands again at %.0f", static_cast<int>(base->m_iType),
              static_cast<double>(base->m_vTransform.x));
    // The view goes to the base: the camera's main object there, followed, unzoomed, at once.
    CXRenderCamera* cam = objects->m_pXRenderCamera;
    // Without a camera object the base is still in place; only the view stays where it was.
    CXObj* main = cam ? cam->m_pMainCamera[0].Get() : nullptr;
    if (!main) return;
    main->m_vTransform = base->m_vTransform;
    cam->m_pTarget = main;
    cam->ResetCamZoom();
    cam->OnMoveCamera();
}

// ---- Mission-stage game over (no caller) ----

void CXGameUIStage::OnMoveGameOverMissionStage() {
    Sheet(c_iSheetTitle);
    Sheet(c_iSheetButtons);
    CXGameUIParams* params = Params();
    if (IsSheetButton(m_pXButton[2], c_iSheetTitle, 2, 0, c_XLobby.vPoint)) {
        if (params && params->m_iGameMode == ID_BATTLEMODE_ZORUZIRAZOV) {
            // Leaving this mode by the first button puts its level, damage and wave back to their
            // starting values.
            params->m_iWaveZoruzirazovLV = 10;
            params->m_iDamagedZoruzirazov = 0;
            params->m_iWaveZoruzirazov = 0;
        }
        ReleaseTouches();
        RequestNextView();
        if (CXGameUIScene* s = Scene()) s->m_bUIPause = 0;
        if (params) {
            params->m_iBattleStartRequest = 1;
            params->m_iResetBattleRequest = 0;
        }
        return;
    }
    // Borrows the points of the campaign's lobby and main menu buttons; OnDrawGameOverMissionStage
    // draws at the same points, so touch and picture stay together.
    bool bNext = IsSheetButton(m_pXButton[1], c_iSheetTitle, 2, 1, c_XMainMenu.vPoint) != 0;
    if (++m_iCountDownFrame % 60 == 0) --m_iCountDown;
    if (m_iCountDown < 0) {
        m_iCountDown = 0;
        bNext = true;
    }
    if (!bNext) return;
    SetRenderBattle();
    if (params) {
        params->m_iBattleStartRequest = 1;
        params->m_iResetBattleRequest = 0;
        params->ResetBattleGameParams();
        params->m_iBasesPerSide = 0;
        params->m_iMissionStage = 0;
    }
}

void CXGameUIStage::OnDrawGameOverMissionStage() {
    DrawBlack(0.5f);
    const float W = CXSurface::m_vSize.x, H = CXSurface::m_vSize.y;
    DrawText(-997, Text(4, 6), W / 2, H / 2 + 30, 30, c_vWhite, 1);
    DrawSheet(c_iSheetTitle, 2, 0, c_XLobby.vPoint.x, c_XLobby.vPoint.y, 1);
    DrawText(-1000, Text(1, 39), c_XLobby.vPoint.x, c_XLobby.vPoint.y + 67, 45, c_vWhite, 1);
    DrawSheet(c_iSheetTitle, 2, 1, c_XMainMenu.vPoint.x, c_XMainMenu.vPoint.y, 1);
    // The countdown stands beside the second button's label because its end acts like a press of
    // that button.
    DrawText(-1000, Text(1, 48) + " " + CXSystemFilesText::GetComma(m_iCountDown), c_XMainMenu.vPoint.x,
             c_XMainMenu.vPoint.y + 67, 45, c_vWhite, 1);
}
