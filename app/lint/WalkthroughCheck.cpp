/*
 * Tries to load the walkthrough of each level in LevelCfg and reports those that fail. Rows
 * without a text ID are passed over, and without the table nothing is checked.
 */
#include "app/lint/WalkthroughCheck.h"

#include "app/lint/LintContent.h"
#include "app/lint/LintReport.h"
#include "app/verify/Walkthrough.h"

namespace app {

void WalkthroughCheck::Run(const LintContent& content, LintReport& report) {
    const nlohmann::json* table = content.Table("LevelCfg");
    if (!table) return;
    for (const nlohmann::json& row : *table) {
        if (!row.is_object() || !row.contains("ID") || !row["ID"].is_string()) continue;
        const std::string id = row["ID"].get<std::string>();
        Walkthrough walkthrough;
        std::string error;
        if (walkthrough.Load(content.Root(), id, error)) continue;
        // The walkthrough's own message names its file (and line); lint gives it relative to the content.
        const std::string prefix = Walkthrough::FileOf(content.Root(), id).string();
        std::string what = error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : ": " + error;
        std::string place = "file";
        if (what.size() > 1 && what[0] == ':' && std::isdigit(static_cast<unsigned char>(what[1]))) {
            const auto end = what.find(':', 1);
            place = "line " + what.substr(1, end - 1);
            what = what.substr(end);
        }
        report.Error(Walkthrough::ResourceName(id), place, what.substr(what.find_first_not_of(": ")));
    }
}

} // namespace app
