#include "planning/plan_formats.h"
#include "text/quoted_argument.h"
#include "text/terminal_controls.h"
#include "text/utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kGroupExample = "such as {\"name\": \"Entrance\", \"cameras\": 8}";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An array of flat objects whose values are strings, numbers or null. Nothing nests deeper, so the
// reader needs no recursion.
class JsonPlanReader {
public:
    explicit JsonPlanReader(std::string_view text) : text_(text), positions_(text) {}

    void Read(const PlanRecordSink& sink) {
        SkipWhiteSpace();
        ++at_;  // the '[' that told the format
        SkipWhiteSpace();
        if (Peek() == ']') {
            Fail(at_,
                 "the plan has no camera groups; put one object in the array for each group, " +
                     std::string(kGroupExample));
        }
        std::size_t groups = 0;
        while (true) {
            SkipWhiteSpace();
            if (Peek() != '{') {
                // Only a comma comes before a ']' here.
                Peek() == ']' ? Unexpected("another camera group after the comma",
                                           "the last group has no comma after it")
                              : Unexpected("a camera group",
                                           "a group is an object " + std::string(kGroupExample));
            }
            CheckRoomForGroup(groups++, positions_.At(at_));
            sink(ReadGroup());
            SkipWhiteSpace();
            if (Peek() == ']') {
                break;
            }
            Expect(',', "',' or ']' after a camera group");
        }
        ++at_;
        SkipWhiteSpace();
        if (at_ < text_.size()) {
            Fail(at_, "unexpected text after the closing ] of the plan; a plan is one JSON array");
        }
    }

private:
    [[noreturn]] void Fail(std::size_t offset, const std::string& message) {
        throw PlanSyntaxError(positions_.At(offset), message);
    }

    // At the end of the text, or at a character that does not belong here. The hint, if any,
    // ends the message.
    [[noreturn]] void Unexpected(const std::string& expected, const std::string& hint = {}) {
        const std::string ending = hint.empty() ? "" : "; " + hint;
        if (at_ == text_.size()) {
            Fail(at_, "the plan ends too early; expected " + expected + ending);
        }
        std::size_t end = at_ + 1;
        while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) {
            ++end;
        }
        Fail(at_, "expected " + expected + ", found " +
                      QuotedArgument(text_.substr(at_, end - at_)) + ending);
    }

    // '\0' at the end: the text has no NUL of its own.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    void Expect(char c, const std::string& expected) {
        if (Peek() != c) {
            Unexpected(expected);
        }
        ++at_;
    }

    void SkipWhiteSpace() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') {
            ++at_;
        }
    }

    PlanRecord ReadGroup() {
        const std::size_t start = at_;
        PlanRecord record{.position = positions_.At(start), .cells = {}};
        std::array<bool, kPlanColumnCount> given{};
        ++at_;  // '{'
        SkipWhiteSpace();
        if (Peek() == '}') {
            ++at_;
        } else {
            ReadMembers(record, given);
        }
        if (!given[static_cast<std::size_t>(PlanColumn::Cameras)]) {
            Fail(start, "this camera group has no cameras; " + std::string(kNeedsCameras) + ", " +
                            std::string(kGroupExample));
        }
        return record;
    }

    // The "column": value pairs of a group, up to and with its closing '}'.
    void ReadMembers(PlanRecord& record, std::array<bool, kPlanColumnCount>& given) {
        while (true) {
            SkipWhiteSpace();
            if (Peek() != '"') {
                // Only a comma comes before a '}' here.
                Peek() == '}' ? Unexpected("another column name after the comma",
                                           "the last value has no comma after it")
                              : Unexpected("a column name in double quotes",
                                           "the columns are " + GroupColumnList());
            }
            const PlanColumn column = ReadKey(given);
            SkipWhiteSpace();
            Expect(':', "':' after the column name");
            SkipWhiteSpace();
            ReadValue(column, record);
            SkipWhiteSpace();
            if (Peek() == '}') {
                ++at_;
                return;
            }
            Expect(',', "',' or '}' after the value");
        }
    }

    PlanColumn ReadKey(std::array<bool, kPlanColumnCount>& given) {
        const std::size_t offset = at_;
        const std::string key = ReadString();
        const std::optional<PlanColumn> column = FindGroupField(key);
        if (!column) {
            Fail(offset, "unknown column " + QuotedArgument(key) + "; the columns are " +
                             GroupColumnList());
        }
        bool& seen = given[static_cast<std::size_t>(*column)];
        if (seen) {
            Fail(offset, "the column " + std::string(DefinitionOf(*column).column) +
                             " is given twice in this camera group; give each column once");
        }
        seen = true;
        return *column;
    }

    void ReadValue(PlanColumn column, PlanRecord& record) {
        const std::size_t offset = at_;
        const std::string name(DefinitionOf(column).column);
        std::string text;
        if (Peek() == '"') {
            text = ReadString(column == PlanColumn::Name);
        } else if (Peek() == '-' || IsDigit(Peek())) {
            text = ReadNumber();
        } else if (text_.substr(at_).starts_with("null")) {
            at_ += 4;
        } else {
            Unexpected("a value for " + name,
                       "a value is a string such as \"1080P\", a number such as 25, or null to "
                       "leave it out");
        }
        if (text.find_first_not_of(" \t") == std::string::npos) {
            if (column == PlanColumn::Cameras) {
                Fail(offset, "cameras has no value; " + std::string(kNeedsCameras));
            }
            return;
        }
        record.cells[static_cast<std::size_t>(column)] =
            PlanCell{std::move(text), positions_.At(offset)};
    }

    // Kept as written: the caller reads "25" and "2.5" as the options would.
    std::string ReadNumber() {
        const std::size_t start = at_;
        const auto digits = [this](std::string_view where) {
            if (!IsDigit(Peek())) {
                Unexpected("a digit " + std::string(where));
            }
            while (IsDigit(Peek())) {
                ++at_;
            }
        };
        if (Peek() == '-') {
            ++at_;
        }
        if (Peek() == '0' && at_ + 1 < text_.size() && IsDigit(text_[at_ + 1])) {
            Fail(start, "a JSON number does not start with 0; write 25, or \"025\" as a string");
        }
        digits("in the number");
        if (Peek() == '.') {
            ++at_;
            digits("after the decimal point");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            if (Peek() == '+' || Peek() == '-') {
                ++at_;
            }
            digits("in the exponent");
        }
        return std::string(text_.substr(start, at_ - start));
    }

    // A name is refused at the first character, written or escaped, that could steer a terminal.
    std::string ReadString(bool name = false) {
        const std::size_t open = at_++;
        std::string out;
        while (true) {
            std::size_t end = at_;
            while (end < text_.size() && text_[end] != '"' && text_[end] != '\\' &&
                   static_cast<unsigned char>(text_[end]) >= 0x20) {
                ++end;
            }
            const std::string_view written = text_.substr(at_, end - at_);
            if (name) {
                CheckNameCharacters(written, at_);
            }
            out.append(written);
            at_ = end;
            const char c = Peek();
            if (c == '"') {
                ++at_;
                return out;
            }
            if (c == '\\') {
                const std::size_t escape = at_;
                const std::size_t before = out.size();
                ReadEscape(out);
                if (name) {
                    CheckNameCharacters(std::string_view(out).substr(before), escape);
                }
            } else if (c == '\t') {
                Fail(at_, "a tab in a JSON string must be written as \\t");
            } else {
                Fail(open,
                     "this string is not closed on its line; a JSON string ends with \" and "
                     "writes a line break as \\n");
            }
        }
    }

    void ReadEscape(std::string& out) {
        const std::size_t escape = at_++;
        constexpr std::string_view kEscaped = "\"\\/bfnrt";
        constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
        const std::size_t simple = kEscaped.find(Peek());
        if (simple != std::string_view::npos) {
            out += kMeant[simple];
            ++at_;
        } else if (Peek() == 'u') {
            ReadCodePoint(escape, out);
        } else {
            Fail(escape,
                 "unknown escape in a string; JSON knows \\\" \\\\ \\/ \\b \\f \\n \\r \\t and "
                 "\\u followed by four hexadecimal digits");
        }
    }

    // A "\\u" escape at text_[escape], or a pair of them for a character past U+FFFF.
    void ReadCodePoint(std::size_t escape, std::string& out) {
        char32_t code = ReadHexDigits(escape);
        if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_).starts_with("\\u")) {
            at_ += 1;
            const char32_t low = ReadHexDigits(at_ - 1);
            code = low >= 0xDC00 && low <= 0xDFFF
                       ? 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00)
                       : 0xD800;  // refused below
        }
        if (code >= 0xD800 && code <= 0xDFFF) {
            Fail(escape,
                 "a \\u escape of a UTF-16 surrogate must be a pair: \\uD800-\\uDBFF, then "
                 "\\uDC00-\\uDFFF");
        }
        AppendUtf8(out, code);
    }

    // The four digits after the "\\u" at text_[escape].
    char32_t ReadHexDigits(std::size_t escape) {
        ++at_;  // 'u'
        char32_t code = 0;
        for (int i = 0; i < 4; ++i, ++at_) {
            const std::size_t digit = std::string_view("0123456789abcdefABCDEF").find(Peek());
            if (digit == std::string_view::npos) {
                Fail(escape, "\\u must be followed by four hexadecimal digits, such as \\u00e9");
            }
            code = code * 16 + static_cast<char32_t>(digit < 16 ? digit : digit - 6);
        }
        return code;
    }

    // text stands at offset as written, or is the one character an escape there stands for.
    void CheckNameCharacters(std::string_view text, std::size_t offset) {
        if (const std::optional<std::size_t> found = FindTerminalControl(text)) {
            Fail(offset + *found, NameCharacterRefusal(Utf8CodePoint(text.substr(*found))));
        }
    }

    std::string_view text_;
    TextPositions positions_;
    std::size_t at_ = 0;
};

}  // namespace

void ParseJsonPlan(std::string_view text, const PlanRecordSink& sink) {
    JsonPlanReader(text).Read(sink);
}

}  // namespace morvane
