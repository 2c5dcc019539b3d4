/*
 * Describes one answer page as a table row, with columns bound to members by TabFields and the
 * text picked per language by GetLang.
 */
#pragma once

#include "game/core/LangText.h"

#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TabField.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

// One page of a level's answer: a picture and a text in several languages.
struct AnswerVo : ITabItemWith1Key<std::int32_t> {
    // Several rows can share this key, since the pages of a level are grouped under it.
    std::int32_t LevelID = 0;
    std::string TipImg;
    std::map<std::string, std::string> LangTxt;

    std::int32_t GetKey1() const override { return LevelID; }
    const std::string& GetLang(const std::string& lang) const { return LangTextFor(LangTxt, lang); }

    static constexpr auto TabFields() {
        return std::to_array<TabField<AnswerVo>>(
            {{"LevelID", &AnswerVo::LevelID}, {"TipImg", &AnswerVo::TipImg}, {"LangTxt", &AnswerVo::LangTxt}});
    }
};
