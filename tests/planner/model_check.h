#pragma once

#include <QAbstractItemModelTester>
#include <QStringList>

// Qt's model tester over a model for as long as it lives, with every fault it reports kept for
// the test to show, instead of ending the whole test program.
class ModelCheck {
public:
    explicit ModelCheck(QAbstractItemModel* model);
    ~ModelCheck();
    ModelCheck(const ModelCheck&) = delete;
    ModelCheck& operator=(const ModelCheck&) = delete;

    const QStringList& faults() const;

private:
    QtMessageHandler previous_;
    QAbstractItemModelTester tester_;
};
