// Fuzzes the language setting and the text lookup with arbitrary files in the program's folder.
//
// Input: an entry count byte, then per entry
//   a name byte: below 224 it picks a likely name, else a length byte and arbitrary name follow;
//   a kind byte: 15 modulo 16 makes a folder, else odd a described file, even a raw one;
//   a content length (2 bytes) and that many bytes of file description or raw content.
// Then a byte picking two likely keys, and the rest as extra keys (a length byte and its bytes).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/byte_cursor.h"
#include "fuzz/invariants.h"
#include "fuzz/profile_file_builder.h"
#include "fuzz/profile_model.h"
#include "fuzz/scratch_folder.h"
#include "localisation/multi_language.h"
#include "localisation/profile_reader.h"

namespace {

using namespace morvane::fuzz;

constexpr std::size_t kSolutionBufferSize = 64;
constexpr std::size_t kTextBufferSize = 300;

constexpr std::array<const char*, 13> kFileNames = {
    "Config.ini",   "config.ini",   "CONFIG.INI",  "English.lang", "english.lang",
    "ENGLISH.LANG", "French.lang",  "french.lang", "FRENCH.lang",  "Config.ini ",
    ".lang",        "them es.lang", "English"};

// Keys the program looks up, and keys with no dot, two dots or a final dot.
constexpr std::array<const char*, 16> kLikelyKeys = {"Velnor.Title",      "Velnor.VideoFormat",
                                                     "Velnor.Video",      "Velnor.Resolution",
                                                     "Velnor.FPS",        "Velnor.Quality",
                                                     "Velnore.Space1",    "Velnore.Space2",
                                                     "Velnore.Calculate", "Velnor.Worst",
                                                     "Velnor.Excellent",  "------------",
                                                     "Solution",          "k",
                                                     "two.dots.key",      "ends with dot."};

struct Entry {
    std::string name;
    bool folder = false;
    std::string bytes;
    std::optional<std::string> text;  // what the rules see, when the model can say
};

// A name the file system accepts: no "/" or NUL, not empty, "." or "..".
std::string UsableName(std::string name) {
    for (char& c : name) {
        if (c == '/' || c == '\0') {
            c = '_';
        }
    }
    return name.empty() || name == "." || name == ".." ? "_" + name : name;
}

Entry ReadEntry(ByteCursor& input) {
    Entry entry;
    const std::uint8_t nameChoice = input.Byte();
    entry.name = nameChoice < 224 ? kFileNames[nameChoice % kFileNames.size()]
                                  : UsableName(input.Bytes(input.Byte() % 64));
    const std::uint8_t kind = input.Byte();
    ByteCursor content = input.Part(input.Word() % 4096);
    if (kind % 16 == 15) {
        entry.folder = true;
    } else if (kind & 1) {
        ProfileFile file = BuildProfileFile(content);
        entry.bytes = std::move(file.bytes);
        entry.text = std::move(file.text);
    } else {
        entry.bytes = content.Rest();
        entry.text = TextOfBytes(entry.bytes);
    }
    return entry;
}

bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 'a' - 'A') : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The entry a file name finds: the exact name, else the one regular file whose name differs
// only in ASCII case.
const Entry* Resolve(const std::vector<Entry>& entries, const std::string& name) {
    for (const Entry& entry : entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    const Entry* match = nullptr;
    for (const Entry& entry : entries) {
        if (!entry.folder && EqualsIgnoringAsciiCase(entry.name, name)) {
            if (match != nullptr) {
                return nullptr;  // two candidates: none is chosen
            }
            match = &entry;
        }
    }
    return match;
}

// The whole value a lookup in entry gives with an empty default: from the model when it can say,
// else from the reader itself with a buffer too large to cut.
std::string WholeValue(const Entry* entry, const std::string& path, const std::string& section,
                       const std::string& key) {
    if (entry == nullptr || entry->folder) {
        return "";
    }
    if (entry->text) {
        return ModelProfileString(*entry->text, section, key, "");
    }
    return morvane::ReadProfileString(path, section, key, "", 2 * entry->bytes.size() + 2);
}

std::string Fallback(const std::string& key) {
    const std::size_t dot = key.find('.');
    return dot == std::string::npos ? key : key.substr(dot + 1);
}

std::vector<Entry> ReadEntries(ByteCursor& input) {
    std::vector<Entry> entries;
    for (std::uint8_t count = input.Byte() % 5; count > 0; --count) {
        Entry entry = ReadEntry(input);
        const bool taken = std::ranges::any_of(
            entries, [&entry](const Entry& earlier) { return earlier.name == entry.name; });
        if (!taken) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::vector<std::string> ReadKeys(ByteCursor& input) {
    const std::uint8_t picks = input.Byte();
    std::vector<std::string> keys = {kLikelyKeys[picks % 16], kLikelyKeys[picks / 16]};
    while (!input.Empty() && keys.size() < 5) {
        keys.push_back(input.ShortString());
    }
    return keys;
}

void WriteEntries(const ScratchFolder& folder, const std::vector<Entry>& entries) {
    folder.Clear();
    for (const Entry& entry : entries) {
        if (entry.folder) {
            folder.MakeFolder(entry.name);
        } else {
            folder.Write(entry.name, entry.bytes);
        }
    }
}

// Checks the language file path the setting gave and returns the language name in it.
std::string CheckedSolution(const std::string& exeDirectory, const std::vector<Entry>& entries) {
    const std::string& path = morvane::CMultiLanguage::LanguageFilePath();
    if (!path.starts_with(exeDirectory) || !path.ends_with(".lang") ||
        path.size() < exeDirectory.size() + 5) {
        Fail("the language file path", Shown(path));
    }
    const std::string solution =
        path.substr(exeDirectory.size(), path.size() - exeDirectory.size() - 5);
    const Entry* config = Resolve(entries, "Config.ini");
    const std::string configPath = exeDirectory + (config ? config->name : "");
    const std::string full = WholeValue(config, configPath, "themes", "Solution");
    // A value whose kept part is a path counts as none.
    const bool isPath =
        full.substr(0, kSolutionBufferSize - 1).find_first_of(std::string_view("/\\\0", 3)) !=
        std::string::npos;
    if (!isPath) {
        CheckCutOrFallback(solution, full, kSolutionBufferSize, "English",
                           "the language named in Config.ini");
    } else if (solution != "English") {
        Fail("the language named by a path in Config.ini", Shown(solution));
    }
    CheckNoLineBreak(solution, "the language named in Config.ini");
    return solution;
}

void CheckTexts(const std::string& exeDirectory, const std::vector<Entry>& entries,
                const std::string& solution, const std::vector<std::string>& keys) {
    const Entry* language = Resolve(entries, solution + ".lang");
    const std::string languagePath = exeDirectory + (language ? language->name : "");
    for (const std::string& key : keys) {
        const std::string text = morvane::CMultiLanguage::TranslateText(key);
        const std::string what = "the text of key " + Shown(key);
        CheckCutOrFallback(text, WholeValue(language, languagePath, "String", key), kTextBufferSize,
                           Fallback(key), what);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    ByteCursor input(data, size);
    const std::vector<Entry> entries = ReadEntries(input);
    const std::vector<std::string> keys = ReadKeys(input);
    WriteEntries(folder, entries);

    morvane::CMultiLanguage::LoadLanguageSetting(folder.Path());
    const std::string solution = CheckedSolution(folder.Path(), entries);
    CheckTexts(folder.Path(), entries, solution, keys);
    return 0;
}
