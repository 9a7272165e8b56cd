// A lost PVP battle saves its loss on its first game-over frame (the standing, the game-over count and the
// consolation gold, as one group) and its settlement (half the battle's gold) as the defeat screen ends: a run
// killed anywhere after that first frame keeps the loss, and each group lands whole. An arcade loss changes
// its standing and gold in memory there and saves them at its settlement, after the continue offer; a
// continue bought meanwhile saves its price with the standing.
#include "PvPFixture.h"

#include "platform/SaveFile.h"
#include "state/CXFileIO.h"
#include "support/KilledChild.h"
#include "ui/battle/CXGameUIPopUp.h"

#include <csignal>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

using testing_support::g_events;
using testing_support::g_killAt;
using testing_support::InChild;
using testing_support::KillAtEvent;

// What the loss changes on disk.
struct XLossMark {
    int64_t score, gameOvers, gold;
    auto Tie() const { return std::tie(score, gameOvers, gold); }
    bool operator==(const XLossMark& o) const { return Tie() == o.Tie(); }
};

std::ostream& operator<<(std::ostream& out, const XLossMark& m) {
    return out << "{score " << m.score << ", game overs " << m.gameOvers << ", gold " << m.gold << "}";
}

// What a fresh start reads (a journal left by a cut replayed first).
XLossMark FreshStart() {
    CXFileIO io;
    io.OnLoadAll();
    const CXFileIOOptionsExt& e = *io.m_pXFileIOOptionsExt->m_pClass;
    return {e.Word(OFS_OPTIONSEXT_PVP_SCORE), e.Word(OFS_OPTIONSEXT_PVP_GAMEOVERS),
            io.m_pXFileIOGame->m_pClass->m_XGameIO.fGold};
}

class GameOverKillTest : public pvp_test::PvPTest {
protected:
    static constexpr int64_t kGold = 1000, kLoseGold = 120, kBattleGold = 1000;

    // A PVP battle from score 1200 about to be lost, its records on disk as they are before it.
    void SetUp() override {
        PvPTest::SetUp();
        Battle(2, 400, 0, static_cast<int>(kLoseGold));
        for (int j = 0; j < 2; ++j) Data().m_tGamePVPPlayer[j].bGift = 0; // no posts from the child
        P().m_iPVPOpponentScore = 2000;
        Game().fGold = kGold;
        S().m_XGameResult.fGetGold = kBattleGold;
        Standing(1200, 2, 1000);
        std::vector<int32_t> all;
        for (int s = 0; s < CXFileIO::SLOT_COUNT; ++s) all.push_back(s);
        host->IO().OnSaveGroup(all);
        plat::files::SaveWriter::Get().Wait();
        before = FreshStart();
    }
    // The loss played in a child until its settlement asks for the next view (3), or until stop() holds,
    // when the child is killed once the writer has ended what was asked. then, when given, runs once after
    // every frame.
    int Lose(const std::function<bool()>& stop = nullptr, const std::function<void()>& then = nullptr) {
        return InChild([&] {
            World().iGameOver = 1;
            for (int i = 0; i < 1000 && !View().IsNextView(); ++i) {
                Frame();
                if (then) then();
                if (stop && stop()) {
                    plat::files::SaveWriter::Get().Wait();
                    std::raise(SIGKILL);
                }
            }
            return View().IsNextView() ? 3 : 4;
        });
    }
    XLossMark before{};
};

} // namespace

TEST_F(GameOverKillTest, AKillAfterTheFirstGameOverFrameKeepsThePVPLoss) {
    ASSERT_EQ(Lose(), 3);
    const XLossMark settled = FreshStart();
    ASSERT_LT(settled.score, before.score) << "the loss takes points";
    ASSERT_EQ(settled.gameOvers, before.gameOvers + 1);
    ASSERT_EQ(settled.gold, kGold + kLoseGold + kBattleGold / 2);
    const XLossMark recorded{settled.score, settled.gameOvers, kGold + kLoseGold};

    // Killed while the defeat screen shows, its saves on disk: the loss is there, not yet its settlement.
    Fresh();
    ASSERT_EQ(Lose([this] { return S().m_iGameOverFrame >= 70; }), -SIGKILL);
    EXPECT_EQ(FreshStart(), recorded);

    // Killed after each file event from the loss on: the battle not yet lost, the loss, or the loss settled,
    // in that order, and never a part of one.
    int stage = 0, recordedSeen = 0;
    bool ranThrough = false;
    for (int killAt = 1; killAt < 40 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        Fresh();
        const int run = InChild([&] {
            g_events = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtEvent);
            World().iGameOver = 1;
            for (int i = 0; i < 1000 && !View().IsNextView(); ++i) Frame();
            return View().IsNextView() ? 3 : 4;
        });
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL);
        }
        const XLossMark mark = FreshStart();
        const int now = mark == before ? 0 : mark == recorded ? 1 : mark == settled ? 2 : -1;
        ASSERT_NE(now, -1) << mark << " is none of " << before << ", " << recorded << ", " << settled;
        EXPECT_GE(now, stage) << "a later kill undid the loss";
        stage = std::max(stage, now);
        recordedSeen += now == 1;
    }
    EXPECT_TRUE(ranThrough);
    EXPECT_EQ(stage, 2);
    EXPECT_GT(recordedSeen, 0) << "the loss on disk before its settlement";
}

// An arcade loss counts no PVP game over and saves neither its standing nor its consolation gold on its first
// frame: killed on the continue offer, the records are as before the battle; unanswered, the offer ends the
// run and the settlement lands the standing with all of the gold. A continue bought on the offer saves its
// price with the standing, whose change the gold already holds: killed after each file event from the answer
// on, the records hold the battle as before it, continued or settled, and never the gold without the points.
TEST_F(GameOverKillTest, AnArcadeLossLandsAtItsSettlementAndAContinueWithItsStanding) {
    P().m_iGameMode = ID_BATTLEMODE_ARCADE;
    ASSERT_EQ(Lose(), 3);
    const XLossMark settled = FreshStart();
    ASSERT_LT(settled.score, before.score) << "the loss takes points";
    ASSERT_EQ(settled.gameOvers, before.gameOvers);
    ASSERT_EQ(settled.gold, kGold + kLoseGold + kBattleGold / 2);

    Fresh();
    P().m_iGameMode = ID_BATTLEMODE_ARCADE;
    ASSERT_EQ(Lose([this] { return S().m_iArcadeResultFrame >= 31; }), -SIGKILL);
    EXPECT_EQ(FreshStart(), before) << "nothing of the loss before its settlement";

    const int64_t price = 100;
    const XLossMark continued{settled.score, before.gameOvers, kGold + kLoseGold - price};
    const XLossMark continuedSettled{settled.score, before.gameOvers, continued.gold + kBattleGold / 2};
    int stage = 0;
    bool ranThrough = false;
    for (int killAt = 1; killAt < 20 && !ranThrough; ++killAt) {
        SCOPED_TRACE(killAt);
        Fresh();
        P().m_iGameMode = ID_BATTLEMODE_ARCADE;
        Data().m_iGameArcadePlayCount = 3;
        const int run = Lose(nullptr, [this, killAt] {
            if (S().m_iArcadeResultFrame != 31) return;
            for (CXGameUIPopUp* p : host->host->m_vecPopUp)
                if (p && p->m_iID == 20) p->m_iResult = 1;
            plat::files::SaveWriter::Get().Wait(); // the first frame's reports are on disk
            g_events = 0;
            g_killAt = killAt;
            plat::files::SetWriteObserver(&KillAtEvent);
            host->host->OnCheckPopUp();
        });
        ranThrough = run == 3;
        if (!ranThrough) {
            ASSERT_EQ(run, -SIGKILL);
        }
        const XLossMark mark = FreshStart();
        const int now = mark == before ? 0 : mark == continued ? 1 : mark == continuedSettled ? 2 : -1;
        ASSERT_NE(now, -1) << mark << " is none of " << before << ", " << continued << ", " << continuedSettled;
        EXPECT_GE(now, stage) << "a later kill undid the continue";
        stage = std::max(stage, now);
    }
    EXPECT_TRUE(ranThrough);
    EXPECT_EQ(stage, 2);
}
