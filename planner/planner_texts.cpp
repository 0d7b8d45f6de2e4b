#include "planner/planner_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/catalogues.h"
#include "localisation/display_text.h"
#include "localisation/multi_language.h"
#include "planning/field_values.h"

namespace morvane {
namespace {

// Keys in the order the window shows them; every shipped language file gives each of them.
constexpr std::array kPlannerTexts = std::to_array<PlannerTextDefinition>({
    // The window, its menus and files.
    {"Planner.Title", "Morvane Site Planner"},
    // The locale whose numbers and dates the language writes, such as de_DE.
    {"Planner.Locale", "en_GB"},
    {"Planner.Untitled", "Untitled site"},
    {"Planner.FileMenu", "&File"},
    {"Planner.New", "&New"},
    {"Planner.Open", "&Open..."},
    {"Planner.OpenRecent", "Open &Recent"},
    {"Planner.NoRecentFiles", "No recent files"},
    {"Planner.Save", "&Save"},
    {"Planner.SaveAs", "Save &As..."},
    {"Planner.ExportPdf", "&Export PDF..."},
    {"Planner.Print", "&Print..."},
    {"Planner.Quit", "&Quit"},
    {"Planner.EditMenu", "&Edit"},
    {"Planner.Undo", "&Undo"},
    {"Planner.Redo", "&Redo"},
    {"Planner.ViewMenu", "&View"},
    {"Planner.DecimalUnits", "&Decimal units (kB, MB, GB, TB)"},
    {"Planner.BinaryUnits", "&Binary units (KiB, MiB, GiB, TiB)"},
    {"Planner.LanguageMenu", "&Language"},
    // Each language's name for itself, which the Language menu reads from every language file.
    {"Planner.LanguageName", "English"},
    {"Planner.HelpMenu", "&Help"},
    {"Planner.QuickStart", "&Quick start"},
    {"Planner.QuickStart.Groups",
     "Add a camera group for each kind of camera (Insert), and a recorder for each box "
     "(Ctrl+Shift+Insert)."},
    {"Planner.QuickStart.Target",
     "Set the target retention: each recorder then says whether it keeps it and how many disks it "
     "needs."},
    {"Planner.QuickStart.Grades",
     "A quality grade sets the table's rate. A 1080P camera at 25 fps in H264 streams:"},
    {"Planner.QuickStart.Grade", "%1: %2 Mbit/s"},
    {"Planner.QuickStart.Measured",
     "A bit rate measured on a camera takes the place of its grade."},
    {"Planner.QuickStart.Disks",
     "The reserve is kept free on the disks. Hot spares hold no data but need bays: the disks "
     "needed count them."},
    {"Planner.About", "&About"},
    {"Planner.AboutTitle", "About Morvane Site Planner"},
    {"Planner.AboutText",
     "Morvane Site Planner %1\n\nPlans the video storage of camera sites: groups of cameras, "
     "their recorders and disks, and the retention they keep.\n\nFree software under the GNU "
     "General Public License, version 3 or later."},
    {"Planner.ToolBar", "Main tool bar"},
    {"Planner.OpenTitle", "Open a site or a plan"},
    {"Planner.OpenFilter", "Sites and plans (*.morvane *.csv *.json);;All files (*)"},
    {"Planner.SaveAsTitle", "Save the site as"},
    {"Planner.SaveFilter", "Site documents (*.morvane)"},
    {"Planner.ExportPdfTitle", "Export the report as PDF"},
    {"Planner.PdfFilter", "PDF documents (*.pdf)"},
    {"Planner.UnsavedTitle", "Unsaved changes"},
    {"Planner.UnsavedText", "The site has changes that are not saved. Save them first?"},
    {"Planner.SaveButton", "&Save"},
    {"Planner.DiscardButton", "&Discard changes"},
    {"Planner.CancelButton", "Cancel"},
    {"Planner.OpenRefusedTitle", "Cannot open the file"},
    {"Planner.OpenRefused",
     "%1\n\nThe planner opens site documents (*.morvane) and the estimator's plans: CSV, or a "
     "JSON array of camera groups."},
    {"Planner.NotAFile", "%1 is no file but a pipe or a device."},
    {"Planner.RecentMissing", "%1 no longer exists; it is taken off the recent files."},
    {"Planner.SaveRefusedTitle", "Cannot save the site"},
    {"Planner.ReadOnlyTitle", "Read-only file"},
    {"Planner.ReadOnlyText", "%1 is read-only. Replace it anyway? The new file stays read-only."},
    {"Planner.ReplaceButton", "&Replace"},
    {"Planner.ExportRefusedTitle", "Cannot export the report"},
    {"Planner.Opened", "Opened %1"},
    {"Planner.Saved", "Saved %1"},
    {"Planner.Exported", "Report written to %1"},
    {"Planner.DiskChangeTitle", "Changed on disk"},
    {"Planner.ChangedOnDisk",
     "%1 was changed by another program since it was opened or saved here. Reload it?"},
    {"Planner.ChangedOnDiskUnsaved",
     "%1 was changed by another program since it was opened or saved here. Reload it and lose "
     "the changes made here?"},
    {"Planner.RemovedOnDisk",
     "%1 was deleted or moved away by another program. The site stays open here; saving writes "
     "the file again."},
    {"Planner.SaveOverChange",
     "%1 was changed by another program since it was opened or saved here. Overwrite those "
     "changes with this site?"},
    {"Planner.SaveOverRemoved",
     "%1 was deleted or moved away since it was opened or saved here. Save the site there again?"},
    {"Planner.ReloadButton", "&Reload"},
    {"Planner.KeepButton", "&Keep this version"},
    {"Planner.OverwriteButton", "&Overwrite"},
    // The site, the groups and the recorders as edited.
    {"Planner.Column.name", "Name"},
    {"Planner.Column.cameras", "Cameras"},
    {"Planner.Column.standard", "Format"},
    {"Planner.Column.codec", "Codec"},
    {"Planner.Column.resolution", "Resolution"},
    {"Planner.Column.quality", "Quality"},
    {"Planner.Column.fps", "FPS"},
    {"Planner.Column.gap", "I-frame gap"},
    {"Planner.Column.hours_per_day", "Hours a day"},
    {"Planner.Column.motion", "Motion %"},
    {"Planner.Column.bitrate", "Bit rate (Mbit/s)"},
    {"Planner.Column.audio", "Audio (kbit/s)"},
    {"Planner.Column.recorder", "Recorder"},
    {"Planner.Column.cameraMbps", "Mbit/s per camera"},
    {"Planner.Column.groupMbps", "Mbit/s in all"},
    {"Planner.Column.targetStorage", "Storage for target"},
    {"Planner.NoTarget", "No target retention"},
    {"Planner.NoRecorder", "(none)"},
    {"Planner.NotUsed", "Not used: the measured bit rate takes the place of the table's rate"},
    {"Planner.Recorder.name", "Name"},
    {"Planner.Recorder.disk", "Disk size"},
    {"Planner.Recorder.disks", "Disks"},
    {"Planner.Recorder.raid", "RAID level"},
    {"Planner.Recorder.hot_spares", "Hot spares"},
    {"Planner.Recorder.reserve", "Reserve %"},
    {"Planner.Recorder.max_mbps", "Limit (Mbit/s)"},
    {"Planner.Raid.None", "None"},
    {"Planner.Raid.Level", "RAID %1"},
    {"Planner.NoLimit", "No limit"},
    {"Planner.NewGroup", "Group %1"},
    {"Planner.NewRecorder", "Recorder %1"},
    {"Planner.Undo.SiteName", "Rename the site"},
    {"Planner.Undo.Retention", "Change the target retention"},
    {"Planner.Undo.AddGroups", "Add groups"},
    {"Planner.Undo.PasteGroups", "Paste groups"},
    {"Planner.Undo.DuplicateGroups", "Duplicate groups"},
    {"Planner.Undo.RemoveGroups", "Delete groups"},
    {"Planner.Undo.MoveGroups", "Move groups"},
    {"Planner.Undo.EditField", "Change %1"},
    {"Planner.Undo.AddRecorder", "Add a recorder"},
    {"Planner.Undo.RemoveRecorder", "Delete a recorder"},
    {"Planner.SiteName", "Site &name:"},
    {"Planner.RetentionDays", "&Target retention (days):"},
    {"Planner.Groups", "Camera &groups"},
    {"Planner.Recorders", "Rec&orders"},
    {"Planner.EditMessage", "Why a value was refused"},
    {"Planner.Action.AddGroup", "&Add group"},
    {"Planner.Action.Duplicate", "&Duplicate rows"},
    {"Planner.Action.DeleteRows", "De&lete rows"},
    {"Planner.Action.MoveUp", "Mo&ve up"},
    {"Planner.Action.MoveDown", "Move dow&n"},
    {"Planner.Action.Copy", "&Copy rows"},
    {"Planner.Action.Paste", "&Paste rows"},
    {"Planner.Action.AddRecorder", "Add r&ecorder"},
    {"Planner.Action.DeleteRecorder", "Delete rec&order"},
    {"Planner.DeleteRecorder.Title", "Delete a recorder"},
    {"Planner.DeleteRecorder.Moves",
     "Camera groups recording on %1: %2. Delete the recorder and move them to %3?"},
    {"Planner.DeleteRecorder.Orphans",
     "Camera groups recording on %1: %2. Delete the recorder and leave them on no recorder?"},
    {"Planner.DeleteRecorder.Delete", "&Delete"},
    {"Planner.PasteTitle", "Paste rows"},
    {"Planner.PasteRefused", "The rows were not pasted. Line %1, column %2: %3"},
    {"Planner.PasteRefusedCells", "The rows were not pasted: %1 cells are refused."},
    {"Planner.PasteRefusedCell", "Line %1, column %2: %3"},
    {"Planner.PasteMoreRefused", "... and %1 more."},
    // The results and the chart.
    {"Planner.Results.Recorder", "Recorder"},
    {"Planner.Results.Cameras", "Cameras"},
    {"Planner.Results.Incoming", "Incoming Mbit/s"},
    {"Planner.Results.Capacity", "Capacity"},
    {"Planner.Results.Retention", "Retention"},
    {"Planner.Results.NeededFor", "Needed for %1 days"},
    {"Planner.Results.Needed", "Needed"},
    {"Planner.Results.DisksNeeded", "Disks needed"},
    {"Planner.Results.Checks", "Checks"},
    {"Planner.Results.Accessible", "Results of each recorder"},
    {"Planner.Results.TotalsAccessible", "Totals of the site"},
    {"Planner.Results.ChartAccessible", "Chart of where the storage goes"},
    {"Planner.Results.Totals", "Site: %1 cameras, %2 Mbit/s, %3 for recordings"},
    {"Planner.Results.TotalsTarget",
     "Site: %1 cameras, %2 Mbit/s, %3 for recordings, %4 needed for %5 days"},
    {"Planner.Results.NoRecorders", "No recorders: add one in the recorders table"},
    {"Planner.Results.CapacityAfterReserve", "%1 (%2 for recordings)"},
    {"Planner.Retention", "%1 d %2 h"},
    {"Planner.Retention.Nothing", "Nothing recorded"},
    {"Planner.Retention.Beyond", "More than %1 years"},
    {"Planner.Check.Kept", "Keeps %1 days"},
    {"Planner.Check.RecordsNothing", "Records nothing: no camera group records on it"},
    {"Planner.Check.ShortByDisk", "Short by 1 disk"},
    {"Planner.Check.ShortByDisks", "Short by %1 disks"},
    {"Planner.Check.ShortBeyond", "Short: no array of up to %1 such disks keeps it"},
    {"Planner.Check.WithinLimit", "Within its limit of %1 Mbit/s"},
    {"Planner.Check.OverLimit", "Over its limit of %1 Mbit/s"},
    {"Planner.Checks.AllPassed", "All %1 checks passed"},
    {"Planner.Checks.Failed", "%1 of %2 checks failed"},
    {"Planner.Disks.WithBays", "%1 (%2 bays)"},
    {"Planner.Disks.Beyond", "More than %1"},
    {"Planner.Array.Raid", "RAID %1 of %2 × %3"},
    {"Planner.Array.Disks", "%1 × %2"},
    {"Planner.Array.HotSpare", "1 hot spare"},
    {"Planner.Array.HotSpares", "%1 hot spares"},
    {"Planner.Array.Reserve", "%1 % reserve"},
    {"Planner.Chart.CapacityRow", "%1 capacity"},
    {"Planner.Chart.NeedsRow", "%1 needs"},
    {"Planner.Chart.ShortRow", "%1 needs: ✗ short"},
    {"Planner.Chart.Capacity", "Recording capacity"},
    {"Planner.Chart.OtherGroups", "%1 other groups"},
    {"Planner.Chart.NearestToShort", "The %1 recorders nearest to short, of %2"},
    {"Planner.Chart.NoRecorders", "No recorders yet: add one to see where the storage goes"},
    {"Planner.Chart.TitleTarget", "Recording capacity and what the groups need for %1 days"},
    {"Planner.Chart.TitleDaily",
     "Recording capacity and what the groups write a day (no target retention)"},
    {"Planner.Chart.Axis", "Storage (%1)"},
    // The report.
    {"Planner.Report.Title", "Storage plan: %1"},
    {"Planner.Report.MadeOn", "Made on %1 with Morvane %2"},
    {"Planner.Report.Target", "Target retention: %1 days"},
    {"Planner.Report.NoTarget", "No target retention is set: the checks cover bandwidth only."},
    {"Planner.Report.Assumptions", "Assumptions"},
    {"Planner.Report.DecimalUnits",
     "Sizes are in decimal units, as disks are labelled: 1 kB = 1000 bytes, 1 MB = 1000 kB, 1 GB = "
     "1000 MB, 1 TB = 1000 GB."},
    {"Planner.Report.BinaryUnits",
     "Sizes are in binary units: 1 KiB = 1024 bytes, 1 MiB = 1024 KiB, 1 GiB = 1024 MiB, 1 TiB = "
     "1024 GiB."},
    {"Planner.Report.Megabits",
     "Rates are in Mbit/s of 1,000,000 bits a second; a recorder receives the streams of all its "
     "cameras at once."},
    {"Planner.Report.Schedules",
     "A group's schedule scales what each camera writes: its hours a day out of 24, and its "
     "motion, the share of that time it records."},
    {"Planner.Report.PlusCodecs",
     "The \"+\" codecs (H264+, H265+) store two thirds of the table's rate."},
    {"Planner.Report.CustomRate",
     "A bit rate measured on a camera replaces the table's rate; audio is added to either."},
    {"Planner.Report.CapacityMeaning",
     "A recorder's capacity is what its disks hold after RAID, without hot spares; what it keeps "
     "for recordings leaves out its reserve."},
    {"Planner.Report.Groups", "Camera groups"},
    {"Planner.Report.Group", "Group"},
    {"Planner.Report.SelectionColumn", "Selection"},
    {"Planner.Report.ScheduleColumn", "Schedule"},
    {"Planner.Report.RateEach", "Mbit/s each"},
    {"Planner.Report.RateGroup", "Mbit/s"},
    {"Planner.Report.StorageFor", "Storage for %1 days"},
    {"Planner.Report.Total", "Total"},
    {"Planner.Report.Selection", "%1 %2 %3, %4, %5 fps, I-frame gap %6"},
    {"Planner.Report.Measured", "Measured %1 Mbit/s"},
    {"Planner.Report.Audio", "%1 kbit/s audio"},
    {"Planner.Report.Schedule", "%1 h a day, %2 % motion"},
    {"Planner.Report.Recorders", "Recorders"},
    {"Planner.Report.NoRecorders", "The site has no recorders yet."},
    {"Planner.Report.Disks", "Disks"},
    {"Planner.Report.RateOfLimit", "%1 of its limit of %2"},
    {"Planner.Report.Chart", "Where the storage goes"},
    {"Planner.Report.Totals", "Site totals"},
    {"Planner.Report.Usable", "Capacity"},
    {"Planner.Report.ForRecordings", "Capacity for recordings"},
    {"Planner.Report.Footer", "%1, page %2 of %3"},
    {"Planner.Report.CannotStart", "the output could not be opened"},
    {"Planner.Report.CannotFinish", "the output could not be completed"},
    {"Planner.Report.CannotWrite", "Cannot write the report to %1: %2"},
    {"Planner.Report.CannotPrint", "Cannot print the report: %1"},
});

// Every text of the table in the language chosen, read in one pass over its file the first time
// one is asked for, and again only when another language is chosen. The planner asks for a
// hundred texts as it starts: one lookup each would read the file a hundred times.
const std::vector<QString>& TextsOfTheLanguage() {
    static std::string languageFile;
    static std::vector<QString> texts;
    if (texts.empty() || languageFile != CMultiLanguage::LanguageFilePath()) {
        std::vector<std::string_view> keys;
        std::vector<std::string_view> english;
        for (const PlannerTextDefinition& definition : kPlannerTexts) {
            keys.push_back(definition.key);
            english.push_back(definition.english);
        }
        texts.clear();
        // A language file holds a text on one line, so it writes a line break as "\n".
        for (const std::string& text : CMultiLanguage::TranslateTexts(keys, english)) {
            texts.push_back(
                ToDisplayText(text).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        }
        languageFile = CMultiLanguage::LanguageFilePath();
    }
    return texts;
}

}  // namespace

std::span<const PlannerTextDefinition> PlannerTextDefinitions() {
    return kPlannerTexts;
}

QString PlannerText(std::string_view key) {
    const auto found = std::ranges::find(kPlannerTexts, key, &PlannerTextDefinition::key);
    // An unknown key is the program's fault; showing the key makes it plain on screen.
    if (found == kPlannerTexts.end()) {
        return ToDisplayText(key);
    }
    return TextsOfTheLanguage()[static_cast<std::size_t>(found - kPlannerTexts.begin())];
}

namespace {

constexpr char kTextKeyProperty[] = "plannerTextKey";

void ShowText(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setWindowTitle(text);
    }
}

void ShowKeptText(QObject* object) {
    const QByteArray key = object->property(kTextKeyProperty).toByteArray();
    if (!key.isEmpty()) {
        ShowText(object, PlannerText(std::string_view(key.constData(), key.size())));
    }
}

}  // namespace

void ShowPlannerText(QObject* object, std::string_view key) {
    object->setProperty(kTextKeyProperty,
                        QByteArray(key.data(), static_cast<qsizetype>(key.size())));
    ShowKeptText(object);
}

void ShowPlannerTexts(QObject* root) {
    ShowKeptText(root);
    for (QObject* object : root->findChildren<QObject*>()) {
        ShowKeptText(object);
    }
}

QLocale PlannerLocale() {
    // Made again only when another language is chosen: figures ask for it cell by cell.
    static std::string languageFile;
    static QLocale locale;
    if (languageFile.empty() || languageFile != CMultiLanguage::LanguageFilePath()) {
        languageFile = CMultiLanguage::LanguageFilePath();
        locale = QLocale(PlannerText("Planner.Locale"));
    }
    return locale;
}

QString LocalNumber(QString figure) {
    const QString mark = PlannerLocale().decimalPoint();
    return mark == QStringLiteral(".") ? figure : figure.replace(QLatin1Char('.'), mark);
}

QString DocumentNumber(QString typed) {
    const QString mark = PlannerLocale().decimalPoint();
    if (mark == QStringLiteral(".") || typed.count(mark) != 1 || typed.contains(QLatin1Char('.'))) {
        return typed;
    }
    return typed.replace(mark, QStringLiteral("."));
}

QString KeptTogether(QString text) {
    static const QRegularExpression figureThenUnit(QStringLiteral("(\\d) (%|h\\b)"));
    return text.replace(figureThenUnit, QStringLiteral("\\1\u00a0\\2"));
}

QString QualityNameText(int grade) {
    return ToDisplayText(CMultiLanguage::TranslateText(
        "Velnor." + std::string(QualityNames()[static_cast<std::size_t>(grade)])));
}

QString RefusalText(std::string_view message) {
    return ToDisplayText(message).remove(
        QString::fromLatin1(kListHint.data(), static_cast<qsizetype>(kListHint.size())));
}

}  // namespace morvane
