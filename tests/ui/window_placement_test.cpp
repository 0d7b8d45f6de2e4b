#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

struct Placement {
    const char* name;
    QRect frame;
    QPoint expected;
};

// A work area of 1000 by 700 that starts below a 40 pixel panel.
const QRect kWorkArea(0, 40, 1000, 700);

TEST(MovedInside, MovesAFrameJustFarEnoughToLieInsideTheWorkArea) {
    const std::vector<Placement> placements = {
        {"AlreadyInside", QRect(100, 100, 200, 100), QPoint(100, 100)},
        {"OffTheRight", QRect(900, 100, 200, 100), QPoint(800, 100)},
        {"UnderThePanel", QRect(100, 0, 200, 100), QPoint(100, 40)},
        {"OffTheBottomLeft", QRect(-50, 700, 200, 100), QPoint(0, 640)},
        // Larger than the area: its top left corner stays reachable.
        {"LargerThanTheArea", QRect(-10, 10, 1200, 800), QPoint(0, 40)},
    };
    for (const Placement& placement : placements) {
        EXPECT_EQ(MovedInside(placement.frame, kWorkArea), placement.expected) << placement.name;
    }
}

TEST(CentredIn, CentresTheFrameNotTheClientArea) {
    EXPECT_EQ(CentredIn(QSize(200, 100), kWorkArea), QPoint(400, 340));
    EXPECT_EQ(CentredIn(QSize(1200, 100), kWorkArea), QPoint(-100, 340));
}

}  // namespace
}  // namespace morvane
