// Uses Qt's private QGuiApplicationPrivate: no public API makes QAccessible::isActive() true.
// Qt Quick Controls set an accessible name only while accessibility is active (when a control's
// text is set, not when accessibility is switched on later), and on this platform it is active
// only when an AT-SPI screen reader asks over D-Bus, which a test machine does not have.
#include "screenreader.h"

#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace QuilloraAudit
{
void actAsScreenReader()
{
    if (QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        accessibility->setActive(true);
    }
    QAccessible::setActive(true);
}
} // namespace QuilloraAudit
