/*
 * Checks both directions between a site document, which is JSON text, and the Site it stands for:
 * ParseSiteDocument reads it and SiteDocumentText writes it. Accepted documents are compared field
 * by field, or written and read again until text and value agree. Refused ones are compared by
 * their whole PlacedError message, which begins with document name, line and column, so the
 * spacing and line breaks inside the sample texts are part of what is tested. Outcome folds
 * acceptance and refusal into one string, which lets a test compare two documents without knowing
 * which of them is refused.
 */
#include "planning/site_document.h"

#include <gtest/gtest.h>

#include <string>

#include "planning/input_error.h"
#include "planning/site_limits.h"

namespace morvane {
namespace {

// Two recorders, a target, a measured rate with audio, and every value away from its default.
constexpr std::string_view kTwoRecorders = R"({
  "morvane_site": 1,
  "name": "North \"campus\"",
  "retention_days": 30,
  "groups": [
    {"name": "Entrance", "cameras": 8, "standard": "NTSC", "codec": "H265+", "resolution": "1080P", "quality": "Good", "fps": 30, "gap": 12, "hours_per_day": 12, "motion": "40%", "recorder": "nvr-1"},
    {"name": "Yard", "cameras": 4, "bitrate": 4.5, "audio": 64, "recorder": "nvr-2"}
  ],
  "recorders": [
    {"name": "nvr-1", "disk": "8TB", "disks": 6, "raid": 6, "hot_spares": 1, "reserve": 5, "max_mbps": 200},
    {"name": "nvr-2", "disk": "4 TiB", "disks": 2, "raid": "1"}
  ]
}
)";

// The selection fields hold positions in the catalogue lists, while the other numbers hold
// amounts, so a changed catalogue order breaks the first kind only. The sample also mixes ways of
// writing a value: a percentage as a string with its sign, and a RAID level as a number for one
// recorder and as a string for the other.
TEST(SiteDocument, ReadsEveryFieldOfGroupsAndRecorders) {
    const Site site = ParseSiteDocument(kTwoRecorders, "north.morvane");
    EXPECT_EQ(site.name, "North \"campus\"");
    EXPECT_EQ(site.retentionDays, 30);
    // The ASSERT form leaves the test here when the count is wrong, since indexing the vector
    // below would otherwise go past its end.
    ASSERT_EQ(site.groups.size(), 2u);
    const CameraGroup& entrance = site.groups[0];
    EXPECT_EQ(entrance.cameras, 8);
    EXPECT_EQ(entrance.selection.standard, 1);
    EXPECT_EQ(entrance.selection.codec, 3);
    EXPECT_EQ(entrance.selection.fps, 29);  // list positions: 30 fps is the 30th entry
    // Gaps start at 2, as the refusal of a gap of 13 further down shows, so a gap of 12 is stored
    // as 12 - 2 = 10.
    EXPECT_EQ(entrance.selection.gap, 10);
    EXPECT_EQ(entrance.schedule, (RecordingSchedule{12, 40}));
    EXPECT_EQ(entrance.recorder, "nvr-1");
    // No bitrate was given, so the optional stays empty; that is what tells a group rated by the
    // table from one with a measured rate.
    EXPECT_FALSE(entrance.customKbps);
    const CameraGroup& yard = site.groups[1];
    // The document gives Mbit/s and the field holds whole kbit/s: 4.5 becomes 4500. Audio, on the
    // next line, is already written in kbit/s and keeps its number.
    EXPECT_EQ(yard.customKbps, 4500u);
    EXPECT_EQ(yard.audioKbps, 64);
    ASSERT_EQ(site.recorders.size(), 2u);
    const Recorder& first = site.recorders[0];
    // TB is a decimal unit, so 8TB is 8 × 10^12 bytes. The second recorder's "4 TiB" is binary, 4
    // × 2^40 bytes, and has a space before its unit, so the two disks cover both bases and both
    // spellings.
    EXPECT_EQ(first.array.diskBytes, UInt128{8'000'000'000'000});
    EXPECT_EQ(first.array.disks, 6);
    EXPECT_EQ(first.array.raid, RaidLevel::Raid6);
    EXPECT_EQ(first.hotSpares, 1);
    EXPECT_EQ(first.reservePercent, 5);
    EXPECT_EQ(first.maxKbps, 200'000u);
    EXPECT_EQ(site.recorders[1].array.diskBytes, UInt128{4} << 40);
    EXPECT_EQ(site.recorders[1].array.raid, RaidLevel::Raid1);
    // A recorder without max_mbps has no limit at all, which is kept apart from a limit of zero.
    EXPECT_FALSE(site.recorders[1].maxKbps);
}

// Keys are matched to fields as the group before wrote them only when written the same way, and
// escaped values keep their own texts.
TEST(SiteDocument, ReadsGroupsWhoseKeysChangeOrderOrAreEscaped) {
    const Site site = ParseSiteDocument(
        R"({"morvane_site": 1, "groups": [
  {"cameras": 2, "resolution": "4K", "quality": 3, "fps": 25, "recorder": "a"},
  {"recorder": "b", "fps": 24, "quality": 3, "resolution": "4K", "cameras": 3},
  {"c\u0061meras": 4, "resolution": "4K", "quality": 3, "fps": 23, "recorder": "\u0062",
   "name": "Gate \u00e9"}],
"recorders": [{"name": "a", "disk": "8TB"}, {"name": "b", "disk": "8TB"}]})",
        "site.morvane");
    ASSERT_EQ(site.groups.size(), 3u);
    EXPECT_EQ(site.groups[0].cameras, 2);
    EXPECT_EQ(site.groups[0].recorder, "a");
    EXPECT_EQ(site.groups[1].cameras, 3);
    EXPECT_EQ(site.groups[1].selection.fps, 23);  // list positions: 24 fps is the 24th entry
    EXPECT_EQ(site.groups[1].recorder, "b");
    EXPECT_EQ(site.groups[2].cameras, 4);
    EXPECT_EQ(site.groups[2].recorder, "b");
    EXPECT_EQ(site.groups[2].name, "Gate é");
    // A group without a name gets one from its place counted from 1, so index 1 becomes "group 2".
    EXPECT_EQ(site.groups[1].name, "group 2");
}

// A field the writer forgot would come back as its default, so the comparison can only notice the
// loss when the sample's value differs from that default. Give a new field such a value in
// kTwoRecorders.
TEST(SiteDocument, WritingThenReadingGivesTheSameSite) {
    const Site site = ParseSiteDocument(kTwoRecorders, "north.morvane");
    const std::string written = SiteDocumentText(site);
    // The second reading uses another document name, so equality also shows that the name does not
    // become part of the compared site.
    EXPECT_EQ(ParseSiteDocument(written, "saved.morvane"), site);
    // Stable: the same site is written the same way, one group a line, with a final newline.
    EXPECT_EQ(SiteDocumentText(ParseSiteDocument(written, "saved.morvane")), written);
    EXPECT_TRUE(written.ends_with("}\n"));
    // The leading line break and four spaces pin each group to a line of its own, and the missing
    // spaces after colons and commas pin the compact form used within it.
    EXPECT_NE(written.find("\n    {\"name\":\"Yard\",\"cameras\":4,"), std::string::npos)
        << written;
    // The closing brace is part of the pattern, so recorder has to be the last key written for
    // this group.
    EXPECT_NE(written.find("\"bitrate\":4.5,\"audio\":64,\"recorder\":\"nvr-2\"}"),
              std::string::npos)
        << written;
}

// A measured rate takes the place of the table's rate: what only the table reads is not written.
TEST(SiteDocument, AMeasuredRateLeavesOutTheFieldsItReplaces) {
    // The group gives both a bitrate and the table's fields, which the reader accepts together.
    // The sample's fps of 12 and gap of 4 are there to show that only one of the two survives
    // writing.
    const Site site = ParseSiteDocument(
        R"({"morvane_site": 1, "groups": [
  {"name": "Yard", "cameras": 2, "codec": "H265", "resolution": "4K", "quality": "Good", "fps": 12, "gap": 4, "bitrate": 4.5}]})",
        "site.morvane");
    EXPECT_EQ(site.groups[0].selection.quality, 3) << "read as given";
    const std::string written = SiteDocumentText(site);
    // The pattern runs from brace to brace, so a codec, resolution, quality or fps left in would
    // break the match. The gap stays, and standard, hours_per_day and motion appear with their
    // defaults although the input never gave them.
    EXPECT_NE(written.find(R"({"name":"Yard","cameras":2,"standard":"PAL","gap":4,)"
                           R"("hours_per_day":24,"motion":100,"bitrate":4.5})"),
              std::string::npos)
        << written;
}

// The planner's unit choice is kept; a site without one writes none, as before.
TEST(SiteDocument, KeepsTheUnitsASiteNames) {
    for (const UnitBase units : {UnitBase::Decimal, UnitBase::Binary}) {
        Site site = ParseSiteDocument(kTwoRecorders, "north.morvane");
        // The units are set on the Site rather than in the text, so the writer is tested first and
        // the reader only afterwards, on what was written.
        site.units = units;
        const std::string written = SiteDocumentText(site);
        const char* key =
            units == UnitBase::Decimal ? "\"units\": \"decimal\",\n" : "\"units\": \"binary\",\n";
        // Searching for the key together with the line before it fixes its place straight after
        // retention_days, as well as its value.
        EXPECT_NE(written.find("  \"retention_days\": 30,\n  " + std::string(key)),
                  std::string::npos)
            << written;
        EXPECT_EQ(ParseSiteDocument(written, "saved.morvane"), site);
    }
    EXPECT_FALSE(ParseSiteDocument(kTwoRecorders, "north.morvane").units);
    // The writer uses lower case, but a capital letter in the value is accepted when reading.
    EXPECT_EQ(ParseSiteDocument(R"({"morvane_site": 1, "units": "Decimal"})", "a.morvane").units,
              UnitBase::Decimal);
}

// A default Site has neither a retention target nor units, and both keys are left out. The name,
// groups and recorders are written even when empty.
TEST(SiteDocument, AnEmptySiteRoundTrips) {
    Site site;
    const std::string written = SiteDocumentText(site);
    EXPECT_EQ(written,
              "{\n  \"morvane_site\": 1,\n  \"name\": \"\",\n  \"groups\": [],\n"
              "  \"recorders\": []\n}\n");
    EXPECT_EQ(ParseSiteDocument(written, "empty.morvane"), site);
}

// The site as its document would be saved, or the refusal with its place.
std::string Outcome(const std::string& text) {
    // Only PlacedError is turned into text. An exception of another type passes through and fails
    // the calling test, so it cannot be taken for an ordinary refusal.
    try {
        // Writing the parsed site again removes differences of spelling, such as escaped keys, so
        // two documents with the same meaning give the same string.
        return SiteDocumentText(ParseSiteDocument(text, "site.morvane"));
    } catch (const PlacedError& error) {
        return error.what();
    }
}

// A group whose keys the groups before it wrote the same way is read in a quicker way than one
// whose keys are new. Each group here, on the document's second line, must read the same after a
// group that wrote the same keys as after one that wrote them with escapes, which teaches no key.
TEST(SiteDocument, ReadsAGroupTheSameWhetherItsKeysAreKnownOrNot) {
    const std::string teaching =
        R"({"name":"A","cameras":1,"resolution":"4K","quality":3,"fps":25,"recorder":"a"})";
    // The values are those of the teaching group and each key has one letter escaped. Accepted
    // documents therefore differ only in how the first group was read, and that difference must
    // not show in the result.
    const std::string teachingNothing =
        R"({"n\u0061me":"A","c\u0061meras":1,"resoluti\u006fn":"4K","qu\u0061lity":3,)"
        R"("fp\u0073":25,"rec\u006frder":"a"})";
    // The entries cover changed key order, tabs and line breaks between tokens, numbers given as
    // strings, a null recorder and a blank name. Those after the mark cover a repeated key, a
    // leading zero, a missing or out-of-range fps, an unknown recorder, control characters and
    // broken JSON. A number with a leading zero appears both as a string, "08", and bare, 02. No
    // expected text is stored: a new entry only has to give equal outcomes on both paths.
    const std::vector<std::string> groups = {
        R"({"name":"B","cameras":2,"resolution":"4K","quality":3,"fps":24,"recorder":"a"})",
        R"({"recorder":"a","fps":6,"quality":"Good","resolution":7,"cameras":12,"name":"B"})",
        "{ \"cameras\" :\t2 ,\r\n\"resolution\":\"D1\", \"quality\": 1, \"fps\": 5 } ",
        R"({"cameras":2,"bitrate":4.5,"audio":64,"recorder":null,"name":"  "})",
        R"({"name":"Süd","cameras":"2","resolution":"4K","quality":"3","fps":"08"})",
        R"({"name":"B\u00e9","cameras":2,"resolution":"4K","quality":3,"fps":24})",
        // Refused.
        R"({"cameras":2,"resolution":"4K","quality":3,"fps":24,"cameras":3})",
        R"({"cameras":02,"resolution":"4K","quality":3,"fps":24})",
        R"({"cameras":2,"resolution":"4K","quality":3})",
        R"({"cameras":2,"resolution":"4K","quality":3,"fps":26})",
        R"({"cameras":2,"resolution":"4K","quality":3,"fps":24,"recorder":"b"})",
        "{\"cameras\":2,\"resolution\":\"4K\",\"quality\":3,\"fps\":24,\"recorder\":\"a\x7f\"}",
        "{\"name\":\"B\xC2\x9B\",\"cameras\":2,\"resolution\":\"4K\",\"quality\":3,\"fps\":24}",
        R"({"cameras":2,"bitrate":4,"colour":"red"})",
        R"({"cameras":2,"bitrate":4,})",
        R"({"cameras":2,"bitrate":4)",
    };
    // The line break between the groups matters. The escaped first group is longer than the plain
    // one, so a second group on the same line would be refused at a different column, and equal
    // refusals would no longer compare equal.
    const auto document = [](const std::string& first, const std::string& second) {
        return R"({"morvane_site": 1, "groups": [)" + first + ",\n" + second +
               R"(],
"recorders": [{"name": "a", "disk": "8TB"}]})";
    };
    for (const std::string& group : groups) {
        EXPECT_EQ(Outcome(document(teaching, group)), Outcome(document(teachingNothing, group)))
            << group;
    }
}

// As many recorders as a site may have are read in time that grows with their number, and a name
// given twice is still found among them all; one more is refused.
TEST(SiteDocument, ReadsAsManyRecordersAsASiteMayHave) {
    // The loop stops one short of the limit, giving nvr-0 to nvr-99998, so that each document
    // below chooses its own last entry. Each recorder ends with a comma and a line break, which
    // leaves the list open for that entry and puts the recorder with index i on line i + 2.
    std::string recorders;
    for (std::size_t i = 0; i + 1 < kMaxRecorders; ++i) {
        recorders += "{\"name\":\"nvr-" + std::to_string(i) + "\",\"disk\":\"8TB\"},\n";
    }
    // The site's opening and its one group fill the first line, and the recorders start on the
    // second. The group names nvr-7, so a recorder also has to be found by name in the full list.
    const auto document = [&recorders](std::string_view last) {
        return R"({"morvane_site": 1, "groups": [{"cameras": 1, "bitrate": 4, "recorder": "nvr-7"}],
"recorders": [)" +
               recorders + std::string(last) + "]}";
    };
    const std::string_view lastRecorder = R"({"name":"last","disk":"8TB"})";
    EXPECT_EQ(ParseSiteDocument(document(lastRecorder), "site.morvane").recorders.size(),
              kMaxRecorders);
    EXPECT_EQ(Outcome(document(R"({"name":"nvr-12345","disk":"8TB"})")),
              "site.morvane:100001:9: recorders[99999].name: 'nvr-12345' is the name of "
              "recorders[12345] too; give each recorder a name of its own");
    // The two extra entries also share the name 'last', yet the expected message is about the
    // count: the limit is applied before the repeated name is reported.
    EXPECT_EQ(Outcome(document(std::string(lastRecorder) + ",\n" + std::string(lastRecorder))),
              "site.morvane:100002:1: too many recorders: a site may have at most 100000");
}

struct BadSite {
    // Becomes the last part of the test's name, so it has to be unique within the suite and made
    // of characters GoogleTest allows there: letters, digits and underscores.
    const char* what;
    // An owning string, because many cases join literals with kGroup or with a run of repeated
    // letters.
    std::string text;
    std::string message;  // the whole message, place included
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// BadSite. Without it, the parameter of a failing case would be printed as raw bytes.
void PrintTo(const BadSite& site, std::ostream* out) {
    *out << site.what;
}

// Holds no state; it only ties the test body below to the list of cases.
class SiteDocumentRefusal : public ::testing::TestWithParam<BadSite> {};

TEST_P(SiteDocumentRefusal, NamesThePlaceAndWhatToChange) {
    try {
        ParseSiteDocument(GetParam().text, "site.morvane");
        // Reached only when the document was read without a refusal, which is a failure for each
        // case of this suite.
        FAIL() << "accepted";
    } catch (const PlacedError& error) {
        // Comparing the whole message means that a reworded hint, a new key in a list of accepted
        // keys or a moved column has to be carried over to the cases below.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// A group that states what its storage depends on.
const std::string kGroup = R"("cameras": 2, "resolution": "4K", "quality": 3, "fps": 25)";

// A bad value is placed at its first character, an unknown key at the key, something missing at
// the opening brace of its object, and a text cut short just past its end. In BadValueByPath the
// second line has a space and a brace, the 57 characters of kGroup and 9 more for the gap key, so
// 13 starts at column 69. Limits are tested one step beyond: 65 characters for a name of 64, 33
// for a disk's 32, 51 for a reserve of 50. Long names are quoted cut short.
INSTANTIATE_TEST_SUITE_P(
    Sites, SiteDocumentRefusal,
    ::testing::Values(
        BadSite{"BadValueByPath",
                "{\"morvane_site\": 1, \"groups\": [{" + kGroup + "},\n {" + kGroup +
                    ", \"gap\": 13}]}",
                "site.morvane:2:69: groups[1].gap: '13' is not accepted; expected a whole number "
                "from 2 to 12"},
        BadSite{"MissingResolution",
                "{\"morvane_site\": 1, \"groups\": [{\"cameras\": 2, \"quality\": 0, \"fps\": 1}]}",
                "site.morvane:1:32: groups[0]: resolution is missing; a group in a site gives its "
                "cameras, and its resolution, quality and fps unless it gives its own bitrate"},
        BadSite{"UnknownKey", "{\"morvane_site\": 1, \"colour\": \"red\"}",
                "site.morvane:1:21: unknown key 'colour' in the site; remove it or correct its "
                "name: the keys are morvane_site, name, retention_days, headroom, units, "
                "customer, prepared_by, notes, currency, disk_sizes, failover_days, groups, "
                "recorders"},
        BadSite{"UnknownUnits", "{\"morvane_site\": 1, \"units\": \"TB\"}",
                "site.morvane:1:30: units: 'TB' is not accepted; expected \"decimal\" (1 kB = "
                "1000 bytes) or \"binary\" (1 KB = 1024 bytes)"},
        BadSite{"UnknownKeyStartingAsTheOneBefore",
                "{\"morvane_site\": 1, \"groups\": [{" + kGroup + "},\n {\"cameras2\": 2}]}",
                "site.morvane:2:3: unknown key 'cameras2' in groups[1]; remove it or correct its "
                "name: the keys of a group are name, cameras, standard, codec, resolution, "
                "quality, fps, gap, hours_per_day, motion, bitrate, audio, recorder, scene, "
                "night_hours, night_factor, keep_days, stream_of"},
        BadSite{"NewerVersion", "{\"morvane_site\": 2}",
                "site.morvane:1:18: this site is in format 2, saved by a newer Morvane; this one "
                "reads format 1: open it with a newer Morvane"},
        BadSite{"FarNewerVersion", "{\"morvane_site\": 9999999999}",
                "site.morvane:1:18: this site is in format 9999999999, saved by a newer Morvane; "
                "this one reads format 1: open it with a newer Morvane"},
        BadSite{"VersionZero", "{\"morvane_site\": 0}",
                "site.morvane:1:18: morvane_site: '0' is not accepted; expected 1, the version of "
                "the site format"},
        BadSite{"NoVersion", "{\"name\": \"x\"}",
                "site.morvane:1:1: not a site document: morvane_site, the format's version, is "
                "missing; a site document is written {\"morvane_site\": 1, \"groups\": [...]}"},
        BadSite{"UnknownRecorder",
                "{\"morvane_site\": 1, \"groups\": [{" + kGroup +
                    ", \"recorder\": \"nvr-3\"}],\n\"recorders\": [{\"name\": \"nvr-1\", "
                    "\"disk\": \"8TB\"}, {\"name\": \"nvr-2\", \"disk\": \"8TB\"}]}",
                "site.morvane:1:104: groups[0].recorder: 'nvr-3' names no recorder of the site; "
                "the recorders are 'nvr-1', 'nvr-2'"},
        BadSite{"UnnamedGroupWithTwoRecorders",
                "{\"morvane_site\": 1, \"groups\": [{" + kGroup +
                    "}],\n\"recorders\": [{\"name\": \"a\", \"disk\": \"8TB\"}, {\"name\": \"b\", "
                    "\"disk\": \"8TB\"}]}",
                "site.morvane:1:32: groups[0]: recorder is missing; with more than one recorder "
                "each group names its own: 'a', 'b'"},
        BadSite{"RaidTenOddDisks",
                "{\"morvane_site\": 1, \"recorders\": [{\"name\": \"a\", \"disk\": \"8TB\", "
                "\"disks\": 5, \"raid\": 10}]}",
                "site.morvane:1:73: recorders[0].disks: '5' is not accepted; RAID 10 needs an "
                "even number of disks, at least 4"},
        BadSite{"SameRecorderTwice",
                "{\"morvane_site\": 1, \"recorders\": [{\"name\": \"a\", \"disk\": \"8TB\"},\n"
                "{\"name\": \"a\", \"disk\": \"1TB\"}]}",
                "site.morvane:2:10: recorders[1].name: 'a' is the name of recorders[0] too; give "
                "each recorder a name of its own"},
        BadSite{"SiteNameTooLong",
                "{\"morvane_site\": 1, \"name\": \"" + std::string(65, 'n') + "\"}",
                "site.morvane:1:29: name: 'nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn...' is not "
                "accepted; a name has at most 64 characters"},
        BadSite{"GroupNameTooLong",
                "{\"morvane_site\": 1, \"groups\": [{\"name\": \"" + std::string(65, 'g') + "\", " +
                    kGroup + "}]}",
                "site.morvane:1:41: groups[0].name: 'gggggggggggggggggggggggggggggggggggggggg...' "
                "is not accepted; a name has at most 64 characters"},
        BadSite{"RecorderNameTooLong",
                "{\"morvane_site\": 1, \"recorders\": [{\"name\": \"" + std::string(65, 'r') +
                    "\", \"disk\": \"8TB\"}]}",
                "site.morvane:1:44: recorders[0].name: "
                "'rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr...' is not accepted; a name has at "
                "most 64 characters"},
        BadSite{"DiskWrittenTooLong",
                "{\"morvane_site\": 1, \"recorders\": [{\"name\": \"a\", \"disk\": \"" +
                    std::string(30, '0') + "8TB\"}]}",
                "site.morvane:1:57: recorders[0].disk: '0000000000000000000000000000008TB' is not "
                "accepted; a disk's size is written in at most 32 characters, such as 7.3TiB"},
        BadSite{"RecorderWithoutDisk",
                "{\"morvane_site\": 1, \"recorders\": [{\"name\": \"a\", \"disks\": 2}]}",
                "site.morvane:1:35: recorders[0]: disk is missing; give the size of each of its "
                "disks, such as \"8TB\""},
        BadSite{"ReserveOverHalf",
                "{\"morvane_site\": 1, \"recorders\": [{\"name\": \"a\", \"disk\": \"8TB\", "
                "\"reserve\": 51}]}",
                "site.morvane:1:75: recorders[0].reserve: '51' is not accepted; expected a whole "
                "percentage from 0 to 50, such as 30 or 30%"},
        BadSite{"BitrateWithFourDecimals",
                "{\"morvane_site\": 1, \"groups\": [{\"cameras\": 1, \"bitrate\": 4.5001}]}",
                "site.morvane:1:58: groups[0].bitrate: '4.5001' is not accepted; expected Mbit/s "
                "from 0.001 to 1000 with up to three decimals, such as 4.5"},
        BadSite{"APlanIsNoSite", "[{\"cameras\": 1}]",
                "site.morvane:1:1: expected a site document, a JSON object, found '['; a site is "
                "written {\"morvane_site\": 1, \"groups\": [...]}"},
        BadSite{"CutShort", "{\"morvane_site\": 1, \"groups\": [",
                "site.morvane:1:32: the site ends too early; expected a camera group, an object "
                "in { and }"}),
    [](const auto& info) { return std::string(info.param.what); });

// Each new field of a group, and the site's headroom, is refused where it stands with what it
// accepts; a further stream must name another group, with the cameras, that is no stream itself.
TEST(SiteDocument, RefusesSizingFieldsWithTheirPlaceAndRange) {
    // The group under test is alone on the third line, so its columns depend on nothing but its
    // own text. The first two groups give stream_of its targets: "a" is a plain group with the 2
    // cameras of kGroup, and "c" is already a stream of "a".
    const auto site = [](const std::string& third) {
        return "{\"morvane_site\": 1, \"groups\": [{\"name\": \"a\", " + kGroup +
               "},\n{\"name\": \"c\", \"stream_of\": \"a\", " + kGroup + "},\n{" + third + "}]}";
    };
    // After the brace, kGroup and a comma with its space, a further key starts at column 61, which
    // puts the value of scene at 70. The upper limit for night_hours is the group's own
    // hours_per_day, here 8. The last case gives a bitrate in place of kGroup so that it can have
    // 3 cameras, and it is refused at stream_of, not at cameras.
    const struct {
        std::string third;
        std::string message;
    } cases[] = {
        {kGroup + ", "
                  R"("scene": "busy")",
         "site.morvane:3:70: groups[2].scene: 'busy' is not accepted; expected one of low, "
         "medium, high or 0 to 2"},
        {kGroup + ", "
                  R"("hours_per_day": 8, "night_hours": 9)",
         "site.morvane:3:96: groups[2].night_hours: '9' is not accepted; expected a whole number "
         "from 0 to 8"},
        {kGroup + ", "
                  R"("night_factor": "401%")",
         "site.morvane:3:77: groups[2].night_factor: '401%' is not accepted; expected a whole "
         "percentage from 100 to 400, such as 30 or 30%"},
        {kGroup + ", "
                  R"("keep_days": 0)",
         "site.morvane:3:74: groups[2].keep_days: '0' is not accepted; expected a whole number "
         "from 1 to 3650"},
        {kGroup + ", "
                  R"("stream_of": "nowhere")",
         "site.morvane:3:74: groups[2].stream_of: 'nowhere' is the name of no group; give the "
         "name of the group whose cameras these streams come from"},
        {kGroup + ", "
                  R"("name": "z", "stream_of": "z")",
         "site.morvane:3:87: groups[2].stream_of: 'z' is this group itself; name the group whose "
         "cameras these streams come from"},
        {kGroup + ", "
                  R"("stream_of": "c")",
         "site.morvane:3:74: groups[2].stream_of: 'c' is itself a further stream of 'a'; name "
         "the group with the cameras"},
        {R"("cameras": 3, "bitrate": 1, "stream_of": "a")",
         "site.morvane:3:43: groups[2].stream_of: the group's 3 cameras are more than the 2 of "
         "'a'; further streams come from that group's cameras"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Outcome(site(c.third)), c.message) << c.third;
    }
    // Headroom belongs to the site and not to a group, so it needs a document of its own, and its
    // message names the key without a path in front.
    EXPECT_EQ(Outcome("{\"morvane_site\": 1, \"headroom\": 101}"),
              "site.morvane:1:33: headroom: '101' is not accepted; expected a whole percentage "
              "from 0 to 100, such as 30 or 30%");
}

}  // namespace
}  // namespace morvane
