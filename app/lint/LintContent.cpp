/*
 * Reads a content folder into memory and answers the questions the checks ask of it. Load must
 * come first: it reads the settings, the game config, the tables and the documents, and then
 * collects the state machines from the documents. Checks look up tables and scenes by name, or
 * pass a visitor to ForEachComponent or ForEachAction, which also hands them the object path or
 * place for messages. Machines point into documents_, so that list must stay as it is once they
 * are collected.
 */
#include "app/lint/LintContent.h"

#include "app/lint/LintReport.h"

#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFile = "ProjectSettings.json";
constexpr const char* kGameConfig = "KHConfig.json";

// The extension is appended to the text instead of using replace_extension, which would cut a name
// with a dot: "Door.v2" has to become "Door.v2.png", not "Door.png". Through ec, a file system
// error counts as no file instead of throwing.
bool AnyFileOf(const fs::path& base, std::initializer_list<const char*> extensions) {
    std::error_code ec;
    for (const char* extension : extensions)
        if (fs::is_regular_file(fs::path(base.string() + extension), ec)) return true;
    return false;
}

// Resource paths never climb out of the content folder.
bool IsInside(const std::string& path) {
    // The leading slash matters because root_ / "/x" drops root_ and gives "/x". Two dots are
    // refused anywhere in the path, even inside a name such as "a..b".
    return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos;
}

// Goes depth first, an object's own components before those of its children. Names are joined on
// the way down, so "Door" under "Level" is visited as "Level/Door", and an object without a name
// appears as "?".
void WalkObjects(const LintDocument& document, const nlohmann::json& object, const std::string& parent,
                 const LintContent::ComponentVisitor& visit) {
    if (!object.is_object()) return;
    const std::string name = object.value("name", "?");
    const std::string path = parent.empty() ? name : parent + "/" + name;
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (const auto& component : *components)
            if (component.is_object()) visit(document, path, component);
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children)
            WalkObjects(document, child, path, visit);
}

} // namespace

// Gives forward slashes on every platform. Scene() and the checks compare names such as
// "Scenes/s4.json" as text, so they depend on this form.
std::string LintContent::Relative(const fs::path& file) const {
    return file.lexically_relative(root_).generic_string();
}

std::optional<nlohmann::json> LintContent::ReadJson(const fs::path& file, LintReport& report) const {
    std::string text;
    if (!engine::AtomicFile::Read(file, text)) {
        report.Error(Relative(file), "file", "cannot be read");
        return std::nullopt;
    }
    // With false as the last argument, broken text gives a discarded value instead of an
    // exception, so one bad file becomes a report entry and loading goes on.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        report.Error(Relative(file), "file", "is not valid JSON");
        return std::nullopt;
    }
    return json;
}

bool LintContent::Load(const fs::path& root, LintReport& report, std::string& error) {
    root_ = root;
    std::error_code ec;
    if (!fs::is_regular_file(root_ / kSettingsFile, ec)) {
        error = (root_ / kSettingsFile).string() + ": missing (is this a content folder?)";
        return false;
    }
    // If the file exists but can't be read or parsed, the error is already in the report and an
    // empty object takes its place, so later lookups find no scenes.
    settings_ = ReadJson(root_ / kSettingsFile, report).value_or(nlohmann::json::object());
    if (fs::is_regular_file(root_ / kGameConfig, ec))
        if (auto config = ReadJson(root_ / kGameConfig, report); config && config->is_object())
            audioRoot_ = config->value("m_AudioRootPath", audioRoot_);
    LoadTables(report);
    LoadDocuments("Scenes", true, report);
    LoadDocuments("Templates", false, report);
    // Has to follow both LoadDocuments calls: the machines keep pointers to elements of
    // documents_, and a further push_back could move those.
    CollectMachines(report);
    return true;
}

void LintContent::LoadTables(LintReport& report) {
    std::error_code ec;
    // With ec, a missing Configs folder gives an empty range instead of an exception. Tables are
    // stored under the file name without its extension, "LevelCfg" for Configs/LevelCfg.json.
    for (const auto& entry : fs::directory_iterator(root_ / "Configs", ec))
        if (entry.path().extension() == ".json")
            if (auto table = ReadJson(entry.path(), report)) tables_[entry.path().stem().string()] = *table;
}

void LintContent::LoadDocuments(const std::string& folder, bool scenes, LintReport& report) {
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting keeps the order of documents, and of the messages
    // about them, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        if (auto json = ReadJson(file, report))
            documents_.push_back({Relative(file), std::move(*json), scenes});
}

void LintContent::CollectMachines(LintReport& report) {
    ForEachComponent(
        [&](const LintDocument& document, const std::string& objectPath, const nlohmann::json& c) {
            if (c.value("type", "") != "StateMachine") return;
            // The body starts as a copy of the component, so the merge below leaves the document's
            // JSON untouched.
            LintMachine machine{&document, objectPath, c.value("name", "?"), c, ""};
            std::string file;
            if (auto f = c.find("file"); f != c.end() && f->is_string()) {
                file = f->get<std::string>() + ".json";
                const fs::path path = root_ / file;
                std::error_code ec;
                // The path is tested as text before the disk is asked about it. A machine whose
                // file is refused or absent is still collected, with just the members it has in
                // the document.
                if (!IsInside(f->get<std::string>()) || !fs::is_regular_file(path, ec)) {
                    report.Error(document.name, "object '" + objectPath + "': machine '" + machine.name + "'",
                                 "machine file " + f->get<std::string>() + " does not exist");
                } else if (auto body = ReadJson(path, report); body && body->is_object()) {
                    for (const auto& [key, value] : body->items())
                        if (!machine.body.contains(key)) machine.body[key] = value;
                }
            }
            // Built only now because it includes the machine file, which is named even when it
            // could not be loaded.
            machine.place = "object '" + objectPath + "': " + (file.empty() ? "" : file + ": ") +
                            "machine '" + machine.name + "'";
            machines_.push_back(std::move(machine));
        });
}

// A missing or malformed list gives an empty result, and entries that are not text are dropped.
std::vector<std::string> LintContent::SettingsScenes() const {
    std::vector<std::string> scenes;
    if (auto list = settings_.find("scenes"); list != settings_.end() && list->is_array())
        for (const auto& scene : *list)
            if (scene.is_string()) scenes.push_back(scene.get<std::string>());
    return scenes;
}

const nlohmann::json* LintContent::Table(const std::string& name) const {
    auto it = tables_.find(name);
    // A table that is not an array is treated as absent, so callers may index and loop over rows
    // without checking. The pointer leads into tables_ and stays valid as long as the entry does.
    return it == tables_.end() || !it->second.is_array() ? nullptr : &it->second;
}

// Returns the address of the stored document, not a copy; ItemCheck compares such addresses to
// tell documents apart.
const LintDocument* LintContent::Scene(const std::string& name) const {
    const std::string file = "Scenes/" + name + ".json";
    for (const LintDocument& document : documents_)
        if (document.name == file) return &document;
    return nullptr;
}

bool LintContent::SpriteExists(const std::string& path) const {
    if (!IsInside(path)) return false;
    // A single image file is tried first, and the atlas is looked at only if there is none.
    if (AnyFileOf(root_ / path, {".png"})) return true;
    // An atlas entry: "SpriteAtlas/ItemAtlas/Key" is the sprite "Key" of SpriteAtlas/ItemAtlas.json.
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    const std::string atlas = path.substr(0, slash), sprite = path.substr(slash + 1);
    // The name list of an atlas is kept after the first lookup. An atlas that is missing or
    // unreadable is kept as an empty list, so it is not read again for the next sprite.
    auto cached = atlasSprites_.find(atlas);
    if (cached == atlasSprites_.end()) {
        std::vector<std::string> names;
        std::string text;
        if (engine::AtomicFile::Read(root_ / (atlas + ".json"), text)) {
            const auto json = nlohmann::json::parse(text, nullptr, false);
            if (json.is_object() && json.contains("sprites") && json["sprites"].is_array())
                for (const auto& entry : json["sprites"])
                    if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
                        names.push_back(entry["name"].get<std::string>());
        }
        cached = atlasSprites_.emplace(atlas, std::move(names)).first;
    }
    return std::find(cached->second.begin(), cached->second.end(), sprite) != cached->second.end();
}

bool LintContent::SoundExists(const std::string& path) const {
    return IsInside(path) && AnyFileOf(root_ / path, {".wav", ".ogg"});
}

bool LintContent::TemplateExists(const std::string& path) const {
    // The path includes its folder but not the extension, as in "Templates/X".
    return IsInside(path) && AnyFileOf(root_ / path, {".json"});
}

std::string LintContent::SoundOfId(const std::string& id) const {
    // No separator is added, so the root has to bring its own slash: "Audio/" and "DoorOpen" give
    // "Audio/DoorOpen".
    return audioRoot_ + id;
}

void LintContent::ForEachComponent(const ComponentVisitor& visit) const {
    for (const LintDocument& document : documents_)
        if (auto objects = document.json.find("objects");
            objects != document.json.end() && objects->is_array())
            for (const auto& object : *objects)
                WalkObjects(document, object, "", visit);
}

// Works on the merged bodies, so actions from machine files are visited like those written in the
// document. Machines without states, and states without an action list, are passed over.
void LintContent::ForEachAction(const ActionVisitor& visit) const {
    for (const LintMachine& machine : machines_) {
        auto states = machine.body.find("states");
        if (states == machine.body.end() || !states->is_object()) continue;
        for (const auto& [state, body] : states->items()) {
            if (!body.is_object() || !body.contains("actions") || !body["actions"].is_array()) continue;
            int index = 0;
            for (const auto& action : body["actions"]) {
                // Counted before the test, so entries that are skipped still use up a number and
                // "action 3" is the third entry in the file.
                ++index;
                if (!action.is_object()) continue;
                const std::string place = machine.place + ": state '" + state + "': action " +
                                          std::to_string(index) + " (" + action.value("action", "?") + ")";
                visit(machine, state, action, place);
            }
        }
    }
}

} // namespace app
