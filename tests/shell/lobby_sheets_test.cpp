// The demo player's lobby as the desktop program starts it: its own sheets are read and decoded on
// workers, and all of them are in place at the end of its first frame, as the seeded plays expect.
#include "shell/InProcessApp.h"

#include "platform/Log.h"

#include <algorithm>

namespace {

using LobbySheetsTest = shell_test::InProcessAppTest;

bool Said(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    });
}

} // namespace

TEST_F(LobbySheetsTest, SheetsAreDecodedOnWorkersAndAllLandInTheFirstFrame) {
    CopyDemoSave();
    plat::LogCapture log(plat::LogLevel::Debug);
    Start();
    ASSERT_TRUE(StepUntil([] { return CXRenderBattleUI::m_bLoadGameInitialize != 0; }));
    ASSERT_TRUE(InLobby());
    const std::vector<std::string> lines = log.Take();
    for (int sheet : {12, 32, 33, 68}) {
        EXPECT_NE(Scene()->m_pXSpriteUI[sheet], nullptr) << sheet;
        const std::string name = CXGameUIScene::GetSpriteGameBattleName(sheet);
        EXPECT_TRUE(Said(lines, "Load " + name + ".", ", decoded on a worker")) << name;
        EXPECT_TRUE(Said(lines, "SDF " + name + ".sdf", ", parsed on a worker")) << name;
    }
}
