#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr size_t TokenLength = 16;

std::atomic<bool>& FullDisk() {
    static std::atomic<bool> on{false};
    return on;
}

int ProcessId() {
#if defined(_WIN32)
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

// Sixteen hex digits no other writer, in this process or another, is likely to draw.
std::string Token() {
    static std::atomic<uint64_t> counter{0};
    thread_local std::mt19937_64 generator([] {
        std::random_device device;
        uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
        seed ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return seed ^ (static_cast<uint64_t>(ProcessId()) << 20);
    }());
    uint64_t value = generator() ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
    static constexpr char digits[] = "0123456789abcdef";
    std::string token(TokenLength, '0');
    for (size_t i = 0; i < TokenLength; ++i, value >>= 4) token[i] = digits[value & 0xF];
    return token;
}

fs::path FolderOf(const fs::path& path) {
    fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

#if defined(_WIN32)

// Without advisory locks a temporary file counts as abandoned once nobody has touched it for a while.
void RemoveAbandoned(const fs::path& path) {
    std::error_code ec;
    const std::string fileName = path.filename().string();
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        if (!AtomicFile::IsTemporaryFileOf(it->path().filename().string(), fileName)) continue;
        std::error_code timeError;
        auto written = fs::last_write_time(it->path(), timeError);
        if (!timeError && now - written > std::chrono::minutes(10)) fs::remove(it->path(), timeError);
    }
}

#else

// A writer holds an exclusive lock on its temporary file until the file is renamed into place, and the
// system drops the lock when the writer dies, so a temporary file whose lock can be taken is abandoned.
void RemoveAbandoned(const fs::path& path) {
    std::error_code ec;
    const std::string fileName = path.filename().string();
    for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path candidate = it->path();
        if (!AtomicFile::IsTemporaryFileOf(candidate.filename().string(), fileName)) continue;
        int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat held {};
        struct stat named {};
        // The name must still be the file locked: a writer may have renamed it meanwhile.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
            ::lstat(candidate.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            ::unlink(candidate.c_str());
        ::close(fd);
    }
}

#endif

std::string Reason(int error) { return std::strerror(error); }

} // namespace

bool AtomicFile::IsTemporaryFileOf(std::string_view name, std::string_view fileName) {
    if (fileName.empty() || name.size() != fileName.size() + 1 + TokenLength + TemporarySuffix.size()) return false;
    if (name.substr(0, fileName.size()) != fileName || name[fileName.size()] != '.' ||
        name.substr(name.size() - TemporarySuffix.size()) != TemporarySuffix)
        return false;
    for (char c : name.substr(fileName.size() + 1, TokenLength))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void AtomicFile::SimulateFullDisk(bool on) { FullDisk() = on; }

bool AtomicFile::Write(const std::string& path, std::string_view text, std::string& error) {
    return Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

#if defined(_WIN32)

bool AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    RemoveAbandoned(path);
    std::string temp;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 8 && !file; ++attempt) {
        temp = path + "." + Token() + std::string(TemporarySuffix);
        file = std::fopen(temp.c_str(), "wbx");
    }
    if (!file) {
        error = "cannot create " + temp + ": " + Reason(errno);
        return false;
    }
    bool written = !FullDisk() && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size());
    int writeErrno = FullDisk() ? ENOSPC : errno;
    bool flushed = written && std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
    bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (!written || !flushed || !closed) {
        error = "cannot write " + temp + ": " + Reason(!written ? writeErrno : errno);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, path, ec);
    if (ec) {
        error = "cannot replace " + path + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

#else

bool AtomicFile::Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    RemoveAbandoned(path);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = path + "." + Token() + std::string(TemporarySuffix);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = "cannot create " + temp + ": " + Reason(errno);
            return false;
        }
        // Another writer's clean-up may have taken the file for abandoned before the lock was ours.
        struct stat held {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &held) != 0 || held.st_nlink == 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        error = "cannot create a temporary file for " + path;
        return false;
    }
    auto fail = [&](const std::string& what, int why) {
        error = what + ": " + Reason(why);
        ::unlink(temp.c_str());
        ::close(fd);
        return false;
    };
    if (FullDisk()) return fail("cannot write " + temp, ENOSPC);
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write " + temp, n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
    // The data and the size must be on the disk before the rename; the file's times need not be.
#if defined(__linux__)
    if (::fdatasync(fd) != 0) return fail("cannot write " + temp, errno);
#else
    if (::fsync(fd) != 0) return fail("cannot write " + temp, errno);
#endif
    // Renamed while still locked, so no clean-up can take it in between.
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path, errno);
    ::close(fd);
    // The rename itself reaches the disk with the folder.
    int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

#endif

} // namespace Platform
