#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

struct Options;

// One level as the level table lists it, in play order.
struct PlannedLevel {
    std::string id, path, nextID;
    int order = 0;
    // Levels played before it (the record of a verify run has them passed).
    std::vector<std::string> earlier;
};

struct ScreenShape {
    int width = 0, height = 0;
    std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// One run: a level, in a language, on a screen.
struct VerifyCaseParams {
    PlannedLevel level;
    std::string language;
    ScreenShape screen;
    // This run also writes the level's contact sheet.
    bool sheet = false;
    std::string Name() const { return level.id + "-" + language + "-" + screen.Name(); }
};

// What `escape verify` will run: the levels (all, or those named), every language the tables carry
// and the three screen shapes (or the ones --lang and --screen choose).
class VerifyPlan {
public:
    // The three screens every level is played on: a phone, a tall phone, a tablet.
    static const std::vector<ScreenShape>& Screens();
    // Languages in the order the game lists them; a table's others follow.
    static const std::vector<std::string>& KnownLanguages();

    // False with `error` for a level table that cannot be read or a level it lacks.
    bool Load(const Options& options, std::string& error);

    const std::filesystem::path& Content() const { return content_; }
    const std::string& PackageIdentifier() const { return packageID_; }
    const std::vector<PlannedLevel>& Levels() const { return levels_; }
    const std::vector<std::string>& Languages() const { return languages_; }
    const std::vector<ScreenShape>& ChosenScreens() const { return screens_; }
    std::vector<VerifyCaseParams> Cases() const;

    // Every language code that a text dictionary of the tables in Configs/ carries.
    static std::vector<std::string> TableLanguages(const std::filesystem::path& content);

private:
    bool ReadLevels(std::string& error);
    bool ChooseLevels(const std::vector<std::string>& named, std::string& error);

    std::filesystem::path content_;
    std::string packageID_;
    std::vector<PlannedLevel> all_;
    std::vector<PlannedLevel> levels_;
    std::vector<std::string> languages_;
    std::vector<ScreenShape> screens_;
};

} // namespace app
