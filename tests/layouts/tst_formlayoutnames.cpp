#include "layouts/formlayoutengine.h"
#include "quilloratest.h"
#include "screenreader.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

// What a screen reader hears of a FormLayout: each field named by its label, and the labels as
// static text, also when the reader arrives after the form was made.
namespace
{
const QByteArray formSource = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

Q.FormLayout {
    width: 800
    QQC2.TextField { objectName: "text"; Q.FormData.label: "&Name:" }
    QQC2.Switch { objectName: "switch"; Q.FormData.label: "Wi-&Fi:" }
    QQC2.Switch { objectName: "texted switch"; text: "Bluetooth"; Q.FormData.label: "Radio:" }
    Q.ActionTextField { objectName: "action"; Q.FormData.label: "Tom && Jerry:" }
    Q.SearchField { objectName: "search"; Q.FormData.label: "Find:" }
    QQC2.SpinBox { objectName: "spin"; Q.FormData.label: "Port:"; Q.FormData.checkable: true }
    Item { objectName: "section"; Q.FormData.isSection: true; Q.FormData.label: "More" }
}
)";

// The same form without buttons, to be made while a reader listens: Qt Quick Controls 5.15 lose
// the QML data of a button (Switch, CheckBox) made while accessibility is active, which
// LeakSanitizer reports whoever made the button.
const QByteArray readerFormSource = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15 as QQC2
import org.vesk.quillora 2.20 as Q

Q.FormLayout {
    width: 800
    QQC2.TextField { objectName: "text"; Q.FormData.label: "&Name:" }
    Q.ActionTextField { objectName: "action"; Q.FormData.label: "Tom && Jerry:" }
    Q.SearchField { objectName: "search"; Q.FormData.label: "Find:" }
    QQC2.TextField { objectName: "own"; Accessible.name: "Own name"; Q.FormData.label: "Label:" }
    Item { objectName: "section"; Q.FormData.isSection: true; Q.FormData.label: "More" }
}
)";

QString accessibleName(QObject *object)
{
    // An item that is not accessible at all has no name either.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

class TestFormLayoutNames : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;

    std::unique_ptr<QQuickItem> createForm(const QByteArray &source = formSource)
    {
        QQmlComponent component(m_engine);
        component.setData(source, QUrl(QStringLiteral("tst_formlayoutnames.qml")));
        std::unique_ptr<QQuickItem> form(qobject_cast<QQuickItem *>(component.create()));
        if (!form) {
            qWarning("%s", qPrintable(component.errorString()));
            return form;
        }
        form->setParentItem(m_window->contentItem());
        return form;
    }

    // The text labels the form made, by their text.
    static QList<QQuickItem *> textLabels(QQuickItem *form)
    {
        QList<QQuickItem *> labels;
        for (QQuickItem *child : form->childItems()) {
            // The plug-in has its own copy of the engine class: compare by name.
            if (child->inherits("FormLayoutEngine")) {
                for (QQuickItem *label : child->childItems()) {
                    if (label->inherits("QQuickText") && !label->inherits("QQuickLabel")) {
                        labels << label;
                    }
                }
            }
        }
        return labels;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = new QQmlEngine(this);
        QuilloraTest::prepareEngine(m_engine);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(900, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
    }

    void withoutMnemonic_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << "Name:"
                              << "Name:";
        QTest::newRow("mnemonic") << "&Name:"
                                  << "Name:";
        QTest::newRow("inside") << "Wi-&Fi:"
                                << "Wi-Fi:";
        QTest::newRow("doubled ampersand") << "Tom && Jerry:"
                                           << "Tom & Jerry:";
        QTest::newRow("both") << "&Save && close"
                              << "Save & close";
        QTest::newRow("trailing") << "Odd&"
                                  << "Odd";
        QTest::newRow("empty") << ""
                               << "";
    }

    void withoutMnemonic()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QCOMPARE(FormLayoutEngine::withoutMnemonic(label), name);
    }

    // Runs before any other case switches accessibility on: the labels get their accessibility
    // object only when a reader comes.
    void labelsNamedWhenReaderArrives()
    {
        QVERIFY(!QAccessible::isActive());
        std::unique_ptr<QQuickItem> form = createForm();
        QVERIFY(form);
        QTRY_VERIFY(form->implicitHeight() > 0);
        const QList<QQuickItem *> labels = textLabels(form.get());
        QCOMPARE(labels.size(), 5);
        QuilloraAudit::actAsScreenReader();
        QVERIFY(QAccessible::isActive());
        for (QQuickItem *label : labels) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::StaticText);
            QCOMPARE(iface->text(QAccessible::Name), FormLayoutEngine::withoutMnemonic(label->property("text").toString()));
        }
        // The fields keep their names as the controls name themselves for the reader (a switch by
        // its text, even an empty one); a switch with a text keeps it.
        QTRY_COMPARE(accessibleName(form->findChild<QQuickItem *>(QStringLiteral("switch"))), QStringLiteral("Wi-Fi:"));
        QCOMPARE(accessibleName(form->findChild<QQuickItem *>(QStringLiteral("text"))), QStringLiteral("Name:"));
        QCOMPARE(accessibleName(form->findChild<QQuickItem *>(QStringLiteral("spin"))), QStringLiteral("Port:"));
        QVERIFY(accessibleName(form->findChild<QQuickItem *>(QStringLiteral("texted switch"))) != QLatin1String("Radio:"));
    }

    void fieldNames_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("text field") << "text"
                                    << "Name:";
        QTest::newRow("action text field") << "action"
                                           << "Tom & Jerry:";
        QTest::newRow("search field, named of its own") << "search"
                                                        << "Search";
        QTest::newRow("named by the application") << "own"
                                                  << "Own name";
        QTest::newRow("section") << "section" << QString();
    }

    // Made while a reader listens, as a screen reader sees the form from the start.
    void fieldNames()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QuilloraAudit::actAsScreenReader();
        std::unique_ptr<QQuickItem> form = createForm(readerFormSource);
        QVERIFY(form);
        QTRY_VERIFY(form->implicitHeight() > 0);
        QQuickItem *item = form->findChild<QQuickItem *>(field);
        QVERIFY(item);
        QCOMPARE(accessibleName(item), name);
    }
};

QUILLORA_TEST_MAIN(TestFormLayoutNames)

#include "tst_formlayoutnames.moc"
