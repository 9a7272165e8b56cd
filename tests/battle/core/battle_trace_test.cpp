// A seeded battle of 200 units, 100 a side, run for 300 frames: the living units' places, HP and motions
// at every 25th frame and the random generator's next draw must match the recorded trace. Speed-ups of the
// per-frame steps keep results and the order of rand() draws; this trace shows when they do not.
// BATTLE_TRACE_RECORD=<file> writes the trace of the current code instead of comparing.
#include "PlayerFixture.h"

#include "support/SourcePath.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace player_test;

namespace {

constexpr int kPerSide = 100, kFrames = 300, kEvery = 25;
constexpr int kCrowdPerSide = 16, kCrowdFrames = 200, kCrowdEvery = 5;

class BattleTraceTest : public PlayerTest {
protected:
    void SetUp() override {
        LoadRows(0, {SideRow()});
        LoadRows(1, {SideRow()});
        // The attack motion reaches ahead of the body, so blows land through the real hit path.
        for (int f = 0; f < 4; ++f) {
            VXSPRITEFRAME& fr = m_frames[size_t(10 * 4 + f)];
            fr.rcBoxLeft[0] = 10, fr.rcBoxTop[0] = -60, fr.rcBoxRight[0] = 170, fr.rcBoxBottom[0] = -20;
        }
    }

    virtual formats::StatRow SideRow() const { return UnitRow(1); }

    std::string Trace() {
        std::srand(1);
        for (int i = 0; i < 2 * kPerSide; ++i) {
            const bool bEnemy = i % 2 == 1;
            const float x = bEnemy ? 1700 + float(std::rand() % 600) : 900 + float(std::rand() % 600);
            CXPlayer* p = AddActor(bEnemy ? 106 : 1, bEnemy ? 9 : 10, x);
            p->m_vTransform.z = float(std::rand() % 100);
        }
        return Run(kFrames, kEvery);
    }

    // A packed crowd whose bodies carry their boxes, so bodies block and touch every frame: mixed facings and
    // body sizes, two boxes a body (one offset to the front).
    std::string CrowdTrace() {
        for (int f = 0; f < int(m_frames.size()); ++f) {
            VXSPRITEFRAME& fr = m_frames[size_t(f)];
            fr.rcBoxLeft[3] = 5 + f % 7, fr.rcBoxTop[3] = -50, fr.rcBoxRight[3] = 35 + f % 5, fr.rcBoxBottom[3] = -30;
        }
        std::srand(3);
        std::vector<CXPlayer*> crowd;
        for (int i = 0; i < 2 * kCrowdPerSide; ++i) {
            const bool bEnemy = i % 2 == 1;
            crowd.push_back(
                AddActor(bEnemy ? 106 : 1, bEnemy ? 9 : 10, (bEnemy ? 1760 : 1500) + float(std::rand() % 240)));
            crowd.back()->m_vTransform.z = float(std::rand() % 100);
        }
        Frame(); // the first frame sets the units up
        for (size_t i = 0; i < crowd.size(); ++i) {
            CXPlayer* p = crowd[i];
            p->m_vScale.x = p->m_vScale.y = 0.75f + 0.125f * float(i % 4);
            p->SetBoxCollide();
            p->SetFlip(std::rand() % 2);
        }
        return Run(kCrowdFrames, kCrowdEvery);
    }

    std::string Run(int iFrames, int iEvery) {
        std::ostringstream out;
        char line[160];
        for (int frame = 1; frame <= iFrames; ++frame) {
            Frame();
            if (frame % iEvery) continue;
            // The dead leave their lists (and memory): the lists' order names the living.
            for (int side : {10, 9}) {
                int i = 0;
                for (CXObj* o : m_manager.m_listObj[side]) {
                    const auto* p = static_cast<const CXPlayer*>(o);
                    std::snprintf(line, sizeof line, "%d %d.%d %.9g %.9g %.9g %lld %d\n", frame, side, i++,
                                  static_cast<float>(p->m_vTransform.x), p->m_vTransform.y, p->m_vTransform.z,
                                  (long long)p->m_fHP, p->GetMotion());
                    out << line;
                }
            }
        }
        out << "rand " << std::rand() << "\n";
        return out.str();
    }
};

// Compares a trace with the recording data/<name>, or writes it to the file the variable names.
void ExpectRecorded(const std::string& trace, const char* name, const char* recordVariable) {
    if (const char* record = std::getenv(recordVariable)) {
        std::ofstream(record) << trace;
        GTEST_SKIP() << "trace written to " << record;
    }
    std::ifstream in(testing_support::SourceFolder(__FILE__) / "data" / name);
    ASSERT_TRUE(in) << "recorded trace missing";
    std::istringstream got(trace);
    std::string want, have;
    int row = 0;
    while (std::getline(in, want)) {
        ++row;
        ASSERT_TRUE(std::getline(got, have)) << "trace ends early at row " << row;
        ASSERT_EQ(have, want) << "first difference at row " << row << " (frame side.place x y z hp motion)";
    }
    EXPECT_FALSE(std::getline(got, have)) << "trace runs longer than the recording";
}

TEST_F(BattleTraceTest, SeededBattleFollowsTheRecordedTrace) {
    ExpectRecorded(Trace(), "battle_trace.txt", "BATTLE_TRACE_RECORD");
}

// The crowd's units live long and reach only past 120, so a touch of the boxes decides their attacks.
class CrowdTraceTest : public BattleTraceTest {
protected:
    formats::StatRow SideRow() const override {
        formats::StatRow r = UnitRow(1, 100000);
        r.attacks = {MakeAttack(11, 120, 150, 5, 10, 100, 60)};
        return r;
    }
};

TEST_F(CrowdTraceTest, PackedCrowdFollowsTheRecordedTrace) {
    ExpectRecorded(CrowdTrace(), "crowd_trace.txt", "CROWD_TRACE_RECORD");
}

} // namespace
