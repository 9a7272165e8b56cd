// What the pack grant and the gift merge ask of the shop, the UI scene, the stage and the server
// client. Those subsystems register their implementation; until then (and in tests of the save
// records) the defaults answer "nothing open, nothing selected" and do nothing, but for the
// battleship re-levelling, which needs only the running battle.
#pragma once

#include <cstdint>
#include <vector>

struct XGameUIGift;

class XGamePackLinks {
public:
    virtual ~XGamePackLinks() = default;

    // The registered links, or a do-nothing instance.
    static XGamePackLinks& Get();
    // Not owned; null returns to the defaults.
    static void Set(XGamePackLinks* links);
    // The registered links; null while the defaults answer.
    static XGamePackLinks* GetRegistered();

    // Shop panel state and operations.
    virtual int GetShopPage() const { return 0; }         // 3: the offers page
    virtual int GetShopSubPage() const { return -1; }     // 0, 19, 33, 34
    virtual int GetShopOfferKind() const { return 0; }    // 0..3
    virtual int GetShopNewDeckOffer() const { return 0; } // 1 or 2
    virtual void ClearShopNewDeckOffer() {}
    virtual void SetShopVIP() {}
    virtual void SetBuyPlayer(int /*pack*/) {}
    virtual void SetBuySuits(int /*pack*/) {}
    virtual void GamePackGold(int64_t, int, int, int) {}
    virtual void GamePackFactory(int, int) {}
    virtual void GamePackMineral(int, int) {}
    virtual bool IsFactoryWindowOpen() const { return false; }
    virtual void ResetShopAndOpenFactory() {}

    // UI scene.
    virtual int GetSelectedItemID() const { return -1; }
    virtual int GetSelectedHero() const { return -1; } // hero record of game-extension block 0
    virtual int GetShownBattleShip() const { return -1; }
    virtual bool IsPopUpEnabled() const { return false; } // whether the pack notices below show
    virtual bool IsInBattle() const { return false; }
    virtual void StartGemCounter(int64_t /*from*/, int64_t /*step*/) {}
    virtual void StartGoldCounter(int64_t /*from*/, int64_t /*step*/) {}
    virtual void ResetNewDeckPosition() {} // also clears the scene's new-deck word
    virtual void SetBuyPlayerBattleSlotHeroes(int, int) {}
    virtual void SetBuyPlayerBattleSlotDroids(int, int) {}
    virtual void SetBuyPlayerBattleSlotBugs(int, int) {}
    virtual void SetBuyPlayerBattleSlotDevils(int, int) {}
    virtual void ShowUnitLevel(int /*itemID*/, int64_t /*level*/) {}
    // The pack pop-up (text lines (3, 15) and (3, 16)); the new-deck packs add line (7, 23).
    virtual void ShowPackPopUps(bool /*newDeck*/) {}
    virtual void RaiseGiftAlert() {} // the gift button's notice, shown again for a bonus gift
    // The gift window's pop-ups of bonus gifts that found the gift record full and were granted at once.
    virtual void ShowGiftGrants(const std::vector<XGameUIGift>& /*granted*/) {}
    // Re-levels the running battleship (the player's first base) at the stage's current base level
    // (CXGameUIPlayer::ResetBattleShipLV); nothing outside a battle.
    virtual void ResetRunningBattleShip();
    virtual void ResetViewBattle() {}

    // Server client: uploads the save text with a request id (135, 137); nothing without a network node.
    virtual void UploadSaveText(int /*request*/) {}
};
