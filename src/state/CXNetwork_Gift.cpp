// Merging a downloaded gift text into the save records.
#include "net/CXNetwork.h"

#include "render/CXSystemFilesText.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUISingletons.h"
#include "net/CXNetwork.h"
#include "state/CXSaveTextTokenizer.h"
#include "state/GameRecords.h"
#include "state/SaturatingAdd.h"
#include "state/SaveTextConstants.h"
#include "state/XGamePackLinks.h"

#include "platform/Log.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <memory>

namespace {

// Parses a downloaded gift text into a temporary record and adds its amounts to the live save
// records. Nothing is touched until the text has given a first token. Positive gold, gems and
// stone wait as gift objects in the data singleton, while the other amounts take effect at once. A
// nonzero state number additionally restores a pack. The records are saved after all changes, and
// only then is the view rebuilt if the gift calls for it.
constexpr int kGiftUnits = 500, kGiftBattleShips = 100, kGiftUnitsB = 64, kGiftTables = 64;
constexpr int kRebuildBattleShips = 64;

// Every counted field of a unit record: level, the twenty upgrade levels and the open flag.
void AddUnit(XPlayerLevelIO& to, const XPlayerLevelIO& gift) {
    to.fUnitLV = SaturatingAdd(to.fUnitLV, gift.fUnitLV);
    for (int i = 0; i < XPlayerLevelIO::PARTS_COUNT; ++i)
        to.XPartsLevel[i].fLV = SaturatingAdd(to.XPartsLevel[i].fLV, gift.XPartsLevel[i].fLV);
    to.bOpen = SaturatingAdd(to.bOpen, gift.bOpen);
}

// Looks at the gift, not at the player's ships: an open flag or level other than 0, negative
// included, counts. Upgrade levels alone do not.
bool TouchesBattleShips(const XGameUploadDatas& d) {
    for (int i = 0; i < kRebuildBattleShips; ++i)
        if (d.XBattleShips[i].bOpen != 0 || d.XBattleShips[i].fUnitLV != 0) return true;
    return false;
}

void Restore(const XGameUploadDatas& d, XGameIO& game, CXFileIOOptions& options) {
    // A negative number also arrives here, since the caller tests only for nonzero, and is treated
    // as 1.
    const int32_t n = std::max<int32_t>(d.iState, 1);
    XGamePackLinks& links = XGamePackLinks::Get();
    plat::MessageBox::Show("Restored Game Pack: " + CXSystemFilesText::GetComma(n), "BRI-VEN");
    // Number 1 gives pack 12 and goods row 0; number 41 gives pack 52 and row 40. Anything higher
    // stays at pack 52.
    const int pack = std::min<int32_t>(n, 41) + 11;
    // Packs 42 and above lie past the goods table: they bring no goods, only their unlocks.
    if (!AddPackGoods(game, pack - 12)) plat::LogWarning("OnDownloadGameGiftData, restore %d: pack %d has no goods", n, pack);
    options.bVIP = 1;
    links.SetBuyPlayer(pack);
    links.SetBuySuits(pack);
}

} // namespace

void CXNetwork::OnDownloadGameGiftData(std::string_view text, int source) {
    CXFileIO* io = GetXFileIO();
    if (!io) {
        plat::LogWarning("OnDownloadGameGiftData: no save records");
        return;
    }
    CXSaveTextTokenizer tokens(text);
    const std::optional<std::string_view> first = tokens.Next(c_strSaveTextNumberDelimiters);
    if (!first) return;
    auto gift = std::make_unique<XGameUploadDatas>();
    XGameUploadDatas& d = *gift;
    CXNetwork::SetGameDownloadDatas(d, tokens, *first);

    // Decided from the gift alone, before merging, and acted on after the records are saved.
    const bool rebuild = d.fStage != 0 || d.iState != 0 || TouchesBattleShips(d);
    XGameIO& game = io->m_pXFileIOGame->GetClass()->m_XGameIO;
    CXFileIOGameExt& ext = *io->m_pXFileIOGameExt->GetClass();
    CXFileIOOptions& options = *io->m_pXFileIOOptions->GetClass();
    CXFileIOOptionsExt& optionsExt = *io->m_pXFileIOOptionsExt->GetClass();
    CXFileIOBattleShip& ships = *io->m_pXFileIOBattleShip->GetClass();
    CXFileIOGameEquip& equip = *io->m_pXFileIOGameEquip->GetClass();
    CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;

    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    // Without the parameter block slot 0 is used; an outside value moves to the nearest end, so 9
    // becomes 7.
    const int slot = std::clamp(params ? params->m_iCampaignSlot : 0, 0, 7);
    int64_t& stage = game.fStage[slot];
    stage = SaturatingAdd(stage, d.fStage);

    // The value members are references into the live game record, so the loop below changes the
    // balances directly.
    const struct {
        int kind;
        int64_t amount;
        int64_t& value;
    } currencies[] = {{XGameUIGift::ID_GOLD, d.fGold, game.fGold},
                      {XGameUIGift::ID_GEMS, d.fGems, game.fGems},
                      {XGameUIGift::ID_STONE, d.fStone, game.fStone}};
    for (const auto& c : currencies) {
        if (c.amount <= 0) {
            c.value = SaturatingAdd(c.value, c.amount); // a negative gift takes currency away, below 0 too
        } else if (data) {
            // The list takes ownership of the new object; ReleaseGameUIGift deletes it. The
            // balance itself does not change here.
            data->m_vGameUIGift.push_back(new XGameUIGift(c.kind, c.amount, source));
        }
    }

    options.fBuyGold = SaturatingAdd(options.fBuyGold, d.fBuyGold);
    options.fBuyGems = SaturatingAdd(options.fBuyGems, d.fBuyGems);
    const auto addWord = [&](int ofs, int64_t amount) {
        optionsExt.Word(ofs) = SaturatingAdd(optionsExt.Word(ofs), amount);
    };
    for (int ofs : {CXFileIOOptionsExt::OFS_EXTVALUE104, CXFileIOOptionsExt::OFS_EXTVALUE104_COPY1,
                    CXFileIOOptionsExt::OFS_EXTVALUE104_COPY2})
        addWord(ofs, d.fExtValue104);
    addWord(CXFileIOOptionsExt::OFS_SPEEDPACKA, d.iSpeedPackA);
    addWord(CXFileIOOptionsExt::OFS_SPEEDPACKB, d.iSpeedPackB);
    if (d.iSpeedPackA != 0) optionsExt.Word(CXFileIOOptionsExt::OFS_SPEEDOPTION) = 1;
    if (d.iSpeedPackB != 0) optionsExt.Word(CXFileIOOptionsExt::OFS_SPEEDOPTION) = 2;
    // A negative gift may push these three below zero, so they are floored after the addition:
    // stage 3 with a gift of -5 ends at 0. Gold, gems and stone have no such floor.
    stage = std::max<int64_t>(stage, 0);
    options.fBuyGold = std::max<int64_t>(options.fBuyGold, 0);
    options.fBuyGems = std::max<int64_t>(options.fBuyGems, 0);

    // Large amounts count from 50000 gold or 500 gems, received or bought; 49999 gold alone does
    // not. A speed pack or restore number of any nonzero value is enough.
    if (d.fGold > 49999 || d.fGems > 499 || d.fBuyGold > 49999 || d.fBuyGems > 499 || d.iSpeedPackA != 0 ||
        d.iSpeedPackB != 0 || d.iState != 0) {
        options.bVIP = 1;
        // The saved option is set in any case; the run-time pair follows only when the singleton
        // exists.
        if (data) {
            data->m_bGameFlaggedPlayer = 0;
            data->m_bGameVIP = 1;
        }
    }

    // A reference to the live word, so both deck branches below raise the stored count directly.
    int64_t& deckCount = optionsExt.Word(CXFileIOOptionsExt::OFS_DECK2COUNT);
    addWord(CXFileIOOptionsExt::OFS_DECK2, d.bDeck2);
    if (d.bDeck2 != 0) deckCount = std::max<int64_t>(deckCount, 3);
    addWord(CXFileIOOptionsExt::OFS_DECK3, d.bDeck3);
    if (d.bDeck3 != 0) {
        // The third deck implies the second, so its flag is set to 1 outright, replacing the sum
        // made above.
        optionsExt.Word(CXFileIOOptionsExt::OFS_DECK2) = 1;
        deckCount = std::max<int64_t>(deckCount, 3);
    }
    addWord(CXFileIOOptionsExt::OFS_PVPLOSE, d.fPVPLose);
    addWord(CXFileIOOptionsExt::OFS_PVPWIN, d.fPVPWin);

    // Amounts are added entry by entry, so a zero entry in the gift leaves the player's unit as it
    // was.
    for (int i = 0; i < kGiftUnits; ++i)
        AddUnit(ext.m_XUnits[0][i], d.XUnits[i]);
    for (int i = 0; i < kGiftBattleShips; ++i)
        AddUnit(ships.m_XBattleShips[i], d.XBattleShips[i]);
    for (int i = 0; i < kGiftUnitsB; ++i) {
        game.XUnitsB[i].fUnitLV = SaturatingAdd(game.XUnitsB[i].fUnitLV, d.XUnitsB[i].fUnitLV);
        game.XUnitsB[i].bOpen = SaturatingAdd(game.XUnitsB[i].bOpen, d.XUnitsB[i].bOpen);
    }
    for (int i = 0; i < kGiftTables; ++i) {
        const struct {
            XGameTableEntry& to;
            const XGameTableEntry& from;
        } tables[] = {{game.XTableA[i], d.XTableA[i]}, {game.XTableB[i], d.XTableB[i]}};
        for (const auto& t : tables) {
            // Keys are summed like the values, not replaced: key 5 with a gift of 2 becomes 7.
            t.to.iKey = SaturatingAdd(t.to.iKey, t.from.iKey);
            t.to.fValue = SaturatingAdd(t.to.fValue, t.from.fValue);
            t.to.iExtra = SaturatingAdd(t.to.iExtra, t.from.iExtra);
        }
        const struct {
            XEquipEntry& to;
            const XEquipEntry& from;
        } equips[] = {{equip.m_XEquipA[0][i], d.XEquipA[i]}, {equip.m_XEquipA[1][i], d.XEquipB[i]}};
        for (const auto& e : equips) {
            e.to.iKey = SaturatingAdd(e.to.iKey, e.from.iKey);
            e.to.fValue = SaturatingAdd(e.to.fValue, e.from.fValue);
        }
    }

    int64_t& rating = optionsExt.Word(CXFileIOOptionsExt::OFS_PVPRATING);
    rating = SaturatingAdd(rating, d.fPVPRating);
    addWord(CXFileIOOptionsExt::OFS_PVPRATINGMAX, d.fPVPRatingMax);
    int32_t tier = d.iPVPTier;
    // Uses the rating after the addition: 900 plus a gift of 200 is 1100 and gives tier 1000. A
    // tier named in the gift goes first, and if the result is still 0 the stored tier stays.
    if (tier == 0 && rating > 499) tier = CXNetwork::GetTierFloorRating(rating);
    if (tier != 0) optionsExt.Word(CXFileIOOptionsExt::OFS_PVPTIER) = tier;

    // Has to come before the saves, so that the pack's goods and the VIP option are written with
    // the rest.
    if (d.iState != 0) Restore(d, game, options);

    io->m_pXFileIODeviceID->OnSave();
    io->m_pXFileIOOptions->OnSave();
    io->m_pXFileIOOptionsExt->OnSave();
    io->m_pXFileIOGame->OnSave();
    io->m_pXFileIOGameExt->OnSave();
    io->m_pXFileIOGameEquip->OnSave();
    io->m_pXFileIOBattleShip->OnSave();
    io->m_pXFileIOGameParamsUint64->OnSave();

    // Comes last, when the records in memory and the saved ones already hold the merged values.
    if (rebuild) XGamePackLinks::Get().ResetViewBattle();
}
