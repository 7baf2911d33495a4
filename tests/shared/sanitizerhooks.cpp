// Linked into every test executable of a sanitizer build (QUILLORA_SANITIZE), so that a test
// run by ctest, by hand or as a child process behaves the same.

// The sanitizers ask for these at start-up; the environment (ASAN_OPTIONS, ...) still adds to
// and overrides them.
#define QUILLORA_HOOK extern "C" __attribute__((visibility("default"), used))

// intercept_tls_get_addr=0: the sanitizer's record of each block of dynamic thread-local storage
// (that of a library loaded with dlopen: Mesa, Qt's plug-ins) guesses the block's bounds from the
// 16 bytes before it whenever the block starts 16 bytes into a page, which a block that glibc
// allocates with malloc does now and then; LeakSanitizer's tracer then scans a range of garbage
// at exit and crashes ("Tracer caught signal 11"). These blocks are allocated with malloc and
// reached through glibc's own table in the thread's static storage, so the leak check still
// finds the pointers they hold without the record.
QUILLORA_HOOK const char *__asan_default_options()
{
    return "detect_leaks=1:strict_init_order=1:check_initialization_order=1:intercept_tls_get_addr=0";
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
