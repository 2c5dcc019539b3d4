/*
 * Turns the device language into a text key and moves a state machine to a named state, whether or
 * not it has started.
 */
#include "framework/core/KHHelpUtils.h"

#include "engine/fsm/StateMachine.h"

std::string KHHelpUtils::SystemLanguage() {
    return LanguageCode(engine::Platform::GetSystemLanguage());
}

// Chinese with no script given counts as simplified; a language without a case, such as French,
// falls back to "en".
std::string KHHelpUtils::LanguageCode(engine::SystemLanguage language) {
    switch (language) {
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
        return "zh-cn";
    case engine::SystemLanguage::ChineseTraditional:
        return "zh-hk";
    case engine::SystemLanguage::Japanese:
        return "jp";
    case engine::SystemLanguage::Korean:
        return "ko";
    default:
        return "en";
    }
}

void KHHelpUtils::ChangeFSMState(engine::StateMachine* fsm, const std::string& stateName) {
    if (!fsm) return;
    if (fsm->Initialised()) fsm->SetState(stateName);
    else if (fsm->FindState(stateName)) fsm->SetStartState(stateName);
    else fsm->SetState(stateName); // logs the unknown state
}
