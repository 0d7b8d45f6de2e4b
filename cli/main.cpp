#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "estimate_report.h"
#include "estimate_request.h"

namespace {

// Exit statuses: 2 is a wrong argument, 3 output that could not be written (a full disk, a closed
// descriptor). 1 stays free for a later "does not fit" answer.
constexpr int kUsageStatus = 2;
constexpr int kOutputStatus = 3;

std::string OutputFor(const morvane::EstimateRequest& request) {
    using morvane::EstimatorMode;
    switch (request.mode) {
        case EstimatorMode::Help:
        case EstimatorMode::Version:
            return request.printedText;
        case EstimatorMode::List:
            return request.json ? morvane::CatalogueJson() : morvane::CatalogueListing();
        case EstimatorMode::Estimate:
            break;
    }
    return request.json ? morvane::EstimateJson(request) : morvane::EstimateLine(request);
}

// A figure that never reached its reader is a failure, not a success.
bool WriteOutput(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        output = OutputFor(morvane::ParseEstimateRequest(arguments));
    } catch (const morvane::UsageError& error) {
        std::fprintf(stderr, "morvane-estimate: %s\n", error.what());
        return kUsageStatus;
    }
    if (!WriteOutput(output)) {
        std::fprintf(stderr, "morvane-estimate: cannot write the output: %s\n",
                     std::strerror(errno));
        return kOutputStatus;
    }
    return 0;
}
