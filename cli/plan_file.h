#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads a plan of camera groups, as CSV or JSON, into the texts of its cells and where each stands.
// What the texts mean is for the caller to decide; only a group without cameras, and a name that
// could steer a terminal (see IsTerminalControl), are refused here, where the character's place is
// known.
namespace morvane {

enum class PlanColumn {
    Name,
    Cameras,
    Standard,
    Codec,
    Resolution,
    Quality,
    Fps,
    Gap,
    HoursPerDay,
    Motion
};
inline constexpr std::size_t kPlanColumnCount = 10;

// "name", "cameras", ..., "hours_per_day", "motion": the header of a CSV plan, the keys of a JSON
// one.
std::string_view PlanColumnName(PlanColumn column);
// The column a header or key names, in any case.
std::optional<PlanColumn> FindPlanColumn(std::string_view name);

// Both from 1; the column counts characters, not bytes, as an editor shows them.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

struct PlanCell {
    std::string text;
    TextPosition position;  // the cell's first character: an opening quote when it has one
};

// One camera group as written: a cell for every column the line or object gives a value to.
struct PlanRecord {
    TextPosition position;  // where the line or the object starts
    std::array<std::optional<PlanCell>, kPlanColumnCount> cells;  // indexed by PlanColumn
};

// A fault in the plan text: where, and a complete one-line message saying what is wrong and what
// would be accepted.
class PlanSyntaxError : public std::runtime_error {
public:
    PlanSyntaxError(TextPosition position, const std::string& message);
    TextPosition Position() const { return position_; }

private:
    TextPosition position_;
};

// A site has far fewer; the bound keeps a huge file from exhausting memory.
inline constexpr std::size_t kMaxPlanGroups = 1'000'000;

// Takes each group in the plan's order; the record lives only for the call, so that a large plan
// is never held whole.
using PlanRecordSink = std::function<void(const PlanRecord&)>;

// CSV with a header line, whose comma, semicolon or tab separates the fields of every line, or a
// JSON array of objects when the first character after an optional UTF-8 byte order mark and white
// space is '['. Throws PlanSyntaxError, or what sink throws.
void ParsePlanText(std::string_view content, const PlanRecordSink& sink);

inline constexpr std::size_t kMaxPlanFileSize = std::size_t{64} << 20;

// The whole file, "-" meaning standard input. Throws UsageError naming the file and the reason when
// it cannot be read or is larger than kMaxPlanFileSize, which is refused before it is read whole.
std::string ReadPlanFile(const std::string& path);

}  // namespace morvane
