// What pack delivery and the gift merge ask of the shop and the lobby scene, answered by the UI host's
// current shop panel and scene (looked up at each call, so a rebuilt view is followed).
#pragma once

#include "state/XGamePackLinks.h"

class XShopPackLinks : public XGamePackLinks {
public:
    // The process's instance; registered by the first shop panel while no other links are.
    static XShopPackLinks& Instance();
    static void RegisterIfNone();

    int GetShopPage() const override;
    void SetShopVIP() override;
    void SetBuyPlayer(int pack) override;
    void SetBuySuits(int pack) override;
    void GamePackGold(int64_t gold, int gems, int stone, int notice) override;
    void GamePackFactory(int count, int notice) override;
    void GamePackMineral(int days, int notice) override;
    bool IsFactoryWindowOpen() const override;
    void ResetShopAndOpenFactory() override;

    int GetSelectedItemID() const override;
    int GetSelectedHero() const override;
    int GetShownBattleShip() const override;
    bool IsPopUpEnabled() const override;
    bool IsInBattle() const override;
    void StartGemCounter(int64_t from, int64_t step) override;
    void StartGoldCounter(int64_t from, int64_t step) override;
    void ResetNewDeckPosition() override;
    void SetBuyPlayerBattleSlotHeroes(int n, int enabled) override;
    void SetBuyPlayerBattleSlotDroids(int n, int enabled) override;
    void SetBuyPlayerBattleSlotBugs(int n, int enabled) override;
    void SetBuyPlayerBattleSlotDevils(int n, int enabled) override;
    void ShowUnitLevel(int itemID, int64_t level) override;
    void ShowPackPopUps(bool newDeck) override;
    void RaiseGiftAlert() override;
    void ShowGiftGrants(const std::vector<XGameUIGift>& granted) override;
    void ResetViewBattle() override;
    void UploadSaveText(int request) override;
};
