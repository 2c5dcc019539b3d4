/*
 * Checks the level table against the build's scene list, the tip, answer and achievement tables,
 * and itself. Run first turns the raw rows into LevelRow values, reporting rows without a text ID
 * and repeated IDs, and the later checks work on that list. They don't depend on each other's
 * results and go on after an error, so one run can report several problems.
 */
#include "app/lint/LevelTableCheck.h"

#include "app/lint/LintContent.h"
#include "app/lint/LintReport.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace app {

namespace {

struct LevelRow {
    std::string id, path, next, place;
    int order = 0, answer = 0;
};

// Accepts rows of any shape, because ReadRows needs a place for broken rows too. Index 2 with ID
// "s4" gives "row 3 (s4)", while a row without a text ID gives just "row 3".
std::string RowPlace(std::size_t index, const nlohmann::json& row) {
    std::string place = "row " + std::to_string(index + 1);
    if (row.is_object() && row.contains("ID") && row["ID"].is_string())
        place += " (" + row["ID"].get<std::string>() + ")";
    return place;
}

std::vector<LevelRow> ReadRows(const nlohmann::json& table, LintReport& report) {
    const std::string file = LintContent::TableFile("LevelCfg");
    std::vector<LevelRow> rows;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const nlohmann::json& row = table[i];
        const std::string place = RowPlace(i, row);
        // Rows without a text ID are left out of the result, so the other checks can rely on
        // level.id having been read from the row.
        if (!row.is_object() || !row.contains("ID") || !row["ID"].is_string()) {
            report.Error(file, place, "has no text ID");
            continue;
        }
        // Path falls back to the ID, so a level whose scene has the same name needs no Path. The
        // values follow the member order of LevelRow, with the strings before the two numbers.
        LevelRow level{row["ID"].get<std::string>(), row.value("Path", row["ID"].get<std::string>()),
                       row.value("NextID", ""),      place,
                       row.value("Order", 0),        row.value("AnswerID", 0)};
        // The repeated row is reported but still kept, so its scene, tip and answer are checked as
        // well.
        if (!seen.insert(level.id).second)
            report.Error(file, place, "ID " + level.id + " is used by an earlier row");
        rows.push_back(std::move(level));
    }
    return rows;
}

// Rows that are not objects, or whose key is missing or not an integer, count as no match.
bool HasRowWith(const nlohmann::json* table, const char* key, int value) {
    if (!table) return true; // a content folder without that table has nothing to check against
    return std::any_of(table->begin(), table->end(), [&](const nlohmann::json& row) {
        return row.is_object() && row.contains(key) && row[key].is_number_integer() &&
               row[key].get<int>() == value;
    });
}

// Checks two links of a chain: a listed scene must have its file, and a level's Path must be in
// the list. A Path that is listed but has no file is thus reported once, at its settings entry.
void CheckScenes(const LintContent& content, const std::vector<LevelRow>& rows, LintReport& report) {
    const std::vector<std::string> scenes = content.SettingsScenes();
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (!content.Scene(scenes[i]))
            report.Error("ProjectSettings.json", "scenes[" + std::to_string(i) + "]",
                         "scene " + scenes[i] + " has no file Scenes/" + scenes[i] + ".json");
    for (const LevelRow& row : rows)
        if (std::find(scenes.begin(), scenes.end(), row.path) == scenes.end())
            report.Error(LintContent::TableFile("LevelCfg"), row.place,
                         "Path " + row.path +
                             " is not a scene of the build (ProjectSettings.json \"scenes\")");
}

// Both tables are searched by the row's AnswerID, not by its ID: a level with AnswerID 4 needs a
// row with LevelID 4 in TipCfg and in AnswerCfg.
void CheckTipsAndAnswers(const LintContent& content, const std::vector<LevelRow>& rows, LintReport& report) {
    for (const LevelRow& row : rows) {
        const std::string answer = std::to_string(row.answer);
        if (!HasRowWith(content.Table("TipCfg"), "LevelID", row.answer))
            report.Error(LintContent::TableFile("LevelCfg"), row.place,
                         "AnswerID " + answer + " has no tip (no TipCfg row with LevelID " + answer + ")");
        if (!HasRowWith(content.Table("AnswerCfg"), "LevelID", row.answer))
            report.Error(LintContent::TableFile("LevelCfg"), row.place,
                         "AnswerID " + answer + " has no answer (no AnswerCfg row with LevelID " + answer +
                             ")");
    }
}

// From the first level by Order along NextID: a loop, or a level never reached, is an error.
void CheckChain(const std::vector<LevelRow>& rows, LintReport& report) {
    const std::string file = LintContent::TableFile("LevelCfg");
    std::map<std::string, const LevelRow*> byID;
    // The map points into rows, which must not change while it is in use. Of rows with the same
    // ID, emplace keeps the first.
    for (const LevelRow& row : rows)
        byID.emplace(row.id, &row);
    for (const LevelRow& row : rows)
        if (!row.next.empty() && !byID.count(row.next))
            report.Error(file, row.place, "NextID " + row.next + " names no level");
    // Needed before the next step, since min_element on an empty list returns end(), which must
    // not be dereferenced.
    if (rows.empty()) return;
    const LevelRow* first = &*std::min_element(
        rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    std::vector<std::string> chain;
    std::set<std::string> reached;
    for (const LevelRow* at = first; at;) {
        chain.push_back(at->id);
        // The ID joins chain before this test, so the message shows where the loop closes: with A
        // to B, B to C and C to B, it reads "A -> B -> C -> B". Stopping here is what ends the
        // walk on a loop.
        if (!reached.insert(at->id).second) {
            std::string loop;
            for (const std::string& id : chain)
                loop += (loop.empty() ? "" : " -> ") + id;
            report.Error(file, at->place, "the NextID chain loops: " + loop);
            break;
        }
        // An empty NextID ends the chain in the normal way. One that names no level ends it too,
        // and was already reported above.
        auto next = byID.find(at->next);
        at = next == byID.end() ? nullptr : next->second;
    }
    // Levels behind a broken link or outside a loop are listed here as well, so one wrong NextID
    // can bring several errors.
    for (const LevelRow& row : rows)
        if (!reached.count(row.id))
            report.Error(file, row.place,
                         "level " + row.id + " is not reached from the first level " + first->id +
                             " along NextID");
}

void CheckAchievements(const LintContent& content, const std::vector<LevelRow>& rows, LintReport& report) {
    const nlohmann::json* table = content.Table("AchievementCfg");
    if (!table) return;
    for (std::size_t i = 0; i < table->size(); ++i) {
        const nlohmann::json& row = (*table)[i];
        if (!row.is_object()) continue;
        const std::string place = "row " + std::to_string(i + 1);
        const std::string level = row.value("Level", "");
        // An achievement with no Level, or an empty one, passes unchecked.
        if (!level.empty() &&
            std::none_of(rows.begin(), rows.end(), [&](const auto& r) { return r.id == level; }))
            report.Error(LintContent::TableFile("AchievementCfg"), place,
                         "Level " + level + " names no level");
    }
}

} // namespace

void LevelTableCheck::Run(const LintContent& content, LintReport& report) {
    const nlohmann::json* table = content.Table("LevelCfg");
    // Table also gives null when the file holds something other than an array, so the rows can be
    // read by index from here on.
    if (!table) {
        report.Error(LintContent::TableFile("LevelCfg"), "file", "missing: the game has no levels");
        return;
    }
    const std::vector<LevelRow> rows = ReadRows(*table, report);
    CheckScenes(content, rows, report);
    CheckTipsAndAnswers(content, rows, report);
    CheckChain(rows, report);
    CheckAchievements(content, rows, report);
}

} // namespace app
