// What the save-file reader gives back: the root of a stream as objects with named, typed members,
// strings, arrays and primitives, with every reference already resolved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "persistence/nrbf_types.h"

namespace persistence {

class Object;
struct Array;

// A primitive other than the four the save records use: its kind and its bits (integers and times),
// or its text (Decimal, and Char as UTF-8, whose code point is also in `bits`).
struct OtherPrimitive {
    PrimitiveType type{};
    uint64_t bits = 0;
    std::string text;
    bool operator==(const OtherPrimitive&) const = default;
};

using ObjectPtr = std::shared_ptr<const Object>;
using ArrayPtr = std::shared_ptr<const Array>;

// One member's or element's value. monostate is the null reference.
using Value = std::variant<std::monostate, bool, int32_t, float, double, std::string, OtherPrimitive,
                           ObjectPtr, ArrayPtr>;

// How a member was declared, when the stream says (records written with types).
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive{}; // for Primitive and PrimitiveArray
    std::string className;     // for SystemClass and Class
    int32_t libraryId = 0;     // for Class
};

// The metadata a class record carries; objects of the same class share it. Member names are kept
// end to end in one string, which makes reading a record of ninety members far cheaper.
struct ClassInfo {
    std::string name;
    std::string library;                 // empty for system classes
    std::string names;                   // every member name, end to end
    std::vector<uint32_t> nameEnds;      // where each member's name ends in `names`
    std::vector<MemberType> memberTypes; // empty when the record carried no types
    size_t memberCount() const { return nameEnds.size(); }
    std::string_view memberName(size_t i) const {
        uint32_t begin = i == 0 ? 0 : nameEnds[i - 1];
        return std::string_view(names).substr(begin, nameEnds[i] - begin);
    }
    void addMember(std::string_view memberName) {
        names += memberName;
        nameEnds.push_back(static_cast<uint32_t>(names.size()));
    }
};

class Object {
  public:
    Object(std::shared_ptr<const ClassInfo> info, std::vector<Value> values)
        : info_(std::move(info)), values_(std::move(values)) {}
    const std::string& className() const { return info_->name; }
    const std::string& libraryName() const { return info_->library; }
    const ClassInfo& info() const { return *info_; }
    size_t size() const { return values_.size(); }
    std::string_view memberName(size_t i) const { return info_->memberName(i); }
    const Value& value(size_t i) const { return values_[i]; }
    // The first member of that name, or null when there is none.
    const Value* find(std::string_view name) const;

  private:
    friend class StreamReader;
    std::shared_ptr<const ClassInfo> info_;
    std::vector<Value> values_;
};

struct Array {
    MemberType elementType;
    std::vector<int32_t> lengths;     // one per dimension
    std::vector<int32_t> lowerBounds; // one per dimension, zero unless the stream gave offsets
    std::vector<Value> elements;      // row-major
};

// A short name of a value's kind for messages ("Int32", "String", "null", "object SaveData").
std::string describeKind(const Value& v);

} // namespace persistence
