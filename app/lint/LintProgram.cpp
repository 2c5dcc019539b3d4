/*
 * Runs the content checks as a command. RunLint turns away stray options, has LintFolder load the
 * folder and pass it through six checks, then prints the report and turns its error count into the
 * exit code. A folder that fails to load ends the run before a check starts, and its message goes
 * to stderr in place of the report. The checks share one read-only LintContent and append to one
 * LintReport.
 */
#include "app/lint/LintProgram.h"

#include "app/AppTypes.h"
#include "app/lint/ItemCheck.h"
#include "app/lint/LevelTableCheck.h"
#include "app/lint/LintContent.h"
#include "app/lint/LintReport.h"
#include "app/lint/MachineCheck.h"
#include "app/lint/ReferenceCheck.h"
#include "app/lint/TextCheck.h"
#include "app/lint/WalkthroughCheck.h"

#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"

#include "engine/EngineTypes.h"

#include <iostream>

#ifndef LOCKROOM_DEFAULT_CONTENT
#define LOCKROOM_DEFAULT_CONTENT "content"
#endif

namespace app {

bool LintFolder(const Options& options, LintReport& report, std::string& error) {
    LintContent content;
    if (!content.Load(options.content.empty() ? LOCKROOM_DEFAULT_CONTENT : options.content, report, error))
        return false;
    // The action types the machines may name are those the game registers.
    engine::RegisterEngineTypes();
    // Must precede MachineCheck, which reports a type it cannot find in the action registry as
    // unknown.
    RegisterFrameworkTypes();
    RegisterGameTypes();
    RegisterAppTypes();
    LevelTableCheck::Run(content, report);
    ReferenceCheck::Run(content, report);
    MachineCheck::Run(content, report);
    ItemCheck::Run(content, report);
    TextCheck::Run(content, report);
    WalkthroughCheck::Run(content, report);
    return true;
}

int RunLint(const Options& options) {
    if (!options.positional.empty() || !options.script.empty() || !options.out.empty()) {
        std::cerr << "escape lint: takes only --content DIR\n";
        return 2;
    }
    LintReport report;
    std::string error;
    if (!LintFolder(options, report, error)) {
        std::cerr << "escape lint: " << error << '\n';
        return 2;
    }
    report.Print(std::cout);
    // Warnings alone still give 0.
    return report.Count(LintSeverity::Error) == 0 ? 0 : 1;
}

} // namespace app
