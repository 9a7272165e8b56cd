// The UI host of the view: the battle UI root, the shop panel, the pop-up stack and the load lists.
#pragma once

#include "shell/CXRenderBaseUI.h"
#include "state/CXGameUIPlayType.h"

#include <cstdint>
#include <ctime>
#include <list>
#include <string>
#include <vector>

class CXGameUI;
class CXGameUINetWork;
class CXGameUIPopUp;
class CXGameUIScene;
class CXGameUIShop;
class CXGameUIStage;

// Scales *w by pw percent and *h by ph percent (a percent of 0 leaves its side); nothing when both
// are 100.
void GetSizePercent(float* w, float* h, float pw, float ph);

// While it exists the host is the play-type singleton's sprite host: the battle sprite creators ask
// it for its loading flags and queue their loads into its sprite bank.
class CXRenderBattleUI : public CXRenderBaseUI, public XBattleSpriteHost {
public:
    // Loads the game and battleship records first, so they are present before the rest of the view.
    CXRenderBattleUI();
    ~CXRenderBattleUI() override;

    bool IsReloadTexture() const override { return m_bReloadTexture != 0; }
    bool IsReloadBattleTexture() const override { return m_bReloadBattleTexture != 0; }
    CXSprite* GetSpriteBank() const override;

    void OnTransform() override;
    void OnRender2D() override;
    // The first-frame lobby set-up; acts only while the UI tick is 0.
    void Initialize() override;
    // Applies pending additions, then deletes every pop-up of the stack; the delete queue is dropped.
    void Release() override;
    int OnLoadTexture() override;
    int OnReloadTexture() override;
    int OnReloadBattleTexture() override;
    int OnLoadingTexture() override { return CXRenderBaseUI::OnLoadingTexture(c_iSpriteIndexCount); }
    // Not called by the view: the set-up of OnReloadTexture at once, without queuing.
    int OnLoadObjects() override;
    virtual void ReleaseSaveBitmap() {}

    // Pop-up stack. A queued pop-up joins the stack at the next update; the host owns it from then.
    void OBM_SendAddObjMsg(CXGameUIPopUp* popUp);
    // Marks the pop-up closing and queues it; it is deleted at the next update when it is on the stack.
    void OBM_SendDelObjMsg(CXGameUIPopUp* popUp);
    void OBM_ListAddProc();
    void OBM_MessageProc();
    void OBM_ResetMsgEnd() { m_listPopUpDel.clear(); }
    void OBM_ResetListEnd() { m_listPopUpAdd.clear(); }
    // Removes and deletes one pop-up of the stack at once.
    void Erase(CXGameUIPopUp* popUp);
    // The pop-up step, then the screen below when no pop-up blocks it.
    void OnMove();
    // The answer step, then the back-key exit question.
    void OnCheckPopUp();
    using CXRenderBaseUI::OnCheckPopUp;
    // Acts on one pop-up's id and answer; result may be set to 14, 23, 24 or 25.
    void SetPopUp(CXGameUIPopUp* popUp, int& result);
    void OnCheck();
    void OnDraw() { OnRender2D(); }
    static int GetPassTextureID(int a, int b) { return a == b ? 1 : 0; }

    // The busy pop-up of the data singleton.
    void CreateAcknowledged(const std::string& text);
    void ReleaseAcknowledged(const std::string& text);
    // Hands every busy pop-up of the stack to the deferred delete.
    void ResetAcknowledged();

    // Load lists.
    void OnLoadTileObj(int unused);
    // Single sheet loads kept by name; nothing in the game calls them. Each queues one job.
    void OnLoadPlayer(int n);
    void OnLoadPlayer_iOS(int n);
    void OnLoadPlayerShoot(int n);
    void OnLoadEnemy(int n);
    void OnLoadPlayerParts() {}
    void OnLoadPlayerEquipment() {}
    void OnLoadPlayerBirds() {}
    void OnLoadGameNewRelease() {}
    // Reloads the options-extension record.
    void OnLoadPlayerScene();
    // The once-per-process permission request.
    void OnLoadGameInitialize();
    // The stage's scene script set-up, with the stage's loading flag raised around it.
    void SetGameModeSeasonStage();

    // Periodic resets and identity.
    void SetGameGoldEventDaily();
    void SetGameGoldEventWeekly();
    void SetGameGoldEvent4Weekly();
    // The uploaded four-weekly score: wins x 100 / max(games, 1) + points, in single precision.
    static float GetGameGold4WeeklyScore(int32_t wins, int32_t losses, int64_t points);
    // The reward amount of a day of the daily calendar.
    static int64_t GetGameGoldEventDaily(int64_t day);
    // The server date's daily, weekly and four-weekly keys, compared with the kept ones: runs the
    // resets that are due (only the four-weekly one while the PVP-mode counter is set), saves a
    // changed key and lifts the reset hold.
    void SetGameDateReset(int32_t daily, int32_t weekly, int32_t fourWeekly);
    void SetGameWaveModeSaved();
    // 1 when the step is done; 0 while it waits for the platform's device id (bounded).
    int SetFileGameID();
    void SetNetworkID();
    void ResetEquipSuits();
    void ResetEquipMechanic();
    void ResetCostumeLVID();
    // Kept by name, with no caller in the game. Request 71 with an empty record.
    void SetOnlineGameID();
    // A new, empty device-id list loader in place of the old one.
    void SetLoadDeviceID();
    // When the device id stands in the downloaded device-id list (and the list applies, once): the
    // list's gems and gold replace the player's; 1 when applied.
    int OnNetLoadGameDeviceID();
    // A "V.I.P Rewards" notice and 10,000 gold / 90 gems.
    void SetGameGoldVIPDaily();
    void SetGameGemsVIPDaily();
    // One day off every hero's mineral power-up count (not below 0); saved when one changed.
    void SetGamePowerUpMineralDaily();
    // Nation code of a device language number (1 "zh" .. 12 "ar"); 221 for any other.
    static int GetNationCode(int languageNumber);
    // Language number of a device language code: 1..12 by the first two letters, 0 for any other.
    static int GetDeviceLanguageNumber(const std::string& code);
    // The support mail link of pop-up 12.
    static std::string GetSupportMailLink();

    // Save-bitmap hooks; all empty.
    void InitSaveBitmap() {}
    void* GetSaveBitmap(int) { return nullptr; }
    void SetSaveBitmap(int) {}
    void SetSaveBitmapAll() {}
    void ResetSaveBitmapAll() {}

    CXGameUIScene* GetScene() const;
    CXGameUIStage* GetStage() const;

    // What render and state ask of the scene and the stage above them; they reach it through the host
    // so that they need not include the floors that include them. Each answers 0 or does nothing while
    // no scene or stage exists.
    int GetBattleLoadStep() const; // the scene's battle load step (0: no battle loading)
    int GetGameStartTick() const;  // the scene's start tick (2: the first start's loading caption)
    // The stage's side stats of the player's base from the save records; false without a stage.
    bool SetStageBaseStatLV();
    // The stage's current level of the player's first base (side 0, stat 0); 0 without a stage.
    float GetStageBaseLV() const;
    // Side 0's base skills (skill buttons 0 to 2 of the player's side) charged full at once.
    void ChargeBaseSkills();
    static int IsSpritePlayerIDFace(int type);

    static constexpr int c_iSpriteIndexCount = 818;
    // Frames the identity step waits for the platform's device id before it gives up for this view.
    static constexpr int c_iGameIDWaitFrames = 60;

    CXGameUI* m_pXGameUI = nullptr;
    CXGameUINetWork* m_pXGameUINetWork = nullptr;
    CXGameUIShop* m_pXGameUIShop = nullptr;
    std::vector<CXGameUIPopUp*> m_vecPopUp;
    std::list<CXGameUIPopUp*> m_listPopUpDel;
    std::list<CXGameUIPopUp*> m_listPopUpAdd;
    int m_bAnswer10 = 0;
    int m_iAnswer11 = 0;
    int m_iCostumeLVID = 0;
    int m_iCostumeLVID2 = 0;
    int m_iCostumeLVID3 = 0;
    int m_bHintPress = 0; // one-shot: presses the next visible buy button without a touch
    int m_iHintCount = 0; // the action buttons count it up and blink while it is non-zero
    int m_iPopUpHold = 0;
    int m_bReloadTexture = 0;
    int m_bReloadBattleTexture = 0;
    int m_iGameIDWait = 0;
    // While set the costume window closes; the hero window clears it when it closes.
    int m_iCloseRequest = 0;
    // The booster and defence pages' first level refresh of this view has run.
    int m_bBoosterLevelsSet = 0, m_bDefenseLevelsSet = 0;

    static int m_iGameDateResetCount;
    static int m_iGameDateResetCountPvP;
    static int m_bLoadGameInitialize;
    static int m_bSaveBitmap;

protected:
    LoadResult OnLoadingJob(CXSpriteLoading& job, CXSprite& bank) override;
    void OnPrefetchJob(const CXSpriteLoading& job) override;
    void OnLoadingFinished() override;

private:
    // The kinds 5-11 sprite jobs.
    LoadResult OnLoadingSprite(CXSpriteLoading& job);
    LoadResult OnLoadingStep(const std::string& name);
    // Queues a question or notice made of text table 19 lines.
    void SendNotice(int type, int popUpID, int title, int text, int extra, int visibleTick);
    void SetShopEventPage(int key, bool named);
    void OnMoveScreenBelow();
    void SetGameVIPDaily(int64_t gold, int64_t gems);
};
