/*
 * Turns UTF-8 text into measured lines and white-on-transparent textures, using a Latin face with
 * a CJK face as backup. BreakLines splits the text into lines, SplitRuns cuts a line into
 * stretches drawn with one face, and Rasterise draws those stretches side by side. Measuring and
 * drawing share these steps, so the reported sizes agree with the texture. Opened fonts are cached
 * by file and size, and runs_ is scratch space shared by measuring and drawing, so calls must not
 * overlap.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// One code point from UTF-8 at `i`, moving `i` past it; malformed bytes read as U+FFFD.
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The leading bits of the first byte tell how many bytes follow; -1 marks a byte that cannot
    // start a character, such as a stray continuation byte.
    const int extra = b0 < 0x80           ? 0
                      : (b0 >> 5) == 0x6  ? 1
                      : (b0 >> 4) == 0xE  ? 2
                      : (b0 >> 3) == 0x1E ? 3
                                          : -1;
    if (extra == 0) {
        ++i;
        return b0;
    }
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the first byte: 5, 4 or 3 of them for 1, 2 or 3 extra
    // bytes. E4 B8 AD starts with 4, becomes 0x138, then 0x4E2D.
    char32_t cp = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        // Only the first byte is skipped, so a valid character straight after a broken sequence is
        // still read.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Ideographs, kana, hangul and CJK punctuation: a line may break on either side of them.
bool IsCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t';
}

// Full-width marks that close a phrase or a bracket: a line never begins with one, so a mark that
// would overflow stays at the end of its line, past the width.
bool IsClosingPunctuation(char32_t cp) {
    static constexpr std::u32string_view kClosing = U"、。，．：；？！）］｝」』】〕〉》〗〙〛〞｡｣､";
    return kClosing.find(cp) != std::u32string_view::npos;
}

// ASCII marks that close a phrase: after an ideograph they behave as the full-width ones do (texts
// mixing scripts use them), while in Latin text they stay with their word as before.
bool IsAsciiClosingPunctuation(char32_t cp) {
    static constexpr std::u32string_view kClosing = U",.:;?!)]}";
    return kClosing.find(cp) != std::u32string_view::npos;
}

} // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // If SDL_ttf is already running it is used as it is, without a second start.
    ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ready_)
        Log::Error("Text cannot be drawn: SDL_ttf did not start (" + std::string(TTF_GetError()) + ")");
}

FontLibrary::~FontLibrary() = default;

TTF_Font* FontLibrary::Open(const std::string& file, int size) {
    const auto key = std::make_pair(file, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    TTF_Font* font = ready_ ? TTF_OpenFontIndex(file.c_str(), size, 0) : nullptr;
    // Failures are stored as null too, so a file that does not open is tried once per size. The
    // cache owns the font; callers only borrow the pointer.
    fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
    return font;
}

TTF_Font* FontLibrary::Face(std::string_view font, int size) {
    size = std::clamp(size, 1, 1000);
    std::string file = kLatinFace;
    if (!font.empty() && font != "DejaVuSans") {
        std::error_code ec;
        if (std::filesystem::is_regular_file(std::filesystem::path(std::string(font)), ec)) {
            // emplace reports an insertion only the first time, so each missing name is warned
            // about once, not at every draw.
            file = std::string(font);
        } else if (warnedFonts_.emplace(std::string(font), true).second) {
            Log::Warning("Font '" + std::string(font) + "' not found; using DejaVu Sans");
        }
    }
    TTF_Font* face = Open(file, size);
    // The file may exist and still not be a font that opens, so the built-in face gets a second
    // chance here.
    if (!face && file != kLatinFace) face = Open(kLatinFace, size);
    return face;
}

TTF_Font* FontLibrary::ChooseFace(TTF_Font* primary, TTF_Font* cjk, char32_t cp) const {
    if (!primary) return cjk;
    // The primary face wins whenever it has the glyph, so digits and Latin letters look the same
    // inside Chinese text.
    if (TTF_GlyphIsProvided32(primary, static_cast<Uint32>(cp)) || !cjk) return primary;
    // Neither face has it: the primary face draws its missing-glyph box.
    return TTF_GlyphIsProvided32(cjk, static_cast<Uint32>(cp)) ? cjk : primary;
}

void FontLibrary::SplitRuns(std::string_view text, const TextStyle& style, std::vector<Run>& out) {
    out.clear();
    TTF_Font* primary = Face(style.font, style.fontSize);
    TTF_Font* cjk = Open(kCjkFace, std::clamp(style.fontSize, 1, 1000));
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t begin = i;
        const char32_t cp = Decode(text, i);
        // A space stays with the run before it. Otherwise two ideographs with a space between them
        // could make three runs, switching to the primary face and back.
        TTF_Font* face = (IsSpace(cp) && !out.empty()) ? out.back().font : ChooseFace(primary, cjk, cp);
        if (!face) continue;
        if (!out.empty() && out.back().font == face && out.back().end == begin)
            out.back().end = i;
        else
            out.push_back({face, begin, i});
    }
}

int FontLibrary::RunWidth(std::string_view text, const TextStyle& style, std::size_t begin, std::size_t end) {
    // The runs' offsets count from the start of this substring, so begin is added back when
    // slicing the full text.
    SplitRuns(text.substr(begin, end - begin), style, runs_);
    int total = 0;
    for (const Run& run : runs_) {
        const std::string piece(text.substr(begin + run.begin, run.end - run.begin));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(run.font, piece.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

int FontLibrary::LineHeight(const TextStyle& style) {
    TTF_Font* primary = Face(style.font, style.fontSize);
    TTF_Font* cjk = Open(kCjkFace, std::clamp(style.fontSize, 1, 1000));
    int skip = 0;
    if (primary) skip = std::max(skip, TTF_FontLineSkip(primary));
    if (cjk) skip = std::max(skip, TTF_FontLineSkip(cjk));
    // The taller face sets the step for all lines, so spacing does not jump when a line gains an
    // ideograph. Adding 0.5 rounds to nearest: a skip of 33 at spacing 1.5 gives 50.
    return static_cast<int>(static_cast<float>(skip) * std::max(style.lineSpacing, 0.0f) + 0.5f);
}

// Fills lines greedily, measuring from the line's start after each character and going back to the
// last allowed break on overflow. Lines are byte ranges into text, so text has to outlive their
// use.
void FontLibrary::BreakLines(std::string_view text, const TextStyle& style, std::vector<Line>& out) {
    out.clear();
    const bool wrapping = style.wrap && style.width > 0;
    const float limit = wrapping ? style.width : std::numeric_limits<float>::max();
    auto finish = [&](std::size_t begin, std::size_t end) {
        // Trailing blanks are cut before measuring; otherwise they would push centred and
        // right-aligned lines to the left.
        std::size_t trimmed = end;
        while (trimmed > begin && (text[trimmed - 1] == ' ' || text[trimmed - 1] == '\t'))
            --trimmed;
        out.push_back({begin, trimmed, RunWidth(text, style, begin, trimmed)});
    };
    std::size_t lineStart = 0;
    std::size_t breakEnd = std::string_view::npos, breakNext = 0; // the last place the line may end
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            finish(lineStart, i);
            lineStart = ++i;
            // The remembered break belongs to the line just finished and must not end the next
            // one.
            breakEnd = std::string_view::npos;
            continue;
        }
        const std::size_t at = i;
        const char32_t cp = Decode(text, i);
        // The line may end right before this character only after an ideograph.
        const bool closesIdeograph = IsAsciiClosingPunctuation(cp) && breakEnd == at && at > lineStart;
        // Allows a break before an ideograph that follows Latin text. For a full-width closing
        // mark, the code at the end of the loop replaces this with a break after the mark.
        if (IsCjk(cp) && at > lineStart) breakEnd = at, breakNext = at;
        if (wrapping && !IsSpace(cp) && !IsClosingPunctuation(cp) && !closesIdeograph && at > lineStart &&
            static_cast<float>(RunWidth(text, style, lineStart, i)) > limit) {
            // If "ab cd" overflows at "d", the break is 2 and the next start 3: the line is "ab",
            // and reading resumes at "c". Without a break the word is cut before the current
            // character. Either way the new start lies beyond the old one, so the loop makes
            // progress even when a single character is too wide.
            const bool haveBreak = breakEnd != std::string_view::npos && breakEnd > lineStart;
            const std::size_t end = haveBreak ? breakEnd : at;
            const std::size_t next = haveBreak ? breakNext : at;
            finish(lineStart, end);
            lineStart = i = next;
            breakEnd = std::string_view::npos;
            continue;
        }
        // A space ends the line before itself and starts the next one after itself, so it appears
        // on neither. After an ideograph or its closing mark both positions are the same, which
        // also lets several ASCII marks in a row stay attached.
        if (IsSpace(cp))
            breakEnd = at, breakNext = i;
        else if (IsCjk(cp) || closesIdeograph)
            breakEnd = i, breakNext = i;
    }
    // Runs even when nothing is left, so text ending in a newline gets an empty last line that
    // counts towards the height.
    finish(lineStart, text.size());
}

Vec2 FontLibrary::PreferredSize(std::string_view text, const TextStyle& style) {
    if (text.empty()) return {0, 0};
    std::vector<Line> lines;
    BreakLines(text, style, lines);
    int width = 0;
    for (const Line& l : lines)
        width = std::max(width, l.width);
    return {static_cast<float>(width),
            static_cast<float>(LineHeight(style) * static_cast<int>(lines.size()))};
}

// At least as wide as the style's box, so alignment has room to work, and wider when a line
// overflows, as with a hanging mark.
SDL_Point FontLibrary::TextureExtent(const std::vector<Line>& lines, const TextStyle& style) {
    int width = static_cast<int>(style.width + 0.5f);
    for (const Line& l : lines)
        width = std::max(width, l.width);
    return {width, LineHeight(style) * static_cast<int>(lines.size())};
}

// Goes through the same line breaking and extent as Rasterise, so a layout can learn the texture's
// size without drawing it.
Vec2 FontLibrary::TextureSize(std::string_view text, const TextStyle& style) {
    if (text.empty() || !Face(style.font, style.fontSize)) return {0, 0};
    std::vector<Line> lines;
    BreakLines(text, style, lines);
    const SDL_Point extent = TextureExtent(lines, style);
    if (extent.x <= 0 || extent.y <= 0) return {0, 0};
    return {static_cast<float>(extent.x), static_cast<float>(extent.y)};
}

std::unique_ptr<Texture> FontLibrary::Rasterise(std::string_view text, const TextStyle& style) {
    if (text.empty() || !Face(style.font, style.fontSize)) return nullptr;
    std::vector<Line> lines;
    BreakLines(text, style, lines);
    const SDL_Point extent = TextureExtent(lines, style);
    const int width = extent.x, height = extent.y;
    const int lineHeight = LineHeight(style);
    if (width <= 0 || height <= 0) return nullptr;
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) return nullptr;
    SDL_FillRect(target.get(), nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));

    TTF_Font* cjk = Open(kCjkFace, std::clamp(style.fontSize, 1, 1000));
    TTF_Font* primary = Face(style.font, style.fontSize);
    // One ascent for all faces gives a line a single baseline: with ascents 30 and 26, the second
    // face's runs are drawn 4 pixels lower.
    const int ascent = std::max(primary ? TTF_FontAscent(primary) : 0, cjk ? TTF_FontAscent(cjk) : 0);
    const SDL_Color white{255, 255, 255, 255};
    int y = 0;
    for (const Line& line : lines) {
        // Column 0 starts at the left, 1 is centred, and anything else ends at the right. For a
        // 120-pixel line in 200 pixels, x is 0, 40 or 80.
        int x = style.Column() == 0 ? 0 : style.Column() == 1 ? (width - line.width) / 2 : width - line.width;
        // Refills the runs_ buffer that RunWidth also uses, so nothing in the loop below may
        // measure text.
        SplitRuns(text.substr(line.begin, line.end - line.begin), style, runs_);
        for (const Run& run : runs_) {
            const std::string piece(text.substr(line.begin + run.begin, run.end - run.begin));
            SurfacePtr glyphs(TTF_RenderUTF8_Blended(run.font, piece.c_str(), white));
            if (!glyphs) continue;
            // Runs never overlap, so copying keeps the glyph alpha exact.
            SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
            SDL_Rect at{x, y + ascent - TTF_FontAscent(run.font), glyphs->w, glyphs->h};
            SDL_BlitSurface(glyphs.get(), nullptr, target.get(), &at);
            x += glyphs->w;
        }
        y += lineHeight;
    }
    return Texture::FromSurface(std::move(target));
}

} // namespace engine
