/*
 * Reads a script text into a time-ordered list of events, then plays that list against a running
 * world. parseScript accepts a script only as a whole: the first bad line empties the events and
 * leaves a message. loadScript adds the reading of the file. playScript runs frames until each
 * event is due and then delivers it; it relies on the order parseScript enforces, and its outcome
 * tells whether it was stopped, quit or failed.
 */
#include "app/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/number_text.h"
#include "engine/disk_files.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace app {
namespace {

// Splits at blanks and tabs, however many in a row. The words are views into `line`, so they live
// only as long as the script text.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

bool number(std::string_view word, double& out) { return parseDecimal(word, out); }

std::string lineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

} // namespace

ScriptParse parseScript(std::string_view text) {
    ScriptParse result;
    // A byte-order mark that some editors put at the start is not part of the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int lineNo = 0;
    double last = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // After the last line pos becomes size() + 1, since size() would satisfy the loop test
        // again and never end it.
        pos = (nl == std::string_view::npos) ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = words(line);
        if (w.empty()) continue;

        // Returns a copy of the result, so a caller can return it directly; wantArgs drops the
        // copy and its callers return `result`, which holds the same error.
        auto fail = [&](const std::string& what) {
            result.error = lineError(lineNo, what);
            result.script.events.clear();
            return result;
        };
        ScriptEvent e;
        e.line = lineNo;
        if (!number(w[0], e.time) || e.time < 0)
            return fail("the time \"" + std::string(w[0]) + "\" is not a number of seconds");
        if (e.time > kMaxSimulatedSeconds) return fail("the time lies past 604800 seconds (one simulated week)");
        // Equal times are allowed; such events keep the order of their lines.
        if (e.time < last) return fail("the time goes back (earlier than the line before)");
        if (w.size() < 2) return fail("an event is missing after the time");
        std::string_view verb = w[1];
        size_t args = w.size() - 2;
        auto wantArgs = [&](size_t n, const char* usage) -> bool {
            if (args == n) return true;
            fail(std::string("expected \"") + usage + "\"");
            return false;
        };
        if (verb == "tap") {
            if (args != 2 && args != 6) return fail("expected \"TIME tap X Y\" or \"TIME tap X Y every S until T\"");
            double x = 0, y = 0;
            if (!number(w[2], x) || !number(w[3], y)) return fail("tap coordinates must be numbers");
            if (x < 0 || x > engine::kCanvasWidth || y < 0 || y > engine::kCanvasHeight)
                return fail("tap coordinates lie outside the 720x1280 canvas");
            e.kind = ScriptEvent::Kind::Tap;
            e.position = {static_cast<float>(x), static_cast<float>(y)};
            if (args == 6) {
                // A run of taps: one every S seconds from TIME up to T.
                double every = 0, until = 0;
                if (w[4] != "every" || w[6] != "until" || !number(w[5], every) || !number(w[7], until))
                    return fail("expected \"TIME tap X Y every S until T\"");
                if (every < 0.01) return fail("taps come at most 100 a second (every 0.01 or more)");
                if (until < e.time) return fail("a run of taps ends before it starts");
                if (until > kMaxSimulatedSeconds)
                    return fail("a run of taps lasts past 604800 seconds (one simulated week)");
                // The number of steps after the first tap. For "0 tap X Y every 0.1 until 0.3" the
                // quotient is 2.9999999999999996; the 1e-9 lifts it over 3, so taps fall at 0,
                // 0.1, 0.2 and 0.3. The limits above on `every` and `until` keep the quotient
                // small enough for a long.
                auto count = static_cast<long>(std::floor((until - e.time) / every + 1e-9));
                if (count > 100000) return fail("a run of taps is too long (100000 at most)");
                if (result.script.events.size() + static_cast<size_t>(count) + 1 > kMaxScriptEvents)
                    return fail("the script holds more than " + std::to_string(kMaxScriptEvents) + " events");
                for (long i = 0; i <= count; ++i) {
                    ScriptEvent t = e;
                    // Multiplying from the start keeps rounding from piling up over a long run.
                    t.time = e.time + static_cast<double>(i) * every;
                    result.script.events.push_back(t);
                }
                // The next line is measured against the last tap, not `until`: "1 tap X Y every 1
                // until 3.5" ends at 3, so an event at 3.2 may follow.
                last = result.script.events.back().time;
                continue;
            }
        } else if (verb == "press") {
            if (!wantArgs(1, "TIME press OPERATION")) return result;
            e.kind = ScriptEvent::Kind::Press;
            e.name = std::string(w[2]);
        } else if (verb == "key") {
            if (!wantArgs(1, "TIME key NAME")) return result;
            e.kind = ScriptEvent::Kind::Key;
            e.name = std::string(w[2]);
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            if (!wantArgs(0, (std::string("TIME ") + std::string(verb)).c_str())) return result;
            e.kind = verb == "pause" ? ScriptEvent::Kind::Pause
                     : verb == "resume" ? ScriptEvent::Kind::Resume
                                        : ScriptEvent::Kind::Quit;
        } else {
            return fail("unknown event \"" + std::string(verb) + "\" (tap, press, key, pause, resume or quit)");
        }
        if (result.script.events.size() + 1 > kMaxScriptEvents)
            return fail("the script holds more than " + std::to_string(kMaxScriptEvents) + " events");
        last = e.time;
        result.script.events.push_back(std::move(e));
    }
    return result;
}

ScriptParse loadScript(const std::filesystem::path& path) {
    engine::FileRead file = engine::readFileLimited(path, kMaxScriptBytes);
    if (!file.ok()) {
        ScriptParse r;
        r.error = "cannot read the script " + path.string();
        if (file.status == engine::FileRead::Status::Missing)
            r.error += ": no such file";
        else
            r.error += ": " + file.reason;
        return r;
    }
    // Names are copied into the events, so the script does not depend on file.bytes after this.
    return parseScript(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
}

ScriptOutcome playScript(engine::World& world, engine::HeadlessRunner& runner, const Script& script,
                         double endTime, const std::function<bool()>& stop) {
    return playScript(world, runner.input(), [&] { runner.frame(); }, script, endTime, stop);
}

// Plays the events in order, then runs on to `endTime`. A tap, key or press takes a frame of its
// own, so two taps at 5 s land in successive frames, the second slightly late. `stop` is asked
// only after a frame, and once it says yes no further event is delivered.
ScriptOutcome playScript(engine::World& world, engine::QueuedInput& input, const std::function<void()>& step,
                         const Script& script, double endTime, const std::function<bool()>& stop) {
    ScriptOutcome out;
    // Seconds the application spent in the background, when the world did not run.
    double away = 0;
    bool paused = false;
    // Script time: with a pause at 10 s and a resume at 40 s the world still stands at 10 and
    // `away` becomes 30, so an event at 41 waits one more world second.
    auto clock = [&] { return world.time() + away; };
    auto frame = [&] {
        step();
        if (stop && stop()) out.stopped = true;
        return !out.stopped;
    };
    // Frame times are sums of rounded steps and can end just short of an event's time; without
    // this slack such an event would wait a frame too long.
    constexpr double kEps = 1e-6;

    for (const ScriptEvent& e : script.events) {
        if (paused) {
            // Nothing runs in the background: the clock jumps to this event.
            if (e.time > clock()) away += e.time - clock();
        } else {
            while (clock() < e.time - kEps)
                if (!frame()) return out;
        }
        using K = ScriptEvent::Kind;
        switch (e.kind) {
        case K::Tap:
            if (paused) continue;
            input.tap(e.position);
            if (!frame()) return out;
            break;
        case K::Key:
            if (paused) continue;
            input.key(e.name);
            if (!frame()) return out;
            break;
        case K::Press:
            // Unlike a tap or key, which is dropped in the background, a press that cannot land
            // ends the script with an error.
            if (paused || !world.findButton(e.name)) {
                out.error = lineError(e.line, "no shown button is bound to \"" + e.name + "\"" +
                                                  (paused ? " (the game is in the background)" : ""));
                return out;
            }
            world.press(e.name);
            if (!frame()) return out;
            break;
        case K::Pause:
            if (!paused) world.notifyPause(true);
            paused = true;
            break;
        case K::Resume:
            if (paused) world.notifyPause(false);
            paused = false;
            break;
        case K::Quit:
            out.quit = true;
            return out;
        }
    }
    // A script that ends paused runs no further frames, as the game is still in the background.
    while (!paused && clock() < endTime - kEps)
        if (!frame()) return out;
    return out;
}

} // namespace app
