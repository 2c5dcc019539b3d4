/*
 * Enters the general-purpose action types in the registry under the names that files use.
 * Constructing a builder adds the type, and the chained calls then tie a file key to a member of
 * the action. Store does the same as Param and adds a check that the parameter, unless none, names
 * a variable. These actions can be found by name once Register has run.
 */
#include "engine/fsm/FsmGenericActions.h"

#include "engine/fsm/FsmActionBuilder.h"
#include "engine/fsm/actions/FsmCheckBool.h"
#include "engine/fsm/actions/FsmCompareNumber.h"
#include "engine/fsm/actions/FsmCompareString.h"
#include "engine/fsm/actions/FsmGetText.h"
#include "engine/fsm/actions/FsmInvoke.h"
#include "engine/fsm/actions/FsmKillTween.h"
#include "engine/fsm/actions/FsmLog.h"
#include "engine/fsm/actions/FsmNextFrame.h"
#include "engine/fsm/actions/FsmPickRandomInt.h"
#include "engine/fsm/actions/FsmPlayTween.h"
#include "engine/fsm/actions/FsmSend.h"
#include "engine/fsm/actions/FsmSetActive.h"
#include "engine/fsm/actions/FsmSetMachineState.h"
#include "engine/fsm/actions/FsmSetSprite.h"
#include "engine/fsm/actions/FsmSetText.h"
#include "engine/fsm/actions/FsmSetValue.h"
#include "engine/fsm/actions/FsmWaitSeconds.h"

namespace engine {

namespace {
// One template serves four value types, so a key changed here changes for SetInt, SetFloat,
// SetBool and SetString alike.
template <class T> void RegisterSetValue(const char* name) {
    using A = FsmSetValue<T>;
    FsmActionBuilder<A>(name)
        .Store("variable", &A::variable)
        .Param("value", &A::value)
        .Param("everyFrame", &A::everyFrame);
}

template <class T> void RegisterCompare(const char* name) {
    using A = FsmCompareNumber<T>;
    // The builder is kept in a variable because one more parameter may follow the chain. It points
    // at the registry's entry, so the later call still adds to the same type.
    FsmActionBuilder<A> b(name);
    b.Param("a", &A::a)
        .Param("b", &A::b)
        .Param("equal", &A::equal)
        .Param("less", &A::less)
        .Param("greater", &A::greater)
        .Param("everyFrame", &A::everyFrame);
    // Decided at compile time, so the integer version needs no tolerance member: CompareFloat has
    // the key "tolerance" and CompareInt does not.
    if constexpr (std::is_floating_point_v<T>) b.Param("tolerance", &A::tolerance);
}
} // namespace

// Running this again replaces the entries with fresh ones, so no parameter or check is doubled.
void FsmGenericActions::Register() {
    // Files see the quoted key, not the member. Renaming a member leaves existing files working,
    // while changing the string breaks those that use it.
    FsmActionBuilder<FsmWaitSeconds>("WaitSeconds")
        .Param("time", &FsmWaitSeconds::time)
        .Param("finishEvent", &FsmWaitSeconds::finishEvent)
        .Param("realTime", &FsmWaitSeconds::realTime);
    // The builder is a temporary that ends with the statement; the registry owns the entry it
    // filled.
    FsmActionBuilder<FsmNextFrame>("NextFrame").Param("sendEvent", &FsmNextFrame::sendEvent);
    FsmActionBuilder<FsmSetActive>("SetActive")
        .Param("gameObject", &FsmSetActive::gameObject)
        .Param("activate", &FsmSetActive::activate)
        .Param("resetOnExit", &FsmSetActive::resetOnExit);
    FsmActionBuilder<FsmSend>("Send")
        .Param("target", &FsmSend::target)
        .Param("sendEvent", &FsmSend::sendEvent)
        .Param("delay", &FsmSend::delay);
    // Lookup goes by name alone, so the value type is part of the name.
    RegisterSetValue<std::int32_t>("SetInt");
    RegisterSetValue<float>("SetFloat");
    RegisterSetValue<bool>("SetBool");
    RegisterSetValue<std::string>("SetString");
    RegisterCompare<std::int32_t>("CompareInt");
    RegisterCompare<float>("CompareFloat");
    FsmActionBuilder<FsmCheckBool>("CheckBool")
        .Param("value", &FsmCheckBool::value)
        .Param("isTrue", &FsmCheckBool::isTrue)
        .Param("isFalse", &FsmCheckBool::isFalse)
        .Param("everyFrame", &FsmCheckBool::everyFrame);
    // The variable check on storeResult runs after all parameters are read, so the order of keys
    // in a file does not matter.
    FsmActionBuilder<FsmCompareString>("CompareString")
        .Param("value", &FsmCompareString::value)
        .Param("compareTo", &FsmCompareString::compareTo)
        .Param("ignoreCase", &FsmCompareString::ignoreCase)
        .Param("equal", &FsmCompareString::equal)
        .Param("notEqual", &FsmCompareString::notEqual)
        .Store("storeResult", &FsmCompareString::storeResult)
        .Param("everyFrame", &FsmCompareString::everyFrame);
    FsmActionBuilder<FsmSetText>("SetText")
        .Param("gameObject", &FsmSetText::gameObject)
        .Param("text", &FsmSetText::text)
        .Param("everyFrame", &FsmSetText::everyFrame);
    // As a Store parameter, storeText accepts "$title" but fails on the plain literal "title".
    FsmActionBuilder<FsmGetText>("GetText")
        .Param("gameObject", &FsmGetText::gameObject)
        .Store("storeText", &FsmGetText::storeText)
        .Param("everyFrame", &FsmGetText::everyFrame);
    FsmActionBuilder<FsmSetSprite>("SetSprite")
        .Param("gameObject", &FsmSetSprite::gameObject)
        .Param("sprite", &FsmSetSprite::sprite);
    FsmActionBuilder<FsmPickRandomInt>("PickRandomInt")
        .Param("min", &FsmPickRandomInt::min)
        .Param("max", &FsmPickRandomInt::max)
        .Param("inclusiveMax", &FsmPickRandomInt::inclusiveMax)
        .Store("storeResult", &FsmPickRandomInt::storeResult);
    FsmActionBuilder<FsmInvoke>("Invoke")
        .Param("gameObject", &FsmInvoke::gameObject)
        .Param("component", &FsmInvoke::component)
        .Param("method", &FsmInvoke::method)
        .Param("argument", &FsmInvoke::argument);
    FsmActionBuilder<FsmPlayTween>("PlayTween").Param("id", &FsmPlayTween::id);
    FsmActionBuilder<FsmKillTween>("KillTween")
        .Param("id", &FsmKillTween::id)
        .Param("complete", &FsmKillTween::complete);
    FsmActionBuilder<FsmLog>("Log").Param("text", &FsmLog::text).Param("level", &FsmLog::level);
    // The reader is chosen from the member's type, so changing that type also changes which values
    // a file may give.
    FsmActionBuilder<FsmSetMachineState>("SetMachineState")
        .Param("machine", &FsmSetMachineState::machine)
        .Param("state", &FsmSetMachineState::state);
}

} // namespace engine
