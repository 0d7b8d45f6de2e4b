#include "catalogues.h"

#include <array>

namespace morvane {
namespace {

constexpr std::array<std::string_view, kStandardCount> kStandardLabels{"PAL", "NTSC"};
constexpr std::array<std::string_view, kCodecCount> kCodecLabels{"H264", "H265", "H264+", "H265+"};

using ResolutionColumn = std::array<std::string_view, kResolutionRows>;

// The labels are shown as they stand, separators and underscores included.
constexpr ResolutionColumn kPalResolutions{
    "D1(704x576)",      "HD1(704x288)",    "BCIF(352x576)", "CIF(352x288)",    "QCIF(176x144)",
    "VGA(640x480)",     "QVGA(320x240)",   "SVCD(480x480)", "QQVGA(160x128)",  "ND1(240x192)",
    "960H(928x576)",    "720(1280x720)",   "960(1280x960)", "UXGA(1600x1200)", "1080P(1920x1080)",
    "WUXGA(1920x1200)", "2.5M(1872x1408)", "3M(2048x1536)", "5M(2560x1920)",   "1080N(944*1080)",
    "4M(2560*1440)",    "6M(3072*2048)",   "8M(3264*2448)", "12M(4000*3000)",  "4K(3840*2160)",
    "720N(640*720)",    "WSVGA(1024*576)", "NHD(640*360)",  "3M_N(1024*1536)", "4M_N(1280*1440)",
    "5M_N(1280*1920)",  "4K_N(1920*2160)",
};

constexpr ResolutionColumn kNtscResolutions{
    "D1(704x480)",      "HD1(704x240)",    "BCIF(352x480)", "CIF(352x240)",    "QCIF(176x120)",
    "VGA(640x480)",     "QVGA(320x240)",   "SVCD(480x480)", "QQVGA(160x128)",  "ND1(240x192)",
    "960H(928x480)",    "720(1280x720)",   "960(1280x960)", "UXGA(1600x1200)", "1080P(1920x1080)",
    "WUXGA(1920x1200)", "2.5M(1872x1408)", "3M(2048x1536)", "5M(2560x1920)",   "1080N(944*1080)",
    "4M(2560*1440)",    "6M(3072*2048)",   "8M(3264*2448)", "12M(4000*3000)",  "4K(3840*2160)",
    "720N(640*720)",    "WSVGA(1024*576)", "NHD(640*360)",  "3M_N(1024*1536)", "4M_N(1280*1440)",
    "5M_N(1280*1920)",  "4K_N(1920*2160)",
};

constexpr std::array<std::string_view, kQualityLevels> kQualityKeys{
    "Velnor.Worst", "Velnor.Worse",  "Velnor.General",
    "Velnor.Good",  "Velnor.Better", "Velnor.Excellent",
};

using RateRow = std::array<std::int32_t, kQualityLevels>;
using RateTableCells = std::array<RateRow, kResolutionRows>;

// Reference rates in kbit/s at the standard's maximum frame rate, one row per resolution,
// one column per quality grade.
constexpr RateTableCells kH264Rates{{
    {512, 768, 1024, 1536, 2048, 2560},     {384, 512, 768, 1024, 1536, 2048},
    {384, 512, 768, 1024, 1536, 2048},      {64, 192, 384, 512, 768, 1024},
    {64, 128, 192, 384, 448, 512},          {512, 768, 896, 1280, 1536, 2048},
    {256, 384, 512, 640, 768, 1024},        {512, 768, 896, 1280, 1536, 2048},
    {64, 128, 192, 384, 448, 512},          {64, 128, 256, 448, 512, 768},
    {896, 1024, 1536, 2048, 3072, 4096},    {1024, 1536, 2048, 2560, 3072, 4096},
    {1024, 1536, 2048, 3072, 4096, 5120},   {1024, 2048, 3072, 4096, 6144, 8192},
    {1024, 2048, 3072, 4096, 6144, 8192},   {1177, 2355, 3532, 4710, 7065, 10240},
    {1280, 2560, 3840, 5120, 7680, 10240},  {1536, 3072, 4096, 6144, 8192, 10240},
    {2048, 3072, 4096, 6144, 8192, 10240},  {1024, 1536, 2048, 2560, 3072, 4096},
    {1536, 3072, 4096, 6144, 8192, 10240},  {1536, 3072, 4096, 6144, 8192, 10240},
    {1536, 3072, 4096, 6144, 8192, 10240},  {1536, 3072, 4096, 6144, 8192, 10240},
    {2048, 4096, 6144, 8192, 11264, 13312}, {512, 768, 1024, 1536, 2048, 2560},
    {1024, 1536, 2048, 2560, 3072, 4096},   {512, 768, 896, 1280, 1536, 2048},
    {1024, 1536, 2048, 3072, 4096, 5120},   {1024, 2048, 3072, 4096, 6144, 8192},
    {1280, 2560, 3840, 5120, 7680, 10240},  {1536, 3072, 4096, 6144, 8192, 10240},
}};

// Mostly 0.65 of the H264 cell, but not everywhere: the cells are data, not a formula.
constexpr RateTableCells kH265Rates{{
    {332, 499, 665, 998, 1331, 1664},     {249, 332, 499, 665, 998, 1331},
    {249, 332, 499, 665, 998, 1331},      {41, 124, 249, 332, 499, 665},
    {41, 83, 124, 249, 291, 332},         {332, 499, 582, 832, 998, 1331},
    {166, 249, 332, 416, 499, 665},       {332, 499, 582, 832, 998, 1331},
    {41, 83, 124, 249, 291, 332},         {41, 83, 166, 291, 332, 499},
    {582, 665, 998, 1331, 1996, 2662},    {665, 998, 1331, 1664, 1996, 2662},
    {665, 998, 1331, 1996, 2662, 3328},   {665, 1331, 1996, 2662, 3993, 5324},
    {665, 1331, 1996, 2662, 3993, 5324},  {765, 1530, 2295, 3061, 4592, 6656},
    {832, 1664, 2496, 3328, 4992, 6656},  {998, 1996, 2662, 3993, 5324, 6656},
    {1331, 1996, 2662, 3993, 5324, 6656}, {665, 998, 1331, 1664, 1996, 2662},
    {998, 1996, 2662, 3993, 5324, 6656},  {998, 1996, 2662, 3993, 5324, 6656},
    {998, 1996, 2662, 3993, 5324, 6656},  {998, 1996, 2662, 3993, 5324, 6656},
    {1331, 2662, 3993, 5324, 7321, 8652}, {332, 499, 665, 998, 1331, 1664},
    {582, 665, 998, 1331, 1996, 2662},    {332, 499, 582, 832, 998, 1327},
    {665, 998, 1331, 1996, 2662, 3328},   {665, 1331, 1996, 2662, 3993, 5324},
    {832, 1664, 2496, 3328, 4992, 6656},  {1331, 1996, 2665, 3993, 5324, 6656},
}};

}  // namespace

std::span<const std::string_view> VideoStandardLabels() {
    return kStandardLabels;
}

int MaxFrameRate(int standard) {
    return standard == 0 ? 25 : 30;
}

std::span<const std::string_view> CodecLabels() {
    return kCodecLabels;
}

RateTable CodecRateTable(int codec) {
    switch (codec) {
        case 0:
        case 2:
            return RateTable::H264;
        case 1:
        case 3:
            return RateTable::H265;
        default:
            return RateTable::None;
    }
}

bool CodecReducesToTwoThirds(int codec) {
    return codec == 2 || codec == 3;
}

std::span<const std::string_view> ResolutionLabels(int standard) {
    return standard == 0 ? kPalResolutions : kNtscResolutions;
}

std::span<const std::string_view> QualityKeys() {
    return kQualityKeys;
}

std::int32_t ReferenceRate(RateTable table, int row, int quality) {
    const RateTableCells& cells = table == RateTable::H264 ? kH264Rates : kH265Rates;
    return cells[row][quality];
}

std::vector<std::string> NumericRange::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(Count());
    for (int value = first; value <= last; ++value) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

NumericRange FrameRateRange(int standard) {
    return {1, MaxFrameRate(standard)};
}

}  // namespace morvane
