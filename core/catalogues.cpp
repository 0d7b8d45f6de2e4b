/*
 * Holds the labels and reference bit rates behind the calculator's choices and looks them up by
 * list position. A codec position first selects a table through CodecRateTable; ReferenceRate then
 * reads the cell at a resolution row and quality column. The "+" codecs share the table of their
 * base codec and are told apart by CodecReducesToTwoThirds. The lists are compile-time constants,
 * so the spans returned stay valid for the whole run.
 */
#include "core/catalogues.h"

#include <array>

namespace morvane {
namespace {

// Order follows VideoStandard. The fixed size rejects an extra label at compile time, but a
// missing one would silently become an empty label.
constexpr std::array<std::string_view, kStandardCount> kStandardLabels{"PAL", "NTSC"};
// Same order as Codec: both plain codecs come before both "+" ones, so position 1 is H265 and
// position 2 is H264+.
constexpr std::array<std::string_view, kCodecCount> kCodecLabels{"H264", "H265", "H264+", "H265+"};

using ResolutionColumn = std::array<std::string_view, kResolutionRows>;

// The labels are shown as they stand, separators and underscores included.
// clang-format off
constexpr ResolutionColumn kPalResolutions{
    "D1(704x576)",        // 0
    "HD1(704x288)",       // 1
    "BCIF(352x576)",      // 2
    "CIF(352x288)",       // 3
    "QCIF(176x144)",      // 4
    "VGA(640x480)",       // 5
    "QVGA(320x240)",      // 6
    "SVCD(480x480)",      // 7
    "QQVGA(160x128)",     // 8
    "ND1(240x192)",       // 9
    "960H(928x576)",      // 10
    "720(1280x720)",      // 11
    "960(1280x960)",      // 12
    "UXGA(1600x1200)",    // 13
    "1080P(1920x1080)",   // 14
    "WUXGA(1920x1200)",   // 15
    "2.5M(1872x1408)",    // 16
    "3M(2048x1536)",      // 17
    "5M(2560x1920)",      // 18
    "1080N(944*1080)",    // 19
    "4M(2560*1440)",      // 20
    "6M(3072*2048)",      // 21
    "8M(3264*2448)",      // 22
    "12M(4000*3000)",     // 23
    "4K(3840*2160)",      // 24
    "720N(640*720)",      // 25
    "WSVGA(1024*576)",    // 26
    "NHD(640*360)",       // 27
    "3M_N(1024*1536)",    // 28
    "4M_N(1280*1440)",    // 29
    "5M_N(1280*1920)",    // 30
    "4K_N(1920*2160)",    // 31
};
// clang-format on

// NTSC has fewer lines: only the rows whose height follows the line count differ from PAL.
constexpr ResolutionColumn NtscResolutions() {
    // Starts from the PAL labels so that both columns keep the same rows; the rate tables are
    // indexed by row without regard to the standard.
    ResolutionColumn column = kPalResolutions;
    column[0] = "D1(704x480)";
    column[1] = "HD1(704x240)";
    column[2] = "BCIF(352x480)";
    column[3] = "CIF(352x240)";
    column[4] = "QCIF(176x120)";
    column[10] = "960H(928x480)";
    return column;
}

constexpr ResolutionColumn kNtscResolutions = NtscResolutions();

// Matches the column order of the rate tables: position 0 is the lowest rate in a row and position
// 5 the highest.
constexpr std::array<std::string_view, kQualityLevels> kQualityNames{
    "Worst", "Worse", "General", "Good", "Better", "Excellent",
};

using RateRow = std::array<std::int32_t, kQualityLevels>;
using RateTableCells = std::array<RateRow, kResolutionRows>;

// clang-format off
// Reference rates in kbit/s at the standard's maximum frame rate, one row per resolution,
// one column per quality grade.
constexpr RateTableCells kH264Rates{{
    {  512,   768,  1024,  1536,  2048,  2560},  // 0
    {  384,   512,   768,  1024,  1536,  2048},  // 1
    {  384,   512,   768,  1024,  1536,  2048},  // 2
    {   64,   192,   384,   512,   768,  1024},  // 3
    {   64,   128,   192,   384,   448,   512},  // 4
    {  512,   768,   896,  1280,  1536,  2048},  // 5
    {  256,   384,   512,   640,   768,  1024},  // 6
    {  512,   768,   896,  1280,  1536,  2048},  // 7
    {   64,   128,   192,   384,   448,   512},  // 8
    {   64,   128,   256,   448,   512,   768},  // 9
    {  896,  1024,  1536,  2048,  3072,  4096},  // 10
    { 1024,  1536,  2048,  2560,  3072,  4096},  // 11
    { 1024,  1536,  2048,  3072,  4096,  5120},  // 12
    { 1024,  2048,  3072,  4096,  6144,  8192},  // 13
    { 1024,  2048,  3072,  4096,  6144,  8192},  // 14
    { 1177,  2355,  3532,  4710,  7065, 10240},  // 15
    { 1280,  2560,  3840,  5120,  7680, 10240},  // 16
    { 1536,  3072,  4096,  6144,  8192, 10240},  // 17
    { 2048,  3072,  4096,  6144,  8192, 10240},  // 18
    { 1024,  1536,  2048,  2560,  3072,  4096},  // 19
    { 1536,  3072,  4096,  6144,  8192, 10240},  // 20
    { 1536,  3072,  4096,  6144,  8192, 10240},  // 21
    { 1536,  3072,  4096,  6144,  8192, 10240},  // 22
    { 1536,  3072,  4096,  6144,  8192, 10240},  // 23
    { 2048,  4096,  6144,  8192, 11264, 13312},  // 24
    {  512,   768,  1024,  1536,  2048,  2560},  // 25
    { 1024,  1536,  2048,  2560,  3072,  4096},  // 26
    {  512,   768,   896,  1280,  1536,  2048},  // 27
    { 1024,  1536,  2048,  3072,  4096,  5120},  // 28
    { 1024,  2048,  3072,  4096,  6144,  8192},  // 29
    { 1280,  2560,  3840,  5120,  7680, 10240},  // 30
    { 1536,  3072,  4096,  6144,  8192, 10240},  // 31
}};

// Mostly 0.65 of the H264 cell, but not everywhere: the cells are data, not a formula.
constexpr RateTableCells kH265Rates{{
    {  332,   499,   665,   998,  1331,  1664},  // 0
    {  249,   332,   499,   665,   998,  1331},  // 1
    {  249,   332,   499,   665,   998,  1331},  // 2
    {   41,   124,   249,   332,   499,   665},  // 3
    {   41,    83,   124,   249,   291,   332},  // 4
    {  332,   499,   582,   832,   998,  1331},  // 5
    {  166,   249,   332,   416,   499,   665},  // 6
    {  332,   499,   582,   832,   998,  1331},  // 7
    {   41,    83,   124,   249,   291,   332},  // 8
    {   41,    83,   166,   291,   332,   499},  // 9
    {  582,   665,   998,  1331,  1996,  2662},  // 10
    {  665,   998,  1331,  1664,  1996,  2662},  // 11
    {  665,   998,  1331,  1996,  2662,  3328},  // 12
    {  665,  1331,  1996,  2662,  3993,  5324},  // 13
    {  665,  1331,  1996,  2662,  3993,  5324},  // 14
    {  765,  1530,  2295,  3061,  4592,  6656},  // 15
    {  832,  1664,  2496,  3328,  4992,  6656},  // 16
    {  998,  1996,  2662,  3993,  5324,  6656},  // 17
    { 1331,  1996,  2662,  3993,  5324,  6656},  // 18
    {  665,   998,  1331,  1664,  1996,  2662},  // 19
    {  998,  1996,  2662,  3993,  5324,  6656},  // 20
    {  998,  1996,  2662,  3993,  5324,  6656},  // 21
    {  998,  1996,  2662,  3993,  5324,  6656},  // 22
    {  998,  1996,  2662,  3993,  5324,  6656},  // 23
    { 1331,  2662,  3993,  5324,  7321,  8652},  // 24
    {  332,   499,   665,   998,  1331,  1664},  // 25
    {  582,   665,   998,  1331,  1996,  2662},  // 26
    {  332,   499,   582,   832,   998,  1327},  // 27
    {  665,   998,  1331,  1996,  2662,  3328},  // 28
    {  665,  1331,  1996,  2662,  3993,  5324},  // 29
    {  832,  1664,  2496,  3328,  4992,  6656},  // 30
    { 1331,  1996,  2665,  3993,  5324,  6656},  // 31
}};
// clang-format on

}  // namespace

std::span<const std::string_view> VideoStandardLabels() {
    return kStandardLabels;
}

std::span<const std::string_view> CodecLabels() {
    return kCodecLabels;
}

// Positions 0 and 2 give the H264 table, 1 and 3 the H265 one. The cells do not include the
// reduction for 2 and 3.
RateTable CodecRateTable(int codec) {
    switch (static_cast<Codec>(codec)) {
        case Codec::H264:
        case Codec::H264Plus:
            return RateTable::H264;
        case Codec::H265:
        case Codec::H265Plus:
            return RateTable::H265;
    }
    // Reached for a position outside the codec list. Callers must stop at None, since no table
    // stands behind it.
    return RateTable::None;
}

// True for positions 2 and 3; any other value, even one outside the list, gives false. With the
// reduction, a 3072 kbit/s cell counts as 2048.
bool CodecReducesToTwoThirds(int codec) {
    const auto named = static_cast<Codec>(codec);
    return named == Codec::H264Plus || named == Codec::H265Plus;
}

std::span<const std::string_view> ResolutionLabels(int standard) {
    // Tests for PAL just as MaxFrameRate does, so labels and frame rates fall back to NTSC
    // together for an unexpected position.
    return standard == PositionOf(VideoStandard::Pal) ? kPalResolutions : kNtscResolutions;
}

std::span<const std::string_view> QualityNames() {
    return kQualityNames;
}

// Row 14 at quality 3, for example, gives 4096 from the H264 table and 2662 from the H265 one.
// Neither index is checked here.
std::int32_t ReferenceRate(RateTable table, int row, int quality) {
    // Whatever is not H264 reads the H265 cells, None included, which is why None must be ruled
    // out first.
    const RateTableCells& cells = table == RateTable::H264 ? kH264Rates : kH265Rates;
    return cells[row][quality];
}

// Text i is the number ValueAt(i) gives, so a list position leads back to its value: {2, 12} gives
// 11 texts, "2" at position 0 and "12" at 10.
std::vector<std::string> NumericRange::Texts() const {
    std::vector<std::string> texts;
    // last must not be below first - 1: a negative count would turn into a huge size and make
    // reserve throw. Exactly first - 1 gives an empty list.
    texts.reserve(Count());
    for (int value = first; value <= last; ++value) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

}  // namespace morvane
