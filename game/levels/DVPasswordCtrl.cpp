/*
 * Keeps the typed code in word and mirrors it to a text display. Typing and rubbing out both end
 * in ShowWord, which cuts the code to its limit and writes it out; ResetDisplay bypasses it,
 * emptying the code but showing a placeholder.
 */
#include "game/levels/DVPasswordCtrl.h"

#include "engine/resources/TypeBuilder.h"

#include <cstddef>

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits tell: 0xA9 & 0xC0 is 0x80.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The text without its last code point.
std::string WithoutLast(const std::string& text) {
    std::size_t end = text.size();
    // Steps back to the lead byte, which substr then drops too: for the bytes C3 A9, end goes from
    // 2 to 1 and the result is empty.
    while (end > 0 && IsContinuation(text[end - 1]))
        --end;
    return text.substr(0, end > 0 ? end - 1 : 0);
}

// The last `count` code points of the text.
std::string LastCodePoints(const std::string& text, std::size_t count) {
    std::size_t start = text.size();
    for (std::size_t kept = 0; start > 0 && kept < count;) {
        --start;
        if (!IsContinuation(text[start])) ++kept;
    }
    return text.substr(start);
}

std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (char c : text)
        count += IsContinuation(c) ? 0 : 1;
    return count;
}

} // namespace

void DVPasswordCtrl::AddWord(std::string str) {
    word += str;
    ShowWord();
}

void DVPasswordCtrl::BackspaceWord() {
    // After a reset the display holds "0" while word is empty; the check keeps that placeholder
    // from being taken as code.
    if (!word.empty()) {
        engine::TextRenderer* display = DisplayText.Get();
        word = WithoutLast(display ? display->text : word);
    }
    ShowWord();
}

void DVPasswordCtrl::ShowWord() {
    const std::size_t limit = MaxLength > 0 ? static_cast<std::size_t>(MaxLength) : 0;
    // The cut is stored, not just shown: with a limit of 4, "1234" plus "5" leaves "2345", and
    // rubbing out does not bring the "1" back.
    if (CodePoints(word) > limit) word = LastCodePoints(word, limit);
    if (engine::TextRenderer* display = DisplayText.Get()) display->text = word;
}

void DVPasswordCtrl::ResetDisplay() {
    word.clear();
    if (engine::TextRenderer* display = DisplayText.Get()) display->text = ResetText;
}

void DVPasswordCtrl::Register() {
    engine::TypeBuilder<DVPasswordCtrl>("DVPasswordCtrl")
        .Field("DisplayText", &DVPasswordCtrl::DisplayText)
        .Field("MaxLength", &DVPasswordCtrl::MaxLength)
        .Field("word", &DVPasswordCtrl::word)
        .Method("AddWord", &DVPasswordCtrl::AddWord)
        .Method("BackspaceWord", &DVPasswordCtrl::BackspaceWord)
        .Method("ShowWord", &DVPasswordCtrl::ShowWord)
        .Method("ResetDisplay", &DVPasswordCtrl::ResetDisplay);
}
