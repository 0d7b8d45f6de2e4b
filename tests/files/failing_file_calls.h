#pragma once

#include <cerrno>

#include "files/file_calls.h"

namespace morvane::testing {

// While it lives, every write or every flush of a file being replaced fails with error, as on a
// full or failing disk, or no unnamed file can be opened, as on a file system without them.
class FailingFileCalls {
public:
    enum class Step { Write, Sync, OpenUnnamed };

    FailingFileCalls(Step step, int error) : saved_(CurrentFileCalls()) {
        FileCalls& calls = CurrentFileCalls();
        switch (step) {
            case Step::Write:
                writeError_ = error;
                calls.write = [](int, const void*, std::size_t) -> ssize_t {
                    return Fail(writeError_);
                };
                break;
            case Step::Sync:
                syncError_ = error;
                calls.sync = [](int) { return Fail(syncError_); };
                break;
            case Step::OpenUnnamed:
                openError_ = error;
                calls.openUnnamed = [](int) { return Fail(openError_); };
                break;
        }
    }
    ~FailingFileCalls() { CurrentFileCalls() = saved_; }
    FailingFileCalls(const FailingFileCalls&) = delete;
    FailingFileCalls& operator=(const FailingFileCalls&) = delete;

private:
    static int Fail(int error) {
        errno = error;
        return -1;
    }

    // One for each step, so that failures of different steps can be combined.
    static inline int writeError_ = 0;
    static inline int syncError_ = 0;
    static inline int openError_ = 0;
    FileCalls saved_;
};

}  // namespace morvane::testing
