#pragma once

#include <span>
#include <string_view>

class QDialog;

namespace morvane {

// A Label's "&" marks its shortcut letter, which focuses the control the label captions: the list
// or edit box whose nearest label to its left on its row, else above it, is this one. The letter of
// a label that captions nothing leads nowhere. A VerbatimLabel shows "&" as it is. A Separator is a
// line drawn as text.
enum class ControlKind {
    Label,
    VerbatimLabel,
    Separator,
    DropDownList,
    EditBox,
    PushButton,
    DefaultPushButton,
    Icon
};

// One control of a dialog. Positions and sizes are in dialog units; for a drop-down list the
// height is that of the opened list. An icon's text is the resource path of its image.
struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string_view text;
    int x;
    int y;
    int width;
    int height;
};

// A dialog as data. Controls are created in this order, which is also their tab order and the
// order in which the window texts are translated.
struct DialogTemplate {
    int width;
    int height;
    std::string_view caption;
    std::string_view fontFamily;
    int pointSize;
    bool minimizeBox;
    // An application window has its own taskbar entry and is nobody's transient; otherwise the
    // dialog belongs to the window that opens it.
    bool applicationWindow;
    std::span<const ControlTemplate> controls;
};

inline constexpr int kNoId = -1;
// Pressing a push button with this id accepts the dialog.
inline constexpr int kIdOk = 1;

}  // namespace morvane
