/*
 * Finds references by walking the JSON instead of knowing each component: a string is judged by
 * its path prefix, and a value under a known field name is judged as an id. Run feeds the Resolver
 * components, machine actions, the other machine members and table rows in turn, giving each a
 * place for the messages. CheckItemTable then covers item and combination columns that the walk
 * does not recognise. The item and achievement ids are read once, when the Resolver is built.
 */
#include "app/lint/ReferenceCheck.h"

#include "app/lint/LintContent.h"
#include "app/lint/LintReport.h"

#include "game/core/KHUIConfig.h"
#include "game/launch/Launch.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

namespace app {

namespace {

// What a field or parameter names, by its name.
enum class IdKind { None, Sound, Panel, Item, Achievement };

// The match is exact, including case. A field with any other name is None, and its value gets no
// id check; a new id field has to be added here to be checked.
IdKind KindOfName(std::string_view name) {
    if (name == "audioID") return IdKind::Sound;
    if (name == "m_UIID" || name == "UIID") return IdKind::Panel;
    if (name == "ItemID" || name == "itemID" || name == "m_ItemID") return IdKind::Item;
    if (name == "AchievementID") return IdKind::Achievement;
    return IdKind::None;
}

// A missing table and a table without usable rows both give an empty set, so a caller that must
// tell them apart has to look at the table pointer itself.
std::set<int> IdsOf(const nlohmann::json* table) {
    std::set<int> ids;
    if (table)
        for (const auto& row : *table)
            if (row.is_object() && row.contains("ID") && row["ID"].is_number_integer())
                ids.insert(row["ID"].get<int>());
    return ids;
}

// A text dictionary ({"en": ..., "jp": ...}) holds texts, never paths.
bool IsTextDictionary(const nlohmann::json& value) {
    // One of the two keys is enough, whatever the other members are. TextCheck.cpp has a function
    // of the same name with a different rule; the unnamed namespaces keep them apart.
    return value.is_object() && (value.contains("en") || value.contains("zh-cn"));
}

// Keeps references to the content and the report, so both must outlive it.
class Resolver {
public:
    Resolver(const LintContent& content, LintReport& report)
        : content_(content), report_(report), items_(IdsOf(content.Table("BagItemCfg"))),
          achievements_(IdsOf(content.Table("AchievementCfg"))), haveItems_(content.Table("BagItemCfg")),
          haveAchievements_(content.Table("AchievementCfg")) {}

    // Every path-like string in `value`, and every id under a name that says what it names.
    void Scan(const std::string& file, const std::string& place, const std::string& name,
              const nlohmann::json& value) {
        // `name` is the key the value was found under. A string can get both checks: by its prefix
        // as a path, and by its name as an id.
        if (value.is_string()) {
            CheckPath(file, place, name, value.get<std::string>());
            if (KindOfName(name) != IdKind::None) CheckId(file, place, name, value);
        } else if (value.is_number_integer()) {
            if (KindOfName(name) != IdKind::None) CheckId(file, place, name, value);
        } else if (value.is_array()) {
            // Elements keep the name of their array, so {"ItemID": [3, 4]} checks 3 and 4 as
            // items.
            for (const auto& element : value)
                Scan(file, place, name, element);
        } else if (value.is_object() && !IsTextDictionary(value)) {
            // The member's key replaces the name while the place stays, so a message cites the
            // innermost key only.
            for (const auto& [key, member] : value.items())
                Scan(file, place, key, member);
        }
    }

private:
    void CheckPath(const std::string& file, const std::string& place, const std::string& name,
                   const std::string& path) {
        // rfind with position 0 can match at the start only, which makes it a prefix test. Strings
        // with none of the prefixes below pass without a check.
        auto starts = [&](std::string_view prefix) { return path.rfind(prefix, 0) == 0; };
        if ((starts("Sprites/") || starts("SpriteAtlas/")) && !content_.SpriteExists(path))
            report_.Error(file, place, name + ": sprite " + path + " does not exist");
        else if ((starts("Audio/") || starts("Music/")) && !content_.SoundExists(path))
            report_.Error(file, place, name + ": sound " + path + " does not exist");
        else if (starts("Templates/") && !content_.TemplateExists(path))
            report_.Error(file, place, name + ": template " + path + " does not exist");
    }

    void CheckId(const std::string& file, const std::string& place, const std::string& name,
                 const nlohmann::json& value) {
        // Each kind looks at one JSON type, text for sounds and whole numbers for the rest; a
        // value of another type passes without a message.
        switch (KindOfName(name)) {
        case IdKind::Sound:
            // The id is first turned into a resource path by SoundOfId, and that path is what must
            // exist. An empty id counts as no sound.
            if (value.is_string() && !value.get<std::string>().empty() &&
                !content_.SoundExists(content_.SoundOfId(value.get<std::string>())))
                report_.Error(file, place,
                              name + ": sound id " + value.get<std::string>() + " has no file " +
                                  content_.SoundOfId(value.get<std::string>()) + ".wav or .ogg");
            break;
        case IdKind::Panel:
            // 0 is accepted as no panel. Names is searched by value, since the id is the second
            // half of each pair.
            if (value.is_number_integer() && value.get<int>() != 0 &&
                std::none_of(KHUIConfig::Names.begin(), KHUIConfig::Names.end(),
                             [&](const auto& panel) { return panel.second == value.get<int>(); }))
                report_.Error(file, place, name + ": UI id " + value.dump() + " names no panel");
            break;
        case IdKind::Item:
            // 0 is accepted as no item.
            if (haveItems_ && value.is_number_integer() && value.get<int>() != 0 &&
                !items_.count(value.get<int>()))
                report_.Error(file, place,
                              name + ": item " + value.dump() + " is not in Configs/BagItemCfg.json");
            break;
        case IdKind::Achievement:
            // Unlike panels and items, 0 gets no exemption here: it must be in the table like any
            // other id.
            if (haveAchievements_ && value.is_number_integer() && !achievements_.count(value.get<int>()))
                report_.Error(file, place,
                              name + ": achievement " + value.dump() +
                                  " is not in Configs/AchievementCfg.json");
            break;
        case IdKind::None:
            break;
        }
    }

    const LintContent& content_;
    LintReport& report_;
    std::set<int> items_, achievements_;
    // False when the table is absent. The id check is then skipped, as otherwise the empty set
    // would make every id look unknown.
    bool haveItems_, haveAchievements_;
};

// Checks the item table and the combination table against each other. Without the item table
// neither is checked; without the combination table the item rows still are, and each combinable
// item is then reported.
void CheckItemTable(const LintContent& content, LintReport& report) {
    const nlohmann::json* items = content.Table("BagItemCfg");
    if (!items) return;
    const std::string file = LintContent::TableFile("BagItemCfg");
    const std::set<int> combinations = IdsOf(content.Table("BagItemCombineCfg"));
    for (std::size_t i = 0; i < items->size(); ++i) {
        const nlohmann::json& row = (*items)[i];
        if (!row.is_object()) continue;
        // Rows are counted from 1 in messages, so index 0 is "row 1".
        const std::string place = "row " + std::to_string(i + 1) + " (" + row.value("IconUrl", "?") + ")";
        // The column is read as a bare name under the item atlas, so it has no prefix by which
        // Resolver would know it as a path.
        const std::string icon = std::string(Launch::ItemAtlas) + "/" + row.value("IconUrl", "");
        if (!content.SpriteExists(icon)) report.Error(file, place, "IconUrl: no sprite " + icon);
        const std::string sound = row.value("Sound", "");
        if (!sound.empty() && !content.SoundExists(content.SoundOfId(sound)))
            report.Error(file, place,
                         "Sound: sound id " + sound + " has no file " + content.SoundOfId(sound));
        // A combinable item that leaves out CombineItemID is looked up as 0, and so is reported
        // unless a combination has ID 0.
        if (row.value("IsCanCombine", false) && !combinations.count(row.value("CombineItemID", 0)))
            report.Error(file, place,
                         "CombineItemID " + std::to_string(row.value("CombineItemID", 0)) +
                             " is not in Configs/BagItemCombineCfg.json");
    }
    const nlohmann::json* combine = content.Table("BagItemCombineCfg");
    if (!combine) return;
    const std::set<int> ids = IdsOf(items);
    for (std::size_t i = 0; i < combine->size(); ++i) {
        const nlohmann::json& row = (*combine)[i];
        if (!row.is_object()) continue;
        const std::string place = "row " + std::to_string(i + 1);
        // With ItemID 7 and Items [3, 4] the ids checked are 7, 3 and 4. A missing ItemID counts
        // as 0 and is looked up too.
        std::vector<int> named = {row.value("ItemID", 0)};
        if (row.contains("Items") && row["Items"].is_array())
            for (const auto& id : row["Items"])
                if (id.is_number_integer()) named.push_back(id.get<int>());
        for (int id : named)
            if (!ids.count(id))
                report.Error(LintContent::TableFile("BagItemCombineCfg"), place,
                             "item " + std::to_string(id) + " is not in Configs/BagItemCfg.json");
    }
}

} // namespace

void ReferenceCheck::Run(const LintContent& content, LintReport& report) {
    Resolver resolver(content, report);
    content.ForEachComponent(
        [&](const LintDocument& document, const std::string& path, const nlohmann::json& c) {
            if (c.value("type", "") == "StateMachine") return; // machines are read with their files below
            resolver.Scan(document.name, "object '" + path + "': component '" + c.value("type", "?") + "'",
                          "", c);
        });
    // Actions by their state and place; the machine's other members as the machine.
    content.ForEachAction(
        [&](const LintMachine& machine, const std::string&, const nlohmann::json& action,
            const std::string& place) { resolver.Scan(machine.document->name, place, "", action); });
    // "states" is left out because the actions were scanned above under their own places; scanning
    // it here would report the same reference twice.
    for (const LintMachine& machine : content.Machines())
        for (const auto& [key, member] : machine.body.items())
            if (key != "states") resolver.Scan(machine.document->name, machine.place, key, member);
    // The name passed for a whole row is empty and matches no kind; the column keys supply the
    // names one level down.
    for (const std::string name : {"LevelCfg", "AchievementCfg", "AnswerCfg", "TipCfg", "BagItemCfg"})
        if (const nlohmann::json* table = content.Table(name))
            for (std::size_t i = 0; i < table->size(); ++i)
                resolver.Scan(LintContent::TableFile(name), "row " + std::to_string(i + 1), "", (*table)[i]);
    CheckItemTable(content, report);
}

} // namespace app
