// The game state as one JSON object, for scripts and tests: the active scene, every manager's public
// fields by their game names (numbered families written out as their numbered names) and every text
// label with its object path, text and whether it is shown. Keys come in a fixed order and nothing
// in it depends on the wall clock or on addresses, so the same session gives the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/world.h"

namespace app {

// A JSON string literal, quotes included, with every control character escaped.
std::string jsonString(std::string_view text);
// A number as JSON: the shortest text that reads back to the same value; null when not finite.
std::string jsonNumber(float value);
std::string jsonNumber(double value);

// The named fields of one manager, in the order the manager declares them.
class Fields {
  public:
    void add(std::string_view name, bool value);
    void add(std::string_view name, int32_t value);
    void add(std::string_view name, float value);
    void add(std::string_view name, double value);
    void add(std::string_view name, const std::string& value);
    void add(std::string_view name, const char* value) { add(name, std::string(value)); }
    // A numbered family: prefix + n + suffix for n = 1 ... values.size().
    template <class T> void family(std::string_view prefix, std::string_view suffix, const std::vector<T>& values) {
        for (size_t i = 0; i < values.size(); ++i)
            add(std::string(prefix) + std::to_string(i + 1) + std::string(suffix), values[i]);
    }
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, std::string>> entries_; // name, JSON value
};

// The whole dump, ending with a newline.
std::string dumpState(const engine::World& world);

} // namespace app
