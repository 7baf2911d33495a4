#include "types/veskglobals_p.h"

#include <QSettings>

int readWheelScrollLines(const QString &path, int fallback)
{
    QSettings globals(path, QSettings::IniFormat);
    globals.beginGroup(QStringLiteral("Vesk"));
    // Zero or garbage would stop wheel scrolling altogether.
    return qMax(1, globals.value(QStringLiteral("WheelScrollLines"), fallback).toInt());
}
