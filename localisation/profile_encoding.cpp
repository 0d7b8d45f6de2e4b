/*
 * Converts a file to text piece by piece, whatever the places where the reads split it. The first
 * three bytes settle the form, collected in head_ if need be; later pieces are then passed through
 * or decoded as UTF-16. Half a unit or half a surrogate pair is kept in the decoder between calls,
 * so one object serves one file, its pieces come in order, and Finish comes last.
 */
#include "localisation/profile_encoding.h"

#include <algorithm>

#include "text/utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string_view ProfileDecoder::Decode(std::string_view bytes, std::string& storage) {
    if (form_ == Form::Bytes) {
        return bytes;  // most files: nothing to change, nothing to copy
    }
    if (form_ == Form::Undecided) {
        const std::string_view piece = bytes;
        // Must be asked before head_ grows: it tells whether piece still holds the file's very
        // first byte.
        const bool headInThisPiece = head_.empty();
        const std::size_t wanted = std::min(bytes.size(), kUtf8Bom.size() - head_.size());
        head_.append(bytes.substr(0, wanted));
        bytes.remove_prefix(wanted);
        // Too few bytes to tell the marks apart; they stay in head_ and add no text yet.
        if (head_.size() < kUtf8Bom.size()) {
            return storage;
        }
        const std::size_t markSize = DecideForm();
        if (form_ == Form::Bytes && headInThisPiece) {
            head_.clear();
            // The result views the caller's own bytes, so it lasts only as long as they do.
            return piece.substr(markSize);  // the usual first piece: no copy of the file
        }
        // A UTF-16 mark is two bytes long, so the third byte of head_ is already text: after FF FE
        // 41 it waits as the first half of a unit.
        TakeHead(markSize, storage);
    }
    DecodeBody(bytes, storage);
    return storage;
}

void ProfileDecoder::Finish(std::string& text) {
    // A file shorter than three bytes is decided only here.
    if (form_ == Form::Undecided) {
        TakeHead(DecideForm(), text);
    }
    // A final odd byte is no unit at all; a high surrogate without its partner is broken.
    if (highSurrogate_ != 0) {
        AppendUtf8(text, kReplacementCharacter);
        highSurrogate_ = 0;
    }
}

std::size_t ProfileDecoder::DecideForm() {
    const std::string_view head = head_;
    if (head.starts_with(kUtf8Bom)) {
        form_ = Form::Bytes;
        return kUtf8Bom.size();
    }
    if (head.starts_with(kUtf16LittleEndianBom)) {
        form_ = Form::Utf16LittleEndian;
        return kUtf16LittleEndianBom.size();
    }
    if (head.starts_with(kUtf16BigEndianBom)) {
        form_ = Form::Utf16BigEndian;
        return kUtf16BigEndianBom.size();
    }
    form_ = Form::Bytes;
    return 0;
}

void ProfileDecoder::TakeHead(std::size_t markSize, std::string& text) {
    DecodeBody(std::string_view(head_).substr(markSize), text);
    head_.clear();
}

void ProfileDecoder::DecodeBody(std::string_view bytes, std::string& text) {
    if (form_ == Form::Bytes) {
        text.append(bytes);
        return;
    }
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // Units may straddle two pieces, so the first byte is kept in a member rather than a
        // local.
        if (oddByte_ < 0) {
            oddByte_ = value;
            continue;
        }
        const auto first = static_cast<char32_t>(oddByte_);
        oddByte_ = -1;
        // The bytes 41 00 in little-endian order and 00 41 in big-endian order both give 0x41,
        // "A".
        DecodeUtf16Unit(form_ == Form::Utf16LittleEndian ? first | value << 8 : first << 8 | value,
                        text);
    }
}

void ProfileDecoder::DecodeUtf16Unit(char32_t unit, std::string& text) {
    if (highSurrogate_ != 0) {
        const char32_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (IsLowSurrogate(unit)) {
            // For example, D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            AppendUtf8(text, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
        // Only the lone high surrogate is replaced; unit itself is still handled below and may
        // start a new pair.
        AppendUtf8(text, kReplacementCharacter);
    }
    if (IsHighSurrogate(unit)) {
        highSurrogate_ = unit;
    } else if (IsLowSurrogate(unit)) {
        AppendUtf8(text, kReplacementCharacter);
    } else {
        AppendUtf8(text, unit);
    }
}

}  // namespace morvane
