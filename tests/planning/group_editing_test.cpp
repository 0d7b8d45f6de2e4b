/*
 * Checks that camera groups and recorders can be edited one field at a time as text, in the form a
 * site document uses. The starting objects come from parsing small documents, so the editors begin
 * with values the document reader has accepted. WithGroupField and WithRecorderField return a
 * changed copy, and GroupFieldText and RecorderFieldText turn a field back into text for
 * comparison. A refused text ends in an exception: GroupValueRefusal for a group, ValueRefusal for
 * a recorder.
 */
#include "planning/group_editing.h"

#include <gtest/gtest.h>

#include <string>

#include "planning/camera_group_parser.h"
#include "planning/recorder_fields.h"
#include "planning/site_document.h"

namespace morvane {
namespace {

// An NTSC group at 30 fps with a measured rate, audio and a recorder.
CameraGroup EntranceGroup() {
    const Site site = ParseSiteDocument(
        R"({"morvane_site": 1, "name": "s", "groups": [{"name": "Entrance", "cameras": 8,
            "standard": "NTSC", "codec": "H265+", "resolution": "1080P", "quality": "Good",
            "fps": 30, "gap": 12, "hours_per_day": 12, "motion": 40, "bitrate": 4.5,
            "audio": 64, "recorder": "nvr-1"}],
            "recorders": [{"name": "nvr-1", "disk": "8TB"}]})",
        "entrance.morvane");
    return site.groups.front();
}

// The short "1080P" of the document comes back as the full label "1080P(1920x1080)", because the
// group holds a position in the resolution list and not the text it was read from.
TEST(GroupEditing, ShowsEachFieldAsASiteDocumentSavesIt) {
    const CameraGroup group = EntranceGroup();
    const std::pair<GroupField, const char*> expected[] = {
        {GroupField::Name, "Entrance"},
        {GroupField::Cameras, "8"},
        {GroupField::Standard, "NTSC"},
        {GroupField::Codec, "H265+"},
        {GroupField::Resolution, "1080P(1920x1080)"},
        {GroupField::Quality, "Good"},
        {GroupField::Fps, "30"},
        {GroupField::Gap, "12"},
        {GroupField::HoursPerDay, "12"},
        {GroupField::Motion, "40"},
        {GroupField::Bitrate, "4.5"},
        {GroupField::Audio, "64"},
        {GroupField::Recorder, "nvr-1"},
    };
    for (const auto& [field, text] : expected) {
        EXPECT_EQ(GroupFieldText(group, field), text) << DefinitionOf(field).column;
    }
    // A group without a measured rate shows an empty text, which is also the text that clears the
    // rate in the next test.
    EXPECT_EQ(GroupFieldText(CameraGroup{}, GroupField::Bitrate), "");
}

TEST(GroupEditing, SetsOneFieldAndKeepsTheOthers) {
    const CameraGroup group = EntranceGroup();
    CameraGroup expected = group;
    expected.cameras = 12;
    EXPECT_EQ(WithGroupField(group, GroupField::Cameras, "12"), expected);

    expected = group;
    expected.customKbps.reset();
    EXPECT_EQ(WithGroupField(group, GroupField::Bitrate, ""), expected);

    expected = group;
    expected.name = "Gate \"A\"";
    EXPECT_EQ(WithGroupField(group, GroupField::Name, "Gate \"A\""), expected);
}

// The frame rates depend on the standard. PAL does not take 30 fps, so the switch lowers it to 25.
// NTSC takes 25 as well, so switching back leaves it there and does not restore 30.
TEST(GroupEditing, ANewStandardKeepsTheResolutionRowAndBringsTheFrameRateIntoItsList) {
    const CameraGroup pal = WithGroupField(EntranceGroup(), GroupField::Standard, "PAL");
    EXPECT_EQ(GroupFieldText(pal, GroupField::Resolution), "1080P(1920x1080)");
    EXPECT_EQ(GroupFieldText(pal, GroupField::Fps), "25");
    const CameraGroup ntsc = WithGroupField(pal, GroupField::Standard, "NTSC");
    EXPECT_EQ(ntsc.selection.resolution, pal.selection.resolution);
    EXPECT_EQ(GroupFieldText(ntsc, GroupField::Fps), "25");
}

// One character more than a name may have.
const std::string kLongName(65, 'n');

TEST(GroupEditing, RefusesAValueByItsColumnAndChangesNothing) {
    const CameraGroup group = EntranceGroup();
    // The names are refused for an escape character, for the right-to-left override U+202E and for
    // a 65th character; the other texts are out of range, not a known label or not a number.
    const std::pair<GroupField, const char*> refused[] = {
        {GroupField::Fps, "31"},          {GroupField::Cameras, "0"},
        {GroupField::Standard, "SECAM"},  {GroupField::Bitrate, "abc"},
        {GroupField::Motion, "101%"},     {GroupField::Name, "a\x1b[2Jb"},
        {GroupField::Name, "\u202Eevil"}, {GroupField::Name, kLongName.c_str()},
    };
    for (const auto& [field, text] : refused) {
        try {
            WithGroupField(group, field, text);
            // Reached only if nothing was thrown. An exception of an unrelated type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted " << text;
        } catch (const GroupValueRefusal& refusal) {
            EXPECT_EQ(refusal.Group(), field);
            EXPECT_EQ(refusal.Field(), DefinitionOf(field).column);
            // Searching backwards from position 0 can match only at the start, so the message has
            // to open with the column, as in "fps: ".
            EXPECT_EQ(std::string(refusal.what()).rfind(refusal.Field() + ": ", 0), 0u)
                << refusal.what();
        }
    }
}

Recorder NvrRecorder() {
    // The parsed Site lives until the end of this statement. Returning the Recorder by value
    // copies it out in time; a returned reference would dangle.
    return ParseSiteDocument(
               R"({"morvane_site": 1, "name": "s", "groups": [], "recorders": [{"name": "nvr-1",
                   "disk": "8TB", "disks": 6, "raid": 6, "hot_spares": 1, "reserve": 5,
                   "max_mbps": 200.5}]})",
               "nvr.morvane")
        .recorders.front();
}

TEST(RecorderFields, ShowsAndSetsEachField) {
    const Recorder recorder = NvrRecorder();
    // The texts stand in the order of RecorderField, whose values index this array. Bays and
    // prices that were not given show as empty, while failover shows "false" and the rebuild rate
    // "100".
    const char* expected[kRecorderFieldCount] = {"nvr-1", "8TB", "6",     "6",   "1", "5",
                                                 "200.5", "",    "false", "100", "",  ""};
    for (std::size_t i = 0; i < kRecorderFieldCount; ++i) {
        const auto field = static_cast<RecorderField>(i);
        EXPECT_EQ(RecorderFieldText(recorder, field), expected[i]) << RecorderFieldKeys()[i];
        // Setting the text just shown must change nothing, and that includes the empty texts of
        // fields without a value.
        EXPECT_EQ(WithRecorderField(recorder, field, expected[i]), recorder);
    }
    const Recorder plain = WithRecorderField(WithRecorderField(recorder, RecorderField::Raid, ""),
                                             RecorderField::MaxMbps, "");
    EXPECT_EQ(plain.array.raid, RaidLevel::None);
    EXPECT_FALSE(plain.maxKbps);
    const Recorder bigger = WithRecorderField(recorder, RecorderField::Disk, "7.3 TiB");
    EXPECT_EQ(bigger.diskText, "7.3 TiB");
    // 7.3 x 2^40 is 8,026,434,882,764.8, and the fraction of a byte is dropped. The text is kept
    // as typed beside the number, space included.
    EXPECT_EQ(bigger.array.diskBytes, UInt128{8'026'434'882'764});
}

TEST(RecorderFields, RefusesWhatADocumentWouldRefuse) {
    const Recorder recorder = NvrRecorder();
    const std::pair<RecorderField, const char*> refused[] = {
        {RecorderField::Disks, "3"},  // RAID 6 needs at least 4
        {RecorderField::Raid, "10"},  // 6 disks suit RAID 10, 5 of them would not
        {RecorderField::Name, "  "},
        {RecorderField::Name, "nvr\x07"},
        {RecorderField::Disk, "8 XB"},
        {RecorderField::Reserve, "51"},
        {RecorderField::MaxMbps, "0"},
        {RecorderField::Name, kLongName.c_str()},
        {RecorderField::Disk, "0000000000000000000000000000008TB"},  // 33 characters
        {RecorderField::Bays, "0"},
        {RecorderField::Failover, "maybe"},
        {RecorderField::RebuildRate, "0"},
        {RecorderField::Price, "1.234"},
        {RecorderField::DiskPrice, "-5"},
    };
    // RAID 10 mirrors disks in pairs, so the odd count of 5 makes it fail. The other refusals
    // start from the recorder with 6 disks, which accepts RAID 10, as the last check shows.
    const Recorder fiveDisks = WithRecorderField(
        WithRecorderField(recorder, RecorderField::Raid, "5"), RecorderField::Disks, "5");
    for (const auto& [field, text] : refused) {
        const Recorder& base = field == RecorderField::Raid ? fiveDisks : recorder;
        EXPECT_THROW(WithRecorderField(base, field, text), ValueRefusal)
            << RecorderFieldKey(field) << " " << text;
    }
    EXPECT_NO_THROW(WithRecorderField(recorder, RecorderField::Raid, "10"));
}

}  // namespace
}  // namespace morvane
