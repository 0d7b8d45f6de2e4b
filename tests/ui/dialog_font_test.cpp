#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <string>

#include "ui/dialog_builder.h"
#include "ui/dialog_template.h"

namespace morvane {
namespace {

// Larger than any default, so that the size shows it came from the template.
constexpr int kTemplatePointSize = 17;

// A dialog without controls whose template asks for family.
class DialogFontTest : public ::testing::Test {
protected:
    QFont FontOfDialogAskingFor(const std::string& family) {
        m_family = family;
        BuildDialog(m_dialog, {100, 50, "Font", m_family, kTemplatePointSize, false, true, {}});
        return m_dialog.font();
    }

private:
    std::string m_family;
    QDialog m_dialog;
};

// An installed family other than the application's, so that taking it shows.
QString InstalledFamilyOtherThanTheApplications() {
    const QString applicationFamily = QFontInfo(QApplication::font()).family();
    for (const QString& family : QFontDatabase::families()) {
        if (family.compare(applicationFamily, Qt::CaseInsensitive) != 0 &&
            QFontInfo(QFont(family)).family() == family) {
            return family;
        }
    }
    return {};
}

TEST_F(DialogFontTest, TakesTheTemplatesFamilyWhereTheSystemHasItInAnyCase) {
    const QString installed = InstalledFamilyOtherThanTheApplications();
    if (installed.isEmpty()) {
        GTEST_SKIP() << "only one font family is installed";
    }
    const QFont font = FontOfDialogAskingFor(installed.toUpper().toStdString());
    EXPECT_EQ(QFontInfo(font).family(), installed);
    EXPECT_EQ(font.pointSize(), kTemplatePointSize);
}

TEST_F(DialogFontTest, TakesTheApplicationsFontAtTheTemplatesSizeWhereTheFamilyIsMissing) {
    const QFont font = FontOfDialogAskingFor("No Such Family Anywhere");
    // Asked for by name: a missing family would send the font system looking for a stand-in.
    EXPECT_EQ(font.family(), QApplication::font().family());
    EXPECT_EQ(font.pointSize(), kTemplatePointSize);
}

}  // namespace
}  // namespace morvane
