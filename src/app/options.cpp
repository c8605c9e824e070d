/*
 * Reads the command line into options, or into one error message that ends the parse. Arguments
 * are taken left to right, each flag in the form "--flag value" or "--flag=value", and a repeated
 * flag overwrites its earlier value. Rules that involve several flags wait until all are read, so
 * their order does not matter. A command line that begins with "save" skips all this and is handed
 * on whole.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>

#include "app/number_text.h"
#include "engine/services.h"

namespace app {
namespace {

// A number of simulated seconds: from 0 to one simulated week.
bool parseSeconds(const std::string& s, double& out) {
    // Parsed into a local, so the caller's default survives a refused value.
    double v = 0;
    if (!parseDecimal(s, v) || v < 0 || v > kMaxSimulatedSeconds) return false;
    out = v;
    return true;
}

// The whole text must be digits that fit 64 bits: "12a" stops early, "-1" has a sign the unsigned
// parse refuses, and too large a number sets the error code. After "12a" the output already holds
// 12, so use it only when the result is true.
bool parseU64(const std::string& s, uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// Splits at the first x, so "450x800" gives 450 and 800, while "450x800x2" fails because "800x2"
// is not a whole number.
bool parseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a = 0, b = 0;
    if (!parseU64(s.substr(0, x), a) || !parseU64(s.substr(x + 1), b)) return false;
    // Each side must lie in 64 to 16384. Testing the 64-bit values first means the casts to int
    // below cannot overflow.
    if (a < 64 || b < 64 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

} // namespace

std::string helpText() {
    return R"(Relic Road - a tap-to-fight fantasy road adventure.

Usage: relic-road [flags]
       relic-road save dump FILE | save write CLASS FILE | save check DIR

Flags:
  --help                 show this text
  --data-dir DIR         where the save files live (default: $XDG_DATA_HOME/relic-road,
                         else ~/.local/share/relic-road)
  --seed S               random seed (a whole number)
  --window WxH           window size in pixels (default 450x800)
  --fullscreen           start in full screen
  --mute                 no sound
  --developer            show the developer panel's entrance in the credits
  --screenshot FILE      render, write a PNG picture after --after seconds, then quit
  --after SECONDS        when to take the screenshot (default 3)
  --headless             run without a window, on a fixed step
  --seconds N            headless: simulated seconds to run (default 5)
  --script FILE          play an input script (see README.md), headless or before a screenshot
  --dump-state FILE      headless: write the game state as JSON at the end
  --until-scene NAME     headless: stop once that scene is active
)";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Only the first argument is tested, so "save" after a flag is an unknown flag.
    if (!args.empty() && args[0] == "save") {
        o.saveTool = args;
        return r;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        // Cuts at the first equals sign: "--seed=7" becomes "--seed" and "7", and a value may
        // itself contain more of them.
        if (size_t eq = flag.find('='); flag.starts_with("--") && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        // Makes sure value is filled, from the inline part or the next argument, and sets the
        // error if neither serves. A value that starts with two dashes can still be given inline,
        // as in "--script=--odd".
        auto need = [&](const char* what) -> bool {
            if (inlineValue) return true;
            // A flag right after it is not its value: "--data-dir --headless" is a missing directory.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                r.error = flag + " needs a value (" + what + ")";
                if (i + 1 < args.size()) r.error += ", not the flag " + args[i + 1];
                return false;
            }
            // Moves the loop's index too, so the value is not read again as a flag. A single dash
            // passes here: "--seconds -5" is refused later, by the range check.
            value = args[++i];
            return true;
        };
        auto bad = [&](const char* what) { r.error = flag + ": '" + value + "' is not " + what; };
        auto noValue = [&]() {
            // Refuses "--mute=1" instead of dropping the value silently.
            if (inlineValue) r.error = flag + " takes no value";
            return !inlineValue;
        };
        if (flag == "--help" || flag == "-h") {
            if (noValue()) o.help = true;
        } else if (flag == "--headless") {
            if (noValue()) o.headless = true;
        } else if (flag == "--fullscreen") {
            if (noValue()) o.fullscreen = true;
        } else if (flag == "--mute") {
            if (noValue()) o.mute = true;
        } else if (flag == "--developer") {
            if (noValue()) o.developer = true;
        } else if (flag == "--seconds") {
            // When the value is missing, the short circuit skips the second half, so the message
            // set by need is not overwritten. The other checked flags rely on the same order.
            if (need("a number of seconds") && !parseSeconds(value, o.seconds))
                bad("a number of seconds from 0 to 604800 (one simulated week)");
        } else if (flag == "--after") {
            if (need("a number of seconds") && !parseSeconds(value, o.after))
                bad("a number of seconds from 0 to 604800 (one simulated week)");
        } else if (flag == "--seed") {
            uint64_t s = 0;
            if (need("a whole number")) {
                if (parseU64(value, s)) o.seed = s;
                else bad("a whole number");
            }
        } else if (flag == "--data-dir") {
            if (need("a directory")) {
                // Reached by "--data-dir=" or an empty quoted argument, since need accepts both.
                if (value.empty()) bad("a directory");
                else o.dataDir = value;
            }
        } else if (flag == "--script") {
            if (need("a file")) o.script = value;
        } else if (flag == "--dump-state") {
            if (need("a file")) o.dumpState = value;
        } else if (flag == "--until-scene") {
            if (need("a scene name")) o.untilScene = value;
        } else if (flag == "--screenshot") {
            if (need("a file")) o.screenshot = value;
        } else if (flag == "--window") {
            if (need("a size like 450x800") && !parseSize(value, o.windowWidth, o.windowHeight))
                bad("a size like 450x800");
        } else {
            // Quotes the argument as typed, including any "=value" already cut from flag.
            r.error = "unknown flag '" + args[i] + "'";
        }
        // The first error wins; later arguments are not looked at.
        if (!r.error.empty()) return r;
    }
    // Both rules apply even beside --help, and the caller tests the error before the help flag.
    if (!o.headless && (o.dumpState || o.untilScene))
        r.error = "--dump-state and --until-scene need --headless";
    else if (!o.headless && o.script && !o.screenshot)
        r.error = "--script needs --headless or --screenshot";
    return r;
}

// The default directory is worked out only when --data-dir was not given.
std::filesystem::path dataDirOf(const Options& o) { return o.dataDir ? *o.dataDir : engine::defaultDataDir(); }

} // namespace app
