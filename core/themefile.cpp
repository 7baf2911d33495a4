#include "themefile_p.h"

namespace Quillora
{

QByteArray themeFileSource(QByteArray fileData)
{
    fileData.replace("\npragma Singleton\n", "\n");
    return fileData;
}

} // namespace Quillora
