/*
 * Creates a uniquely named folder and puts its path before every name given to the methods, which
 * change the disk but not the object. Failures to create or write throw; a failed Remove passes
 * silently.
 */
#include "fuzz/scratch_folder.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace morvane::fuzz {
namespace {

// TMPDIR first, so a caller can clear away what a run that ended in a finding left behind.
std::string BaseFolder() {
    const char* temp = std::getenv("TMPDIR");
    if (temp != nullptr && *temp != '\0') {
        return temp;
    }
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

}  // namespace

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the chosen name over the X's, so it needs this writable buffer, which then
    // holds the real path.
    std::string pattern = BaseFolder() + "/morvane-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a scratch folder in " + BaseFolder());
    }
    path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so errors end here.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::Write(const std::string& name, std::string_view bytes) const {
    const std::string path = path_ + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        throw std::runtime_error("cannot create " + path);
    }
    // Kept rather than tested at once, so that fclose runs either way; fclose can fail too, as it
    // flushes the buffer.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

void ScratchFolder::MakeFolder(const std::string& name) const {
    if (mkdir((path_ + name).c_str(), 0700) != 0) {
        throw std::runtime_error("cannot create folder " + path_ + name);
    }
}

void ScratchFolder::Remove(const std::string& name) const {
    unlink((path_ + name).c_str());
}

// Empties the folder but keeps it, so path_ stays usable.
void ScratchFolder::Clear() const {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        std::filesystem::remove_all(entry.path());
    }
}

}  // namespace morvane::fuzz
