/*
 * Collects findings in one list and prints them grouped by severity. Errors and warnings go into
 * the same vector in the order of the calls, and counting or printing picks one severity out by
 * scanning it again.
 */
#include "app/lint/LintReport.h"

#include <algorithm>

namespace app {

void LintReport::Error(std::string file, std::string place, std::string text) {
    messages_.push_back({LintSeverity::Error, std::move(file), std::move(place), std::move(text)});
}

void LintReport::Warning(std::string file, std::string place, std::string text) {
    messages_.push_back({LintSeverity::Warning, std::move(file), std::move(place), std::move(text)});
}

std::size_t LintReport::Count(LintSeverity severity) const {
    return static_cast<std::size_t>(std::count_if(
        messages_.begin(), messages_.end(), [&](const LintMessage& m) { return m.severity == severity; }));
}

void LintReport::Print(std::ostream& out) const {
    for (LintSeverity severity : {LintSeverity::Error, LintSeverity::Warning}) {
        // A severity without messages gets no heading, so a run that finds nothing prints just "0
        // errors, 0 warnings".
        if (Count(severity) == 0) continue;
        out << (severity == LintSeverity::Error ? "errors:\n" : "warnings:\n");
        for (const LintMessage& m : messages_)
            if (m.severity == severity) out << "  " << m.Line() << '\n';
    }
    out << Count(LintSeverity::Error) << " errors, " << Count(LintSeverity::Warning) << " warnings\n";
}

} // namespace app
