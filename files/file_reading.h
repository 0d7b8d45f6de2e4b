#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

// Reads a document whole, up to a bound, without trusting the name it was given: what is checked
// is the file that was opened.
namespace morvane {

enum class FileSources {
    // A file on disk only. Opening never waits, so a pipe or a device put in the file's place is
    // refused rather than read: a window must not hang on it.
    RegularFilesOnly,
    // Pipes and devices too, read to their end, as a command line is given them.
    AnyReadable,
};

struct FileContent {
    enum class Outcome { Read, Unreadable, NotAFile, TooLarge };
    Outcome outcome = Outcome::Read;
    int error = 0;    // what made it Unreadable
    mode_t mode = 0;  // what it is when NotAFile
    std::string bytes;
};

// The bytes of the file at path, refused as TooLarge past bound bytes before they are read whole.
FileContent ReadFileContent(const std::string& path, std::size_t bound, FileSources sources);

// The same for a descriptor already open, such as standard input, which is left open.
FileContent ReadDescriptorContent(int file, std::size_t bound);

}  // namespace morvane
