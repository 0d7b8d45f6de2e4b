#pragma once

#include <string>
#include <string_view>

namespace morvane::fuzz {

// A private folder for the files of one input at a time: under TMPDIR when set, else in memory
// (/dev/shm) when the system has it, since every input writes files. Removed with its contents
// at exit; a finding aborts, and leaves it behind.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Ends in "/", as the program's folder does.
    const std::string& Path() const { return path_; }

    // Writes bytes to name in the folder and returns the file's path.
    std::string Write(const std::string& name, std::string_view bytes) const;
    void MakeFolder(const std::string& name) const;
    void Remove(const std::string& name) const;
    // Removes everything the last input left.
    void Clear() const;

private:
    std::string path_;
};

}  // namespace morvane::fuzz
