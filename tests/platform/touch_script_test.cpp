// The touch script: its step lines, and the order in which frame and log-line waits act.
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/TouchScript.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using plat::TouchScript;

std::shared_ptr<TouchScript> Make(const std::string& text) {
    std::vector<TouchScript::Step> steps;
    std::string error;
    EXPECT_TRUE(TouchScript::Parse(text, steps, error)) << error;
    return std::make_shared<TouchScript>(std::move(steps));
}

// Runs frames 1..last; `logs` holds what each frame's draw logs. Answers "F:touch" / "F:drag" per act and
// the frame an end step stopped at (0 when none did).
struct Played {
    std::vector<std::string> acts;
    long endedAt = 0;
};
Played Play(TouchScript& script, long last, const std::vector<std::pair<long, std::string>>& logs) {
    Played run;
    for (long f = 1; f <= last; ++f) {
        std::vector<plat::ScheduledTap> taps;
        std::vector<plat::ScheduledDrag> drags;
        if (!script.BeforeFrame(f, taps, drags)) {
            run.endedAt = f;
            break;
        }
        for (const auto& t : taps) {
            EXPECT_EQ(t.frame, f);
            run.acts.push_back(std::to_string(f) + ":touch " + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)));
        }
        for (const auto& d : drags) run.acts.push_back(std::to_string(f) + ":drag " + std::to_string(int(d.x2)));
        for (const auto& [at, line] : logs)
            if (at == f) plat::LogDebug("%s", line.c_str());
        script.AfterFrame(f);
    }
    return run;
}

TEST(TouchScript, BadLinesNameTheirLineAndGoodOnesParse) {
    const char* bad[] = {
        "tap 1,2@3",                        // unknown action
        "touch 1,2",                        // no when
        "touch 1@3",                        // no y
        "touch 1,2@0",                      // frames start at 1
        "drag 1,2@3",                       // no end point
        "touch 1,2@\"\"",                   // empty text
        "touch 1,2@\"open",                 // unclosed text
        "touch 1,2@\"a\"+0",                // a line's frames start at +1
        "touch 1,2@5 every 0 for 10",       // every >= 1
        "touch 1,2@5 every 5",              // no until / for
        "wait@5 every 5 for 10",            // only taps and drags repeat
        "touch 1,2@5 extra",                // trailing words
        "touch 1,2 3@5",                    // a second point without y
        "drag 1,2>3,4 5,6@5",               // a drag has one path
    };
    for (const char* line : bad) {
        std::vector<TouchScript::Step> steps;
        std::string error;
        EXPECT_FALSE(TouchScript::Parse(std::string("# header\n\n") + line, steps, error)) << line;
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    }
    std::vector<TouchScript::Step> steps;
    std::string error;
    ASSERT_TRUE(TouchScript::Parse("touch 568.5,320@41\n  drag 800,300>400,300@\"a b\"|\"c\"+60  \n"
                                   "touch 1,2@+5 every 45 until \"won\"|\"lost\"\nwait@\"x\"\nend@+300\n",
                                   steps, error))
        << error;
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_FLOAT_EQ(steps[0].x1, 568.5f);
    EXPECT_EQ(steps[1].texts, (std::vector<std::string>{"a b", "c"}));
    EXPECT_EQ(steps[1].delay, 60);
    EXPECT_EQ(steps[2].until, (std::vector<std::string>{"won", "lost"}));
    EXPECT_EQ(steps[3].delay, 1) << "a line wait acts on the next frame by default";
    EXPECT_EQ(steps[4].line, 5);
}

TEST(TouchScript, StepsActInOrderOnFramesAndAfterTheLinesTheyWaitFor) {
    auto script = Make("touch 10,10@3\n"
                       "touch 20,20@+2\n"                   // frame 5
                       "drag 1,1>30,30@\"hint shown\"|\"hint skipped\"+4\n"
                       "touch 40,40@2\n");                  // its frame has passed: at once
    // The line logged before the step's turn (frame 4) does not count; the one of frame 7 does.
    const Played run = Play(*script, 20, {{4, "hint shown"}, {7, "the hint skipped here"}});
    EXPECT_EQ(run.acts, (std::vector<std::string>{"3:touch 10,10", "5:touch 20,20", "11:touch 40,40", "11:drag 30"}));
    EXPECT_TRUE(script->Finished());
    EXPECT_EQ(run.endedAt, 0);
}

TEST(TouchScript, RepeatsRunForASpanOrUntilALineThatTheNextStepSees) {
    auto script = Make("touch 1,1@2 every 3 for 7\n"   // 2, 5, 8; ends at 9
                       "touch 2,2@+0\n"                // 9
                       "touch 3,3@+1 every 4 until \"battle won\"\n"
                       "end@\"battle won\"+2\n");
    const Played run = Play(*script, 40, {{17, "battle won: stage 1, mode 0"}});
    EXPECT_EQ(run.acts, (std::vector<std::string>{"2:touch 1,1", "5:touch 1,1", "8:touch 1,1", "9:touch 2,2",
                                                  "10:touch 3,3", "14:touch 3,3"}));
    EXPECT_EQ(run.endedAt, 19) << "the end step saw the line that ended the repeat";
    EXPECT_TRUE(script->Finished());
}

TEST(TouchScript, ATouchOfSeveralPointsTapsThemInTurnFromTheFirstInEachStep) {
    // Six taps before the third step: a turn counted on from them would start its four points at the third.
    auto script = Make("touch 1,1 2,2 3,3@2 every 2 for 8\n"    // 2, 4, 6, 8; ends at 10
                       "touch 4,4 5,5@+0 every 3 for 4\n"       // 10, 13; ends at 14
                       "touch 6,6 7,7 8,8 9,9@+0 every 1 for 2\n"); // 14, 15
    const Played run = Play(*script, 20, {});
    EXPECT_EQ(run.acts, (std::vector<std::string>{"2:touch 1,1", "4:touch 2,2", "6:touch 3,3", "8:touch 1,1",
                                                  "10:touch 4,4", "13:touch 5,5", "14:touch 6,6",
                                                  "15:touch 7,7"}));
}

TEST(TouchScript, ATraceStepTurnsTheTraceOnOnItsFrameAndTapsNothing) {
    auto script = Make("touch 1,1@2\ntrace@\"won\"+2\ntouch 2,2@+1\n");
    std::vector<long> traced;
    long frame = 0;
    script->SetTraceHandler([&] { traced.push_back(frame); });
    std::vector<std::string> acts;
    for (frame = 1; frame <= 12; ++frame) {
        std::vector<plat::ScheduledTap> taps;
        std::vector<plat::ScheduledDrag> drags;
        script->BeforeFrame(frame, taps, drags);
        for (const auto& t : taps) acts.push_back(std::to_string(frame) + ":touch " + std::to_string(int(t.x)));
        EXPECT_TRUE(drags.empty());
        if (frame == 6) plat::LogDebug("battle won");
        script->AfterFrame(frame);
    }
    EXPECT_EQ(traced, std::vector<long>{8});
    EXPECT_EQ(acts, (std::vector<std::string>{"2:touch 1", "9:touch 2"}));
}

TEST(TouchScript, AStepStillWaitingIsNamedAndItsOwnLinesAreNotWaitedOn) {
    auto script = Make("wait@\"script: line\"\n");
    plat::LogCapture capture;
    Play(*script, 10, {{3, "script: line 9 saw \"x\" at frame 3"}});
    EXPECT_FALSE(script->Finished());
    EXPECT_EQ(script->Waiting(), "line 1 (wait@\"script: line\")");
}

} // namespace

// Waits near the long range: a due frame past it never comes, rather than wrapping into the past and
// acting on every frame.
TEST(TouchScript, StepsFarBeyondTheLongRangeNeverActAndNothingOverflows) {
    const std::string max = "9223372036854775807";
    const struct {
        std::string script;
        std::vector<std::string> acts;
    } cases[] = {
        {"touch 1,1@2\ntouch 2,2@+" + max + "\n", {"2:touch 1,1"}},
        {"touch 1,1@\"go\"+" + max + "\n", {}},
        {"touch 1,1@2 every " + max + " for " + max + "\n", {"2:touch 1,1"}},
        {"touch 1,1@2 every " + max + " until \"go\"\ntouch 2,2@+" + max + "\n", {"2:touch 1,1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto script = Make(c.script);
        EXPECT_EQ(Play(*script, 8, {{3, "go"}}).acts, c.acts);
        EXPECT_FALSE(script->Finished());
    }
}

// A script is a regular file of bounded size: a pipe with no writer, a device, a folder or a file too
// large is refused at once with a line that says why.
TEST(TouchScript, OnlyABoundedRegularFileLoads) {
    testing_support::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    dir.Write("large.txt", std::string(TouchScript::kMaxBytes + 1, '#'));
    dir.Write("ok.txt", "touch 1,2@3\n");
    const struct {
        std::string path, why;
    } cases[] = {
        {dir.File("fifo"), "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {dir.Path(), "is not a regular file"},
        {dir.File("large.txt"), "is larger than 1048576 bytes"},
        {dir.File("missing.txt"), "cannot read"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(TouchScript::Load(c.path, error), nullptr) << c.path;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    std::string error;
    ASSERT_NE(TouchScript::Load(dir.File("ok.txt"), error), nullptr) << error;
}
