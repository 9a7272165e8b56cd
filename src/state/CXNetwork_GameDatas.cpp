// Gathering the live save records into an exchanged record and writing one back.
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "state/CXFileIO.h"
#include "net/CXNetwork.h"
#include "state/CXSaveTextTokenizer.h"
#include "state/SaveTextConstants.h"

#include <algorithm>
#include <cstring>

namespace {

// Copies the player's state between the live save records and one flat exchange record, in both
// directions, and reads another player's text into such a record. Gathering and writing back
// mirror each other field by field, so a field added to one usually belongs in the other too. Both
// repair values on the way: a missing nickname is generated and a missing PVP tier is worked out
// from the rating. Writing back changes memory only, so the caller has to save the records
// afterwards.
constexpr const char* kDefaultNickname = "Commander";
constexpr int64_t kPVPRatingCap = 99999;

// Keeps the fStage index within 0..7 for both directions. An outside slot is logged and becomes 0,
// so gathering and writing back still meet at the same entry.
int32_t CampaignSlot(const XGameDataLinks& links) {
    if (links.iCampaignSlot >= 0 && links.iCampaignSlot < 8) return links.iCampaignSlot;
    plat::LogWarning("CXNetwork: campaign slot %d is outside the progress table; slot 0 is used", links.iCampaignSlot);
    return 0;
}

// The length search stops at the capacity, so a field filled to its last byte without a terminator
// is not read past its end.
std::string FixedText(const char* text, size_t capacity) {
    return std::string(text, strnlen(text, capacity));
}

void CopyNickname(CXFileIODeviceID& dev, const std::string& name) {
    dev.SetNickName(name);
}

// The generated nickname of the device's user, else "Commander".
std::string DeviceDefaultNickname(const CXFileIODeviceID& dev) {
    std::string name = CXSystemFilesText::GetGenerateNickname(FixedText(dev.strUserID, sizeof dev.strUserID));
    return name.empty() ? kDefaultNickname : name;
}

bool AnySlotOpen(const XBattleSlotExt* slots) {
    return std::any_of(slots, slots + XGameUploadValues::DECK_SLOTS,
                       [](const XBattleSlotExt& s) { return s.bOpen != 0; });
}

} // namespace

// The floors must stay in descending order because the first one reached is returned: 1700 skips
// 3200, 2600 and 2000 and gives 1500. A rating below 500 gives 0, which the callers treat as no
// tier.
int32_t CXNetwork::GetTierFloorRating(int64_t fRating) {
    static constexpr int32_t kFloors[] = {3200, 2600, 2000, 1500, 1000, 500};
    for (int32_t floor : kFloors)
        if (fRating >= floor) return floor;
    return 0;
}

// Overwrites the fields of d one by one, so values from an earlier use do not survive in them. The
// live records are only read, apart from the nickname.
void CXNetwork::SetGameLoadDatas(const XGameDataLinks& links, XGameUploadDatas& d) {
    CXFileIO& io = links.io;
    const XGameIO& game = io.m_pXFileIOGame->GetClass()->m_XGameIO;
    const CXFileIOOptions& options = *io.m_pXFileIOOptions->GetClass();
    const CXFileIOOptionsExt& ext = *io.m_pXFileIOOptionsExt->GetClass();
    const CXFileIOGameExt& gameExt = *io.m_pXFileIOGameExt->GetClass();
    const CXFileIOGameEquip& equip = *io.m_pXFileIOGameEquip->GetClass();
    const CXFileIOBattleShip& ships = *io.m_pXFileIOBattleShip->GetClass();
    CXFileIODeviceID& dev = *io.m_pXFileIODeviceID->GetClass();
    using E = CXFileIOOptionsExt;

    d.strUserID = FixedText(dev.strUserID, sizeof dev.strUserID);
    d.fStage = game.fStage[CampaignSlot(links)];
    d.fGold = game.fGold;
    d.fGems = game.fGems;
    d.fStone = game.fStone;
    d.fBuyGold = options.fBuyGold;
    d.fBuyGems = options.fBuyGems;
    d.iBattleShip = ships.iBattleShip;
    // Not taken from a save record. The gift merge reads a nonzero value in this same field as a
    // restore number.
    d.iState = 1;
    d.fExtValue104 = ext.Word(E::OFS_EXTVALUE104);
    d.fPVPWin = ext.Word(E::OFS_PVPWIN);
    d.fPVPLose = ext.Word(E::OFS_PVPLOSE);
    d.iSpeedPackA = static_cast<int32_t>(ext.Word(E::OFS_SPEEDPACKA));
    d.iSpeedPackB = static_cast<int32_t>(ext.Word(E::OFS_SPEEDPACKB));
    d.fExtValue896 = ext.Word(E::OFS_EXTVALUE896);
    d.fExtValue680 = ext.Word(E::OFS_EXTVALUE680);
    d.fExtValue696 = ext.Word(E::OFS_EXTVALUE696);
    d.bDeck2 = static_cast<int32_t>(ext.Word(E::OFS_DECK2));
    d.bDeck3 = static_cast<int32_t>(ext.Word(E::OFS_DECK3));
    d.iPVPTier = static_cast<int32_t>(ext.Word(E::OFS_PVPTIER));
    d.fPVPRating = ext.Word(E::OFS_PVPRATING);
    d.fPVPRatingMax = ext.Word(E::OFS_PVPRATINGMAX);
    d.fRankingScore = links.fRankingScore;
    d.iSoundVolume = static_cast<int32_t>(options.fSoundVolume);
    d.iMusicVolume = static_cast<int32_t>(options.fMusicVolume);

    // A stored tier wins; only 0 is replaced. The test matches the lowest floor, so the result is
    // never 0 here: a rating of 1200 gives 1000.
    if (d.iPVPTier == 0 && d.fPVPRating > 499) d.iPVPTier = GetTierFloorRating(d.fPVPRating);

    // The generated name goes into the device record and is saved at once, so later gatherings
    // find it there. This has to happen before the name is copied into d.
    if (dev.strNickname[0] == '\0') {
        CopyNickname(dev, DeviceDefaultNickname(dev));
        io.m_pXFileIODeviceID->OnSave();
    }
    d.strNickname = FixedText(dev.strNickname, sizeof dev.strNickname);

    d.iNation = static_cast<int32_t>(ext.Word(E::OFS_NATION));
    std::copy_n(gameExt.m_XBattleSlot[0], XGameUploadValues::DECK_SLOTS, d.XDeck1);
    std::copy_n(gameExt.m_XBattleSlot[1], XGameUploadValues::DECK_SLOTS, d.XDeck2);
    std::copy_n(gameExt.m_XBattleSlot[2], XGameUploadValues::DECK_SLOTS, d.XDeck3);
    std::copy_n(gameExt.m_XUnits[0], XGameUploadValues::UNIT_COUNT, d.XUnits);
    std::copy_n(ships.m_XBattleShips, XGameUploadValues::BATTLESHIP_COUNT, d.XBattleShips);
    std::copy_n(game.XUnitsB, XGameUploadValues::UNITB_COUNT, d.XUnitsB);
    std::copy_n(game.XTableA, XGameUploadValues::TABLE_COUNT, d.XTableA);
    std::copy_n(game.XTableB, XGameUploadValues::TABLE_COUNT, d.XTableB);
    std::copy_n(equip.m_XEquipA[0], XGameUploadValues::TABLE_COUNT, d.XEquipA);
    std::copy_n(equip.m_XEquipA[1], XGameUploadValues::TABLE_COUNT, d.XEquipB);

    // The example user gets a reset record instead of the values gathered above. The id is
    // assigned again after the reset, so the record still carries it.
    if (d.strUserID == "_example") {
        d.Reset();
        d.strUserID = "_example";
    }
}

// Replaces rather than merges: a zero in d overwrites the live value, so d must be a complete
// record. The exceptions are an empty nickname and absent speed packs, which leave the live
// setting alone. d is changed too, as its deck flags, rating and tier are corrected along the way.
// The user id and ranking score are not written back.
void CXNetwork::SetGameSaveDatas(const XGameDataLinks& links, XGameUploadDatas& d) {
    CXFileIO& io = links.io;
    XGameIO& game = io.m_pXFileIOGame->GetClass()->m_XGameIO;
    CXFileIOOptions& options = *io.m_pXFileIOOptions->GetClass();
    CXFileIOOptionsExt& ext = *io.m_pXFileIOOptionsExt->GetClass();
    CXFileIOGameExt& gameExt = *io.m_pXFileIOGameExt->GetClass();
    CXFileIOGameEquip& equip = *io.m_pXFileIOGameEquip->GetClass();
    CXFileIOBattleShip& ships = *io.m_pXFileIOBattleShip->GetClass();
    CXFileIODeviceID& dev = *io.m_pXFileIODeviceID->GetClass();
    using E = CXFileIOOptionsExt;

    game.fStage[CampaignSlot(links)] = d.fStage;
    game.fGold = d.fGold;
    game.fGems = d.fGems;
    game.fStone = d.fStone;
    options.fBuyGold = d.fBuyGold;
    options.fBuyGems = d.fBuyGems;

    ext.Word(E::OFS_SPEEDPACKA) = d.iSpeedPackA;
    // The value is kept in three words, which have to stay equal.
    ext.Word(E::OFS_EXTVALUE104) = d.fExtValue104;
    ext.Word(E::OFS_EXTVALUE104_COPY1) = d.fExtValue104;
    ext.Word(E::OFS_EXTVALUE104_COPY2) = d.fExtValue104;
    ext.Word(E::OFS_SPEEDPACKB) = d.iSpeedPackB;
    // With both packs present the second line wins and the option ends at 2; with neither it keeps
    // its value.
    if (d.iSpeedPackA != 0) ext.Word(E::OFS_SPEEDOPTION) = 1;
    if (d.iSpeedPackB != 0) ext.Word(E::OFS_SPEEDOPTION) = 2;

    ext.Word(E::OFS_DECK2) = d.bDeck2;
    // A deck with an open slot counts as owned even if its flag is 0. The flag is raised in d and
    // in the live word together.
    if (d.bDeck2 == 0 && AnySlotOpen(d.XDeck2)) ext.Word(E::OFS_DECK2) = d.bDeck2 = 1;
    ext.Word(E::OFS_DECK3) = d.bDeck3;
    if (d.bDeck3 == 0 && AnySlotOpen(d.XDeck3)) ext.Word(E::OFS_DECK3) = d.bDeck3 = 1;
    // Reads the flag after the correction above, so a deck recognised by its slots gets the
    // minimum count of 3 too. A higher count stays.
    if (d.bDeck2 != 0 && ext.Word(E::OFS_DECK2COUNT) < 3) ext.Word(E::OFS_DECK2COUNT) = 3;

    ext.Word(E::OFS_PVPWIN) = d.fPVPWin;
    ext.Word(E::OFS_PVPLOSE) = d.fPVPLose;

    // The name in d comes first, then the one already on the device; only when both are empty is
    // one generated.
    if (!d.strNickname.empty())
        CopyNickname(dev, d.strNickname);
    else if (dev.strNickname[0] == '\0')
        CopyNickname(dev, DeviceDefaultNickname(dev));

    ext.Word(E::OFS_NATION) = d.iNation;
    std::copy_n(d.XDeck1, XGameUploadValues::DECK_SLOTS, gameExt.m_XBattleSlot[0].begin());
    std::copy_n(d.XDeck2, XGameUploadValues::DECK_SLOTS, gameExt.m_XBattleSlot[1].begin());

    XPlayerLevelIO* units = gameExt.m_XUnits[0];
    std::copy_n(d.XUnits, XGameUploadValues::UNIT_COUNT, units);
    // Runs after the copy, which would otherwise overwrite these entries. Part 12 at level 2 or
    // more sets the costume value to 1, and part 11 at level 2 or more then also sets its level to
    // 1. With part 12 at 1 the unit is skipped, whatever part 11 holds.
    for (int i = 0; i < XGameUploadValues::UNIT_COUNT; ++i) {
        XPartsLevelEntry* parts = units[i].XPartsLevel;
        if (parts[12].fLV < 2) continue;
        parts[XPlayerLevelIO::ID_PARTS_COSTUME].SetValueFloat(1.0f);
        if (parts[11].fLV >= 2) parts[XPlayerLevelIO::ID_PARTS_COSTUME].fLV = 1;
    }

    std::copy_n(d.XBattleShips, XGameUploadValues::BATTLESHIP_COUNT, ships.m_XBattleShips);
    std::copy_n(d.XUnitsB, XGameUploadValues::UNITB_COUNT, game.XUnitsB);
    std::copy_n(d.XTableA, XGameUploadValues::TABLE_COUNT, game.XTableA);
    std::copy_n(d.XTableB, XGameUploadValues::TABLE_COUNT, game.XTableB);
    std::copy_n(d.XEquipA, XGameUploadValues::TABLE_COUNT, equip.m_XEquipA[0]);
    std::copy_n(d.XEquipB, XGameUploadValues::TABLE_COUNT, equip.m_XEquipA[1]);
    std::copy_n(d.XDeck3, XGameUploadValues::DECK_SLOTS, gameExt.m_XBattleSlot[2].begin());

    options.fMusicVolume = d.iMusicVolume;
    options.fSoundVolume = d.iSoundVolume;
    ships.iBattleShip = d.iBattleShip;
    ext.Word(E::OFS_EXTVALUE896) = d.fExtValue896;
    ext.Word(E::OFS_EXTVALUE680) = d.fExtValue680;
    ext.Word(E::OFS_EXTVALUE696) = d.fExtValue696;

    // The cap comes first, so the stored rating and the tier worked out below use the same number:
    // 120000 is written as 99999 and, without a tier, gets 3200.
    d.fPVPRating = std::min(d.fPVPRating, kPVPRatingCap);
    ext.Word(E::OFS_PVPRATING) = d.fPVPRating;
    if (d.iPVPTier == 0 && d.fPVPRating > 499) d.iPVPTier = GetTierFloorRating(d.fPVPRating);
    ext.Word(E::OFS_PVPTIER) = d.iPVPTier;
    ext.Word(E::OFS_PVPRATINGMAX) = d.fPVPRatingMax;
}

void CXNetwork::SetUserIDGamePVP(std::string_view text, XGameUploadDatas& d) {
    CXSaveTextTokenizer tokens(text);
    // Taking the first token is the test for an empty text. It is then used up, so it has to be
    // handed on to the parser.
    std::optional<std::string_view> first = tokens.Next(c_strSaveTextNumberDelimiters);
    if (!first) return;
    SetGameDownloadDatas(d, tokens, *first);
    // Needs the user id the parser has just filled in, so it cannot move above that call.
    if (d.strNickname.empty()) d.strNickname = CXSystemFilesText::GetGenerateNickname(d.strUserID);
    d.bLoaded = 1;
}
