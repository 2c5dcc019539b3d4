/*
 * Two script commands that deal with the dialogs kept by the desktop dialog back end: `dialog`
 * answers the newest open one, and `expect dialog` searches the text of those that are open. An
 * entry carries its usage text, a check of the words and the action. Both actions look the back
 * end up again when they run, so a missing dialog manager or a back end of another class reads as
 * no dialog being open.
 */
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "sdk/TLDesktopDialogBackend.h"
#include "sdk/TLDialogManager.h"

#include <algorithm>
#include <memory>

namespace app {

namespace {

// Scripts answer the desktop stand-in's dialogs; another back end has nothing a script can press.
std::shared_ptr<TLDesktopDialogBackend> DesktopDialogs() {
    // A missing manager and a back end of another class both come out as null, so the callers need
    // a single test.
    TLDialogManager* manager = TLDialogManager::Existing();
    return manager ? std::dynamic_pointer_cast<TLDesktopDialogBackend>(manager->SharedBackend()) : nullptr;
}

std::string Describe(const TLDesktopDialogBackend::OpenDialog& dialog) {
    return "\"" + dialog.title + "\" / \"" + dialog.msg + "\"";
}

bool Offers(const TLDesktopDialogBackend::OpenDialog& dialog, bool submit) {
    return std::any_of(dialog.choices.begin(), dialog.choices.end(),
                       [submit](const TLDesktopDialogBackend::Choice& c) { return c.submits == submit; });
}

CommandEntry DialogCommand() {
    return {"dialog submit|cancel",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() != 2 || (c.words[1] != "submit" && c.words[1] != "cancel")) {
                    problem = "expects submit or cancel";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner&, std::string& problem) {
                const auto dialogs = DesktopDialogs();
                // `dialogs` is held as a shared pointer for the whole action, so the back end
                // stays alive while `newest`, a plain pointer, is in use.
                const TLDesktopDialogBackend::OpenDialog* newest = dialogs ? dialogs->Newest() : nullptr;
                if (!newest) {
                    problem = "no dialog is open";
                    return CommandOutcome::Refused;
                }
                const bool submit = c.words[1] == "submit";
                // Cancelling is always possible (the back key); confirming needs a confirming button.
                if (submit && !Offers(*newest, true)) {
                    problem = "the dialog " + Describe(*newest) + " has no confirming button";
                    return CommandOutcome::Refused;
                }
                dialogs->Answer(newest->id, submit);
                return CommandOutcome::Done;
            }};
}

CommandEntry ExpectDialogCommand() {
    return {"expect dialog TEXT", Words(3, 1000),
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                const std::string wanted = c.Rest(2);
                const auto dialogs = DesktopDialogs();
                bool held = false;
                std::string seen;
                if (dialogs)
                    for (const auto& dialog : dialogs->OpenDialogs()) {
                        // The text may be a part of the title or of the message, with case as
                        // written, but cannot run from one into the other. The loop goes on after
                        // a match because `seen` has to list the open dialogs for the failure
                        // message.
                        if (dialog.title.find(wanted) != std::string::npos ||
                            dialog.msg.find(wanted) != std::string::npos)
                            held = true;
                        seen += (seen.empty() ? "" : ", ") + Describe(dialog);
                    }
                return Expectation(c, runner, held, "an open dialog showing \"" + wanted + "\"",
                                   seen.empty() ? "no open dialog" : seen, failure);
            }};
}

} // namespace

void AddDialogCommands(CommandTable& table) {
    table.emplace("dialog", DialogCommand());
    table.emplace("expect dialog", ExpectDialogCommand());
}

} // namespace app
