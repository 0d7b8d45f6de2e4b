#include "planner/planner_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <algorithm>
#include <string>
#include <vector>

#include "core/catalogues.h"
#include "localisation/display_text.h"
#include "localisation/multi_language.h"
#include "planning/field_values.h"

namespace morvane {
namespace {

// Every text of the table in the language chosen, read in one pass over its file the first time
// one is asked for, and again only when another language is chosen. The planner asks for a
// hundred texts as it starts: one lookup each would read the file a hundred times.
const std::vector<QString>& TextsOfTheLanguage() {
    static std::string languageFile;
    static std::vector<QString> texts;
    if (texts.empty() || languageFile != CMultiLanguage::LanguageFilePath()) {
        std::vector<std::string_view> keys;
        std::vector<std::string_view> english;
        for (const PlannerTextDefinition& definition : PlannerTextDefinitions()) {
            keys.push_back(definition.key);
            english.push_back(definition.english);
        }
        texts.clear();
        // A language file holds a text on one line, so it writes a line break as "\n".
        for (const std::string& text : CMultiLanguage::TranslateTexts(keys, english)) {
            texts.push_back(
                ToDisplayText(text).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
        }
        languageFile = CMultiLanguage::LanguageFilePath();
    }
    return texts;
}

}  // namespace

QString PlannerText(std::string_view key) {
    const std::span<const PlannerTextDefinition> table = PlannerTextDefinitions();
    const auto found = std::ranges::find(table, key, &PlannerTextDefinition::key);
    // An unknown key is the program's fault; showing the key makes it plain on screen.
    if (found == table.end()) {
        return ToDisplayText(key);
    }
    return TextsOfTheLanguage()[static_cast<std::size_t>(found - table.begin())];
}

namespace {

constexpr char kTextKeyProperty[] = "plannerTextKey";

void ShowText(QObject* object, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    } else if (auto* menu = qobject_cast<QMenu*>(object)) {
        menu->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
        widget->setWindowTitle(text);
    }
}

void ShowKeptText(QObject* object) {
    const QByteArray key = object->property(kTextKeyProperty).toByteArray();
    if (!key.isEmpty()) {
        ShowText(object, PlannerText(std::string_view(key.constData(), key.size())));
    }
}

}  // namespace

void ShowPlannerText(QObject* object, std::string_view key) {
    object->setProperty(kTextKeyProperty,
                        QByteArray(key.data(), static_cast<qsizetype>(key.size())));
    ShowKeptText(object);
}

void ShowPlannerTexts(QObject* root) {
    ShowKeptText(root);
    for (QObject* object : root->findChildren<QObject*>()) {
        ShowKeptText(object);
    }
}

QLocale PlannerLocale() {
    // Made again only when another language is chosen: figures ask for it cell by cell.
    static std::string languageFile;
    static QLocale locale;
    if (languageFile.empty() || languageFile != CMultiLanguage::LanguageFilePath()) {
        languageFile = CMultiLanguage::LanguageFilePath();
        locale = QLocale(PlannerText("Planner.Locale"));
    }
    return locale;
}

QString LocalNumber(QString figure) {
    const QString mark = PlannerLocale().decimalPoint();
    return mark == QStringLiteral(".") ? figure : figure.replace(QLatin1Char('.'), mark);
}

QString DocumentNumber(QString typed) {
    const QString mark = PlannerLocale().decimalPoint();
    if (mark == QStringLiteral(".") || typed.count(mark) != 1 || typed.contains(QLatin1Char('.'))) {
        return typed;
    }
    return typed.replace(mark, QStringLiteral("."));
}

QString KeptTogether(QString text) {
    static const QRegularExpression figureThenUnit(QStringLiteral("(\\d) (%|h\\b)"));
    return text.replace(figureThenUnit, QStringLiteral("\\1\u00a0\\2"));
}

QString QualityNameText(int grade) {
    return ToDisplayText(CMultiLanguage::TranslateText(
        "Velnor." + std::string(QualityNames()[static_cast<std::size_t>(grade)])));
}

QString ColumnCaption(GroupField field) {
    return PlannerText("Planner.Column." + std::string(DefinitionOf(field).column));
}

QString ColumnCaption(RecorderField field) {
    return PlannerText("Planner.Recorder." + std::string(RecorderFieldKey(field)));
}

QString RefusalText(std::string_view message) {
    return ToDisplayText(message).remove(
        QString::fromLatin1(kListHint.data(), static_cast<qsizetype>(kListHint.size())));
}

QString PlannerText(const Words& words) {
    if (words.key.empty()) {
        return LocalNumber(QString::fromStdString(words.args.at(0)));
    }
    QString text = PlannerText(words.key);
    for (const std::string& arg : words.args) {
        text = text.arg(LocalNumber(QString::fromStdString(arg)));
    }
    return text;
}

}  // namespace morvane
