#pragma once

#include <QLocale>
#include <QString>

class QObject;
#include <span>
#include <string_view>

#include "localisation/planner_text_table.h"
#include "planning/group_fields.h"
#include "planning/recorder_fields.h"
#include "planning/shown_figures.h"

// The planner's texts come from the same language files as the calculator's, under keys of their
// own ("Planner.Save"), each with the English a file made before the planner existed falls back to.
namespace morvane {

// The text of key in the user's language. key is one of the table's; "&" marks a shortcut letter
// and "%1", "%2" stand for figures filled in with QString::arg.
QString PlannerText(std::string_view key);
// The words in the user's language, their figures with its decimal mark.
QString PlannerText(const Words& words);

// Shows key's text on object (an action's, a button's or a label's text, a menu's title, another
// widget's window title) and keeps the key with it, so that ShowPlannerTexts shows it again.
void ShowPlannerText(QObject* object, std::string_view key);
// Every text ShowPlannerText gave root or an object under it, in the language now chosen.
void ShowPlannerTexts(QObject* root);

// How the user's language writes numbers and dates, as its language file names its locale.
QLocale PlannerLocale();
// A figure written with a decimal point, such as "4.01 TB", with the language's decimal mark.
QString LocalNumber(QString figure);
// A figure as typed in the user's language, with its decimal mark, as a site document writes it.
QString DocumentNumber(QString typed);
// The text with a no-break space between each figure and the unit after it ("30 %", "24 h"),
// so that a line never breaks between them.
QString KeptTogether(QString text);
// A quality grade's name in the user's language, as the calculator shows it.
QString QualityNameText(int grade);
// The caption of a field's column in the user's language.
QString ColumnCaption(GroupField field);
QString ColumnCaption(RecorderField field);
// A refusal of the planning library as the window shows it: without the pointer to the
// estimator's --list, which the window has not.
QString RefusalText(std::string_view message);

}  // namespace morvane
