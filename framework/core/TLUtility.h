#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
class RenderComponent;
class Texture;
class Transform;
} // namespace engine

// The framework's general toolbox: geometry, colour and time text, random picks, files, input.
class TLUtility {
public:
    // True for Chinese and Simplified Chinese devices.
    static bool IsChinese();

    // Counter-clockwise rotations by `radians`.
    static void RotateSelf(float radians, engine::Vec2& v);
    static engine::Vec2 RotatePos(float radians, engine::Vec2 org, engine::Vec2 rotate);

    static bool EqualColor32(engine::Color32 a, engine::Color32 b);
    static bool isFileExists(const std::filesystem::path& path);

    // Orders two renderers by sorting layer (its value), then sorting order, then world z, each
    // ascending: negative when `a` comes first, positive when `b` does, 0 when all three tie.
    static int RenederSorting(engine::RenderComponent& a, engine::RenderComponent& b);

    // The texture as a JPEG at quality 100, written whole to `path` (made or replaced). False, with
    // one log line naming the path, when it cannot be written: a file already there is untouched.
    static bool SaveJPG(const std::filesystem::path& path, const engine::Texture& texture);

    // The finger id of the first touch in the frame it began; otherwise -1.
    static int InputDown();
    // Whether that pointer (a finger id, or a mouse button's id) is over an element of a UI canvas
    // as the current event system last saw it. False without an event system or a pointer module.
    static bool IsPointerOverGameObject(int fingerId);
    // Whether the network is reachable over a local-area link (Wi-Fi, or a cable).
    static bool IsWifi();

    // Whole seconds from 1970-01-01 00:00:00 to the current local wall-clock time.
    static std::int64_t GetTimeStamp();
    // 32 bits from the platform's cryptographic random source.
    static std::int32_t GetRandomSeed();

    // Unsigned angle in degrees between cen->first and cen->second; 0 when either is a null vector.
    static float Angle(engine::Vec2 cen, engine::Vec2 first, engine::Vec2 second);
    // Foot of the perpendicular from pOut onto the line through pLine with slope k.
    static engine::Vec2 GetProjectivePoint(engine::Vec2 pLine, float k, engine::Vec2 pOut);
    // Rotation about z, in degrees, that turns the up direction towards targetPos.
    static float GetTargetAngle(engine::Vec2 curPos, engine::Vec2 targetPos);

    template <class Rect> static bool Contains(const Rect&, const Rect&) { return false; }

    // A uniformly chosen element; none for an empty list.
    template <class T> static T* GetRandomItemFromList(std::vector<T>& list) {
        return list.empty() ? nullptr : &list[RandomIndex(list.size())];
    }
    template <class T> static const T* GetRandomItemFromList(const std::vector<T>& list) {
        return list.empty() ? nullptr : &list[RandomIndex(list.size())];
    }
    // The same, and the element leaves the list.
    template <class T> static std::optional<T> GetRandomItemFromListDelete(std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        const auto at = list.begin() + static_cast<std::ptrdiff_t>(RandomIndex(list.size()));
        std::optional<T> item(std::move(*at));
        list.erase(at);
        return item;
    }

    // Eight upper-case hex digits, R G B A; channels outside 0..1 are clamped.
    static std::string ColorToHex(engine::Color color);
    // The inverse; none unless the text is exactly eight hex digits.
    static std::optional<engine::Color> HexToColor(std::string_view hex);

    // "hh:mm:ss" (hours within the day) or "mm:ss" (all minutes); negative times read as 0.
    static std::string TimeToString(std::int64_t seconds, bool isHour);

    // Saturates at INT32_MAX for INT32_MIN, whose absolute value has no int32.
    static std::int32_t Abs(std::int32_t num);
    static float Abs(float num);
    static bool IsOdd(std::int32_t num) { return (num & 1) != 0; }

    // The first root object of the active scene with that name, or null.
    static engine::GameObject* GetTopObject(std::string_view name);
    // Destroys every child of `tf` (at the end of the frame), last child first.
    static void DestroyChildren(engine::Transform& tf);
    // Local position zero, rotation none, scale one.
    static void ResetLocalTransform(engine::Transform& t);

private:
    static std::size_t RandomIndex(std::size_t count);
};
