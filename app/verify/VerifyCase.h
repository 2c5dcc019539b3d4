#pragma once

#include "app/Options.h"
#include "app/verify/VerifyPlan.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace app {

class Walkthrough;

// What one run of a level found.
struct VerifyResult {
    bool passed = false;
    int frames = 0;
    double seconds = 0;
    // The failing script line (or what else went wrong) when not passed.
    std::string failure;
    // The last trace lines before the end, for a failure.
    std::vector<std::string> trace;

    nlohmann::json ToJson() const;
    static VerifyResult FromJson(const nlohmann::json& json);
};

// One level played in one language on one screen, in this process: the record of a fresh data
// folder has the earlier levels passed, the level is entered as a player enters it, the walkthrough
// is played, and the run passes when the saved record shows the level won and the next one open.
class VerifyCase {
public:
    static constexpr int TraceTailLines = 12;

    VerifyCase(const VerifyPlan& plan, const VerifyCaseParams& params, const Walkthrough& walkthrough)
        : plan_(plan), params_(params), walkthrough_(walkthrough) {}

    // `dataDir` must be empty or missing; with a `sheet` path the run also writes its contact sheet.
    VerifyResult Run(const std::filesystem::path& dataDir, const std::string& sheet);

    // The record a player has who passed `earlier` and may play `level` next.
    static nlohmann::ordered_json RecordBefore(const PlannedLevel& level);

private:
    bool WriteRecord(const std::filesystem::path& dataDir, std::string& error) const;
    Options RunOptions(const std::filesystem::path& dataDir) const;
    // Whether the saved record shows the level won and the next one open.
    bool RecordShowsWin(std::string& failure) const;

    const VerifyPlan& plan_;
    const VerifyCaseParams& params_;
    const Walkthrough& walkthrough_;
};

} // namespace app
