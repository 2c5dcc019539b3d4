/*
 * Replaces files through a temporary that is synced and renamed, reads regular files whole or in
 * part, and clears temporaries left by dead writers. Write and RemoveStaleTemporaries share one
 * naming scheme: TemporaryOf puts the process id into the name and WriterOf parses it back, so the
 * two must change together. Both read methods go through ReadUpTo. Errors are reported through
 * errno, which is therefore saved around each cleanup call that could overwrite it.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

namespace {

// Reads errno, so it must run before another system call can change it. Returning false lets
// callers report and leave in one statement.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// A write may accept only part of the bytes, so the loop drops what was taken and goes on with the
// rest. An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The rename itself is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder. Failure is
    // ignored here, as the new file is already in place.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

namespace {

constexpr std::string_view kTemporaryMarker = ".tmp-";

// Staying in the target's folder keeps both names on one file system, which rename requires.
std::filesystem::path TemporaryOf(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += std::string(kTemporaryMarker) + std::to_string(::getpid());
    return temp;
}

// The writer's process id when `name` is one of `target`'s temporaries.
std::optional<pid_t> WriterOf(const std::string& name, const std::string& target) {
    const std::string prefix = target + std::string(kTemporaryMarker);
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    pid_t pid = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, pid);
    // The whole rest of the name must be a positive number: for target "a.txt", "a.txt.tmp-412"
    // gives 412 while "a.txt.tmp-412x" gives nothing. Zero and negative ids must not reach kill,
    // where they address groups of processes.
    if (ec != std::errc() || end != last || pid <= 0) return std::nullopt;
    return pid;
}

// This process writes one file at a time, so a temporary bearing its own id is a stale one
// from an earlier process that had the same id.
bool WriterIsRunning(pid_t pid) {
    if (pid == ::getpid()) return false;
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // does, but belongs to someone else.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

int AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const std::string target = path.filename().string();
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto writer = WriterOf(name, target);
        if (!writer || WriterIsRunning(*writer)) continue;
        // Kept apart from `ec`, so that one file that cannot be deleted does not end the scan.
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) ++removed;
    }
    return removed;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    const std::filesystem::path temp = TemporaryOf(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temp.string());
    // The data must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete contents.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // close and unlink may change errno, and the message should name the failed write or sync.
    const int savedErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        errno = savedErrno;
        return Fail(error, "cannot write " + temp.string());
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        errno = renameErrno;
        return Fail(error, "cannot replace " + path.string());
    }
    SyncFolder(path.parent_path());
    return true;
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& bytes, std::string* error) {
    std::uint64_t size = 0;
    return ReadUpTo(path, std::numeric_limits<std::size_t>::max(), bytes, size, error);
}

bool AtomicFile::ReadPrefix(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                            std::uint64_t& fileSize, std::string* error) {
    return ReadUpTo(path, limit, bytes, fileSize, error);
}

bool AtomicFile::ReadUpTo(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                          std::uint64_t& fileSize, std::string* error) {
    // Non-blocking, so that a named pipe in the file's place is refused rather than waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return Fail(error, "cannot open " + path.string());
    struct stat info {};
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        // A successful fstat sets no errno, so one is picked for the message: a folder gives
        // EISDIR, other kinds such as a pipe give EINVAL.
        const int reason = !known ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = reason;
        return Fail(error, "cannot read " + path.string());
    }
    fileSize = static_cast<std::uint64_t>(info.st_size);
    // One byte to spare, so that the read which finds the end needs no larger buffer.
    const std::size_t expected = static_cast<std::size_t>(info.st_size);
    // A 10-byte file read without a limit gets 11 bytes: the first read can fill 10 and the next
    // returns 0 in the spare one. With a limit of 4 the buffer is 4 bytes and the loop ends once
    // it is full.
    std::string buffer(expected < limit ? expected + 1 : limit, '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        if (filled == buffer.size()) buffer.resize(std::min(limit, buffer.size() + 4096)); // the file grew
        const ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int savedErrno = errno;
            ::close(fd);
            errno = savedErrno;
            return Fail(error, "cannot read " + path.string());
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    // Cuts off the spare byte, and the rest when the file shrank after fstat. `bytes` is assigned
    // only on success, so a failed read leaves the caller's string as it was.
    buffer.resize(filled);
    bytes = std::move(buffer);
    return true;
}

} // namespace engine
