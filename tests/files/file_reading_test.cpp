#include "files/file_reading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <string>
#include <thread>

#include "temp_folder.h"

namespace morvane {
namespace {

using ReadOutcome = FileContent::Outcome;

constexpr std::size_t kBound = 1 << 20;

TEST(FileReading, ReadsAFileWholeUpToTheBound) {
    const testing::TempFolder folder;
    const std::string bytes(100'000, 'x');
    const FileContent read =
        ReadFileContent(folder.Write("plan.csv", bytes), kBound, FileSources::RegularFilesOnly);
    EXPECT_EQ(read.outcome, ReadOutcome::Read);
    EXPECT_EQ(read.bytes, bytes);

    const std::string tooLarge = folder.Write("large.csv", std::string(kBound + 1, 'x'));
    EXPECT_EQ(ReadFileContent(tooLarge, kBound, FileSources::AnyReadable).outcome,
              ReadOutcome::TooLarge);
}

// Opening a pipe with no writer would wait for one for ever: the window would hang.
TEST(FileReading, AWindowsReadRefusesPipesAndDevicesWithoutWaiting) {
    const testing::TempFolder folder;
    const std::string pipe = folder.Path() + "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    for (const std::string& path : {pipe, std::string("/dev/null")}) {
        const FileContent read = ReadFileContent(path, kBound, FileSources::RegularFilesOnly);
        EXPECT_EQ(read.outcome, ReadOutcome::NotAFile) << path;
        EXPECT_FALSE(S_ISREG(read.mode)) << path;
    }
    const FileContent folderRead =
        ReadFileContent(folder.Path(), kBound, FileSources::RegularFilesOnly);
    EXPECT_EQ(folderRead.outcome, ReadOutcome::Unreadable);
    EXPECT_EQ(folderRead.error, EISDIR);
}

// What is checked is the file that was opened, not the name: a pipe put in the file's place just
// as it is opened is refused, never waited for.
TEST(FileReading, APipeSwappedInAsTheFileIsOpenedIsRefusedWithoutWaiting) {
    const testing::TempFolder folder;
    const std::string path = folder.Path() + "site.morvane";
    const std::string file = folder.Path() + "file";
    const std::string pipe = folder.Path() + "pipe";
    std::ofstream(path) << "bytes";
    std::atomic<bool> done = false;
    std::thread swapper([&] {
        for (bool turn = false; !done; turn = !turn) {
            if (turn) {
                std::ofstream(file) << "bytes";
                ::rename(file.c_str(), path.c_str());
            } else {
                ::mkfifo(pipe.c_str(), 0600);
                ::rename(pipe.c_str(), path.c_str());
            }
        }
    });
    int read = 0;
    int refused = 0;
    for (int i = 0; i < 20'000 || read == 0 || refused == 0; ++i) {
        const FileContent content = ReadFileContent(path, kBound, FileSources::RegularFilesOnly);
        if (content.outcome == ReadOutcome::Read) {
            EXPECT_EQ(content.bytes, "bytes");
            ++read;
        } else {
            EXPECT_EQ(content.outcome, ReadOutcome::NotAFile);
            ++refused;
        }
    }
    done = true;
    swapper.join();
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

// A command line's device is read, but never past the bound.
TEST(FileReading, AnEndlessDeviceStopsAtTheBound) {
    EXPECT_EQ(ReadFileContent("/dev/zero", kBound, FileSources::AnyReadable).outcome,
              ReadOutcome::TooLarge);
    EXPECT_EQ(ReadFileContent("/dev/null", kBound, FileSources::AnyReadable).bytes, "");
}

TEST(FileReading, AMissingFileIsUnreadable) {
    const FileContent read =
        ReadFileContent("/nonexistent/plan.csv", kBound, FileSources::AnyReadable);
    EXPECT_EQ(read.outcome, ReadOutcome::Unreadable);
    EXPECT_EQ(read.error, ENOENT);
}

}  // namespace
}  // namespace morvane
