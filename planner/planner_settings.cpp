/*
 * Opens the user's settings under one fixed organisation and application.
 */
#include "planner/planner_settings.h"

namespace morvane {

QSettings PlannerSettings() {
    return QSettings(QStringLiteral("Morvane"), QStringLiteral("morvane-planner"));
}

}  // namespace morvane
