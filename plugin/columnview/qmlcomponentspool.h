#ifndef QUILLORA_PLUGIN_QMLCOMPONENTSPOOL_H
#define QUILLORA_PLUGIN_QMLCOMPONENTSPOOL_H

#include <QObject>
#include <QPointer>

class QQmlComponent;
class QQmlEngine;

namespace Quillora
{
class Units;
}

/**
 * What the column views of one QML engine share: the components of the leading and trailing
 * column separators, and the relay of the engine's Units changes that the views follow.
 * One per engine, owned by it.
 */
class QmlComponentsPool : public QObject
{
    Q_OBJECT

public:
    /// The pool of @p engine, created on first use; null without an engine.
    static QmlComponentsPool *poolForEngine(QQmlEngine *engine);

    explicit QmlComponentsPool(QQmlEngine *engine);
    ~QmlComponentsPool() override;

    /// Null when the separators could not be made.
    QQmlComponent *leadingSeparator() const;
    QQmlComponent *trailingSeparator() const;
    /// The engine's Units singleton; null if the engine has none.
    Quillora::Units *units() const;

Q_SIGNALS:
    void gridUnitChanged();
    void longDurationChanged();

private:
    QPointer<QQmlComponent> m_leadingSeparator;
    QPointer<QQmlComponent> m_trailingSeparator;
    QPointer<Quillora::Units> m_units;
};

#endif
