// JSON text read from its start, as the plan floor reads a JSON plan or site: each reading skips
// the white space before it, and text that is not JSON ends the program with a message and
// status 2.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane::plan_floor {

class JsonText {
public:
    explicit JsonText(std::string_view text) : text_(text) {}

    // The line of the reading place, from 1.
    std::size_t Line() const { return line_; }
    bool AtEnd() const { return at_ == text_.size(); }
    // The character at the reading place, '\0' at the end.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    void SkipWhiteSpace();
    // Whether c comes next; if so, the reading goes on after it.
    bool Take(char c);
    void Expect(char c, std::string_view expected);
    // Ends the program: what was expected at the reading place.
    [[noreturn]] void Fail(std::string_view expected) const;
    // Refuses any text after the document.
    void ExpectEnd();

    // A string's text: a view of the document, or of decoded where the string has escapes.
    std::string_view ReadString(std::string& decoded);
    // An object member's key and its ':'; the key's text lasts until the next key is read.
    std::string_view ReadKey();
    // A number's text as written.
    std::string_view ReadNumber();
    void ReadWord(std::string_view word);
    // A value of any kind, read over; depth counts the objects and arrays it lies in.
    void SkipValue(int depth);

private:
    void ReadDigits(std::string_view expected);
    void ReadEscape(std::string& decoded);
    char32_t ReadCodePoint();
    char32_t ReadHexDigits();

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::string key_;      // a key with escapes, decoded
    std::string skipped_;  // a string read over, decoded
};

}  // namespace morvane::plan_floor
