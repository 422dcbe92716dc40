/*
 * Turns script text into an ordered list of input events, and single events back into lines.
 * Script::parse() cuts the text into lines and has parseLine() check each one alone; playInOrder()
 * then sorts them by frame, replaces taps with downs and ups, and checks that touches follow each
 * other sensibly. The first trouble ends the parse with its line number. Both directions use the
 * tables kKeys and kActions, so a name that is written is also one that is read.
 */
#include "platform/runner/Script.h"
#include "platform/core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

namespace platform {
namespace {

// Ids run from 0 to 31, for written touches and taps alike. The limit is also spelled out in the
// message of parseLine(), so change both together.
constexpr int kMaxTouchId = 31;
// Far below the int64_t limit, so the frame + 1 of a tap's release cannot overflow.
constexpr int64_t kMaxFrame = 1'000'000'000'000;
// Room for a file argument of the longest path; a longer line is refused before it is read.
constexpr size_t kMaxLineLength = 8192;
constexpr size_t kMaxTapFingers = 10;

struct KeyName {
    Key key;
    const char* name;
};
const KeyName kKeys[] = {{Key::Back, "back"},          {Key::Left, "left"},   {Key::Right, "right"},
                         {Key::Pause, "pause"},        {Key::Enter, "enter"}, {Key::WheelUp, "wheelup"},
                         {Key::WheelDown, "wheeldown"}};

struct ActionName {
    ScriptAction action;
    const char* name;
};
const ActionName kActions[] = {{ScriptAction::Down, "down"},
                               {ScriptAction::Move, "move"},
                               {ScriptAction::Up, "up"},
                               {ScriptAction::Cancel, "cancel"},
                               {ScriptAction::Key, "key"},
                               {ScriptAction::Host, "host"},
                               {ScriptAction::Background, "background"},
                               {ScriptAction::Foreground, "foreground"},
                               {ScriptAction::Screenshot, "screenshot"},
                               {ScriptAction::State, "state"},
                               {ScriptAction::Quit, "quit"}};

// The table has a row for each ScriptAction; the question mark shows up only if an action is added
// without one.
const char* actionName(ScriptAction action)
{
    for (const ActionName& a : kActions)
        if (a.action == action) return a.name;
    return "?";
}

bool isSpace(char c)
{
    // The carriage return counts as space, so lines ending in CR LF read like those ending in LF.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The words of a line, and where the text after each word starts (for file arguments).
struct Words {
    std::vector<std::string> words;
    std::vector<size_t> ends;
};

// For "5 host foo bar baz" the ends are 1, 6, 10, 14 and 18. The text from ends[2] is " bar baz",
// so an argument keeps its inner spaces, which the separate words would lose.
Words split(const std::string& line)
{
    Words w;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        if (i == line.size()) break;
        size_t start = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        w.words.push_back(line.substr(start, i - start));
        w.ends.push_back(i);
    }
    return w;
}

// The whole text must be a number that fits: "12x" stops at the x and fails, and a value too large
// fails through ec. A minus sign passes, so callers test the range.
bool parseInt64(const std::string& text, int64_t& out)
{
    if (text.empty() || text[0] == '+') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Infinities and NaN are refused here, so no touch in a script can have a position that is not
// finite.
bool parseCoordinate(const std::string& text, double& out)
{
    return parseReal(text, out) && std::isfinite(out);
}

std::string formatNumber(double value)
{
    return shortestRealText(value);
}

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One parsed line; a tap keeps its fingers until the touch ids are given out.
struct ParsedLine {
    int line = 0;
    bool isTap = false;
    std::vector<DesignPoint> fingers;
    ScriptEvent event;
};

// A word of the line as the reason quotes it: a huge one is cut, so the reason stays one short line.
std::string quoted(const std::string& word)
{
    // A word of 50 characters is shown as its first 40, followed by "(50 characters)".
    constexpr size_t kShown = 40;
    if (word.size() <= kShown) return "'" + word + "'";
    return "'" + word.substr(0, kShown) + "...' (" + std::to_string(word.size()) + " characters)";
}

// Parses one line that is neither blank nor a comment; returns the reason when it is malformed.
std::optional<std::string> parseLine(const std::string& line, const HostNames& host, ParsedLine& parsed)
{
    ScriptEvent& event = parsed.event;
    const Words w = split(line);
    const auto& words = w.words;
    if (words.size() < 2) return "expected FRAME EVENT";
    if (!parseInt64(words[0], event.frame) || event.frame < 0 || event.frame > kMaxFrame)
        return "bad frame " + quoted(words[0]);

    const std::string& name = words[1];
    const std::vector<std::string> args(words.begin() + 2, words.end());
    // Text after the event name, inner spaces included: "12 screenshot my pic.png" gives "my
    // pic.png".
    const std::string rest = trim(line.substr(w.ends[1]));
    // Reads args[at] and args[at + 1] without a bounds check, so each caller tests the number of
    // arguments first.
    auto point = [&](size_t at, DesignPoint& p) -> std::optional<std::string> {
        if (!parseCoordinate(args[at], p.x)) return "bad number " + quoted(args[at]);
        if (!parseCoordinate(args[at + 1], p.y)) return "bad number " + quoted(args[at + 1]);
        return std::nullopt;
    };

    if (name == "tap") {
        if (args.empty() || args.size() % 2 != 0) return "tap needs X Y for each finger";
        if (args.size() / 2 > kMaxTapFingers) return "tap takes at most 10 fingers";
        // The action keeps its default value here. playInOrder() looks at isTap before anything
        // else and builds the touch events from the fingers.
        parsed.isTap = true;
        for (size_t i = 0; i < args.size(); i += 2) {
            DesignPoint p;
            if (auto bad = point(i, p)) return bad;
            parsed.fingers.push_back(p);
        }
        return std::nullopt;
    }
    const auto found =
        std::find_if(std::begin(kActions), std::end(kActions), [&](const ActionName& a) { return name == a.name; });
    if (found == std::end(kActions)) return "unknown event " + quoted(name);
    event.action = found->action;

    switch (event.action) {
        case ScriptAction::Down:
        case ScriptAction::Move:
        case ScriptAction::Up:
        case ScriptAction::Cancel: {
            if (args.size() != 3) return name + " needs ID X Y";
            int64_t id = 0;
            if (!parseInt64(args[0], id) || id < 0 || id > kMaxTouchId)
                return "bad touch id " + quoted(args[0]) + " (0 to 31)";
            event.touchId = static_cast<int>(id);
            return point(1, event.point);
        }
        case ScriptAction::Key: {
            if (args.size() != 1) return "key needs one of back, left, right, pause, enter, wheelup, wheeldown";
            const auto key =
                std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyName& k) { return args[0] == k.name; });
            if (key == std::end(kKeys)) return "unknown key " + quoted(args[0]);
            event.key = key->key;
            return std::nullopt;
        }
        case ScriptAction::Host: {
            if (args.empty()) return "host needs a callback name";
            event.name = args[0];
            // The name is checked before its argument, because the name decides whether text is
            // required or forbidden.
            if (!contains(host.callbacks, event.name)) return "unknown host callback " + quoted(event.name);
            event.text = trim(line.substr(w.ends[2]));
            const bool takesText = contains(host.callbacksWithText, event.name);
            if (takesText && event.text.empty()) return event.name + " needs an argument";
            if (!takesText && !event.text.empty()) return event.name + " takes no argument";
            return std::nullopt;
        }
        case ScriptAction::Screenshot:
        case ScriptAction::State:
            if (rest.empty()) return name + " needs a file";
            event.text = rest;
            return std::nullopt;
        case ScriptAction::Background:
        case ScriptAction::Foreground:
        case ScriptAction::Quit:
            if (!args.empty()) return name + " takes no arguments";
            return std::nullopt;
    }
    // Each case above returns, so this is reached only by an action that has a table row but no
    // case.
    return "unknown event " + quoted(name);
}

// Puts the lines in frame order and turns taps into downs and ups. Explicit touches must go
// down, move and up in turn; a tap takes the lowest ids free in its frame and lets them go
// first thing in the next one.
std::optional<std::string> playInOrder(std::vector<ParsedLine>& lines, std::vector<ScriptEvent>& out, int& badLine)
{
    // A tap gives two steps that point to the same line. Take "5 tap 100 200" followed by "6 down
    // 0 10 10": the steps are 5 with order 1, 6 with order 0 and 6 with order 1. The tap goes down
    // on id 0 in frame 5 and up in frame 6, and id 0 is free again when the written down asks for
    // it.
    struct Step {
        int64_t frame;
        int order;  // 0: a tap's release, 1: everything else, in file order
        size_t line;
    };
    std::vector<Step> steps;
    for (size_t i = 0; i < lines.size(); ++i) {
        steps.push_back({lines[i].event.frame, 1, i});
        if (lines[i].isTap) steps.push_back({lines[i].event.frame + 1, 0, i});
    }
    // The sort must be stable: steps equal in frame and order keep their file order, which is the
    // order the game sees and which decides the ids taps receive.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });

    // Ids that are down at this point of the script, whether by a written down or by a tap.
    std::set<int> held;
    std::set<int> heldByTaps;  // until the tap lets them go itself
    // One list per line, filled when a tap goes down and read when it is released. The release is
    // one frame later, so its list is complete by then, with ids in the order of the fingers.
    std::vector<std::vector<int>> tapIds(lines.size());
    for (const Step& step : steps) {
        ParsedLine& parsed = lines[step.line];
        // Set before any check can fail, so the caller can name the line at fault even though the
        // steps no longer run in file order.
        badLine = parsed.line;
        if (parsed.isTap) {
            std::vector<int>& ids = tapIds[step.line];
            const bool release = step.order == 0;
            for (size_t f = 0; f < parsed.fingers.size(); ++f) {
                ScriptEvent e;
                e.frame = step.frame;
                e.action = release ? ScriptAction::Up : ScriptAction::Down;
                e.point = parsed.fingers[f];
                if (release) {
                    e.touchId = ids[f];
                    held.erase(e.touchId);
                    heldByTaps.erase(e.touchId);
                } else {
                    // The search starts at 0 for each finger: with 0 and 2 held, a tap of two
                    // fingers gets 1 and 3. When 0 to 31 are all held the search stops at 32 and
                    // the tap is refused.
                    int id = 0;
                    while (held.count(id)) ++id;
                    if (id > kMaxTouchId) return std::string("no free touch id for the tap");
                    held.insert(id);
                    heldByTaps.insert(id);
                    ids.push_back(id);
                    e.touchId = id;
                }
                out.push_back(e);
            }
            continue;
        }
        const ScriptEvent& e = parsed.event;
        // Keys, files and other events without a finger keep touchId 0, so this says something
        // only together with isTouch.
        const bool isHeld = held.count(e.touchId) > 0;
        const std::string touch = "touch " + std::to_string(e.touchId);
        // A finger a tap holds is lifted by the tap: another up would reach the game for a
        // finger that is no longer down, and the recording would not replay.
        const bool isTouch = e.action == ScriptAction::Down || e.action == ScriptAction::Move ||
                             e.action == ScriptAction::Up || e.action == ScriptAction::Cancel;
        if (isTouch && heldByTaps.count(e.touchId)) return touch + " is held by a tap until the next frame";
        if (e.action == ScriptAction::Down) {
            if (isHeld) return touch + " is already down";
            held.insert(e.touchId);
        } else if (isTouch) {
            if (!isHeld) return touch + " is not down";
            // Up and cancel both free the id, and a later down may use it again; a move leaves it
            // held.
            if (e.action != ScriptAction::Move) held.erase(e.touchId);
        }
        out.push_back(e);
    }
    // Touches still down after the last line are no error.
    return std::nullopt;
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, const HostNames& host, std::string& error)
{
    std::vector<ParsedLine> lines;
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline ends with the text. start then lands one past the size,
        // which ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Cut before the words are split, so a '#' within a word starts a comment too. Comments do
        // not count towards the line length checked below.
        if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (trim(line).empty()) continue;
        ParsedLine parsed;
        parsed.line = lineNumber;
        if (line.size() > kMaxLineLength) {
            error = "script:" + std::to_string(lineNumber) + ": line of " + std::to_string(line.size()) +
                    " characters, longer than " + std::to_string(kMaxLineLength);
            return std::nullopt;
        }
        if (auto reason = parseLine(line, host, parsed)) {
            error = "script:" + std::to_string(lineNumber) + ": " + *reason;
            return std::nullopt;
        }
        lines.push_back(std::move(parsed));
    }

    Script script;
    int badLine = 0;
    if (auto reason = playInOrder(lines, script.events, badLine)) {
        error = "script:" + std::to_string(badLine) + ": " + *reason;
        return std::nullopt;
    }
    return script;
}

// Writes plain touches, since an event does not know whether it came from a tap. A tap therefore
// comes back as separate downs and ups with their ids, which parse() accepts as they are.
std::string Script::format(const ScriptEvent& event)
{
    std::string line = std::to_string(event.frame) + " " + actionName(event.action);
    switch (event.action) {
        case ScriptAction::Down:
        case ScriptAction::Move:
        case ScriptAction::Up:
        case ScriptAction::Cancel:
            line += " " + std::to_string(event.touchId) + " " + formatNumber(event.point.x) + " " +
                    formatNumber(event.point.y);
            break;
        case ScriptAction::Key:
            for (const KeyName& k : kKeys)
                if (k.key == event.key) line += std::string(" ") + k.name;
            break;
        case ScriptAction::Host:
            line += " " + event.name;
            if (!event.text.empty()) line += " " + event.text;
            break;
        case ScriptAction::Screenshot:
        case ScriptAction::State: line += " " + event.text; break;
        case ScriptAction::Background:
        case ScriptAction::Foreground:
        case ScriptAction::Quit: break;
    }
    return line;
}

}  // namespace platform
