#pragma once

#include "engine/resources/FieldCodec.h"
#include "engine/resources/SettingsAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayer {
    std::string name;
    int value = 0;
};

template <> struct FieldCodec<SortingLayer> {
    static void Read(const nlohmann::json& v, SortingLayer& out, LoadContext& ctx) {
        if (!v.is_object() || !v.contains("name") || !v.contains("value"))
            ctx.Fail("expected a sorting layer {\"name\", \"value\"}, found " + v.dump());
        FieldCodec<std::string>::Read(v["name"], out.name, ctx);
        FieldCodec<int>::Read(v["value"], out.value, ctx);
    }
};

// The sorting layers of the game, a settings asset at "SortingLayers":
//   {"type": "SortingLayers", "layers": [{"name": "Default", "value": 0}, ...]}
// Lower values draw first. "Default" (0) and "TLUILayer" exist even when the asset does not
// name them.
class SortingLayers : public SettingsAsset {
public:
    static constexpr const char* kResourcePath = "SortingLayers";
    static constexpr int kUILayerValue = 100;

    std::vector<SortingLayer> layers;

    // The value of a layer by name from the content's asset; an unknown name warns once and
    // sorts as "Default".
    static int ValueOf(std::string_view name);
    // Forgets the loaded table (a new content folder).
    static void Reload();
    // Changes at each Reload, so cached values know they are stale.
    static int Generation();

    static void Register();
};

} // namespace engine
