/*
 * Fills in the site details dialog by keyboard and checks that accepting it changes the session in
 * one undo step, or changes nothing when a value is refused. The controls are found by object
 * name, and the outcome is read from the dialog's result, its message label and the session.
 */
#include "planner/site_details_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUndoStack>

#include "planner/site_session.h"

namespace morvane {
namespace {

template <typename Control>
Control* Field(const SiteDetailsDialog& dialog, const char* name) {
    auto* control = dialog.findChild<Control*>(QLatin1String(name));
    // Reports a missing control by name, but does not stop the test.
    EXPECT_NE(control, nullptr) << name;
    return control;
}

TEST(SiteDetailsDialog, SetsTheDetailsAsOneStepOrSaysWhatIsRefused) {
    SiteSession session;
    {
        SiteDetailsDialog dialog(&session);
        QTest::keyClicks(Field<QLineEdit>(dialog, "customer"), "ACME Logistics");
        QTest::keyClicks(Field<QLineEdit>(dialog, "currency"), "EUR");
        QTest::keyClicks(Field<QLineEdit>(dialog, "diskSizes"), "8TB, 16TB");
        Field<QPlainTextEdit>(dialog, "notes")->setPlainText("Pole camera\nSecond line");
        QTest::keyClicks(Field<QLineEdit>(dialog, "failoverDays"), "400");
        dialog.accept();
        // A refused value keeps the dialog, and the site, as they were.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(Field<QLabel>(dialog, "detailsMessage")->text().contains("failover_days"));
        EXPECT_EQ(session.site().customer, "");
        // An emptied field is valid and means no value. The other fields keep their text, so the
        // second accept() sets them all.
        Field<QLineEdit>(dialog, "failoverDays")->clear();
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(session.site().customer, "ACME Logistics");
    EXPECT_EQ(session.site().currency, "EUR");
    EXPECT_EQ(session.site().notes, "Pole camera\nSecond line");
    EXPECT_EQ(session.site().diskSizes, (std::vector<std::string>{"8TB", "16TB"}));
    EXPECT_FALSE(session.site().failoverDays);
    // Five fields were filled or cleared, yet one undo must return to an empty site.
    ASSERT_EQ(session.undoStack()->count(), 1);
    session.undoStack()->undo();
    EXPECT_EQ(session.site(), Site{});

    // It opens with what the site holds.
    session.undoStack()->redo();
    const SiteDetailsDialog again(&session);
    EXPECT_EQ(Field<QLineEdit>(again, "diskSizes")->text(), "8TB, 16TB");
}

}  // namespace
}  // namespace morvane
