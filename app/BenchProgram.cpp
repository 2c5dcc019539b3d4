/*
 * Hands the process over to the benchmark program in this executable's own folder: builds its path
 * and a fresh argument list, then execs it.
 */
#include "app/BenchProgram.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace app {

namespace {

constexpr const char* kBenchProgram = "escape-bench";

std::string BesideThisProgram(const char* name) {
    char* base = SDL_GetBasePath();
    std::string path = base ? std::string(base) + name : std::string("./") + name;
    SDL_free(base);
    return path;
}

} // namespace

int RunBenchProgram(int argc, char** argv) {
    const std::string program = BesideThisProgram(kBenchProgram);
    std::vector<char*> args{const_cast<char*>(program.c_str())};
    // Skips the program name and the verb: `escape bench --x` passes on only `--x`.
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    // execv needs the list closed by a null pointer.
    args.push_back(nullptr);
    ::execv(program.c_str(), args.data());
    std::cerr << "escape bench: cannot start " << program << ": " << std::strerror(errno)
              << " (it is built with the game: cmake --build build)\n";
    return 1;
}

} // namespace app
