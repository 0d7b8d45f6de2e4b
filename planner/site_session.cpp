/*
 * Holds the open site, its computed figures and its undo stack, and carries out the edits. An edit
 * is checked first, then turned into a redo and an undo step that hold copies of the values they
 * need. push() hands both to the undo stack, which runs the redo at once, so the first change and
 * a later redo take the same path. Steps change the site, refigure, signal the rows touched, and
 * end with siteChanged. They refer to groups and recorders by row number, so they hold only when
 * replayed in stack order; reset() therefore clears the stack. Refused edits come back as texts.
 */
#include "planner/site_session.h"

#include <QUndoStack>
#include <algorithm>
#include <ranges>
#include <string>
#include <utility>

#include "planner/planner_texts.h"
#include "planner/site_commands.h"
#include "planning/group_editing.h"
#include "planning/group_streams.h"
#include "planning/input_error.h"
#include "planning/plan_file.h"
#include "planning/site_editing.h"
#include "planning/site_limits.h"

namespace morvane {

// The figures are derived from the site by refigure(). Their groups run parallel to the site's, so
// code that inserts, removes or moves groups must do the same to both lists.
struct SiteSession::State {
    Site site;
    SiteFigures figures;
    QUndoStack undo;
};

namespace {

// Runs edit: the one-line message of what it refused, or nothing when it is accepted.
template <typename Edit>
QString RefusalOf(Edit edit) {
    // Only InputError counts as a refusal; any other exception passes through to the caller.
    try {
        edit();
        return {};
    } catch (const InputError& refusal) {
        return RefusalText(refusal.what());
    }
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string NewRecorderName(std::size_t number) {
    return Utf8(PlannerText("Planner.NewRecorder").arg(number));
}

// The first field in which a changed group differs from before; kGroupFieldCount for none.
int FirstChangedField(const CameraGroup& before, const CameraGroup& after) {
    // Compares the fields as texts, in the order of their definitions. replaceGroups() sends the
    // result with its signal, so kGroupFieldCount there tells receivers that no field's text
    // differs.
    for (const GroupFieldDefinition& definition : GroupFieldDefinitions()) {
        if (GroupFieldText(before, definition.field) != GroupFieldText(after, definition.field)) {
            return static_cast<int>(IndexOf(definition.field));
        }
    }
    return static_cast<int>(kGroupFieldCount);
}

// Makes a selection usable as row numbers: with a count of 4, the rows 3, -1, 1, 3, 9 become 1, 3.
// Callers rely on the order and on there being no repeats when they take front(), back() or runs.
std::vector<int> ValidSortedRows(std::vector<int> rows, std::size_t count) {
    // std::cmp_greater_equal compares the signed row with the unsigned count by value, without a
    // conversion.
    std::erase_if(rows, [count](int row) { return row < 0 || std::cmp_greater_equal(row, count); });
    std::ranges::sort(rows);
    const auto repeated = std::ranges::unique(rows);
    rows.erase(repeated.begin(), repeated.end());
    return rows;
}

}  // namespace

// An empty site gets its figures at once, so that figures() matches site() before any document is
// opened.
SiteSession::SiteSession(QObject* parent) : QObject(parent), state_(std::make_unique<State>()) {
    refigure();
}

// Defined here because unique_ptr can only destroy State where the type is complete.
SiteSession::~SiteSession() = default;

const Site& SiteSession::site() const {
    return state_->site;
}

const SiteFigures& SiteSession::figures() const {
    return state_->figures;
}

void SiteSession::reset(Site site) {
    CompleteRecorders(site);
    // A document that names its units is shown in them; any other keeps the units on screen.
    const UnitBase shown = units();
    site.units = site.units.value_or(shown);
    // The site and its figures change between these two signals, so whoever hears siteReplaced
    // finds both already new and in step.
    emit siteAboutToBeReplaced();
    state_->site = std::move(site);
    refigure();
    emit siteReplaced();
    // The old steps hold rows and values of the former site; undoing one now would write them into
    // the new one.
    state_->undo.clear();
    emit siteChanged();
    if (units() != shown) {
        emit unitsChanged();
    }
}

QUndoStack* SiteSession::undoStack() const {
    return &state_->undo;
}

void SiteSession::setSiteName(const QString& name) {
    // Compared in the form the site keeps, so an edit that AsSiteName reduces to the present name
    // adds no undo step.
    const std::string after = AsSiteName(Utf8(name));
    const std::string before = state_->site.name;
    if (after == before) {
        emit siteChanged();  // the name field shows what the site keeps of the edit
        return;
    }
    // Makes a step that sets the given text; the text is captured by value, as the step outlives
    // this call. No figures are worked out again for a name.
    const auto set = [this](const std::string& text) {
        return [this, text] { state_->site.name = text; };
    };
    push(PlannerText("Planner.Undo.SiteName"), set(after), set(before), SiteCommand::SiteName);
}

QString SiteSession::setSiteDetails(const SiteDetails& details) {
    // The details are tried on a blank site, so a refusal leaves the real one untouched, and what
    // is compared below is the details as a site keeps them.
    Site checked;
    if (QString refused = RefusalOf([&] { SetDetails(checked, details); }); !refused.isEmpty()) {
        return refused;
    }
    const SiteDetails before = DetailsOf(state_->site);
    const SiteDetails after = DetailsOf(checked);
    if (after == before) {
        return {};
    }
    const auto set = [this](const SiteDetails& value) {
        return [this, value] {
            SetDetails(state_->site, value);
            refigure();
            emit targetFiguresChanged();
        };
    };
    push(PlannerText("Planner.Undo.SiteDetails"), set(after), set(before));
    return {};
}

void SiteSession::setRetentionDays(std::optional<int> days) {
    // A number out of range is ignored without a message; no number at all is accepted and clears
    // the target.
    if (days && !kRetentionDaysRange.Contains(*days)) {
        return;
    }
    const std::optional<int> before = state_->site.retentionDays;
    if (days == before) {
        return;
    }
    const auto set = [this](std::optional<int> value) {
        return [this, value] {
            state_->site.retentionDays = value;
            refigure();
            emit targetFiguresChanged();
        };
    };
    push(PlannerText("Planner.Undo.Retention"), set(days), set(before), SiteCommand::RetentionDays);
}

void SiteSession::setHeadroom(int percent) {
    const int before = state_->site.headroomPercent;
    if (!kHeadroomRange.Contains(percent) || percent == before) {
        return;
    }
    const auto set = [this](int value) {
        return [this, value] {
            state_->site.headroomPercent = value;
            refigure();
        };
    };
    push(PlannerText("Planner.Undo.Headroom"), set(percent), set(before), SiteCommand::Headroom);
}

std::string SiteSession::recorderForNewGroup(int row) const {
    // A negative row counts as the first.
    return RecorderForNewGroup(state_->site, static_cast<std::size_t>(std::max(row, 0)));
}

void SiteSession::addGroups(int row, int count) {
    // A row outside the list is moved to its nearest end, and a count below zero becomes zero,
    // which pushInsert() ignores.
    row = std::clamp(row, 0, static_cast<int>(state_->site.groups.size()));
    std::vector<CameraGroup> groups(static_cast<std::size_t>(std::max(count, 0)));
    const std::string recorder = recorderForNewGroup(row);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Names are numbered by position, counting from 1: two groups added at row 4 get the
        // numbers 5 and 6.
        groups[i].name = Utf8(PlannerText("Planner.NewGroup").arg(row + static_cast<int>(i) + 1));
        groups[i].recorder = recorder;
    }
    pushInsert(PlannerText("Planner.Undo.AddGroups"), row, std::move(groups));
}

// All or nothing: every refusal is collected with the index of its group among the new ones, and
// nothing is inserted unless the list stays empty.
std::vector<GroupsRefusal> SiteSession::insertGroups(int row, std::vector<CameraGroup> groups) {
    const Site& site = state_->site;
    std::vector<GroupsRefusal> refused;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // With several recorders an empty name would not say which one is meant, so the first is
        // filled in; with one recorder it may stay empty.
        if (groups[i].recorder.empty() && site.recorders.size() > 1) {
            groups[i].recorder = site.recorders.front().name;
        }
        if (QString refusal = RefusalOf([&] { CheckGroupRecorder(site, groups[i].recorder); });
            !refusal.isEmpty()) {
            refused.push_back({i, std::move(refusal)});
        }
    }
    // The refusal points at the first group that does not fit: with room for 3 and 5 groups
    // pasted, that is index 3.
    if (const std::size_t room = kMaxPlanGroups - site.groups.size(); groups.size() > room) {
        refused.push_back(
            {room, QStringLiteral("too many camera groups: a site may have at most %1")
                       .arg(kMaxPlanGroups)});
    }
    row = std::clamp(row, 0, static_cast<int>(site.groups.size()));
    // Streams are checked only when the recorders and the number of groups are in order. The row
    // is already clamped, as streamRefusals() needs for splitting the site's groups there.
    if (refused.empty()) {
        refused = streamRefusals(row, groups);
    }
    if (refused.empty()) {
        pushInsert(PlannerText("Planner.Undo.PasteGroups"), row, std::move(groups));
    }
    return refused;
}

// Each further stream among the site with groups in at row must still name a group it may stream
// for; a refusal of one of the site's own groups is the first new group's.
std::vector<GroupsRefusal> SiteSession::streamRefusals(
    int row, const std::vector<CameraGroup>& groups) const {
    const std::vector<CameraGroup>& own = state_->site.groups;
    // When every group has cameras of its own there are no streams to check, and the combined list
    // need not be built.
    if (std::all_of(own.begin(), own.end(), HasOwnCameras) &&
        std::all_of(groups.begin(), groups.end(), HasOwnCameras)) {
        return {};
    }
    // The site as it would be after the insertion, since a stream may name a group from either the
    // site or the new ones.
    std::vector<CameraGroup> all(own.begin(), own.begin() + row);
    all.insert(all.end(), groups.begin(), groups.end());
    all.insert(all.end(), own.begin() + row, own.end());
    const GroupStreams check(all);
    std::vector<GroupsRefusal> refused;
    const std::string column(DefinitionOf(GroupField::StreamOf).column);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (const std::optional<std::string> refusal = check.Refusal(i)) {
            // With three groups put in at row 2, the combined indexes 2, 3 and 4 become 0, 1 and
            // 2; any other index belongs to the site's own groups and is reported as 0.
            const bool pasted = i >= static_cast<std::size_t>(row) && i - row < groups.size();
            refused.push_back(
                {pasted ? i - row : 0, QString::fromStdString(column + ": " + *refusal)});
        }
    }
    return refused;
}

void SiteSession::duplicateGroups(std::vector<int> rows) {
    rows = ValidSortedRows(std::move(rows), state_->site.groups.size());
    if (rows.empty()) {
        return;
    }
    std::vector<CameraGroup> copies;
    for (const int row : rows) {
        copies.push_back(state_->site.groups[static_cast<std::size_t>(row)]);
    }
    // All copies go together below the last chosen row, in their order: duplicating rows 1 and 4
    // puts both copies at rows 5 and 6.
    pushInsert(PlannerText("Planner.Undo.DuplicateGroups"), rows.back() + 1, std::move(copies));
}

void SiteSession::pushInsert(const QString& text, int row, std::vector<CameraGroup> groups) {
    // Nothing is pushed for an empty list or one that would exceed the limit. No message is given
    // here, so insertGroups() reports the limit itself beforehand.
    if (groups.empty() || groups.size() > kMaxPlanGroups - state_->site.groups.size()) {
        return;
    }
    const std::vector<GroupRun> runs{{row, std::move(groups)}};
    push(
        text, [this, runs] { insertGroupRuns(runs); }, [this, runs] { removeGroupRuns(runs); });
}

// Collects the rows into stretches of neighbours with copies of their groups: 5, 2, 3 become a run
// at 2 with two groups and a run at 5 with one. Each run's row is its place in the full list,
// before anything is removed.
std::vector<SiteSession::GroupRun> SiteSession::runsOf(std::vector<int> rows) const {
    std::vector<GroupRun> runs;
    for (const int row : ValidSortedRows(std::move(rows), state_->site.groups.size())) {
        // The row just past the last run is its start plus its length; a row that is not there
        // starts a new run.
        if (runs.empty() || runs.back().row + static_cast<int>(runs.back().groups.size()) != row) {
            runs.push_back({row, {}});
        }
        runs.back().groups.push_back(state_->site.groups[static_cast<std::size_t>(row)]);
    }
    return runs;
}

void SiteSession::removeGroups(std::vector<int> rows) {
    const std::vector<GroupRun> runs = runsOf(std::move(rows));
    if (runs.empty()) {
        return;
    }
    // Further streams of a deleted group record as cameras of their own, so that the site saved
    // reads again; undoing gives them back their group. Their rows are the site's before the
    // removal, which redo changes them in first and undo last.
    std::vector<bool> removed(state_->site.groups.size(), false);
    for (const GroupRun& run : runs) {
        std::fill_n(removed.begin() + run.row, run.groups.size(), true);
    }
    std::vector<GroupAt> before;
    std::vector<GroupAt> after;
    // Both lists hold whole copies of the same groups, which differ only in streamOf, so that
    // either can be put back with replaceGroups().
    for (const std::size_t row : StreamsLeftWithout(state_->site, removed)) {
        const CameraGroup& group = state_->site.groups[row];
        before.push_back({static_cast<int>(row), group});
        after.push_back({static_cast<int>(row), group});
        after.back().group.streamOf.clear();
    }
    push(
        PlannerText("Planner.Undo.RemoveGroups"),
        [this, runs, after] {
            replaceGroups(after);
            removeGroupRuns(runs);
        },
        [this, runs, before] {
            insertGroupRuns(runs);
            replaceGroups(before);
        });
}

bool SiteSession::moveGroups(std::vector<int> rows, int by) {
    rows = ValidSortedRows(std::move(rows), state_->site.groups.size());
    const int count = static_cast<int>(state_->site.groups.size());
    // Refused as a whole when a chosen row already stands at the end it would move towards; moving
    // only the others would change the order within the selection.
    if (rows.empty() || (by != -1 && by != 1) || (by < 0 && rows.front() == 0) ||
        (by > 0 && rows.back() == count - 1)) {
        return false;
    }
    // Undo starts from where the rows ended up: rows 2 and 3 moved down are at 3 and 4, and go
    // back by -1.
    std::vector<int> moved = rows;
    for (int& row : moved) {
        row += by;
    }
    push(
        PlannerText("Planner.Undo.MoveGroups"), [this, rows, by] { moveGroupsBy(rows, by); },
        [this, moved, by] { moveGroupsBy(moved, -by); });
    return true;
}

// The edit's checks in one place, shared by groupFieldRefusal(), which only asks, and
// setGroupField(), which goes on to apply it. It works on a copy and throws InputError when
// refused, so the site is unchanged either way.
CameraGroup SiteSession::editedGroup(int row, GroupField field, const QString& text) const {
    if (row < 0 || std::cmp_greater_equal(row, state_->site.groups.size())) {
        throw InputError("there is no group " + std::to_string(row + 1));
    }
    const CameraGroup& group = state_->site.groups[static_cast<std::size_t>(row)];
    CameraGroup edited = WithGroupField(group, field, Utf8(text));
    if (field == GroupField::Recorder) {
        CheckGroupRecorder(state_->site, edited.recorder);
    }
    // Runs whichever field was edited, not just the one that names a stream's group.
    CheckGroupStreams(state_->site, static_cast<std::size_t>(row), edited,
                      DefinitionOf(field).column, Utf8(text));
    return edited;
}

QString SiteSession::groupFieldRefusal(int row, GroupField field, const QString& text) const {
    return RefusalOf([&] { editedGroup(row, field, text); });
}

QString SiteSession::setGroupField(int row, GroupField field, const QString& text) {
    CameraGroup after;
    if (QString refused = RefusalOf([&] { after = editedGroup(row, field, text); });
        !refused.isEmpty()) {
        return refused;
    }
    // The row needs no check here: editedGroup() has already refused one out of range.
    CameraGroup before = state_->site.groups[static_cast<std::size_t>(row)];
    if (after != before) {
        const QString header = ColumnCaption(field);
        push(
            PlannerText("Planner.Undo.EditField").arg(header),
            [this, row, after] {
                replaceGroups({{row, after}});
            },
            [this, row, before] {
                replaceGroups({{row, before}});
            });
    }
    return {};
}

// The groups on recorder, each with movedTo in its place.
std::vector<SiteSession::GroupAt> SiteSession::groupsOnRecorder(const std::string& recorder,
                                                                const std::string& movedTo) const {
    // Finds only groups that name the recorder exactly; an empty name finds those that name none.
    // Passing the same name twice gives unchanged copies, which the undo steps use.
    std::vector<GroupAt> found;
    const std::vector<CameraGroup>& groups = state_->site.groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].recorder == recorder) {
            found.push_back({static_cast<int>(i), groups[i]});
            found.back().group.recorder = movedTo;
        }
    }
    return found;
}

void SiteSession::addRecorder(int row) {
    const Site& site = state_->site;
    // At the limit the request is dropped without a message.
    if (site.recorders.size() >= kMaxRecorders) {
        return;
    }
    row = std::clamp(row, 0, static_cast<int>(site.recorders.size()));
    const Recorder recorder = DefaultRecorder(UnusedRecorderName(site, NewRecorderName));
    std::vector<GroupAt> assigned;
    std::vector<GroupAt> unassigned;
    // While there is one recorder, groups without a name record on it. A second would make that
    // unclear, so the step that adds it also writes the first one's name into them, and undo
    // empties it again.
    if (site.recorders.size() == 1) {
        assigned = groupsOnRecorder({}, site.recorders.front().name);
        unassigned = groupsOnRecorder({}, {});
    }
    push(
        PlannerText("Planner.Undo.AddRecorder"),
        [this, row, recorder, assigned] {
            insertRecorderAt(row, recorder);
            replaceGroups(assigned);
        },
        [this, row, unassigned] {
            replaceGroups(unassigned);
            removeRecorderAt(row);
        });
}

void SiteSession::removeRecorder(int row) {
    const Site& site = state_->site;
    if (row < 0 || std::cmp_greater_equal(row, site.recorders.size())) {
        return;
    }
    const Recorder recorder = site.recorders[static_cast<std::size_t>(row)];
    const std::vector<GroupAt> moved = groupsOnRecorder(recorder.name, heirOf(row));
    const std::vector<GroupAt> kept = groupsOnRecorder(recorder.name, recorder.name);
    // Groups leave the recorder before it goes and return only after it is back, so none names a
    // recorder that is not in the list.
    push(
        PlannerText("Planner.Undo.RemoveRecorder"),
        [this, row, moved] {
            replaceGroups(moved);
            removeRecorderAt(row);
        },
        [this, row, recorder, kept] {
            insertRecorderAt(row, recorder);
            replaceGroups(kept);
        });
}

// The first recorder left.
std::string SiteSession::heirOf(int row) const {
    return HeirOfRecorder(state_->site, static_cast<std::size_t>(row));
}

// Tells what removing the recorder would do, without doing it: how many groups record on it and
// which recorder would take them. A row out of range gives an empty result.
SiteSession::RecorderRemoval SiteSession::recorderRemoval(int row) const {
    const Site& site = state_->site;
    if (row < 0 || std::cmp_greater_equal(row, site.recorders.size())) {
        return {};
    }
    const std::string& name = site.recorders[static_cast<std::size_t>(row)].name;
    // With one recorder, a group that names none records on it.
    const bool only = site.recorders.size() == 1;
    const auto onIt = [&name, only](const CameraGroup& group) {
        return group.recorder == name || (only && group.recorder.empty());
    };
    return {static_cast<std::size_t>(std::ranges::count_if(site.groups, onIt)), heirOf(row)};
}

Recorder SiteSession::editedRecorder(int row, RecorderField field, const QString& text) const {
    const Site& site = state_->site;
    if (row < 0 || std::cmp_greater_equal(row, site.recorders.size())) {
        throw InputError("there is no recorder " + std::to_string(row + 1));
    }
    const Recorder& recorder = site.recorders[static_cast<std::size_t>(row)];
    Recorder edited = WithRecorderField(recorder, field, Utf8(text));
    CheckRecorderEdit(site, static_cast<std::size_t>(row), edited);
    // The check of the name is made only when the name is what was edited; CheckRecorderEdit runs
    // for every field.
    if (field != RecorderField::Name) {
        return edited;
    }
    CheckRecorderName(site, static_cast<std::size_t>(row), edited.name);
    return edited;
}

QString SiteSession::recorderFieldRefusal(int row, RecorderField field, const QString& text) const {
    return RefusalOf([&] { editedRecorder(row, field, text); });
}

QString SiteSession::setRecorderField(int row, RecorderField field, const QString& text) {
    Recorder after;
    if (QString refused = RefusalOf([&] { after = editedRecorder(row, field, text); });
        !refused.isEmpty()) {
        return refused;
    }
    const Recorder before = state_->site.recorders[static_cast<std::size_t>(row)];
    if (after == before) {
        return {};
    }
    // Groups refer to a recorder by name, so a new name must reach them in the same undo step. For
    // any other field the two names are equal and the groups keep their values, though they are
    // still announced as changed.
    const std::vector<GroupAt> renamed = groupsOnRecorder(before.name, after.name);
    const std::vector<GroupAt> named = groupsOnRecorder(before.name, before.name);
    const QString header = ColumnCaption(field);
    push(
        PlannerText("Planner.Undo.EditField").arg(header),
        [this, row, after, renamed] {
            replaceRecorder(row, after);
            replaceGroups(renamed);
        },
        [this, row, before, named] {
            replaceGroups(named);
            replaceRecorder(row, before);
        });
    return {};
}

UnitBase SiteSession::units() const {
    // A site that names no units counts as decimal.
    return state_->site.units.value_or(UnitBase::Decimal);
}

void SiteSession::setUnits(UnitBase units) {
    if (units == this->units()) {
        return;
    }
    // Units are set directly, without an undo step or siteChanged; views learn of them from the
    // two signals below, sent once the figures are in the new units.
    state_->site.units = units;
    refigure();
    emit targetFiguresChanged();
    emit unitsChanged();
}

void SiteSession::push(const QString& text, std::function<void()> redo, std::function<void()> undo,
                       int kind) {
    // Wraps both directions, so siteChanged follows every push, undo and redo, after the step's
    // own signals and with the figures up to date.
    const auto announced = [this](std::function<void()> step) {
        return [this, step = std::move(step)] {
            step();
            emit siteChanged();
        };
    };
    // The stack takes ownership of the command and runs its redo at once; callers must not apply
    // the change themselves as well.
    state_->undo.push(new SiteCommand(text, announced(std::move(redo)), announced(std::move(undo)),
                                      static_cast<SiteCommand::Kind>(kind)));
}

void SiteSession::refigure() {
    // Works out everything anew from the site and its units. A step that changes what the figures
    // depend on must call this before it signals the change.
    state_->figures = ComputeSiteFigures(state_->site, units());
}

void SiteSession::replaceGroups(const std::vector<GroupAt>& groups) {
    if (groups.empty()) {
        return;
    }
    int firstRow = groups.front().row;
    int lastRow = firstRow;
    int firstField = static_cast<int>(kGroupFieldCount);
    for (const GroupAt& changed : groups) {
        CameraGroup& group = state_->site.groups[static_cast<std::size_t>(changed.row)];
        // The comparison must come before the assignment, which overwrites the old values.
        firstField = std::min(firstField, FirstChangedField(group, changed.group));
        group = changed.group;
        firstRow = std::min(firstRow, changed.row);
        lastRow = std::max(lastRow, changed.row);
    }
    refigure();
    // One signal covers the whole span: changing rows 2 and 7 announces 2 to 7, with the lowest
    // field that differs in any of them.
    emit groupsChanged(firstRow, lastRow, firstField);
}

// The figures' rows move with the groups' so that a view asking between the model's signals
// finds each row's own figures; they are then worked out again in full.
void SiteSession::insertGroupRuns(const std::vector<GroupRun>& runs) {
    std::vector<CameraGroup>& groups = state_->site.groups;
    std::vector<SiteGroupFigures>& figures = state_->figures.groups;
    // Runs go in from the top down, because each row number counts the runs above as already in
    // place. With runs of two at 2 and one at 5, the second would land wrongly if it went first.
    for (const GroupRun& run : runs) {
        const int last = run.row + static_cast<int>(run.groups.size()) - 1;
        emit groupsAboutToBeInserted(run.row, last);
        groups.insert(groups.begin() + run.row, run.groups.begin(), run.groups.end());
        // Blank figures hold the new rows' places until refigure() below fills them.
        figures.insert(figures.begin() + run.row, run.groups.size(), SiteGroupFigures{});
        emit groupsInserted();
    }
    refigure();
    // Covers first to last run, the rows between included. front() and back() need at least one
    // run, which the callers make sure of.
    emit groupsChanged(runs.front().row,
                       runs.back().row + static_cast<int>(runs.back().groups.size()) - 1,
                       static_cast<int>(kGroupFieldCount));
}

void SiteSession::removeGroupRuns(const std::vector<GroupRun>& runs) {
    std::vector<CameraGroup>& groups = state_->site.groups;
    std::vector<SiteGroupFigures>& figures = state_->figures.groups;
    // From the bottom up, the reverse of inserting: taking out a run higher in the list would
    // shift the rows of those below it.
    for (const GroupRun& run : std::views::reverse(runs)) {
        const auto count = static_cast<std::ptrdiff_t>(run.groups.size());
        emit groupsAboutToBeRemoved(run.row, run.row + static_cast<int>(count) - 1);
        groups.erase(groups.begin() + run.row, groups.begin() + run.row + count);
        figures.erase(figures.begin() + run.row, figures.begin() + run.row + count);
        emit groupsRemoved();
    }
    refigure();
}

// Each run of rows trades places with the row beyond it.
void SiteSession::moveGroupsBy(const std::vector<int>& rows, int by) {
    std::vector<CameraGroup>& groups = state_->site.groups;
    std::vector<SiteGroupFigures>& figures = state_->figures.groups;
    // First and last row of each stretch of neighbours, built from sorted rows. Stretches have at
    // least one row between them, so moving one by a single place does not shift the next.
    std::vector<std::pair<int, int>> runs;
    for (const int row : rows) {
        if (runs.empty() || runs.back().second + 1 != row) {
            runs.emplace_back(row, row);
        } else {
            runs.back().second = row;
        }
    }
    for (const auto& [first, last] : runs) {
        // The row before which the run goes, counted in the list as it is before the move, as Qt's
        // models expect. Run 2 to 3 has destination 1 when moving up and 5 when moving down.
        const int destination = by < 0 ? first - 1 : last + 2;
        emit groupsAboutToBeMoved(first, last, destination);
        const auto rotate = [&](auto& items) {
            // Moving a run A B up turns X A B into A B X; moving it down turns A B X into X A B.
            // Either way one neighbour crosses the run, and the run keeps its order.
            if (by < 0) {
                std::rotate(items.begin() + first - 1, items.begin() + first,
                            items.begin() + last + 1);
            } else {
                std::rotate(items.begin() + first, items.begin() + last + 1,
                            items.begin() + last + 2);
            }
        };
        rotate(groups);
        rotate(figures);
        emit groupsMoved();
    }
    refigure();
}

void SiteSession::replaceRecorder(int row, const Recorder& recorder) {
    state_->site.recorders[static_cast<std::size_t>(row)] = recorder;
    // Figures come before the signal, so a view that reads them on hearing it gets the new ones.
    refigure();
    emit recorderChanged(row);
}

void SiteSession::insertRecorderAt(int row, const Recorder& recorder) {
    std::vector<Recorder>& recorders = state_->site.recorders;
    // Announced before the list changes and again after the figures fit it, so a view's model can
    // open and close its own change around this one.
    emit recorderAboutToBeInserted(row);
    recorders.insert(recorders.begin() + row, recorder);
    refigure();
    emit recorderInserted();
}

void SiteSession::removeRecorderAt(int row) {
    std::vector<Recorder>& recorders = state_->site.recorders;
    emit recorderAboutToBeRemoved(row);
    // The row must exist and no group should still name this recorder; the steps that call this
    // move or restore the groups first.
    recorders.erase(recorders.begin() + row);
    refigure();
    emit recorderRemoved();
}

}  // namespace morvane
