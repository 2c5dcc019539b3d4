#pragma once

#include "app/MonkeyJudge.h"
#include "app/MonkeySession.h"
#include "app/Options.h"

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// `escape monkey`: random sessions (MonkeySession) on the content, each one an `escape run`
// process of its own so that a kill or a crash is a real one, judged after it ends (MonkeyJudge).
// Sessions run in lanes (--jobs), each lane keeping one save folder from session to session, as
// one phone does. The first failing session stops the run and is written out to replay.
class MonkeyRunner {
public:
    // A session still running this long after it started is hung: its script lasts seconds.
    static constexpr std::chrono::seconds HungAfter{180};

    explicit MonkeyRunner(Options options);
    ~MonkeyRunner();
    MonkeyRunner(const MonkeyRunner&) = delete;
    MonkeyRunner& operator=(const MonkeyRunner&) = delete;

    // Exit code: 0 when every session held, 1 when one failed, 2 when the run could not start.
    int Run();

private:
    using Clock = std::chrono::steady_clock;
    struct Lane {
        std::filesystem::path folder;
        MonkeyJudge judge;
        pid_t pid = -1;
        int index = 0; // of the session it runs
        std::optional<MonkeySession> session;
        Clock::time_point started;
        bool outsideKillSent = false;
    };
    struct Tally {
        int clean = 0;
        int endedByThemselves = 0;
        int killedByScript = 0;
        int killedFromOutside = 0;
    };

    bool PrepareLanes(std::string& error);
    bool Start(Lane& lane, int index, std::string& error);
    std::vector<std::string> ChildArguments(const Lane& lane) const;
    // Kills a session whose moment has come; true once the lane's process has ended.
    bool Poll(Lane& lane, MonkeyEnd& end);
    void Count(const Lane& lane, const MonkeyEnd& end);
    void StopAll();
    void PrintProgress(bool force);
    void WriteOut(const Lane& lane, const std::string& verdict);
    // The options every session runs with besides its own, as words and as one line to show.
    std::vector<std::string> SharedFlags() const;
    std::string Flags() const;

    Options options_;
    std::uint32_t seed_ = 0;
    std::filesystem::path program_;
    std::filesystem::path work_;
    bool ownWork_ = false; // a temporary folder of this run, removed at its end
    std::vector<Lane> lanes_;
    Tally tally_;
    Clock::time_point begun_;
    Clock::time_point lastProgress_;
    int printed_ = -1; // the count the last progress line showed
};

// The verb: runs the monkey as the options say.
int RunMonkey(const Options& options);

} // namespace app
