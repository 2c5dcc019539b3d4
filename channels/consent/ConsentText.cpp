/*
 * Finds a text by ID in a content table and writes it into the label beside it. Each lookup loads
 * and parses the whole table, picks the row, then the language. Problems with the table end in an
 * empty string and a warning, so the label goes blank instead of keeping its old text.
 */
#include "channels/consent/ConsentText.h"

#include "channels/consent/ConsentTextVo.h"

#include "framework/core/KHHelpUtils.h"
#include "framework/core/TabReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Text.h"

void ConsentText::OnEnable() {
    if (auto* label = gameObject().GetComponent<engine::Text>()) label->text = Lookup(ID);
}

// Read from the content each time: a handful of labels on one screen, and a new content folder
// (a test, a tool) is seen at once.
std::string ConsentText::Lookup(std::int32_t id) {
    const auto text = engine::Resources::LoadText(Table);
    TabReader<ConsentTextVo>::Rows rows;
    std::string error;
    // The missing table is tested first, since Read needs its text; `error` has a meaning just
    // when Read itself failed.
    if (!text || !TabReader<ConsentTextVo>::Read(*text, rows, error)) {
        engine::Log::Warning(std::string(Table) + ": " + (text ? error : "no such table"));
        return {};
    }
    const std::string lang = KHHelpUtils::SystemLanguage();
    for (const auto& row : rows) {
        // The first row with the ID decides; a later duplicate is not looked at.
        if (row->ID != id) continue;
        if (auto it = row->LangTxt.find(lang); it != row->LangTxt.end()) return it->second;
        if (auto it = row->LangTxt.find("en"); it != row->LangTxt.end()) return it->second;
        // The row exists but has neither the system language nor "en": the answer is empty,
        // without a warning.
        return {};
    }
    engine::Log::Warning(std::string(Table) + ": no text " + std::to_string(id));
    return {};
}

void ConsentText::Register() {
    engine::TypeBuilder<ConsentText>("ConsentText").Field("ID", &ConsentText::ID);
}
