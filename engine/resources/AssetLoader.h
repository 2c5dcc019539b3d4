#pragma once

#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class LoadContext;
class Object;
class Scene;

// Turns content JSON into objects: scenes ("Scenes/<name>"), templates and settings assets.
// Every failure names the file, the object's path and the field, and leaves nothing behind.
class AssetLoader {
public:
    static constexpr const char* ScenesFolder = "Scenes/";
    // How deep objects may nest in one file; the reader (and every walk over an object tree)
    // recurses once a level, so content cannot be allowed to choose the depth.
    static constexpr int MaxObjectDepth = 64;

    static bool SceneExists(const std::string& name);
    static std::unique_ptr<Scene> BuildScene(const std::string& name, std::string& error);
    static std::unique_ptr<GameObject> BuildTemplate(const std::string& path, std::string& error);
    static std::unique_ptr<Object> LoadSettings(std::string_view path, std::string& error);
    // Builds the roots of an "objects" document already parsed (tests, tools).
    static bool BuildObjects(const nlohmann::json& document, const std::string& file,
                             std::vector<std::unique_ptr<GameObject>>& roots, std::string& error);

    // The sources a World needs to load scenes and templates from the content folder.
    static WorldSources Sources();

private:
    static std::unique_ptr<GameObject> ReadObject(const nlohmann::json& node, const std::string& parentPath,
                                                  int depth, LoadContext& ctx);
    static void ReadTransform(const nlohmann::json& node, GameObject& object, LoadContext& ctx);
    static void ReadComponent(const nlohmann::json& node, GameObject& object, LoadContext& ctx);
    static void ReadFields(const nlohmann::json& node, Object& target, const struct TypeInfo& type,
                           LoadContext& ctx, std::initializer_list<std::string_view> reserved);
};

} // namespace engine
