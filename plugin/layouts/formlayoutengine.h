#ifndef QUILLORA_PLUGIN_FORMLAYOUTENGINE_H
#define QUILLORA_PLUGIN_FORMLAYOUTENGINE_H

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QQuickItem>

#include <memory>

class QQmlComponent;

/**
 * The layout of a FormLayout, in one polish step: the fields are the other children of the
 * engine's parent item (the form), each gets a label according to its FormData (a text, a
 * section heading or a check box), and every label and field is placed here, so that a change of the
 * form's width costs one pass over the rows instead of the bindings of each row.
 *
 * It also lends each field its label as accessible name when the field has none, and moves the
 * keyboard focus to a field whose label is clicked.
 */
class FormLayoutEngine : public QQuickItem
{
    Q_OBJECT
    /// The font and colours of the text labels, which the engine makes itself.
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY labelFontChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY labelColorChanged)
    Q_PROPERTY(QColor disabledLabelColor READ disabledLabelColor WRITE setDisabledLabelColor NOTIFY disabledLabelColorChanged)
    /// Makes the heading of a section; gets `field` and `formData` set.
    Q_PROPERTY(QQmlComponent *sectionDelegate READ sectionDelegate WRITE setSectionDelegate NOTIFY sectionDelegateChanged)
    /// Makes the check box of a checkable row; gets `field` and `formData` set.
    Q_PROPERTY(QQmlComponent *checkDelegate READ checkDelegate WRITE setCheckDelegate NOTIFY checkDelegateChanged)
    Q_PROPERTY(bool wideMode READ wideMode WRITE setWideMode NOTIFY wideModeChanged)
    /// Whether rows are laid out right to left.
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    /// The label column in wide mode, shared with twinned forms.
    Q_PROPERTY(qreal labelColumnWidth READ labelColumnWidth WRITE setLabelColumnWidth NOTIFY labelColumnWidthChanged)
    /// The field column in wide mode, shared with twinned forms.
    Q_PROPERTY(qreal fieldColumnWidth READ fieldColumnWidth WRITE setFieldColumnWidth NOTIFY fieldColumnWidthChanged)
    /// Between rows, and between a label above its field and the field.
    Q_PROPERTY(qreal rowSpacing READ rowSpacing WRITE setRowSpacing NOTIFY rowSpacingChanged)
    /// Between the label column and the field column.
    Q_PROPERTY(qreal columnSpacing READ columnSpacing WRITE setColumnSpacing NOTIFY columnSpacingChanged)
    /// Above a section heading that is not in the first row.
    Q_PROPERTY(qreal sectionSpacing READ sectionSpacing WRITE setSectionSpacing NOTIFY sectionSpacingChanged)
    /// The natural width of the widest label of the label column.
    Q_PROPERTY(qreal implicitLabelWidth READ implicitLabelWidth NOTIFY implicitLabelWidthChanged)
    /// The natural width of the widest field beside a label.
    Q_PROPERTY(qreal implicitFieldWidth READ implicitFieldWidth NOTIFY implicitFieldWidthChanged)

public:
    explicit FormLayoutEngine(QQuickItem *parent = nullptr);
    ~FormLayoutEngine() override;

    QFont labelFont() const;
    void setLabelFont(const QFont &font);
    QColor labelColor() const;
    void setLabelColor(const QColor &color);
    QColor disabledLabelColor() const;
    void setDisabledLabelColor(const QColor &color);
    QQmlComponent *sectionDelegate() const;
    void setSectionDelegate(QQmlComponent *delegate);
    QQmlComponent *checkDelegate() const;
    void setCheckDelegate(QQmlComponent *delegate);
    bool wideMode() const;
    void setWideMode(bool wide);
    bool mirrored() const;
    void setMirrored(bool mirrored);
    qreal labelColumnWidth() const;
    void setLabelColumnWidth(qreal width);
    qreal fieldColumnWidth() const;
    void setFieldColumnWidth(qreal width);
    qreal rowSpacing() const;
    void setRowSpacing(qreal spacing);
    qreal columnSpacing() const;
    void setColumnSpacing(qreal spacing);
    qreal sectionSpacing() const;
    void setSectionSpacing(qreal spacing);
    qreal implicitLabelWidth() const;
    qreal implicitFieldWidth() const;

    /// @p label without its mnemonic marks: "&&" stands for "&", any other "&" goes.
    static QString withoutMnemonic(const QString &label);

Q_SIGNALS:
    void labelFontChanged();
    void labelColorChanged();
    void disabledLabelColorChanged();
    void sectionDelegateChanged();
    void checkDelegateChanged();
    void wideModeChanged();
    void mirroredChanged();
    void labelColumnWidthChanged();
    void fieldColumnWidthChanged();
    void rowSpacingChanged();
    void columnSpacingChanged();
    void sectionSpacingChanged();
    void implicitLabelWidthChanged();
    void implicitFieldWidthChanged();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private Q_SLOTS:
    void relayoutLater();

private:
    class Private;
    const std::unique_ptr<Private> d;
};

#endif
