#include <algorithm>

#include "planning/plan_formats.h"
#include "text/ascii.h"
#include "text/quoted_argument.h"
#include "text/terminal_controls.h"
#include "text/utf8.h"

namespace morvane {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return IsBlank(c); });
}

// What pads a field, trimmed from a column name.
constexpr std::string_view kFieldPadding = " \t";

std::string Count(std::size_t count, std::string_view thing) {
    return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

struct CsvField {
    std::string_view text;  // unquoted, without the blanks around an unquoted field
    std::size_t offset;     // after the blanks before it: an opening quote, if any
    std::size_t end;        // at the delimiter or line end after it
    bool blank;             // nothing but blanks, or nothing at all
};

// What separates the fields, as the header line shows it: a comma, or a semicolon or tab as some
// spreadsheets write. Column names hold none of them.
char HeaderDelimiter(std::string_view header) {
    if (header.find(',') != std::string_view::npos) {
        return ',';
    }
    if (header.find(';') != std::string_view::npos) {
        return ';';
    }
    // Tabs between names separate them; at the line's ends alone they are blanks.
    return Trimmed(header, kFieldPadding).find('\t') != std::string_view::npos ? '\t' : ',';
}

std::string DelimiterName(char delimiter) {
    switch (delimiter) {
        case ';':
            return "semicolon";
        case '\t':
            return "tab";
        default:
            return "comma";
    }
}

// One line after another, each split into its fields. A quoted field stays on its line.
class CsvPlanReader {
public:
    explicit CsvPlanReader(std::string_view text) : text_(text), positions_(text) {
        record_.text = text;
    }

    void Read(const PlanRecordSink& sink) {
        std::vector<CsvField> fields;
        if (!NextLine(fields)) {
            throw PlanSyntaxError({}, std::string(kEmptyPlanMessage));
        }
        const std::string_view header = text_.substr(lineStart_, lineEnd_ - lineStart_);
        delimiter_ = HeaderDelimiter(header);
        fields.clear();
        SplitInto(header, [&fields](const CsvField& field) { fields.push_back(field); });
        ReadHeader(fields);
        ResolveColumns();
        std::size_t groups = 0;
        while (NextGroupLine()) {
            CheckRoomForGroupAt(groups++, [this] { return positions_.At(lineStart_); });
            sink(ReadGroup());
        }
        if (groups == 0) {
            Fail(text_.size(),
                 "the plan has no camera groups; add one line per group after the header");
        }
    }

private:
    [[noreturn]] void Fail(std::size_t offset, const std::string& message) {
        throw PlanSyntaxError(positions_.At(offset), message);
    }

    // The fields of the next line that has any text in them: the header's.
    bool NextLine(std::vector<CsvField>& fields) {
        std::string_view line;
        while (NextLineText(line)) {
            fields.clear();
            if (SplitInto(line, [&fields](const CsvField& field) { fields.push_back(field); })) {
                return true;
            }
        }
        return false;
    }

    // The next line that has any text in its fields, or other than one field (a blank line) or
    // as many as the header names (a spreadsheet's empty row), its cells put in record_ as they
    // are split; false at the end of the text.
    bool NextGroupLine() {
        std::string_view line;
        while (NextLineText(line)) {
            fieldCount_ = 0;
            const bool anyText = SplitInto(line, [this](const CsvField& field) { Take(field); });
            // Spreadsheets write an empty row as a line of delimiters, as many as the header's.
            if (anyText || (fieldCount_ != 1 && fieldCount_ != columns_.size())) {
                return true;
            }
        }
        return false;
    }

    // The next line without its line end; false at the end of the text.
    bool NextLineText(std::string_view& line) {
        if (next_ >= text_.size()) {
            return false;
        }
        lineStart_ = next_;
        const std::size_t lineFeed = std::min(text_.find('\n', next_), text_.size());
        next_ = lineFeed + 1;
        line = text_.substr(lineStart_, lineFeed - lineStart_);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lineEnd_ = lineStart_ + line.size();
        CheckNoCarriageReturn(line);
        return true;
    }

    // A field of a group's line: its cell, and what is checked once the line's fields are counted.
    void Take(const CsvField& field) {
        if (fieldCount_ < columns_.size()) {
            const GroupField column = columns_[fieldCount_];
            std::optional<PlanCell>& cell = record_.cells[IndexOf(column)];
            if (field.blank) {
                cell.reset();
            } else {
                cell = PlanCell{field.text, field.offset};
            }
            if (column == GroupField::Name) {
                name_ = field;
            } else if (column == GroupField::Cameras) {
                cameras_ = field;
            }
        } else if (fieldCount_ == columns_.size()) {
            firstExtraOffset_ = field.offset;
        }
        ++fieldCount_;
    }

    // A carriage return inside a line ends no line here: the plan's line ends are CR alone.
    void CheckNoCarriageReturn(std::string_view line) {
        const std::size_t carriageReturn = line.find('\r');
        if (carriageReturn != std::string_view::npos) {
            Fail(lineStart_ + carriageReturn,
                 "a line ends here with a carriage return (CR) alone, as in a plan whose line "
                 "ends are CR only; save it with LF or CR LF line ends");
        }
    }

    // A blank that pads a field, not one that separates fields.
    bool IsPadding(char c) const { return c != delimiter_ && IsBlank(c); }

    // Hands each field of the line to onField in turn. Quoted fields are unquoted into unquoted_,
    // which has room for the whole line, so that the fields' texts stay where they are until the
    // next line. Returns whether any field holds more than blanks.
    template <typename OnField>
    bool SplitInto(std::string_view line, OnField onField) {
        unquoted_.clear();
        bool anyText = false;
        std::size_t i = 0;
        while (true) {
            while (i < line.size() && IsPadding(line[i])) {
                ++i;
            }
            const std::size_t start = i;
            std::string_view text;
            bool blank = true;
            if (i < line.size() && line[i] == '"') {
                i = ReadQuoted(line, i, text);
                blank = IsBlank(text);
            } else {
                i = UnquotedEnd(line, i);
                text = WithoutTrailingBlanks(line.data() + start, line.data() + i);
                blank = text.empty();
            }
            onField(CsvField{text, lineStart_ + start, lineStart_ + i, blank});
            anyText = anyText || !blank;
            if (i == line.size()) {
                return anyText;
            }
            ++i;  // the delimiter
        }
    }

    // Where the unquoted field that starts at line[start] ends: at a delimiter or the line's end.
    std::size_t UnquotedEnd(std::string_view line, std::size_t start) const {
        return std::min(line.find(delimiter_, start), line.size());
    }

    static std::string_view WithoutTrailingBlanks(const char* begin, const char* end) {
        while (end != begin && IsBlank(end[-1])) {
            --end;
        }
        return {begin, static_cast<std::size_t>(end - begin)};
    }

    // Reads the quoted field that opens at line[open] into unquoted_, and text with it; returns the
    // offset of the delimiter or line end after it.
    std::size_t ReadQuoted(std::string_view line, std::size_t open, std::string_view& text) {
        if (unquoted_.empty()) {
            unquoted_.reserve(line.size());
        }
        const std::size_t start = unquoted_.size();
        std::size_t i = open + 1;
        while (true) {
            const std::size_t quote = line.find('"', i);
            if (quote == std::string_view::npos) {
                Fail(lineStart_ + open,
                     "this quoted field is not closed on its line; a quoted field ends with \" "
                     "before the line ends, and \"\" stands for a quote inside it");
            }
            unquoted_.append(line.substr(i, quote - i));
            i = quote + 1;
            if (i == line.size() || line[i] != '"') {
                break;
            }
            unquoted_ += '"';
            ++i;
        }
        while (i < line.size() && IsPadding(line[i])) {
            ++i;
        }
        if (i < line.size() && line[i] != delimiter_) {
            Fail(lineStart_ + i,
                 "unexpected text after a closing quote; a field is either all in quotes or has "
                 "none, and \"\" stands for a quote inside one");
        }
        text = std::string_view(unquoted_).substr(start);
        return i;
    }

    void ReadHeader(const std::vector<CsvField>& fields) {
        std::array<bool, kGroupFieldCount> named{};
        for (const CsvField& field : fields) {
            const std::optional<GroupField> column =
                FindGroupField(Trimmed(field.text, kFieldPadding));
            if (!column) {
                RefuseColumnName(field, &field == &fields.front());
            }
            const std::size_t index = IndexOf(*column);
            if (named[index]) {
                Fail(field.offset, "the header names the column " +
                                       std::string(DefinitionOf(*column).column) +
                                       " twice; name each column once");
            }
            named[index] = true;
            columns_.push_back(*column);
        }
        if (!named[IndexOf(GroupField::Cameras)]) {
            Fail(fields.front().offset, "the header has no cameras column; " +
                                            std::string(kNeedsCameras) + ", as in " +
                                            std::string(kExampleHeader));
        }
    }

    [[noreturn]] void RefuseColumnName(const CsvField& field, bool first) {
        // A header that mixes delimiters splits on one of them only.
        const bool otherDelimiter = field.text.find_first_of(",;\t") != std::string_view::npos;
        const std::string accepted =
            "; the columns are " + GroupColumnList() +
            (otherDelimiter ? ", all separated by commas, all by semicolons or all by tabs" : "");
        if (first) {
            Fail(field.offset, "the first line must be a header naming the columns, such as " +
                                   std::string(kExampleHeader) + ", but " +
                                   QuotedArgument(field.text) + " is not a column name" + accepted);
        }
        Fail(field.offset, (IsBlank(field.text) ? std::string("a column name is missing")
                                                : "unknown column " + QuotedArgument(field.text)) +
                               accepted);
    }

    // Where the columns whose cells are checked stand (columns_.size() for none).
    void ResolveColumns() {
        const auto positionOf = [this](GroupField field) {
            return static_cast<std::size_t>(std::find(columns_.begin(), columns_.end(), field) -
                                            columns_.begin());
        };
        namePosition_ = positionOf(GroupField::Name);
        camerasPosition_ = positionOf(GroupField::Cameras);
    }

    // The line's group in record_, whose cells outside the plan's columns stay empty from line to
    // line.
    const PlanRecord& ReadGroup() {
        if (fieldCount_ != columns_.size()) {
            const std::string message = "this line has " + Count(fieldCount_, "field") +
                                        " but the header names " + Count(columns_.size(), "column");
            if (fieldCount_ > columns_.size()) {
                Fail(firstExtraOffset_, message + "; put a field that holds a " +
                                            DelimiterName(delimiter_) + " in double quotes");
            }
            Fail(lineEnd_, message);
        }
        // In the order a reader of the line meets them.
        if (camerasPosition_ < namePosition_) {
            CheckCameras();
            CheckName();
        } else {
            CheckName();
            CheckCameras();
        }
        record_.offset = lineStart_;
        return record_;
    }

    void CheckCameras() {
        if (cameras_.blank) {
            Fail(cameras_.offset, "the cameras cell is empty; " + std::string(kNeedsCameras));
        }
    }

    // Looks at the name as written, quotes and all, so that the refusal points at the character.
    void CheckName() {
        if (namePosition_ == columns_.size() || name_.blank) {
            return;
        }
        const std::string_view written = text_.substr(name_.offset, name_.end - name_.offset);
        if (const std::optional<std::size_t> found = FindTerminalControl(written)) {
            Fail(name_.offset + *found,
                 NameCharacterRefusal("name", Utf8CodePoint(written.substr(*found))));
        }
    }

    std::string_view text_;
    TextPositions positions_;
    std::size_t next_ = 0;       // where the next line starts
    std::size_t lineStart_ = 0;  // the current line
    std::size_t lineEnd_ = 0;    // before its line end
    std::vector<GroupField> columns_;
    char delimiter_ = ',';  // until the header shows another
    std::string unquoted_;
    // The group line being read: its cells, and the fields checked once they are counted.
    PlanRecord record_;
    std::size_t fieldCount_ = 0;
    std::size_t firstExtraOffset_ = 0;  // of the first field past the header's columns
    CsvField name_{};
    CsvField cameras_{};
    std::size_t namePosition_ = 0;
    std::size_t camerasPosition_ = 0;
};

}  // namespace

void ParseCsvPlan(std::string_view text, const PlanRecordSink& sink) {
    CsvPlanReader(text).Read(sink);
}

}  // namespace morvane
