/*
 * Checks that the items of the game fit the places where they are dropped. Run reads the item and
 * combination tables once, then works out for each level with a scene which items the player can
 * get there (GivenItems) and compares them with the objects that take drops (DropTargets). The
 * levels add their drop targets to one shared set, allTargets, so CheckCombinationResults has to
 * run last, when that set is complete.
 */
#include "app/lint/ItemCheck.h"

#include "app/lint/LintContent.h"
#include "app/lint/LintReport.h"

#include "game/core/KHUIConfig.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace app {

namespace {

constexpr const char* kItemTable = "BagItemCfg";
constexpr const char* kCombineTable = "BagItemCombineCfg";

struct Item {
    int id = 0;
    std::string icon;
    std::vector<std::string> targets;
};

struct Combination {
    int result = 0;
    std::vector<int> ingredients;
    std::string place;
};

// Targets are read just for rows with IsUse true. Other items stay in the list with no targets, so
// they match no drop target.
std::vector<Item> ReadItems(const LintContent& content) {
    std::vector<Item> items;
    if (const nlohmann::json* table = content.Table(kItemTable))
        for (const auto& row : *table) {
            if (!row.is_object()) continue;
            Item item{row.value("ID", 0), row.value("IconUrl", ""), {}};
            if (row.value("IsUse", false) && row.contains("UseTarget") && row["UseTarget"].is_array())
                for (const auto& target : row["UseTarget"])
                    if (target.is_string()) item.targets.push_back(target.get<std::string>());
            items.push_back(std::move(item));
        }
    return items;
}

std::vector<Combination> ReadCombinations(const LintContent& content) {
    std::vector<Combination> combinations;
    if (const nlohmann::json* table = content.Table(kCombineTable))
        for (std::size_t i = 0; i < table->size(); ++i) {
            const nlohmann::json& row = (*table)[i];
            if (!row.is_object()) continue;
            // The place counts from 1 over the whole table, skipped rows included, so that a
            // message points at the right row: index 4 gives "row 5".
            Combination combination{row.value("ItemID", 0), {}, "row " + std::to_string(i + 1)};
            if (row.contains("Items") && row["Items"].is_array())
                for (const auto& id : row["Items"])
                    if (id.is_number_integer()) combination.ingredients.push_back(id.get<int>());
            combinations.push_back(std::move(combination));
        }
    return combinations;
}

// The documents a level's player meets: its scene and the panels it opens.
std::vector<std::string> LevelDocuments(const LintContent& content, const LintDocument& scene) {
    std::vector<std::string> files = {scene.name};
    content.ForEachComponent([&](const LintDocument& document, const std::string&, const nlohmann::json& c) {
        // Comparing addresses works because ForEachComponent hands out the same stored documents
        // that Scene() points to. Components of other documents are passed over, so a panel that
        // is opened from another panel adds nothing.
        if (&document != &scene || !c.contains("m_UIID") || !c["m_UIID"].is_number_integer()) return;
        // The id leads to the panel's name, which is then put in the form of LintDocument::name,
        // because IsIn compares whole file names.
        for (const auto& [panel, id] : KHUIConfig::Names)
            if (id == c["m_UIID"].get<int>()) files.push_back("Templates/" + std::string(panel) + ".json");
    });
    return files;
}

bool IsIn(const std::vector<std::string>& files, const std::string& file) {
    return std::find(files.begin(), files.end(), file) != files.end();
}

// Items the player can be given in those documents, and what they combine into.
std::set<int> GivenItems(const LintContent& content, const std::vector<std::string>& files,
                         const std::vector<Combination>& combinations) {
    std::set<int> given;
    // A missing or non-integer id adds nothing, so no item 0 slips into the set by default.
    auto take = [&](const nlohmann::json& holder, const char* key) {
        if (holder.contains(key) && holder[key].is_number_integer()) given.insert(holder[key].get<int>());
    };
    content.ForEachComponent([&](const LintDocument& document, const std::string&, const nlohmann::json& c) {
        if (IsIn(files, document.name) && c.value("type", "") == "DVWardrobeItem") take(c, "m_ItemID");
    });
    content.ForEachAction([&](const LintMachine& machine, const std::string&, const nlohmann::json& action,
                              const std::string&) {
        if (!IsIn(files, machine.document->name)) return;
        const std::string type = action.value("action", "");
        // The two actions spell the key differently, ItemID and itemID, and JSON keys are
        // case-sensitive.
        if (type == "KHPickUpItem") take(action, "ItemID");
        if (type == "DVAddItem") take(action, "itemID");
    });
    // Repeats until a pass adds nothing, since a combination may need the result of a later row.
    // With items 1, 2 and 4 given and the rows "3 and 4 make 5", "1 and 2 make 3", the first pass
    // adds 3, the second adds 5 and the third ends the loop. It must end, as a pass is repeated
    // only after a new result went in.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Combination& c : combinations)
            if (!given.count(c.result) && std::all_of(c.ingredients.begin(), c.ingredients.end(),
                                                      [&](int id) { return given.count(id) > 0; }))
                grew = given.insert(c.result).second;
    }
    return given;
}

// Objects of the scene whose machines take dropped items, by object name.
std::map<std::string, std::string> DropTargets(const LintContent& content, const LintDocument& scene) {
    std::map<std::string, std::string> targets; // name -> machine place
    content.ForEachAction([&](const LintMachine& machine, const std::string&, const nlohmann::json& action,
                              const std::string&) {
        if (machine.document != &scene || action.value("action", "") != "KHItemDrop") return;
        // The target's name is the last part of the object path, "Door" for "Level/Door", as
        // UseTarget entries are compared with that name alone.
        const auto slash = machine.objectPath.rfind('/');
        // emplace keeps the first entry, so when several machines share an object name, messages
        // give the place of the first one visited.
        targets.emplace(slash == std::string::npos ? machine.objectPath
                                                   : machine.objectPath.substr(slash + 1),
                        machine.place);
    });
    return targets;
}

// For one scene, sorts its drop targets into three cases: no item names the target, some items do
// but the level gives none of them, or at least one can be had. The first two are errors.
void CheckLevel(const LintContent& content, const LintDocument& scene, const std::vector<Item>& items,
                const std::vector<Combination>& combinations, std::set<std::string>& allTargets,
                LintReport& report) {
    const std::set<int> given = GivenItems(content, LevelDocuments(content, scene), combinations);
    for (const auto& [target, place] : DropTargets(content, scene)) {
        // Recorded before the checks, so the target counts in CheckCombinationResults even if this
        // level has no item for it.
        allTargets.insert(target);
        std::string accepted;
        bool usable = false;
        for (const Item& item : items)
            if (std::find(item.targets.begin(), item.targets.end(), target) != item.targets.end()) {
                // The text always gains at least the id in brackets, so accepted is non-empty once
                // an item matches, even one without an icon. The test after the loop relies on
                // this.
                accepted += (accepted.empty() ? "" : ", ") + item.icon + " (" + std::to_string(item.id) + ")";
                usable = usable || given.count(item.id);
            }
        if (accepted.empty())
            report.Error(scene.name, place,
                         "takes dropped items, but no item of " + LintContent::TableFile(kItemTable) +
                             " names " + target + " in its UseTarget");
        else if (!usable)
            report.Error(scene.name, place,
                         "accepts " + accepted + ", but nothing in this level gives any of them");
    }
}

void CheckCombinationResults(const std::vector<Item>& items, const std::vector<Combination>& combinations,
                             const std::set<std::string>& allTargets, LintReport& report) {
    for (const Combination& c : combinations) {
        // A result without a row in the item table has no targets, so it can count as used only
        // through another combination.
        auto item = std::find_if(items.begin(), items.end(), [&](const Item& i) { return i.id == c.result; });
        // Any level's drop target will do here, not just one in a level where the combination can
        // be made.
        const bool dropped =
            item != items.end() && std::any_of(item->targets.begin(), item->targets.end(),
                                               [&](const auto& t) { return allTargets.count(t) > 0; });
        const bool combinedAgain =
            std::any_of(combinations.begin(), combinations.end(), [&](const Combination& o) {
                return std::find(o.ingredients.begin(), o.ingredients.end(), c.result) != o.ingredients.end();
            });
        if (!dropped && !combinedAgain)
            report.Warning(LintContent::TableFile(kCombineTable), c.place,
                           "the result, item " + std::to_string(c.result) +
                               ", is never used: no drop target takes it and no combination needs it");
    }
}

} // namespace

void ItemCheck::Run(const LintContent& content, LintReport& report) {
    const nlohmann::json* levels = content.Table("LevelCfg");
    // Without levels there are no targets to compare with. LevelTableCheck reports the missing
    // table.
    if (!levels) return;
    const std::vector<Item> items = ReadItems(content);
    const std::vector<Combination> combinations = ReadCombinations(content);
    std::set<std::string> allTargets;
    for (const auto& row : *levels)
        if (row.is_object())
            if (const LintDocument* scene = content.Scene(row.value("Path", row.value("ID", ""))))
                CheckLevel(content, *scene, items, combinations, allTargets, report);
    CheckCombinationResults(items, combinations, allTargets, report);
}

} // namespace app
