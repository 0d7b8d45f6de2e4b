/*
 * Reads written settings into list positions, enumerators and whole numbers, and refuses the rest
 * with a message naming what would be accepted. Resolution, quality and scene try the text as a
 * number first, then look it up in a case-blind index; standards and codecs go straight to the
 * index. The indexes are built once and shared by all calls. ParseResolution uses the standard as
 * an array position without checking it, so the standard must have been parsed before. Refusals
 * leave by exception through RefuseValue, so a value that is returned has passed its checks.
 */
#include "planning/field_values.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "text/ascii.h"

namespace morvane {
namespace {

// A whole number as std::from_chars reads an int: a minus or none, then decimal digits, filling
// the text.
std::optional<int> WholeNumberOf(std::string_view text) {
    const char* c = text.data();
    const char* const end = c + text.size();
    // No plus sign or space is skipped, so "+5" and " 5" are no numbers; leading zeros are
    // accepted, and "007" gives 7.
    const bool negative = c != end && *c == '-';
    c += negative ? 1 : 0;
    if (c == end) {
        return std::nullopt;
    }
    constexpr std::uint64_t kBeyondInt = std::uint64_t{1} << 31;  // the magnitude of INT_MIN
    std::uint64_t magnitude = 0;
    do {
        // Unsigned subtraction wraps characters below '0' round to huge values, so the single test
        // against 9 rejects characters on both sides of the digits.
        const unsigned digit = static_cast<unsigned char>(*c) - unsigned{'0'};
        // The magnitude is tested before it grows, so it never exceeds ten times 2^31 plus 9 and
        // cannot overflow 64 bits however long the text is.
        if (digit > 9 || magnitude > kBeyondInt) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    } while (++c != end);
    // An int reaches one further below zero than above: "-2147483648" is accepted and "2147483648"
    // is not.
    if (magnitude > (negative ? kBeyondInt : kBeyondInt - 1)) {
        return std::nullopt;
    }
    // Negated in 64 bits, because the magnitude of INT_MIN does not fit an int.
    return negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude))
                    : static_cast<int>(magnitude);
}

std::string Join(std::span<const std::string_view> words) {
    std::string joined;
    for (std::string_view word : words) {
        joined += (joined.empty() ? "" : ", ") + std::string(word);
    }
    return joined;
}

std::string_view NameBeforeParenthesis(std::string_view label) {
    // A label without a parenthesis is returned whole, since substr takes npos as the rest of the
    // text.
    return label.substr(0, label.find('('));
}

// A standard's resolution labels, then the names before their parentheses, row for row.
std::vector<std::string_view> LabelsThenNames(int standard) {
    const std::span<const std::string_view> labels = ResolutionLabels(standard);
    std::vector<std::string_view> labelsThenNames(labels.begin(), labels.end());
    // The names follow in the same order as the labels, so row r stands at r and again at r plus
    // the number of labels. FindResolution relies on this to get back to the row.
    std::transform(labels.begin(), labels.end(), std::back_inserter(labelsThenNames),
                   NameBeforeParenthesis);
    return labelsThenNames;
}

// A standard's resolutions by label, then by name: a text that is both a label and a name finds
// the label.
CaseBlindIndex ResolutionIndex(int standard) {
    return CaseBlindIndex(LabelsThenNames(standard));
}

// The lists that take names in any case, indexed once.
struct ListIndexes {
    CaseBlindIndex standards{VideoStandardLabels()};
    CaseBlindIndex codecs{CodecLabels()};
    CaseBlindIndex qualities{QualityNames()};
    CaseBlindIndex scenes{SceneNames()};
    // The order matters: entry 0 and entry 1 are picked by the standard's position, so they must
    // be built from the same positions.
    std::array<CaseBlindIndex, kStandardCount> resolutions{ResolutionIndex(0), ResolutionIndex(1)};
};

const ListIndexes& Indexes() {
    // Built on the first call, which C++ makes safe when several threads arrive at once;
    // afterwards it is only read.
    static const ListIndexes indexes;
    return indexes;
}

std::optional<int> FoundPosition(const CaseBlindIndex& index, std::string_view text) {
    if (const std::optional<std::size_t> position = index.Find(text)) {
        return static_cast<int>(*position);
    }
    return std::nullopt;
}

[[noreturn]] void RefuseNotListed(std::string_view field, std::string_view text,
                                  std::span<const std::string_view> labels,
                                  std::string_view more = {}) {
    RefuseValue(field, text, "expected one of " + Join(labels) + std::string(more));
}

// "expected a whole number from 1 to 25 for PAL": what, the range, then more.
[[noreturn]] void RefuseOutOfRange(std::string_view field, std::string_view text,
                                   std::string_view what, NumericRange range,
                                   std::string_view more) {
    RefuseValue(
        field, text,
        "expected a whole " + std::string(what) + " from " + RangeText(range) + std::string(more));
}

// A whole number inside the range; a refusal ends with more (" for NTSC").
int CheckedNumber(std::string_view field, std::string_view text, NumericRange range,
                  std::string_view more) {
    const std::optional<int> value = WholeNumberOf(text);
    // A text that is no number and a number outside the range get the same refusal, as the range
    // answers both.
    if (!value || !range.Contains(*value)) {
        RefuseOutOfRange(field, text, "number", range, more);
    }
    return *value;
}

[[noreturn]] void RefuseResolution(std::string_view field, std::string_view text, int standard) {
    const std::string standardName(VideoStandardLabels()[standard]);
    const int otherStandard = standard == PositionOf(VideoStandard::Pal)
                                  ? PositionOf(VideoStandard::Ntsc)
                                  : PositionOf(VideoStandard::Pal);
    // Reached once the text has failed in its own standard, so a hit here means it fits the other
    // one alone. Positions from kResolutionRows up are bare names, which get the general message
    // below instead.
    const auto otherRow = FoundPosition(Indexes().resolutions[otherStandard], text);
    if (otherRow && *otherRow < kResolutionRows) {
        RefuseValue(field, text,
                    "that label belongs to the other video format, not to " + standardName +
                        std::string(kListHint));
    }
    RefuseValue(field, text,
                "expected a row 0 to 31, a " + standardName +
                    " label such as 1080P(1920x1080), or a name such as 1080P" +
                    std::string(kListHint));
}

int IndexOf(const CaseBlindIndex& index, std::span<const std::string_view> labels,
            std::string_view text, std::string_view option) {
    const auto position = FoundPosition(index, text);
    if (!position) {
        RefuseNotListed(option, text, labels);
    }
    return *position;
}

// The row whose label the text is, or else the first whose name before the parenthesis it is.
std::optional<int> FindResolution(int standard, std::string_view text) {
    if (const auto found = FoundPosition(Indexes().resolutions[standard], text)) {
        // Folds the two halves of the index onto one row: a name found at kResolutionRows + 3
        // gives row 3, and a label's position is already its row.
        return *found % kResolutionRows;
    }
    return std::nullopt;
}

}  // namespace

int ParseStandard(std::string_view field, std::string_view text) {
    return IndexOf(Indexes().standards, VideoStandardLabels(), text, field);
}

int ParseCodec(std::string_view field, std::string_view text) {
    return IndexOf(Indexes().codecs, CodecLabels(), text, field);
}

int ParseResolution(std::string_view field, std::string_view text, int standard) {
    // A number outside the rows is not refused yet: it falls through to the labels and names, and
    // RefuseResolution reports it if they do not match either.
    const std::optional<int> row = WholeNumberOf(text);
    if (row && *row >= 0 && *row < kResolutionRows) {
        return *row;
    }
    if (const auto found = FindResolution(standard, text)) {
        return *found;
    }
    RefuseResolution(field, text, standard);
}

int ParseQuality(std::string_view field, std::string_view text) {
    // The number is the position in the list of names, so "0" and the first name give the same
    // result.
    const std::optional<int> index = WholeNumberOf(text);
    if (index && *index >= 0 && *index < kQualityLevels) {
        return *index;
    }
    if (const auto byName = FoundPosition(Indexes().qualities, text)) {
        return *byName;
    }
    RefuseNotListed(field, text, QualityNames(), " or 0 to 5");
}

Scene ParseScene(std::string_view field, std::string_view text) {
    const std::optional<int> index = WholeNumberOf(text);
    if (index && *index >= 0 && *index < kSceneCount) {
        // The cast relies on Scene's values following the order of SceneNames, both for a number
        // and for a name's position.
        return static_cast<Scene>(*index);
    }
    if (const auto byName = FoundPosition(Indexes().scenes, text)) {
        return static_cast<Scene>(*byName);
    }
    RefuseNotListed(field, text, SceneNames(), " or 0 to 2");
}

int ParseListValue(std::string_view field, std::string_view text, NumericRange range,
                   std::string_view listName) {
    // Gives the position in a list that starts at range.first, not the number itself: with a range
    // of 1 to 25, "1" gives 0 and "25" gives 24.
    return CheckedNumber(field, text, range, listName) - range.first;
}

int ParseWholeNumber(std::string_view field, std::string_view text, NumericRange range) {
    return CheckedNumber(field, text, range, {});
}

int ParsePercent(std::string_view field, std::string_view text, NumericRange range) {
    std::string_view number = text;
    // A single sign is taken off, directly after the digits: "30%" reads as 30, while "30%%" and
    // "30 %" are refused. The refusal quotes the text as it was given, sign included.
    if (number.ends_with('%')) {
        number.remove_suffix(1);
    }
    const std::optional<int> value = WholeNumberOf(number);
    if (!value || !range.Contains(*value)) {
        RefuseOutOfRange(field, text, "percentage", range, ", such as 30 or 30%");
    }
    return *value;
}

RaidLevel ParseRaidLevel(std::string_view field, std::string_view text) {
    std::vector<std::string_view> names;
    for (const RaidRule& rule : RaidRules()) {
        // Compared exactly, unlike the lists in Indexes, so case matters here. The names passed
        // over are gathered on the way, and the list is complete by the time nothing has matched.
        if (rule.name == text) {
            return rule.level;
        }
        names.push_back(rule.name);
    }
    RefuseValue(field, text, "expected one of " + Join(names));
}

std::uint64_t ParseMegabits(std::string_view field, std::string_view text, std::uint64_t maxKbps) {
    constexpr std::size_t kDecimals = 3;
    // Without a point this is the text's length, so the whole text becomes the whole part and the
    // decimals stay empty.
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = std::string_view(text).substr(0, point);
    const std::string_view decimals =
        point < text.size() ? std::string_view(text).substr(point + 1) : std::string_view();
    const auto isDigits = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // Nine whole digits and three decimals keep the result below 10^12, far inside 64 bits. Digits
    // are needed on both sides of a point, so ".5" and "5." are refused.
    const bool wellFormed = !whole.empty() && whole.size() <= 9 && isDigits(whole) &&
                            decimals.size() <= kDecimals && isDigits(decimals) &&
                            (point == text.size() || !decimals.empty());
    std::uint64_t kbps = 0;
    if (wellFormed) {
        for (const char digit : whole) {
            kbps = kbps * 10 + static_cast<std::uint64_t>(digit - '0');
        }
        // Missing decimals count as zeros, so the result is always in thousandths: "4.5" goes from
        // 4 to 45, 450 and 4500 kbit/s.
        for (std::size_t i = 0; i < kDecimals; ++i) {
            kbps = kbps * 10 +
                   (i < decimals.size() ? static_cast<std::uint64_t>(decimals[i] - '0') : 0);
        }
    }
    // Zero is refused however it is written, "0" or "0.000", which makes 1 kbit/s the smallest
    // rate returned.
    if (!wellFormed || kbps == 0 || kbps > maxKbps) {
        RefuseValue(field, text,
                    "expected Mbit/s from 0.001 to " + std::to_string(maxKbps / 1000) +
                        " with up to three decimals, such as 4.5");
    }
    return kbps;
}

std::string RangeText(NumericRange range) {
    return std::to_string(range.first) + " to " + std::to_string(range.last);
}

}  // namespace morvane
