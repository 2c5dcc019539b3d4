#include "framework/core/TLUtility.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/events/EventSystem.h"
#include "engine/events/PointerInputModule.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

#include <SDL_image.h>

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <numbers>
#include <random>

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Dot(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(engine::Vec2 v) {
    return std::sqrt(Dot(v, v));
}

// Unsigned angle in degrees between two vectors.
float AngleBetween(engine::Vec2 a, engine::Vec2 b) {
    const float lengths = Length(a) * Length(b);
    if (lengths <= 1e-15f) return 0.0f;
    return std::acos(std::clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int ChannelByte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// Seconds the local clock is ahead of UTC at `now`.
std::int64_t LocalOffsetSeconds(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(timegm(&local)) - static_cast<std::int64_t>(now);
}

template <class T> int Compare(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// SDL_image encodes into an SDL stream; this one appends to a string, so the file is written
// in one piece afterwards.
std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
    auto* out = static_cast<std::string*>(stream->hidden.unknown.data1);
    out->append(static_cast<const char*>(bytes), size * count);
    return count;
}

int CloseStringStream(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

bool EncodeJpeg(SDL_Surface& surface, int quality, std::string& bytes, std::string& error) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->write = AppendToString;
    stream->close = CloseStringStream;
    stream->hidden.unknown.data1 = &bytes;
    if (IMG_SaveJPG_RW(&surface, stream, 1, quality) != 0 || bytes.empty()) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

} // namespace

bool TLUtility::IsChinese() {
    const auto language = engine::Platform::GetSystemLanguage();
    return language == engine::SystemLanguage::Chinese ||
           language == engine::SystemLanguage::ChineseSimplified;
}

void TLUtility::RotateSelf(float radians, engine::Vec2& v) {
    const float c = std::cos(radians), s = std::sin(radians);
    v = {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vec2 TLUtility::RotatePos(float radians, engine::Vec2 org, engine::Vec2 rotate) {
    engine::Vec2 offset = org - rotate;
    RotateSelf(radians, offset);
    return rotate + offset;
}

bool TLUtility::EqualColor32(engine::Color32 a, engine::Color32 b) {
    return a == b;
}

bool TLUtility::isFileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

int TLUtility::RenederSorting(engine::RenderComponent& a, engine::RenderComponent& b) {
    if (const int layer = Compare(a.SortingLayerValue(), b.SortingLayerValue())) return layer;
    if (const int order = Compare(a.sortingOrder, b.sortingOrder)) return order;
    return Compare(a.transform().Position().z, b.transform().Position().z);
}

bool TLUtility::SaveJPG(const std::filesystem::path& path, const engine::Texture& texture) {
    constexpr int kQuality = 100;
    std::string bytes, error;
    if (!EncodeJpeg(texture.Surface(), kQuality, bytes, error) ||
        !engine::AtomicFile::Write(path, bytes, &error)) {
        engine::Log::Warning(path.string() + ": the JPEG was not saved: " + error);
        return false;
    }
    return true;
}

int TLUtility::InputDown() {
    if (engine::Input::TouchCount() == 0) return -1;
    const engine::Touch first = engine::Input::GetTouch(0);
    return first.phase == engine::TouchPhase::Began ? first.fingerId : -1;
}

bool TLUtility::IsPointerOverGameObject(int fingerId) {
    const engine::EventSystem* system = engine::EventSystem::current();
    const auto* module =
        system ? dynamic_cast<const engine::PointerInputModule*>(system->currentInputModule()) : nullptr;
    const engine::PointerEventData* pointer = module ? module->GetLastPointerEventData(fingerId) : nullptr;
    const engine::GameObject* over = pointer ? pointer->pointerEnter.Get() : nullptr;
    // The scene's objects are entered too (the 2D raycaster's hits); only a canvas's count.
    return over && over->GetComponentInParent<engine::Canvas>() != nullptr;
}

bool TLUtility::IsWifi() {
    return engine::Network::ReachableViaLocalAreaNetwork();
}

std::int64_t TLUtility::GetTimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const double utcSeconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    return std::llround(utcSeconds) + LocalOffsetSeconds(std::chrono::system_clock::to_time_t(now));
}

std::int32_t TLUtility::GetRandomSeed() {
    std::random_device source;
    return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(source()));
}

float TLUtility::Angle(engine::Vec2 cen, engine::Vec2 first, engine::Vec2 second) {
    return AngleBetween(first - cen, second - cen);
}

engine::Vec2 TLUtility::GetProjectivePoint(engine::Vec2 pLine, float k, engine::Vec2 pOut) {
    const engine::Vec2 direction{1.0f, k};
    const float along = Dot(pOut - pLine, direction) / Dot(direction, direction);
    return pLine + direction * along;
}

float TLUtility::GetTargetAngle(engine::Vec2 curPos, engine::Vec2 targetPos) {
    const float angle = AngleBetween({0.0f, 1.0f}, targetPos - curPos);
    return curPos.x < targetPos.x ? -angle : angle;
}

std::string TLUtility::ColorToHex(engine::Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b), ChannelByte(color.a));
}

std::optional<engine::Color> TLUtility::HexToColor(std::string_view hex) {
    if (hex.size() != 8) return std::nullopt;
    float channels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const int high = HexDigit(hex[2 * i]), low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string TLUtility::TimeToString(std::int64_t seconds, bool isHour) {
    seconds = std::max<std::int64_t>(seconds, 0);
    if (isHour) return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::int32_t TLUtility::Abs(std::int32_t num) {
    if (num == std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::max();
    return num < 0 ? -num : num;
}

float TLUtility::Abs(float num) {
    return std::fabs(num);
}

std::size_t TLUtility::RandomIndex(std::size_t count) {
    const auto limit =
        static_cast<std::int32_t>(std::min<std::size_t>(count, std::numeric_limits<std::int32_t>::max()));
    return static_cast<std::size_t>(engine::Random::Range(0, limit));
}

engine::GameObject* TLUtility::GetTopObject(std::string_view name) {
    engine::World* world = engine::World::Current();
    engine::Scene* scene = world ? world->ActiveScene() : nullptr;
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots())
        if (root->Name() == name) return root.get();
    return nullptr;
}

void TLUtility::DestroyChildren(engine::Transform& tf) {
    engine::World* world = engine::World::Current();
    if (!world) return;
    for (int i = tf.ChildCount() - 1; i >= 0; --i)
        world->Destroy(tf.GetChild(i)->gameObject());
}

void TLUtility::ResetLocalTransform(engine::Transform& t) {
    t.localPosition = {};
    t.localEulerAngles = {};
    t.localScale = {1, 1, 1};
}
