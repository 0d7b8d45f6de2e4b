#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends in "/", as the program's folder does.
    const std::string& Path() const { return path_; }

    // Writes bytes to the file name in this folder and returns the file's path.
    std::string Write(const std::string& name, std::string_view bytes) const;

private:
    std::string path_;
};

// A chain of folders inside a TempFolder whose path is longer than the system's path limit, so
// it can only be reached step by step. Removed with its files at the end.
class DeepFolder {
public:
    explicit DeepFolder(const TempFolder& base);
    ~DeepFolder();
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    // Ends in "/".
    const std::string& Path() const { return path_; }
    // An open descriptor of the deepest folder.
    int Descriptor() const { return folders_.back(); }

    // Writes bytes to the file name in the deepest folder and returns the file's path.
    std::string Write(const std::string& name, std::string_view bytes, int mode = 0600);

private:
    std::vector<int> folders_;  // the base folder first
    std::vector<std::string> files_;
    std::string path_;
};

}  // namespace morvane::testing
