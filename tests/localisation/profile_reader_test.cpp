/*
 * Checks the reading of one value, or several in a single pass, from files made of sections and
 * key=value lines. A lookup by path takes a section, a key, a default and a buffer size, and
 * returns the value trimmed, unquoted and cut to less than that size. A fixture file covers the
 * rules for names and values; files written to temporary folders cover encodings, line ends, cuts,
 * sizes and long paths. A file that cannot be read whole leads to the default, not to an error.
 */
#include "localisation/profile_reader.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include "temp_folder.h"

namespace morvane {
namespace {

// Differs from the values in the files, so a result equal to it shows that nothing was found.
constexpr std::string_view kDefault = "<default>";
// Leaves 299 bytes for a text.
constexpr std::size_t kTextBufferSize = 300;

struct LookupCase {
    // Describes the case when the parameter is printed; it takes no part in the lookup.
    const char* rule;
    const char* section;
    const char* key;
    std::string expected;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type; without it the struct would be printed as raw bytes.
void PrintTo(const LookupCase& lookup, std::ostream* out) {
    *out << lookup.rule;
}

class ReaderRules : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ReaderRules, FindsWhatTheRuleSays) {
    const LookupCase& lookup = GetParam();
    EXPECT_EQ(ReadProfileString(MORVANE_FIXTURE_DIR "rules.ini", lookup.section, lookup.key,
                                kDefault, kTextBufferSize),
              lookup.expected);
}

// No name generator is given, so the cases are numbered; their rules are sentences and could not
// serve as test names.
INSTANTIATE_TEST_SUITE_P(
    RulesFile, ReaderRules,
    ::testing::Values(
        LookupCase{"blanks around key and value are trimmed", "Colours", "Sky", "blue"},
        LookupCase{"names match ignoring case", "colours", "SKY", "blue"},
        LookupCase{"spaces around requested names are ignored", "  Colours ", " sky  ", "blue"},
        LookupCase{"tabs and vertical tabs are trimmed", "Colours", "vertical", "tabs"},
        LookupCase{"the first key of a name wins", "Colours", "sea", "green"},
        LookupCase{"an empty value is found, not the default", "Colours", "Grass", ""},
        LookupCase{"a semicolon line is a comment", "Colours", ";hidden", std::string(kDefault)},
        LookupCase{"a hash is ordinary text", "Colours", "#hash", "kept"},
        LookupCase{"a line without = defines nothing", "Colours", "no equals sign",
                   std::string(kDefault)},
        LookupCase{"the value runs past further = signs", "Colours", "Path", "a=b"},
        LookupCase{"no comments after a value", "Colours", "note", "text ; not a comment"},
        LookupCase{"dots are kept", "Colours", "dotted", "has.dots.inside"},
        LookupCase{"lines before any section belong to none", "", "orphan", std::string(kDefault)},
        LookupCase{"a section name is trimmed", "Spaced Name", "key", "spaced section"},
        LookupCase{"a header without ] runs to the line end", "Unclosed", "key", "unclosed header"},
        LookupCase{"text after ] is ignored", "Trailing", "key", "after header text"},
        LookupCase{"an empty section name is a name", "", "key", "empty section name"},
        LookupCase{"a later section of the same name is never searched", "Colours", "late",
                   std::string(kDefault)},
        LookupCase{"a missing section gives the default", "Absent", "key", std::string(kDefault)},
        LookupCase{"a missing key gives the default", "Colours", "absent", std::string(kDefault)},
        LookupCase{"double quotes are removed", "Quotes", "double", "quoted"},
        LookupCase{"single quotes are removed", "Quotes", "single", "quoted"},
        LookupCase{"different quotes stay", "Quotes", "mixed", "\"mixed'"},
        LookupCase{"a lone quote stays", "Quotes", "lone", "\""},
        LookupCase{"a pair of quotes gives an empty value", "Quotes", "pair", ""},
        LookupCase{"inner quotes stay", "Quotes", "inner", "a \"b\" c"},
        LookupCase{"quotes protect inner spaces", "Quotes", "padded", " inside "}));

// The same small file in the forms editors save it in; it has no final newline.
struct FileForm {
    // Becomes part of the test's name, so it has to be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::string bytes;
};

void PrintTo(const FileForm& form, std::ostream* out) {
    *out << form.name;
}

// U+1D11E is outside the 16-bit range and becomes the pair D834 DD1E here, so the reader has to
// join two units into one character.
const std::u16string kFormText = u"[String]\r\nfirst=\u00C9t\u00E9 \U0001D11E\r\nlast=fin";

std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
    // The byte order mark U+FEFF comes first: FE FF with the high byte leading, FF FE with the low
    // byte leading.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // U+00C9 becomes 00 C9 in big-endian order and C9 00 in little-endian order, whatever the
        // machine's own order.
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string result;
    for (std::size_t start = 0;;) {
        const auto at = text.find("\r\n", start);
        // For the last piece the position is npos; the count is then larger than what is left, and
        // substr stops at the end of the text.
        result += text.substr(start, at - start);
        if (at == std::string_view::npos) {
            return result;
        }
        result += lineEnd;
        start = at + 2;
    }
}

// The same text as kFormText, in UTF-8. Both must change together, since FileForms expects equal
// values from them.
const std::string kFormUtf8 = "[String]\r\nfirst=\xC3\x89t\xC3\xA9 \xF0\x9D\x84\x9E\r\nlast=fin";

class FileForms : public ::testing::TestWithParam<FileForm> {};

TEST_P(FileForms, ReadTheSameValues) {
    testing::TempFolder folder;
    const std::string path = folder.Write("form.lang", GetParam().bytes);
    EXPECT_EQ(ReadProfileString(path, "String", "first", kDefault, kTextBufferSize),
              "\xC3\x89t\xC3\xA9 \xF0\x9D\x84\x9E");
    // The last line has no line end, so the end of the file has to complete it.
    EXPECT_EQ(ReadProfileString(path, "String", "last", kDefault, kTextBufferSize), "fin");
}

INSTANTIATE_TEST_SUITE_P(
    LineEndsAndEncodings, FileForms,
    ::testing::Values(FileForm{"CrLf", kFormUtf8}, FileForm{"Lf", WithLineEnds(kFormUtf8, "\n")},
                      FileForm{"Cr", WithLineEnds(kFormUtf8, "\r")},
                      FileForm{"Utf8Bom", "\xEF\xBB\xBF" + kFormUtf8},
                      FileForm{"Utf16LittleEndian", Utf16Bytes(kFormText, false)},
                      FileForm{"Utf16BigEndian", Utf16Bytes(kFormText, true)}),
    [](const auto& info) { return std::string(info.param.name); });

// E9 would begin a three-byte UTF-8 character, but 65 is no continuation byte, so the text is not
// UTF-8. The reader passes the bytes on as they are; ToDisplayText does the conversion.
TEST(ReaderBytes, Windows1252TextComesBackUnchanged) {
    testing::TempFolder folder;
    const std::string path = folder.Write("old.lang", "[String]\r\nTitle=Ann\xE9\x65 \x80\r\n");
    EXPECT_EQ(ReadProfileString(path, "String", "Title", "", kTextBufferSize), "Ann\xE9\x65 \x80");
}

struct CutCase {
    const char* name;
    std::string value;
    // The result holds at most one byte less; sizes 0 and 1 both give an empty text.
    std::size_t bufferSize;
    std::string expected;
};

void PrintTo(const CutCase& cut, std::ostream* out) {
    *out << cut.name;
}

class ReaderCuts : public ::testing::TestWithParam<CutCase> {};

TEST_P(ReaderCuts, KeepAtMostBufferSizeLessOneBytes) {
    const CutCase& cut = GetParam();
    testing::TempFolder folder;
    const std::string path = folder.Write("long.lang", "[String]\nkey=" + cut.value + "\n");
    EXPECT_EQ(ReadProfileString(path, "String", "key", "", cut.bufferSize), cut.expected);
}

const std::string kA299(299, 'a');
// 298 bytes plus the two of é make 300, one more than fits. Cutting at 299 would leave a lone C3,
// so the whole character goes and 298 bytes remain.
const std::string kA298(298, 'a');
const std::string kA63(63, 'a');

// A cut moves back only when it would split a valid character. Four bytes after 62 letters end at
// 66, past the limit of 63, so 62 remain. A stray 80 after a complete é belongs to no character
// and falls away without taking the é along. ED A0 80 would encode a surrogate, which UTF-8
// forbids, so it is cut between its bytes like Windows-1252 text, leaving ED.
INSTANTIATE_TEST_SUITE_P(
    Truncation, ReaderCuts,
    ::testing::Values(
        CutCase{"TextAt299", kA299 + "bcd", 300, kA299},
        CutCase{"SettingAt63", kA63 + "b", 64, kA63}, CutCase{"ExactFit", kA299, 300, kA299},
        CutCase{"TwoByteCharacterNotSplit", kA298 + "\xC3\xA9", 300, kA298},
        CutCase{"ThreeByteCharacterNotSplit", std::string(297, 'a') + "\xE2\x82\xAC", 300,
                std::string(297, 'a')},
        CutCase{"FourByteCharacterNotSplit", std::string(62, 'a') + "\xF0\x9F\x98\x80", 64,
                std::string(62, 'a')},
        CutCase{"CharacterEndingAtTheCutKept", std::string(297, 'a') + "\xC3\xA9z", 300,
                std::string(297, 'a') + "\xC3\xA9"},
        CutCase{"StrayContinuationAfterTheCharacterAtTheCut",
                std::string(297, 'a') + "\xC3\xA9\x80", 300, std::string(297, 'a') + "\xC3\xA9"},
        CutCase{"SettingStrayContinuationAfterTheCharacterAtTheCut",
                std::string(61, 'a') + "\xC3\xA9\x80", 64, std::string(61, 'a') + "\xC3\xA9"},
        CutCase{"Windows1252BytesCutAnywhere", kA298 + "\xE9\xB0z", 300, kA298 + "\xE9"},
        CutCase{"EncodedSurrogateIsNoCharacter", kA298 + "\xED\xA0\x80", 300, kA298 + "\xED"},
        CutCase{"QuotesRemovedBeforeTheCut", "\"" + kA299 + "\"", 300, kA299},
        CutCase{"BufferOfOneByte", "abc", 1, ""}, CutCase{"NoBuffer", "abc", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct DefaultCase {
    const char* what;
    const char* defaultValue;
    std::size_t bufferSize;
    const char* expected;
};

// Cutting alone would leave "abc " from "abc   " with a buffer of 5; the remaining space has to go
// too. Leading spaces stay, unlike those around a value in a file.
TEST(ReaderDefault, LosesItsTrailingSpacesThenIsCut) {
    const DefaultCase cases[] = {
        {"trailing spaces", "default  ", 300, "default"},
        {"inner and trailing spaces", "one two  ", 300, "one two"},
        {"leading spaces stay", "  lead", 300, "  lead"},
        {"spaces only", "   ", 300, ""},
        {"cut", "abcdef", 4, "abc"},
        {"spaces removed before the cut", "abc   ", 5, "abc"},
        {"cut keeps whole characters", "ab\xC3\xA9", 4, "ab"},
    };
    for (const DefaultCase& c : cases) {
        // Two ways lead to the default: the file does not exist, or it exists and lacks the key.
        // Both have to treat the default alike.
        EXPECT_EQ(ReadProfileString(MORVANE_FIXTURE_DIR "absent.ini", "String", "key",
                                    c.defaultValue, c.bufferSize),
                  c.expected)
            << c.what;
        EXPECT_EQ(ReadProfileString(MORVANE_FIXTURE_DIR "rules.ini", "Colours", "absent",
                                    c.defaultValue, c.bufferSize),
                  c.expected)
            << c.what << ", key missing from a real file";
    }
}

std::string RandomBytes(std::size_t size, unsigned seed) {
    // The seed is fixed, so each run writes the same bytes.
    std::mt19937 generator(seed);
    // The distribution is over int, as the standard does not allow char here; the values are
    // narrowed below.
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(byte(generator));
    }
    return bytes;
}

TEST(ReaderBadFiles, GiveTheDefault) {
    testing::TempFolder folder;
    const std::string fifo = folder.Path() + "pipe.lang";
    // Opening a pipe for reading normally waits for a writer, so a reader that did so would hang
    // the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* what;
        std::string path;
    } badFiles[] = {
        {"missing file", folder.Path() + "missing.lang"},
        {"folder", folder.Path()},
        {"pipe that nobody writes", fifo},
        {"empty file", folder.Write("empty.lang", "")},
        {"random bytes", folder.Write("random.lang", RandomBytes(1 << 16, 7))},
        {"random UTF-16", folder.Write("random16.lang", "\xFF\xFE" + RandomBytes(1 << 16, 11))},
    };
    for (const auto& bad : badFiles) {
        EXPECT_EQ(ReadProfileString(bad.path, "String", "key", kDefault, kTextBufferSize), kDefault)
            << bad.what;
    }
}

TEST(ReaderUtf16, BrokenUnitsAreReplacedOrDropped) {
    testing::TempFolder folder;
    // The surrogates are added as numbers, since a literal cannot name them. D800 is followed by b
    // and DC00 by a line end, so neither finds its partner.
    const std::u16string text =
        std::u16string(u"[String]\nkey=a") + char16_t(0xD800) + u"b" + char16_t(0xDC00) + u"\n";
    // A lone surrogate becomes U+FFFD; a final odd byte is no unit at all.
    const std::string path = folder.Write("broken.lang", Utf16Bytes(text, false) + "\xD8");
    // The literal is split because b is a hex digit and would be taken into the escape \xBD.
    EXPECT_EQ(ReadProfileString(path, "String", "key", "", kTextBufferSize),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

// Files large enough to be read in many pieces, with lines and characters across the joins.
std::string NumberedEntries(int count) {
    std::string text = "[String]\n";
    for (int i = 0; i < count; ++i) {
        // Numbers of different lengths make lines of different lengths, so the joins can fall at
        // different places in a line. 4000 entries come to about 98 KB.
        text += "key" + std::to_string(i) + "=value " + std::to_string(i) + " \xF0\x9D\x84\x9E\r\n";
    }
    return text;
}

std::u16string Utf16FromAscii(std::string_view text) {
    // Widens char by char, which is right for ASCII alone; the caller therefore adds U+1D11E as a
    // UTF-16 literal.
    return std::u16string(text.begin(), text.end());
}

TEST(ReaderLargeFiles, FindEveryEntryInFilesReadPieceByPiece) {
    constexpr int kEntries = 4000;
    const std::string plain = NumberedEntries(kEntries);
    std::u16string wide = Utf16FromAscii("[String]\n");
    for (int i = 0; i < kEntries; ++i) {
        wide += Utf16FromAscii("key" + std::to_string(i) + "=value " + std::to_string(i) + " ") +
                u"\U0001D11E\r\n";
    }
    testing::TempFolder folder;
    const std::string paths[] = {folder.Write("plain.lang", plain),
                                 folder.Write("little.lang", Utf16Bytes(wide, false)),
                                 folder.Write("big.lang", Utf16Bytes(wide, true))};
    for (const std::string& path : paths) {
        // Each lookup reads the file anew, so a sample is taken: 109 of the 4000 keys, from key0
        // to key3996.
        for (int i = 0; i < kEntries; i += 37) {
            EXPECT_EQ(ReadProfileString(path, "String", "key" + std::to_string(i), kDefault,
                                        kTextBufferSize),
                      "value " + std::to_string(i) + " \xF0\x9D\x84\x9E")
                << path << " key" << i;
        }
        // An absent key can be denied only after the last line, so this goes through the whole
        // file.
        EXPECT_EQ(ReadProfileString(path, "String", "absent", kDefault, kTextBufferSize), kDefault)
            << path;
    }
}

// A file of the given size whose last line holds the entry.
std::string FileEndingInEntry(std::size_t size) {
    const std::string entry = "\n[String]\nkey=found at the end";
    // The size must exceed the entry's 30 bytes: the subtraction is unsigned, and the next line
    // needs at least one character.
    std::string text(size - entry.size(), 'x');
    // Turns the padding into a single comment line, which adds size without defining anything.
    text.front() = ';';
    return text + entry;
}

TEST(ReaderLargeFiles, AFileUpToTheBoundIsReadWhole) {
    testing::TempFolder folder;
    EXPECT_EQ(ReadProfileString(folder.Write("full.lang", FileEndingInEntry(kMaxProfileFileSize)),
                                "String", "key", kDefault, kTextBufferSize),
              "found at the end");
    // One more byte of padding is the whole difference; the entry still stands at the end, yet the
    // default is returned.
    EXPECT_EQ(
        ReadProfileString(folder.Write("over.lang", FileEndingInEntry(kMaxProfileFileSize + 1)),
                          "String", "key", kDefault, kTextBufferSize),
        kDefault);
}

// In the first file the entry stands right at the start, so a reader that stopped at the bound
// would still find it. The default shows that no part of a file over the bound counts.
TEST(ReaderLargeFiles, ATooLargeFileReadsLikeAnUnreadableOne) {
    testing::TempFolder folder;
    const std::string entry = "[String]\nkey=value\n";
    const struct {
        const char* what;
        std::string path;
    } largeFiles[] = {
        {"one long line after the entry",
         folder.Write("line.lang", entry + std::string(2 * kMaxProfileFileSize, ';'))},
        {"many empty sections before it", folder.Write("sections.lang",
                                                       [&entry] {
                                                           std::string text;
                                                           // Three bytes a time make three times the bound, in
                                                           // many short lines instead of one long one.
                                                           for (std::size_t i = 0;
                                                                i < kMaxProfileFileSize; ++i) {
                                                               text += "[]\n";
                                                           }
                                                           return text + entry;
                                                       }())},
    };
    for (const auto& large : largeFiles) {
        EXPECT_EQ(ReadProfileString(large.path, "String", "key", kDefault, kTextBufferSize),
                  kDefault)
            << large.what;
    }
}

TEST(ReaderLargeFiles, AHugeSparseFileIsNotRead) {
    testing::TempFolder folder;
    const std::string path = folder.Write("Config.ini", "[themes]\nSolution=French\n");
    // Here truncate lengthens the file: the rest becomes a hole that takes almost no disk space
    // and reads as zeros. off_t{6} keeps the shift out of int, which 6 GiB would overflow.
    ASSERT_EQ(::truncate(path.c_str(), off_t{6} << 30), 0);
    EXPECT_EQ(ReadProfileString(path, "themes", "Solution", kDefault, 64), kDefault);
}

// The address sanitizer ends the process where the program would throw, so it cannot take part.
#if !defined(__SANITIZE_ADDRESS__)
// The address space the process holds now, in bytes.
rlim_t AddressSpaceInUse() {
    // The first number in statm is the total size in pages, hence the product with the page size.
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Reads path with too little memory left to hold the file's long line, then removes the folder,
// as the process ends without running destructors.
bool ReadsTheDefaultWhenMemoryRunsOut(const testing::TempFolder& folder, const std::string& path) {
    // Large blocks then come from new mappings, which the limit refuses.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    // The limit is set relative to current use, so 256 KiB remain whatever the process has mapped
    // already.
    const rlimit limit{AddressSpaceInUse() + 256 * 1024, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    // An exception that escaped the reader would fail the test, so the reader has to turn the
    // failed allocation into the default itself.
    const bool isDefault =
        ReadProfileString(path, "String", "key", kDefault, kTextBufferSize) == kDefault;
    // The file goes first, as rmdir removes empty folders only.
    unlink(path.c_str());
    rmdir(folder.Path().c_str());
    return isDefault;
}

TEST(ReaderLargeFiles, RunningOutOfMemoryWhileReadingGivesTheDefault) {
    // A fresh process, whose memory holds no free space left by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In the threadsafe style the child runs this body again from the start, so the folder and the
    // file are made there as well.
    testing::TempFolder folder;
    const std::string path = folder.Write("long line.lang", FileEndingInEntry(kMaxProfileFileSize));
    // The exit code carries the child's result back: 0 means that the default was returned.
    EXPECT_EXIT(_exit(ReadsTheDefaultWhenMemoryRunsOut(folder, path) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}
#endif

TEST(ReaderLongPaths, ReadFilesPastThePathLimit) {
    testing::TempFolder base;
    testing::DeepFolder folder(base);
    const std::string path = folder.Write("deep.lang", "[String]\nkey=deep value\n");
    // The system refuses a path this long in a single call. Without this check a shorter path
    // would pass and prove nothing.
    ASSERT_GT(path.size(), std::size_t{PATH_MAX});
    EXPECT_EQ(ReadProfileString(path, "String", "key", kDefault, kTextBufferSize), "deep value");
    EXPECT_EQ(ReadProfileString(path + ".missing", "String", "key", kDefault, kTextBufferSize),
              kDefault);
}

TEST(ReaderFreshness, EveryCallReadsTheFileAnew) {
    testing::TempFolder folder;
    const std::string path = folder.Write("live.lang", "[String]\nkey=before\n");
    // An ASSERT, as the second lookup proves nothing unless the first gave the old value.
    ASSERT_EQ(ReadProfileString(path, "String", "key", "", kTextBufferSize), "before");
    folder.Write("live.lang", "[String]\nkey=after\n");
    EXPECT_EQ(ReadProfileString(path, "String", "key", "", kTextBufferSize), "after");
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Many keys read in one pass give what each key's own lookup gives, duplicates, case, blanks,
// empty values, comments and missing keys included.
TEST(ReaderManyKeys, GiveWhatEachLookupGives) {
    // Sky, SKY and " sky  " name one entry, and each place in the list has to receive it. Grass is
    // found with an empty value and must not get its default.
    const std::vector<std::string_view> keys = {
        "Sky",  "SKY",  " sky  ", "vertical", "sea", "Grass", ";hidden", "#hash", "no equals sign",
        "Path", "note", "dotted", "missing"};
    std::vector<std::string_view> defaults;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The two defaults alternate, so one given to the wrong neighbour would show. ;hidden, the
        // line without = and missing stand at indices 6, 8 and 12, so they give "even default"
        // without its trailing spaces.
        defaults.push_back(i % 2 == 0 ? "even default  " : "odd");
    }
    // Opened once for the whole list, while the single lookups below go by path for each key.
    const FileDescriptor file = OpenForReading(MORVANE_FIXTURE_DIR "rules.ini");
    const std::vector<std::string> texts =
        ReadProfileStrings(file, " colours", keys, defaults, kTextBufferSize);
    // An ASSERT, since the loop indexes the texts by the positions of the keys.
    ASSERT_EQ(texts.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(texts[i], ReadProfileString(MORVANE_FIXTURE_DIR "rules.ini", " colours", keys[i],
                                              defaults[i], kTextBufferSize))
            << keys[i];
    }
}

}  // namespace
}  // namespace morvane
