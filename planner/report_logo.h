#pragma once

#include <QImage>
#include <QString>

// The installer's logo at the top of every report: a PNG or JPEG file chosen once in the
// planner and remembered in the user's settings, not in any site.
namespace morvane {

// The file chosen, empty for none.
QString ReportLogoPath();
void SetReportLogoPath(const QString& path);

// The image in the file, read as PNG or JPEG by its first bytes and no other format; a null image
// when it is missing, unreadable, neither, larger than a logo needs or too many pixels.
QImage LoadReportLogo(const QString& path);

}  // namespace morvane
