#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its root objects. Handles to a scene read empty once it is unloaded.
class Scene : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    std::vector<std::unique_ptr<GameObject>>& MutableRoots() { return roots_; }
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

    // Becomes true when the world has made the scene part of the running game.
    bool IsLoaded() const { return loaded_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }

    GameObject& AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> DetachRoot(GameObject& object);
    // A root or a descendant of one, by a path of names ("Canvas/Panel/Button").
    GameObject* FindByPath(std::string_view path) const;

private:
    std::vector<std::unique_ptr<GameObject>> roots_;
    bool loaded_ = false;
};

} // namespace engine
