// Fuzzes the settings reader with arbitrary file bytes, names, defaults and buffer sizes.
//
// Input: a mode byte, then
//   even mode (raw):        buffer size (2 bytes), section, key, default (each a length byte and
//                           its bytes), then the file's bytes;
//   odd mode (described):   buffer size (2 bytes), section, key and default choices (a byte
//                           each), then a file description for BuildProfileFile.
// Mode bit 1 leaves the file out, so the lookup meets a missing file.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fuzz/byte_cursor.h"
#include "fuzz/invariants.h"
#include "fuzz/profile_file_builder.h"
#include "fuzz/profile_model.h"
#include "fuzz/scratch_folder.h"
#include "localisation/profile_reader.h"

namespace {

using namespace morvane::fuzz;

struct Lookup {
    std::string section;
    std::string key;
    std::string defaultValue;
    std::size_t bufferSize = 1;
    bool fileExists = true;
    std::string bytes;                // the file on disk
    std::optional<std::string> text;  // what the rules see in it, when the model can say
};

Lookup ReadLookup(ByteCursor& input) {
    const std::uint8_t mode = input.Byte();
    Lookup lookup;
    lookup.bufferSize = 1 + input.Word() % 400;
    if (mode & 1) {
        lookup.section = PickSection(input.Byte());
        lookup.key = PickKey(input.Byte());
        lookup.defaultValue = PickDefault(input.Byte());
        ProfileFile file = BuildProfileFile(input);
        lookup.bytes = std::move(file.bytes);
        lookup.text = std::move(file.text);
    } else {
        lookup.section = input.ShortString();
        lookup.key = input.ShortString();
        lookup.defaultValue = input.ShortString();
        lookup.bytes = input.Rest();
        lookup.text = TextOfBytes(lookup.bytes);
    }
    if (mode & 2) {
        lookup.fileExists = false;
        lookup.bytes.clear();
        lookup.text = "";
    }
    return lookup;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    ByteCursor input(data, size);
    const Lookup lookup = ReadLookup(input);
    const std::string name = "settings.ini";
    const std::string path = folder.Path() + name;
    if (lookup.fileExists) {
        folder.Write(name, lookup.bytes);
    } else {
        folder.Remove(name);
    }

    const auto read = [&](std::size_t bufferSize) {
        return morvane::ReadProfileString(path, lookup.section, lookup.key, lookup.defaultValue,
                                          bufferSize);
    };
    // Large enough for anything the file or the default can give, UTF-16 widening included.
    const std::string whole = read(2 * lookup.bytes.size() + lookup.defaultValue.size() + 2);
    const std::string result = read(lookup.bufferSize);

    CheckCut(result, whole, lookup.bufferSize, "the value cut to the buffer");
    if (lookup.defaultValue.find_first_of("\r\n") == std::string::npos) {
        CheckNoLineBreak(whole, "the whole value");
    }
    if (lookup.text) {
        CheckEqual(
            whole,
            ModelProfileString(*lookup.text, lookup.section, lookup.key, lookup.defaultValue),
            "the whole value against the reading rules");
    }
    return 0;
}
