#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogues.h"
#include "core/recording_plan.h"
#include "planning/group_fields.h"
#include "planning/input_error.h"

// Groups as rows of a spreadsheet: tab-separated text in the plan's columns, as a spreadsheet
// copies and pastes it.
namespace morvane {

// One line per group, fields as GroupFieldText gives them, after the line of column names when
// withHeader.
std::string GroupRowsText(std::span<const CameraGroup> groups, bool withHeader);

// How the language the rows were written in spells them, beyond a site document's own words:
// the column captions and quality names a window shows, and its decimal mark.
struct RowLanguage {
    PerGroupField<std::string> captions;
    std::array<std::string, kQualityLevels> qualityNames;
    bool decimalComma = false;
};

struct CellRefusal {
    TextPosition position;
    std::string reason;  // the field as the rows name it, the value and what is accepted
};

// Every cell of the rows that is refused, in their order; placed, and worded, as the first.
class GroupRowsRefusal : public PlacedError {
public:
    GroupRowsRefusal(const std::string& source, std::vector<CellRefusal> cells);
    const std::vector<CellRefusal>& Cells() const { return cells_; }

private:
    std::vector<CellRefusal> cells_;
};

struct GroupRows {
    std::vector<CameraGroup> groups;
    // Where each group gives its recorder, or where its row starts when it gives none.
    std::vector<TextPosition> recorderPositions;
};

// Groups from tab-separated lines: with a header line (its columns in any order, named as a plan
// names them or by the language's captions, in any case), or without one, the fields then in the
// plan's column order, and missing trailing fields taking their defaults. Values may also be
// spelt as people write them ("H.265", "4 MP", "720p", "30 %", the language's quality names, and
// its decimal comma). Throws GroupRowsRefusal naming every refused cell, or a PlacedError for
// rows that cannot be read at all.
GroupRows ReadGroupRows(std::string_view text, const std::string& source,
                        const RowLanguage& language);
// The same in a site document's own words.
std::vector<CameraGroup> ParseGroupRows(std::string_view text, const std::string& source);

}  // namespace morvane
