// Starts a program on the X display in DISPLAY, notes how long its first window takes to be
// mapped, waits until the program has gone idle (its first paint done), then asks the window to
// close as a window manager's close box does. The pointer waits in a corner, off the window.
// Prints "window_ms=<time to the mapped window> peak_kb=<peak resident memory> status=<exit>".
// The program needs no hook of its own, so the floor and the calculator end the same way.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "window_close_request.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(120);

// The first top-level window mapped on the display, or 0 when none comes in time.
Window WaitForMappedWindow(Display* display, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return event.xmap.window;
            }
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    return 0;
}

// Processor time the process has used so far, in clock ticks; -1 once it is gone.
long long CpuTicks(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    std::FILE* stat = std::fopen(path.c_str(), "r");
    if (stat == nullptr) {
        return -1;
    }
    long long user = -1;
    long long system = -1;
    // Fields 14 and 15; the name in field 2 has no spaces for the programs measured here.
    const int read = std::fscanf(
        stat, "%*d %*s %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lld %lld", &user, &system);
    std::fclose(stat);
    return read == 2 ? user + system : -1;
}

// Returns once the process has used no processor time for the whole idle period.
void WaitUntilIdle(pid_t pid, std::chrono::milliseconds idle, Clock::time_point deadline) {
    long long last = CpuTicks(pid);
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(idle);
        const long long now = CpuTicks(pid);
        if (now == last) {
            return;
        }
        last = now;
    }
}

// The X server starts with the pointer in the middle of the screen, where a centred window
// appears under it and the control beneath is drawn once more, highlighted. In a corner, no
// program measured starts with the pointer over it, wherever it places its window.
void MovePointerOutOfTheWay(Display* display) {
    const int screen = DefaultScreen(display);
    XWarpPointer(display, None, RootWindow(display, screen), 0, 0, 0, 0,
                 DisplayWidth(display, screen) - 1, DisplayHeight(display, screen) - 1);
}

// The exit status, or -1 when the program had to be killed.
int WaitForExit(pid_t pid, Clock::time_point deadline, rusage& usage) {
    int status = 0;
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() >= deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s IDLE_MS PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const auto idle = std::chrono::milliseconds(std::atoi(argv[1]));
    const char* displayName = std::getenv("DISPLAY");
    Display* display = XOpenDisplay(displayName);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display %s\n", displayName ? displayName : "");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    MovePointerOutOfTheWay(display);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[2]);
        return 1;
    }
    const Window window = WaitForMappedWindow(display, start + kPatience);
    const Clock::time_point mapped = Clock::now();
    if (window != 0) {
        WaitUntilIdle(pid, idle, mapped + kPatience);
        morvane::RequestWindowClose(displayName, window);
    } else {
        std::fprintf(stderr, "no window appeared\n");
        kill(pid, SIGTERM);
    }
    rusage usage{};
    const int status = WaitForExit(pid, Clock::now() + kPatience, usage);
    XCloseDisplay(display);

    const std::chrono::duration<double, std::milli> toWindow = mapped - start;
    std::printf("window_ms=%.1f peak_kb=%ld status=%d\n", toWindow.count(), usage.ru_maxrss,
                status);
    return window != 0 && status == 0 ? 0 : 1;
}
