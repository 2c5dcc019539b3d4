#pragma once

#include <map>
#include <string>

// The text of a multilingual row in `lang`, or its "en" text when it has none in that language.
// A row without an "en" text answers the empty string rather than failing.
inline const std::string& LangTextFor(const std::map<std::string, std::string>& texts, const std::string& lang) {
    static const std::string none;
    if (auto it = texts.find(lang); it != texts.end()) return it->second;
    if (auto it = texts.find("en"); it != texts.end()) return it->second;
    return none;
}
