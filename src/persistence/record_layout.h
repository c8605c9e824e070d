// A save record's layout as data: its class name and its members (name, type, where the value lives
// in the record struct), in the order the file holds them. Records are encoded and decoded through it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "persistence/nrbf_reader.h"
#include "persistence/nrbf_writer.h"

namespace persistence {

struct LayoutMember {
    std::string name;
    FieldType type;
    size_t offset; // of the value within the record struct
};

// How decoding a save stream as one record class went.
struct DecodeOutcome {
    enum class Status {
        Ok,
        WrongClass, // a good stream, but its root is not this record (or is null): nothing, silently
        Unreadable, // not a good stream of this record
    };
    Status status = Status::Ok;
    DecodeError error; // the reason, for WrongClass and Unreadable
    bool ok() const { return status == Status::Ok; }
};

class RecordLayout {
  public:
    RecordLayout(std::string className, std::vector<LayoutMember> members);
    const std::string& className() const { return className_; }
    const std::vector<LayoutMember>& members() const { return members_; }
    std::vector<FlatMember> flatMembers() const;

    // `record` points at the struct this layout describes.
    std::vector<uint8_t> encode(const void* record) const;
    // Fills the members found in the stream; members it lacks keep their value in `record`.
    DecodeOutcome decode(std::span<const uint8_t> bytes, void* record) const;
    DecodeOutcome decode(const ReadResult& stream, void* record) const;
    // Always through the general reader; `decode` gives the same outcome, faster for the files we write.
    DecodeOutcome decodeGeneral(std::span<const uint8_t> bytes, void* record) const;
    // The fast path alone: true when the stream was read straight through (every file this game or
    // .NET's serializer writes for the class, whatever the library's name); false hands it on.
    bool decodeStraight(std::span<const uint8_t> bytes, void* record) const { return decodeExact(bytes, record); }

    std::vector<FieldValue> values(const void* record) const;
    void assign(void* record, std::span<const FieldValue> values) const;

  private:
    bool decodeExact(std::span<const uint8_t> bytes, void* record) const;
    std::string className_;
    std::vector<LayoutMember> members_;
    std::vector<uint8_t> prefix_;     // every byte we write before the first value
    std::vector<uint8_t> prefixHead_; // the header and the library record up to its name
    std::vector<uint8_t> prefixTail_; // the class record, after the library's name
};

// Builds a layout for record struct R, member by member in file order:
//     LayoutBuilder<SaveData> b("SaveData");
//     b.member("currentEssence", b.probe.currentEssence);
// The field is named on `probe` so that plain fields, array elements and nested array elements all
// give their place in the struct the same way.
template <class R> class LayoutBuilder {
  public:
    explicit LayoutBuilder(std::string className) : className_(std::move(className)) {}
    template <class T> LayoutBuilder& member(std::string name, const T& field) {
        auto offset = static_cast<size_t>(reinterpret_cast<const char*>(&field) -
                                          reinterpret_cast<const char*>(&probe));
        members_.push_back({std::move(name), typeOf<T>(), offset});
        return *this;
    }
    RecordLayout build() { return RecordLayout(std::move(className_), std::move(members_)); }
    const R probe{};

  private:
    template <class T> static constexpr FieldType typeOf() {
        if constexpr (std::is_same_v<T, bool>)
            return FieldType::Bool;
        else if constexpr (std::is_same_v<T, int32_t>)
            return FieldType::Int32;
        else if constexpr (std::is_same_v<T, float>)
            return FieldType::Single;
        else if constexpr (std::is_same_v<T, double>)
            return FieldType::Double;
        else {
            static_assert(std::is_same_v<T, std::optional<std::string>>,
                          "save records hold five kinds of member");
            return FieldType::String;
        }
    }
    std::string className_;
    std::vector<LayoutMember> members_;
};

} // namespace persistence
