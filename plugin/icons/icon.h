#ifndef QUILLORA_PLUGIN_ICON_H
#define QUILLORA_PLUGIN_ICON_H

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <memory>

/**
 * Shows an icon given in almost any form: an icon-theme name, a file, resource or network URL,
 * an image-provider URL, or a QIcon, QImage, QPixmap, QBitmap, QColor or QBrush. The icon is
 * rendered at device resolution while polishing, tinted with the theme's text colour when it is
 * a mask, and drawn through a texture shared with every icon showing the same image.
 */
class Icon : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    /// The theme icon shown when the source cannot be loaded.
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY fallbackChanged)
    /// The theme icon shown while a network or asynchronous source loads.
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    /// False for a null source or an empty URL.
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    /// Whether the icon is tinted as a mask; also true for names ending in "-symbolic".
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged)
    /// The tint of a mask; fully transparent means the theme's text colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedAreaChanged)
    Q_PROPERTY(qreal paintedHeight READ paintedHeight NOTIFY paintedAreaChanged)

public:
    enum Status {
        Null = 0,
        Ready,
        Loading,
        Error,
    };
    Q_ENUM(Status)

    explicit Icon(QQuickItem *parent = nullptr);
    ~Icon() override;

    QVariant source() const;
    void setSource(const QVariant &source);

    QString fallback() const;
    void setFallback(const QString &fallback);

    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);

    bool active() const;
    void setActive(bool active);

    bool valid() const;

    bool selected() const;
    void setSelected(bool selected);

    bool isMask() const;
    void setIsMask(bool mask);

    QColor color() const;
    void setColor(const QColor &color);

    Status status() const;

    qreal paintedWidth() const;
    qreal paintedHeight() const;

Q_SIGNALS:
    void sourceChanged();
    void activeChanged();
    void validChanged();
    void selectedChanged();
    void isMaskChanged();
    void colorChanged();
    void fallbackChanged(const QString &fallback);
    void placeholderChanged(const QString &placeholder);
    void statusChanged();
    void paintedAreaChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};

#endif
