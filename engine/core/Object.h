#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything the engine hands out handles to: game objects, components, assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Never given to another object, nor to any other identity, in this process: it names the
    // object in registries that must not mistake a later object at the same address for it.
    std::int64_t InstanceId() const { return instanceId_; }
    // A fresh id from the same sequence, for identities that are not engine objects.
    static std::int64_t NewInstanceId();

    // True from the Destroy request until the object is gone at the end of the frame.
    bool IsDestroying() const { return destroying_; }

    const std::shared_ptr<ObjectLife>& LifeBlock() const { return life_; }

protected:
    void MarkDestroying() { destroying_ = true; }

private:
    friend class World;
    std::string name_;
    std::shared_ptr<ObjectLife> life_;
    std::int64_t instanceId_;
    bool destroying_ = false;
};

template <class T> Ref<T>::Ref(T* object) : ptr_(object) {
    if (object) life_ = static_cast<const Object*>(object)->LifeBlock();
}

} // namespace engine
