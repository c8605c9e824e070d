// `relic-road save ...`: the save tool for players and support.
#pragma once

#include <string>
#include <vector>

namespace app {

// args starts with "save"; returns the exit code.
int runSaveCommand(const std::vector<std::string>& args);

} // namespace app
