// A new player's first hour, played by the taps of the scripts in data/ in headless runs of the desktop
// program, then the save records checked against what the runs logged. Campaign starts from an empty
// save folder and leaves its save in the build tree (play-through/campaign), where the later visit picks
// it up; Pvp and Arcade start from the demo player's save (the PVP lobby opens past stage 13);
// CampaignUnderLoad plays Campaign's steps quiet and loaded at once and compares the two. The
// sanitizer build plays FirstStages alone: Campaign's first two stages, from an empty save folder.
#include "SheetFrames.h"

#include "state/CXFileIOGame.h"
#include "state/CXFileIOGameExt.h"
#include "state/CXFileIOGameMenuQuest.h"
#include "state/CXFileIOOptionsExt.h"
#include "state/GameRecords.h"
#include "tools/gameserver/LoopbackServer.h"
#include "tools/package/DemoSave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <type_traits>
#include <thread>
#include <vector>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int c_iSeed = 7;
constexpr int c_iNewHero = 18; // hero 19's record, granted by the third cleared stage

std::string Text(const std::string& path) {
    if (!fs::exists(path)) return "";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class T> bool ReadRecord(const std::string& save, const std::string& name, T& out) {
    const std::string bytes = Text(save + "/" + name + ".xpp");
    if (bytes.size() != sizeof(T)) return false;
    std::memcpy(static_cast<void*>(&out), bytes.data(), sizeof(T));
    return true;
}

// The lines of the log holding text; the script's own lines (which quote the lines they waited on) only
// when text is theirs.
std::vector<std::string> Lines(const std::string& log, const std::string& text) {
    const bool script = text.rfind("script: ", 0) == 0;
    std::vector<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.find(text) != std::string::npos && (script || line.find(" script: ") == std::string::npos))
            out.push_back(line);
    return out;
}

// The numbers of each log line holding prefix that matches pattern, one T (an aggregate of long longs,
// one per group, in order) a line.
template <class T> std::vector<T> Parsed(const std::string& log, const std::string& prefix, const char* pattern) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(long long) == 0);
    constexpr size_t n = sizeof(T) / sizeof(long long);
    const std::regex re(pattern);
    std::vector<T> out;
    for (const std::string& line : Lines(log, prefix)) {
        std::smatch m;
        if (!std::regex_search(line, m, re) || m.size() != n + 1) continue;
        long long v[n];
        for (size_t i = 0; i < n; ++i) v[i] = std::stoll(m[i + 1]);
        T t;
        std::memcpy(static_cast<void*>(&t), v, sizeof(T));
        out.push_back(t);
    }
    return out;
}

struct Reward {
    long long gold, gems, goldBefore, goldAfter, gemsBefore, gemsAfter;
};

std::vector<Reward> Rewards(const std::string& log) {
    return Parsed<Reward>(
        log, "battle reward: ",
        R"(battle reward: gold \+(-?\d+), gems \+(-?\d+) \(gold (-?\d+) -> (-?\d+), gems (-?\d+) -> (-?\d+)\))");
}

// The folder where a part leaves its save for the next one.
fs::path HandOver(const std::string& part) {
    return fs::path(desktop_test::Program()).parent_path().parent_path() / "play-through" / part;
}

// One part: a run of the program over dir/save with the script, a screenshot every 300 frames into
// dir/shots. The frames are a quarter of the width: every step and draw runs as at full size (taps are in
// points), and a sixteenth of the pixels keeps the long plays quick. On failure the screenshots, the save and the error output are kept beside the temporary
// folder, and the message names the step that was still waiting and its frame.
class PlayThroughPart {
public:
    explicit PlayThroughPart(const std::string& name) : m_name(name) { fs::create_directories(m_dir.File("save")); }
    ~PlayThroughPart() {
        if (!::testing::Test::HasFailure()) return;
        const fs::path kept = fs::path(m_dir.Path()).parent_path() / ("play-through-kept-" + m_name);
        std::error_code ec;
        fs::remove_all(kept, ec);
        fs::create_directories(kept, ec);
        fs::copy(m_dir.File("shots"), kept / "shots", fs::copy_options::recursive, ec);
        fs::copy(m_dir.File("save"), kept / "save", fs::copy_options::recursive, ec);
        fs::copy(m_dir.File("err.txt"), kept / "err.txt", ec);
        std::cout << "play-through " << m_name << ": the screenshots and the save folder are kept in " << kept.string()
                  << "\n";
    }

    std::string Save() const { return m_dir.File("save"); }

    // The save folder an earlier part left, or the demo player's ("demo_save" beside the package).
    bool StartFrom(const std::string& part) {
        const fs::path from =
            part == "demo" ? fs::path(testing_support::PackageDir()).parent_path() / "demo_save" : HandOver(part);
        if (!fs::exists(from / "xfileio_game.xpp")) return false;
        for (const auto& f : fs::directory_iterator(from))
            if (f.path().filename() != "battlegame.log") fs::copy_file(f.path(), fs::path(Save()) / f.path().filename());
        return true;
    }

    std::string File(const std::string& name) const { return m_dir.File(name); }

    // The run; the log it wrote. Fails the test, naming the step and frame, when it did not end at its script's end
    // or the sanitizers stopped it. scriptName is a file of data/ or a full path. With a server (env names it),
    // every frame waits for its replies, so the taps meet the same screens.
    std::string Run(const std::string& scriptName, int frames, const std::string& env = "") {
        const std::string script = fs::path(scriptName).is_absolute()
                                       ? scriptName
                                       : testing_support::SourceDir() + "/tests/app/data/" + scriptName;
        EXPECT_TRUE(fs::exists(script)) << script;
        std::cout << "play-through " << m_name << ": screenshots every 300 frames in " << m_dir.File("shots") << "\n";
        const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + env + " " + desktop_test::Program() + " --package " +
                                testing_support::PackageDir() + " --save " + Save() + " --headless" +
                                (env.empty() ? "" : " --wait-replies") + " --seed " +
                                std::to_string(c_iSeed) + " --script " + script + " --frames " + std::to_string(frames) +
                                " --screenshot-every 300 --screenshot-dir " + m_dir.File("shots") +
                                desktop_test::kSmallFrame + " > " +
                                m_dir.File("out.txt") + " 2> " + m_dir.File("err.txt");
        const int status = std::system(cmd.c_str());
        const std::string log = Text(Save() + "/battlegame.log");
        std::string seen;
        for (const std::string& line : Lines(log, "script: line ")) seen += line + "\n";
        const std::string err = Text(m_dir.File("err.txt"));
        // A sanitizer report ends the process at once, before the script can name its step: the last step
        // seen and the last screenshot place it.
        const size_t report = SanitizerReport(err);
        if (report != std::string::npos) {
            ADD_FAILURE() << m_name << " (" << scriptName << "): the sanitizers stopped the run past frame " << LastShot()
                          << " (the last screenshot), the steps seen:\n"
                          << seen << err.substr(report, 6000);
            return log;
        }
        // Exit 4 names the step still waiting and its frame; exit 2 the bad line.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << m_name << " (" << scriptName << "), exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ": "
            << err << "the steps seen:\n"
            << seen;
        return log;
    }

    // The save, with its log, for the next part.
    void HandOn() const {
        const fs::path to = HandOver(m_name);
        fs::remove_all(to);
        fs::create_directories(to.parent_path());
        fs::copy(Save(), to, fs::copy_options::recursive);
    }

private:
    // Where err holds an AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer report, or npos.
    static size_t SanitizerReport(const std::string& err) {
        size_t at = std::string::npos;
        for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error: "}) {
            const size_t found = err.find(mark);
            if (found == std::string::npos) continue;
            const size_t line = err.rfind('\n', found);
            at = std::min(at, line == std::string::npos ? 0 : line + 1);
        }
        return at;
    }

    // The frame of the last screenshot written (frame_NNNNNN.png), 0 before the first.
    int LastShot() const {
        int last = 0;
        std::error_code ec;
        for (const auto& f : fs::directory_iterator(m_dir.File("shots"), ec)) {
            const std::string name = f.path().filename().string();
            if (name.rfind("frame_", 0) == 0) last = std::max(last, std::atoi(name.c_str() + 6));
        }
        return last;
    }

    std::string m_name;
    testing_support::TempDir m_dir;
};

void ExpectNoErrorLines(const std::string& log) {
    const std::vector<std::string> errors = Lines(log, " E ");
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
    EXPECT_TRUE(Lines(log, "battle lost: ").empty()) << Lines(log, "battle lost: ").front();
}

// Every campaign stage in stages started once and was won once.
void ExpectStagesWon(const std::string& log, int first, int last) {
    for (int stage = first; stage <= last; ++stage) {
        EXPECT_EQ(Lines(log, "battle start: set-up done (mode 0, stage type 0): stage " + std::to_string(stage) + ",").size(),
                  1u)
            << "stage " << stage;
        EXPECT_EQ(Lines(log, "battle won: stage " + std::to_string(stage) + ", mode 0").size(), 1u) << "stage " << stage;
    }
}

// Each result screen's grant follows on the one before: gold and gems grew by what it logged, and between
// two screens they changed only by what the lobby took (returned as the gold and gems spent).
void ExpectRewardsAddUp(const std::vector<Reward>& rewards, long long gold, long long gems, long long& spentGold,
                        long long& spentGems) {
    spentGold = spentGems = 0;
    for (const Reward& r : rewards) {
        EXPECT_GE(r.gold, 0);
        EXPECT_LE(r.goldBefore, gold) << "nothing but the lobby's purchases changed the gold between the result screens";
        EXPECT_LE(r.gemsBefore, gems);
        spentGold += gold - r.goldBefore;
        spentGems += gems - r.gemsBefore;
        EXPECT_EQ(r.goldAfter, r.goldBefore + r.gold);
        EXPECT_EQ(r.gemsAfter, r.gemsBefore + r.gems);
        gold = r.goldAfter;
        gems = r.gemsAfter;
    }
}

template <class T> long long Sum(const std::vector<T>& rows, long long T::*field) {
    long long s = 0;
    for (const T& r : rows) s += r.*field;
    return s;
}

// A lobby purchase: the selected id (a hero's card is 108 + its record), the window's page (0 the main
// page: a hero bought or raised a level) and the prices charged.
struct Purchase {
    long long id, page, gold, gems;
};

std::vector<Purchase> Purchases(const std::string& log) {
    return Parsed<Purchase>(log, "purchase: ",
                            R"(purchase: id (-?\d+), page (-?\d+), gold -(-?\d+), gems -(-?\d+))");
}

// The gift window's TAKE ALL: what it granted.
struct GiftGrant {
    long long gold, gems;
};

std::vector<GiftGrant> GiftGrants(const std::string& log) {
    return Parsed<GiftGrant>(log, "ReceiveAll: ",
                             R"(ReceiveAll: gold \+(-?\d+), gems \+(-?\d+))");
}

// The hero of record is owned and stands in the main deck (the first deck block).
void ExpectHeroInDeck(const std::string& save, int record) {
    auto ext = std::make_unique<CXFileIOGameExt>();
    ASSERT_TRUE(ReadRecord(save, "xfileio_gameext", *ext));
    EXPECT_EQ(ext->m_XUnits[0][record].bOpen, 1) << "hero record " << record << " owned";
    bool fielded = false;
    for (int s = 0; s < 8; ++s)
        fielded = fielded || (ext->m_XBattleSlot[0][s].bOpen == 1 && ext->m_XBattleSlot[0][s].iType == 45 + record);
    EXPECT_TRUE(fielded) << "hero record " << record << " in the main deck";
}

// A campaign run from an empty save folder: stages 1 to last each started and won once, no error line,
// one grant per result screen from none with nothing taken between them, and the progress at last. The
// grants; the game record read into game.
std::vector<Reward> ExpectCampaignFromEmpty(const std::string& save, const std::string& log, int last,
                                            CXFileIOGame& game) {
    ExpectStagesWon(log, 1, last);
    ExpectNoErrorLines(log);
    const std::vector<Reward> rewards = Rewards(log);
    EXPECT_EQ(rewards.size(), size_t(last)) << "one grant per result screen";
    long long spentGold = 0, spentGems = 0;
    ExpectRewardsAddUp(rewards, 0, 0, spentGold, spentGems);
    EXPECT_EQ(spentGold, 0);
    EXPECT_EQ(spentGems, 0);
    EXPECT_TRUE(ReadRecord(save, "xfileio_game", game));
    EXPECT_EQ(game.m_XGameIO.fStage[0], last) << "the campaign progress";
    return rewards;
}

// The steps of the data/ script from its start to the one waiting on until, and the step after it, then
// a wait and the end, into path (the lines keep their numbers, so the log's "script: line L" lines hold).
bool ScriptPrefix(const std::string& scriptName, const std::string& until, const std::string& path) {
    std::ifstream in(testing_support::SourceDir() + "/tests/app/data/" + scriptName);
    std::ofstream out(path);
    bool found = false;
    for (std::string line; std::getline(in, line);) {
        const bool step = !line.empty() && line[0] != '#';
        out << line << "\n";
        if (found && step) {
            out << "wait@+300\nend@+1\n";
            return bool(out);
        }
        found = found || (step && line.find(until) != std::string::npos);
    }
    return false;
}

// A busy process on each of the last CPUs this process may use (a quarter of them, 1 to 4), for as
// long as it lives; a thread that calls Pin runs on those CPUs alone, and so do the programs it starts.
class CpuLoad {
public:
    CpuLoad() {
        cpu_set_t all;
        CPU_ZERO(&all);
        CPU_ZERO(&m_cpus);
        if (sched_getaffinity(0, sizeof all, &all) != 0) return;
        std::vector<int> cpus;
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &all)) cpus.push_back(c);
        const size_t n = std::clamp<size_t>(cpus.size() / 4, 1, 4);
        for (size_t i = cpus.size() - std::min(n, cpus.size()); i < cpus.size(); ++i) {
            CPU_SET(cpus[i], &m_cpus);
            const pid_t pid = fork();
            if (pid == 0) {
                // Gone with the thread that made it, should the test end without its clean-up.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() == 1) _exit(0);
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpus[i], &one);
                sched_setaffinity(0, sizeof one, &one);
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            if (pid > 0) m_pids.push_back(pid);
        }
    }
    ~CpuLoad() {
        for (pid_t pid : m_pids) kill(pid, SIGKILL);
        for (pid_t pid : m_pids) waitpid(pid, nullptr, 0);
    }
    CpuLoad(const CpuLoad&) = delete;
    CpuLoad& operator=(const CpuLoad&) = delete;
    size_t Count() const { return m_pids.size(); }
    bool Pin() const { return sched_setaffinity(0, sizeof m_cpus, &m_cpus) == 0; }

private:
    cpu_set_t m_cpus;
    std::vector<pid_t> m_pids;
};

// The frames of a run: the script's lines that saw a battle won, without their times.
std::vector<std::string> WonAtFrames(const std::string& log) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(log, "script: line ")) {
        const size_t at = line.find("script: line ");
        if (line.find("saw \"battle won: ", at) != std::string::npos) out.push_back(line.substr(at));
    }
    return out;
}

// The frames at which the script saw each battle end, won or lost, in order.
// With runEnd, the frame the script ended the run at comes first.
std::vector<long> EndFrames(const std::string& log, bool runEnd = false) {
    static const std::regex seen(R"(saw "battle (won|lost): .*" at frame (\d+))");
    static const std::regex ended(R"(ends the run at frame (\d+))");
    std::vector<long> out;
    for (const std::string& line : Lines(log, "script: line ")) {
        std::smatch m;
        if (std::regex_search(line, m, seen)) out.push_back(std::stol(m[2]));
        if (runEnd && std::regex_search(line, m, ended)) out.insert(out.begin(), std::stol(m[1]));
    }
    return out;
}

// The frames docs/playing.md gives where its words match pattern: the numbers its groups catch, with the
// page's line breaks read as spaces and thousands separators dropped; empty where nothing matches.
std::vector<long> DocumentedFrames(const std::string& pattern) {
    std::ifstream in(testing_support::SourceDir() + "/docs/playing.md");
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = std::regex_replace(page.str(), std::regex(R"(\s+)"), " ");
    std::smatch m;
    std::vector<long> out;
    if (!std::regex_search(text, m, std::regex(pattern))) return out;
    for (size_t i = 1; i < m.size(); ++i) out.push_back(std::stol(std::regex_replace(m[i].str(), std::regex(","), "")));
    return out;
}

// The frames a part played are the ones docs/playing.md gives for it (with runEnd, the run's length first).
void ExpectDocumentedFrames(const std::string& log, const std::string& pattern, const char* part,
                            bool runEnd = false) {
    const std::vector<long> documented = DocumentedFrames(pattern);
    EXPECT_FALSE(documented.empty()) << "docs/playing.md gives no frames for " << part << " (" << pattern << ")";
    EXPECT_EQ(EndFrames(log, runEnd), documented) << "docs/playing.md gives other frames for " << part
                                          << " than the play's: the page follows the program";
}

// The records of two save folders, byte for byte: the names of those that differ or are missing.
std::vector<std::string> DifferentRecords(const std::string& a, const std::string& b) {
    std::vector<std::string> out;
    for (const auto& f : fs::directory_iterator(a)) {
        const std::string name = f.path().filename().string();
        if (f.path().extension() != ".xpp") continue;
        if (!fs::exists(fs::path(b) / name) || Text(f.path().string()) != Text((fs::path(b) / name).string()))
            out.push_back(name);
    }
    return out;
}

} // namespace

// The age window, the loading prompt, the first battle's hint, stage 1 won, the result screen's next
// stage, stage 2 won, back to the lobby, stage 3 started from the lobby and won; its result screen's new
// hero card leads through the first hero tutorial into the hero window, where hero 19 is bought for gems
// and goes into the deck; back to the lobby, where the part ends and leaves its save for the next.
TEST(PlayThrough, Campaign) {
#ifdef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    fs::remove_all(HandOver("campaign"));
    PlayThroughPart part("campaign");
    const std::string log = part.Run("play-through.txt", 60000);
    // From the new hero card on the draws are traced: the tutorial's page, the hero window its pointer
    // opened, whose panel shows hero 19 (its cost cell 140, 50 + 10 x 9 in the demo tables; hero 18's
    // is 130), the event offer's answers, and the arcade's notice in the lobby.
    auto seen = [&log](const std::string& text) {
        for (const std::string& line : Lines(log, "script: line "))
            if (line.find(text) != std::string::npos) return line;
        return std::string();
    };
    // The tutorial's caption names the arrow it points with.
    EXPECT_NE(log.find("\"Follow the arrow\""), std::string::npos);
    {
        // The card rates hero 19 two stars of four for attack, health and speed, where each was a tile with a
        // sign. Once bought, the hero's skill lines (the third, for heroes 122 and 126, from y 248) lie on their
        // shaded panel, motion 19 frame 4 at (396, 244), scale 0.75 across and 1.05 down.
        const std::vector<std::string> lines = desktop_test::LogLines(log);
        desktop_test::XPackageFiles files;
        desktop_test::ExpectPicturesNotSigns(lines, {{"the new hero card's ratings", "ui_battle20", 2, {2}}});
        const auto face = plat::FontFace::Open((fs::path(testing_support::PackageDir()) / "fonts" / "LilitaOne-Regular.ttf").string());
        ASSERT_NE(face, nullptr);
        const desktop_test::XCaption c_Skill[] = {
            {"at 319,213 size 22", 319, 22.5f, 0, "ui_battle09", 19, 4, 396, 0.75f, 213, 244, 1, 1.05f},
            {"at 319,223 size 25", 319, 25, 0, "ui_battle09", 19, 4, 396, 0.75f, 223, 244, 0, 1.05f},
            {"at 319,248 size 25", 319, 25, 0, "ui_battle09", 19, 4, 396, 0.75f, 248, 244, 0, 1.05f},
        };
        for (const auto& c : c_Skill) desktop_test::ExpectFits(lines, c, *face);
    }
    EXPECT_NE(seen("at 1000,232 size 38").find("\"140\""), std::string::npos) << seen("at 1000,232 size 38");
    EXPECT_NE(log.find("at 671,405 size 42 \"YES\""), std::string::npos) << "the offer's answer that opens the shop";
    EXPECT_NE(log.find("at 465,405 size 42 \"BUY\""), std::string::npos)
        << "the offer's answer that leaves the buy to the buy button";
    EXPECT_NE(seen("stay out of the arcade"), "") << "the arcade's notice to a deck of heroes 18 and 19";
    // The records hold what the result screens granted, from the empty save's none.
    auto game = std::make_unique<CXFileIOGame>();
    const std::vector<Reward> rewards = ExpectCampaignFromEmpty(part.Save(), log, 3, *game);
    // After the last result screen's grant, the hero bought: its gems and nothing else.
    const std::vector<Purchase> bought = Purchases(log);
    ASSERT_EQ(bought.size(), 1u) << "one purchase in the hero window";
    EXPECT_EQ(bought[0].id, 108 + c_iNewHero) << "hero 19's card";
    EXPECT_EQ(bought[0].page, 0);
    EXPECT_EQ(bought[0].gold, 0);
    EXPECT_GT(bought[0].gems, 0);
    EXPECT_EQ(game->m_XGameIO.fGold, Sum(rewards, &Reward::gold)) << "the sum of the result screens' gold";
    EXPECT_EQ(game->m_XGameIO.fGems, Sum(rewards, &Reward::gems) - bought[0].gems)
        << "the sum of the result screens' gems less the hero's price";
    ExpectHeroInDeck(part.Save(), c_iNewHero);
    ExpectDocumentedFrames(log, R"(campaign part takes ([\d,]+) frames \(stages won at frames ([\d,]+), ([\d,]+) and ([\d,]+)\))",
                           "the campaign part", true);
    if (!::testing::Test::HasFailure()) part.HandOn();
}

// Campaign's steps played twice at once from empty save folders, one run on a few CPUs that a busy
// process each keeps loaded, so that it takes about twice the time: a replay follows frames and taps,
// never the machine's speed, so both win at the same frames and leave the same records.
TEST(PlayThrough, CampaignUnderLoad) {
#ifdef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    PlayThroughPart quiet("campaign-quiet"), loaded("campaign-loaded");
    std::string loadedLog;
    std::thread beside([&] {
        const CpuLoad load;
        EXPECT_GT(load.Count(), 0u) << "no busy process";
        EXPECT_TRUE(load.Pin()) << "the loaded run is not pinned to the busy CPUs";
        // As many rasteriser threads as it has CPUs.
        loadedLog = loaded.Run("play-through.txt", 60000, "LP_NUM_THREADS=" + std::to_string(load.Count()) + " ");
    });
    const std::string log = quiet.Run("play-through.txt", 60000);
    beside.join();
    EXPECT_EQ(WonAtFrames(log).size(), 3u) << "stages 1 to 3 won";
    EXPECT_EQ(WonAtFrames(loadedLog), WonAtFrames(log)) << "the loaded run won at other frames";
    const std::vector<std::string> differ = DifferentRecords(quiet.Save(), loaded.Save());
    EXPECT_TRUE(differ.empty()) << "the loaded run left other records, the first: " << differ.front();
}

// Under the sanitizers, stages 1 and 2 by Campaign's taps from an empty save folder: the age window, the
// loading prompt, the first battle's hint, stage 1, the result screen's next button (NEXT IN and its
// countdown), stage 2 and its LOBBY. The records hold the two result screens' grants and the progress, and
// no sanitizer report stopped the run. (The normal build's Campaign plays these stages and more.)
TEST(PlayThrough, FirstStages) {
#ifndef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "the normal build's Campaign plays these stages";
#endif
    ASSERT_TRUE(fs::exists(desktop_test::Program())) << desktop_test::Program();
    PlayThroughPart part("first-stages");
    const std::string script = part.File("first-stages.txt");
    ASSERT_TRUE(ScriptPrefix("play-through.txt", "until \"battle won: stage 2,\"", script))
        << "play-through.txt holds no step waiting for stage 2's win, or " << script << " was not written";
    const std::string log = part.Run(script, 30000);
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the run did not reach its script's end";
    auto game = std::make_unique<CXFileIOGame>();
    const std::vector<Reward> rewards = ExpectCampaignFromEmpty(part.Save(), log, 2, *game);
    EXPECT_EQ(game->m_XGameIO.fGold, Sum(rewards, &Reward::gold)) << "the sum of the result screens' gold";
    EXPECT_EQ(game->m_XGameIO.fGems, Sum(rewards, &Reward::gems)) << "the sum of the result screens' gems";
}

namespace {

// A claim of the daily calendar: the day, the kind (0 gold, 1 gems) and the amount.
struct Daily {
    long long day, kind, amount;
};

std::vector<Daily> Dailies(const std::string& log) {
    return Parsed<Daily>(log, "SetGameVideoDaily, ",
                         R"(SetGameVideoDaily, (-?\d+), (-?\d+), (-?\d+))");
}

// A quest claimed in the quest window: kind, index, gold and gems.
struct QuestClaim {
    long long kind, index, gold, gems;
};

std::vector<QuestClaim> QuestClaims(const std::string& log) {
    return Parsed<QuestClaim>(log, "ClaimGameMenuQuest, ",
                              R"(ClaimGameMenuQuest, (-?\d+), (-?\d+), (-?\d+), (-?\d+))");
}

// The demo server folder served on the loopback address for one part; the environment that points the
// program at it.
class PartServer {
public:
    PartServer() {
        const fs::path build = fs::path(testing_support::PackageDir()).parent_path();
        fs::copy(build / "server", m_www.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        m_server = std::make_unique<gameserver::LoopbackServer>(m_www.Path());
    }
    bool Ok() const { return m_server->Ok(); }
    std::string Env() const { return "GAME_SERVER_ROOT=" + m_server->Root(); }

private:
    testing_support::TempDir m_www;
    std::unique_ptr<gameserver::LoopbackServer> m_server;
};

} // namespace

namespace {

// One battle of another mode from the demo player's save against the loopback server, to its end screen:
// the daily reward claimed on the way in, the battle set up in mode, decided, and the records left with
// the claim.
std::string PlayModeBattle(PlayThroughPart& part, const std::string& script, int mode) {
    PartServer server;
    EXPECT_TRUE(server.Ok());
    EXPECT_TRUE(part.StartFrom("demo"));
    auto before = std::make_unique<CXFileIOGame>();
    EXPECT_TRUE(ReadRecord(part.Save(), "xfileio_game", *before));
    const std::string log = part.Run(script, 30000, server.Env() + " ");
    const std::string m = "mode " + std::to_string(mode);
    EXPECT_EQ(Lines(log, "battle start: set-up done (" + m + ",").size(), 1u) << "one battle set up in " << m;
    EXPECT_EQ(Lines(log, "battle won: ").size() + Lines(log, "battle lost: ").size(), 1u) << "decided once";
    const std::vector<std::string> errors = Lines(log, " E ");
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
    const std::vector<Daily> dailies = Dailies(log);
    EXPECT_EQ(dailies.size(), 1u) << "the daily reward claimed";
    auto after = std::make_unique<CXFileIOGame>();
    EXPECT_TRUE(ReadRecord(part.Save(), "xfileio_game", *after));
    // Nothing but the grants logged changed the gold and gems: the daily claim and the end screen's reward.
    const std::vector<Reward> rewards = Rewards(log);
    long long gold = before->m_XGameIO.fGold, gems = before->m_XGameIO.fGems;
    for (const Daily& d : dailies) {
        gold += d.kind == 0 ? d.amount : 0;
        gems += d.kind == 1 ? d.amount : 0;
    }
    long long spentGold = 0, spentGems = 0;
    ExpectRewardsAddUp(rewards, gold, gems, spentGold, spentGems);
    EXPECT_EQ(spentGold, 0);
    EXPECT_EQ(spentGems, 0);
    EXPECT_EQ(after->m_XGameIO.fGold, gold + Sum(rewards, &Reward::gold));
    EXPECT_EQ(after->m_XGameIO.fGems, gems + Sum(rewards, &Reward::gems));
    return log;
}

} // namespace

// One PVP battle from the PVP lobby to its end screen; the PVP score moves by the result.
TEST(PlayThrough, Pvp) {
#ifdef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    PlayThroughPart part("pvp");
    CXFileIOOptionsExt ext;
    const fs::path demo = fs::path(testing_support::PackageDir()).parent_path() / "demo_save";
    ASSERT_TRUE(ReadRecord(demo.string(), "xfileio_optionsext", ext));
    const int64_t score = ext.Word(OFS_OPTIONSEXT_PVP_SCORE);
    const std::string log = PlayModeBattle(part, "play-through-pvp.txt", 1);
    // The battle is fought against a downloaded player, never a side generated in its place.
    EXPECT_EQ(Lines(log, "PVP opponent demo-").size(), 1u) << "one downloaded player fields side 1";
    EXPECT_EQ(Lines(log, " fields side 1").size(), 1u);
    // The log tells what happened: a shot's landing, a hit's count and the camera's shake are debug traces
    // (the landing once took a line for nearly every shot).
    for (const char* trace : {"Shoot OnCollideLanding", "m_XMotionDamage.iHitCount", "Device: vibrate"})
        EXPECT_TRUE(Lines(log, trace).empty()) << trace;
    ASSERT_TRUE(ReadRecord(part.Save(), "xfileio_optionsext", ext));
    if (!Lines(log, "battle won: ").empty())
        EXPECT_GT(ext.Word(OFS_OPTIONSEXT_PVP_SCORE), score) << "a win raises the PVP score";
    else if (score > 0)
        EXPECT_LT(ext.Word(OFS_OPTIONSEXT_PVP_SCORE), score) << "a loss lowers the PVP score";
    else
        EXPECT_EQ(ext.Word(OFS_OPTIONSEXT_PVP_SCORE), 0) << "a loss keeps a score of 0 at 0";
    ExpectDocumentedFrames(log, R"(fields side 1`\), who wins it at frame ([\d,]+))", "the PVP battle");
}

// One arcade battle from the arcade map's START to its end screen.
TEST(PlayThrough, Arcade) {
#ifdef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    PlayThroughPart part("arcade");
    const std::string log = PlayModeBattle(part, "play-through-arcade.txt", 2);
    EXPECT_FALSE(Lines(log, "arcade battle: point 1,").empty()) << "the battle of map point 1";
    EXPECT_EQ(Rewards(log).size(), 1u) << "the end screen's reward";
}

// From the save Campaign left, against the loopback server: the daily reward claimed, the server's gifts
// taken, a hero raised a level in the hero window, the daily quest that completes claimed in the quest
// window, stage 4 from the lobby's BATTLE and back to the lobby, stage 5 from the lobby. The records hold
// the grants and the price on top of what Campaign left. ctest runs it after Campaign (whose save it needs).
TEST(PlayThrough, LaterStages) {
#ifdef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    PlayThroughPart part("later-stages");
    ASSERT_TRUE(part.StartFrom("campaign")) << "PlayThrough.Campaign left no save in " << HandOver("campaign");
    PartServer server;
    ASSERT_TRUE(server.Ok());
    auto before = std::make_unique<CXFileIOGame>();
    ASSERT_TRUE(ReadRecord(part.Save(), "xfileio_game", *before));
    const std::string log = part.Run("play-through-later.txt", 80000, server.Env() + " ");
    ExpectStagesWon(log, 4, 5);
    ExpectNoErrorLines(log);
    ExpectDocumentedFrames(log, R"(later visit wins stage 4 at frame ([\d,]+) and stage 5 at ([\d,]+))", "the later visit");
    // Stage 5 was started from the lobby, not from stage 4's result screen.
    const size_t won4 = log.find("battle won: stage 4,");
    const size_t start5 = log.find("battle start: set-up done (mode 0, stage type 0): stage 5,");
    const size_t lobby = log.find("lobby: BATTLE pressed", won4 == std::string::npos ? 0 : won4);
    EXPECT_TRUE(won4 != std::string::npos && start5 != std::string::npos && lobby < start5)
        << "no BATTLE pressed in the lobby between stage 4's win and stage 5's start";

    const std::vector<Reward> rewards = Rewards(log);
    ASSERT_EQ(rewards.size(), 2u) << "one grant per result screen";
    const std::vector<Daily> dailies = Dailies(log);
    ASSERT_EQ(dailies.size(), 1u) << "the daily reward claimed";
    const std::vector<GiftGrant> gifts = GiftGrants(log);
    ASSERT_EQ(gifts.size(), 1u) << "the gifts taken";
    const std::vector<QuestClaim> quests = QuestClaims(log);
    ASSERT_EQ(quests.size(), 1u) << "one quest claimed";
    const std::vector<Purchase> raised = Purchases(log);
    ASSERT_EQ(raised.size(), 1u) << "one hero raised";
    EXPECT_EQ(raised[0].page, 0);
    EXPECT_GT(raised[0].gold, 0) << "a level is paid in gold";
    // Nothing but the lines logged changed the gold and gems before the first result screen: the daily
    // claim, the gifts and the quest, less the level's price.
    const long long daily = dailies[0].amount;
    long long gold = before->m_XGameIO.fGold + gifts[0].gold + quests[0].gold + (dailies[0].kind == 0 ? daily : 0);
    long long gems = before->m_XGameIO.fGems + gifts[0].gems + quests[0].gems + (dailies[0].kind == 1 ? daily : 0);
    long long spentGold = 0, spentGems = 0;
    ExpectRewardsAddUp(rewards, gold, gems, spentGold, spentGems);
    EXPECT_EQ(spentGold, Sum(raised, &Purchase::gold));
    EXPECT_EQ(spentGems, Sum(raised, &Purchase::gems));
    auto game = std::make_unique<CXFileIOGame>();
    ASSERT_TRUE(ReadRecord(part.Save(), "xfileio_game", *game));
    EXPECT_EQ(game->m_XGameIO.fStage[0], 5) << "the campaign progress";
    EXPECT_EQ(game->m_XGameIO.fGold, gold - spentGold + Sum(rewards, &Reward::gold));
    EXPECT_EQ(game->m_XGameIO.fGems, gems - spentGems + Sum(rewards, &Reward::gems));
    ExpectHeroInDeck(part.Save(), c_iNewHero);
    auto ext = std::make_unique<CXFileIOGameExt>();
    ASSERT_TRUE(ReadRecord(part.Save(), "xfileio_gameext", *ext));
    EXPECT_EQ(ext->m_XUnits[0][raised[0].id - 108].fUnitLV, 1) << "the raised hero's level";
    auto quest = std::make_unique<CXFileIOGameMenuQuest>();
    ASSERT_TRUE(ReadRecord(part.Save(), "xfileio_gamemenuquest", *quest));
    const XGameMenuQuestSlot* slots = quest->Slots(static_cast<int>(quests[0].kind));
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots[quests[0].index].iState, XGameMenuQuestSlot::ID_CLAIMED) << "the quest claimed";
}

// Without a server, the lobby's gated buttons answer as their rules say. From the lobby Campaign leaves (three
// stages cleared, STAGE 4 offered, nothing bought): RANKS says which stage opens the rankings, the one the lobby
// offers, not a stage already cleared; DEFENCE and SHIPS, shut until nine stages are cleared (or a defence
// item or a battleship part is owned), show nothing, and a press where they stand opens no page and no notice;
// BOOSTERS and LABS open their pages. The demo player two stages in, who holds nothing yet, finds BOOSTERS and
// LABS shut the same way until stage 3; nine stages in, SHIPS and DEFENCE open. A case's second trace step
// marks where its shut presses begin. ctest runs it after Campaign.
TEST(PlayThrough, OfflineGates) {
#ifdef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    const struct {
        const char* save; // a part's save, or the demo player at a progress
        int64_t progress;
        const char* steps; // after the lobby's first frame
        std::vector<const char*> shut, pages; // the titles of the pages that stay shut and of those that open
    } c_Saves[] = {
        {"campaign", 3,
         "touch 70,195@+260\n"                               // RANKS
         "touch 568,420@\"Rankings open once\"+30\n"          // the notice's OK
         "trace@+30\n"
         "touch 290,565@+1\n"                                // DEFENCE
         "touch 140,565@+30\n"                               // SHIPS
         "touch 440,565@+30\n"                               // BOOSTERS: the page
         "touch 20,43@\"Use boosters in battle\"+30\n"        // closed
         "touch 590,565@+30\n"                               // LABS
         "end@\"at 85,40 size 55\"+5\n",
         {"at 100,40 size 55 \"DEFENCE\"", "at 100,40 size 55 \"SHIPS\""},
         {"at 100,40 size 55 \"BOOSTERS\"", "at 85,40 size 55 \"LABS\""}},
        {"demo", 2,
         "trace@+259\n"
         "touch 440,565@+1\n"                                // BOOSTERS
         "touch 590,565@+30\n"                               // LABS
         "end@+60\n",
         {"at 100,40 size 55 \"BOOSTERS\"", "at 85,40 size 55 \"LABS\""},
         {}},
        {"demo", 9,
         "touch 140,565@+260\n"                              // SHIPS: the page
         "touch 20,43@\"at 100,40 size 55\"+30\n"
         "touch 290,565@+60\n"                               // DEFENCE
         "end@\"Use defence in battle\"+5\n",
         {},
         {"at 100,40 size 55 \"SHIPS\"", "at 100,40 size 55 \"DEFENCE\""}},
    };
    for (const auto& c : c_Saves) {
        SCOPED_TRACE(std::string(c.save) + " at progress " + std::to_string(c.progress));
        PlayThroughPart part("offline-gates-" + std::to_string(c.progress));
        if (std::string(c.save) == "demo")
            ASSERT_TRUE(demo::WriteDemoSave(part.Save(), c.progress));
        else
            ASSERT_TRUE(part.StartFrom(c.save)) << "PlayThrough.Campaign left no save in " << HandOver(c.save);
        std::ofstream(part.File("steps.txt")) << "touch 568,320@40\n"
                                                 "trace@+1\n"
                                              << c.steps;
        const std::string log = part.Run(part.File("steps.txt"), 900);
        if (c.progress == 3) {
            EXPECT_NE(log.find("\"STAGE 4\""), std::string::npos) << "the lobby offers stage 4";
            EXPECT_NE(log.find("\"Rankings open once stage 4 is cleared.\""), std::string::npos);
        }
        for (const char* page : c.pages) EXPECT_FALSE(Lines(log, page).empty()) << "no page title " << page;
        for (const char* page : c.shut) EXPECT_TRUE(Lines(log, page).empty()) << "a shut page opened: " << page;
        if (c.shut.empty()) continue;
        std::string mark;
        for (const std::string& line : Lines(log, "script: line "))
            if (line.find(" traces the draws ") != std::string::npos) mark = line;
        const std::string after = log.substr(log.find(mark));
        EXPECT_TRUE(Lines(after, "at 568,420 size 42 \"OK\"").empty()) << "a shut page's press was answered";
    }
}

// Stage 4 from the lobby of the save Campaign leaves: its player has no battleship, so the base is the lifting
// one (sheet base07). Raised to its levels 2-4 by its button, then sent off by its move skill, it rises, travels,
// falls and lands on its ground line again. At the top of its first rise it once hung for good: its motion turned
// between rising and hovering each frame, drawn by turns high over the trees and as a small piece, with a small
// dust copy of it made at every turn. Every traced frame draws the base in one place; its shadow marks the
// ground line.
TEST(PlayThrough, LiftingBase) {
#ifdef GAME_SANITIZED_BUILD
    GTEST_SKIP() << "the play-through runs in the normal build";
#endif
    PlayThroughPart part("lifting-base");
    ASSERT_TRUE(part.StartFrom("campaign")) << "PlayThrough.Campaign left no save in " << HandOver("campaign");
    std::ofstream(part.File("steps.txt")) << "touch 568,320@41\n"
                                             "touch 980,570@+260\n" // BATTLE: stage 4
                                             "touch 80,565@\"battle start: music\"+100 every 30 for 900\n"
                                             "trace@+1\n"
                                             "touch 80,565 1030,575@+20 every 30 for 1200\n" // the move skill
                                             "end@+1\n";
    const std::string log = part.Run(part.File("steps.txt"), 4000);
    EXPECT_FALSE(Lines(log, "\"LV 3\"").empty()) << "the base's level 2 was bought";
    // A frame's objects are drawn before its HUD, whose pause button ends them.
    const std::regex sprite(R"(draw sprite: \S+ motion (\d+) at (-?\d+),(-?\d+),\S+ scale (\S+) frame \d+ sheet (\S+))");
    struct XDraw {
        int motion, x, y;
        std::string scale;
    };
    std::vector<XDraw> base, shadows;
    int frames = 0, lifted = 0, longestLift = 0, landings = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const bool mark = line.find("at 35,35,0.00 scale 0.60 frame 0 sheet ui_battle12.png") != std::string::npos;
        if (!mark && line.find("sheet base07.png") == std::string::npos && line.find("sheet fx_particle02.png") == std::string::npos)
            continue;
        std::smatch m;
        if (!mark) {
            if (!std::regex_search(line, m, sprite)) continue;
            const XDraw d{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), m[4]};
            // The base's own sprite also draws its dust (motion 26) and its skills' shots at other scales.
            if (m[5] == "base07.png" && d.scale == "0.80" && d.motion != 26) base.push_back(d);
            if (m[5] == "fx_particle02.png") shadows.push_back(d);
            continue;
        }
        if (line.find("motion 6 ") == std::string::npos) continue;
        ++frames;
        const std::string at = "frame " + std::to_string(frames) + " of the trace";
        ASSERT_FALSE(base.empty()) << at << ": no base drawn";
        for (const XDraw& d : base)
            ASSERT_TRUE(d.x == base[0].x && d.y == base[0].y) << at << ": the base drawn at " << base[0].x << ","
                                                              << base[0].y << " and at " << d.x << "," << d.y;
        // The nearest shadow: a hit shakes the base a few points off its own.
        const auto shadow = std::min_element(shadows.begin(), shadows.end(), [&](const XDraw& a, const XDraw& b) {
            return std::abs(a.x - base[0].x) < std::abs(b.x - base[0].x);
        });
        ASSERT_TRUE(shadow != shadows.end() && std::abs(shadow->x - base[0].x) <= 20) << at << ": no shadow under the base";
        ASSERT_LE(base[0].y, shadow->y) << at << ": the base below its ground line";
        if (base[0].y < shadow->y) {
            longestLift = std::max(longestLift, ++lifted);
        } else {
            if (lifted != 0) ++landings;
            lifted = 0;
        }
        base.clear();
        shadows.clear();
    }
    EXPECT_GT(frames, 1000);
    // A trip of 1,500 at 7 a frame, with a rise and a fall of 135 at 3 a frame: about 300 frames in the air.
    EXPECT_GE(landings, 2) << "out and back";
    EXPECT_LT(longestLift, 400);
}
