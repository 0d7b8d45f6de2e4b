#pragma once

#include <QString>
#include <QUndoCommand>
#include <functional>

namespace morvane {

// One undoable change of the site, as the session's steps that make it and take it back.
class SiteCommand : public QUndoCommand {
public:
    using Step = std::function<void()>;

    // Changes of the same kind in a row, such as the letters of a name being typed, merge into
    // one step; kind -1 never merges.
    enum Kind { Separate = -1, SiteName = 1, RetentionDays = 2, Headroom = 3 };

    SiteCommand(const QString& text, Step redo, Step undo, Kind kind = Separate);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    Step redo_;
    Step undo_;
    Kind kind_;
};

}  // namespace morvane
