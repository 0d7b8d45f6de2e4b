/*
 * Turns each row of a plan into a camera group, works out its storage and bit rate, and prints a
 * line per group and a closing total. ReportGroups() drives it: the reader fills the cells,
 * GroupOf() checks and converts them, and PrintGroup() computes, writes and adds to the totals.
 * Sums are kept in whole numbers, and floating point appears only when megabits are printed. The
 * first value that is not accepted ends the program through Refuse(), which reports the line
 * number shared with the reader.
 */
#include "plan_floor_group.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "core/catalogues.h"
#include "core/decimal_text.h"
#include "core/storage_estimate.h"

namespace morvane::plan_floor {

std::size_t lineNumber = 0;

// Ends through std::exit, so static objects are still destroyed. The views need not end in a null
// byte, hence the explicit lengths.
[[noreturn]] void Refuse(std::string_view column, std::string_view value) {
    std::fprintf(stderr, "plan:%zu: %.*s: '%.*s' is not accepted\n", lineNumber,
                 static_cast<int>(column.size()), column.data(), static_cast<int>(value.size()),
                 value.data());
    std::exit(2);
}

namespace {

// Folds only the letters A to Z, whatever the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The whole text must be one number that fits an int: "12" and "-3" pass, while "", "+3", " 12"
// and "12x" give nothing.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The position of the first matching label, which doubles as the catalogue index or the column.
std::optional<int> Find(std::span<const std::string_view> labels, std::string_view text) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (EqualsIgnoringCase(labels[i], text)) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

namespace {

// 1000 Mbit/s, counted in kbit/s of 1000 bits.
constexpr std::uint64_t kMaxCustomKbps = 1'000'000;

struct Totals {
    std::uint64_t cameras = 0;
    // Wider than a group's 64-bit figure, so that adding up many groups does not overflow.
    UInt128 kilobytes = 0;
    std::uint64_t thirdBitsPerSecond = 0;
};

// The name is a view into the plan's text, not a copy.
struct Group {
    std::string_view name;
    int cameras = 1;
    EstimateSelection selection;
    int hoursPerDay = 24;
    int motionPercent = 100;
    std::uint64_t customKbps = 0;  // 0: the table's rate
    int audioKbps = 0;
};

// Both ends are accepted, and a refusal names the column.
int InRange(std::string_view text, int first, int last, Column column) {
    const std::optional<int> value = WholeNumber(text);
    if (!value || *value < first || *value > last) {
        Refuse(kColumnNames[column], text);
    }
    return *value;
}

int Choice(std::span<const std::string_view> labels, std::string_view text, Column column) {
    const std::optional<int> index = Find(labels, text);
    if (!index) {
        Refuse(kColumnNames[column], text);
    }
    return *index;
}

// A row, a label, or the name before the label's parenthesis.
int Resolution(std::string_view text, int standard) {
    // A row number is tried before the labels; a number outside 0 to 31 is still compared with
    // them before it is refused.
    if (const std::optional<int> row = WholeNumber(text); row && *row >= 0 && *row < 32) {
        return *row;
    }
    const std::span<const std::string_view> labels = ResolutionLabels(standard);
    for (std::size_t row = 0; row < labels.size(); ++row) {
        const std::string_view label = labels[row];
        // A label without a parenthesis is compared whole both times, as find() then gives the
        // end. Where rows share a name, the first one wins.
        if (EqualsIgnoringCase(label, text) ||
            EqualsIgnoringCase(label.substr(0, label.find('(')), text)) {
            return static_cast<int>(row);
        }
    }
    Refuse("resolution", text);
}

int Quality(std::string_view text) {
    const auto names = QualityNames();
    if (const std::optional<int> index = WholeNumber(text); index && *index >= 0 && *index < 6) {
        return *index;
    }
    return Choice(names, text, kQuality);
}

// "50" and "50%" mean the same. Only one sign is taken off, so "50%%" is refused.
int Percent(std::string_view text) {
    const std::string_view number = text.ends_with('%') ? text.substr(0, text.size() - 1) : text;
    const std::optional<int> value = WholeNumber(number);
    if (!value || *value < 1 || *value > 100) {
        Refuse("motion", text);
    }
    return *value;
}

// Mbit/s with up to three decimals, as kbit/s of 1000 bits.
std::uint64_t Megabits(std::string_view text) {
    std::uint64_t kbps = 0;
    // -1 until the point is seen, then the number of digits after it. "2.5" gathers 25 with one
    // decimal, and the two missing decimals make it 2500 kbit/s; "4" becomes 4000.
    int decimals = -1;
    for (const char c : text) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9' && decimals < 3 && kbps <= kMaxCustomKbps) {
            // The limit is tested before each digit is added, so the value stays near ten million
            // at most and cannot overflow, even after the scaling below.
            kbps = kbps * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += decimals >= 0 ? 1 : 0;
        } else {
            Refuse("bitrate", text);
        }
    }
    for (int i = decimals < 0 ? 0 : decimals; i < 3; ++i) {
        kbps *= 10;
    }
    // Zero has to be refused because customKbps uses 0 for the table's rate.
    if (text.empty() || text.front() == '.' || text.back() == '.' || kbps == 0 ||
        kbps > kMaxCustomKbps) {
        Refuse("bitrate", text);
    }
    return kbps;
}

void CheckName(std::string_view name) {
    for (const char c : name) {
        // Without the cast, bytes of UTF-8 letters would be negative where char is signed and be
        // taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            Refuse("name", name);
        }
    }
}

// A cell left empty keeps the field's default; the standard comes first, as the resolution's
// labels and the frame rates follow it.
Group GroupOf(const Cells& cells) {
    Group group;
    EstimateSelection& s = group.selection;
    const auto given = [&cells](Column column) { return !cells[column].empty(); };
    CheckName(group.name = cells[kName]);
    // The one column without a default: an empty cell is refused.
    group.cameras = InRange(cells[kCameras], 1, 100'000, kCameras);
    s.standard = given(kStandard) ? Choice(VideoStandardLabels(), cells[kStandard], kStandard) : 0;
    s.codec = given(kCodec) ? Choice(CodecLabels(), cells[kCodec], kCodec) : 0;
    s.resolution = given(kResolution) ? Resolution(cells[kResolution], s.standard) : 0;
    s.quality = given(kQuality) ? Quality(cells[kQuality]) : 0;
    // Kept as an index from zero, so 25 frames per second is stored as 24; likewise a gap of 2 is
    // stored as 0 below.
    s.fps = given(kFps) ? InRange(cells[kFps], 1, MaxFrameRate(s.standard), kFps) - 1 : 0;
    s.gap = given(kGap) ? InRange(cells[kGap], 2, 12, kGap) - 2 : 0;
    group.hoursPerDay =
        given(kHoursPerDay) ? InRange(cells[kHoursPerDay], 1, 24, kHoursPerDay) : 24;
    group.motionPercent = given(kMotion) ? Percent(cells[kMotion]) : 100;
    group.customKbps = given(kBitrate) ? Megabits(cells[kBitrate]) : 0;
    group.audioKbps = given(kAudio) ? InRange(cells[kAudio], 0, 1024, kAudio) : 0;
    // Only checked; the group does not keep it.
    CheckName(cells[kRecorder]);
    return group;
}

// One camera over the seconds: what it writes all the time, scaled by its schedule and rounded up
// once to whole kilobytes.
std::uint64_t CameraKilobytes(const Group& group, std::uint64_t seconds) {
    // Everything is brought to bits first: a custom rate counts 1000 bits to the kilobit, a table
    // figure 8192 bits to the kilobyte.
    const UInt128 video = group.customKbps != 0
                              ? UInt128{group.customKbps} * 1000 * seconds
                              : UInt128{RecordedKilobytes(group.selection, seconds)} * 8192;
    const UInt128 bits =
        video + UInt128{static_cast<std::uint64_t>(group.audioKbps)} * 1000 * seconds;
    // Full time is 24 hours times 100 percent, the 2400 in the divisor. A custom 1000 kbit/s over
    // 86400 seconds is 10546875 KB; at 8 hours and 50 percent it is a sixth of that, 1757812.5,
    // rounded up to 1757813.
    const UInt128 scaled =
        bits * static_cast<std::uint64_t>(group.hoursPerDay * group.motionPercent);
    constexpr std::uint64_t kDivisor = 8192 * 2400;
    return static_cast<std::uint64_t>((scaled + kDivisor - 1) / kDivisor);
}

// One camera's stream in thirds of a bit per second, so that the "+" codecs stay exact.
std::uint64_t CameraThirdBits(const Group& group) {
    const auto audio = static_cast<std::uint64_t>(group.audioKbps) * 3000;
    if (group.customKbps != 0) {
        return group.customKbps * 3000 + audio;
    }
    const auto kilobits = static_cast<std::uint64_t>(EffectiveRateKbps(group.selection));
    // The table's kilobit has 1024 bits, unlike the custom and audio ones. The codec's reduction
    // takes two thirds instead of three and leaves the audio alone.
    return kilobits * 1024 * (CodecReducesToTwoThirds(group.selection.codec) ? 2 : 3) + audio;
}

#ifdef MORVANE_FLOOR_LINES_BY_HAND
// The lines written so far, out to standard output in pieces of 64 KiB and at the end.
class LineBuffer {
public:
    // Also runs when Refuse() exits, so the lines of the groups before the refused one still come
    // out.
    ~LineBuffer() { Flush(); }
    void Line(std::string_view name, int cameras, std::uint64_t thirdBits,
              std::uint64_t kilobytes) {
        if (used_ + name.size() + kLongestFigures > sizeof buffer_) {
            Flush();
        }
        // Too long even for an empty buffer. The flush above has written the earlier lines, so the
        // name can go out directly and its figures follow from the buffer.
        if (name.size() + kLongestFigures > sizeof buffer_) {
            std::fwrite(name.data(), 1, name.size(), stdout);
            name = {};
        }
        char* at = std::copy(name.begin(), name.end(), buffer_ + used_);
        *at++ = ',';
        at = std::to_chars(at, buffer_ + sizeof buffer_, cameras).ptr;
        *at++ = ',';
        at = Megabits(at, buffer_ + sizeof buffer_, thirdBits);
        *at++ = ',';
        at = std::to_chars(at, buffer_ + sizeof buffer_, kilobytes).ptr;
        *at++ = '\n';
        used_ = static_cast<std::size_t>(at - buffer_);
    }
    void Flush() {
        std::fwrite(buffer_, 1, used_, stdout);
        used_ = 0;
    }

private:
    // thirdBits / 3e6 with two decimals, as printf's %.2f rounds it: whole hundredths, and the
    // double itself where the rest is half of one.
    static char* Megabits(char* at, char* end, std::uint64_t thirdBits) {
        // A hundredth of a megabit is 30'000 thirds of a bit. 6'144'000 gives 204 and a rest of
        // 24'000, over half, so 205 is written as "2.05".
        const std::uint64_t rest = thirdBits % 30'000;
        if (rest == 15'000) {
            return std::to_chars(at, end, static_cast<double>(thirdBits) / 3e6,
                                 std::chars_format::fixed, 2)
                .ptr;
        }
        const std::uint64_t hundredths = thirdBits / 30'000 + (rest > 15'000 ? 1 : 0);
        at = std::to_chars(at, end, hundredths / 100).ptr;
        *at++ = '.';
        *at++ = static_cast<char>('0' + hundredths % 100 / 10);
        *at++ = static_cast<char>('0' + hundredths % 10);
        return at;
    }

    static constexpr std::size_t kLongestFigures = 128;  // the commas, numbers and line end
    char buffer_[1 << 16];
    std::size_t used_ = 0;
};

LineBuffer lines;
#endif

// The rounding is done per camera before multiplying, so three cameras of 1757813 KB make 5273439
// KB.
void PrintGroup(const Group& group, std::uint64_t seconds, Totals& totals) {
    const auto cameras = static_cast<std::uint64_t>(group.cameras);
    const std::uint64_t kilobytes = CameraKilobytes(group, seconds) * cameras;
    const std::uint64_t thirdBits = CameraThirdBits(group) * cameras;
#ifdef MORVANE_FLOOR_LINES_BY_HAND
    lines.Line(group.name, group.cameras, thirdBits, kilobytes);
#else
    std::printf("%.*s,%d,%.2f,%llu\n", static_cast<int>(group.name.size()), group.name.data(),
                group.cameras, static_cast<double>(thirdBits) / 3e6,
                static_cast<unsigned long long>(kilobytes));
#endif
    totals.cameras += cameras;
    totals.kilobytes += kilobytes;
    totals.thirdBitsPerSecond += thirdBits;
}

}  // namespace

void ReportGroups(GroupReader& reader, std::uint64_t seconds) {
    Totals totals;
    Cells cells;
    while (reader.Next(cells)) {
        PrintGroup(GroupOf(cells), seconds, totals);
    }
#ifdef MORVANE_FLOOR_LINES_BY_HAND
    // The total goes straight to standard output, so the buffered lines must leave first or they
    // would follow it.
    lines.Flush();
#endif
    std::printf("total,%llu,%.2f,%s\n", static_cast<unsigned long long>(totals.cameras),
                static_cast<double>(totals.thirdBitsPerSecond) / 3e6,
                WholeNumberText(totals.kilobytes).c_str());
}

}  // namespace morvane::plan_floor
