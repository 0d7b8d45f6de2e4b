#pragma once

#include <QString>

class QAction;

// Text from outside the program (a site document, the clipboard, a file name, a language file) as
// the planner's widgets show it: as written, never read as markup that could load files or open
// links, and no longer than one place on screen shows, so that neither markup nor length reaches
// the toolkit. Labels and message boxes show such text with Qt::PlainText; what reads markup in
// any text that looks like it, a tool tip, gets it through ToolTipText.
namespace morvane {

// How many characters of one text a table cell, a list entry or a tool tip shows: a few lines of
// a tool tip, wider than any column a person would want.
inline constexpr qsizetype kMostShownCharacters = 200;
// How many characters of a name a chart label shows: about what fits beside its bar.
inline constexpr qsizetype kMostChartCharacters = 48;

// text, or its start and "…" in at most `most` characters when it is longer. The cut falls
// between two whole characters as a person sees them: never inside a surrogate pair, and never
// between a letter and its accents.
QString Shortened(const QString& text, qsizetype most = kMostShownCharacters);

// A tool tip showing text as written, shortened: rich text whose markup is escaped. Empty for an
// empty text, which shows no tool tip.
QString ToolTipText(const QString& text);

// A caption without its shortcut marks: "Save &As..." is "Save As...", "&&" one "&".
QString WithoutShortcutMarks(const QString& caption);

// Gives the action a tool tip of its text as written, without its shortcut mark, kept as the
// text changes: a tool bar button shows its action's text as a tool tip otherwise.
void KeepToolTipAsWritten(QAction& action);

// A text fit for the window title, a caption or a file name: without control characters (which
// break the title) and direction overrides, embeddings and isolates (which reorder the title
// around them), and with a "[*]" of its own shown as written rather than as the unsaved mark.
QString TitleCaption(const QString& text);

}  // namespace morvane
