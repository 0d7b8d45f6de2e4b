/*
 * Checks which texts of a dialog are translated, which are left alone, and how language files in
 * older encodings are read. Each test writes an English.lang into its own temporary folder, loads
 * it, builds the same small dialog and translates it, then reads the texts back by object name.
 * The loaded language is not tied to a dialog or passed along, so a test has to load its own
 * before it translates. The dialog holds both controls that should change and controls that should
 * not.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "localisation/multi_language.h"
#include "temp_folder.h"

namespace morvane {
namespace {

const QString kSeparator(117, u'-');

// Widget needs a constructor taking a text and a parent. The parent owns the child, so callers
// never delete it.
template <typename Widget>
Widget* AddChild(QWidget* parent, const char* objectName, const QString& text) {
    auto* child = new Widget(text, parent);
    child->setObjectName(objectName);
    return child;
}

// A dialog as the templates build it: keys for captions, controls in creation order.
std::unique_ptr<QDialog> BuildDialog() {
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle("Velnor.Title");
    AddChild<QLabel>(dialog.get(), "yearLabel", "Velnor.Year");
    AddChild<QLabel>(dialog.get(), "separator", kSeparator);
    AddChild<QLabel>(dialog.get(), "emptyLabel", QString());
    AddChild<QLineEdit>(dialog.get(), "resultBox", "Velnor.Month");
    auto* list = new QComboBox(dialog.get());
    list->setObjectName("list");
    AddChild<QPushButton>(dialog.get(), "calculate", "Velnore.Calculate");
    auto* frame = new QFrame(dialog.get());
    AddChild<QLabel>(frame, "grandchild", "Velnor.Day");
    // A message box is a window of its own even with the dialog as its parent, so it stands for a
    // child that must keep its text.
    auto* owned = new QMessageBox(dialog.get());
    owned->setObjectName("ownedWindow");
    owned->setText("Velnor.Hour");
    return dialog;
}

// Looks through all levels below the dialog, so it finds the grandchild too. Reading the property
// by name spares a cast for each kind of control, but a combo box has no "text" property and is
// read through currentText instead.
QString TextOf(const QDialog& dialog, const char* objectName) {
    const QObject* child = dialog.findChild<QObject*>(objectName);
    if (child == nullptr) {
        ADD_FAILURE() << "no control " << objectName;
        return {};
    }
    return child->property("text").toString();
}

class WindowTranslation : public ::testing::Test {
protected:
    // The folder gets no Config.ini, so these tests also rely on English being the language used
    // without one.
    void LoadLanguage(std::string_view languageFile) {
        folder_.Write("English.lang", languageFile);
        CMultiLanguage::LoadLanguageSetting(folder_.Path());
    }

private:
    testing::TempFolder folder_;
};

TEST_F(WindowTranslation, TranslatesCaptionLabelsAndButton) {
    LoadLanguage(
        "[String]\nVelnor.Title=Video storage\nVelnor.Year=Years\nVelnore.Calculate=Calculate!\n"
        "Velnor.Month=Months\nVelnor.Day=Days\nVelnor.Hour=Hours\n");
    const auto dialog = BuildDialog();
    CMultiLanguage::TranslateWindowTexts(dialog.get());

    EXPECT_EQ(dialog->windowTitle(), "Video storage");
    EXPECT_EQ(TextOf(*dialog, "yearLabel"), "Years");
    EXPECT_EQ(TextOf(*dialog, "calculate"), "Calculate!");
    EXPECT_EQ(TextOf(*dialog, "separator"), kSeparator);
    EXPECT_EQ(TextOf(*dialog, "emptyLabel"), "");
    EXPECT_EQ(dialog->findChild<QComboBox*>("list")->currentText(), "");
}

TEST_F(WindowTranslation, LeavesEditFieldsGrandchildrenAndOwnedWindowsAlone) {
    // The file has a text for each of the three keys, so a control translated by mistake would
    // show it.
    LoadLanguage("[String]\nVelnor.Month=Months\nVelnor.Day=Days\nVelnor.Hour=Hours\n");
    const auto dialog = BuildDialog();
    CMultiLanguage::TranslateWindowTexts(dialog.get());

    EXPECT_EQ(TextOf(*dialog, "resultBox"), "Velnor.Month");
    EXPECT_EQ(TextOf(*dialog, "grandchild"), "Velnor.Day");
    EXPECT_EQ(TextOf(*dialog, "ownedWindow"), "Velnor.Hour");
}

TEST_F(WindowTranslation, WithoutEntriesKeysShowTheirNames) {
    LoadLanguage("");
    const auto dialog = BuildDialog();
    CMultiLanguage::TranslateWindowTexts(dialog.get());

    EXPECT_EQ(dialog->windowTitle(), "Title");
    // A key without an entry shows the part after its dot: "Velnor.Year" becomes "Year".
    EXPECT_EQ(TextOf(*dialog, "yearLabel"), "Year");
    EXPECT_EQ(TextOf(*dialog, "calculate"), "Calculate");
}

TEST_F(WindowTranslation, TextsSetAfterwardsStayAsSet) {
    LoadLanguage("[String]\nVelnor.Year=Years\n");
    const auto dialog = BuildDialog();
    CMultiLanguage::TranslateWindowTexts(dialog.get());
    auto* label = dialog->findChild<QLabel*>("yearLabel");
    // The label gets a key that has an entry, so a second translation when the dialog is shown
    // would turn it into "Years".
    label->setText("Velnor.Year");
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(label->text(), "Velnor.Year");
}

TEST_F(WindowTranslation, EmptyCaptionIsLeftAlone) {
    // An entry for the empty key would otherwise fill the caption.
    LoadLanguage("[String]\n=Filled\n");
    QDialog dialog;
    CMultiLanguage::TranslateWindowTexts(&dialog);
    EXPECT_EQ(dialog.windowTitle(), "");
}

TEST_F(WindowTranslation, NoWindowIsNoError) {
    LoadLanguage("");
    // There is nothing to compare: the test passes if the call returns.
    CMultiLanguage::TranslateWindowTexts(nullptr);
}

// Language files saved on the original platform: CR LF line ends, and either Windows-1252
// accents or UTF-16 with a byte-order mark.
struct OldFile {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this by argument type and prints the short name in its messages instead of the
// raw bytes.
void PrintTo(const OldFile& file, std::ostream* out) {
    *out << file.name;
}

std::string Utf16LittleEndian(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        // The low byte goes first: é, U+00E9, becomes E9 00, and D becomes 44 00.
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    }
    return bytes;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OldLanguageFiles : public WindowTranslation, public ::testing::WithParamInterface<OldFile> {};

TEST_P(OldLanguageFiles, ShowTheirAccents) {
    LoadLanguage(GetParam().bytes);
    const auto dialog = BuildDialog();
    CMultiLanguage::TranslateWindowTexts(dialog.get());
    EXPECT_EQ(dialog->windowTitle(), u"Débit vidéo"_qs);
    EXPECT_EQ(TextOf(*dialog, "yearLabel"), u"Années"_qs);
}

// In the Windows-1252 bytes, the b of "Débit" and the e after the é of "Années" are written as
// \x62 and \x65. A hex escape takes in every hex digit that follows, so a plain b or e would
// become part of \xE9.
INSTANTIATE_TEST_SUITE_P(
    FromTheOriginalPlatform, OldLanguageFiles,
    ::testing::Values(OldFile{"Windows1252",
                              "[String]\r\nVelnor.Title=D\xE9\x62it vid\xE9o\r\n"
                              "Velnor.Year=Ann\xE9\x65s\r\n"},
                      OldFile{"Utf16", Utf16LittleEndian(u"[String]\r\nVelnor.Title=Débit vidéo\r\n"
                                                         u"Velnor.Year=Années\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane
