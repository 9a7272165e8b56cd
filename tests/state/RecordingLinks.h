// Pack links that answer with settable shop and scene state and record every call.
#pragma once

#include "state/XGamePackLinks.h"

#include <algorithm>
#include <string>
#include <vector>

// Stands in for the shop and scene side of the game packs, so that pack code can run without a
// user interface. A test sets the public fields, which the getters hand back as they are, runs the
// pack code, and then looks through the list of calls. Most commands are stored as one text made
// of a name and its arguments, in the order in which they came. The object registers itself as the
// current links while it lives.
struct RecordingLinks : XGamePackLinks {
    // The -1 defaults lie outside the valid indexes from 0 up, so a test has to choose an item,
    // hero or sub page before the code under test sees one.
    int page = 0, subPage = -1, offerKind = 0, newDeckOffer = 0, selectedItem = -1, selectedHero = -1;
    int shownShip = -1;
    bool popUps = false, inBattle = false, factoryOpen = false;
    std::vector<std::string> calls;

    // Registration is global and holds one object, so a second one made meanwhile takes the place
    // of the first.
    RecordingLinks() { XGamePackLinks::Set(this); }
    // Clears the registration so that no later code calls into a destroyed object. It does so even
    // if another object has registered since.
    ~RecordingLinks() override { XGamePackLinks::Set(nullptr); }

    void Add(const std::string& call) { calls.push_back(call); }
    // The whole text must match, arguments included: after SetBuyPlayer(3), "SetBuyPlayer 3" is
    // found but "SetBuyPlayer" is not.
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

    int GetShopPage() const override { return page; }
    int GetShopSubPage() const override { return subPage; }
    int GetShopOfferKind() const override { return offerKind; }
    int GetShopNewDeckOffer() const override { return newDeckOffer; }
    // Changes the field in place of recording a call, so a test checks newDeckOffer for 0 and will
    // find nothing in calls.
    void ClearShopNewDeckOffer() override { newDeckOffer = 0; }
    void SetShopVIP() override { Add("SetShopVIP"); }
    void SetBuyPlayer(int pack) override { Add("SetBuyPlayer " + std::to_string(pack)); }
    void SetBuySuits(int pack) override { Add("SetBuySuits " + std::to_string(pack)); }
    void GamePackGold(int64_t a, int b, int c, int d) override {
        // Arguments follow the name in order, with single spaces between them: (500, 1, 0, 2)
        // becomes "GamePackGold 500 1 0 2".
        Add("GamePackGold " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
            std::to_string(d));
    }
    void GamePackFactory(int a, int b) override {
        Add("GamePackFactory " + std::to_string(a) + " " + std::to_string(b));
    }
    void GamePackMineral(int a, int b) override {
        Add("GamePackMineral " + std::to_string(a) + " " + std::to_string(b));
    }
    bool IsFactoryWindowOpen() const override { return factoryOpen; }
    void ResetShopAndOpenFactory() override { Add("ResetShopAndOpenFactory"); }
    int GetSelectedItemID() const override { return selectedItem; }
    int GetSelectedHero() const override { return selectedHero; }
    int GetShownBattleShip() const override { return shownShip; }
    bool IsPopUpEnabled() const override { return popUps; }
    bool IsInBattle() const override { return inBattle; }
    void StartGemCounter(int64_t from, int64_t step) override {
        Add("StartGemCounter " + std::to_string(from) + " " + std::to_string(step));
    }
    void StartGoldCounter(int64_t from, int64_t step) override {
        Add("StartGoldCounter " + std::to_string(from) + " " + std::to_string(step));
    }
    void ResetNewDeckPosition() override { Add("ResetNewDeckPosition"); }
    void SetBuyPlayerBattleSlotHeroes(int i, int v) override {
        // The four slot calls are stored under the short group name alone, so a test looks for
        // "Heroes 0 13" and not for the method name.
        Add("Heroes " + std::to_string(i) + " " + std::to_string(v));
    }
    void SetBuyPlayerBattleSlotDroids(int i, int v) override {
        Add("Droids " + std::to_string(i) + " " + std::to_string(v));
    }
    void SetBuyPlayerBattleSlotBugs(int i, int v) override {
        Add("Bugs " + std::to_string(i) + " " + std::to_string(v));
    }
    void SetBuyPlayerBattleSlotDevils(int i, int v) override {
        Add("Devils " + std::to_string(i) + " " + std::to_string(v));
    }
    void ShowUnitLevel(int id, int64_t lv) override {
        Add("ShowUnitLevel " + std::to_string(id) + " " + std::to_string(lv));
    }
    // The flag becomes a word and not a number, which gives two fixed texts to look for.
    void ShowPackPopUps(bool newDeck) override { Add(newDeck ? "PopUps newDeck" : "PopUps pack"); }
    void RaiseGiftAlert() override { Add("RaiseGiftAlert"); }
    void ResetRunningBattleShip() override { Add("ResetRunningBattleShip"); }
    void ResetViewBattle() override { Add("ResetViewBattle"); }
    void UploadSaveText(int request) override { Add("Upload " + std::to_string(request)); }
};
