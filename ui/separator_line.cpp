/*
 * Draws its dashes as a plain label and swaps in its own accessibility interface through a factory
 * that the first instance installs.
 */
#include "ui/separator_line.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace morvane {
namespace {

QAccessibleInterface* SeparatorInterface(const QString& className, QObject* object) {
    // Null declines every other class, leaving it to the remaining factories.
    if (className == QLatin1String(SeparatorLine::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<SeparatorLine*>(object), QAccessible::Separator);
    }
    return nullptr;
}

}  // namespace

SeparatorLine::SeparatorLine(const QString& text, QWidget* parent) : QLabel(text, parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(SeparatorInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace morvane
