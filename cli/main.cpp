#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cli/catalogue_listing.h"
#include "cli/estimate_csv.h"
#include "cli/estimate_figures.h"
#include "cli/estimate_json.h"
#include "cli/estimate_request.h"
#include "cli/estimate_text.h"

namespace {

// Exit statuses: 1 a recording that does not fit the disks, 2 a wrong argument or plan, 3 output
// that could not be written (a full disk, a closed descriptor), 4 out of memory.
constexpr int kDoesNotFitStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kOutputStatus = 3;
constexpr int kOutOfMemoryStatus = 4;

// Standard output, keeping the first failure: a figure that never reached its reader is a
// failure, not a success. Nothing more is written after one.
class StandardOutput {
public:
    void Write(std::string_view text) {
        if (error_ == 0 && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
            error_ = errno;
        }
    }

    // The error that stopped the output, or 0 when all of it was written.
    int Finish() {
        if (error_ == 0 && std::fflush(stdout) != 0) {
            error_ = errno;
        }
        return error_;
    }

private:
    int error_ = 0;
};

void WriteReport(const morvane::EstimateRequest& request, const morvane::EstimateFigures& figures,
                 const morvane::TextSink& sink) {
    using morvane::ReportFormat;
    switch (request.format) {
        case ReportFormat::Csv:
            sink(morvane::EstimateCsv(request, figures));
            return;
        case ReportFormat::Json:
            sink(morvane::EstimateJson(request, figures));
            return;
        case ReportFormat::Text:
            break;
    }
    morvane::WriteEstimateText(request, figures, sink);
}

// Writes what the request asks for; tells whether the recording fits its disks.
bool WriteOutput(const morvane::EstimateRequest& request, const morvane::TextSink& sink) {
    using morvane::EstimatorMode;
    switch (request.mode) {
        case EstimatorMode::Help:
        case EstimatorMode::Version:
            sink(request.printedText);
            return true;
        case EstimatorMode::List:
            sink(request.format == morvane::ReportFormat::Json ? morvane::CatalogueJson()
                                                               : morvane::CatalogueListing());
            return true;
        case EstimatorMode::Estimate:
            break;
    }
    const morvane::EstimateFigures figures = morvane::ComputeFigures(request);
    WriteReport(request, figures, sink);
    return !figures.disk || figures.disk->Fits();
}

int Run(const std::vector<std::string>& arguments) {
    const morvane::EstimateRequest request = morvane::ParseEstimateRequest(arguments);
    StandardOutput output;
    const bool fits =
        WriteOutput(request, [&output](std::string_view text) { output.Write(text); });
    if (const int error = output.Finish()) {
        std::fprintf(stderr, "morvane-estimate: cannot write the output: %s\n",
                     std::strerror(error));
        return kOutputStatus;
    }
    return fits ? 0 : kDoesNotFitStatus;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const morvane::UsageError& error) {
        std::fprintf(stderr, "morvane-estimate: %s\n", error.what());
        return kUsageStatus;
    } catch (const std::bad_alloc&) {
        std::fputs(
            "morvane-estimate: out of memory: the plan and its report need more memory than "
            "this process may take\n",
            stderr);
        return kOutOfMemoryStatus;
    }
}
