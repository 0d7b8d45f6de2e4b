#pragma once

#include <cerrno>

#include "files/file_calls.h"

namespace morvane::testing {

// While it lives, every write or every flush of a file being replaced fails with error, as on a
// full or failing disk.
class FailingFileCalls {
public:
    enum class Step { Write, Sync };

    FailingFileCalls(Step step, int error) : saved_(CurrentFileCalls()) {
        error_ = error;
        if (step == Step::Write) {
            CurrentFileCalls().write = [](int, const void*, std::size_t) -> ssize_t {
                errno = error_;
                return -1;
            };
        } else {
            CurrentFileCalls().sync = [](int) {
                errno = error_;
                return -1;
            };
        }
    }
    ~FailingFileCalls() { CurrentFileCalls() = saved_; }
    FailingFileCalls(const FailingFileCalls&) = delete;
    FailingFileCalls& operator=(const FailingFileCalls&) = delete;

private:
    static inline int error_ = 0;
    FileCalls saved_;
};

}  // namespace morvane::testing
