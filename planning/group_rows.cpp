#include "planning/group_rows.h"

#include <algorithm>
#include <optional>

#include "planning/camera_group_parser.h"
#include "planning/field_values.h"
#include "planning/group_editing.h"
#include "planning/plan_file.h"
#include "planning/spreadsheet_text.h"
#include "planning/text_position.h"
#include "text/ascii.h"

namespace morvane {
namespace {

// A name a spreadsheet would run is marked as a text. So is one that starts with the mark, so
// that pasting takes one mark off every name and gives each back as it was.
std::string Copied(GroupField field, std::string text) {
    if (IsNameField(field) && (StartsAsFormula(text) || text.starts_with(kTextMark))) {
        text.insert(text.begin(), kTextMark);
    }
    return text;
}

// A pasted name without the mark a copy put before it, so that it is checked as it will be kept.
std::string Pasted(GroupField field, std::string text) {
    if (IsNameField(field) && text.starts_with(kTextMark)) {
        text.erase(0, 1);
    }
    return text;
}

// A field holding a quote is quoted, as spreadsheets do, so it reads back as it was.
void AppendField(std::string& line, const std::string& text) {
    if (text.find('"') == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        line += c == '"' ? "\"\"" : std::string_view(&c, 1);
    }
    line += '"';
}

// The names of the columns, tab-separated.
std::string HeaderLine(std::span<const GroupField> columns) {
    std::string line;
    for (const GroupField field : columns) {
        line.append(line.empty() ? "" : "\t").append(DefinitionOf(field).column);
    }
    return line;
}

std::vector<GroupField> FirstColumns(std::size_t count) {
    std::vector<GroupField> columns;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions().first(count)) {
        columns.push_back(definition.field);
    }
    return columns;
}

// What pads a pasted column name, a line's carriage return among it.
constexpr std::string_view kNamePadding = " \t\r";

// The first line with any text in it, as offsets into the text.
struct LineSpan {
    std::size_t start = 0;
    std::size_t end = 0;
};

LineSpan FirstLine(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {text.size(), text.size()};
    }
    const std::size_t start = text.rfind('\n', first) + 1;  // npos + 1 is 0
    return {start, std::min(text.find_first_of("\r\n", first), text.size())};
}

std::vector<std::string_view> TabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

std::string WithoutAny(std::string_view text, std::string_view characters) {
    std::string kept;
    for (const char c : text) {
        if (characters.find(c) == std::string_view::npos) {
            kept += c;
        }
    }
    return kept;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

bool IsResolution(std::string_view text) {
    try {
        ParseResolution("", text, 0);
        return true;
    } catch (const ValueRefusal&) {
        return false;
    }
}

// "4 MP" and "4MP" for 4M, "720p" for 720; "1080p" is a name of its own.
std::string ResolutionSpelling(std::string_view text) {
    std::string spelt = WithoutAny(text, " ");
    if (EndsWithIgnoringCase(spelt, "MP")) {
        spelt.pop_back();
    }
    if (EndsWithIgnoringCase(spelt, "P") && !IsResolution(spelt) &&
        IsResolution(std::string_view(spelt).substr(0, spelt.size() - 1))) {
        spelt.pop_back();
    }
    return spelt;
}

// The cell as the site document spells its value.
std::string DocumentSpelling(GroupField field, std::string_view text, const RowLanguage& language) {
    switch (field) {
        case GroupField::Codec:
            return WithoutAny(text, " .-");  // "H.265", "H.264+"
        case GroupField::Resolution:
            return ResolutionSpelling(text);
        case GroupField::Quality:
            for (std::size_t i = 0; i < kQualityLevels; ++i) {
                if (!language.qualityNames[i].empty() &&
                    EqualsIgnoringCase(text, language.qualityNames[i])) {
                    return std::string(QualityNames()[i]);
                }
            }
            return std::string(text);
        case GroupField::Motion:
            return WithoutAny(text, " ");  // "30 %"
        default:
            break;
    }
    std::string spelt(text);
    if (language.decimalComma && DefinitionOf(field).kind == FieldKind::Decimal &&
        std::count(spelt.begin(), spelt.end(), ',') == 1 && spelt.find('.') == std::string::npos) {
        std::replace(spelt.begin(), spelt.end(), ',', '.');
    }
    return spelt;
}

// The column a header's cell names: its key or the language's caption.
std::optional<GroupField> ColumnNamed(std::string_view name, const RowLanguage& language) {
    if (const std::optional<GroupField> field = FindGroupField(name)) {
        return field;
    }
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        const std::string& caption = language.captions[IndexOf(definition.field)];
        if (!caption.empty() && EqualsIgnoringCase(name, caption)) {
            return definition.field;
        }
    }
    return std::nullopt;
}

std::string ColumnNames(const RowLanguage& language) {
    std::string names;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        const std::string& caption = language.captions[IndexOf(definition.field)];
        names += (names.empty() ? "" : ", ") +
                 (caption.empty() ? std::string(definition.column) : caption);
    }
    return names;
}

std::string CellReason(std::string_view column, std::string_view value, std::string_view accepted) {
    return ValueRefusal(std::string(column), std::string(value), std::string(accepted)).what();
}

// Reads the rows, a line after the header, keeping each refused cell and going on.
class RowsReader {
public:
    RowsReader(const RowLanguage& language, PerGroupField<std::string> blames)
        : language_(language), blames_(std::move(blames)) {}

    void Read(const PlanRecord& record) {
        PerGroupField<std::string> spelt;
        GroupTexts texts;
        for (std::size_t i = 0; i < kGroupFieldCount; ++i) {
            if (const std::optional<PlanCell>& cell = record.cells[i]) {
                const GroupField field = GroupFieldDefinitions()[i].field;
                spelt[i] = Pasted(field, DocumentSpelling(field, cell->text, language_));
                texts[i] = FieldText{spelt[i], blames_[i]};
            }
        }
        const std::size_t refusedBefore = refused_.size();
        CameraGroup group;
        // A refused cell is left out, so that the cells after it are checked too.
        for (;;) {
            try {
                group = ParseCameraGroup(texts);
                break;
            } catch (const GroupValueRefusal& refusal) {
                const std::size_t i = IndexOf(refusal.Group());
                const std::optional<PlanCell>& cell = record.cells[i];
                refused_.push_back({PositionIn(record, cell ? cell->offset : record.offset),
                                    CellReason(blames_[i], cell ? cell->text : refusal.Value(),
                                               refusal.Accepted())});
                if (!texts[i]) {
                    break;
                }
                texts[i].reset();
            }
        }
        if (refused_.size() != refusedBefore) {
            std::sort(refused_.begin() + static_cast<std::ptrdiff_t>(refusedBefore), refused_.end(),
                      [](const CellRefusal& a, const CellRefusal& b) {
                          return a.position.column < b.position.column;
                      });
            return;
        }
        if (!record.cells[IndexOf(GroupField::Name)]) {
            group.name = "group " + std::to_string(rows_.groups.size() + 1);
        }
        const std::optional<PlanCell>& recorder = record.cells[IndexOf(GroupField::Recorder)];
        rows_.recorderPositions.push_back(
            PositionIn(record, recorder ? recorder->offset : record.offset));
        rows_.groups.push_back(std::move(group));
    }

    std::vector<CellRefusal>& Refused() { return refused_; }
    GroupRows& Rows() { return rows_; }

private:
    const RowLanguage& language_;
    PerGroupField<std::string> blames_;
    std::vector<CellRefusal> refused_;
    GroupRows rows_;
};

std::string RefusalText(const std::vector<CellRefusal>& cells) {
    std::string text = cells.front().reason;
    if (cells.size() > 1) {
        text += " (and " + std::to_string(cells.size() - 1) + " more)";
    }
    return text;
}

// The columns the rows give, and how their refusals name each.
struct RowColumns {
    std::vector<GroupField> fields;
    PerGroupField<std::string> blames;
};

// The columns a header line names, each refusal named as the header writes it; an unknown one is
// refused with every other.
RowColumns HeaderColumns(std::string_view text, std::size_t lineStart,
                         const std::vector<std::string_view>& names, const std::string& source,
                         const RowLanguage& language) {
    RowColumns columns;
    std::vector<CellRefusal> refused;
    TextPositions positions(text);
    std::size_t offset = lineStart;
    for (const std::string_view name : names) {
        if (const std::optional<GroupField> field =
                ColumnNamed(Trimmed(name, kNamePadding), language)) {
            columns.fields.push_back(*field);
            columns.blames[IndexOf(*field)] = Trimmed(name, kNamePadding);
        } else {
            refused.push_back({positions.At(offset),
                               "unknown column '" + std::string(Trimmed(name, kNamePadding)) +
                                   "'; the columns are " + ColumnNames(language)});
        }
        offset += name.size() + 1;
    }
    if (!refused.empty()) {
        throw GroupRowsRefusal(source, std::move(refused));
    }
    return columns;
}

// The first of the plan's columns, as many as the first row gives (names hold no tabs), named
// as the window names them.
RowColumns BareColumns(std::size_t count, const std::string& source, const RowLanguage& language) {
    if (count < 2) {
        throw PlacedError(source, TextPosition{},
                          "a row gives a name and its cameras at least, separated by a tab, and "
                          "then the other columns in this order: " +
                              ColumnNames(language));
    }
    RowColumns columns{FirstColumns(std::min(count, kGroupFieldCount)), {}};
    for (const GroupField field : columns.fields) {
        const std::string& caption = language.captions[IndexOf(field)];
        columns.blames[IndexOf(field)] = caption.empty() ? DefinitionOf(field).column : caption;
    }
    return columns;
}

}  // namespace

GroupRowsRefusal::GroupRowsRefusal(const std::string& source, std::vector<CellRefusal> cells)
    : PlacedError(source, cells.front().position, RefusalText(cells)), cells_(std::move(cells)) {}

std::string GroupRowsText(std::span<const CameraGroup> groups, bool withHeader) {
    std::string text = withHeader ? HeaderLine(FirstColumns(kGroupFieldCount)) + '\n' : "";
    for (const CameraGroup& group : groups) {
        for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
            if (definition.field != GroupField::Name) {
                text += '\t';
            }
            AppendField(text, Copied(definition.field, GroupFieldText(group, definition.field)));
        }
        text += '\n';
    }
    return text;
}

GroupRows ReadGroupRows(std::string_view text, const std::string& source,
                        const RowLanguage& language) {
    const LineSpan first = FirstLine(text);
    const std::vector<std::string_view> names =
        TabFields(text.substr(first.start, first.end - first.start));
    const bool header = ColumnNamed(Trimmed(names.front(), kNamePadding), language).has_value();
    const RowColumns columns = header ? HeaderColumns(text, first.start, names, source, language)
                                      : BareColumns(names.size(), source, language);
    // The header in the document's own names, on the line of the rows' header, or before the
    // rows when they have none, which moves them down a line.
    const std::string content = header ? std::string(text.substr(0, first.start)) +
                                             HeaderLine(columns.fields) +
                                             std::string(text.substr(first.end))
                                       : HeaderLine(columns.fields) + '\n' + std::string(text);
    const std::size_t linesAdded = header ? 0 : 1;
    const auto placed = [linesAdded](TextPosition position) {
        position.line = position.line > linesAdded ? position.line - linesAdded : 1;
        return position;
    };
    RowsReader reader(language, columns.blames);
    try {
        ParsePlanText(content, [&reader](const PlanRecord& record) { reader.Read(record); });
    } catch (const PlanSyntaxError& error) {
        throw PlacedError(source, placed(error.Position()), error.what());
    }
    if (!reader.Refused().empty()) {
        for (CellRefusal& cell : reader.Refused()) {
            cell.position = placed(cell.position);
        }
        throw GroupRowsRefusal(source, std::move(reader.Refused()));
    }
    GroupRows rows = std::move(reader.Rows());
    for (TextPosition& position : rows.recorderPositions) {
        position = placed(position);
    }
    return rows;
}

std::vector<CameraGroup> ParseGroupRows(std::string_view text, const std::string& source) {
    return ReadGroupRows(text, source, RowLanguage{}).groups;
}

}  // namespace morvane
