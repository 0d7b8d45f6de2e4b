/*
 * Checks that text too long to show is cut to a number of UTF-16 units, ellipsis included, without
 * splitting a character.
 */
#include "planner/shown_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace morvane {
namespace {

TEST(Shortened, CutsALongTextBetweenWholeCharactersWithAnEllipsis) {
    const QString accented = QStringLiteral("e\u0301");  // e and a combining acute accent
    const QString clef = QStringLiteral("\U0001D11E");   // one character, two UTF-16 units
    // The clef text is six units long. A limit of 4 leaves three beside the ellipsis, which would
    // halve the clef's pair, so it is dropped whole; a limit of 5 keeps it. The accent likewise
    // goes with its letter.
    const struct {
        QString text;
        qsizetype most;
        QString shortened;
    } cases[] = {
        {QStringLiteral("Gate"), 4, QStringLiteral("Gate")},
        {QStringLiteral("Gates"), 4, QStringLiteral("Gat…")},
        {QStringLiteral("ab") + clef + QStringLiteral("cd"), 4, QStringLiteral("ab…")},
        {QStringLiteral("ab") + clef + QStringLiteral("cd"), 5, QStringLiteral("ab") + clef + "…"},
        {QStringLiteral("ab") + accented + QStringLiteral("cd"), 4, QStringLiteral("ab…")},
        {QString(), 4, QString()},
    };
    for (const auto& [text, most, shortened] : cases) {
        EXPECT_EQ(Shortened(text, most), shortened) << text.toStdString() << " in " << most;
    }
}

TEST(Shortened, KeepsTheStartOfANameOfMillionsOfCharacters) {
    const QString name(20'000'000, QLatin1Char('A'));
    const QString shown = Shortened(name);
    EXPECT_EQ(shown.size(), kMostShownCharacters);
    // U+2026 is the ellipsis, counted within the default limit.
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
}

}  // namespace
}  // namespace morvane
