/*
 * Runs the save tool on the process's standard streams and returns its code.
 */
#include "app/save_command.h"

#include <iostream>

#include "persistence/save_tool.h"

namespace app {

int runSaveCommand(const std::vector<std::string>& args) { return persistence::saveTool(args, std::cin, std::cout, std::cerr); }

} // namespace app
