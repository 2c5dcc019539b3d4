/*
 * Lets a script check a saved achievement and the page a level book shows. The achievement is read
 * from the saved record through SavedRecord, so it reflects what has been written to disk and not
 * the state in memory. The page comes from the live objects of the active scene. Both executors
 * parse their number again, relying on the validator having accepted it, and report through
 * Expectation.
 */
#include "app/GameHost.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "game/stage/CardStageScene.h"
#include "game/stage/DVStageScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>

namespace app {

namespace {

// Takes the whole word or fails: "12" is read, "12x" and an empty word are not, nor is a number
// too large for 32 bits. Negative ids pass, unlike in ParseCount.
bool ParseId(const std::string& text, std::int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

CommandEntry ExpectAchievementCommand() {
    return {"expect achievement ID unlocked|locked",
            [](const ScriptCommand& c, std::string& problem) {
                std::int32_t id = 0;
                if (c.words.size() != 4 || !ParseId(c.words[2], id) ||
                    (c.words[3] != "unlocked" && c.words[3] != "locked")) {
                    problem = "expects an achievement id and unlocked or locked";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                std::int32_t id = 0;
                ParseId(c.words[2], id);
                const bool wanted = c.words[3] == "unlocked";
                std::string seen;
                // Stays false when there is no readable record, so both `locked` and `unlocked`
                // fail then, with the reason SavedRecord put in `seen`.
                bool held = false;
                if (const auto record = SavedRecord(seen)) {
                    // A record without the list is treated as having an empty one, so the
                    // achievement counts as locked; a value that is not an array does too.
                    const auto list = record->value("Achievements", nlohmann::json::array());
                    const bool unlocked =
                        list.is_array() && std::find(list.begin(), list.end(), id) != list.end();
                    seen = std::string(unlocked ? "unlocked" : "locked") + " (saved " + list.dump() + ")";
                    held = unlocked == wanted;
                }
                return Expectation(c, runner, held, "achievement " + c.words[2] + " " + c.words[3], seen,
                                   failure);
            }};
}

// The page a level book of the active scene shows, from 1.
std::optional<std::int32_t> ShownPage(const engine::Scene& scene) {
    // Objects still to visit, used as a stack in place of recursion. The last one pushed is taken
    // first, so later roots and later children are searched before earlier ones, and the first
    // book met decides the page. Inactive objects are searched as well.
    std::vector<const engine::GameObject*> open;
    for (const auto& root : scene.Roots())
        open.push_back(root.get());
    while (!open.empty()) {
        const engine::GameObject* object = open.back();
        open.pop_back();
        if (const auto* book = object->GetComponent<DVStageScene>()) return book->CurPage();
        if (const auto* book = object->GetComponent<CardStageScene>()) return book->CurPage();
        const engine::Transform& t = object->transform();
        for (int i = 0; i < t.ChildCount(); ++i)
            open.push_back(&t.GetChild(i)->gameObject());
    }
    return std::nullopt;
}

CommandEntry ExpectPageCommand() {
    return {"expect page N",
            [](const ScriptCommand& c, std::string& problem) {
                int page = 0;
                // ParseCount accepts 0, so the lower bound of 1 needs its own test.
                if (c.words.size() != 3 || !ParseCount(c.words[2], page) || page < 1) {
                    problem = "expects a page number from 1";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                int page = 0;
                ParseCount(c.words[2], page);
                const engine::Scene* scene = runner.Host().World().ActiveScene();
                const auto shown = scene ? ShownPage(*scene) : std::nullopt;
                const std::string seen =
                    shown ? "page " + std::to_string(*shown) : "no level book in the scene";
                // Without a book `shown` is empty and the expectation fails before the value is
                // read.
                return Expectation(c, runner, shown && *shown == page, "the level book on page " + c.words[2],
                                   seen, failure);
            }};
}

} // namespace

void AddBookCommands(CommandTable& table) {
    table.emplace("expect achievement", ExpectAchievementCommand());
    table.emplace("expect page", ExpectPageCommand());
}

} // namespace app
