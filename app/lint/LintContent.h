#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

class LintReport;

// A scene or template file as lint reads it.
struct LintDocument {
    std::string name; // "Scenes/s4.json", as messages give it
    nlohmann::json json;
    bool isScene = false;
};

// A state machine of a document, its members merged with those of its machine file.
struct LintMachine {
    const LintDocument* document = nullptr;
    std::string objectPath;
    std::string name;
    nlohmann::json body;
    // "object 'Level/Door': machine 'Door'" (with the machine file when it has one).
    std::string place;
};

// The content folder read as plain files, without starting the game: the project settings, the
// tables, every scene and template, and where sprites and sounds are.
class LintContent {
public:
    // False with `error` when the folder is not a content folder (no project settings). Files that
    // cannot be read or parsed become errors in `report`.
    bool Load(const std::filesystem::path& root, LintReport& report, std::string& error);

    const std::filesystem::path& Root() const { return root_; }
    const nlohmann::json& Settings() const { return settings_; }
    std::vector<std::string> SettingsScenes() const;
    // A table of Configs/ by name ("LevelCfg"); null when the folder has none.
    const nlohmann::json* Table(const std::string& name) const;
    static std::string TableFile(const std::string& name) { return "Configs/" + name + ".json"; }
    const std::vector<LintDocument>& Documents() const { return documents_; }
    const LintDocument* Scene(const std::string& name) const;
    const std::vector<LintMachine>& Machines() const { return machines_; }

    bool SpriteExists(const std::string& path) const;
    bool SoundExists(const std::string& path) const;
    bool TemplateExists(const std::string& path) const;
    // The resource path of a sound id as the game's audio controller finds it ("Audio/DoorOpen").
    std::string SoundOfId(const std::string& id) const;

    using ComponentVisitor = std::function<void(const LintDocument&, const std::string& objectPath,
                                                const nlohmann::json& component)>;
    void ForEachComponent(const ComponentVisitor& visit) const;
    using ActionVisitor = std::function<void(const LintMachine&, const std::string& state,
                                             const nlohmann::json& action, const std::string& place)>;
    void ForEachAction(const ActionVisitor& visit) const;

private:
    std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, LintReport& report) const;
    void LoadTables(LintReport& report);
    void LoadDocuments(const std::string& folder, bool scenes, LintReport& report);
    void CollectMachines(LintReport& report);
    std::string Relative(const std::filesystem::path& file) const;

    std::filesystem::path root_;
    nlohmann::json settings_;
    std::map<std::string, nlohmann::json> tables_;
    std::vector<LintDocument> documents_;
    std::vector<LintMachine> machines_;
    std::string audioRoot_ = "Audio/";
    mutable std::map<std::string, std::vector<std::string>> atlasSprites_;
};

} // namespace app
