#include "quilloratest.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Runs the QML test files given with -input against the module in the build tree.
class Setup : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuilloraTest::prepareEngine(engine);
    }
};

int main(int argc, char **argv)
{
    QuilloraTest::choosePlatform();
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "quillora", nullptr, &setup);
}

#include "qmltestrunner.moc"
