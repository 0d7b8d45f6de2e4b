#include "planner/site_results_view.h"

#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "planner/checks_delegate.h"
#include "planner/planner_texts.h"
#include "planner/recorder_results_model.h"
#include "planner/result_texts.h"
#include "planner/site_session.h"
#include "planner/storage_chart.h"
#include "planner/table_columns.h"
#include "planner/unit_text.h"

namespace morvane {
namespace {

// Columns fit the first rows and those in view.
constexpr int kResultRowsMeasured = 20;
// Above and below a row's two lines, as a cell's frame and margins take it.
constexpr int kRowPadding = 6;

QString TotalsText(const Site& site, const SiteFigures& figures, UnitBase units) {
    const SiteTotals& total = figures.total;
    const QString recording = CapacityText(total.recordingBytes, units);
    const QString rate = WithHeadroomText(site, RateText(total.rate), RateText(total.rateWorst));
    QString text =
        total.target
            ? PlannerText("Planner.Results.TotalsTarget")
                  .arg(QString::number(total.cameras), rate, recording,
                       WithHeadroomText(site, StorageAmountText(total.target->kilobytes, units),
                                        CapacityText(total.target->bytesWorst, units)))
                  .arg(site.retentionDays.value_or(0))
            : PlannerText("Planner.Results.Totals")
                  .arg(QString::number(total.cameras), rate, recording);
    if (const QString checks = ChecksSummaryText(figures); !checks.isEmpty()) {
        text += QLatin1Char('\n') + checks;
    }
    return text;
}

}  // namespace

SiteResultsView::SiteResultsView(SiteSession* session, QWidget* parent)
    : QWidget(parent),
      session_(session),
      model_(new RecorderResultsModel(this)),
      table_(new QTableView),
      totals_(new QLabel),
      chart_(new QChartView(
          CreateStorageChart(session->site(), session->figures(), session->units()))) {
    table_->setObjectName(QStringLiteral("recorderResults"));
    table_->setModel(model_);
    table_->setItemDelegateForColumn(RecorderResultsModel::Checks, new ChecksDelegate(table_));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    // Rows as tall as the most checks a recorder has, two lines: measuring each row of a site of
    // many recorders would hold up every change.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(2 * table_->fontMetrics().lineSpacing() +
                                                    kRowPadding);
    table_->horizontalHeader()->setResizeContentsPrecision(kResultRowsMeasured);
    // Each column as wide as its texts, the checks too: a narrow last column would cut them.
    table_->horizontalHeader()->setStretchLastSection(false);

    totals_->setObjectName(QStringLiteral("siteTotals"));
    totals_->setTextFormat(Qt::PlainText);  // site and recorder names are never markup
    totals_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Wrapped, the totals never make the window wider than its share: a window that grew with
    // the figures would be laid out, chart and all, again for each new width.
    totals_->setWordWrap(true);

    chart_->setObjectName(QStringLiteral("storageChart"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumHeight(160);

    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(table_);
    topLayout->addWidget(totals_);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(top);
    splitter->addWidget(chart_);
    // The chart takes the larger part: the table shows a few recorders at a time and scrolls.
    splitter->setSizes({2, 3});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    connect(session_, &SiteSession::siteChanged, this, &SiteResultsView::showResults);
    connect(session_, &SiteSession::unitsChanged, this, &SiteResultsView::showResults);
    // Columns are sized to their contents when the rows are made, and a changed row widens what
    // it must: fitting every column to every change would measure all the texts each time.
    connect(model_, &QAbstractItemModel::modelReset, table_, [this] { FitColumns(*table_); });
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                WidenColumns(*table_, first.row(), last.row());
            });
    // A heading that names the target changes with it.
    connect(model_, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation, int first, int last) { WidenHeadings(*table_, first, last); });
    showAccessibleNames();
    showResults();
}

int SiteResultsView::wholeTableWidth() const {
    return table_->horizontalHeader()->length() + table_->verticalScrollBar()->sizeHint().width() +
           2 * table_->frameWidth();
}

void SiteResultsView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        showAccessibleNames();
        emit model_->headerDataChanged(Qt::Horizontal, 0, model_->columnCount() - 1);
        chart_->chart()->setLocale(PlannerLocale());
        showResults();
    }
    QWidget::changeEvent(event);
}

void SiteResultsView::showAccessibleNames() {
    table_->setAccessibleName(PlannerText("Planner.Results.Accessible"));
    totals_->setAccessibleName(PlannerText("Planner.Results.TotalsAccessible"));
    chart_->setAccessibleName(PlannerText("Planner.Results.ChartAccessible"));
}

void SiteResultsView::showResults() {
    const Site& site = session_->site();
    const SiteFigures& figures = session_->figures();
    const UnitBase units = session_->units();
    model_->setResults(site, figures, units);
    totals_->setText(TotalsText(site, figures, units));
    ShowStorageChart(*chart_->chart(), site, figures, units);
}

}  // namespace morvane
