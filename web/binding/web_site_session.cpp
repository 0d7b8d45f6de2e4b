/*
 * Keeps the one site the page is editing and answers its questions in JSON. Edits change site_ and
 * then call Refigure, which computes figures_ afresh; GroupRows, RecorderRows and Summary read the
 * two side by side, using one row number for both, so a change to groups or recorders must not end
 * without it. Setters that can refuse their input run inside OutcomeOf, which turns the exception
 * into an answer, and they check before they write to site_. Captions leave as Words, a language
 * key with arguments, for the page to put into its language.
 */
#include "web/binding/web_site_session.h"

#include <algorithm>
#include <utility>

#include "core/decimal_text.h"
#include "core/recording_plan.h"
#include "planning/field_values.h"
#include "planning/group_editing.h"
#include "planning/group_rows.h"
#include "planning/input_error.h"
#include "planning/money.h"
#include "planning/plan_file.h"
#include "planning/report_field.h"
#include "planning/shown_figures.h"
#include "planning/site_details.h"
#include "planning/site_document.h"
#include "planning/site_editing.h"
#include "planning/site_limits.h"
#include "planning/site_reports.h"
#include "text/json_writer.h"
#include "text/quoted_argument.h"
#include "web/binding/field_tables_json.h"
#include "web/binding/planner_texts_json.h"

namespace morvane {
namespace {

// Success is the empty object {}; the presence of "refusal" is what marks a failure.
std::string Outcome(const std::optional<ValueRefusal>& refusal) {
    JsonWriter json;
    json.BeginObject();
    if (refusal) {
        json.Key("refusal").BeginObject();
        json.Key("field").Text(refusal->Field()).Key("value").Text(refusal->Value());
        json.Key("accepted").Text(refusal->Accepted()).Key("message").Text(refusal->what());
        json.EndObject();
    }
    json.EndObject();
    return json.Json();
}

// Runs edit: the outcome the page is given, a refusal changing nothing.
template <typename Edit>
std::string OutcomeOf(Edit edit) {
    // Nothing is rolled back here. The promise that a refusal changes nothing holds because each
    // edit does its parsing and checking before it assigns to site_.
    try {
        edit();
        return Outcome(std::nullopt);
    } catch (const ValueRefusal& refusal) {
        return Outcome(refusal);
    } catch (const InputError& error) {
        // An InputError blames no field, so it is wrapped in a refusal whose field and value are
        // empty, and the page has one shape to read.
        return Outcome(ValueRefusal("", "", error.what()));
    }
}

// "Group %1" with the number in place.
std::string Numbered(const std::string& text, std::size_t number) {
    // Only the first %1 is replaced, so "Group %1" with 3 gives "Group 3". A text without %1 comes
    // back unchanged, whatever the number.
    std::string named = text;
    if (const std::size_t at = named.find("%1"); at != std::string::npos) {
        named.replace(at, 2, std::to_string(number));
    }
    return named;
}

// Any other word than "binary" means decimal units; nothing is refused.
UnitBase UnitsNamed(const std::string& units) {
    return units == "binary" ? UnitBase::Binary : UnitBase::Decimal;
}

void WriteWords(JsonWriter& json, const Words& words) {
    json.BeginObject().Key("key").Text(words.key).Key("args").BeginArray();
    for (const std::string& arg : words.args) {
        json.Text(arg);
    }
    json.EndArray().EndObject();
}

void WriteCheck(JsonWriter& json, bool passed, const Words& words) {
    json.BeginObject().Key("passed").Bool(passed).Key("symbol").Text(passed ? "✓" : "✗");
    json.Key("words");
    WriteWords(json, words);
    json.EndObject();
}

// A text of the library's own, as it is.
Words Plain(std::string text) {
    // The empty key marks words that need no translation: the single argument is the whole text.
    return {"", {std::move(text)}};
}

// "17.14 TB, 20.57 TB with 20 % headroom": a typical figure and the worst the site's headroom
// makes of it, as Words whose arguments are Words; the typical alone without headroom.
void WriteWithHeadroom(JsonWriter& json, const Site& site, const Words& typical,
                       const Words& worst) {
    // Without headroom there is no second figure to tell, so the value has the plain form of Words
    // and not the nested one.
    if (site.headroomPercent == 0) {
        WriteWords(json, typical);
        return;
    }
    // Written out by hand because WriteWords sends arguments as strings, while two of these are
    // objects. Their order is typical, worst, then the percentage.
    json.BeginObject().Key("key").Text("Planner.Results.WithHeadroom").Key("args").BeginArray();
    WriteWords(json, typical);
    WriteWords(json, worst);
    json.Text(std::to_string(site.headroomPercent)).EndArray().EndObject();
}

// "32", or "0 (4 streams)" when the recorder also records further streams of cameras.
Words CamerasWords(const RecorderFigures& figures) {
    const std::string cameras = std::to_string(figures.cameras);
    // Equal counts mean one stream for each camera, and the number alone says it all.
    if (figures.streams == figures.cameras) {
        return Plain(cameras);
    }
    return {"Planner.Results.CamerasWithStreams", {cameras, std::to_string(figures.streams)}};
}

// "1234.50 EUR", as the desktop's offer shows money; "" without the prices it takes.
std::string MoneyShown(const Site& site, const std::optional<UInt128>& cents) {
    if (!cents) {
        return {};
    }
    std::string text = MoneyText(*cents);
    if (!site.currency.empty()) {
        // The no-break space keeps the amount and its currency on one line.
        text += "\u00A0" + PrintableText(site.currency);
    }
    return text;
}

template <typename T>
Words Said(std::string_view key, const T& arg) {
    return {key, {PrintableText(arg)}};
}

// What each group needs in bytes: for the target, or else what it writes a day.
UInt128 GroupNeedKilobytes(const Site& site, const SiteFigures& figures, std::size_t group) {
    // The chart's title chooses its case by site.retentionDays and not by the target tested here.
    // Title and bars agree as long as groups have a target exactly when the site has retention
    // days.
    const auto& target = figures.groups[group].target;
    return target ? target->kilobytes : GroupKilobytes(site.groups[group], kSecondsPerDay);
}

void WriteChart(JsonWriter& json, const Site& site, const SiteFigures& figures, UnitBase units) {
    // Adds one member to the object the caller has open, so it must be called between that
    // object's BeginObject and EndObject.
    json.Key("chart").BeginObject().Key("title");
    WriteWords(json, site.retentionDays
                         ? Words{"Planner.Chart.TitleTarget", {std::to_string(*site.retentionDays)}}
                         : Words{"Planner.Chart.TitleDaily", {}});
    json.Key("empty");
    WriteWords(json, {"Planner.Chart.NoRecorders", {}});
    // One pass over the groups sorts them by recorder and keeps their order within each. That
    // spares a search through all groups for each recorder; a group without a recorder gets no
    // bar.
    std::vector<std::vector<std::size_t>> groupsOf(figures.recorders.size());
    for (std::size_t group = 0; group < figures.groups.size(); ++group) {
        if (const auto recorder = figures.groups[group].recorder) {
            groupsOf[*recorder].push_back(group);
        }
    }
    json.Key("recorders").BeginArray();
    for (std::size_t recorder = 0; recorder < figures.recorders.size(); ++recorder) {
        const RecorderFigures& figure = figures.recorders[recorder];
        const std::string& name = site.recorders[recorder].name;
        // Without a target there is nothing to fall short of, so the recorder is never marked
        // short.
        const bool isShort = figure.target && !figure.target->targetKept;
        json.BeginObject().Key("name").Text(name).Key("short").Bool(isShort);
        json.Key("capacityBytes").Decimal(WholeNumberText(figure.recordingBytes));
        json.Key("capacityText").Text(ShownCapacity(figure.recordingBytes, units));
        UInt128 needs = 0;
        json.Key("groups").BeginArray();
        for (const std::size_t group : groupsOf[recorder]) {
            const UInt128 kilobytes = GroupNeedKilobytes(site, figures, group);
            needs += kilobytes;
            json.BeginObject().Key("name").Text(site.groups[group].name);
            // A kilobyte here is 1024 bytes whichever units are shown: 1000 kilobytes are sent as
            // 1024000. The sum below is scaled the same way, so the groups' parts add up to
            // needsBytes.
            json.Key("bytes").Decimal(WholeNumberText(kilobytes * 1024)).EndObject();
        }
        json.EndArray();
        json.Key("needsBytes").Decimal(WholeNumberText(needs * 1024));
        json.Key("needsText").Text(ShownStorageAmount(needs, units));
        json.Key("capacityLabel");
        WriteWords(json, Said("Planner.Chart.CapacityRow", name));
        json.Key("needsLabel");
        // The label changes with isShort, so that the row's words tell the same as its "short"
        // flag.
        WriteWords(json, Said(isShort ? "Planner.Chart.ShortRow" : "Planner.Chart.NeedsRow", name));
        json.EndObject();
    }
    json.EndArray().EndObject();
}

}  // namespace

// An empty language file gives the English names, so rows can be added before UseLanguage is
// called. Refigure makes figures_ match the empty site from the start.
WebSiteSession::WebSiteSession()
    : newGroupName_(PlannerTextIn("", "Planner.NewGroup")),
      newRecorderName_(PlannerTextIn("", "Planner.NewRecorder")) {
    Refigure();
}

std::string WebSiteSession::Open(const std::string& content, const std::string& fileName) {
    JsonWriter json;
    json.BeginObject();
    try {
        // The size is tested before any parsing. The shift by 20 bits turns bytes into MiB for the
        // message, as 3145728 >> 20 is 3.
        if (content.size() > kMaxPlanFileSize) {
            throw InputError(PrintableText(fileName) + ": larger than " +
                             std::to_string(kMaxPlanFileSize >> 20) +
                             " MiB, more than any site or plan holds");
        }
        OpenedSite opened = ParseSiteOrPlan(content, fileName);
        CompleteRecorders(opened.site);
        // The site on screen is replaced only now, once the file has been parsed and its recorders
        // completed; an error in either leaves the current one in place.
        site_ = std::move(opened.site);
        Refigure();
        // Written after the steps above have succeeded, so that their errors do not leave both
        // "fromPlan" and "error" in the answer.
        json.Key("fromPlan").Bool(opened.fromPlan);
    } catch (const InputError& error) {
        json.Key("error").Text(error.what());
    }
    json.EndObject();
    return json.Json();
}

// The names for new groups and recorders are left alone, so the chosen language outlasts the site.
void WebSiteSession::Clear() {
    site_ = Site{};
    Refigure();
}

// Affects just the rows added from now on. Names already in the site are part of its data and stay
// as they are, and no figure needs computing again.
void WebSiteSession::UseLanguage(const std::string& languageFile) {
    newGroupName_ = PlannerTextIn(languageFile, "Planner.NewGroup");
    newRecorderName_ = PlannerTextIn(languageFile, "Planner.NewRecorder");
}

std::string WebSiteSession::DocumentText() const {
    return SiteDocumentText(site_);
}

// Knows "json" and "csv"; any other format gives the text report. Asking for other units computes
// figures for this report alone and leaves those on screen as they were.
std::string WebSiteSession::Report(const std::string& format, const std::string& units) const {
    const UnitBase base = UnitsNamed(units);
    // The figures on screen serve when the report is in the units shown.
    const SiteFigures figures = base == ShownUnits() ? figures_ : ComputeSiteFigures(site_, base);
    std::string text;
    const TextSink sink = [&text](std::string_view piece) { text.append(piece); };
    if (format == "json") {
        WriteSiteJson(site_, figures, base, sink);
    } else if (format == "csv") {
        WriteSiteCsv(site_, figures, base, sink);
    } else {
        WriteSiteText(site_, figures, base, sink);
    }
    return text;
}

UnitBase WebSiteSession::ShownUnits() const {
    // A site that has not chosen its units is shown in decimal ones, and stays without a choice
    // until SetUnits is called.
    return site_.units.value_or(UnitBase::Decimal);
}

std::string WebSiteSession::Units() const {
    return ShownUnits() == UnitBase::Binary ? "binary" : "decimal";
}

void WebSiteSession::SetUnits(const std::string& units) {
    site_.units = UnitsNamed(units);
    // Needed because the figures are computed for particular units, not just written in them.
    Refigure();
}

std::string WebSiteSession::SiteName() const {
    return site_.name;
}

std::string WebSiteSession::SetSiteName(const std::string& name) {
    // No Refigure follows, since Summary takes the name straight from site_ and not from figures_.
    site_.name = AsSiteName(name);
    return Outcome(std::nullopt);
}

std::string WebSiteSession::Headroom() const {
    return std::to_string(site_.headroomPercent);
}

std::string WebSiteSession::SetHeadroom(const std::string& percent) {
    return OutcomeOf([&] {
        // The parser throws before the assignment takes place, so a refused percentage leaves the
        // old headroom and its figures.
        site_.headroomPercent = ParsePercent("headroom", percent, kHeadroomRange);
        Refigure();
    });
}

std::string WebSiteSession::RetentionDays() const {
    // Empty stands for no target, and SetRetentionDays reads an empty text back as the same.
    return site_.retentionDays ? std::to_string(*site_.retentionDays) : std::string();
}

std::string WebSiteSession::SetRetentionDays(const std::string& days) {
    return OutcomeOf([&] {
        // Blank means empty or nothing but spaces and tabs, and removes the target. "30" goes to
        // the parser, which holds it to kRetentionDaysRange.
        const bool none = days.find_first_not_of(" \t") == std::string::npos;
        site_.retentionDays =
            none
                ? std::nullopt
                : std::optional<int>(ParseWholeNumber("retention_days", days, kRetentionDaysRange));
        Refigure();
    });
}

namespace {

// The details by the site document's keys, which the refusals blame too.
std::string* DetailNamed(SiteDetails& details, const std::string& key) {
    // The pointer leads into the details passed in and is good only as long as they are; a key
    // that is not one of the six gives null.
    if (key == "customer") {
        return &details.customer;
    }
    if (key == "prepared_by") {
        return &details.preparedBy;
    }
    if (key == "notes") {
        return &details.notes;
    }
    if (key == "currency") {
        return &details.currency;
    }
    if (key == "disk_sizes") {
        return &details.diskSizes;
    }
    if (key == "failover_days") {
        return &details.failoverDays;
    }
    return nullptr;
}

}  // namespace

std::string WebSiteSession::Details() const {
    const SiteDetails details = DetailsOf(site_);
    JsonWriter json;
    // The keys are those DetailNamed accepts, so what is read here can be handed back to
    // SetDetail.
    json.BeginObject().Key("customer").Text(details.customer);
    json.Key("prepared_by").Text(details.preparedBy).Key("notes").Text(details.notes);
    json.Key("currency").Text(details.currency).Key("disk_sizes").Text(details.diskSizes);
    json.Key("failover_days").Text(details.failoverDays).EndObject();
    return json.Json();
}

std::string WebSiteSession::SetDetail(const std::string& key, const std::string& text) {
    return OutcomeOf([&] {
        // Works on a copy of all the details as texts: one is replaced, then SetDetails puts the
        // whole set back into the site.
        SiteDetails details = DetailsOf(site_);
        std::string* detail = DetailNamed(details, key);
        // RefuseValue is relied on not to return, since the pointer is written through right after
        // this test.
        if (detail == nullptr) {
            RefuseValue(key, text,
                        "expected customer, prepared_by, notes, currency, disk_sizes or "
                        "failover_days");
        }
        *detail = text;
        SetDetails(site_, details);
        Refigure();
    });
}

int WebSiteSession::GroupCount() const {
    return static_cast<int>(site_.groups.size());
}

int WebSiteSession::RecorderCount() const {
    return static_cast<int>(site_.recorders.size());
}

std::string WebSiteSession::GroupRows(int first, int count) const {
    const auto size = static_cast<int>(site_.groups.size());
    const int begin = std::clamp(first, 0, size);
    // With 10 groups, first 8 and count 5 give rows 8 and 9; first -3 and count 5 give rows 0 and
    // 1, as the end is counted from the row asked for. Using begin as the lower bound keeps the
    // range from running backwards, so a negative count gives no rows.
    const int end = std::clamp(first + std::max(count, 0), begin, size);
    JsonWriter json;
    json.BeginArray();
    for (int row = begin; row < end; ++row) {
        const CameraGroup& group = site_.groups[static_cast<std::size_t>(row)];
        const SiteGroupFigures& figures = figures_.groups[static_cast<std::size_t>(row)];
        json.BeginObject().Key("fields").BeginArray();
        // Fields go out without names, in the order of the definitions, which is also the order of
        // "groups" in FieldTablesJson. The "counts" flags below follow it too.
        for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
            json.Text(GroupFieldText(group, definition.field));
        }
        json.EndArray().Key("counts").BeginArray();
        for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
            json.Bool(CountsForGroup(group, definition.field));
        }
        json.EndArray().Key("figures").BeginArray();
        json.Text(MegabitsText(figures.perCamera)).Text(MegabitsText(figures.total));
        // The third figure is sent even without a target, as an empty text, so that the positions
        // stay fixed.
        json.Text(figures.target ? ShownStorageAmount(figures.target->kilobytes, ShownUnits())
                                 : std::string());
        json.EndArray().EndObject();
    }
    json.EndArray();
    return json.Json();
}

std::string WebSiteSession::RecorderRows() const {
    const UnitBase units = ShownUnits();
    JsonWriter json;
    json.BeginArray();
    for (std::size_t row = 0; row < site_.recorders.size(); ++row) {
        const Recorder& recorder = site_.recorders[row];
        const RecorderFigures& figures = figures_.recorders[row];
        json.BeginObject().Key("fields").BeginArray();
        // Runs over the enumeration's values, while FieldTablesJson runs over
        // RecorderFieldDefinitions. As no names are sent, the two orders have to agree for a text
        // to stand under its own heading.
        for (std::size_t i = 0; i < kRecorderFieldCount; ++i) {
            json.Text(RecorderFieldText(recorder, static_cast<RecorderField>(i)));
        }
        json.EndArray().Key("results").BeginObject().Key("name");
        const std::string name = PrintableText(recorder.name);
        WriteWords(json,
                   recorder.failover ? Words{"Planner.Report.FailoverName", {name}} : Plain(name));
        json.Key("checks").BeginArray();
        // The checks form one list for the site, and each carries the index of the recorder it
        // belongs to; those of this row are picked out in their listed order.
        for (const SiteCheck& check : figures_.checks) {
            if (check.recorder == row) {
                WriteCheck(json, check.passed, CheckWords(site_, figures_, check));
            }
        }
        json.EndArray().Key("cameras");
        WriteWords(json, CamerasWords(figures));
        json.Key("incoming");
        WriteWithHeadroom(json, site_, Plain(MegabitsText(figures.incoming)),
                          Plain(MegabitsText(figures.incomingWorst)));
        json.Key("capacity");
        WriteWords(json, CapacityWords(figures, units));
        json.Key("retention");
        WriteWithHeadroom(json, site_, RetentionWords(figures), WorstRetentionWords(figures));
        json.Key("needed");
        // The members "needed" and "disksNeeded" are present in each row, with null when there is
        // no target to work them out from.
        if (figures.target) {
            WriteWithHeadroom(json, site_, Plain(ShownCapacity(figures.target->neededBytes, units)),
                              Plain(ShownCapacity(figures.target->neededBytesWorst, units)));
        } else {
            json.Null();
        }
        json.Key("disksNeeded");
        if (figures.target) {
            WriteWords(json, DisksNeededWords(recorder, *figures.target));
        } else {
            json.Null();
        }
        // The offers run parallel to the recorders, so the same row number serves for both.
        json.Key("cost").Text(MoneyShown(site_, figures_.offers[row].costCents));
        json.Key("array").BeginArray();
        for (const Words& part : ArrayWords(recorder)) {
            WriteWords(json, part);
        }
        json.EndArray().EndObject().EndObject();
    }
    json.EndArray();
    return json.Json();
}

std::string WebSiteSession::Summary() const {
    const UnitBase units = ShownUnits();
    const SiteTotals& total = figures_.total;
    // The texts are made once because they appear twice, as members of their own and as arguments
    // of the "totals" sentence.
    const std::string cameras = std::to_string(total.cameras);
    const std::string incoming = MegabitsText(total.rate);
    const std::string recording = ShownCapacity(total.recordingBytes, units);
    const std::string target =
        total.target ? ShownStorageAmount(total.target->kilobytes, units) : std::string();
    // Empty without a target number of days; it is used below only where a target exists.
    const std::string days = RetentionDays();
    JsonWriter json;
    json.BeginObject().Key("title");
    WriteWords(json, site_.name.empty() ? Words{"Planner.Untitled", {}}
                                        : Words{"", {PrintableText(site_.name)}});
    json.Key("cameras").Text(cameras).Key("incoming").Text(incoming);
    json.Key("usable").Text(ShownCapacity(total.usableBytes, units));
    json.Key("recording").Text(recording).Key("target").Text(target).Key("headroom");
    json.Text(std::to_string(site_.headroomPercent));
    const auto writeIncoming = [&] {
        WriteWithHeadroom(json, site_, Plain(incoming), Plain(MegabitsText(total.rateWorst)));
    };
    // Reads total.target without a test, so it may be called only where the target is known to
    // exist, as both calls below make sure.
    const auto writeTarget = [&] {
        WriteWithHeadroom(json, site_, Plain(target),
                          Plain(ShownCapacity(total.target->bytesWorst, units)));
    };
    json.Key("incomingWithHeadroom");
    writeIncoming();
    json.Key("targetWithHeadroom");
    if (total.target) {
        writeTarget();
    } else {
        json.Null();
    }
    json.Key("totals").BeginObject().Key("key");
    // The key and the arguments must change together: three arguments without a target, namely
    // cameras, incoming rate and recording capacity, and five with one, the target storage and the
    // days coming last.
    json.Text(total.target ? "Planner.Results.TotalsTarget" : "Planner.Results.Totals");
    json.Key("args").BeginArray().Text(cameras);
    writeIncoming();
    json.Text(recording);
    if (total.target) {
        writeTarget();
        json.Text(days);
    }
    json.EndArray().EndObject();
    json.Key("cost").Text(MoneyShown(site_, figures_.offerTotal.costCents));
    json.Key("costPerCamera").Text(MoneyShown(site_, figures_.offerTotal.costPerCameraCents));
    json.Key("checksPassed").Bool(figures_.checksPassed).Key("checksSummary");
    // When there is no summary to give, the member is null and not left out.
    if (const std::optional<Words> summary = ChecksSummaryWords(figures_)) {
        WriteCheck(json, figures_.checksPassed, *summary);
    } else {
        json.Null();
    }
    json.Key("neededCaption");
    WriteWords(json, site_.retentionDays ? Words{"Planner.Results.NeededFor", {days}}
                                         : Words{"Planner.Results.Needed", {}});
    WriteChart(json, site_, figures_, units);
    json.EndObject();
    return json.Json();
}

std::string WebSiteSession::GroupFieldDomain(int row, const std::string& field) const {
    const std::optional<GroupField> found = FindGroupField(field);
    // A question about an unknown field or a missing row is answered with a plain text editor; the
    // refusal comes when SetGroupField is called with them.
    if (!found || row < 0 || row >= GroupCount()) {
        return "{\"kind\":\"text\"}";
    }
    return GroupFieldDomainJson(site_, site_.groups[static_cast<std::size_t>(row)], *found);
}

// The row goes unused, since a recorder field is edited alike in each row.
std::string WebSiteSession::RecorderFieldDomain(int, const std::string& field) const {
    const std::optional<RecorderField> found = FindRecorderField(field);
    return found ? RecorderFieldDomainJson(*found) : "{\"kind\":\"text\"}";
}

std::string WebSiteSession::SetGroupField(int row, const std::string& field,
                                          const std::string& text) {
    return OutcomeOf([&] {
        const std::optional<GroupField> found = FindGroupField(field);
        if (!found) {
            RefuseValue(field, text, "expected a field of a group: " + GroupColumnList());
        }
        if (row < 0 || row >= GroupCount()) {
            // Rows count from zero here but from one in the message: row 4 is reported as group 5.
            throw InputError("there is no group " + std::to_string(row + 1));
        }
        CameraGroup& group = site_.groups[static_cast<std::size_t>(row)];
        // The edit is made on a copy, so an exception from it or from the recorder check leaves
        // the group as it was.
        CameraGroup edited = WithGroupField(group, *found, text);
        if (*found == GroupField::Recorder) {
            CheckGroupRecorder(site_, edited.recorder);
        }
        group = std::move(edited);
        Refigure();
    });
}

std::string WebSiteSession::SetRecorderField(int row, const std::string& field,
                                             const std::string& text) {
    return OutcomeOf([&] {
        const std::optional<RecorderField> found = FindRecorderField(field);
        if (!found) {
            RefuseValue(field, text, "expected a field of a recorder");
        }
        if (row < 0 || row >= RecorderCount()) {
            throw InputError("there is no recorder " + std::to_string(row + 1));
        }
        Recorder& recorder = site_.recorders[static_cast<std::size_t>(row)];
        Recorder edited = WithRecorderField(recorder, *found, text);
        // Both this check and the one on the name come before the first write to site_, because
        // renaming touches the groups as well.
        CheckRecorderEdit(site_, static_cast<std::size_t>(row), edited);
        if (*found == RecorderField::Name) {
            CheckRecorderName(site_, static_cast<std::size_t>(row), edited.name);
            // A new name is given to the recorder's groups too.
            for (CameraGroup& group : site_.groups) {
                // Groups refer to their recorder by name. The recorder still has its old name
                // here, which is why the edited copy is moved in only after this loop; moved in
                // earlier, it would match none of the old references.
                if (group.recorder == recorder.name) {
                    group.recorder = edited.name;
                }
            }
        }
        recorder = std::move(edited);
        Refigure();
    });
}

void WebSiteSession::AddGroups(int row, int count) {
    // Adds all the groups asked for or none, and says nothing when the limit stands in the way.
    if (count < 1 || !HasRoomForGroups(static_cast<std::size_t>(count))) {
        return;
    }
    // A row below zero inserts at the top, and one past the end appends.
    const auto at = static_cast<std::size_t>(std::clamp(row, 0, GroupCount()));
    const std::string recorder = RecorderForNewGroup(site_, at);
    std::vector<CameraGroup> groups(static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The number is the new group's place in the list: two groups added at index 2 become
        // "Group 3" and "Group 4". Groups further down keep their names, so a name can occur
        // twice.
        groups[i].name = Numbered(newGroupName_, at + i + 1);
        groups[i].recorder = recorder;
    }
    site_.groups.insert(site_.groups.begin() + static_cast<std::ptrdiff_t>(at), groups.begin(),
                        groups.end());
    Refigure();
}

std::vector<int> WebSiteSession::ValidRows(std::vector<int> rows) const {
    const int count = GroupCount();
    // Removes rows outside the list, then sorts, since unique only drops repeats that stand side
    // by side. With five groups, 4, 1, 4, 9 becomes 1, 4. Callers count on the ascending order.
    std::erase_if(rows, [count](int row) { return row < 0 || row >= count; });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void WebSiteSession::DuplicateGroups(std::vector<int> rows) {
    rows = ValidRows(std::move(rows));
    if (rows.empty() || !HasRoomForGroups(rows.size())) {
        return;
    }
    // Copied out first, because inserting into the vector moves its elements and can invalidate
    // references to them.
    std::vector<CameraGroup> copies;
    for (const int row : rows) {
        copies.push_back(site_.groups[static_cast<std::size_t>(row)]);
    }
    // The copies stay together after the last chosen row: copies of rows 1 and 3 land at 4 and 5.
    site_.groups.insert(site_.groups.begin() + rows.back() + 1, copies.begin(), copies.end());
    Refigure();
}

void WebSiteSession::RemoveGroups(std::vector<int> rows) {
    rows = ValidRows(std::move(rows));
    // Erasing from the end keeps the remaining row numbers right. Going forwards with rows 1 and
    // 3, the loss of row 1 would make index 3 point at the former row 4.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        site_.groups.erase(site_.groups.begin() + *row);
    }
    Refigure();
}

bool WebSiteSession::MoveGroups(std::vector<int> rows, int by) {
    rows = ValidRows(std::move(rows));
    // Only steps of one are taken. If the foremost row is already at the edge, none of the rows
    // move, so the selection keeps its shape.
    if (rows.empty() || (by != -1 && by != 1) || (by < 0 && rows.front() == 0) ||
        (by > 0 && rows.back() == GroupCount() - 1)) {
        return false;
    }
    // Each row trades places with its neighbour, the rows nearest the way they go first, so a
    // run of rows moves as one.
    if (by > 0) {
        // Moving B and C down in A B C D swaps C with D, then B with D, giving A D B C. In
        // ascending order C would trade with B first, and the run would come apart.
        std::reverse(rows.begin(), rows.end());
    }
    for (const int row : rows) {
        std::swap(site_.groups[static_cast<std::size_t>(row)],
                  site_.groups[static_cast<std::size_t>(row + by)]);
    }
    Refigure();
    return true;
}

std::string WebSiteSession::PasteGroups(int row, const std::string& text) {
    return OutcomeOf([&] {
        std::vector<CameraGroup> groups = ParseGroupRows(text, "pasted rows");
        if (!HasRoomForGroups(groups.size())) {
            // Unlike AddGroups, a paste over the limit is reported to the page.
            throw InputError("too many camera groups: a site may have at most " +
                             std::to_string(kMaxPlanGroups));
        }
        // A group that names no recorder joins the first one; refused whole, changing nothing,
        // when one names a recorder the site lacks.
        for (CameraGroup& group : groups) {
            // Only the parsed list is changed in this loop; the site is touched once each group
            // has passed. With one recorder or none, the empty name is kept.
            if (group.recorder.empty() && site_.recorders.size() > 1) {
                group.recorder = site_.recorders.front().name;
            }
            CheckGroupRecorder(site_, group.recorder);
        }
        const auto at = static_cast<std::ptrdiff_t>(std::clamp(row, 0, GroupCount()));
        site_.groups.insert(site_.groups.begin() + at, groups.begin(), groups.end());
        Refigure();
    });
}

std::string WebSiteSession::CopyGroups(std::vector<int> rows) const {
    std::vector<CameraGroup> groups;
    // The copied rows come out in the site's order, not in the order they were chosen.
    for (const int row : ValidRows(std::move(rows))) {
        groups.push_back(site_.groups[static_cast<std::size_t>(row)]);
    }
    return GroupRowsText(groups, true);
}

void WebSiteSession::AddRecorder(int row) {
    if (site_.recorders.size() >= kMaxRecorders) {
        return;
    }
    const auto at = static_cast<std::size_t>(std::clamp(row, 0, RecorderCount()));
    Recorder recorder = DefaultRecorder(UnusedRecorderName(
        site_, [this](std::size_t number) { return Numbered(newRecorderName_, number); }));
    // The second recorder takes on the groups that named none.
    if (site_.recorders.size() == 1) {
        // Such groups get the name of the recorder already in the site. This must come before the
        // insertion: a recorder inserted at row 0 would become the front, and the groups would go
        // to it instead.
        for (CameraGroup& group : site_.groups) {
            if (group.recorder.empty()) {
                group.recorder = site_.recorders.front().name;
            }
        }
    }
    site_.recorders.insert(site_.recorders.begin() + static_cast<std::ptrdiff_t>(at),
                           std::move(recorder));
    Refigure();
}

void WebSiteSession::RemoveRecorder(int row) {
    if (row < 0 || row >= RecorderCount()) {
        return;
    }
    const auto at = static_cast<std::size_t>(row);
    // The heir is settled while the recorder is still in the list, and the erase waits until the
    // groups have been matched against its name.
    const std::string heir = HeirOfRecorder(site_, at);
    for (CameraGroup& group : site_.groups) {
        if (group.recorder == site_.recorders[at].name) {
            group.recorder = heir;
        }
    }
    site_.recorders.erase(site_.recorders.begin() + row);
    Refigure();
}

bool WebSiteSession::HasRoomForGroups(std::size_t count) const {
    // Taking the difference avoids a sum that could overflow for a huge count. It needs the site
    // to be within the limit already, as an unsigned difference below zero would wrap to a large
    // number.
    return count <= kMaxPlanGroups - site_.groups.size();
}

void WebSiteSession::Refigure() {
    // Computes the whole site again, not just the changed row, so an edit over many rows calls it
    // once at its end.
    figures_ = ComputeSiteFigures(site_, ShownUnits());
}

}  // namespace morvane
