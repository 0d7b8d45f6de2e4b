#include "files/file_calls.h"

#include <unistd.h>

namespace morvane {

FileCalls& CurrentFileCalls() {
    static FileCalls calls{::write, ::fsync};
    return calls;
}

}  // namespace morvane
