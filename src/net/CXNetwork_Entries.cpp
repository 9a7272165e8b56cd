// Ranking entries built on the device from other players' uploaded save texts: the row values, the
// best hero's power, the rating, the sort, and the count of downloads still out.
#include "net/CXNetwork.h"

#include "net/CXNetworkRows.h"
#include "net/XNameList.h"
#include "net/XNetNames.h"
#include "platform/Log.h"
#include "render/CXStateLoader.h"
#include "render/XStatePlayer.h"
#include "shell/CXSystemBasic.h"
#include "stage/CXGameUIStage.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIGameServer.h"
#include "state/CXGameUIParams.h"
#include "state/CXGameUIPlayType.h"
#include "state/CXGameUIPlayer.h"
#include "state/CXGameUISingletons.h"
#include "state/SaturatingAdd.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace {

using Kind = CXNetwork::XEntryKind;

// Slot types 45 to 106 stand for heroes 0 to 61, so a slot's hero index is its type minus 45. Stat
// rows count from 1 and are looked up with hero + 1: type 47 is hero 2, row 3.
constexpr int kHeroFirstUnit = 45;
constexpr int kHeroLastUnit = 106;

// These defaults are also the result when no candidate qualifies: hero 0 at level 0 with power 0.
// The index therefore stays valid for XUnits.
struct BestHero {
    float fPower = 0;
    int iHero = 0;
    int64_t iLevel = 0;
};

// Signed overflow would be undefined, so a product that does not fit sticks at the limit on the
// side of v's sign. For example, 10^17 times 100 exceeds the int64 range and gives the maximum.
int64_t SaturatedTimes100(int64_t v) {
    int64_t out;
    if (__builtin_mul_overflow(v, int64_t(100), &out))
        return v < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return out;
}

// The levelled attack points of attack j of a row; 0 when the row lists no such attack.
int64_t AttackAP(const XStatePlayer* row, int64_t level, int j) {
    XStateAbilities a;
    a.pXStatePlayer = row;
    a.fLV = level;
    // The bound matters for SharkPower, which asks for attack 0 without looking at iAttackMax
    // first. The row itself must not be null.
    const XAttack* attack = j < row->iAttackMax ? row->GetAttack(j) : nullptr;
    a.fAP = attack ? static_cast<int64_t>(attack->fAP) : 0;
    CXGameUIPlayer::SetAbilities(a);
    return a.fAP;
}

// The stat row of a candidate hero; a hero without one is skipped, with a log line.
const XStatePlayer* HeroRow(int hero) {
    const CXStateLoader* states = CXStateLoader::ms_pSingleton;
    const XStatePlayer* row = states ? states->GetXState(0, hero + 1) : nullptr;
    if (!row) plat::Log("CXNetwork: no stat row for hero %d of a ranking entry; skipped", hero + 1);
    return row;
}

// The power of a hero in a ranking: half its HP plus ten times its mean attack, raised by its
// costume. A hero without a stat row or without attacks has no power and is skipped.
bool RankingPower(int hero, const XPlayerLevelIO& record, float& power) {
    const XStatePlayer* row = HeroRow(hero);
    if (!row) return false;
    const int n = row->iAttackMax;
    // Leaving here also keeps the mean below from dividing by zero.
    if (n <= 0) return false;
    float sum = 0;
    for (int j = 0; j < n; ++j)
        sum += static_cast<float>(AttackAP(row, record.fUnitLV, j));
    // With 1000 HP and levelled attacks of 20 and 40, this is 500 + 10 * 60 / 2 = 800. A costume
    // bonus of 0.1 then makes it 880; the flat part the costume call also returns is not used.
    power = 0.5f * row->fHP + 10.0f * sum / static_cast<float>(n);
    const int costume = static_cast<int>(record.XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].GetValueFloat());
    if (costume != 0) {
        float bonus = 0, flat = 0;
        CXGameUIPlayType::SetBattleCostumeParams(costume, bonus, flat);
        power *= 1.0f + bonus;
    }
    return true;
}

// The shark power: the first attack's points after the hero's suit factors.
bool SharkPower(int hero, const XPlayerLevelIO& record, float& power) {
    const XStatePlayer* row = HeroRow(hero);
    if (!row) return false;
    // Only w[2] carries a value in, and only w[2] is read back; the other seven are there because
    // SetEquipSuits takes all eight. Without the params singleton the levelled attack stands as it
    // is.
    float w[8] = {0, 0, static_cast<float>(AttackAP(row, record.fUnitLV, 0)), 0, 0, 0, 0, 0};
    if (const CXGameUIParams* params = CXGameUIParams::ms_pSingleton)
        params->SetEquipSuits(0, hero, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
    power = w[2];
    return true;
}

// Candidates in the order of the slot lists; the strictly greater power wins, from power 0.
class BestHeroSearch {
public:
    // Keeps a reference to the upload data, so the data must outlive the search. The shark flag
    // picks the power formula for the candidates of every list.
    BestHeroSearch(const XGameUploadDatas& d, bool shark) : m_d(d), m_bShark(shark) {}

    void Consider(int hero) {
        // Guards the XUnits index, since the lists compute hero from uploaded slot types.
        if (hero < 0 || hero >= XGameUploadValues::UNIT_COUNT) return;
        const XPlayerLevelIO& record = m_d.XUnits[hero];
        if (record.bOpen == 0) return;
        float power = 0;
        if (!(m_bShark ? SharkPower(hero, record, power) : RankingPower(hero, record, power))) return;
        // On a tie the earlier candidate stays, so the order in which the lists are searched
        // matters. A hero whose power is 0 or less never replaces the defaults.
        if (power > m_best.fPower) m_best = {power, hero, record.fUnitLV};
    }
    // The first slot list: only master-class heroes count unless `anyClass`.
    void FirstList(bool masterOnly) {
        for (const XBattleSlotExt& s : m_d.XDeck1) {
            // Negative types must go before the clamp below, which would otherwise turn -1 into
            // hero 0.
            if (s.iType < 0 || s.bOpen == 0) continue;
            // Out-of-range types are pulled to the nearest hero: 44 gives hero 0 and 107 gives
            // hero 61.
            const int hero = std::min(std::max(s.iType, kHeroFirstUnit), kHeroLastUnit) - kHeroFirstUnit;
            if (masterOnly && !CXGameUIStage::IsPlayerTypeMaster(hero + 1)) continue;
            Consider(hero);
        }
    }
    void LaterList(const XBattleSlotExt (&slots)[XGameUploadValues::DECK_SLOTS]) {
        for (const XBattleSlotExt& s : slots) {
            // Unlike the first list, a type above 106 is skipped here rather than clamped to the
            // last hero; a type from 0 to 44 still counts as hero 0.
            if (s.iType < 0 || s.bOpen == 0 || s.iType > kHeroLastUnit) continue;
            Consider(s.iType < kHeroFirstUnit ? 0 : s.iType - kHeroFirstUnit);
        }
    }
    const BestHero& Best() const { return m_best; }

private:
    const XGameUploadDatas& m_d;
    bool m_bShark;
    BestHero m_best;
};

// The row values of the entry by mode.
void SetHeader(CXGameUIGameServer& e, const XGameUploadDatas& d, Kind kind) {
    // A shark entry keeps the type it was constructed with. ReadRankingEntry uses this type to
    // choose the scene's list, so the header has to be set before the list is looked up.
    if (kind == Kind::Arcade) e.m_iRankingType = 2;
    if (kind == Kind::Zoruzirazov) e.m_iRankingType = 3;
    e.strUserID = d.strUserID;
    e.strNickname = d.strNickname;
    // The three list values are what Rating later combines, so they must be set before it is
    // called. Value 0 is the stage for every kind; the other two depend on the mode.
    e.fListValue[0] = d.fStage;
    switch (kind) {
    case Kind::Arcade:
        e.fListValue[1] = d.fExtValue896;
        e.fListValue[2] = d.fPVPLose;
        break;
    case Kind::Zoruzirazov:
        e.fListValue[1] = d.fExtValue696;
        e.fListValue[2] = d.fExtValue680;
        break;
    case Kind::Shark:
        e.fListValue[1] = d.fPVPWin;
        e.fListValue[2] = d.fPVPLose;
        break;
    }
    e.iNation = d.iNation;
    e.iPVPTier = d.iPVPTier;
    e.fPVPRating = d.fPVPRating;
    if (kind != Kind::Shark) e.m_iRatingBonus = d.fRankingScore;
}

void SetBestHero(CXGameUIGameServer& e, const XGameUploadDatas& d, const BestHero& best) {
    e.m_iBestHero = best.iHero;
    // The uploaded level is 64-bit and is clamped so that the narrowing to int cannot wrap.
    e.m_iBestLevel = static_cast<int>(std::clamp<int64_t>(best.iLevel, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
    e.iCostume = static_cast<int>(d.XUnits[best.iHero].XPartsLevel[XPlayerLevelIO::ID_PARTS_COSTUME].fLV);
}

// In single precision and in this order, as the uploads were ranked.
float Rating(const CXGameUIGameServer& e, float power) {
    // For power 800, list values 50, 3 and 20 and a bonus of 100: 8 + 50 + 300 + 0.2 = 358.2,
    // times 0.01 is 3.582, plus 100 is 103.582. The cap of 10 million applies before the bonus, so
    // the result can exceed it.
    float r = power * 0.01f + static_cast<float>(e.fListValue[0]);
    r = r + static_cast<float>(SaturatedTimes100(e.fListValue[1]));
    r = r + static_cast<float>(e.fListValue[2]) * 0.01f;
    r = r * 0.01f;
    r = std::min(r, 10000000.0f);
    return r + static_cast<float>(e.m_iRatingBonus);
}

// Most counts come from the destination arrays, so the upload's tables must be at least that long.
// The two memcpy blocks are raw copies and rely on both sides having the same layout.
void CopyTables(CXGameUIGameServer& e, const XGameUploadDatas& d) {
    CXGameUIGameServer::XUnitBlock& u = e.XUnitData;
    std::copy_n(d.XUnits, std::size(u.XUnits), u.XUnits);
    std::copy_n(d.XUnitsB, std::size(u.XUnitsB), u.XUnitsB);
    std::copy_n(d.XEquipA, XGameUploadValues::TABLE_COUNT, u.XEquip);
    static_assert(sizeof u.XBlock01 == 24 * sizeof(XGameTableEntry));
    std::memcpy(u.XBlock01, d.XTableA, sizeof u.XBlock01);
    std::memcpy(u.XBlock02, d.XTableB, sizeof u.XBlock02);
    std::copy_n(d.XDeck1, std::size(e.XDeck), e.XDeck);
    std::copy_n(d.XBattleShips, std::size(e.XBattleShips), e.XBattleShips);
}

// Without the file IO or its options record this is 0, and the friends sort is then built with
// false.
int64_t RankingType() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->GetClass()->Word(728) : 0;
}

// The text is cut at its first NUL; without one, find gives npos and the whole text is kept. No
// parse result is reported, so callers build their entry from whatever was filled in.
std::unique_ptr<XGameUploadDatas> Parse(std::string_view text) {
    auto d = std::make_unique<XGameUploadDatas>();
    CXNetwork::SetUserIDGamePVP(text.substr(0, text.find('\0')), *d);
    return d;
}

} // namespace

// Builds one entry, files it in the scene's list for its type, rates and sorts it, then takes one
// download off that mode's count. It returns 1 even when there is no scene to hold the entry.
int CXNetwork::ReadRankingEntry(std::string_view text, XEntryKind kind) {
    std::unique_ptr<XGameUploadDatas> d = Parse(text);
    auto* e = new CXGameUIGameServer();
    SetHeader(*e, *d, kind);
    CXGameUIScene* scene = netrows::Scene();
    std::list<CXGameUIGameServer*>* list = scene ? &scene->m_tGameRankingList[e->m_iRankingType] : nullptr;
    // The list keeps the raw pointer from here on. The entry is still incomplete, so nothing may
    // sort or show the list until the values below are set.
    if (list) list->push_back(e);

    BestHeroSearch search(*d, kind == Kind::Shark);
    search.FirstList(kind != Kind::Shark);
    if (kind != Kind::Shark) {
        search.LaterList(d->XDeck2);
        search.LaterList(d->XDeck3);
    }
    SetBestHero(*e, *d, search.Best());
    CopyTables(*e, *d);
    // The strongest hero's costume for the rows, while costumes are enabled at all.
    const CXGameUIParams* params = CXGameUIParams::ms_pSingleton;
    if (scene && params && params->IsEnableCostumeID(e->m_iBestHero + 108))
        scene->CreatePVPCostumeList(e->m_iBestHero, e->iCostume);
    if (kind != Kind::Shark) {
        e->m_fRating = Rating(*e, search.Best().fPower);
        // A PVP opponent who uploaded again is reloaded from the fresh data.
        const CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton;
        // Saved opponents sit at indexes 1 to 5, and the first match ends the search. Empty ids
        // are passed over, as they would match an entry without an id. The rating is already set,
        // so the opponent is reloaded from a finished entry.
        for (int k = 1; data && scene && k <= 5; ++k) {
            const std::string& id = data->m_tGamePVPSavedID[k].strUserID;
            if (!id.empty() && netlists::EqualNoCase(id, e->strUserID)) {
                scene->SetBattlePVPLoadData(k, e);
                break;
            }
        }
    }
    // Sorting waits until the row values and the rating are in place. Arcade and shark rows share
    // the friends order; without a scene no list took the entry, so it is freed here.
    if (list) {
        if (kind == Kind::Zoruzirazov)
            list->sort(CXGameZoruzirazovSortList());
        else
            list->sort(CXGamePVPFriendsSortList(RankingType() == 1));
    } else {
        delete e;
    }
    const int counter = kind == Kind::Arcade ? 2 : kind == Kind::Zoruzirazov ? 3 : 4;
    // pop_back on an empty container is undefined, hence the check.
    if (!m_vDownloadCount[counter].empty()) m_vDownloadCount[counter].pop_back();
    return 1;
}

// Fills an entry the caller owns; it touches neither the ranking lists nor the download counts.
void CXNetwork::SetOpponentEntry(const XGameUploadDatas& d, CXGameUIGameServer& e) {
    // A PVP row: the wins and losses a shark row shows, with the rating bonus.
    SetHeader(e, d, Kind::Shark);
    // The shark header leaves the bonus out, and Rating adds it, so it has to be set before the
    // last line.
    e.m_iRatingBonus = d.fRankingScore;
    BestHeroSearch search(d, false);
    search.FirstList(true);
    search.LaterList(d.XDeck2);
    search.LaterList(d.XDeck3);
    SetBestHero(e, d, search.Best());
    CopyTables(e, d);
    e.m_fRating = Rating(e, search.Best().fPower);
}

// The entry is only a scratch carrier for Rating and is freed on return; no list or download count
// changes. Just the first slot list is searched, with the normal power formula for either kind.
int CXNetwork::ReadOwnEntry(std::string_view text, XEntryKind kind) {
    std::unique_ptr<XGameUploadDatas> d = Parse(text);
    auto e = std::make_unique<CXGameUIGameServer>();
    SetHeader(*e, *d, kind);
    BestHeroSearch search(*d, false);
    search.FirstList(true);
    const float rating = Rating(*e, search.Best().fPower);
    std::string own;
    netnames::UserID(false, own);
    // The stored rating changes only when the text names this player. An empty own id is ruled out
    // first, because it would equal an entry that has no id.
    if (!own.empty() && netlists::EqualNoCase(own, e->strUserID))
        if (CXGameUISingletons* data = CXGameUISingletons::ms_pSingleton) {
            data->m_iMyRating = SaturatingInt64(rating);
            data->m_iMyRatingBonus = d->fRankingScore;
        }
    return 1;
}

int CXNetwork::OnDownloadUserIDGameArcade(std::string text) {
    return ReadRankingEntry(text, XEntryKind::Arcade);
}

int CXNetwork::OnDownloadUserIDGameZoruzirazov(std::string text) {
    return ReadRankingEntry(text, XEntryKind::Zoruzirazov);
}

int CXNetwork::OnDownloadUserIDGameShark(std::string text) {
    return ReadRankingEntry(text, XEntryKind::Shark);
}

// The two own-entry readers update the player's stored rating, whereas the three readers above add
// a ranking row and count a download as done.
int CXNetwork::OnDownloadUserIDMyArcade(std::string text) {
    return ReadOwnEntry(text, XEntryKind::Arcade);
}

int CXNetwork::OnDownloadUserIDMyZoruzirazov(std::string text) {
    return ReadOwnEntry(text, XEntryKind::Zoruzirazov);
}
