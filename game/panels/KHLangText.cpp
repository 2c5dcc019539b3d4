/*
 * Picks one entry of m_Texts by the system language and writes it to the Text on the same object;
 * an object without one is left alone.
 */
#include "game/panels/KHLangText.h"

#include "game/core/LangText.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Text.h"

void KHLangText::Apply() {
    if (auto* label = gameObject().GetComponent<engine::Text>())
        label->SetText(LangTextFor(m_Texts, KHHelpUtils::SystemLanguage()));
}

void KHLangText::Register() {
    engine::TypeBuilder<KHLangText>("KHLangText").Field("m_Texts", &KHLangText::m_Texts);
}
