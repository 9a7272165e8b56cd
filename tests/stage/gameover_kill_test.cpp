// A lost PVP battle saves its loss on its first game-over frame (the standing, the game-over count and the
// consolation gold, as one group) and its settlement (half the battle's gold) as the defeat screen ends: a run
// killed anywhere after that first frame keeps the loss, and each group lands whole. An arcade loss keeps its
// standing as well.
#include "PvPFixture.h"

#include "platform/SaveFile.h"
#include "state/CXFileIO.h"
#include "support/KilledChild.h"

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
    // when the child is killed once the writer has ended what was asked.
    int Lose(const std::function<bool()>& stop = nullptr) {
        return InChild([&] {
            World().iGameOver = 1;
            for (int i = 0; i < 1000 && !View().IsNextView(); ++i) {
                Frame();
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
    // So too an arcade loss on its continue offer, which counts no PVP game over: its standing lands with the
    // consolation gold its first frame saves.
    Fresh();
    P().m_iGameMode = ID_BATTLEMODE_ARCADE;
    ASSERT_EQ(Lose([this] { return S().m_iArcadeResultFrame >= 30; }), -SIGKILL);
    EXPECT_EQ(FreshStart(), (XLossMark{settled.score, before.gameOvers, kGold + kLoseGold}));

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
