// The mouse in a window of the desktop program: a drag made of real SDL mouse events (--mouse-drag puts
// them into SDL's own queue, with many motions a frame and the press and the release sharing frames with
// motions) moves the battle view exactly as the same drag given as --drag does.
#include "DesktopProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The first battle from the demo player's save, seeded, with the given drag option; its frame 200.
plat::Image BattleFrameAfter(const std::string& drag) {
    testing_support::TempDir dir;
    desktop_test::CopyDemoPlayer(dir);
    const int status = desktop_test::RunSession(dir, 200, "--seed 7 --battle 1 --touch 568,320@41 " + drag);
    EXPECT_EQ(status, 0) << drag << ": see " << dir.File("err.txt");
    return desktop_test::ReadPicture(dir.File("shots/frame_000200.png"));
}

TEST(DesktopWindowInput, AMouseDragMovesTheBattleViewAsTheScriptedDragDoes) {
    const plat::Image still = BattleFrameAfter("");
    const plat::Image scripted = BattleFrameAfter("--drag '800,300>400,300@131'");
    const plat::Image mouse = BattleFrameAfter("--mouse-drag '800,300>400,300@131'");
    ASSERT_FALSE(still.GetData().empty());
    ASSERT_FALSE(scripted.GetData().empty());
    ASSERT_FALSE(mouse.GetData().empty());
    EXPECT_NE(scripted.GetData(), still.GetData()) << "the scripted drag moved the view";
    EXPECT_TRUE(mouse.GetData() == scripted.GetData()) << "the mouse drag left another view than the scripted one";
}

} // namespace
