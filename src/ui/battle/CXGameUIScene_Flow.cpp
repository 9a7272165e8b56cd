// The scene's frame: dispatch, first frame, the battle start state machine and set-up, pause button,
// per-frame checks and the drawing order.
#include "battle/core/CXObjManager.h"
#include "battle/core/XBattleWorld.h"
#include "constants/LayoutConstants.h"
#include "platform/Log.h"
#include "render/CXRender2D.h"
#include "render/CXSprite.h"
#include "render/CXSystemFiles.h"
#include "shell/CXMouse.h"
#include "shell/CXEngine.h"
#include "shell/CXGameInBilling.h"
#include "shell/CXGameInBuy.h"
#include "shell/CXGames.h"
#include "shell/CXMusic.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "stage/CXGameUIScript.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/XGameUISharing.h"
#include "ui/battle/CXGameUIBattleCreateButton.h"
#include "ui/battle/CXGameUI.h"
#include "ui/battle/CXGameUIItemCoolTimeManager.h"
#include "ui/battle/CXGameUIItemManager.h"
#include "ui/battle/CXGameUIJoyStick.h"
#include "ui/battle/CXGameUIManager.h"
#include "ui/battle/CXGameUIPopUp.h"
#include "ui/battle/CXGameUIScene.h"
#include "ui/battle/SceneRecords.h"
#include "ui/lobby/buttons/CXGameUIBattleMiniShop.h"
#include "ui/lobby/windows/RewardGrant.h"

#include <algorithm>

namespace {

CXViewEntry* RunningView() { return CXEngine::GetCurrentView(); }

// With no current view the answer is false, so callers go on as if nothing were changing.
bool IsViewChanging() {
    const CXViewEntry* view = RunningView();
    return view && view->IsNextView();
}

// A timer started by writing 1: +1 per frame while running, back to 0 once its old value exceeds length - 1.
void StepTimer(int& tick, int length) {
    if (tick == 0) return;
    // The old value is tested, so a timer started at 1 with length 90 holds 2 to 90 on the next 89
    // calls and goes back to 0 on the 90th.
    const int old = tick++;
    if (old > length - 1) tick = 0;
}

// Every producing button (type 1 or 2) of a camp gets at least that share of its full charge.
void RaiseCharge(const std::vector<CXGameUIBattleCreateButton*>& buttons, float share) {
    for (CXGameUIBattleCreateButton* b : buttons) {
        if (!b || (b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_UNIT &&
                   b->m_iType != CXGameUIBattleCreateButton::ID_TYPE_STAGE))
            continue;
        // Taking the larger value means a boost never lowers a charge: with a full charge of 200
        // and share 0.5, a button at 60 rises to 100 and one at 150 stays.
        b->m_XCoolTime.fHP = std::max(b->m_XCoolTime.fHP, share * b->m_XCoolTime.fFullHP);
    }
}

} // namespace

// Pull and push enclose the step, so the income OnCheck adds falls between them. Initialize comes
// before OnMove and OnCheck because both work on the slides and buttons it sets up. OnMove may
// start the battle sequence, which OnCheck then advances in the same frame.
void CXGameUIScene::OnTransform() {
    PullBattleGAS();
    OBM_MessageProc();
    OBM_ListAddProc();
    Initialize();
    OnMove();
    OnCheck();
    PushBattleGAS();
}

// The tick advances here, after drawing, and not in OnTransform. The first frame is thus updated
// and drawn with tick 0, and Initialize would repeat its work if OnTransform ran again before a
// draw.
void CXGameUIScene::OnRender2D() {
    OnDraw();
    ++m_iTick;
}

// Sets the scene up on tick 0: panels off screen, buttons made, pending rewards and remembered
// selections brought back. The order matters near the end, where the selections are looked up in
// lists that have to be filled already.
void CXGameUIScene::Initialize() {
    if (m_iTick != 0) return;
    // The panels start 400 units outside, the same limits OnCheck clamps them to.
    m_fUISlideTop.x = -400;
    m_fUISlideBottom.x = 400;
    m_bUISlide = 1;
    m_fHUDSlide[0] = m_fUISlideTop.x;
    m_fHUDSlide[1] = m_fUISlideBottom.x;
    CreateBattleButton();
    // Has to come before the lookups at the end, which search the mini shop lists.
    CreateMiniShop();
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (m_iGameStartTick == 0 && params && scene_records::OptionsExtWord(scene_records::OFS_LOBBY_FLAG) != 0 &&
        params->m_iPremiumPackEvent != 0) {
        // Cleared as it is taken over, so the next scene does not raise the same event again.
        params->m_iPremiumPackEvent = 0;
        m_iGameEventPremiumPack = 1;
    }
    // A reward that was waiting in the rewards window when the last scene went is shown again.
    if (CXFileIO* io = CXSystemBasic::GetFileIO()) {
        int kind = 0;
        int64_t amount = 0;
        if (reward_grant::GetPending(*io, kind, amount)) {
            m_iGameRewardBonus = kind;
            m_fGameRewardBonus = amount;
            m_iGameRewardType = 1;
        }
    }
    // A stored 3 sends the ad configuration request and 0 opens the choice; other values do
    // neither.
    const int64_t age = scene_records::OptionsExtWord(scene_records::OFS_AGE_CHOICE);
    if (age == 3) {
        if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnAdmobRequestConfiguration(0);
    } else if (age == 0) {
        m_bOpenGamePersonality = 1;
    }
    if (params) {
        const int mode = params->m_iGameMode;
        if (mode == 0 && params->m_iStageType == 5 && params->m_iStageTypeSpare != 0) {
            // OnCheckGameTimeOver counts this down for stage type 5. A spare value of 0 leaves the
            // limit as it was.
            m_iStageTimeLimit = params->m_iStageTypeSpare;
        } else if (mode == 1) {
            // Indexed by stage minus 2: stage 4 gives kCounts[2] = 3 and stage 6 gives 4. Outside
            // 2 to 6 the buttons keep the count they were constructed with.
            static constexpr int kCounts[] = {1, 2, 3, 3, 4}; // versus stages 2..6
            const int t = params->m_iBattleSelectedStage;
            const struct {
                int kind, side;
                std::vector<CXGameUIBattleCreateButton*>* list;
            } kEvents[] = {{16, 0, &m_vBattleCreateButton}, {3, 1, &m_vBattleCreateEnemy}};
            for (const auto& e : kEvents) {
                // One undrawn gameplay button per camp, handed over to that camp's list.
                auto* b = new CXGameUIBattleCreateButton();
                b->m_iType = CXGameUIBattleCreateButton::ID_TYPE_GAMEPLAY;
                b->m_iStartTick = 1;
                b->m_iEndTick = 0;
                b->m_bDraw = 0;
                b->m_iKind = b->m_iID = e.kind;
                b->m_iTypeBase = e.side;
                if (t >= 2 && t <= 6) b->m_iCount = kCounts[t - 2];
                e.list->push_back(b);
            }
        } else if (mode == 3) {
            // The limits for modes 3, 4 and 7 last only if the battle has no bases per side set;
            // otherwise OnSetBattleStart resets side 1 from its base kind and replaces them.
            m_XBattleGAS[1].m_iUnitMax = 50;
        } else if (mode == 4) {
            m_XBattleGAS[1].m_iUnitMax = 60;
        } else if (mode == 7) {
            m_XBattleGAS[1].m_iUnitMax = 20;
        }
    }
    // Remembered lobby selections (slots 8 and 11 are not restored).
    if (CXGameUISingletons* singletons = CXGameUISingletons::ms_pSingleton) {
        for (int i = 0; i < c_iSelectionSlots; ++i) {
            if (i == 8 || i == 11) continue;
            const CXGameUISingletons::XLobbySelection& kept = singletons->m_XLobbySelection[i];
            XGameUISelection& slot = m_XSelection[i];
            // An ID of 0 means nothing was kept, so the slot's own selection stays. The view state
            // below is copied either way.
            if (kept.iSelectedID != 0) {
                slot.iSelectedID = kept.iSelectedID;
                if (i <= 3) slot.iSelectedCopy = kept.iSelectedID;
            }
            std::copy(std::begin(kept.iViewState), std::end(kept.iViewState), slot.iViewState);
        }
        // The suit and mechanic lists' offsets.
        const float* saved[2] = {singletons->m_vSuitsScrollSaved, singletons->m_vMechanicScrollSaved};
        PVRTVec3* scroll[2] = {&m_vSuitsScroll, &m_vMechanicScroll};
        for (int k = 0; k < 2; ++k) *scroll[k] = PVRTVec3(saved[k][0], saved[k][1], saved[k][2]);
        // The hero and devil lists come back where the player left them.
        for (int tab : {0, 3}) {
            const float* v = singletons->m_vMainMenuUnitScrollSaved[tab];
            m_vMainMenuUnitScroll[tab] = PVRTVec3(v[0], v[1], v[2]);
        }
        // So is the costume last chosen, once one was.
        if (singletons->m_iMainMenuCostumeIDSaved != 0) m_iMainMenuCostumeIDLast = singletons->m_iMainMenuCostumeIDSaved;
    }
    // The upgrade pages' grid offsets.
    if (const CXGameUISingletons* singletons = CXGameUISingletons::ms_pSingleton) {
        PVRTVec3* offsets[4] = {&m_vMainMenuBoosterScroll, &m_vMainMenuDefenseScroll, &m_vMainMenuLabsScroll, &m_vMainMenuBattleShipScroll};
        // The order of the offsets has to match the saved array: booster, defense, labs, battle
        // ship.
        for (int k = 0; k < 4; ++k) {
            const float* v = singletons->m_vMainMenuItemScrollSaved[k];
            *offsets[k] = PVRTVec3(v[0], v[1], v[2]);
        }
    }
    // Slots 0 and 3 are looked up among the hero buttons, 7 among the factory items, 9 in the suits
    // window's list.
    const struct {
        int slot;
        const std::vector<CXGameUIBattleMiniShop*>* list;
    } kLookups[] = {{0, &m_vMiniShopHeroes}, {3, &m_vMiniShopHeroes}, {7, &m_vMiniShopFactory}, {9, &m_vMiniShopSuits}};
    for (const auto& lookup : kLookups) {
        XGameUISelection& slot = m_XSelection[lookup.slot];
        for (const CXGameUIBattleMiniShop* entry : *lookup.list) {
            // The first entry with the selected ID wins. If none matches, the slot's found flag
            // and list index stay unchanged.
            if (!entry || entry->m_iID != slot.iSelectedID) continue;
            slot.bFound = 1;
            slot.iListIndex = entry->m_iNumber;
            break;
        }
    }
}

// Moves the scene's parts with touches enabled.
void CXGameUIScene::OnMove() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (params && params->m_iGameMode == 0 && !IsViewChanging()) {
        // The size is read again on each turn and entries are fetched by index, so the loop holds
        // no iterator that a change of the list during OnTransform could invalidate.
        for (size_t i = 0; i < m_vMiniShopVersion.size(); ++i)
            if (m_vMiniShopVersion[i] && m_vMiniShopVersion[i]->m_iID == 392) m_vMiniShopVersion[i]->OnTransform();
    }
    OnMoveUIController(1);
    OnMoveUIInfomation(1);
    if (CXGameUIJoyStick* stick = JoyStick()) stick->OnMoveJoyStick();
}

// Before a battle (start tick 0) this moves the mini shop and nothing else. After that it runs the
// start sequence: tick 1 sends the view back to loading, tick 2 waits for the load step and does
// the set-up, tick 3 starts the music. Then it slides the panels in and moves camera, buttons and
// items.
void CXGameUIScene::OnMoveUIController(int readTouches) {
    if (m_iGameStartTick == 0) {
        OnMoveUIMiniShop();
        return;
    }
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    if (mode == 3 && m_pXGameUIStage && m_pXGameUIStage->m_iGameOverFrame != 0) {
        OnMoveNationChange();
        // The rankings wait while the nation change is open over them.
        if (m_bOpenNationChange == 0) OnMoveUIPVPFriends();
    }
    switch (m_iGameStartTick) {
    case 1:
        // Tick 1 waits here until something sets the flag.
        if (!m_bGameStartTick) break;
        // The view loads once more: the battle's textures, buttons and players.
        if (CXRenderBattleUI* host = CXSystems::GetBattleUI()) host->m_bReloadBattleTexture = 1;
        if (CXObjManager* objects = CXGames::GetObjManager()) objects->OnTransform();
        // With the flag cleared, the counter stands at 2 until the load step reaches 3 and sets it
        // again.
        m_bGameStartTick = 0;
        if (CXViewEntry* view = RunningView()) {
            view->m_iState = 0;
            view->m_bFadeRect = 0;
        }
        // From 0 this gives load step 1, the value the load queue waits on.
        ++m_iBattleLoadStep;
        ++m_iGameStartTick;
        plat::Log("battle start: the view returns to loading");
        return;
    case 2:
        // Step 4 was set at the end of the previous frame. Clearing it ends the loading part, and
        // the counter moves on to 3 below.
        if (m_iBattleLoadStep == 4) {
            m_iBattleLoadStep = 0;
        } else if (m_iBattleLoadStep == 1 || m_iBattleLoadStep == 2) {
            // The load queue moves the step from 1 to 2 after its last batch; a view that runs without
            // it would repeat the set-up every frame: it runs once here.
            if (m_iBattleLoadStep == 1) {
                plat::LogWarning("battle start: the load step is still 1 on a running frame; set-up runs now");
                m_iBattleLoadStep = 2;
            }
            // Turns load step 2 into 3, which the check further down picks up in this same frame.
            OnSetBattleStart();
        }
        break;
    case 3:
        CXMusic::InitVolume();
        CXMusic::OnPlayMusic(m_iBackGndStageID % 5);
        ++m_iBattleStart;
        plat::Log("battle start: music %d", m_iBackGndStageID % 5);
        break;
    default: break;
    }
    if (m_bGameStartTick) ++m_iGameStartTick;
    if (m_bBattleRunning) ++m_iBattleFrame;
    // Set-up is finished, so the counter may run again. It is tested after the counter's
    // increment, so tick 3 is reached on the next frame and not on this one.
    if (m_iBattleLoadStep == 3) {
        m_bGameStartTick = 1;
        m_iBattleLoadStep = 4;
    }
    XGameUISharing::SetGameStartTick(m_iGameStartTick);
    if (m_bUISlide) {
        // The direction is -1 inwards and 1 outwards. While the panels wait outside, an outward
        // push is undone by the clamp in OnCheck.
        m_fUISlideTop.x += -50 * m_fUISlideDir;
        m_fUISlideBottom.x += 50 * m_fUISlideDir;
    }
    if (m_bUISlideIn) {
        // Set after this frame's movement, so it takes effect on the next one. From 400 units out,
        // eight steps of 50 bring the panels home.
        m_fUISlideDir = -1;
        if (m_fUISlideTop.x >= 0 || m_fUISlideBottom.x <= 0) {
            // Both panels are set to exactly 0 because OnMoveUIInfomation compares them with 0
            // before it accepts the pause button.
            m_fUISlideTop = PVRTVec3();
            m_fUISlideBottom = PVRTVec3();
            m_fUISlideDir = 1;
            m_bUISlide = m_bUISlideIn = 0;
            if (m_pXGameUIScript) m_pXGameUIScript->ResetIntro();
        }
    }
    m_fHUDSlide[0] = m_fUISlideTop.x;
    m_fHUDSlide[1] = m_fUISlideBottom.x;
    // A playing scene stops camera, buttons and items, but the counters and slides above have
    // already moved.
    if (m_pXGameUIScript && m_pXGameUIScript->m_bScenePlaying) return;
    if (m_pXGameUIScript && m_pXGameUIScript->m_bStopPlayer) {
        // With the player stopped, the camera can still be moved once the game is over.
        if (m_pXGameUIStage && m_pXGameUIStage->m_iGameOverFrame != 0) OnMoveUIMapCamera(readTouches);
        return;
    }
    OnMoveUIMapCamera(readTouches);
    OnMoveUICreateButton(readTouches);
    OnMoveUIButtonTutorial();
    if (m_pXGameUIItemManager) {
        m_pXGameUIItemManager->m_bEnablePlayer = readTouches;
        m_pXGameUIItemManager->OnTransform();
    }
    if (m_pXGameUIItemCoolTimeManager) m_pXGameUIItemCoolTimeManager->OnTransform();
}

// Runs once per battle, at load step 2. Play types and stocks come first, then factory and defense
// levels and the deck bonus, then the stage's items and players. The last steps move the load step
// on and log the result.
void CXGameUIScene::OnSetBattleStart() {
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    CXGameUIPlayType* playType = CXGameUIPlayType::ms_pSingleton;
    const int mode = params ? params->m_iGameMode : 0;
    const int stageType = params ? params->m_iStageType : 0;
    if (playType) playType->SetGameSpeed(static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_GAME_SPEED)));
    CXGameInBilling::ResetAdsParams();
    // Starts the short sequence in OnCheck that slides the panels in and then sets m_bBattleReady.
    m_iStartSequence = 1;
    // While the second intro flag is set, OnCheckBattleGAS adds no income.
    if (m_pXGameUIScript) m_pXGameUIScript->m_bIntro[0] = m_pXGameUIScript->m_bIntro[1] = 1;
    if (playType) playType->SetPlayType(0, static_cast<int>(scene_records::OptionsExtWord(scene_records::OFS_PLAY_TYPE)));
    const bool bEnemyPlain = mode == 0 && stageType != 0; // campaign enemies keep their defaults
    // With bases per side set, each side takes its stock limits from its own deck's family. The
    // exception is the enemy sides of a mode 0 stage with a type other than 0, which get play type
    // 0 and no reset.
    if (params && params->m_iBasesPerSide != 0) {
        for (int s = 1; s < ID_GROUP_BASE_COUNT; ++s)
            if (playType) playType->SetPlayType(s, IsSideEnemy(s) && bEnemyPlain ? 0 : scene_records::DeckPlayType(*params, s));
        for (int s = 0; s < ID_GROUP_BASE_COUNT; ++s)
            if (!(IsSideEnemy(s) && bEnemyPlain)) ResetBattleGAS(s, params->m_XGameVSPlayer[s][0].iFamily);
    } else {
        // Side 0 is left out because its play type was read from the options above.
        for (int s = 1; s < ID_GROUP_BASE_COUNT; ++s)
            if (playType) playType->SetPlayType(s, 0);
        // Just side 0 is reset here, so the enemy limits Initialize set for modes 3, 4 and 7
        // survive. Missing params give kind 0.
        ResetBattleGAS(0, params ? params->m_XGameVSPlayer[0][0].iFamily : 0);
        if (mode == 0)
            if (CXGameUISingletons* singletons = CXGameUISingletons::ms_pSingleton)
                for (XGameUploadDatas& d : singletons->m_tGamePVPPlayer) d.Reset();
    }
    m_XSelection[0].iViewState[0] = 0;
    m_XSelection[3].iViewState[0] = 0;
    OnSetFactoryLV();
    OnSetDefenseLV();
    // Has to follow the resets above, which would overwrite the bonus it adds to the unit limits.
    SetDeckIncreasePlayerMax();
    SetBattlePVPMasterMode();
    OnStartBattleRequest();
    if (m_pXGameUIStage) {
        m_pXGameUIStage->SetUseFactoryItems();
        m_pXGameUIStage->SetUseDefenseItems();
        m_pXGameUIStage->SetUseSuitsItems(); // every opponent's mechanic noted, not only the last set up
        m_pXGameUIStage->SetUseMechanicItems(); // else no saved mechanic is ever made
        m_pXGameUIStage->SetInitStagePlayers();
    }
    if (params) scene_records::CopyBattleDeckSlots(*params, params->m_XGameVSPlayer[0][0].iFamily);
    if (CXGameUISingletons* singletons = CXGameUISingletons::ms_pSingleton) singletons->m_tGamePVPPlayer[0].fStage = 0;
    // Changes the step only from 2, so a set-up reached at another step does not restart the
    // counter.
    if (m_iBattleLoadStep == 2) m_iBattleLoadStep = 3;
    ++m_iBattleSetUps;
    const XBattleWorld* w = m_pXBattleWorld;
    const CXObjManager* objects = CXGames::GetObjManager();
    plat::Log("battle start: set-up done (mode %d, stage type %d): stage %lld, %d records, bases %d %d, %d objects queued",
              mode, stageType, static_cast<long long>(params ? params->GetCurrentStage() + 1 : 0),
              m_pXGameUIStage ? m_pXGameUIStage->m_iStageCreateCount : 0, w && w->pPlayerBase.Get() ? 1 : 0,
              w && w->pEnemyBase.Get() ? 1 : 0, objects ? static_cast<int>(objects->m_listAddObj.size()) : 0);
}

// Handles the pause button and the back key. Taps pass several vetoes before SetUIPause is
// reached, and their order decides which of them also hold back the back key.
void CXGameUIScene::OnMoveUIInfomation(int readTouches) {
    if (CXGameUISingletons::ms_pSingleton && CXGameUISingletons::ms_pSingleton->m_bBattleHold) return;
    // The button is out of reach until both panels are fully in. After a result or game over the
    // speed and auto controls are still moved.
    if (m_fUISlideTop.x != 0 || m_fUISlideBottom.x != 0) {
        if (m_pXGameUIStage && (m_pXGameUIStage->m_bGameResultSet || m_pXGameUIStage->m_iGameOverFrame != 0))
            MoveGameUIInformationSpeedAuto(readTouches);
        return;
    }
    int pressed = 0;
    CXSprite* bank = CXGames::GetSprite();
    CXMouse* mouse = CXSystems::GetMouse();
    if (VXSPRITE* frame = bank ? bank->GetAppendSDF(749) : nullptr; frame && mouse) {
        PVRTVec4 box;
        CXRender2D::GetCollideBox(frame, 6, 0, PVRTVec3(0.6f, 0.6f, 0.6f), box, 0);
        // The touch area follows the banner's offset and height and the top panel's slide, so it
        // moves along when a banner pushes the button down.
        const PVRTVec2 at(c_vInfoButtonPos.x + m_fBannerOffsetX + m_fUISlideTop.x, c_vInfoButtonPos.y + m_fBannerHeight);
        pressed = mouse->IsButton(&m_pHUDTouch[0], PVRTVec2(at.x + box.x, at.y + box.y), PVRTVec2(box.z, box.w));
    }
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    const bool bCampaign = params && params->m_iGameMode == 0 && m_pXGameUIStage;
    // The result screen's tutorial pointer lies over this button and takes the tap itself: it pauses and
    // opens its screen. The tap taken here first would open the bare pause menu and leave the pointer
    // over a result screen without its buttons. The back key still pauses.
    const int step = m_iTutorialStep;
    const bool bPointer = step == 1003 || step == 1004 || step == 1007 || step == 1008 || step == 1009;
    if (bCampaign && bPointer && m_pXGameUIStage->m_iGameResultFrame != 0) pressed = 0;
    // The back key is read after the pointer check, so that check drops a tap but not the key. The
    // vetoes below come later and stop both.
    if (CXViewEntry* view = RunningView()) view->GetBackClicked(pressed);
    if (!readTouches) pressed = 0;
    if (bCampaign) {
        // Pausing is refused once the stage of tutorial 1 or 2 has ended, or while the stage holds
        // its pause lock.
        const int tutorial = m_pXGameUIStage->GetStageTutorialID();
        if (((tutorial == 1 || tutorial == 2) && m_pXGameUIStage->IsGameStageEnd()) || m_pXGameUIStage->m_iPauseLock)
            pressed = 0;
    }
    if (pressed) {
        SetUIPause();
        CXMusic::OnPlayWave(103, -1, 0, -1.0f);
        scene_records::SaveOptionsExt();
        if (params && params->m_iStageType != 0) {
            m_iTipTick = 0;
            if (CXSystemFiles* files = scene_records::SystemFiles()) files->ResetGameUIFileTXT(25);
        }
        if (mouse) mouse->Release();
    }
    MoveGameUIInformationSpeedAuto(readTouches);
}

// The per-frame bookkeeping: start sequence, slide limits, banner, timers and boosts, then income,
// cooling and end conditions.
void CXGameUIScene::OnCheck() {
    if (m_iStartSequence != 0) {
        const int old = m_iStartSequence++;
        // The set-up ran in this frame's OnMove, so the slide-in is ordered in the same frame and
        // the panels start to move on the next.
        if (old == 1) m_bUISlideIn = 1;
        // The battle is ready on the fourth call. The panels are still sliding then, and income
        // stays blocked until they are in.
        if (old == 4) {
            m_bBattleReady = 1;
            m_iStartSequence = 0;
        }
    }
    // Needed because OnMoveUIController adds 50 units per frame for as long as m_bUISlide is set
    // and has no outer limit of its own.
    m_fUISlideTop.x = std::clamp(m_fUISlideTop.x, -400.0f, 0.0f);
    m_fUISlideBottom.x = std::clamp(m_fUISlideBottom.x, 0.0f, 400.0f);
    m_fHUDSlide[0] = m_fUISlideTop.x;
    m_fHUDSlide[1] = m_fUISlideBottom.x;
    const bool bGameOver = m_pXGameUIStage && m_pXGameUIStage->m_iGameOverFrame != 0;
    bool bHideBanner = bGameOver;
    if (m_iBannerCountDown != 0) {
        m_fBannerOffsetX = 0;
        m_fBannerHeight = 70;
        // One count passes every 30 ticks, so a countdown of 3 lasts three multiples of 30.
        // Reaching 0 hides the banner, as does game over at any time.
        if (m_iTick % 30 == 0 && --m_iBannerCountDown < 1) bHideBanner = true;
    }
    if (bHideBanner) {
        m_iBannerCountDown = 0;
        m_fBannerOffsetX = m_fBannerHeight = 0;
        if (CXGameInBuy::ms_pSingleton) CXGameInBuy::ms_pSingleton->OnVisibleBannerView(0);
    }
    // The equip animation counters run to 40 and stop.
    for (int* tick : {&m_bSuitsSlotFull, &m_bMechanicSlotFull})
        if (*tick != 0 && ++*tick > 39) *tick = 0;
    // Timers as rows: {field, length}.
    struct TimerRow {
        int CXGameUIScene::*field;
        int length;
    };
    static constexpr TimerRow kHitTimers[] = {
        {&CXGameUIScene::m_iBaseHitTick, 90},
        {&CXGameUIScene::m_iEnemyBaseHitTick, 90},
        {&CXGameUIScene::m_iCheckTick30, 30},
    };
    // The rows hold member pointers, so a new timer of this kind needs one more row and no further
    // code.
    for (const TimerRow& row : kHitTimers) StepTimer(this->*row.field, row.length);
    if (m_iHealTick != 0) {
        // Started at 1, the heal ends on the 150th call, and the held flag is released together
        // with it.
        if (m_iHealTick++ >= 150) m_bHealHeld = m_iHealTick = 0;
    }
    // Boosts: player camp, then enemy camp.
    struct BoostRow {
        int CXGameUIScene::*first;
        int CXGameUIScene::*second;
        std::vector<CXGameUIBattleCreateButton*> CXGameUIScene::*buttons;
        bool bPlayer;
    };
    static constexpr BoostRow kBoosts[] = {
        {&CXGameUIScene::m_iBoostPlayer, &CXGameUIScene::m_iBoostPlayer2, &CXGameUIScene::m_vBattleUnitPlayer, true},
        {&CXGameUIScene::m_iBoostEnemy, &CXGameUIScene::m_iBoostEnemy2, &CXGameUIScene::m_vBattleUnitEnemy, false},
    };
    for (const BoostRow& row : kBoosts) {
        int& first = this->*row.first;
        int& second = this->*row.second;
        const auto& buttons = this->*row.buttons;
        if (first != 0) {
            // The half charge is held up only while the counter is at most 89, although the boost
            // itself, which OnCheckBattleGAS reads, runs on to 300.
            if (first <= 89) RaiseCharge(buttons, 0.5f);
            const int old = first++;
            if (old >= 300) {
                first = 0;
                // The enemy camp has no such flag, so only the player's row clears one.
                if (row.bPlayer) m_bBoostPlayerFlag = 0;
            }
        }
        if (second != 0) {
            // The second boost keeps the charges at 70% or more for its whole run of 300 calls.
            // With both active the higher share decides, as RaiseCharge does not lower a charge.
            RaiseCharge(buttons, 0.7f);
            const int old = second++;
            if (old > 299) second = 0;
        }
    }
    static constexpr TimerRow kLobbyTimers[] = {
        {&CXGameUIScene::m_iSpeedExpiredTick, 900},
        {&CXGameUIScene::m_iAutoHintTick, 150},
    };
    static constexpr int kLobbyLengths[4] = {90, 90, 40, 40};
    // Each length belongs to the lobby tick of the same index.
    for (int i = 0; i < 4; ++i) StepTimer(m_iLobbyTick[i], kLobbyLengths[i]);
    for (const TimerRow& row : kLobbyTimers) StepTimer(this->*row.field, row.length);
    if (m_iStimpackTick != 0) {
        // Ends after 360 calls, or sooner when the stimpack is no longer running.
        if (m_iStimpackTick++ >= 360 || !IsStimpackRunning()) m_iStimpackTick = 0;
    }
    // Counts on once started; only its first 360 frames are ever read.
    if (m_iBattleGASFullTick != 0 && m_iBattleGASFullTick <= 360) ++m_iBattleGASFullTick;
    // Sides 0 and 1 earn in every battle. Two bases per side add sides 2 and 3, and three add 4
    // and 5 as well. Even sides share side 0's cooling timer and odd ones side 1's.
    OnCheckBattleGAS(0);
    OnCheckBattleGAS(1);
    const int bases = CXGameUIParams::ms_pSingleton ? CXGameUIParams::ms_pSingleton->m_iBasesPerSide : 0;
    if (bases == 2 || bases == 3) {
        OnCheckBattleGAS(2);
        OnCheckBattleGAS(3);
    }
    if (bases == 3) {
        OnCheckBattleGAS(4);
        OnCheckBattleGAS(5);
    }
    // Comes after the income, so the frame on which a cooling timer expires still earns its share.
    OnCheckCoolingTick();
    OnCheckGameTimeOver();
    OnCheckShowdown();
    OnCheckWaveModeSaved();
    if (m_pXGameUIStage) m_iBaseMineralPlayers = m_pXGameUIStage->GetBaseMineralPlayers();
}

// Finds the joystick through the battle UI's manager. The result is null if a link is missing or
// the manager now holds another scene, so an inactive scene does not move or draw the stick.
CXGameUIJoyStick* CXGameUIScene::JoyStick() const {
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    CXGameUIManager* m = host && host->m_pXGameUI ? host->m_pXGameUI->m_pXGameUIManager : nullptr;
    return m && m->m_pXGameUIScene == this ? m->m_pXGameUIJoyStick : nullptr;
}

void CXGameUIScene::OnDrawUIController() {
    if (CXGameUIJoyStick* stick = JoyStick()) stick->OnDrawJoyStick();
    OnDrawUIBattleInfomation();
    OnDrawUICreateButton();
    OnDrawUIButtonTutorial();
    // The counterpart of OnMoveUIController: the mini shop is drawn only before a battle, when it
    // is also the one thing moved there.
    if (m_iGameStartTick == 0) OnDrawUIMiniShop();
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // The same condition under which OnMoveUIController moves these two pages; change both
    // together. The nation change is drawn second because it opens over the rankings.
    if (params && params->m_iGameMode == 3 && m_pXGameUIStage && m_pXGameUIStage->m_iGameOverFrame != 0) {
        OnDrawUIPVPFriends();
        OnDrawNationChange();
    }
}

// Draws the frame in a fixed order, from the information bar and tutorial through the controls and
// tips to the effects. Nothing here advances the tick; OnRender2D does that afterwards.
void CXGameUIScene::OnDraw() {
    OnDrawUIInfomation();
    OnDrawUITutorial();
    OnDrawUIController();
    DrawGameUIInformationTips();
    CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // Matches the condition and ID in OnMove, so the entry is drawn in just the states in which it
    // is moved.
    if (params && params->m_iGameMode == 0 && !IsViewChanging()) {
        for (size_t i = 0; i < m_vMiniShopVersion.size(); ++i)
            if (m_vMiniShopVersion[i] && m_vMiniShopVersion[i]->m_iID == 392) m_vMiniShopVersion[i]->OnRender2D();
    }
    OnDrawUICutSceneFx();
    OnDrawUIEmergencySupport();
    OnDrawUIGetReadyFight();
}
