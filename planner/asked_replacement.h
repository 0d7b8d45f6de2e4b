#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "files/file_replacement.h"

class QWidget;

namespace morvane {

// Replaces the file at path, a name as the person chose it, with bytes (see ReplaceFile); a
// read-only file is replaced only once the person says so in a question over parent. The
// outcome is ReadOnly when they said no.
Replacement ReplaceAsking(QWidget* parent, const QString& path, std::string_view bytes);

// A reason such as a replacement gives, fit for a message: the system's come in the language of
// its locale.
QString ReasonText(const std::string& reason);

}  // namespace morvane
