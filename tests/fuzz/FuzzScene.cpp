#include "tests/fuzz/FuzzContentFolder.h"
#include "tests/fuzz/FuzzContentTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/AssetLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The input as a scene file and as a template file: both are read by the same object reader,
// with every engine, framework and game component known. A refusal must say why.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzContentFolder folder;
    RegisterEveryContentType();
    folder.Put("Scenes/Fuzz", data, size);
    std::string error;
    if (!engine::AssetLoader::BuildScene("Fuzz", error) && error.empty()) std::abort();
    error.clear();
    if (!engine::AssetLoader::BuildTemplate("Scenes/Fuzz", error) && error.empty()) std::abort();
    return 0;
}
