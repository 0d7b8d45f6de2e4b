#include <QAccessible>
#include <QKeySequence>
#include <QTest>
#include <vector>

#include "calculator_fixture.h"
#include "localisation/multi_language.h"
#include "ui/dialog_builder.h"
#include "ui/dialog_templates.h"
#include "ui/separator_line.h"

namespace morvane {
namespace {

// The calculator with a language file whose captions mark shortcut letters with "&".
class CaptionTest : public CalculatorTest {
protected:
    static void SetUpTestSuite() {
        CMultiLanguage::LoadLanguageSetting(MORVANE_UI_FIXTURES "mnemonics/");
    }
    static void TearDownTestSuite() { CalculatorTest::SetUpTestSuite(); }
};

struct Mnemonic {
    Qt::Key letter;
    int focusedId;
};

TEST_F(CaptionTest, AltWithALabelsLetterFocusesTheControlTheLabelCaptions) {
    const std::vector<Mnemonic> mnemonics = {
        {Qt::Key_R, ids::kResolutionList},
        // "&Quality && grade": the doubled "&" is no mark.
        {Qt::Key_Q, ids::kQualityList},
        // The year label follows its list in the template and captions it from above.
        {Qt::Key_Y, ids::kYearsList},
        // The codec label is the template's last control.
        {Qt::Key_D, ids::kCompressionList},
        {Qt::Key_S, ids::kResultBox},
        // The unit label and the separator line caption nothing: the focus stays where it was.
        {Qt::Key_U, ids::kCalculateButton},
        {Qt::Key_L, ids::kCalculateButton},
    };
    for (const Mnemonic& mnemonic : mnemonics) {
        SCOPED_TRACE(QKeySequence(mnemonic.letter).toString().toStdString());
        CalculateButton()->setFocus();
        QTest::keyClick(&dialog, mnemonic.letter, Qt::AltModifier);
        EXPECT_EQ(dialog.focusWidget()->objectName(), ControlName(mnemonic.focusedId));
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ResultBox()->text().isEmpty()) << "a letter pressed the button";
}

TEST_F(CaptionTest, AltWithTheButtonsLetterPressesIt) {
    QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);
    // The button is pressed visibly first, as by a click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ResultBox()->text() == "0"; }));
}

// The caption an assistive tool reads with a control: its own name, or on Linux, where a list's
// name is its chosen entry, the label that labels it.
QString LabelOf(QAccessibleInterface& control) {
    for (const auto& [other, relation] : control.relations(QAccessible::Label)) {
        return other->text(QAccessible::Name);
    }
    return {};
}

TEST_F(CaptionTest, ControlsAreNamedByTheCaptionBesideThem) {
    const std::vector<std::pair<int, QString>> names = {
        {ids::kResolutionList, "Resolution"},
        {ids::kQualityList, "Quality & grade"},
        {ids::kYearsList, "Year"},
        {ids::kMonthsList, "Month"},
        {ids::kMinutesList, "Min"},
        {ids::kVideoFormatList, "VideoFormat"},
        {ids::kCompressionList, "Codec"},
        {ids::kFrameRateList, "FPS"},
        {ids::kIntervalList, "IGap"},
        {ids::kResultBox, "Storage"},
        {ids::kCalculateButton, "Calculate"},
    };
    for (const auto& [id, name] : names) {
        QWidget* widget = FindControl<QWidget>(dialog, id);
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(widget->accessibleName(), name) << "control " << id;
        if (id != ids::kCalculateButton) {
            EXPECT_EQ(LabelOf(*control), name) << "control " << id;
        }
    }
}

TEST_F(CaptionTest, TheSeparatorIsAnnouncedAsASeparatorNotAsDashes) {
    auto* line = dialog.findChild<SeparatorLine*>();
    ASSERT_NE(line, nullptr);
    QAccessibleInterface* separator = QAccessible::queryAccessibleInterface(line);
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->role(), QAccessible::Separator);
    EXPECT_FALSE(separator->text(QAccessible::Name).contains('-'));
}

TEST(WithoutMnemonics, DropsMarksAndKeepsDoubledAmpersands) {
    const std::vector<std::pair<QString, QString>> cases = {{"&Year", "Year"},
                                                            {"Bild && &Ton", "Bild & Ton"},
                                                            {"End&", "End"},
                                                            {"&&&&", "&&"},
                                                            {"plain", "plain"}};
    for (const auto& [caption, read] : cases) {
        EXPECT_EQ(WithoutMnemonics(caption), read) << caption.toStdString();
    }
}

}  // namespace
}  // namespace morvane
