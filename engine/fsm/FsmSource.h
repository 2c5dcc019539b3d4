#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The members of one machine as the loader gathered them, from its component and from its machine
// file. They are held by reference, not copied: the documents they point into (the scene or template
// being built, the resource cache's parsed files) outlive the compile, which runs at the end of the
// same build. Copying them member by member was a tenth of a level's first load.
class FsmSource {
public:
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The member by that name; only for a key that Has.
    const nlohmann::json& operator[](std::string_view key) const { return *Find(key); }
    void Add(std::string key, const nlohmann::json& value) { members_.emplace_back(std::move(key), &value); }

    // The machine file's name ("Machines/x.json") when the members came from one, else empty.
    const std::string& File() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

private:
    const nlohmann::json* Find(std::string_view key) const {
        for (const auto& [name, value] : members_)
            if (name == key) return value;
        return nullptr;
    }

    std::vector<std::pair<std::string, const nlohmann::json*>> members_;
    std::string file_;
};

} // namespace engine
