/*
 * Reads a site from its JSON document and writes it back, both driven by the SiteKeys table, which
 * pairs each top-level key with a reading member, a test for leaving it out and a writer.
 * ParseSiteDocument sends the text through a SiteReader once. Values are checked where they stand,
 * while rules that tie groups to recorders or to each other wait for the closing brace, because
 * keys may come in any order. A refused value becomes a failure at its offset, to which
 * ParseSiteDocument adds the source's name. SiteDocumentText walks the same table from top to
 * bottom.
 */
#include "planning/site_document.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "core/catalogues.h"
#include "planning/camera_group_parser.h"
#include "planning/disk_size.h"
#include "planning/field_values.h"
#include "planning/group_editing.h"
#include "planning/group_streams.h"
#include "planning/json_reader.h"
#include "planning/name_hash.h"
#include "planning/plan_formats.h"
#include "planning/recorder_fields.h"
#include "planning/report_field.h"
#include "planning/site_limits.h"
#include "text/ascii.h"
#include "text/json_writer.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

constexpr std::string_view kSiteExample = "{\"morvane_site\": 1, \"groups\": [...]}";

// Declared ahead because the table's rows hold pointers to its members; SiteKeys itself is defined
// below the class, where those members are known.
class SiteReader;

// The document's own keys, in the order it writes them: each read by a member of the reader, and
// written after its key unless the site leaves it out.
struct SiteKeyDefinition {
    std::string_view key;
    // Reads the value that stands at the reader; path names it in messages.
    void (SiteReader::*read)(const std::string& path);
    // Asked when writing only. A left out key is one whose absence reads back as the same value,
    // such as a headroom of 0.
    bool (*leftOut)(const Site& site);
    // Appends the value alone, without key or comma. It runs after leftOut has said no, and some
    // writers rely on that by dereferencing an optional that leftOut has tested.
    void (*write)(const Site& site, std::string& text);
};
// Sizes the table, the list of names and the reader's flags. It has to equal the number of rows:
// with fewer rows the rest would be filled with empty keys and null pointers, which
// SiteDocumentText would then call.
inline constexpr std::size_t kSiteKeyCount = 13;
const std::array<SiteKeyDefinition, kSiteKeyCount>& SiteKeys();
// The keys alone, as the reader names them in messages.
const std::array<std::string_view, kSiteKeyCount>& SiteKeyNames();
// An index into SiteKeys, so morvane_site has to stay the first row: Read looks at this flag to
// tell whether the version was given.
constexpr std::size_t kVersionKey = 0;  // the key every document gives

constexpr std::string_view kDecimalUnits = "decimal";
constexpr std::string_view kBinaryUnits = "binary";

// Case is ignored on reading, so "Binary" is taken too; the writer puts the lower-case word back.
UnitBase ParseUnits(std::string_view field, std::string_view text) {
    if (EqualsIgnoringCase(text, kDecimalUnits)) {
        return UnitBase::Decimal;
    }
    if (!EqualsIgnoringCase(text, kBinaryUnits)) {
        RefuseValue(field, text,
                    "expected \"decimal\" (1 kB = 1000 bytes) or \"binary\" (1 KB = 1024 bytes)");
    }
    return UnitBase::Binary;
}

template <std::size_t N>
std::string KeyList(const std::array<std::string_view, N>& keys) {
    std::string list;
    for (std::string_view key : keys) {
        list += (list.empty() ? "" : ", ") + std::string(key);
    }
    return list;
}

// Case is ignored here as well. The position found stands for the key from then on: it picks a row
// of SiteKeys, or is cast to a RecorderField, so a list's order carries meaning.
template <std::size_t N>
std::optional<std::size_t> FindKey(const std::array<std::string_view, N>& keys,
                                   std::string_view key) {
    const auto found = std::find_if(keys.begin(), keys.end(), [key](std::string_view name) {
        return EqualsIgnoringCase(name, key);
    });
    if (found == keys.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - keys.begin());
}

std::string Indexed(std::string_view array, std::size_t index) {
    return std::string(array) + "[" + std::to_string(index) + "]";
}

std::string GroupPath(std::size_t index) {
    return Indexed("groups", index);
}

constexpr std::string_view kValueHint =
    "a value is a string such as \"1080P\", a number such as 25, or null to leave it out";

// A value as written and where it stands: a view of the document, or of the reader's buffer for
// a string with escapes.
struct PlacedValue {
    // For a string with escapes this lasts until the next value is decoded into the same buffer,
    // so it has to be copied before then or be read into a buffer of its own.
    std::string_view text;
    std::size_t offset = 0;
};

// Reads the document as it goes, checking each value where it stands. A path such as
// "groups[3].fps" is made only for a message.
class SiteReader {
public:
    explicit SiteReader(std::string_view text) : json_(text, "the site") {
        // A group states its cameras and its bit rate at the least: {"cameras":1,"bitrate":1},
        constexpr std::size_t kLeastGroupBytes = 26;
        // Room is set aside from the length of the text, so that a long list of groups is not
        // moved again and again while it grows.
        site_.groups.reserve(GroupsAtMost(text, kLeastGroupBytes));
    }

    // The reader gives its site away at the end, so one reader serves for one document.
    Site Read() {
        json_.SkipWhiteSpace();
        // Kept so that a missing version, noticed only at the end, can be reported at the opening
        // brace.
        const std::size_t start = json_.Offset();
        if (json_.Peek() != '{') {
            json_.Unexpected("a site document, a JSON object",
                             "a site is written " + std::string(kSiteExample));
        }
        std::array<bool, kSiteKeyCount> seen{};
        ReadObject("the site", KeyList(SiteKeyNames()), [&](const JsonKey& key) {
            // SiteKeyNames is filled from SiteKeys in the same order, so the index that Known
            // finds among the names also picks the row.
            const SiteKeyDefinition& member =
                SiteKeys()[Known(SiteKeyNames(), key, "the site", seen)];
            (this->*member.read)(std::string(member.key));
        });
        json_.SkipWhiteSpace();
        if (!json_.AtEnd()) {
            json_.Fail(json_.Offset(),
                       "unexpected text after the closing } of the site; a site document is one "
                       "JSON object");
        }
        // The version may stand anywhere among the keys, so its absence is certain only now. An
        // error in an earlier value is therefore reported before a missing version.
        if (!seen[kVersionKey]) {
            json_.Fail(start,
                       "not a site document: morvane_site, the format's version, is "
                       "missing; a site document is written " +
                           std::string(kSiteExample));
        }
        // Both checks need the whole document: the writer itself puts groups before recorders, so
        // a group's recorder is not yet known while the group is read. Recorder names come first,
        // and a site wrong in both ways is refused for those.
        CheckRecorderNames();
        CheckStreams();
        // A member is not moved by a plain return, so without std::move the whole site would be
        // copied.
        return std::move(site_);
    }

private:
    // The table is made by a free function, yet it takes the addresses of private members.
    friend const std::array<SiteKeyDefinition, kSiteKeyCount>& SiteKeys();

    // Every member of the object that starts here, given to onMember with its key's offset.
    template <typename OnMember>
    void ReadObject(const std::string& what, const std::string& keys, OnMember onMember) {
        // The sentence is passed as a function, so it is put together only when it is called for.
        json_.ReadObject(
            "key", [&] { return "the keys of " + what + " are " + keys; }, onMember);
    }

    // Each object of the array that starts here, given to onElement with its index.
    template <typename OnElement>
    void ReadArray(const std::string& path, const std::string& element, OnElement onElement) {
        if (json_.Peek() != '[') {
            json_.Unexpected("an array of " + element + "s for " + path);
        }
        json_.Skip();
        // An empty array ends here without a call to onElement. The loop below can therefore take
        // a ']' in place of an element as a comma too many.
        json_.SkipWhiteSpace();
        if (json_.Peek() == ']') {
            json_.Skip();
            return;
        }
        // Each round starts just after the '[' or a comma. onElement has to read its object up to
        // and past the closing brace, since a comma or ']' is expected next.
        for (std::size_t index = 0;; ++index) {
            json_.SkipWhiteSpace();
            if (json_.Peek() != '{') {
                json_.Peek() == ']' ? json_.Unexpected("another " + element + " after the comma",
                                                       "the last one has no comma after it")
                                    : json_.Unexpected("a " + element + ", an object in { and }");
            }
            onElement(index);
            json_.SkipWhiteSpace();
            if (json_.Peek() == ']') {
                json_.Skip();
                return;
            }
            if (json_.Peek() != ',') {
                json_.Unexpected("',' or ']' after a " + element);
            }
            json_.Skip();
        }
    }

    // The index of a known key given once; anything else is refused with what to change.
    template <std::size_t N>
    std::size_t Known(const std::array<std::string_view, N>& keys, const JsonKey& key,
                      const std::string& where, std::array<bool, N>& seen) {
        const std::size_t at = key.offset;
        const std::optional<std::size_t> index = FindKey(keys, key.text);
        if (!index) {
            json_.Fail(at, "unknown key " + QuotedArgument(key.text) + " in " + where +
                               "; remove it or correct its name: the keys are " + KeyList(keys));
        }
        // Keys that differ only in case are the same key, so "Name" after "name" is refused as
        // given twice.
        if (seen[*index]) {
            json_.Fail(
                at, where + " gives " + std::string(keys[*index]) + " twice; give each key once");
        }
        // Set before the value is read, so a key given as null still counts as given: a second one
        // is refused, and a null morvane_site is dealt with by ReadVersion, not reported as
        // missing.
        seen[*index] = true;
        return *index;
    }

    // A string, number or boolean as written, a string with escapes decoded into escapes; none
    // for null or a blank string. subject names the value in messages; a name, which nameField
    // names, is refused at a character that could steer a terminal.
    std::optional<PlacedValue> ReadValue(std::string& escapes, std::string_view subject,
                                         std::string_view nameField = {}) {
        const JsonScalar scalar = json_.ReadScalar(escapes, subject, kValueHint, nameField);
        // Callers take an empty result as an absent value and keep the default, except where they
        // refuse it themselves, as ReadVersion and ReadDiskSizes do.
        if (scalar.LeftOut()) {
            return std::nullopt;
        }
        return PlacedValue{scalar.text, scalar.offset};
    }

    // Lets parsers that know only a field and a text be used on a document: their ValueRefusal
    // says what is wrong, and the offset added here says where. Other exceptions pass through.
    // Fail must not return, since no value follows it.
    template <typename Parse>
    auto Parsed(const PlacedValue& value, std::string_view path, Parse parse) {
        try {
            return parse(path, value.text);
        } catch (const ValueRefusal& refusal) {
            json_.Fail(value.offset, refusal.what());
        }
    }

    void ReadName(const std::string& path) {
        if (const auto name = ReadValue(escapes_, path, path)) {
            Parsed(*name, path, [](std::string_view field, std::string_view text) {
                CheckNameLength(field, text);
                return 0;
            });
            // Stored only after the check, and copied out of escapes_ before the next value can
            // overwrite it.
            site_.name = name->text;
        }
    }

    void ReadRetentionDays(const std::string& path) {
        if (const auto days = ReadValue(escapes_, path)) {
            site_.retentionDays =
                Parsed(*days, path, [](std::string_view field, std::string_view text) {
                    return ParseWholeNumber(field, text, kRetentionDaysRange);
                });
        }
    }

    void ReadHeadroom(const std::string& path) {
        if (const auto headroom = ReadValue(escapes_, path)) {
            site_.headroomPercent = Parsed(*headroom, path, InRange(ParsePercent, kHeadroomRange));
        }
    }

    void ReadUnits(const std::string& path) {
        if (const auto units = ReadValue(escapes_, path)) {
            site_.units = Parsed(*units, path, ParseUnits);
        }
    }

    // A text of the report's, refused by check; a name, which the customer's, the installer's
    // and the currency are, is also held to the characters a name may have.
    void ReadReportText(const std::string& path, std::string& text,
                        void (*check)(std::string_view, std::string_view), bool name = true) {
        // An empty name field turns off the reader's check of characters. Notes need that, since
        // their line breaks would be refused in a name.
        if (const auto value = ReadValue(escapes_, path, name ? path : std::string_view())) {
            Parsed(*value, path, [check](std::string_view field, std::string_view given) {
                check(field, given);
                return 0;
            });
            text = value->text;
        }
    }

    void ReadCustomer(const std::string& path) {
        ReadReportText(path, site_.customer, CheckNameLength);
    }
    void ReadPreparedBy(const std::string& path) {
        ReadReportText(path, site_.preparedBy, CheckNameLength);
    }
    // Line breaks are kept: CheckNotes holds the rest to a name's characters.
    void ReadNotes(const std::string& path) {
        ReadReportText(path, site_.notes, CheckNotes, false);
    }
    void ReadCurrency(const std::string& path) {
        ReadReportText(path, site_.currency, CheckCurrency);
    }

    void ReadFailoverDays(const std::string& path) {
        if (const auto days = ReadValue(escapes_, path)) {
            site_.failoverDays = Parsed(*days, path, InRange(ParseWholeNumber, kFailoverDaysRange));
        }
    }

    // ["8TB", "16TB"]: each a size as a recorder's disk is written.
    void ReadDiskSizes(const std::string& path) {
        // Kept for the refusal of an empty list below, which should point at the '[' and not past
        // the end.
        const std::size_t start = json_.Offset();
        if (json_.Peek() != '[') {
            json_.Unexpected("an array of disk sizes for " + path, "such as [\"8TB\", \"16TB\"]");
        }
        json_.Skip();
        while (json_.NextToken() != ']') {
            // The sizes read so far serve as the index as well: a first size needs no comma before
            // it, and each later one does.
            if (!site_.diskSizes.empty()) {
                json_.Expect(',', "',' or ']' after a disk size");
                json_.NextToken();
            }
            const std::string sizePath = Indexed(path, site_.diskSizes.size());
            // Checked before the value is read, so the first size too many is refused where it
            // stands.
            if (site_.diskSizes.size() == kMaxDiskSizes) {
                json_.Fail(json_.Offset(),
                           path + " gives more than " + std::to_string(kMaxDiskSizes) + " sizes");
            }
            const auto size = ReadValue(escapes_, sizePath);
            // Elsewhere null or a blank string leaves a value out; in a list it would leave a
            // hole, so it is refused.
            if (!size) {
                json_.Unexpected("a disk size for " + sizePath, "such as \"8TB\"");
            }
            // Parsed only to be checked: the text is stored as written, and DiskSizesLine writes
            // the same text back.
            Parsed(*size, sizePath, ParseWrittenDiskSize);
            site_.diskSizes.emplace_back(size->text);
        }
        json_.Skip();
        // An empty list in the site already means the usual sizes, and the writer leaves it out.
        // Accepting [] would thus quietly offer the usual sizes to someone who asked for none.
        if (site_.diskSizes.empty()) {
            json_.Fail(start, path + " gives no size; give at least one, or leave " + path +
                                  " out for the usual sizes from 1TB to 24TB");
        }
    }

    void ReadGroups(const std::string& path) {
        ReadArray(path, "camera group", [this](std::size_t index) { ReadGroup(index); });
    }

    void ReadRecorders(const std::string& path) {
        ReadArray(path, "recorder", [this](std::size_t index) { ReadRecorder(index); });
    }

    void ReadVersion(const std::string& path) {
        const std::size_t at = json_.Offset();
        const std::optional<PlacedValue> version = ReadValue(escapes_, path);
        // A null or blank version becomes the word null, which matches no version and is refused
        // with the rest. A version given as a string is compared just as a number is.
        const std::string text = version ? std::string(version->text) : "null";
        const std::string current = std::to_string(kSiteFormatVersion);
        if (text == current) {
            return;
        }
        // Any whole number above this one, however many digits it has, is a later format.
        const bool whole = !text.empty() && text[0] != '0' &&
                           text.find_first_not_of("0123456789") == std::string::npos;
        // The digits are compared as text, so a number of any length cannot overflow: without
        // leading zeros the longer one is larger, and equal lengths compare digit by digit.
        // Against format 1, "2" and "10" are newer, while "0", "01" and "1.5" are simply not
        // accepted.
        const bool newer = whole && (text.size() > current.size() ||
                                     (text.size() == current.size() && text > current));
        json_.Fail(at, newer ? "this site is in format " + text +
                                   ", saved by a newer Morvane; this one reads format " + current +
                                   ": open it with a newer Morvane"
                             : "morvane_site: " + QuotedArgument(text) +
                                   " is not accepted; expected " + current +
                                   ", the version of the site format");
    }

    void ReadGroup(std::size_t index) {
        // The limit is checked before any of the group is read. The position is passed as a
        // function, so it need not be worked out for a group that fits.
        CheckRoomForGroupAt(site_.groups.size(),
                            [this] { return json_.PositionOf(json_.Offset()); });
        const std::size_t start = json_.Offset();
        GroupTexts texts;
        PerGroupField<std::size_t> offsets{};
        // Values are gathered first and parsed together by GroupOf once the object is closed,
        // since its keys may come in any order. Each offset is kept beside its text, so that a
        // refusal can still point at the value.
        const auto keep = [&](GroupField field, std::string_view text, std::size_t offset) {
            const std::size_t i = IndexOf(field);
            texts[i] = FieldText{text, fields_[i].column};
            offsets[i] = offset;
        };
        ReadGroupMembers(index, keep);
        CheckRequiredFields(texts, index, start);
        CameraGroup group = GroupOf(texts, offsets, index);
        // Unnamed groups are numbered from 1 for people, while paths in messages count from 0:
        // groups[0] becomes "group 1".
        if (!texts[IndexOf(GroupField::Name)]) {
            group.name = "group " + std::to_string(index + 1);
        }
        const std::size_t recorder = IndexOf(GroupField::Recorder);
        // One entry is added for each group, named recorder or not, so that CheckRecorderNames can
        // use the group's index here too.
        recorderOffsets_.push_back(texts[recorder] ? offsets[recorder] : start);
        if (const std::size_t streamOf = IndexOf(GroupField::StreamOf); texts[streamOf]) {
            streamOfOffsets_.emplace_back(index, offsets[streamOf]);
        }
        site_.groups.push_back(std::move(group));
    }

    // The members of the group whose '{' stands here, each value handed to keep(field, text,
    // offset) unless it is left out.
    template <typename Keep>
    void ReadGroupMembers(std::size_t index, Keep keep) {
        PerGroupField<bool> seen{};
        // Goes to json_ directly, because the ReadObject above takes a finished path and key list,
        // and making a path for each group of a large site would be wasted work.
        json_.ReadObject(
            "key", [&] { return "the keys of " + GroupPath(index) + " are " + groupKeyList_; },
            [&](const JsonKey& key) {
                const GroupField field = GroupKey(key, index, seen);
                const std::string_view column = fields_[IndexOf(field)].column;
                // Each field has its own buffer, because all the texts of a group are still in use
                // when the last of them has been read.
                const auto value = ReadValue(groupEscapes_[IndexOf(field)], column,
                                             IsNameField(field) ? column : std::string_view());
                // A null value is not kept, so CheckRequiredFields treats it just like a key that
                // was not written.
                if (value) {
                    keep(field, value->text, value->offset);
                }
            });
    }

    // The field a key of a group names, given once in the group.
    GroupField GroupKey(const JsonKey& key, std::size_t index, PerGroupField<bool>& seen) {
        const std::optional<GroupField> field = FindGroupField(key.text);
        if (!field) {
            json_.Fail(key.offset, "unknown key " + QuotedArgument(key.text) + " in " +
                                       GroupPath(index) +
                                       "; remove it or correct its name: the keys of a group are " +
                                       groupKeyList_);
        }
        // A reference into seen, so setting it below marks the field for the rest of this group.
        bool& given = seen[IndexOf(*field)];
        if (given) {
            json_.Fail(key.offset, GroupPath(index) + " gives " +
                                       std::string(DefinitionOf(*field).column) +
                                       " twice; give each key once");
        }
        given = true;
        return *field;
    }

    CameraGroup GroupOf(const GroupTexts& texts, const PerGroupField<std::size_t>& offsets,
                        std::size_t index) {
        try {
            return ParseCameraGroup(texts);
        } catch (const GroupValueRefusal& refusal) {
            // Refused by its column, placed by its path.
            const std::string field = GroupPath(index) + "." + refusal.Field();
            // The ValueRefusal is built for its wording alone and not thrown: it restates the
            // column's refusal under a path such as groups[3].fps, and Fail adds the place.
            json_.Fail(offsets[IndexOf(refusal.Group())],
                       ValueRefusal(field, refusal.Value(), refusal.Accepted()).what());
        }
    }

    // What changes a group's storage most is stated, not left to the lists' first entries.
    void CheckRequiredFields(const GroupTexts& texts, std::size_t index, std::size_t start) {
        using enum GroupField;
        // A group with its own bit rate needs only its cameras besides. So cameras with a bitrate
        // pass, while cameras and fps alone are refused for the resolution, the first one missing
        // in the order below.
        const bool ownRate = texts[IndexOf(Bitrate)].has_value();
        for (const GroupField field : {Cameras, Resolution, Quality, Fps}) {
            if (texts[IndexOf(field)] || (field != Cameras && ownRate)) {
                continue;
            }
            json_.Fail(start, GroupPath(index) + ": " + std::string(DefinitionOf(field).column) +
                                  " is missing; a group in a site gives its cameras, and its "
                                  "resolution, quality and fps unless it gives its own bitrate");
        }
    }

    void ReadRecorder(std::size_t index) {
        using enum RecorderField;
        const std::string path = Indexed("recorders", index);
        const std::size_t start = json_.Offset();
        if (index >= kMaxRecorders) {
            json_.Fail(start, "too many recorders: a site may have at most " +
                                  std::to_string(kMaxRecorders));
        }
        // Filled in the order of the document and used in the order of the definitions, so the
        // order of the keys does not affect which field is set first.
        std::array<std::optional<PlacedValue>, kRecorderFieldCount> values;
        std::array<bool, kRecorderFieldCount> seen{};
        ReadObject(path, KeyList(RecorderFieldKeys()), [&](const JsonKey& key) {
            const std::size_t i = Known(RecorderFieldKeys(), key, path, seen);
            // The index becomes the field by a cast, so RecorderFieldKeys has to list its keys in
            // the order of the RecorderField values.
            const auto field = static_cast<RecorderField>(i);
            const std::string fieldPath = FieldPath(path, field);
            values[i] = ReadValue(recorderEscapes_[i], fieldPath,
                                  field == Name ? std::string_view(fieldPath) : std::string_view());
        });
        const auto value = [&values](RecorderField field) -> const std::optional<PlacedValue>& {
            return values[static_cast<std::size_t>(field)];
        };
        for (const RecorderFieldDefinition& definition : RecorderFieldDefinitions()) {
            // A required key given as null or blank is missing too, since values holds nothing for
            // it.
            if (!definition.requiredHint.empty() && !value(definition.field)) {
                json_.Fail(start, path + ": " + std::string(definition.key) + " is missing; " +
                                      std::string(definition.requiredHint));
            }
        }
        Recorder recorder;
        // The array first, so that a count that does not suit the level is refused before the rest.
        for (const bool first : {true, false}) {
            for (const RecorderFieldDefinition& definition : RecorderFieldDefinitions()) {
                if (definition.readFirst == first) {
                    Set(recorder, definition.field, value(definition.field), path);
                }
            }
            // Runs between the two passes, when the array has been set and no other field has. The
            // definitions of the disks and the level must therefore be marked readFirst, or
            // defaults would be checked instead.
            if (first) {
                CheckArray(recorder.array, value(Disks), value(Raid), path);
            }
        }
        // The name can be dereferenced because the loop above refuses a recorder without one, as
        // long as its definition has a requiredHint. The call has to come before push_back,
        // because the number of recorders so far is stored as this one's index.
        CheckNewName(*value(Name), path);
        site_.recorders.push_back(std::move(recorder));
    }

    static std::string FieldPath(const std::string& path, RecorderField field) {
        return path + "." + std::string(RecorderFieldKey(field));
    }

    void Set(Recorder& recorder, RecorderField field, const std::optional<PlacedValue>& given,
             const std::string& path) {
        // A field not given keeps the default of a new Recorder, such as no hot spares.
        if (given) {
            Parsed(*given, FieldPath(path, field),
                   [&](std::string_view blame, std::string_view text) {
                       SetRecorderField(recorder, field, blame, text);
                       return 0;
                   });
        }
    }

    // The disks and their level, which must suit each other.
    void CheckArray(const DiskArray& array, const std::optional<PlacedValue>& disks,
                    const std::optional<PlacedValue>& raid, const std::string& path) {
        // The problem lies between two values but a message has one place, so the disks are blamed
        // if given, and the level if not.
        if (const auto problem = DiskCountProblem(array.raid, array.disks)) {
            const PlacedValue shown = disks ? *disks : PlacedValue{"1", raid->offset};
            Parsed(shown, FieldPath(path, disks ? RecorderField::Disks : RecorderField::Raid),
                   [&problem](std::string_view field, std::string_view text) -> int {
                       // Thrown inside Parsed on purpose: the refusal gets the same wording as any
                       // other value's, and its offset with it.
                       RefuseValue(field, text, *problem);
                   });
        }
    }

    // Each name is looked up once among those before it, so that many recorders read in time
    // linear in their number.
    void CheckNewName(const PlacedValue& name, const std::string& path) {
        // One call both looks up and adds: for a name already there nothing is inserted, and same
        // leads to the earlier recorder's index for the message. Names are compared exactly,
        // unlike keys, so "North" and "north" are two recorders.
        const auto [same, added] =
            recorderIndex_.try_emplace(std::string(name.text), site_.recorders.size());
        if (!added) {
            json_.Fail(name.offset, FieldPath(path, RecorderField::Name) + ": " +
                                        QuotedArgument(name.text) + " is the name of " +
                                        Indexed("recorders", same->second) +
                                        " too; give each recorder a name of its own");
        }
    }

    // Every group records on a recorder of the site; with one recorder it may go unnamed.
    void CheckStreams() {
        // Built from the finished list of groups and then asked only about those that gave
        // stream_of. They are taken in document order, so the first one refused is the one
        // reported.
        const GroupStreams streams(site_.groups);
        for (const auto& [index, offset] : streamOfOffsets_) {
            if (const std::optional<std::string> refusal = streams.Refusal(index)) {
                json_.Fail(offset, GroupPath(index) + ".stream_of: " + *refusal);
            }
        }
    }

    void CheckRecorderNames() {
        // Where no recorder records groups, a group names none and records on nothing.
        const bool noneRecords =
            std::all_of(site_.recorders.begin(), site_.recorders.end(),
                        [](const Recorder& recorder) { return recorder.failover; });
        for (std::size_t i = 0; i < site_.groups.size(); ++i) {
            const std::string& recorder = site_.groups[i].recorder;
            const bool unnamed = recorder.empty();
            // A name may be left out when there is at most one recorder, or when all are failover
            // recorders. With one ordinary and two failover recorders it is still required,
            // although only one could be meant.
            if (unnamed && (site_.recorders.size() <= 1 || noneRecords)) {
                continue;
            }
            if (unnamed) {
                json_.Fail(recorderOffsets_[i], GroupPath(i) +
                                                    ": recorder is missing; with more than one "
                                                    "recorder each group names its own: " +
                                                    RecorderNames());
            }
            if (!recorderIndex_.contains(recorder)) {
                json_.Fail(recorderOffsets_[i],
                           GroupPath(i) + ".recorder: " + QuotedArgument(recorder) +
                               " names no recorder of the site; " +
                               (site_.recorders.empty()
                                    ? std::string("add it to recorders, or leave it out")
                                    : "the recorders are " + RecorderNames()));
            }
            // The lookup cannot miss, because a name not in the index was refused just above. The
            // index found is a place in site_.recorders, which has not changed since the names
            // were added.
            if (site_.recorders[recorderIndex_.find(recorder)->second].failover) {
                RefuseFailover(i, recorder);
            }
        }
    }

    [[noreturn]] void RefuseFailover(std::size_t group, const std::string& recorder) {
        json_.Fail(recorderOffsets_[group],
                   GroupPath(group) + ": " + QuotedArgument(recorder) +
                       " is a failover recorder, which records nobody's groups until another "
                       "recorder fails; name another recorder");
    }

    std::string RecorderNames() const {
        std::string names;
        for (const Recorder& recorder : site_.recorders) {
            names += (names.empty() ? "" : ", ") + QuotedArgument(recorder.name);
        }
        return names;
    }

    JsonReader json_;
    // Filled while reading and moved out by Read; the checks at the end work on it before that.
    Site site_;
    // Each group's recorder, or its start when it names none, for a message.
    std::vector<std::size_t> recorderOffsets_;
    // Where each group that names stream_of names it, by the group's index.
    std::vector<std::pair<std::size_t, std::size_t>> streamOfOffsets_;
    // Each recorder's place by its name.
    std::unordered_map<std::string, std::size_t, NameHash> recorderIndex_;
    // Looked up by IndexOf(field), so the definitions have to stand in the order of those indices.
    const std::span<const GroupFieldDefinition> fields_ = GroupFieldDefinitions();
    // Strings with escapes are decoded into these, kept from value to value.
    std::string escapes_;
    // One for each field and not one in all: with a single buffer, a second string with escapes
    // would overwrite the first before GroupOf has parsed it.
    PerGroupField<std::string> groupEscapes_;
    // Kept apart for the same reason, as a recorder's values are held until its object is closed.
    std::array<std::string, kRecorderFieldCount> recorderEscapes_;
    // Made once for the reader, since the messages about each group's keys share it.
    const std::string groupKeyList_ = GroupColumnList();
};

std::string DiskSizesLine(const Site& site) {
    JsonWriter json;
    json.BeginArray();
    for (const std::string& size : site.diskSizes) {
        json.Text(size);
    }
    return json.EndArray().Json();
}

std::string GroupLine(const CameraGroup& group) {
    JsonWriter json;
    json.BeginObject();
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        // A field the group does not give is left out, and so is one that plays no part in its
        // figures.
        if (definition.leftOut(group) || !CountsForGroup(group, definition.field)) {
            continue;
        }
        const std::string text = definition.text(group);
        json.Key(definition.column);
        // Text and choices are written in quotes, as in "1080P", and other kinds as bare numbers.
        // The reader takes both forms, so this matters to the look of the document and to other
        // programs that read it.
        const bool quoted =
            definition.kind == FieldKind::Text || definition.kind == FieldKind::Choice;
        quoted ? json.Text(text) : json.Decimal(text);
    }
    return json.EndObject().Json();
}

std::string RecorderLine(const Recorder& recorder) {
    using enum RecorderField;
    JsonWriter json;
    json.BeginObject();
    for (const RecorderFieldDefinition& definition : RecorderFieldDefinitions()) {
        // The same rule as for the site's own keys: what is left out here has to come back as the
        // default when the recorder is read.
        if (definition.leftOut(recorder)) {
            continue;
        }
        const std::string text = definition.text(recorder);
        json.Key(definition.key);
        definition.kind == FieldKind::Text ? json.Text(text) : json.Decimal(text);
    }
    return json.EndObject().Json();
}

// "  \"groups\": [\n    {...},\n    {...}\n  ]" after text, each line written straight into it, so
// that a large site is not held twice.
template <typename Item, typename LineOf>
void AppendArray(std::string& text, const std::vector<Item>& items, LineOf lineOf) {
    text.append("[");
    for (std::size_t i = 0; i < items.size(); ++i) {
        text.append(i == 0 ? "\n    " : ",\n    ").append(lineOf(items[i]));
    }
    // An empty list closes on the same line as "[]". Groups and recorders are written even when
    // empty, and ReadArray accepts this form.
    text.append(items.empty() ? "]" : "\n  ]");
}

std::string Quoted(std::string_view text) {
    JsonWriter json;
    // Goes through the writer so that quotes, backslashes and line breaks, which notes may hold,
    // come out escaped.
    json.Text(text);
    return json.Json();
}

const std::array<SiteKeyDefinition, kSiteKeyCount>& SiteKeys() {
    // Built at the first call, so it does not depend on the order in which other globals are set
    // up. The lambdas capture nothing, which is what lets them be stored as plain function
    // pointers; a row can work only with the site and text it is given.
    static const std::array<SiteKeyDefinition, kSiteKeyCount> keys = {{
        {"morvane_site", &SiteReader::ReadVersion, [](const Site&) { return false; },
         [](const Site&, std::string& text) { text += std::to_string(kSiteFormatVersion); }},
        {"name", &SiteReader::ReadName, [](const Site&) { return false; },
         [](const Site& site, std::string& text) { text += Quoted(site.name); }},
        {"retention_days", &SiteReader::ReadRetentionDays,
         [](const Site& site) { return !site.retentionDays; },
         [](const Site& site, std::string& text) { text += std::to_string(*site.retentionDays); }},
        {"headroom", &SiteReader::ReadHeadroom,
         [](const Site& site) { return site.headroomPercent == 0; },
         [](const Site& site, std::string& text) { text += std::to_string(site.headroomPercent); }},
        {"units", &SiteReader::ReadUnits, [](const Site& site) { return !site.units; },
         [](const Site& site, std::string& text) {
             text += Quoted(*site.units == UnitBase::Decimal ? kDecimalUnits : kBinaryUnits);
         }},
        {"customer", &SiteReader::ReadCustomer,
         [](const Site& site) { return site.customer.empty(); },
         [](const Site& site, std::string& text) { text += Quoted(site.customer); }},
        {"prepared_by", &SiteReader::ReadPreparedBy,
         [](const Site& site) { return site.preparedBy.empty(); },
         [](const Site& site, std::string& text) { text += Quoted(site.preparedBy); }},
        {"notes", &SiteReader::ReadNotes, [](const Site& site) { return site.notes.empty(); },
         [](const Site& site, std::string& text) { text += Quoted(site.notes); }},
        {"currency", &SiteReader::ReadCurrency,
         [](const Site& site) { return site.currency.empty(); },
         [](const Site& site, std::string& text) { text += Quoted(site.currency); }},
        {"disk_sizes", &SiteReader::ReadDiskSizes,
         [](const Site& site) { return site.diskSizes.empty(); },
         [](const Site& site, std::string& text) { text += DiskSizesLine(site); }},
        {"failover_days", &SiteReader::ReadFailoverDays,
         [](const Site& site) { return !site.failoverDays; },
         [](const Site& site, std::string& text) { text += std::to_string(*site.failoverDays); }},
        {"groups", &SiteReader::ReadGroups, [](const Site&) { return false; },
         [](const Site& site, std::string& text) { AppendArray(text, site.groups, GroupLine); }},
        {"recorders", &SiteReader::ReadRecorders, [](const Site&) { return false; },
         [](const Site& site, std::string& text) {
             AppendArray(text, site.recorders, RecorderLine);
         }},
    }};
    return keys;
}

const std::array<std::string_view, kSiteKeyCount>& SiteKeyNames() {
    // Copied from the table at first use, so a key is spelled in one place and the two orders
    // cannot drift apart.
    static const std::array<std::string_view, kSiteKeyCount> names = [] {
        std::array<std::string_view, kSiteKeyCount> list;
        for (std::size_t i = 0; i < kSiteKeyCount; ++i) {
            list[i] = SiteKeys()[i].key;
        }
        return list;
    }();
    return names;
}

}  // namespace

// The result owns what the reader copied out of the text, and source serves only to name the
// document in an error.
Site ParseSiteDocument(std::string_view content, const std::string& source) {
    try {
        return SiteReader(CheckedText(content, kSiteKind)).Read();
    } catch (const PlanSyntaxError& error) {
        // Only syntax errors carry a position to combine with the source; other exceptions leave
        // this function as they are.
        throw PlacedError(source, error.Position(), error.what());
    }
}

Site ReadSiteDocument(const std::string& path) {
    // The file's text is a temporary that lasts until the parse has returned, which is as long as
    // the reader's views of it are used. The path doubles as the source in messages.
    return ParseSiteDocument(ReadDocumentFile(path, kSiteKind), path);
}

std::string SiteDocumentText(const Site& site) {
    std::string text = "{";
    for (const SiteKeyDefinition& member : SiteKeys()) {
        // Tested before write, which may dereference the very optional that is asked about here.
        if (member.leftOut(site)) {
            continue;
        }
        // A size of 1 means that only the "{" has been written, so the first member gets no comma
        // and each later one does. Counting rows would not do, as some are skipped.
        text.append(text.size() == 1 ? "\n  \"" : ",\n  \"").append(member.key).append("\": ");
        member.write(site, text);
    }
    text += "\n}\n";
    return text;
}

}  // namespace morvane
