#pragma once

#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The content folder, read by resource path: a path without its extension, '/' separated,
// relative to the folder ("Configs/LevelCfg", "Scenes/Welcome"). Loaded assets are kept until
// the cache is cleared (a new content root, tests); an asset kept longer is held with Hold.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file a resource path names, trying the usual extensions; empty when none exists.
    // Paths that climb out of the content folder name nothing.
    static std::filesystem::path Locate(std::string_view path, std::initializer_list<const char*> extensions);
    static bool Exists(std::string_view path);

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::string> LoadBytes(std::string_view path);

    // A settings asset by resource path, or null when the file is missing, is not one, or
    // its type is not T. Errors in the file are logged once, naming the file and the place.
    // The pointer is the cache's: it is valid until the cache is cleared.
    template <class T> static T* Load(std::string_view path) { return dynamic_cast<T*>(LoadAsset(path)); }
    static Object* LoadAsset(std::string_view path);
    // As Load, for a holder that outlives a cache clear or a change of root: the asset stays
    // alive with its holder, and a later Load or Hold reads the content anew.
    template <class T> static std::shared_ptr<T> Hold(std::string_view path) {
        return std::dynamic_pointer_cast<T>(HoldAsset(path));
    }
    static std::shared_ptr<Object> HoldAsset(std::string_view path);

    // Any asset by resource path: a settings asset, else whatever a registered kind finds there
    // (sprites, sounds: the engine registers its kinds with its types). Null when nothing is there.
    static Object* LoadObject(std::string_view path);
    using ObjectKind = Object* (*)(std::string_view path);
    // Registering a kind twice is harmless.
    static void AddObjectKind(ObjectKind kind);

    // Arrays and objects nested deeper than this are refused at parse time: whatever reads or
    // prints a document recurses along its nesting.
    static constexpr int MaxJsonDepth = 256;

    // A parsed JSON resource (scenes, templates), cached; null with `error` set when it fails.
    static const nlohmann::json* LoadJson(std::string_view path, std::string& error);

    // Forgets every loaded asset (tests, a new run).
    static void ClearCache();
    // Puts an asset in the cache under a path, as if loaded from a file (tests, built-ins).
    static void Provide(std::string path, std::unique_ptr<Object> asset);
};

} // namespace engine
