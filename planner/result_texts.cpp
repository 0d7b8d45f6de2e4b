/*
 * Turns a site's names, figures and checks into the texts shown to the user. Most functions let a
 * planning function choose the Words and pass them to PlannerText(); the others fill in a planner
 * text or return a plain number or name. Checks are first split by ChecksByRecorder(), and each
 * part then goes to RecorderChecksText(). Nothing is kept between calls.
 */
#include "planner/result_texts.h"

#include <QStringList>

#include "planner/planner_texts.h"
#include "planner/shown_text.h"
#include "planning/shown_figures.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

// The symbols say passed or failed in any language and in black and white.
QString Marked(bool passed, const QString& words) {
    return (passed ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) + words;
}

}  // namespace

QString ShownName(const std::string& name) {
    // Shortening comes last, so that it works on the text as escaped, which can be longer than the
    // name.
    return Shortened(QString::fromStdString(PrintableText(name)));
}

QString SiteTitle(const Site& site) {
    return site.name.empty() ? PlannerText("Planner.Untitled") : ShownName(site.name);
}

QString FailoverMarked(const Recorder& recorder, const QString& shownName) {
    return recorder.failover ? PlannerText("Planner.Report.FailoverName").arg(shownName)
                             : shownName;
}

QString RetentionShownText(const RecorderFigures& figures) {
    return PlannerText(RetentionWords(figures));
}

QString WorstRetentionShownText(const RecorderFigures& figures) {
    return PlannerText(WorstRetentionWords(figures));
}

QString WithHeadroomText(const Site& site, const QString& typical, const QString& worst) {
    if (site.headroomPercent == 0) {
        return typical;
    }
    // All three values go into one arg() call, which replaces the markers in a single pass, so a
    // percent sign followed by a digit in one value is not taken for a marker.
    return PlannerText("Planner.Results.WithHeadroom")
        .arg(typical, worst, QString::number(site.headroomPercent));
}

QString CamerasShownText(const RecorderFigures& figures) {
    const QString cameras = QString::number(figures.cameras);
    if (figures.streams == figures.cameras) {
        return cameras;
    }
    return PlannerText("Planner.Results.CamerasWithStreams")
        .arg(cameras, QString::number(figures.streams));
}

QString CheckShownText(const Site& site, const SiteFigures& figures, const SiteCheck& check) {
    return Marked(check.passed, PlannerText(CheckWords(site, figures, check)));
}

// Cuts figures.checks into runs with the same recorder, relying on each recorder's checks standing
// together: of two separate runs the later would replace the earlier. For three recorders and
// checks of recorders 0, 0 and 2, the result is a span of two, an empty one and a span of one. The
// spans point into figures.checks, so figures must outlive them and its checks stay unchanged.
std::vector<std::span<const SiteCheck>> ChecksByRecorder(const SiteFigures& figures) {
    std::vector<std::span<const SiteCheck>> byRecorder(figures.recorders.size());
    const std::span<const SiteCheck> checks = figures.checks;
    // The checks go recorder by recorder.
    for (std::size_t first = 0, last = 0; first < checks.size(); first = last) {
        // last equals first on entry, so this takes at least one check and the outer loop moves
        // on.
        while (last < checks.size() && checks[last].recorder == checks[first].recorder) {
            ++last;
        }
        byRecorder[checks[first].recorder] = checks.subspan(first, last - first);
    }
    return byRecorder;
}

QString RecorderChecksText(const Site& site, const SiteFigures& figures,
                           std::span<const SiteCheck> checks) {
    QStringList lines;
    for (const SiteCheck& check : checks) {
        lines << CheckShownText(site, figures, check);
    }
    return lines.join(QLatin1Char('\n'));
}

QString DisksNeededText(const Recorder& recorder, const RecorderTarget& target) {
    return PlannerText(DisksNeededWords(recorder, target));
}

QString CapacityShownText(const RecorderFigures& figures, UnitBase units) {
    return PlannerText(CapacityWords(figures, units));
}

QString ArrayShownText(const Recorder& recorder) {
    QStringList parts;
    for (const Words& part : ArrayWords(recorder)) {
        parts << KeptTogether(PlannerText(part));
    }
    return parts.join(QStringLiteral(", "));
}

QString ChecksSummaryText(const SiteFigures& figures) {
    const std::optional<Words> summary = ChecksSummaryWords(figures);
    if (!summary) {
        return {};
    }
    return Marked(figures.checksPassed, PlannerText(*summary));
}

}  // namespace morvane
