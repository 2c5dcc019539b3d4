/*
 * Lets a script check the bag's contents and whether a panel is on screen, and press confirm in
 * the item close-up. The commands find live panel controllers through TLUIMananger by their
 * KHUIConfig ids, and look items up in the BagItemVoCfgMgr table. Panel names are checked when the
 * script is parsed, item names when the command runs.
 */
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "game/core/BagItemVoCfgMgr.h"
#include "game/core/KHUIConfig.h"
#include "game/inventory/BagItemPanelCtrl.h"
#include "game/inventory/BagPanelCtrl.h"

#include "framework/ui/TLUIBaseCtrl.h"
#include "framework/ui/TLUIBaseView.h"
#include "framework/ui/TLUIMananger.h"

#include "engine/core/GameObject.h"

#include <charconv>
#include <optional>

namespace app {

namespace {

// Null when the controller has another type; a null controller passes through the cast as null, so
// callers test one result for both cases.
template <class TCtrl> TCtrl* PanelCtrl(std::int32_t uiID) {
    return dynamic_cast<TCtrl*>(TLUIMananger::SP().GetUICtrl(uiID));
}

// On screen: shown, with a view that is active where it hangs.
bool IsOpen(const TLUIBaseCtrl* ctrl) {
    const TLUIBaseView* view = ctrl ? ctrl->BaseView() : nullptr;
    return view && ctrl->IsShow() && view->gameObject().ActiveInHierarchy();
}

// An item by its id ("1001") or by its icon name ("Key"), from the item table.
std::optional<std::int32_t> ItemID(const std::string& word) {
    // A word counts as an id if the number takes up all of it: "1001" does, while "12a" stops at
    // the 'a' and is tried as an icon name. A number that is not in the table gives none and is
    // not tried as a name.
    std::int32_t id = 0;
    const char* end = word.data() + word.size();
    if (auto [ptr, ec] = std::from_chars(word.data(), end, id); ec == std::errc() && ptr == end)
        return BagItemVoCfgMgr::SP().Has(id) ? std::optional(id) : std::nullopt;
    // If several items share an icon name, the first in the table's iteration order is taken.
    for (const auto& [key, record] : BagItemVoCfgMgr::SP().ItemTable())
        if (record->IconUrl == word) return key;
    return std::nullopt;
}

CommandEntry ExpectBagCommand() {
    return {"expect bag ITEM COUNT",
            [](const ScriptCommand& c, std::string& problem) {
                int count = 0;
                if (c.words.size() != 4 || !ParseCount(c.words[3], count)) {
                    problem = "expects an item (id or name) and a count (0: not in the bag)";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& message) {
                const auto id = ItemID(c.words[2]);
                // An unknown item refuses the command even when the expected count is 0, so a
                // misspelt name cannot pass as an item missing from the bag.
                if (!id) {
                    message =
                        "'" + c.words[2] + "' names no item of " + std::string(BagItemVoCfgMgr::TableName);
                    return CommandOutcome::Refused;
                }
                int wanted = 0;
                ParseCount(c.words[3], wanted);
                const BagPanelCtrl* bag = PanelCtrl<BagPanelCtrl>(KHUIConfig::BagPanel);
                // With no bag controller the count is 0, so `expect bag Key 0` holds then.
                const int seen = bag ? bag->PileOf(*id) : 0;
                return Expectation(c, runner, seen == wanted, c.words[2] + " x" + c.words[3] + " in the bag",
                                   std::to_string(seen), message);
            }};
}

CommandEntry ExpectPanelCommand() {
    return {"expect panel NAME open|closed",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() != 4 || (c.words[3] != "open" && c.words[3] != "closed")) {
                    problem = "expects a panel name and open or closed";
                    return false;
                }
                // Looking the name up here lets the executor use the id without testing it again.
                if (!KHUIConfig::IdOf(c.words[2])) {
                    problem =
                        "'" + c.words[2] + "' is no panel (GameUI, BagPanel, BagItemPanel, TipPanel, ...)";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& message) {
                // A panel that has no controller counts as closed, because IsOpen accepts null.
                const bool open = IsOpen(TLUIMananger::SP().GetUICtrl(*KHUIConfig::IdOf(c.words[2])));
                const bool wanted = c.words[3] == "open";
                return Expectation(c, runner, open == wanted, c.words[2] + " " + c.words[3],
                                   open ? "open" : "closed", message);
            }};
}

CommandEntry ConfirmCommand() {
    return {"confirm", Words(1, 1), [](const ScriptCommand&, ScriptRunner&, std::string& problem) {
                BagItemPanelCtrl* closeUp = PanelCtrl<BagItemPanelCtrl>(KHUIConfig::BagItemPanel);
                // This also covers a null controller, so Confirm is called on an existing, visible
                // close-up.
                if (!IsOpen(closeUp)) {
                    problem = "no item close-up is open";
                    return CommandOutcome::Refused;
                }
                closeUp->Confirm();
                return CommandOutcome::Done;
            }};
}

} // namespace

void AddBagCommands(CommandTable& table) {
    table.emplace("expect bag", ExpectBagCommand());
    table.emplace("expect panel", ExpectPanelCommand());
    table.emplace("confirm", ConfirmCommand());
}

} // namespace app
