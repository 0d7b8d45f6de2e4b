/*
 * Checks the list of recently opened files: its order, its limit, how it stores paths, and its
 * signal when an entry goes. The tests add paths without creating the files, so they rely on the
 * list working on names alone.
 */
#include "planner/recent_files.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace morvane {
namespace {

// The user's own settings stay untouched: each test keeps its settings in a folder of its own.
class RecentFilesTest : public ::testing::Test {
protected:
    RecentFilesTest() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }

    QTemporaryDir settingsFolder_;
};

TEST_F(RecentFilesTest, NewestComesFirstAndEachFileOnce) {
    RecentFiles recent;
    recent.add(QStringLiteral("/sites/a.morvane"));
    recent.add(QStringLiteral("/sites/b.morvane"));
    // The path is cleaned before it is compared: "/sites/../sites/a.morvane" becomes
    // "/sites/a.morvane", which moves to the front instead of being listed twice.
    recent.add(QStringLiteral("/sites/../sites/a.morvane"));
    EXPECT_EQ(recent.files(), QStringList({QStringLiteral("/sites/a.morvane"),
                                           QStringLiteral("/sites/b.morvane")}));
}

TEST_F(RecentFilesTest, KeepsTheEightNewestAcrossStarts) {
    {
        // This object is gone before the list is read again, so the second one can know the files
        // only from the settings. Ten go in and eight fit: 10 down to 3 stay, while 2 and 1 drop
        // out.
        RecentFiles recent;
        for (int i = 1; i <= 10; ++i) {
            recent.add(QStringLiteral("/sites/%1.morvane").arg(i));
        }
    }
    const QStringList files = RecentFiles().files();
    ASSERT_EQ(files.size(), RecentFiles::kMaxCount);
    EXPECT_EQ(files.front(), QStringLiteral("/sites/10.morvane"));
    EXPECT_EQ(files.back(), QStringLiteral("/sites/3.morvane"));
}

TEST_F(RecentFilesTest, RemovingTellsWhoShowsTheList) {
    RecentFiles recent;
    recent.add(QStringLiteral("/sites/a.morvane"));
    recent.add(QStringLiteral("/sites/b.morvane"));
    // The spy starts after the two adds, so the one signal counted belongs to the removal.
    QSignalSpy changed(&recent, &RecentFiles::changed);
    recent.remove(QStringLiteral("/sites/a.morvane"));
    EXPECT_EQ(recent.files(), QStringList({QStringLiteral("/sites/b.morvane")}));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(RecentFilesTest, ARelativePathIsKeptAbsolute) {
    RecentFiles recent;
    // A relative path would point elsewhere once the program starts in another folder.
    recent.add(QStringLiteral("north.morvane"));
    EXPECT_TRUE(recent.files().value(0).startsWith(QLatin1Char('/')));
    EXPECT_TRUE(recent.files().value(0).endsWith(QStringLiteral("/north.morvane")));
}

}  // namespace
}  // namespace morvane
