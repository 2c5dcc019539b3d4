/*
 * Converts JSON values to typed fields, with the codec picked at compile time from the field's
 * type; a type without one does not compile. A value of the wrong JSON type is reported through
 * the context, which throws, so code after a Fail check can rely on the value. Vectors use the
 * codec of their element. Plain values are stored at once, but a reference to an object or
 * component is only queued, and its field must stay at the same address until
 * LoadContext::RunDeferred has run.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/resources/LoadContext.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// Reads one JSON value into a field of type T, failing through the context with a message
// that names the place. References to objects and components of the same file are resolved
// after the whole file is built; references to assets are resource paths.
template <class T, class Enable = void> struct FieldCodec;

// These traits tell a Ref or a vector from other types. Target and Element exist only on the
// matching specialization, so asking for them on another type does not compile.
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

namespace detail {
inline float ReadNumber(const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number, found " + v.dump());
    return v.get<float>();
}
// The length is checked before the elements, so callers may index the first min numbers without a
// test and need to check only the optional ones.
inline std::vector<float> ReadFloats(const nlohmann::json& v, LoadContext& ctx, std::size_t min, std::size_t max) {
    if (!v.is_array() || v.size() < min || v.size() > max)
        ctx.Fail("expected an array of " + std::to_string(min) + " to " + std::to_string(max) + " numbers, found " +
                 v.dump());
    std::vector<float> out;
    for (const auto& e : v) out.push_back(ReadNumber(e, ctx));
    return out;
}
} // namespace detail

template <> struct FieldCodec<bool> {
    static void Read(const nlohmann::json& v, bool& out, LoadContext& ctx) {
        if (!v.is_boolean()) ctx.Fail("expected true or false, found " + v.dump());
        out = v.get<bool>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const nlohmann::json& v, T& out, LoadContext& ctx) {
        // A number written with a fraction is parsed as floating point, so 2.0 is refused although
        // its value is whole.
        if (!v.is_number_integer()) ctx.Fail("expected an integer, found " + v.dump());
        if (v.is_number_unsigned()) {
            // Read as unsigned: a value past INT64_MAX would otherwise wrap to a negative one.
            const auto value = v.get<std::uint64_t>();
            // For an int8_t field the limit is 127, so 200 fails here instead of being cut to -56.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                ctx.Fail("integer " + v.dump() + " is out of range");
            out = static_cast<T>(value);
            return;
        }
        // The parser stores non-negative integers as unsigned, so from parsed text only negative
        // ones get this far. For an unsigned T the minimum is 0 and -1 is refused.
        const auto wide = v.get<std::int64_t>();
        if (wide < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            wide > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            ctx.Fail("integer " + v.dump() + " is out of range");
        out = static_cast<T>(wide);
    }
};

// Content holds the enumerator's number, not its name, so renumbering an enumeration changes the
// meaning of existing files.
template <class T> struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const nlohmann::json& v, T& out, LoadContext& ctx) {
        if (!v.is_number_integer()) ctx.Fail("expected the enumeration's integer value, found " + v.dump());
        out = static_cast<T>(v.get<std::int64_t>());
    }
};

template <class T> struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const nlohmann::json& v, T& out, LoadContext& ctx) { out = static_cast<T>(detail::ReadNumber(v, ctx)); }
};

template <> struct FieldCodec<std::string> {
    static void Read(const nlohmann::json& v, std::string& out, LoadContext& ctx) {
        // null stands for an empty string and overwrites the field's default.
        if (v.is_null()) {
            out.clear();
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a string, found " + v.dump());
        out = v.get<std::string>();
    }
};

template <> struct FieldCodec<Vec2> {
    static void Read(const nlohmann::json& v, Vec2& out, LoadContext& ctx) {
        auto f = detail::ReadFloats(v, ctx, 2, 2);
        out = {f[0], f[1]};
    }
};

template <> struct FieldCodec<Vec3> {
    static void Read(const nlohmann::json& v, Vec3& out, LoadContext& ctx) {
        // Two numbers are enough: [3, 4] becomes (3, 4, 0). A caller for whom 0 is wrong has to
        // set z itself, as AssetLoader does for scale.
        auto f = detail::ReadFloats(v, ctx, 2, 3);
        out = {f[0], f[1], f.size() > 2 ? f[2] : 0.0f};
    }
};

template <> struct FieldCodec<Color> {
    static void Read(const nlohmann::json& v, Color& out, LoadContext& ctx) {
        // Without a fourth number alpha is 1: [1, 0, 0] becomes (1, 0, 0, 1).
        auto f = detail::ReadFloats(v, ctx, 3, 4);
        out = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
    }
};

template <class E> struct FieldCodec<std::vector<E>> {
    static void Read(const nlohmann::json& v, std::vector<E>& out, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected an array, found " + v.dump());
        out.clear();
        // Sized once before reading: a Ref element leaves its address in a deferred fixup, and
        // growing the vector element by element could move the earlier ones away from it.
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) FieldCodec<E>::Read(v[i], out[i], ctx);
    }
};

// std::vector<bool> hands out proxies, not bool&.
template <> struct FieldCodec<std::vector<bool>> {
    static void Read(const nlohmann::json& v, std::vector<bool>& out, LoadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected an array, found " + v.dump());
        out.clear();
        for (const auto& element : v) {
            bool value = false;
            FieldCodec<bool>::Read(element, value, ctx);
            out.push_back(value);
        }
    }
};

template <> struct FieldCodec<std::map<std::string, std::string>> {
    static void Read(const nlohmann::json& v, std::map<std::string, std::string>& out, LoadContext& ctx) {
        if (!v.is_object()) ctx.Fail("expected an object of strings, found " + v.dump());
        // The JSON replaces the whole map; defaults are not merged with it.
        out.clear();
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!it.value().is_string()) ctx.Fail("member '" + it.key() + "' is not a string");
            out[it.key()] = it.value().get<std::string>();
        }
    }
};

// Ref<GameObject> and Ref<SomeComponent>: a path from the file's roots ("Canvas/Panel").
// Ref<SomeAsset>: a resource path.
template <class T> struct FieldCodec<Ref<T>> {
    static void Read(const nlohmann::json& v, Ref<T>& out, LoadContext& ctx) {
        if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
            out.Reset();
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a path string, found " + v.dump());
        const std::string path = v.get<std::string>();
        if constexpr (std::is_base_of_v<Component, T> || std::is_same_v<GameObject, T>) {
            // The target may come later in the file, so the look-up waits for RunDeferred. The
            // path is captured by value because this call ends first; the field and the context
            // are captured by reference and must outlive the fixup, which the loader runs before
            // it returns.
            ctx.Defer([&out, path, &ctx] {
                GameObject& object = ctx.ResolveObject(path);
                if constexpr (std::is_same_v<GameObject, T>) {
                    out = Ref<T>(&object);
                } else {
                    T* component = object.GetComponent<T>();
                    if (!component) ctx.Fail("object '" + path + "' has no component of the field's type");
                    out = Ref<T>(component);
                }
            });
        } else {
            // Assets are loaded right here, which can start another settings load inside the
            // current one; Resources refuses a path that is already being read. An asset of
            // another type also gives null, and so the same message.
            T* asset = Resources::Load<T>(path);
            if (!asset) ctx.Fail("references missing asset '" + path + "'");
            out = Ref<T>(asset);
        }
    }
};

} // namespace engine
