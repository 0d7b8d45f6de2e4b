/*
 * Turns the command line into one EstimateRequest: what to print, in which format, and the groups,
 * duration, disks or site it is about. The table of options is built once, partly from the rows of
 * the group fields, and serves parsing, --help and the check of what may stand beside --site.
 * ParseEstimateRequest settles help, version and list first, then a site, and last the options or
 * a plan. Each of these returns early, so the later checks can count on the earlier ones. A
 * combination refused here ends in a UsageError that names the option.
 */
#include "cli/estimate_request.h"

#include <algorithm>
#include <deque>
#include <iterator>

#include "core/catalogues.h"
#include "planning/disk_size.h"
#include "planning/field_values.h"
#include "planning/plan_groups.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

// The options of the duration, with their lists and the field of a selection each sets.
struct DurationOption {
    OptionDefinition definition;
    const DurationList& list;
    // Lets one loop in ParseDuration fill every field of the selection, so a further unit of time
    // needs a row here and no new code there.
    std::int32_t EstimateSelection::*field;
};

// The ranges in the descriptions are written by hand, while ParseDuration checks against the list
// beside them, so a change to a list needs its text changed too. The default "0" lets an option
// that was not given be parsed like any other.
constexpr DurationOption kDurationOptions[] = {
    {{"--years", "N", "years of 365 days: 0-5", "0"}, kYears, &EstimateSelection::years},
    {{"--months", "N", "months of 30 days: 0-12", "0"}, kMonths, &EstimateSelection::months},
    {{"--days", "N", "days: 0-31", "0"}, kDays, &EstimateSelection::days},
    {{"--hours", "N", "hours: 0-24", "0"}, kHours, &EstimateSelection::hours},
    {{"--minutes", "N", "minutes: 0-60", "0"}, kMinutes, &EstimateSelection::minutes},
};

// An empty value name makes a switch, which refuses a value. --retention-days, --headroom and
// --raid have no default in the table, as leaving them out means something other than any fixed
// value; where a default is named, it is part of the description.
constexpr OptionDefinition kOtherOptions[] = {
    {"--plan", "FILE",
     "camera groups from a CSV or JSON file, - for standard input; the options above give what "
     "its columns leave out"},
    {"--site", "FILE",
     "report a site document (groups, recorders, target retention), - for standard input"},
    {"--retention-days", "N",
     "the retention a site must keep, in days: 1-3650; overrides the site's own target"},
    {"--headroom", "R",
     "how much more, in percent, the real streams may write and carry than these figures "
     "(variable-rate peaks, weather, busy days): 0-100, shown as each recorder's worst figures; "
     "overrides the site's own (default 0)"},
    {"--write-site", "FILE",
     "save what the other options describe as a site document (- for standard output) instead "
     "of reporting it: the groups, the duration's whole days as the target, the disks as one "
     "recorder"},
    {"--force", "", "let --write-site replace a read-only file (one its owner may not write)"},
    {"--disk", "SIZE", "capacity of each disk as its label gives it, such as 8TB, 7.3TiB, 500GB"},
    {"--disks", "N", "number of such disks: 1-1000", "1"},
    {"--raid", "LEVEL", "the array the disks form: 0, 1, 5, 6 or 10 (default none)"},
    {"--si", "",
     "print sizes in decimal units (1 kB = 1000 bytes); a site's report follows the site's own "
     "units unless --si is given"},
    {"--csv", "", "print the report as CSV"},
    {"--json", "", "print the report as one JSON object"},
    {"--list", "", "print every list the options accept (with --json: one JSON object)"},
    {"--version", "", "print the version and exit"},
    {"--help", "", "print this help and exit", {}, "-h"},
};

// The options of the group's fields that have one, of the selection or of the rest.
void AddFieldOptions(std::vector<OptionDefinition>& options, bool selection) {
    // The texts made from the rows stay where they are as more are added.
    static std::deque<std::string> texts;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        // Rows without an option can be set only by a plan's column. Each other row is added in
        // just one of the two passes that AllOptions makes, according to its selection flag.
        if (definition.option.empty() || definition.selection != selection) {
            continue;
        }
        // An option definition holds only views, so the texts made here need an owner that lasts
        // as long as the table; that is why the deque is static.
        const std::string& valueName = texts.emplace_back(ValueNameText(definition));
        const std::string& description = texts.emplace_back(DescriptionText(definition));
        options.push_back({definition.option, valueName, description, definition.defaultValue});
    }
}

// In the order --help lists them: the selection first, the duration after it, then the rest.
std::vector<OptionDefinition> AllOptions() {
    std::vector<OptionDefinition> options;
    AddFieldOptions(options, true);
    for (const DurationOption& duration : kDurationOptions) {
        options.push_back(duration.definition);
    }
    AddFieldOptions(options, false);
    options.insert(options.end(), std::begin(kOtherOptions), std::end(kOtherOptions));
    return options;
}

const std::vector<OptionDefinition>& Options() {
    // Built on the first call and kept until the program ends. GivenOptions holds a span over this
    // table and uses names from it as keys, so it must not be rebuilt or changed later.
    static const std::vector<OptionDefinition> options = AllOptions();
    return options;
}

// Hand-written paragraphs of --help keep to this width; those made from the tables too.
constexpr std::size_t kHelpParagraphWidth = 79;

// "name, cameras, ... and stream_of": every column a plan may name, from the group rows.
std::string PlanColumnsInWords() {
    const std::span<const GroupFieldDefinition> rows = GroupFieldDefinitions();
    std::string words;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first name gets nothing before it, the last one " and ", the others a comma: three
        // columns a, b and c give "a, b and c".
        words.append(i == 0 ? "" : i + 1 == rows.size() ? " and " : ", ").append(rows[i].column);
    }
    return words;
}

std::string PlanParagraph() {
    // The column names come from the rows, so the length of the text is not known beforehand and
    // the lines are broken here, not by hand as in the rest of the help.
    return WrappedParagraph(
        "A plan has one camera group per line, at most 1000000 of them: CSV whose header names "
        "its columns, separated by commas, semicolons or tabs, from " +
            PlanColumnsInWords() +
            ", or a JSON array of objects with those names. Only cameras is needed; the values "
            "are those of the options. A name holds no control or direction-override characters; "
            "the table cuts it to 40 columns with \"...\", CSV and JSON keep it whole.",
        kHelpParagraphWidth);
}

std::string HelpText() {
    // The 2400 in the schedule's formula is 24 hours times 100 percent: 12 hours a day at 50
    // percent motion write 600 / 2400, a quarter of K. The 47 % comes from 15 kbit/s being 1.875
    // kilobytes a second, kept as 1. The limits and exit codes named in these paragraphs are plain
    // text and have to be changed along with the code they describe.
    return "Usage: morvane-estimate [OPTION]...\n"
           "Estimates the storage, the retention on disks and the bandwidth of video\n"
           "recordings, with the calculator's figures, and checks sites against the\n"
           "retention they must keep.\n"
           "\n"
           "Options:\n" +
           OptionsHelp(Options()) +
           "\n"
           "An option takes its value as --fps 25 or --fps=25.\n"
           "Given twice, the last one counts.\n"
           "\n"
           "Units are binary: 1 KB = 1024 bytes, 1 MB = 1024 KB, 1 GB = 1024 MB,\n"
           "1 TB = 1024 GB, 1 PB = 1024 TB. For one camera the figure is the calculator's\n"
           "own; for several it is the exact total, rounded half up to two decimals. --si\n"
           "prints the exact total in decimal units, as disk labels count:\n"
           "1 kB = 1000 bytes, 1 MB = 1000 kB, and so on. --disk reads sizes as labels\n"
           "write them: TB is 10^12 bytes, TiB 2^40 bytes. A site's report uses the\n"
           "units its document names (\"units\": \"decimal\" or \"binary\", which the\n"
           "planner saves as its window showed them), so that both show the same\n"
           "figures; a site without them is reported in binary units, and --si asks\n"
           "for decimal ones.\n"
           "\n"
           "Schedule: a camera writes K kilobytes in the duration when it records all the\n"
           "time (the calculator's figure); on H hours a day and P percent motion it\n"
           "writes K x H x P / 2400 kilobytes, rounded up to a whole kilobyte; a group\n"
           "writes that times its cameras. Bandwidth is what the streams carry while they\n"
           "record, all at once: the rate in kilobits of 1024 bits (two thirds for H264+\n"
           "and H265+), shown in Mbit/s of 10^6 bits; the schedule does not lower it. As\n"
           "in the calculator, the storage keeps the rate as whole kilobytes a second,\n"
           "rounded down, so a very low rate stores less than it streams\n"
           "(15 kbit/s stores 47 % less), and H264+ and H265+ store two thirds of those\n"
           "kilobytes; retention follows these figures. --bitrate replaces the table's\n"
           "rate, for storage and bandwidth alike, and is not reduced for H264+ and H265+;\n"
           "--audio adds to it. K is then the measured rate's exact bits over the duration\n"
           "(or the table's kilobytes) plus the audio's, rounded up once after the\n"
           "schedule.\n"
           "\n"
           "With --disk and no duration, the report gives how long the recording lasts\n"
           "before the disks are full, in place of the storage (null in JSON); with a\n"
           "duration, the share of the disks it uses and whether it fits. RAID 0 adds the\n"
           "disks up, 1 keeps one disk's capacity, 5 loses one disk, 6 two, and 10 half\n"
           "of them; without --raid every disk records on its own.\n"
           "\n" +
           PlanParagraph() +
           "\n"
           "A site document (--site, usually NAME.morvane) is one JSON object:\n"
           "{\"morvane_site\": 1, \"name\": ..., \"retention_days\": D, \"units\": ..., "
           "\"groups\":\n"
           "[...], \"recorders\": [...]}. A group has the plan's keys; it gives its cameras,\n"
           "and its resolution, quality and fps unless it gives its bitrate. A recorder\n"
           "has name, disk, disks, raid (0, 1, 5, 6 or 10; absent for none), hot_spares\n"
           "(0-100, holding no data), reserve (0-50 percent of the usable capacity, kept\n"
           "free) and max_mbps. Each recorder reports its bandwidth against max_mbps, its\n"
           "capacity less the reserve (rounded down) and the retention it gives; with a\n"
           "target of D days, the bytes its groups need for them, whether it keeps them,\n"
           "and the disks needed: the fewest of its size and level that keep them (at\n"
           "least the level's minimum, even for RAID 10, none past 1000), plus its hot\n"
           "spares as bays. Its checks: the target kept, the bandwidth within its limit.\n"
           "\n"
           "Exit status: 0 done (and it fits, every check passes), 1 it does not fit the\n"
           "disks or a site's check fails, 2 a wrong argument, plan or site, 3 the output\n"
           "or site file could not be written, 4 out of memory.\n"
           "\n"
           "Examples:\n"
           "  morvane-estimate --resolution 1080P --quality Excellent --fps 25 --days 1\n"
           "  morvane-estimate --standard NTSC --codec H265+ --resolution 4K --days 7 --json\n"
           "  morvane-estimate --resolution 4K --fps 25 --months 1 --cameras 16 --si\n"
           "  morvane-estimate --plan site.csv --disk 8TB --disks 6 --raid 6\n"
           "  morvane-estimate --plan site.csv --days 30 --disk 8TB --write-site new.morvane\n"
           "  morvane-estimate --site new.morvane --retention-days 60\n";
}

// Options that describe what a site document holds itself.
void RefuseWithSite(const GivenOptions& given) {
    // Walks the table and not the words typed, so with several refused options the message names
    // the one that --help lists first.
    for (const OptionDefinition& option : Options()) {
        // The prefix covers both --disk and --disks.
        const bool describesSite =
            option.name == "--plan" || option.name.starts_with("--disk") || option.name == "--raid";
        // Asks the field rows themselves, so an option added for a group field is refused with
        // --site without a change here.
        const bool describesGroups = std::ranges::any_of(
            GroupFieldDefinitions(),
            [&option](const GroupFieldDefinition& field) { return field.option == option.name; });
        const bool describesDuration =
            std::ranges::any_of(kDurationOptions, [&option](const DurationOption& duration) {
                return duration.definition.name == option.name;
            });
        if (!given.Has(option.name)) {
            continue;
        }
        // Kept apart from the next test because the message differs: a duration has a counterpart
        // for a site, --retention-days, and the user is pointed to it.
        if (describesDuration) {
            throw UsageError(std::string(option.name) +
                             ": not with --site; give the retention it must keep with "
                             "--retention-days N");
        }
        if (describesSite || describesGroups) {
            throw UsageError(std::string(option.name) +
                             ": not with --site, whose groups and recorders give their own");
        }
    }
}

std::optional<int> ParseRetentionDays(const GivenOptions& given) {
    // No value is not the same as a value of 0: ParseSite then keeps the document's own target,
    // and SiteOf falls back on the duration.
    if (!given.Has("--retention-days")) {
        return std::nullopt;
    }
    return ParseWholeNumber("--retention-days", given.Value("--retention-days"),
                            kRetentionDaysRange);
}

std::optional<int> ParseHeadroom(const GivenOptions& given) {
    // Returns nothing when the option is absent, so that each caller picks its own fallback: the
    // site's headroom in ParseSite, 0 for a request made from options.
    if (!given.Has("--headroom")) {
        return std::nullopt;
    }
    return ParsePercent("--headroom", given.Value("--headroom"), kHeadroomRange);
}

// The site a document gives, with the target --retention-days and the headroom --headroom ask
// for.
Site ParseSite(const GivenOptions& given) {
    // Comes before the document is read, so an option that cannot stand beside --site is reported
    // even when the file is missing or wrong.
    RefuseWithSite(given);
    Site site = ReadSiteDocument(std::string(given.Value("--site")));
    // A target typed on the command line wins. Without one, the site keeps what its document says,
    // which may be no target at all.
    if (const std::optional<int> days = ParseRetentionDays(given)) {
        site.retentionDays = days;
    }
    site.headroomPercent = ParseHeadroom(given).value_or(site.headroomPercent);
    return site;
}

// The site the options describe: their groups, each named, the duration's whole days as the
// target, and the disks as the one recorder, which records every group whatever recorder a
// plan's column names.
Site SiteOf(const EstimateRequest& request, const GivenOptions& given) {
    // Reads the groups, seconds, disk and headroom already stored in the request, so it must run
    // after all of these have been set.
    Site site;
    site.groups = request.groups.Unpacked();
    for (std::size_t i = 0; i < site.groups.size(); ++i) {
        CameraGroup& group = site.groups[i];
        // A name from a plan's column would point to a recorder that this site does not have,
        // since at most the one made below exists.
        group.recorder.clear();
        // The number is the group's place in the list, not a count of unnamed groups: if only the
        // third group lacks a name, it becomes "group 3".
        if (group.name.empty()) {
            group.name = "group " + std::to_string(i + 1);
        }
    }
    // Whole days only: 1 day and 12 hours give 1, and 12 hours alone give 0. By the ranges the
    // options describe, the longest duration is 1825 + 360 + 31 days, 24 hours and 60 minutes, or
    // 2217 whole days, which is within the 3650 that --retention-days allows.
    const auto days = static_cast<int>(request.seconds / kSecondsPerDay);
    site.headroomPercent = request.headroomPercent;
    site.retentionDays = ParseRetentionDays(given);
    // --retention-days comes first and the duration only fills in for it. A duration under one day
    // sets no target, as 0 is below the least target of 1 day.
    if (!site.retentionDays && days > 0) {
        site.retentionDays = days;
    }
    // Without --disk the site is written with its groups and no recorder. The size goes in as the
    // text the user typed, not as the bytes worked out from it.
    if (request.disk) {
        site.recorders.push_back({.name = "recorder",
                                  .diskText = request.disk->sizeText,
                                  .array = request.disk->array,
                                  .hotSpares = 0,
                                  .reservePercent = 0,
                                  .maxKbps = std::nullopt});
    }
    return site;
}

EstimateSelection ParseDuration(const GivenOptions& given) {
    EstimateSelection duration;
    for (const DurationOption& option : kDurationOptions) {
        // Each option has a default of 0, so all fields are set and checked by the same path.
        // --days 7 alone gives 7 days and 0 in the other four.
        duration.*option.field = ParseListValue(
            option.definition.name, given.Value(option.definition.name), option.list.range);
    }
    return duration;
}

// What the options give a group: their values, or their defaults, blamed on the options.
GroupTexts OptionTexts(const GivenOptions& given) {
    GroupTexts texts;
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        // A field with neither a typed value nor a default is left unset in the texts. Passing an
        // empty text instead would look like a value that was given.
        if (!definition.option.empty() &&
            (given.Has(definition.option) || !definition.defaultValue.empty())) {
            texts[IndexOf(definition.field)] =
                FieldText{given.Value(definition.option), definition.option};
        }
    }
    return texts;
}

PlanGroupList ParseGroups(const GivenOptions& given) {
    // Without a plan the options describe a single group, which goes into the same kind of list,
    // so the code after this need not tell the two cases apart.
    if (!given.Has("--plan")) {
        PlanGroupList groups;
        groups.Add(ParseCameraGroup(OptionTexts(given)));
        return groups;
    }
    // Other group options may stand beside --plan and fill in for columns it leaves out. --cameras
    // may not, and the test is for the typed option, so a default would not trigger it.
    if (given.Has("--cameras")) {
        throw UsageError("--cameras: not with --plan, whose groups give their own cameras");
    }
    return ReadPlanGroupList(std::string(given.Value("--plan")), OptionTexts(given));
}

void RequireDisk(const GivenOptions& given, std::string_view option) {
    // Asks Has and not Value, because --disks has the default 1 and would otherwise seem to be
    // given on every run.
    if (given.Has(option) && !given.Has("--disk")) {
        throw UsageError(std::string(option) +
                         ": needs --disk SIZE, the capacity of each disk, such as 8TB");
    }
}

std::optional<DiskRequest> ParseDisk(const GivenOptions& given) {
    // These two checks must come before the early return below; after it, --raid 5 without --disk
    // would be dropped without a word.
    RequireDisk(given, "--disks");
    RequireDisk(given, "--raid");
    if (!given.Has("--disk")) {
        return std::nullopt;
    }
    DiskRequest disk;
    // The text is kept beside the parsed bytes because SiteOf writes it into the site's recorder.
    disk.sizeText = given.Value("--disk");
    disk.array.diskBytes = ParseDiskSize("--disk", disk.sizeText);
    // Falls back on the default of 1, so --disk 8TB alone means one disk. The count is first held
    // to the general range, and its fit with the RAID level is checked further down.
    disk.array.disks = ParseWholeNumber("--disks", given.Value("--disks"), kDiskCountRange);
    if (given.Has("--raid")) {
        disk.array.raid = ParseRaidLevel("--raid", given.Value("--raid"));
        // With a level, the default of one disk is not taken: the number has to be typed, so that
        // the array is never worked out from a count the user did not give.
        if (!given.Has("--disks")) {
            throw UsageError("--raid: give the number of disks with --disks N");
        }
    }
    // Runs with and without a level, and only after both level and count are set. A problem is
    // blamed on --disks, the value the user would change.
    if (const auto problem = DiskCountProblem(disk.array.raid, disk.array.disks)) {
        RefuseValue("--disks", given.Value("--disks"), *problem);
    }
    return disk;
}

ReportFormat ParseFormat(const GivenOptions& given) {
    // The two are refused together whatever else is asked for, apart from --help and --version,
    // which return before the format is read.
    if (given.Has("--csv") && given.Has("--json")) {
        throw UsageError("--csv and --json: choose one of them");
    }
    if (given.Has("--csv")) {
        return ReportFormat::Csv;
    }
    return given.Has("--json") ? ReportFormat::Json : ReportFormat::Text;
}

}  // namespace

std::span<const OptionDefinition> EstimatorOptions() {
    // Hands out the table that parsing and --help use; the span stays valid as long as the program
    // runs.
    return Options();
}

EstimateRequest ParseEstimateRequest(std::span<const std::string> arguments) {
    // All words are read before any option is acted on, so an unknown option or a missing value is
    // refused even beside --help.
    const GivenOptions given = ParseOptions(Options(), arguments);
    EstimateRequest request;
    // Comes before every check of how options combine, so --help works beside options that would
    // clash, and it wins over --version.
    if (given.Has("--help")) {
        request.mode = EstimatorMode::Help;
        request.printedText = HelpText();
        return request;
    }
    if (given.Has("--version")) {
        request.mode = EstimatorMode::Version;
        // The version is joined to the text by the compiler, so MORVANE_VERSION has to be defined
        // as a quoted string.
        request.printedText = "morvane-estimate " MORVANE_VERSION "\n";
        return request;
    }
    request.format = ParseFormat(given);
    // Only the mode and format are set here, not the text of the list. Options that describe a
    // recording are left unread, so a wrong value for one of them is not reported beside --list.
    if (given.Has("--list")) {
        if (request.format == ReportFormat::Csv) {
            throw UsageError("--csv: not with --list, which prints text or JSON");
        }
        request.mode = EstimatorMode::List;
        return request;
    }
    if (given.Has("--force") && !given.Has("--write-site")) {
        throw UsageError("--force: needs --write-site FILE, the file it lets replace");
    }
    // A site brings its own groups and recorders, so this branch returns without filling the
    // request's groups, duration or disk. RefuseWithSite has by then turned away the options that
    // would have set them.
    if (given.Has("--site")) {
        // Both options together read one site and write it again, with the target and headroom
        // from the command line put in.
        request.mode = given.Has("--write-site") ? EstimatorMode::WriteSite : EstimatorMode::Site;
        request.site = ParseSite(given);
        request.sitePath = given.Value("--write-site");
        request.replaceReadOnly = given.Has("--force");
        // The units the planner saved the site in, as its figures were last seen.
        request.unitBase =
            given.Has("--si") ? UnitBase::Decimal : request.site.units.value_or(UnitBase::Binary);
        return request;
    }
    // From here on there is no --site, and a plain estimate has no target to check. The option
    // then makes sense only when a site is about to be written.
    if (given.Has("--retention-days") && !given.Has("--write-site")) {
        throw UsageError(
            "--retention-days: needs --site FILE, the site that must keep it, or "
            "--write-site FILE");
    }
    if (given.Has("--headroom") && !given.Has("--write-site")) {
        throw UsageError(
            "--headroom: needs --site FILE, whose worst figures it lifts, or --write-site FILE");
    }
    const EstimateSelection duration = ParseDuration(given);
    request.seconds = static_cast<std::uint64_t>(DurationSeconds(duration));
    // Kept apart from the seconds because --days 0 counts as given although it leaves them at 0.
    // The seconds alone could not tell that from no duration at all.
    request.durationGiven = std::ranges::any_of(
        kDurationOptions,
        [&given](const DurationOption& option) { return given.Has(option.definition.name); });
    request.fromPlan = given.Has("--plan");
    request.groups = ParseGroups(given);
    // One duration from the options applies to the whole list, so it is set after the groups have
    // been read, whether they came from a plan or from the options.
    request.groups.SetDuration(duration);
    request.disk = ParseDisk(given);
    request.headroomPercent = ParseHeadroom(given).value_or(0);
    request.unitBase = given.Has("--si") ? UnitBase::Decimal : UnitBase::Binary;
    // Has to stay last: SiteOf builds the site from the groups, seconds, disk and headroom stored
    // above. The path and the leave to replace a read-only file are set just as in the --site
    // branch.
    if (given.Has("--write-site")) {
        request.mode = EstimatorMode::WriteSite;
        request.site = SiteOf(request, given);
        request.sitePath = given.Value("--write-site");
        request.replaceReadOnly = given.Has("--force");
    }
    return request;
}

}  // namespace morvane
