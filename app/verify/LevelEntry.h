#pragma once

#include "app/verify/VerifyPlan.h"

#include <string>

namespace app {

class ScriptRunner;

// How a player reaches a level, played as taps: on a first run the opening level's begin button;
// otherwise the title's start button (after accepting the user agreement it asks for first), the book's
// next-page button up to the level's page, and the level's bookmark. Whatever stands in the way (a missing
// button, a scene that never comes) fails the entry with a line saying where it stopped.
class LevelEntry {
public:
    static constexpr const char* TitleScene = "Welcome";
    static constexpr const char* BookScene = "StageScene";
    static constexpr const char* GuideOkButton = "TLUICanvas/GuidePanel/Box/Ok";
    static constexpr const char* BeginButton = "Canvas/BeginButton";
    static constexpr const char* StartButton = "Canvas/StartButton";
    // A new install's title first asks for the user agreement; a player accepts it.
    static constexpr const char* AgreementPanel = "Canvas/AgreementPanel";
    static constexpr const char* AgreementAccept = "Canvas/AgreementPanel/Accept";
    static constexpr const char* BookObject = "StageScene";
    // Frames a scene change may take before the entry gives up (loads happen the next frame).
    static constexpr int SceneWaitFrames = 120;

    explicit LevelEntry(ScriptRunner& runner) : runner_(runner) {}

    // False with `failure` when the level's scene was not reached.
    bool Enter(const PlannedLevel& level, std::string& failure);

private:
    bool ThroughOpening(const PlannedLevel& level, std::string& failure);
    bool ThroughBook(const PlannedLevel& level, std::string& failure);
    bool AcceptAgreement(std::string& failure);
    bool TurnToBookmark(const std::string& levelID, std::string& bookmarkPath, std::string& failure);
    bool WaitForScene(const std::string& scene, std::string& failure);
    bool Tap(const std::string& path, std::string& failure);
    bool IsShown(const std::string& path) const;

    ScriptRunner& runner_;
};

} // namespace app
