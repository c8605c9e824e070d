/*
 * Builds the byte stream for one flat record in a single growing vector. The bytes that depend
 * only on the class come first, then FlatValueWriter appends the values to the same vector, and
 * one end byte closes it. Primitive values go out bare, with no name or kind beside them, so they
 * must be appended in the order of the members the prefix was built from. writeFlat does both
 * halves after checking its input.
 */
#include "persistence/nrbf_writer.h"

#include <cstring>

#include "persistence/nrbf_types.h"

namespace persistence {
namespace {

// Grows the vector and copies into it (vector::insert of a few bytes trips a false array-bounds
// warning in GCC 12 at -O3).
void append(std::vector<uint8_t>& out, const void* p, size_t n) {
    size_t at = out.size();
    out.resize(at + n);
    std::memcpy(out.data() + at, p, n);
}

void putInt32(std::vector<uint8_t>& out, int32_t v) {
    append(out, &v, sizeof v);
}

// The length goes out seven bits at a time, lowest first, with the high bit set on each byte but
// the last: 300 becomes 0xAC 0x02. An empty string is a single 0 byte.
void putLengthPrefixed(std::vector<uint8_t>& out, std::string_view s) {
    auto n = static_cast<uint32_t>(s.size());
    while (n >= 0x80) {
        out.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<uint8_t>(n));
    append(out, s.data(), s.size());
}

PrimitiveType primitiveOf(FieldType t) {
    switch (t) {
    case FieldType::Bool:
        return PrimitiveType::Boolean;
    case FieldType::Int32:
        return PrimitiveType::Int32;
    case FieldType::Single:
        return PrimitiveType::Single;
    case FieldType::Double:
        return PrimitiveType::Double;
    case FieldType::String:
        break;
    }
    return PrimitiveType::String;
}

} // namespace

std::string_view fieldTypeName(FieldType t) {
    switch (t) {
    case FieldType::Bool:
        return "Boolean";
    case FieldType::Int32:
        return "Int32";
    case FieldType::Single:
        return "Single";
    case FieldType::Double:
        return "Double";
    case FieldType::String:
        return "String";
    }
    return "unknown";
}

// The cast holds only while FieldType lists its kinds in the same order as the alternatives of
// FieldValue; change both together.
FieldType fieldTypeOf(const FieldValue& v) {
    return static_cast<FieldType>(v.index());
}

std::vector<uint8_t> flatPrefix(std::string_view className, std::span<const FlatMember> members,
                                std::string_view library) {
    std::vector<uint8_t> out;
    out.push_back(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    putInt32(out, 1);  // root object id
    putInt32(out, -1); // header id
    putInt32(out, 1);  // major version
    putInt32(out, 0);  // minor version
    out.push_back(static_cast<uint8_t>(RecordType::BinaryLibrary));
    // The class record ends by repeating this id, and FlatValueWriter numbers strings from 3, so
    // the three must stay in step.
    putInt32(out, 2);
    putLengthPrefixed(out, library);
    out.push_back(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
    putInt32(out, 1);
    putLengthPrefixed(out, className);
    putInt32(out, static_cast<int32_t>(members.size()));
    // Names, kinds and primitive types are three separate runs, not one group per member. An Int32
    // followed by a String gives both names, then the bytes 0 and 1, then a single 8, because a
    // String adds nothing to the last run.
    for (const auto& m : members)
        putLengthPrefixed(out, m.name);
    for (const auto& m : members)
        out.push_back(
            static_cast<uint8_t>(m.type == FieldType::String ? BinaryType::String : BinaryType::Primitive));
    for (const auto& m : members)
        if (m.type != FieldType::String) out.push_back(static_cast<uint8_t>(primitiveOf(m.type)));
    putInt32(out, 2); // the library above
    return out;
}

void FlatValueWriter::raw(const void* p, size_t n) {
    append(out_, p, n);
}

// A null takes one byte and uses up no id, so "a", null, "b" get the ids 3 and 4. An empty string
// is not null: it still gets a record and an id.
void FlatValueWriter::string(const std::optional<std::string>& v) {
    if (!v) {
        out_.push_back(static_cast<uint8_t>(RecordType::ObjectNull));
        return;
    }
    out_.push_back(static_cast<uint8_t>(RecordType::BinaryObjectString));
    putInt32(out_, nextId_++);
    putLengthPrefixed(out_, *v);
}

std::optional<std::vector<uint8_t>> writeFlat(std::string_view className, std::span<const FlatMember> members,
                                              std::span<const FieldValue> values, std::string_view library) {
    if (members.size() != values.size()) return std::nullopt;
    // Equal kinds here mean that each value written below has the form the prefix declares, and
    // that no std::get can throw.
    for (size_t i = 0; i < members.size(); ++i)
        if (fieldTypeOf(values[i]) != members[i].type) return std::nullopt;
    std::vector<uint8_t> out = flatPrefix(className, members, library);
    FlatValueWriter w(out);
    for (const auto& v : values) {
        switch (fieldTypeOf(v)) {
        case FieldType::Bool:
            w.boolean(std::get<bool>(v));
            break;
        case FieldType::Int32:
            w.int32(std::get<int32_t>(v));
            break;
        case FieldType::Single:
            w.single(std::get<float>(v));
            break;
        case FieldType::Double:
            w.dbl(std::get<double>(v));
            break;
        case FieldType::String:
            w.string(std::get<std::optional<std::string>>(v));
            break;
        }
    }
    w.end();
    return out;
}

} // namespace persistence
