#include "planner/unit_text.h"

#include "planning/report_field.h"
#include "planning/shown_figures.h"

namespace morvane {

QString CapacityText(UInt128 bytes, UnitBase base) {
    return QString::fromStdString(ShownCapacity(bytes, base));
}

QString StorageAmountText(UInt128 kilobytes, UnitBase base) {
    return QString::fromStdString(ShownStorageAmount(kilobytes, base));
}

QString RateText(StreamRate rate) {
    return QString::fromStdString(MegabitsText(rate));
}

}  // namespace morvane
