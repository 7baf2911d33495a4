// Drives a ColumnView with the operation sequence a byte string encodes (see
// tests/columnview/columnviewops.h) and aborts when a step leaves the view inconsistent:
// count, contentChildren, the columns' attached indices, the current index and item, the
// visible columns. The sanitizers catch any dangling column on the way.
#include "../columnview/columnviewops.h"

#include <QGuiApplication>
#include <QQmlEngine>

#include <cstdio>
#include <cstdlib>

// Fontconfig keeps what it allocates for a font pattern it meets first, whichever input that
// happens in; libFuzzer would blame that input for a leak.
extern "C" __attribute__((visibility("default"), used)) const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The module in a build tree would bring the plug-in's own copy of these classes.
    qunsetenv("QML2_IMPORT_PATH");
    // Never destroyed: torn down at exit, after Qt's thread storage, it would leave Qt's font
    // cache behind.
    static QGuiApplication *app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app)
    ColumnViewOps::registerTypes();
    // Once before the inputs, so that what the libraries set up for good on first use (fonts,
    // type caches) is not blamed on the first input as a leak.
    QQmlEngine engine;
    const std::uint8_t warmUp[] = {0, 1, 1, 1, 0, 1, 2, 0, 21, 16, 1};
    ColumnViewOps::run(&engine, warmUp, sizeof warmUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An engine per input: what an engine keeps for its life would pass for leaks otherwise.
    QQmlEngine engine;
    const QString failure = ColumnViewOps::run(&engine, data, size);
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
