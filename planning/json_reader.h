#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "planning/plan_file.h"
#include "planning/text_position.h"
#include "text/byte_words.h"
#include "text/utf8.h"

namespace morvane {

template <typename Field, std::size_t kFieldCount>
class WrittenKeys;

// Whether the bytes at a are b's. The short texts keys are, 4 to 16 bytes, are compared as two
// words that may overlap, without a call.
inline bool SameBytes(const char* a, std::string_view b) {
    const std::size_t n = b.size();
    if (n >= 8 && n <= 16) {
        return LoadBytes(a) == LoadBytes(b.data()) &&
               LoadBytes(a + n - 8) == LoadBytes(b.data() + n - 8);
    }
    if (n >= 4 && n < 8) {
        return LoadBytes<std::uint32_t>(a) == LoadBytes<std::uint32_t>(b.data()) &&
               LoadBytes<std::uint32_t>(a + n - 4) == LoadBytes<std::uint32_t>(b.data() + n - 4);
    }
    return std::memcmp(a, b.data(), n) == 0;
}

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
    // Whether written stands here; the reader then stands after it.
    bool SkipWritten(std::string_view written) {
        if (text_.size() - at_ < written.size() || !SameBytes(text_.data() + at_, written)) {
            return false;
        }
        at_ += written.size();
        return true;
    }
    // The text from offset to here, as written.
    std::string_view Written(std::size_t offset) const {
        return text_.substr(offset, at_ - offset);
    }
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

    // The members of the object whose '{' stands here, up to and with its '}'. For each,
    // readKey() reads the key whose '"' stands here, and onMember(what readKey gave) reads the
    // value. keyWord names a key in messages ("column name"), and keysHint() says which there
    // are.
    template <typename KeysHint, typename ReadKeyHere, typename OnMember>
    void ReadObject(std::string_view keyWord, KeysHint keysHint, ReadKeyHere readKey,
                    OnMember onMember) {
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
            const auto key = readKey();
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
    // The members of the flat object whose '{' stands here, when they take their common form,
    // read in one tight loop: every key one that keys has learned as written, each given once;
    // every value a whole number without sign or leading zero, or a string without escapes that
    // does not start blank, a name (isName(field)) of printable ASCII alone.
    // onValue(field, text, offset) takes each value as ReadScalar gives it. True with the reader
    // after the '}'; false for any other object, with the reader where it was, which the caller
    // then reads the general way, with its messages, after forgetting the values it took.
    template <typename Field, std::size_t kFieldCount, typename IsName, typename OnValue>
    bool ReadPlainObject(WrittenKeys<Field, kFieldCount>& keys, IsName isName, OnValue onValue);
    // Back to offset, where the reader stood before.
    void Restart(std::size_t offset) { at_ = offset; }

    // The same, each member handed to onMember(JsonKey), valid until the next key is read.
    template <typename KeysHint, typename OnMember>
    void ReadObject(std::string_view keyWord, KeysHint keysHint, OnMember onMember) {
        ReadObject(
            keyWord, keysHint, [this] { return ReadKey(); }, onMember);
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

// The keys the objects of an array write, learned as they come. Objects mostly write the same keys
// in the same order, so a key is looked for first as the one that followed the same key in the
// object before, then among every key written before, and searched by name only when new. Keys are
// compared as written, without reading them.
template <typename Field, std::size_t kFieldCount>
class WrittenKeys {
public:
    struct Key {
        JsonKey written;
        std::optional<Field> field;  // none for a key that find does not know
    };

    // The key whose '"' stands at json's place, and the field find(key) gives for it. previous is
    // the field of the key before it in its object, none for the first.
    template <typename Find>
    Key Read(JsonReader& json, std::optional<Field> previous, Find find) {
        const std::size_t offset = json.Offset();
        const auto skip = [&json](std::string_view quoted) { return json.SkipWritten(quoted); };
        if (const std::optional<std::size_t> index = Learned(previous, skip)) {
            return KeyAt(*index, offset);
        }
        const JsonKey key = json.ReadKey();
        const std::optional<Field> field = find(key.text);
        // Only a key without escapes reads as it is written.
        const std::string_view written = json.Written(offset);
        if (field && keys_.size() < kMostKeys && written.size() == key.text.size() + 2) {
            GuessAfter(previous) = Found(keys_.size());
            keys_.push_back({std::string(written), *field});
        }
        return {key, field};
    }

    // The field of the key whose '"' stands at at when it is one learned before, with at moved
    // past it; none, with at where it was, for any other.
    std::optional<Field> ReadLearned(const char*& at, const char* end,
                                     std::optional<Field> previous) {
        const auto skip = [&at, end](std::string_view quoted) {
            if (static_cast<std::size_t>(end - at) < quoted.size() || !SameBytes(at, quoted)) {
                return false;
            }
            at += quoted.size();
            return true;
        };
        if (const std::optional<std::size_t> index = Learned(previous, skip)) {
            return keys_[*index].field;
        }
        return std::nullopt;
    }

private:
    // So many spellings of the fields' keys are remembered at most.
    static constexpr std::size_t kMostKeys = 4 * kFieldCount;

    struct Written {
        std::string quoted;  // with its quotes
        Field field;
    };

    Key KeyAt(std::size_t index, std::size_t offset) const {
        const std::string& quoted = keys_[index].quoted;
        return {{std::string_view(quoted.data() + 1, quoted.size() - 2), offset},
                keys_[index].field};
    }

    std::size_t& GuessAfter(std::optional<Field> previous) {
        return next_[previous ? static_cast<std::size_t>(*previous) + 1 : 0];
    }

    // The learned key that skip(quoted) finds: first the guess after previous, which then learns
    // where it was, then the keys learned after the key before, in the order they were learned
    // (which is the order objects write them in, some leaving a key out), then the others.
    template <typename Skip>
    std::optional<std::size_t> Learned(std::optional<Field> previous, Skip skip) {
        const std::size_t count = keys_.size();
        std::size_t& guess = GuessAfter(previous);
        if (count != 0 && skip(std::string_view(keys_[guess].quoted))) {
            return Found(guess);
        }
        for (std::size_t step = 0, index = previous ? lastFound_ + 1 : 0; step < count; ++step) {
            index = index < count ? index : 0;
            if (index != guess && skip(std::string_view(keys_[index].quoted))) {
                guess = index;
                return Found(index);
            }
            ++index;
        }
        return std::nullopt;
    }
    std::size_t Found(std::size_t index) {
        lastFound_ = index;
        return index;
    }

    std::vector<Written> keys_;
    // Where in keys_ the key after each field, or the first key of an object, was found last.
    std::array<std::size_t, kFieldCount + 1> next_{};
    std::size_t lastFound_ = 0;  // where the last key was found, or learned
};

template <typename Field, std::size_t kFieldCount, typename IsName, typename OnValue>
bool JsonReader::ReadPlainObject(WrittenKeys<Field, kFieldCount>& keys, IsName isName,
                                 OnValue onValue) {
    static_assert(kFieldCount <= 64, "fields given are kept as bits of a word");
    // A pointer kept in a register: the general reader's place is a member, reloaded after every
    // value it hands on.
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    const char* at = begin + at_ + 1;  // after the '{'
    // Whether c stands at at once any white space is passed, at then standing on it. Most tokens
    // follow each other without white space: one comparison tells.
    const auto reached = [&at, end](char c) {
        if (at != end && *at == c) {
            return true;
        }
        while (at != end && IsWhiteSpace(*at)) {
            ++at;
        }
        return at != end && *at == c;
    };
    std::uint64_t given = 0;
    std::optional<Field> previous;
    while (true) {
        if (!reached('"')) {
            return false;
        }
        const std::optional<Field> field = keys.ReadLearned(at, end, previous);
        const std::uint64_t bit = field ? std::uint64_t{1} << static_cast<unsigned>(*field) : 0;
        if (bit == 0 || (given & bit) != 0) {
            return false;
        }
        given |= bit;
        previous = field;
        if (!reached(':')) {
            return false;
        }
        ++at;
        const bool quoted = reached('"');
        const char* const value = at;
        std::string_view text;
        if (quoted) {
            const char* const close = begin + PlainRunEnd(static_cast<std::size_t>(at + 1 - begin));
            if (close == end || *close != '"') {
                return false;
            }
            text = std::string_view(at + 1, static_cast<std::size_t>(close - at - 1));
            if (text.empty() || text[0] == ' ' || text[0] == '\t' ||
                (isName(*field) && PrintableAsciiRun(text) != text.size())) {
                return false;
            }
            at = close + 1;
        } else {
            while (at != end && IsDigit(*at)) {
                ++at;
            }
            text = std::string_view(value, static_cast<std::size_t>(at - value));
            const bool fraction = at != end && (*at == '.' || *at == 'e' || *at == 'E');
            if (text.empty() || (text[0] == '0' && text.size() > 1) || fraction) {
                return false;
            }
        }
        onValue(*field, text, static_cast<std::size_t>(value - begin));
        if (reached('}')) {
            at_ = static_cast<std::size_t>(at + 1 - begin);
            return true;
        }
        if (at == end || *at != ',') {
            return false;
        }
        ++at;
    }
}

// The keys of camera groups, in plans and site documents.
using GroupKeys = WrittenKeys<GroupField, kGroupFieldCount>;

}  // namespace morvane
