// The file layer's operating-system calls on Windows; file_io_posix.cpp is
// their twin elsewhere. Paths are wide strings throughout.
#ifdef _WIN32
#include "save/file_io.h"

#include <algorithm>
#include <random>
#include <string>
#include <windows.h>

namespace tevrin {
namespace {

std::string utf8OfWide(const wchar_t* text, int length) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, result.data(), size, nullptr, nullptr);
    return result;
}

// The system's own words for an error code, without the closing line break.
std::string messageOf(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message = length > 0 ? utf8OfWide(text, static_cast<int>(length)) : "error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

FileError systemError(DWORD code, const std::filesystem::path& path) {
    FileErrorKind kind = FileErrorKind::SystemError;
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        kind = FileErrorKind::NotFound;
        break;
    case ERROR_ACCESS_DENIED:
        kind = FileErrorKind::PermissionDenied;
        break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        kind = FileErrorKind::InUse;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        kind = FileErrorKind::DiskFull;
        break;
    case ERROR_WRITE_PROTECT:
        kind = FileErrorKind::ReadOnlyDisk;
        break;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        kind = FileErrorKind::AlreadyExists;
        break;
    case ERROR_CANT_RESOLVE_FILENAME:
        kind = FileErrorKind::LinkLoop;
        break;
    case ERROR_FILE_TOO_LARGE:
        kind = FileErrorKind::TooLarge;
        break;
    default:
        break;
    }
    return {kind, path, messageOf(code)};
}

Failure<FileError> ioFailure(DWORD code, const std::filesystem::path& path) {
    return {systemError(code, path)};
}

Failure<FileError> ioFailure(FileErrorKind kind, const std::filesystem::path& path) {
    return {{kind, path, {}}};
}

// Closes the handle when the scope ends, whatever path leaves it.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (valid()) CloseHandle(handle_);
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    // Closes now and reports whether the close itself succeeded.
    bool close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(handle) != 0;
    }

private:
    HANDLE handle_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Replacing a file that another program holds open without sharing its
// deletion (DOSBox with the game's save) fails as "access denied"; asking for
// the right to delete it tells that apart from a file this user may not replace.
DWORD replaceError(DWORD code, const std::filesystem::path& target) {
    if (code != ERROR_ACCESS_DENIED) return code;
    const Handle probe(
        CreateFileW(target.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return !probe.valid() && GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_SHARING_VIOLATION : code;
}

bool writeAll(HANDLE file, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += written;
    }
    return true;
}

// The file a write lands in: the target of a link, else the name itself.
Result<std::filesystem::path> writtenFile(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return path;
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    if (error) return failure(FileError{FileErrorKind::LinkLoop, path, error.message()});
    return resolved;
}

// A refusal for an existing file that must not be replaced; ok otherwise.
FileResult replaceable(const std::filesystem::path& path, DWORD attributes) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return ioFailure(FileErrorKind::IsFolder, path);
    if (attributes & FILE_ATTRIBUTE_READONLY) return ioFailure(FileErrorKind::ReadOnlyFile, path);
    // Opening it for writing changes nothing but says whether this user may.
    Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) {
        const DWORD code = GetLastError();
        return code == ERROR_ACCESS_DENIED ? ioFailure(FileErrorKind::ReadOnlyFile, path) : ioFailure(code, path);
    }
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return ioFailure(FileErrorKind::NotRegularFile, path);
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileInformationByHandle(file.get(), &info) && info.nNumberOfLinks > 1)
        return ioFailure(FileErrorKind::HardLinked, path);
    return {};
}

// A new, empty file next to `target` that nobody else has opened.
std::optional<std::filesystem::path> createTemporary(const std::filesystem::path& target, HANDLE& handle) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device entropy;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(kTemporaryMarker);
        for (int i = 0; i < 6; ++i) suffix += kLetters[pick(entropy)];
        std::filesystem::path temp = target;
        temp += suffix;
        handle = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return temp;
        if (GetLastError() != ERROR_FILE_EXISTS) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

Result<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::size_t limit) {
    auto fail = [](FileError reason) { return failure(std::move(reason)); };
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return fail({FileErrorKind::IsFolder, path, {}});
    Handle file(CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.valid()) return fail(systemError(GetLastError(), path));
    // Pipes and devices (CON, NUL, COM1) are refused before anything is read.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return fail({FileErrorKind::NotRegularFile, path, {}});
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) return fail(systemError(GetLastError(), path));
    if (static_cast<std::uint64_t>(size.QuadPart) > limit) return fail({FileErrorKind::TooLarge, path, {}});

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // The file may have grown since its size was read: read on, within the bound.
            if (bytes.size() > limit) return fail({FileErrorKind::TooLarge, path, {}});
            bytes.resize(std::min(limit + 1, bytes.size() + 65536));
        }
        DWORD read = 0;
        if (!ReadFile(file.get(), bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &read, nullptr))
            return fail(systemError(GetLastError(), path));
        if (read == 0) break;
        done += read;
    }
    if (done > limit) return fail({FileErrorKind::TooLarge, path, {}});
    bytes.resize(done);
    return bytes;
}

FileResult checkReplaceable(const std::filesystem::path& path) {
    const auto target = writtenFile(path);
    if (!target.ok()) return failure(target.error());
    const DWORD attributes = GetFileAttributesW(target->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        return code == ERROR_FILE_NOT_FOUND ? FileResult{} : ioFailure(code, path);
    }
    const FileResult result = replaceable(*target, attributes);
    if (!result.ok()) return failure(FileError{result.error().kind, path, result.error().systemReason});
    return {};
}

// Permission bits and owners are the folder's on Windows: a new file, backups
// included, inherits them, so `likeFile` has nothing to hand on.
WriteResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                                const std::filesystem::path&, LinkWrite links,
                                const std::vector<std::uint8_t>* onDisk) {
    // A link that is replaced is no file of the user's: the new file is made as if none were there.
    const bool replacesLink = links == LinkWrite::ReplaceLink && entryType(path) == EntryType::Link;
    const auto resolved = replacesLink ? Result(path) : writtenFile(path);
    if (!resolved.ok()) return failure(resolved.error());
    const std::filesystem::path& target = *resolved;

    if (!replacesLink) {
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (const FileResult result = replaceable(target, attributes); !result.ok())
                return failure(FileError{result.error().kind, path, result.error().systemReason});
        } else if (const DWORD code = GetLastError(); code != ERROR_FILE_NOT_FOUND) {
            return ioFailure(code, path);
        }
    }

    HANDLE handle = INVALID_HANDLE_VALUE;
    const auto temp = createTemporary(target, handle);
    // The file may be writable, but nothing new may be made beside it.
    if (!temp) {
        const DWORD code = GetLastError();
        return code == ERROR_ACCESS_DENIED ? ioFailure(FileErrorKind::ReadOnlyFolder, path) : ioFailure(code, path);
    }
    Handle file(handle);

    DWORD error = 0;
    if (!writeAll(file.get(), bytes) || !FlushFileBuffers(file.get())) error = GetLastError();
    if (!file.close() && error == 0) error = GetLastError();
    // Another program's write since `onDisk` was read is never replaced.
    if (error == 0 && onDisk && readWholeFile(target) != *onDisk) {
        DeleteFileW(temp->c_str());
        return ioFailure(FileErrorKind::ChangedMeanwhile, path);
    }
    if (error == 0 && !MoveFileExW(temp->c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = replaceError(GetLastError(), target);
    if (error != 0) {
        DeleteFileW(temp->c_str());
        return ioFailure(error, path);
    }
    return Written{};
}

FileResult renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Without MOVEFILE_REPLACE_EXISTING an existing `to` is never replaced.
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return {};
    const DWORD code = GetLastError();
    return ioFailure(code, code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS ? to : from);
}

EntryType entryType(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD code = GetLastError();
        return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ? EntryType::Missing : EntryType::Other;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return EntryType::Link;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return EntryType::Other;
    return EntryType::RegularFile;
}

// The folder of Tevrin.exe, as SDL_GetBasePath finds it, without SDL here.
std::filesystem::path programFolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            std::error_code error;
            return std::filesystem::current_path(error);
        }
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

} // namespace tevrin
#endif
