/*
 * Works out which levels, languages and screens to verify and multiplies them into single cases.
 * Load does the reading in order: project settings, level table, chosen levels, languages,
 * screens; it stops at the first error. It expects a fresh plan, because levels are added to the
 * lists without clearing them. Cases may be called only after a successful Load, which leaves at
 * least one language and one screen.
 */
#include "app/verify/VerifyPlan.h"

#include "app/Options.h"

#include "engine/platform/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

#ifndef LOCKROOM_DEFAULT_CONTENT
// Used when the build sets no path; being relative, it is resolved against the working directory.
#define LOCKROOM_DEFAULT_CONTENT "content"
#endif

namespace app {

namespace {

constexpr const char* kLevelTable = "Configs/LevelCfg.json";
constexpr const char* kProjectSettings = "ProjectSettings.json";

// Failure shows in `error`, not in the returned value: a file holding just `null` is valid JSON
// and returns the same null as a failed read. Callers that test `error` must pass it in empty.
nlohmann::json ReadJson(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!engine::AtomicFile::Read(file, text)) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = file.string() + ": is not JSON";
        return nullptr;
    }
    return json;
}

// A text dictionary: an object of strings only.
bool IsTextDictionary(const nlohmann::json& value) {
    if (!value.is_object() || value.empty()) return false;
    return std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_string(); });
}

} // namespace

const std::vector<ScreenShape>& VerifyPlan::Screens() {
    static const std::vector<ScreenShape> screens = {{720, 1280}, {1080, 2400}, {1536, 2048}};
    return screens;
}

const std::vector<std::string>& VerifyPlan::KnownLanguages() {
    static const std::vector<std::string> languages = {"zh-cn", "zh-hk", "jp", "ko", "en"};
    return languages;
}

std::vector<std::string> VerifyPlan::TableLanguages(const std::filesystem::path& content) {
    std::set<std::string> found;
    std::error_code ec;
    // With an error code given, a folder that cannot be opened yields no entries, so the list
    // comes back empty and Load falls back to English.
    for (const auto& entry : std::filesystem::directory_iterator(content / "Configs", ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string ignored;
        const nlohmann::json table = ReadJson(entry.path(), ignored);
        if (!table.is_array()) continue;
        for (const auto& record : table)
            if (record.is_object())
                for (const auto& member : record)
                    if (IsTextDictionary(member))
                        for (const auto& [code, text] : member.items())
                            found.insert(code);
    }
    std::vector<std::string> ordered;
    // Known languages come first in their fixed order, and erase both tests for a code and removes
    // it. What is left follows alphabetically: en, fr and jp come out as jp, en, fr.
    for (const std::string& code : KnownLanguages())
        if (found.erase(code)) ordered.push_back(code);
    ordered.insert(ordered.end(), found.begin(), found.end());
    return ordered;
}

bool VerifyPlan::ReadLevels(std::string& error) {
    const nlohmann::json table = ReadJson(content_ / kLevelTable, error);
    if (!error.empty()) return false;
    if (!table.is_array() || table.empty()) {
        error = (content_ / kLevelTable).string() + ": expected a non-empty array of levels";
        return false;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const nlohmann::json& row = table[i];
        if (!row.is_object() || !row.contains("ID") || !row["ID"].is_string()) {
            error = (content_ / kLevelTable).string() + ": row " + std::to_string(i + 1) + " has no text ID";
            return false;
        }
        PlannedLevel level;
        level.id = row["ID"].get<std::string>();
        // A row without a Path uses its ID as the scene name, and one without a NextID has no next
        // level.
        level.path = row.value("Path", level.id);
        level.nextID = row.value("NextID", "");
        level.order = row.value("Order", 0);
        all_.push_back(std::move(level));
    }
    // Rows of equal order keep their table order: A, B, C with orders 2, 1, 1 become B, C, A.
    // Sorting must come before `earlier` is filled, which here gives A the list B, C.
    std::stable_sort(all_.begin(), all_.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    for (std::size_t i = 0; i < all_.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            all_[i].earlier.push_back(all_[k].id);
    return true;
}

bool VerifyPlan::ChooseLevels(const std::vector<std::string>& named, std::string& error) {
    if (named.empty()) {
        levels_ = all_;
        return true;
    }
    // Levels come out in the order they were named, not in play order. Each is a copy from the
    // full list, so its `earlier` still holds the levels that were not chosen.
    for (const std::string& id : named) {
        auto it = std::find_if(all_.begin(), all_.end(), [&](const auto& l) { return l.id == id; });
        if (it == all_.end()) {
            error = "no level '" + id + "' in " + (content_ / kLevelTable).string();
            return false;
        }
        levels_.push_back(*it);
    }
    return true;
}

bool VerifyPlan::Load(const Options& options, std::string& error) {
    error.clear(); // the reads below report through it
    content_ = options.content.empty() ? LOCKROOM_DEFAULT_CONTENT : options.content;
    const nlohmann::json settings = ReadJson(content_ / kProjectSettings, error);
    if (!error.empty()) return false;
    packageID_ = settings.is_object() ? settings.value("packageIdentifier", "") : "";
    if (!ReadLevels(error) || !ChooseLevels(options.positional, error)) return false;
    languages_ = TableLanguages(content_);
    // This comes before the --lang check, so with tables that carry no text dictionaries only
    // `--lang en` is accepted.
    if (languages_.empty()) languages_ = {"en"};
    if (!options.lang.empty()) {
        if (std::find(languages_.begin(), languages_.end(), options.lang) == languages_.end()) {
            error = "--lang " + options.lang + ": the tables carry no such language";
            return false;
        }
        languages_ = {options.lang};
    }
    screens_ = options.screenGiven ? std::vector<ScreenShape>{{options.screenWidth, options.screenHeight}}
                                   : Screens();
    return true;
}

std::vector<VerifyCaseParams> VerifyPlan::Cases() const {
    std::vector<VerifyCaseParams> cases;
    // The sheet comes from English on the first screen when English is verified.
    const bool english = std::find(languages_.begin(), languages_.end(), "en") != languages_.end();
    // Exactly one language and screen pair per level carries the sheet. With zh-cn and en on three
    // screens, a level has six cases, and only en on the first screen is marked.
    const std::string sheetLanguage = english ? "en" : languages_.front();
    for (const PlannedLevel& level : levels_)
        for (const std::string& language : languages_)
            for (std::size_t s = 0; s < screens_.size(); ++s)
                cases.push_back({level, language, screens_[s], language == sheetLanguage && s == 0});
    return cases;
}

} // namespace app
