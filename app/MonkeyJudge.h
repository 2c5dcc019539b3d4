#pragma once

#include "app/Options.h"

#include "game/core/UserData.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace app {

// How one monkey session's process ended.
struct MonkeyEnd {
    enum class How { Exited, Signalled, Hung };
    How how = How::Exited;
    int code = 0;              // the exit code or the signal
    bool killExpected = false; // its script kills it, or the monkey sent a kill
    std::string errors;        // the first lines it wrote on standard error
    std::string firstError;    // its first "error: " line, if it logged one
};

// The monkey's invariants over the save folder one lane of sessions plays in: no crash, the save
// decodes, progress never goes backwards, no temporary file left once a run ends by itself, no
// save ever set aside as damaged, and no error logged (a scene that cannot load, a broken table).
class MonkeyJudge {
public:
    MonkeyJudge(Options options, std::filesystem::path dataDir);

    // What the folder holds before a session, to compare with what it holds after.
    void Before();
    // Empty when the session kept every invariant; else what it broke, in one line.
    std::string Verdict(const MonkeyEnd& end) const;

    // Empty when `after` keeps all the progress `before` records (levels opened, passed, their
    // hints and answers, achievements, the first run and the guide done); else what it lost.
    static std::string ProgressLost(const UserData& before, const UserData& after);

private:
    std::filesystem::path SaveFile() const;
    std::set<std::string> FilesMarked(const char* marker) const;
    std::string CrashVerdict(const MonkeyEnd& end) const;
    std::string SaveVerdict(const MonkeyEnd& end) const;

    Options options_;
    std::filesystem::path dataDir_;
    std::optional<UserData> saved_; // the record before the session, when there was one
    std::set<std::string> damagedBefore_;
};

} // namespace app
