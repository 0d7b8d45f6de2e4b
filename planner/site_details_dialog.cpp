/*
 * Fills a form from the session's site when the dialog is built, and hands everything in it back
 * to the session as text when OK is pressed. Apart from the currency's length, the form checks
 * nothing itself: setSiteDetails answers with the reason for a refusal or with an empty string,
 * and that answer decides whether the dialog closes. Nothing reaches the session before OK, so
 * Cancel has nothing to take back.
 */
#include "planner/site_details_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "planner/planner_texts.h"
#include "planner/site_session.h"
#include "planning/site_limits.h"

namespace morvane {
namespace {

QLineEdit* LineEdit(const char* name, const std::string& text, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The label gets its parent only when the form layout joins the dialog's. As the control's label
// it passes the focus on when the caption's shortcut is pressed.
QLabel* Caption(QWidget* control, const char* key) {
    auto* label = new QLabel(PlannerText(key));
    label->setTextFormat(Qt::PlainText);
    label->setBuddy(control);
    return label;
}

std::string Utf8Of(const QString& text) {
    return text.toStdString();
}

}  // namespace

SiteDetailsDialog::SiteDetailsDialog(SiteSession* session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("siteDetailsDialog"));
    setWindowTitle(PlannerText("Planner.SiteDetails.Title"));
    const SiteDetails details = DetailsOf(session->site());
    customer_ = LineEdit("customer", details.customer, this);
    preparedBy_ = LineEdit("preparedBy", details.preparedBy, this);
    notes_ = new QPlainTextEdit(this);
    notes_->setObjectName(QStringLiteral("notes"));
    notes_->setPlainText(QString::fromStdString(details.notes));
    notes_->setTabChangesFocus(true);
    currency_ = LineEdit("currency", details.currency, this);
    // The limit holds for the text already in the field as well as for what is typed.
    currency_->setMaxLength(static_cast<int>(kMaxCurrencyCharacters));
    diskSizes_ = LineEdit("diskSizes", details.diskSizes, this);
    // A placeholder is not part of the text: a field left empty reaches the session as an empty
    // string, not as these sizes.
    diskSizes_->setPlaceholderText(PlannerText("Planner.SiteDetails.UsualSizes"));
    failoverDays_ = LineEdit("failoverDays", details.failoverDays, this);
    failoverDays_->setPlaceholderText(QString::number(kDefaultFailoverDays));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("detailsMessage"));
    message_->setTextFormat(Qt::PlainText);  // a refusal quotes what was typed
    message_->setWordWrap(true);

    auto* fields = new QFormLayout;
    fields->addRow(Caption(customer_, "Planner.SiteDetails.Customer"), customer_);
    fields->addRow(Caption(preparedBy_, "Planner.SiteDetails.PreparedBy"), preparedBy_);
    fields->addRow(Caption(notes_, "Planner.SiteDetails.Notes"), notes_);
    fields->addRow(Caption(currency_, "Planner.SiteDetails.Currency"), currency_);
    fields->addRow(Caption(diskSizes_, "Planner.SiteDetails.DiskSizes"), diskSizes_);
    fields->addRow(Caption(failoverDays_, "Planner.SiteDetails.FailoverDays"), failoverDays_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SiteDetailsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SiteDetailsDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(message_);
    layout->addWidget(buttons);
}

// The values go by position, and all of them are strings: two in the wrong order would still
// compile.
SiteDetails SiteDetailsDialog::typed() const {
    return {Utf8Of(customer_->text()), Utf8Of(preparedBy_->text()), Utf8Of(notes_->toPlainText()),
            Utf8Of(currency_->text()), Utf8Of(diskSizes_->text()),  Utf8Of(failoverDays_->text())};
}

void SiteDetailsDialog::accept() {
    const QString refused = session_->setSiteDetails(typed());
    // Replaces the reason left by an earlier try; an empty answer clears it and lets the dialog
    // close.
    message_->setText(refused);
    if (refused.isEmpty()) {
        QDialog::accept();
    }
}

}  // namespace morvane
