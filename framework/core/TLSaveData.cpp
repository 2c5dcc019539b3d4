/*
 * Stores text under plain names in the persistent data folder. Writing encrypts, converts the
 * cipher to text and replaces the file atomically; reading loads the bytes and decrypts them. Both
 * use the key that Init stored, so Init comes before either. A missing file reads as an empty
 * string, while the other failures checked here throw TLSaveError with a kind.
 */
#include "framework/core/TLSaveData.h"

#include "framework/core/TLEncrypt.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include <system_error>

namespace {

// Both separators are refused on every platform: "a/b" and "a\b" fail, while "a..b" passes because
// only the whole names "." and ".." are special.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

void TLSaveData::Init(std::string_view key) {
    const auto bytes = TLEncrypt::AsBytes(key);
    m_bkey.assign(bytes.begin(), bytes.end());
}

std::filesystem::path TLSaveData::FilePath(const std::string& name) {
    if (!IsPlainFileName(name))
        throw TLSaveError(TLSaveError::Kind::BadName,
                          "save file name '" + name + "' is not a plain file name");
    return engine::Platform::PersistentDataPath() / name;
}

bool TLSaveData::isExists(const std::string& name) const {
    std::error_code ec;
    // With the error code, a failed query gives false instead of throwing; a bad name still throws
    // from FilePath.
    return std::filesystem::is_regular_file(FilePath(name), ec);
}

void TLSaveData::WriteData(const std::string& name, std::string_view data) const {
    const auto path = FilePath(name);
    const auto cipher = TLEncrypt::Encrypt(data, m_bkey);
    std::string error;
    if (!engine::AtomicFile::Write(path, TLEncrypt::ToText(cipher), &error))
        throw TLSaveError(TLSaveError::Kind::Unwritable, "cannot save " + path.string() + ": " + error);
}

int TLSaveData::RemoveStaleTemporaries(const std::string& name) const {
    return engine::AtomicFile::RemoveStaleTemporaries(FilePath(name));
}

std::string TLSaveData::ReadData(const std::string& name) const {
    const auto path = FilePath(name);
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Tested before the regular-file check, so only absence gives an empty string; a folder or a
    // failed status query throws Unreadable.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (!std::filesystem::is_regular_file(status))
        throw TLSaveError(TLSaveError::Kind::Unreadable, path.string() + " is not a readable file");
    std::string bytes, error;
    if (!engine::AtomicFile::Read(path, bytes, &error))
        throw TLSaveError(TLSaveError::Kind::Unreadable, error);
    auto text = TLEncrypt::DecryptToString(TLEncrypt::AsBytes(bytes), m_bkey);
    if (!text)
        throw TLSaveError(TLSaveError::Kind::Damaged,
                          path.string() +
                              " does not decrypt with the save key (damaged, or written with another key)");
    return std::move(*text);
}
