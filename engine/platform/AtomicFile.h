#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Whole-file writes that never leave a half-written file: the bytes go to a temporary file
// beside the target, are flushed to disk, and the temporary is renamed over the target.
class AtomicFile {
public:
    // False (with `error` filled) when any step fails; the old file is then untouched. The
    // temporary file is named after the target and the writing process: "<file>.tmp-<pid>".
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::string* error = nullptr);
    // The whole file, or false (with `error` saying why) when it cannot be read or is not a
    // regular file: a folder reads as an error, not as an empty file.
    static bool Read(const std::filesystem::path& path, std::string& bytes, std::string* error = nullptr);
    // Deletes the temporaries of `path` whose writer is no longer running (a process killed
    // mid-write leaves one behind); a live process's write in progress is left alone. The count.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
    // At most the first `limit` bytes (a file's header), with the whole file's size; refuses
    // what Read refuses.
    static bool ReadPrefix(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                           std::uint64_t& fileSize, std::string* error = nullptr);

private:
    static bool ReadUpTo(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                         std::uint64_t& fileSize, std::string* error);
};

} // namespace engine
