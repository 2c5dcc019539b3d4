#include "app/Script.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The input as an input script: every line is checked against its command's arguments.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::Script script;
    std::string error;
    if (!script.Parse(text, "fuzz.script", error) && error.empty()) std::abort();
    return 0;
}
