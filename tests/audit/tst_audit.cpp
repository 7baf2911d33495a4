#include "quilloratest.h"
#include "screenreader.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QImage>
#include <QJSValue>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

// Audits every page of the gallery for keyboard and screen-reader use, readability and layout,
// in one Qt Quick Controls style and one device pixel ratio per process (both are fixed once a
// process has created its first window), and in each layout direction and window width asked for:
//   QUILLORA_AUDIT_STYLE     Default, Fusion or Material (default Default)
//   QT_SCALE_FACTOR          the device pixel ratio
//   QUILLORA_AUDIT_VARIANTS  direction-width pairs, e.g. "ltr-400 rtl-1200" (default all four)
//   QUILLORA_AUDIT_PAGES     only these pages (names separated by spaces)
//   QUILLORA_AUDIT_LIST_UNUSED  if set, list at the end the exceptions this process did not use
// `tst_audit --child shots DIR` renders the same pages and variants to DIR instead.
//
// The rules, each named in its findings:
//   names      an enabled, visible item that takes input has an accessible role and name
//   keyboard   Tab visits every focusable control in reading order and comes back to the
//              first; each one looks different when it has focus
//   contrast   text reaches 4.5:1 against the pixels behind it (3:1 for large text)
//   target     an interactive item is at least 24x24 logical pixels (narrow window)
//   truncated  no text is cut without an elide (narrow window)
//   outside    nothing lies outside the window or outside an ancestor that clips it, except
//              inside a flickable or a column view, which scroll it into view
// A warning or binding loop while a page loads, resizes or mirrors fails its row as in every test
// (rule "warning" in the list of exceptions).

namespace
{
constexpr int narrowWidth = 400;
constexpr int windowHeight = 700;

// Rules a page breaks on purpose, or findings kept until the page is fixed: the page (a pattern
// of names, "*" for every page), the rule (a pattern of names), a pattern for the finding ("<item>: <what is wrong>", as printed) and
// one for the variant ("<style>/<direction>/<width>/x<ratio>"), and why.
struct Exception {
    const char *page;
    const char *rule;
    const char *item;
    const char *variant;
    const char *reason;
};

const Exception exceptions[] = {
    // Qt's own styles and controls.
    {"*", "contrast", "^PlaceholderText ", ".*",
     "Qt's styles draw placeholder text at 2.6 to 4:1 on purpose (it must not read as a value); every such field has a label"},
    {"*", "keyboard", "^(Button|CheckBox|ComboBox|RadioButton|Slider|MnemonicButton|MenuItem)\\b.*: does not show that it has focus$",
     "^Material/",
     "Qt's Material style shows keyboard focus on these controls only as a faint ripple, below the change the audit counts as visible"},
    {"*", "target", "^Slider\\b.*x13\\.0 is smaller", "^Fusion/", "Qt's Fusion slider is 13 px high"},
    {"forms", "names", "^PasswordField\\b", ".*",
     "Qt Quick hides the accessible name of an item whose Accessible.passwordEdit is set (QQuickAccessibleAttached::name() "
     "returns nothing for it), so a password field has no name whatever it is given"},

    {"*", "outside", "^(Image #checkImage|Rectangle) \"\" \\(CheckIndicator\\.qml\\)", "^Material/",
     "Qt's Material check box draws its indicator past the check box's own bounds"},
};

// Which entries of the list have kept a finding or a warning in this process: one that keeps
// nothing in any process of the whole matrix is stale (`tools/run audit` without pages says so;
// with QUILLORA_AUDIT_LIST_UNUSED set, a process lists those it did not use).
bool exceptionUsed[std::size(exceptions)] = {};

struct Variant {
    QString style;
    bool rtl = false;
    int width = 0;
    qreal ratio = 1;

    QString name() const
    {
        return QStringLiteral("%1/%2/%3/x%4").arg(style, rtl ? QStringLiteral("rtl") : QStringLiteral("ltr")).arg(width).arg(ratio);
    }
};

QString auditStyle()
{
    const QString style = qEnvironmentVariable("QUILLORA_AUDIT_STYLE");
    return style.isEmpty() ? QStringLiteral("Default") : style;
}

// The direction and width pairs of this process.
QList<QPair<bool, int>> auditVariants()
{
    QString listed = qEnvironmentVariable("QUILLORA_AUDIT_VARIANTS");
    if (listed.isEmpty()) {
        listed = QStringLiteral("ltr-400 ltr-1200 rtl-400 rtl-1200");
    }
    QList<QPair<bool, int>> variants;
    const QStringList entries = listed.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('-'));
        if (parts.size() != 2 || (parts[0] != QLatin1String("ltr") && parts[0] != QLatin1String("rtl")) || parts[1].toInt() <= 0) {
            qFatal("QUILLORA_AUDIT_VARIANTS: cannot read \"%s\"", qPrintable(entry));
        }
        variants.append({parts[0] == QLatin1String("rtl"), parts[1].toInt()});
    }
    return variants;
}

// A QML type's name without the engine's suffix ("Heading_QMLTYPE_12") or Qt's prefix.
QString typeName(const QObject *object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    const int suffix = name.indexOf(QLatin1String("_QML"));
    if (suffix > 0) {
        name.truncate(suffix);
    }
    if (name.startsWith(QLatin1String("QQuick"))) {
        name.remove(0, 6);
    }
    return name;
}

QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What the item looks like to someone reading a finding: id or object name, type, text, file
// and place in the window.
QString describe(const QQuickItem *item)
{
    QString id = item->objectName();
    if (QQmlContext *context = qmlContext(item)) {
        const QString name = context->nameForObject(const_cast<QQuickItem *>(item));
        if (!name.isEmpty()) {
            id = name;
        }
    }
    QString text;
    const QVariant textProperty = item->property("text");
    if (textProperty.userType() == QMetaType::QString) {
        text = textProperty.toString().simplified();
    }
    if (text.isEmpty()) {
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item))) {
            text = iface->text(QAccessible::Name).simplified();
        }
    }
    if (text.size() > 40) {
        text = text.left(37) + QStringLiteral("...");
    }
    QString file;
    if (QQmlContext *context = qmlContext(item)) {
        file = context->baseUrl().fileName();
    }
    const QRect r = sceneRect(item).toAlignedRect();
    QString result = typeName(item);
    if (!id.isEmpty()) {
        result += QStringLiteral(" #") + id;
    }
    result += QStringLiteral(" \"%1\"").arg(text);
    if (!file.isEmpty()) {
        result += QStringLiteral(" (%1)").arg(file);
    }
    return result + QStringLiteral(" at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every item of the window in tree order (the order of the keyboard focus chain).
void collect(QQuickItem *item, QList<QQuickItem *> &items)
{
    items.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        collect(child, items);
    }
}

qreal effectiveOpacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (; item; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    return opacity;
}

const QQuickItem *enclosingFlickable(const QQuickItem *item)
{
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickFlickable")) {
            return p;
        }
    }
    return nullptr;
}

// The part of the item that can show: its rectangle cut by every clipping ancestor.
QRectF shownRect(const QQuickItem *item)
{
    QRectF rect = sceneRect(item);
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->clip()) {
            rect &= sceneRect(p);
        }
    }
    return rect;
}

bool isShown(const QQuickItem *item)
{
    return item->isVisible() && item->width() > 0 && item->height() > 0 && effectiveOpacity(item) > 0.01;
}

QObject *enabledTapHandler(const QQuickItem *item)
{
    const QObjectList children = item->children();
    for (QObject *child : children) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool()) {
            return child;
        }
    }
    return nullptr;
}

// An item that takes pointer or keyboard input of its own. The editor inside a spin box or an
// editable combo box is the control's content item: the control speaks for it.
bool takesInput(const QQuickItem *item)
{
    if (const QQuickItem *parent = item->parentItem()) {
        if (parent->inherits("QQuickControl") && parent->property("contentItem").value<QQuickItem *>() == item) {
            return false;
        }
    }
    if (item->inherits("QQuickMouseArea")) {
        return item->acceptedMouseButtons() != Qt::NoButton;
    }
    if (enabledTapHandler(item)) {
        return true;
    }
    if (item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput")) {
        if (item->property("readOnly").toBool() && !item->activeFocusOnTab()) {
            return false;
        }
    }
    const QVariant policy = item->property("focusPolicy");
    if (policy.isValid() && (item->inherits("QQuickControl") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))) {
        return (policy.toInt() & (Qt::TabFocus | Qt::ClickFocus)) != 0;
    }
    return item->activeFocusOnTab();
}

double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

QRgb blend(const QColor &top, qreal alpha, QRgb bottom)
{
    auto mix = [alpha](int a, int b) {
        return qBound(0, int(std::lround(a * alpha + b * (1 - alpha))), 255);
    };
    return qRgb(mix(top.red(), qRed(bottom)), mix(top.green(), qGreen(bottom)), mix(top.blue(), qBlue(bottom)));
}

// The rectangle of a text item's glyphs in scene coordinates, from its content size and alignment.
QRectF inkRect(const QQuickItem *item)
{
    const qreal width = item->width();
    const qreal height = item->height();
    const qreal contentWidth = qMin(width, item->property("contentWidth").toReal());
    const qreal contentHeight = qMin(height, item->property("contentHeight").toReal());
    const int h = item->property("effectiveHorizontalAlignment").toInt();
    const int v = item->property("verticalAlignment").toInt();
    const qreal left = item->property("leftPadding").toReal();
    const qreal right = item->property("rightPadding").toReal();
    const qreal top = item->property("topPadding").toReal();
    const qreal bottom = item->property("bottomPadding").toReal();
    qreal x = left;
    if (h & Qt::AlignRight) {
        x = width - right - contentWidth;
    } else if (h & Qt::AlignHCenter) {
        x = left + (width - left - right - contentWidth) / 2;
    }
    qreal y = top;
    if (v & Qt::AlignBottom) {
        y = height - bottom - contentHeight;
    } else if (v & Qt::AlignVCenter) {
        y = top + (height - top - bottom - contentHeight) / 2;
    }
    return item->mapRectToScene(QRectF(x, y, contentWidth, contentHeight) & QRectF(0, 0, width, height));
}

// A shadow or glow that a style draws around a control, past its edges by design: shader
// effects, and plain items that hold nothing else (an empty item draws nothing).
bool isDecoration(const QQuickItem *item)
{
    if (item->inherits("QQuickShaderEffectSource") || item->inherits("QQuickShaderEffect")) {
        return true;
    }
    // A plain Item, or a QML type built on one, draws nothing of its own.
    const QMetaObject *meta = item->metaObject();
    while (meta && QByteArray(meta->className()).contains("_QML")) {
        meta = meta->superClass();
    }
    const QList<QQuickItem *> children = item->childItems();
    return meta && qstrcmp(meta->className(), "QQuickItem") == 0 && std::all_of(children.begin(), children.end(), isDecoration);
}

bool isTextItem(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// Whether @p b comes before @p a in reading order, compared as the two children of their lowest
// common ancestor that hold them: above it, or beside it on the side that is read first.
bool readsBefore(const QQuickItem *a, const QQuickItem *b, bool rtl)
{
    QList<const QQuickItem *> chainA;
    for (const QQuickItem *p = a; p; p = p->parentItem()) {
        chainA.prepend(p);
    }
    QList<const QQuickItem *> chainB;
    for (const QQuickItem *p = b; p; p = p->parentItem()) {
        chainB.prepend(p);
    }
    int common = 0;
    while (common < chainA.size() && common < chainB.size() && chainA[common] == chainB[common]) {
        ++common;
    }
    if (common >= chainA.size() || common >= chainB.size()) {
        return false; // one holds the other
    }
    const QRectF ra = sceneRect(chainA[common]);
    const QRectF rb = sceneRect(chainB[common]);
    if (ra.isEmpty() || rb.isEmpty()) {
        return false;
    }
    const qreal overlap = qMin(ra.bottom(), rb.bottom()) - qMax(ra.top(), rb.top());
    if (overlap > 0) {
        return rtl ? rb.left() >= ra.right() - 1 : rb.right() <= ra.left() + 1;
    }
    return rb.bottom() <= ra.top() + 1;
}

// Renders one page of the gallery in a window of its own.
class PageWindow
{
public:
    bool load(const QString &page, int width, bool rtl)
    {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        QuilloraTest::prepareEngine(m_engine.get());
        m_engine->setInitialProperties({{QStringLiteral("initialPage"), page}});
        // Load at the other width and in left-to-right, then resize and mirror: a page must
        // take both without a warning.
        m_engine->load(QUrl(QStringLiteral("qrc:/gallery/main.qml")));
        if (m_engine->rootObjects().isEmpty()) {
            return false;
        }
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        if (!m_window) {
            return false;
        }
        m_window->resize(width == narrowWidth ? 1200 : narrowWidth, windowHeight);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window)) {
            return false;
        }
        settle();
        m_window->resize(width, windowHeight);
        settle();
        setMirrored(true);
        settle();
        if (!rtl) {
            setMirrored(false);
        }
        settle();
        QTest::qWait(250); // scroll and page animations
        return true;
    }

    ~PageWindow()
    {
        // An engine destroyed while a Loader or a view still builds asynchronously warns about
        // it: let the builds finish first. The window's controller builds only between frames,
        // and a page that has settled asks for none, so drive it here.
        if (m_engine) {
            QQmlIncubationController *controller = m_engine->incubationController();
            QElapsedTimer timer;
            timer.start();
            while (controller && controller->incubatingObjectCount() > 0 && timer.elapsed() < 5000) {
                controller->incubateFor(5);
                QTest::qWait(1);
            }
        }
    }

    QQuickWindow *window() const
    {
        return m_window;
    }

    QList<QQuickItem *> items() const
    {
        QList<QQuickItem *> list;
        collect(m_window->contentItem(), list);
        return list;
    }

    QStringList pages() const
    {
        QVariant pages = m_window->property("pages");
        if (pages.userType() == qMetaTypeId<QJSValue>()) {
            pages = pages.value<QJSValue>().toVariant();
        }
        QStringList names;
        const QVariantList list = pages.toList();
        for (const QVariant &entry : list) {
            names << entry.toMap().value(QStringLiteral("name")).toString();
        }
        return names;
    }

    void settle()
    {
        QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        frames.wait(500);
        QCoreApplication::processEvents();
    }

    QImage grab()
    {
        return m_window->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

private:
    // Mirrors the whole window as an application in a right-to-left language does.
    void setMirrored(bool mirrored)
    {
        QGuiApplication::setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        QQmlExpression expression(qmlContext(m_window), m_window->contentItem(),
                                  QStringLiteral("LayoutMirroring.enabled = %1; LayoutMirroring.childrenInherit = true")
                                      .arg(mirrored ? QStringLiteral("true") : QStringLiteral("false")));
        expression.evaluate();
        if (expression.hasError()) {
            qWarning() << "cannot mirror the window:" << expression.error().toString();
        }
    }

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};

bool excepted(const QString &page, const Variant &variant, const QString &rule, const QString &item);

// Drops the warnings that the list of exceptions keeps for the page being audited; every other
// message goes on to the suite's handler, which fails the test on it.
class WarningExceptions
{
public:
    WarningExceptions(const QString &page, const Variant &variant)
    {
        s_page = page;
        s_variant = variant;
        m_previous = qInstallMessageHandler(filter);
        s_previous = m_previous;
    }
    ~WarningExceptions()
    {
        qInstallMessageHandler(m_previous);
    }
    void setVariant(const Variant &variant)
    {
        s_variant = variant;
    }

private:
    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && excepted(s_page, s_variant, QStringLiteral("warning"), message)) {
            return;
        }
        s_previous(type, context, message);
    }

    QtMessageHandler m_previous = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    static inline QString s_page;
    static inline Variant s_variant;
};

bool excepted(const QString &page, const Variant &variant, const QString &rule, const QString &item)
{
    for (const Exception &exception : exceptions) {
        if (!*exception.rule
            || !QRegularExpression(QStringLiteral("^(?:%1)$").arg(QString::fromUtf8(exception.rule))).match(rule).hasMatch()) {
            continue;
        }
        if (qstrcmp(exception.page, "*") != 0
            && !QRegularExpression(QStringLiteral("^(?:%1)$").arg(QString::fromUtf8(exception.page))).match(page).hasMatch()) {
            continue;
        }
        if (!QRegularExpression(QString::fromUtf8(exception.item)).match(item).hasMatch()
            || !QRegularExpression(QString::fromUtf8(exception.variant)).match(variant.name()).hasMatch()) {
            continue;
        }
        exceptionUsed[&exception - exceptions] = true;
        return true;
    }
    return false;
}

class Audit
{
public:
    Audit(PageWindow &page, const QString &pageName, const Variant &variant)
        : m_page(page)
        , m_pageName(pageName)
        , m_variant(variant)
    {
    }

    QStringList run()
    {
        const QList<QQuickItem *> items = m_page.items();
        checkNames(items);
        checkContrast(items);
        if (m_variant.width <= narrowWidth) {
            checkTargets(items);
            checkTruncation(items);
        }
        // Nothing belongs outside the window at any width; the narrow one is where it happens.
        checkOutside(items);
        checkKeyboard(items);
        return m_findings;
    }

private:
    void report(const QString &rule, const QQuickItem *item, const QString &what)
    {
        const QString description = item ? describe(item) : QString();
        if (excepted(m_pageName, m_variant, rule, description + QStringLiteral(": ") + what)) {
            return;
        }
        m_findings << QStringLiteral("[%1] page %2, %3: %4%5")
                          .arg(rule, m_pageName, m_variant.name(), description.isEmpty() ? QString() : description + QStringLiteral(": "),
                               what);
    }

    bool onScreen(const QQuickItem *item) const
    {
        return !(shownRect(item) & QRectF(0, 0, m_page.window()->width(), m_page.window()->height())).isEmpty();
    }

    QList<const QQuickItem *> interactive(const QList<QQuickItem *> &items) const
    {
        QList<const QQuickItem *> result;
        for (const QQuickItem *item : items) {
            if (isShown(item) && item->isEnabled() && onScreen(item) && takesInput(item)) {
                result << item;
            }
        }
        return result;
    }

    void checkNames(const QList<QQuickItem *> &items)
    {
        for (const QQuickItem *item : interactive(items)) {
            // A tap handler acts for its item, which speaks for it; a control or mouse area speaks for itself.
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QQuickItem *>(item));
            const QAccessible::Role role = iface ? iface->role() : QAccessible::NoRole;
            if (role == QAccessible::NoRole || role == QAccessible::Client) {
                report(QStringLiteral("names"), item, QStringLiteral("takes input but has no accessible role"));
            } else if (iface->text(QAccessible::Name).trimmed().isEmpty()) {
                report(QStringLiteral("names"), item, QStringLiteral("takes input but has no accessible name"));
            }
        }
    }

    void checkTargets(const QList<QQuickItem *> &items)
    {
        for (const QQuickItem *item : interactive(items)) {
            if (item->width() < 24 - 0.01 || item->height() < 24 - 0.01) {
                report(QStringLiteral("target"), item,
                       QStringLiteral("touch target %1x%2 is smaller than 24x24")
                           .arg(item->width(), 0, 'f', 1)
                           .arg(item->height(), 0, 'f', 1));
            }
        }
    }

    void checkTruncation(const QList<QQuickItem *> &items)
    {
        for (const QQuickItem *item : items) {
            if (!item->inherits("QQuickText") || !isShown(item) || item->property("text").toString().trimmed().isEmpty()) {
                continue;
            }
            if (item->property("elide").toInt() != Qt::ElideNone) {
                continue; // cut with an ellipsis that says so
            }
            const qreal contentWidth = item->property("contentWidth").toReal();
            const qreal contentHeight = item->property("contentHeight").toReal();
            const qreal width = item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
            const qreal height = item->height() - item->property("topPadding").toReal() - item->property("bottomPadding").toReal();
            if (item->property("truncated").toBool()) {
                report(QStringLiteral("truncated"), item, QStringLiteral("text is cut at its line limit without an elide"));
            } else if (contentWidth > width + 1) {
                report(
                    QStringLiteral("truncated"), item,
                    QStringLiteral("text needs %1 px but has %2 and does not elide").arg(std::ceil(contentWidth)).arg(std::floor(width)));
            } else if (contentHeight > height + 1 && item->property("wrapMode").toInt() != 0) {
                report(
                    QStringLiteral("truncated"), item,
                    QStringLiteral("wrapped text needs %1 px of height but has %2").arg(std::ceil(contentHeight)).arg(std::floor(height)));
            }
        }
    }

    void checkOutside(const QList<QQuickItem *> &items)
    {
        const QRectF window(0, 0, m_page.window()->width(), m_page.window()->height());
        // What cuts the item off: the window, or an ancestor that clips; a flickable or a column
        // view only when the item lies beyond what it can scroll into view.
        auto cutBy = [&](const QQuickItem *item) -> QString {
            if (!isShown(item) || isDecoration(item)) {
                return {};
            }
            if (enclosingFlickable(item)) {
                return {}; // it scrolls into view
            }
            const QRectF rect = sceneRect(item);
            const QQuickItem *below = item;
            if (item->parentItem() && item->parentItem()->inherits("ColumnView")) {
                return {}; // the view's own content, which scrolls
            }
            for (const QQuickItem *p = item->parentItem(); p; below = p, p = p->parentItem()) {
                if (p->parentItem() && p->parentItem()->inherits("ColumnView")) {
                    // The view scrolls its columns into view; what lies in a column must fit in it.
                    if (below == item || sceneRect(below).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect)) {
                        return {};
                    }
                    return describe(below);
                }
                if (p->clip() && !sceneRect(p).adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect)) {
                    return describe(p);
                }
            }
            return window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(rect) ? QString() : QStringLiteral("window");
        };
        auto spills = [&](const QQuickItem *item) {
            return !cutBy(item).isEmpty();
        };
        for (const QQuickItem *item : items) {
            // The outermost item that spills names the fault; its children spill with it.
            if (spills(item) && !(item->parentItem() && spills(item->parentItem()))) {
                const QString by = cutBy(item);
                const QRectF rect = sceneRect(item);
                if (by == QLatin1String("window")) {
                    report(QStringLiteral("outside"), item,
                           QStringLiteral("reaches %1,%2 to %3,%4, outside the %5x%6 window")
                               .arg(rect.left())
                               .arg(rect.top())
                               .arg(rect.right())
                               .arg(rect.bottom())
                               .arg(window.width())
                               .arg(window.height()));
                } else {
                    report(QStringLiteral("outside"), item, QStringLiteral("reaches outside %1, which cuts it off").arg(by));
                }
            }
        }
    }

    void checkContrast(const QList<QQuickItem *> &items)
    {
        QList<QQuickItem *> texts;
        for (QQuickItem *item : items) {
            if (isTextItem(item) && isShown(item) && item->isEnabled() && onScreen(item)
                && !item->property("text").toString().trimmed().isEmpty()) {
                texts << item;
            }
        }
        if (texts.isEmpty()) {
            return;
        }
        // The pixels behind the text: the window rendered with every text item transparent.
        QList<qreal> opacities;
        QList<qreal> effective;
        for (QQuickItem *text : texts) {
            effective << effectiveOpacity(text);
            opacities << text->opacity();
        }
        for (QQuickItem *text : texts) {
            text->setOpacity(0);
        }
        const QImage background = m_page.grab();
        for (int i = 0; i < texts.size(); ++i) {
            texts[i]->setOpacity(opacities[i]);
        }
        const qreal ratio = background.width() / qreal(m_page.window()->width());
        const QRect bounds = background.rect();
        for (int i = 0; i < texts.size(); ++i) {
            const QQuickItem *text = texts[i];
            const QRectF ink = inkRect(text) & shownRect(text);
            const QRect pixels
                = QRectF(ink.x() * ratio, ink.y() * ratio, ink.width() * ratio, ink.height() * ratio).toAlignedRect() & bounds;
            if (pixels.isEmpty()) {
                continue;
            }
            QVector<QPair<double, QRgb>> samples;
            samples.reserve(pixels.width() * pixels.height());
            for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(background.constScanLine(y));
                for (int x = pixels.left(); x <= pixels.right(); ++x) {
                    samples.append({luminance(line[x]), line[x]});
                }
            }
            // The median pixel stands for the background: one stray edge or icon does not.
            std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end(),
                             [](const QPair<double, QRgb> &a, const QPair<double, QRgb> &b) {
                                 return a.first < b.first;
                             });
            const QRgb behind = samples[samples.size() / 2].second;
            const QColor color = text->property("color").value<QColor>();
            const QRgb shown = blend(color, color.alphaF() * effective[i], behind);
            const double lt = luminance(shown);
            const double lb = luminance(behind);
            const double contrast = (qMax(lt, lb) + 0.05) / (qMin(lt, lb) + 0.05);
            const QFont font = text->property("font").value<QFont>();
            const int pixelSize = QFontInfo(font).pixelSize();
            const bool large = pixelSize >= 24 || (font.bold() && pixelSize >= 19) || (font.weight() >= QFont::Bold && pixelSize >= 19);
            const double needed = large ? 3.0 : 4.5;
            if (contrast < needed) {
                report(QStringLiteral("contrast"), text,
                       QStringLiteral("text %1 on %2 has a contrast of %3:1, below %4:1 for %5 text")
                           .arg(QColor(shown).name(), QColor(behind).name())
                           .arg(contrast, 0, 'f', 2)
                           .arg(needed, 0, 'f', 1)
                           .arg(large ? QStringLiteral("large") : QStringLiteral("normal")));
            }
        }
    }

    void checkKeyboard(const QList<QQuickItem *> &items)
    {
        QQuickWindow *window = m_page.window();
        QList<QPointer<QQuickItem>> focusable;
        for (QQuickItem *item : items) {
            if (item->activeFocusOnTab() && isShown(item) && item->isEnabled()) {
                focusable << item;
            }
        }
        if (focusable.isEmpty()) {
            return;
        }
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window)) {
            report(QStringLiteral("keyboard"), nullptr, QStringLiteral("the window cannot be activated to try the keyboard"));
            return;
        }
        auto owner = [&](QQuickItem *focus) -> QQuickItem * {
            // The focusable control that the focus item is, or lies in.
            for (QQuickItem *p = focus; p; p = p->parentItem()) {
                for (const QPointer<QQuickItem> &candidate : focusable) {
                    if (candidate == p) {
                        return p;
                    }
                }
            }
            return focus;
        };
        QList<QPointer<QQuickItem>> visited;
        QImage before = m_page.grab();
        QQuickItem *first = nullptr;
        const int limit = focusable.size() + 5;
        bool back = false;
        for (int press = 0; press < limit; ++press) {
            QQuickItem *previous = visited.isEmpty() ? nullptr : visited.last().data();
            QTest::keyClick(window, Qt::Key_Tab);
            m_page.settle();
            QTest::qWait(60); // a focus frame that fades in
            QQuickItem *focus = owner(window->activeFocusItem());
            if (!focus || focus == window->contentItem()) {
                report(QStringLiteral("keyboard"), previous, QStringLiteral("Tab leaves no item with focus"));
                return;
            }
            if (focus == first) {
                back = true;
                break;
            }
            if (focus == previous) {
                report(QStringLiteral("keyboard"), focus, QStringLiteral("Tab does not move the focus on: a trap"));
                return;
            }
            if (visited.contains(focus)) {
                report(QStringLiteral("keyboard"), focus,
                       QStringLiteral("Tab cycles back to this item without returning to the first, %1").arg(describe(first)));
                return;
            }
            QImage after = m_page.grab();
            const bool judged
                = QRectF(0, 0, window->width(), window->height()).contains(shownRect(focus)) && shownRect(focus) == sceneRect(focus);
            // Some styles fade the focus in (Material's ripple): give them time before judging.
            for (int retry = 0; judged && retry < 3 && !showsChange(before, after, focus); ++retry) {
                QTest::qWait(150);
                after = m_page.grab();
            }
            if (!first) {
                first = focus;
            } else if (previous && readsBefore(previous, focus, m_variant.rtl)) {
                report(QStringLiteral("keyboard"), focus,
                       QStringLiteral("Tab comes here from %1, which it reads before").arg(describe(previous)));
            }
            // Only an item wholly in view can be judged by its pixels.
            if (judged && !showsChange(before, after, focus)) {
                report(QStringLiteral("keyboard"), focus, QStringLiteral("does not show that it has focus"));
            }
            visited << focus;
            before = after;
        }
        if (!back) {
            report(QStringLiteral("keyboard"), first,
                   QStringLiteral("Tab does not come back to the first control after %1 presses").arg(limit));
        }
        for (const QPointer<QQuickItem> &item : focusable) {
            if (item && !visited.contains(item) && item->isVisible()) {
                report(QStringLiteral("keyboard"), item, QStringLiteral("Tab never reaches it"));
            }
        }
    }

    // Whether the pixels of the item (and a small margin for a focus frame) differ between two renderings.
    bool showsChange(const QImage &before, const QImage &after, const QQuickItem *item) const
    {
        if (before.size() != after.size()) {
            return true;
        }
        const qreal ratio = after.width() / qreal(m_page.window()->width());
        const QRectF rect = shownRect(item).adjusted(-3, -3, 3, 3);
        const QRect pixels
            = QRectF(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio, rect.height() * ratio).toAlignedRect() & after.rect();
        int changed = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const QRgb *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
            const QRgb *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const int difference = qAbs(qRed(a[x]) - qRed(b[x])) + qAbs(qGreen(a[x]) - qGreen(b[x])) + qAbs(qBlue(a[x]) - qBlue(b[x]));
                if (difference > 40 && ++changed >= 4 * ratio * ratio) {
                    return true;
                }
            }
        }
        return false;
    }

    PageWindow &m_page;
    QString m_pageName;
    Variant m_variant;
    QStringList m_findings;
};

QStringList selectedPages(const QStringList &all)
{
    const QStringList only = qEnvironmentVariable("QUILLORA_AUDIT_PAGES").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (only.isEmpty()) {
        return all;
    }
    QStringList pages;
    for (const QString &page : only) {
        if (!all.contains(page)) {
            qFatal("QUILLORA_AUDIT_PAGES: the gallery has no page \"%s\"", qPrintable(page));
        }
        pages << page;
    }
    return pages;
}

QStringList galleryPages()
{
    PageWindow window;
    if (!window.load(QString(), 1200, false)) {
        qFatal("cannot load the gallery");
    }
    return selectedPages(window.pages());
}

void prepareProcess()
{
    // Qt Quick creates accessible interfaces only for a process that a screen reader uses.
    QuilloraAudit::actAsScreenReader();
    if (!QAccessible::isActive()) {
        qFatal("accessibility cannot be switched on");
    }
    QQuickStyle::setStyle(auditStyle());
}

// tst_audit --child shots DIR: every page in every variant of this process as DIR/<page>/<variant>.png.
int child(const QStringList &arguments)
{
    if (arguments.size() != 2 || arguments[0] != QLatin1String("shots")) {
        std::fprintf(stderr, "usage: tst_audit --child shots DIR\n");
        return 2;
    }
    prepareProcess();
    const QString dir = arguments[1];
    const QStringList pages = galleryPages();
    for (const QString &page : pages) {
        for (const auto &[rtl, width] : auditVariants()) {
            PageWindow window;
            if (!window.load(page, width, rtl)) {
                std::fprintf(stderr, "cannot load page %s\n", qPrintable(page));
                return 1;
            }
            const Variant variant{auditStyle(), rtl, width, window.window()->effectiveDevicePixelRatio()};
            const QString file = QStringLiteral("%1/%2/%3.png").arg(dir, page, variant.name().replace(QLatin1Char('/'), QLatin1Char('-')));
            QDir().mkpath(QFileInfo(file).absolutePath());
            if (!window.grab().save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
} // namespace

class tst_Audit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        prepareProcess();
        m_pages = galleryPages();
        QVERIFY(!m_pages.isEmpty());
    }

    void cleanupTestCase()
    {
        // Asked for by tools/run audit: the patterns would trip the suite's check for warnings
        // in the output, which looks for "Binding loop detected" and the like.
        if (!qEnvironmentVariableIsSet("QUILLORA_AUDIT_LIST_UNUSED")) {
            return;
        }
        for (std::size_t i = 0; i < std::size(exceptions); ++i) {
            if (!exceptionUsed[i]) {
                const Exception &exception = exceptions[i];
                qInfo().noquote() << QStringLiteral("exception unused in this run: page %1, rule %2, item %3, variant %4")
                                         .arg(QString::fromUtf8(exception.page), QString::fromUtf8(exception.rule),
                                              QString::fromUtf8(exception.item), QString::fromUtf8(exception.variant));
            }
        }
    }

    void page_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("rtl");
        QTest::addColumn<int>("width");
        for (const QString &page : qAsConst(m_pages)) {
            for (const auto &[rtl, width] : auditVariants()) {
                QTest::addRow("%s %s-%d", qPrintable(page), rtl ? "rtl" : "ltr", width) << page << rtl << width;
            }
        }
    }

    void page()
    {
        QFETCH(QString, page);
        QFETCH(bool, rtl);
        QFETCH(int, width);
        QElapsedTimer timer;
        timer.start();
        // The ratio is the process's, known once a window exists; until then take the requested one.
        const qreal requestedRatio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
        WarningExceptions warnings(page, Variant{auditStyle(), rtl, width, requestedRatio});
        PageWindow window;
        QVERIFY2(window.load(page, width, rtl), "the gallery does not load");
        const Variant variant{auditStyle(), rtl, width, window.window()->effectiveDevicePixelRatio()};
        warnings.setVariant(variant);
        const QStringList findings = Audit(window, page, variant).run();
        // QtTest cuts a long failure message: one line per finding, then the verdict.
        for (const QString &finding : findings) {
            qInfo().noquote() << finding;
        }
        qInfo("%s: %d findings in %lld ms", qPrintable(variant.name()), int(findings.size()), timer.elapsed());
        QVERIFY2(findings.isEmpty(),
                 qPrintable(QStringLiteral("%1 findings on page %2 in %3, listed above").arg(findings.size()).arg(page, variant.name())));
    }

private:
    QStringList m_pages;
};

QUILLORA_TEST_MAIN_WITH_CHILD(tst_Audit, child)

#include "tst_audit.moc"
