#pragma once

#include "engine/tween/Tween.h"

#include <string_view>

namespace engine {

class Object;

// Which tweens a control call acts on: all of them, those with an id, those of an object
// (its transform or its game object), or one by handle. A filter lives for the call it is
// passed to; it does not own the id text or the object.
class TweenFilter {
public:
    static TweenFilter All() { return TweenFilter(); }
    static TweenFilter WithId(std::string_view id) {
        TweenFilter f;
        f.kind_ = Kind::Id;
        f.id_ = id;
        return f;
    }
    static TweenFilter Of(const Object& object) {
        TweenFilter f;
        f.kind_ = Kind::Object;
        f.object_ = &object;
        return f;
    }
    static TweenFilter Only(TweenHandle handle) {
        TweenFilter f;
        f.kind_ = Kind::Handle;
        f.handle_ = handle;
        return f;
    }

    bool Matches(const Tween& tween) const {
        switch (kind_) {
        case Kind::All:
            return true;
        case Kind::Id:
            return tween.Id() == id_;
        case Kind::Object:
            return tween.Targets(*object_);
        case Kind::Handle:
            return tween.Handle() == handle_;
        }
        return false;
    }

private:
    enum class Kind { All, Id, Object, Handle };
    TweenFilter() = default;
    Kind kind_ = Kind::All;
    std::string_view id_;
    const Object* object_ = nullptr;
    TweenHandle handle_;
};

} // namespace engine
