/*
 * Gives the application's folder in the file system's encoding, adding a slash unless it already
 * ends in one.
 */
#include "program_directory.h"

#include <QCoreApplication>
#include <QFile>

namespace morvane {

std::string ProgramDirectory() {
    std::string directory = QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    if (directory.empty() || directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

}  // namespace morvane
