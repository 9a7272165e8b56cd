// The demo player's lobby, its battle's pause menu and the openings of campaign stages 1 to 20 (the story, the
// map and its dialogue, the battle's first frames), drawn in the whole program over the demo package: every
// caption they draw has words ("<table> line <n>" is what the package writes for a line it lacks).
#include "render/CXRender2D.h"
#include "shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace {

std::set<std::string>& Placeholders() {
    static std::set<std::string> seen;
    return seen;
}
std::set<std::string>& Frame() {
    static std::set<std::string> texts;
    return texts;
}

class DemoCaptions : public ::testing::Test {
protected:
    explicit DemoCaptions(int battle = 0) {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
        for (const auto& f : fs::directory_iterator(demo))
            fs::copy_file(f.path(), fs::path(fixture.save.Path()) / f.path().filename());
        Placeholders().clear();
        CXRender2D::m_pfnTextWatch = [](int, const std::string& text, PVRTVec2, float, PVRTVec3) {
            static const std::regex pattern(R"(^\S+( \d+)? (line|줄) \d+$)");
            Frame().insert(text);
            if (std::regex_search(text, pattern)) Placeholders().insert(text);
        };
        if (battle > 0) CXEngine::OpenCampaignBattle(battle);
        start = std::make_unique<shell_test::FirstStart>(4000);
    }
    ~DemoCaptions() override {
        CXRender2D::m_pfnTextWatch = nullptr;
        start.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(start->launched);
        ASSERT_TRUE(start->StepTo(40));
        shell_test::FirstStart::Tap();
    }
    void TearDown() override {
        std::string drawn;
        for (const std::string& t : Placeholders()) drawn += " \"" + t + "\"";
        EXPECT_TRUE(Placeholders().empty()) << "placeholder captions drawn:" << drawn;
    }
    // Steps to frame n; the texts of its last frame in Frame().
    void StepTo(long n) {
        ASSERT_TRUE(start->StepTo(n - 1));
        Frame().clear();
        ASSERT_TRUE(start->StepTo(n));
    }
    void Tap(float x, float y) {
        shell_test::FirstStart::Touch(plat::TouchPhase::Began, x, y);
        shell_test::FirstStart::Touch(plat::TouchPhase::Ended, x, y);
    }

    shell_test::ShellFixture fixture;
    std::unique_ptr<shell_test::FirstStart> start;
};

class DemoBattleCaptions : public DemoCaptions {
protected:
    DemoBattleCaptions() : DemoCaptions(1) {}
};

class DemoStageOpening : public DemoCaptions, public ::testing::WithParamInterface<int> {
protected:
    DemoStageOpening() : DemoCaptions(GetParam()) {}
};

TEST_F(DemoCaptions, TheLobbyDrawsEveryCaption) {
    StepTo(300);
    EXPECT_TRUE(Frame().count("SETTINGS") && Frame().count("HEROES")) << "the lobby's menu is drawn";
}

TEST_F(DemoBattleCaptions, ThePauseMenuDrawsEveryCaption) {
    StepTo(300);
    Tap(35, 35);
    StepTo(400);
    EXPECT_TRUE(Frame().count("PAUSE") && Frame().count("RESUME") && Frame().count("LOBBY")) << "the pause menu is drawn";
}

// Stage 10's map scene types its dialogue's two pages from about frame 100 to 520; 1200 frames see every
// opening through to the battle.
TEST_P(DemoStageOpening, DrawsEveryCaption) {
    StepTo(1200);
    EXPECT_TRUE(Frame().count("/")) << "the battle's HUD, its army count and limit, is drawn";
}

INSTANTIATE_TEST_SUITE_P(Stages1To20, DemoStageOpening, ::testing::Range(1, 21));

} // namespace
