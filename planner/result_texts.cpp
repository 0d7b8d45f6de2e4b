#include "planner/result_texts.h"

#include <QStringList>

#include "core/disk_array.h"
#include "core/recording_plan.h"
#include "planner/planner_texts.h"
#include "planner/shown_text.h"
#include "planner/unit_text.h"
#include "planning/report_field.h"
#include "text/quoted_argument.h"

namespace morvane {
namespace {

constexpr std::uint64_t kSecondsPerHour = 3'600;

// The symbols say passed or failed in any language and in black and white.
QString Marked(bool passed, const QString& words) {
    return (passed ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) + words;
}

QString RetentionCheckWords(const Site& site, const RecorderFigures& figures,
                            const Recorder& recorder) {
    const RecorderTarget& target = *figures.target;
    // Keeping days of nothing would read as a promise about recordings there are none of.
    if (figures.cameras == 0) {
        return PlannerText("Planner.Check.RecordsNothing");
    }
    if (target.targetKept) {
        return PlannerText("Planner.Check.Kept").arg(site.retentionDays.value_or(0));
    }
    if (!target.disksNeeded) {
        return PlannerText("Planner.Check.ShortBeyond").arg(kDiskCountRange.last);
    }
    const int missing = *target.disksNeeded - recorder.array.disks;
    return missing == 1 ? PlannerText("Planner.Check.ShortByDisk")
                        : PlannerText("Planner.Check.ShortByDisks").arg(missing);
}

QString BandwidthCheckWords(const Recorder& recorder, bool passed) {
    const QString limit = ExactRateText(recorder.maxKbps.value_or(0));
    return PlannerText(passed ? "Planner.Check.WithinLimit" : "Planner.Check.OverLimit").arg(limit);
}

}  // namespace

QString ShownName(const std::string& name) {
    return Shortened(QString::fromStdString(PrintableText(name)));
}

QString SiteTitle(const Site& site) {
    return site.name.empty() ? PlannerText("Planner.Untitled") : ShownName(site.name);
}

QString RetentionShownText(const RecorderFigures& figures) {
    if (figures.cameras == 0) {
        return PlannerText("Planner.Retention.Nothing");
    }
    if (!figures.retentionSeconds) {
        return PlannerText("Planner.Retention.Beyond")
            .arg(kRetentionLimitSeconds / (365 * kSecondsPerDay));
    }
    const std::uint64_t seconds = *figures.retentionSeconds;
    return PlannerText("Planner.Retention")
        .arg(seconds / kSecondsPerDay)
        .arg(seconds % kSecondsPerDay / kSecondsPerHour);
}

QString CheckShownText(const Site& site, const SiteFigures& figures, const SiteCheck& check) {
    const Recorder& recorder = site.recorders[check.recorder];
    const QString words =
        check.kind == SiteCheckKind::RetentionKept
            ? RetentionCheckWords(site, figures.recorders[check.recorder], recorder)
            : BandwidthCheckWords(recorder, check.passed);
    return Marked(check.passed, words);
}

std::vector<std::span<const SiteCheck>> ChecksByRecorder(const SiteFigures& figures) {
    std::vector<std::span<const SiteCheck>> byRecorder(figures.recorders.size());
    const std::span<const SiteCheck> checks = figures.checks;
    // The checks go recorder by recorder.
    for (std::size_t first = 0, last = 0; first < checks.size(); first = last) {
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
    if (!target.disksNeeded) {
        return PlannerText("Planner.Disks.Beyond").arg(kDiskCountRange.last);
    }
    if (recorder.hotSpares == 0) {
        return QString::number(*target.disksNeeded);
    }
    return PlannerText("Planner.Disks.WithBays")
        .arg(*target.disksNeeded)
        .arg(target.baysNeeded.value_or(0));
}

QString CapacityShownText(const RecorderFigures& figures, UnitBase units) {
    const QString usable = CapacityText(figures.usableBytes, units);
    if (figures.recordingBytes == figures.usableBytes) {
        return usable;
    }
    return PlannerText("Planner.Results.CapacityAfterReserve")
        .arg(usable, CapacityText(figures.recordingBytes, units));
}

QString ArrayShownText(const Recorder& recorder) {
    const std::string_view raid = RuleOf(recorder.array.raid).name;
    const QString disk = LocalNumber(ShownName(recorder.diskText));
    QStringList parts;
    parts << (raid.empty() ? PlannerText("Planner.Array.Disks").arg(recorder.array.disks).arg(disk)
                           : PlannerText("Planner.Array.Raid")
                                 .arg(QString::fromLatin1(raid.data(), qsizetype(raid.size())))
                                 .arg(recorder.array.disks)
                                 .arg(disk));
    if (recorder.hotSpares > 0) {
        parts << (recorder.hotSpares == 1
                      ? PlannerText("Planner.Array.HotSpare")
                      : PlannerText("Planner.Array.HotSpares").arg(recorder.hotSpares));
    }
    if (recorder.reservePercent > 0) {
        parts << KeptTogether(PlannerText("Planner.Array.Reserve").arg(recorder.reservePercent));
    }
    return parts.join(QStringLiteral(", "));
}

QString ChecksSummaryText(const SiteFigures& figures) {
    if (figures.checks.empty()) {
        return {};
    }
    const auto failed = std::ranges::count(figures.checks, false, &SiteCheck::passed);
    const auto all = static_cast<qsizetype>(figures.checks.size());
    return failed == 0 ? Marked(true, PlannerText("Planner.Checks.AllPassed").arg(all))
                       : Marked(false, PlannerText("Planner.Checks.Failed").arg(failed).arg(all));
}

}  // namespace morvane
