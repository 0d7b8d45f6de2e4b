#include "planner/shown_text.h"

#include <QAction>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace morvane {
namespace {

constexpr QChar kEllipsis(0x2026);
// Past this many marks on one letter the cut may fall among them: no script needs that many.
constexpr qsizetype kLongestCharacter = 32;

bool BreaksOrReordersTitle(QChar c) {
    const char16_t code = c.unicode();
    const bool embeddingOrOverride = code >= 0x202A && code <= 0x202E;
    const bool isolate = code >= 0x2066 && code <= 0x2069;
    const QChar::Category category = c.category();
    return embeddingOrOverride || isolate || category == QChar::Other_Control ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

}  // namespace

QString Shortened(const QString& text, qsizetype most) {
    if (text.size() <= most) {
        return text;
    }
    const qsizetype kept = std::max<qsizetype>(most - 1, 0);
    // Only the text around the cut is looked at: a name may be millions of characters long.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme,
                                   QStringView(text).left(kept + kLongestCharacter));
    characters.setPosition(kept);
    const qsizetype cut = characters.isAtBoundary() ? kept : characters.toPreviousBoundary();
    return text.left(std::max<qsizetype>(cut, 0)) + kEllipsis;
}

QString ToolTipText(const QString& text) {
    if (text.isEmpty()) {
        return {};  // no tool tip at all
    }
    return Qt::convertFromPlainText(Shortened(text), Qt::WhiteSpaceNormal);
}

QString WithoutShortcutMarks(const QString& caption) {
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    QString plain = caption;
    return plain.replace(mark, QStringLiteral("\\1"));
}

void KeepToolTipAsWritten(QAction& action) {
    const auto update = [&action] {
        action.setToolTip(ToolTipText(WithoutShortcutMarks(action.text())));
    };
    update();
    // Setting the same tool tip again changes nothing, so this ends at once.
    QObject::connect(&action, &QAction::changed, &action, update);
}

QString TitleCaption(const QString& text) {
    QString caption = text;
    caption.removeIf(BreaksOrReordersTitle);
    // The title shows "[*][*]" as "[*]", and any other "[*]" as the unsaved mark.
    return caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace morvane
