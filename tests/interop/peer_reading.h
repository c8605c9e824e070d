// What the Mono peer prints, in our terms: the exact-bits text of one decoded value, and one line of
// its "read" output (a record's class, then each member as name=value, tab-separated).
#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "persistence/save_records.h"

namespace interop {

// The text the peer prints for a value: 1/0, decimal, the float's or double's bits in hex, and a
// string as "s" and its bytes in hex ("-" for none).
inline std::string peerText(const persistence::FieldValue& v) {
    using persistence::FieldType;
    char buf[32];
    switch (persistence::fieldTypeOf(v)) {
    case FieldType::Bool:
        return std::get<bool>(v) ? "1" : "0";
    case FieldType::Int32:
        return std::to_string(std::get<int32_t>(v));
    case FieldType::Single:
        std::snprintf(buf, sizeof buf, "%08x", std::bit_cast<uint32_t>(std::get<float>(v)));
        return buf;
    case FieldType::Double:
        std::snprintf(buf, sizeof buf, "%016llx",
                      static_cast<unsigned long long>(std::bit_cast<uint64_t>(std::get<double>(v))));
        return buf;
    case FieldType::String: {
        const auto& text = std::get<std::optional<std::string>>(v);
        if (!text) return "-";
        std::string hex = "s"; // built by appending: GCC 12 warns falsely about "s" + std::string
        for (unsigned char c : *text) {
            std::snprintf(buf, sizeof buf, "%02x", c);
            hex += buf;
        }
        return hex;
    }
    }
    return {};
}

// One record as the peer read it.
struct PeerRecord {
    std::string className;
    std::map<std::string, std::string> members; // name -> the peer's text of its value
};

inline PeerRecord parsePeerLine(const std::string& line) {
    PeerRecord r;
    std::istringstream parts(line);
    std::string field;
    std::getline(parts, r.className, '\t');
    while (std::getline(parts, field, '\t')) {
        size_t eq = field.find('=');
        r.members[field.substr(0, eq)] = field.substr(eq + 1);
    }
    return r;
}

} // namespace interop
