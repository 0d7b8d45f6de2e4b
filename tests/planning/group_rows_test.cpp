/*
 * Checks the text form in which camera groups are copied and pasted: tab-separated rows, with or
 * without a header. GroupRowsText writes the rows; ParseGroupRows and ReadGroupRows read them, the
 * latter also taking a RowLanguage with the captions, quality names and decimal comma of a window.
 * Columns are found by the header if there is one, otherwise by the fixed field order. Bad cells
 * are reported with the line and column they have in the pasted text, both counted from 1.
 */
#include "planning/group_rows.h"

#include <gtest/gtest.h>

#include "planning/group_editing.h"
#include "planning/input_error.h"
#include "planning/site_limits.h"

namespace morvane {
namespace {

// Between them the two groups fill and leave empty the cells for bitrate, audio and recorder. The
// quotes in the first name make its cell need quoting.
std::vector<CameraGroup> TwoGroups() {
    CameraGroup gate;
    gate.name = "Gate \"A\"";
    gate.cameras = 4;
    gate = WithGroupField(gate, GroupField::Resolution, "1080P");
    gate = WithGroupField(gate, GroupField::Fps, "25");
    CameraGroup yard;
    yard.name = "Yard";
    yard.cameras = 2;
    yard.customKbps = 4500;
    yard.audioKbps = 64;
    yard.recorder = "nvr-2";
    return {gate, yard};
}

TEST(GroupRows, CopiedRowsPasteBackAsTheSameGroups) {
    const std::vector<CameraGroup> groups = TwoGroups();
    // Without the header the reader must see that the first line is already a group, and must rely
    // on the writer's column order.
    for (const bool header : {true, false}) {
        EXPECT_EQ(ParseGroupRows(GroupRowsText(groups, header), "pasted"), groups) << header;
    }
}

TEST(GroupRows, WriteTheHeaderAndOneTabSeparatedLineAGroup) {
    const std::string text = GroupRowsText(TwoGroups(), true);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "name\tcameras\tstandard\tcodec\tresolution\tquality\tfps\tgap\thours_per_day\tmotion"
              "\tbitrate\taudio\trecorder\tscene\tnight_hours\tnight_factor\tkeep_days\tstream_of");
    // A cell holding quotes is wrapped in quotes with the inner ones doubled, so Gate "A" becomes
    // "Gate ""A""". The leading newline in the searched text ties the match to the start of a row.
    EXPECT_NE(text.find("\n\"Gate \"\"A\"\"\"\t4\tPAL\t"), std::string::npos) << text;
    EXPECT_NE(text.find("\nYard\t2\t"), std::string::npos) << text;
}

// A copied name a spreadsheet would run is marked as a text, and pasting gives back every name as
// it was, whether the rows come straight back or through a spreadsheet that dropped the mark.
TEST(GroupRows, CopiedNamesAreNoFormulasAndPasteBackExactly) {
    std::vector<CameraGroup> groups;
    // This name has the full permitted length, so the mark makes its cell one character too long.
    // It reads back only if the mark is taken off before the length is checked.
    const std::string longest = "=" + std::string(kMaxNameCharacters - 1, 'x');
    for (const std::string& name :
         {std::string("=1+2"), std::string("+cmd|x"), std::string("@SUM(1+1)"), std::string("-2"),
          std::string("'t Hoekje"), std::string("''"), std::string("a=b"), longest}) {
        CameraGroup group;
        group.name = name;
        group.recorder = "=" + name;
        groups.push_back(group);
    }
    const std::string copied = GroupRowsText(groups, false);
    EXPECT_EQ(copied.substr(0, copied.find('\t')), "'=1+2");
    EXPECT_NE(copied.find("\n'-2\t"), std::string::npos) << copied;
    // A name that itself begins with an apostrophe gets a second one. Reading removes one, so 't
    // Hoekje keeps its own; without the doubling it would come back as "t Hoekje".
    EXPECT_NE(copied.find("\n''t Hoekje\t"), std::string::npos) << copied;
    // An equals sign inside a name starts no formula, so a=b stays unmarked. The recorder "=a=b"
    // checked next does begin with one and is marked.
    EXPECT_NE(copied.find("\na=b\t"), std::string::npos) << copied;
    EXPECT_NE(copied.find("\t'=a=b\t"), std::string::npos) << copied;
    EXPECT_EQ(ParseGroupRows(copied, "pasted"), groups);

    // Both forms are read: the bare =1+2 that a spreadsheet leaves after dropping the mark, and
    // '@x with the mark still on.
    const std::vector<CameraGroup> fromSpreadsheet =
        ParseGroupRows("name\tcameras\n=1+2\t3\n'@x\t1\n", "pasted");
    ASSERT_EQ(fromSpreadsheet.size(), 2u);
    EXPECT_EQ(fromSpreadsheet[0].name, "=1+2");
    EXPECT_EQ(fromSpreadsheet[1].name, "@x");
}

TEST(GroupRows, TakesASpreadsheetsRowsWithOrWithoutTheirHeader) {
    // The header decides where a value goes, in whatever order its columns stand, and its names
    // match without regard to case.
    const std::vector<CameraGroup> withHeader =
        ParseGroupRows("Cameras\tName\tFPS\n6\tLobby\t12\n", "pasted");
    ASSERT_EQ(withHeader.size(), 1u);
    EXPECT_EQ(withHeader[0].name, "Lobby");
    EXPECT_EQ(withHeader[0].cameras, 6);
    EXPECT_EQ(GroupFieldText(withHeader[0], GroupField::Fps), "12");

    // Without a header the fields come in column order; an empty cell and the columns after the
    // row's last take their defaults.
    const std::vector<CameraGroup> bare = ParseGroupRows("Lobby\t6\tNTSC\r\nHall\t3\t\n", "pasted");
    ASSERT_EQ(bare.size(), 2u);
    EXPECT_EQ(GroupFieldText(bare[0], GroupField::Standard), "NTSC");
    EXPECT_EQ(bare[1].name, "Hall");
    EXPECT_EQ(bare[1].cameras, 3);
    EXPECT_EQ(GroupFieldText(bare[1], GroupField::Standard), "PAL");
    // A row that ends before the camera count is refused; the count gets no default here, unlike
    // the fields after it.
    EXPECT_THROW(ParseGroupRows("Lobby\nHall\n", "pasted"), PlacedError);
}

TEST(GroupRows, RefusalsNameTheLineAndColumnAsPasted) {
    try {
        ParseGroupRows("Lobby\t6\nHall\tmany\n", "pasted text");
        ADD_FAILURE() << "accepted";
    } catch (const PlacedError& error) {
        EXPECT_EQ(error.Position().line, 2u);
        // "Hall" and its tab take columns 1 to 5, so the refused cell starts at column 6.
        EXPECT_EQ(error.Position().column, 6u);
        EXPECT_EQ(std::string(error.what()).rfind("pasted text:2:6: cameras: 'many'", 0), 0u)
            << error.what();
    }
}

// A window's German: its captions, its quality names and its decimal comma.
RowLanguage German() {
    // Fields left without a caption here go by their column key, so messages and headers can mix
    // both, such as "Kameras" beside "codec".
    RowLanguage language;
    language.captions[IndexOf(GroupField::Cameras)] = "Kameras";
    language.captions[IndexOf(GroupField::Resolution)] = "Auflösung";
    language.captions[IndexOf(GroupField::HoursPerDay)] = "Stunden/Tag";
    language.qualityNames[3] = "Gut";
    language.decimalComma = true;
    return language;
}

struct Spelling {
    GroupField field;
    std::string pasted;
    std::string read;  // as the site document writes it
};

TEST(GroupRows, TakeTheSpellingsPeoplePaste) {
    const Spelling spellings[] = {
        {GroupField::Codec, "H.265", "H265"},
        {GroupField::Codec, "h265", "H265"},
        {GroupField::Codec, "H.264+", "H264+"},
        {GroupField::Resolution, "4MP", "4M(2560*1440)"},
        {GroupField::Resolution, "4 MP", "4M(2560*1440)"},
        {GroupField::Resolution, "1080p", "1080P(1920x1080)"},
        {GroupField::Resolution, "720p", "720(1280x720)"},
        {GroupField::Motion, "30%", "30"},
        {GroupField::Motion, "30 %", "30"},
        {GroupField::Quality, "gut", "Good"},
        {GroupField::Bitrate, "3,2", "3.2"},
        {GroupField::Bitrate, "3.2", "3.2"},
    };
    for (const Spelling& spelling : spellings) {
        // The column is headed by its key even where German() gives a caption, as for the
        // resolution, so this also shows that keys still work in a translated window.
        const std::string column(DefinitionOf(spelling.field).column);
        const std::string rows = "Kameras\t" + column + "\n2\t" + spelling.pasted + "\n";
        const GroupRows read = ReadGroupRows(rows, "pasted", German());
        // An ASSERT, because the next line reads the first group and would run past an empty list.
        ASSERT_EQ(read.groups.size(), 1u) << spelling.pasted;
        EXPECT_EQ(GroupFieldText(read.groups[0], spelling.field), spelling.read) << spelling.pasted;
    }
    // A decimal comma is the language's: in English "3,2" is no number.
    EXPECT_THROW(ReadGroupRows("cameras\tbitrate\n2\t3,2\n", "pasted", RowLanguage{}),
                 GroupRowsRefusal);
}

TEST(GroupRows, TakeTheWindowsCaptionsAndKeysInOneHeader) {
    const GroupRows read =
        ReadGroupRows("Name\tKAMERAS\tauflösung\tStunden/Tag\trecorder\nLobby\t6\t4K\t12\tnvr\n",
                      "pasted", German());
    ASSERT_EQ(read.groups.size(), 1u);
    EXPECT_EQ(read.groups[0].cameras, 6);
    EXPECT_EQ(read.groups[0].schedule.hoursPerDay, 12);
    EXPECT_EQ(read.groups[0].recorder, "nvr");
    EXPECT_EQ(read.recorderPositions[0].line, 2u);
    // recorderPositions is indexed like groups. In "Lobby, 6, 4K, 12, nvr", parted by single tabs,
    // the recorder starts at column 15.
    EXPECT_EQ(read.recorderPositions[0].column, 15u);
}

TEST(GroupRows, NameEveryRefusedCellAndEveryUnknownColumn) {
    try {
        // Reading goes on after a refused cell, so one exception lists three cells from two rows.
        // "Good" is accepted beside the German "Gut", while "Best" is neither.
        ReadGroupRows("Lobby\t0\tPAL\tMPEG\t4K\tGood\nHall\t2\tPAL\tH264\t4K\tBest\n", "pasted",
                      German());
        ADD_FAILURE() << "accepted";
    } catch (const GroupRowsRefusal& refusal) {
        ASSERT_EQ(refusal.Cells().size(), 3u);
        const auto at = [&refusal](std::size_t i) {
            const TextPosition position = refusal.Cells()[i].position;
            return std::pair(position.line, position.column);
        };
        EXPECT_EQ(at(0), std::pair(1UL, 7UL));
        // "Lobby", "0" and "PAL" with their three tabs fill columns 1 to 12, which puts MPEG at
        // 13.
        EXPECT_EQ(at(1), std::pair(1UL, 13UL));
        EXPECT_EQ(at(2), std::pair(2UL, 20UL));
        // The reason starts with the caption where the language has one and with the column key
        // otherwise, as for "codec" below.
        EXPECT_EQ(refusal.Cells()[0].reason.rfind("Kameras: '0'", 0), 0u)
            << refusal.Cells()[0].reason;
        EXPECT_EQ(refusal.Cells()[1].reason.rfind("codec: 'MPEG'", 0), 0u);
    }
    try {
        // Both unknown columns are reported from the header line, Format at column 9 after
        // "Kameras" and its tab. The list of known columns shows captions in place of keys where
        // there are any.
        ReadGroupRows("Kameras\tFormat\tFarbe\n2\tPAL\tred\n", "pasted", German());
        ADD_FAILURE() << "accepted";
    } catch (const GroupRowsRefusal& refusal) {
        ASSERT_EQ(refusal.Cells().size(), 2u);
        EXPECT_EQ(refusal.Cells()[0].position.column, 9u);
        EXPECT_EQ(refusal.Cells()[1].reason.rfind(
                      "unknown column 'Farbe'; the columns are name, Kameras", 0),
                  0u)
            << refusal.Cells()[1].reason;
    }
}

}  // namespace
}  // namespace morvane
