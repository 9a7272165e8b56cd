// Ranking list readers: the ranking lines of the stage, PVP and season scripts, and the name lists
// of the arcade, Zoruzirazov and shark folders, whose players are fetched one by one.
#include "net/CXNetwork.h"

#include "net/CXNetworkRows.h"
#include "net/XNameList.h"
#include "net/XNetNames.h"
#include "platform/Log.h"
#include "render/CXSystemFilesText.h"
#include "shell/CXSystemBasic.h"
#include "state/CXFileIO.h"
#include "state/CXGameUIGameServer.h"
#include "ui/battle/CXGameUIScene.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

enum class Section { None, Top, MyRank, Around };

// One ranking line cut at "|": fields counted from 0.
struct RankingLine {
    std::vector<std::string> fields;
    int Number(int i) const { return CXSystemFilesText::ToInt(fields[i]); }
    std::string Text(int i) const {
        std::string t = fields[i];
        t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
        return t;
    }
    // Field 0 is the 1-based rank.
    int Rank() const {
        const int64_t r = static_cast<int64_t>(Number(0)) - 1;
        return static_cast<int>(std::max<int64_t>(r, std::numeric_limits<int32_t>::min()));
    }
};

// Reads the lines of a ranking reply: row(section, line) for each row of 13 fields or more after
// the first section mark.
template <class Row> void ReadRankingLines(std::string_view body, Row&& row) {
    std::string text(body.substr(0, body.find('\0')));
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    Section section = Section::None;
    for (const std::string& line : CXSystemFilesText::Split(text, '\n')) {
        if (line.empty()) continue;
        if (line == "TOP") {
            section = Section::Top;
            continue;
        }
        if (line == "MYRANK") {
            section = Section::MyRank;
            continue;
        }
        if (line == "AROUND") {
            section = Section::Around;
            continue;
        }
        if (section == Section::None) continue;
        RankingLine l{CXSystemFilesText::Split(line, '|')};
        if (l.fields.size() < 13) continue;
        row(section, l);
    }
}

std::list<CXGameUIGameServer*>* RankingList(int list) {
    CXGameUIScene* scene = netrows::Scene();
    if (!scene || list < 0 || list >= CXGameUIScene::c_iRankingLists) return nullptr;
    return &scene->m_tGameRankingList[list];
}

void ReleaseRanking(int list) {
    if (CXGameUIScene* scene = netrows::Scene()) scene->ReleaseRanking(list);
}

// What a board shows: the server's top rows and the rows from five above the player to five below.
// An entry is large (it can hold a player's whole game data), so a reply with more rows keeps only these.
constexpr int c_iTopRows = 100, c_iAroundRows = 11;

// The stage (list 0) and PVP (list 1) rankings: the server's order, the own section left out, a
// separator row before the rows around the player.
int ReadRankingRows(std::string_view text, int list) {
    ReleaseRanking(list);
    std::list<CXGameUIGameServer*>* rows = RankingList(list);
    bool separatorDue = false;
    int top = 0, around = 0;
    bool cut = false;
    ReadRankingLines(text, [&](Section section, const RankingLine& l) {
        if (section == Section::MyRank) return;
        if (section == Section::Top ? top++ >= c_iTopRows : around++ >= c_iAroundRows) {
            if (!cut) plat::LogWarning("ranking list %d: rows past what the board shows are left out", list);
            cut = true;
            return;
        }
        if (section == Section::Around && !separatorDue) {
            separatorDue = true;
            if (rows) {
                auto* separator = new CXGameUIGameServer();
                separator->m_bSeparator = 1;
                separator->m_iRank = -1;
                separator->iNation = -1;
                rows->push_back(separator);
            }
        }
        auto* e = new CXGameUIGameServer();
        e->m_iRankingType = list;
        e->m_iRank = l.Rank();
        e->m_iBestHero = l.Number(1);
        e->iNation = l.Number(3);
        e->strNickname = l.Text(4);
        e->fListValue[0] = l.Number(5);
        e->fListValue[1] = l.Number(list == 0 ? 5 : 6);
        e->fListValue[2] = l.Number(7);
        e->iPVPTier = l.Number(8);
        e->fPVPRating = l.Number(9);
        e->strUserID = l.Text(12);
        plat::LogDebug("m_strDevice, %d, %s", e->m_iRank, e->strUserID.c_str());
        if (rows)
            rows->push_back(e);
        else
            delete e;
    });
    return 1;
}

int SeasonReward(int rank) {
    if (rank == 0) return 5000;
    if (rank == 1) return 3500;
    if (rank == 2) return 2500;
    if (rank <= 9) return 1500;
    if (rank <= 29) return 800;
    if (rank <= 99) return 400;
    if (rank <= 149) return 100;
    return 10;
}

int64_t VSFlag() {
    CXFileIO* io = CXSystemBasic::GetFileIO();
    return io && io->m_pXFileIOOptionsExt ? io->m_pXFileIOOptionsExt->GetClass()->Word(480) : 0;
}

} // namespace

int CXNetwork::OnDownloadReadGameStage(std::string text) {
    plat::LogDebug("OnDownloadReadGameStage, %s", text.c_str());
    return ReadRankingRows(text, 0);
}

int CXNetwork::OnDownloadReadGamePVP(std::string text) {
    plat::LogDebug("OnDownloadReadGamePVP, %s", text.c_str());
    return ReadRankingRows(text, 1);
}

int CXNetwork::OnDownloadReadGamePVPSeason(std::string text) {
    plat::LogDebug("OnDownloadReadGamePVPSeason, %s", text.c_str());
    int rank = -1;
    ReadRankingLines(text, [&](Section section, const RankingLine& l) {
        if (section == Section::MyRank) rank = l.Number(0);
    });
    XGamePvPSeasonInfo& season = CXGameUIScene::m_tXGamePvPSeasonInfo;
    season.m_iPVPSeasonRankPosition = rank;
    if (rank >= 0) season.m_iPVPSeasonRankBonus = SeasonReward(rank);
    return 1;
}

int CXNetwork::OnDownloadReadGameArcade(std::string text) {
    return ReadRankingNames(text, "OnDownloadReadGameArcade", 47, 2, VSFlag() == 1 ? 499 : 199, false);
}

int CXNetwork::OnDownloadReadGameZoruzirazov(std::string text) {
    return ReadRankingNames(text, "OnDownloadReadGameZoruzirazov", 48, 3, VSFlag() == 1 ? 499 : 199, false);
}

int CXNetwork::OnDownloadReadGameShark(std::string text) {
    return ReadRankingNames(text, "OnDownloadReadGameShark", 54, -1, VSFlag() == 1 ? 399 : 199, true);
}

int CXNetwork::ReadRankingNames(std::string_view text, const char* log, int requestID, int list, int limit,
                                bool shark) {
    plat::LogDebug("%s, %.*s", log, static_cast<int>(text.size()), text.data());
    std::vector<std::string> names;
    const bool any = netlists::ReadNames(text, [&](std::string_view name) {
        // The shark list leaves out about three names in ten: a new name may take the place of the
        // one kept last.
        if (shark && !names.empty() && std::rand() % 100 < 30)
            names.back() = std::string(name);
        else
            names.emplace_back(name);
        plat::LogDebug("strDevice[%d] = %s", static_cast<int>(names.size()), names.back().c_str());
        return static_cast<int>(names.size()) < limit;
    });
    if (!any) return 0;
    if (list >= 0) ReleaseRanking(list);

    std::string own;
    netnames::UserID(false, own);
    own += ".txt";
    bool ownListed = false;
    auto request = [&](const std::string& name) {
        XGameServerUpdate update;
        netlists::CopyName(update.szUserID, name);
        OnSend(requestID, &update);
    };
    for (const std::string& name : names) {
        if (netlists::EqualNoCase(name, own)) ownListed = true;
        request(name);
    }
    if (!ownListed) request(own);
    return 1;
}
