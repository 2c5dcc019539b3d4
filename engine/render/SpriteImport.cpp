#include "engine/render/SpriteImport.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

namespace {

bool FirstWarning(const std::string& file) {
    static std::set<std::string> warned;
    return warned.insert(Resources::Root().string() + "|" + file).second;
}

// Applies one settings file over `settings`; a bad file changes nothing.
void Apply(const std::string& resource, SpriteImport& settings) {
    if (Resources::Locate(resource, {".json"}).empty()) return;
    const std::string file = resource + ".json";
    std::string error;
    const nlohmann::json* doc = Resources::LoadJson(resource, error);
    SpriteImport next = settings;
    LoadContext ctx(file);
    try {
        if (!doc) throw ContentError{error};
        if (!doc->is_object()) ctx.Fail("expected an object {\"pixelsPerUnit\", \"pivot\", \"filter\"}");
        for (auto it = doc->begin(); it != doc->end(); ++it) {
            ctx.field = it.key();
            if (it.key() == "pixelsPerUnit")
                FieldCodec<PixelDensity>::Read(it.value(), next.pixelsPerUnit, ctx);
            else if (it.key() == "pivot")
                FieldCodec<Vec2>::Read(it.value(), next.pivot, ctx);
            else if (it.key() == "filter")
                FieldCodec<TextureFilter>::Read(it.value(), next.filter, ctx);
            else
                ctx.Fail("unknown member");
        }
    } catch (const ContentError& e) {
        if (FirstWarning(file)) Log::Warning(e.message + " (the file is ignored)");
        return;
    }
    settings = next;
}

} // namespace

SpriteImport SpriteImport::ForPng(std::string_view path) {
    SpriteImport settings;
    std::vector<std::string> folders{""};
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos;
         slash = path.find('/', slash + 1))
        folders.emplace_back(path.substr(0, slash + 1));
    for (const std::string& folder : folders)
        Apply(folder + "sprites", settings);
    Apply(std::string(path) + ".sprite", settings);
    return settings;
}

} // namespace engine
