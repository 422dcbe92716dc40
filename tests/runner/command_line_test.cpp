/*
 * Checks how a command line becomes an action (run, help, version or error) plus the options or
 * the error text that go with it. A small splitter turns one readable string into the argument
 * list that the parser takes, so each case reads like a typed command. The tests go from no
 * arguments, through a line with many options and the early exits, to a table of refused inputs.
 * Nothing is shared between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/runner/CommandLine.h"

using platform::CommandLine;

namespace {

// Splits on spaces alone, with no quoting, so an argument that is empty or holds a space cannot be
// written this way.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        // Two spaces in a row, or one at either end, give end == start and add no empty word.
        if (end > start) out.push_back(line.substr(start, end - start));
        // Steps over the space. For "--lang 8" start goes 0, 7, 9, and 9 is past the length of 8,
        // which ends the loop.
        start = end + 1;
    }
    return out;
}

TEST(CommandLine, DefaultsWithNoArguments)
{
    const CommandLine c = CommandLine::parse({});
    ASSERT_EQ(c.action, CommandLine::Action::Run);
    EXPECT_FALSE(c.options.headless);
    EXPECT_EQ(c.options.frames, 600);
    EXPECT_FALSE(c.options.seed);
    EXPECT_FALSE(c.options.clock);
    EXPECT_FALSE(c.options.windowWidth);
    EXPECT_FALSE(c.options.language);
    EXPECT_FALSE(c.options.recordVideo);
    EXPECT_TRUE(c.options.contentDirs.empty());
}

TEST(CommandLine, EveryOptionIsRead)
{
    // --content refuses a folder that does not exist, so real test folders are named here. Their
    // path must hold no space, or words() would cut it in two.
    const std::string data = SKYVAULT_TEST_DATA;
    const CommandLine c = CommandLine::parse(
        words("--headless --frames 120 --seed 42 --clock 1700000000.5 --window 320x480 --data-dir /tmp/d --content " +
              data + " --content " + data +
              "/plist --lang 8 --script s.txt --screenshot 60:a.png --screenshot 0:b.png --log l.txt"
              " --audio-log a.txt --state s.json --record r.txt --autoplay --player human --monkey --autohost"
              " --record-video"));
    ASSERT_EQ(c.action, CommandLine::Action::Run) << c.error;
    const platform::RunOptions& o = c.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 42u);
    // Exact comparison works because a double holds .5 without rounding.
    EXPECT_EQ(o.clock, 1700000000.5);
    EXPECT_EQ(o.windowWidth, 320);
    EXPECT_EQ(o.windowHeight, 480);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDirs, (std::vector<std::string>{data, data + "/plist"}));
    EXPECT_EQ(o.language, 8);
    EXPECT_EQ(o.scriptFile, "s.txt");
    // Requests keep the order they were given in, so frame 60 stays ahead of frame 0.
    EXPECT_EQ(o.screenshots, (std::vector<platform::ScreenshotRequest>{{60, "a.png"}, {0, "b.png"}}));
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.audioLogFile, "a.txt");
    EXPECT_EQ(o.stateFile, "s.json");
    EXPECT_EQ(o.recordFile, "r.txt");
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.player, "human");
    EXPECT_TRUE(o.monkey);
    EXPECT_TRUE(o.autohost);
    EXPECT_TRUE(o.recordVideo);
    // The largest screens, either way up, are still windows.
    EXPECT_EQ(CommandLine::parse(words("--window 4320x7680")).action, CommandLine::Action::Run);
    // A side of 8192 passes here, yet 8192x8192 is refused below: the two sides are judged
    // together, not only one by one.
    EXPECT_EQ(CommandLine::parse(words("--window 8192x4320")).action, CommandLine::Action::Run);
}

TEST(CommandLine, HelpAndVersionWinOverWhatFollows)
{
    // "--frames x" alone would be an error, so this shows that parsing stops at --help.
    EXPECT_EQ(CommandLine::parse(words("--headless --help --frames x")).action, CommandLine::Action::Help);
    EXPECT_EQ(CommandLine::parse(words("--version --bogus")).action, CommandLine::Action::Version);
    EXPECT_NE(CommandLine::usage("skyvault").find("--screenshot FRAME:FILE"), std::string::npos);
    EXPECT_NE(CommandLine::usage("skyvault").find("--player MODEL"), std::string::npos);
}

TEST(CommandLine, BadArgumentsGiveOneLineReasons)
{
    struct Case {
        const char* args;
        const char* reason;
    };
    // Each reason is only the start of the expected message, so a case may leave out the hint in
    // brackets.
    const Case cases[] = {
        {"--frames", "--frames needs a value"},
        {"--frames -1", "bad value for --frames: '-1' (a whole number of frames)"},
        {"--frames 12x", "bad value for --frames: '12x'"},
        {"--frames 99999999999999999999", "bad value for --frames"},
        {"--seed -3", "bad value for --seed: '-3'"},
        {"--clock nan", "bad value for --clock: 'nan'"},
        {"--clock -5", "bad value for --clock: '-5'"},
        {"--clock 1e300", "bad value for --clock: '1e300'"},
        {"--window 640", "bad value for --window: '640' (WIDTHxHEIGHT in pixels"},
        {"--window 0x960", "bad value for --window: '0x960'"},
        {"--window 640x-1", "bad value for --window"},
        {"--window 99999x960", "bad value for --window"},
        {"--window 16384x16384", "bad value for --window"},
        {"--window 8192x8192", "bad value for --window"},
        {"--lang ko", "bad value for --lang: 'ko'"},
        {"--screenshot 60", "bad value for --screenshot: '60' (FRAME:FILE)"},
        {"--screenshot 60:", "bad value for --screenshot: '60:'"},
        {"--screenshot x:a.png", "bad value for --screenshot"},
        {"--content /no/such/folder", "--content /no/such/folder: no such directory"},
        {"--player", "--player needs a value"},
        {"--fps 30", "unknown option --fps"},
        {"-h", "unexpected argument '-h'"},
        {"--headless extra", "unexpected argument 'extra'"},
    };
    for (const Case& c : cases) {
        const CommandLine result = CommandLine::parse(words(c.args));
        EXPECT_EQ(result.action, CommandLine::Action::Error) << c.args;
        // rfind with position 0 can match only at the very start, so 0 means the message begins
        // with the reason.
        EXPECT_EQ(result.error.rfind(c.reason, 0), 0u) << c.args << " -> " << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << c.args;
    }
    // Built as a list because words() never yields an empty argument. Here the whole message must
    // match.
    EXPECT_EQ(CommandLine::parse({"--state", ""}).error, "--state needs a non-empty value");
}

}  // namespace
