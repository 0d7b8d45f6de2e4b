#include <iostream>

#include "estimate_report.h"
#include "estimate_request.h"

int main(int argc, char** argv) {
    using namespace morvane;
    try {
        const EstimateRequest request = ParseEstimateRequest({argv + 1, argv + argc});
        switch (request.mode) {
            case EstimatorMode::Help:
            case EstimatorMode::Version:
                std::cout << request.printedText;
                break;
            case EstimatorMode::List:
                std::cout << CatalogueListing();
                break;
            case EstimatorMode::Estimate:
                std::cout << (request.json ? EstimateJson(request) : EstimateLine(request));
                break;
        }
    } catch (const UsageError& error) {
        std::cerr << "morvane-estimate: " << error.what() << " (see --help)\n";
        return 2;
    }
    return 0;
}
