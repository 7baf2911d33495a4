/*
 * \qmltype ShadowedImage
 * \inqmlmodule org.vesk.quillora
 * \since 2.12
 * \brief An image with rounded corners, a border and a shadow.
 *
 * The image is drawn through a ShadowedTexture, so corners, border and shadow cost one quad.
 * With the software scene graph, which cannot draw textures into a shape, the image is shown
 * as it is, with square corners inside the painted border; it has no shadow there.
 *
 * \qml
 * Q.ShadowedImage {
 *     width: 200; height: 120
 *     source: "photo.jpg"
 *     fillMode: Image.PreserveAspectCrop
 *     radius: Q.Units.smallSpacing
 *     shadow.size: Q.Units.largeSpacing
 *     shadow.color: Qt.rgba(0, 0, 0, 0.3)
 * }
 * \endqml
 */
import QtQuick 2.15
import org.vesk.quillora 2.20 as Q

Item {
    id: root

    /*
     * \qmlproperty url ShadowedImage::source
     * The image to show.
     */
    property alias source: image.source
    /*
     * \qmlproperty enumeration ShadowedImage::fillMode
     * How the image fills the item, as Image.fillMode. Defaults to Image.PreserveAspectCrop.
     */
    property alias fillMode: image.fillMode
    /*
     * \qmlproperty size ShadowedImage::sourceSize
     * The size the image is decoded at, as Image.sourceSize.
     */
    property alias sourceSize: image.sourceSize
    /*
     * \qmlproperty bool ShadowedImage::asynchronous
     * Whether a local image is loaded on a thread of its own, as Image.asynchronous.
     */
    property alias asynchronous: image.asynchronous
    /*
     * \qmlproperty bool ShadowedImage::cache
     * Whether the decoded image is kept in the shared pixmap cache, as Image.cache.
     */
    property alias cache: image.cache
    /*
     * \qmlproperty enumeration ShadowedImage::status
     * The loading status of the image, as Image.status: Null, Ready, Loading or Error.
     */
    readonly property alias status: image.status
    /*
     * \qmlproperty real ShadowedImage::radius
     * The radius of every corner that \l corners does not set.
     */
    property alias radius: texture.radius
    /*
     * \qmlproperty CornersGroup ShadowedImage::corners
     * Radii of single corners: topLeftRadius, topRightRadius, bottomLeftRadius, bottomRightRadius.
     */
    readonly property alias corners: texture.corners
    /*
     * \qmlproperty BorderGroup ShadowedImage::border
     * The border drawn over the edge of the image: width and color.
     */
    readonly property alias border: texture.border
    /*
     * \qmlproperty ShadowGroup ShadowedImage::shadow
     * The shadow under the image: size, xOffset, yOffset and color.
     */
    readonly property alias shadow: texture.shadow
    /*
     * \qmlproperty color ShadowedImage::color
     * The colour shown behind a transparent image, or while there is no image. Transparent by default.
     */
    property alias color: texture.color
    /*
     * \qmlproperty Image ShadowedImage::imageItem
     * The image item itself, for what the properties above do not reach (its paintedWidth, say).
     */
    readonly property alias imageItem: image

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Q.ShadowedTexture {
        id: texture

        anchors.fill: parent
        color: "transparent"
        // A texture is only asked of an image that has one.
        source: image.status === Image.Ready ? image : null

        Image {
            id: image

            // Drawn by the texture under hardware rendering; shown itself, inside the painted
            // border, where the texture cannot be drawn.
            anchors.fill: parent
            anchors.margins: texture.softwareRendering ? texture.border.width : 0
            visible: texture.softwareRendering
            fillMode: Image.PreserveAspectCrop
            smooth: true
            mipmap: true
        }
    }
}
