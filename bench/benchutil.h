#ifndef QUILLORA_BENCH_BENCHUTIL_H
#define QUILLORA_BENCH_BENCHUTIL_H

#include <QString>

#include <functional>
#include <vector>

class QQuickWindow;

/**
 * The one way our benchmarks time things.
 *
 * Every benchmark compares our code with the peer a user would otherwise pick, measured in the
 * same process run, and reports each comparison through result(). The lines are collected and
 * printed last, one per comparison:
 *
 *     RESULT <name>: ours <value> <unit>, <peer> <value> <unit>, ratio <ours/peer> (goal <= <g>)
 *
 * so that a run on a noisy, shared machine is read as ratios, never as absolute times.
 */
namespace QuilloraBench
{
/// Timings of repeated runs of one piece of work, in milliseconds.
struct Timing {
    double median = 0;
    double min = 0;
    double max = 0;
    int runs = 0;
};

/// How a measurement repeats its work.
struct Repeat {
    int warmups = 1; ///< runs before the clock starts, to fill caches and JIT the QML
    int runs = 7; ///< timed runs; the median is the result
};

/**
 * Times @p body over repeated runs and returns their median. @p setup and @p teardown, when
 * given, run before and after each run of @p body and are not timed.
 */
Timing measure(const std::function<void()> &body, Repeat repeat = {});
Timing measure(const std::function<void()> &setup, const std::function<void()> &body, const std::function<void()> &teardown,
               Repeat repeat = {});

/// Milliseconds per call of @p body, timed over @p calls calls in a row, median of repeated runs.
Timing measurePerCall(const std::function<void()> &body, int calls, Repeat repeat = {});

/// The process's resident set now ("VmRSS" of /proc/self/status), in KiB; 0 when unknown.
qint64 residentKiB();
/// The peak resident set so far ("VmHWM"), in KiB; 0 when unknown.
qint64 peakResidentKiB();

/**
 * Frame times of @p window: for each of @p frames frames, calls @p beforeFrame with the frame
 * number, requests an update and waits until the frame is swapped. Returns the times between
 * consecutive swaps in milliseconds, after @p warmupFrames frames that are not recorded.
 * Meaningful with QSG_RENDER_LOOP=basic and QT_QPA_UPDATE_IDLE_TIME=0, which tools/run bench sets.
 */
std::vector<double> frameTimes(QQuickWindow *window, int frames, const std::function<void(int)> &beforeFrame, int warmupFrames = 20);

/// Requests a frame of @p window and waits until it is swapped, a minute at the most; false if
/// no frame came.
bool waitForFrame(QQuickWindow *window);

/// The median of @p values (0 for none).
double median(std::vector<double> values);

/// Which way a goal bounds the ratio ours/peer.
enum class Goal {
    AtMost, ///< ratio <= goal
    AtLeast, ///< ratio >= goal
};

/**
 * Records one comparison: @p ours and @p peer in @p unit, against the goal that bounds
 * ours/peer. Prints it at once for the log, and again among the RESULT lines at exit.
 */
void result(const QString &name, double ours, const QString &peerName, double peer, const QString &unit, Goal goal, double bound);
inline void result(const QString &name, double ours, const QString &peerName, double peer, const QString &unit, double atMost)
{
    result(name, ours, peerName, peer, unit, Goal::AtMost, atMost);
}

/// Prints the recorded RESULT lines now (also done at exit); each line is printed once.
void printResults();
} // namespace QuilloraBench

#endif
