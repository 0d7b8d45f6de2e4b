/*
 * Each function has the digits and rounding done by the shared report functions, which return a
 * standard string, then passes the finished number through LocalNumber, so only its notation can
 * change here, never its value.
 */
#include "planner/unit_text.h"

#include "planner/planner_texts.h"
#include "planning/report_field.h"
#include "planning/shown_figures.h"

namespace morvane {

QString CapacityText(UInt128 bytes, UnitBase base) {
    return LocalNumber(QString::fromStdString(ShownCapacity(bytes, base)));
}

QString StorageAmountText(UInt128 kilobytes, UnitBase base) {
    return LocalNumber(QString::fromStdString(ShownStorageAmount(kilobytes, base)));
}

QString RateText(StreamRate rate) {
    return LocalNumber(QString::fromStdString(MegabitsText(rate)));
}

QString ExactRateText(std::uint64_t kbps) {
    return LocalNumber(QString::fromStdString(ExactMegabitsText(kbps)));
}

}  // namespace morvane
