#include "text/display_width.h"

#include <algorithm>
#include <span>

#include "text/utf8.h"

namespace morvane {
namespace {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Combining marks of the common scripts, zero-width spaces and joiners, the bidirectional
// formatting characters, the conjoining Hangul vowels and finals, variation selectors and the
// byte order mark. In order, without overlaps.
constexpr CodeRange kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
    {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x061C, 0x061C},   {0x064B, 0x065F},
    {0x0670, 0x0670}, {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8},   {0x06EA, 0x06ED},
    {0x0900, 0x0902}, {0x093A, 0x093A}, {0x093C, 0x093C}, {0x0941, 0x0948},   {0x094D, 0x094D},
    {0x0951, 0x0957}, {0x0962, 0x0963}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},
    {0x1160, 0x11FF}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x206F}, {0x20D0, 0x20FF}, {0x302A, 0x302D},   {0x3099, 0x309A},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
};

// East Asian wide and fullwidth characters, and the emoji pictographs terminals draw two
// columns wide. In order, without overlaps.
constexpr CodeRange kDoubleWidth[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x3247},   {0x3250, 0x4DBF},   {0x4E00, 0xA4CF},   {0xA960, 0xA97F},
    {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18CFF},
    {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E},
    {0x1F191, 0x1F19A}, {0x1F200, 0x1F2FF}, {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF},
    {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

constexpr bool InOrder(std::span<const CodeRange> ranges) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].first > ranges[i].last || (i > 0 && ranges[i - 1].last >= ranges[i].first)) {
            return false;
        }
    }
    return true;
}
static_assert(InOrder(kZeroWidth) && InOrder(kDoubleWidth), "the search needs ranges in order");

bool Contains(std::span<const CodeRange> ranges, char32_t codePoint) {
    const auto found =
        std::lower_bound(ranges.begin(), ranges.end(), codePoint,
                         [](const CodeRange& range, char32_t value) { return range.last < value; });
    return found != ranges.end() && found->first <= codePoint;
}

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

// The width of the character that starts text, and its length in bytes.
struct Measured {
    std::size_t width;
    std::size_t length;
};

Measured MeasureFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {  // most text: no decoding, no search
        return {lead >= 0x20 && lead != 0x7F ? 1u : 0u, 1};
    }
    const std::size_t length = Utf8CharacterLength(text);
    if (length == 0) {
        return {1, 1};
    }
    return {static_cast<std::size_t>(CharacterWidth(Utf8CodePoint(text))), length};
}

}  // namespace

int CharacterWidth(char32_t codePoint) {
    if (IsControl(codePoint) || Contains(kZeroWidth, codePoint)) {
        return 0;
    }
    return Contains(kDoubleWidth, codePoint) ? 2 : 1;
}

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t run = PrintableAsciiRun(text.substr(offset));
        width += run;
        offset += run;
        if (offset == text.size()) {
            break;
        }
        const Measured character = MeasureFirst(text.substr(offset));
        width += character.width;
        offset += character.length;
    }
    return width;
}

std::size_t DisplayPrefixLength(std::string_view text, std::size_t maxWidth) {
    std::size_t width = 0;
    std::size_t offset = 0;
    while (offset < text.size()) {
        const Measured character = MeasureFirst(text.substr(offset));
        if (width + character.width > maxWidth) {
            break;
        }
        width += character.width;
        offset += character.length;
    }
    return offset;
}

}  // namespace morvane
