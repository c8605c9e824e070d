// Hand-built save streams for tests: a byte list with helpers for the format's pieces, so a test can
// write exactly the records it means, including ones our writer never produces.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace testing_streams {

struct Bytes {
    std::vector<uint8_t> b;
    Bytes& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& u8s(std::initializer_list<uint8_t> vs) {
        b.insert(b.end(), vs);
        return *this;
    }
    Bytes& i32(int32_t v) {
        uint8_t x[4];
        std::memcpy(x, &v, 4);
        b.insert(b.end(), x, x + 4);
        return *this;
    }
    Bytes& f32(float v) {
        uint8_t x[4];
        std::memcpy(x, &v, 4);
        b.insert(b.end(), x, x + 4);
        return *this;
    }
    Bytes& str(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            b.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        b.push_back(static_cast<uint8_t>(n));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    // The serialization header with root id 1, and the library record with id 2.
    Bytes& header(int32_t rootId = 1) { return u8(0).i32(rootId).i32(-1).i32(1).i32(0); }
    Bytes& library(int32_t id = 2, std::string_view name = "Lib") { return u8(12).i32(id).str(name); }
    // A class with members and types, every member an Int32; the values follow.
    Bytes& intClass(int32_t id, std::string_view name, std::initializer_list<std::string_view> members,
                    int32_t libraryId = 2) {
        u8(5).i32(id).str(name).i32(static_cast<int32_t>(members.size()));
        for (auto m : members)
            str(m);
        for (size_t i = 0; i < members.size(); ++i)
            u8(0);
        for (size_t i = 0; i < members.size(); ++i)
            u8(8);
        return i32(libraryId);
    }
    Bytes& end() { return u8(11); }
    size_t size() const { return b.size(); }
};

inline std::vector<uint8_t> readFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The Mono-written saves kept as the fuzzer's seeds, usable here without Mono.
inline std::vector<uint8_t> corpusFile(const char* name) {
    return readFile(std::filesystem::path(RELIC_SOURCE_DIR) / "tests" / "fuzz" / "corpus" / name);
}

} // namespace testing_streams
