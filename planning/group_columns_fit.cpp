#include "planning/group_columns_fit.h"

#include <algorithm>
#include <string>

#include "planning/report_field.h"
#include "planning/report_text.h"

namespace morvane {

void GroupColumnsFit::Take(const CameraGroup& group, StreamRate perCamera, StreamRate total,
                           const std::optional<StorageFigure>& storage) {
    anyGroup_ = true;
    table_.Widen(columns_.name, TableNameWidth(group.name));
    cameras_ = std::max(cameras_, static_cast<unsigned>(group.cameras));
    perCamera_.parts = std::max(perCamera_.parts, perCamera.parts);
    total_.parts = std::max(total_.parts, total.parts);
    if (storage) {
        table_.Widen(columns_.storage, StorageTextWidth(*storage));
    }
}

void GroupColumnsFit::FitNumbers() {
    // Without a group the maxima are only starting values, and fitting them would size columns for
    // numbers no row shows.
    if (!anyGroup_) {
        return;
    }
    table_.Fit(columns_.cameras, std::to_string(cameras_));
    table_.Fit(columns_.perCamera, MegabitsText(perCamera_));
    table_.Fit(columns_.total, MegabitsText(total_));
}

}  // namespace morvane
