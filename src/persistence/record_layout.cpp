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

} // namespace

RecordLayout::RecordLayout(std::string className, std::vector<LayoutMember> members)
    : className_(std::move(className)), members_(std::move(members)) {
    auto flat = flatMembers();
    prefix_ = flatPrefix(className_, flat);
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

// Every file this game writes, and every file .NET wrote for the same class, begins with exactly our
// prefix: header, library and class record with the members' names and types in layout order. Such a
// stream is read straight through; the first thing out of that shape (a string shared by reference,
// another record, bytes after the end) hands the whole stream to the general reader instead, which
// gives the same record or the precise error.
bool RecordLayout::decodeExact(std::span<const uint8_t> bytes, void* record) const {
    if (bytes.size() < prefix_.size() || std::memcmp(bytes.data(), prefix_.data(), prefix_.size()) != 0)
        return false;
    const uint8_t* p = bytes.data();
    const size_t size = bytes.size();
    // First pass: check the shape and find the strings; nothing is written to the record yet.
    struct Text {
        size_t at, len;
    };
    Text texts[4];
    size_t textCount = 0;
    int32_t lastId = 1;
    size_t pos = prefix_.size();
    for (const auto& m : members_) {
        size_t width = 0;
        switch (m.type) {
        case FieldType::Bool:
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
            if (len > size - pos) return false;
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
    pos = prefix_.size();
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
            s.emplace();
            appendStreamText(*s, bytes.subspan(t.at, t.len));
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
    // Check every member before filling any, so a failed decode leaves the record as it was.
    std::vector<const Value*> found(members_.size(), nullptr);
    for (size_t i = 0; i < members_.size(); ++i) {
        const LayoutMember& m = members_[i];
        // Files we wrote hold the members in layout order; others are looked up by name.
        const Value* v =
            i < root->size() && root->memberName(i) == m.name ? &root->value(i) : root->find(m.name);
        if (!v) continue;
        if (!matches(m.type, *v))
            return {Status::Unreadable,
                    {"member " + m.name + " holds " + describeKind(*v) + ", not " +
                         std::string(fieldTypeName(m.type)),
                     0}};
        found[i] = v;
    }
    for (size_t i = 0; i < members_.size(); ++i) {
        const Value* v = found[i];
        if (!v) continue;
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
