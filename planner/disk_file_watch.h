#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

class QFileSystemWatcher;

namespace morvane {

// What a file on disk is at one moment: whether it exists, which file it is (device and inode,
// which a file written anew and renamed over it changes), its size and its modification time.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file at path now; a name that no longer leads to a file has a stamp that does not exist.
FileStamp StampOf(const QString& path);

// The file a site was opened from or saved to, as the planner left it, watched for another
// program (or another planner) changing, replacing or removing it.
class DiskFileWatch : public QObject {
    Q_OBJECT

public:
    enum class Change { None, Changed, Removed };

    explicit DiskFileWatch(QObject* parent = nullptr);

    // Remembers the file at path as it was when read or written, and watches it from now on. An
    // empty path watches nothing.
    void follow(const QString& path, const FileStamp& asLeft);
    // How the file differs now from what was remembered.
    Change change() const;

signals:
    // The file changed in a way not told before (change says how it is now). Told once no
    // dialog is open, so that a question about it does not come up over another.
    void changedOnDisk();

private:
    void lookSoon();
    void look();
    void watchAgain();

    QFileSystemWatcher* watcher_;
    QTimer settle_;
    QString path_;
    FileStamp left_;
    FileStamp told_;
};

}  // namespace morvane
