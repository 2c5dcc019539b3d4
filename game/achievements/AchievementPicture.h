#pragma once

#include <string_view>

namespace engine {
class Sprite;
} // namespace engine

struct AchievementVo;

// The picture an achievement table row names. An author who mistypes a row's Path hears of it in
// one line naming the table, the row's id and the path, instead of the engine's general one.
class AchievementPicture {
public:
    // The sprite at `path` (a PNG or an atlas entry), or null without a word when none is there.
    static engine::Sprite* Find(std::string_view path);
    // False when the row names a picture that is not there, with one warning per row and path in
    // a content folder; true when it is there or the row names none.
    static bool Check(const AchievementVo& record);

private:
    static bool Exists(std::string_view path);
};
