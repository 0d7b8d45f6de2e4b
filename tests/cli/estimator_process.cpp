/*
 * Runs the estimator as a child process with its three standard streams tied to files, waits for
 * it and returns status and texts together. Both public run functions only build the word list and
 * leave the work to RunProgram(). Files instead of pipes mean that a large output cannot block the
 * child while the parent waits.
 */
#include "estimator_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace morvane::testing {
namespace {

// A file that does not exist gives an empty string, as happens for standard output when it went
// elsewhere.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs the program words[0], found on the PATH, with the rest of words as its arguments.
ProcessResult RunProgram(std::vector<std::string> words, Output output, std::string_view input) {
    // The process id keeps test programs running side by side apart. Within one process the folder
    // is shared, so calls must follow one another.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("morvane-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string inPath = folder / "in";
    const std::string outPath = folder / "out";
    const std::string errPath = folder / "err";
    // The temporary stream is closed at the end of this statement, so the input is on disk before
    // the child opens it.
    std::ofstream(inPath, std::ios::binary) << input;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
    if (output == Output::Closed) {
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    } else {
        // Writes to /dev/full fail as on a full disk.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO,
                                         output == Output::Full ? "/dev/full" : outPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> argv;
    // argv points into the strings of words, which must stay unchanged until the program has been
    // spawned.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int waitStatus = 0;
        ::waitpid(pid, &waitStatus, 0);
        // Stays -1 when the program could not be started or was ended by a signal.
        result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    std::filesystem::remove_all(folder);
    return result;
}

}  // namespace

ProcessResult RunEstimator(const std::vector<std::string>& arguments, Output output,
                           std::string_view input) {
    std::vector<std::string> words{MORVANE_ESTIMATE_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunProgram(std::move(words), output, input);
}

ProcessResult RunEstimatorWithin(std::size_t addressSpaceBytes,
                                 const std::vector<std::string>& arguments) {
    // prlimit sets the limit on itself and then becomes the estimator; "--" ends its own options.
    std::vector<std::string> words{"prlimit", "--as=" + std::to_string(addressSpaceBytes), "--",
                                   MORVANE_ESTIMATE_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunProgram(std::move(words), Output::File, {});
}

std::string FirstLine(const std::string& text) {
    // Without a line end, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find('\n') + 1);
}

}  // namespace morvane::testing
