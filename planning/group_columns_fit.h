#pragma once

#include <cstddef>
#include <optional>

#include "core/recording_plan.h"
#include "core/storage_estimate.h"
#include "planning/text_table.h"

namespace morvane {

// Fits the columns of a table of camera groups in one pass over the groups that makes none of
// their cells: a number's text widens with the number, so only the largest are written; a name,
// and a storage text, whose unit changes, are measured group by group.
class GroupColumnsFit {
public:
    // Where the table shows each of a group's figures.
    struct Columns {
        std::size_t name;
        std::size_t cameras;
        std::size_t perCamera;
        std::size_t total;
        std::size_t storage;
    };

    GroupColumnsFit(TextTable& table, Columns columns) : table_(table), columns_(columns) {}
    // A group's row: its name and cameras, its rates and its storage, if it shows one.
    void Take(const CameraGroup& group, StreamRate perCamera, StreamRate total,
              const std::optional<StorageFigure>& storage);
    // Fits the number columns to the largest numbers taken, when a group was taken.
    void FitNumbers();

private:
    TextTable& table_;
    Columns columns_;
    bool anyGroup_ = false;
    unsigned cameras_ = 0;
    StreamRate perCamera_;
    StreamRate total_;
};

}  // namespace morvane
