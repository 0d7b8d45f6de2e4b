/*
 * Turns description bytes into a settings file held in two forms, the UTF-8 text a reader should
 * see and the bytes for the disk. BuildProfileFile takes a header byte, then one byte a line for
 * its kind and line end; the line functions draw their details from the same cursor, so the order
 * of reads is the format of a description. They all append to one FileWriter, which encodes at the
 * end. The Pick functions use the same name tables, so lookups can meet what was built.
 */
#include "fuzz/profile_file_builder.h"

#include <array>
#include <string_view>

namespace morvane::fuzz {
namespace {

constexpr std::array<std::string_view, 9> kSectionNames = {
    "themes", "Themes", "THEMES", "String", "string", "other", "", "them es", "Velnor"};
constexpr std::array<std::string_view, 11> kKeyNames = {
    "Solution", "solution", "SOLUTION", "Velnor.Title", "velnor.TITLE", "Velnore.Space1", "k", "K",
    "",         "key two",  "x"};
constexpr std::array<std::string_view, 4> kBlankRuns = {" ", "\t", "  \v", " \t "};

// Callers must pass a Unicode scalar value. The shifts bind tighter than the |, so 0xE9 gives 0xC0
// | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    const auto put = [&out](unsigned value) { out += static_cast<char>(value); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | c >> 6);
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | c >> 12);
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
        put(0x80 | (c >> 6 & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

enum class Encoding { Plain, Utf8Bom, Utf16Le, Utf16Be };

// Writes the file as UTF-8 text and, for the UTF-16 encodings, as characters; a byte that is no
// character exists only in the UTF-8 text.
class FileWriter {
public:
    // Takes ASCII only: each byte is widened to one character for the UTF-16 copy, so a multi-byte
    // character must go through Character.
    void Text(std::string_view ascii) {
        text_ += ascii;
        textWithoutStrays_ += ascii;
        characters_.append(ascii.begin(), ascii.end());
    }
    void Character(char32_t c) {
        AppendUtf8(text_, c);
        AppendUtf8(textWithoutStrays_, c);
        characters_ += c;
    }
    void Repeat(char32_t c, int count) {
        std::string encoded;
        AppendUtf8(encoded, c);
        for (int i = 0; i < count; ++i) {
            text_ += encoded;
            textWithoutStrays_ += encoded;
        }
        characters_.append(count, c);
    }
    void StrayByte(unsigned char byte) { text_ += static_cast<char>(byte); }

    void Blanks(std::uint8_t choice) { Text(kBlankRuns[choice % kBlankRuns.size()]); }

    // One piece of a value: mostly ordinary text, sometimes a quote, an "=", a multi-byte
    // character or a byte that starts or continues no character.
    void ValuePiece(std::uint8_t choice) {
        // Choices 0 to 16 index this table and 17 to 23 go to the switch, so a new entry must move
        // the case numbers. "=" must stay at 6, where OtherLine looks for it. "\f" is no blank to
        // the model and survives trimming.
        constexpr std::array<std::string_view, 17> kAscii = {
            "a", "b", "Z", " ", "\t", "\v",     "=",       "\"", "'",
            ";", "#", "[", "]", ".",  "French", "English", "\f"};
        if (choice % 24 < kAscii.size()) {
            Text(kAscii[choice % 24]);
            return;
        }
        switch (choice % 24) {
            case 17:
                Character(0xE9);
                break;
            case 18:
                Character(0x20AC);
                break;
            case 19:
                Character(0x1F600);
                break;
            case 20:
                StrayByte(0x80);
                break;
            case 21:
                StrayByte(0xC3);
                break;
            case 22:
                // The first two of the euro sign's three bytes, E2 82 AC; the character stays cut
                // short unless a following stray byte completes it.
                StrayByte(0xE2);
                StrayByte(0x82);
                break;
            default:
                Text("  ");
                break;
        }
    }

    ProfileFile Encode(Encoding encoding) const {
        switch (encoding) {
            case Encoding::Plain:
                return {text_, text_};
            case Encoding::Utf8Bom:
                return {text_, "\xEF\xBB\xBF" + text_};
            case Encoding::Utf16Le:
                return {textWithoutStrays_, Utf16(characters_, true)};
            default:
                return {textWithoutStrays_, Utf16(characters_, false)};
        }
    }

private:
    // The mark goes through unit like any character, so its own bytes show the order: FF FE for
    // little-endian. 0x1F600 less 0x10000 is 0xF600, which splits into D83D and DE00, written 3D
    // D8 00 DE in little-endian.
    static std::string Utf16(const std::u32string& characters, bool littleEndian) {
        std::string bytes;
        bytes.reserve(2 * characters.size() + 2);
        const auto unit = [&bytes, littleEndian](char32_t value) {
            const char low = static_cast<char>(value & 0xFF);
            const char high = static_cast<char>(value >> 8);
            bytes += littleEndian ? low : high;
            bytes += littleEndian ? high : low;
        };
        unit(0xFEFF);
        for (const char32_t c : characters) {
            if (c >= 0x10000) {
                unit(0xD800 + ((c - 0x10000) >> 10));
                unit(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                unit(c);
            }
        }
        return bytes;
    }

    std::string text_;
    std::string textWithoutStrays_;
    std::u32string characters_;
};

// The low bits of shape switch parts on, while its high bits also choose the blanks: 0x51 gives a
// tab, "[", the name and "] after=text]". Bit 3 leaves out the "]", and the model then takes the
// rest of the line as the name.
void SectionLine(FileWriter& file, ByteCursor& description) {
    const std::uint8_t name = description.Byte();
    const std::uint8_t shape = description.Byte();
    if (shape & 1) {
        file.Blanks(shape >> 6);
    }
    file.Text("[");
    if (shape & 2) {
        file.Blanks(shape >> 4);
    }
    file.Text(kSectionNames[name % kSectionNames.size()]);
    if (shape & 4) {
        file.Blanks(shape >> 5);
    }
    if (!(shape & 8)) {
        file.Text("]");
        if (shape & 16) {
            file.Text(" after=text]");
        }
    }
}

void KeyName(FileWriter& file, std::uint8_t name, std::uint8_t shape) {
    if (shape & 1) {
        file.Blanks(shape >> 6);
    }
    file.Text(kKeyNames[name % kKeyNames.size()]);
    if (shape & 2) {
        file.Blanks(shape >> 5);
    }
    file.Text("=");
    if (shape & 4) {
        file.Blanks(shape >> 4);
    }
}

void KeyLine(FileWriter& file, ByteCursor& description) {
    // Held in a local because the evaluation order of arguments is unspecified; two Byte() calls
    // in one argument list could swap name and shape.
    const std::uint8_t name = description.Byte();
    KeyName(file, name, description.Byte());
    for (std::uint8_t pieces = description.Byte() % 12; pieces > 0; --pieces) {
        file.ValuePiece(description.Byte());
    }
}

// A value just below, at or just above the 63- and 299-byte limits, ending in pieces that may
// straddle the cut.
void LongKeyLine(FileWriter& file, ByteCursor& description) {
    const std::uint8_t name = description.Byte();
    KeyName(file, name, description.Byte());
    const std::uint8_t length = description.Byte();
    // Bit 0 picks the limit and bits 1 to 3 an offset from -4 to 3: a length of 8 gives 63 - 4 + 4
    // = 63 characters. Wide characters take two bytes each, so such a value runs well past its
    // limit, and as both limits are odd, a cut there falls inside a character.
    const int count = ((length & 1) ? 299 : 63) - 4 + (length >> 1) % 8;
    const bool wide = length & 0x80;
    file.Repeat(wide ? 0xE9 : 'a', count);
    for (std::uint8_t pieces = description.Byte() % 4; pieces > 0; --pieces) {
        file.ValuePiece(description.Byte());
    }
}

// Kind 4 is a comment, 5 a line of blanks or nothing, 6 text without "=". A skipped piece has
// still used up its byte, so the lines after it are read from the same place.
void OtherLine(FileWriter& file, std::uint8_t kind, ByteCursor& description) {
    const std::uint8_t pieces = description.Byte() % 6;
    if (kind == 4) {
        file.Text(";");
    } else if (kind == 6) {
        file.Text("no equals");
    }
    for (std::uint8_t i = 0; i < pieces; ++i) {
        const std::uint8_t piece = description.Byte();
        if (kind == 5) {
            file.Blanks(piece);
        } else if (kind != 6 || piece % 24 != 6) {  // a line without "=" keeps none
            file.ValuePiece(piece);
        }
    }
}

}  // namespace

ProfileFile BuildProfileFile(ByteCursor& description) {
    const std::uint8_t header = description.Byte();
    constexpr std::array<Encoding, 8> kEncodings = {
        Encoding::Plain,   Encoding::Plain,   Encoding::Plain,   Encoding::Plain,
        Encoding::Utf8Bom, Encoding::Utf16Le, Encoding::Utf16Be, Encoding::Plain};
    const bool finalLineEnd = header & 8;
    FileWriter file;
    // Long lines cost the most to build and read; a few per file meet every limit.
    int longLinesLeft = 3;
    while (!description.Empty()) {
        const std::uint8_t line = description.Byte();
        // The count drops only for a 7, since && stops early; from the fourth long line on, each
        // becomes an ordinary key line.
        const int kind = line % 8 == 7 && longLinesLeft-- <= 0 ? 1 : line % 8;
        switch (kind) {
            case 0:
                SectionLine(file, description);
                break;
            case 1:
            case 2:
            case 3:
                KeyLine(file, description);
                break;
            case 7:
                LongKeyLine(file, description);
                break;
            default:
                OtherLine(file, line % 8, description);
                break;
        }
        if (!description.Empty() || finalLineEnd) {
            constexpr std::array<std::string_view, 4> kLineEnds = {"\n", "\r", "\r\n", "\r\n"};
            // The top two bits choose the line end and the low three the kind: 0x47 asks for a
            // long key line ended by "\r".
            file.Text(kLineEnds[line >> 6]);
        }
    }
    return file.Encode(kEncodings[header % kEncodings.size()]);
}

std::string PickSection(std::uint8_t choice) {
    std::string name(kSectionNames[choice % kSectionNames.size()]);
    return (choice & 0x80) ? " " + name + "\t" : name;
}

std::string PickKey(std::uint8_t choice) {
    std::string name(kKeyNames[choice % kKeyNames.size()]);
    return (choice & 0x80) ? "\t" + name + "  " : name;
}

// The model drops trailing spaces from a default but keeps leading ones. In case 7 the two-byte
// character ends at byte 63; in case 8 it takes bytes 299 and 300, so a cut after 299 splits it.
std::string PickDefault(std::uint8_t choice) {
    switch (choice % 10) {
        case 0:
            return "";
        case 1:
            return "dflt";
        case 2:
            return "dflt  ";
        case 3:
            return "one two  ";
        case 4:
            return "   ";
        case 5:
            return " lead";
        case 6:
            return "\xC3\xA9  ";
        case 7:
            return std::string(61, 'd') + "\xC3\xA9  ";
        case 8:
            return std::string(298, 'd') + "\xC3\xA9 ";
        default:
            return std::string(320, 'd');
    }
}

}  // namespace morvane::fuzz
