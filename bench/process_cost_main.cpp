// Runs a command with its standard output thrown away and prints what the process cost, on one
// line: processor seconds (user and system, to the microsecond), peak resident memory in KB and
// its exit status. Its own start and wait are not counted, unlike a shell's time around a tool.
//   morvane-process-cost COMMAND [ARGUMENT]...
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Replaces the child with the command, its output going to /dev/null.
[[noreturn]] void RunCommand(char** command) {
    const int null = open("/dev/null", O_WRONLY);
    if (null < 0 || dup2(null, STDOUT_FILENO) < 0) {
        std::perror("/dev/null");
        _exit(127);
    }
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s COMMAND [ARGUMENT]...\n", argv[0]);
        return 2;
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    if (child == 0) {
        RunCommand(argv + 1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
        std::perror("wait4");
        return 2;
    }
    if (!WIFEXITED(status)) {
        std::fprintf(stderr, "%s ended by signal %d\n", argv[1], WTERMSIG(status));
        return 2;
    }
    std::printf("%.6f %ld %d\n", Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss,
                WEXITSTATUS(status));
    return 0;
}
