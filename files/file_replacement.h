#pragma once

#include <string>
#include <string_view>

// Replaces a file with new bytes all at once, for every program that saves one: the bytes go to a
// new file beside it, flushed to the disk, which then takes the name's place, so that a full
// disk, a failing disk or a crash leaves the old file whole.
namespace morvane {

enum class ReadOnlyFiles {
    Refuse,   // a file its owner may not write is left as it is: the person is asked first
    Replace,  // the person said to replace it
};

struct Replacement {
    enum class Outcome {
        Replaced,
        ReadOnly,  // nothing was written: the file is read-only and ReadOnlyFiles::Refuse was given
        Failed,    // nothing was replaced
    };
    Outcome outcome = Outcome::Replaced;
    // Why it was not replaced, in words: "No space left on device", "it is a named pipe, not a
    // file", "it is read-only".
    std::string reason;
};

// Writes bytes to the file at path. A link is followed to the file it names; a file already there
// keeps its owner, group, mode, access control lists and extended attributes. Only a file is
// replaced: a folder, a pipe or a device is refused, and so is a file that has other hard links,
// which would otherwise be split from it silently, each name keeping different bytes.
Replacement ReplaceFile(const std::string& path, std::string_view bytes,
                        ReadOnlyFiles readOnly = ReadOnlyFiles::Refuse);

}  // namespace morvane
