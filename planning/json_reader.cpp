/*
 * Handles what the inline fast paths of JsonReader pass on: strings with escapes or without a
 * closing quote, signed or fractional numbers, the words null, true and false, and the wording of
 * faults. The methods share at_, the reader's place, which the reading ones leave just past what
 * they took. Offsets saved before at_ moves let a message point to the start of a token instead of
 * the place where reading stopped.
 */
#include "planning/json_reader.h"

#include "planning/plan_formats.h"
#include "text/quoted_argument.h"
#include "text/terminal_controls.h"
#include "text/utf8.h"

namespace morvane {

JsonReader::JsonReader(std::string_view text, std::string_view document)
    : text_(text), document_(document), positions_(text) {}

void JsonReader::Fail(std::size_t offset, const std::string& message) {
    throw PlanSyntaxError(positions_.At(offset), message);
}

void JsonReader::Unexpected(const std::string& expected, const std::string& hint) {
    const std::string ending = hint.empty() ? "" : "; " + hint;
    // At the end of the text there is no character to quote, so the message names the document
    // instead.
    if (AtEnd()) {
        Fail(at_, document_ + " ends too early; expected " + expected + ending);
    }
    // Bytes of the form 10xxxxxx continue a UTF-8 character; taking them along quotes é, which is
    // C3 A9, whole instead of cutting it after its first byte.
    std::size_t end = at_ + 1;
    while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) {
        ++end;
    }
    Fail(at_, "expected " + expected + ", found " + QuotedArgument(text_.substr(at_, end - at_)) +
                  ending);
}

void JsonReader::RefuseKeyStart(std::string_view keyWord, const std::string& keysHint) {
    // Only a comma comes before a '}' here.
    Peek() == '}' ? Unexpected("another " + std::string(keyWord) + " after the comma",
                               "the last value has no comma after it")
                  : Unexpected("a " + std::string(keyWord) + " in double quotes", keysHint);
}

void JsonReader::RefuseKeyEnd(std::string_view keyWord) {
    Unexpected("':' after the " + std::string(keyWord));
}

JsonScalar JsonReader::ReadWord(std::string_view subject, std::string_view hint) {
    const std::size_t offset = at_;
    const std::string_view rest = text_.substr(at_);
    // Only the start is compared: of "nullable" four characters are taken, and ReadObject then
    // refuses the 'a' where it wants ',' or '}'.
    if (rest.starts_with("null")) {
        at_ += 4;
        return {JsonScalar::Kind::Null, {}, offset};
    }
    for (const std::string_view word : {std::string_view("true"), std::string_view("false")}) {
        if (rest.starts_with(word)) {
            at_ += word.size();
            return {JsonScalar::Kind::Bool, word, offset};
        }
    }
    Unexpected("a value for " + std::string(subject), std::string(hint));
}

std::string_view JsonReader::ReadNumberInFull() {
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
    // Refuses 025 and -025 at their first character, while 0 and 0.5 pass, as no digit follows
    // their leading 0 directly.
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
    return text_.substr(start, at_ - start);
}

// A string with escapes, or one that is not closed, decoded into out.
std::string_view JsonReader::ReadStringInFull(std::string& out, std::string_view nameField) {
    // ReadString leaves at_ on the opening quote when it hands over, so the string is read again
    // from its start.
    const std::size_t open = at_++;
    out.clear();
    while (true) {
        const std::size_t end = PlainRunEnd(at_);
        const std::string_view written = text_.substr(at_, end - at_);
        if (!nameField.empty()) {
            CheckNameCharacters(written, at_, nameField);
        }
        out.append(written);
        at_ = end;
        const char c = Peek();
        if (c == '"') {
            ++at_;
            // The view points into out, so it lasts only until the caller's buffer is next
            // changed.
            return out;
        }
        if (c == '\\') {
            const std::size_t escape = at_;
            // Marks where the decoded character begins in out, so that only it is checked, with a
            // fault placed at its backslash.
            const std::size_t before = out.size();
            ReadEscape(out);
            if (!nameField.empty()) {
                CheckNameCharacters(std::string_view(out).substr(before), escape, nameField);
            }
        } else if (c == '\t') {
            Fail(at_, "a tab in a JSON string must be written as \\t");
        } else {
            // Reached at the end of the text too, where Peek gives '\0', and at any control
            // character but a tab.
            Fail(open,
                 "this string is not closed on its line; a JSON string ends with \" and writes a "
                 "line break as \\n");
        }
    }
}

std::size_t JsonReader::PlainRunEndNear(std::size_t from) const {
    // All that ends a run lies below '#' but the backslash.
    const auto plain = [](unsigned char c) { return c > '"' ? c != '\\' : c == ' ' || c == '!'; };
    std::size_t end = from;
    while (end < text_.size() && plain(static_cast<unsigned char>(text_[end]))) {
        ++end;
    }
    return end;
}

void JsonReader::ReadEscape(std::string& out) {
    const std::size_t escape = at_++;
    // The two strings run in parallel: 'n' is at 5 in kEscaped, and kMeant[5] is the line break.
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
             "unknown escape in a string; JSON knows \\\" \\\\ \\/ \\b \\f \\n \\r \\t and \\u "
             "followed by four hexadecimal digits");
    }
}

// A "\\u" escape at text_[escape], or a pair of them for a character past U+FFFF.
void JsonReader::ReadCodePoint(std::size_t escape, std::string& out) {
    char32_t code = ReadHexDigits(escape);
    if (code >= 0xD800 && code <= 0xDBFF && text_.substr(at_).starts_with("\\u")) {
        // Steps over the backslash only, since ReadHexDigits skips the 'u' itself.
        at_ += 1;
        const char32_t low = ReadHexDigits(at_ - 1);
        code = low >= 0xDC00 && low <= 0xDFFF ? 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00)
                                              : 0xD800;  // refused below
    }
    // A high half alone, a low half alone and a failed pair all end up in this range, which UTF-8
    // cannot encode.
    if (code >= 0xD800 && code <= 0xDFFF) {
        Fail(escape,
             "a \\u escape of a UTF-16 surrogate must be a pair: \\uD800-\\uDBFF, then "
             "\\uDC00-\\uDFFF");
    }
    AppendUtf8(out, code);
}

// The four digits after the "\\u" at text_[escape].
char32_t JsonReader::ReadHexDigits(std::size_t escape) {
    ++at_;  // 'u'
    char32_t code = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
        const std::size_t digit = std::string_view("0123456789abcdefABCDEF").find(Peek());
        if (digit == std::string_view::npos) {
            Fail(escape, "\\u must be followed by four hexadecimal digits, such as \\u00e9");
        }
        // The digits are listed in both cases, so 'A' stands at 16 and 16 - 6 gives 10, the same
        // as 'a' at 10.
        code = code * 16 + static_cast<char32_t>(digit < 16 ? digit : digit - 6);
    }
    return code;
}

void JsonReader::CheckNameCharacters(std::string_view text, std::size_t offset,
                                     std::string_view field) {
    // Names of printable ASCII are done here; others, such as one with é, go on to the search for
    // terminal controls.
    if (PrintableAsciiRun(text) == text.size()) {
        return;
    }
    if (const std::optional<std::size_t> found = FindTerminalControl(text)) {
        Fail(offset + *found, NameCharacterRefusal(field, Utf8CodePoint(text.substr(*found))));
    }
}

}  // namespace morvane
