// Plain stdio: the standard streams would set up every C++ locale facet at start.
#include <cstdio>

#include "app/command_line.h"
#include "app/velnor_app.h"

int main(int argc, char** argv) {
    static char fallbackName[] = "morvane";
    static char* fallbackArguments[] = {fallbackName, nullptr};
    if (argc < 1 || argv[0] == nullptr) {
        argc = 1;
        argv = fallbackArguments;
    }
    switch (morvane::AnswerOf(argc, argv)) {
        case morvane::CommandLineAnswer::PrintHelp:
            std::fputs(morvane::HelpText().c_str(), stdout);
            return 0;
        case morvane::CommandLineAnswer::PrintVersion:
            std::fputs(morvane::VersionText().c_str(), stdout);
            return 0;
        case morvane::CommandLineAnswer::RunCalculator:
            break;
    }
    morvane::CVelnorApp app(argc, argv);
    // Whatever the toolkit left is no option of ours.
    if (argc > 1) {
        std::fputs(morvane::UnknownArgumentText(argv[1]).c_str(), stderr);
        return 2;
    }
    app.InitInstance();
    return 0;
}
