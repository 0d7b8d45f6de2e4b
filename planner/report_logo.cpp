/*
 * Keeps the path of the report's logo in the settings and loads the image it names.
 * LoadReportLogo() narrows in steps, from the file's size to its signature, then the sides of the
 * image, and decodes last; a step that fails gives a null image.
 */
#include "planner/report_logo.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "planner/planner_settings.h"

namespace morvane {
namespace {

const QString kLogoKey = QStringLiteral("report/logo");
constexpr qint64 kMostLogoBytes = qint64{8} << 20;
constexpr int kMostLogoSide = 4096;

// "PNG" or "JPEG" by the file's signature; empty for anything else.
QByteArray FormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        return "PNG";
    }
    if (bytes.startsWith("\xFF\xD8\xFF")) {
        return "JPEG";
    }
    return {};
}

}  // namespace

QString ReportLogoPath() {
    return PlannerSettings().value(kLogoKey).toString();
}

void SetReportLogoPath(const QString& path) {
    QSettings settings = PlannerSettings();
    if (path.isEmpty()) {
        settings.remove(kLogoKey);
    } else {
        settings.setValue(kLogoKey, path);
    }
}

QImage LoadReportLogo(const QString& path) {
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMostLogoBytes) {
        return {};
    }
    // One byte more than the limit is asked for, so a file that has grown since size() was read
    // still shows as too long.
    QByteArray bytes = file.read(kMostLogoBytes + 1);
    const QByteArray format = FormatOf(bytes);
    if (format.isEmpty() || bytes.size() > kMostLogoBytes) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // size() is taken before the pixels are decoded, so an image with too long a side costs no
    // memory for them.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMostLogoSide || size.height() > kMostLogoSide) {
        return {};
    }
    return reader.read();
}

}  // namespace morvane
