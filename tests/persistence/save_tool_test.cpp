// The save tool: dump, write from name=value lines, and check of a whole data directory.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <sstream>

#include "engine/disk_files.h"
#include "persistence/save_store.h"
#include "persistence/save_tool.h"
#include "stream_bytes.h"
#include "temp_dir.h"

using namespace persistence;
using testing_streams::readFile;
using testing_streams::TempDir;

namespace {

// The exit code and the full text of both output streams of one run, so a test can compare
// messages exactly.
struct ToolRun {
    int code;
    std::string out, err;
};

// Calls saveTool in this process with string streams in place of the standard ones. The arguments
// start at "save", with no program name before it, and a command that reads its input meets the
// end at once when none is given.
ToolRun tool(std::vector<std::string> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    int code = saveTool(args, in, out, err);
    return {code, out.str(), err.str()};
}

TEST(SaveTool, WriteThenDumpShowsEveryMemberInRoundTripForm) {
    TempDir dir;
    const std::string file = dir.file("/SaveVXScene.dat");
    // The lines come in another order than the record's, with a comment and a blank line between
    // them, and most members are left out: those keep their defaults. In the C++ literal \\t
    // reaches the tool as a backslash and a t, which it turns into a tab; é goes in as it stands.
    ToolRun w =
        tool({"save", "write", "SaveScene", file},
             "sceneName=Winter\\tTerror\\\\land é\n# a comment\n\nBOMTimer=0.1\nwaveScore=-2147483648\n"
             "WTLPlay=true\nhuntingMode5Active=true\n");
    ASSERT_EQ(w.code, 0) << w.err;
    // The file is decoded directly, not through the dump, so a mistake made alike in writing and
    // dumping cannot hide.
    auto record = decodeRecord<SaveScene>(readFile(file));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sceneName, "Winter\tTerror\\land é");
    EXPECT_EQ(record->BOMTimer, 0.1f);
    // The text names count from one and the array from zero: huntingMode5Active is element 4.
    EXPECT_TRUE(record->huntingModeActive[4]);

    ToolRun d = tool({"save", "dump", file});
    ASSERT_EQ(d.code, 0) << d.err;
    // The dump follows the record's own order, not that of the input, and includes members never
    // given. BOMTimer is a float and prints as 0.1, the short form that reads back to the same
    // float.
    EXPECT_EQ(d.out, "class=SaveScene\n"
                     "sceneName=Winter\\tTerror\\\\land é\n"
                     "waveScore=-2147483648\n"
                     "mob1Score=0\nmob2Score=0\nmob3Score=0\nmob4Score=0\nmob5Score=0\n"
                     "RTTScore=0\nBOMScore=0\n"
                     "huntingModeUnlocked=false\n"
                     "huntingMode1Active=false\nhuntingMode2Active=false\nhuntingMode3Active=false\n"
                     "huntingMode4Active=false\nhuntingMode5Active=true\n"
                     "WTLPlay=true\n"
                     "BOMTimer=0.1\n");

    // The dump's lines write the same file again.
    std::string lines = d.out.substr(d.out.find('\n') + 1);
    const std::string copy = dir.file("/copy.dat");
    // The class= line was cut off because the class is given as an argument here. Equal bytes show
    // that the dump loses nothing.
    ASSERT_EQ(tool({"save", "write", "SaveScene", copy}, lines).code, 0);
    EXPECT_EQ(readFile(copy), readFile(file));
}

TEST(SaveTool, ValuesPrintAndParseExactly) {
    // The alternative held in value decides the type the text is parsed as: 0.1 is tested as a
    // double, -0.0f as a float.
    struct Case {
        FieldValue value;
        const char* text;
    };
    // A null string and a string that reads "<null>" must stay apart, so the second has its first
    // character escaped as \x3c. The float 16777216 prints in plain digits, while the double 1e300
    // takes an exponent.
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {-0.0f, "-0"},
        {16777216.0f, "16777216"},
        {0.1, "0.1"},
        {1e300, "1e+300"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::optional<std::string>{}, "<null>"},
        {std::optional<std::string>{"<null>"}, "\\x3cnull>"},
        {std::optional<std::string>{"a\nb\x01"}, "a\\nb\\x01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatFieldValue(c.value), c.text);
        auto back = parseFieldValue(fieldTypeOf(c.value), c.text);
        ASSERT_TRUE(back) << c.text;
        // Texts are compared, not values, because NaN is not equal to itself.
        EXPECT_EQ(formatFieldValue(*back), c.text);
    }
    // -0.0 == 0.0 holds, so only the sign bit tells whether the minus survived parsing.
    EXPECT_TRUE(std::signbit(std::get<float>(*parseFieldValue(FieldType::Single, "-0"))));
}

TEST(SaveTool, BadInputNamesTheLineExitsWithTwoAndWritesNothing) {
    struct Case {
        const char* cls;
        const char* input;
        const char* message;
    };
    // Some values sit just outside a type: 2147483648 is one more than an Int32 holds, and 1e400
    // is beyond a double. The escapes in \xff\xfeTown are well formed, so that line parses, but
    // the bytes they give are not UTF-8 and the finished record fails to read back.
    const Case cases[] = {
        {"SaveData", "goldScore=3\nsilver=4\n", "line 2 (silver=4): SaveData has no member silver"},
        {"SaveData", "goldScore=lots\n", "line 1 (goldScore=lots): bad Int32 value for goldScore"},
        {"SaveData", "goldScore=2147483648\n", "line 1"},
        {"SaveData", "currentGold=1e400\n", "bad Double value for currentGold"},
        {"SaveData", "ratingRewardCollected=yes\n", "bad Boolean value"},
        {"SaveData", "goldScore=1\ngoldScore=2\n", "line 2 (goldScore=2): goldScore is given twice"},
        {"SaveData", "just text\n", "line 1 (just text): expected name=value"},
        {"SaveScene", "sceneName=bad\\q\n", "bad String value"},
        {"SaveGold", "", "SaveGold is not a save record class"},
        // What the input holds is shown escaped: it never steers the terminal.
        {"SaveData", "\x1b]0;owned\x07=1\n", "line 1 (\\x1b]0;owned\\x07=1): SaveData has no member \\x1b]0;owned\\x07"},
        // What the game would set aside is refused: it reads the record back as the game does.
        {"SaveScene", "sceneName=\\xff\\xfeTown\n", "the game could not read this record"},
    };
    TempDir dir;
    // All cases share this path, so a file left by one would also fail the existence check of
    // those after it.
    const std::string file = dir.file("/out.dat");
    for (const auto& c : cases) {
        ToolRun r = tool({"save", "write", c.cls, file}, c.input);
        EXPECT_EQ(r.code, 2) << c.input;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(file)) << c.input;
    }
}

TEST(SaveTool, CheckReportsEveryFileOfTheGame) {
    TempDir dir;
    engine::DiskFiles files(dir.path());
    engine::Log log;
    ASSERT_TRUE(saveRecord(files, log, SaveData{}));
    ASSERT_TRUE(saveRecord(files, log, SaveWeapon{}));
    // Saves may still be queued when saveRecord returns; the check reads the disk, so the queue
    // has to be emptied first.
    ASSERT_TRUE(files.drainWrites());
    ToolRun ok = tool({"save", "check", dir.path().string()});
    // Missing files do not make the check fail: only two were saved here.
    EXPECT_EQ(ok.code, 0);
    EXPECT_NE(ok.out.find("/SaveVX.dat: ok (SaveData)\n"), std::string::npos) << ok.out;
    EXPECT_NE(ok.out.find("/SaveVXSeasonal.dat: missing\n"), std::string::npos) << ok.out;
    // One line per file, present or missing. Nothing has been set aside yet, so no further lines
    // add to the 22.
    EXPECT_EQ(std::count(ok.out.begin(), ok.out.end(), '\n'), 22);

    // This copy is a sound SaveData stream under another record's name, so it is the class inside
    // that fails, not the decoding.
    std::filesystem::copy_file(dir.file("/SaveVX.dat"), dir.file("/SaveVXLeader.dat"));
    std::ofstream(dir.file("/SaveVXScene.dat")) << "garbage";
    ToolRun bad = tool({"save", "check", dir.path().string()});
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find("/SaveVXScene.dat: unreadable: not a save stream"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find("/SaveVXLeader.dat: unreadable: the stream holds SaveData, not SaveLeaders"),
              std::string::npos)
        << bad.out;
    EXPECT_TRUE(std::filesystem::exists(dir.file("/SaveVXScene.dat"))) << "check moves nothing";

    std::filesystem::rename(dir.file("/SaveVXScene.dat"), dir.file("/SaveVXScene.dat.unreadable"));
    // Number 12 is created before 3, and sorted as text it would also come first; the report must
    // order the copies by number. The missing 2 is no obstacle.
    std::ofstream(dir.file("/SaveVXScene.dat.unreadable.12")) << "x";
    std::ofstream(dir.file("/SaveVXScene.dat.unreadable.3")) << "x";
    std::ofstream(dir.file("/settings.txt.unreadable")) << "x";
    std::ofstream(dir.file("/SaveVXScene.dat.unreadable.old")) << "not one of the game's copies";
    std::filesystem::create_directory(dir.file("/SaveVXArmorer.dat"));
    ToolRun aside = tool({"save", "check", dir.path().string()});
    // The slash after the line break pins the start of the next path, so "missing" ends its line.
    EXPECT_NE(aside.out.find("/SaveVXScene.dat: missing\n/"), std::string::npos) << aside.out;
    EXPECT_NE(aside.out.find("/SaveVXArmorer.dat: unreadable: it is a directory, not a file\n"), std::string::npos)
        << aside.out;
    // Searched for as one block, so the order counts and no other line may stand between these.
    EXPECT_NE(aside.out.find("/SaveVXScene.dat.unreadable: set aside, not read by the game\n"
                             "/SaveVXScene.dat.unreadable.3: set aside, not read by the game\n"
                             "/SaveVXScene.dat.unreadable.12: set aside, not read by the game\n"
                             "/settings.txt.unreadable: set aside, not read by the game\n"),
              std::string::npos)
        << aside.out;
    EXPECT_EQ(aside.out.find(".old"), std::string::npos) << aside.out;

    for (const std::string& notADir : {dir.file("/nowhere"), dir.file("/SaveVX.dat")}) {
        ToolRun r = tool({"save", "check", notADir});
        // A path that is no data directory gives 2, while a directory with bad files in it gives
        // 1.
        EXPECT_EQ(r.code, 2) << notADir;
        EXPECT_NE(r.err.find(notADir), std::string::npos) << r.err;
    }
}

// Only regular files no larger than a save are read: anything else gets a message and a failure code.
TEST(SaveTool, DumpNamesWhatIsNotASaveFile) {
    TempDir dir;
    const std::string big = dir.file("/big.dat");
    std::ofstream(big) << "x";
    // The size grows without data being written, so the test stays quick.
    std::filesystem::resize_file(big, 3'000'000'000ull);
    struct Case {
        std::string path;
        const char* message;
    };
    // Reading /dev/zero never reaches an end, so the kind of file has to be judged before its
    // contents are read.
    const Case cases[] = {
        {dir.path().string(), "it is a directory, not a file"},
        {"/dev/zero", "it is a device, not a file"},
        {big, "it holds 3000000000 bytes, over the limit of 65536"},
    };
    for (const auto& c : cases) {
        ToolRun r = tool({"save", "dump", c.path});
        EXPECT_EQ(r.code, 1) << c.path;
        EXPECT_EQ(r.err, "save dump: " + c.path + " is not a save file: " + c.message + "\n");
    }
}

TEST(SaveTool, StandardInputIsReadNoFurtherThanASaveCanBe) {
    TempDir dir;
    const std::string file = dir.file("/SaveVXScene.dat");
    // The line is 10 + 65536 + 1 = 65547 bytes, just over the limit.
    ToolRun r = tool({"save", "write", "SaveScene", file}, "sceneName=" + std::string(kMaxSaveFileBytes, 'a') + "\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("standard input holds more than 65536 bytes"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SaveTool, WriteCreatesNoDirectoryAndWaitsForNoGame) {
    TempDir dir;
    const std::string deep = dir.file("/a/b/SaveVX.dat");
    ToolRun r = tool({"save", "write", "SaveData", deep}, "goldScore=3\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("there is no directory " + dir.file("/a/b")), std::string::npos) << r.err;
    // Not even the first missing level may be created.
    EXPECT_FALSE(std::filesystem::exists(dir.file("/a")));

    // A game holding the directory: the hand-written file would be overwritten under it.
    engine::DiskFiles game(dir.path());
    std::string note;
    // The claim is held by another object in this same process, and the tool has to notice it
    // there too.
    ASSERT_EQ(game.claim(note), engine::DiskFiles::Claim::Held);
    ToolRun busy = tool({"save", "write", "SaveData", dir.file("/SaveVX.dat")}, "goldScore=3\n");
    EXPECT_EQ(busy.code, 1);
    EXPECT_NE(busy.err.find("a game is playing with"), std::string::npos) << busy.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("/SaveVX.dat")));
    // Reading needs no lock.
    EXPECT_EQ(tool({"save", "check", dir.path().string()}).code, 0);
}

// NaN is written with the bits .NET writes for float.NaN and double.NaN.
TEST(SaveTool, NaNIsDotNetsNaN) {
    auto f = std::get<float>(*parseFieldValue(FieldType::Single, "NaN"));
    auto d = std::get<double>(*parseFieldValue(FieldType::Double, "NaN"));
    // Bits are compared because NaN equals nothing. Both patterns have the sign bit set.
    EXPECT_EQ(std::bit_cast<uint32_t>(f), 0xFFC00000u);
    EXPECT_EQ(std::bit_cast<uint64_t>(d), 0xFFF8000000000000ull);
}

TEST(SaveTool, UsageErrorsExitWithTwo) {
    // No command, a command without its path, and an unknown command.
    for (auto args :
         std::vector<std::vector<std::string>>{{"save"}, {"save", "dump"}, {"save", "frob", "x"}}) {
        ToolRun r = tool(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
    ToolRun missing = tool({"save", "dump", "/nonexistent/SaveVX.dat"});
    // A file that is not there gives 2, unlike the 1 for something present that is not a save
    // file.
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

} // namespace
