/*
 * Script commands that end the level being played and expectations on what the game saved or
 * outlined. `win` and `lose` first make sure that a level is on screen, then run the game's own
 * outcome actions. `expect save` reads the save file back from disk, decrypts and parses it, and
 * compares the value at a JSON pointer. `expect revealed` asks the HotspotReveal of the active
 * scene. When something is missing on the way, the reason goes into `seen` and the expectation
 * fails with it.
 */
#include "app/GameHost.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "game/actions/KHGameLose.h"
#include "game/actions/KHGameWin.h"
#include "game/core/KHUserDataManager.h"
#include "game/level/HotspotReveal.h"
#include "game/level/LevelBaseCommand.h"
#include "game/level/LevelManager.h"

#include "framework/core/TLEncrypt.h"
#include "framework/core/TLSaveData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace app {

namespace {

// The level being played: the level manager's current level while its scene is the active one,
// so a level left for the selection screen cannot be won again from there.
std::optional<std::string> PlayedLevel(ScriptRunner& runner) {
    // Gives nothing when no level is set, when no scene is active, or when the active scene's name
    // differs from the level's path.
    const auto level = LevelManager::SP().CurLevelVo();
    const engine::Scene* active = runner.Host().World().ActiveScene();
    if (!level || !active || active->Name() != level->Path) return std::nullopt;
    return level->ID;
}

CommandEntry EndLevelCommand(bool won) {
    return {won ? "win" : "lose", Words(1, 1),
            [won](const ScriptCommand&, ScriptRunner& runner, std::string& message) {
                // The check comes before either action, so a refused `win` or `lose` changes
                // nothing in the game.
                const auto level = PlayedLevel(runner);
                if (!level) {
                    message = std::string("cannot ") + (won ? "win" : "lose") + ": no level is being played";
                    return CommandOutcome::Refused;
                }
                // Exactly what the level's own outcome actions do.
                if (won)
                    KHGameWin::Run();
                else
                    KHGameLose::Run();
                return CommandOutcome::Done;
            }};
}

} // namespace

// Reads the file afresh on each call, so changes the game has not yet written are not seen. The
// steps depend on one another: read, decrypt, parse. On failure `seen` tells which step stopped;
// on success it is left alone and the caller fills it.
std::optional<nlohmann::json> SavedRecord(std::string& seen) {
    const std::string& name = KHUserDataManager::SP().DataName();
    // An empty name means that no save name is set, and the default name with its extension is
    // used. A name that is set is taken as it is, without adding the extension.
    const auto file = TLSaveData::FilePath(name.empty() ? std::string(KHUserDataManager::DefaultDataName) +
                                                              KHUserDataManager::FileExtension
                                                        : name);
    std::string bytes;
    if (!engine::AtomicFile::Read(file, bytes)) {
        seen = "no save file at " + file.string();
        return std::nullopt;
    }
    const auto text =
        TLEncrypt::DecryptToString(TLEncrypt::AsBytes(bytes), engine::Platform::PackageIdentifier());
    if (!text) {
        seen = file.string() + " does not decrypt with the package identifier";
        return std::nullopt;
    }
    // The last argument turns exceptions off, so bad text comes back as a discarded value and is
    // tested for below.
    auto record = nlohmann::json::parse(*text, nullptr, false);
    if (record.is_discarded()) {
        seen = file.string() + " holds text that is not JSON";
        return std::nullopt;
    }
    return record;
}

namespace {

// A value that reads as JSON is compared as JSON (1, true, "s2", {...}); anything else as text.
nlohmann::json ExpectedValue(const std::string& text) {
    // `1` becomes a number and does not equal a saved string "1"; to expect that string the script
    // must write the quotes. `s2` without quotes is no JSON and becomes the text s2, the same as
    // "s2" with quotes.
    auto value = nlohmann::json::parse(text, nullptr, false);
    return value.is_discarded() ? nlohmann::json(text) : value;
}

CommandEntry ExpectSaveCommand() {
    return {"expect save /json/pointer VALUE",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() < 4) {
                    problem = "expects a JSON pointer into the saved record and a value";
                    return false;
                }
                // The record is UTF-8 JSON: other bytes can match nothing and cannot even be shown.
                if (!IsUtf8(c.Rest(2))) {
                    // Stopping here keeps such bytes away from the action, where dump() would
                    // throw on them outside the try block.
                    problem = "'" + EscapeNonUtf8(c.Rest(2)) + "' holds bytes that are not UTF-8 text";
                    return false;
                }
                const std::string& field = c.words[2];
                // Refuses an empty pointer, which would mean the whole record, and a lone slash.
                // The constructor then throws on a bad escape such as `/a~2`, as a tilde must be
                // followed by 0 or 1.
                bool valid = field.size() > 1 && field[0] == '/';
                try {
                    if (valid) (void)nlohmann::json::json_pointer(field);
                } catch (const nlohmann::json::exception&) {
                    valid = false;
                }
                if (!valid) problem = "'" + field + "' is not a JSON pointer such as /Levels/s2/Type";
                return valid;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                // Built outside the try block, which relies on the validator having accepted the
                // same word.
                const nlohmann::json::json_pointer pointer(c.words[2]);
                const nlohmann::json wanted = ExpectedValue(c.Rest(3));
                std::string seen;
                bool held = false;
                if (const auto record = SavedRecord(seen)) {
                    try {
                        // at() throws when a key or index is absent, and the catch then reports
                        // that nothing is there. Operator [] on a const value would not give that
                        // guarantee.
                        const nlohmann::json& value = record->at(pointer);
                        seen = value.dump();
                        held = value == wanted;
                    } catch (const nlohmann::json::exception&) {
                        seen = "nothing at " + c.words[2];
                    }
                }
                return Expectation(c, runner, held, "saved " + c.words[2] + " = " + wanted.dump(), seen,
                                   failure);
            }};
}

// The reveal of the level being shown: it sits on one of the active scene's roots.
const HotspotReveal* ShownReveal(engine::World& world) {
    if (const engine::Scene* scene = world.ActiveScene())
        for (const auto& root : scene->Roots())
            if (const HotspotReveal* reveal = root->GetComponent<HotspotReveal>()) return reveal;
    return nullptr;
}

std::string RevealedNames(const HotspotReveal& reveal) {
    std::string names;
    // Empty references in the list are skipped, so the text names just the objects that still
    // exist.
    for (const auto& object : reveal.Revealed())
        if (object) names += (names.empty() ? "" : ", ") + object->Path();
    return names.empty() ? "nothing outlined" : names;
}

CommandEntry ExpectRevealedCommand() {
    return {"expect revealed @path|none", Words(3, 3),
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                const HotspotReveal* reveal = ShownReveal(runner.Host().World());
                const std::string seen = reveal ? RevealedNames(*reveal) : "no level shown";
                // `none` also needs a level on screen: without a reveal the expectation fails and
                // reports "no level shown".
                if (c.words[2] == "none")
                    return Expectation(c, runner, reveal && reveal->Revealed().empty(), "nothing outlined",
                                       seen, failure);
                // Words(3, 3) does not look at the form of the path, so that is checked here, when
                // the command runs. A malformed word is Refused, while a path that names no object
                // is an expectation that did not hold.
                if (c.words[2].size() < 2 || c.words[2][0] != '@') {
                    failure = c.text + ": expects @path or none";
                    return CommandOutcome::Refused;
                }
                const engine::GameObject* object = runner.Host().World().FindByPath(c.words[2].substr(1));
                const bool held = reveal && object && reveal->IsRevealed(*object);
                return Expectation(c, runner, held, c.words[2].substr(1) + " outlined", seen, failure);
            }};
}

} // namespace

void AddLevelCommands(CommandTable& table) {
    table.emplace("expect revealed", ExpectRevealedCommand());
    table.emplace("win", EndLevelCommand(true));
    table.emplace("lose", EndLevelCommand(false));
    table.emplace("expect save", ExpectSaveCommand());
}

} // namespace app
