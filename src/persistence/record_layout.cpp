#include "persistence/record_layout.h"

#include <cstring>

namespace persistence {
namespace {

template <class T> T& at(void* record, size_t offset) {
    return *reinterpret_cast<T*>(static_cast<char*>(record) + offset);
}
template <class T> const T& at(const void* record, size_t offset) {
    return *reinterpret_cast<const T*>(static_cast<const char*>(record) + offset);
}

// Whether a decoded value has the member's type; a String member may also be null.
bool matches(FieldType t, const Value& v) {
    switch (t) {
    case FieldType::Bool:
        return std::holds_alternative<bool>(v);
    case FieldType::Int32:
        return std::holds_alternative<int32_t>(v);
    case FieldType::Single:
        return std::holds_alternative<float>(v);
    case FieldType::Double:
        return std::holds_alternative<double>(v);
    case FieldType::String:
        return std::holds_alternative<std::string>(v) || std::holds_alternative<std::monostate>(v);
    }
    return false;
}

// Whether a member's declared type is the one .NET gives a field of this kind.
bool declaredAs(FieldType t, const MemberType& declared) {
    switch (t) {
    case FieldType::Bool:
        return declared.binary == BinaryType::Primitive && declared.primitive == PrimitiveType::Boolean;
    case FieldType::Int32:
        return declared.binary == BinaryType::Primitive && declared.primitive == PrimitiveType::Int32;
    case FieldType::Single:
        return declared.binary == BinaryType::Primitive && declared.primitive == PrimitiveType::Single;
    case FieldType::Double:
        return declared.binary == BinaryType::Primitive && declared.primitive == PrimitiveType::Double;
    case FieldType::String:
        return declared.binary == BinaryType::String;
    }
    return false;
}

} // namespace

RecordLayout::RecordLayout(std::string className, std::vector<LayoutMember> members)
    : className_(std::move(className)), members_(std::move(members)) {
    auto flat = flatMembers();
    prefix_ = flatPrefix(className_, flat);
    const std::vector<uint8_t>& prefix = prefix_;
    // The header and the library record's start; the library's name follows, then the class record.
    size_t head = 1 + 4 * 4 + 1 + 4;
    std::vector<uint8_t> unnamed = flatPrefix(className_, flat, "");
    prefixHead_.assign(prefix.begin(), prefix.begin() + static_cast<std::ptrdiff_t>(head));
    // Without a name the library record is its head and one length byte of 0.
    prefixTail_.assign(unnamed.begin() + static_cast<std::ptrdiff_t>(head + 1), unnamed.end());
}

std::vector<FlatMember> RecordLayout::flatMembers() const {
    std::vector<FlatMember> flat;
    flat.reserve(members_.size());
    for (const auto& m : members_)
        flat.push_back({m.name, m.type});
    return flat;
}

std::vector<uint8_t> RecordLayout::encode(const void* record) const {
    std::vector<uint8_t> out;
    out.reserve(prefix_.size() + members_.size() * 8 + 64);
    out = prefix_;
    FlatValueWriter w(out);
    for (const auto& m : members_) {
        switch (m.type) {
        case FieldType::Bool:
            w.boolean(at<bool>(record, m.offset));
            break;
        case FieldType::Int32:
            w.int32(at<int32_t>(record, m.offset));
            break;
        case FieldType::Single:
            w.single(at<float>(record, m.offset));
            break;
        case FieldType::Double:
            w.dbl(at<double>(record, m.offset));
            break;
        case FieldType::String:
            w.string(at<std::optional<std::string>>(record, m.offset));
            break;
        }
    }
    w.end();
    return out;
}

DecodeOutcome RecordLayout::decode(std::span<const uint8_t> bytes, void* record) const {
    if (decodeExact(bytes, record)) return {};
    return decodeGeneral(bytes, record);
}

DecodeOutcome RecordLayout::decodeGeneral(std::span<const uint8_t> bytes, void* record) const {
    return decode(readStream(bytes), record);
}

// Every file this game writes, and every file .NET wrote for the same class, begins with the same
// bytes but for the library's name, which is the writer's own (ours, or a game's assembly): header,
// library record, and the class record with the members' names and types in layout order. Such a
// stream is read straight through; the first thing out of that shape (a string shared by reference,
// another record, bytes after the end, a Boolean byte other than 0 or 1, text that is not UTF-8)
// hands the whole stream to the general reader instead, which gives the same record or the error.
bool RecordLayout::decodeExact(std::span<const uint8_t> bytes, void* record) const {
    const uint8_t* p = bytes.data();
    const size_t size = bytes.size();
    if (size < prefixHead_.size() || std::memcmp(p, prefixHead_.data(), prefixHead_.size()) != 0) return false;
    size_t pos = prefixHead_.size();
    // The library's name: skipped, once it is known to be text.
    uint32_t nameLen = 0;
    for (int shift = 0;; shift += 7) {
        if (pos >= size || shift > 28) return false;
        uint8_t b = p[pos++];
        if (shift == 28 && b > 0x07) return false;
        nameLen |= static_cast<uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    if (nameLen > size - pos || !isValidUtf8(bytes.subspan(pos, nameLen))) return false;
    pos += nameLen;
    if (size - pos < prefixTail_.size() || std::memcmp(p + pos, prefixTail_.data(), prefixTail_.size()) != 0)
        return false;
    pos += prefixTail_.size();
    const size_t valuesAt = pos;
    // First pass: check the shape and find the strings; nothing is written to the record yet.
    struct Text {
        size_t at, len;
    };
    Text texts[4];
    size_t textCount = 0;
    int32_t lastId = 1;
    for (const auto& m : members_) {
        size_t width = 0;
        switch (m.type) {
        case FieldType::Bool:
            if (pos >= size || p[pos] > 1) return false;
            width = 1;
            break;
        case FieldType::Int32:
        case FieldType::Single:
            width = 4;
            break;
        case FieldType::Double:
            width = 8;
            break;
        case FieldType::String: {
            if (pos >= size) return false;
            if (p[pos] == 10) { // null
                ++pos;
                continue;
            }
            if (p[pos] != 6 || size - pos < 6 || textCount == std::size(texts)) return false;
            int32_t id;
            std::memcpy(&id, p + pos + 1, 4);
            if (id <= lastId) return false; // ids as a serializer hands them out: fresh and rising
            lastId = id;
            pos += 5;
            uint32_t len = 0;
            for (int shift = 0;; shift += 7) {
                if (pos >= size || shift > 28) return false;
                uint8_t b = p[pos++];
                if (shift == 28 && b > 0x07) return false;
                len |= static_cast<uint32_t>(b & 0x7F) << shift;
                if (!(b & 0x80)) break;
            }
            if (len > size - pos || !isValidUtf8(bytes.subspan(pos, len))) return false;
            texts[textCount++] = {pos, len};
            pos += len;
            continue;
        }
        }
        if (size - pos < width) return false;
        pos += width;
    }
    if (pos + 1 != size || p[pos] != 11) return false;
    // Second pass: fill the record.
    pos = valuesAt;
    size_t text = 0;
    for (const auto& m : members_) {
        switch (m.type) {
        case FieldType::Bool:
            at<bool>(record, m.offset) = p[pos++] != 0;
            break;
        case FieldType::Int32:
            std::memcpy(&at<int32_t>(record, m.offset), p + pos, 4), pos += 4;
            break;
        case FieldType::Single:
            std::memcpy(&at<float>(record, m.offset), p + pos, 4), pos += 4;
            break;
        case FieldType::Double:
            std::memcpy(&at<double>(record, m.offset), p + pos, 8), pos += 8;
            break;
        case FieldType::String: {
            auto& s = at<std::optional<std::string>>(record, m.offset);
            if (p[pos] == 10) {
                s.reset();
                ++pos;
                break;
            }
            const Text& t = texts[text++];
            s.emplace(reinterpret_cast<const char*>(p + t.at), t.len);
            pos = t.at + t.len;
            break;
        }
        }
    }
    return true;
}

DecodeOutcome RecordLayout::decode(const ReadResult& stream, void* record) const {
    using Status = DecodeOutcome::Status;
    if (!stream.ok()) return {Status::Unreadable, stream.error()};
    const Object* root = stream.rootObject();
    if (!root) return {Status::WrongClass, {"the stream's root is " + describeKind(stream.root()), 0}};
    if (root->className() != className_)
        return {Status::WrongClass, {"the stream holds " + root->className() + ", not " + className_, 0}};
    // The record holds exactly the layout's members, each of its type: a member whose name was
    // damaged is not a member at zero but a damaged file. Check every member before filling any, so
    // a failed decode leaves the record as it was.
    if (root->size() != members_.size())
        return {Status::Unreadable,
                {className_ + " holds " + std::to_string(root->size()) + " members, not " +
                     std::to_string(members_.size()),
                 0}};
    const ClassInfo& info = root->info();
    std::vector<const Value*> found(members_.size(), nullptr);
    for (size_t i = 0; i < members_.size(); ++i) {
        const LayoutMember& m = members_[i];
        // Files we wrote hold the members in layout order; others are looked up by name.
        size_t k = i;
        if (root->memberName(k) != m.name)
            for (k = 0; k < root->size() && root->memberName(k) != m.name; ++k) {
            }
        if (k == root->size()) return {Status::Unreadable, {"member " + m.name + " is missing", 0}};
        const Value* v = &root->value(k);
        if (!info.memberTypes.empty() && !declaredAs(m.type, info.memberTypes[k]))
            return {Status::Unreadable,
                    {"member " + m.name + " is not declared " + std::string(fieldTypeName(m.type)), 0}};
        if (!matches(m.type, *v))
            return {Status::Unreadable,
                    {"member " + m.name + " holds " + describeKind(*v) + ", not " +
                         std::string(fieldTypeName(m.type)),
                     0}};
        found[i] = v;
    }
    for (size_t i = 0; i < members_.size(); ++i) {
        const Value* v = found[i];
        const LayoutMember& m = members_[i];
        switch (m.type) {
        case FieldType::Bool:
            at<bool>(record, m.offset) = std::get<bool>(*v);
            break;
        case FieldType::Int32:
            at<int32_t>(record, m.offset) = std::get<int32_t>(*v);
            break;
        case FieldType::Single:
            at<float>(record, m.offset) = std::get<float>(*v);
            break;
        case FieldType::Double:
            at<double>(record, m.offset) = std::get<double>(*v);
            break;
        case FieldType::String: {
            auto& s = at<std::optional<std::string>>(record, m.offset);
            if (const auto* text = std::get_if<std::string>(v))
                s = *text;
            else
                s.reset();
            break;
        }
        }
    }
    return {};
}

std::vector<FieldValue> RecordLayout::values(const void* record) const {
    std::vector<FieldValue> out;
    out.reserve(members_.size());
    for (const auto& m : members_) {
        switch (m.type) {
        case FieldType::Bool:
            out.emplace_back(at<bool>(record, m.offset));
            break;
        case FieldType::Int32:
            out.emplace_back(at<int32_t>(record, m.offset));
            break;
        case FieldType::Single:
            out.emplace_back(at<float>(record, m.offset));
            break;
        case FieldType::Double:
            out.emplace_back(at<double>(record, m.offset));
            break;
        case FieldType::String:
            out.emplace_back(at<std::optional<std::string>>(record, m.offset));
            break;
        }
    }
    return out;
}

void RecordLayout::assign(void* record, std::span<const FieldValue> values) const {
    for (size_t i = 0; i < members_.size() && i < values.size(); ++i) {
        const LayoutMember& m = members_[i];
        if (fieldTypeOf(values[i]) != m.type) continue;
        switch (m.type) {
        case FieldType::Bool:
            at<bool>(record, m.offset) = std::get<bool>(values[i]);
            break;
        case FieldType::Int32:
            at<int32_t>(record, m.offset) = std::get<int32_t>(values[i]);
            break;
        case FieldType::Single:
            at<float>(record, m.offset) = std::get<float>(values[i]);
            break;
        case FieldType::Double:
            at<double>(record, m.offset) = std::get<double>(values[i]);
            break;
        case FieldType::String:
            at<std::optional<std::string>>(record, m.offset) =
                std::get<std::optional<std::string>>(values[i]);
            break;
        }
    }
}

} // namespace persistence
