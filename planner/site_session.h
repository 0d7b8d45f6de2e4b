#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "core/exact_storage.h"
#include "planning/site.h"
#include "planning/site_figures.h"

class QUndoStack;

namespace morvane {

class GroupTableModel;
class RecorderTableModel;

// The site being edited: its groups and recorders as table models, its name and target retention,
// the undo history of every change, and the figures worked out again after each one.
//
// It keeps what a site document needs to read back: a group names a recorder of the site, or
// none while the site has at most one recorder; recorder names are unique and not empty.
class SiteSession : public QObject {
    Q_OBJECT

public:
    explicit SiteSession(QObject* parent = nullptr);
    ~SiteSession() override;

    const Site& site() const;
    const SiteFigures& figures() const;
    // Replaces the whole site, as opening a file does: the undo history starts again, clean.
    void reset(Site site);

    GroupTableModel* groups() const;
    RecorderTableModel* recorders() const;
    // Clean while the site is as last opened or saved.
    QUndoStack* undoStack() const;

    // Undoable, like every change of the site.
    void setSiteName(const QString& name);
    void setRetentionDays(std::optional<int> days);

    // How sizes are shown; a view setting, not a change of the site.
    UnitBase units() const;
    void setUnits(UnitBase units);

signals:
    // After every change of the site, once its figures are worked out again.
    void siteChanged();
    void unitsChanged();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace morvane
