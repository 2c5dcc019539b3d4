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
    // Unreadable: the file is there but could not be read (permissions, a failing disk); its
    // bytes may be a good record. Damaged: its bytes are not a save under the key.
    enum class Kind { Unreadable, Damaged, Unwritable, BadName };

    TLSaveError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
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
    // The empty string for a missing file. Throws TLSaveError when the file cannot be read
    // (Unreadable) or does not decrypt under the key (Damaged, or written with another key).
    std::string ReadData(const std::string& name) const;
    // Removes the temporary files a write cut short (a kill between creating and renaming)
    // left beside the file of that name; the count removed.
    int RemoveStaleTemporaries(const std::string& name) const;

    // Where a file of that name lives. Names are plain file names: a name with a folder part,
    // "." or ".." throws TLSaveError.
    static std::filesystem::path FilePath(const std::string& name);

private:
    friend class TLSingleton<TLSaveData>;
    TLSaveData() = default;

    std::vector<std::uint8_t> m_bkey;
};
