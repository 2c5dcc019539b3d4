/*
 * Builds and reshapes the object tree: ownership runs down through the unique_ptr vectors, while
 * parent_, scene_ and transform_ are plain pointers. A move takes an object out of one list with
 * DetachChild or DetachRoot and hands it to another with AdoptChild or AddRoot. SetActive and
 * SetParent compare ActiveInHierarchy before and after the change, and call the World only when
 * the two differ and the object is live.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name) {
    SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    // The Transform bypasses AddComponent, so componentsVersion_ stays 0 and no world is asked to
    // awaken it here.
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children die before their parent so no child ever sees a dangling parent.
    while (!children_.empty())
        children_.pop_back();
    // Popping from the back frees the Transform, component 0, after all the others.
    while (!components_.empty())
        components_.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes. Under an inactive parent both readings are false, so
    // only the flag changes and the world hears nothing.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    World* world = World::Current();
    if (!world || !world->IsLive(*this)) return;
    const bool isActive = ActiveInHierarchy();
    if (!wasActive && isActive) world->ActivateTree(*this);
    if (wasActive && !isActive) world->DeactivateTree(*this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "/a//b" finds the same object as "a/b", and an empty path
        // gives this object.
        if (step.empty()) continue;
        const GameObject* next = nullptr;
        // The first child with the name wins and there is no backtracking: with two children "a",
        // "a/b" looks only in the first.
        for (const auto& child : node->children_)
            if (child->Name() == step) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + Name() : Name();
}

int GameObject::SiblingIndex() const {
    // With neither parent nor scene this searches the object's own children, finds no match and
    // falls through to 0.
    const auto& siblings = parent_ ? parent_->children_ : (scene_ ? scene_->Roots() : children_);
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* siblings = parent_ ? &parent_->children_ : (scene_ ? &scene_->MutableRoots() : nullptr);
    if (!siblings) return;
    auto it =
        std::find_if(siblings->begin(), siblings->end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings->end()) return;
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings->erase(it);
    // Clamped to the size after removal, so the index is the final position: in A, B, C, moving A
    // to 2 or to 9 gives B, C, A.
    const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings->size()));
    siblings->insert(siblings->begin() + clamped, std::move(self));
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this) return; // never under its own descendant
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<GameObject> self;
    if (parent_) {
        self = parent_->DetachChild(*this);
    } else if (scene_) {
        self = scene_->DetachRoot(*this);
    }
    if (!self) return; // not owned by a tree: nothing to move
    if (parent) {
        parent->AdoptChild(std::move(self));
    } else if (Scene* scene = scene_) {
        // Reached only when leaving a parent; DetachChild does not touch scene_, so it still names
        // the scene whose roots take the object.
        scene->AddRoot(std::move(self));
    }
    World* world = World::Current();
    if (!world || !world->IsLive(*this)) return;
    const bool isActive = ActiveInHierarchy();
    if (!wasActive && isActive) world->ActivateTree(*this);
    if (wasActive && !isActive) world->DeactivateTree(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    ++componentsVersion_;
    // The owner and the list are already set, so the component can reach its object and siblings
    // as it awakens.
    if (World* world = World::Current(); world && world->IsLive(*this) && ActiveInHierarchy())
        world->AwakeComponent(*raw);
    return raw;
}

Transform& GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    transform->localPosition = transform_->localPosition;
    transform->localEulerAngles = transform_->localEulerAngles;
    transform->localScale = transform_->localScale;
    transform->gameObject_ = this;
    transform_ = transform.get();
    // This frees the old Transform, so its values are copied and transform_ redirected first;
    // references to the old one held elsewhere dangle.
    components_[0] = std::move(transform);
    ++componentsVersion_;
    return *transform_;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursive(scene);
}

// The caller receives ownership, and dropping the result deletes the whole subtree. Null means
// `child` is not a direct child.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->parent_ = this;
    child->SetSceneRecursive(scene_);
    // With three children, index 1 makes the newcomer second, while -1 or 3 appends it.
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
}

std::unique_ptr<Component> GameObject::RemoveComponent(Component& component) {
    // The Transform stays, because transform_ and the component 0 rule depend on it.
    if (&component == transform_) return nullptr;
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it == components_.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    ++componentsVersion_;
    // The component's gameObject_ still points to this object after removal.
    return owned;
}

} // namespace engine
