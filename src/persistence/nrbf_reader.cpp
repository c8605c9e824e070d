/*
 * Decodes a .NET binary serialization stream into a graph of objects, arrays and strings, or into
 * one error with its byte offset. readStream runs a StreamReader once: the header, then records
 * until the message end, where finish checks and fills the references and hands out the root.
 * Objects, arrays and strings are entered by id in entries_, which class metadata, references and
 * the graph check look up. Lengths and counts are tested against the bytes left or a slot budget
 * before memory is taken for them, since a damaged stream may claim anything.
 */
#include "persistence/nrbf_reader.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <unordered_map>

namespace persistence {

// An empty stream, for example, gives "empty file (at byte 0)".
std::string DecodeError::describe() const {
    return reason + " (at byte " + std::to_string(offset) + ")";
}

// Null when the root is not an object, such as a string or an array. The pointer is borrowed, so
// it is good only while something still owns the object.
const Object* ReadResult::rootObject() const {
    const auto* o = std::get_if<ObjectPtr>(&root_);
    return o ? o->get() : nullptr;
}

namespace {

// Thrown inside the reader only and turned into an error value at its edge.
struct Failure {
    DecodeError error;
};

const char* recordName(uint8_t t) {
    // Indexed by the record's type byte, 0 to 17, so each name must stay at its number. Larger
    // bytes share one text, which keeps a damaged byte from indexing past the table.
    static const char* const names[] = {"serialization header",
                                        "class with id",
                                        "system class with members",
                                        "class with members",
                                        "system class with members and types",
                                        "class with members and types",
                                        "string object",
                                        "binary array",
                                        "member primitive typed",
                                        "member reference",
                                        "object null",
                                        "message end",
                                        "binary library",
                                        "object null multiple 256",
                                        "object null multiple",
                                        "array of primitives",
                                        "array of objects",
                                        "array of strings"};
    return t < sizeof names / sizeof names[0] ? names[t] : "unknown record";
}

// Smallest number of bytes one value of a primitive kind takes.
size_t minPrimitiveSize(PrimitiveType t) {
    // Lets an array's length be refused before its elements are allocated: with 100 bytes left, at
    // most 25 Int32 values can follow.
    switch (t) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    // Covers the one-byte kinds, Char, whose shortest form is one byte, and Decimal, which is
    // length-prefixed text and so takes at least its length byte.
    default:
        return 1;
    }
}

// The length of the well-formed UTF-8 sequence at p[0..n), or 0 when it is not one.
size_t utf8Length(const uint8_t* p, size_t n) {
    // The caller must pass at least one byte, since the first is read before n is looked at.
    uint8_t c = p[0];
    if (c < 0x80) return 1;
    size_t len = 0;
    uint32_t cp = 0;
    // The lead byte sets the length and gives the top bits. C0 and C1 are left out because they
    // could only begin overlong forms, and nothing above F4 can stay within U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF)
        len = 2, cp = c & 0x1Fu;
    else if (c >= 0xE0 && c <= 0xEF)
        len = 3, cp = c & 0x0Fu;
    else if (c >= 0xF0 && c <= 0xF4)
        len = 4, cp = c & 0x07u;
    // Zero length means a stray continuation byte or an impossible lead byte; the other test
    // catches a sequence cut off by the end.
    if (len == 0 || len > n) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((p[k] & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (p[k] & 0x3Fu);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not text.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

bool isValidUtf8(std::span<const uint8_t> b) {
    // Empty input is valid.
    size_t i = 0;
    while (i < b.size()) {
        // Names are plain ASCII: eight letters at a time while no byte has its top bit set.
        if (b.size() - i >= 8) {
            uint64_t word;
            // Copied because the position need not be aligned for a 64-bit read. Byte order does
            // not matter, as the mask is the same in every byte.
            std::memcpy(&word, b.data() + i, 8);
            if ((word & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        // Reached for the last few bytes and for a word that holds some non-ASCII byte; the loop
        // returns to whole words as soon as one is plain again.
        if (b[i] < 0x80) {
            ++i;
            continue;
        }
        size_t len = utf8Length(b.data() + i, b.size() - i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// The reader of one stream. Records are read in order; references are noted where they stand and
// filled in once the whole stream is read, after the object graph has been checked for cycles.
class StreamReader {
  public:
    // A run of nulls lets a few bytes stand for many elements, so bytes left cannot bound them.
    // The budget does, over the whole stream: 1,000 bytes allow 16 * 1,000 + 4,096 = 20,096 slots.
    explicit StreamReader(std::span<const uint8_t> bytes)
        : p_(bytes.data()), size_(bytes.size()), slotBudget_(16 * bytes.size() + 4096) {}

    Value run() {
        readHeader();
        for (;;) {
            // Kept before the type byte is consumed, so errors point at the start of the record.
            size_t at = pos_;
            uint8_t t = u8();
            switch (static_cast<RecordType>(t)) {
            case RecordType::BinaryLibrary:
                readLibrary();
                break;
            case RecordType::MessageEnd:
                return finish();
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                readObject(t, at, 0);
                break;
            case RecordType::BinaryObjectString:
                readString(at);
                break;
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                readArray(t, at, 0);
                break;
            default:
                // Nulls, references and bare primitives make sense only as a member or element,
                // where readValue takes them.
                fail(at, std::string("unexpected ") + recordName(t) + " record between objects");
            }
        }
    }

  private:
    // What an id stands for: an object, an array or a string, and the ids it holds.
    struct Entry {
        // One of object, array and isString applies, according to the record that made the entry.
        // children lists inline and referenced ids alike, possibly one id twice, and is what
        // checkGraph walks; offset serves error messages.
        std::shared_ptr<Object> object;
        std::shared_ptr<Array> array;
        std::string text;
        bool isString = false;
        size_t offset = 0;
        std::vector<int32_t> children;
    };
    struct Fixup {
        // Points into an object's values or an array's elements. Those are sized before their
        // first value is read and must not be resized afterwards, or finish would write through a
        // dangling pointer.
        Value* slot;
        int32_t id;
        size_t offset;
        bool wantString;
    };
    // What kind of record a value position accepts.
    enum class Expect { Any, String, Reference };

    [[noreturn]] void fail(size_t at, std::string reason) { throw Failure{{std::move(reason), at}}; }

    void need(size_t n, const char* what) {
        // Compared by subtraction because pos_ + n could wrap; it relies on pos_ never passing
        // size_.
        if (n > size_ - pos_) fail(pos_, std::string("stream ends inside ") + what);
    }
    uint8_t u8() {
        need(1, "a record");
        return p_[pos_++];
    }
    template <class T> T fixed(const char* what) {
        need(sizeof(T), what);
        T v;
        // Records are packed without padding, so a value may stand at any address and is copied
        // rather than read through a cast pointer.
        std::memcpy(&v, p_ + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    int32_t i32(const char* what) { return fixed<int32_t>(what); }
    // A count or length: not negative, and small enough that `minBytes` each still fit in the stream.
    size_t count(const char* what, size_t minBytes) {
        size_t at = pos_;
        int32_t n = i32(what);
        if (n < 0) fail(at, std::string("negative ") + what + " " + std::to_string(n));
        // A caller passing 0 for minBytes gets no check against the stream and has to bound the
        // number itself, as the array lengths do through the slot budget.
        if (minBytes != 0 && static_cast<size_t>(n) > (size_ - pos_) / minBytes)
            fail(at, std::string(what) + " " + std::to_string(n) + " exceeds the bytes left");
        return static_cast<size_t>(n);
    }
    void takeSlots(size_t n, size_t at) {
        // Tested before subtracting, since the budget is unsigned and would wrap to a huge
        // allowance.
        if (n > slotBudget_) fail(at, "more values than a stream of this size can hold");
        slotBudget_ -= n;
    }

    // The bytes of a length-prefixed string, after checking its length against the bytes left.
    std::span<const uint8_t> lengthPrefixedBytes(const char* what) {
        size_t at = pos_;
        uint32_t len = 0;
        // Seven bits a byte, lowest first, with the top bit saying that more follow: AC 02 is 0x2C
        // + (2 << 7) = 300.
        for (int shift = 0;; shift += 7) {
            need(1, what);
            uint8_t b = p_[pos_++];
            // The fifth byte may add only bits 28 to 30. That keeps the length below 2^31 and also
            // refuses a continuation bit, so the loop ends here at the latest.
            if (shift == 28 && b > 0x07) fail(at, std::string("bad length of ") + what);
            len |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (len > size_ - pos_)
            fail(at,
                 std::string("length ") + std::to_string(len) + " of " + what + " exceeds the bytes left");
        std::span<const uint8_t> bytes(p_ + pos_, len);
        pos_ += len;
        return bytes;
    }

    // Text as the stream holds it; anything but well-formed UTF-8 is damage.
    void appendText(std::string& out, std::span<const uint8_t> b, const char* what) {
        // The offset is found by pointer difference, so `b` must be a view into this stream and
        // not a copy.
        if (!isValidUtf8(b)) fail(static_cast<size_t>(b.data() - p_), std::string("invalid UTF-8 in ") + what);
        out.append(reinterpret_cast<const char*>(b.data()), b.size());
    }

    std::string lengthPrefixed(const char* what) {
        std::string s;
        appendText(s, lengthPrefixedBytes(what), what);
        return s;
    }

    int32_t newId(const char* what) {
        // Only reads and checks the id; the caller makes the entry. Objects, arrays and strings
        // share one set of ids, while libraries have their own. Negative ids pass, and 0 is
        // refused.
        size_t at = pos_;
        int32_t id = i32(what);
        if (id == 0) fail(at, std::string("id 0 for ") + what);
        if (entries_.count(id)) fail(at, "duplicate id " + std::to_string(id));
        return id;
    }

    void readHeader() {
        // Must come first, as the type byte below is read directly without need.
        if (size_ == 0) fail(0, "empty file");
        // Member names are joined into one string whose end positions are stored in 32 bits; this
        // limit keeps them in range.
        if (size_ > UINT32_MAX) fail(0, "file too large for a save");
        if (p_[0] != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            fail(0, std::string("not a save stream: it begins with ") + recordName(p_[0]));
        pos_ = 1;
        rootId_ = i32("the header");
        i32("the header"); // the header id, which only remoting uses
        size_t at = pos_;
        int32_t major = i32("the header");
        int32_t minor = i32("the header");
        if (major != 1 || minor != 0)
            fail(at, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }

    void readLibrary() {
        size_t at = pos_;
        int32_t id = i32("a library record");
        std::string name = lengthPrefixed("a library name");
        // emplace leaves an existing name alone and reports it, so a repeated id is an error
        // rather than a silent replacement.
        if (!libraries_.emplace(id, std::move(name)).second)
            fail(at, "duplicate library id " + std::to_string(id));
    }

    const std::string& library(size_t at, int32_t id) {
        auto it = libraries_.find(id);
        // A library must therefore be read before the first class that names it.
        if (it == libraries_.end()) fail(at, "unknown library id " + std::to_string(id));
        return it->second;
    }

    // Reads the extra type information that follows the binary types, into `m` whose binary type is set.
    void readMemberTypeInfo(MemberType& m) {
        size_t at = pos_;
        // What follows depends on the binary type: one byte for a primitive or primitive array, a
        // name for a system class, a name and library id for a class, and nothing for the rest.
        switch (m.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: {
            uint8_t t = fixed<uint8_t>("member types");
            if (!isValuePrimitive(t)) fail(at, "bad primitive type " + std::to_string(t));
            m.primitive = static_cast<PrimitiveType>(t);
            break;
        }
        case BinaryType::SystemClass:
            m.className = lengthPrefixed("a member class name");
            break;
        case BinaryType::Class:
            m.className = lengthPrefixed("a member class name");
            m.libraryId = i32("member types");
            break;
        default:
            break;
        }
    }

    BinaryType binaryType(const char* what) {
        size_t at = pos_;
        uint8_t b = fixed<uint8_t>(what);
        // Checked here so that the cast, and the later one in readObject, can only give known
        // values.
        if (b > 7) fail(at, "bad member type " + std::to_string(b));
        return static_cast<BinaryType>(b);
    }

    // Reads a class record after its type byte; returns its id.
    int32_t readObject(uint8_t t, size_t at, size_t depth) {
        // Bounds the recursion between readValue, readObject and readArray on inline records.
        // Depth reached through references is bounded later, in checkGraph.
        if (depth > kMaxNesting) fail(at, "objects nest too deep");
        auto type = static_cast<RecordType>(t);
        int32_t id = newId("a class record");
        std::shared_ptr<const ClassInfo> info;
        if (type == RecordType::ClassWithId) {
            size_t metaAt = pos_;
            int32_t meta = i32("a class record");
            // The metadata id is that of an earlier object, whose class description is then shared
            // rather than read again. An id belonging to a string or an array is refused.
            auto it = entries_.find(meta);
            if (it == entries_.end() || !it->second.object)
                fail(metaAt, "class with id refers to unknown class metadata " + std::to_string(meta));
            info = it->second.object->info_;
        } else {
            auto ci = std::make_shared<ClassInfo>();
            ci->name = lengthPrefixed("a class name");
            // Each member needs at least the length byte of its name, so the count cannot exceed
            // the bytes left and the reserves below stay in proportion to the stream.
            size_t members = count("member count", 1);
            ci->nameEnds.reserve(members);
            ci->names.reserve(members * 12);
            for (size_t i = 0; i < members; ++i) {
                appendText(ci->names, lengthPrefixedBytes("a member name"), "a member name");
                // Names are stored end to end with their end positions: "ab" and "cde" become
                // "abcde" with ends 2 and 5.
                ci->nameEnds.push_back(static_cast<uint32_t>(ci->names.size()));
            }
            bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                         type == RecordType::ClassWithMembersAndTypes;
            if (typed) {
                need(members, "member types");
                // All the binary types stand together, followed by the extra information for those
                // that have any. The first loop checks and steps over the types, and the second
                // goes back to them by position while pos_ moves through the extras.
                size_t binaryAt = pos_;
                for (size_t i = 0; i < members; ++i)
                    binaryType("member types");
                ci->memberTypes.resize(members);
                for (size_t i = 0; i < members; ++i) {
                    ci->memberTypes[i].binary = static_cast<BinaryType>(p_[binaryAt + i]);
                    readMemberTypeInfo(ci->memberTypes[i]);
                }
            }
            if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
                // The library id comes last in the class description, after the member types, so
                // it cannot be read any earlier.
                size_t libAt = pos_;
                ci->library = library(libAt, i32("a class record"));
            }
            info = std::move(ci);
        }
        size_t n = info->memberCount();
        // Charged before the allocation, because a short class-with-id record can call for as many
        // slots as its class has members.
        takeSlots(n, at);
        auto obj = std::make_shared<Object>(info, std::vector<Value>(n));
        // Entered before the members are read, so a nested record can already use this object's
        // class metadata, and one that repeats its id is caught as a duplicate.
        Entry& e = entries_[id];
        e.object = obj;
        e.offset = at;
        std::vector<int32_t> children;
        for (size_t i = 0; i < n; ++i) {
            Value& slot = obj->values_[i];
            // Without declared types, every value has to bring its own record byte to say what it
            // is.
            if (info->memberTypes.empty()) {
                readValue(slot, Expect::Any, true, depth, children);
                continue;
            }
            const MemberType& m = info->memberTypes[i];
            switch (m.binary) {
            case BinaryType::Primitive:
                // A declared primitive stands as bare bytes with no record byte, so it does not go
                // through readValue.
                slot = primitive(m.primitive);
                break;
            case BinaryType::String:
                readValue(slot, Expect::String, false, depth, children);
                break;
            case BinaryType::Object:
                readValue(slot, Expect::Any, true, depth, children);
                break;
            default:
                readValue(slot, Expect::Reference, false, depth, children);
                break;
            }
        }
        // `e` may have moved while nested records were added.
        entries_[id].children = std::move(children);
        return id;
    }

    int32_t readString(size_t at) {
        int32_t id = newId("a string record");
        std::string text = lengthPrefixed("a string");
        // Inline strings are entered too, because a later reference may name them by id.
        Entry& e = entries_[id];
        e.isString = true;
        e.text = std::move(text);
        e.offset = at;
        return id;
    }

    int32_t readArray(uint8_t t, size_t at, size_t depth) {
        if (depth > kMaxNesting) fail(at, "objects nest too deep");
        auto type = static_cast<RecordType>(t);
        int32_t id = newId("an array record");
        auto arr = std::make_shared<Array>();
        size_t total = 0;
        if (type == RecordType::BinaryArray) {
            size_t kindAt = pos_;
            uint8_t kind = fixed<uint8_t>("an array record");
            if (kind > 5) fail(kindAt, "bad array kind " + std::to_string(kind));
            size_t rankAt = pos_;
            size_t rank = count("array rank", 4);
            if (rank < 1 || rank > 32) fail(rankAt, "bad array rank " + std::to_string(rank));
            // The dimensions are flattened into one element list: lengths 3 and 4 give 12 slots. A
            // zero length makes the total 0, and the array is then empty whatever the other
            // lengths are.
            total = 1;
            for (size_t i = 0; i < rank; ++i) {
                size_t lenAt = pos_;
                size_t len = count("array length", 0);
                arr->lengths.push_back(static_cast<int32_t>(len));
                // Counted against the slot budget here, so the product cannot overflow.
                if (len != 0 && total > slotBudget_ / len) fail(lenAt, "array too large for the stream");
                total *= len;
            }
            // Kinds 3 to 5 carry a lower bound for each dimension after all the lengths; the
            // others start at 0.
            bool offsets = kind >= 3;
            for (size_t i = 0; i < rank; ++i)
                arr->lowerBounds.push_back(offsets ? i32("array bounds") : 0);
            arr->elementType.binary = binaryType("an array record");
            readMemberTypeInfo(arr->elementType);
        } else {
            total = count("array length", 0);
            arr->lengths.push_back(static_cast<int32_t>(total));
            arr->lowerBounds.push_back(0);
            if (type == RecordType::ArraySinglePrimitive) {
                size_t tAt = pos_;
                uint8_t pt = fixed<uint8_t>("an array record");
                if (!isValuePrimitive(pt)) fail(tAt, "bad primitive type " + std::to_string(pt));
                arr->elementType.binary = BinaryType::Primitive;
                arr->elementType.primitive = static_cast<PrimitiveType>(pt);
            } else {
                arr->elementType.binary =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            }
        }
        bool primitives = arr->elementType.binary == BinaryType::Primitive;
        size_t minBytes = primitives ? minPrimitiveSize(arr->elementType.primitive) : 0;
        // Primitive elements cannot be shortened by null runs, so their number can be held to the
        // bytes left as well as to the slot budget.
        if (minBytes != 0 && total > (size_ - pos_) / minBytes)
            fail(at, "array length exceeds the bytes left");
        takeSlots(total, at);
        // Sized once here, before any reference notes the address of an element. New elements
        // start as null, which is what lets a null run be skipped without writing.
        arr->elements.resize(total);
        Entry& e = entries_[id];
        e.array = arr;
        e.offset = at;
        std::vector<int32_t> children;
        Expect expect = arr->elementType.binary == BinaryType::String ? Expect::String : Expect::Any;
        for (size_t i = 0; i < total;) {
            if (primitives) {
                // Elements of a primitive array have no record bytes of their own.
                arr->elements[i++] = primitive(arr->elementType.primitive);
                continue;
            }
            size_t nullAt = pos_;
            size_t nulls = readValue(arr->elements[i], expect, arr->elementType.binary == BinaryType::Object,
                                     depth, children, true);
            if (nulls == 0) {
                ++i;
                continue;
            }
            // With 5 elements and i at 1, a run of 3 moves on to 4, while a run of 5 would pass
            // the end and is refused.
            if (nulls > total - i) fail(nullAt, "null run longer than the array");
            i += nulls; // the slots are already null
        }
        entries_[id].children = std::move(children);
        return id;
    }

    // Reads one value record into `slot`. In arrays a run of nulls may stand for several elements;
    // then the run's length is returned (the slots stay null), else 0.
    size_t readValue(Value& slot, Expect expect, bool primitivesAllowed, size_t depth,
                     std::vector<int32_t>& children, bool inArray = false) {
        // Goes round again only after a library record, which may stand ahead of the value that
        // needs it; every other case returns or fails.
        for (;;) {
            size_t at = pos_;
            uint8_t t = u8();
            auto type = static_cast<RecordType>(t);
            auto reject = [&] {
                fail(at, std::string("unexpected ") + recordName(t) +
                             (expect == Expect::String ? " record where a string belongs"
                                                       : " record as a value"));
            };
            switch (type) {
            case RecordType::BinaryLibrary:
                readLibrary();
                continue;
            case RecordType::ObjectNull:
                slot = std::monostate{};
                return 0;
            case RecordType::MemberReference: {
                int32_t ref = i32("a member reference");
                if (ref == 0) fail(at, "reference to id 0");
                // The target may come later in the stream, so the slot stays null for now. Whether
                // a string is wanted is noted too, because it can be checked only once the target
                // is known.
                fixups_.push_back({&slot, ref, at, expect == Expect::String});
                children.push_back(ref);
                return 0;
            }
            case RecordType::BinaryObjectString: {
                if (expect == Expect::Reference) reject();
                slot = entries_[readString(at)].text;
                return 0;
            }
            case RecordType::MemberPrimitiveTyped: {
                // Allowed for members and elements declared as plain objects and for members
                // without declared types; a position declared otherwise refuses it.
                if (!primitivesAllowed || expect != Expect::Any) reject();
                size_t tAt = pos_;
                uint8_t pt = fixed<uint8_t>("a primitive value");
                if (!isValuePrimitive(pt)) fail(tAt, "bad primitive type " + std::to_string(pt));
                slot = primitive(static_cast<PrimitiveType>(pt));
                return 0;
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                if (expect == Expect::String) reject();
                int32_t id = readObject(t, at, depth + 1);
                // An inline object is attached at once, without a fixup, but its id still joins
                // children so that the graph check sees this edge.
                slot = ObjectPtr(entries_[id].object);
                children.push_back(id);
                return 0;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                if (expect == Expect::String) reject();
                int32_t id = readArray(t, at, depth + 1);
                slot = ArrayPtr(entries_[id].array);
                children.push_back(id);
                return 0;
            }
            case RecordType::ObjectNullMultiple256:
                if (!inArray) reject();
                slot = std::monostate{};
                // The length includes the current slot, so the caller steps by it without adding
                // one.
                return fixed<uint8_t>("a null run");
            case RecordType::ObjectNullMultiple: {
                if (!inArray) reject();
                slot = std::monostate{};
                size_t n = count("null run", 0);
                return n;
            }
            default:
                reject();
            }
        }
    }

    // The four kinds the save records use are placed straight into the slot.
    void primitiveInto(Value& slot, PrimitiveType t) {
        const char* what = "a primitive value";
        switch (t) {
        case PrimitiveType::Boolean:
            slot.emplace<bool>(boolean());
            return;
        case PrimitiveType::Int32:
            slot.emplace<int32_t>(fixed<int32_t>(what));
            return;
        case PrimitiveType::Single:
            slot.emplace<float>(fixed<float>(what));
            return;
        case PrimitiveType::Double:
            slot.emplace<double>(fixed<double>(what));
            return;
        default:
            slot = primitive(t);
        }
    }

    // .NET writes a Boolean as 0 or 1; any other byte is damage, not "true".
    bool boolean() {
        size_t at = pos_;
        uint8_t b = fixed<uint8_t>("a primitive value");
        if (b > 1) fail(at, "bad Boolean byte " + std::to_string(b));
        return b != 0;
    }

    Value primitive(PrimitiveType t) {
        const char* what = "a primitive value";
        // Kinds without an alternative of their own in Value keep their type and raw bits together
        // in an OtherPrimitive.
        auto other = [&](uint64_t bits) { return Value(OtherPrimitive{t, bits, {}}); };
        switch (t) {
        case PrimitiveType::Boolean:
            return boolean();
        case PrimitiveType::Int32:
            return fixed<int32_t>(what);
        case PrimitiveType::Single:
            return fixed<float>(what);
        case PrimitiveType::Double:
            return fixed<double>(what);
        case PrimitiveType::Byte:
            return other(fixed<uint8_t>(what));
        case PrimitiveType::SByte:
            // Widened with its sign: the byte FF becomes 64 set bits, which read back as a signed
            // number is still -1. The unsigned kinds are widened with zeros.
            return other(static_cast<uint64_t>(static_cast<int64_t>(fixed<int8_t>(what))));
        case PrimitiveType::Int16:
            return other(static_cast<uint64_t>(static_cast<int64_t>(fixed<int16_t>(what))));
        case PrimitiveType::UInt16:
            return other(fixed<uint16_t>(what));
        case PrimitiveType::UInt32:
            return other(fixed<uint32_t>(what));
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            // Signed, unsigned and time kinds alike keep their eight bytes unchanged; the stored
            // type tells a reader how to take them.
            return other(fixed<uint64_t>(what));
        case PrimitiveType::Decimal:
            // A decimal is carried as its text, with the bits left at 0.
            return OtherPrimitive{t, 0, lengthPrefixed("a decimal")};
        case PrimitiveType::Char:
            return readChar();
        default:
            fail(pos_, "bad primitive type");
        }
    }

    Value readChar() {
        size_t at = pos_;
        uint8_t c = fixed<uint8_t>("a char");
        // The lead byte's pattern gives only the number of bytes to ask for. Forms such as C0,
        // which fit a pattern but are not valid, fall to the utf8Length check below.
        size_t len = c < 0x80             ? 1
                     : (c & 0xE0) == 0xC0 ? 2
                     : (c & 0xF0) == 0xE0 ? 3
                     : (c & 0xF8) == 0xF0 ? 4
                                          : 0;
        if (len == 0) fail(at, "bad char");
        // Must precede utf8Length, which reads all `len` bytes.
        need(len - 1, "a char");
        if (utf8Length(p_ + at, len) != len) fail(at, "bad char");
        std::string text(reinterpret_cast<const char*>(p_ + at), len);
        pos_ = at + len;
        // Shifting 0x7F by the length leaves just the lead byte's payload: 0x1F for two bytes,
        // 0x0F for three, 0x07 for four. C3 A9 thus gives 3, then 0xE9.
        uint32_t cp = len == 1 ? c : c & (0x7Fu >> len);
        for (size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (p_[at + k] & 0x3Fu);
        return OtherPrimitive{PrimitiveType::Char, cp, std::move(text)};
    }

    Value finish() {
        if (pos_ != size_) fail(pos_, std::to_string(size_ - pos_) + " bytes after the message end");
        auto root = entries_.find(rootId_);
        // Offset 1 is where the header stores the root id, right after its type byte.
        if (root == entries_.end()) fail(1, "root id " + std::to_string(rootId_) + " names no record");
        // Every target is confirmed before the graph check, which looks children up without
        // testing for a missing entry.
        for (const Fixup& f : fixups_) {
            auto it = entries_.find(f.id);
            if (it == entries_.end()) fail(f.offset, "reference to missing id " + std::to_string(f.id));
            if (f.wantString && !it->second.isString)
                fail(f.offset, "reference to id " + std::to_string(f.id) + " where a string belongs");
        }
        checkGraph();
        // Written only now that the graph has no cycle: the pointers are shared owners, and a loop
        // of them would never be freed.
        for (const Fixup& f : fixups_) {
            const Entry& e = entries_.find(f.id)->second;
            if (e.isString)
                *f.slot = e.text;
            else if (e.object)
                *f.slot = ObjectPtr(e.object);
            else
                *f.slot = ArrayPtr(e.array);
        }
        const Entry& r = root->second;
        // The root shares ownership of what it reaches; records it does not reach go away with the
        // reader.
        if (r.isString) return r.text;
        if (r.object) return ObjectPtr(r.object);
        return ArrayPtr(r.array);
    }

    // Walks the whole graph without recursion, every record as a start (one not reachable from the
    // root could still close a cycle, and resolving it would leave objects owning each other): a
    // reference back to an object still being walked is a cycle, and no path may be longer than the
    // nesting bound. Heights are kept per id, so an object shared by many others is walked once.
    void checkGraph() {
        constexpr size_t open = SIZE_MAX;
        std::unordered_map<int32_t, size_t> height; // absent: unseen; `open`: being walked
        height.reserve(entries_.size());
        struct Frame {
            int32_t id;
            const Entry* entry;
            size_t next;
            size_t height;
        };
        // An explicit stack takes the place of recursion. With A holding B and B holding C, C ends
        // with height 1, B with 2 and A with 3.
        std::vector<Frame> stack;
        for (const auto& [startId, startEntry] : entries_) {
            if (height.count(startId)) continue;
            stack.push_back({startId, &startEntry, 0, 1});
            height[startId] = open;
            while (!stack.empty()) {
                Frame& f = stack.back();
                // All children are done, so the height is final. It is stored before the pop,
                // since `f` refers to the frame being removed, and then raises the parent's height
                // if this branch is the deepest so far.
                if (f.next == f.entry->children.size()) {
                    size_t h = f.height;
                    height[f.id] = h;
                    stack.pop_back();
                    if (!stack.empty() && h + 1 > stack.back().height) stack.back().height = h + 1;
                    continue;
                }
                // `next` moves on before the child is visited, so the walk resumes at the
                // following child when this one is finished.
                int32_t child = f.entry->children[f.next++];
                const Entry& ce = entries_.find(child)->second;
                auto seen = height.find(child);
                if (seen != height.end()) {
                    if (seen->second == open)
                        fail(ce.offset, "reference cycle through id " + std::to_string(child));
                    // A finished child is not walked again, but its stored height still counts: a
                    // second holder of B with height 2 gets at least 3. Without this, a deep path
                    // through a shared object would slip past the bound.
                    if (seen->second + 1 > f.height) f.height = seen->second + 1;
                } else {
                    height[child] = open;
                    // The push may move the stack's frames, so `f` must not be used after it.
                    stack.push_back({child, &ce, 0, 1});
                }
                // The stack's size covers the path down to the current record, and the height
                // covers what was already measured below it.
                if (stack.size() > kMaxNesting || stack.back().height > kMaxNesting)
                    fail(ce.offset, "objects nest too deep");
            }
        }
    }

    const uint8_t* p_;
    size_t size_;
    size_t pos_ = 0;
    size_t slotBudget_;
    int32_t rootId_ = 0;
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, Entry> entries_;
    std::vector<Fixup> fixups_;
};

ReadResult readStream(std::span<const uint8_t> bytes) {
    try {
        // A reader serves one stream only, because its position, budget and entries are never
        // reset.
        StreamReader r(bytes);
        return ReadResult::success(r.run());
    } catch (const Failure& f) {
        return ReadResult::failure(f.error);
    } catch (const std::bad_alloc&) {
        // Memory failures become ordinary error results too; exceptions of other types are not
        // caught here and reach the caller.
        return ReadResult::failure({"out of memory", 0});
    } catch (const std::length_error&) {
        return ReadResult::failure({"out of memory", 0});
    }
}

} // namespace persistence
