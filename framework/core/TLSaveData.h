#pragma once

#include "framework/core/TLSingleton.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A save file that cannot be read, decrypted or written; the message names the file.
class TLSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Named text files in the persistent data folder, each encrypted under one key. Writes replace
// the file atomically, so a write that fails or is cut short leaves the previous file as it was.
class TLSaveData : public TLSingleton<TLSaveData> {
public:
    // The key's UTF-8 bytes, kept unfitted; fitting happens in every cipher call.
    void Init(std::string_view key);
    const std::vector<std::uint8_t>& Key() const { return m_bkey; }

    bool isExists(const std::string& name) const;
    // Throws TLSaveError when the file cannot be written; the old file is then untouched.
    void WriteData(const std::string& name, std::string_view data) const;
    // The empty string for a missing file. Throws TLSaveError when the file cannot be read or
    // does not decrypt under the key (damaged, or written with another key).
    std::string ReadData(const std::string& name) const;

    // Where a file of that name lives. Names are plain file names: a name with a folder part,
    // "." or ".." throws TLSaveError.
    static std::filesystem::path FilePath(const std::string& name);

private:
    friend class TLSingleton<TLSaveData>;
    TLSaveData() = default;

    std::vector<std::uint8_t> m_bkey;
};
