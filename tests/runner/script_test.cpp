/*
 * Checks the text format that drives scripted runs, from parsing to playing. Small builders make
 * the expected events, and parse() feeds script text to Script::parse with the game's own host
 * callback names, so that results can be compared as whole lists. The tests cover accepted lines,
 * the expansion of taps into touches, sorting by frame, the exact error texts, and the way back
 * from events to text. The last one shows how ScriptPlayer hands the parsed events out frame by
 * frame.
 */
#include <gtest/gtest.h>

#include "app/SkyvaultEntry.h"
#include "platform/runner/Script.h"
#include "platform/runner/ScriptPlayer.h"

using platform::DesignPoint;
using platform::Key;
using platform::Script;
using platform::ScriptAction;
using platform::ScriptEvent;

namespace {

// Builds a touch event; the key, name and text keep their defaults. The same shape serves Down,
// Move, Up and Cancel, which differ only in the action.
ScriptEvent touch(int64_t frame, ScriptAction action, int id, double x, double y)
{
    ScriptEvent e;
    e.frame = frame;
    e.action = action;
    e.touchId = id;
    e.point = DesignPoint{x, y};
    return e;
}

// Builds events without a finger. The name is the host callback, while the text is its argument or
// the file of a screenshot or state, so file events pass an empty name.
ScriptEvent named(int64_t frame, ScriptAction action, std::string name = "", std::string text = "")
{
    ScriptEvent e;
    e.frame = frame;
    e.action = action;
    e.name = std::move(name);
    e.text = std::move(text);
    return e;
}

ScriptEvent key(int64_t frame, Key k)
{
    ScriptEvent e = named(frame, ScriptAction::Key);
    e.key = k;
    return e;
}

// For scripts that must be valid. A parse error is reported with its reason, and an empty list
// comes back, so the caller's comparison normally fails too. EXPECT is used because ASSERT cannot
// be used in a function that returns a value.
std::vector<ScriptEvent> parse(const std::string& text)
{
    std::string error;
    std::optional<Script> script = Script::parse(text, skyvaultHostNames(), error);
    EXPECT_TRUE(script) << error;
    return script ? script->events : std::vector<ScriptEvent>{};
}

TEST(Script, ReadsEveryEvent)
{
    // The text mixes in what hand-written files contain: comments, a blank line, a tab as
    // separator, a Windows line end, a path with a space, and a last line without a newline. Touch
    // lines still have to form valid sequences, here down, move, up for finger 0.
    const std::vector<ScriptEvent> events = parse(
        "# a comment line\n"
        "\n"
        "50 down 0 320 200   # trailing comment\n"
        "52 move 0 400.5 200\n"
        "55 up 0 400.5 200\n"
        "56 down 3 1 2\n"
        "57 cancel 3 1 2\n"
        "60 key back\n"
        "60 key left\n"
        "61\tkey enter\r\n"
        "62 key wheelup\n"
        "62 key wheeldown\n"
        "70 host PauseEngine\n"
        "75 host TakeSnapShot /tmp/thumb.png\n"
        "80 background\n"
        "90 foreground\n"
        "95 screenshot out dir/shot.png\n"
        "96 state s.json\n"
        "99 quit");
    const std::vector<ScriptEvent> expected = {
        touch(50, ScriptAction::Down, 0, 320, 200),
        touch(52, ScriptAction::Move, 0, 400.5, 200),
        touch(55, ScriptAction::Up, 0, 400.5, 200),
        touch(56, ScriptAction::Down, 3, 1, 2),
        touch(57, ScriptAction::Cancel, 3, 1, 2),
        key(60, Key::Back),
        key(60, Key::Left),
        key(61, Key::Enter),
        key(62, Key::WheelUp),
        key(62, Key::WheelDown),
        named(70, ScriptAction::Host, "PauseEngine"),
        named(75, ScriptAction::Host, "TakeSnapShot", "/tmp/thumb.png"),
        named(80, ScriptAction::Background),
        named(90, ScriptAction::Foreground),
        named(95, ScriptAction::Screenshot, "", "out dir/shot.png"),
        named(96, ScriptAction::State, "", "s.json"),
        named(99, ScriptAction::Quit),
    };
    EXPECT_EQ(events, expected);
}

TEST(Script, TapsBecomeDownsAndUpsOnFreeIds)
{
    // A held finger keeps id 0, so the two-finger tap takes 1 and 2; its fingers lift first
    // thing in the next frame, before that frame's own lines.
    const std::vector<ScriptEvent> events = parse(
        "30 down 0 10 10\n"
        "40 tap 100 300 540 300\n"
        "41 up 0 10 10\n"
        "41 tap 7 8\n");
    // Traced: the tap at 40 takes ids 1 and 2, and both lift at 41 before the scripted up of
    // finger 0. That up frees id 0, so the tap on the next line can take it, and its own lift
    // falls in frame 42, after the script's last line.
    const std::vector<ScriptEvent> expected = {
        touch(30, ScriptAction::Down, 0, 10, 10),   touch(40, ScriptAction::Down, 1, 100, 300),
        touch(40, ScriptAction::Down, 2, 540, 300), touch(41, ScriptAction::Up, 1, 100, 300),
        touch(41, ScriptAction::Up, 2, 540, 300),   touch(41, ScriptAction::Up, 0, 10, 10),
        touch(41, ScriptAction::Down, 0, 7, 8),     touch(42, ScriptAction::Up, 0, 7, 8),
    };
    EXPECT_EQ(events, expected);
}

TEST(Script, LinesOutOfFrameOrderAreSortedKeepingFileOrderWithinAFrame)
{
    // The order within a frame matters because events act in sequence: right stays before enter in
    // frame 20, and left before quit in frame 10, just as they stand in the text.
    const std::vector<ScriptEvent> events = parse("20 key right\n10 key left\n20 key enter\n10 quit\n");
    const std::vector<ScriptEvent> expected = {key(10, Key::Left), named(10, ScriptAction::Quit), key(20, Key::Right),
                                               key(20, Key::Enter)};
    EXPECT_EQ(events, expected);
}

TEST(Script, MalformedLinesNameTheLineAndTheReason)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"10", "script:1: expected FRAME EVENT"},
        {"\n\nx tap 1 2", "script:3: bad frame 'x'"},
        {"-1 quit", "script:1: bad frame '-1'"},
        {"10 jump", "script:1: unknown event 'jump'"},
        {"10 tap", "script:1: tap needs X Y for each finger"},
        {"10 tap 1 2 3", "script:1: tap needs X Y for each finger"},
        {"10 tap 1 y", "script:1: bad number 'y'"},
        {"10 tap 1 inf", "script:1: bad number 'inf'"},
        {"10 down 0 1", "script:1: down needs ID X Y"},
        {"10 down -1 1 2", "script:1: bad touch id '-1' (0 to 31)"},
        {"10 down 32 1 2", "script:1: bad touch id '32' (0 to 31)"},
        {"10 move 0 1 2", "script:1: touch 0 is not down"},
        {"10 down 0 1 2\n11 down 0 1 2", "script:2: touch 0 is already down"},
        {"10 down 0 1 2\n11 up 0 1 2\n12 up 0 1 2", "script:3: touch 0 is not down"},
        {"10 tap 1 2\n10 down 0 5 5", "script:2: touch 0 is held by a tap until the next frame"},
        {"10 tap 1 2\n10 up 0 1 2", "script:2: touch 0 is held by a tap until the next frame"},
        {"10 tap 0 2\n11 tap 0 2\n11 move 0 3 4", "script:3: touch 0 is held by a tap until the next frame"},
        {"10 key", "script:1: key needs one of back, left, right, pause, enter, wheelup, wheeldown"},
        {"10 key up", "script:1: unknown key 'up'"},
        {"10 host", "script:1: host needs a callback name"},
        {"10 host Explode", "script:1: unknown host callback 'Explode'"},
        {"10 host TakeSnapShot", "script:1: TakeSnapShot needs an argument"},
        {"10 host ADEnable now", "script:1: ADEnable takes no argument"},
        {"10 screenshot", "script:1: screenshot needs a file"},
        {"10 state   # no file", "script:1: state needs a file"},
        {"10 quit now", "script:1: quit takes no arguments"},
        {"10 background 1", "script:1: background takes no arguments"},
    };
    for (const Case& c : cases) {
        std::string error;
        // One bad line rejects the whole script: nothing is returned, and the reason is left in
        // the error text.
        EXPECT_FALSE(Script::parse(c.text, skyvaultHostNames(), error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// A huge line or word is never echoed whole: the reason stays one short line.
TEST(Script, HugeLinesAndWordsAreNotEchoed)
{
    // At 100 characters the word is well past the 40 that an error message quotes; the message
    // gives the full length instead of the rest.
    const std::string word(100, 'z');
    // The long line is 10 << 20 = 10485760 letters plus the 14 characters of "10 screenshot ",
    // which makes the 10485774 in the message. The expected text has to change along with the
    // command in front.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"10 " + word, "script:1: unknown event '" + std::string(40, 'z') + "...' (100 characters)"},
        {"\n10 tap 1 " + word, "script:2: bad number '" + std::string(40, 'z') + "...' (100 characters)"},
        {"10 screenshot " + std::string(10 << 20, 'a'), "script:1: line of 10485774 characters, longer than 8192"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, skyvaultHostNames(), error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // A comment of the same size is accepted, so the limit of 8192 does not count what follows the
    // #.
    EXPECT_TRUE(Script::parse("10 quit # " + std::string(10 << 20, 'c'), skyvaultHostNames(), error)) << error;
}

TEST(Script, FormattedEventsReadBackUnchanged)
{
    // The coordinates are chosen to lose something if printed too short: 0.1 + 0.2 needs 17
    // significant digits, a third never ends, and 1e-7 is tiny. The list must also be a valid
    // script, with each finger down before it moves or lifts, or parsing it back would be refused.
    const std::vector<ScriptEvent> events = {
        touch(0, ScriptAction::Down, 0, 0.1 + 0.2, 1.0 / 3.0),
        touch(1, ScriptAction::Move, 0, 1e-7, 959.99999999),
        touch(2, ScriptAction::Cancel, 0, -4, 1234.5),
        touch(3, ScriptAction::Down, 5, 640, 960),
        touch(3, ScriptAction::Up, 5, 640, 960),
        key(4, Key::Pause),
        named(5, ScriptAction::Host, "ADWatchFinish"),
        named(5, ScriptAction::Host, "TakeSnapShot", "/a b.png"),
        named(6, ScriptAction::Background),
        named(7, ScriptAction::Foreground),
        named(8, ScriptAction::Screenshot, "", "x.png"),
        named(8, ScriptAction::State, "", "y.json"),
        named(9, ScriptAction::Quit),
    };
    std::string text;
    for (const ScriptEvent& e : events) text += Script::format(e) + "\n";
    // Equality is exact, with no tolerance for the numbers; a recording is only worth replaying if
    // its touches come back unchanged.
    EXPECT_EQ(parse(text), events) << text;
}

TEST(ScriptPlayer, HandsOutEachFrameOnce)
{
    std::string error;
    // The script is dereferenced unchecked, so its text must stay valid.
    platform::ScriptPlayer player(
        *Script::parse("1 key left\n3 key right\n3 quit\n5 key enter\n", skyvaultHostNames(), error));
    EXPECT_TRUE(player.take(0).empty());
    EXPECT_EQ(player.take(1), (std::vector<ScriptEvent>{key(1, Key::Left)}));
    // Frame 2 is never asked for and had no events. Both events of frame 3 come out in one call,
    // in file order.
    EXPECT_EQ(player.take(3), (std::vector<ScriptEvent>{key(3, Key::Right), named(3, ScriptAction::Quit)}));
    EXPECT_EQ(player.remaining(), 1u);
    // Asking for frame 6 drops the enter key of frame 5 instead of delivering it late, and
    // remaining() falls from 1 to 0. A caller must therefore ask for each frame in turn or lose
    // events.
    EXPECT_TRUE(player.take(6).empty());  // frame 5 was skipped
    EXPECT_EQ(player.remaining(), 0u);
}

}  // namespace
