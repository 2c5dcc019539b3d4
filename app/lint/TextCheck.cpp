/*
 * Searches objects and tables for text dictionaries and checks each one language by language.
 * ScanObjects goes down the object tree and hands every component to TextChecker together with the
 * text rectangle of its object; TextChecker finds the dictionaries and looks for missing versions,
 * empty texts, missing glyphs and overflow. Table rows come without a rectangle, so overflow is
 * not checked for them. Font choice and measuring go through the shared FontLibrary, so the
 * findings depend on the fonts it holds.
 */
#include "app/lint/TextCheck.h"

#include "app/lint/LintContent.h"
#include "app/lint/LintReport.h"

#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace app {

namespace {

// Fixed-size text rectangles are measured at least this much smaller than they are: glyphs that
// touch the edge read as cut off.
constexpr float kFitSlack = 0.5f;

bool IsLanguageCode(const std::string& key) {
    return std::find(TextCheck::Languages.begin(), TextCheck::Languages.end(), key) !=
           TextCheck::Languages.end();
}

// An object whose members are all texts, under language codes, at least one of them known.
bool IsTextDictionary(const nlohmann::json& value) {
    // One member that is not a text makes the value an ordinary object, which Scan then searches
    // member by member: {"en": "Key", "size": 3} is no dictionary. A single known code is enough
    // otherwise, so that Dictionary can report the languages left out.
    if (!value.is_object() || value.empty()) return false;
    bool known = false;
    for (const auto& [key, text] : value.items()) {
        if (!text.is_string()) return false;
        known = known || IsLanguageCode(key);
    }
    return known;
}

// The next code point of UTF-8 text (0xFFFD for a broken sequence).
char32_t NextCodePoint(const std::string& text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the lead byte tell how many bytes follow: 0xC3 >> 5 is 0x6, so one follows.
    // A byte that fits no pattern, such as a stray continuation byte, gives -1.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // Also covers a sequence cut off by the end of the text. Stepping over one byte keeps the
    // caller's loop moving and lets decoding resume at the next byte.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. For C3 A9 the lead gives 0x03, and 0x03 << 6 | 0x29 is U+00E9.
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i)
        cp = (cp << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::string CodePointName(char32_t cp) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    return name;
}

// A UI text rectangle of fixed size and how its text is set, when the component has one.
struct TextBox {
    // While this is false, width and height mean nothing and the text is not measured.
    bool fixed = false;
    float width = 0, height = 0;
    engine::TextStyle style;
    bool wraps = true, truncates = true;
};

// RectTransform and Text fill separate members of the box, so their order among the components
// does not matter.
TextBox BoxOf(const nlohmann::json& object) {
    TextBox box;
    if (!object.contains("components") || !object["components"].is_array()) return box;
    for (const auto& c : object["components"]) {
        const std::string type = c.value("type", "");
        if (type == "RectTransform") {
            // Fields left out fall back to centred anchors and a size of 100 by 100, so a bare
            // RectTransform counts as a fixed box.
            const auto anchorMin = c.value("anchorMin", nlohmann::json::array({0.5, 0.5}));
            const auto anchorMax = c.value("anchorMax", nlohmann::json::array({0.5, 0.5}));
            const auto size = c.value("sizeDelta", nlohmann::json::array({100, 100}));
            // sizeDelta is taken as the size only where both anchors coincide; otherwise the box
            // stays unfixed.
            box.fixed = anchorMin == anchorMax && size.is_array() && size.size() == 2;
            if (box.fixed) {
                box.width = size[0].get<float>();
                box.height = size[1].get<float>();
            }
        } else if (type == "Text") {
            box.style.font = c.value("font", "");
            box.style.fontSize = c.value("fontSize", 24);
            box.style.lineSpacing = c.value("lineSpacing", 1.0f);
            // An overflow mode of 0, or none given, means the text wraps, and on the next line
            // that it is cut off at the bottom. Any other value lets it run past that edge.
            box.wraps = c.value("horizontalOverflow", 0) == 0;
            box.truncates = c.value("verticalOverflow", 0) == 0;
        }
    }
    return box;
}

class TextChecker {
public:
    explicit TextChecker(LintReport& report) : report_(report), fonts_(engine::FontLibrary::Instance()) {}

    void Dictionary(const std::string& file, const std::string& place, const nlohmann::json& texts,
                    const TextBox* box) {
        for (std::string_view language : TextCheck::Languages) {
            const std::string code(language);
            if (!texts.contains(code)) {
                report_.Error(file, place, "the text has no " + code + " version");
                continue;
            }
            // Cannot meet a value of another type: Scan passes on only what IsTextDictionary
            // accepted, and that requires every member to be a text.
            const std::string text = texts[code].get<std::string>();
            if (text.empty()) report_.Warning(file, place, "the " + code + " text is empty");
            // Without a box the default style decides which fonts are tried.
            Glyphs(file, place, code, text, box ? box->style : engine::TextStyle{});
            if (box && box->fixed && box->style.fontSize > 0) Fit(file, place, code, text, *box);
        }
    }

    // Texts found anywhere under `value`; `box` is the UI rectangle of the object when there is one.
    void Scan(const std::string& file, const std::string& place, const nlohmann::json& value,
              const TextBox* box) {
        if (IsTextDictionary(value)) {
            Dictionary(file, place, value, box);
        } else if (value.is_array()) {
            // Texts in a list are given no box: their glyphs are checked, with the default style,
            // but not their size.
            for (std::size_t i = 0; i < value.size(); ++i)
                Scan(file, place + "[" + std::to_string(i) + "]", value[i], nullptr);
        } else if (value.is_object()) {
            for (const auto& [key, member] : value.items())
                Scan(file, place + ": " + key, member, box);
        }
    }

private:
    void Glyphs(const std::string& file, const std::string& place, const std::string& code,
                const std::string& text, const engine::TextStyle& style) {
        // The vector is a member so that its storage is reused from text to text; clearing it
        // drops the previous text's runs, whose offsets belong to another string.
        runs_.clear();
        fonts_.SplitRuns(text, style, runs_);
        for (const auto& run : runs_)
            for (std::size_t at = run.begin; at < run.end;) {
                const char32_t cp = NextCodePoint(text, at);
                // Control characters, the space and the ideographic space U+3000 need no visible
                // glyph. A run without a font has nothing to ask.
                if (cp < 0x20 || cp == 0x20 || cp == 0x3000 || !run.font) continue;
                // Asks the face chosen for this run, not just any loaded one. A broken sequence
                // arrives here as U+FFFD and is looked up like any other character.
                if (!TTF_GlyphIsProvided32(run.font, static_cast<Uint32>(cp)))
                    report_.Error(file, place,
                                  "the " + code + " text has " + CodePointName(cp) +
                                      ", which no font the game draws with has");
            }
    }

    void Fit(const std::string& file, const std::string& place, const std::string& code,
             const std::string& text, const TextBox& box) {
        engine::TextStyle style = box.style;
        // Wrapping has to be set before measuring, since it turns excess width into extra lines
        // and so into height.
        style.wrap = box.wraps;
        style.width = box.width;
        const engine::Vec2 size = fonts_.PreferredSize(text, style);
        // Width matters only to a text that does not wrap, height only to one that is cut off. Up
        // to kFitSlack over the edge is accepted: in a width of 200, 200.5 passes and 200.6 is
        // reported.
        const bool tooWide = !box.wraps && size.x > box.width + kFitSlack;
        const bool tooTall = box.truncates && size.y > box.height + kFitSlack;
        if (!tooWide && !tooTall) return;
        char measured[96];
        std::snprintf(measured, sizeof measured, "%.0fx%.0f", static_cast<double>(size.x),
                      static_cast<double>(size.y));
        char room[96];
        std::snprintf(room, sizeof room, "%.0fx%.0f", static_cast<double>(box.width),
                      static_cast<double>(box.height));
        report_.Error(file, place,
                      "the " + code + " text \"" + text + "\" needs " + measured + " at size " +
                          std::to_string(style.fontSize) + " but its rectangle is " + room);
    }

    LintReport& report_;
    engine::FontLibrary& fonts_;
    std::vector<engine::FontLibrary::Run> runs_;
};

// Builds the path from the names on the way down, such as "Room/Door/Label", with "?" for an
// object without a name.
void ScanObjects(TextChecker& checker, const LintDocument& document, const nlohmann::json& object,
                 const std::string& parent) {
    if (!object.is_object()) return;
    const std::string path =
        parent.empty() ? object.value("name", "?") : parent + "/" + object.value("name", "?");
    // Made anew for each object, so a child is never measured against its parent's rectangle.
    const TextBox box = BoxOf(object);
    if (object.contains("components") && object["components"].is_array())
        for (const auto& c : object["components"])
            checker.Scan(document.name, "object '" + path + "': component '" + c.value("type", "?") + "'", c,
                         &box);
    if (object.contains("children") && object["children"].is_array())
        for (const auto& child : object["children"])
            ScanObjects(checker, document, child, path);
}

} // namespace

void TextCheck::Run(const LintContent& content, LintReport& report) {
    TextChecker checker(report);
    for (const LintDocument& document : content.Documents())
        if (document.json.contains("objects") && document.json["objects"].is_array())
            for (const auto& object : document.json["objects"])
                ScanObjects(checker, document, object, "");
    for (const char* name : {"AnswerCfg", "TipCfg", "LevelCfg", "AchievementCfg", "BagItemCfg"})
        if (const nlohmann::json* table = content.Table(name))
            for (std::size_t i = 0; i < table->size(); ++i)
                checker.Scan(LintContent::TableFile(name), "row " + std::to_string(i + 1), (*table)[i],
                             nullptr);
}

} // namespace app
