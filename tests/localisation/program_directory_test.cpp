/*
 * Runs a separate probe program from unusual folders and compares its output, the folder it found
 * and the caption it read there, with what the layout should give. InstallProbe lays out a
 * runnable copy with its settings and language file, and RunProbe starts it and collects its
 * output through a pipe. A second process is needed because the folder depends on where the
 * running program's own file lies. The last test instead calls FolderOfProgram directly, on paths
 * that need not exist.
 */
#include "localisation/program_directory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "temp_folder.h"

extern char** environ;

namespace morvane {
namespace {

constexpr std::string_view kConfig = "[themes]\nSolution=French\n";
constexpr std::string_view kFrench = "[String]\nVelnor.Title=Calcul du stockage\n";

std::string ProbeBytes() {
    std::ifstream probe(MORVANE_PROBE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(probe), {});
}

// Runs program, from inside the folder open as folder when given, and returns what it prints.
std::string RunProbe(const std::string& program, int folder = -1) {
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0) {
        return "no pipe";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // The child changes folder before the program is looked up, so "./probe" resolves there while
    // the test's own working folder stays as it was.
    if (folder >= 0) {
        posix_spawn_file_actions_addfchdir_np(&actions, folder);
    }
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string printed;
    char chunk[4096];
    // Reading comes before waitpid, since a child that fills the pipe would block and never exit.
    // The end of the output shows only when no write end is open, so the parent has to close its
    // own first.
    for (ssize_t count; (count = ::read(output[0], chunk, sizeof chunk)) > 0;) {
        printed.append(chunk, static_cast<std::size_t>(count));
    }
    ::close(output[0]);
    int status = 0;
    // A failed spawn leaves no child to wait for, so error is tested first. A nonzero status
    // covers both an error exit and death by a signal.
    if (error != 0 || ::waitpid(pid, &status, 0) != pid || status != 0) {
        return "probe failed: " + printed;
    }
    return printed;
}

// A copy of the probe with the settings and a language file beside it.
std::string InstallProbe(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string probe = ProbeBytes();
    for (const auto& [name, bytes] :
         {std::pair{"probe", std::string_view(probe)}, std::pair{"Config.ini", kConfig},
          std::pair{"French.lang", kFrench}}) {
        // The unnamed stream closes at the end of this statement, which matters because Linux
        // refuses to run a file that is still open for writing.
        std::ofstream(folder + name, std::ios::binary).write(bytes.data(), bytes.size());
    }
    std::filesystem::permissions(folder + "probe", std::filesystem::perms::owner_all);
    return folder + "probe";
}

TEST(ProgramDirectory, FolderNamesThatAreNotUtf8) {
    testing::TempFolder base;
    const std::string folder = base.Path() + "Archiv caf\xE9/";
    EXPECT_EQ(RunProbe(InstallProbe(folder)), folder + "\nCalcul du stockage\n");
}

TEST(ProgramDirectory, ALinkLeadsToTheFolderOfTheProgramItself) {
    testing::TempFolder base;
    const std::string folder = base.Path() + "lib/";
    const std::string program = InstallProbe(folder);
    std::filesystem::create_directory(base.Path() + "bin");
    // The bin folder holds nothing but the link, so the expected caption can come only from lib.
    std::filesystem::create_symlink(program, base.Path() + "bin/probe");
    EXPECT_EQ(RunProbe(base.Path() + "bin/probe"), folder + "\nCalcul du stockage\n");
}

TEST(ProgramDirectory, FolderPastThePathLimit) {
    testing::TempFolder base;
    testing::DeepFolder folder(base);
    folder.Write("probe", ProbeBytes(), 0700);
    folder.Write("Config.ini", kConfig);
    folder.Write("French.lang", kFrench);
    // The path is too long to start the program by: start it from inside its folder.
    EXPECT_EQ(RunProbe("./probe", folder.Descriptor()), folder.Path() + "\nCalcul du stockage\n");
}

TEST(ProgramDirectory, FolderOfAProgramPath) {
    EXPECT_EQ(FolderOfProgram("/usr/lib/morvane/morvane"), "/usr/lib/morvane/");
    EXPECT_EQ(FolderOfProgram("/morvane"), "/");
}

}  // namespace
}  // namespace morvane
