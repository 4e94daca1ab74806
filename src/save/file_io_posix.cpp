// The file layer's operating-system calls on POSIX systems; file_io_windows.cpp
// is their twin on Windows.
#ifndef _WIN32
#include "save/file_io.h"
#include "save/page_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tevrin {
namespace {

FileError systemError(int code, const std::filesystem::path& path) {
    FileErrorKind kind = FileErrorKind::SystemError;
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        kind = FileErrorKind::NotFound;
        break;
    case EACCES:
    case EPERM:
        kind = FileErrorKind::PermissionDenied;
        break;
    case EISDIR:
        kind = FileErrorKind::IsFolder;
        break;
    case ENOSPC:
    case EDQUOT:
        kind = FileErrorKind::DiskFull;
        break;
    case EROFS:
        kind = FileErrorKind::ReadOnlyDisk;
        break;
    case EEXIST:
        kind = FileErrorKind::AlreadyExists;
        break;
    case ELOOP:
        kind = FileErrorKind::LinkLoop;
        break;
    case EFBIG:
        kind = FileErrorKind::TooLarge;
        break;
    default:
        break;
    }
    return {kind, path, std::strerror(code)};
}

Failure<FileError> ioFailure(int code, const std::filesystem::path& path) {
    return {systemError(code, path)};
}

Failure<FileError> ioFailure(FileErrorKind kind, const std::filesystem::path& path) {
    return {{kind, path, {}}};
}

// Closes the descriptor when the scope ends, whatever path leaves it.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now and reports whether the close itself succeeded.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a write lands in: the target of a link, else the name itself.
Result<std::filesystem::path> writtenFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return ioFailure(errno, path);
    return std::filesystem::path(resolved);
}

// A refusal for an existing file that must not be replaced; ok otherwise.
FileResult replaceable(const std::filesystem::path& path, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return ioFailure(FileErrorKind::IsFolder, path);
    if (!S_ISREG(info.st_mode)) return ioFailure(FileErrorKind::NotRegularFile, path);
    if (info.st_nlink > 1) return ioFailure(FileErrorKind::HardLinked, path);
    // Root may write anything, but a file without any write bit was made read-only on purpose.
    if ((info.st_mode & 0222) == 0) return ioFailure(FileErrorKind::ReadOnlyFile, path);
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES) return ioFailure(FileErrorKind::ReadOnlyFile, path);
        if (errno == EROFS) return ioFailure(errno, path);
    }
    return {};
}

// Permission bits and owner for the new file.
struct Ownership {
    mode_t mode = 0644;
    uid_t owner = static_cast<uid_t>(-1);
    gid_t group = static_cast<gid_t>(-1);
};

Ownership ownershipOf(const struct stat& info) {
    return {static_cast<mode_t>(info.st_mode & 07777), info.st_uid, info.st_gid};
}

FileResult syncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return ioFailure(errno, folder);
    if (::fsync(dir.get()) != 0 && errno != EINVAL) return ioFailure(errno, file);
    return {};
}

// A file written in full, told to the page that holds the program in a browser
// (which keeps it and offers it for download); nothing elsewhere.
template <class R>
R announced(R result, [[maybe_unused]] const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
    if (result.ok()) announceWrittenFile(file);
#endif
    return result;
}

} // namespace

Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    auto fail = [](FileError reason) { return failure(std::move(reason)); };
    // Non-blocking, so that opening a pipe without a writer returns at once.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) return fail(systemError(errno, path));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return fail(systemError(errno, path));
    if (S_ISDIR(info.st_mode)) return fail({FileErrorKind::IsFolder, path, {}});
    if (!S_ISREG(info.st_mode)) return fail({FileErrorKind::NotRegularFile, path, {}});
    if (static_cast<std::uintmax_t>(info.st_size) > limit) return fail({FileErrorKind::TooLarge, path, {}});

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // The file may have grown since fstat: read on, within the bound.
            if (bytes.size() > limit) return fail({FileErrorKind::TooLarge, path, {}});
            bytes.resize(std::min(limit + 1, bytes.size() + 65536));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(systemError(errno, path));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done > limit) return fail({FileErrorKind::TooLarge, path, {}});
    bytes.resize(done);
    return bytes;
}

FileResult checkReplaceable(const std::filesystem::path& path) {
    const auto target = writtenFile(path);
    if (!target.ok()) return failure(target.error());
    struct stat info {};
    if (::stat(target->c_str(), &info) != 0) return errno == ENOENT ? FileResult{} : ioFailure(errno, path);
    const FileResult result = replaceable(*target, info);
    if (!result.ok()) return failure(FileError{result.error().kind, path, result.error().systemReason});
    return {};
}

WriteResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                const std::filesystem::path& likeFile, LinkWrite links,
                                const std::vector<std::uint8_t>* onDisk) {
    // A link that is replaced is no file of the user's: the new file is made as if none were there.
    const bool replacesLink = links == LinkWrite::ReplaceLink && entryType(path) == EntryType::Link;
    const auto resolved = replacesLink ? Result(path) : writtenFile(path);
    if (!resolved.ok()) return failure(resolved.error());
    const std::filesystem::path& target = *resolved;

    Ownership wanted;
    struct stat info {};
    const int found = replacesLink ? ENOENT : (::stat(target.c_str(), &info) == 0 ? 0 : errno);
    if (found == 0) {
        if (const FileResult result = replaceable(target, info); !result.ok())
            return failure(FileError{result.error().kind, path, result.error().systemReason});
        wanted = ownershipOf(info);
    } else if (found != ENOENT) {
        return ioFailure(found, path);
    } else if (!likeFile.empty() && ::stat(likeFile.c_str(), &info) == 0) {
        wanted = ownershipOf(info);
    }

    std::string temp = target.string() + std::string(kTemporaryMarker) + "XXXXXX";
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    // The file may be writable, but nothing new may be made beside it.
    if (fd.get() < 0) return errno == EACCES ? ioFailure(FileErrorKind::ReadOnlyFolder, path) : ioFailure(errno, path);

    int error = 0;
    auto fails = [&](bool ok) {
        if (!ok && error == 0) error = errno != 0 ? errno : EIO;
        return !ok;
    };
    errno = 0;
    if (!fails(::fchmod(fd.get(), wanted.mode) == 0)) {
        // Another owner is kept where the system allows it (running as root).
        struct stat created {};
        const bool sameOwner = ::fstat(fd.get(), &created) == 0 &&
                               (wanted.owner == static_cast<uid_t>(-1) || created.st_uid == wanted.owner) &&
                               (wanted.group == static_cast<gid_t>(-1) || created.st_gid == wanted.group);
        if (!sameOwner && ::fchown(fd.get(), wanted.owner, wanted.group) != 0 && ::geteuid() == 0) fails(false);
    }
    if (error == 0 && !fails(writeAll(fd.get(), bytes))) fails(::fsync(fd.get()) == 0);
    if (!fd.close()) fails(false);
    // Another program's write since `onDisk` was read is never replaced (the
    // flush above is the long wait in which it could come).
    if (error == 0 && onDisk && readWholeFile(target) != *onDisk) {
        ::unlink(temp.c_str());
        return ioFailure(FileErrorKind::ChangedMeanwhile, path);
    }
    if (error == 0) fails(::rename(temp.c_str(), target.c_str()) == 0);
    if (error != 0) {
        ::unlink(temp.c_str());
        return ioFailure(error, path);
    }
    // The rename itself must reach the disk too; the file is replaced either way.
    Written replaced;
    if (FileResult flushed = syncFolder(target); !flushed.ok()) replaced.notFlushed = flushed.error();
    return announced(WriteResult(std::move(replaced)), target);
}

FileResult renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifndef __EMSCRIPTEN__ // the browser's C library has no renameat2
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return announced(syncFolder(to), to);
    if (errno != EINVAL && errno != ENOSYS) return ioFailure(errno, errno == EEXIST ? to : from);
#endif
    // File systems without the no-replace rename: check, then rename.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) return ioFailure(EEXIST, to);
    if (::rename(from.c_str(), to.c_str()) != 0) return ioFailure(errno, from);
    return announced(syncFolder(to), to);
}

EntryType entryType(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? EntryType::Missing : EntryType::Other;
    if (S_ISLNK(info.st_mode)) return EntryType::Link;
    return S_ISREG(info.st_mode) ? EntryType::RegularFile : EntryType::Other;
}

std::filesystem::path programFolder() {
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        std::error_code error;
        return std::filesystem::current_path(error);
    }
    return std::filesystem::path(std::string(self, static_cast<std::size_t>(n))).parent_path();
}

} // namespace tevrin
#endif
