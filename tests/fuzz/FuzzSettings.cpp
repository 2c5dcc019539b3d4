#include "tests/fuzz/FuzzContentFolder.h"
#include "tests/fuzz/FuzzContentTypes.h"

#include "engine/core/Object.h"
#include "engine/resources/AssetLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The input as a settings asset: engine settings, the game's and the launcher's settings,
// animator controllers and animation clips are all read this way, by the type the file names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzContentFolder folder;
    RegisterEveryContentType();
    folder.Put("Fuzz", data, size);
    std::string error;
    if (!engine::AssetLoader::LoadSettings("Fuzz", error) && error.empty()) std::abort();
    return 0;
}
