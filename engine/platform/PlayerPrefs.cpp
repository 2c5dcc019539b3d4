/*
 * Serves preferences from one in-memory JSON object that is filled from the file on first access.
 * Reads go to that object alone, while a change updates it and then writes the whole object out
 * again. A value of the wrong type reads as the caller's fallback, not as an error. The cache is
 * not tied to the folder it came from: after the data folder changes, Reload has to come before
 * the next access, or the old folder's values are written into the new one.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

namespace engine {

namespace {

std::optional<nlohmann::json>& Cache() {
    static std::optional<nlohmann::json> cache;
    return cache;
}

std::filesystem::path PrefsPath() { return Platform::PersistentDataPath() / PlayerPrefs::FileName; }

nlohmann::json& Store() {
    auto& cache = Cache();
    if (cache) return *cache;
    // The empty object goes in before the read, so a missing file leaves a usable store and is not
    // looked for again on each access.
    cache = nlohmann::json::object();
    std::string text;
    if (!AtomicFile::Read(PrefsPath(), text)) return *cache;
    // With exceptions off, broken text yields a discarded value, which is not an object and so
    // takes the warning branch.
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
        cache = std::move(parsed);
    } else {
        Log::Warning("preference store " + PrefsPath().string() + " is not a JSON object; starting empty");
    }
    return *cache;
}

void Persist() {
    std::string error;
    // Replacing bytes that are not UTF-8: a throwing dump would lose this and every later change.
    const std::string text = Store().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!AtomicFile::Write(PrefsPath(), text, &error)) Log::Warning("preference store: " + error);
}

} // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Store().contains(key); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    auto it = Store().find(key);
    return it != Store().end() && it->is_string() ? it->get<std::string>() : fallback;
}

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t fallback) {
    auto it = Store().find(key);
    if (it == Store().end() || !it->is_number_integer()) return fallback;
    // A value the store could not have written (an edited file) must not wrap into another one.
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The parser keeps non-negative integers as unsigned and negative ones as signed, so each kind
    // needs its own range check. A file holding 4294967297 would wrap to 1 in a plain cast; here
    // it gives the fallback.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(kMax) ? static_cast<std::int32_t>(value) : fallback;
    }
    const auto value = it->get<std::int64_t>();
    const bool fits = value >= std::numeric_limits<std::int32_t>::min() && value <= kMax;
    return fits ? static_cast<std::int32_t>(value) : fallback;
}

float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    auto it = Store().find(key);
    // Any JSON number will do, so a value stored through SetInt can be read as a float too.
    return it != Store().end() && it->is_number() ? it->get<float>() : fallback;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store()[key] = value;
    Persist();
}

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    Store()[key] = value;
    Persist();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store()[key] = value;
    Persist();
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (Store().erase(key) > 0) Persist();
}

void PlayerPrefs::DeleteAll() {
    Store() = nlohmann::json::object();
    Persist();
}

// Changes whose write failed exist only in the cache and are dropped with it.
void PlayerPrefs::Reload() { Cache().reset(); }

} // namespace engine
