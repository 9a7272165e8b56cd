// Command-line options of the desktop program.
#pragma once

#include "platform/Application.h"
#include "platform/Log.h"

#include <string>
#include <vector>

struct AppOptions {
    std::string packageDir = "build/package";
    std::string saveDir; // default: <packageDir>/../save
    plat::RunConfig run;
    bool help = false;
    bool verbose = false; // debug and info lines on the terminal too, and debug lines in the log file
    plat::LogLevel fileLevel = plat::LogLevel::Info; // --log-level: the lowest level the log file keeps
    bool battlefield = false; // run a battle world alone instead of the game
    bool baseWalk = false;    // --battlefield: the player base walks out and back, a defence object before it
    int battle = 0;           // 1-400: open the game in that campaign stage's battle (0 = the lobby)
    // --purchase P@F: the store reports pack P bought on frame F.
    struct Purchase {
        int pack;
        long frame;
    };
    std::vector<Purchase> purchases;
    // --store FILE: where the store keeps the packs bought and not consumed yet (default: in the save
    // folder), so that a save folder that is full or read-only loses none of them.
    std::string storePath;
    // --ads completed:N | cancelled:N | none: ads are offered and every ad shown is watched to the end or
    // closed after N frames, or never ends; without the option the desktop Java side shows no ads.
    enum class Ads { Off, Completed, Cancelled, None };
    Ads ads = Ads::Off;
    int adFrames = 0;
    // --seed N: the C generator's seed where the game would take the clock.
    bool seedGiven = false;
    unsigned seed = 0;
    // --script FILE: its steps go to run.script.
    std::string scriptPath;
    // --dump-tables FILE: every stat value the tables read, as read, goes to FILE.
    std::string dumpTablesPath;
    // --trace-draws: every text and sprite frame drawn goes to the log as a debug line.
    bool traceDraws = false;
};

// Parses argv into options; false with a message in error on a bad option.
bool ParseAppOptions(int argc, char** argv, AppOptions& options, std::string& error);
const char* AppUsage();
