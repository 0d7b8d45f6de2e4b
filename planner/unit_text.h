#pragma once

#include <QString>

#include "core/decimal_text.h"
#include "core/exact_storage.h"
#include "core/recording_plan.h"

// Sizes as the planner shows them: decimal units of 1000 as disk labels count them (kB, MB, GB,
// TB), or binary units of 1024 labelled KiB, MiB, GiB, TiB, so one is never taken for the other.
// The figures are the estimator's to the digit, written with the decimal mark of the user's
// language.
namespace morvane {

// A capacity from its exact bytes: "8.00 TB", "7.28 TiB".
QString CapacityText(UInt128 bytes, UnitBase base);
// What recordings write, from whole kilobytes of 1024 bytes: "1.23 TB", "1.12 TiB".
QString StorageAmountText(UInt128 kilobytes, UnitBase base);
// A stream rate in Mbit/s of 10^6 bits, two decimals rounded half up: "8.39".
QString RateText(StreamRate rate);
// A rate given in kbit/s of 1000 bits, as Mbit/s with the decimals it needs: "4.5".
QString ExactRateText(std::uint64_t kbps);

}  // namespace morvane
