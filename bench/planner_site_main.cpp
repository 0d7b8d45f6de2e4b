// Times the planner on a site document, in processor seconds, one figure a line:
//   open  opening the file in the window until its results are shown and the window is idle:
//         a pass over the events delivers none
//   edit  one change of a group's cameras until the results are shown again (median of 15)
//   sum   a plain sum of what every group writes over the target (median of 15): the least an
//         edit can cost, since any group's change moves the totals
//   morvane-planner-site SITE
#include <QApplication>
#include <QModelIndex>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "core/recording_plan.h"
#include "planner/group_table_model.h"
#include "planner/planner_window.h"
#include "planner/site_session.h"

namespace {

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <typename Work>
double Timed(Work work) {
    const double start = ProcessorSeconds();
    work();
    return ProcessorSeconds() - start;
}

template <typename Work>
double Median(Work work) {
    std::vector<double> times;
    for (int run = 0; run < 15; ++run) {
        times.push_back(Timed(work));
    }
    std::ranges::nth_element(times, times.begin() + 7);
    return times[7];
}

// Counts the events delivered to any object of the application.
class EventCount : public QObject {
public:
    EventCount() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override {
        ++count;
        return false;
    }
    long count = 0;
};

// Delivers events until a pass over them delivers none: what a change posts (layouts, paints,
// the chart's scene updates) posts more in turn, and all of it is done before the window waits
// for the person again.
void ShowEverything() {
    static EventCount events;
    for (long before = -1; before != events.count;) {
        before = events.count;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Opens path in window and shows it until idle; a function of its own, so that callgrind can
// count it alone (--toggle-collect='*OpenSite*').
[[gnu::noinline]] bool OpenSite(morvane::PlannerWindow& window, const char* path) {
    const bool opened = window.openFile(QString::fromLocal8Bit(path));
    ShowEverything();
    return opened;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: morvane-planner-site SITE\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    morvane::PlannerWindow window;
    window.show();
    ShowEverything();

    bool opened = false;
    const double open = Timed([&] { opened = OpenSite(window, argv[1]); });
    if (!opened) {
        return 1;
    }
    morvane::SiteSession& session = *window.session();
    morvane::GroupTableModel groups(&session);
    const int row = groups.rowCount() / 2;
    const QModelIndex cameras = groups.index(row, static_cast<int>(morvane::GroupField::Cameras));
    int count = 1;
    const double edit = Median([&] {
        groups.setData(cameras, QString::number(++count));
        ShowEverything();
    });

    const std::uint64_t seconds =
        static_cast<std::uint64_t>(session.site().retentionDays.value_or(1)) *
        morvane::kSecondsPerDay;
    volatile unsigned long long sink = 0;
    const double sum = Median([&] {
        morvane::UInt128 total = 0;
        for (const morvane::CameraGroup& group : session.site().groups) {
            total += morvane::GroupKilobytes(group, seconds);
        }
        sink = static_cast<unsigned long long>(total);
    });
    std::printf("open %.6f\nedit %.6f\nsum %.6f\n", open, edit, sum);
    return 0;
}
