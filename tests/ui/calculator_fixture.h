#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <ostream>

#include "ui/velnor_dlg.h"

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace morvane {

// A fresh, shown and active calculator per test, with the fixture language beside it.
class CalculatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;

    QComboBox* List(int id) const;
    QLineEdit* ResultBox() const;
    QLabel* UnitLabel() const;
    QPushButton* CalculateButton() const;

    // Selects an entry with the keyboard, as a person does: Home, then Down index times.
    void Choose(int listId, int index);
    // Clicks through the window system, so that a modal box blocks it as it blocks a person.
    void Click(QWidget* widget, Qt::MouseButton button, QPoint position);
    void Click(QWidget* widget) { Click(widget, Qt::LeftButton, widget->rect().center()); }

    CVelnorDlg dialog;
};

}  // namespace morvane
