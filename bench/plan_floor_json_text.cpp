/*
 * Reads JSON by recursive descent over one view of the text, with at_ as the single reading place,
 * which moves forward and never back. Take tries a character and Expect insists on it, and
 * SkipValue combines them with the readers of strings, numbers and words to pass over a whole
 * value. Bad text makes Fail print the line and exit, so callers have no error result to check.
 */
#include "plan_floor_json_text.h"

#include <cstdio>
#include <cstdlib>

#include "text/utf8.h"

namespace morvane::plan_floor {
namespace {

// Deeper than any site document nests; without a limit a file of brackets would exhaust the stack.
constexpr int kMaxDepth = 64;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

void JsonText::SkipWhiteSpace() {
    for (; !AtEnd() && IsWhiteSpace(text_[at_]); ++at_) {
        // Line breaks are counted only here; that is enough because a string refuses a raw one and
        // no other token holds one.
        line_ += text_[at_] == '\n' ? 1 : 0;
    }
}

bool JsonText::Take(char c) {
    SkipWhiteSpace();
    if (Peek() != c) {
        return false;
    }
    ++at_;
    return true;
}

void JsonText::Expect(char c, std::string_view expected) {
    if (!Take(c)) {
        Fail(expected);
    }
}

void JsonText::Fail(std::string_view expected) const {
    std::fprintf(stderr, "plan:%zu: expected %.*s\n", line_, static_cast<int>(expected.size()),
                 expected.data());
    std::exit(2);
}

void JsonText::ExpectEnd() {
    SkipWhiteSpace();
    if (!AtEnd()) {
        Fail("the end of the text after the document");
    }
}

std::string_view JsonText::ReadString(std::string& decoded) {
    Expect('"', "a string in double quotes");
    const std::size_t start = at_;
    bool escaped = false;
    while (Peek() != '"') {
        // The cast matters where char is signed: the bytes of UTF-8 text from 0x80 up would
        // otherwise be negative and be refused as control characters.
        if (AtEnd() || static_cast<unsigned char>(Peek()) < 0x20) {
            Fail("a closing '\"'; a string writes a control character as an escape");
        }
        if (Peek() == '\\') {
            if (!escaped) {
                // Copying starts at the first escape: for ab\nc this takes "ab", ReadEscape adds
                // the line break and the loop adds "c". A string without escapes is never copied.
                decoded.assign(text_.substr(start, at_ - start));
                escaped = true;
            }
            ReadEscape(decoded);
        } else {
            if (escaped) {
                decoded += Peek();
            }
            ++at_;
        }
    }
    ++at_;
    return escaped ? std::string_view(decoded) : text_.substr(start, at_ - 1 - start);
}

std::string_view JsonText::ReadKey() {
    const std::string_view key = ReadString(key_);
    Expect(':', "':' after the key");
    return key;
}

std::string_view JsonText::ReadNumber() {
    SkipWhiteSpace();
    const std::size_t start = at_;
    if (Peek() == '-') {
        ++at_;
    }
    // For 01 the number read is 0, and the caller then fails at the 1, where it wants a ',' or a
    // closing bracket.
    if (Peek() == '0') {
        ++at_;  // nothing follows a leading zero but a fraction or an exponent
    } else {
        ReadDigits("a value");
    }
    if (Peek() == '.') {
        ++at_;
        ReadDigits("a digit after the decimal point");
    }
    if (Peek() == 'e' || Peek() == 'E') {
        ++at_;
        if (Peek() == '+' || Peek() == '-') {
            ++at_;
        }
        ReadDigits("a digit in the exponent");
    }
    return text_.substr(start, at_ - start);
}

void JsonText::ReadWord(std::string_view word) {
    SkipWhiteSpace();
    // Only the word's own characters are compared; in nullx the x is left over and fails in the
    // caller.
    if (!text_.substr(at_).starts_with(word)) {
        Fail("a value");
    }
    at_ += word.size();
}

// Recurses once per level, so the depth is checked before anything is read. The site's own members
// start at depth 1, and a value at depth 65 is refused.
void JsonText::SkipValue(int depth) {
    if (depth > kMaxDepth) {
        Fail("values nested at most 64 deep");
    }
    SkipWhiteSpace();
    switch (Peek()) {
        case '"':
            ReadString(skipped_);
            return;
        case '{':
            ++at_;
            if (Take('}')) {
                return;
            }
            do {
                ReadKey();
                SkipValue(depth + 1);
            } while (Take(','));
            Expect('}', "',' or '}' after a member");
            return;
        case '[':
            ++at_;
            if (Take(']')) {
                return;
            }
            do {
                SkipValue(depth + 1);
            } while (Take(','));
            Expect(']', "',' or ']' after an element");
            return;
        case 't':
            ReadWord("true");
            return;
        case 'f':
            ReadWord("false");
            return;
        case 'n':
            ReadWord("null");
            return;
        default:
            ReadNumber();
    }
}

void JsonText::ReadDigits(std::string_view expected) {
    if (!IsDigit(Peek())) {
        Fail(expected);
    }
    while (IsDigit(Peek())) {
        ++at_;
    }
}

void JsonText::ReadEscape(std::string& decoded) {
    ++at_;  // the backslash
    constexpr std::string_view kEscaped = "\"\\/bfnrt";
    constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
    // The two lists match by position: n is at index 5 of the first and the line break at index 5
    // of the second.
    const std::size_t simple = kEscaped.find(Peek());
    if (simple != std::string_view::npos) {
        decoded += kMeant[simple];
        ++at_;
    } else if (Peek() == 'u') {
        AppendUtf8(decoded, ReadCodePoint());
    } else {
        Fail("an escape: \\\" \\\\ \\/ \\b \\f \\n \\r \\t, or \\u and four hexadecimal digits");
    }
}

// The character of a "\u" escape at its 'u', or of a pair of them for one past U+FFFF.
char32_t JsonText::ReadCodePoint() {
    const char32_t code = ReadHexDigits();
    if (code >= 0xDC00 && code <= 0xDFFF) {
        Fail("a high surrogate before a low one");
    }
    if (code < 0xD800 || code > 0xDBFF) {
        return code;
    }
    if (!text_.substr(at_).starts_with("\\u")) {
        Fail("a low surrogate after a high one");
    }
    ++at_;  // the backslash
    const char32_t low = ReadHexDigits();
    if (low < 0xDC00 || low > 0xDFFF) {
        Fail("a low surrogate after a high one");
    }
    return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
}

// The four digits after the 'u' at the reading place.
char32_t JsonText::ReadHexDigits() {
    ++at_;  // the 'u'
    char32_t code = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
        const std::size_t digit = std::string_view("0123456789abcdefABCDEF").find(Peek());
        if (digit == std::string_view::npos) {
            Fail("four hexadecimal digits after \\u");
        }
        // Capitals follow the lower-case letters in the list, so A is found at 16 and 16 - 6 gives
        // 10.
        code = code * 16 + static_cast<char32_t>(digit < 16 ? digit : digit - 6);
    }
    return code;
}

}  // namespace morvane::plan_floor
