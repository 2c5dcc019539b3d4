#pragma once

#include "engine/resources/Resources.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A content folder of its own for a fuzz target: each input is written where the game would find
// the file, so it goes through the same reading, depth check and parse as shipped content.
class FuzzContentFolder {
public:
    FuzzContentFolder()
        : m_Root(std::filesystem::temp_directory_path() / ("lockroom-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root);
        engine::Resources::SetRoot(m_Root);
    }
    ~FuzzContentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
    FuzzContentFolder(const FuzzContentFolder&) = delete;
    FuzzContentFolder& operator=(const FuzzContentFolder&) = delete;

    // Writes the input as the file of a resource path ("Scenes/Fuzz") and forgets what the last
    // input left in the cache.
    void Put(std::string_view resourcePath, const std::uint8_t* data, std::size_t size) {
        engine::Resources::ClearCache();
        const std::filesystem::path file = m_Root / (std::string(resourcePath) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::filesystem::path m_Root;
};
