/*
 * Reads a document whole into a string, and hands a plan's text to a sink record by record.
 * Reading turns each failed outcome into an error that names the source; parsing lets the first
 * character choose between the JSON and CSV readers. Neither step calls the other, so a plan can
 * be parsed from text that came from elsewhere.
 */
#include "planning/plan_file.h"

#include <unistd.h>

#include <cstring>

#include "files/file_type.h"
#include "planning/input_error.h"
#include "planning/plan_formats.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

// "the plan file 'sites/north.csv'", or the plan on standard input for "-".
std::string Source(const std::string& path, const DocumentKind& kind) {
    const std::string noun(kind.noun);
    return path == "-" ? "the " + noun + " on standard input"
                       : "the " + noun + " file " + QuotedArgument(path);
}

}  // namespace

TextPosition PositionIn(const PlanRecord& record, std::size_t offset) {
    return TextPositions(record.text).At(offset);
}

void ParsePlanText(std::string_view content, const PlanRecordSink& sink) {
    // Offsets and positions count in the text CheckedText returns, not in the bytes passed in.
    content = CheckedText(content, kPlanKind);
    const std::size_t first = FirstCharacterAt(content);
    if (first == std::string_view::npos) {
        throw PlanSyntaxError({}, std::string(kEmptyPlanMessage));
    }
    if (content[first] == '[') {
        return ParseJsonPlan(content, sink);
    }
    // Without this, a lone object would go to the CSV reader and its first line be taken as the
    // header.
    if (content[first] == '{') {
        throw PlanSyntaxError(TextPositions(content).At(first),
                              "a JSON plan is an array of camera groups: enclose the objects in "
                              "[ and ], separated by commas");
    }
    ParseCsvPlan(content, sink);
}

std::string ReadDocumentFile(const std::string& path, const DocumentKind& kind,
                             FileSources sources) {
    // sources restricts a named path only; it is not passed on for standard input.
    FileContent read = path == "-" ? ReadDescriptorContent(STDIN_FILENO, kMaxPlanFileSize)
                                   : ReadFileContent(path, kMaxPlanFileSize, sources);
    switch (read.outcome) {
        case FileContent::Outcome::Read:
            break;
        case FileContent::Outcome::Unreadable:
            throw InputError("cannot read " + Source(path, kind) + ": " +
                             std::strerror(read.error));
        case FileContent::Outcome::NotAFile:
            throw NotAFileError("cannot read " + Source(path, kind) + ": " +
                                NotAFileReason(read.mode));
        case FileContent::Outcome::TooLarge:
            // Shifting by 20 turns bytes into MiB: 805,306,368 becomes 768.
            throw InputError(Source(path, kind) + " is too large: a " + std::string(kind.noun) +
                             " may have at most " + std::to_string(kMaxPlanFileSize >> 20) +
                             " MiB");
    }
    // A plain return would copy the member, up to 768 MiB of it.
    return std::move(read.bytes);
}

std::string ReadPlanFile(const std::string& path) {
    return ReadDocumentFile(path, kPlanKind);
}

}  // namespace morvane
