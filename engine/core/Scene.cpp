/*
 * Manages the root objects a scene owns. AddRoot takes ownership and points the whole subtree at
 * this scene, DetachRoot hands ownership back, and the lookups return raw pointers that own
 * nothing.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) { SetName(std::move(name)); }

// Destroys roots from the last to the first, one at a time.
Scene::~Scene() {
    while (!roots_.empty()) roots_.pop_back();
}

void Scene::GetRootGameObjects(std::vector<GameObject*>& out) const {
    for (const auto& r : roots_) out.push_back(r.get());
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->SetSceneRecursive(this);
    roots_.push_back(std::move(object));
    return *roots_.back();
}

// Returns null, and changes nothing, when the object is not a root of this scene.
std::unique_ptr<GameObject> Scene::DetachRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->Name() != rootName) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots may share a name, so a miss under one moves on to the next: "A/B" is found even if
        // only the second "A" has a "B".
        if (GameObject* found = r->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

} // namespace engine
