#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// An event tag turned into a small number once, so that raising it by this costs no hashing or
// comparing of its text. Numbers belong to the process: the same text always gets the same one,
// on whatever bus it is raised, so code may keep a tag in a static for the run's life.
class TLEventTag {
public:
    explicit TLEventTag(std::string_view tag);

    std::uint32_t Id() const { return id_; }
    const std::string& Text() const { return *text_; }

private:
    std::uint32_t id_;
    const std::string* text_; // the table's, which keeps every tag for the run
};
