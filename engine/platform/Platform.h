#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Languages the way a platform reports them.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Italian,
    Portuguese,
    Russian,
};

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer };

// Device services. Command-line overrides (`--data-dir`, `--lang`) are applied by the app.
class Platform {
public:
    // Folder that keeps the save file and the preference store; created on first use.
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static SystemLanguage GetSystemLanguage();
    // Overrides the platform's answer with a code such as "en", "fr", "zh-CN", "zh-TW", "ja".
    static void SetSystemLanguageCode(const std::string& code);
    // The language a code names; Unknown for codes no platform reports.
    static SystemLanguage LanguageFromCode(const std::string& code);

    static const std::string& PackageIdentifier();
    // Reverse-domain form only ("com.lockroom.escape": dot-separated parts of letters, digits and
    // underscores, each starting with a letter): the id names the desktop's data folder, so a
    // slash or ".." would put the save elsewhere.
    static bool IsValidPackageIdentifier(std::string_view id);
    static void SetPackageIdentifier(std::string id);

    static RuntimePlatform GetRuntimePlatform();
};

} // namespace engine
