// The error and information logs every part of the game writes to.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

// Text safe to print on a terminal: control characters (from a script, a save, a file name) are
// written as \xHH, so nothing printed can retitle or clear the terminal.
std::string printable(std::string_view text);

struct LogEntry {
    LogLevel level;
    std::string text;
};

// The error and information logs. Every entry is kept so tests can read what was logged;
// `echo` also prints entries to standard error (the desktop and headless front ends turn it on).
// The save writer logs its failures from its own thread, so adding is guarded; read the entries
// once the writes are drained.
class Log {
  public:
    void info(std::string text);
    void error(std::string text);
    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(std::string_view fragment) const;
    size_t count(LogLevel level) const;
    void clear();
    bool echo = false;
    // Only the newest entries are kept so that a long session does not grow without bound.
    size_t keep = 10000;

  private:
    void add(LogLevel level, std::string text);
    mutable std::mutex m_;
    std::vector<LogEntry> entries_;
};

} // namespace engine
