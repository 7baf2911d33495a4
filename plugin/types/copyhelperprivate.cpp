/*
 * Replaces the clipboard's text, leaving the X11 mouse selection untouched.
 */
#include "types/copyhelperprivate.h"

#include <QClipboard>
#include <QGuiApplication>

void CopyHelperPrivate::copyTextToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
