// The relic-road program: reads the flags, picks a front end and runs the game.
#pragma once

namespace app {
int run(int argc, char** argv);
}
