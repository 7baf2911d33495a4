/*
 * Checks how the style chain is built from the environment and the style directories in the
 * resources, and how a component file is resolved along that chain. Plain path resolution is
 * tested in the test process itself. Everything that touches the chain runs in a child, whose
 * environment the parent prepares with environment() and whose printed lines it compares with the
 * data row.
 */
#include "quilloratest.h"

#include <Quillora/styleselector.h>

#include <QQuickStyle>
#include <QResource>

using namespace Quillora;

namespace
{
// Child modes, one fresh process each because the style chain is filled once per process:
//   chain [veltris]          prints style() and styleChain()
//   chain-restyle NAME       prints the chain, switches the Qt Quick Controls style, prints it again
//   url FILE...              prints componentUrl() of each file
int child(const QStringList &args)
{
    // value() gives an empty string when there are no arguments, which then ends in the unknown
    // mode exit code 2.
    const QString mode = args.value(0);
    // Has to happen before the first call to StyleSelector: the chain is filled once, so a
    // resource registered later would not be considered. Exit code 3 tells a resource file that
    // could not be registered apart from a wrong mode.
    if (args.contains(QLatin1String("veltris"))) {
        if (!QResource::registerResource(QStringLiteral(QUILLORA_TEST_VELTRIS_RCC))) {
            return 3;
        }
    }
    QTextStream out(stdout);
    if (mode == QLatin1String("chain")) {
        out << StyleSelector::style() << '\n' << StyleSelector::styleChain().join(QLatin1Char('|')) << '\n';
    } else if (mode == QLatin1String("chain-restyle")) {
        out << StyleSelector::styleChain().join(QLatin1Char('|')) << '\n';
        // The chain has already been filled by the line above, so this shows whether a later style
        // change still reaches it.
        QQuickStyle::setStyle(args.value(1));
        out << StyleSelector::styleChain().join(QLatin1Char('|')) << '\n';
    } else if (mode == QLatin1String("url")) {
        for (const QString &file : args.mid(1)) {
            out << StyleSelector::componentUrl(file).toString() << '\n';
        }
    } else {
        return 2;
    }
    return 0;
}

// Starts from the real environment but drops both style variables first, so that settings of the
// user running the tests can't change the results. A null argument leaves its variable unset,
// while an empty one would set it to an empty value.
QProcessEnvironment environment(const QString &style, const QString &force = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
    env.remove(QStringLiteral("QUILLORA_FORCE_STYLE"));
    if (!style.isNull()) {
        env.insert(QStringLiteral("QT_QUICK_CONTROLS_STYLE"), style);
    }
    if (!force.isNull()) {
        env.insert(QStringLiteral("QUILLORA_FORCE_STYLE"), force);
    }
    return env;
}

// Returns the child's output without empty lines, which also drops the empty piece after the final
// newline. A failed child gives an empty list plus a warning, so the caller's comparison fails and
// the log says why. Not suitable where an empty line is an expected result, as in styleChain().
QStringList childLines(const QStringList &args, const QProcessEnvironment &env)
{
    const QuilloraTest::ChildResult result = QuilloraTest::runChild(args, env);
    if (result.exitCode != 0) {
        qWarning() << "child failed" << result.exitCode << result.errors;
        return {};
    }
    return result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Ends with a slash, so expected values append a relative path directly.
const QString bundleUrl = QStringLiteral("qrc:/android_rcc_bundle/qml/org/vesk/quillora.2/");
} // namespace

class tst_StyleSelector : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resolvers()
    {
        QCOMPARE(StyleSelector::resolveFilePath(QStringLiteral("Label.qml")),
                 QStringLiteral(":/android_rcc_bundle/qml/org/vesk/quillora.2/Label.qml"));
        // Nothing is inserted or removed: a leading separator doubles, which resources tolerate.
        QCOMPARE(StyleSelector::resolveFilePath(QStringLiteral("/styles")),
                 QStringLiteral(":/android_rcc_bundle/qml/org/vesk/quillora.2//styles"));
        // Shows that the doubled separator still finds the entry, and that the Custom style
        // directory, on which the rows below rely, is present.
        QVERIFY(QFile::exists(StyleSelector::resolveFilePath(QStringLiteral("/styles/Custom"))));
        QCOMPARE(StyleSelector::resolveFileUrl(QStringLiteral("swipenavigator/PageTab.qml")),
                 bundleUrl + QStringLiteral("swipenavigator/PageTab.qml"));
    }

    void styleChain_data()
    {
        QTest::addColumn<QString>("style"); // null: no Qt Quick Controls style chosen
        QTest::addColumn<QString>("force");
        QTest::addColumn<bool>("veltris");
        QTest::addColumn<QString>("expectedStyle");
        QTest::addColumn<QString>("expectedChain");

        QTest::newRow("no style") << QString() << QString() << false << "Material"
                                  << "Material";
        // A style with no directory of its own is dropped, leaving only the Material fallback.
        QTest::newRow("style without directory") << "Fusion" << QString() << false << "Material"
                                                 << "Material";
        // Material is both the chosen style and the fallback, yet it is listed once.
        QTest::newRow("Material with directory") << "Material" << QString() << false << "Material"
                                                 << "Material";
        QTest::newRow("style directory present") << "Custom" << QString() << false << "Custom"
                                                 << "Custom|Material";
        QTest::newRow("desktop without veltris") << "org.vesk.desktop" << QString() << false << "org.vesk.desktop"
                                                 << "org.vesk.desktop|Material";
        // With the extra resource registered, the more specific style goes in front and the plain
        // desktop style stays behind it as a fallback.
        QTest::newRow("desktop with veltris") << "org.vesk.desktop" << QString() << true << "org.vesk.desktop.veltris"
                                              << "org.vesk.desktop.veltris|org.vesk.desktop|Material";
        QTest::newRow("name is case-sensitive") << "custom" << QString() << false << "Material"
                                                << "Material";
        // Forcing takes the name as it stands: no directory is needed and Material is not
        // appended. Compare "style without directory", where the same Fusion turns into Material.
        QTest::newRow("forced") << "Fusion"
                                << "1" << false << "Fusion"
                                << "Fusion";
        // Neither the existing directory nor the additional resource lengthens a forced chain.
        QTest::newRow("forced, style directory present") << "Custom"
                                                         << "1" << true << "Custom"
                                                         << "Custom";
        QTest::newRow("forced without style") << QString() << "1" << false << ""
                                              << "";
        // A value other than 1 leaves the normal rules in place, with the fallback at the end of
        // the chain.
        QTest::newRow("force 2 is no force") << "Custom"
                                             << "2" << false << "Custom"
                                             << "Custom|Material";
        QTest::newRow("force not a number") << "Custom"
                                            << "yes" << false << "Custom"
                                            << "Custom|Material";
    }

    void styleChain()
    {
        QFETCH(QString, style);
        QFETCH(QString, force);
        QFETCH(bool, veltris);
        QFETCH(QString, expectedStyle);
        QFETCH(QString, expectedChain);

        QStringList args{QStringLiteral("chain")};
        if (veltris) {
            args << QStringLiteral("veltris");
        }
        const QuilloraTest::ChildResult result = QuilloraTest::runChild(args, environment(style, force));
        // Checked first, since output from a child that failed would only give a misleading
        // mismatch.
        QCOMPARE(result.exitCode, 0);
        // A forced empty style prints two empty lines: keep them.
        const QStringList lines = result.output.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), expectedStyle);
        QCOMPARE(lines.value(1), expectedChain);
    }

    // Fusion has no directory, so the chain starts as Material. Were it rebuilt after the switch
    // to Custom, the second line would read "Custom|Material"; it stays Material.
    void chainIsFilledOnce()
    {
        const QStringList lines
            = childLines({QStringLiteral("chain-restyle"), QStringLiteral("Custom")}, environment(QStringLiteral("Fusion")));
        QCOMPARE(lines, (QStringList{QStringLiteral("Material"), QStringLiteral("Material")}));
    }

    void componentUrl_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");

        // The chain here is org.vesk.desktop, then Material. The first has no Page.qml, so the
        // lookup moves on and takes the one from Material.
        QTest::newRow("only Material overrides") << "org.vesk.desktop"
                                                 << "Page.qml" << bundleUrl + QStringLiteral("styles/Material/Page.qml");
        QTest::newRow("override in a subdirectory")
            << "org.vesk.desktop"
            << "swipenavigator/PageTab.qml" << bundleUrl + QStringLiteral("styles/org.vesk.desktop/swipenavigator/PageTab.qml");
        // Neither Custom nor Material overrides this file, so the unstyled one at the root of the
        // bundle is used. The row above shows the same file with an override.
        QTest::newRow("subdirectory without override")
            << "Custom"
            << "swipenavigator/PageTab.qml" << bundleUrl + QStringLiteral("swipenavigator/PageTab.qml");
        // The lookup ends at the first style in the chain that has the file.
        QTest::newRow("own style wins") << "Custom"
                                        << "Label.qml" << bundleUrl + QStringLiteral("styles/Custom/Label.qml");
        QTest::newRow("no override") << "org.vesk.desktop"
                                     << "Label.qml" << bundleUrl + QStringLiteral("Label.qml");
        // The root URL is returned without checking that the file exists, so a misspelt name
        // yields a URL that leads nowhere rather than an empty one.
        QTest::newRow("missing file") << "Custom"
                                      << "NoSuchFile.qml" << bundleUrl + QStringLiteral("NoSuchFile.qml");
    }

    void componentUrl()
    {
        QFETCH(QString, style);
        QFETCH(QString, file);
        QFETCH(QString, expected);
        // Comparing whole lists also catches a failed child, which gives no lines at all.
        QCOMPARE(childLines({QStringLiteral("url"), file}, environment(style)), QStringList{expected});
    }
};

QUILLORA_TEST_MAIN_WITH_CHILD(tst_StyleSelector, child)

#include "tst_styleselector.moc"
