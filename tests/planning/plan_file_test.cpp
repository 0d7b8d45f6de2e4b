#include "planning/plan_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <thread>

#include "planning/input_error.h"
#include "temp_folder.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

// The overloads of Describe build on each other: a position becomes "line:column", a record uses
// that for its start and its cells, and a list joins the records.
std::string Describe(TextPosition position) {
    return std::to_string(position.line) + ":" + std::to_string(position.column);
}

// "2:1 name@2:3=Gate cameras@2:9=8": the record's start, then its cells in column order.
std::string Describe(const PlanRecord& record) {
    std::string text = Describe(PositionIn(record, record.offset));
    // Cells come out in the order of the field definitions, whatever their order in the plan. A
    // column left out, an empty cell and a JSON null all leave the optional unset and so add
    // nothing.
    for (std::size_t i = 0; i < kGroupFieldCount; ++i) {
        if (const std::optional<PlanCell>& cell = record.cells[i]) {
            text.append(" ")
                .append(GroupFieldDefinitions()[i].column)
                .append("@")
                .append(Describe(PositionIn(record, cell->offset)))
                .append("=")
                .append(cell->text);
        }
    }
    return text;
}

// The plan's groups, each described as the reader hands it over: a record lives only for the
// call.
std::vector<std::string> Records(std::string_view text) {
    std::vector<std::string> records;
    // When the plan is refused, the exception passes through here and the records gathered so far
    // are dropped. The tests of refusals rely on this.
    ParsePlanText(text,
                  [&records](const PlanRecord& record) { records.push_back(Describe(record)); });
    return records;
}

// How many groups the plan has, and the last one described. Only the last is described: working
// out each record's positions from the text's start would take time that grows with its square.
std::pair<std::size_t, std::string> CountAndLast(std::string_view text) {
    std::size_t count = 0;
    PlanRecord last;
    PerGroupField<std::string> lastTexts;  // the record's cells live only for the call
    ParsePlanText(text, [&](const PlanRecord& record) {
        ++count;
        // The copy keeps the offsets, but the text of its cells may not be used once the call is
        // over. That is why the texts are copied into strings of their own beside it.
        last = record;
        for (std::size_t i = 0; i < kGroupFieldCount; ++i) {
            if (record.cells[i]) {
                // A cell the current group lacks leaves the text of an earlier group standing
                // here. This does no harm, because the loop after the parse takes a text only
                // where the last record has a cell.
                lastTexts[i] = record.cells[i]->text;
            }
        }
    });
    for (std::size_t i = 0; i < kGroupFieldCount; ++i) {
        if (last.cells[i]) {
            // This has to happen before the record is described. From here on the cell relies on
            // lastTexts, which lives until this function returns.
            last.cells[i]->text = lastTexts[i];
        }
    }
    return {count, Describe(last)};
}

// Joins the records with line breaks and puts none before the first. A described record is never
// empty, since it begins with its position, so an empty text does mean that nothing has been added
// yet.
std::string Describe(const std::vector<std::string>& records) {
    std::string text;
    for (const std::string& record : records) {
        text.append(text.empty() ? "" : "\n").append(record);
    }
    return text;
}

// One accepted plan: what becomes the name of the test, text is the plan itself, and records is
// the expected description with one line a group.
struct GoodPlan {
    const char* what;
    std::string text;
    std::string records;
};

// GoogleTest finds this function by the type of its argument and uses it when it prints a
// parameter. Without it a failure would print the struct in a general form instead of the short
// name.
void PrintTo(const GoodPlan& plan, std::ostream* out) {
    *out << plan.what;
}

class PlanGoodText : public ::testing::TestWithParam<GoodPlan> {};

// The whole description is compared at once, so a missing group, a surplus cell and a wrong column
// each make the test fail.
TEST_P(PlanGoodText, GivesEveryCellWithItsPosition) {
    EXPECT_EQ(Describe(Records(GetParam().text)), GetParam().records);
}

// In the first plan the line " 8 , Entrance ,25," gives cameras@2:2, name@2:6 and fps@2:16: blanks
// around a cell are skipped and its place is that of its first character. A quoted value is placed
// at its opening quote, in CSV as in JSON. Columns count characters and not bytes, so after "Café
// Süd," the next cell is at column 10. The names at the start of each entry become test names,
// which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanGoodText,
    ::testing::Values(
        GoodPlan{"CsvColumnsInAnyOrderAndLeftOut",
                 " Cameras , NAME,fps,Hours_Per_Day\n 8 , Entrance ,25,\n2,Car park,,12\n",
                 "2:1 name@2:6=Entrance cameras@2:2=8 fps@2:16=25\n"
                 "3:1 name@3:3=Car park cameras@3:1=2 hours_per_day@3:13=12"},
        // A cell left empty or out is empty in that line only, whatever the lines around it hold.
        GoodPlan{"CsvLinesOfEveryKindInTurn",
                 "name,cameras,fps,gap\nA,1,5,3\nB,2,,\n\"C, east\",3,7,\nD,4, 8 ,2\nE,5,,\n",
                 "2:1 name@2:1=A cameras@2:3=1 fps@2:5=5 gap@2:7=3\n"
                 "3:1 name@3:1=B cameras@3:3=2\n"
                 "4:1 name@4:1=C, east cameras@4:11=3 fps@4:13=7\n"
                 "5:1 name@5:1=D cameras@5:3=4 fps@5:6=8 gap@5:9=2\n"
                 "6:1 name@6:1=E cameras@6:3=5"},
        GoodPlan{"CsvQuotedFields",
                 "name,\" cameras \",codec\n\"Gate, north \"\"A\"\"\",  \"4\" ,\"  \"\n"
                 "\"\",3,\" H.264 \"\n",
                 "2:1 name@2:1=Gate, north \"A\" cameras@2:23=4\n"
                 "3:1 cameras@3:4=3 codec@3:6= H.264 "},
        GoodPlan{"CsvCrlfByteOrderMarkAndBlankLines",
                 "\xEF\xBB\xBF\r\nname,cameras\r\n\r\n \t\r\nLobby,3\r\n,\r\n , \r\nYard,5",
                 "5:1 name@5:1=Lobby cameras@5:7=3\n8:1 name@8:1=Yard cameras@8:6=5"},
        GoodPlan{"CsvSemicolonsFromTheHeader",
                 "name ; cameras;fps\n\"Car park; north\" ;8; 25\n;;\nGate, east;2;\n",
                 "2:1 name@2:1=Car park; north cameras@2:20=8 fps@2:23=25\n"
                 "4:1 name@4:1=Gate, east cameras@4:12=2"},
        GoodPlan{"CsvTabsFromTheHeader",
                 "name\tcameras \t fps\n Gate A \t3\t\n\t\t\n\"x\"\t4\t 25\n",
                 "2:1 name@2:2=Gate A cameras@2:10=3\n4:1 name@4:1=x cameras@4:5=4 fps@4:8=25"},
        GoodPlan{"CsvColumnsCountCharacters", "name,cameras\nCafé Süd,2\n",
                 "2:1 name@2:1=Café Süd cameras@2:10=2"},
        GoodPlan{"JsonStringsNumbersNullsAndEscapes",
                 "\xEF\xBB\xBF [\n  {\"name\": \"Gate \\\"A\\\"\\u00e9\\ud83d\\ude00\\/\", "
                 "\"cameras\": 8, \"fps\": 2.5, \"gap\": null},\n"
                 "{\"Motion\":-1,\"cameras\":\"12\",\"hours_per_day\":1E+1, \"codec\": \" \","
                 "\"quality\":\"\\tGood\"}\n]\n",
                 "2:3 name@2:12=Gate \"A\"é😀/ cameras@2:57=8 fps@2:67=2.5\n"
                 "3:1 cameras@3:24=12 quality@3:74=\tGood hours_per_day@3:45=1E+1 motion@3:11=-1"},
        GoodPlan{"JsonOnOneLineCountsCharacters", "[{\"name\":\"Süd\",\"cameras\":0}]",
                 "1:2 name@1:10=Süd cameras@1:26=0"},
        // A key names its column whatever the groups before it wrote in its place.
        GoodPlan{"JsonKeysInAnyOrderFromGroupToGroup",
                 "[{\"cameras\":1,\"fps\":2},\n{\"fps\":3,\"cameras\":4},\n"
                 "{\"FPS\":5,\"Cameras\":6,\"gap\":7},\n{\"fps\":8,\"gap\":9,\"cameras\":10}]",
                 "1:2 cameras@1:13=1 fps@1:21=2\n2:1 cameras@2:20=4 fps@2:8=3\n"
                 "3:1 cameras@3:20=6 fps@3:8=5 gap@3:28=7\n"
                 "4:1 cameras@4:28=10 fps@4:8=8 gap@4:16=9"},
        // A cell belongs to its own group: none is left over from the group before.
        GoodPlan{"JsonCellsOfOneGroupOnly",
                 "[{\"cameras\":1,\"fps\":2,\"gap\":3},\n{\"cameras\":4},\n"
                 "{\"cameras\":5,\"fps\":null}]",
                 "1:2 cameras@1:13=1 fps@1:21=2 gap@1:29=3\n2:1 cameras@2:12=4\n"
                 "3:1 cameras@3:12=5"},
        // A key is passed over as the group before wrote it only when it is written the same way.
        GoodPlan{"JsonKeysWrittenWithEscapesAfterPlainOnes",
                 "[{\"name\":\"a\",\"cameras\":1},\n{\"n\\u0061me\":\"b\",\"cameras\":2},\n"
                 "{\"name\":\"c\",\"cameras\":3}]",
                 "1:2 name@1:10=a cameras@1:24=1\n2:1 name@2:14=b cameras@2:28=2\n"
                 "3:1 name@3:9=c cameras@3:23=3"},
        // Characters of two, three and four bytes on both sides of every eighth byte.
        GoodPlan{"CsvColumnsCountCharactersOfEveryLength",
                 "name,cameras,fps\n\"é東😀é東😀é東😀\",2,3\n",
                 "2:1 name@2:1=é東😀é東😀é東😀 cameras@2:13=2 fps@2:15=3"},
        // Marks act as a letter of their direction would, and other columns are read later.
        GoodPlan{"NamesKeepDirectionMarks",
                 "name,cameras,codec\n\xD7\x90\xE2\x80\x8F,1,\xE2\x80\xAE\n",
                 "2:1 name@2:1=\xD7\x90\xE2\x80\x8F cameras@2:4=1 codec@2:6=\xE2\x80\xAE"}),
    [](const auto& info) { return std::string(info.param.what); });

// One refused plan: its text, the place the refusal must name and the words it must contain. As
// only a part of the message is given, the rest of it can change without touching the table.
struct BadPlan {
    const char* what;
    std::string text;
    TextPosition position;
    std::string message;  // a part of the message that says what is wrong
};

void PrintTo(const BadPlan& plan, std::ostream* out) {
    *out << plan.what;
}

class PlanBadText : public ::testing::TestWithParam<BadPlan> {};

// A plan that is accepted by mistake fails with its records shown. An exception of another type is
// not caught here and fails the test as well.
TEST_P(PlanBadText, IsRefusedWhereTheFaultIs) {
    try {
        const std::vector<std::string> records = Records(GetParam().text);
        FAIL() << "accepted as " << Describe(records);
    } catch (const PlanSyntaxError& error) {
        // Positions are compared as text, so that a failure shows both as line:column.
        EXPECT_EQ(Describe(error.Position()), Describe(GetParam().position));
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
        // The message must stay on one line, even when the fault is a line break or lies beside
        // one.
        EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, PlanBadText,
    ::testing::Values(
        BadPlan{"EmptyFile",
                "",
                {1, 1},
                "the plan is empty; expected a CSV header line such as "
                "name,cameras,resolution,fps"},
        BadPlan{"OnlyWhiteSpace", "\xEF\xBB\xBF \r\n\t\n", {1, 1}, "or a JSON array"},
        BadPlan{"NoHeader",
                "\nEntrance,8,PAL\n",
                {2, 1},
                "the first line must be a header naming the columns, such as "
                "name,cameras,resolution,fps, but 'Entrance' is not a column name"},
        BadPlan{"MixedDelimiters",
                "name;cameras,fps\n",
                {1, 1},
                "'name;cameras' is not a column name; the columns are name, cameras, standard, "
                "codec, resolution, quality, fps, gap, hours_per_day, motion, bitrate, audio, "
                "recorder, scene, night_hours, night_factor, keep_days, stream_of, all separated "
                "by commas, all by semicolons or all by tabs"},
        BadPlan{"UnknownColumn",
                "name, cameras, colour\n",
                {1, 16},
                "unknown column 'colour'; the columns are name, cameras, standard, codec, "
                "resolution, quality, fps, gap, hours_per_day, motion"},
        BadPlan{"MissingColumnName", "cameras,,fps\n", {1, 9}, "a column name is missing"},
        BadPlan{"DuplicateColumn", "cameras,fps,FPS\n1,2,3\n", {1, 13}, "fps twice"},
        BadPlan{
            "NoCamerasColumn", "  name,fps\nA,25\n", {1, 3}, "the header has no cameras column"},
        BadPlan{"EmptyCamerasCell",
                "name,cameras\nA,  \n",
                {2, 5},
                "the cameras cell is empty; every camera group needs its number of cameras"},
        BadPlan{"ExtraField",
                "name,cameras\nA,1\nA,1 , 2,3\n",
                {3, 7},
                "this line has 4 fields but the header names 2 columns"},
        BadPlan{"ExtraSemicolonField",
                "name;cameras\nA;1;2\n",
                {2, 5},
                "this line has 3 fields but the header names 2 columns; put a field that holds a "
                "semicolon in double quotes"},
        BadPlan{"BlankLineWithTooManyFields",
                "name,cameras\nA,1\n , ,\n",
                {3, 5},
                "this line has 3 fields but the header names 2 columns"},
        BadPlan{"BlankLineShortOfFields",
                "name,cameras,fps\nA,1,\n,\n",
                {3, 2},
                "this line has 2 fields but the header names 3 columns"},
        BadPlan{"CarriageReturnLineEnds",
                "name,cameras\rA,1\r",
                {1, 13},
                "a line ends here with a carriage return (CR) alone, as in a plan whose line ends "
                "are CR only; save it with LF or CR LF line ends"},
        BadPlan{"CarriageReturnInALaterLine", "name,cameras\nA,1\rB,2\n", {2, 4}, "CR only"},
        BadPlan{"MissingField",
                "name,cameras,fps\nA,1\r\n",
                {2, 4},
                "has 2 fields but the header names 3"},
        BadPlan{"UnclosedQuote",
                "name,cameras\n  \"Gate, north,1\n2,3\n",
                {2, 3},
                "not closed on its line"},
        BadPlan{"TextAfterClosingQuote",
                "name,cameras\n\"Gate\" x,1\n",
                {2, 8},
                "after a closing quote"},
        BadPlan{"HeaderOnly", "name,cameras\n\n", {3, 1}, "no camera groups"},
        BadPlan{"EmptyArray", " [ \n ]", {2, 2}, "no camera groups"},
        BadPlan{"BinaryGarbage",
                "PK\x03\x04\x14",
                {1, 3},
                "not a text file (control byte 0x03); a plan is CSV or JSON text in UTF-8"},
        BadPlan{"Utf16",
                std::string("\xFF\xFEn\0", 4),
                {1, 1},
                "the plan is UTF-16 text; save it as UTF-8"},
        BadPlan{"Utf32LittleEndian",
                std::string("\xFF\xFE\0\0n\0\0\0", 8),
                {1, 1},
                "the plan is UTF-32 text; save it as UTF-8"},
        BadPlan{"Utf32BigEndian",
                std::string("\0\0\xFE\xFF\0\0\0n", 8),
                {1, 1},
                "the plan is UTF-32 text; save it as UTF-8"},
        BadPlan{"NulByte", std::string("name,cameras\nA\0,1\n", 18), {2, 2}, "control byte 0x00"},
        BadPlan{"InvalidUtf8", "name,cameras\nCafé \xe9,1\n", {2, 6}, "byte 0xe9 is not UTF-8"},
        BadPlan{
            "EncodedSurrogate", "name,cameras\n\xed\xa0\x80,1\n", {2, 1}, "byte 0xed is not UTF-8"},
        BadPlan{"LoneJsonObject", "\n {\"cameras\": 1}", {2, 2}, "enclose the objects in [ and ]"},
        BadPlan{"ElementNotAnObject",
                "[1]",
                {1, 2},
                "expected a camera group, found '1'; a group is an object such as {"},
        BadPlan{"TrailingCommaInArray",
                "[{\"cameras\":1},]",
                {1, 16},
                "expected another camera group after the comma, found ']'; the last group has no "
                "comma"},
        BadPlan{
            "TrailingCommaInObject", "[{\"cameras\":1,}]", {1, 15}, "the last value has no comma"},
        BadPlan{"MissingComma",
                "[{\"cameras\":1} {\"cameras\":2}]",
                {1, 16},
                "expected ',' or ']' after a camera group, found '{'"},
        BadPlan{"MissingColon",
                "[{\"cameras\" 1}]",
                {1, 13},
                "expected ':' after the column name, found '1'"},
        BadPlan{"UnquotedKey", "[{cameras: 1}]", {1, 3}, "expected a column name in double quotes"},
        BadPlan{"UnknownKey",
                "[{\"cameras\":1,\"colour\":\"red\"}]",
                {1, 15},
                "unknown column 'colour'; the columns are name,"},
        BadPlan{"UnknownKeyStartingAsTheOneBefore",
                "[{\"cameras\":1},{\"camerasx\":2}]",
                {1, 17},
                "unknown column 'camerasx'"},
        BadPlan{
            "DuplicateKey", "[{\"fps\":1,\"cameras\":1,\"fps\":2}]", {1, 23}, "fps is given twice"},
        BadPlan{"MissingCameras",
                "[{\"cameras\":1},\n  {\"name\":\"A\"}]",
                {2, 3},
                "this camera group has no cameras"},
        BadPlan{"NullCameras", "[{\"cameras\": null}]", {1, 14}, "cameras has no value"},
        BadPlan{"BooleanValue",
                "[{\"cameras\":true}]",
                {1, 13},
                "expected a value for cameras, found 't'; a value is a string such as \"1080P\", "
                "a number such as 25, or null to leave it out"},
        BadPlan{"ArrayValue",
                "[{\"cameras\":1,\"fps\":[25]}]",
                {1, 21},
                "expected a value for fps, found '['"},
        BadPlan{"TextAfterArray",
                "[{\"cameras\":1}] x",
                {1, 17},
                "unexpected text after the closing ]"},
        BadPlan{"UnfinishedArray",
                "[{\"cameras\":1}\n",
                {2, 1},
                "the plan ends too early; expected ',' or ']'"},
        BadPlan{"UnknownEscape", "[{\"name\":\"a\\q\",\"cameras\":1}]", {1, 12}, "unknown escape"},
        BadPlan{"ShortUnicodeEscape",
                "[{\"name\":\"\\u12\",\"cameras\":1}]",
                {1, 11},
                "four hexadecimal digits"},
        BadPlan{
            "LoneSurrogate", "[{\"name\":\"\\ud800x\",\"cameras\":1}]", {1, 11}, "must be a pair"},
        BadPlan{"StringAcrossLines",
                "[{\"name\":\"abc\n\",\"cameras\":1}]",
                {1, 10},
                "not closed on its line"},
        BadPlan{"StringOpenAtTheEnd",
                "[{\"cameras\":1,\"name\":\"abc",
                {1, 22},
                "not closed on its line"},
        BadPlan{"TabInString", "[{\"name\":\"a\tb\",\"cameras\":1}]", {1, 12}, "written as \\t"},
        BadPlan{"LeadingZero", "[{\"cameras\":08}]", {1, 13}, "does not start with 0"},
        BadPlan{"SignWithoutDigits",
                "[{\"cameras\":-}]",
                {1, 14},
                "expected a digit in the number, found '}'"},
        BadPlan{"FoundCharacterIsWhole", "[{\"cameras\":1}é]", {1, 15}, "found 'é'"},
        // A name that could steer a terminal, written or escaped, is refused at the character.
        BadPlan{"JsonNameEscapedNul",
                "[{\"name\": \"a\\u0000b\\u001b[31m\", \"cameras\": 1}]",
                {1, 13},
                "name: the control character U+0000 is not accepted; a name is text without "
                "control characters (U+0000 to U+001F, U+007F to U+009F) or bidirectional "
                "embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069)"},
        BadPlan{"JsonNameEscapedEscape",
                "[{\"cameras\": 1},\n {\"name\": \"Gate\\u001b[2J\", \"cameras\": 1}]",
                {2, 16},
                "the control character U+001B"},
        BadPlan{"JsonNameTabEscape", "[{\"name\":\"a\\tb\",\"cameras\":1}]", {1, 12}, "U+0009"},
        BadPlan{"JsonNameC1Escape", "[{\"name\":\"\\u0085\",\"cameras\":1}]", {1, 11}, "U+0085"},
        BadPlan{"JsonNameWrittenOverride",
                "[{\"name\":\"Süd \xE2\x80\xAE 1\",\"cameras\":1}]",
                {1, 15},
                "the bidirectional formatting character U+202E"},
        BadPlan{"JsonNameEscapedIsolate",
                "[{\"name\":\"x\\u2066\",\"cameras\":1}]",
                {1, 12},
                "bidirectional formatting character U+2066"},
        BadPlan{"JsonNameWrittenDelInItsLastEightBytes",
                "[{\"name\":\"Entrance 1\x7f\",\"cameras\":1}]",
                {1, 21},
                "U+007F"},
        BadPlan{"JsonNameWrittenDelInAShortName",
                "[{\"name\":\"Gat\x7f\",\"cameras\":1}]",
                {1, 14},
                "U+007F"},
        BadPlan{"CsvNameWrittenDel",
                "name,cameras\nA\x7f"
                "B,1\n",
                {2, 2},
                "U+007F"},
        BadPlan{"CsvNameTab", "name,cameras\n Gate\tA ,1\n", {2, 6}, "U+0009"},
        // Of two faults in a line, the one the line shows first is refused.
        BadPlan{"CsvEmptyCamerasBeforeName", "cameras,name\n1,A\n,\x7f\n", {3, 1}, "cameras"},
        BadPlan{"CsvNameBeforeEmptyCameras", "name,cameras\nA,1\n\x7f,\n", {3, 1}, "U+007F"},
        BadPlan{"CsvQuotedNameC1",
                "name,cameras\n\"Gate \xC2\x9B"
                "1\",1\n",
                {2, 7},
                "U+009B"},
        BadPlan{"CsvQuotedNameEmbedding",
                "cameras,name\n1, \"\"\"A\"\" \xE2\x80\xAA\"\n",
                {2, 11},
                "U+202A"}),
    [](const auto& info) { return std::string(info.param.what); });

// Text is looked at in blocks and in words of eight bytes: a control byte is refused wherever it
// stands among them, and tabs and line ends anywhere are accepted.
TEST(PlanTextCheck, RefusesAControlByteAtEveryPlace) {
    // The text is 67 bytes long, which is more than eight words of eight bytes. It also holds a
    // tab, which a name may not contain. The control byte must still be the fault reported, even
    // behind that tab, so the check of the bytes has to come before the check of the names.
    const std::string gate = "Gate\tof the north yard, east side, by the long wall of the old mill";
    for (std::size_t at = 0; at < gate.size(); ++at) {
        std::string name = gate;
        // The byte replaces a character and is not inserted, so the length of the plan stays the
        // same while the fault moves through it.
        name[at] = '\x1F';
        try {
            // The name holds commas, so it has to stand in quotes to remain one field.
            Records("name,cameras\n\"" + name + "\",1\n");
            ADD_FAILURE() << "accepted a control byte at " << at;
        } catch (const PlanSyntaxError& error) {
            // The opening quote takes column 1, so the name's byte at index 0 is in column 2. The
            // text is plain ASCII, so bytes and columns agree.
            EXPECT_EQ(Describe(error.Position()), "2:" + std::to_string(at + 2));
            EXPECT_NE(std::string(error.what()).find("control byte 0x1f"), std::string::npos);
        }
    }
}

// The last group's record, or where and why the plan is refused.
std::string LastOutcome(std::string_view text) {
    try {
        // A plan without groups is refused, so back() has a record to return whenever Records
        // returns at all.
        return Records(text).back();
    } catch (const PlanSyntaxError& error) {
        // Position and message go into one string, so that a single comparison covers both the
        // place and the reason of a refusal.
        return Describe(error.Position()) + " " + error.what();
    }
}

// A group whose keys the groups before it wrote the same way is read in a quicker way than one
// whose keys are new. Each group here, on the plan's second line, must read the same after a group
// that wrote the same keys as after one that wrote them with escapes, which teaches no key: the
// same cells at the same places, or the same refusal at the same place.
TEST(PlanJsonGroups, ReadTheSameWhetherTheirKeysAreKnownOrNot) {
    // The two first groups hold the same values under the same keys, and differ only in that one
    // letter of each key below is written as an escape. Both stay on the plan's first line, so
    // their different lengths do not shift the positions on the second.
    const std::string teaching = R"({"name":"A","cameras":1,"fps":5,"gap":3})";
    const std::string teachingNothing =
        R"({"n\u0061me":"A","c\u0061meras":1,"fp\u0073":5,"g\u0061p":3})";
    // The list begins with the same keys in the same order, then in another order, with white
    // space between the parts, with fewer keys, and with a key in capitals or one the first group
    // did not have. Two of the refused groups are cut off on purpose, one after a value and one
    // inside a string. The bracket that is appended then follows the cut.
    const std::vector<std::string> groups = {
        R"({"name":"B","cameras":2,"fps":6,"gap":4})",
        R"({"gap":4,"fps":6,"cameras":12,"name":"Gate B"})",
        "{ \"name\" :\t\"B\" ,\r\n\"cameras\" : 2 } ",
        R"({"name":"B","cameras":2,"fps":null})",
        R"({"name":"","cameras":2,"fps":" 6","gap":"  "})",
        R"({"name":" B","cameras":0,"fps":2.5,"gap":1e1})",
        R"({"name":"Süd","cameras":"2","fps":"06"})",
        R"({"name":"B\"1\"","cameras":2,"fps":"\u0036"})",
        R"({"name":"B","cameras":2,"FPS":6,"codec":"H265"})",
        // Refused.
        R"({"name":"B","cameras":2,"name":"C"})",
        R"({"name":"B","cameras":02})",
        R"({"name":"B","cameras":null})",
        R"({"name":"B","cameras":"  "})",
        R"({"name":"B","fps":6})",
        "{\"name\":\"B\x7f\",\"cameras\":2}",
        "{\"name\":\"B\xE2\x80\xAE\",\"cameras\":2}",
        R"({"name":"B","cameras":true})",
        R"({"name":"B","cameras":-})",
        R"({"name":"B","cameras":2,})",
        R"({"name":"B","cameras":2,"colour":"red"})",
        R"({"name":"B","cameras":2 "fps":6})",
        R"({"name":"B","cameras":2)",
        R"({"name":"B)",
        R"({"name":"B","cameras":2]})",
    };
    for (const std::string& group : groups) {
        // This demands only that both ways agree, not what the outcome should be. The tables of
        // good and bad plans above fix the outcomes themselves.
        EXPECT_EQ(LastOutcome("[" + teaching + ",\n" + group + "]"),
                  LastOutcome("[" + teachingNothing + ",\n" + group + "]"))
            << group;
    }
}

// Builds the same number of groups as many short CSV lines and as one very long JSON line, so that
// both line numbers and columns grow large.
TEST(PlanLargeText, HundredThousandGroupsAreAllRead) {
    constexpr std::size_t kGroups = 100'000;
    std::string csv = "name,cameras,fps,resolution\n";
    std::string json = "[";
    for (std::size_t i = 1; i <= kGroups; ++i) {
        const std::string group = std::to_string(i);
        csv += "Group " + group + "," + group + ",25,1080P\n";
        // The comma goes before each group but the first, because a comma after the last group
        // would be refused.
        json += std::string(i == 1 ? "" : ",") + "{\"cameras\":" + group + "}";
    }
    json += "]";

    const auto [csvGroups, lastCsvGroup] = CountAndLast(csv);
    ASSERT_EQ(csvGroups, kGroups);
    EXPECT_EQ(lastCsvGroup,
              "100001:1 name@100001:1=Group 100000 cameras@100001:14=100000 "
              "resolution@100001:24=1080P fps@100001:21=25");

    // All on one line, so every column is counted far from the line's start.
    const auto [jsonGroups, lastJsonGroup] = CountAndLast(json);
    ASSERT_EQ(jsonGroups, kGroups);
    // The length of the last group and the closing bracket is taken from the end of the text;
    // adding 1 turns the offset into a column. The value follows {"cameras": and these 11
    // characters give the lastStart + 11 below.
    const std::size_t lastStart = json.size() - std::string("{\"cameras\":100000}]").size() + 1;
    EXPECT_EQ(lastJsonGroup, "1:" + std::to_string(lastStart) +
                                 " cameras@1:" + std::to_string(lastStart + 11) + "=100000");
}

// GoogleTest makes a new fixture object for each test, so each one has its own folder_ and cannot
// meet files that another test wrote.
class PlanFileReading : public ::testing::Test {
protected:
    // The message of the InputError that reading path throws.
    static std::string Refusal(const std::string& path) {
        try {
            ReadPlanFile(path);
        } catch (const InputError& error) {
            return error.what();
        }
        // A read that succeeds gives this text, which matches none of the expected messages. The
        // comparison then fails and shows what happened.
        return "read without an error";
    }

    testing::TempFolder folder_;
};

TEST_F(PlanFileReading, GivesTheBytesUpToTheBound) {
    // The CR LF and the two bytes of é must come back unchanged: reading a file neither converts
    // line ends nor interprets the text.
    const std::string bytes = "name,cameras\r\nCafé,2\n";
    EXPECT_EQ(ReadPlanFile(folder_.Write("plan.csv", bytes)), bytes);

    const std::string atBound = folder_.Write("big.csv", "");
    // Growing the file this way fills it with zero bytes, so no large text has to be built. Such
    // bytes would be refused as a plan, but ReadPlanFile looks only at the size. A file of exactly
    // the bound is still accepted.
    std::filesystem::resize_file(atBound, kMaxPlanFileSize);
    EXPECT_EQ(ReadPlanFile(atBound).size(), kMaxPlanFileSize);
}

// Puts a file in the place of the process's standard input, reads it through the name "-", and
// then puts the former input back for the tests that follow.
TEST_F(PlanFileReading, DashReadsStandardInput) {
    const std::string bytes = "[{\"cameras\": 4}]";
    const int file = ::open(folder_.Write("plan.json", bytes).c_str(), O_RDONLY | O_CLOEXEC);
    // This second descriptor keeps the former input open. The dup2 below closes descriptor 0, and
    // without the copy there would be nothing to restore.
    const int savedInput = ::dup(STDIN_FILENO);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::dup2(file, STDIN_FILENO), STDIN_FILENO);
    ::close(file);
    const std::string read = ReadPlanFile("-");
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    // An end of file reached through stdin stays marked on the stream even after the descriptor is
    // put back. Clearing it lets later reads of stdin start afresh.
    std::clearerr(stdin);
    EXPECT_EQ(read, bytes);
}

// A pipe tells no size: what it holds past the first piece read must be kept whole.
TEST_F(PlanFileReading, DashReadsAPipeOfManyPieces) {
    std::string bytes = "name,cameras\n";
    // Only whole lines are added, so the text ends with a complete group at or just past 300,000
    // bytes. That is more than a Linux pipe holds by default, which is 64 KiB.
    for (int group = 0; bytes.size() < 300'000; ++group) {
        bytes += "Group " + std::to_string(group) + ",2\n";
    }
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The writer needs a thread of its own: once the pipe is full, write blocks until somebody
    // reads, and the reading is done by the main thread. The thread closes its end when it is
    // done, because the reader meets the end of the input only when no writing end is open.
    std::thread writer([&] {
        for (std::size_t at = 0; at < bytes.size();) {
            // A write may take fewer bytes than it is offered, so the loop goes on from where the
            // last one stopped.
            const ssize_t written = ::write(ends[1], bytes.data() + at, bytes.size() - at);
            if (written <= 0) {
                break;
            }
            at += static_cast<std::size_t>(written);
        }
        ::close(ends[1]);
    });
    const int savedInput = ::dup(STDIN_FILENO);
    // Standard input becomes a second descriptor for the reading end. The first is closed right
    // after, so that restoring the input later closes the pipe's last reader.
    ASSERT_EQ(::dup2(ends[0], STDIN_FILENO), STDIN_FILENO);
    ::close(ends[0]);
    const std::string read = ReadPlanFile("-");
    // The join has to come after the read, since waiting first would block both threads on a full
    // pipe. It also has to come before the function ends, because the thread uses bytes and ends
    // by reference.
    writer.join();
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);
    std::clearerr(stdin);
    EXPECT_EQ(read, bytes);
}

TEST_F(PlanFileReading, RefusesAMissingOrTooLargeFile) {
    const std::string missing = folder_.Path() + "no such plan.csv";
    EXPECT_EQ(Refusal(missing), "cannot read the plan file " + QuotedArgument(missing) +
                                    ": No such file or directory");

    const std::string tooLarge = folder_.Write("huge.csv", "");
    std::filesystem::resize_file(tooLarge, kMaxPlanFileSize + 1);
    EXPECT_EQ(Refusal(tooLarge), "the plan file " + QuotedArgument(tooLarge) +
                                     " is too large: a plan may have at most 768 MiB");

    EXPECT_EQ(Refusal(folder_.Path()),
              "cannot read the plan file " + QuotedArgument(folder_.Path()) + ": Is a directory");
}

}  // namespace
}  // namespace morvane
