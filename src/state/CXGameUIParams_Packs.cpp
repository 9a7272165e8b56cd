// Pack delivery: currencies, offers, unit and item unlocks, the starter pack, then the bought totals,
// VIP, saves, the upload and the bonus gifts.
#include "state/CXGameUIParams.h"

#include "state/CXFileIO.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUISingletons.h"
#include "state/GameRecords.h"
#include "state/GiftRecordStore.h"
#include "state/SaturatingAdd.h"
#include "state/XGamePackLinks.h"
#include "state/XGameUIGift.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

// Rows follow packs 0..5 and Deliver picks the column: 0 normally, 1 while m_iPremiumPackEvent is
// set. Pack 2 gives 1500 gems a piece, or 2500 during the event.
constexpr int64_t kGemPacks[6][2] = {{100, 200}, {500, 900}, {1500, 2500}, {3500, 5500}, {8000, 12000}, {30000, 40000}};
// Packs 6..11 index this table with pack - 6, so pack 8 reads row 2: 150000 or 250000 gold.
constexpr int64_t kGoldPacks[6][2] = {{10000, 20000},   {50000, 90000},    {150000, 250000},
                                      {350000, 550000}, {800000, 1200000}, {3000000, 4000000}};
// Factory items 14..21 and defence items 0..8.
constexpr int kFactoryAmounts[8] = {22, 20, 15, 10, 10, 0, 10, 10};
// SingleItem indexes this with id - 296 and the factory table with entry - 14, so a change to
// either id range must move the table with it.
constexpr int kDefenseAmounts[9] = {10, 10, 0, 0, 0, 0, 0, 0, 0};

enum { ID_REQUEST_UPLOAD_STARTER = 135, ID_REQUEST_UPLOAD_PACK = 137 };
enum { ID_PAGE_OFFERS = 3, ID_SUB_SPEED = 0, ID_SUB_TIMED = 19, ID_SUB_DROIDS = 33, ID_SUB_BUGS = 34 };
// First index into ext.m_XUnits; the second index is the slot or hero within that block.
enum { ID_BLOCK_HEROES = 0, ID_BLOCK_DROIDS = 3, ID_BLOCK_BUGS = 4, ID_BLOCK_DEVILS = 5 };
enum { ID_GIFT_SOURCE_PACK = 8, ID_GIFT_SOURCE_PAID_DAY = 9 };

// Both ends are inclusive, so neighbouring id ranges must not share a bound.
bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// One delivery: the records, the links and what was added.
struct PackDelivery {
    // The references bind straight into the loaded records, so additions are made in place and
    // reach storage when Finish, Starter or SingleItem saves them.
    CXGameUIParams& params;
    CXFileIO& io;
    XGamePackLinks& links;
    XGameIO& game;
    CXFileIOGameExt& ext;
    CXFileIOOptionsExt& optionsExt;
    // Running tallies of this delivery. Finish adds them to fBuyGold and fBuyGems, so currency
    // given without touching them would be missing from the bought totals.
    int64_t gold = 0, gems = 0; // added directly (they count towards the bought totals)
    // Kept apart from the tallies because these leave as gifts in Finish and do not count as
    // bought.
    int64_t bonusGold = 0, bonusGems = 0;
    // Set by the branches whose purchase grants VIP regardless of earlier spending; read once in
    // Finish.
    bool vipOffer = false;
    bool stamped = false; // the 64-bit parameters record changed

    // Dereferences the record wrappers without a check, so the caller must have loaded the records
    // before building a delivery.
    PackDelivery(CXGameUIParams& p, CXFileIO& f)
        : params(p), io(f), links(XGamePackLinks::Get()), game(f.m_pXFileIOGame->GetClass()->m_XGameIO),
          ext(*f.m_pXFileIOGameExt->GetClass()), optionsExt(*f.m_pXFileIOOptionsExt->GetClass()) {}

    // The whole amount again when m_iPackBonus100 is set, otherwise a tenth by integer division:
    // 2500 gives 250.
    int64_t Bonus(int64_t amount) const { return params.m_iPackBonus100 ? amount : amount / 10; }

    // Balance and tally are capped separately, so a balance already at its limit still lets the
    // purchase count as bought.
    void AddGems(int64_t amount) {
        game.fGems = SaturatingAdd(game.fGems, amount);
        gems = SaturatingAdd(gems, amount);
    }
    void AddGold(int64_t amount) {
        game.fGold = SaturatingAdd(game.fGold, amount);
        gold = SaturatingAdd(gold, amount);
    }

    // Changes the record in memory; the flag is what makes Finish add that record to the save
    // group.
    void Stamp(int entry) {
        io.m_pXFileIOGameParamsUint64->GetClass()->m_iValues[entry] = static_cast<int64_t>(plat::clock::Time());
        stamped = true;
    }

    // The window is tested after GamePackFactory has run, so the reset happens just when the pack
    // left it closed.
    void FactoryOffer(int days) {
        links.GamePackFactory(days, 0);
        if (!links.IsFactoryWindowOpen()) links.ResetShopAndOpenFactory();
    }

    // Kinds 1 and 2 unlock the first speed pack and select speed 1. Kind 3 unlocks both packs and
    // selects speed 2. Other kinds change nothing.
    void SpeedOffer(int kind) {
        if (kind < 1 || kind > 3) return;
        int speed = 1;
        if (kind == 3) {
            optionsExt.Word(CXFileIOOptionsExt::OFS_SPEEDPACKB) = 1;
            speed = 2;
        }
        optionsExt.Word(CXFileIOOptionsExt::OFS_SPEEDPACKA) = 1;
        optionsExt.Word(CXFileIOOptionsExt::OFS_SPEEDOPTION) = speed;
        // The chosen speed is already in the options word, so it is kept even when there is no
        // play-type singleton to apply it to.
        if (CXGameUIPlayType::ms_pSingleton) CXGameUIPlayType::ms_pSingleton->SetGameSpeed(speed);
        // Passes the tallies' addresses along with the game record, so that pack goods can be
        // counted like AddGems and AddGold.
        if (kind == 2) AddPackGoods(game, 0, &gems, &gold);
    }

    // The timed offers of one shop page: a speed, a factory and a gold pack, each stamped with its start.
    struct XTimedOffers {
        // Filled by position in OffersPage and DailyOffers, so reordering or inserting a field
        // silently shifts the numbers in both lists.
        int iSpeedPack, iSpeedStamp;
        int iFactoryPack, iFactoryStamp, iFactoryDays;
        int iGoldPack, iGoldStamp;
        int64_t iGold;
        int iGoldA, iGoldB;
    };
    // The timed page always counts as changing the parameters record.
    void TimedOffer(int pack, const XTimedOffers& t) {
        // The pack number picks the offer. A pack that matches none of the three adds nothing
        // here.
        if (pack == t.iSpeedPack) Stamp(t.iSpeedStamp);
        if (pack == t.iFactoryPack) {
            Stamp(t.iFactoryStamp);
            FactoryOffer(t.iFactoryDays);
        }
        if (pack == t.iGoldPack) {
            Stamp(t.iGoldStamp);
            links.GamePackGold(t.iGold, t.iGoldA, t.iGoldB, 0);
        }
        stamped = true;
    }

    // Packs 12..24 and 26..35 on the offers page.
    void OffersPage(int pack) {
        // The open sub page decides what is delivered, and the pack number matters just on the
        // timed one. There packs 31, 32 and 33 are the speed, the 10-day factory and the 8000000
        // gold offers.
        const int sub = links.GetShopSubPage();
        if (sub == ID_SUB_TIMED) {
            TimedOffer(pack, {31, ID_PARAMS64_OFFER_SPEED3_30DAY, 32, ID_PARAMS64_OFFER_FACTORY_30DAY, 10, 33,
                              ID_PARAMS64_OFFER_GOLD_30DAY, 8000000, 6000, 7000});
        } else if (sub == ID_SUB_SPEED) {
            const int kind = links.GetShopOfferKind();
            // Kind 0 grants VIP although SpeedOffer then does nothing with it, so this has to be
            // set outside SpeedOffer.
            vipOffer = kind == 0 || kind == 2;
            SpeedOffer(kind);
        }
    }

    // Opens slots 0..9 of one block. The member pointer lets droids and bugs share the loop while
    // each reports to its own battle slot setter.
    void OpenSlots(int block, void (XGamePackLinks::*buy)(int, int)) {
        for (int slot = 0; slot < 10; ++slot) {
            XPlayerLevelIO& unit = ext.m_XUnits[block][slot];
            // Slots the player already owns are skipped, so the setter is called just for those
            // opened now.
            if (unit.bOpen) continue;
            unit.bOpen = 1;
            (links.*buy)(slot, 1);
        }
    }

    // Packs 38..49 on the offers page.
    void DailyOffers(int pack) {
        // On the bugs and droids sub pages any pack from 38 to 49 gives the same goods and slots;
        // the pack number is used on the timed page alone.
        const int sub = links.GetShopSubPage();
        if (sub == ID_SUB_BUGS) {
            AddPackGoods(game, 27, &gems, &gold);
            OpenSlots(ID_BLOCK_BUGS, &XGamePackLinks::SetBuyPlayerBattleSlotBugs);
        } else if (sub == ID_SUB_DROIDS) {
            AddPackGoods(game, 26, &gems, &gold);
            OpenSlots(ID_BLOCK_DROIDS, &XGamePackLinks::SetBuyPlayerBattleSlotDroids);
        } else if (sub == ID_SUB_TIMED) {
            TimedOffer(pack, {38, ID_PARAMS64_OFFER_SPEED2_1DAY, 39, ID_PARAMS64_OFFER_FACTORY_1DAY, 7, 41,
                              ID_PARAMS64_OFFER_GOLD_1DAY, 6000000, 4500, 5000});
            // A fourth timed offer that XTimedOffers has no place for. It stamps its own start
            // like the other three.
            if (pack == 43) {
                Stamp(ID_PARAMS64_OFFER_HALFPRICE_1DAY);
                links.GamePackMineral(2, 0);
            }
        }
    }

    void NewDeck3() {
        optionsExt.Word(CXFileIOOptionsExt::OFS_DECK3) = 1;
        // Deliver chose this branch by the shop's new-deck offer, so the offer is cleared after
        // that test and not before.
        links.ClearShopNewDeckOffer();
        links.ResetNewDeckPosition();
        AddGems(300);
        if (links.IsPopUpEnabled()) links.ShowPackPopUps(true);
    }

    void NewDeck2() {
        int64_t& count = optionsExt.Word(CXFileIOOptionsExt::OFS_DECK2COUNT);
        // Raises the count to at least 3 without lowering a higher one: 1 becomes 3, 5 stays 5.
        count = std::max<int64_t>(count, 3);
        optionsExt.Word(CXFileIOOptionsExt::OFS_DECK2) = 1;
        links.ClearShopNewDeckOffer();
        AddGold(1000);
        if (links.IsPopUpEnabled()) links.ShowPackPopUps(true);
    }

    void HeroPack(int pack) {
        // Goods sets are numbered 12 below the packs: 25, 36 and 37 use sets 13, 24 and 25.
        AddPackGoods(game, pack - 12, &gems, &gold);
        links.SetBuyPlayer(pack);
        const int counter = pack == 25   ? OFS_OPTIONSEXT_HERO_PACK_25
                            : pack == 36 ? OFS_OPTIONSEXT_HERO_PACK_36
                                         : OFS_OPTIONSEXT_HERO_PACK_37;
        // Counts purchases of this hero pack. The word is stored when Finish saves the OPTIONSEXT
        // slot.
        optionsExt.Word(counter) = SaturatingAdd(optionsExt.Word(counter), 1);
        vipOffer = true;
        if (links.IsPopUpEnabled()) links.ShowPackPopUps(false);
    }

    // Runs without Finish, so it saves and uploads by itself, and its gold and gems stay out of
    // the bought totals and the VIP test.
    void Starter() {
        // A reference into the options record: 0 means not given, 1 given and saved, 2 upload call
        // made. Any value but 0 blocks a second delivery.
        int64_t& counter = optionsExt.Word(OFS_OPTIONSEXT_STARTER_COUNT);
        if (counter != 0) return;
        AddGold(50000);
        AddGems(500);
        // Sets the key and adds 3 to the amount of these five table entries, on top of what the
        // player holds.
        for (int entry : {11, 14, 15, 17, 18}) {
            game.XTableA[entry].iKey = 1;
            game.XTableA[entry].fValue = SaturatingAdd(game.XTableA[entry].fValue, 3);
        }
        int64_t& starterValue = optionsExt.Word(OFS_OPTIONSEXT_STARTER_VALUE);
        starterValue = SaturatingAdd(starterValue, 18000);
        counter += 1;
        // The goods and the counter that marks them given land together.
        io.OnSaveGroup({CXFileIO::SLOT_OPTIONSEXT, CXFileIO::SLOT_GAME});
        links.UploadSaveText(ID_REQUEST_UPLOAD_STARTER);
        // Saved separately after the upload call. If the process ends in between, the stored
        // counter is still 1 and the goods are not given again.
        counter += 1;
        io.m_pXFileIOOptionsExt->OnSave();
    }

    void SingleItem(int id);

    // Adds the goods in memory and leaves the VIP change, bonus gifts and group save to Finish.
    // The count multiplies just the currency packs 0..11.
    void Deliver(int pack, int count) {
        const int event = params.m_iPremiumPackEvent ? 1 : 0;
        if (In(pack, 0, 5)) {
            // The old balance is read before AddGems because the counter starts from it. Pack 2 in
            // the event with count 2 adds 5000 and steps by 5000 / 30 = 166.
            const int64_t old = game.fGems, amount = kGemPacks[pack][event] * count;
            AddGems(amount);
            links.StartGemCounter(old, std::max<int64_t>(amount / 30, 1));
            bonusGems = Bonus(amount);
            // The smallest gem pack does not grant VIP by itself; the smallest gold pack, 6, is
            // treated the same way below.
            vipOffer = pack != 0;
        } else if (In(pack, 6, 11)) {
            const int64_t old = game.fGold, amount = kGoldPacks[pack - 6][event] * count;
            AddGold(amount);
            links.StartGoldCounter(old, std::max<int64_t>(amount / 30, 1));
            bonusGold = Bonus(amount);
            vipOffer = pack != 6;
        } else if (pack == 13 && links.GetShopNewDeckOffer() == 2) {
            NewDeck3();
        } else if (pack == 14 && links.GetShopNewDeckOffer() == 1) {
            NewDeck2();
        } else if (In(pack, 12, 24) || In(pack, 26, 35)) {
            // These packs depend on the shop page still being the offers page; on another page
            // nothing is added.
            if (links.GetShopPage() == ID_PAGE_OFFERS) OffersPage(pack);
        } else if (pack == 25 || pack == 36 || pack == 37) {
            HeroPack(pack);
        } else if (In(pack, 38, 49)) {
            // Off the offers page, packs 38..49 buy the single item selected in the shop.
            if (links.GetShopPage() == ID_PAGE_OFFERS)
                DailyOffers(pack);
            else
                SingleItem(links.GetSelectedItemID());
        }
    }

    void Finish() {
        CXFileIOOptions& options = *io.m_pXFileIOOptions->GetClass();
        // Taken before the totals grow, so it reflects earlier purchases: 50000 gold or 500 gems
        // already bought. This purchase can grant VIP just through vipOffer.
        const bool bigBuyer = options.fBuyGold > 49999 || options.fBuyGems > 499;
        options.fBuyGold = SaturatingAdd(options.fBuyGold, gold);
        options.fBuyGems = SaturatingAdd(options.fBuyGems, gems);
        if ((bigBuyer || vipOffer) && options.bVIP == 0) {
            options.bVIP = 1;
            links.SetShopVIP();
            optionsExt.Word(OFS_OPTIONSEXT_VIP) = 1;
        }
        CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        const int source = params.m_iGameMiniShopPaidDay[CXGameUIParams::ID_PAID_DAY_07] ? ID_GIFT_SOURCE_PAID_DAY
                                                                                         : ID_GIFT_SOURCE_PACK;
        const struct {
            int currency;
            int64_t amount;
        } bonuses[] = {{XGameUIGift::ID_GOLD, bonusGold}, {XGameUIGift::ID_GEMS, bonusGems}};
        int gifts = 0;
        // Turns each non-zero bonus into a gift and counts it, since the alerts are raised after
        // the gift list has been released.
        for (const auto& b : bonuses) {
            if (b.amount == 0 || !data) continue;
            data->m_vGameUIGift.push_back(new XGameUIGift(b.currency, b.amount, source));
            ++gifts;
        }
        // The bonus gifts go into the gift record now and everything the pack changed is saved as one
        // change: a process cut anywhere leaves the whole pack or none of it. A full record takes none:
        // they are granted at once, with the gift window's pop-ups.
        std::vector<XGameUIGift> granted;
        bool full = false;
        if (data && io.m_pXFileIOGameGift && io.m_pXFileIOGameGift->m_pClass && !data->m_vGameUIGift.empty()) {
            // Hands over the whole waiting list, including gifts queued before this pack. The game
            // record goes along for gifts that must be granted at once.
            full = StoreGiftsInRecord(data->m_vGameUIGift, *io.m_pXFileIOGameGift->m_pClass, game, granted);
            data->ReleaseGameUIGift();
            data->m_bGameUIGiftStored = 1;
        }
        std::vector<int32_t> slots = {CXFileIO::SLOT_GAME,       CXFileIO::SLOT_GAMEEXT,    CXFileIO::SLOT_OPTIONS,
                                      CXFileIO::SLOT_GAMEEQUIP,  CXFileIO::SLOT_BATTLESHIP, CXFileIO::SLOT_OPTIONSEXT,
                                      CXFileIO::SLOT_GAMEGIFT};
        // The parameters record joins the same group, so an offer's start time is stored together
        // with its goods.
        if (stamped) slots.push_back(CXFileIO::SLOT_GAMEPARAMSUINT64);
        io.OnSaveGroup(slots);
        // Shown after the group save, so the pop-ups announce grants that are already part of it.
        if (full) links.ShowGiftGrants(granted);
        links.UploadSaveText(ID_REQUEST_UPLOAD_PACK);
        for (int i = 0; i < gifts; ++i)
            links.RaiseGiftAlert();
        if (data) data->SetGameAlertIcon();
    }
};

// Maps an item id to a record entry by subtracting the first id of its range. An id outside the
// ranges adds nothing.
void PackDelivery::SingleItem(int id) {
    CXFileIOBattleShip& ships = *io.m_pXFileIOBattleShip->GetClass();
    if (In(id, 108, 182)) {
        const int index = id - 108;
        XPlayerLevelIO& hero = ext.m_XUnits[ID_BLOCK_HEROES][index];
        // A first purchase opens the hero; a repeat raises its level by one. Id 108 is hero 0 and
        // id 182 is hero 74.
        if (!hero.bOpen) {
            hero.bOpen = 1;
            links.SetBuyPlayerBattleSlotHeroes(index, 1);
        } else {
            hero.fUnitLV = SaturatingAdd(hero.fUnitLV, 1);
            links.ShowUnitLevel(id, hero.fUnitLV);
        }
    } else if (In(id, 184, 221)) {
        XPlayerLevelIO& base = game.XUnitsB[id - 184];
        // Unlike heroes and ships, a closed unit is not opened here; just an open one gains a
        // level.
        if (base.bOpen) {
            base.fUnitLV = SaturatingAdd(base.fUnitLV, 1);
            links.ShowUnitLevel(id, base.fUnitLV);
            if (id == 184) links.ResetRunningBattleShip();
        }
    } else if (In(id, 223, 239)) {
        const int index = id - 223;
        XPlayerLevelIO& ship = ships.m_XBattleShips[index];
        if (!ship.bOpen) {
            ship.bOpen = 1;
            // A newly opened ship also becomes the current one, while a repeat purchase leaves the
            // choice alone and raises the level.
            ships.iBattleShip = index;
        } else {
            ship.fUnitLV = SaturatingAdd(ship.fUnitLV, 1);
            links.ResetRunningBattleShip();
        }
    } else if (In(id, 241, 252)) {
        const int shown = links.GetShownBattleShip();
        // Parts belong to the ship on show, not to one named by the id. The range test must come
        // first because it guards the array index.
        if (In(shown, 0, 255) && ships.m_XBattleShips[shown].bOpen) {
            XPartsLevelEntry& part = ships.m_XBattleShips[shown].XPartsLevel[id - 241];
            part.fLV = SaturatingAdd(part.fLV, 1);
            links.ShowUnitLevel(id, part.fLV);
        }
    } else if (In(id, 273, 277) || id == 279 || id == 280) {
        // Id 276 becomes entry 17 and adds kFactoryAmounts[3], which is 10. Id 278 is left out of
        // the accepted ids.
        const int entry = id - 259;
        game.XTableA[entry].iKey = 1;
        game.XTableA[entry].fValue = SaturatingAdd(game.XTableA[entry].fValue, kFactoryAmounts[entry - 14]);
        // During a battle the item is also enabled in the live list, which is separate from the
        // saved table.
        if (links.IsInBattle()) params.m_XFactoryItems[0][entry].bEnable = 1;
    } else if (In(id, 296, 298) || In(id, 302, 304)) {
        const int entry = id - 296;
        game.XTableB[entry].iKey = 1;
        game.XTableB[entry].fValue = SaturatingAdd(game.XTableB[entry].fValue, kDefenseAmounts[entry]);
        if (links.IsInBattle()) params.m_XDefenseItems[0][entry].bEnable = 1;
    } else if (id == 401 || id == 402) {
        // Both ids open the same slot 1; the bugs and devils branches work alike.
        ext.m_XUnits[ID_BLOCK_DROIDS][1].bOpen = 1;
        links.SetBuyPlayerBattleSlotDroids(1, 1);
    } else if (id == 414 || id == 415) {
        ext.m_XUnits[ID_BLOCK_BUGS][1].bOpen = 1;
        links.SetBuyPlayerBattleSlotBugs(1, 1);
    } else if (In(id, 427, 433)) {
        ext.m_XUnits[ID_BLOCK_DEVILS][1].bOpen = 1;
        links.SetBuyPlayerBattleSlotDevils(1, 1);
    } else if (In(id, 100145, 100171)) {
        io.m_pXFileIOGameEquip->GetClass()->m_XEquipA[0][id - 100145].iKey = 1;
    } else if (In(id, 120000, 120041)) {
        const int hero = links.GetSelectedHero();
        // The costume goes to the selected hero, so the selection is checked before it indexes the
        // block. Returning leaves this method alone, and Finish still runs.
        if (!In(hero, 0, CXFileIOGameExt::UNITS_PER_BLOCK - 1)) return;
        // Even ids store costume 0 and odd ids costume 1: 120003 gives 1.
        ext.m_XUnits[ID_BLOCK_HEROES][hero].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV = id % 2;
        io.m_pXFileIOGame->OnSave();
        io.m_pXFileIOGameExt->OnSave();
    } else if (In(id, 140000, 140002)) {
        // Entries 256.. run on into the second block of the table.
        const int entry = 256 + (id - 140000);
        // Id 140001 is entry 257, which lands at [1][1].
        io.m_pXFileIOGameEquip->GetClass()->m_XEquipA[entry / 256][entry % 256].iKey = 1;
    }
}

} // namespace

// Entry point of a completed purchase: it checks the pack, loads the records, then lets Deliver
// change them and Finish save them. The order matters because PackDelivery binds to the loaded
// records.
void CXGameUIParams::OnCompleteInApps() {
    // Written back to the member, so a missing or negative count delivers one pack.
    if (m_iPackCount < 1) m_iPackCount = 1;
    const int pack = m_iPackNumber;
    if (pack < 0) return;
    CXFileIO* io = GetXFileIO();
    if (!io) {
        plat::LogWarning("OnCompleteInApps, %d: no save records", pack);
        return;
    }
    // The store delivers a purchase kept from an earlier run early in a start, before the lobby has read
    // most records: the pack goes into the player's records, never into empty ones saved over theirs.
    io->OnLoadUnread();
    PackDelivery delivery(*this, *io);
    // The starter pack has its own once-only counter and save order, so it bypasses Deliver and
    // Finish.
    if (pack == 50) {
        delivery.Starter();
        return;
    }
    delivery.Deliver(pack, m_iPackCount);
    delivery.Finish();
}
