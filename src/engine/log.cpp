/*
 * Stores log entries in a bounded list under one mutex, so one thread may add while another
 * searches or counts. Both severities share one path, which can echo an escaped copy to standard
 * error but stores the text as it came.
 */
#include "engine/log.h"

#include <algorithm>
#include <iostream>

namespace engine {

std::string printable(std::string_view text) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // The C1 controls in UTF-8 (U+0080 to U+009F) steer a terminal as the C0 ones do.
        bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                  static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7F || c1) {
            // A C1 control takes two bytes and only the second is written out: C2 9B becomes \x9b,
            // and stepping i keeps 9B from being copied raw. Other bytes from 0x80 up pass
            // through, so ordinary UTF-8 stays readable.
            if (c1) c = static_cast<unsigned char>(text[++i]);
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void Log::add(LogLevel level, std::string text) {
    std::lock_guard lk(m_);
    if (echo) std::cerr << (level == LogLevel::Error ? "[error] " : "[info] ") << printable(text) << '\n';
    // Drops the oldest entry at the limit. With a limit of zero the newest entry is still kept.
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
