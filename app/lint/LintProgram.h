#pragma once

#include "app/Options.h"

#include <ostream>

namespace app {

class LintReport;

constexpr const char* LintUsage =
    "  lint                      check the content: references, machines, items, texts, walkthroughs\n";

// Every check over the content folder (--content, else the shipped one), into `report`. False with
// `error` when the folder is not a content folder at all.
bool LintFolder(const Options& options, LintReport& report, std::string& error);

// `escape lint`: the messages, errors apart from warnings, "file: place: what is wrong"; exit 1 when
// there are errors, 2 for bad arguments or a folder that is not content.
int RunLint(const Options& options);

} // namespace app
