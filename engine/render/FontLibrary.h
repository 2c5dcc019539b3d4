#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Texture;

// The text service: font faces by name and size, the face for each run of text chosen by glyph
// coverage (Latin first, then CJK), measuring, wrapping and rasterising into a texture of white
// glyphs that draws in any colour. One instance serves the whole run.
class FontLibrary {
public:
    static constexpr const char* kLatinFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kCjkFace = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static FontLibrary& Instance();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // A run of text drawn with one face: byte range [begin, end) of the source.
    struct Run {
        TTF_Font* font;
        std::size_t begin, end;
    };
    struct Line {
        std::size_t begin, end; // byte range, trailing break spaces excluded
        int width = 0;
    };

    // The width and height the text wants, wrapped to style.width when style.wrap is set.
    Vec2 PreferredSize(std::string_view text, const TextStyle& style);
    // White glyphs on transparent pixels; lines aligned within style.width when it is wider.
    // Null for empty text or when no face opens.
    std::unique_ptr<Texture> Rasterise(std::string_view text, const TextStyle& style);
    // The size Rasterise's texture has, found by measuring only; {0, 0} when it gives none.
    Vec2 TextureSize(std::string_view text, const TextStyle& style);

    // Exposed for tests: the runs and lines the text breaks into.
    void SplitRuns(std::string_view text, const TextStyle& style, std::vector<Run>& out);
    void BreakLines(std::string_view text, const TextStyle& style, std::vector<Line>& out);
    int LineHeight(const TextStyle& style);
    // The face for a style's font name; a missing font warns once and gives the default face.
    TTF_Font* Face(std::string_view font, int size);

private:
    FontLibrary();
    TTF_Font* Open(const std::string& file, int size);
    TTF_Font* ChooseFace(TTF_Font* primary, TTF_Font* cjk, char32_t codepoint) const;
    int RunWidth(std::string_view text, const TextStyle& style, std::size_t begin, std::size_t end);
    // Lines at least as wide as the style's box, one line height each.
    SDL_Point TextureExtent(const std::vector<Line>& lines, const TextStyle& style);

    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::map<std::string, bool, std::less<>> warnedFonts_;
    std::vector<Run> runs_;
    bool ready_ = false;
};

} // namespace engine
