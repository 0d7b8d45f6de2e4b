/*
 * Collects the faults Qt's model tester reports: a ModelCheck routes Qt's messages into one shared
 * list while it lives, then puts the previous handler back.
 */
#include "model_check.h"

namespace {

QStringList& Faults() {
    static QStringList faults;
    return faults;
}

void KeepFaults(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && message.contains(QStringLiteral("FAIL"))) {
        Faults().append(message);
    }
}

}  // namespace

// Members initialise in declaration order, so the list is emptied and the handler installed before
// the tester runs its first checks.
ModelCheck::ModelCheck(QAbstractItemModel* model)
    : previous_((Faults().clear(), qInstallMessageHandler(KeepFaults))),
      tester_(model, QAbstractItemModelTester::FailureReportingMode::Warning) {}

ModelCheck::~ModelCheck() {
    qInstallMessageHandler(previous_);
}

const QStringList& ModelCheck::faults() const {
    return Faults();
}
