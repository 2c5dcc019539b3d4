#include "tests/fuzz/FuzzContentFolder.h"
#include "tests/fuzz/FuzzContentTypes.h"

#include "engine/core/Scene.h"
#include "engine/resources/AssetLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A small room whose one component is `component`, for the references a machine makes.
std::string Room(std::string_view component) {
    std::string room =
        R"({"objects": [{"name": "Room", "children": [{"name": "Light", "active": false}], "components": [)";
    room.append(component).append("]}]}");
    return room;
}

void Put(FuzzContentFolder& folder, std::string_view resourcePath, const std::string& text) {
    folder.Put(resourcePath, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void BuildScene(const char* name) {
    std::string error;
    if (!engine::AssetLoader::BuildScene(name, error) && error.empty()) std::abort();
}

} // namespace

// The input twice: as one component written in a scene (a `StateMachine` in the corpus), and as the
// machine file a component names. Either way the rest of the room is fixed, so mutations spend their
// time inside the machine rather than the scene around it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static FuzzContentFolder folder;
    RegisterEveryContentType();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Put(folder, "Scenes/Component", Room(input));
    Put(folder, "Scenes/FromFile",
        Room(R"({"type": "StateMachine", "file": "Machines/Fuzz", "restartOnEnable": false})"));
    folder.Put("Machines/Fuzz", data, size);
    BuildScene("Component");
    BuildScene("FromFile");
    return 0;
}
