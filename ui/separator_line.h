#pragma once

#include <QLabel>

namespace morvane {

// A line drawn as a run of dashes. Assistive tools are told it is a separator, not its text.
class SeparatorLine : public QLabel {
    Q_OBJECT

public:
    SeparatorLine(const QString& text, QWidget* parent);
};

}  // namespace morvane
