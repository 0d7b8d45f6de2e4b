#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/catalogue_listing.h"
#include "cli/estimate_csv.h"
#include "cli/estimate_figures.h"
#include "cli/estimate_json.h"
#include "cli/estimate_request.h"
#include "cli/estimate_text.h"
#include "planning/site_document.h"

namespace {

// Exit statuses: 1 a recording that does not fit the disks, 2 a wrong argument or plan, 3 output
// that could not be written (a full disk, a closed descriptor).
constexpr int kDoesNotFitStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kOutputStatus = 3;

struct Output {
    std::string text;
    bool fits = true;
};

std::string ReportFor(const morvane::EstimateRequest& request,
                      const morvane::EstimateFigures& figures) {
    using morvane::ReportFormat;
    switch (request.format) {
        case ReportFormat::Csv:
            return morvane::EstimateCsv(request, figures);
        case ReportFormat::Json:
            return morvane::EstimateJson(request, figures);
        case ReportFormat::Text:
            break;
    }
    return morvane::EstimateText(request, figures);
}

Output OutputFor(const morvane::EstimateRequest& request) {
    using morvane::EstimatorMode;
    switch (request.mode) {
        case EstimatorMode::Help:
        case EstimatorMode::Version:
            return {request.printedText};
        case EstimatorMode::List:
            return {request.format == morvane::ReportFormat::Json ? morvane::CatalogueJson()
                                                                  : morvane::CatalogueListing()};
        case EstimatorMode::Site:
        case EstimatorMode::WriteSite:
            return {morvane::SiteDocumentText(request.site)};
        case EstimatorMode::Estimate:
            break;
    }
    const morvane::EstimateFigures figures = morvane::ComputeFigures(request);
    return {ReportFor(request, figures), !figures.disk || figures.disk->Fits()};
}

// A figure that never reached its reader is a failure, not a success.
bool WriteOutput(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    Output output;
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        output = OutputFor(morvane::ParseEstimateRequest(arguments));
    } catch (const morvane::InputError& error) {
        std::fprintf(stderr, "morvane-estimate: %s\n", error.what());
        return kUsageStatus;
    }
    if (!WriteOutput(output.text)) {
        std::fprintf(stderr, "morvane-estimate: cannot write the output: %s\n",
                     std::strerror(errno));
        return kOutputStatus;
    }
    return output.fits ? 0 : kDoesNotFitStatus;
}
