// A battle that plays itself: both sides automatic (the player's auto switch on, the enemy's stage
// producers), seeded, in the whole program. Two runs from the same start end in the same state, since the
// order of the chance draws is behaviour.
#include "ui/battle/CampaignFixture.h"

#include "battle/objects/CXBox.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

// One launch of the program in campaign stage 1; the test body is the caller's.
class AutoBattle : public campaign_test::CampaignTest {
public:
    AutoBattle() : CampaignTest(0) {}
    void TestBody() override {}

    // Plays `frames` frames with the auto switch on, describing the battle's state every 300 frames.
    std::string Play(int frames) {
        SetUp();
        if (HasFatalFailure() || !StepToHUD()) return "";
        // The first battle holds the deck until the drag hint has been answered.
        if (!StepUntil([] { return Scene()->m_bDragHintShown != 0; }, 30)) return "";
        Drag(800, 400, 300);
        Scene()->SetAutoPlayOption(1);
        std::string states;
        for (int f = 1; f <= frames; ++f) {
            Step();
            if (f % 300 == 0 || f == frames) states += "frame " + std::to_string(f) + "\n" + Describe();
        }
        return states;
    }

private:
    // Every unit and base of both sides (type, position, HP), both sides' minerals and base levels.
    static std::string Describe() {
        std::string s;
        char line[128];
        for (int side = 0; side < 2; ++side) {
            const XBattleGAS& gas = Scene()->m_XBattleGAS[side];
            std::snprintf(line, sizeof line, "side %d: minerals %.3f/%.3f\n", side, gas.m_fGAS, gas.m_fGASMax);
            s += line;
            const auto& units = side == 0 ? Objects()->m_vPlayerUnits : Objects()->m_vEnemyUnits;
            for (const CXObj* o : units) {
                const auto* p = dynamic_cast<const CXPlayer*>(o);
                if (!p) continue;
                std::snprintf(line, sizeof line, "  %d at %.2f,%.2f hp %lld motion %d\n", p->m_iType,
                              p->m_vTransform.x, p->m_vTransform.y, static_cast<long long>(p->m_fHP), p->GetMotion());
                s += line;
            }
        }
        for (CXObjLink* slot : {World()->GetBaseSlot(0), World()->GetBaseSlot(1)}) {
            const auto* base = slot ? slot->As<CXBox>() : nullptr;
            if (!base) continue;
            std::snprintf(line, sizeof line, "base %d: level %d hp %lld\n", base->m_iType, base->m_iBoxLevel,
                          static_cast<long long>(base->m_fHP));
            s += line;
        }
        return s;
    }
};

// Runs one launch in a child process (each launch needs a process of its own) and reads what it describes.
std::string PlayInChild(int frames) {
    int fd[2];
    if (pipe(fd) != 0) return "";
    const pid_t child = fork();
    if (child == 0) {
        close(fd[0]);
        std::string state;
        {
            AutoBattle battle;
            state = battle.Play(frames);
        }
        const char* p = state.data();
        size_t left = state.size();
        while (left > 0) {
            const ssize_t n = write(fd[1], p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        _exit(state.empty() ? 1 : 0);
    }
    close(fd[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    close(fd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "";
}

// Units listed under a side's lines, over all the states described.
int UnitLines(const std::string& states, int side) {
    const std::string head = "side " + std::to_string(side) + ":";
    int lines = 0;
    for (size_t from = states.find(head); from != std::string::npos; from = states.find(head, from + 1)) {
        const size_t end = states.find("\n", from);
        for (size_t at = end; at != std::string::npos && states.compare(at, 3, "\n  ") == 0;
             at = states.find("\n", at + 1))
            ++lines;
    }
    return lines;
}

// The sanitizer build runs the frames several times slower: a shorter battle shows the same there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int c_iFrames = 1200;
#else
constexpr int c_iFrames = 3000;
#endif

} // namespace

TEST(AutoBattleTest, TwoSeededRunsOfThreeThousandFramesEndInTheSameState) {
    const std::string first = PlayInChild(c_iFrames);
    ASSERT_FALSE(first.empty()) << "the first run ended without a state";
    // A battle, not an empty field: both sides made units on the way.
    EXPECT_GT(UnitLines(first, 0), 0) << first;
    EXPECT_GT(UnitLines(first, 1), 0) << first;
    const std::string second = PlayInChild(c_iFrames);
    EXPECT_EQ(first, second);
}
