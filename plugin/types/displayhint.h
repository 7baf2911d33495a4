#ifndef QUILLORA_PLUGIN_DISPLAYHINT_H
#define QUILLORA_PLUGIN_DISPLAYHINT_H

#include <QObject>

/// How an action wants to be shown in a toolbar, and the test the toolbar layout applies.
class DisplayHint : public QObject
{
    Q_OBJECT

public:
    enum Hint {
        NoPreference = 0,
        IconOnly = 1,
        KeepVisible = 2,
        AlwaysHide = 4,
        HideChildIndicator = 8,
    };
    Q_DECLARE_FLAGS(DisplayHints, Hint)
    Q_ENUM(Hint)
    Q_FLAG(DisplayHints)

    using QObject::QObject;

    /// Whether @p hint is set in @p values; KeepVisible overrides AlwaysHide.
    Q_INVOKABLE static bool displayHintSet(DisplayHints values, Hint hint);
    /// The same test on the "displayHint" property of @p object; false without one.
    Q_INVOKABLE static bool displayHintSet(QObject *object, Hint hint);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DisplayHint::DisplayHints)

#endif
