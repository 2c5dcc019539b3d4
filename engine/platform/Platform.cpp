/*
 * Keeps three process-wide settings in function-local statics: the data folder, the language
 * override and the package id. The getters prefer what was set and otherwise work out a default
 * from the environment or SDL. The default folder ends in the package id, which ties the two
 * settings together by call order. Language codes from the desktop and from the override pass
 * through the same LanguageFromCode, so both follow the same rules.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {

std::filesystem::path& DataPath() {
    static std::filesystem::path path;
    return path;
}

std::optional<SystemLanguage>& LanguageOverride() {
    static std::optional<SystemLanguage> language;
    return language;
}

std::string& PackageId() {
    static std::string id = "com.lockroom.escape";
    return id;
}

// Brings codes to one spelling, so "zh_TW" and "zh-TW" both become "zh-tw". The lambda takes an
// unsigned char because tolower is undefined for negative values.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(s.begin(), s.end(), '_', '-');
    return s;
}

// The desktop's default data folder, as a phone's per-app folder would be.
std::filesystem::path DefaultDataPath() {
    // A variable that is set but empty counts as unset; otherwise the folder would become relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / PackageId();
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / PackageId();
    return std::filesystem::temp_directory_path() / PackageId();
}

// The first language the desktop prefers, read through SDL (which reads LANG and friends).
SystemLanguage LanguageFromDesktop() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return SystemLanguage::English;
    SystemLanguage language = SystemLanguage::English;
    if (locales[0].language) {
        std::string code = locales[0].language;
        if (locales[0].country) code += std::string("-") + locales[0].country;
        language = Platform::LanguageFromCode(code);
    }
    // SDL hands the list and its strings over as one allocation, so one free releases everything;
    // the code was copied into a string before this.
    SDL_free(locales);
    return language;
}

} // namespace

const std::filesystem::path& Platform::PersistentDataPath() {
    auto& path = DataPath();
    // The default is worked out once and then kept. A package id set after the first call no
    // longer moves the folder, so it has to be set before anything asks for the path.
    if (path.empty()) path = DefaultDataPath();
    std::error_code ec;
    // The error_code overload does not throw, and the path is returned whether or not the folder
    // could be made; a failure shows up when a file in it is used.
    std::filesystem::create_directories(path, ec);
    return path;
}

void Platform::SetPersistentDataPath(std::filesystem::path path) { DataPath() = std::move(path); }

SystemLanguage Platform::GetSystemLanguage() {
    if (LanguageOverride()) return *LanguageOverride();
    return LanguageFromDesktop();
}

// A code that is not recognised still counts as an override: the stored value is Unknown, and the
// desktop is no longer asked.
void Platform::SetSystemLanguageCode(const std::string& code) { LanguageOverride() = LanguageFromCode(code); }

SystemLanguage Platform::LanguageFromCode(const std::string& rawCode) {
    const std::string code = Lower(rawCode);
    // Without a dash, find gives npos and substr keeps the whole code, so "fr" and "fr-ca" both
    // yield "fr".
    const std::string lang = code.substr(0, code.find('-'));
    if (lang == "zh") {
        if (code == "zh") return SystemLanguage::Chinese;
        // A script subtag says which writing it is; only without one does the region decide.
        const std::string tags = code + "-";
        // The added trailing dash lets the last tag match like the inner ones: "zh-tw" is searched
        // as "zh-tw-". Script goes before region, so "zh-hant-cn" is Traditional although its
        // region alone would give Simplified.
        if (tags.find("-hans-") != std::string::npos) return SystemLanguage::ChineseSimplified;
        if (tags.find("-hant-") != std::string::npos) return SystemLanguage::ChineseTraditional;
        if (tags.find("-tw-") != std::string::npos || tags.find("-hk-") != std::string::npos ||
            tags.find("-mo-") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    static const Entry table[] = {
        {"en", SystemLanguage::English},    {"ja", SystemLanguage::Japanese},   {"jp", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"es", SystemLanguage::Spanish},    {"it", SystemLanguage::Italian},    {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
    };
    for (const Entry& e : table)
        if (lang == e.code) return e.language;
    return SystemLanguage::Unknown;
}

const std::string& Platform::PackageIdentifier() { return PackageId(); }

bool Platform::IsValidPackageIdentifier(std::string_view id) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isPartChar = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    if (id.empty() || id.size() > 255) return false;
    // True while the next character has to begin a part. In "a..b" the second dot finds it still
    // true and fails; a leading dot fails the same way.
    bool partStart = true;
    for (const char c : id) {
        if (c == '.') {
            if (partStart) return false; // an empty part
            partStart = true;
        } else if (partStart ? !isLetter(c) : !isPartChar(c)) {
            return false;
        } else {
            partStart = false;
        }
    }
    // Still true here means that the id ended in a dot, as in "com.lockroom.", leaving an empty
    // last part.
    return !partStart;
}

// Stores the id as given; checking its form is a separate call to IsValidPackageIdentifier.
void Platform::SetPackageIdentifier(std::string id) { PackageId() = std::move(id); }

RuntimePlatform Platform::GetRuntimePlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

} // namespace engine
