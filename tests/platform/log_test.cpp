#include "platform/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace {

std::string ReadText(const testing_support::TempDir& dir, const std::string& name) {
    auto bytes = dir.Read(name);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

TEST(LogTest, CaptureSeesFormattedLinesIncludingLongOnes) {
    plat::LogCapture outer;
    {
        plat::LogCapture inner;
        plat::Log("OnDownloadGameParams, %d %d", 3, 4);
        EXPECT_TRUE(inner.Contains("OnDownloadGameParams, 3 4"));
    }
    std::string big(3000, 'z');
    plat::LogDebug("%s\n", big.c_str());
    ASSERT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[1], big); // trailing newline dropped, nothing cut
    EXPECT_EQ(outer.Count("OnDownload"), 1);
}

TEST(LogTest, LinesOfALevelThatGoesNowhereAreNotFormatted) {
    ASSERT_EQ(plat::GetTerminalLevel(), plat::LogLevel::Warning);
    EXPECT_FALSE(plat::LogEnabled(plat::LogLevel::Debug));
    EXPECT_FALSE(plat::LogEnabled(plat::LogLevel::Info));
    unsigned long long before = plat::LogFormatCount();
    for (int i = 0; i < 100; ++i)
        plat::LogDebug("row %d: %.2f %s", i, i * 0.5, "value");
    plat::Log("an info line %d", 1);
    EXPECT_EQ(plat::LogFormatCount(), before);

    // A capture of warnings and above does not turn debug lines on.
    plat::LogCapture warnings(plat::LogLevel::Warning);
    plat::LogDebug("hidden %d", 2);
    plat::LogWarning("shown %d", 3);
    EXPECT_EQ(plat::LogFormatCount(), before + 1);
    EXPECT_EQ(warnings.Lines(), std::vector<std::string>{"shown 3"});
    {
        // A capture of every level does; so it sees them.
        plat::LogCapture all;
        EXPECT_TRUE(plat::LogEnabled(plat::LogLevel::Debug));
        plat::LogDebug("seen %d", 4);
        EXPECT_TRUE(all.Contains("seen 4"));
    }
    EXPECT_FALSE(plat::LogEnabled(plat::LogLevel::Debug));
    EXPECT_EQ(plat::LogFormatCount(), before + 2);
}

TEST(LogTest, LogFileHoldsItsLevelsAndTheTerminalOnlyWarningsAndErrors) {
    testing_support::TempDir dir;
    EXPECT_EQ(plat::GetFileLevel(), plat::LogLevel::Info);
    {
        // By default the file keeps info and above, and a debug line is not even formatted.
        std::string error;
        ASSERT_TRUE(plat::OpenLogFile(dir.File("quiet.log"), error)) << error;
        const unsigned long long before = plat::LogFormatCount();
        plat::LogDebug("a dump row %d", 1);
        EXPECT_EQ(plat::LogFormatCount(), before);
        EXPECT_FALSE(plat::LogEnabled(plat::LogLevel::Debug));
        plat::Log("what happened");
        // An info line is on disk at once, for whoever watches the file while the game runs.
        EXPECT_NE(ReadText(dir, "quiet.log").find(" I what happened\n"), std::string::npos);
        plat::CloseLogFile();
        const std::string quiet = ReadText(dir, "quiet.log");
        EXPECT_EQ(quiet.find("a dump row"), std::string::npos) << quiet;
        EXPECT_NE(quiet.find(" I what happened\n"), std::string::npos) << quiet;
    }
    plat::SetFileLevel(plat::LogLevel::Debug);
    std::string path = dir.File("battlegame.log");
    dir.Write("battlegame.log", std::string("the run before\n"));
    dir.Write("battlegame.log.old", std::string("two runs before\n"));
    std::string error;
    ASSERT_TRUE(plat::OpenLogFile(path, error)) << error;
    testing::internal::CaptureStderr();
    plat::LogDebug("a debug line %s", "d");
    plat::Log("an info line %s", "i");
    plat::LogWarning("a warning %s", "w");
    plat::LogError("an error %s", "e");
    plat::LogText(plat::LogLevel::Debug, "dump first\ndump second\n");
    plat::LogWarning("a message of %s", "two\nlines\r\n");
    std::string terminal = testing::internal::GetCapturedStderr();
    plat::CloseLogFile();

    // An entry stays one line with its time and level: a made text's lines are entries of their own, and a
    // break inside a message is written as "\n".
    EXPECT_EQ(terminal, "a warning w\nan error e\na message of two\\nlines\\r\n");
    std::string file = ReadText(dir, "battlegame.log");
    for (const char* line : {" D a debug line d\n", " I an info line i\n", " W a warning w\n", " E an error e\n",
                             " D dump first\n", " D dump second\n", " W a message of two\\nlines\\r\n"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
    const std::regex entry(R"(^ *\d+\.\d{3} [DIWE] )");
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(std::regex_search(line, entry)) << "a line without its time and level: " << line;
    // One older copy is kept: the previous run's.
    EXPECT_EQ(ReadText(dir, "battlegame.log.old"), "the run before\n");
    // Closed, the file takes nothing more and debug lines go nowhere again.
    EXPECT_FALSE(plat::LogEnabled(plat::LogLevel::Debug));
    plat::LogWarning("after the close");
    EXPECT_EQ(ReadText(dir, "battlegame.log"), file);

    // Verbose: every level on the terminal.
    plat::SetTerminalLevel(plat::LogLevel::Debug);
    testing::internal::CaptureStderr();
    plat::LogDebug("loud %d", 5);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "loud 5\n");
    plat::SetTerminalLevel(plat::LogLevel::Warning);

    plat::SetFileLevel(plat::LogLevel::Info);
    EXPECT_FALSE(plat::OpenLogFile(dir.File("no/such/folder.log"), error));
    EXPECT_NE(error.find("no/such/folder.log"), std::string::npos) << error;
}
