/*
 * Turns the argument list into run options, or into a help, version or error result. parse walks
 * the arguments once from left to right: plain flags are set at once, while other options consume
 * the argument after them and check it with the small parsers above it. The first bad argument
 * ends the walk with a reason for the user, and the options gathered so far are discarded.
 */
#include "platform/runner/CommandLine.h"

#include "platform/net/HttpClient.h"
#include "platform/core/NumberText.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// No screen has a side past this, nor more pixels than the widest 8K ones (either way up); a
// larger window would only cost memory.
constexpr int kMaxWindowSide = 8192;
// 35,389,440 pixels. The first factor is widened so that the product is computed in 64 bits.
constexpr int64_t kMaxWindowPixels = int64_t{8192} * 4320;
// Some 30 million years: every time the game derives from the clock stays far inside 64 bits.
constexpr double kMaxEpoch = 1e15;

// Accepts a text only if it is a number to its last character: "12" passes, while "12x", " 12" and
// a value too large for Int fail. A minus sign is read only for signed types, so "-1" fails for
// the unsigned seed. The output may be written even on failure, as "12x" stores 12 before it is
// refused.
template <class Int>
bool parseInteger(const std::string& text, Int& out)
{
    if (text.empty() || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseNonNegative(const std::string& text, int64_t& out)
{
    return parseInteger(text, out) && out >= 0;
}

// Both ends of the range, 0 and kMaxEpoch, are accepted.
bool parseEpoch(const std::string& text, double& out)
{
    return parseReal(text, out) && std::isfinite(out) && out >= 0 && out <= kMaxEpoch;
}

// "800x600" gives 800 and 600; "800x600x2" fails because the second part, "600x2", is not a whole
// number. The area needs its own test: 8192x8192 passes both side limits but has 67,108,864
// pixels, more than kMaxWindowPixels.
bool parseWindow(const std::string& text, int& width, int& height)
{
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return parseInteger(text.substr(0, x), width) && parseInteger(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kMaxWindowSide && height <= kMaxWindowSide &&
           int64_t{width} * height <= kMaxWindowPixels;
}

// stat follows symbolic links, so a link to a directory counts as one.
bool isDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Starts from a fresh CommandLine, so no options parsed before the error reach the caller.
CommandLine failure(std::string reason)
{
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = std::move(reason);
    return result;
}

}  // namespace

// When an option is repeated, the last value wins, except that --content and --screenshot add to
// their lists in the order given.
CommandLine CommandLine::parse(const std::vector<std::string>& args)
{
    CommandLine result;
    RunOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returned on sight with default options: arguments after it are not checked, but a bad
        // one before it has already ended the parse with an error.
        if (arg == "--help") return CommandLine{Action::Help, {}, {}};
        if (arg == "--version") return CommandLine{Action::Version, {}, {}};
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg == "--autoplay") {
            o.autoplay = true;
            continue;
        }
        if (arg == "--monkey") {
            o.monkey = true;
            continue;
        }
        if (arg == "--autohost") {
            o.autohost = true;
            continue;
        }
        if (arg == "--record-video") {
            o.recordVideo = true;
            continue;
        }
        // rfind from position 0 can match only at the start, so this tests for the prefix "--"; a
        // single-dash option or a bare file name is refused.
        if (arg.rfind("--", 0) != 0) return failure("unexpected argument '" + arg + "'");

        // Each name here needs a branch in the chain below; without one the option and its value
        // would be accepted and do nothing.
        static const char* const kWithValue[] = {"--frames",    "--seed",  "--clock",  "--window",     "--data-dir",
                                                 "--content",   "--lang",  "--script", "--screenshot", "--log",
                                                 "--audio-log", "--state", "--record", "--player",     "--board"};
        bool known = false;
        for (const char* name : kWithValue) known = known || arg == name;
        // Tested before the value is looked for, so a misspelt option at the end is reported as
        // unknown, not as lacking a value.
        if (!known) return failure("unknown option " + arg);
        if (i + 1 >= args.size()) return failure(arg + " needs a value");
        // The next argument is taken whatever it looks like: "--log --seed" sets the log file to
        // "--seed".
        const std::string& value = args[++i];
        const std::string bad = "bad value for " + arg + ": '" + value + "'";

        if (arg == "--frames") {
            if (!parseNonNegative(value, o.frames)) return failure(bad + " (a whole number of frames)");
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!parseInteger(value, seed)) return failure(bad + " (a whole number)");
            o.seed = seed;
        } else if (arg == "--clock") {
            double epoch = 0;
            if (!parseEpoch(value, epoch)) return failure(bad + " (seconds since 1970, at most 1e15)");
            o.clock = epoch;
        } else if (arg == "--window") {
            int w = 0, h = 0;
            if (!parseWindow(value, w, h))
                return failure(bad + " (WIDTHxHEIGHT in pixels, no larger than a screen: each side 1 to 8192, " +
                               "8192x4320 pixels in all)");
            o.windowWidth = w;
            o.windowHeight = h;
        } else if (arg == "--lang") {
            int code = 0;
            // There is no upper bound here, so a code that stands for no language still passes.
            if (!parseInteger(value, code) || code < 0) return failure(bad + " (a language code, 0 English, 8 Korean)");
            o.language = code;
        } else if (arg == "--screenshot") {
            // Splits at the first colon, so the file name may hold more: "120:a:b.png" is frame
            // 120 and file "a:b.png". A missing frame (":a.png") or file ("120:") is refused.
            const size_t colon = value.find(':');
            ScreenshotRequest shot;
            if (colon == std::string::npos || !parseNonNegative(value.substr(0, colon), shot.frame) ||
                colon + 1 == value.size())
                return failure(bad + " (FRAME:FILE)");
            shot.file = value.substr(colon + 1);
            o.screenshots.push_back(shot);
        } else if (value.empty()) {
            // Placed after the options whose parsers refuse empty text themselves and before those
            // that store the text as it is, so the branches below can rely on a non-empty value.
            return failure(arg + " needs a non-empty value");
        } else if (arg == "--content") {
            // Checked now, so a mistyped folder stops the launch with an error.
            if (!isDirectory(value)) return failure("--content " + value + ": no such directory");
            o.contentDirs.push_back(value);
        } else if (arg == "--data-dir") {
            o.dataDir = value;
        } else if (arg == "--script") {
            o.scriptFile = value;
        } else if (arg == "--log") {
            o.logFile = value;
        } else if (arg == "--audio-log") {
            o.audioLogFile = value;
        } else if (arg == "--state") {
            o.stateFile = value;
        } else if (arg == "--record") {
            o.recordFile = value;
        } else if (arg == "--player") {
            // Stored unchecked; a wrong model name is not reported by the parser.
            o.player = value;
        } else if (arg == "--board") {
            // Looks only at the form of the address, http or https with a host; nothing is
            // contacted.
            if (!HttpClient::isUsableBase(value))
                return failure("--board needs an http(s) address, not '" + value + "'");
            o.boardUrl = value;
        }
    }
    return result;
}

// Written by hand apart from the program name, so a change to the options or limits in parse has
// to be repeated here.
std::string CommandLine::usage(const std::string& program)
{
    return "usage: " + program +
           " [options]\n"
           "  --headless             no window and no audio device; fixed 1/60 s frames\n"
           "  --frames N             headless: frames to run (default 600)\n"
           "  --seed N               seed of the game's random numbers (headless default 1)\n"
           "  --clock EPOCH          virtual wall clock starting at EPOCH seconds, 1/60 s per frame\n"
           "  --window WxH           window size in pixels (default: the game's design size)\n"
           "  --data-dir DIR         writable directory for the save file and leaderboards\n"
           "  --content DIR          content folder searched before the default pack (repeatable)\n"
           "  --lang N               language code: 0 English, 8 Korean (default from LANG)\n"
           "  --script FILE          inputs to play, one 'FRAME EVENT ARGS' per line\n"
           "  --screenshot FRAME:FILE  save a PNG after drawing FRAME (repeatable)\n"
           "  --log FILE             copy every log line to FILE\n"
           "  --audio-log FILE       write every audio call to FILE\n"
           "  --state FILE           write the game's state as JSON at the end\n"
           "  --record FILE          write every input as a script that replays the session\n"
           "  --board URL            send each finished run to the online board at URL\n"
           "  --autoplay             let the built-in player tap\n"
           "  --player MODEL         the built-in player's model: tour (default), best or human\n"
           "  --monkey               seeded random taps, drags and keys on every screen\n"
           "  --autohost             headless: the host answers advertisement requests by itself\n"
           "  --record-video         headless: offer video recording (with ffmpeg), as the window does\n"
           "  --help                 print this and exit\n"
           "  --version              print the version and exit\n";
}

}  // namespace platform
