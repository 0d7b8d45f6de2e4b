#include "files/file_attributes.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace morvane {
namespace {

constexpr const char* kAccessList = "system.posix_acl_access";

std::string Failure(std::string_view what, int error) {
    return "cannot keep " + std::string(what) + ": " + std::strerror(error);
}

std::string KeepOwner(const struct stat& status, int file) {
    struct stat created {};
    if (::fstat(file, &created) != 0) {
        return Failure("its owner and group", errno);
    }
    if (created.st_uid == status.st_uid && created.st_gid == status.st_gid) {
        return {};
    }
    if (::fchown(file, status.st_uid, status.st_gid) != 0) {
        return Failure("its owner and group", errno);
    }
    return {};
}

// Fills bytes with what call gives, asked first for its size: call(buffer, size) as the xattr
// calls take them. false, with errno, when it fails.
template <typename Call>
bool ReadSized(std::vector<char>& bytes, Call call) {
    while (true) {
        const ssize_t size = call(nullptr, 0);
        if (size < 0) {
            return false;
        }
        bytes.resize(static_cast<std::size_t>(size));
        const ssize_t got = call(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE) {  // ERANGE: it grew in between
            return false;
        }
    }
}

std::string CopyAttribute(const std::string& path, const char* name, int file) {
    const std::string what = "its extended attribute " + std::string(name);
    std::vector<char> value;
    if (!ReadSized(value, [&](char* buffer, std::size_t size) {
            return ::lgetxattr(path.c_str(), name, buffer, size);
        })) {
        return Failure(what, errno);
    }
    if (::fsetxattr(file, name, value.data(), value.size(), 0) != 0) {
        return Failure(what, errno);
    }
    return {};
}

std::string KeepExtendedAttributes(const std::string& path, int file) {
    // The names, each ending in a zero byte; none where the file system keeps none.
    std::vector<char> names;
    if (!ReadSized(names,
                   [&](char* buffer, std::size_t size) {
                       return ::llistxattr(path.c_str(), buffer, size);
                   }) &&
        errno != ENOTSUP) {
        return Failure("its extended attributes", errno);
    }
    bool hasAccessList = false;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        hasAccessList = hasAccessList || std::strcmp(name, kAccessList) == 0;
        if (std::string failure = CopyAttribute(path, name, file); !failure.empty()) {
            return failure;
        }
    }
    // A new file takes the folder's default list, which the file it replaces may not have had.
    if (!hasAccessList && ::fremovexattr(file, kAccessList) != 0 && errno != ENODATA &&
        errno != ENOTSUP) {
        return Failure("its permissions", errno);
    }
    return {};
}

}  // namespace

std::string KeepAttributes(const std::string& path, const struct stat& status, int file) {
    std::string failure = KeepOwner(status, file);
    if (failure.empty()) {
        failure = KeepExtendedAttributes(path, file);
    }
    // Last, since a change of owner clears the set-user and set-group bits.
    if (failure.empty() && ::fchmod(file, status.st_mode & 07777) != 0) {
        failure = Failure("its permissions", errno);
    }
    return failure;
}

}  // namespace morvane
