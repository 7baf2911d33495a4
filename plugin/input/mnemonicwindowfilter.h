#ifndef QUILLORA_PLUGIN_MNEMONICWINDOWFILTER_H
#define QUILLORA_PLUGIN_MNEMONICWINDOWFILTER_H

#include <QHash>
#include <QObject>

#include <vector>

class MnemonicAttached;
class QWindow;

/**
 * Hands a window's Alt key presses and releases to every mnemonic of that window. One filter
 * per window instead of one per mnemonic: a window holding thousands of list rows would
 * otherwise run thousands of filters on every event, and Qt's filter list takes time linear
 * in its length to add or remove one. The filter is a child of its window.
 */
class MnemonicWindowFilter : public QObject
{
    Q_OBJECT

public:
    /// Passes @p window's Alt key events to @p mnemonic from now on.
    static void subscribe(QWindow *window, MnemonicAttached *mnemonic);
    static void unsubscribe(QWindow *window, MnemonicAttached *mnemonic);

    ~MnemonicWindowFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MnemonicWindowFilter(QWindow *window);
    static MnemonicWindowFilter *of(QWindow *window);

    // In the order of subscription, with holes where mnemonics left; the holes are closed
    // once they make up half the list.
    std::vector<MnemonicAttached *> m_subscribers;
    QHash<MnemonicAttached *, size_t> m_index;
};

#endif
