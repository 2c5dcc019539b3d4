#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>

namespace engine {

// A shared, read-only, type-tagged record handed across the event bus (table records as user
// data). A receiver that keeps or changes one takes a copy.
struct SharedRecord {
    std::shared_ptr<const void> data;
    std::type_index type = typeid(void);
    friend bool operator==(const SharedRecord& a, const SharedRecord& b) { return a.data == b.data; }
};

// A value that crosses the event bus or lives in a state-machine variable.
class Variant {
public:
    enum class Kind { None, Bool, Int, Float, String, Vec2, Vec3, Object, Record };

    Variant() = default;
    Variant(bool v) : value_(v) {}
    Variant(std::int32_t v) : value_(v) {}
    Variant(float v) : value_(v) {}
    Variant(double v) : value_(static_cast<float>(v)) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(Vec2 v) : value_(v) {}
    Variant(Vec3 v) : value_(v) {}
    Variant(Ref<Object> v) : value_(std::move(v)) {}
    template <class T> static Variant Record(std::shared_ptr<const T> record) {
        Variant v;
        v.value_ = SharedRecord{std::static_pointer_cast<const void>(std::move(record)), typeid(T)};
        return v;
    }

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsNone() const { return GetKind() == Kind::None; }

    // Typed reads; a value of another kind reads as the fallback.
    bool AsBool(bool fallback = false) const { return Read<bool>(fallback); }
    std::int32_t AsInt(std::int32_t fallback = 0) const { return Read<std::int32_t>(fallback); }
    float AsFloat(float fallback = 0) const { return Read<float>(fallback); }
    const std::string& AsString() const;
    Vec2 AsVec2() const { return Read<Vec2>({}); }
    Vec3 AsVec3() const { return Read<Vec3>({}); }
    Ref<Object> AsObject() const { return Read<Ref<Object>>({}); }
    template <class T> std::shared_ptr<const T> AsRecord() const {
        auto* r = std::get_if<SharedRecord>(&value_);
        if (!r || r->type != typeid(T)) return nullptr;
        return std::static_pointer_cast<const T>(r->data);
    }

    friend bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }

    // The value as the trace prints it.
    nlohmann::json ToJson() const;
    std::string ToString() const;

private:
    template <class T> T Read(T fallback) const {
        auto* v = std::get_if<T>(&value_);
        return v ? *v : fallback;
    }
    std::variant<std::monostate, bool, std::int32_t, float, std::string, Vec2, Vec3, Ref<Object>, SharedRecord>
        value_;
};

} // namespace engine
