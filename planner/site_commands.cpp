#include "planner/site_commands.h"

#include <utility>

namespace morvane {

SiteCommand::SiteCommand(const QString& text, Step redo, Step undo, Kind kind)
    : QUndoCommand(text), redo_(std::move(redo)), undo_(std::move(undo)), kind_(kind) {}

void SiteCommand::redo() {
    redo_();
}

void SiteCommand::undo() {
    undo_();
}

int SiteCommand::id() const {
    return kind_;
}

// The merged step goes where the later one went and back to where the earlier one started.
bool SiteCommand::mergeWith(const QUndoCommand* other) {
    const auto* later = dynamic_cast<const SiteCommand*>(other);
    if (later == nullptr || later->kind_ != kind_) {
        return false;
    }
    redo_ = later->redo_;
    return true;
}

}  // namespace morvane
