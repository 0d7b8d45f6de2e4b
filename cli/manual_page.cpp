/*
 * Copies a manual page's source, replacing each placeholder between two "@" signs with text drawn
 * from the field tables. FilledManualPage scans from left to right and hands each placeholder to
 * Filled, which splits it at the colon, looks the field up through ValuesOf and formats its range,
 * names or default. Anything that cannot be filled comes back as an empty optional, which ends the
 * whole run through Refuse, so no partly filled page is returned.
 */
#include "cli/manual_page.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "core/catalogues.h"
#include "planning/group_fields.h"
#include "planning/recorder_fields.h"

namespace morvane {
namespace {

// What a field of either table takes, for each standard (a recorder's are the same for each).
struct FieldValues {
    FieldKind kind = FieldKind::Text;
    std::array<FieldDomain, kStandardCount> domains;
    // A view, not a copy; Filled turns it into a string before returning it. Empty means no
    // default, as for each recorder field.
    std::string_view defaultValue;
};

// The field "group.COLUMN" or "recorder.KEY" names.
std::optional<FieldValues> ValuesOf(std::string_view name) {
    constexpr std::string_view kGroup = "group.";
    constexpr std::string_view kRecorder = "recorder.";
    if (name.starts_with(kGroup)) {
        for (const GroupFieldDefinition& field : GroupFieldDefinitions()) {
            if (field.column == name.substr(kGroup.size())) {
                // The domains are listed by hand, one per standard: if kStandardCount grew, the
                // added entries would stay default-constructed until listed here.
                return FieldValues{
                    field.kind, {field.domain(0), field.domain(1)}, field.defaultValue};
            }
        }
    }
    if (name.starts_with(kRecorder)) {
        for (const RecorderFieldDefinition& field : RecorderFieldDefinitions()) {
            if (field.key == name.substr(kRecorder.size())) {
                return FieldValues{field.kind, {field.domain(), field.domain()}, {}};
            }
        }
    }
    return std::nullopt;
}

// Without choices, first must be below last, so a domain that allows a single number, such as 5 to
// 5, has no range to print.
bool HasRange(const FieldDomain& domain) {
    return !domain.choices.empty() || domain.range.first < domain.range.last;
}

// "1 to 30" for one standard.
std::string RangeIn(FieldKind kind, const FieldDomain& domain) {
    const NumericRange range = AcceptedRange(domain);
    return RangeValueText(kind, range.first) + " to " + RangeValueText(kind, range.last);
}

// The range, or each standard's when they differ: "1 to 25 for PAL, 1 to 30 for NTSC".
std::string RangeText(const FieldValues& field) {
    std::array<std::string, kStandardCount> ranges;
    for (int standard = 0; standard < kStandardCount; ++standard) {
        ranges[standard] = RangeIn(field.kind, field.domains[standard]);
    }
    // Texts are compared rather than numbers, so standards that would print alike share one range
    // with no label.
    if (std::all_of(ranges.begin(), ranges.end(),
                    [&ranges](const std::string& range) { return range == ranges[0]; })) {
        return ranges[0];
    }
    std::string text;
    for (int standard = 0; standard < kStandardCount; ++standard) {
        text.append(standard == 0 ? "" : ", ")
            .append(ranges[standard])
            .append(" for ")
            .append(VideoStandardLabels()[static_cast<std::size_t>(standard)]);
    }
    return text;
}

// The list's names, each in bold, between bars.
std::string NamesText(const FieldDomain& domain) {
    std::string text;
    for (const std::string_view name : domain.choices) {
        text.append(text.empty() ? "" : "|").append("\\fB").append(name).append("\\fP");
    }
    return text;
}

// What a placeholder's text ("range:group.fps") stands for; none for one it does not know.
std::optional<std::string> Filled(std::string_view placeholder) {
    const std::size_t colon = placeholder.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view kind = placeholder.substr(0, colon);
    const std::optional<FieldValues> field = ValuesOf(placeholder.substr(colon + 1));
    if (!field) {
        return std::nullopt;
    }
    // The first standard's domain decides whether a range exists and supplies the names; only
    // RangeText looks at the other standards.
    const FieldDomain& domain = field->domains[0];
    if (kind == "range" && field->kind != FieldKind::Text && HasRange(domain)) {
        return RangeText(*field);
    }
    if (kind == "names" && !domain.choices.empty()) {
        return NamesText(domain);
    }
    // A recorder's "default" placeholder ends up refused, since ValuesOf gives it no default.
    if (kind == "default" && !field->defaultValue.empty()) {
        return std::string(field->defaultValue);
    }
    return std::nullopt;
}

[[noreturn]] void Refuse(std::string_view source, std::size_t at, std::string_view placeholder) {
    const auto line = 1 + std::count(source.begin(), source.begin() + static_cast<long>(at), '\n');
    throw std::invalid_argument("line " + std::to_string(line) + ": unknown placeholder @" +
                                std::string(placeholder) + "@");
}

}  // namespace

std::string FilledManualPage(std::string_view source) {
    std::string page;
    std::size_t from = 0;
    for (std::size_t at = source.find('@'); at != std::string_view::npos;
         at = source.find('@', from)) {
        const std::size_t end = source.find('@', at + 1);
        // With no closing "@", the placeholder runs to the end of the source, and the check below
        // refuses it whatever Filled returned.
        const std::string_view placeholder =
            source.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
        const std::optional<std::string> filled = Filled(placeholder);
        if (end == std::string_view::npos || !filled) {
            Refuse(source, at, placeholder);
        }
        page.append(source.substr(from, at - from)).append(*filled);
        // Resuming after the closing "@" keeps it from opening another placeholder, and filled-in
        // text is never scanned again.
        from = end + 1;
    }
    // The text after the last placeholder, or the whole source when it has none.
    return page.append(source.substr(from));
}

}  // namespace morvane
