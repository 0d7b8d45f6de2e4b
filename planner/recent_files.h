#pragma once

#include <QObject>
#include <QStringList>

// The files opened or saved last, newest first, kept in the user's settings so that every window
// and every later start shares them.
namespace morvane {

class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxCount = 8;

    using QObject::QObject;

    QStringList files() const;
    // Puts the file first, once, by its absolute path; the oldest beyond kMaxCount are dropped.
    void add(const QString& path);
    void remove(const QString& path);

signals:
    void changed();

private:
    void store(const QStringList& files);
};

}  // namespace morvane
