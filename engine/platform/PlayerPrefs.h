#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The persistent key-value preference store: one JSON file in the data folder, replaced
// atomically on every change so a crash never loses the earlier values.
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Forgets what was read, so the next access reads the file of the current data folder.
    static void Reload();

    static constexpr const char* FileName = "prefs.json";
};

} // namespace engine
