#include "quilloratest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>

namespace QuilloraTest
{

void choosePlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Offscreen has no OpenGL: render Qt Quick in software there.
        if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) {
            qputenv("QT_QUICK_BACKEND", "software");
        }
    }
}

QString qmlImportDir()
{
    return QStringLiteral(QUILLORA_BUILD_QML_DIR);
}

namespace
{
QtMessageHandler previousHandler = nullptr;

void dropMissingStylePlugin(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message == QLatin1String("Failed to find a Quillora platform plugin")) {
        return;
    }
    previousHandler(type, context, message);
}
} // namespace

void prepareEngine(QQmlEngine *engine)
{
    engine->addImportPath(qmlImportDir());
    previousHandler = qInstallMessageHandler(dropMissingStylePlugin);
    QQmlComponent component(engine);
    component.setData(
        "import QtQml 2.15\nimport org.vesk.quillora 2.0\n"
        "QtObject { readonly property int unit: Units.gridUnit }",
        QUrl());
    QScopedPointer<QObject> object(component.create());
    qInstallMessageHandler(previousHandler);
    if (!object) {
        qWarning() << "cannot load the module:" << component.errorString();
    }
}

const QString messagePattern = QStringLiteral("%{type} %{category}: %{message}");

QStringList quilloraMessages(const QString &errors)
{
    QStringList messages;
    const QString warningPrefix = QStringLiteral("warning qn.quillora: ");
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(warningPrefix)) {
            messages << line.mid(warningPrefix.size());
        } else if (line.contains(QLatin1String("qn.quillora"))) {
            messages << line;
        }
    }
    return messages;
}

QString lineValue(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines) {
        if (line.startsWith(key + QLatin1String(": "))) {
            return line.mid(key.size() + 2);
        }
    }
    return QStringLiteral("<no %1>").arg(key);
}

ChildResult runChild(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + arguments);
    ChildResult result;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        result.errors = QStringLiteral("child process did not finish");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errors = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace QuilloraTest
