#pragma once

#include <QString>

namespace morvane {

// Tells whether anything opened a file after the probe began to watch it: a text shown as rich
// text loads the image its markup names.
class FileOpenProbe {
public:
    // Makes the file, with a few bytes, and watches it.
    explicit FileOpenProbe(const QString& path);
    ~FileOpenProbe();
    FileOpenProbe(const FileOpenProbe&) = delete;
    FileOpenProbe& operator=(const FileOpenProbe&) = delete;

    // Whether the file was opened since the probe began, once or more.
    bool opened();

private:
    int watch_ = -1;
    bool opened_ = false;
};

}  // namespace morvane
