#ifndef QUILLORA_PLUGIN_LANGUAGECHANGEWATCHER_H
#define QUILLORA_PLUGIN_LANGUAGECHANGEWATCHER_H

#include <QObject>
#include <QString>

#include <memory>

/**
 * Installs the translation catalogues of a new system language when the application is
 * told that the language changed. Installing a catalogue sends such an event as well, so
 * only a real change of the system locale loads anything.
 */
class LanguageChangeWatcher : public QObject
{
    Q_OBJECT

public:
    /// @p language is the system locale name whose catalogues are installed already.
    LanguageChangeWatcher(const QString &language, QObject *parent);
    ~LanguageChangeWatcher() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    const std::unique_ptr<Private> d;
};

#endif
