#include "app/Cli.h"

#include <cstdio>

namespace app {

int RunCli(int, char**) {
    std::fprintf(stderr, "usage: escape <play|run|bench|save|sdkcfg> [options]\n");
    return 2;
}

} // namespace app
