#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "planning/site.h"
#include "planning/site_figures.h"

// The site the web page edits, as one object the page holds: every change goes through the
// planning library's own rules, and the figures are worked out again after each one. Structured
// answers are JSON text, so that a large site crosses into the page in one piece.
namespace morvane {

class WebSiteSession {
public:
    WebSiteSession();

    // JSON {"error": ...} or {"fromPlan": bool}; a file that cannot be read changes nothing.
    std::string Open(const std::string& content, const std::string& fileName);
    void Clear();
    // The texts new groups and recorders are named with, from the language file's bytes.
    void UseLanguage(const std::string& languageFile);

    std::string DocumentText() const;
    std::string Report(const std::string& format, const std::string& units) const;
    std::string Units() const;
    void SetUnits(const std::string& units);

    std::string SiteName() const;
    std::string SetSiteName(const std::string& name);
    std::string RetentionDays() const;
    // The whole percentage the worst figures lie above the typical ones, 0 to 100.
    std::string Headroom() const;
    std::string SetHeadroom(const std::string& percent);
    // JSON of the customer, prepared_by, notes, currency, disk_sizes and failover_days, as text.
    std::string Details() const;
    // One of them by its key, held to the rules a site document holds it to.
    std::string SetDetail(const std::string& key, const std::string& text);
    std::string SetRetentionDays(const std::string& days);

    int GroupCount() const;
    int RecorderCount() const;
    std::string GroupRows(int first, int count) const;
    std::string RecorderRows() const;
    std::string Summary() const;
    std::string GroupFieldDomain(int row, const std::string& field) const;
    std::string RecorderFieldDomain(int row, const std::string& field) const;

    // JSON {} when set, {"refusal": ...} when refused and nothing changed.
    std::string SetGroupField(int row, const std::string& field, const std::string& text);
    std::string SetRecorderField(int row, const std::string& field, const std::string& text);

    void AddGroups(int row, int count);
    void DuplicateGroups(std::vector<int> rows);
    void RemoveGroups(std::vector<int> rows);
    bool MoveGroups(std::vector<int> rows, int by);
    std::string PasteGroups(int row, const std::string& text);
    std::string CopyGroups(std::vector<int> rows) const;

    void AddRecorder(int row);
    void RemoveRecorder(int row);

private:
    UnitBase ShownUnits() const;
    bool HasRoomForGroups(std::size_t count) const;
    void Refigure();
    std::vector<int> ValidRows(std::vector<int> rows) const;

    Site site_;
    SiteFigures figures_;
    std::string newGroupName_;
    std::string newRecorderName_;
};

}  // namespace morvane
