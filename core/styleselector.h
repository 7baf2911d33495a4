#ifndef QUILLORA_STYLESELECTOR_H
#define QUILLORA_STYLESELECTOR_H

#include <QString>
#include <QStringList>
#include <QUrl>

#include <Quillora/quillora_export.h>

namespace Quillora
{

/**
 * Chooses the visual style and resolves the module's component files through the style
 * chain: a file of the most specific style that has one wins over the module's own file.
 */
class QUILLORA_EXPORT StyleSelector
{
public:
    /// Name of the style in use: the first entry of the style chain.
    static QString style();
    /// The styles that component lookup walks, most specific first; always ends with "Material".
    static QStringList styleChain();

    /// Resource path of a module-relative path, in the bundle the plug-in registers.
    static QString resolveFilePath(const QString &path);
    /// URL text of a module-relative path.
    static QString resolveFileUrl(const QString &path);

    /// URL of a component file after style lookup; @p fileName may contain a subdirectory.
    static QUrl componentUrl(const QString &fileName);

    static void setBaseUrl(const QUrl &baseUrl);

private:
    static QUrl s_baseUrl;
    static QStringList s_styleChain;
};

} // namespace Quillora

#endif
