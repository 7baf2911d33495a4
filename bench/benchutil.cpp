/*
 * Times pieces of work and window frames, reads the process's memory figures, and reports
 * comparisons as RESULT lines. The timing helpers run a body repeatedly, drop the warm-up runs and
 * reduce the rest to median, minimum and maximum. Callers pass such figures to result(), which
 * prints a line at once and also queues it in a list shared with printResults(). The first
 * result() registers an exit handler, so lines still queued are printed again when the process
 * exits normally.
 */
#include "benchutil.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace QuilloraBench
{
namespace
{
QStringList &pendingResults()
{
    static QStringList lines;
    return lines;
}

void printAtExit()
{
    printResults();
}

// Takes the samples by value because median() reorders them; minimum, maximum and count must be
// read before the vector is moved away. No samples gives an all-zero Timing.
Timing summarise(std::vector<double> samples)
{
    Timing timing;
    if (samples.empty()) {
        return timing;
    }
    const auto [lo, hi] = std::minmax_element(samples.begin(), samples.end());
    timing.min = *lo;
    timing.max = *hi;
    timing.runs = int(samples.size());
    timing.median = median(std::move(samples));
    return timing;
}

qint64 statusField(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // The colon makes the whole field name match, not just the start of a longer one.
    const QByteArray prefix = QByteArray(field) + ':';
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(prefix)) {
            // "VmRSS:     12345 kB"
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

// For example, 12345.678 gives "12345.68", where four digits would give "1.235e+04"; 0.98765 gives
// "0.9877".
QString number(double value)
{
    // Enough digits for ratios near 1 and for microsecond figures alike.
    return QString::number(value, 'g', std::abs(value) >= 1000 ? 7 : 4);
}
} // namespace

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    const size_t middle = values.size() / 2;
    // A full sort isn't needed: this puts the middle value in place with nothing larger before it.
    // For {4, 1, 3, 2} the upper middle is 3, the largest value before it is 2, and the median is
    // 2.5.
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    if (values.size() % 2) {
        return values[middle];
    }
    const double upper = values[middle];
    const double lower = *std::max_element(values.begin(), values.begin() + middle);
    return (lower + upper) / 2;
}

Timing measure(const std::function<void()> &setup, const std::function<void()> &body, const std::function<void()> &teardown, Repeat repeat)
{
    std::vector<double> samples;
    samples.reserve(repeat.runs);
    QElapsedTimer clock;
    // Warm-ups have negative run numbers: with 1 warm-up and 7 runs, run goes from -1 to 6 and
    // only 0 to 6 are kept.
    for (int run = -repeat.warmups; run < repeat.runs; ++run) {
        if (setup) {
            setup();
        }
        clock.start();
        body();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (teardown) {
            teardown();
        }
        if (run >= 0) {
            samples.push_back(ms);
        }
    }
    return summarise(std::move(samples));
}

Timing measure(const std::function<void()> &body, Repeat repeat)
{
    return measure({}, body, {}, repeat);
}

Timing measurePerCall(const std::function<void()> &body, int calls, Repeat repeat)
{
    // Keeps the divisions below from dividing by zero.
    calls = std::max(calls, 1);
    Timing timing = measure(
        [&] {
            for (int i = 0; i < calls; ++i) {
                body();
            }
        },
        repeat);
    timing.median /= calls;
    timing.min /= calls;
    timing.max /= calls;
    return timing;
}

qint64 residentKiB()
{
    return statusField("VmRSS");
}

qint64 peakResidentKiB()
{
    return statusField("VmHWM");
}

std::vector<double> frameTimes(QQuickWindow *window, int frames, const std::function<void(int)> &beforeFrame, int warmupFrames)
{
    std::vector<double> times;
    times.reserve(std::max(frames, 0));
    QElapsedTimer clock;
    QEventLoop loop;
    bool swapped = false;
    // With the loop as context, the lambda runs in this thread even if the signal comes from a
    // render thread.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    // A frame that never comes (a hidden window) must not hang the benchmark.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, &QEventLoop::quit);

    // Without warm-up frames the first interval starts here rather than at an unstarted clock.
    clock.start();
    for (int frame = -warmupFrames; frame < frames; ++frame) {
        if (beforeFrame) {
            beforeFrame(frame);
        }
        // Cleared for each frame, so that after the loop ends the flag tells a swap from a
        // watchdog timeout.
        swapped = false;
        window->update();
        watchdog.start(5000);
        loop.exec();
        if (!swapped) {
            qWarning("frameTimes: no frame within 5 s; stopping after %d frames", int(times.size()));
            break;
        }
        if (frame >= 0) {
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        // Restarted after each swap, so the next interval includes the beforeFrame call.
        clock.start();
    }
    QObject::disconnect(connection);
    return times;
}

void result(const QString &name, double ours, const QString &peerName, double peer, const QString &unit, Goal goal, double bound)
{
    // Nothing against nothing (no allocations on either side, say) is no excess: ratio 0.
    const double ratio = peer != 0 ? ours / peer : (ours == 0 ? 0.0 : qInf());
    const QString line = QStringLiteral("RESULT %1: ours %2 %3, %4 %5 %3, ratio %6 (goal %7 %8)")
                             .arg(name, number(ours), unit, peerName, number(peer), number(ratio),
                                  goal == Goal::AtMost ? QStringLiteral("<=") : QStringLiteral(">="), number(bound));
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    // This call also constructs the static list before the handler is registered, so the list is
    // destroyed only after the handler has run.
    if (pendingResults().isEmpty()) {
        static bool registered = false;
        if (!registered) {
            registered = true;
            std::atexit(printAtExit);
        }
    }
    pendingResults().append(line);
}

void printResults()
{
    for (const QString &line : qAsConst(pendingResults())) {
        std::printf("%s\n", qPrintable(line));
    }
    // Emptying the list keeps the exit handler from repeating these lines.
    pendingResults().clear();
    std::fflush(stdout);
}
bool waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    bool swapped = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    // The loop is the timer's context, so a timeout after this function returns does nothing.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    return swapped;
}

} // namespace QuilloraBench
