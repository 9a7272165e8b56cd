/*
 * Turns the command line into an AppOptions, or into a message that says which option was wrong.
 * ParseAppOptions walks argv once and hands each compound value, such as a tap, a drag or a frame
 * size, to a small parser; the drag parser builds on the tap parser, and that one on the two
 * number parsers. The number parsers accept a text only when it is used up to its end, so "12abc"
 * fails instead of passing as 12. A failed parse may leave the options half filled, so the caller
 * must use only the error then.
 */
#include "AppOptions.h"

#include "platform/GLView.h"
#include "platform/TouchScript.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// A whole number that fits a long: a longer one is refused, not taken as the largest long.
bool ParseLong(const char* text, long& out) {
    // strtol reads an empty text as 0 with nothing left over, so null and empty are turned away
    // first.
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a stale ERANGE from an
    // earlier call would make a good number fail.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    // strtol stops at the first character it cannot use, and anything left over refuses the text:
    // "12x" leaves end on the 'x'. Leading spaces and a sign are accepted, so callers must check
    // the range themselves.
    if (*end != '\0' || errno == ERANGE) return false;
    out = v;
    return true;
}

// A finite number: NaN and the infinities name no point.
bool ParseFloat(std::string_view text, float& out) {
    // strtof needs a terminated text, and the view may be a slice of a longer one, such as the
    // "100" of "100,200@5"; the copy supplies the terminator.
    std::string s(text);
    // An empty text would come back as 0 with nothing left over, and ",5@1" would become a tap at
    // x 0.
    if (s.empty()) return false;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    // A number too large for a float, such as 1e99, comes back as infinity, so isfinite catches
    // overflow as well and errno is not needed.
    if (*end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// "X,Y@F"
bool ParseTap(const char* text, plat::ScheduledTap& tap) {
    std::string_view s(text ? text : "");
    // For "100,200@5" comma is 3 and at is 7: x is the 3 characters from 0, y the 7 - 3 - 1 = 3
    // characters from 4, and the frame is what follows the '@'. Only the first of each mark is
    // looked for, so a second comma or '@' ends up inside a number and refuses the text.
    size_t comma = s.find(','), at = s.find('@');
    if (comma == std::string_view::npos || at == std::string_view::npos || at < comma) return false;
    long frame = 0;
    std::string f(s.substr(at + 1));
    // The checks run left to right and stop at the first failure; the comma expression stores the
    // frame only once it is known to be 1 or more. x and y may already be written when false is
    // returned, so a caller must drop the tap then.
    return ParseFloat(s.substr(0, comma), tap.x) && ParseFloat(s.substr(comma + 1, at - comma - 1), tap.y) &&
           ParseLong(f.c_str(), frame) && frame >= 1 && ((tap.frame = frame), true);
}

// "WxH", each a whole number from 16 to 8192.
bool ParseSize(const char* text, int& width, int& height) {
    std::string s(text ? text : "");
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    long w = 0, h = 0;
    // For "1136x640" the 'x' is at 4, which gives 1136 and 640. Each substr is a temporary that
    // lives until the whole condition is evaluated, so the pointers stay valid during the calls.
    if (!ParseLong(s.substr(0, x).c_str(), w) || !ParseLong(s.substr(x + 1).c_str(), h)) return false;
    // The range is checked while the values are still long, so the casts below lose nothing. width
    // and height are written only on success: a refused size leaves the caller's values as they
    // were.
    if (w < 16 || w > 8192 || h < 16 || h > 8192) return false;
    width = int(w);
    height = int(h);
    return true;
}

// P@F, both whole numbers, P >= 0 and F >= 1.
bool ParsePurchase(const char* text, AppOptions::Purchase& purchase) {
    std::string s(text ? text : "");
    const size_t at = s.find('@');
    long pack = 0, frame = 0;
    // The test for a missing '@' must come first: npos + 1 wraps to 0, and the whole text would be
    // read as the frame. Pack numbers above 1000 are refused too, which also keeps the cast to int
    // exact.
    if (at == std::string::npos || !ParseLong(s.substr(0, at).c_str(), pack) ||
        !ParseLong(s.substr(at + 1).c_str(), frame) || pack < 0 || pack > 1000 || frame < 1)
        return false;
    purchase = {int(pack), frame};
    return true;
}

// "completed:N", "cancelled:N" (N >= 0 frames) or "none".
bool ParseAds(const char* text, AppOptions& o) {
    const std::string s(text ? text : "");
    // This kind takes no number. adFrames is cleared so that "--ads completed:90 --ads none" does
    // not keep the 90 of the earlier option.
    if (s == "none") {
        o.ads = AppOptions::Ads::None;
        o.adFrames = 0;
        return true;
    }
    const size_t colon = s.find(':');
    if (colon == std::string::npos) return false;
    const std::string kind = s.substr(0, colon);
    long frames = 0;
    // The number is checked before the kind, and both before adFrames is stored, so a refused
    // value changes neither field. For "completed:90" colon is 9, kind is "completed" and frames
    // is 90.
    if (!ParseLong(s.substr(colon + 1).c_str(), frames) || frames < 0 || frames > INT32_MAX) return false;
    if (kind == "completed")
        o.ads = AppOptions::Ads::Completed;
    else if (kind == "cancelled")
        o.ads = AppOptions::Ads::Cancelled;
    else
        return false;
    o.adFrames = int(frames);
    return true;
}

// X1,Y1>X2,Y2@F
bool ParseDrag(const char* text, plat::ScheduledDrag& drag) {
    std::string_view s(text ? text : "");
    const size_t gt = s.find('>');
    if (gt == std::string_view::npos) return false;
    plat::ScheduledTap from, to;
    // The start point has no frame of its own, so "@1", the lowest frame ParseTap accepts, is
    // added and its result ignored. "10,20>30,40@5" is read as the taps "10,20@1" and "30,40@5". A
    // start that brings its own '@' fails: "10,20@3" becomes "10,20@3@1", and "3@1" is no whole
    // number.
    const std::string first = std::string(s.substr(0, gt)) + "@1";
    if (!ParseTap(first.c_str(), from) || !ParseTap(std::string(s.substr(gt + 1)).c_str(), to)) return false;
    // Both halves have parsed by now, so the drag is either filled whole or left untouched.
    drag.x1 = from.x;
    drag.y1 = from.y;
    drag.x2 = to.x;
    drag.y2 = to.y;
    drag.frame = to.frame;
    return true;
}

} // namespace

// The literals join into one static string, so the pointer stays valid for the whole run. Nothing
// ties this text to ParseAppOptions: an option, range or default changed there has to be changed
// here by hand.
const char* AppUsage() {
    return "usage: battlegame [options]\n"
           "  --package DIR          content package folder (default build/package)\n"
           "  --save DIR             folder for the save records (default: save/ beside the package)\n"
           "  --headless             no window; the default where there is no display\n"
           "  --window               a window even when headless would be the default\n"
           "  --frames N             stop after N frames (a window otherwise runs until closed)\n"
           "  --frame-size WxH       the window's or headless frame's pixels (default 1136x640); the\n"
           "                         game's 1136 x 640 points are scaled to it, so taps stay in points\n"
           "  --screenshot-every K   write a PNG every K frames\n"
           "  --screenshot-dir DIR   where the PNG files go, named frame_NNNNNN.png (default .)\n"
           "  --wait-replies         every frame starts once the server has answered what was asked, so\n"
           "                         scripted taps meet the same screens however slow the server is\n"
           "  --touch X,Y@F          tap at design point X,Y (y down) on frame F; repeatable\n"
           "  --drag X1,Y1>X2,Y2@F   press at X1,Y1 on frame F, move along the line over 10 frames, release\n"
           "                         at X2,Y2; repeatable\n"
           "  --mouse-drag X1,Y1>X2,Y2@F  the same drag as a mouse gives it in a window: button and motion\n"
           "                         events in the window's event queue, several motions a frame\n"
           "  --script FILE          taps and drags on frames or after log lines, one step a line\n"
           "                         (docs/playing.md); exit 4 when the run ends with a step waiting\n"
           "  --seed N               seed the random numbers with N (0-4294967295) instead of the clock,\n"
           "                         and replay: the clock starts at 00:00 UTC and moves by each frame's\n"
           "                         interval (1/60 s at normal speed), never by the machine's speed,\n"
           "                         and every frame waits for the saves and replies it resumes on\n"
           "  --purchase PACK@F      the store reports pack number PACK bought on frame F; repeatable\n"
           "  --store FILE           the store's packs bought and not consumed yet (default: in the save\n"
           "                         folder); one not consumed is delivered again at the next start,\n"
           "                         a few a frame; a pack the game does not sell stays there\n"
           "  --ads completed:N      ads are offered; each ad shown is watched to the end N frames later\n"
           "  --ads cancelled:N      ads are offered; each ad shown is closed early N frames later\n"
           "  --ads none             ads are offered; an ad shown never ends\n"
           "  --battlefield          a battle world alone: both bases, three heroes, three enemies\n"
           "  --base-walk            with --battlefield: a defence object installs before the player base,\n"
           "                         which walks out at frame 120 and back three seconds after it arrives\n"
           "  --battle N             open the game in campaign stage N's battle (1 on; past 400 the\n"
           "                         stages 301-400 replay)\n"
           "  --verbose              every log line on the terminal and in the log file (the terminal\n"
           "                         always shows warnings and errors)\n"
           "  --log-level LEVEL      the lowest level battlegame.log in the save folder keeps: debug,\n"
           "                         info (the default), warning or error\n"
           "  --dump-tables FILE     write every value the stat tables read, as read, to FILE\n"
           "  --trace-draws          log every text and sprite frame drawn (debug lines)\n"
           "  --help                 this text\n";
}

// Options are applied in the order given: a repeated single setting replaces the earlier value,
// while taps, drags and purchases add up in their lists. The first bad option ends the parse.
bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
    // Set before the loop so that --headless and --window can override it; of the two, the last
    // one given wins.
    o.run.headless = !plat::HasDisplay();
    bool saveGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // The index moves past the value here, so the loop does not read it as an option. Whatever
        // comes next is taken as it stands: "--save --headless" names a folder called
        // "--headless".
        auto value = [&](const char*& out) {
            if (i + 1 >= argc) {
                error = std::string(a) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A value that names something: an empty one is refused.
        auto named = [&](const char*& out, const char* what) {
            if (!value(out)) return false;
            if (!*out) {
                error = std::string(a) + " takes a " + what;
                return false;
            }
            return true;
        };
        const char* v = nullptr;
        long n = 0;
        // Help does not end the parse: a bad option later on the line still fails, and main then
        // prints the error instead of the usage text.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--verbose" || a == "-v") {
            o.verbose = true;
        } else if (a == "--log-level") {
            if (!value(v)) return false;
            const std::string_view level = v;
            if (level == "debug") o.fileLevel = plat::LogLevel::Debug;
            else if (level == "info") o.fileLevel = plat::LogLevel::Info;
            else if (level == "warning") o.fileLevel = plat::LogLevel::Warning;
            else if (level == "error") o.fileLevel = plat::LogLevel::Error;
            else {
                error = "--log-level takes debug, info, warning or error, got " + std::string(level);
                return false;
            }
        } else if (a == "--battlefield") {
            o.battlefield = true;
        } else if (a == "--base-walk") {
            // main reads baseWalk only when it runs the battlefield, so this option turns that on
            // by itself.
            o.battlefield = true;
            o.baseWalk = true;
        } else if (a == "--battle") {
            if (!value(v)) return false;
            // Past 400 the battle loader replays stages 301-400.
            if (!ParseLong(v, n) || n < 1 || n > INT32_MAX) {
                error = "--battle takes a stage number of 1 or more";
                return false;
            }
            o.battle = int(n);
        } else if (a == "--headless") {
            o.run.headless = true;
        } else if (a == "--wait-replies") {
            o.run.waitReplies = true;
        } else if (a == "--window") {
            o.run.headless = false;
        } else if (a == "--package") {
            if (!value(v)) return false;
            o.packageDir = v;
        } else if (a == "--save") {
            if (!named(v, "folder name")) return false;
            o.saveDir = v;
            saveGiven = true;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            if (!ParseLong(v, n) || n < 0) {
                error = "--frames takes a whole number >= 0 that fits a long";
                return false;
            }
            o.run.frames = n;
        } else if (a == "--frame-size") {
            if (!value(v)) return false;
            if (!ParseSize(v, o.run.width, o.run.height)) {
                error = "--frame-size takes WxH, each from 16 to 8192, got " + std::string(v);
                return false;
            }
        } else if (a == "--screenshot-every") {
            if (!value(v)) return false;
            if (!ParseLong(v, n) || n < 1 || n > INT32_MAX) {
                error = "--screenshot-every takes a whole number from 1 to 2147483647";
                return false;
            }
            o.run.screenshotEvery = int(n);
        } else if (a == "--screenshot-dir") {
            if (!value(v)) return false;
            o.run.screenshotDir = v;
        } else if (a == "--touch") {
            if (!value(v)) return false;
            plat::ScheduledTap tap;
            if (!ParseTap(v, tap)) {
                error = "--touch takes X,Y@F (F >= 1), got " + std::string(v);
                return false;
            }
            o.run.taps.push_back(tap);
        } else if (a == "--drag" || a == "--mouse-drag") {
            if (!value(v)) return false;
            // Both options share one syntax and differ only in the list the drag joins, which the
            // conditional below picks without copying it.
            plat::ScheduledDrag drag;
            if (!ParseDrag(v, drag)) {
                error = std::string(a) + " takes X1,Y1>X2,Y2@F (F >= 1), got " + std::string(v);
                return false;
            }
            (a == "--drag" ? o.run.drags : o.run.mouseDrags).push_back(drag);
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!ParseLong(v, n) || n < 0 || n > long(UINT32_MAX)) {
                error = "--seed takes a whole number 0-4294967295, got " + std::string(v);
                return false;
            }
            // 0 is a valid seed, so a flag of its own records that the option was there; main
            // starts the replay by the flag, not by the number.
            o.seedGiven = true;
            o.seed = unsigned(n);
        } else if (a == "--dump-tables") {
            // main takes an empty path to mean that no dump was asked for, so an empty name is
            // refused here instead of being silently ignored. The same holds for --store.
            if (!named(v, "file name")) return false;
            o.dumpTablesPath = v;
        } else if (a == "--trace-draws") {
            o.traceDraws = true;
        } else if (a == "--script") {
            if (!value(v)) return false;
            o.scriptPath = v;
            // The script is loaded while the options are read, so one that cannot be loaded ends
            // the program before the log is opened or the game started. Load reports through the
            // same error string, which then gets the option's name in front.
            o.run.script = plat::TouchScript::Load(v, error);
            if (!o.run.script) {
                error = "--script: " + error;
                return false;
            }
        } else if (a == "--purchase") {
            if (!value(v)) return false;
            AppOptions::Purchase purchase{};
            if (!ParsePurchase(v, purchase)) {
                error = "--purchase takes PACK@F (PACK 0-1000, F >= 1), got " + std::string(v);
                return false;
            }
            o.purchases.push_back(purchase);
        } else if (a == "--store") {
            if (!named(v, "file name")) return false;
            o.storePath = v;
        } else if (a == "--ads") {
            if (!value(v)) return false;
            if (!ParseAds(v, o)) {
                error = "--ads takes completed:N, cancelled:N (N >= 0) or none, got " + std::string(v);
                return false;
            }
        } else {
            error = "unknown option " + std::string(a);
            return false;
        }
    }
    // Worked out after the loop, so a --package anywhere on the line counts. The default package
    // gives "build/package/../save", which main reduces to build/save under the current folder.
    if (!saveGiven) o.saveDir = o.packageDir + "/../save";
    return true;
}
