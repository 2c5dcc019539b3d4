/*
 * Compares two strings on entry, and on every update while `everyFrame` keeps the action
 * unfinished.
 */
#include "engine/fsm/actions/FsmCompareString.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // Strings of different length never match. Bytes are taken as unsigned because tolower is
    // undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
} // namespace

void FsmCompareString::OnEnter() {
    Compare();
    if (!everyFrame.Value()) Finish();
}

void FsmCompareString::OnUpdate() {
    Compare();
}

void FsmCompareString::Compare() {
    const std::string& x = value.Value();
    const std::string& y = compareTo.Value();
    const bool same = ignoreCase.Value() ? SameIgnoringCase(x, y) : x == y;
    // Stored before the event is sent, so whatever reacts can read it.
    if (!storeResult.IsNone()) storeResult.Set(same);
    const FsmEvent& result = same ? equal : notEqual;
    if (!result.IsNone()) SendEvent(result.Name());
}

} // namespace engine
