/*
 * Takes a started game to a level's scene by tapping what a player would tap. Enter picks the
 * route: a level with nothing before it goes through the opening, the others through the title,
 * the agreement and the book. Each step returns false with its reason in `failure`, and the
 * chained conditions stop at the first such step, so no later tap lands on the wrong scene. Enter
 * then puts the level's name in front of the reason.
 */
#include "app/verify/LevelEntry.h"

#include "app/GameHost.h"
#include "app/Script.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"

#include "game/launch/Welcome.h"
#include "game/stage/DVStageScene.h"
#include "game/stage/StageItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace app {

namespace {

// Empty when no scene is active, which WaitForScene reports as "no scene".
std::string ActiveSceneName(engine::World& world) {
    const engine::Scene* scene = world.ActiveScene();
    return scene ? scene->Name() : std::string();
}

// The position of `page` among the book's pages, from 1; 0 when it is not one of them.
int PageNumber(const engine::GameObject& content, const engine::GameObject* page) {
    const auto& pages = content.Children();
    auto it =
        std::find_if(pages.begin(), pages.end(), [&](const auto& child) { return child.get() == page; });
    return it == pages.end() ? 0 : static_cast<int>(it - pages.begin()) + 1;
}

} // namespace

bool LevelEntry::Enter(const PlannedLevel& level, std::string& failure) {
    // An empty `earlier` marks the first level in play order, whose run starts without a saved
    // record.
    const bool ok = level.earlier.empty() ? ThroughOpening(level, failure) : ThroughBook(level, failure);
    if (!ok) failure = "entering " + level.id + " as a player: " + failure;
    return ok;
}

bool LevelEntry::ThroughOpening(const PlannedLevel& level, std::string& failure) {
    if (!WaitForScene(Welcome::OpeningLevel, failure)) return false;
    // The first run greets the player with a guide over the opening; its button closes it.
    runner_.RunFrames(1);
    // A guide that is not shown is simply skipped, but a shown guide whose button cannot be tapped
    // ends the entry.
    if (IsShown(GuideOkButton) && !Tap(GuideOkButton, failure)) return false;
    return Tap(BeginButton, failure) && WaitForScene(level.path, failure);
}

bool LevelEntry::ThroughBook(const PlannedLevel& level, std::string& failure) {
    std::string bookmark;
    // The order matters: TurnToBookmark fills `bookmark`, and the tap right after it uses that
    // path while the book is open at the right page.
    return WaitForScene(TitleScene, failure) && AcceptAgreement(failure) && Tap(StartButton, failure) &&
           WaitForScene(BookScene, failure) && TurnToBookmark(level.id, bookmark, failure) &&
           Tap(bookmark, failure) && WaitForScene(level.path, failure);
}

bool LevelEntry::AcceptAgreement(std::string& failure) {
    runner_.RunFrames(1); // the title shows the agreement as it starts
    if (!IsShown(AgreementPanel)) return true;
    if (!Tap(AgreementAccept, failure)) return false;
    // The panel may need some frames to go, so it is polled frame by frame, 120 at most. The check
    // after the loop tells a panel that went on the last frame from one that stayed.
    for (int frame = 0; frame < SceneWaitFrames && IsShown(AgreementPanel); ++frame)
        runner_.RunFrames(1);
    if (!IsShown(AgreementPanel)) {
        runner_.RunFrames(2); // as a person would, before the next tap
        return true;
    }
    failure = std::string("the user agreement at ") + AgreementPanel + " stayed after its accept button";
    return false;
}

bool LevelEntry::TurnToBookmark(const std::string& levelID, std::string& bookmarkPath, std::string& failure) {
    runner_.RunFrames(1); // the book fills its bookmarks when it starts
    engine::GameObject* host = runner_.Host().World().FindByPath(BookObject);
    DVStageScene* book = host ? host->GetComponent<DVStageScene>() : nullptr;
    if (!book || !book->m_content) {
        failure = std::string("the book scene has no level book at ") + BookObject;
        return false;
    }
    const auto& items = book->Items();
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const auto& item) { return item && item->LevelID() == levelID; });
    if (it == items.end()) {
        failure = "the book has no bookmark for " + levelID;
        return false;
    }
    engine::GameObject& mark = (*it)->gameObject();
    // Pages count from 1, as the comparison with CurPage needs, which leaves 0 to mean that the
    // bookmark's parent is not a direct child of the book's content.
    const int page = PageNumber(book->m_content->gameObject(), mark.Parent());
    if (page == 0) {
        failure = "the bookmark " + mark.Path() + " lies on no page of the book";
        return false;
    }
    // Turns one page per tap: from page 1 to page 3 it taps the next button twice. The button is
    // chosen anew each round from the page now shown. The limit, taken from the number of pages,
    // ends the loop when taps do not bring the page nearer.
    for (int turns = 0; book->CurPage() != page; ++turns) {
        engine::GameObject* button = book->CurPage() < page ? book->NextButton() : book->PrevButton();
        if (!button || turns > static_cast<int>(book->m_content->gameObject().Children().size())) {
            failure = "cannot turn the book to page " + std::to_string(page) + " (it shows page " +
                      std::to_string(book->CurPage()) + ")";
            return false;
        }
        if (!Tap(button->Path(), failure)) return false;
        runner_.RunFrames(2);
    }
    bookmarkPath = mark.Path();
    return true;
}

bool LevelEntry::WaitForScene(const std::string& scene, std::string& failure) {
    engine::World& world = runner_.Host().World();
    // Checks before running a frame, so a scene that is already active costs none. The right name
    // is not enough while a load is pending, because the active scene may be about to change.
    for (int frame = 0; frame <= SceneWaitFrames; ++frame) {
        if (ActiveSceneName(world) == scene && !world.HasPendingLoad()) return true;
        runner_.RunFrames(1);
    }
    const std::string seen = ActiveSceneName(world);
    failure = "scene " + scene + " did not come within " + std::to_string(SceneWaitFrames) + " frames (" +
              (seen.empty() ? "no scene" : seen) + " is shown)";
    return false;
}

// Through the script's own tap, so the entry presses exactly as a walkthrough line would.
bool LevelEntry::Tap(const std::string& path, std::string& failure) {
    Script tap;
    if (!tap.Parse("tap @" + path, "entry", failure)) return false;
    // Any outcome other than Done counts as a failed tap. After a good one, a frame runs so that
    // the next check sees its effect.
    const CommandOutcome outcome = runner_.Run(tap, failure);
    if (outcome != CommandOutcome::Done) return false;
    runner_.RunFrames(1);
    return true;
}

// A path that finds nothing counts as not shown, so callers may ask about panels the scene does
// not have.
bool LevelEntry::IsShown(const std::string& path) const {
    const engine::GameObject* object = runner_.Host().World().FindByPath(path);
    return object && object->ActiveInHierarchy();
}

} // namespace app
