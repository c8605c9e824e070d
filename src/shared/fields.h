// A behaviour's public fields under the game's names, for the state dump and the tests. Each manager
// describes its own value fields beside its class (`void describe(shared::Fields&) const`), in the
// order it declares them; numbered families are written out under their numbered names. Values are
// kept as JSON text, so the same state always reads the same.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/party.h"

namespace shared {

// A JSON string literal, quotes included, with every control character escaped.
std::string jsonString(std::string_view text);
// A number as JSON: the shortest text that reads back to the same value; null when not finite.
std::string jsonNumber(float value);
std::string jsonNumber(double value);

class Fields {
  public:
    void add(std::string_view name, bool value);
    void add(std::string_view name, int32_t value);
    void add(std::string_view name, float value);
    void add(std::string_view name, double value);
    void add(std::string_view name, const std::string& value);
    void add(std::string_view name, const char* value) { add(name, std::string(value)); }
    // A numbered family: prefix + n + suffix for n = 1 ... size ("mob" 3 "Buff" is "mob3Buff").
    template <class Values>
    void family(std::string_view prefix, std::string_view suffix, const Values& values) {
        int n = 0;
        for (const auto& v : values)
            add(numberedName(prefix, ++n, suffix), v);
    }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, std::string>> entries_; // name, JSON value
};

} // namespace shared
