#include "localisation/program_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <fstream>
#include <sstream>

namespace morvane {
namespace {

// What a symbolic link holds, or "" when it cannot be read.
std::string ReadLink(const char* link) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(link, target.data(), target.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The memory map escapes a line break in a name as "\012".
std::string WithLineBreaks(std::string_view text) {
    constexpr std::string_view kEscapedLineBreak = "\\012";
    std::string result;
    for (auto at = text.find(kEscapedLineBreak); at != std::string_view::npos;
         at = text.find(kEscapedLineBreak)) {
        result.append(text.substr(0, at)).push_back('\n');
        text.remove_prefix(at + kEscapedLineBreak.size());
    }
    return result.append(text);
}

// The system refuses the program's link when the path is longer than its limit, but its memory
// map names every mapped file in full: the program is the mapping of its own file.
std::string ProgramPathFromMemoryMap() {
    struct stat program;
    if (::stat("/proc/self/exe", &program) != 0) {
        return {};
    }
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // address, permissions, offset, device, inode, then the name after some spaces
        std::istringstream fields(line);
        std::string skipped;
        unsigned long long inode = 0;
        fields >> skipped >> skipped >> skipped >> skipped >> inode;
        const auto name = line.find('/', static_cast<std::size_t>(fields.tellg()));
        if (fields && inode == program.st_ino && name != std::string::npos) {
            return WithLineBreaks(std::string_view(line).substr(name));
        }
    }
    return {};
}

}  // namespace

std::string ProgramDirectory() {
    std::string program = ReadLink("/proc/self/exe");
    if (program.empty()) {
        program = ProgramPathFromMemoryMap();
    }
    // Without /proc, Qt still knows how the program was started.
    if (program.empty() && QCoreApplication::instance() != nullptr) {
        program = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    }
    return FolderOfProgram(program);
}

std::string FolderOfProgram(std::string_view programPath) {
    const auto slash = programPath.rfind('/');
    return slash == std::string_view::npos ? "/" : std::string(programPath.substr(0, slash + 1));
}

}  // namespace morvane
