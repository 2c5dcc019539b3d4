/*
 * Runs many random game sessions as child processes, several lanes at a time, and stops at the
 * first one that breaks a rule. Each lane has its own folder, and its save carries over from
 * session to session, so progress builds up. A session goes through Start, repeated calls of Poll,
 * and the lane's judge; a clean one is counted and frees the lane for the next. A failing one is
 * written out with the save it started from, so that it can be replayed. A lane's pid is -1
 * whenever no child of it is waiting to be reaped.
 */
#include "app/MonkeyRunner.h"

#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>
#include <utility>

// Passed to posix_spawn so that the sessions inherit this process's environment.
extern char** environ;

namespace app {

namespace {

constexpr const char* kScriptName = "session.script";
constexpr const char* kErrorsName = "stderr.txt";
constexpr std::size_t kErrorsShown = 400;

std::filesystem::path DataOf(const std::filesystem::path& lane) {
    return lane / "data";
}
std::filesystem::path StartOf(const std::filesystem::path& lane) {
    return lane / "start";
}

// What a session said on standard error, cut short and on one line, for the verdict.
std::string FirstErrors(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text(kErrorsShown, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Keeps only what was read: a file of 120 bytes leaves 120 characters rather than 400 padded
    // with zeros. A file that cannot be opened gives an empty text.
    text.resize(static_cast<std::size_t>(in.gcount()));
    for (char& c : text)
        if (c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The first error the session logged (the console gets warnings and errors, one a line).
std::string FirstErrorLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (line.starts_with("error: ")) return line.substr(0, kErrorsShown);
    return {};
}

// The target is removed first so that it ends up an exact copy: files of an earlier session would
// otherwise stay, and copying onto an existing file is an error by default.
bool ReplaceFolder(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code ec;
    std::filesystem::remove_all(to, ec);
    std::filesystem::create_directories(to, ec);
    if (!ec) std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
    if (ec) error = "cannot copy " + from.string() + " to " + to.string() + ": " + ec.message();
    return !ec;
}

// Expects a status from waitpid without WUNTRACED, so the child has either exited or been killed
// by a signal. `how` already starts as Exited.
MonkeyEnd EndOf(int status) {
    MonkeyEnd end;
    if (WIFSIGNALED(status)) {
        end.how = MonkeyEnd::How::Signalled;
        end.code = WTERMSIG(status);
    } else {
        end.code = WEXITSTATUS(status);
    }
    return end;
}

} // namespace

MonkeyRunner::MonkeyRunner(Options options) : options_(std::move(options)) {}

// Children are stopped before their folders go, so none is still writing there. The work folder
// itself is removed only if it was made here; a --data-dir the user named stays, without its
// lanes.
MonkeyRunner::~MonkeyRunner() {
    StopAll();
    std::error_code ec;
    for (const Lane& lane : lanes_)
        std::filesystem::remove_all(lane.folder, ec);
    if (ownWork_) std::filesystem::remove_all(work_, ec);
}

// Sessions are started from this same executable, found through /proc. The process id in the
// default folder's name keeps two monkeys running at once apart, and leftovers of an earlier run
// are cleared from each lane.
bool MonkeyRunner::PrepareLanes(std::string& error) {
    std::error_code ec;
    program_ = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "cannot find this program to start its sessions: " + ec.message();
        return false;
    }
    ownWork_ = options_.dataDir.empty();
    work_ = ownWork_
                ? std::filesystem::temp_directory_path() / ("lockroom-monkey-" + std::to_string(::getpid()))
                : std::filesystem::path(options_.dataDir);
    for (int i = 0; i < options_.jobs; ++i) {
        const auto folder = work_ / ("monkey-lane-" + std::to_string(i));
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(DataOf(folder), ec);
        if (ec) {
            error = "cannot make the save folder " + DataOf(folder).string() + ": " + ec.message();
            return false;
        }
        lanes_.push_back(
            Lane{folder, MonkeyJudge(options_, DataOf(folder)), -1, 0, std::nullopt, Clock::now(), false});
    }
    return true;
}

// Needs lane.session to be set, as Start does before it calls this.
std::vector<std::string> MonkeyRunner::ChildArguments(const Lane& lane) const {
    std::vector<std::string> args{program_.string(), "run",
                                  "--script",        (lane.folder / kScriptName).string(),
                                  "--data-dir",      DataOf(lane.folder).string(),
                                  "--seed",          std::to_string(lane.session->Seed())};
    for (auto& flag : SharedFlags())
        args.push_back(std::move(flag));
    return args;
}

// The flags that each session and the printed replay command have in common, kept in one place so
// that a replay runs under the same settings. Values left at their default are omitted.
std::vector<std::string> MonkeyRunner::SharedFlags() const {
    std::vector<std::string> flags{"--screen", std::to_string(options_.screenWidth) + "x" +
                                                   std::to_string(options_.screenHeight)};
    const auto add = [&flags](const char* name, const std::string& value) {
        flags.push_back(name);
        flags.push_back(value);
    };
    if (!options_.content.empty()) add("--content", options_.content);
    if (!options_.lang.empty()) add("--lang", options_.lang);
    if (options_.ads != "ready") add("--ads", options_.ads);
    return flags;
}

std::string MonkeyRunner::Flags() const {
    std::string text;
    for (const auto& flag : SharedFlags())
        text += (text.empty() ? "" : " ") + flag;
    return text;
}

// The order matters: the judge takes its snapshot and the save is copied to "start" before the
// child can change either. The session's seed comes from the run's seed and the index, not from
// the lane.
bool MonkeyRunner::Start(Lane& lane, int index, std::string& error) {
    lane.index = index;
    lane.session.emplace(MonkeySession::SeedOf(seed_, index), options_.screenWidth, options_.screenHeight);
    lane.outsideKillSent = false;
    lane.judge.Before();
    if (!ReplaceFolder(DataOf(lane.folder), StartOf(lane.folder), error)) return false;
    std::string why;
    if (!engine::AtomicFile::Write(lane.folder / kScriptName, lane.session->Script(), &why)) {
        error = why;
        return false;
    }

    const std::vector<std::string> args = ChildArguments(lane);
    // These pointers borrow from `args`, which must stay alive and unchanged until posix_spawn
    // returns.
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string errors = (lane.folder / kErrorsName).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The trace is not needed here and is dropped. Standard error is truncated for each session,
    // so that the judge never reads an earlier one's errors.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const int failed = ::posix_spawn(&lane.pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself instead of setting errno. The pid goes back to
    // -1 so that StopAll does not signal a process that was never started.
    if (failed != 0) {
        lane.pid = -1;
        error = "cannot start " + program_.string() + ": " + std::strerror(failed);
        return false;
    }
    lane.started = Clock::now();
    return true;
}

// Looks at the child without waiting. Returns true once, when the session is over and `end` is
// filled; the child has then been reaped and the lane is free.
bool MonkeyRunner::Poll(Lane& lane, MonkeyEnd& end) {
    int status = 0;
    const pid_t reaped = ::waitpid(lane.pid, &status, WNOHANG);
    if (reaped == lane.pid) {
        end = EndOf(status);
        lane.pid = -1;
        end.killExpected = lane.session->KilledByScript() || lane.outsideKillSent;
        end.errors = FirstErrors(lane.folder / kErrorsName);
        end.firstError = FirstErrorLine(lane.folder / kErrorsName);
        return true;
    }
    const auto running = Clock::now() - lane.started;
    const auto killAfter = lane.session->OutsideKillAfterMs();
    // With a delay of 1500, the first poll at 1500 ms or later sends the kill. The end is picked
    // up by a later poll, and if the child exited by itself just before, it still counts as an
    // exit.
    if (killAfter && !lane.outsideKillSent && running >= std::chrono::milliseconds(*killAfter)) {
        ::kill(lane.pid, SIGKILL); // not yet reaped, so the id is still this child's
        lane.outsideKillSent = true;
    }
    // The wait may block here because SIGKILL cannot be caught, and without it the child would
    // remain a zombie. The judge reports a hang whatever the code says.
    if (running >= HungAfter) {
        ::kill(lane.pid, SIGKILL);
        ::waitpid(lane.pid, &status, 0);
        lane.pid = -1;
        end = MonkeyEnd{MonkeyEnd::How::Hung, 0, false, FirstErrors(lane.folder / kErrorsName), ""};
        return true;
    }
    return false;
}

// Waiting after each kill means that no child still touches its folder when this returns. Calling
// it again does nothing, as the pids are then -1.
void MonkeyRunner::StopAll() {
    for (Lane& lane : lanes_) {
        if (lane.pid <= 0) continue;
        ::kill(lane.pid, SIGKILL);
        int status = 0;
        ::waitpid(lane.pid, &status, 0);
        lane.pid = -1;
    }
}

// Called only for clean sessions, so an end that is not Exited is an expected kill. If both the
// script and the runner could have sent it, the script gets the credit.
void MonkeyRunner::Count(const Lane& lane, const MonkeyEnd& end) {
    ++tally_.clean;
    if (end.how == MonkeyEnd::How::Exited)
        ++tally_.endedByThemselves;
    else if (lane.session->KilledByScript())
        ++tally_.killedByScript;
    else
        ++tally_.killedFromOutside;
}

void MonkeyRunner::PrintProgress(bool force) {
    const auto now = Clock::now();
    // Reports about twenty times a run, or when 30 seconds have passed since the last line: 200
    // sessions print at every 10th. Below 20 the division gives 0, which max raises to 1 so that
    // the remainder below is defined.
    const int step = std::max(1, options_.sessions / 20);
    if (!force && tally_.clean % step != 0 && now - lastProgress_ < std::chrono::seconds(30)) return;
    lastProgress_ = now;
    printed_ = tally_.clean;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - begun_).count();
    std::cout << "monkey: " << tally_.clean << "/" << options_.sessions << " sessions clean ("
              << tally_.endedByThemselves << " ended by themselves, " << tally_.killedByScript
              << " killed by their script, " << tally_.killedFromOutside << " killed from outside) in "
              << seconds << " s" << std::endl;
}

// Must run while the lane's folder still exists, that is before the destructor. It saves the
// "start" copy, because the session has already changed the lane's own data.
void MonkeyRunner::WriteOut(const Lane& lane, const std::string& verdict) {
    const std::uint32_t seed = lane.session->Seed();
    const auto folder = std::filesystem::path(options_.out.empty() ? "." : options_.out) /
                        ("monkey-failure-" + std::to_string(seed));
    std::string error;
    std::string script = lane.session->Script();
    if (lane.outsideKillSent)
        script += "# the monkey killed this run from outside " +
                  std::to_string(*lane.session->OutsideKillAfterMs()) +
                  " ms after it started; a replay runs the script to its end\n";
    std::string why;
    // Copying the save first also creates the folder the script goes into. At most one of the two
    // messages is set, since the write is not tried after a failed copy.
    if (!ReplaceFolder(StartOf(lane.folder), folder / "data", error) ||
        !engine::AtomicFile::Write(folder / kScriptName, script, &why)) {
        std::cerr << "monkey: cannot write the failing session out: " << error << why << '\n';
        return;
    }
    // The error text is an extra: a failed copy of it does not stop the replay command from being
    // printed.
    std::error_code ec;
    std::filesystem::copy_file(lane.folder / kErrorsName, folder / kErrorsName,
                               std::filesystem::copy_options::overwrite_existing, ec);
    std::cout << "monkey: session " << lane.index + 1 << " of " << options_.sessions << " (seed " << seed
              << ") failed: " << verdict << "\n"
              << "monkey: written to " << folder.string() << ": " << kScriptName
              << " (its input), data/ (the save folder it started from), " << kErrorsName << "\n"
              << "monkey: replay with: escape run --script " << (folder / kScriptName).string()
              << " --data-dir " << (folder / "data").string() << " --seed " << seed << " " << Flags()
              << std::endl;
}

// Returns 0 when all sessions were clean, 1 when one failed, and 2 when a lane or a session could
// not be set up.
int MonkeyRunner::Run() {
    std::string error;
    if (!PrepareLanes(error)) {
        std::cerr << "escape monkey: " << error << '\n';
        return 2;
    }
    // A random seed is chosen when none was given, and printed below so that the run can be
    // repeated with --seed.
    seed_ = options_.seed.value_or(std::random_device{}());
    std::cout << "monkey: " << options_.sessions << " sessions, seed " << seed_ << ", " << options_.jobs
              << (options_.jobs == 1 ? " lane" : " lanes") << ", " << Flags() << std::endl;
    begun_ = lastProgress_ = Clock::now();
    int next = 0;
    // Goes on until enough sessions are clean, not merely started: with 10 sessions in 4 lanes,
    // `next` reaches 10 while some are still running, and free lanes are then skipped.
    while (tally_.clean < options_.sessions) {
        for (Lane& lane : lanes_) {
            if (lane.pid < 0 && next < options_.sessions && !Start(lane, next++, error)) {
                std::cerr << "escape monkey: " << error << '\n';
                return 2;
            }
            MonkeyEnd end;
            if (lane.pid < 0 || !Poll(lane, end)) continue;
            const std::string verdict = lane.judge.Verdict(end);
            if (!verdict.empty()) {
                // The other lanes are stopped first; their unfinished sessions are neither judged
                // nor counted.
                StopAll();
                WriteOut(lane, verdict);
                return 1;
            }
            Count(lane, end);
            PrintProgress(false);
        }
        // Keeps the polling from using a whole processor core that the sessions could use.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Prints the last total if the loop did not: with 205 sessions the step is 10, so 205 itself
    // would go unreported.
    if (printed_ != tally_.clean) PrintProgress(true);
    std::cout << "monkey: all " << tally_.clean << " sessions clean (seed " << seed_ << ")" << std::endl;
    return 0;
}

int RunMonkey(const Options& options) {
    MonkeyRunner runner(options);
    return runner.Run();
}

} // namespace app
