// Writes flat records (Boolean, Int32, Single, Double and String members) as a stream byte for byte
// the same as the .NET binary serializer under Mono writes for a class of that name and library.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace persistence {

// The code library every save record names; the same in all save files.
inline constexpr std::string_view kLibraryName =
    "RelicRoad, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class FieldType : uint8_t { Bool, Int32, Single, Double, String };

std::string_view fieldTypeName(FieldType t);

// One member's value; a String member holds nothing when it is null.
using FieldValue = std::variant<bool, int32_t, float, double, std::optional<std::string>>;

FieldType fieldTypeOf(const FieldValue& v);

struct FlatMember {
    std::string name;
    FieldType type;
};

// The header, the library record and the class record: every byte before the first value. It
// depends only on the class, so record encoders build it once.
std::vector<uint8_t> flatPrefix(std::string_view className, std::span<const FlatMember> members,
                                std::string_view library = kLibraryName);

// Appends the values after a prefix, then the message end. Strings get ids from 3 on, as Mono
// numbers them after the root object (1) and the library (2).
class FlatValueWriter {
  public:
    explicit FlatValueWriter(std::vector<uint8_t>& out) : out_(out) {}
    void boolean(bool v) { out_.push_back(v ? 1 : 0); }
    void int32(int32_t v) { raw(&v, sizeof v); }
    void single(float v) { raw(&v, sizeof v); }
    void dbl(double v) { raw(&v, sizeof v); }
    void string(const std::optional<std::string>& v);
    void end() { out_.push_back(11); }

  private:
    void raw(const void* p, size_t n);
    std::vector<uint8_t>& out_;
    int32_t nextId_ = 3;
};

// A whole stream for one flat object; nothing when the values do not match the members' types.
std::optional<std::vector<uint8_t>> writeFlat(std::string_view className, std::span<const FlatMember> members,
                                              std::span<const FieldValue> values,
                                              std::string_view library = kLibraryName);

} // namespace persistence
