// The lobby and a battle of the demo player, drawn by the application with the sprite batch and again
// (in a child process, the same frames) with one call a quad: what the batch leaves out or reorders
// changes no pixel.
#include "shell/InProcessApp.h"

#include "platform/SpriteBatch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

class FramePixelsTest : public shell_test::InProcessAppTest {
protected:
    // The lobby's frame 30 frames after it runs, then the battle its BATTLE starts, 120 frames after the
    // battle began; empty when a step did not come.
    std::vector<unsigned char> Frames() {
        std::vector<unsigned char> out;
        int w = 0, h = 0;
        Start();
        if (!StepUntil([] { return InLobby(); }) || !Steps(30)) return {};
        out = plat::ReadFramePixels(w, h);
        Tap(980, 570);
        if (!StepUntil([] { return Scene() && Scene()->m_bBattleStarted; }) || !Steps(120)) return {};
        const std::vector<unsigned char> battle = plat::ReadFramePixels(w, h);
        out.insert(out.end(), battle.begin(), battle.end());
        return out;
    }
};

} // namespace

TEST_F(FramePixelsTest, LobbyAndBattleFramesAreTheSameWithAndWithoutTheBatch) {
    CopyDemoSave();
    const std::string unbatchedFile = www.File("unbatched.rgba");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        plat::draw::SetSpriteBatchEnabled(false);
        const std::vector<unsigned char> frames = Frames();
        std::ofstream(unbatchedFile, std::ios::binary).write(reinterpret_cast<const char*>(frames.data()),
                                                             std::streamsize(frames.size()));
        _exit(frames.empty() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unbatched run did not reach the battle";
    // The child's run saved into the folder; this run starts from the demo save again.
    for (const auto& f : std::filesystem::directory_iterator(fixture.save.Path()))
        std::filesystem::remove_all(f.path());
    CopyDemoSave();
    std::ifstream in(unbatchedFile, std::ios::binary);
    const std::vector<unsigned char> unbatched((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<unsigned char> batched = Frames();
    ASSERT_FALSE(batched.empty()) << "the batched run did not reach the battle";
    ASSERT_EQ(batched.size(), unbatched.size());
    const size_t half = batched.size() / 2;
    size_t lobbyDiffer = 0, battleDiffer = 0;
    for (size_t i = 0; i < batched.size(); ++i)
        (i < half ? lobbyDiffer : battleDiffer) += batched[i] != unbatched[i];
    EXPECT_EQ(lobbyDiffer, 0u) << "lobby frame";
    EXPECT_EQ(battleDiffer, 0u) << "battle frame";
    if (HasFailure()) {
        plat::WritePNG(www.File("batched-battle.png"), batched.data() + half, 1136, 640);
        plat::WritePNG(www.File("unbatched-battle.png"), unbatched.data() + half, 1136, 640);
    }
}
