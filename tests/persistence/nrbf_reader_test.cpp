// The general reader: the record forms a serializer may write, and every kind of bad input coming
// back as an error value with a reason and an offset inside the file.
#include <gtest/gtest.h>

#include <random>

#include "persistence/nrbf_reader.h"
#include "stream_bytes.h"

using namespace persistence;
using testing_streams::Bytes;
using testing_streams::corpusFile;

namespace {

// The root object; shared, so it outlives the result it came in.
ObjectPtr rootOf(const ReadResult& r) {
    // gtest's ASSERT macros return void and so cannot stand in a helper that returns a value. A
    // bad read is thrown instead, and gtest reports the exception as a failure of the running
    // test.
    if (!r.ok()) throw std::runtime_error(r.error().describe());
    if (!r.rootObject()) throw std::runtime_error("root is not an object");
    return std::get<ObjectPtr>(r.root());
}

// Root class "Holder" (id 1) with one member of the given binary type and extra type info.
Bytes holder(uint8_t binaryType, std::initializer_list<uint8_t> info = {}) {
    // The record stops short of its library id, because some binary types need more type info
    // first. The caller adds that info if there is any, then i32(2) for the library, then the
    // value of "m": holder(2).i32(2).u8(9).i32(3) makes "m" a reference to id 3.
    Bytes b;
    b.header().library().u8(5).i32(1).str("Holder").i32(1).str("m").u8(binaryType).u8s(info);
    return b;
}

TEST(NrbfReader, ReadsUntypedAndSystemClassRecords) {
    // A system class without types: each value is a record of its own.
    auto sys = Bytes().header();
    sys.u8(2).i32(1).str("System.Tuple").i32(2).str("a").str("b");
    // Record 2 carries names only, so each value brings its own type: the first 8 starts a typed
    // primitive and the second says Int32, while 6 starts a string record with id 3.
    sys.u8(8).u8(8).i32(7).u8(6).i32(3).str("hi").end();
    ObjectPtr t = rootOf(readStream(sys.b));
    EXPECT_EQ(t->className(), "System.Tuple");
    EXPECT_EQ(t->libraryName(), "");
    EXPECT_EQ(std::get<int32_t>(*t->find("a")), 7);
    EXPECT_EQ(std::get<std::string>(*t->find("b")), "hi");

    // A class of a library, without types.
    auto untyped = Bytes().header().library();
    untyped.u8(3).i32(1).str("Untyped").i32(1).str("v").i32(2).u8(8).u8(11).f32(2.5f).end();
    ObjectPtr u = rootOf(readStream(untyped.b));
    EXPECT_EQ(u->libraryName(), "Lib");
    EXPECT_EQ(std::get<float>(*u->find("v")), 2.5f);

    // A system class with types.
    auto typed = Bytes().header();
    // Binary type 0 means a primitive and the 1 after it Boolean. The last 1 is the bare value,
    // with no record byte before it, since the type is already known.
    typed.u8(4).i32(1).str("System.Pair").i32(1).str("k").u8(0).u8(1).u8(1).end();
    EXPECT_TRUE(std::get<bool>(*rootOf(readStream(typed.b))->find("k")));
}

TEST(NrbfReader, ResolvesForwardReferencesAndLibrariesDeclaredInline) {
    // The member refers to an object that only follows the root.
    auto fwd = holder(4, {}).str("Leaf").i32(2).i32(2).u8(9).i32(5);
    // Id 5 is met as a reference first and defined only here, so the reader cannot settle the
    // member while it reads the root. It has to come back once the later records are in.
    fwd.intClass(5, "Leaf", {"x"}).i32(42).end();
    ObjectPtr h = rootOf(readStream(fwd.b));
    auto leaf = std::get<ObjectPtr>(*h->find("m"));
    EXPECT_EQ(leaf->className(), "Leaf");
    EXPECT_EQ(std::get<int32_t>(*leaf->find("x")), 42);

    // A nested object of another library, whose library record stands just before it.
    auto inl =
        holder(4).str("Inner").i32(3).i32(2).library(3, "Other").intClass(4, "Inner", {"x"}, 3).i32(9).end();
    // The member's type info names library 3 before that library's record has been read, so the
    // unknown id cannot be refused at that point. The library record is not the member's value
    // either; the class after it is.
    auto inner = std::get<ObjectPtr>(*rootOf(readStream(inl.b))->find("m"));
    EXPECT_EQ(inner->libraryName(), "Other");
    EXPECT_EQ(std::get<int32_t>(*inner->find("x")), 9);
}

TEST(NrbfReader, ReadsEveryArrayForm) {
    // Primitive array after the root, by reference.
    auto prim = holder(7, {8}).i32(2).u8(9).i32(3).u8(15).i32(3).i32(3).u8(8).i32(1).i32(2).i32(3).end();
    auto a = std::get<ArrayPtr>(*rootOf(readStream(prim.b))->find("m"));
    ASSERT_EQ(a->elements.size(), 3u);
    EXPECT_EQ(std::get<int32_t>(a->elements[2]), 3);

    // String array inline, with a run of nulls and a string shared by reference.
    auto strs = holder(6).i32(2).u8(17).i32(3).i32(4);
    // Three records fill the four slots: the string goes to slot 0, the run of 2 nulls to slots 1
    // and 2, and the reference to id 4 to slot 3. A run moves the position by its count, not by
    // one.
    strs.u8(6).i32(4).str("a").u8(13).u8(2).u8(9).i32(4).end();
    auto s = std::get<ArrayPtr>(*rootOf(readStream(strs.b))->find("m"));
    ASSERT_EQ(s->elements.size(), 4u);
    EXPECT_EQ(std::get<std::string>(s->elements[0]), "a");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s->elements[1]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(s->elements[2]));
    EXPECT_EQ(std::get<std::string>(s->elements[3]), "a");

    // A binary array with a lower bound, of Int32.
    auto bin = holder(2).i32(2).u8(7).i32(3).u8(3).i32(1).i32(2).i32(5).u8(0).u8(8).i32(10).i32(11).end();
    // Array kind 3 has one dimension with a lower bound: rank 1, length 2, bound 5. The elements
    // vector still counts from zero, so 11 is elements[1] although its index in the stored array
    // is 6.
    auto b = std::get<ArrayPtr>(*rootOf(readStream(bin.b))->find("m"));
    EXPECT_EQ(b->lowerBounds, std::vector<int32_t>{5});
    EXPECT_EQ(std::get<int32_t>(b->elements[1]), 11);
}

TEST(NrbfReader, SharedObjectsAreNotCycles) {
    // Root -> B, C; both -> D; D -> E. D is reached twice, after it was finished.
    auto s = Bytes().header().library();
    // Writes a class whose members are all references, in the order the format needs: names,
    // types, library id, values. Members are named by position, so refs {3, 4} gives "a" pointing
    // to 3 and "b" to 4.
    auto objClass = [&](int32_t id, const char* name, std::initializer_list<int32_t> refs) {
        s.u8(5).i32(id).str(name).i32(static_cast<int32_t>(refs.size()));
        for (size_t i = 0; i < refs.size(); ++i)
            s.str(std::string(1, static_cast<char>('a' + i)));
        for (size_t i = 0; i < refs.size(); ++i)
            s.u8(2);
        s.i32(2);
        for (int32_t r : refs)
            s.u8(9).i32(r);
    };
    // A cycle check that only marked objects as seen would take the second path to D for a cycle.
    // Only an object whose own members are still being followed may count as one.
    objClass(1, "Root", {3, 4});
    objClass(3, "B", {5});
    objClass(4, "C", {5});
    objClass(5, "D", {6});
    objClass(6, "E", {});
    s.end();
    ReadResult r = readStream(s.b);
    ASSERT_TRUE(r.ok()) << r.error().describe();
    const Object& root = *r.rootObject();
    auto b = std::get<ObjectPtr>(*root.find("a"));
    auto c = std::get<ObjectPtr>(*root.find("b"));
    // This compares pointers, not contents: both paths must end at the same D, not at two equal
    // copies.
    EXPECT_EQ(std::get<ObjectPtr>(*b->find("a")), std::get<ObjectPtr>(*c->find("a")));
}

struct BadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    // Part of the expected message; the test looks for it inside the error's reason.
    const char* reason;
    long offset; // -1: anywhere inside the file
};

std::vector<BadCase> badCases() {
    std::vector<BadCase> cases;
    auto add = [&](const char* name, const Bytes& b, const char* reason, long offset = -1) {
        cases.push_back({name, b.b, reason, offset});
    };
    auto good = [] { return Bytes().header().library(); }; // 26 bytes
    add("empty file", Bytes(), "empty file", 0);
    add("not a stream", Bytes().u8s({'P', 'K', 3, 4}), "not a save stream", 0);
    // The record byte and two four-byte ids fill bytes 0 to 8, so the major version starts at 9.
    add("other version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0), "unsupported format version", 9);
    // The good start is 17 bytes of header and 9 of library, so the next record byte stands at 26
    // and its id at 27. The offsets below count on from there.
    add("unknown record", good().u8(0x13), "unknown record", 26);
    add("remoting record", good().u8(21), "unexpected", 26);
    add("duplicate id", good().intClass(1, "C", {"a"}).i32(1).intClass(1, "D", {"a"}).i32(1).end(),
        "duplicate id 1");
    add("duplicate library", good().library(), "duplicate library id 2", 27);
    // Every member value is present; only the message end record is left out, and that alone must
    // fail the stream.
    add("stream ends", good().intClass(1, "C", {"a"}).i32(1), "stream ends inside");
    add("bytes after the end", good().intClass(1, "C", {"a"}).i32(1).end().u8(0),
        "bytes after the message end");
    add("root id names nothing", Bytes().header(7).library().intClass(1, "C", {"a"}).i32(1).end(),
        "root id 7 names no record");
    add("id 0", good().intClass(0, "C", {"a"}).i32(1).end(), "id 0", 27);
    add("reference cycle",
        holder(2).i32(2).u8(9).i32(3).u8(5).i32(3).str("B").i32(1).str("a").u8(2).i32(2).u8(9).i32(1).end(),
        "reference cycle");
    add("self reference", holder(2).i32(2).u8(9).i32(1).end(), "reference cycle");
    // Two objects owning each other, reached from nowhere: found by the fuzzer as a leak.
    add("cycle away from the root",
        good()
            .intClass(1, "C", {"a"})
            .i32(1)
            .u8(5)
            .i32(3)
            .str("B")
            .i32(1)
            .str("a")
            .u8(2)
            .i32(2)
            .u8(9)
            .i32(4)
            .u8(5)
            .i32(4)
            .str("B")
            .i32(1)
            .str("a")
            .u8(2)
            .i32(2)
            .u8(9)
            .i32(3)
            .end(),
        "reference cycle");
    add("reference to nothing", holder(2).i32(2).u8(9).i32(99).end(), "reference to missing id 99");
    // A length is stored seven bits at a time, low group first: four groups of 0x7F and then 7
    // give 2147483647, a valid number but far more than the bytes left. With the record byte at 26
    // and the id at 27 to 30, the prefix starts at 31.
    add("huge length prefix", good().u8(5).i32(1).u8s({0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
        "exceeds the bytes left", 31);
    // A fifth byte above 0x07 needs more than 31 bits, so this one fails as a number, before any
    // comparison with the bytes left.
    add("length prefix too long", good().u8(5).i32(1).u8s({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "bad length", 31);
    // The name "C" takes bytes 31 and 32, so the error points at the count itself, at 33.
    add("negative member count", good().u8(5).i32(1).str("C").i32(-1), "negative member count", 33);
    add("huge member count", good().u8(5).i32(1).str("C").i32(INT32_MAX), "exceeds the bytes left", 33);
    add("huge primitive array", good().u8(15).i32(1).i32(INT32_MAX).u8(8).i32(0).end(),
        "exceeds the bytes left");
    // The bytes left are no limit here: a five-byte null run can fill all 2147483647 elements, and
    // its count matches the array's length. The number of values needs a cap of its own.
    add("huge run of nulls", Bytes().header().u8(16).i32(1).i32(INT32_MAX).u8(14).i32(INT32_MAX).end(),
        "more values than a stream of this size can hold");
    add("null run past the array", Bytes().header().u8(16).i32(1).i32(2).u8(14).i32(3).end(),
        "null run longer than the array");
    // A run belongs in arrays. As a member it is refused even with a count of 1, where it would
    // mean the same as a plain null.
    add("null run as a member", holder(2).i32(2).u8(13).u8(1).end(), "unexpected object null multiple");
    add("unknown metadata", good().u8(1).i32(1).i32(50).end(), "unknown class metadata 50");
    add("unknown library", good().intClass(1, "C", {"a"}, 9).i32(1).end(), "unknown library id 9");
    // The format's primitive type codes have a gap at 4, so a plain range check would let this one
    // through.
    add("bad primitive type", good().u8(5).i32(1).str("C").i32(1).str("a").u8(0).u8(4),
        "bad primitive type 4");
    add("bad member type", good().u8(5).i32(1).str("C").i32(1).str("a").u8(9), "bad member type 9");
    add("object where a string belongs", holder(1).i32(2).intClass(3, "D", {"a"}).i32(1).end(),
        "where a string belongs");
    // Id 3 is still unknown when the reference is read, so the declared member type has to be
    // checked when the reference is resolved.
    add("reference to an object where a string belongs",
        holder(1).i32(2).u8(9).i32(3).intClass(3, "D", {"a"}).i32(1).end(), "where a string belongs");
    {
        // Seventy objects, each the only member of the one before.
        Bytes deep = Bytes().header().library();
        // Each pass leaves its one member open for the next object to fill, and the null record 10
        // fills the last. A reader that recursed without a limit would go one level down per
        // object.
        for (int i = 1; i <= 70; ++i)
            deep.u8(5).i32(i).str("N").i32(1).str("n").u8(2).i32(2);
        add("nesting too deep", deep.u8(10).end(), "nest too deep");
    }
    {
        // A hundred objects chained by references, none of them nested inline.
        Bytes chain = Bytes().header().library();
        // Object i refers to i + 1, and the string with id 101 ends the chain, so depth is the
        // only thing wrong. Reading these records needs no nesting; following the references does.
        for (int i = 1; i <= 100; ++i)
            chain.u8(5).i32(i).str("N").i32(1).str("n").u8(2).i32(2).u8(9).i32(i + 1);
        add("reference chain too deep", chain.u8(6).i32(101).str("tail").end(), "nest too deep");
    }
    return cases;
}

TEST(NrbfReader, EveryBadInputIsAnErrorWithReasonAndOffset) {
    for (const auto& c : badCases()) {
        ReadResult r = readStream(c.bytes);
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error().reason.find(c.reason), std::string::npos)
            << c.name << ": " << r.error().describe() << ", want \"" << c.reason << "\"";
        // An offset equal to the size is allowed, since that is where a stream that ends too soon
        // runs out: the empty file reports 0 of 0 bytes.
        EXPECT_LE(r.error().offset, c.bytes.size()) << c.name;
        if (c.offset >= 0) {
            EXPECT_EQ(r.error().offset, static_cast<size_t>(c.offset)) << c.name;
        }
    }
}

const char* const kSeeds[] = {"save_data.bin",   "save_scene.bin", "save_scene_null.bin",
                              "save_weapon.bin", "save_mob5.bin",  "save_stage.bin",
                              "graph.bin"};

TEST(NrbfReader, AFileCutAtAnyByteIsAnError) {
    for (const char* seed : kSeeds) {
        auto bytes = corpusFile(seed);
        ASSERT_FALSE(bytes.empty()) << seed;
        // The whole file has to read first; a seed that is bad in itself would fail at every cut
        // and prove nothing.
        ASSERT_TRUE(readStream(bytes).ok()) << seed;
        // n is the number of bytes kept. Even the longest cut lacks the message end byte, so none
        // may pass, and the offset is held against n because the reader was given no more than
        // that.
        for (size_t n = 0; n < bytes.size(); ++n) {
            ReadResult r = readStream(std::span(bytes).first(n));
            ASSERT_FALSE(r.ok()) << seed << " cut at " << n;
            EXPECT_FALSE(r.error().reason.empty());
            EXPECT_LE(r.error().offset, n) << seed << " cut at " << n << ": " << r.error().describe();
        }
    }
}

TEST(NrbfReader, FlippedAndRandomBytesNeverEscapeAsAnythingButErrors) {
    auto check = [](const std::vector<uint8_t>& bytes, const std::string& what) {
        ReadResult r = readStream(bytes);
        // A changed byte can still leave a valid stream, for instance another number in a value,
        // so success is accepted. The test asks that the reader returns without a crash or an
        // exception and that an error is complete.
        if (r.ok()) return;
        EXPECT_FALSE(r.error().reason.empty()) << what;
        EXPECT_LE(r.error().offset, bytes.size()) << what;
    };
    for (const char* seed : kSeeds) {
        auto bytes = corpusFile(seed);
        for (size_t i = 0; i < bytes.size(); ++i)
            for (int mask : {0x01, 0x80, 0xFF}) {
                // One byte differs per try: the masks turn its lowest bit, its highest bit or all
                // eight, so 0x08 becomes 0x09, 0x88 or 0xF7.
                auto flipped = bytes;
                flipped[i] = static_cast<uint8_t>(flipped[i] ^ mask);
                check(flipped, std::string(seed) + " flipped at " + std::to_string(i));
            }
    }
    // The fixed seed gives the same bytes on every run, so a failure can be repeated from the n in
    // its message.
    std::mt19937 rng(7);
    auto prefix = Bytes().header().library().b;
    for (int n = 0; n < 4000; ++n) {
        // Odd rounds start with a good header and library, so their random bytes are read as
        // records. Even rounds are random from the first byte and test the header checks.
        std::vector<uint8_t> bytes = n % 2 ? prefix : std::vector<uint8_t>{};
        for (size_t len = rng() % 300; len > 0; --len)
            bytes.push_back(static_cast<uint8_t>(rng()));
        check(bytes, "random " + std::to_string(n));
    }
}

TEST(NrbfReader, TextMustBeUtf8AndBooleansZeroOrOne) {
    // .NET's serializer writes nothing else, so anything else is a damaged file, never a guess.
    auto good = Bytes().header().u8(6).i32(1).u8(3).u8s({'a', 0xC3, 0xA9}).end();
    ReadResult r = readStream(good.b);
    ASSERT_TRUE(r.ok()) << r.error().describe();
    EXPECT_EQ(std::get<std::string>(r.root()), "a\xC3\xA9");

    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
        size_t offset;
    };
    // The offset marks the start of the text, not the bad byte in it. After 17 header bytes come
    // the record byte at 17, the id at 18, the length at 22 and the text at 23, although the stray
    // 0xFF is at 24. In the Boolean case the name "b" is at 38, two type bytes follow, the library
    // id is at 41 and the value at 45.
    const Bad cases[] = {
        {"a stray byte", Bytes().header().u8(6).i32(1).u8(2).u8s({'a', 0xFF}).end().b, "invalid UTF-8 in a string",
         23},
        {"a surrogate", Bytes().header().u8(6).i32(1).u8(3).u8s({0xED, 0xA0, 0x80}).end().b,
         "invalid UTF-8 in a string", 23},
        {"an overlong form", Bytes().header().u8(6).i32(1).u8(2).u8s({0xC0, 0xAF}).end().b,
         "invalid UTF-8 in a string", 23},
        {"a member name", Bytes().header().library().u8(5).i32(1).str("C").i32(1).u8(1).u8(0xFE).u8(0).u8(1).i32(2).u8(1).end().b,
         "invalid UTF-8 in a member name", 38},
        {"a Boolean of 2", Bytes().header().library().u8(5).i32(1).str("C").i32(1).str("b").u8(0).u8(1).i32(2).u8(2).end().b,
         "bad Boolean byte 2", 45},
    };
    for (const auto& c : cases) {
        ReadResult bad = readStream(c.bytes);
        ASSERT_FALSE(bad.ok()) << c.name;
        EXPECT_EQ(bad.error().reason, c.reason) << c.name;
        EXPECT_EQ(bad.error().offset, c.offset) << c.name;
    }
}

} // namespace
