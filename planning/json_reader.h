#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "planning/plan_file.h"
#include "planning/text_position.h"
#include "text/byte_words.h"
#include "text/utf8.h"

namespace morvane {

// A value that holds no others, as written: a string's characters, a number's digits.
struct JsonScalar {
    enum class Kind { String, Number, Bool, Null };

    // Null, or a string of nothing but spaces and tabs: a value left out.
    bool LeftOut() const {
        return text.empty() || ((text[0] == ' ' || text[0] == '\t') &&
                                text.find_first_not_of(" \t") == std::string_view::npos);
    }

    Kind kind = Kind::Null;
    // A view of the document, or of the caller's buffer for a string with escapes; empty for null.
    std::string_view text;
    std::size_t offset = 0;
};

// A member's key as written, with escapes decoded, and where its opening '"' stands.
struct JsonKey {
    std::string_view text;
    std::size_t offset = 0;
};

// Reads JSON text one token at a time, so that a reader checks each value where it stands and a
// large document is never held as a tree. Values are handed over as views of the text, so that
// reading makes no copies; only a string with escapes is decoded, into a buffer of the caller's.
// Faults throw PlanSyntaxError at their position, with messages that name the document ("the
// site ends too early").
class JsonReader {
public:
    JsonReader(std::string_view text, std::string_view document);

    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }  // '\0' at the end
    std::size_t Offset() const { return at_; }
    bool AtEnd() const { return at_ >= text_.size(); }
    void SkipWhiteSpace() {
        // Most tokens follow each other without white space: one comparison tells.
        while (at_ < text_.size() && static_cast<unsigned char>(text_[at_]) <= ' ' &&
               IsWhiteSpace(text_[at_])) {
            ++at_;
        }
    }
    // The character after any white space here, where the reader then stands; '\0' at the end.
    char NextToken() {
        // Most often the token stands here already.
        if (at_ < text_.size() && static_cast<unsigned char>(text_[at_]) > ' ') {
            return text_[at_];
        }
        SkipWhiteSpace();
        return Peek();
    }
    void Skip() { ++at_; }
    TextPosition PositionOf(std::size_t offset) { return positions_.At(offset); }

    [[noreturn]] void Fail(std::size_t offset, const std::string& message);
    // At the end of the text, or at a character that does not belong here. The hint, if any, ends
    // the message.
    [[noreturn]] void Unexpected(const std::string& expected, const std::string& hint = {});
    // expected is a view, as it is made into a message only when c is not there.
    void Expect(char c, std::string_view expected) {
        if (Peek() != c) {
            Unexpected(std::string(expected));
        }
        ++at_;
    }

    // The string whose '"' stands here: a view of the text, or of unescaped when it holds escapes,
    // which are decoded there. A string that holds a name, which nameField names in messages, is
    // refused at the first character, written or escaped, that could steer a terminal; an empty
    // nameField checks none.
    std::string_view ReadString(std::string& unescaped, std::string_view nameField = {}) {
        const std::size_t end = PlainRunEnd(at_ + 1);
        if (end == text_.size() || text_[end] != '"') {
            return ReadStringInFull(unescaped, nameField);
        }
        const std::string_view written = text_.substr(at_ + 1, end - at_ - 1);
        if (!nameField.empty()) {
            CheckNameCharacters(written, at_ + 1, nameField);
        }
        at_ = end + 1;
        return written;
    }
    // Kept as written: the caller reads "25" and "2.5" as the options would.
    std::string_view ReadNumber() {
        // A whole number without sign or leading zero, the most common kind, at once.
        const std::size_t start = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) {
            ++at_;
        }
        const char next = Peek();
        if (at_ == start || text_[start] == '0' || next == '.' || next == 'e' || next == 'E') {
            at_ = start;
            return ReadNumberInFull();
        }
        return text_.substr(start, at_ - start);
    }
    // A string, number, true, false or null; anything else is refused as no value for subject,
    // with the hint. A string is read as ReadString reads it.
    JsonScalar ReadScalar(std::string& unescaped, std::string_view subject, std::string_view hint,
                          std::string_view nameField = {}) {
        const std::size_t offset = at_;
        const char first = Peek();
        if (first == '"') {
            return {JsonScalar::Kind::String, ReadString(unescaped, nameField), offset};
        }
        if (first == '-' || IsDigit(first)) {
            return {JsonScalar::Kind::Number, ReadNumber(), offset};
        }
        return ReadWord(subject, hint);
    }
    // The key whose '"' stands here.
    JsonKey ReadKey() {
        const std::size_t offset = at_;
        return {ReadString(unescapedKey_), offset};
    }

    // The members of the object whose '{' stands here, up to and with its '}', each handed to
    // onMember(JsonKey), which reads its value; the key is valid until the next one is read.
    // keyWord names a key in messages ("column name"), and keysHint() says which there are.
    template <typename KeysHint, typename OnMember>
    void ReadObject(std::string_view keyWord, KeysHint keysHint, OnMember onMember) {
        Skip();  // '{'
        SkipWhiteSpace();
        if (Peek() == '}') {
            Skip();
            return;
        }
        while (true) {
            if (NextToken() != '"') {
                RefuseKeyStart(keyWord, keysHint());
            }
            const JsonKey key = ReadKey();
            if (NextToken() != ':') {
                RefuseKeyEnd(keyWord);
            }
            Skip();
            NextToken();
            onMember(key);
            if (NextToken() == '}') {
                Skip();
                return;
            }
            Expect(',', "',' or '}' after the value");
        }
    }

private:
    // What stands where a key or the ':' after it should; out of the readers' way.
    [[noreturn]] void RefuseKeyStart(std::string_view keyWord, const std::string& keysHint);
    [[noreturn]] void RefuseKeyEnd(std::string_view keyWord);
    static bool IsWhiteSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Where the run of characters a string holds as written, from from, ends: at a quote, a
    // backslash or a control character. Eight bytes at a time, each read with the first in the
    // lowest bits: the borrows of the tests run towards the higher bits, so the lowest bit found
    // marks the first byte that ends the run.
    std::size_t PlainRunEnd(std::size_t from) const {
        std::size_t end = from;
        for (; end + 8 <= text_.size(); end += 8) {
            std::uint64_t word = LoadBytes(text_.data() + end);
            if constexpr (std::endian::native == std::endian::big) {
                word = __builtin_bswap64(word);
            }
            const std::uint64_t ends =
                BytesEqualTo(word, '"') | BytesEqualTo(word, '\\') | BytesBelow(word, 0x20);
            if (ends != 0) {
                return end + static_cast<std::size_t>(std::countr_zero(ends)) / 8;
            }
        }
        return PlainRunEndNear(end);
    }
    // The same, one byte at a time, for the last bytes of the text.
    std::size_t PlainRunEndNear(std::size_t from) const;
    std::string_view ReadStringInFull(std::string& out, std::string_view nameField);
    std::string_view ReadNumberInFull();
    // null, true or false.
    JsonScalar ReadWord(std::string_view subject, std::string_view hint);
    void ReadEscape(std::string& out);
    void ReadCodePoint(std::size_t escape, std::string& out);
    char32_t ReadHexDigits(std::size_t escape);
    // text stands at offset as written, or is the one character an escape there stands for.
    void CheckNameCharacters(std::string_view text, std::size_t offset, std::string_view field);

    std::string_view text_;
    std::string document_;
    TextPositions positions_;
    std::size_t at_ = 0;
    std::string unescapedKey_;
};

}  // namespace morvane
