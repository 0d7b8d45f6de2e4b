#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "planning/document_text.h"
#include "planning/group_fields.h"
#include "planning/input_error.h"
#include "planning/plan_syntax_error.h"
#include "planning/text_position.h"

// Reads a plan of camera groups, as CSV or JSON, into the texts of its cells and where each stands.
// What the texts mean is for the caller to decide; only a group without cameras, and a name that
// could steer a terminal (see IsTerminalControl), are refused here, where the character's place is
// known.
namespace morvane {

struct PlanCell {
    std::string_view text;  // valid while the record is
    std::size_t offset;     // the cell's first character: an opening quote when it has one
};

// One camera group as written: a cell for every column the line or object gives a value to.
// Offsets count in text, the plan without its byte order mark; a position is worked out only for
// what is refused (see PositionIn).
struct PlanRecord {
    std::size_t offset = 0;                        // where the line or the object starts
    PerGroupField<std::optional<PlanCell>> cells;  // a plan's columns are the group's fields
    std::string_view text;
};

// The line and column of an offset in the record's text.
TextPosition PositionIn(const PlanRecord& record, std::size_t offset);

// A site has far fewer; the bound keeps a huge file from exhausting memory.
inline constexpr std::size_t kMaxPlanGroups = 1'000'000;

// Takes each group in the plan's order; the record lives only for the call, so that a large plan
// is never held whole.
using PlanRecordSink = std::function<void(const PlanRecord&)>;

// CSV with a header line, whose comma, semicolon or tab separates the fields of every line, or a
// JSON array of objects when the first character after an optional UTF-8 byte order mark and white
// space is '['. Throws PlanSyntaxError, or what sink throws.
void ParsePlanText(std::string_view content, const PlanRecordSink& sink);

// The largest document the site writer makes for what a site may hold (see site_limits.h) fits,
// with room for fields to come: 1,000,000 groups of 711 bytes a line (195 for the longest values
// of the table's fields, which a measured bit rate would leave out, and a name and a recorder of
// 64 characters of four bytes, 258 bytes each in quotes) and 100,000 recorders of 389 (97, the
// name and a disk of 32 characters in quotes) make 749,900,381 bytes in all, under 768 MiB.
inline constexpr std::size_t kMaxPlanFileSize = std::size_t{768} << 20;

// A name that stands for a pipe or a device where only a file is read.
class NotAFileError : public InputError {
public:
    using InputError::InputError;
};

// The whole file, "-" meaning standard input, as ReadPlanFile reads a plan. With
// FileSources::RegularFilesOnly, throws NotAFileError for a pipe or a device, which it never waits
// for.
std::string ReadDocumentFile(const std::string& path, const DocumentKind& kind,
                             FileSources sources = FileSources::AnyReadable);

// The whole file, "-" meaning standard input. Throws InputError naming the file and the reason when
// it cannot be read or is larger than kMaxPlanFileSize, which is refused before it is read whole.
std::string ReadPlanFile(const std::string& path);

}  // namespace morvane
