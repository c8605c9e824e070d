// Reads a whole save stream (the binary object stream format) into the object model. Every failure
// is an error value with a reason and the byte offset where reading stopped; nothing is thrown.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "persistence/object_model.h"

namespace persistence {

struct DecodeError {
    std::string reason;
    size_t offset = 0;
    // "reason (at byte N)", the form the logs and the save tool print.
    std::string describe() const;
};

class ReadResult {
  public:
    static ReadResult success(Value root) { return ReadResult(std::move(root), std::nullopt); }
    static ReadResult failure(DecodeError e) { return ReadResult({}, std::move(e)); }
    bool ok() const { return !error_; }
    // The root of the stream; null when reading failed.
    const Value& root() const { return root_; }
    // The root when it is a class object, else null.
    const Object* rootObject() const;
    const DecodeError& error() const { return *error_; }

  private:
    ReadResult(Value root, std::optional<DecodeError> e) : root_(std::move(root)), error_(std::move(e)) {}
    Value root_;
    std::optional<DecodeError> error_;
};

// Objects may nest (inline or through references) at most this deep; save records are flat, and the
// bound keeps both reading and later walking of the result off deep recursion.
inline constexpr size_t kMaxNesting = 64;

// True for well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF). .NET's
// serializer writes nothing else, so a stream holding anything else is damaged and is not read.
bool isValidUtf8(std::span<const uint8_t> bytes);

// Reads exactly one stream: the header, records up to the message end, nothing after it.
ReadResult readStream(std::span<const uint8_t> bytes);

} // namespace persistence
