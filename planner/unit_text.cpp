#include "planner/unit_text.h"

#include <string>

#include "planner/planner_texts.h"
#include "planning/report_field.h"

namespace morvane {
namespace {

// The binary units carry the "i" that tells them from the decimal ones.
QString Shown(const StorageEstimate& size, UnitBase base) {
    QString unit = QString::fromStdString(size.unit);
    if (base == UnitBase::Binary) {
        unit = unit.at(0).toUpper() + QStringLiteral("i") + unit.mid(1);
    }
    return LocalNumber(QString::fromStdString(size.value)) + QLatin1Char(' ') + unit;
}

}  // namespace

QString CapacityText(UInt128 bytes, UnitBase base) {
    return Shown(FormatExactCapacity(bytes, base), base);
}

QString StorageAmountText(UInt128 kilobytes, UnitBase base) {
    return Shown(FormatExactStorage(kilobytes, base), base);
}

QString RateText(StreamRate rate) {
    return LocalNumber(QString::fromStdString(MegabitsText(rate)));
}

QString ExactRateText(std::uint64_t kbps) {
    return LocalNumber(QString::fromStdString(ExactMegabitsText(kbps)));
}

}  // namespace morvane
