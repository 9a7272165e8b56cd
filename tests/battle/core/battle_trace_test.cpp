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

class BattleTraceTest : public PlayerTest {
protected:
    void SetUp() override {
        LoadRows(0, {UnitRow(1)});
        LoadRows(1, {UnitRow(1)});
        // The attack motion reaches ahead of the body, so blows land through the real hit path.
        for (int f = 0; f < 4; ++f) {
            VXSPRITEFRAME& fr = m_frames[size_t(10 * 4 + f)];
            fr.rcBoxLeft[0] = 10, fr.rcBoxTop[0] = -60, fr.rcBoxRight[0] = 170, fr.rcBoxBottom[0] = -20;
        }
    }

    std::string Trace() {
        std::srand(1);
        for (int i = 0; i < 2 * kPerSide; ++i) {
            const bool bEnemy = i % 2 == 1;
            const float x = bEnemy ? 1700 + float(std::rand() % 600) : 900 + float(std::rand() % 600);
            CXPlayer* p = AddActor(bEnemy ? 106 : 1, bEnemy ? 9 : 10, x);
            p->m_vTransform.z = float(std::rand() % 100);
        }
        std::ostringstream out;
        char line[160];
        for (int frame = 1; frame <= kFrames; ++frame) {
            Frame();
            if (frame % kEvery) continue;
            // The dead leave their lists (and memory): the lists' order names the living.
            for (int side : {10, 9}) {
                int i = 0;
                for (CXObj* o : m_manager.m_listObj[side]) {
                    const auto* p = static_cast<const CXPlayer*>(o);
                    std::snprintf(line, sizeof line, "%d %d.%d %.9g %.9g %.9g %lld %d\n", frame, side, i++,
                                  p->m_vTransform.x, p->m_vTransform.y, p->m_vTransform.z, (long long)p->m_fHP,
                                  p->GetMotion());
                    out << line;
                }
            }
        }
        out << "rand " << std::rand() << "\n";
        return out.str();
    }
};

} // namespace

TEST_F(BattleTraceTest, SeededBattleFollowsTheRecordedTrace) {
    const std::string trace = Trace();
    if (const char* record = std::getenv("BATTLE_TRACE_RECORD")) {
        std::ofstream(record) << trace;
        GTEST_SKIP() << "trace written to " << record;
    }
    std::ifstream in(testing_support::SourceFolder(__FILE__) / "data" / "battle_trace.txt");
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
