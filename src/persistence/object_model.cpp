/*
 * Finds a decoded object's members by name and puts value kinds into words for messages.
 * describeKind names the common kinds itself and passes the rest of the primitives on to
 * primitiveName.
 */
#include "persistence/object_model.h"

namespace persistence {

// Scans in stream order, so a repeated name gives its first member. A member holding null still
// yields a pointer, to a monostate; nullptr means the name is absent. The pointer aims into this
// object's own values and must not outlive it.
const Value* Object::find(std::string_view name) const {
    for (size_t i = 0; i < values_.size(); ++i)
        if (info_->memberName(i) == name) return &values_[i];
    return nullptr;
}

std::string_view primitiveName(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Byte:
        return "Byte";
    case PrimitiveType::Char:
        return "Char";
    case PrimitiveType::Decimal:
        return "Decimal";
    case PrimitiveType::Double:
        return "Double";
    case PrimitiveType::Int16:
        return "Int16";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::Int64:
        return "Int64";
    case PrimitiveType::SByte:
        return "SByte";
    case PrimitiveType::Single:
        return "Single";
    case PrimitiveType::TimeSpan:
        return "TimeSpan";
    case PrimitiveType::DateTime:
        return "DateTime";
    case PrimitiveType::UInt16:
        return "UInt16";
    case PrimitiveType::UInt32:
        return "UInt32";
    case PrimitiveType::UInt64:
        return "UInt64";
    case PrimitiveType::Null:
        return "Null";
    case PrimitiveType::String:
        return "String";
    }
    // Reached for a number that has no enumerator, such as 4, which a cast from a raw byte can
    // produce.
    return "unknown";
}

std::string describeKind(const Value& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool) const { return "Boolean"; }
        std::string operator()(int32_t) const { return "Int32"; }
        std::string operator()(float) const { return "Single"; }
        std::string operator()(double) const { return "Double"; }
        std::string operator()(const std::string&) const { return "String"; }
        std::string operator()(const OtherPrimitive& p) const { return std::string(primitiveName(p.type)); }
        // The pointer is followed unchecked, so it must not be empty; a null reference is held as
        // monostate instead.
        std::string operator()(const ObjectPtr& o) const { return "object " + o->className(); }
        std::string operator()(const ArrayPtr&) const { return "array"; }
    };
    return std::visit(Visitor{}, v);
}

} // namespace persistence
