/*
 * Builds scenes, templates and settings objects out of parsed JSON. Scenes and templates share one
 * path: the document goes to BuildObjects, which reads the roots recursively through ReadObject
 * and then resolves references between objects once the whole tree stands. Settings have no tree
 * and fill a single object, through the same ReadFields. One LoadContext travels through the
 * readers of a file; they keep its object, component and field current, since error messages are
 * built from them. BuildObjects and LoadSettings catch what the readers throw and turn it into an
 * error string.
 */
#include "engine/resources/AssetLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/resources/FieldCodec.h"
#include "engine/resources/LoadContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAsset.h"
#include "engine/resources/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {

// ReadObject refuses any member not listed here, so a new one has to be added to this list as well
// as read there.
const char* const kObjectKeys[] = {"name",     "tag",      "active",     "layer",   "hideInHierarchy",
                                   "position", "rotation", "scale",      "components", "children"};

bool IsObjectKey(std::string_view key) {
    return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

std::string FileOf(std::string_view path) { return std::string(path) + ".json"; }

// A missing member yields a shared null value, so callers test the type of the result to see
// whether it was there. A member that is present must have the given kind: "tag": null fails
// rather than counting as missing.
const nlohmann::json& Member(const nlohmann::json& node, const char* key, LoadContext& ctx,
                             nlohmann::json::value_t kind) {
    const auto it = node.find(key);
    static const nlohmann::json none;
    if (it == node.end()) return none;
    if (it->type() != kind) ctx.Fail(std::string("'") + key + "' has the wrong type: " + it->dump());
    return *it;
}

} // namespace

bool AssetLoader::SceneExists(const std::string& name) {
    return !name.empty() && !Resources::Locate(std::string(ScenesFolder) + name, {".json"}).empty();
}

// Only the parsed document is cached; the objects are built anew on each call. The Scene is
// created after the roots have all been read, so a failure never yields a partly filled one.
std::unique_ptr<Scene> AssetLoader::BuildScene(const std::string& name, std::string& error) {
    const std::string path = std::string(ScenesFolder) + name;
    const nlohmann::json* document = Resources::LoadJson(path, error);
    if (!document) return nullptr;
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!BuildObjects(*document, FileOf(path), roots, error)) return nullptr;
    auto scene = std::make_unique<Scene>(name);
    for (auto& root : roots) scene->AddRoot(std::move(root));
    return scene;
}

std::unique_ptr<GameObject> AssetLoader::BuildTemplate(const std::string& path, std::string& error) {
    const nlohmann::json* document = Resources::LoadJson(path, error);
    if (!document) return nullptr;
    std::vector<std::unique_ptr<GameObject>> roots;
    if (!BuildObjects(*document, FileOf(path), roots, error)) return nullptr;
    if (roots.size() != 1) {
        error = FileOf(path) + ": a template holds exactly one root object, found " + std::to_string(roots.size());
        return nullptr;
    }
    return std::move(roots.front());
}

bool AssetLoader::BuildObjects(const nlohmann::json& document, const std::string& file,
                               std::vector<std::unique_ptr<GameObject>>& roots, std::string& error) {
    LoadContext ctx(file);
    try {
        if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
            ctx.Fail("expected an object with an \"objects\" array");
        for (const auto& [key, value] : document.items())
            if (key != "objects") ctx.Fail("unknown member '" + key + "'");
        // The context keeps a pointer to this vector while it fills up. Paths are looked up in it
        // only by the deferred fixups, when the roots are complete, so an object may refer to one
        // that comes later in the file.
        ctx.SetRoots(&roots);
        for (const auto& node : document["objects"])
            roots.push_back(ReadObject(node, "", 1, ctx));
        ctx.RunDeferred();
        return true;
    } catch (const ContentError& e) {
        error = e.message;
    } catch (const nlohmann::json::exception& e) {
        // A ContentError already carries its place; the library's exceptions do not, so it is put
        // in front here.
        error = ctx.Where() + ": " + e.what();
    }
    roots.clear();
    return false;
}

// Reads one object and, by recursion, its subtree. Roots start at depth 1, so with a limit of 64
// an object at depth 65 is refused. That check comes before the context moves on to this object,
// which is why its message speaks of children: objectPath still names the parent.
std::unique_ptr<GameObject> AssetLoader::ReadObject(const nlohmann::json& node, const std::string& parentPath,
                                                    int depth, LoadContext& ctx) {
    if (depth > MaxObjectDepth)
        ctx.Fail("its children nest deeper than " + std::to_string(MaxObjectDepth) + " levels");
    if (!node.is_object()) ctx.Fail("an object must be a JSON object, found " + node.dump());
    const auto& nameValue = Member(node, "name", ctx, nlohmann::json::value_t::string);
    const std::string name = nameValue.is_string() ? nameValue.get<std::string>() : "GameObject";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    ctx.objectPath = path;
    ctx.component.clear();
    ctx.field.clear();
    for (const auto& [key, value] : node.items())
        if (!IsObjectKey(key)) ctx.Fail("unknown member '" + key + "'");

    auto object = std::make_unique<GameObject>(name);
    if (const auto& tag = Member(node, "tag", ctx, nlohmann::json::value_t::string); tag.is_string())
        object->SetTag(tag.get<std::string>());
    if (const auto& active = Member(node, "active", ctx, nlohmann::json::value_t::boolean); active.is_boolean())
        object->SetActive(active.get<bool>());
    if (const auto& hide = Member(node, "hideInHierarchy", ctx, nlohmann::json::value_t::boolean); hide.is_boolean())
        object->SetHideInHierarchy(hide.get<bool>());
    if (node.contains("layer")) {
        int layer = 0;
        ctx.field = "layer";
        FieldCodec<int>::Read(node["layer"], layer, ctx);
        ctx.field.clear();
        object->SetLayer(layer);
    }
    const auto& components = Member(node, "components", ctx, nlohmann::json::value_t::array);
    if (components.is_array())
        for (const auto& c : components) ReadComponent(c, *object, ctx);
    ctx.component.clear();
    // Comes after the components because one of them may be a Transform that replaces the object's
    // own; values written earlier would be lost with the old one. Where both set the same value,
    // the object's own member wins.
    ReadTransform(node, *object, ctx);

    const auto& children = Member(node, "children", ctx, nlohmann::json::value_t::array);
    if (children.is_array())
        for (const auto& child : children) {
            object->AdoptChild(ReadObject(child, path, depth + 1, ctx));
            // The recursion left the child's path here, and a depth error in the next child must
            // name this object.
            ctx.objectPath = path;
        }
    return object;
}

void AssetLoader::ReadTransform(const nlohmann::json& node, GameObject& object, LoadContext& ctx) {
    Transform& t = object.transform();
    if (node.contains("position")) {
        ctx.field = "position";
        FieldCodec<Vec3>::Read(node["position"], t.localPosition, ctx);
    }
    if (node.contains("rotation")) {
        ctx.field = "rotation";
        const auto& r = node["rotation"];
        if (r.is_number()) {
            // A bare number turns about z: 90 becomes (0, 0, 90).
            t.localEulerAngles = {0, 0, r.get<float>()};
        } else {
            FieldCodec<Vec3>::Read(r, t.localEulerAngles, ctx);
        }
    }
    if (node.contains("scale")) {
        ctx.field = "scale";
        const auto& s = node["scale"];
        if (s.is_number()) {
            // A bare number scales x and y alike: 2 becomes (2, 2, 1).
            t.localScale = {s.get<float>(), s.get<float>(), 1};
        } else {
            FieldCodec<Vec3>::Read(s, t.localScale, ctx);
            // The Vec3 codec fills a missing third number with 0, which would flatten the object:
            // [2, 3] arrives as (2, 3, 0) and ends as (2, 3, 1).
            if (s.size() == 2) t.localScale.z = 1;
        }
    }
    ctx.field.clear();
}

void AssetLoader::ReadComponent(const nlohmann::json& node, GameObject& object, LoadContext& ctx) {
    ctx.field.clear();
    if (!node.is_object()) ctx.Fail("a component must be a JSON object, found " + node.dump());
    const auto& typeName = Member(node, "type", ctx, nlohmann::json::value_t::string);
    if (!typeName.is_string()) ctx.Fail("a component needs a \"type\"");
    ctx.component = typeName.get<std::string>();
    const TypeInfo* type = TypeRegistry::Instance().Find(ctx.component);
    if (!type || !type->isComponent || !type->create) ctx.Fail("unknown component type");
    std::unique_ptr<Object> made = type->create();
    std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
    // A Transform takes the place of the one the object already has instead of being added beside
    // it. "enabled" is not reserved on this path, so it is looked up like an ordinary field.
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        component.release();
        Transform& replaced = object.ReplaceTransform(std::unique_ptr<Transform>(transform));
        ReadFields(node, replaced, *type, ctx, {"type"});
        return;
    }
    Component* added = object.AddComponent(std::move(component));
    if (const auto& enabled = Member(node, "enabled", ctx, nlohmann::json::value_t::boolean); enabled.is_boolean())
        added->SetEnabled(enabled.get<bool>());
    ReadFields(node, *added, *type, ctx, {"type", "enabled"});
}

// A member that is neither reserved nor a registered field fails the load, which catches misspelt
// names. Fields the JSON leaves out keep what the type's create function gave them. nlohmann::json
// sorts members by key, so fields are read in that order, not the file's.
void AssetLoader::ReadFields(const nlohmann::json& node, Object& target, const TypeInfo& type, LoadContext& ctx,
                             std::initializer_list<std::string_view> reserved) {
    for (const auto& [key, value] : node.items()) {
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) continue;
        ctx.field = key;
        const FieldInfo* field = TypeRegistry::Instance().FindField(type, key);
        if (!field) ctx.Fail("unknown field");
        field->read(target, value, ctx);
    }
    ctx.field.clear();
}

// This context gets no roots, so a settings field that refers to an object by path fails when the
// deferred references run. References to other assets load them on the spot, which can lead back
// into this function.
std::unique_ptr<Object> AssetLoader::LoadSettings(std::string_view path, std::string& error) {
    const nlohmann::json* document = Resources::LoadJson(path, error);
    if (!document) return nullptr;
    LoadContext ctx(FileOf(path));
    try {
        if (!document->is_object()) ctx.Fail("a settings asset must be a JSON object");
        const auto& typeName = Member(*document, "type", ctx, nlohmann::json::value_t::string);
        if (!typeName.is_string()) ctx.Fail("a settings asset needs a \"type\"");
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName.get<std::string>());
        if (!type || type->isComponent || !type->create)
            ctx.Fail("unknown settings type '" + typeName.get<std::string>() + "'");
        std::unique_ptr<Object> asset = type->create();
        ReadFields(*document, *asset, *type, ctx, {"type"});
        ctx.RunDeferred();
        // Runs last so that the hook sees fields and references filled in; it gets the context and
        // can still fail the load.
        if (type->afterLoad) type->afterLoad(*asset, ctx);
        return asset;
    } catch (const ContentError& e) {
        error = e.message;
    } catch (const nlohmann::json::exception& e) {
        error = ctx.Where() + ": " + e.what();
    }
    return nullptr;
}

WorldSources AssetLoader::Sources() {
    WorldSources sources;
    sources.sceneExists = &AssetLoader::SceneExists;
    sources.buildScene = &AssetLoader::BuildScene;
    sources.buildTemplate = &AssetLoader::BuildTemplate;
    return sources;
}

} // namespace engine
