#pragma once

#include <QDialog>

#include "planning/site_details.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace morvane {

class SiteSession;

// Where the site's details for its report and offer are edited: the customer, who prepared it,
// the notes, the prices' currency, the disk sizes offered and the failover days. OK sets them as
// one undo step, or says in the dialog what is refused and keeps it open.
class SiteDetailsDialog : public QDialog {
    Q_OBJECT

public:
    SiteDetailsDialog(SiteSession* session, QWidget* parent = nullptr);

    void accept() override;

private:
    SiteDetails typed() const;

    SiteSession* session_;
    QLineEdit* customer_;
    QLineEdit* preparedBy_;
    QPlainTextEdit* notes_;
    QLineEdit* currency_;
    QLineEdit* diskSizes_;
    QLineEdit* failoverDays_;
    QLabel* message_;
};

}  // namespace morvane
