/*
 * Matches the dropdown's option list in length to the authored one and rewrites each text in place
 * for the system language. Without a dropdown on the object nothing happens.
 */
#include "game/panels/KHLangOptions.h"

#include "game/core/LangText.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Dropdown.h"

void KHLangOptions::Apply() {
    auto* dropdown = gameObject().GetComponent<engine::Dropdown>();
    if (!dropdown) return;
    const std::string lang = KHHelpUtils::SystemLanguage();
    // Images and the chosen option stay; only the texts change language.
    dropdown->options.resize(m_Options.size());
    for (std::size_t i = 0; i < m_Options.size(); ++i)
        dropdown->options[i].text = LangTextFor(m_Options[i], lang);
    // Setting the current value again without notifying keeps a language change from counting as a
    // choice by the player.
    dropdown->SetValueWithoutNotify(dropdown->value);
}

void KHLangOptions::Register() {
    engine::TypeBuilder<KHLangOptions>("KHLangOptions").Field("m_Options", &KHLangOptions::m_Options);
}
