// The desktop's shared settings file, read as Settings reads it: any bytes as "veskglobals".

#include "types/veskglobals_p.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.path() + QStringLiteral("/veskglobals");
    // QSettings keeps a parsed file by its path and parses it again only when its size or
    // modification time changed, which two inputs in one millisecond may share: every input
    // gets a time of its own. One path keeps the cache at one entry, so that memory that
    // stays allocated between inputs means a leak.
    static qint64 serial = 0;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size)
            || !file.flush() || !file.setFileTime(QDateTime::fromMSecsSinceEpoch(++serial, Qt::UTC), QFileDevice::FileModificationTime)) {
            std::abort();
        }
    }
    if (readWheelScrollLines(path, 3) < 1) {
        std::abort();
    }
    return 0;
}
