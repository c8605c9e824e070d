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
    return decode(readStream(bytes), record);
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
