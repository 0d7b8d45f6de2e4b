#include "files/file_replacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "failing_file_calls.h"
#include "files/file_calls.h"
#include "temp_folder.h"

namespace morvane {
namespace {

using ReplaceOutcome = Replacement::Outcome;

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

// The names in a folder: what a replacement leaves besides its file.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FileReplacement : public ::testing::Test {
protected:
    std::vector<std::string> Names() const { return NamesIn(folder_.Path()); }

    testing::TempFolder folder_;
};

TEST_F(FileReplacement, WritesANewFileWithTheUsualPermissionsAndLeavesNothingElse) {
    const std::string path = folder_.Path() + "new.morvane";
    const mode_t mask = ::umask(022);
    const Replacement replaced = ReplaceFile(path, "new bytes\n");
    ::umask(mask);
    ASSERT_EQ(replaced.outcome, ReplaceOutcome::Replaced) << replaced.reason;
    EXPECT_EQ(Read(path), "new bytes\n");
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0644u);
    EXPECT_EQ(Names(), std::vector<std::string>{"new.morvane"});
}

// The longest name the system allows: no temporary name may be longer.
TEST_F(FileReplacement, SavesAFileWhoseNameIsAsLongAsTheSystemAllows) {
    const std::string path = folder_.Path() + std::string(255, 'n');
    ASSERT_EQ(ReplaceFile(path, "first").outcome, ReplaceOutcome::Replaced);
    const Replacement again = ReplaceFile(path, "second");
    ASSERT_EQ(again.outcome, ReplaceOutcome::Replaced) << again.reason;
    EXPECT_EQ(Read(path), "second");
    EXPECT_EQ(Names(), std::vector<std::string>{std::string(255, 'n')});
}

TEST_F(FileReplacement, FollowsALinkToTheFileItNames) {
    const std::string target = folder_.Write("target.morvane", "old");
    const std::string link = folder_.Path() + "link.morvane";
    ASSERT_EQ(::symlink("target.morvane", link.c_str()), 0);
    ASSERT_EQ(ReplaceFile(link, "new").outcome, ReplaceOutcome::Replaced);
    EXPECT_TRUE(S_ISLNK(StatusOf(link).st_mode));
    EXPECT_EQ(Read(target), "new");
}

TEST_F(FileReplacement, RefusesWhatIsNotAFileAndLeavesItAsItWas) {
    const std::string pipe = folder_.Path() + "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const std::string linkToPipe = folder_.Path() + "link-to-pipe";
    ASSERT_EQ(::symlink(pipe.c_str(), linkToPipe.c_str()), 0);
    const std::string folder = folder_.Path() + "folder";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string socketPath = folder_.Path() + "socket";
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);

    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {pipe, "it is a named pipe, not a file"},
        {linkToPipe, "it is a named pipe, not a file"},
        {folder, "it is a folder, not a file"},
        {socketPath, "it is a socket, not a file"},
    };
    for (const auto& target : cases) {
        const mode_t before = StatusOf(target.path).st_mode;
        const Replacement refused = ReplaceFile(target.path, "bytes");
        EXPECT_EQ(refused.outcome, ReplaceOutcome::Failed) << target.path;
        EXPECT_EQ(refused.reason, target.reason) << target.path;
        EXPECT_EQ(StatusOf(target.path).st_mode, before) << target.path;
    }
    ::close(socket);
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "link-to-pipe", "pipe", "socket"}));
}

// Run as root, a device in a file's place was replaced by a file: /dev/null among them.
TEST_F(FileReplacement, RefusesADeviceEvenToRoot) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root makes devices";
    }
    const std::string null = folder_.Path() + "null";
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    const Replacement refused = ReplaceFile(null, "bytes");
    EXPECT_EQ(refused.outcome, ReplaceOutcome::Failed);
    EXPECT_EQ(refused.reason, "it is a character device, not a file");
    EXPECT_TRUE(S_ISCHR(StatusOf(null).st_mode));
}

TEST_F(FileReplacement, KeepsTheOwnerGroupAndModeOfTheFileItReplaces) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root gives a file to another owner";
    }
    const std::string path = folder_.Write("shared.morvane", "old");
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    ASSERT_EQ(ReplaceFile(path, "new").outcome, ReplaceOutcome::Replaced);
    const struct stat status = StatusOf(path);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 02640u);
    EXPECT_EQ(Read(path), "new");
}

// An access list in the form the system keeps it: a header, then entries of tag, permissions
// and id.
std::string AccessList(std::uint32_t user, std::uint16_t userPermissions) {
    std::string list;
    const auto add = [&list](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            list += static_cast<char>((value >> (8 * byte)) & 0xFF);
        }
    };
    constexpr std::uint32_t kUndefinedId = 0xFFFFFFFF;
    add(2, 4);                                                    // version
    const std::uint32_t entries[][3] = {{0x01, 6, kUndefinedId},  // owner
                                        {0x02, userPermissions, user},
                                        {0x04, 4, kUndefinedId},   // group
                                        {0x10, 6, kUndefinedId},   // mask
                                        {0x20, 0, kUndefinedId}};  // others
    for (const auto& entry : entries) {
        add(entry[0], 2);
        add(entry[1], 2);
        add(entry[2], 4);
    }
    return list;
}

std::string Attribute(const std::string& path, const char* name) {
    std::string value(4096, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    return size < 0 ? std::string("missing: ") + std::strerror(errno)
                    : value.substr(0, static_cast<std::size_t>(size));
}

TEST_F(FileReplacement, KeepsTheAccessListAndExtendedAttributes) {
    const std::string path = folder_.Write("listed.morvane", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const std::string list = AccessList(1234, 6);
    if (::setxattr(path.c_str(), "user.origin", "depot", 5, 0) != 0 ||
        ::setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "the temporary folder keeps no extended attributes or access lists: "
                     << std::strerror(errno);
    }
    const mode_t mode = StatusOf(path).st_mode & 07777;
    const Replacement replaced = ReplaceFile(path, "new");
    ASSERT_EQ(replaced.outcome, ReplaceOutcome::Replaced) << replaced.reason;
    EXPECT_EQ(Attribute(path, "user.origin"), "depot");
    EXPECT_EQ(Attribute(path, "system.posix_acl_access"), list);
    EXPECT_EQ(StatusOf(path).st_mode & 07777, mode);
}

// Renaming a new file over one name of several would part it from the others silently.
TEST_F(FileReplacement, RefusesAFileWithOtherHardLinks) {
    const std::string path = folder_.Write("site.morvane", "old");
    const std::string other = folder_.Path() + "other.morvane";
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    const Replacement refused = ReplaceFile(path, "new");
    EXPECT_EQ(refused.outcome, ReplaceOutcome::Failed);
    EXPECT_EQ(refused.reason,
              "it has 2 names (hard links), which replacing it would split apart; save it under "
              "another name");
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(StatusOf(other).st_ino, StatusOf(path).st_ino);
}

// Root may write any file, so the owner's write permission is what tells a read-only one.
TEST_F(FileReplacement, AReadOnlyFileIsReplacedOnlyWhenTheCallerSaysSo) {
    const std::string path = folder_.Write("kept.morvane", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const Replacement refused = ReplaceFile(path, "new");
    EXPECT_EQ(refused.outcome, ReplaceOutcome::ReadOnly);
    EXPECT_EQ(refused.reason, "it is read-only");
    EXPECT_EQ(Read(path), "old");

    ASSERT_EQ(ReplaceFile(path, "new", ReadOnlyFiles::Replace).outcome, ReplaceOutcome::Replaced);
    EXPECT_EQ(Read(path), "new");
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0444u);
}

TEST_F(FileReplacement, AFailedWriteOrFlushLeavesTheOldFileAndNothingElse) {
    const std::string path = folder_.Write("site.morvane", "old");
    const struct {
        testing::FailingFileCalls::Step step;
        int error;
        std::string reason;
    } cases[] = {
        {testing::FailingFileCalls::Step::Write, ENOSPC, "No space left on device"},
        {testing::FailingFileCalls::Step::Sync, EIO, "Input/output error"},
    };
    for (const auto& failure : cases) {
        const testing::FailingFileCalls failing(failure.step, failure.error);
        const Replacement failed = ReplaceFile(path, "new");
        EXPECT_EQ(failed.outcome, ReplaceOutcome::Failed);
        EXPECT_EQ(failed.reason, failure.reason);
        EXPECT_EQ(Read(path), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"site.morvane"});
    }
}

// Where the file system has no unnamed files, a short temporary name of ours takes the new
// bytes, and nothing of it is left whether the replacement succeeds or fails.
TEST_F(FileReplacement, WithoutUnnamedFilesATemporaryNameIsUsedAndRemoved) {
    const testing::FailingFileCalls noUnnamedFiles(testing::FailingFileCalls::Step::OpenUnnamed,
                                                   EOPNOTSUPP);
    const std::string path = folder_.Path() + std::string(255, 'n');
    ASSERT_EQ(ReplaceFile(path, "first").outcome, ReplaceOutcome::Replaced);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    const Replacement again = ReplaceFile(path, "second");
    ASSERT_EQ(again.outcome, ReplaceOutcome::Replaced) << again.reason;
    EXPECT_EQ(Read(path), "second");
    EXPECT_EQ(StatusOf(path).st_mode & 07777, 0600u);
    {
        const testing::FailingFileCalls fullDisk(testing::FailingFileCalls::Step::Write, ENOSPC);
        EXPECT_EQ(ReplaceFile(path, "third").reason, "No space left on device");
    }
    EXPECT_EQ(Read(path), "second");
    EXPECT_EQ(Names(), std::vector<std::string>{std::string(255, 'n')});
}

// A program killed while it writes leaves the folder as it is then: the new bytes go to a file
// without a name, so the folder holds only the old file until the new one takes its place.
TEST_F(FileReplacement, AKillWhileWritingLeavesNothingBehind) {
    const std::string path = folder_.Write("site.morvane", "old");
    static std::string folder;
    static std::vector<std::string> namesWhileWriting;
    folder = folder_.Path();
    namesWhileWriting.clear();
    const FileCalls saved = CurrentFileCalls();
    CurrentFileCalls().write = [](int file, const void* bytes, std::size_t count) -> ssize_t {
        namesWhileWriting = NamesIn(folder);
        return ::write(file, bytes, count);
    };
    const Replacement replaced = ReplaceFile(path, "new");
    CurrentFileCalls() = saved;
    ASSERT_EQ(replaced.outcome, ReplaceOutcome::Replaced) << replaced.reason;
    EXPECT_EQ(namesWhileWriting, std::vector<std::string>{"site.morvane"});
    EXPECT_EQ(Read(path), "new");
}

TEST_F(FileReplacement, AMissingFolderIsAFailureInWords) {
    const Replacement failed = ReplaceFile(folder_.Path() + "missing/site.morvane", "new");
    EXPECT_EQ(failed.outcome, ReplaceOutcome::Failed);
    EXPECT_EQ(failed.reason, "No such file or directory");
}

}  // namespace
}  // namespace morvane
