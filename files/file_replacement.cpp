#include "files/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "files/descriptor.h"
#include "files/file_attributes.h"
#include "files/file_calls.h"
#include "files/file_type.h"

namespace morvane {
namespace {

using Outcome = Replacement::Outcome;

Replacement Failed(std::string reason) {
    return {Outcome::Failed, std::move(reason)};
}

Replacement FailedWith(int error) {
    return Failed(std::strerror(error));
}

// The file a link names, so that the file is replaced, not the link; 0 or the error.
int Follow(const std::string& given, std::string& path) {
    std::error_code error;
    if (std::filesystem::symlink_status(given, error).type() !=
        std::filesystem::file_type::symlink) {
        path = given;
        return 0;
    }
    path = std::filesystem::canonical(given, error).string();
    return error.value();
}

// Why the file there must not be replaced, if it must not.
std::optional<Replacement> Refusal(const struct stat& status, ReadOnlyFiles readOnly) {
    if (!S_ISREG(status.st_mode)) {
        return Failed(NotAFileReason(status.st_mode));
    }
    if (status.st_nlink > 1) {
        return Failed("it has " + std::to_string(status.st_nlink) +
                      " names (hard links), which replacing it would split apart; save it under "
                      "another name");
    }
    if ((status.st_mode & S_IWUSR) == 0 && readOnly == ReadOnlyFiles::Refuse) {
        return Replacement{Outcome::ReadOnly, "it is read-only"};
    }
    return std::nullopt;
}

// A short name, so that a file whose own name is as long as the system allows can be saved.
std::string TemporaryName() {
    constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    std::string name = ".morvane-";
    for (int letter = 0; letter < 8; ++letter) {
        name += kLetters[pick(generator)];
    }
    return name;
}

constexpr int kNameAttempts = 100;

// The new file, in the folder of the one it replaces. Where the file system allows it, the file
// has no name while it is written, so that a program killed meanwhile leaves nothing behind;
// elsewhere it has a temporary name, removed when anything fails.
class NewFile {
public:
    explicit NewFile(int folder) : folder_(folder), file_(CurrentFileCalls().openUnnamed(folder)) {
        error_ = file_.IsOpen() ? 0 : errno;
        if (error_ == EOPNOTSUPP || error_ == EISDIR || error_ == EINVAL) {
            CreateNamed();
        }
    }
    ~NewFile() {
        if (!name_.empty()) {
            ::unlinkat(folder_, name_.c_str(), 0);
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // 0, or why the file could not be created.
    int Error() const { return error_; }
    int Get() const { return file_.Get(); }

    // Closes the file and puts it in place of name; 0 or the error.
    int Replace(const std::string& name) {
        int error = name_.empty() ? Link() : 0;
        if (const int closed = file_.Close(); error == 0) {
            error = closed;
        }
        if (error == 0 && ::renameat(folder_, name_.c_str(), folder_, name.c_str()) != 0) {
            error = errno;
        }
        if (error == 0) {
            name_.clear();
        }
        return error;
    }

private:
    void CreateNamed() {
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string name = TemporaryName();
            const int file = ::openat(folder_, name.c_str(),
                                      O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (file >= 0) {
                file_.Reset(file);
                name_ = std::move(name);
                error_ = 0;
                return;
            }
            error_ = errno;
            if (error_ != EEXIST) {
                return;
            }
        }
    }

    // Gives the unnamed file a temporary name, which renaming then moves into place: a link
    // cannot replace a file.
    int Link() {
        const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            std::string name = TemporaryName();
            int linked = ::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno == ENOENT) {  // no /proc
                linked = ::linkat(file_.Get(), "", folder_, name.c_str(), AT_EMPTY_PATH);
            }
            if (linked == 0) {
                name_ = std::move(name);
                return 0;
            }
            if (errno != EEXIST) {
                return errno;
            }
        }
        return EEXIST;
    }

    int folder_;
    Descriptor file_;
    int error_ = 0;
    std::string name_;  // empty while the file has no name
};

int WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = CurrentFileCalls().write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int Sync(int file) {
    return CurrentFileCalls().sync(file) == 0 ? 0 : errno;
}

struct Place {
    std::string folder;
    std::string name;
};

Place PlaceOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Writes the new file beside the old one and puts it in its place; old is null when there is
// none.
Replacement WriteInPlaceOf(const std::string& path, const struct stat* old,
                           std::string_view bytes) {
    const Place place = PlaceOf(path);
    if (place.name.empty()) {
        return FailedWith(EISDIR);
    }
    const Descriptor folder(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) {
        return FailedWith(errno);
    }
    NewFile file(folder.Get());
    if (file.Error() != 0) {
        return FailedWith(file.Error());
    }
    // Before the bytes, so that a file with a temporary name never shows them to more people
    // than the old one did.
    if (old != nullptr) {
        if (std::string failure = KeepAttributes(path, *old, file.Get()); !failure.empty()) {
            return Failed(std::move(failure));
        }
    }
    if (const int error = WriteAll(file.Get(), bytes)) {
        return FailedWith(error);
    }
    // Writing takes the set-user and set-group bits off a file, unless root writes it.
    if (old != nullptr && (old->st_mode & (S_ISUID | S_ISGID)) != 0 &&
        ::fchmod(file.Get(), old->st_mode & 07777) != 0) {
        return Failed(std::string("cannot keep its permissions: ") + std::strerror(errno));
    }
    // A flush that fails leaves bytes that may never reach the disk: the old file stays.
    int error = Sync(file.Get());
    if (error == 0) {
        error = file.Replace(place.name);
    }
    // The new name lasts through a crash only once the folder is flushed too; a folder that
    // cannot be flushed (EINVAL) keeps its names some other way.
    if (error == 0 && (error = Sync(folder.Get())) == EINVAL) {
        error = 0;
    }
    return error == 0 ? Replacement{} : FailedWith(error);
}

}  // namespace

Replacement ReplaceFile(const std::string& given, std::string_view bytes, ReadOnlyFiles readOnly) {
    std::string path;
    if (const int error = Follow(given, path)) {
        return FailedWith(error);
    }
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? WriteInPlaceOf(path, nullptr, bytes) : FailedWith(errno);
    }
    if (std::optional<Replacement> refusal = Refusal(status, readOnly)) {
        return *std::move(refusal);
    }
    return WriteInPlaceOf(path, &status, bytes);
}

}  // namespace morvane
