/*
 * Decides whether one monkey session broke a rule, by comparing the save folder before and after
 * it and looking at how its process ended. Before must run ahead of each session: it takes the
 * snapshot that Verdict later measures against. Verdict asks about the process first, then about
 * logged errors, and only then about the save, and returns the first problem found. An empty
 * string means no problem throughout.
 */
#include "app/MonkeyJudge.h"

#include "app/SaveTool.h"

#include "game/core/KHUserDataManager.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <utility>

namespace app {

namespace {

constexpr const char* kTemporaryMarker = ".tmp-";

std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Only losses count: a higher Type or a newly unlocked hint or answer passes. One that was
// unlocked before and is not now is reported.
std::string LevelLoss(const std::string& id, const UserLevelData& before, const UserLevelData& after) {
    if (after.Type < before.Type) return "level " + id + " went back from passed to open";
    if (before.IsTip && !after.IsTip) return "level " + id + " lost its unlocked hint";
    if (before.IsAnswer && !after.IsAnswer) return "level " + id + " lost its unlocked answer";
    return {};
}

} // namespace

MonkeyJudge::MonkeyJudge(Options options, std::filesystem::path dataDir)
    : options_(std::move(options)), dataDir_(std::move(dataDir)) {}

std::filesystem::path MonkeyJudge::SaveFile() const {
    return dataDir_ / (std::string(KHUserDataManager::DefaultDataName) + KHUserDataManager::FileExtension);
}

// Matches the marker anywhere in the file name. A folder that cannot be read gives an empty set,
// not an exception.
std::set<std::string> MonkeyJudge::FilesMarked(const char* marker) const {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir_, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find(marker) != std::string::npos) names.insert(name);
    }
    return names;
}

// Clears the last session's record first. When there is no save, or it cannot be read, saved_
// stays empty and SaveVerdict makes no progress comparison.
void MonkeyJudge::Before() {
    saved_.reset();
    damagedBefore_ = FilesMarked(KHUserDataManager::DamagedMarker);
    std::string text, error;
    std::error_code ec;
    if (std::filesystem::exists(SaveFile(), ec) && ReadSaveText(options_, SaveFile().string(), text, error))
        saved_ = UserData::FromJsonText(text);
}

// Walks only what `before` holds, so gains are ignored: levels {1, 2} becoming {1, 2, 3} is fine,
// while {1, 2} becoming {1} gives "level 2 is locked again". The two flags run opposite ways:
// IsFirst turns false with progress, IsGuide turns true.
std::string MonkeyJudge::ProgressLost(const UserData& before, const UserData& after) {
    if (!before.IsFirst && after.IsFirst) return "the first run came back";
    if (before.IsGuide && !after.IsGuide) return "the guide came back";
    for (const auto& [id, level] : before.Levels) {
        const auto found = after.Levels.find(id);
        if (found == after.Levels.end()) return "level " + id + " is locked again";
        if (std::string loss = LevelLoss(id, level, found->second); !loss.empty()) return loss;
    }
    for (const std::int32_t id : before.Achievements)
        if (std::find(after.Achievements.begin(), after.Achievements.end(), id) == after.Achievements.end())
            return "achievement " + std::to_string(id) + " is gone";
    return {};
}

// A SIGKILL passes only if the script or the runner was due to send it; any other signal is a
// crash even when a kill was expected.
std::string MonkeyJudge::CrashVerdict(const MonkeyEnd& end) const {
    const std::string said = end.errors.empty() ? "" : ": " + end.errors;
    switch (end.how) {
    case MonkeyEnd::How::Hung:
        return "the run hung (still running long after its script's last frame)";
    case MonkeyEnd::How::Signalled:
        if (end.code == SIGKILL && end.killExpected) return {};
        if (end.code == SIGKILL) return "killed without being asked to (out of memory?)" + said;
        return std::string("crashed (") + ::strsignal(end.code) + ")" + said;
    case MonkeyEnd::How::Exited:
        if (end.code != 0) return "exited with code " + std::to_string(end.code) + said;
        return {};
    }
    return {};
}

std::string MonkeyJudge::SaveVerdict(const MonkeyEnd& end) const {
    // Files set aside before this session are taken out, so an old one is not blamed on it. This
    // comes ahead of the other checks, so a save set aside is reported as that and not as missing
    // or lost progress.
    std::set<std::string> damaged = FilesMarked(KHUserDataManager::DamagedMarker);
    for (const auto& name : damagedBefore_)
        damaged.erase(name);
    if (!damaged.empty()) return "the game found its save damaged and set it aside as " + Joined(damaged);

    std::error_code ec;
    // Having no save is accepted when there was none before, as when a new folder's first session
    // is killed early.
    if (!std::filesystem::exists(SaveFile(), ec)) {
        if (saved_) return "the save " + SaveFile().string() + " is gone";
    } else {
        std::string text, error;
        if (!ReadSaveText(options_, SaveFile().string(), text, error))
            return "the save does not decode: " + error;
        const auto record = UserData::FromJsonText(text);
        if (!record) return "the save " + SaveFile().string() + " decrypts to no player record";
        if (saved_)
            if (std::string lost = ProgressLost(*saved_, *record); !lost.empty())
                return "progress went backwards: " + lost;
    }
    // A kill may leave a temporary behind; the next start must clear it, so a run that ended by
    // itself leaves none at all.
    const bool endedByItself = end.how == MonkeyEnd::How::Exited && end.code == 0;
    if (const auto temporaries = FilesMarked(kTemporaryMarker); endedByItself && !temporaries.empty())
        return "temporary files left in " + dataDir_.string() + ": " + Joined(temporaries);
    return {};
}

std::string MonkeyJudge::Verdict(const MonkeyEnd& end) const {
    // The crash comes first because it explains more than the errors or save damage that may come
    // with it.
    if (std::string crash = CrashVerdict(end); !crash.empty()) return crash;
    if (!end.firstError.empty()) return "logged an error: " + end.firstError;
    return SaveVerdict(end);
}

} // namespace app
