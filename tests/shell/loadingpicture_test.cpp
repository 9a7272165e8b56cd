// The first load without a usable loading picture: the loading screen goes on and the lobby is reached.
#include "ShellFixture.h"

#include "platform/Director.h"
#include "platform/Log.h"
#include "render/CXFontManager.h"
#include "shell/CXApplication.h"
#include "shell/CXEngine.h"
#include "shell/CXRenderBattleUI.h"
#include "shell/CXSystemBasic.h"
#include "shell/CXSystems.h"
#include "shell/CXViewEntry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>

namespace fs = std::filesystem;
using shell_test::ShellFixture;

namespace {

enum class Picture { Missing, Empty, Directory, Refused };

struct PictureCase {
    const char* name;
    const char* readerLine; // what the texture reader says of the file
};
const PictureCase kCases[] = {
    {"Missing", "not found: CXTextureLoader::Load ui_loading01.png"},
    {"Empty", "Image: ui_loading01.png is neither PNG nor PKM"},
    {"Directory", "not found: CXTextureLoader::Load ui_loading01.png"},
    {"Refused", "Image: broken PNG ui_loading01.png: read beyond end of data"},
};

void PrintTo(Picture p, std::ostream* os) {
    *os << kCases[int(p)].name;
}

const char* const kLine =
    "CXFontManager::DrawLoading: no loading picture ui_loading01; the first load goes on without it";

// Each case in its own process: the application and its singletons live for the run.
class LoadingPictureTest : public ::testing::TestWithParam<Picture> {
protected:
    void SetUp() override {
        // The demo package and the fixture's loading sprites, as links, with the picture replaced.
        for (const std::string& dir : {testing_support::PackageDir(), fixture.package.Path()})
            for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
                const fs::path link = fs::path(farm.Path()) / e.path().filename();
                fs::remove(link);
                fs::create_symlink(e.path(), link);
            }
        const std::string picture = farm.File("ui_loading01.png");
        const std::vector<unsigned char> png = farm.Read("ui_loading01.png");
        fs::remove(picture);
        switch (GetParam()) {
        case Picture::Missing: break;
        case Picture::Empty: farm.Write("ui_loading01.png", std::string()); break;
        case Picture::Directory: fs::create_directory(picture); break;
        case Picture::Refused: // a PNG cut inside its header
            farm.Write("ui_loading01.png", std::vector<unsigned char>(png.begin(), png.begin() + 40));
            break;
        }
        plat::files::SetSearchPaths({farm.Path()});
        start.emplace();
        ASSERT_TRUE(start->launched);
    }
    void StepTo(long n) { ASSERT_TRUE(start->StepTo(n)); }

    ShellFixture fixture;
    testing_support::TempDir farm;
    std::optional<shell_test::FirstStart> start; // launched once the package is in place
};

} // namespace

TEST_P(LoadingPictureTest, FirstLoadRunsItsQueueAndReachesTheLobby) {
    plat::LogCapture log;
    StepTo(41);
    CXFontManager* fonts = CXSystemBasic::GetFontManager();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->m_pXSpriteLoading[0], nullptr);
    EXPECT_EQ(fixture.java.Count("OnGameDataLoaded"), 1);
    shell_test::FirstStart::Tap();
    const long running = start->StepToRunning(300);
    ASSERT_NE(running, 0);
    EXPECT_EQ(fixture.java.Count("OnExecutor"), 1);
    EXPECT_EQ(CXEngine::ms_pSingleton->m_bLoadingDone, 1);
    StepTo(running + 1);
    CXRenderBattleUI* host = CXSystems::GetBattleUI();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->m_iCurTick, 1); // the first lobby frame ran its set-up
    EXPECT_EQ(log.Count(kLine), 1);
    EXPECT_EQ(log.Count(kCases[int(GetParam())].readerLine), 1);
}

std::string PictureName(const ::testing::TestParamInfo<Picture>& info) {
    return kCases[int(info.param)].name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, LoadingPictureTest,
                         ::testing::Values(Picture::Missing, Picture::Empty, Picture::Directory, Picture::Refused),
                         PictureName);
