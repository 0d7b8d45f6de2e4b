// Every shipped language must show the planner's captions whole, with glyphs for every character,
// and give each menu entry and each caption a shortcut letter of its own where one key press
// reaches them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "planner/planner_window.h"
#include "shipped_language_widgets.h"
#include "shipped_languages.h"
#include "temp_folder.h"

namespace morvane {
namespace {

using testing::EveryCharacterHasAGlyph;

const std::filesystem::path kProgramDir = MORVANE_PROGRAM_DIR;

// The planner as someone who chose the language sees it, with a site open so that its tables and
// results have rows.
class PlannerCaptions : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::ChooseShippedLanguage(folder, kProgramDir, GetParam()))
            << GetParam() << ".lang is empty or unreadable";
        window = std::make_unique<PlannerWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(
            window->openFile(QStringLiteral(MORVANE_PLANNER_FIXTURES "two_recorders.morvane")));
        QCoreApplication::processEvents();
    }

    testing::TempFolder folder;
    std::unique_ptr<PlannerWindow> window;
};

// The letter after a single "&", lower case; none without one.
QChar ShortcutLetter(const QString& text) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QChar() : mnemonic.toString().back().toLower();
}

// Reports a letter that two texts of one place share.
void ExpectOwnLetters(const std::string& where, const QStringList& texts) {
    std::map<QChar, QString> owners;
    for (const QString& text : texts) {
        const QChar letter = ShortcutLetter(text);
        if (letter.isNull()) {
            continue;
        }
        const auto [owner, added] = owners.emplace(letter, text);
        EXPECT_TRUE(added) << where << ": \"" << text.toStdString() << "\" and \""
                           << owner->second.toStdString() << "\" share the letter "
                           << QString(letter).toStdString();
    }
}

TEST_P(PlannerCaptions, LabelsAndButtonsShowTheirWholeCaption) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) {
            continue;
        }
        const QString text = label->text();
        EXPECT_TRUE(EveryCharacterHasAGlyph(text, label->font())) << text.toStdString();
        const int needed =
            QFontMetricsF(label->font()).size(Qt::TextShowMnemonic, text).toSize().width();
        EXPECT_LE(needed, label->contentsRect().width())
            << GetParam() << ": \"" << text.toStdString() << "\" is cut";
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) {
            EXPECT_LE(button->sizeHint().width(), button->width())
                << GetParam() << ": \"" << button->text().toStdString() << "\" is cut";
        }
    }
}

TEST_P(PlannerCaptions, TableHeadersHaveAGlyphForEveryCharacter) {
    for (const QTableView* table : window->findChildren<QTableView*>()) {
        const QAbstractItemModel* model = table->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            EXPECT_TRUE(EveryCharacterHasAGlyph(title, table->horizontalHeader()->font()))
                << GetParam() << ": " << title.toStdString();
        }
    }
}

// Alt with a letter reaches a menu of the menu bar or a caption's control: no two may share it.
// Inside a menu, its entries' letters are the menu's own.
TEST_P(PlannerCaptions, EveryMenuAndCaptionHasItsOwnShortcutLetter) {
    QStringList altLetters;
    for (const QAction* menu : window->menuBar()->actions()) {
        altLetters << menu->text();
        EXPECT_FALSE(ShortcutLetter(menu->text()).isNull())
            << GetParam() << ": the menu \"" << menu->text().toStdString() << "\" has no letter";
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            altLetters << label->text();
        }
    }
    ExpectOwnLetters(GetParam() + ", menu bar and captions", altLetters);

    for (const QMenu* menu : window->menuBar()->findChildren<QMenu*>()) {
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                entries << action->text();
                EXPECT_TRUE(EveryCharacterHasAGlyph(action->text(), menu->font()))
                    << action->text().toStdString();
            }
        }
        ExpectOwnLetters(GetParam() + ", menu \"" + menu->title().toStdString() + "\"", entries);
    }
}

INSTANTIATE_TEST_SUITE_P(, PlannerCaptions, ::testing::ValuesIn(testing::LanguagesIn(kProgramDir)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace morvane
