// Save files against the reference: for every record class, with edge and random values, our bytes
// equal what .NET's BinaryFormatter writes under Mono, Mono reads our files back to the same values,
// and we read Mono's files back to the same values. Mono runs once per direction for all records.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "interop/mono.h"
#include "interop/peer_reading.h"
#include "support/temp_dir.h"
#include "persistence/nrbf_reader.h"
#include "persistence/save_records.h"

namespace fs = std::filesystem;
using namespace persistence;

namespace {

// A file that can't be opened gives an empty vector, not an error, so callers tell a missing file
// by its emptiness. Binary mode keeps line-end bytes untouched.
std::vector<uint8_t> readBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Replaces what the path held. The stream closes on return, so the bytes are handed over before
// Mono is started on the file.
void writeBytes(const fs::path& p, const std::vector<uint8_t>& b) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

using interop::peerText;

// One record to check in each direction. `values` follows the order of `file->layout.members()`,
// and `file` is kept long after the loop that sets it, so the entries behind saveFiles() must live
// as long as the suite.
struct Case {
    const SaveFileInfo* file;
    std::vector<FieldValue> values;
    std::string name; // of the Mono-written file
};

// Values that a conversion or a comparison by == would blur. 0x7fa12345 has its quiet bit clear,
// so it is a signalling NaN, and 16777217 (2^24 + 1) has no float of its own and is stored as
// 16777216.
const std::vector<float> kFloats{std::numeric_limits<float>::quiet_NaN(),
                                 -0.0f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 FLT_MAX,
                                 -FLT_MAX,
                                 std::numeric_limits<float>::denorm_min(),
                                 FLT_MIN,
                                 0.1f,
                                 -1.5f,
                                 std::bit_cast<float>(0x7fa12345u), // a NaN with a payload
                                 16777217.0f};
// The 0xfff8... entry is a quiet NaN with the sign bit set and 0x123 as payload, so a reader that
// normalises NaNs shows up.
const std::vector<double> kDoubles{std::numeric_limits<double>::quiet_NaN(),
                                   -0.0,
                                   std::numeric_limits<double>::infinity(),
                                   -std::numeric_limits<double>::infinity(),
                                   DBL_MAX,
                                   -DBL_MAX,
                                   std::numeric_limits<double>::denorm_min(),
                                   DBL_MIN,
                                   0.1,
                                   999999995904.0,
                                   std::bit_cast<double>(0xfff8000000000123ull),
                                   1e300};
const std::vector<int32_t> kInts{INT32_MIN, INT32_MAX, -1, 0, 1, 20, 1 << 24};
// The number of entries also sets how many edge sets each record class gets. Null and "" must stay
// apart: peerText gives "-" and "s". The length prefix carries seven bits a byte, so it grows past
// 127 and again past 16383. The tab and line break are also the separators of the peer's text
// lines, which hex encoding keeps out of the way.
const std::vector<std::optional<std::string>> kStrings{std::nullopt,
                                                       "",
                                                       "InTown",
                                                       "Ünïcödé 雪 \xF0\x9F\x90\x89",
                                                       std::string(200, 'b'),   // two-byte length
                                                       std::string(20000, 'w'), // three-byte length
                                                       "line\nbreak\ttab",
                                                       "WinterTerrorland"};

// Set number `k` shifts the starting point in the number tables: the member at index i uses entry
// k + 1 + i, wrapped by the table's size. With k = 0, an Int32 as first member gets kInts[1],
// INT32_MAX, and one as seventh wraps to kInts[0], INT32_MIN.
std::vector<FieldValue> edgeValues(const RecordLayout& layout, size_t k) {
    std::vector<FieldValue> v;
    size_t j = k;
    for (const auto& m : layout.members()) {
        ++j;
        switch (m.type) {
        case FieldType::Bool:
            v.emplace_back((j + k) % 2 == 0);
            break;
        case FieldType::Int32:
            v.emplace_back(kInts[j % kInts.size()]);
            break;
        case FieldType::Single:
            v.emplace_back(kFloats[j % kFloats.size()]);
            break;
        case FieldType::Double:
            v.emplace_back(kDoubles[j % kDoubles.size()]);
            break;
        case FieldType::String:
            // Picked by `k` alone, not by position, so over the suite's sets each string member
            // meets every entry, whatever its place in the record.
            v.emplace_back(kStrings[k % kStrings.size()]);
            break;
        }
    }
    return v;
}

// Draws once per member and more for strings, so a member added to a layout changes the values of
// all that follow it, in later records too.
std::vector<FieldValue> randomValues(const RecordLayout& layout, std::mt19937_64& rng) {
    std::vector<FieldValue> v;
    for (const auto& m : layout.members()) {
        uint64_t r = rng();
        switch (m.type) {
        case FieldType::Bool:
            v.emplace_back((r & 1) != 0);
            break;
        case FieldType::Int32:
            v.emplace_back(static_cast<int32_t>(static_cast<uint32_t>(r)));
            break;
        case FieldType::Single:
            // Any 32-bit pattern may come out, NaNs and denormals included, which is why results
            // are compared as bits.
            v.emplace_back(std::bit_cast<float>(static_cast<uint32_t>(r)));
            break;
        case FieldType::Double:
            v.emplace_back(std::bit_cast<double>(r));
            break;
        case FieldType::String: {
            std::string s;
            for (uint64_t n = r % 40; n > 0; --n)
                s += static_cast<char>('a' + rng() % 26);
            // Decided after the letters are drawn, so a null uses up the generator just as a text
            // does. r = 47 gives seven letters; r = 49 draws nine and then drops them, as 49 is a
            // multiple of 7.
            if (r % 7 == 0)
                v.emplace_back(std::nullopt);
            else
                v.emplace_back(s);
            break;
        }
        }
    }
    return v;
}

// Same values, floats compared bit for bit.
::testing::AssertionResult sameValues(const RecordLayout& layout, const std::vector<FieldValue>& want,
                                      const std::vector<FieldValue>& got) {
    // Checked first because the loop indexes `got` by the positions of `want`.
    if (want.size() != got.size())
        return ::testing::AssertionFailure()
               << layout.className() << ": " << got.size() << " values, want " << want.size();
    // With == a NaN would differ from itself and -0.0 would equal 0.0; the hex texts get both
    // right.
    for (size_t i = 0; i < want.size(); ++i)
        if (peerText(want[i]) != peerText(got[i]))
            return ::testing::AssertionFailure()
                   << layout.className() << "." << layout.members()[i].name << " is " << peerText(got[i])
                   << ", want " << peerText(want[i]);
    return ::testing::AssertionSuccess();
}

// Shares one Mono write run among the tests. SetUpTestSuite fills the static members, and the
// tests only read them, so they can run in any order. gtest makes a new fixture object per test,
// hence the statics.
class SaveInterop : public ::testing::Test {
  protected:
    // Compiles the peer, builds the cases and has Mono write all of them, once for the suite.
    static void SetUpTestSuite() {
        // Nothing is asserted here: an early return leaves `peer_` empty or `writeExit_` at -1,
        // and SetUp turns that into a failure of each test with its reason.
        if (!interop::monoAvailable()) return;
        peer_ = interop::compileCs("RelicRoad.cs");
        if (!peer_) return;
        dir_ = support::freshDir("save-interop");
        // A fixed seed, so a failing case comes back with the same values and file name on the
        // next run.
        std::mt19937_64 rng(20240601);
        std::string input;
        for (const auto& f : saveFiles()) {
            std::vector<std::vector<FieldValue>> sets;
            // A record that doesn't decode loses only its zero case here. With it, a class has 13
            // cases: one zero, eight edge and four random.
            if (auto zero = zeroValues(f)) sets.push_back(std::move(*zero));
            for (size_t k = 0; k < kStrings.size(); ++k)
                sets.push_back(edgeValues(f.layout, k));
            for (int k = 0; k < 4; ++k)
                sets.push_back(randomValues(f.layout, rng));
            // The running number is the count of cases so far over all classes, so no two files
            // share a name.
            for (auto& values : sets) {
                Case c{&f, std::move(values),
                       f.layout.className() + "-" + std::to_string(cases_.size()) + ".bin"};
                // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\t" + std::string at -O3.
                input += f.layout.className();
                // One line per record: class, target path, then name=value for each member, parted
                // by tabs. Values use the same text the peer prints when reading, so floats pass
                // as bits and not as rounded decimals.
                input += '\t';
                input += (dir_ / c.name).string();
                for (size_t i = 0; i < c.values.size(); ++i) {
                    input += '\t';
                    input += f.layout.members()[i].name;
                    input += '=';
                    input += peerText(c.values[i]);
                }
                input += '\n';
                // Moved only now, since the line above was built from `c`.
                cases_.push_back(std::move(c));
            }
        }
        // The exit code is -1 if Mono was ended by a signal, so comparing with 0 catches that too.
        writeExit_ = interop::runMono(*peer_, {"write"}, input).exitCode;
    }
    static void TearDownTestSuite() {
        // `dir_` is empty when the setup returned early. The error code keeps a failed removal
        // from throwing.
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    // A fatal failure here keeps the test body from running, so the tests may dereference `peer_`
    // without asking. The order follows the setup's steps, so the first cause is the one reported.
    void SetUp() override {
        ASSERT_TRUE(interop::monoAvailable()) << "mcs and mono are needed to check save files against the "
                                                 "reference serializer; ./check installs them";
        ASSERT_TRUE(peer_) << "tests/interop/RelicRoad.cs did not compile";
        ASSERT_EQ(writeExit_, 0) << "the Mono peer failed to write the records";
    }
    // A record of zero members, as the struct begins, read back through its own file entry.
    static std::optional<std::vector<FieldValue>> zeroValues(const SaveFileInfo& f) {
        std::vector<FieldValue> values;
        // Encoding takes an empty list; decoding the result gives the explicit values that the
        // peer's input line needs.
        auto bytes = f.encode({});
        if (!f.decode(bytes, values).ok()) return std::nullopt;
        return values;
    }

    static inline std::optional<fs::path> peer_;
    static inline fs::path dir_;
    static inline std::vector<Case> cases_;
    static inline int writeExit_ = -1;
};

TEST_F(SaveInterop, OurBytesEqualMonosForEveryRecordClass) {
    for (const auto& c : cases_) {
        auto mono = readBytes(dir_ / c.name);
        auto ours = c.file->encode(c.values);
        // Catches a file Mono didn't write, which readBytes returns as empty.
        ASSERT_FALSE(mono.empty()) << c.name;
        if (ours == mono) continue;
        size_t at = 0;
        // Stops at the first differing byte, or at the shorter length if one is a prefix of the
        // other: 120 bytes against 124 with the same start reports byte 120.
        while (at < ours.size() && at < mono.size() && ours[at] == mono[at])
            ++at;
        ADD_FAILURE() << c.name << ": our " << ours.size() << " bytes differ from Mono's " << mono.size()
                      << " at byte " << at;
    }
}

TEST_F(SaveInterop, WeReadMonosFilesBackToTheSameValues) {
    for (const auto& c : cases_) {
        std::vector<FieldValue> got;
        DecodeOutcome o = c.file->decode(readBytes(dir_ / c.name), got);
        ASSERT_TRUE(o.ok()) << c.name << ": " << o.error.describe();
        EXPECT_TRUE(sameValues(c.file->layout, c.values, got)) << c.name;
    }
}

TEST_F(SaveInterop, MonoReadsOurFilesBackToTheSameValues) {
    std::string input;
    for (const auto& c : cases_) {
        // The prefix keeps Mono's own files intact for the other tests, which read them from the
        // same directory.
        fs::path p = dir_ / ("ours-" + c.name);
        writeBytes(p, c.file->encode(c.values));
        input += p.string() + "\n";
    }
    interop::RunResult r = interop::runMono(*peer_, {"read"}, input);
    ASSERT_EQ(r.exitCode, 0);
    std::istringstream lines(r.out);
    std::string line;
    for (const auto& c : cases_) {
        ASSERT_TRUE(std::getline(lines, line)) << "Mono stopped before " << c.name;
        auto [className, fields] = interop::parsePeerLine(line);
        // Fatal, because answers are matched to cases by order alone; once out of step, each later
        // comparison would be meaningless.
        ASSERT_EQ(className, c.file->layout.className()) << line.substr(0, 200);
        const auto& members = c.file->layout.members();
        // Equal counts plus a match for each name rule out extra members. A missing name looks up
        // as an empty string, which peerText doesn't produce for any of the five types.
        ASSERT_EQ(fields.size(), members.size()) << c.name;
        for (size_t i = 0; i < members.size(); ++i)
            EXPECT_EQ(fields[members[i].name], peerText(c.values[i])) << c.name << " " << members[i].name;
    }
}

// A stream with more than flat records in it: nested objects shared by reference, arrays of every
// form a serializer writes, runs of nulls, metadata reused by id, and primitives beyond the four.
TEST_F(SaveInterop, GeneralReaderResolvesAMonoObjectGraph) {
    fs::path p = dir_ / "graph.bin";
    ASSERT_EQ(interop::runMono(*peer_, {"graph", p.string()}).exitCode, 0);
    // The byte vector is gone after this statement, so whatever is read from `r` below can't point
    // into it.
    ReadResult r = readStream(readBytes(p));
    ASSERT_TRUE(r.ok()) << r.error().describe();
    const Object* root = r.rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->className(), "GraphRoot");
    EXPECT_EQ(root->libraryName(), std::string(kLibraryName));

    // `object` passes a missing member on as a null pointer for the assertions to report; `array`
    // needs the member to be there. std::get throws if the value is of another kind.
    auto object = [&](const Value* v) { return v ? std::get<ObjectPtr>(*v) : nullptr; };
    auto array = [&](const char* name) { return std::get<ArrayPtr>(*root->find(name)); };
    ObjectPtr first = object(root->find("first"));
    ASSERT_TRUE(first);
    // Compares pointers, so two separate objects with equal contents would fail.
    EXPECT_EQ(first, object(root->find("second"))) << "one object referenced twice";
    EXPECT_EQ(std::get<int32_t>(*first->find("x")), 5);
    EXPECT_EQ(std::get<std::string>(*first->find("label")), "leaf");

    auto numbers = array("numbers");
    ASSERT_EQ(numbers->elements.size(), 3u);
    EXPECT_EQ(std::get<int32_t>(numbers->elements[1]), -2);
    // A boxed float comes out as a plain float, not wrapped in an object.
    EXPECT_EQ(std::get<float>(*root->find("boxed")), 3.5f);

    auto words = array("words");
    ASSERT_EQ(words->elements.size(), 4u);
    EXPECT_EQ(std::get<std::string>(words->elements[0]), "q");
    // A run of nulls is expanded to one empty element each, so "leaf" keeps its index 3.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(words->elements[1]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(words->elements[2]));
    EXPECT_EQ(std::get<std::string>(words->elements[3]), "leaf") << "a string shared by reference";

    auto leaves = array("leaves");
    ASSERT_EQ(leaves->elements.size(), 3u);
    EXPECT_EQ(std::get<ObjectPtr>(leaves->elements[0]), first);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(leaves->elements[1]));
    // A record that reuses metadata carries no member names of its own, so finding "x" and "label"
    // shows they came from the earlier one.
    ObjectPtr third = std::get<ObjectPtr>(leaves->elements[2]);
    EXPECT_EQ(third->className(), "GraphLeaf") << "metadata reused by id";
    EXPECT_EQ(std::get<int32_t>(*third->find("x")), 7);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*third->find("label")));

    auto empties = array("empties");
    // 300 is past the 255 that a one-byte null count can hold, so the run needs the record with a
    // 32-bit count.
    ASSERT_EQ(empties->elements.size(), 300u);
    for (const auto& e : empties->elements)
        EXPECT_TRUE(std::holds_alternative<std::monostate>(e));

    // Outside the 32-bit range, so a truncated read would show; the cast brings back the sign from
    // the raw bits.
    auto big = std::get<OtherPrimitive>(*root->find("big"));
    EXPECT_EQ(big.type, PrimitiveType::Int64);
    EXPECT_EQ(static_cast<int64_t>(big.bits), -9000000000LL);
    auto letter = std::get<OtherPrimitive>(*root->find("letter"));
    EXPECT_EQ(letter.type, PrimitiveType::Char);
    // `bits` holds the character's code, not its UTF-8 bytes, which are C3 A9 in the file.
    EXPECT_EQ(letter.bits, 0xE9u);
    EXPECT_EQ(std::get<OtherPrimitive>(*root->find("money")).text, "12.5");

    auto grid = array("grid");
    // Elements of a 2 by 3 array lie in one flat list of six; index 5 is the last, [1,2].
    EXPECT_EQ(grid->lengths, (std::vector<int32_t>{2, 3}));
    ASSERT_EQ(grid->elements.size(), 6u);
    EXPECT_EQ(std::get<int32_t>(grid->elements[5]), 6);
}

} // namespace
