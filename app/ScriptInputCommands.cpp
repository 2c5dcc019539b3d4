/*
 * Turns pointer commands into finger input for the engine and checks whether objects are active. A
 * point is parsed as a pixel or an object path, then resolved to an engine screen point (y
 * upwards) when the command runs, and handed to Press or Move. The words are parsed twice, once by
 * the validator and once by the action, with the same grammar. The points of a command are
 * resolved before a finger is touched, so a refused command leaves no input behind. `tap` and
 * `drag` run frames themselves, while `press`, `move` and `release` leave that to later commands.
 */
#include "app/GameHost.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace app {

namespace {

// Finger numbers run from 0 to kFingers - 1. ParseFinger enforces the upper end, which keeps the
// index into LastFingerPositions within the array.
constexpr int kFingers = engine::Input::kMaxTouches;

// A place on the screen as a script names it: a pixel of a `shot` image (origin top-left,
// y down) or the centre of an object.
struct ScriptPoint {
    std::string path; // without the '@'; empty for a pixel
    int x = 0, y = 0;
};

// Where each scripted finger last was, so that `release` lifts it where it is. A finger that
// is not down in the game ignores its release, so values left by an earlier run do no harm.
std::array<engine::Vec2, kFingers>& LastFingerPositions() {
    static std::array<engine::Vec2, kFingers> positions{};
    return positions;
}

// The whole text has to be a number that fits an int: "12px" fails because parsing stops before
// the end, and an overflowing number fails through `ec`. A minus sign is accepted, so a negative
// coordinate gets past this and is refused later by Resolve as outside the screen.
bool ParseInteger(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Reads a point at words[index] (one word "@path" or two numbers) and moves index past it.
bool ParsePoint(const ScriptCommand& c, std::size_t& index, ScriptPoint& point, std::string& problem) {
    // An empty word is no danger here, since element 0 of an empty std::string is the terminating
    // null character and so differs from '@'.
    if (index < c.words.size() && c.words[index][0] == '@') {
        point.path = c.words[index].substr(1);
        if (point.path.empty()) {
            problem = "expects an object path after @";
            return false;
        }
        ++index;
        return true;
    }
    // Both words must exist before either is read; a lone X at the end of the line is refused by
    // the first test.
    if (index + 1 >= c.words.size() || !ParseInteger(c.words[index], point.x) ||
        !ParseInteger(c.words[index + 1], point.y)) {
        problem = "expects a point: whole pixel coordinates X Y or @path/to/object";
        return false;
    }
    index += 2;
    return true;
}

// Reads an optional trailing "finger N"; the words must end there.
bool ParseFinger(const ScriptCommand& c, std::size_t index, int& finger, std::string& problem) {
    finger = 0;
    if (index == c.words.size()) return true;
    // Exactly two words must be left, so `finger` without a number and `finger 1` with something
    // after it are both refused. Without these words the finger is 0.
    if (index + 2 == c.words.size() && c.words[index] == "finger" && ParseCount(c.words[index + 1], finger) &&
        finger < kFingers) {
        return true;
    }
    problem = "expects nothing more than `finger N` (N from 0 to " + std::to_string(kFingers - 1) + ")";
    return false;
}

// The whole grammar of the pointer commands: NAME POINT* [COUNT] [finger N].
struct PointerWords {
    std::vector<ScriptPoint> points;
    // Stays 0 for commands that take no frame count. DragCommand divides by it, so there it has to
    // be at least 1.
    int frames = 0;
    int finger = 0;
};

// Walks the words with one index, starting at 1 because word 0 is the command name. For `drag 10
// 20 @a/b 30 finger 1` the index goes from 1 to 3 after the pixel, to 4 after the path and to 5
// after the frames; the two words left are the finger. Stops at the first part that does not fit,
// with `out` partly filled.
bool ParsePointerWords(const ScriptCommand& c, std::size_t pointCount, bool wantsFrames, PointerWords& out,
                       std::string& problem) {
    std::size_t index = 1;
    out.points.resize(pointCount);
    for (ScriptPoint& point : out.points)
        if (!ParsePoint(c, index, point, problem)) return false;
    if (wantsFrames) {
        if (index >= c.words.size()) {
            problem = "expects a number of frames";
            return false;
        }
        if (!ParseFrameCount(c.words[index], 1, out.frames, problem)) return false;
        ++index;
    }
    return ParseFinger(c, index, out.finger, problem);
}

CommandValidator PointerValidator(std::size_t pointCount, bool wantsFrames) {
    return [pointCount, wantsFrames](const ScriptCommand& c, std::string& problem) {
        PointerWords words;
        return ParsePointerWords(c, pointCount, wantsFrames, words, problem);
    };
}

// The result of the parse is not looked at, so pointCount and wantsFrames must be the ones given
// to the validator. With other values a half-filled PointerWords would be acted on. PointerCommand
// passes the same pair to both.
PointerWords ParsedPointerWords(const ScriptCommand& c, std::size_t pointCount, bool wantsFrames) {
    PointerWords words;
    std::string unused;
    ParsePointerWords(c, pointCount, wantsFrames, words, unused); // validated before the run
    return words;
}

// Used for object centres that lie off the screen, so the numbers may be negative: on a screen 600
// high, engine point (10.2, 650) reads as (10, -50), which is 50 pixels above the top edge.
std::string Describe(engine::Vec2 screen) {
    // Back to the script's top-left convention for messages.
    const auto round = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "(" + round(screen.x) + ", " + round(static_cast<float>(engine::Screen::Height()) - screen.y) +
           ")";
}

std::string ScreenSize() {
    return std::to_string(engine::Screen::Width()) + "x" + std::to_string(engine::Screen::Height());
}

// Zero is inside and the width and height themselves are outside, as with pixel indices. A
// coordinate that is not a number fails the comparisons and counts as off the screen.
bool OnScreen(engine::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(engine::Screen::Width()) &&
           p.y < static_cast<float>(engine::Screen::Height());
}

// The centre of an axis-aligned local box, taken through the transform to the world.
engine::Vec3 WorldCentreOfLocalBox(const engine::Transform& transform, engine::Vec2 min, engine::Vec2 max) {
    // A rotation can make any corner the outermost one, so all four are transformed. A box from
    // (0, 0) to (2, 1) turned a quarter counterclockwise about the origin spans (-1, 0) to (0, 2)
    // in the world, which gives the centre (-0.5, 1).
    const engine::Vec2 corners[] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    engine::Vec3 low{}, high{};
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::Vec3 w = transform.TransformPoint({corners[i].x, corners[i].y, 0});
        // The first corner sets both bounds. Starting from the zero vectors would pull the origin
        // into the box: corners between 5 and 7 would give a centre of 3.5 instead of 6.
        low = i == 0 ? w : engine::Vec3{std::min(low.x, w.x), std::min(low.y, w.y), std::min(low.z, w.z)};
        high = i == 0 ? w : engine::Vec3{std::max(high.x, w.x), std::max(high.y, w.y), std::max(high.z, w.z)};
    }
    return {(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, (low.z + high.z) * 0.5f};
}

// The first collider found decides, in the order box, circle, polygon. Offsets are in local space
// and are added before the transform, so they turn and scale with the object. A polygon without
// points counts as no collider, and the caller goes on to the sprite.
std::optional<engine::Vec3> ColliderCentre(const engine::GameObject& object) {
    const engine::Transform& t = object.transform();
    if (auto* box = object.GetComponent<engine::BoxCollider2D>())
        return WorldCentreOfLocalBox(t, box->offset - box->size * 0.5f, box->offset + box->size * 0.5f);
    if (auto* circle = object.GetComponent<engine::CircleCollider2D>())
        return t.TransformPoint({circle->offset.x, circle->offset.y, 0});
    if (auto* polygon = object.GetComponent<engine::PolygonCollider2D>();
        polygon && !polygon->points.empty()) {
        // The middle of the box around the points is meant, not their average: (0, 0), (4, 0) and
        // (0, 2) give (2, 1), whatever number of points lies along one side.
        engine::Vec2 low = polygon->points.front(), high = low;
        for (const engine::Vec2& p : polygon->points) {
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return WorldCentreOfLocalBox(t, low + polygon->offset, high + polygon->offset);
    }
    return std::nullopt;
}

std::optional<engine::Vec3> SpriteCentre(const engine::GameObject& object) {
    auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    const engine::Sprite* sprite = renderer ? renderer->sprite.Get() : nullptr;
    // Covers both an object without a renderer and a renderer that has no sprite set.
    if (!sprite) return std::nullopt;
    // The sprite's rectangle around its pivot; a flip mirrors it about the pivot.
    const engine::Vec2 size = sprite->Size();
    const engine::Vec2 pivot = sprite->Pivot();
    // The pivot is a fraction of the size, so 0.5 gives no shift. With a width of 2 and a pivot at
    // 0 the centre lies 1 to the right of the object's position, or 1 to the left when flipped.
    const float x = (0.5f - pivot.x) * size.x * (renderer->flipX ? -1.0f : 1.0f);
    const float y = (0.5f - pivot.y) * size.y * (renderer->flipY ? -1.0f : 1.0f);
    return object.transform().TransformPoint({x, y, 0});
}

// The screen point (engine convention) of an object's centre; false with `problem` when the
// object has no way onto the screen.
bool ObjectScreenPoint(engine::GameObject& object, const std::string& path, engine::Vec2& screen,
                       std::string& problem) {
    // Tested first, so a UI object is projected through its canvas and does not need a main
    // camera.
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
        if (!canvas) {
            problem = "@" + path + " is a UI rectangle outside any canvas";
            return false;
        }
        // Has to come before the corners are read, so that they reflect the current state of the
        // ancestors.
        rect->SyncWithAncestors();
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are taken as diagonal opposites, so their midpoint is the centre even
        // when the rectangle is rotated or scaled.
        const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
        screen =
            engine::RectTransformUtility::WorldToScreenPoint(canvas->rootCanvas()->EventCamera(), centre);
        return true;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        problem = "@" + path + " is a scene object but no camera is enabled";
        return false;
    }
    // The collider comes first, then the sprite, then the bare position, so this step yields a
    // point for any object. value_or evaluates its argument in advance, so the sprite and the
    // position are worked out even when a collider supplies the answer.
    const engine::Vec3 world =
        ColliderCentre(object).value_or(SpriteCentre(object).value_or(object.transform().Position()));
    const engine::Vec3 p = camera->WorldToScreenPoint(world);
    screen = {p.x, p.y};
    return true;
}

// The engine's screen point for a script point: a pixel's centre, with y turned upwards.
bool Resolve(const ScriptPoint& point, ScriptRunner& runner, engine::Vec2& screen, std::string& problem) {
    if (point.path.empty()) {
        // The half pixel aims at the middle of the pixel. On an 800x600 screen, pixel (0, 0)
        // becomes (0.5, 599.5) and pixel (799, 599) becomes (799.5, 0.5), while y = 600 gives -0.5
        // and is refused.
        screen = {static_cast<float>(point.x) + 0.5f,
                  static_cast<float>(engine::Screen::Height() - point.y) - 0.5f};
        if (OnScreen(screen)) return true;
        problem = "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ") is outside the " +
                  ScreenSize() + " screen";
        return false;
    }
    // The path is looked up when the command runs, so it finds objects as the preceding commands
    // and frames have left them.
    engine::GameObject* object = runner.Host().World().FindByPath(point.path);
    if (!object) {
        problem = "@" + point.path + " names no object";
        return false;
    }
    if (!ObjectScreenPoint(*object, point.path, screen, problem)) return false;
    if (OnScreen(screen)) return true;
    problem = "@" + point.path + " has its centre at " + Describe(screen) + ", outside the " + ScreenSize() +
              " screen";
    return false;
}

// Stops at the first point that cannot be resolved and leaves its reason in `problem`. `screens`
// is in the order of the words and is complete only when the result is true.
bool ResolveAll(const PointerWords& words, ScriptRunner& runner, std::vector<engine::Vec2>& screens,
                std::string& problem) {
    screens.resize(words.points.size());
    for (std::size_t i = 0; i < words.points.size(); ++i)
        if (!Resolve(words.points[i], runner, screens[i], problem)) return false;
    return true;
}

void Press(int finger, engine::Vec2 at) {
    engine::Input::PressFinger(finger, at);
    LastFingerPositions()[static_cast<std::size_t>(finger)] = at;
}

void Move(int finger, engine::Vec2 to) {
    engine::Input::MoveFinger(finger, to);
    LastFingerPositions()[static_cast<std::size_t>(finger)] = to;
}

// Takes no position from the caller: the finger is lifted where Press or Move last put it. Input
// sent to the engine without going through those two would leave the stored position behind.
void Release(int finger) {
    engine::Input::ReleaseFinger(finger, LastFingerPositions()[static_cast<std::size_t>(finger)]);
}

// A command of `pointCount` points (and frames) that acts once every point is on the screen.
CommandEntry PointerCommand(
    const char* usage, std::size_t pointCount, bool wantsFrames,
    std::function<void(const PointerWords&, const std::vector<engine::Vec2>&, ScriptRunner&)> act) {
    return {
        usage, PointerValidator(pointCount, wantsFrames),
        [pointCount, wantsFrames, act](const ScriptCommand& c, ScriptRunner& runner, std::string& problem) {
            // The validator has no runner and judges the wording alone. Whether an object exists
            // and has its centre on the screen is found out here, and a failure ends as Refused
            // before `act` is called.
            const PointerWords words = ParsedPointerWords(c, pointCount, wantsFrames);
            std::vector<engine::Vec2> screens;
            if (!ResolveAll(words, runner, screens, problem)) return CommandOutcome::Refused;
            act(words, screens, runner);
            return CommandOutcome::Done;
        }};
}

CommandEntry TapCommand() {
    return PointerCommand("tap X Y|@path [finger N]", 1, false,
                          [](const auto& w, const auto& at, auto& runner) {
                              // Down in one frame, up in the next: the press, the release and the click are
                              // all seen.
                              Press(w.finger, at[0]);
                              runner.RunFrames(1);
                              Release(w.finger);
                              // Lets the game handle the release before the next command of the
                              // script is carried out.
                              runner.RunFrames(1);
                          });
}

// Takes FRAMES + 2 frames: one for the press, one for each step and one for the release. From x =
// 0 to x = 100 in 4 frames the finger is pressed at 0, moves to 25, 50, 75 and 100, and is lifted
// at 100. The steps start at 1 because the press has already shown the starting point, and the
// last one has t = 1, so the drag ends on its target.
CommandEntry DragCommand() {
    return PointerCommand("drag X1 Y1|@from X2 Y2|@to FRAMES [finger N]", 2, true,
                          [](const auto& w, const auto& at, auto& runner) {
                              Press(w.finger, at[0]);
                              runner.RunFrames(1);
                              for (int i = 1; i <= w.frames; ++i) {
                                  const float t = static_cast<float>(i) / static_cast<float>(w.frames);
                                  Move(w.finger, at[0] + (at[1] - at[0]) * t);
                                  runner.RunFrames(1);
                              }
                              Release(w.finger);
                              runner.RunFrames(1);
                          });
}

// Takes no point, so the optional finger is read straight after the name. No frame is run here;
// the game handles the release in the next frame that the script runs.
CommandEntry ReleaseCommand() {
    return {"release [finger N]",
            [](const ScriptCommand& c, std::string& problem) {
                int finger = 0;
                return ParseFinger(c, 1, finger, problem);
            },
            [](const ScriptCommand& c, ScriptRunner&, std::string&) {
                int finger = 0;
                std::string unused;
                ParseFinger(c, 1, finger, unused);
                Release(finger);
                return CommandOutcome::Done;
            }};
}

// Both forms need the object to exist: a path that names nothing fails `expect inactive` as well
// as `expect active`, so a misspelt path cannot pass as inactive.
CommandEntry ExpectActiveCommand(bool wantActive) {
    return {wantActive ? "expect active @path/to/object" : "expect inactive @path/to/object",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() != 3 || c.words[2].size() < 2 || c.words[2][0] != '@') {
                    problem = "expects one object path starting with @";
                    return false;
                }
                return true;
            },
            [wantActive](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                const std::string path = c.words[2].substr(1);
                engine::GameObject* object = runner.Host().World().FindByPath(path);
                // Asks about the hierarchy, so an object under an inactive parent counts as
                // inactive.
                const bool active = object && object->ActiveInHierarchy();
                const std::string seen = !object ? "no object " + path : active ? "active" : "inactive";
                const bool held = object && active == wantActive;
                return Expectation(c, runner, held, path + (wantActive ? " active" : " inactive"), seen,
                                   failure);
            }};
}

} // namespace

// `press` and `move` send their input without running a frame, so a script can place several
// fingers and then let one frame see them together. It has to advance the frames itself before
// checking the effect.
void AddInputCommands(CommandTable& table) {
    table.emplace("tap", TapCommand());
    table.emplace("press",
                  PointerCommand("press X Y|@path [finger N]", 1, false,
                                 [](const auto& w, const auto& at, auto&) { Press(w.finger, at[0]); }));
    table.emplace("move",
                  PointerCommand("move X Y|@path [finger N]", 1, false,
                                 [](const auto& w, const auto& at, auto&) { Move(w.finger, at[0]); }));
    table.emplace("release", ReleaseCommand());
    table.emplace("drag", DragCommand());
    table.emplace("expect active", ExpectActiveCommand(true));
    table.emplace("expect inactive", ExpectActiveCommand(false));
}

} // namespace app
