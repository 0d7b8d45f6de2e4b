/*
 * Finds how wide each column must be for a table of camera groups: Take runs once for each group,
 * then FitNumbers once after the last. Each maximum is kept on its own, so the largest rate and
 * the largest total may come from different groups.
 */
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
    perCamera_.thirdBitsPerSecond =
        std::max(perCamera_.thirdBitsPerSecond, perCamera.thirdBitsPerSecond);
    total_.thirdBitsPerSecond = std::max(total_.thirdBitsPerSecond, total.thirdBitsPerSecond);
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
