/*
 * Two script commands that act on UI objects found by path: one compares the text an object shows
 * with the text wanted, the other sets a slider. Each entry joins a usage line, a check of the
 * words and a run step. The run step indexes the words and strips the @ without testing them
 * again, so it may only run on a command its check accepted.
 */
#include "app/GameHost.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace app {

namespace {

bool ObjectWord(const std::string& word) {
    // A lone "@" is refused, so the path left after the first character is cut off is never empty.
    return word.size() >= 2 && word[0] == '@';
}

// What the object's UI text or world text shows, if it has either.
std::optional<std::string> ShownText(const engine::GameObject& object) {
    // The UI label wins when an object carries both kinds of text.
    if (const auto* label = object.GetComponent<engine::Text>()) return label->text;
    if (const auto* mesh = object.GetComponent<engine::TextRenderer>()) return mesh->text;
    return std::nullopt;
}

CommandEntry ExpectTextCommand() {
    return {"expect text @path/to/object TEXT",
            [](const ScriptCommand& c, std::string& problem) {
                // The command's own name takes words 0 and 1, so "expect text @hud/title Hello"
                // has four words, the fewest accepted.
                if (c.words.size() < 4 || !ObjectWord(c.words[2])) {
                    problem = "expects an object path starting with @ and the text";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                const std::string path = c.words[2].substr(1);
                const std::string wanted = c.Rest(3);
                const engine::GameObject* object = runner.Host().World().FindByPath(path);
                const auto shown = object ? ShownText(*object) : std::nullopt;
                std::string seen;
                if (!object)
                    seen = "no object " + path;
                else if (!shown)
                    seen = path + " has no text";
                else if (!object->ActiveInHierarchy())
                    seen = "\"" + *shown + "\" on an inactive object";
                else
                    seen = "\"" + *shown + "\"";
                // The match is exact, and text on an inactive object fails even when it is equal,
                // since the player would not see it.
                const bool held = object && shown && object->ActiveInHierarchy() && *shown == wanted;
                return Expectation(c, runner, held, path + " showing \"" + wanted + "\"", seen, failure);
            }};
}

CommandEntry SliderCommand() {
    return {"slider @path/to/object VALUE",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() != 3 || !ObjectWord(c.words[1])) {
                    problem = "expects an object path starting with @ and a value";
                    return false;
                }
                char* end = nullptr;
                const float value = std::strtof(c.words[2].c_str(), &end);
                // Nothing parsed leaves end at the start, and "0.5x" leaves it on the x. The
                // finite test refuses "nan", "inf" and values too large for a float, such as
                // "1e50".
                if (end == c.words[2].c_str() || *end != '\0' || !std::isfinite(value)) {
                    problem = "'" + c.words[2] + "' is not a number";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& problem) {
                const std::string path = c.words[1].substr(1);
                engine::GameObject* object = runner.Host().World().FindByPath(path);
                auto* slider = object ? object->GetComponent<engine::Slider>() : nullptr;
                if (!slider) {
                    problem = object ? "@" + path + " has no slider" : "@" + path + " names no object";
                    return CommandOutcome::Refused;
                }
                // A finger could not move it either.
                if (!slider->IsActiveAndEnabled() || !slider->interactable) {
                    problem = "the slider @" + path + " is not active or not interactable";
                    return CommandOutcome::Refused;
                }
                // Parsing again needs no error handling: the check has already accepted this same
                // word.
                slider->SetValue(std::strtof(c.words[2].c_str(), nullptr));
                return CommandOutcome::Done;
            }};
}

} // namespace

void AddUiCommands(CommandTable& table) {
    table.emplace("expect text", ExpectTextCommand());
    table.emplace("slider", SliderCommand());
}

} // namespace app
