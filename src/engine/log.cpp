#include "engine/log.h"

#include <algorithm>
#include <iostream>

namespace engine {

void Log::add(LogLevel level, std::string text) {
    std::lock_guard lk(m_);
    if (echo) std::cerr << (level == LogLevel::Error ? "[error] " : "[info] ") << text << '\n';
    if (entries_.size() >= keep && !entries_.empty()) entries_.erase(entries_.begin());
    entries_.push_back({level, std::move(text)});
}
void Log::info(std::string text) { add(LogLevel::Info, std::move(text)); }
void Log::error(std::string text) { add(LogLevel::Error, std::move(text)); }
void Log::clear() {
    std::lock_guard lk(m_);
    entries_.clear();
}
bool Log::contains(std::string_view fragment) const {
    std::lock_guard lk(m_);
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}
size_t Log::count(LogLevel level) const {
    std::lock_guard lk(m_);
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

} // namespace engine
