#pragma once

#include <string>
#include <string_view>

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

}  // namespace morvane::testing
