#include "app/save_command.h"

#include <cstdio>

namespace app {

int runSaveCommand(const std::vector<std::string>&) {
    std::fprintf(stderr, "relic-road: the save tool is not part of this build yet\n");
    return 2;
}

} // namespace app
