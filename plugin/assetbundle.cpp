#include "assetbundle.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace
{
// Any function of this library serves to ask the dynamic loader where the library lives.
void anchor()
{
}
} // namespace

QString AssetBundle::directory()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&anchor), &info) == 0 || !info.dli_fname) {
        return QString();
    }
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath() + QStringLiteral("/assets");
}

void AssetBundle::install()
{
    static const QString dir = directory();
    if (dir.isEmpty()) {
        return;
    }
    const QString prefix = QStringLiteral("assets");
    if (!QDir::searchPaths(prefix).contains(dir)) {
        QDir::addSearchPath(prefix, dir);
    }
}
