// The `relic-road save …` tool: look inside save files, write one by hand, check a data directory.
//   save dump FILE          the record's class and every member as name=value
//   save write CLASS FILE   a record from name=value lines on standard input
//   save check DIR          every save file of the game in DIR: ok, missing or unreadable
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/nrbf_writer.h"

namespace persistence {

// `args` are the words after the program name, beginning with "save". Returns 0 when all went well,
// 2 for a usage or input error, 1 when a file to dump or check is unreadable.
int saveTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

// The text of a value as dump prints it and write reads it: true/false, decimal integers, floats and
// doubles in their shortest round-trip form (NaN, Infinity, -Infinity), strings with \\, \n, \r, \t
// and \xHH escapes, and <null> for a null string.
std::string formatFieldValue(const FieldValue& v);
// The value of a member of that type from its text, or nothing when the text is not one.
std::optional<FieldValue> parseFieldValue(FieldType type, std::string_view text);

} // namespace persistence
