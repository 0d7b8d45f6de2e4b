#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// Turns the bytes of a settings or language file, given piece by piece as they are read, into
// UTF-8-compatible text: a UTF-8 byte-order mark is dropped, and a file that starts with a UTF-16
// byte-order mark (either byte order) is converted to UTF-8. Any other file stays as it is.
class ProfileDecoder {
public:
    // The text of the next piece of the file: the bytes themselves where they need no change,
    // else their text appended to storage.
    std::string_view Decode(std::string_view bytes, std::string& storage);
    // Appends what the end of the file completes: a character left unfinished.
    void Finish(std::string& text);

private:
    enum class Form { Undecided, Bytes, Utf16LittleEndian, Utf16BigEndian };

    // Sets the form from the first bytes; returns the length of the byte-order mark they start
    // with.
    std::size_t DecideForm();
    // Appends the text of the first bytes after their byte-order mark.
    void TakeHead(std::size_t markSize, std::string& text);
    void DecodeBody(std::string_view bytes, std::string& text);
    void DecodeUtf16Unit(char32_t unit, std::string& text);

    Form form_ = Form::Undecided;
    std::string head_;            // the first bytes, until they show the form
    int oddByte_ = -1;            // a UTF-16 unit's first byte, waiting for its second
    char32_t highSurrogate_ = 0;  // waiting for the low surrogate that completes it
};

}  // namespace morvane
