#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "planning/plan_file.h"
#include "planning/text_position.h"

namespace morvane {

// A value that holds no others, as written: a string's characters, a number's digits.
struct JsonScalar {
    enum class Kind { String, Number, Bool, Null };

    Kind kind = Kind::Null;
    std::string text;  // empty for null
    std::size_t offset = 0;
};

// Reads JSON text one token at a time, so that a reader checks each value where it stands and a
// large document is never held as a tree. Faults throw PlanSyntaxError at their position, with
// messages that name the document ("the site ends too early").
class JsonReader {
public:
    JsonReader(std::string_view text, std::string_view document);

    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }  // '\0' at the end
    std::size_t Offset() const { return at_; }
    bool AtEnd() const { return at_ >= text_.size(); }
    void SkipWhiteSpace();
    void Skip() { ++at_; }
    TextPosition PositionOf(std::size_t offset) { return positions_.At(offset); }

    [[noreturn]] void Fail(std::size_t offset, const std::string& message);
    // At the end of the text, or at a character that does not belong here. The hint, if any, ends
    // the message.
    [[noreturn]] void Unexpected(const std::string& expected, const std::string& hint = {});
    // expected is a view, as it is made into a message only when c is not there.
    void Expect(char c, std::string_view expected);

    // A string that holds a name, which nameField names in messages, is refused at the first
    // character, written or escaped, that could steer a terminal; an empty nameField checks none.
    std::string ReadString(std::string_view nameField = {});
    // Kept as written: the caller reads "25" and "2.5" as the options would.
    std::string ReadNumber();
    // A string, number, true, false or null; anything else is refused as no value for subject,
    // with the hint. A string for a name is checked as ReadString checks it.
    JsonScalar ReadScalar(std::string_view subject, std::string_view hint,
                          std::string_view nameField = {});

    // The members of the object whose '{' stands here, up to and with its '}': each is handed to
    // onMember(key, keyOffset) with the reader at its value, which onMember reads. keyWord names
    // a key in messages ("column name"), and keysHint() says which there are.
    template <typename KeysHint, typename OnMember>
    void ReadObject(std::string_view keyWord, KeysHint keysHint, OnMember onMember) {
        Skip();  // '{'
        SkipWhiteSpace();
        if (Peek() == '}') {
            Skip();
            return;
        }
        while (true) {
            SkipWhiteSpace();
            if (Peek() != '"') {
                // Only a comma comes before a '}' here.
                Peek() == '}'
                    ? Unexpected("another " + std::string(keyWord) + " after the comma",
                                 "the last value has no comma after it")
                    : Unexpected("a " + std::string(keyWord) + " in double quotes", keysHint());
            }
            const std::size_t keyOffset = at_;
            const std::string key = ReadString();
            SkipWhiteSpace();
            if (Peek() != ':') {
                Unexpected("':' after the " + std::string(keyWord));
            }
            Skip();
            SkipWhiteSpace();
            onMember(key, keyOffset);
            SkipWhiteSpace();
            if (Peek() == '}') {
                Skip();
                return;
            }
            Expect(',', "',' or '}' after the value");
        }
    }

private:
    // Where the run of characters a string holds as written, from from, ends.
    std::size_t PlainRunEnd(std::size_t from) const;
    void ReadEscape(std::string& out);
    void ReadCodePoint(std::size_t escape, std::string& out);
    char32_t ReadHexDigits(std::size_t escape);
    // text stands at offset as written, or is the one character an escape there stands for.
    void CheckNameCharacters(std::string_view text, std::size_t offset, std::string_view field);

    std::string_view text_;
    std::string document_;
    TextPositions positions_;
    std::size_t at_ = 0;
};

}  // namespace morvane
