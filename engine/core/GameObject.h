#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class Transform;

// A node of a scene: a name, a tag, an active flag, components, and owned children.
// Component 0 is always the object's Transform.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    Transform& transform() const { return *transform_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    bool HideInHierarchy() const { return hideInHierarchy_; }
    void SetHideInHierarchy(bool hide) { hideInHierarchy_ = hide; }

    GameObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    Scene* GetScene() const { return scene_; }
    // A descendant by a path of names separated by '/'; null when any step is missing.
    GameObject* FindChild(std::string_view path) const;
    // Names from the scene root down to this object, joined by '/'.
    std::string Path() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves this object (and its ownership) under `parent`, or to the roots of its scene.
    void SetParent(GameObject* parent);

    template <class T, class... A> T* AddComponent(A&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    // Swaps the plain Transform for a derived one (a UI rectangle), keeping its values.
    Transform& ReplaceTransform(std::unique_ptr<Transform> transform);

    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Changes whenever a component is added, removed or replaced, so that a lookup made while it
    // stays the same still holds.
    std::uint32_t ComponentsVersion() const { return componentsVersion_; }

    // World-side operations; game code goes through World.
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachChild(GameObject& child);
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    std::unique_ptr<Component> RemoveComponent(Component& component);

private:
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    std::uint32_t componentsVersion_ = 0;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool hideInHierarchy_ = false;
};

} // namespace engine
