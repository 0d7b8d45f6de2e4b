#pragma once

#include <QSettings>

// The user's own settings of the planner (~/.config/Morvane/morvane-planner.conf): its recent
// files, its language and how its window was left.
namespace morvane {

QSettings PlannerSettings();

}  // namespace morvane
