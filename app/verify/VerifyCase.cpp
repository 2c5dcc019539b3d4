/*
 * Plays one level from a prepared record to its end and judges the result by the saved record, not
 * by what is on screen. Run writes the record into the data folder, boots a host on it, lets
 * LevelEntry reach the level, plays the walkthrough and then asks RecordShowsWin. The record has
 * to be written before the host boots on that folder. Throughout, a trace listener keeps the
 * latest lines, which are copied into the result when the run fails. VerifyResult's JSON form
 * carries the outcome to another process.
 */
#include "app/verify/VerifyCase.h"

#include "app/GameHost.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"
#include "app/verify/ContactSheet.h"
#include "app/verify/LevelEntry.h"
#include "app/verify/Walkthrough.h"

#include "framework/core/TLEncrypt.h"
#include "game/core/KHUserDataManager.h"
#include "game/stage/StageItem.h"

#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/SoftwareRenderer.h"

#include <chrono>
#include <deque>

namespace app {

namespace {

// "18: drag BrassKey Door 20": the line and its words, objects by their own names, so it fits a thumbnail.
std::string StepCaption(const ScriptCommand& command) {
    std::string caption = std::to_string(command.line) + ":";
    for (const std::string& word : command.words) {
        const auto slash = word.rfind('/');
        caption += " " + (word.front() == '@' && slash != std::string::npos ? word.substr(slash + 1) : word);
    }
    return caption;
}

} // namespace

nlohmann::json VerifyResult::ToJson() const {
    return {
        {"passed", passed}, {"frames", frames}, {"seconds", seconds}, {"failure", failure}, {"trace", trace}};
}

// Anything but an object gives the default result, which counts as not passed. Missing fields keep
// their defaults too, and trace entries that are not strings are dropped.
VerifyResult VerifyResult::FromJson(const nlohmann::json& json) {
    VerifyResult result;
    if (!json.is_object()) return result;
    result.passed = json.value("passed", false);
    result.frames = json.value("frames", 0);
    result.seconds = json.value("seconds", 0.0);
    result.failure = json.value("failure", "");
    if (auto trace = json.find("trace"); trace != json.end() && trace->is_array())
        for (const auto& line : *trace)
            if (line.is_string()) result.trace.push_back(line.get<std::string>());
    return result;
}

nlohmann::ordered_json VerifyCase::RecordBefore(const PlannedLevel& level) {
    nlohmann::ordered_json levels = nlohmann::ordered_json::object();
    auto entry = [](const std::string& id, int type) {
        return nlohmann::ordered_json{{"ID", id}, {"Type", type}, {"IsTip", false}, {"IsAnswer", false}};
    };
    // For a third level this marks the first two Passed and the third Open; later levels get no
    // entry at all, which typeOf below reads as Locked.
    for (const std::string& id : level.earlier)
        levels[id] = entry(id, StageItem::Passed);
    levels[level.id] = entry(level.id, StageItem::Open);
    // The guide has been seen: it belongs to the first level, which a first run enters through it.
    return {{"IsFirst", false}, {"IsGuide", true},  {"SoundVolume", 60},
            {"IsSound", false}, {"Levels", levels}, {"Achievements", nlohmann::ordered_json::array()}};
}

bool VerifyCase::WriteRecord(const std::filesystem::path& dataDir, std::string& error) const {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot make the data folder " + dataDir.string() + ": " + ec.message();
        return false;
    }
    // A first run starts with no record at all, as on a new phone.
    if (params_.level.earlier.empty()) return true;
    // The package identifier from the project settings is passed to Encrypt along with the JSON
    // text. The file takes the game's default data name and extension, so the host finds it in its
    // data folder.
    const auto cipher = TLEncrypt::Encrypt(RecordBefore(params_.level).dump(), plan_.PackageIdentifier());
    const auto file =
        dataDir / (std::string(KHUserDataManager::DefaultDataName) + KHUserDataManager::FileExtension);
    std::string why;
    if (engine::AtomicFile::Write(file, TLEncrypt::ToText(cipher), &why)) return true;
    error = "cannot write the record " + file.string() + ": " + why;
    return false;
}

Options VerifyCase::RunOptions(const std::filesystem::path& dataDir) const {
    Options options;
    options.verb = "verify";
    options.content = plan_.Content().string();
    options.dataDir = dataDir.string();
    options.lang = params_.language;
    options.screenWidth = params_.screen.width;
    options.screenHeight = params_.screen.height;
    options.screenGiven = true;
    return options;
}

bool VerifyCase::RecordShowsWin(std::string& failure) const {
    std::string seen;
    const auto record = SavedRecord(seen);
    if (!record) {
        failure = "the walkthrough ended and " + seen;
        return false;
    }
    // Looks up, for example, /Levels/L2/Type for the id L2. A missing entry or a value that is not
    // an integer counts as Locked, so an incomplete record fails the checks below instead of
    // throwing.
    auto typeOf = [&](const std::string& id) {
        const auto pointer = nlohmann::json::json_pointer("/Levels/" + id + "/Type");
        return record->contains(pointer) && (*record)[pointer].is_number_integer()
                   ? (*record)[pointer].get<int>()
                   : StageItem::Locked;
    };
    const std::string walkthrough = Walkthrough::ResourceName(params_.level.id);
    if (typeOf(params_.level.id) != StageItem::Passed) {
        failure = walkthrough + ": the walkthrough ended without winning " + params_.level.id +
                  " (the saved record does not show it passed)";
        return false;
    }
    // The last level has no next one, so an empty nextID skips this check. Any type from Open
    // upwards is accepted for the next level.
    if (!params_.level.nextID.empty() && typeOf(params_.level.nextID) < StageItem::Open) {
        failure = walkthrough + ": " + params_.level.id +
                  " was won but the saved record does not show the next level " + params_.level.nextID +
                  " open";
        return false;
    }
    return true;
}

VerifyResult VerifyCase::Run(const std::filesystem::path& dataDir, const std::string& sheet) {
    const auto started = std::chrono::steady_clock::now();
    VerifyResult result;
    std::deque<std::string> tail;
    // The listener refers to the local `tail`, so it has to be removed before Run returns.
    // Replacing invalid UTF-8 keeps this dump from throwing, and also lets these lines go through
    // the strict dump of the whole result later.
    const int listener = engine::Trace::AddListener([&tail](const nlohmann::json& entry) {
        tail.push_back(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        // Once a 13th line arrives the oldest one goes, so at most 12 are kept.
        if (tail.size() > TraceTailLines) tail.pop_front();
    });
    // When the record cannot be written the game is never started: the result keeps 0 frames and
    // an empty trace, with the reason in `failure`.
    if (WriteRecord(dataDir, result.failure)) {
        GameHost host(RunOptions(dataDir));
        // Pictures are drawn only for the contact sheet; text is measured with the real fonts anyway.
        host.UseRenderer(engine::SoftwareRenderer::Create(params_.screen.width, params_.screen.height),
                         GameHost::Drawing::OnDemand);
        ScriptRunner runner(host);
        ContactSheet contact;
        const bool drawing = !sheet.empty();
        std::string error;
        bool badFlag = false;
        if (!host.Boot(error, badFlag)) {
            result.failure = "the game did not start: " + error;
        } else if (LevelEntry(runner).Enter(params_.level, result.failure)) {
            // A picture of what the player sees before each action, and of the end.
            auto picture = [&](const ScriptCommand& command) {
                // Handed to the runner as a callback; lines that are not actions add no picture,
                // and without a sheet path nothing is drawn.
                if (drawing && Walkthrough::IsAction(command))
                    contact.Add(host.Snapshot().get(), StepCaption(command));
            };
            const CommandOutcome outcome = runner.Run(walkthrough_.Commands(), result.failure, picture);
            if (drawing)
                contact.Add(host.Snapshot().get(), outcome == CommandOutcome::Done ? "end" : "stopped");
            // The record is examined only after a walkthrough that ran to its end, so the reason
            // for an earlier stop is not overwritten.
            result.passed = outcome == CommandOutcome::Done && RecordShowsWin(result.failure);
            // The sheet is saved for failed runs as well, since that is when it helps most. A
            // sheet that cannot be written fails even a won run, and its error is joined to an
            // earlier failure with "; ".
            if (drawing && !contact.Save(sheet, error)) {
                result.passed = false;
                result.failure += (result.failure.empty() ? "" : "; ") + error;
            }
        }
        result.frames = engine::Time::FrameCount();
        // Before the world ends: its shutdown lines would only push the telling ones out.
        if (!result.passed) result.trace.assign(tail.begin(), tail.end());
    }
    // The host is already destroyed here, as its block has ended, so its shutdown lines still went
    // through the listener.
    engine::Trace::RemoveListener(listener);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

} // namespace app
