/*
 * Maps sorting layer names to draw values through one process-wide table, filled on the first
 * lookup. Reload only marks the table stale and raises the generation; the next ValueOf reads the
 * asset again.
 */
#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeBuilder.h"

#include <set>

namespace engine {

namespace {

struct Table {
    bool loaded = false;
    int generation = 0;
    std::vector<SortingLayer> layers;
    std::set<std::string, std::less<>> warned;
};

Table& State() {
    static Table table;
    return table;
}

void AddIfMissing(std::vector<SortingLayer>& layers, const char* name, int value) {
    for (const auto& l : layers)
        if (l.name == name) return;
    layers.push_back({name, value});
}

const std::vector<SortingLayer>& Layers() {
    Table& t = State();
    if (!t.loaded) {
        // Set whether or not the asset loads, so a missing one leaves the two built-in layers in
        // use until Reload instead of being looked for on every lookup.
        t.loaded = true;
        t.layers.clear();
        if (auto* asset = Resources::Load<SortingLayers>(SortingLayers::kResourcePath))
            t.layers = asset->layers;
        // Added after the copy so that the asset's own values win: a "TLUILayer" listed there with
        // 50 stays 50, not 100.
        AddIfMissing(t.layers, "Default", 0);
        AddIfMissing(t.layers, "TLUILayer", SortingLayers::kUILayerValue);
    }
    return t.layers;
}

} // namespace

int SortingLayers::ValueOf(std::string_view name) {
    for (const auto& l : Layers())
        if (l.name == name) return l.value;
    if (State().warned.insert(std::string(name)).second)
        Log::Warning("Sorting layer '" + std::string(name) + "' is not defined; drawn as Default");
    return 0;
}

void SortingLayers::Reload() {
    State().loaded = false;
    State().warned.clear();
    ++State().generation;
}

int SortingLayers::Generation() {
    return State().generation;
}

void SortingLayers::Register() {
    TypeBuilder<SortingLayers>("SortingLayers").Field("layers", &SortingLayers::layers);
}

} // namespace engine
