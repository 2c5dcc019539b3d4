/*
 * Verifies a whole plan by running each case in a child process of the same executable, and also
 * holds the child's side. RunVerify tells the two apart by the --case option. The parent checks
 * its input, gives each case a folder, starts children up to the job limit and collects them as
 * they end; a child plays one case and writes its result as JSON into that folder. Finish turns
 * the JSON, or the exit status and log when there is none, back into a result. A crashing case
 * therefore fails alone while the others go on.
 */
#include "app/verify/VerifyProgram.h"

#include "app/HeadlessRunner.h"
#include "app/verify/VerifyCase.h"
#include "app/verify/VerifyPlan.h"
#include "app/verify/Walkthrough.h"

#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kResultFile = "result.json";
constexpr const char* kLogFile = "output.txt";
constexpr std::size_t kLogTailLines = 8;

// Exit code 2 means the run could not be set up, as opposed to 1 for a failed verification.
int BadArguments(const std::string& error) {
    std::cerr << "escape verify: " << error << '\n';
    return 2;
}

std::string SheetFile(const std::string& folder, const std::string& levelID) {
    return (fs::path(folder) / (levelID + ".png")).string();
}

// One run in a child process: its case, its folder and, once started, its process.
struct ChildRun {
    VerifyCaseParams params;
    fs::path folder;
    pid_t pid = 0;
    VerifyResult result;
};

// Language and screen are always given, so the child's own plan shrinks to this single case. The
// data folder is only named here, not created: the run needs it empty or missing.
std::vector<std::string> ChildArguments(const Options& options, const VerifyPlan& plan, const ChildRun& run) {
    std::vector<std::string> args = {"escape",     "verify",
                                     "--case",     run.params.level.id,
                                     "--content",  plan.Content().string(),
                                     "--lang",     run.params.language,
                                     "--screen",   run.params.screen.Name(),
                                     "--data-dir", (run.folder / "data").string(),
                                     "--out",      (run.folder / kResultFile).string()};
    // Passing --shots is what makes a child draw, so it goes only to the case marked for the
    // sheet.
    if (run.params.sheet && !options.shots.empty()) {
        args.push_back("--shots");
        args.push_back(options.shots);
    }
    return args;
}

bool Start(const Options& options, const VerifyPlan& plan, ChildRun& run, std::string& error) {
    std::error_code ec;
    fs::create_directories(run.folder, ec);
    if (ec) {
        error = "cannot make " + run.folder.string() + ": " + ec.message();
        return false;
    }
    const std::vector<std::string> args = ChildArguments(options, plan, run);
    // These pointers refer into `args`, which must stay alive and unchanged until posix_spawn
    // returns. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::string log = (run.folder / kLogFile).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added: stdout is opened on the log first, then stderr
    // is made a copy of it, so both write to one file without overwriting each other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // /proc/self/exe is this very program on Linux, wherever it was started from. posix_spawn
    // returns its error code directly, which is why `rc` and not errno goes to strerror.
    const int rc = posix_spawn(&run.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = std::string("cannot start a run: ") + std::strerror(rc);
        return false;
    }
    return true;
}

std::vector<std::string> LastLines(const fs::path& file, std::size_t count) {
    std::string text;
    if (!engine::AtomicFile::Read(file, text)) return {};
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    // Blank lines were dropped before counting, so the limit applies to lines with text.
    if (lines.size() > count) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    return lines;
}

// The parent waits without asking for stopped children, so a status is either a signal or a normal
// exit.
std::string ExitDescription(int status) {
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "ended with exit " + std::to_string(WEXITSTATUS(status));
}

// The child's own report, or what its output says when it left none.
VerifyResult Finish(const ChildRun& run, int status) {
    std::string text;
    // A readable report wins whatever the exit status was, since a child that failed its level
    // exits with 1 but still explains why. A missing or broken report falls through to the log,
    // where messages such as bad arguments end up.
    if (engine::AtomicFile::Read(run.folder / kResultFile, text)) {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_object()) return VerifyResult::FromJson(json);
    }
    VerifyResult result;
    result.failure = "the run " + ExitDescription(status) + " without a result";
    result.trace = LastLines(run.folder / kLogFile, kLogTailLines);
    return result;
}

// Counts bytes and never cuts: text as long as the column or longer is returned as it is, with no
// space after it.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

void PrintProgress(const ChildRun& run, std::size_t done, std::size_t total) {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f s", run.result.seconds);
    std::cout << "[" << done << "/" << total << "] " << Padded(run.params.level.id, 6)
              << Padded(run.params.language, 7) << Padded(run.params.screen.Name(), 11)
              << Padded(run.result.passed ? "pass" : "FAIL", 6) << run.result.frames << " frames  " << time
              << '\n';
    if (run.result.passed) return;
    std::cout << "    " << run.result.failure << '\n';
    if (!run.result.trace.empty()) std::cout << "    last trace lines:\n";
    for (const std::string& line : run.result.trace)
        std::cout << "      " << line << '\n';
}

void PrintSummary(const VerifyPlan& plan, const std::vector<ChildRun>& runs) {
    std::map<std::string, std::string> outcome; // case name -> pass | FAIL
    std::size_t failed = 0;
    for (const ChildRun& run : runs) {
        // A case that was never started still has its default result, so it counts as FAIL here.
        outcome[run.params.Name()] = run.result.passed ? "pass" : "FAIL";
        failed += run.result.passed ? 0 : 1;
    }
    std::cout << '\n' << Padded("level", 8) << Padded("language", 10);
    for (const ScreenShape& screen : plan.ChosenScreens())
        std::cout << Padded(screen.Name(), 11);
    std::cout << '\n';
    for (const PlannedLevel& level : plan.Levels())
        for (const std::string& language : plan.Languages()) {
            std::cout << Padded(level.id, 8) << Padded(language, 10);
            // Rebuilds the case name from its parts to find the outcome. The sheet flag is left at
            // its default because the name does not include it.
            for (const ScreenShape& screen : plan.ChosenScreens())
                std::cout << Padded(outcome[VerifyCaseParams{level, language, screen}.Name()], 11);
            std::cout << '\n';
        }
    std::cout << runs.size() << " runs: " << runs.size() - failed << " passed, " << failed << " failed\n";
}

// Runs every case, at most `jobs` at once, reporting each as it ends. False when one cannot start.
bool RunAll(const Options& options, const VerifyPlan& plan, std::vector<ChildRun>& runs, int jobs) {
    // Maps a child's process id to its place in `runs`. That vector must not grow during the loop,
    // as references into it are in use.
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0, done = 0;
    bool started = true;
    while (done < runs.size()) {
        // Fills the free places before waiting. With 3 jobs and 10 cases, three start at once and
        // each one that ends makes room for the next. `jobs` must be at least 1, or nothing would
        // start.
        while (started && next < runs.size() && static_cast<int>(running.size()) < jobs) {
            std::string error;
            if (!Start(options, plan, runs[next], error)) {
                std::cerr << "escape verify: " << error << '\n';
                // No more children are started after this, but the outer loop goes on collecting
                // those already running until none is left.
                started = false;
                break;
            }
            running[runs[next].pid] = next;
            ++next;
        }
        if (running.empty()) break;
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        auto it = running.find(pid);
        // Waiting on -1 returns whichever child ends first; one that is not in the map is ignored
        // and does not count as done.
        if (it == running.end()) continue;
        ChildRun& run = runs[it->second];
        running.erase(it);
        run.result = Finish(run, status);
        PrintProgress(run, ++done, runs.size());
        std::cout.flush();
    }
    return started && done == runs.size();
}

// The loaded walkthroughs are thrown away: this only checks that each chosen level has a usable
// one before any process starts. Every child loads its own again.
bool LoadWalkthroughs(const VerifyPlan& plan, std::string& error) {
    for (const PlannedLevel& level : plan.Levels()) {
        Walkthrough walkthrough;
        if (!walkthrough.Load(plan.Content(), level.id, error)) return false;
    }
    return true;
}

fs::path NewWorkFolder(std::string& error) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    // mkdtemp replaces the six X's in place, so it needs this writable copy, and afterwards
    // `pattern` is the name of the folder it made.
    std::string pattern = (base / "escape-verify-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a work folder in " + base.string() + ": " + std::strerror(errno);
        return {};
    }
    return pattern;
}

// The child's side: one case, its result written as JSON for the parent.
int RunOneCase(const Options& options) {
    Options planOptions = options;
    // Narrows the plan to the one level named by --case; language and screen already come from the
    // options.
    planOptions.positional = {options.verifyCase};
    VerifyPlan plan;
    std::string error;
    if (!plan.Load(planOptions, error) || plan.Cases().empty()) return BadArguments(error);
    Walkthrough walkthrough;
    if (!walkthrough.Load(plan.Content(), options.verifyCase, error)) return BadArguments(error);
    // The sheet flag in these params is not used: in a plan of one language and one screen it is
    // always set. The presence of --shots decides instead.
    VerifyCaseParams params = plan.Cases().front();
    PrepareHeadlessProcess();
    VerifyCase run(plan, params, walkthrough);
    const VerifyResult result =
        run.Run(options.dataDir, options.shots.empty() ? "" : SheetFile(options.shots, params.level.id));
    std::string why;
    // A failed run is written out too. If writing fails, the message goes to the log, where the
    // parent's Finish picks it up.
    if (!engine::AtomicFile::Write(options.out, result.ToJson().dump(), &why)) {
        std::cerr << "escape verify: cannot write " << options.out << ": " << why << '\n';
        return 1;
    }
    return result.passed ? 0 : 1;
}

} // namespace

int RunVerify(const Options& options) {
    if (!options.verifyCase.empty()) {
        // The child mode needs all of these, as ChildArguments supplies them; without a language
        // or screen the plan would hold more cases than the one that is run.
        if (options.dataDir.empty() || options.out.empty() || !options.screenGiven || options.lang.empty())
            return BadArguments("--case is for runs started by verify itself");
        return RunOneCase(options);
    }
    if (!options.out.empty() || !options.script.empty() || options.frames || !options.dataDir.empty())
        return BadArguments(
            "takes no --out, --script, --frames or --data-dir (each run gets a fresh data folder)");
    VerifyPlan plan;
    std::string error;
    // Levels and walkthroughs are checked before folders are made or children started, so a typing
    // error costs no runs.
    if (!plan.Load(options, error) || !LoadWalkthroughs(plan, error)) return BadArguments(error);
    if (!options.shots.empty()) {
        std::error_code ec;
        fs::create_directories(options.shots, ec);
        if (ec) return BadArguments("--shots " + options.shots + ": " + ec.message());
    }
    const fs::path work = NewWorkFolder(error);
    if (work.empty()) return BadArguments(error);
    std::vector<ChildRun> runs;
    // The name joins level, language and screen, for example L1-en-720x1280, which gives different
    // cases different folders.
    for (const VerifyCaseParams& params : plan.Cases())
        runs.push_back({params, work / params.Name(), 0, {}});
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one job.
    const int jobs =
        options.jobsGiven ? options.jobs : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::cout << "verifying " << plan.Levels().size() << " levels x " << plan.Languages().size()
              << " languages x " << plan.ChosenScreens().size() << " screens, " << jobs << " at once\n";
    const bool allRan = RunAll(options, plan, runs, jobs);
    std::error_code ec;
    // The results are already in memory, so the folder can go before the summary is printed. A
    // failed removal is ignored and does not change the exit code.
    fs::remove_all(work, ec);
    PrintSummary(plan, runs);
    if (!options.shots.empty()) std::cout << "contact sheets in " << options.shots << '\n';
    // Returns 0 only when every case was run and passed.
    if (!allRan) return 1;
    return std::all_of(runs.begin(), runs.end(), [](const ChildRun& r) { return r.result.passed; }) ? 0 : 1;
}

} // namespace app
