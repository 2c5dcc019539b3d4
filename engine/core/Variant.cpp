/*
 * Turns a Variant into JSON or text according to its kind. GetKind casts the index of the stored
 * alternative, so the Kind enumerators and the std::variant's types must stay in the same order.
 */
#include "engine/core/Variant.h"

#include <nlohmann/json.hpp>

namespace engine {

const std::string& Variant::AsString() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    auto* v = std::get_if<std::string>(&value_);
    return v ? *v : empty;
}

nlohmann::json Variant::ToJson() const {
    switch (GetKind()) {
    case Kind::None: return nullptr;
    case Kind::Bool: return AsBool();
    case Kind::Int: return AsInt();
    case Kind::Float: return AsFloat();
    case Kind::String: return AsString();
    case Kind::Vec2: return nlohmann::json::array({AsVec2().x, AsVec2().y});
    case Kind::Vec3: return nlohmann::json::array({AsVec3().x, AsVec3().y, AsVec3().z});
    case Kind::Object: {
        auto o = AsObject();
        // A handle whose object has died gives null.
        return o ? nlohmann::json(o->Name()) : nlohmann::json(nullptr);
    }
    case Kind::Record: return "<record>";
    }
    return nullptr;
}

std::string Variant::ToString() const {
    // Returned bare, since dump would add quotes and escapes.
    if (GetKind() == Kind::String) return AsString();
    return ToJson().dump();
}

} // namespace engine
