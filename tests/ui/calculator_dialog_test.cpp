/*
 * Drives the calculator dialog as a person would, by choosing entries, clicking and pressing keys,
 * and reads the outcome from its widgets. The fixture supplies a fresh dialog with test
 * translations for each test. The tests cover the starting state, the Tab order, the estimates,
 * what a change of video format resets, and which keys end the dialog. A result appears only on
 * Calculate, so the tests choose entries first, click, and then read the result box and the unit
 * label together.
 */
#include <QImage>
#include <QTest>
#include <vector>

#include "calculator_fixture.h"
#include "core/catalogues.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"

namespace morvane {
namespace {

// Reads the entries as shown, in order, so that whole lists can be compared at once.
QStringList Entries(const QComboBox& list) {
    QStringList entries;
    for (int index = 0; index < list.count(); ++index) {
        entries.append(list.itemText(index));
    }
    return entries;
}

// The expected entries come from the catalogue for the given standard, 0 for PAL and 1 for NTSC,
// so this checks that the dialog shows the catalogue and not that the catalogue is right. The size
// is passed along because a string_view need not end in a zero byte.
QStringList ResolutionColumn(int standard) {
    QStringList column;
    for (const std::string_view label : ResolutionLabels(standard)) {
        column.append(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())));
    }
    return column;
}

// The icon is compiled in from the shipped PNGs: each size must show exactly their pixels.
TEST_F(CalculatorTest, WindowIconHasThePixelsOfEveryShippedSize) {
    for (const int size : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(size);
        // Both images are brought to one pixel format, since images of different formats can
        // compare as unequal even when they look the same.
        const QImage shipped = QImage(QStringLiteral(MORVANE_ICON_DIR "morvane-%1.png").arg(size))
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A file that cannot be read gives an image of size zero, which stops the test here and
        // not in a confusing comparison of pixels.
        ASSERT_EQ(shipped.size(), QSize(size, size));
        const QImage shown = dialog.windowIcon()
                                 .pixmap(QSize(size, size))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, shipped);
    }
}

TEST_F(CalculatorTest, StartsTranslatedWithEveryListOnItsFirstEntry) {
    EXPECT_EQ(dialog.windowTitle(), "Test calculator");
    EXPECT_EQ(CalculateButton()->text(), "Work it out");
    EXPECT_EQ(UnitLabel()->text(), "unit?");
    EXPECT_EQ(ResultBox()->text(), "");
    EXPECT_FALSE(ResultBox()->isReadOnly());
    // Asks the dialog for its own focus widget, which is known even when the window is not the
    // active one.
    EXPECT_EQ(dialog.focusWidget(), List(ids::kResolutionList));
    EXPECT_EQ(dialog.windowIcon().availableSizes().size(), 5);

    // One row for a list: its control id, its number of entries and the texts at both ends.
    struct Expected {
        int id;
        int count;
        QString first;
        QString last;
    };
    const std::vector<Expected> lists = {
        {ids::kYearsList, 6, "0", "5"},
        {ids::kMonthsList, 13, "0", "12"},
        {ids::kDaysList, 32, "0", "31"},
        {ids::kHoursList, 25, "0", "24"},
        {ids::kMinutesList, 61, "0", "60"},
        {ids::kVideoFormatList, 2, "PAL", "NTSC"},
        {ids::kCompressionList, 4, "H264", "H265+"},
        {ids::kResolutionList, 32, "D1(704x576)", "4K_N(1920*2160)"},
        {ids::kFrameRateList, 25, "1", "25"},
        // Translated one by one; the last one is Windows-1252 in the language file.
        {ids::kQualityList, 6, "Poor", QString::fromUtf8("Tr\u00e8s bon")},
        {ids::kIntervalList, 11, "2", "12"},
    };
    for (const Expected& expected : lists) {
        SCOPED_TRACE(expected.id);
        const QComboBox* list = List(expected.id);
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->count(), expected.count);
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_EQ(list->itemText(0), expected.first);
        EXPECT_EQ(list->itemText(list->count() - 1), expected.last);
    }
    // The table above checks only the ends of the lists; here the resolutions are compared entry
    // by entry.
    EXPECT_EQ(Entries(*List(ids::kResolutionList)), ResolutionColumn(0));
    // Entries 1 to 4 of the six, the ones between the two ends checked above.
    EXPECT_EQ(Entries(*List(ids::kQualityList)).mid(1, 4),
              QStringList({"Worse", "General", "Good", "Better"}));
}

TEST_F(CalculatorTest, TabVisitsTheControlsInTemplateOrder) {
    // The resolution list stands at both ends, so the walk also proves that Tab wraps round from
    // the compression list to the start.
    const std::vector<int> order = {
        ids::kResolutionList,  ids::kQualityList,   ids::kFrameRateList, ids::kVideoFormatList,
        ids::kResultBox,       ids::kYearsList,     ids::kMonthsList,    ids::kDaysList,
        ids::kHoursList,       ids::kMinutesList,   ids::kIntervalList,  ids::kCalculateButton,
        ids::kCompressionList, ids::kResolutionList};
    for (const int id : order) {
        // Stops at the first wrong control, because each later step starts from where the last Tab
        // led.
        ASSERT_EQ(dialog.focusWidget()->objectName(), ControlName(id));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    }
}

// One worked estimate: the entries to choose from a fresh dialog and the value and unit then
// shown. Lists not named stay on their first entry.
struct Calculation {
    const char* name;
    std::vector<std::pair<int, int>> choices;  // list id and entry index, chosen in this order
    QString value;
    QString unit;
};

// Lets GoogleTest print the name of a failing case instead of the bytes of the struct.
void PrintTo(const Calculation& calculation, std::ostream* out) {
    *out << calculation.name;
}

class CalculationTest : public CalculatorTest, public ::testing::WithParamInterface<Calculation> {};

TEST_P(CalculationTest, CalculateShowsTheEstimateOfTheChosenEntries) {
    // The order of the choices matters: the video format puts the resolution and the frame rate
    // back to their first entries, so it has to come before them.
    for (const auto& [listId, index] : GetParam().choices) {
        Choose(listId, index);
    }
    Click(CalculateButton());
    EXPECT_EQ(ResultBox()->text(), GetParam().value);
    EXPECT_EQ(UnitLabel()->text(), GetParam().unit);
}

using namespace ids;
// The numbers are entry indexes, not values. Lists that begin at 0, such as the minutes, have the
// same number for both, but index 24 of the frame rates is 25 and index 29 is 30, an entry that
// only the NTSC list has. With nothing chosen the recording time is zero, which shows as "0" in
// KB.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculationTest,
    ::testing::Values(
        Calculation{"FirstEntries", {}, "0", "KB"},
        Calculation{"OneMinute", {{kMinutesList, 1}}, "660", "KB"},
        Calculation{"ExactHalfRoundsUp",
                    {{kQualityList, 1}, {kFrameRateList, 24}, {kMinutesList, 1}},
                    "5.63",
                    "MB"},
        Calculation{"SinglePrecisionDigits",
                    {{kFrameRateList, 5}, {kIntervalList, 2}, {kMonthsList, 6}, {kHoursList, 3}},
                    "281.99",
                    "GB"},
        Calculation{"ReducedH265For4KOverAMonth",
                    {{kCompressionList, 3},
                     {kResolutionList, 24},
                     {kQualityList, 3},
                     {kFrameRateList, 14},
                     {kIntervalList, 2},
                     {kMonthsList, 1}},
                    "693.79",
                    "GB"},
        Calculation{"NtscAtThirtyFrames",
                    {{kVideoFormatList, 1},
                     {kResolutionList, 11},
                     {kQualityList, 2},
                     {kFrameRateList, 29},
                     {kIntervalList, 3},
                     {kHoursList, 1}},
                    "900.00",
                    "MB"},
        Calculation{"LastEntries",
                    {{kVideoFormatList, 1},
                     {kResolutionList, 24},
                     {kQualityList, 5},
                     {kFrameRateList, 29},
                     {kIntervalList, 10},
                     {kYearsList, 5},
                     {kMonthsList, 12},
                     {kDaysList, 31},
                     {kHoursList, 24},
                     {kMinutesList, 60}},
                    "296.85",
                    "TB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculatorTest, VideoFormatResetsResolutionAndFrameRateOnly) {
    // No list here is left on its first entry, so a reset of any of them would show.
    const std::vector<std::pair<int, int>> kept = {
        {kCompressionList, 3}, {kQualityList, 2}, {kIntervalList, 4}, {kYearsList, 1},
        {kMonthsList, 2},      {kDaysList, 3},    {kHoursList, 4},    {kMinutesList, 5}};
    for (const auto& [listId, index] : kept) {
        Choose(listId, index);
    }
    // Moved off their first entries so that the first change of format has something to reset.
    Choose(kResolutionList, 5);
    Choose(kFrameRateList, 10);
    Click(CalculateButton());
    // Taken after a calculation, so that the label holds a real unit and no longer its starting
    // text.
    const QString unit = UnitLabel()->text();
    ResultBox()->setFocus();
    // Ctrl+A selects the old result, so the typed text replaces it. No calculation would give that
    // text, so finding it later proves that the box was neither cleared nor filled again.
    QTest::keyClick(ResultBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ResultBox(), "typed");

    // Goes to NTSC first and then back to PAL, since the dialog starts on PAL.
    for (const int standard : {1, 0}) {
        SCOPED_TRACE(standard);
        Choose(kVideoFormatList, standard);
        EXPECT_EQ(Entries(*List(kResolutionList)), ResolutionColumn(standard));
        EXPECT_EQ(List(kResolutionList)->currentIndex(), 0);
        // PAL offers rates up to 25 and NTSC up to 30, so the list must be filled anew and not
        // just moved to its start.
        EXPECT_EQ(List(kFrameRateList)->count(), standard == 0 ? 25 : 30);
        EXPECT_EQ(List(kFrameRateList)->currentIndex(), 0);
        for (const auto& [listId, index] : kept) {
            EXPECT_EQ(List(listId)->currentIndex(), index) << "list " << listId;
        }
        EXPECT_EQ(ResultBox()->text(), "typed");
        EXPECT_EQ(UnitLabel()->text(), unit);
    }
}

TEST_F(CalculatorTest, OtherListsChangeNothingUntilCalculate) {
    Choose(kMinutesList, 1);
    Click(CalculateButton());
    ASSERT_EQ(ResultBox()->text(), "660");
    Choose(kCompressionList, 2);
    Choose(kDaysList, 1);
    // Still the estimate for one minute, although the compression and the days have changed since.
    EXPECT_EQ(ResultBox()->text(), "660");
    EXPECT_EQ(UnitLabel()->text(), "KB");
    Click(CalculateButton());
    // One day and one minute are 1441 minutes. At the 660 KB a minute seen above that makes 951060
    // KB, or 928.77 MB of 1024 KB each, and the expected value with the other compression is two
    // thirds of that.
    EXPECT_EQ(ResultBox()->text(), "619.18");
    EXPECT_EQ(UnitLabel()->text(), "MB");
}

// How a key press leaves the dialog: closed with one of the two results of QDialog, or still open.
enum class Outcome { Accepted, Rejected, StaysOpen };

// One key sent to one focused control. The result text tells whether the key also set off a
// calculation: it stays empty if not, and is "0" for the first entries if so.
struct KeyPress {
    const char* name;
    int focusId;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Outcome outcome;
    QString resultText;
};

// Names the failing key press in the output, as for the calculations.
void PrintTo(const KeyPress& press, std::ostream* out) {
    *out << press.name;
}

class KeyTest : public CalculatorTest, public ::testing::WithParamInterface<KeyPress> {};

TEST_P(KeyTest, KeyEndsTheDialogOrNot) {
    const KeyPress& press = GetParam();
    // Any control may have the focus, so it is looked up as a plain widget.
    QWidget* target = FindControl<QWidget>(dialog, press.focusId);
    target->setFocus();
    QTest::keyClick(target, press.key, press.modifiers);
    switch (press.outcome) {
        case Outcome::StaysOpen:
            EXPECT_TRUE(dialog.isVisible());
            break;
        case Outcome::Accepted:
        case Outcome::Rejected:
            // Hidden alone does not tell the two endings apart, so the result code is checked as
            // well.
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(),
                      press.outcome == Outcome::Accepted ? QDialog::Accepted : QDialog::Rejected);
            break;
    }
    // Read after the dialog may have closed, which is fine because closing only hides it; the
    // fixture still owns it.
    EXPECT_EQ(ResultBox()->text(), press.resultText);
}

// Return accepts the dialog from a list or the result box, but on Calculate it presses that
// button, so the dialog stays open and shows "0". F1 must neither close the dialog nor calculate.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    ::testing::Values(
        KeyPress{"ReturnOnAList", kResolutionList, Qt::Key_Return, {}, Outcome::Accepted, ""},
        KeyPress{"KeypadEnterOnAList", kHoursList, Qt::Key_Enter, Qt::KeypadModifier,
                 Outcome::Accepted, ""},
        KeyPress{"ReturnInTheResultBox", kResultBox, Qt::Key_Return, {}, Outcome::Accepted, ""},
        KeyPress{
            "ReturnOnCalculate", kCalculateButton, Qt::Key_Return, {}, Outcome::StaysOpen, "0"},
        KeyPress{"EscapeOnAList", kQualityList, Qt::Key_Escape, {}, Outcome::Rejected, ""},
        KeyPress{"HelpKey", kResolutionList, Qt::Key_F1, {}, Outcome::StaysOpen, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
