#include <iostream>

#include "command_line.h"
#include "velnor_app.h"

int main(int argc, char** argv) {
    static char fallbackName[] = "morvane";
    static char* fallbackArguments[] = {fallbackName, nullptr};
    if (argc < 1 || argv[0] == nullptr) {
        argc = 1;
        argv = fallbackArguments;
    }
    switch (morvane::AnswerOf(argc, argv)) {
        case morvane::CommandLineAnswer::PrintHelp:
            std::cout << morvane::HelpText();
            return 0;
        case morvane::CommandLineAnswer::PrintVersion:
            std::cout << morvane::VersionText();
            return 0;
        case morvane::CommandLineAnswer::RunCalculator:
            break;
    }
    morvane::CVelnorApp app(argc, argv);
    // Whatever the toolkit left is no option of ours.
    if (argc > 1) {
        std::cerr << "morvane: unknown argument '" << argv[1] << "'; see morvane --help\n";
        return 2;
    }
    app.InitInstance();
    return 0;
}
