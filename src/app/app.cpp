#include "app/app.h"

#include <cstdio>

namespace app {
int run(int, char**) {
    std::puts("Relic Road");
    return 0;
}
} // namespace app
