#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include "cli/catalogue_listing.h"
#include "cli/estimate_request.h"
#include "files/file_replacement.h"
#include "planning/plan_figures.h"
#include "planning/plan_reports.h"
#include "planning/site_document.h"
#include "planning/site_figures.h"
#include "planning/site_reports.h"
#include "text/quoted_argument.h"

namespace {

// Exit statuses: 1 a recording that does not fit the disks or a site's check that fails, 2 a
// wrong argument, plan or site, 3 output that could not be written (a full disk, a closed
// descriptor), 4 out of memory.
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
            morvane::WritePlanCsv(request, figures, sink);
            return;
        case ReportFormat::Json:
            morvane::WritePlanJson(request, figures, sink);
            return;
        case ReportFormat::Text:
            break;
    }
    morvane::WritePlanText(request, figures, sink);
}

// A site's report; tells whether every check passes.
bool WriteSiteReport(const morvane::EstimateRequest& request, const morvane::TextSink& sink) {
    using morvane::ReportFormat;
    const morvane::SiteFigures figures = ComputeSiteFigures(request.site, request.unitBase);
    switch (request.format) {
        case ReportFormat::Csv:
            morvane::WriteSiteCsv(request.site, figures, request.unitBase, sink);
            break;
        case ReportFormat::Json:
            morvane::WriteSiteJson(request.site, figures, request.unitBase, sink);
            break;
        case ReportFormat::Text:
            morvane::WriteSiteText(request.site, figures, request.unitBase, sink);
            break;
    }
    return figures.checksPassed;
}

// Writes what the request asks for; tells whether the recording fits its disks or the site
// passes its checks.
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
        case EstimatorMode::Site:
            return WriteSiteReport(request, sink);
        case EstimatorMode::WriteSite:
            if (request.sitePath == "-") {
                sink(morvane::SiteDocumentText(request.site));
            }
            return true;
        case EstimatorMode::Estimate:
            break;
    }
    const morvane::EstimateFigures figures = morvane::ComputeFigures(request);
    WriteReport(request, figures, sink);
    return !figures.disk || figures.disk->Fits();
}

// Saves the site the request describes in its file; false, having said why, when it cannot.
bool SaveSite(const morvane::EstimateRequest& request) {
    if (request.mode != morvane::EstimatorMode::WriteSite || request.sitePath == "-") {
        return true;
    }
    using Outcome = morvane::Replacement::Outcome;
    const morvane::Replacement replacement = morvane::ReplaceFile(
        request.sitePath, morvane::SiteDocumentText(request.site),
        request.replaceReadOnly ? morvane::ReadOnlyFiles::Replace : morvane::ReadOnlyFiles::Refuse);
    if (replacement.outcome == Outcome::Replaced) {
        return true;
    }
    const char* hint = replacement.outcome == Outcome::ReadOnly ? "; --force replaces it" : "";
    std::fprintf(stderr, "morvane-estimate: cannot write the site file %s: %s%s\n",
                 morvane::QuotedArgument(request.sitePath).c_str(), replacement.reason.c_str(),
                 hint);
    return false;
}

int Run(const std::vector<std::string>& arguments) {
    const morvane::EstimateRequest request = morvane::ParseEstimateRequest(arguments);
    if (!SaveSite(request)) {
        return kOutputStatus;
    }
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

// A report reads a whole plan or site and builds its groups and figures, freeing large blocks on
// the way: kept in the heap, they serve the next ones without the page faults of fresh memory from
// the system. 32 MB is the most the C library allows.
void KeepFreedMemoryForReuse() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargestHeapBlock = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kLargestHeapBlock);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    KeepFreedMemoryForReuse();
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const morvane::InputError& error) {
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
