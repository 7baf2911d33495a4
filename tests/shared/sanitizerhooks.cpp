// Linked into every test executable of a sanitizer build (QUILLORA_SANITIZE), so that a test
// run by ctest, by hand or as a child process behaves the same.

#include <dirent.h>
#include <time.h>

// The sanitizers ask for these at start-up; the environment (ASAN_OPTIONS, ...) still adds to
// and overrides them.
#define QUILLORA_HOOK extern "C" __attribute__((visibility("default"), used))

QUILLORA_HOOK const char *__asan_default_options()
{
    return "detect_leaks=1:strict_init_order=1:check_initialization_order=1";
}

// Leaks that Qt and the system libraries leave behind at exit; never our own code.
QUILLORA_HOOK const char *__lsan_default_options()
{
    return "suppressions=" QUILLORA_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

QUILLORA_HOOK const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Qt is not built with the sanitizer, and the futex-based locking of QMutex is invisible to it:
// memory accesses made by code that is not instrumented (Qt, GLib) are not checked, see
// tools/tsan-suppressions.txt. Its pthread-based synchronisation still counts.
QUILLORA_HOOK const char *__tsan_default_options()
{
    return "suppressions=" QUILLORA_TSAN_SUPPRESSIONS ":ignore_noninstrumented_modules=1:second_deadlock_stack=1:print_suppressions=0";
}

// Test processes never unload a library. Mesa unloads its driver, and Qt some of its plug-ins,
// before the leak check runs at exit: what their static pointers still held would then count as
// leaked, with stack frames in "<unknown module>" that no suppression can name. Kept loaded,
// their memory stays reachable and every frame keeps its library's name.
QUILLORA_HOOK int dlclose(void *)
{
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
namespace
{
int threadCount()
{
    DIR *tasks = opendir("/proc/self/task");
    if (!tasks) {
        return -1;
    }
    int count = 0;
    while (const dirent *entry = readdir(tasks)) {
        count += entry->d_name[0] != '.';
    }
    closedir(tasks);
    return count;
}

// Qt 5 starts its threads detached, and QThread::wait() returns as soon as the thread's own
// work is done: the thread still winds down (its thread-local data, the sanitizer's records of
// it) while the process goes on to exit. When LeakSanitizer stops the process for its check at
// exit in that moment, its tracer reads the records being freed and crashes ("Tracer caught
// signal 11"), which happens on a busy machine now and then. Destroyed after everything Qt
// tears down at exit (it is made before any of Qt's statics) and before the check, this lets
// such threads go first. By then every thread Qt or Mesa started has normally gone: the wait
// ends at once when this is the only thread, else when no thread has left for a while.
struct ThreadsWoundDown {
    ~ThreadsWoundDown()
    {
        const timespec pause{0, 5 * 1000 * 1000};
        int previous = threadCount();
        // At most a second; done after 10 pauses in a row without a thread leaving.
        for (int round = 0, unchanged = 0; round < 200 && unchanged < 10 && previous > 1; ++round) {
            nanosleep(&pause, nullptr);
            const int now = threadCount();
            unchanged = now == previous ? unchanged + 1 : 0;
            previous = now;
        }
    }
} threadsWoundDown;
} // namespace
#endif
