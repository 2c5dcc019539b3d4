#include "engine/render/SpriteImport.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <set>
#include <string>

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

// What a folder's PNGs start from (its sprites.json over those of the folders above it), kept in the
// resource cache so that a room's sprites look their folders' files up once, and read anew after a clear.
class FolderImport : public Object {
public:
    SpriteImport settings;
};

// `folder` is "" or ends in '/'.
SpriteImport FolderSettings(const std::string& folder) {
    const std::string key = "#spriteimport/" + folder;
    if (const auto* kept = dynamic_cast<const FolderImport*>(Resources::LoadAsset(key)))
        return kept->settings;
    SpriteImport settings;
    if (!folder.empty()) {
        const std::size_t parentEnd = folder.rfind('/', folder.size() - 2);
        settings = FolderSettings(parentEnd == std::string::npos ? "" : folder.substr(0, parentEnd + 1));
    }
    Apply(folder + "sprites", settings);
    auto kept = std::make_unique<FolderImport>();
    kept->settings = settings;
    Resources::Provide(key, std::move(kept));
    return settings;
}

} // namespace

SpriteImport SpriteImport::ForPng(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    SpriteImport settings =
        FolderSettings(slash == std::string_view::npos ? "" : std::string(path.substr(0, slash + 1)));
    Apply(std::string(path) + ".sprite", settings);
    return settings;
}

} // namespace engine
