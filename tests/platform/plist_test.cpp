/*
 * Checks that property lists survive reading and writing, in memory, through files and in exchange
 * with Python's plistlib. sampleTree supplies one tree full of awkward values, which is
 * serialized, parsed and compared as a whole, with key order checked too. Other cases parse
 * hand-made or damaged XML and count log lines, since a refused document must return nothing and
 * log exactly once. PlistFileTest adds a scratch folder for the cases that write files or look
 * them up through the director's search paths.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "harness/ScratchDir.h"
#include "platform/core/Log.h"
#include "platform/director/Director.h"
#include "platform/files/Resources.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Plist.h"

using namespace platform;

namespace {

// Ends in a slash because file names are appended to it directly.
const std::string kFixtures = std::string(SKYVAULT_TEST_DATA) + "/plist/";

class PlistFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = scratch_.path();
        // A fatal failure in SetUp keeps the test body from running, so no case writes to a path
        // built from an empty folder name.
        ASSERT_FALSE(dir_.empty());
    }

    ScratchDir scratch_{"plist"};
    std::string dir_;
};

// Collects the values most likely to be damaged on the way: markup characters, outer whitespace,
// an empty string, multi-byte UTF-8, integer limits, reals and empty containers. The Python case
// spells out this tree's keys and several of its values, so a change here needs one there.
PlistValue sampleTree()
{
    PlistDict inner;
    // Put in reverse alphabetical order, so a writer or reader that sorts its keys is caught.
    inner.set("zeta", "last key first");
    inner.set("alpha", int64_t{-5});
    PlistDict root;
    root.set("Info0", "MNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{");
    root.set("digits", "0;1;2-3");
    root.set("escaped", "a<b>&\"c'd");
    root.set("whitespace", "  \t lead and trail \n");
    root.set("empty", "");
    root.set("korean", "\xed\x95\x9c\xea\xb8\x80");
    root.set("max", std::numeric_limits<int64_t>::max());
    // The lowest value has no positive counterpart in 64 bits, so reading the digits first and
    // negating afterwards would overflow.
    root.set("min", std::numeric_limits<int64_t>::min());
    root.set("tenth", 0.1);
    root.set("huge", 1e300);
    root.set("yes", true);
    root.set("no", false);
    root.set("list", PlistArray{int64_t{1}, "two", 3.25, PlistValue(inner), PlistArray{}});
    root.set("nested", inner);
    root.set("emptyDict", PlistDict{});
    return root;
}

// Tries the import itself, because the exit status then covers both a missing interpreter and a
// missing module. Its output is discarded.
bool havePython()
{
    return std::system("python3 -c 'import plistlib' >/dev/null 2>&1") == 0;
}

// Returns everything the command prints to standard output, read in blocks until the pipe ends.
// The exit status is ignored: a command that fails shows up as text that doesn't match, and a pipe
// that can't be opened gives an empty string.
std::string runAndCapture(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

}  // namespace

TEST(Plist, SerializeThenParseGivesTheSameTree)
{
    PlistValue original = sampleTree();
    std::optional<PlistValue> back = parsePlist(serializePlist(original));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, original);
    // Compares the keys as a list, so their order counts whatever the comparison of whole trees
    // makes of it.
    EXPECT_EQ(back->dict()->keys(), original.dict()->keys());
}

TEST(Plist, OutputHasTheStandardHeader)
{
    std::string xml = serializePlist(PlistDict{});
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
    EXPECT_NE(xml.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
              std::string::npos);
    EXPECT_NE(xml.find("<plist version=\"1.0\">"), std::string::npos);
}

TEST(Plist, ReadsAFileWrittenByPythonInFileOrder)
{
    std::optional<PlistValue> root = readPlistFile(kFixtures + "python_written.plist");
    ASSERT_TRUE(root && root->isDict());
    const PlistDict& dict = *root->dict();
    EXPECT_EQ(dict.keys(),
              (std::vector<std::string>{"Info0", "count", "ratio", "on", "off", "list", "empty", "spaces", "amp"}));
    EXPECT_EQ(dict.find("Info0")->asString(), "Mq[zX");
    EXPECT_EQ(dict.find("count")->asInteger(), 42);
    EXPECT_EQ(dict.find("ratio")->asReal(), 0.5);
    EXPECT_EQ(*dict.find("on"), PlistValue(true));
    EXPECT_EQ(*dict.find("off"), PlistValue(false));
    EXPECT_EQ(*dict.find("empty"), PlistValue(""));
    // Spaces are content inside a string element, so a parser that trims or drops blank text fails
    // here.
    EXPECT_EQ(*dict.find("spaces"), PlistValue("  "));
    EXPECT_EQ(*dict.find("amp"), PlistValue("a<b>&\"c'"));
    const PlistArray& list = *dict.find("list")->array();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].dict()->find("nested")->asString(), "yes");
}

// Shows what a reader must drop without losing its place. The data and date elements go together
// with their keys, "orphan" goes because another key follows it instead of a value, and the final
// integer goes because it has no key. Inside the array only the string survives, and the spaces
// around the 7 are ignored.
TEST(Plist, UnknownElementsAreSkippedWithTheirKeys)
{
    std::optional<PlistValue> root = parsePlist(
        "<plist version=\"1.0\"><dict>"
        "<key>blob</key><data>AAAA</data>"
        "<key>when</key><date>2020-01-01T00:00:00Z</date>"
        "<key>kept</key><integer> 7 </integer>"
        "<key>orphan</key>"
        "<key>list</key><array><foo/><string>x</string><uid>1</uid></array>"
        "<integer>9</integer>"
        "</dict></plist>");
    ASSERT_TRUE(root);
    const PlistDict& dict = *root->dict();
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"kept", "list"}));
    EXPECT_EQ(dict.find("kept")->asInteger(), 7);
    EXPECT_EQ(*dict.find("list"), PlistValue(PlistArray{"x"}));
}

TEST(Plist, DictSetReplacesInPlaceAndRemoveDrops)
{
    PlistDict dict;
    dict.set("b", 1);
    dict.set("a", 2);
    dict.set("b", "three");
    // Setting "b" a second time changes its value but keeps its first place, so the order is still
    // b, a.
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(dict.find("b")->asString(), "three");
    EXPECT_TRUE(dict.remove("b"));
    EXPECT_FALSE(dict.remove("b"));
    EXPECT_FALSE(dict.contains("b"));
    EXPECT_EQ(dict.size(), 1u);
}

// The fallbacks are 5 and "fallback", which tells a failed conversion from a real zero. Text is
// read up to the first character that doesn't fit, so "12ab" gives 12 and "garbage" gives 0, not
// 5. Reals are cut towards zero, and values too large stop at the integer limit. A boolean is 1 as
// a number but has no text, and an array takes the fallback throughout.
TEST(Plist, ConversionsFollowCRules)
{
    struct Case {
        PlistValue value;
        int64_t integer;
        double real;
        std::string text;
    };
    const Case cases[] = {
        {PlistValue("12ab"), 12, 12, "12ab"},
        {PlistValue("garbage"), 0, 0, "garbage"},
        {PlistValue(" -7"), -7, -7, " -7"},
        {PlistValue("99999999999999999999"), std::numeric_limits<int64_t>::max(), 1e20, "99999999999999999999"},
        {PlistValue(3.9), 3, 3.9, "3.9"},
        {PlistValue(1e30), std::numeric_limits<int64_t>::max(), 1e30, "1e+30"},
        {PlistValue(int64_t{-4}), -4, -4, "-4"},
        {PlistValue(true), 1, 1, "fallback"},
        {PlistValue(PlistArray{}), 5, 5, "fallback"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.asInteger(5), c.integer);
        EXPECT_DOUBLE_EQ(c.value.asReal(5), c.real);
        EXPECT_EQ(c.value.asString("fallback"), c.text);
    }
}

TEST(Plist, DamagedDocumentsAreRefusedWithOneLogLine)
{
    std::string deep = "<plist>";
    // The nesting is deep enough to exhaust the stack of a parser that recurses without a limit.
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    // The binary case passes its length of 12 because it contains a zero byte, at which a plain C
    // string would end after 8 characters. The "wrong root" case is well-formed XML and is refused
    // only because no plist element encloses the dictionary.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not xml", "this is not a plist"},
        {"binary", std::string("bplist00\0\x01\xff\xfe", 12)},
        {"truncated", *readFile(kFixtures + "truncated.plist")},
        {"wrong root", "<?xml version=\"1.0\"?><dict><key>a</key><string>b</string></dict>"},
        {"unclosed nesting", deep},
    };
    for (const auto& [name, xml] : cases) {
        SCOPED_TRACE(name);
        // A new capture for each case starts its count at zero.
        LogCapture log;
        EXPECT_FALSE(parsePlist(xml, "damaged.plist"));
        // Must be fatal, since the next line reads the first entry and there may be none.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].rfind("damaged.plist: not a property list", 0), 0u);
    }
}

TEST(Plist, DeepButClosedNestingIsRefusedAndHugeStringsAreRead)
{
    std::string deep = "<plist>";
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    // Every array is closed this time, so the document is well formed and its depth alone is the
    // reason to refuse it.
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    deep += "</plist>";
    LogCapture log;
    EXPECT_FALSE(parsePlist(deep));
    EXPECT_EQ(log.lines().size(), 1u);

    // Eight mebibytes in a single string: the limit applies to depth, not to the length of a text.
    std::string big(8 << 20, 'x');
    std::optional<PlistValue> root = parsePlist(serializePlist(PlistArray{big}));
    ASSERT_TRUE(root);
    EXPECT_EQ((*root->array())[0].string()->size(), big.size());
}

TEST_F(PlistFileTest, WriteThenReadAFile)
{
    ASSERT_TRUE(writePlistFile(dir_ + "GameData.plist", sampleTree()));
    std::optional<PlistValue> back = readPlistFile(dir_ + "GameData.plist");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, sampleTree());
}

TEST_F(PlistFileTest, MissingFileGivesNulloptAndOneLogLine)
{
    LogCapture log;
    EXPECT_FALSE(readPlistFile(dir_ + "absent.plist"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("absent.plist"));
}

TEST_F(PlistFileTest, ResourcesAreReadByBareName)
{
    Director::get().reset();
    Resources& resources = Director::get().resources();
    // The director outlives the single case, so the earlier search paths are kept and put back at
    // the end.
    std::vector<std::string> previous = resources.searchPaths();
    // The scratch folder is first and empty, so the fixture is found only if the search goes on to
    // the second folder. "Animations.plist" is in neither, which gives the one log line.
    resources.setSearchPaths({dir_, kFixtures});
    std::optional<PlistValue> root = readPlistResource("python_written.plist");
    ASSERT_TRUE(root && root->isDict());
    EXPECT_EQ(root->dict()->find("count")->asInteger(), 42);
    LogCapture log;
    EXPECT_FALSE(readPlistResource("Animations.plist"));
    EXPECT_EQ(log.lines().size(), 1u);
    resources.setSearchPaths(previous);
}

TEST_F(PlistFileTest, PythonReadsOurOutputAndWeReadPythons)
{
    if (!havePython()) GTEST_SKIP() << "python3 is not installed";
    const std::string ours = dir_ + "ours.plist";
    ASSERT_TRUE(writePlistFile(ours, sampleTree()));
    // Python prints the keys in file order and uses repr for texts, so whitespace and quotes are
    // visible in the comparison. The path travels as an argument, which keeps it out of the Python
    // source.
    std::string seen = runAndCapture(
        "python3 -c \"import plistlib,sys; d=plistlib.load(open(sys.argv[1],'rb')); "
        "print(list(d)); print(repr(d['escaped']), repr(d['whitespace']), repr(d['korean']), "
        "d['max'], d['min'], repr(d['tenth']), d['yes'], d['no'], d['list'][3]['alpha'])\" '" +
        ours + "'");
    EXPECT_EQ(seen,
              "['Info0', 'digits', 'escaped', 'whitespace', 'empty', 'korean', 'max', 'min', 'tenth', "
              "'huge', 'yes', 'no', 'list', 'nested', 'emptyDict']\n"
              "'a<b>&\"c\\'d' '  \\t lead and trail \\n' '\xed\x95\x9c\xea\xb8\x80' "
              "9223372036854775807 -9223372036854775808 0.1 True False -5\n");

    const std::string theirs = dir_ + "theirs.plist";
    // Without sort_keys=False plistlib would write the keys alphabetically. The result of the
    // command isn't checked, because a failure surfaces when the file is read.
    std::system(("python3 -c \"import plistlib,sys; plistlib.dump({'b': 'x&y', 'a': [1, 2.5, True], "
                 "'c': {'d': ''}}, open(sys.argv[1],'wb'), sort_keys=False)\" '" +
                 theirs + "'")
                    .c_str());
    std::optional<PlistValue> back = readPlistFile(theirs);
    ASSERT_TRUE(back);
    PlistDict nested;
    nested.set("d", "");
    PlistDict expected;
    expected.set("b", "x&y");
    // The three entries are of different kinds: an integer, a real and a boolean must not turn
    // into one another.
    expected.set("a", PlistArray{int64_t{1}, 2.5, true});
    expected.set("c", nested);
    EXPECT_EQ(*back, PlistValue(expected));
}
