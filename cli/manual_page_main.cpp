// Writes the estimator's manual page from its source, filled in from the field table.
//   morvane-manual-page SOURCE OUTPUT
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "cli/manual_page.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: morvane-manual-page SOURCE OUTPUT\n";
        return 2;
    }
    std::ifstream source(argv[1], std::ios::binary);
    std::ostringstream text;
    text << source.rdbuf();
    // A failed open shows here too. An empty file marks only text as failed, so it still yields an
    // empty page.
    if (!source) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    try {
        // Filled before the output is opened, because opening truncates it: a refused placeholder
        // leaves an existing page untouched.
        const std::string page = morvane::FilledManualPage(text.str());
        std::ofstream output(argv[2], std::ios::binary | std::ios::trunc);
        output << page;
        // Closing flushes the buffer, so a late write error reaches the check below.
        output.close();
        if (!output) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
    } catch (const std::invalid_argument& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
