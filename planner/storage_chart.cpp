#include "planner/storage_chart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QColor>
#include <QHorizontalStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "planner/planner_texts.h"
#include "planner/result_texts.h"
#include "planner/shown_text.h"

namespace morvane {
namespace {

// A site may have thousands of groups: past this many segments the smaller ones are summed, so
// the legend stays readable.
constexpr std::size_t kMostSegments = 8;
// Past this many recorders the chart shows those nearest to short: rows for a hundred recorders
// could not be read, and would take long to lay out after every change.
constexpr std::size_t kMostRecorders = 12;
// Capacity in slate, a short recorder's capacity in vermilion (its label says short in words as
// well); the groups in colours that neither resembles and that stay apart for most colour
// vision, the summed ones in grey. A site of up to kMostSegments groups draws each of them.
constexpr QRgb kCapacityColour = qRgb(0x45, 0x5a, 0x64);
constexpr QRgb kShortColour = qRgb(0xd5, 0x5e, 0x00);
constexpr std::array<QRgb, kMostSegments> kGroupColours = {
    qRgb(0x00, 0x72, 0xb2), qRgb(0xe6, 0x9f, 0x00), qRgb(0x00, 0x9e, 0x73), qRgb(0x56, 0xb4, 0xe9),
    qRgb(0xcc, 0x79, 0xa7), qRgb(0xf0, 0xe4, 0x42), qRgb(0x8c, 0x6d, 0x31), qRgb(0x88, 0x22, 0x55)};
constexpr QRgb kOtherColour = qRgb(0xbd, 0xbd, 0xbd);
// The headroom extends the need bars in a lighter band: what real streams may need beyond them.
constexpr QRgb kHeadroomColour = qRgb(0xe3, 0xea, 0xee);

// What each group needs in bytes: for the target, or else what it writes a day.
std::vector<double> GroupNeeds(const Site& site, const SiteFigures& figures) {
    std::vector<double> needs;
    needs.reserve(site.groups.size());
    for (std::size_t group = 0; group < site.groups.size(); ++group) {
        const auto& target = figures.groups[group].target;
        const UInt128 kilobytes =
            target ? target->kilobytes : GroupKilobytes(site.groups[group], kSecondsPerDay);
        needs.push_back(static_cast<double>(kilobytes) * 1024);
    }
    return needs;
}

// The groups drawn as segments of their own, largest first; the others make one segment.
std::vector<std::size_t> SegmentGroups(const std::vector<std::size_t>& charted,
                                       const std::vector<double>& needs) {
    std::vector<std::size_t> shown = charted;
    if (shown.size() <= kMostSegments) {
        return shown;
    }
    const auto larger = [&](std::size_t a, std::size_t b) { return needs[a] > needs[b]; };
    std::partial_sort(shown.begin(), shown.begin() + (kMostSegments - 1), shown.end(), larger);
    shown.resize(kMostSegments - 1);
    return shown;
}

// What the groups of each recorder need, in bytes.
std::vector<double> RecorderNeeds(const SiteFigures& figures, const std::vector<double>& needs) {
    std::vector<double> perRecorder(figures.recorders.size(), 0.0);
    for (std::size_t group = 0; group < needs.size(); ++group) {
        if (const auto recorder = figures.groups[group].recorder) {
            perRecorder[*recorder] += needs[group];
        }
    }
    return perRecorder;
}

// The recorders charted, in the site's order: all of them, or the kMostRecorders whose capacity
// is the smallest share of what their groups need.
std::vector<std::size_t> ChartedRecorders(const SiteFigures& figures,
                                          const std::vector<double>& recorderNeeds) {
    std::vector<std::size_t> shown(figures.recorders.size());
    std::iota(shown.begin(), shown.end(), std::size_t{0});
    if (shown.size() <= kMostRecorders) {
        return shown;
    }
    const auto share = [&](std::size_t recorder) {
        const double needs = recorderNeeds[recorder];
        const auto capacity = static_cast<double>(figures.recorders[recorder].recordingBytes);
        return needs > 0 ? capacity / needs : std::numeric_limits<double>::infinity();
    };
    std::ranges::stable_sort(shown, {}, share);
    shown.resize(kMostRecorders);
    std::ranges::sort(shown);
    return shown;
}

struct ChartUnit {
    double bytes = 1;
    QString name;
};

// The largest unit the biggest bar fills, named as the rest of the planner names it.
ChartUnit UnitFor(double largest, UnitBase units) {
    static constexpr std::array kDecimal = {"kB", "MB", "GB", "TB", "PB"};
    static constexpr std::array kBinary = {"KiB", "MiB", "GiB", "TiB", "PiB"};
    const double base = units == UnitBase::Decimal ? 1000 : 1024;
    std::size_t power = 0;
    double bytes = base;
    while (power + 1 < kDecimal.size() && largest >= bytes * base) {
        bytes *= base;
        ++power;
    }
    return {bytes,
            QString::fromLatin1(units == UnitBase::Decimal ? kDecimal[power] : kBinary[power])};
}

bool IsShort(const RecorderFigures& figures) {
    return figures.target && !figures.target->targetKept;
}

// Each recorder takes two rows, its capacity over what its groups need, the first recorder on
// top. Horizontal bars count their rows from the bottom.
int RowOf(std::size_t recorders, std::size_t recorder, bool needs) {
    return static_cast<int>(2 * recorders - 1 - (2 * recorder + (needs ? 1 : 0)));
}

// Chart texts are rich text: names and captions are shown as written, never read as markup
// (which could load images or files).
QString ChartText(const QString& text) {
    return text.toHtmlEscaped();
}

// Only the start of a long name fits beside its bar; the chart would shorten a longer one itself,
// measuring it again for each character it drops.
QString LabelName(const std::string& name) {
    return Shortened(ShownName(name), kMostChartCharacters);
}

QStringList Categories(const Site& site, const SiteFigures& figures,
                       const std::vector<std::size_t>& shown) {
    QStringList categories;
    for (const std::size_t recorder : shown) {
        const QString name =
            FailoverMarked(site.recorders[recorder], LabelName(site.recorders[recorder].name));
        categories << ChartText(PlannerText("Planner.Chart.CapacityRow").arg(name))
                   << ChartText(PlannerText(IsShort(figures.recorders[recorder])
                                                ? "Planner.Chart.ShortRow"
                                                : "Planner.Chart.NeedsRow")
                                    .arg(name));
    }
    std::ranges::reverse(categories);
    return categories;
}

// One bar set as drawn: its legend label, colour, a value per row and the rows it marks.
struct BarData {
    QString label;
    QRgb colour = 0;
    QList<qreal> values;
    QList<int> marked;
};

class ChartBuilder {
public:
    ChartBuilder(const Site& site, const SiteFigures& figures)
        : site_(site),
          figures_(figures),
          needs_(GroupNeeds(site, figures)),
          recorderNeeds_(RecorderNeeds(figures, needs_)),
          shown_(ChartedRecorders(figures, recorderNeeds_)),
          positions_(site.recorders.size()) {
        for (std::size_t position = 0; position < shown_.size(); ++position) {
            positions_[shown_[position]] = position;
        }
        for (std::size_t group = 0; group < needs_.size(); ++group) {
            if (Charted(group)) {
                chartedGroups_.push_back(group);
            }
        }
    }

    const std::vector<std::size_t>& Recorders() const { return shown_; }

    std::vector<BarData> Sets(const ChartUnit& unit) const {
        std::vector<BarData> sets = {CapacitySet(unit)};
        const std::vector<std::size_t> segments = SegmentGroups(chartedGroups_, needs_);
        std::vector<bool> own(needs_.size(), false);
        for (std::size_t segment = 0; segment < segments.size(); ++segment) {
            const std::size_t group = segments[segment];
            own[group] = true;
            sets.push_back(NeedsSet(ChartText(LabelName(site_.groups[group].name)),
                                    kGroupColours[segment], unit,
                                    [group](std::size_t g) { return g == group; }));
        }
        const auto others = static_cast<qsizetype>(chartedGroups_.size() - segments.size());
        if (others > 0) {
            sets.push_back(NeedsSet(ChartText(PlannerText("Planner.Chart.OtherGroups").arg(others)),
                                    kOtherColour, unit, [&own](std::size_t g) { return !own[g]; }));
        }
        if (site_.headroomPercent > 0) {
            sets.push_back(HeadroomSet(unit));
        }
        return sets;
    }

    double Largest() const {
        double largest = 0;
        for (const std::size_t recorder : shown_) {
            largest = std::max({largest, recorderNeeds_[recorder] * Lifted(),
                                static_cast<double>(figures_.recorders[recorder].recordingBytes)});
        }
        return largest;
    }

private:
    bool Charted(std::size_t group) const {
        const auto recorder = figures_.groups[group].recorder;
        return recorder && positions_[*recorder].has_value();
    }

    int RowOfRecorder(std::size_t recorder, bool needs) const {
        return RowOf(shown_.size(), *positions_[recorder], needs);
    }

    BarData CapacitySet(const ChartUnit& unit) const {
        BarData set{ChartText(PlannerText("Planner.Chart.Capacity")),
                    kCapacityColour,
                    QList<qreal>(static_cast<qsizetype>(shown_.size() * 2), 0.0),
                    {}};
        for (const std::size_t recorder : shown_) {
            const RecorderFigures& figures = figures_.recorders[recorder];
            const int row = RowOfRecorder(recorder, false);
            set.values[row] = static_cast<double>(figures.recordingBytes) / unit.bytes;
            if (IsShort(figures)) {
                set.marked.append(row);
            }
        }
        return set;
    }

    // How much the headroom lengthens a need bar: 1.2 for 20 %.
    double Lifted() const { return 1 + site_.headroomPercent / 100.0; }

    BarData HeadroomSet(const ChartUnit& unit) const {
        BarData set{ChartText(PlannerText("Planner.Chart.Headroom").arg(site_.headroomPercent)),
                    kHeadroomColour,
                    QList<qreal>(static_cast<qsizetype>(shown_.size() * 2), 0.0),
                    {}};
        for (const std::size_t recorder : shown_) {
            set.values[RowOfRecorder(recorder, true)] =
                recorderNeeds_[recorder] * (Lifted() - 1) / unit.bytes;
        }
        return set;
    }

    template <typename Includes>
    BarData NeedsSet(const QString& label, QRgb colour, const ChartUnit& unit,
                     Includes includes) const {
        BarData set{
            label, colour, QList<qreal>(static_cast<qsizetype>(shown_.size() * 2), 0.0), {}};
        for (const std::size_t group : chartedGroups_) {
            if (includes(group)) {
                const std::size_t recorder = *figures_.groups[group].recorder;
                set.values[RowOfRecorder(recorder, true)] += needs_[group] / unit.bytes;
            }
        }
        return set;
    }

    const Site& site_;
    const SiteFigures& figures_;
    std::vector<double> needs_;
    std::vector<double> recorderNeeds_;
    std::vector<std::size_t> shown_;
    std::vector<std::optional<std::size_t>> positions_;  // each recorder's place among shown_
    std::vector<std::size_t> chartedGroups_;             // the groups of the charted recorders
};

QString TitleOf(const Site& site) {
    if (site.recorders.empty()) {
        return ChartText(PlannerText("Planner.Chart.NoRecorders"));
    }
    return ChartText(site.retentionDays
                         ? PlannerText("Planner.Chart.TitleTarget").arg(*site.retentionDays)
                         : PlannerText("Planner.Chart.TitleDaily"));
}

QBarSet* NewBarSet(const BarData& data) {
    auto* set = new QBarSet(data.label);
    set->setColor(QColor(data.colour));
    set->setSelectedColor(QColor(kShortColour));
    set->append(data.values);
    set->selectBars(data.marked);
    return set;
}

void UpdateBarSet(QBarSet& set, const BarData& data) {
    for (qsizetype row = 0; row < data.values.size(); ++row) {
        if (set.at(row) != data.values[row]) {
            set.replace(row, data.values[row]);
        }
    }
    if (set.selectedBars() != data.marked) {
        set.deselectAllBars();
        set.selectBars(data.marked);
    }
}

// The site's bars, rows and unit, worked out before any of them is drawn.
struct ChartContent {
    QString title;
    QStringList categories;
    ChartUnit unit;
    std::vector<BarData> sets;
    double longestBar = 0;  // in the unit
};

ChartContent ContentOf(const Site& site, const SiteFigures& figures, UnitBase units) {
    ChartContent content{TitleOf(site), {}, {}, {}};
    if (site.recorders.empty()) {
        return content;
    }
    const ChartBuilder builder(site, figures);
    if (builder.Recorders().size() < site.recorders.size()) {
        content.title += QLatin1Char('\n') + ChartText(PlannerText("Planner.Chart.NearestToShort")
                                                           .arg(builder.Recorders().size())
                                                           .arg(site.recorders.size()));
    }
    const double largest = builder.Largest();
    content.unit = UnitFor(largest, units);
    content.longestBar = largest / content.unit.bytes;
    content.sets = builder.Sets(content.unit);
    content.categories = Categories(site, figures, builder.Recorders());
    return content;
}

// Bars start at nothing, so their lengths compare. Fitting lays the whole chart out again, so an
// axis already fitted to the longest bar is left as it is.
void FitValueAxis(QValueAxis& values, const ChartContent& content) {
    static constexpr char kFittedTo[] = "fittedTo";
    const QVariant fitted = values.property(kFittedTo);
    if (fitted.isValid() && fitted.toDouble() == content.longestBar) {
        return;
    }
    values.setRange(0, content.longestBar);
    values.applyNiceNumbers();
    values.setProperty(kFittedTo, content.longestBar);
}

QString AxisTitle(const ChartUnit& unit) {
    return ChartText(PlannerText("Planner.Chart.Axis").arg(unit.name));
}

void AddAxes(QChart& chart, QAbstractBarSeries& series, const ChartContent& content) {
    auto* rows = new QBarCategoryAxis;
    rows->append(content.categories);
    auto* values = new QValueAxis;
    values->setTitleText(AxisTitle(content.unit));
    chart.addAxis(rows, Qt::AlignLeft);
    chart.addAxis(values, Qt::AlignBottom);
    series.attachAxis(rows);
    series.attachAxis(values);
    FitValueAxis(*values, content);
}

// Gives a new or emptied chart the site's title, bars and axes.
void FillChart(QChart& chart, const ChartContent& content) {
    chart.setTitle(content.title);
    if (content.sets.empty()) {
        chart.legend()->hide();
        return;
    }
    chart.legend()->show();
    auto* series = new QHorizontalStackedBarSeries;
    for (const BarData& set : content.sets) {
        series->append(NewBarSet(set));
    }
    chart.addSeries(series);
    AddAxes(chart, *series, content);
}

void EmptyChart(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

bool UpdateChart(QChart& chart, const ChartContent& content) {
    const QList<QAbstractSeries*> series = chart.series();
    if (content.sets.empty()) {
        return series.isEmpty() && chart.title() == content.title;
    }
    auto* bars = series.size() == 1 ? qobject_cast<QAbstractBarSeries*>(series.front()) : nullptr;
    const QList<QAbstractAxis*> rows = chart.axes(Qt::Vertical);
    const QList<QAbstractAxis*> values = chart.axes(Qt::Horizontal);
    auto* categories = rows.size() == 1 ? qobject_cast<QBarCategoryAxis*>(rows.front()) : nullptr;
    auto* valueAxis = values.size() == 1 ? qobject_cast<QValueAxis*>(values.front()) : nullptr;
    if (bars == nullptr || categories == nullptr || valueAxis == nullptr ||
        chart.title() != content.title || categories->categories() != content.categories ||
        valueAxis->titleText() != AxisTitle(content.unit) ||
        bars->count() != static_cast<int>(content.sets.size())) {
        return false;
    }
    const QList<QBarSet*> sets = bars->barSets();
    for (std::size_t i = 0; i < content.sets.size(); ++i) {
        if (sets[static_cast<qsizetype>(i)]->label() != content.sets[i].label) {
            return false;
        }
    }
    for (std::size_t i = 0; i < content.sets.size(); ++i) {
        UpdateBarSet(*sets[static_cast<qsizetype>(i)], content.sets[i]);
    }
    FitValueAxis(*valueAxis, content);
    return true;
}

}  // namespace

QChart* CreateStorageChart(const Site& site, const SiteFigures& figures, UnitBase units) {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTheme(QChart::ChartThemeLight);  // dark text on white also prints well
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The axis's figures with the decimal mark of the user's language.
    chart->setLocalizeNumbers(true);
    chart->setLocale(PlannerLocale());
    FillChart(*chart, ContentOf(site, figures, units));
    return chart;
}

bool UpdateStorageChart(QChart& chart, const Site& site, const SiteFigures& figures,
                        UnitBase units) {
    return UpdateChart(chart, ContentOf(site, figures, units));
}

void ShowStorageChart(QChart& chart, const Site& site, const SiteFigures& figures, UnitBase units) {
    const ChartContent content = ContentOf(site, figures, units);
    if (!UpdateChart(chart, content)) {
        EmptyChart(chart);
        FillChart(chart, content);
    }
}

}  // namespace morvane
