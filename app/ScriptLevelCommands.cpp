#include "app/GameHost.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"
#include "game/core/KHUserDataManager.h"
#include "game/level/LevelBaseCommand.h"
#include "game/level/LevelManager.h"

#include "sdk/KHADSManager.h"

#include "framework/core/TLDirector.h"
#include "framework/core/TLEncrypt.h"
#include "framework/core/TLEventManager.h"
#include "framework/core/TLSaveData.h"
#include "framework/drag/DragManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Variant.h"
#include "engine/core/World.h"
#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>

namespace app {

namespace {

void Raise(const char* tag) {
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(tag);
}

void Raise(const char* tag, engine::Variant argument) {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{argument};
    TLEventManager::SP->ExecuteEvent(tag, args);
}

// The level being played: the level manager's current level while its scene is the active one,
// so a level left for the selection screen cannot be won again from there.
std::optional<std::string> PlayedLevel(ScriptRunner& runner) {
    const auto level = LevelManager::SP().CurLevelVo();
    const engine::Scene* active = runner.Host().World().ActiveScene();
    if (!level || !active || active->Name() != level->Path) return std::nullopt;
    return level->ID;
}

// Scene objects stop taking taps while the outcome panel is up; the UI still takes them.
void DisableSceneRaycaster() {
    engine::Camera* camera = TLDirector::SP ? TLDirector::SP->MainCamera() : nullptr;
    if (!camera) return;
    if (auto* raycaster = camera->gameObject().GetComponent<engine::Physics2DEventRaycaster>())
        raycaster->SetEnabled(false);
}

// What the level's own outcome actions do, in their order: no drag survives, touches on the
// scene stop, a win is recorded, an interstitial advertisement and the outcome panel show, and
// the level hears that it is over.
void EndLevel(bool won) {
    DragManager::SP().ForceDestroy();
    DisableSceneRaycaster();
    Raise(KHEvent::GameTouchBan, engine::Variant(false));
    if (won) Raise(KHEvent::LevelWin);
    KHADSManager::ShowInterstitial();
    Raise(TLUIEvent::UIShow, engine::Variant(won ? KHUIConfig::GameWinPanel : KHUIConfig::GameLosePanel));
    Raise(KHEvent::GameOver);
}

CommandSpec EndLevelCommand(bool won) {
    return {won ? "win" : "lose", Words(1, 1),
            [won](const ScriptCommand&, ScriptRunner& runner, std::string& message) {
                const auto level = PlayedLevel(runner);
                if (!level) {
                    message = std::string("cannot ") + (won ? "win" : "lose") + ": no level is being played";
                    return CommandOutcome::Refused;
                }
                EndLevel(won);
                return CommandOutcome::Done;
            }};
}

} // namespace

std::optional<nlohmann::json> SavedRecord(std::string& seen) {
    const std::string& name = KHUserDataManager::SP().DataName();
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
    auto value = nlohmann::json::parse(text, nullptr, false);
    return value.is_discarded() ? nlohmann::json(text) : value;
}

CommandSpec ExpectSaveCommand() {
    return {"expect save /json/pointer VALUE",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() < 4) {
                    problem = "expects a JSON pointer into the saved record and a value";
                    return false;
                }
                // The record is UTF-8 JSON: other bytes can match nothing and cannot even be shown.
                if (!IsUtf8(c.Rest(2))) {
                    problem = "'" + EscapeNonUtf8(c.Rest(2)) + "' holds bytes that are not UTF-8 text";
                    return false;
                }
                const std::string& field = c.words[2];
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
                const nlohmann::json::json_pointer pointer(c.words[2]);
                const nlohmann::json wanted = ExpectedValue(c.Rest(3));
                std::string seen;
                bool held = false;
                if (const auto record = SavedRecord(seen)) {
                    try {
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

} // namespace

void AddLevelCommands(CommandTable& table) {
    table.emplace("win", EndLevelCommand(true));
    table.emplace("lose", EndLevelCommand(false));
    table.emplace("expect save", ExpectSaveCommand());
}

} // namespace app
