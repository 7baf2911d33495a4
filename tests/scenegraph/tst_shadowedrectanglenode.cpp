/*
 * Checks that shadowed rectangle nodes turn item values into the material state, vertices and
 * dirty bits that the scene graph draws from, without rendering a frame. Most node tests build a
 * Fixture, which puts a node under a root watched by a DirtyRecorder; they call setters followed
 * by update(), then read the material and geometry back. Expected values are worked out by hand in
 * units of the item's shorter side. Later tests compare materials directly for batching, follow a
 * texture provider through its life and resolve corner radii. The recorder gathers bits until
 * Fixture::dirty() reads and clears them, so the order of those calls decides which step a check
 * is about.
 */
#include "faketextures.h"
#include "quilloratest.h"

#include "scenegraph/cornersgroup.h"
#include "scenegraph/shadowedborderrectanglematerial.h"
#include "scenegraph/shadowedbordertexturematerial.h"
#include "scenegraph/shadowedrectanglenode.h"
#include "scenegraph/shadowedtexturematerial.h"
#include "scenegraph/shadowedtexturenode.h"

#include <QSGAbstractRenderer>
#include <QSGVertexColorMaterial>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using NodeStep = std::function<void(ShadowedRectangleNode *)>;
// The data tables carry these types as column values, and QTest stores columns through the
// meta-type system, so each needs a declaration before addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(NodeStep)
Q_DECLARE_METATYPE(ShaderVariant)
Q_DECLARE_METATYPE(QSGMaterialType *)

namespace
{
// Records the dirty bits that nodes below its root report, as the scene graph's renderer sees
// them.
class DirtyRecorder : public QSGAbstractRenderer
{
public:
    // Attaching to a root itself reports a change, the root as an added node, so the states are
    // cleared afterwards and recording starts from nothing.
    explicit DirtyRecorder(QSGRootNode *root)
    {
        watch(root);
        states = {};
    }
    // The root does not learn of a renderer's destruction: detach first.
    ~DirtyRecorder() override
    {
        watch(nullptr);
    }
    void renderScene(GLuint) override
    {
    }

    // The union of the bits reported since the last reset. It tells that a kind of change
    // happened, not how often or on which node.
    QSGNode::DirtyState states;

protected:
    // Attaching and detaching both go through here, so the deprecation warning for setRootNode()
    // is silenced around that one call and nowhere else.
    void watch(QSGRootNode *root)
    {
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        setRootNode(root);
        QT_WARNING_POP
    }
    void nodeChanged(QSGNode *, QSGNode::DirtyState state) override
    {
        // One update can report several changes, for the node and for its child, so bits are added
        // and not replaced.
        states |= state;
    }
};

// A node under a root, with a recorder watching it.
struct Fixture {
    // The root owns the node: a child node is deleted with its parent by default. That is why the
    // plain pointer below is not deleted here, and why a node handed to the fixture must come from
    // new.
    QSGRootNode root;
    ShadowedRectangleNode *node;
    std::unique_ptr<DirtyRecorder> recorder;

    // The node is appended before the recorder exists, so its arrival is not among the recorded
    // bits.
    explicit Fixture(ShadowedRectangleNode *n = new ShadowedRectangleNode)
        : node(n)
    {
        root.appendChildNode(node);
        recorder = std::make_unique<DirtyRecorder>(&root);
    }
    ~Fixture()
    {
        // The recorder has to let go of the root while the root still exists, so it goes first,
        // ahead of the members' own destruction.
        recorder.reset();
    }

    // An item of @p rect, brought up to date.
    void apply(const QRectF &rect, bool framed = false)
    {
        // Framing comes first, so the rectangle is applied to the kind of material the test wants.
        // Callers that need border values must pass true, since an unframed node has no border
        // state to read.
        node->setFramed(framed);
        node->setRect(rect);
        node->update();
    }
    ShadowedRectangleMaterial *material() const
    {
        // The cast is unchecked. A new node has no material until it has been framed or unframed
        // and updated, so call apply() or do those steps first. A framed node may be read through
        // this base type as well.
        return static_cast<ShadowedRectangleMaterial *>(node->material());
    }
    ShadowedBorderRectangleMaterial *borderMaterial() const
    {
        // Right only for a node framed with true; on an unframed one the cast would read a border
        // state that the object does not have.
        return static_cast<ShadowedBorderRectangleMaterial *>(node->material());
    }
    QRectF quad() const
    {
        // The first four vertices are the outer corners, so 0 and 3 are opposite and enough for
        // the rectangle. Vertices 4 to 7, where the opaque interior is tested, are the hole.
        const QSGGeometry::TexturedPoint2D *v = node->geometry()->vertexDataAsTexturedPoint2D();
        // A strip: top-left, bottom-left, top-right, bottom-right.
        return QRectF(QPointF(v[0].x, v[0].y), QPointF(v[3].x, v[3].y));
    }
    // The quad the shaders map the item into, as the texture coordinates of the drawn one say.
    QRectF shaderQuad() const
    {
        const QSGGeometry::TexturedPoint2D *v = node->geometry()->vertexDataAsTexturedPoint2D();
        // The drawn width divided by the share of the quad it covers gives the whole width. For x
        // from -4 to 110 with coordinates 11/130 and 125/130 this is 114 / (114/130) = 130, and
        // the left edge is -4 - 11 = -15. The drawn part must not be empty, or this divides by
        // zero.
        const double width = (v[3].x - v[0].x) / double(v[3].tx - v[0].tx);
        const double height = (v[3].y - v[0].y) / double(v[3].ty - v[0].ty);
        return QRectF(v[0].x - v[0].tx * width, v[0].y - v[0].ty * height, width, height);
    }
    bool dirty(int bit)
    {
        // Reading clears all the bits, not just the one asked for. A second call right after the
        // first returns false whatever its bit, so a test gets one question per step.
        const bool set = recorder->states & bit;
        recorder->states = {};
        return set;
    }
};

// Rectangles recovered from float vertex data.
bool nearRect(const QRectF &a, const QRectF &b, double e = 1e-3)
{
    // Edges are compared, not sizes, so a shift and a growth both count. A NaN edge makes its
    // comparison false and fails the match. The default tolerance leaves room for the division in
    // shaderQuad(), which enlarges the rounding of float vertices.
    return qAbs(a.left() - b.left()) < e && qAbs(a.top() - b.top()) < e && qAbs(a.right() - b.right()) < e
        && qAbs(a.bottom() - b.bottom()) < e;
}

bool finite(const QVector4D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()) && std::isfinite(v.w());
}

bool finite(const QVector2D &v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y());
}
} // namespace

class TestShadowedRectangleNode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The aspect is the item's size divided by its shorter side. A radius is divided by half that
    // side and held between 0 and 1: on 200x100 a radius of 10 gives 10 / 50 = 0.2, while 80 gives
    // 1.6, which becomes 1.
    void normalisation_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QVector4D>("radii");
        QTest::addColumn<QVector2D>("aspect");
        QTest::addColumn<QVector4D>("radius");
        QTest::newRow("200x100, radius 10") << QRectF(0, 0, 200, 100) << QVector4D(10, 10, 10, 10) << QVector2D(2, 1)
                                            << QVector4D(0.2f, 0.2f, 0.2f, 0.2f);
        QTest::newRow("200x100, radius 80 clamps")
            << QRectF(0, 0, 200, 100) << QVector4D(80, 80, 80, 80) << QVector2D(2, 1) << QVector4D(1, 1, 1, 1);
        // Four different radii show that the components keep their order, and the moved origin
        // shows that position plays no part. The shorter side is now the width: 25 / 50 = 0.5 and
        // 250 / 100 = 2.5.
        QTest::newRow("100x250 tall, one radius each")
            << QRectF(5, 5, 100, 250) << QVector4D(0, 25, 50, 10) << QVector2D(1, 2.5f) << QVector4D(0, 0.5f, 1, 0.2f);
        QTest::newRow("negative radius is square")
            << QRectF(0, 0, 100, 100) << QVector4D(-5, 5, 0, 0) << QVector2D(1, 1) << QVector4D(0, 0.1f, 0, 0);
    }
    void normalisation()
    {
        QFETCH(QRectF, rect);
        QFETCH(QVector4D, radii);
        QFETCH(QVector2D, aspect);
        QFETCH(QVector4D, radius);
        Fixture f;
        f.apply(rect);
        f.node->setRadii(radii);
        f.node->update();
        QCOMPARE(f.material()->state.aspect, aspect);
        QCOMPARE(f.material()->state.radius, radius);
    }

    void lengthsAndColours()
    {
        // The shorter side is 100 throughout. An update after each setter means that the values
        // read at the end have also survived the updates for the later ones.
        Fixture f;
        f.apply(QRectF(0, 0, 200, 100), true);
        f.node->setShadowSize(10);
        f.node->update();
        f.node->setOffset(QVector2D(3, -4));
        f.node->update();
        f.node->setBorderWidth(5);
        f.node->update();
        f.node->setFillColor(QColor::fromRgbF(1, 0, 0, 0.5));
        f.node->update();
        f.node->setShadowColor(QColor::fromRgbF(0, 0, 1, 0.25));
        f.node->update();
        f.node->setBorderColor(QColor::fromRgbF(0, 1, 0, 1));
        f.node->update();
        const ShadowedRectangleState &state = f.material()->state;
        // Size is measured like a radius, against half the side: 10 / 50 = 0.2. Offset and border
        // width are measured against the whole side: 3 / 100 = 0.03 and 5 / 100 = 0.05. Mixing the
        // two scales would be off by a factor of two.
        QCOMPARE(state.size, 0.2f);
        QCOMPARE(state.offset, QVector2D(0.03f, -0.04f));
        QCOMPARE(f.borderMaterial()->borderState.borderWidth, 0.05f);
        // Premultiplied, as the scene graph blends.
        const auto near = [](const QColor &c, qreal r, qreal g, qreal b, qreal a) {
            // One step of an 8-bit channel, to allow for rounding when colours are multiplied and
            // stored.
            const qreal e = 1.0 / 255;
            return qAbs(c.redF() - r) < e && qAbs(c.greenF() - g) < e && qAbs(c.blueF() - b) < e && qAbs(c.alphaF() - a) < e;
        };
        // Red 1 at alpha 0.5 becomes 0.5, and the shadow's blue 1 at alpha 0.25 becomes 0.25. The
        // opaque border colour comes through unchanged.
        QVERIFY(near(state.color, 0.5, 0, 0, 0.5));
        QVERIFY(near(state.shadowColor, 0, 0, 0.25, 0.25));
        QVERIFY(near(f.borderMaterial()->borderState.borderColor, 0, 1, 0, 1));
    }

    // The shaders map the item into a quad grown by the shadow's reach (size and offset) in
    // units of the shorter side; of that quad only the part where the item or its shadow can
    // show is drawn: the item with 4 units for its edge ramp, and the item moved by the offset
    // with the blur around it, half the size in the quad's units (side + 2 * reach) / side,
    // plus 0.5 for precision. The texture coordinates keep the drawn corners at their place in
    // the whole quad, so every pixel sees the same values.
    void quadGrowth_data()
    {
        QTest::addColumn<ShaderVariant>("variant");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("size");
        QTest::addColumn<QVector2D>("offset");
        // The reach is the size plus the length of the offset: 10 + sqrt(9 + 16) = 15, so a 100
        // wide item gets a quad of 130. On a longer side the growth is multiplied by the aspect.
        QTest::addColumn<QRectF>("quad");
        QTest::addColumn<QRectF>("drawn");
        // Not limited to 1 as a radius is: a shadow of 20 on a side of 20 gives 20 / 10 = 2.
        QTest::addColumn<float>("normalisedSize");
        // Blur 10 * 130 / 200 + 0.5 = 7 around (3, 4, 100, 100); the item's margin on the left
        // and on top.
        QTest::newRow("full: size 10 and offset (3, 4) grow 15 a side")
            << ShaderVariant::Full << QRectF(0, 0, 100, 100) << 10.0 << QVector2D(3, 4) << QRectF(-15, -15, 130, 130)
            << QRectF(-4, -4, 114, 115) << 0.2f;
        // Here the item's own rectangle is both the quad and the drawn part, although the material
        // still receives the normalised size.
        QTest::newRow("low power: no growth") << ShaderVariant::LowPower << QRectF(0, 0, 100, 100) << 10.0 << QVector2D(3, 4)
                                              << QRectF(0, 0, 100, 100) << QRectF(0, 0, 100, 100) << 0.2f;
        // Blur 10 * 120 / 200 + 0.5 = 6.5 on every side, however wide the item.
        QTest::newRow("full, wide: twice the growth across") << ShaderVariant::Full << QRectF(10, 20, 200, 100) << 10.0 << QVector2D()
                                                             << QRectF(-10, 10, 240, 120) << QRectF(3.5, 13.5, 213, 113) << 0.2f;
        // A shadow as large as the item is cut by the quad.
        QTest::newRow("full, shadow as large as the item") << ShaderVariant::Full << QRectF(0, 0, 20, 20) << 20.0 << QVector2D()
                                                           << QRectF(-20, -20, 60, 60) << QRectF(-20, -20, 60, 60) << 2.0f;
        // Without a shadow there is no margin for the edge ramp either: the drawn part is exactly
        // the item.
        QTest::newRow("full, no shadow") << ShaderVariant::Full << QRectF(10, 20, 50, 60) << 0.0 << QVector2D() << QRectF(10, 20, 50, 60)
                                         << QRectF(10, 20, 50, 60) << 0.0f;
        QTest::newRow("negative shadow size is none")
            << ShaderVariant::Full << QRectF(0, 0, 50, 50) << -8.0 << QVector2D() << QRectF(0, 0, 50, 50) << QRectF(0, 0, 50, 50) << 0.0f;
    }
    void quadGrowth()
    {
        QFETCH(ShaderVariant, variant);
        QFETCH(QRectF, rect);
        QFETCH(double, size);
        QFETCH(QVector2D, offset);
        QFETCH(QRectF, quad);
        QFETCH(QRectF, drawn);
        QFETCH(float, normalisedSize);
        Fixture f;
        f.node->setShaderVariant(variant);
        f.apply(rect);
        f.node->setShadowSize(size);
        f.node->update();
        f.node->setOffset(offset);
        f.node->update();
        // A repeated update with no new value must leave the quad as it is.
        f.node->update();
        // The expected corners are whole or half numbers, which float vertices hold exactly, so no
        // tolerance is needed here. The texture coordinates below are fractions such as 11/130 and
        // get one.
        QCOMPARE(f.quad(), drawn);
        QCOMPARE(f.material()->variant, variant);
        QCOMPARE(f.material()->state.size, normalisedSize);
        const QSGGeometry::TexturedPoint2D *v = f.node->geometry()->vertexDataAsTexturedPoint2D();
        // The share of the quad's length at which a value lies: -4 in a quad from -15 of length
        // 130 gives 11/130, about 0.085. The result is a float because the vertices store floats.
        const auto place = [](double value, double start, double length) {
            return float((value - start) / length);
        };
        const QRectF coordinates(QPointF(v[0].tx, v[0].ty), QPointF(v[3].tx, v[3].ty));
        const QRectF expected(QPointF(place(drawn.left(), quad.left(), quad.width()), place(drawn.top(), quad.top(), quad.height())),
                              QPointF(place(drawn.right(), quad.left(), quad.width()), place(drawn.bottom(), quad.top(), quad.height())));
        QVERIFY2(nearRect(coordinates, expected, 1e-6),
                 qPrintable(QStringLiteral("(%1, %2) - (%3, %4)")
                                .arg(coordinates.left())
                                .arg(coordinates.top())
                                .arg(coordinates.right())
                                .arg(coordinates.bottom())));
        // When nothing of the quad is cut away, the coordinates must run over the full 0 to 1,
        // checked without the looser tolerance above.
        if (drawn == quad) {
            QCOMPARE(coordinates, QRectF(0, 0, 1, 1));
        }
    }

    // The normalised size stays the same when an item and its shadow grow together; the quad
    // must still follow the shadow's reach in item units, and the drawn part the blur.
    void quadFollowsProportionalResize()
    {
        Fixture f;
        f.apply(QRectF(0, 0, 100, 100));
        f.node->setShadowSize(10);
        f.node->update();
        f.node->setOffset(QVector2D(3, 4));
        f.node->update();
        f.node->update();
        QVERIFY(nearRect(f.shaderQuad(), QRectF(-15, -15, 130, 130)));
        QCOMPARE(f.quad(), QRectF(-4, -4, 114, 115));
        // The item doubles before its shadow does, so after this update the normalised size is 10
        // / 100 = 0.1. It returns to 0.2 once the size is 20.
        f.node->setRect(QRectF(0, 0, 200, 200));
        f.node->update();
        f.node->setShadowSize(20);
        f.node->update();
        f.node->setOffset(QVector2D(6, 8));
        f.node->update();
        f.node->update();
        // The state equals that of the small item, so a node that rebuilt its geometry only when
        // the state changed would keep the old quad. The reach is now 20 + 10 = 30 a side.
        QCOMPARE(f.material()->state.size, 0.2f);
        QVERIFY(nearRect(f.shaderQuad(), QRectF(-30, -30, 260, 260)));
        // Blur 20 * 260 / 400 + 0.5 = 13.5 around (6, 8, 200, 200).
        QCOMPARE(f.quad(), QRectF(-7.5, -5.5, 227, 227));
    }

    void emptyItemDrawsNothing_data()
    {
        QTest::addColumn<QRectF>("rect");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("zero width") << QRectF(10, 10, 0, 100);
        QTest::newRow("zero height") << QRectF(10, 10, 100, 0);
        QTest::newRow("zero size") << QRectF(0, 0, 0, 0);
        QTest::newRow("negative width") << QRectF(10, 10, -20, 100);
        // NaN makes every ordered comparison false, so a check such as width <= 0 does not catch
        // it; this row holds the node to treating it as empty too.
        QTest::newRow("not a number") << QRectF(10, 10, nan, 100);
    }
    void emptyItemDrawsNothing()
    {
        QFETCH(QRectF, rect);
        Fixture f;
        // First a drawable item, so that every value really has to change.
        f.apply(QRectF(0, 0, 200, 100), true);
        // Run twice with the same values, first for a drawable item and then for the empty one.
        // The second run shows that setting lengths after the rectangle became empty brings no
        // division by its side into the state.
        const auto applyAll = [&f] {
            f.node->setShadowSize(10);
            f.node->update();
            f.node->setRadii(QVector4D(5, 5, 5, 5));
            f.node->update();
            f.node->setOffset(QVector2D(3, 4));
            f.node->update();
            f.node->setBorderWidth(2);
            f.node->update();
            f.node->update();
        };
        applyAll();
        f.node->setRect(rect);
        f.node->update();
        applyAll();
        const ShadowedRectangleState &state = f.material()->state;
        // An infinite or NaN value would go straight into the shaders' input, so each length is
        // checked, whatever finite value the node picks for an empty item.
        QVERIFY(finite(state.aspect));
        QVERIFY(std::isfinite(state.size));
        QVERIFY(finite(state.radius));
        QVERIFY(finite(state.offset));
        QVERIFY(std::isfinite(f.borderMaterial()->borderState.borderWidth));
        // Only the size is fixed: the corners must meet in one point, wherever that point is.
        QCOMPARE(f.quad().size(), QSizeF(0, 0));
    }

    void materialSwitch_data()
    {
        QTest::addColumn<ShaderVariant>("variant");
        // A material type is identified by its address, so comparing these pointers is enough to
        // tell the materials apart.
        QTest::addColumn<QSGMaterialType *>("fillType");
        QTest::addColumn<QSGMaterialType *>("framedType");
        // The renderer makes one shader per material type: each variant needs types of its own.
        QTest::newRow("full") << ShaderVariant::Full << &ShadowedRectangleMaterial::staticType
                              << &ShadowedBorderRectangleMaterial::staticType;
        QTest::newRow("low power") << ShaderVariant::LowPower << &ShadowedRectangleMaterial::lowPowerType
                                   << &ShadowedBorderRectangleMaterial::lowPowerType;
    }
    void materialSwitch()
    {
        QFETCH(ShaderVariant, variant);
        QFETCH(QSGMaterialType *, fillType);
        QFETCH(QSGMaterialType *, framedType);
        Fixture f;
        f.node->setShaderVariant(variant);
        // Choosing the variant creates no material. It is set before the first setFramed(), so the
        // first material made already has the right type.
        QVERIFY(!f.node->material());
        f.node->setFramed(false);
        f.node->update();
        QCOMPARE(f.node->material()->type(), fillType);
        QSGMaterial *fill = f.node->material();
        f.node->setFramed(false);
        f.node->update();
        // The same object must stay, not an equal new one, which would have lost the state set so
        // far.
        QCOMPARE(f.node->material(), fill);
        f.node->setRect(QRectF(0, 0, 100, 50));
        f.node->update();
        // No border on the unbordered material: nothing to set, nothing dirty.
        f.dirty(QSGNode::DirtyMaterial);
        // Setting a border while unframed is allowed and has no effect on the material, so callers
        // need not check the frame first. The bits left by the rectangle were cleared just before,
        // or they would hide a wrong mark.
        f.node->setBorderWidth(4);
        f.node->update();
        f.node->setBorderColor(Qt::red);
        f.node->update();
        QVERIFY(!f.dirty(QSGNode::DirtyMaterial));

        f.node->setFramed(true);

        f.node->update();
        QCOMPARE(f.node->material()->type(), framedType);
        // A different material object means a different shader, so the renderer has to be told
        // even though no value has changed.
        QVERIFY(f.dirty(QSGNode::DirtyMaterial));
        QSGMaterial *framed = f.node->material();
        f.node->setFramed(true);
        f.node->update();
        QCOMPARE(f.node->material(), framed);
        QVERIFY(!f.dirty(QSGNode::DirtyMaterial));
        // The new material gets the aspect again, even for the same rectangle.
        f.node->setRect(QRectF(0, 0, 100, 50));
        f.node->update();
        // 100 / 50 = 2. A node that skipped the rectangle because it was equal to the last one
        // would leave the new material at its default aspect.
        QCOMPARE(f.material()->state.aspect, QVector2D(2, 1));
        // The same width was given earlier while there was no border. It must take effect now: 4 /
        // 50 = 0.08.
        f.node->setBorderWidth(4);
        f.node->update();
        QCOMPARE(f.borderMaterial()->borderState.borderWidth, 0.08f);

        f.node->setFramed(false);

        f.node->update();
        QCOMPARE(f.node->material()->type(), fillType);
        QVERIFY(f.dirty(QSGNode::DirtyMaterial));
    }

    // Each row gives a value to set, a value that should count as equal to it, one that should
    // not, and the dirty bit by which the difference shows.
    void dirtyOnlyOnChange_data()
    {
        QTest::addColumn<NodeStep>("step");
        QTest::addColumn<NodeStep>("noise");
        QTest::addColumn<NodeStep>("change");
        QTest::addColumn<int>("bit");
        // These helpers build steps that run later, when the table is already complete, so they
        // capture by value. The return type is spelled out because a bare lambda would not match
        // the NodeStep column.
        const auto rect = [](QRectF r) -> NodeStep {
            return [r](ShadowedRectangleNode *n) {
                n->setRect(r);
                n->update();
            };
        };
        const auto size = [](double s) -> NodeStep {
            return [s](ShadowedRectangleNode *n) {
                n->setShadowSize(s);
                n->update();
            };
        };
        const auto radii = [](float r) -> NodeStep {
            return [r](ShadowedRectangleNode *n) {
                n->setRadii(QVector4D(r, r, r, r));
                n->update();
            };
        };
        const auto offset = [](QVector2D o) -> NodeStep {
            return [o](ShadowedRectangleNode *n) {
                n->setOffset(o);
                n->update();
            };
        };
        const auto fill = [](QColor c) -> NodeStep {
            return [c](ShadowedRectangleNode *n) {
                n->setFillColor(c);
                n->update();
            };
        };
        const auto shadow = [](QColor c) -> NodeStep {
            return [c](ShadowedRectangleNode *n) {
                n->setShadowColor(c);
                n->update();
            };
        };
        const auto borderWidth = [](double w) -> NodeStep {
            return [w](ShadowedRectangleNode *n) {
                n->setBorderWidth(w);
                n->update();
            };
        };
        const auto borderColor = [](QColor c) -> NodeStep {
            return [c](ShadowedRectangleNode *n) {
                n->setBorderColor(c);
                n->update();
            };
        };
        // Does what the rect step does with a second update, and its row watches the geometry bit.
        // Moving the item by 1 keeps its aspect, so the material bit would miss that change.
        const auto geometry = [](QRectF r) -> NodeStep {
            return [r](ShadowedRectangleNode *n) {
                n->setRect(r);
                n->update();
                n->update();
            };
        };
        // Held as an int because the column is one; a plain enumerator would be a different type
        // to the table.
        const int material = QSGNode::DirtyMaterial;
        // Resizing keeps the aspect of (100, 50): nothing for the shaders.
        QTest::newRow("rect") << rect({0, 0, 100, 50}) << rect({0, 0, 100 + 1e-11, 50}) << rect({0, 0, 100, 60}) << material;
        // 200x100 has the aspect (2, 1) of 100x50, so the shaders see no difference, while 50x100
        // turns it into (1, 2).
        QTest::newRow("rect, same aspect") << rect({0, 0, 100, 50}) << rect({0, 0, 200, 100}) << rect({0, 0, 50, 100}) << material;
        QTest::newRow("shadow size") << size(10) << size(10 * (1 + 1e-7)) << size(11) << material;
        QTest::newRow("radii") << radii(10) << radii(10) << radii(11) << material;
        QTest::newRow("offset") << offset({3, 4}) << offset({3, 4}) << offset({3, 5}) << material;
        QTest::newRow("fill colour") << fill(Qt::red) << fill(QColor(255, 0, 0)) << fill(Qt::blue) << material;
        // Only the alpha differs in the last value, so a comparison of red, green and blue alone
        // would miss it.
        QTest::newRow("shadow colour") << shadow(Qt::red) << shadow(QColor(255, 0, 0)) << shadow(QColor(255, 0, 0, 128)) << material;
        QTest::newRow("border width") << borderWidth(2) << borderWidth(2 * (1 + 1e-7)) << borderWidth(3) << material;
        QTest::newRow("border colour") << borderColor(Qt::red) << borderColor(Qt::red) << borderColor(Qt::green) << material;
        QTest::newRow("geometry") << geometry({0, 0, 100, 50}) << geometry({0, 0, 100, 50}) << geometry({1, 0, 100, 50})
                                  << int(QSGNode::DirtyGeometry);
    }
    void dirtyOnlyOnChange()
    {
        QFETCH(NodeStep, step);
        QFETCH(NodeStep, noise);
        QFETCH(NodeStep, change);
        QFETCH(int, bit);
        Fixture f;
        // Framed, because the border rows would otherwise have no border state to change.
        f.apply(QRectF(0, 0, 100, 50), true);
        step(f.node);
        // Throws away what the setup and the first step marked. From here on each check clears the
        // bits again, so each one judges just the step before it.
        f.dirty(bit);
        step(f.node);
        QVERIFY2(!f.dirty(bit), "the same value again");
        noise(f.node);
        QVERIFY2(!f.dirty(bit), "a value that makes no difference to the shaders");
        change(f.node);
        QVERIFY2(f.dirty(bit), "a new value");
    }

    void opaqueInterior_data()
    {
        QTest::addColumn<ShaderVariant>("variant");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QVector4D>("radii");
        QTest::addColumn<double>("borderWidth");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<QRectF>("interior");
        const QColor white = Qt::white;
        // Clear of the border and 2 units of edge ramp; a rounded corner insets its side to where
        // the fill's rounding, less that depth, crosses the diagonal: r - (r - depth) / sqrt(2).
        QTest::newRow("card, radius 12, border 1") << ShaderVariant::Full << QRectF(0, 0, 120, 80) << QVector4D(12, 12, 12, 12) << 1.0
                                                   << white << QRectF(5.636039, 5.636039, 108.727922, 68.727922);
        // The shadow and the way it is drawn have no influence on the interior, so both variants
        // must agree.
        QTest::newRow("low power: the same") << ShaderVariant::LowPower << QRectF(0, 0, 120, 80) << QVector4D(12, 12, 12, 12) << 1.0
                                             << white << QRectF(5.636039, 5.636039, 108.727922, 68.727922);
        QTest::newRow("square corners, no border")
            << ShaderVariant::Full << QRectF(10, 20, 100, 60) << QVector4D() << 0.0 << white << QRectF(12, 22, 96, 56);
        QTest::newRow("thick border") << ShaderVariant::Full << QRectF(0, 0, 100, 100) << QVector4D() << 10.0 << white
                                      << QRectF(12, 12, 76, 76);
        // The radii begin with the bottom-right corner. Its inset of 30 - 28 / sqrt(2) = 10.201
        // applies to the right and the bottom side, while left and top keep the 2 units of ramp:
        // 100 - 2 - 10.201 = 87.799.
        QTest::newRow("only bottom-right rounded") << ShaderVariant::Full << QRectF(0, 0, 100, 100) << QVector4D(30, 0, 0, 0) << 0.0
                                                   << white << QRectF(2, 2, 87.798990, 87.798990);
        // The radius is first cut to half the shorter side, 20, and gives 20 - 18 / sqrt(2) =
        // 7.272 on all sides. With the full 100 nothing would be left of the item.
        QTest::newRow("radius beyond half the side") << ShaderVariant::Full << QRectF(0, 0, 100, 40) << QVector4D(100, 100, 100, 100) << 0.0
                                                     << white << QRectF(7.272078, 7.272078, 85.455844, 25.455844);
        QTest::newRow("opaque colour") << ShaderVariant::Full << QRectF(0, 0, 50, 50) << QVector4D() << 0.0 << QColor(0, 0, 255)
                                       << QRectF(2, 2, 46, 46);
        // The shadow shows through a translucent fill.
        QTest::newRow("translucent fill: none")
            << ShaderVariant::Full << QRectF(0, 0, 100, 100) << QVector4D() << 0.0 << QColor(255, 0, 0, 254) << QRectF();
        // The ramp takes 2 units from each side, so a width of 4 leaves exactly 0, which counts as
        // none.
        QTest::newRow("too small: none") << ShaderVariant::Full << QRectF(0, 0, 4, 40) << QVector4D() << 0.0 << white << QRectF();
        // Border and ramp take 8 + 2 = 10 from each side, all of the 20.
        QTest::newRow("all border: none") << ShaderVariant::Full << QRectF(0, 0, 20, 20) << QVector4D() << 8.0 << white << QRectF();
        QTest::newRow("empty item: none") << ShaderVariant::Full << QRectF(0, 0, 0, 40) << QVector4D() << 0.0 << white << QRectF();
    }
    void opaqueInterior()
    {
        QFETCH(ShaderVariant, variant);
        QFETCH(QRectF, rect);
        QFETCH(QVector4D, radii);
        QFETCH(double, borderWidth);
        QFETCH(QColor, fill);
        QFETCH(QRectF, interior);
        Fixture f;
        f.node->setShaderVariant(variant);
        // Here all the setters come before one update, with the rectangle last, so the result must
        // not depend on an update between them.
        f.node->setFramed(borderWidth > 0);
        f.node->setBorderWidth(borderWidth);
        f.node->setRadii(radii);
        f.node->setFillColor(fill);
        // A shadow makes the full variant's quad larger than the item, which keeps the two apart
        // in the coordinate checks at the end.
        f.node->setShadowSize(8);
        f.node->setOffset(QVector2D(0, 2));
        f.node->setRect(rect);
        f.node->update();

        // Stricter than the default of nearRect(), as these values are compared with numbers given
        // to six decimals.
        const auto near = [](const QRectF &a, const QRectF &b) {
            const double e = 1e-4;
            return qAbs(a.left() - b.left()) < e && qAbs(a.top() - b.top()) < e && qAbs(a.right() - b.right()) < e
                && qAbs(a.bottom() - b.bottom()) < e;
        };
        const QRectF actual = f.node->opaqueInterior();
        QVERIFY2(near(actual, interior),
                 qPrintable(QStringLiteral("(%1, %2, %3, %4)").arg(actual.x()).arg(actual.y()).arg(actual.width()).arg(actual.height())));
        // Null when there is no interior. It is used only after the child count has been checked.
        const auto child = static_cast<QSGGeometryNode *>(f.node->firstChild());
        const QSGGeometry::TexturedPoint2D *ring = f.node->geometry()->vertexDataAsTexturedPoint2D();
        if (interior.isEmpty()) {
            QCOMPARE(f.node->childCount(), 0);
            // The ring's hole shrinks to a point: the shaders cover the whole quad.
            QCOMPARE(QPointF(ring[4].x, ring[4].y), QPointF(ring[7].x, ring[7].y));
            return;
        }
        // An opaque quad of the fill colour, for the renderer's opaque pass.
        QCOMPARE(f.node->childCount(), 1);
        QCOMPARE(child->type(), QSGNode::GeometryNodeType);
        QVERIFY(dynamic_cast<QSGVertexColorMaterial *>(child->material()));
        // The blending flag would put the child among the translucent nodes, and the gain of
        // drawing the interior as opaque would be lost.
        QVERIFY(!(child->material()->flags() & QSGMaterial::Blending));
        const QSGGeometry::ColoredPoint2D *v = child->geometry()->vertexDataAsColoredPoint2D();
        QCOMPARE(child->geometry()->vertexCount(), 4);
        QVERIFY(near(QRectF(QPointF(v[0].x, v[0].y), QPointF(v[3].x, v[3].y)), interior));
        for (int i = 0; i < 4; ++i) {
            // Vertex colours are premultiplied in general, but with an opaque fill that changes
            // nothing, so they can be compared with the fill directly.
            QCOMPARE(QColor(v[i].r, v[i].g, v[i].b, v[i].a), fill);
        }
        // The hole in the ring is the interior, with the texture coordinates of its place in
        // the quad, so that the shaders see what they saw on one quad over the whole.
        const QRectF quad = f.shaderQuad();
        QVERIFY(near(QRectF(QPointF(ring[4].x, ring[4].y), QPointF(ring[7].x, ring[7].y)), interior));
        // For the 120x80 card the reach is 8 + 2 = 10, times the aspect 1.5 across, so the quad
        // starts at -15 and is 150 wide: (5.636 + 15) / 150 = 0.138. One coordinate is taken from
        // each of two opposite corners.
        QVERIFY(qAbs(ring[4].tx - (interior.left() - quad.left()) / quad.width()) < 1e-6);
        QVERIFY(qAbs(ring[7].ty - (interior.bottom() - quad.top()) / quad.height()) < 1e-6);
    }

    // A card whose fill turns translucent loses its interior, and gets it back.
    void interiorFollowsTheFill()
    {
        Fixture f;
        f.apply(QRectF(0, 0, 100, 100));
        // No fill has been set, so this also relies on the node's default fill being opaque.
        QCOMPARE(f.node->childCount(), 1);
        f.node->setFillColor(QColor(0, 0, 0, 128));
        f.node->update();
        QCOMPARE(f.node->childCount(), 0);
        QVERIFY(f.dirty(QSGNode::DirtyNodeRemoved));
        f.node->setFillColor(Qt::green);
        f.node->update();
        QCOMPARE(f.node->childCount(), 1);
        const auto child = static_cast<QSGGeometryNode *>(f.node->firstChild());
        QCOMPARE(child->geometry()->vertexDataAsColoredPoint2D()[0].g, uchar(255));
        // A new colour reaches the interior's vertices.
        f.dirty(QSGNode::DirtyGeometry);
        // The reads below use the child fetched earlier, so going from one opaque colour to
        // another has to recolour that node and not replace it.
        f.node->setFillColor(Qt::red);
        f.node->update();
        QVERIFY(f.dirty(QSGNode::DirtyGeometry));
        QCOMPARE(child->geometry()->vertexDataAsColoredPoint2D()[3].r, uchar(255));
        QCOMPARE(child->geometry()->vertexDataAsColoredPoint2D()[3].g, uchar(0));
    }

    // A texture shows inside the shape: the shaders draw it all.
    void textureNodeHasNoInterior()
    {
        // The same rectangle and default fill give a plain node an interior, so the missing child
        // here comes from the node's type alone.
        Fixture f(new ShadowedTextureNode);
        f.apply(QRectF(0, 0, 100, 100));
        QCOMPARE(f.node->childCount(), 0);
        QCOMPARE(f.node->opaqueInterior(), QRectF());
    }

    void compareForBatching()
    {
        // Generic so that bordered materials are filled the same way and come back with their own
        // pointer type. Their border state is left at its defaults.
        const auto make = [](auto material) {
            material->state.aspect = QVector2D(1.5f, 1);
            material->state.size = 0.2f;
            material->state.radius = QVector4D(0.1f, 0.1f, 0.2f, 0.2f);
            material->state.color = Qt::white;
            material->state.shadowColor = QColor(0, 0, 0, 100);
            material->state.offset = QVector2D(0, 0.05f);
            return material;
        };
        auto a = std::unique_ptr<ShadowedRectangleMaterial>(make(new ShadowedRectangleMaterial));
        auto b = std::unique_ptr<ShadowedRectangleMaterial>(make(new ShadowedRectangleMaterial));
        // Zero tells the renderer that two nodes may share a batch, so it must come out the same
        // from both sides.
        QCOMPARE(a->compare(b.get()), 0);
        QCOMPARE(b->compare(a.get()), 0);
        // Float noise and the shader variant keep them batched.
        b->state.size *= 1 + 1e-7f;
        // In float, 1 + 1e-7f is the next number above 1, so the values really change, by a step
        // or two in the last place.
        b->state.radius *= 1 + 1e-7f;
        // The renderer compares only materials of equal type, and the variants have types of their
        // own, so compare() has no need to look at this field.
        b->variant = ShaderVariant::LowPower;
        QCOMPARE(a->compare(b.get()), 0);
        b->state.color = Qt::red;
        QVERIFY(a->compare(b.get()) != 0);
        // The order must be consistent: swapping the two sides has to flip the sign, or sorting by
        // it would not work.
        QCOMPARE(a->compare(b.get()), -b->compare(a.get()));
        // The colour is put back so that the offset is the only real difference in the next check.
        b->state.color = Qt::white;
        b->state.offset = QVector2D(0, 0.06f);
        QVERIFY(a->compare(b.get()) != 0);

        auto c = std::unique_ptr<ShadowedBorderRectangleMaterial>(make(new ShadowedBorderRectangleMaterial));
        auto d = std::unique_ptr<ShadowedBorderRectangleMaterial>(make(new ShadowedBorderRectangleMaterial));
        c->borderState.borderWidth = d->borderState.borderWidth = 0.05f;
        QCOMPARE(c->compare(d.get()), 0);
        // Border widths need the same tolerance as the shared state, or equal frames would fall
        // into separate batches through rounding.
        d->borderState.borderWidth *= 1 + 1e-7f;
        QCOMPARE(c->compare(d.get()), 0);
        d->borderState.borderColor = Qt::red;
        QVERIFY(c->compare(d.get()) != 0);
    }

    void compareTextures()
    {
        // Two elements of one array have a known address order, the first below the second, which
        // lets the checks name the sign. Separate variables would give no such promise.
        FakeTexture textures[2];
        ShadowedTextureMaterial a;
        ShadowedTextureMaterial b;
        a.textureSource = b.textureSource = &textures[0];
        QCOMPARE(a.compare(&b), 0);
        b.textureSource = &textures[1];
        // Ordered by the textures' addresses.
        QCOMPARE(a.compare(&b), -1);
        QCOMPARE(b.compare(&a), 1);
        b.textureSource = &textures[0];
        // With the textures equal again, the difference has to come from the shared state.
        b.state.color = Qt::red;
        QVERIFY(a.compare(&b) != 0);

        ShadowedBorderTextureMaterial c;
        ShadowedBorderTextureMaterial d;
        c.textureSource = d.textureSource = &textures[1];
        QCOMPARE(c.compare(&d), 0);
        d.borderState.borderColor = Qt::red;
        QVERIFY(c.compare(&d) != 0);
        // The border colours are made equal again so that only the texture decides. Now the left
        // side holds the higher address, and the result is 1.
        d.borderState.borderColor = c.borderState.borderColor;
        d.textureSource = &textures[0];
        QCOMPARE(c.compare(&d), 1);
    }

    void textureNodeFollowsItsProvider_data()
    {
        QTest::addColumn<bool>("framed");
        QTest::newRow("unbordered") << false;
        QTest::newRow("bordered") << true;
    }
    void textureNodeFollowsItsProvider()
    {
        QFETCH(bool, framed);
        auto node = new ShadowedTextureNode;
        Fixture f(node);
        // The scene graph calls preprocess() only on nodes with this flag. The test calls it by
        // hand, so a missing flag would otherwise go unnoticed.
        QVERIFY(node->flags() & QSGNode::UsePreprocess);
        f.apply(QRectF(0, 0, 50, 50), framed);
        QCOMPARE(f.node->material()->type(), framed ? &ShadowedBorderTextureMaterial::staticType : &ShadowedTextureMaterial::staticType);
        // Looks up the material on each call and casts according to the frame, since the two kinds
        // are read through different types.
        const auto textureSource = [&] {
            return framed ? static_cast<ShadowedBorderTextureMaterial *>(f.node->material())->textureSource
                          : static_cast<ShadowedTextureMaterial *>(f.node->material())->textureSource;
        };

        auto provider = std::make_unique<FakeProvider>();
        FakeTexture plain;
        // Set directly and not through setTexture(), because the node is not connected yet.
        provider->current = &plain;
        f.dirty(QSGNode::DirtyMaterial);
        node->applyTextureProvider(provider.get());
        QVERIFY(f.dirty(QSGNode::DirtyMaterial));
        // The same provider again must cost nothing, as nothing would look different.
        node->applyTextureProvider(provider.get());
        QVERIFY(!f.dirty(QSGNode::DirtyMaterial));
        // The texture reaches the material here, not when the provider is applied.
        node->preprocess();
        QCOMPARE(textureSource(), &plain);

        // A new texture of the provider marks the node; the next frame takes it.
        FakeAtlasTexture atlased;
        provider->setTexture(&atlased);
        QVERIFY(f.dirty(QSGNode::DirtyMaterial));
        node->preprocess();
        // The material gets the copy, not the atlas texture that the provider handed out.
        QCOMPARE(textureSource(), &atlased.copy);

        FakeDynamicTexture dynamic;
        provider->setTexture(&dynamic);
        node->preprocess();
        QCOMPARE(textureSource(), &dynamic);
        // One preprocess() asks a dynamic texture to update exactly once.
        QCOMPARE(dynamic.updates, 1);

        // A gone provider leaves no dangling texture behind.
        provider.reset();
        // Cleared after the provider has gone, so the mark checked below comes from preprocess()
        // dropping the texture and not from the destruction itself.
        f.dirty(QSGNode::DirtyMaterial);
        node->preprocess();
        QCOMPARE(textureSource(), nullptr);
        QVERIFY(f.dirty(QSGNode::DirtyMaterial));

        // Null is a valid provider: the node simply stays without a texture.
        node->applyTextureProvider(nullptr);
        node->preprocess();
        QCOMPARE(textureSource(), nullptr);
    }

    void providerOutlivesNode()
    {
        FakeProvider provider;
        {
            // There is no root here, so the node is owned by the pointer and dies at the end of
            // the block, before the provider.
            auto node = std::make_unique<ShadowedTextureNode>();
            node->applyTextureProvider(&provider);
        }
        // Would reach the deleted node if its connection had stayed.
        FakeTexture texture;
        provider.setTexture(&texture);
        // Counts the connections as well, since a signal that reaches nothing would not show
        // whether one was left behind.
        QCOMPARE(provider.listeners(), 0);
    }

    void resolvedRadii_data()
    {
        QTest::addColumn<QVector4D>("set"); // top-left, top-right, bottom-left, bottom-right; negative leaves unset
        QTest::addColumn<QVector4D>("resolved"); // bottom-right, top-right, bottom-left, top-left
        QTest::newRow("none set") << QVector4D(-1, -1, -1, -1) << QVector4D(10, 10, 10, 10);
        // Zero is a value of its own, a square corner, and must not fall back to the common
        // radius.
        QTest::newRow("top-left square") << QVector4D(0, -1, -1, -1) << QVector4D(10, 10, 10, 0);
        QTest::newRow("each its own") << QVector4D(1, 2, 3, 4) << QVector4D(4, 2, 3, 1);
        // Any negative number means unset, not just -1, so -0.5 also takes the fallback of 10.
        QTest::newRow("negative is unset") << QVector4D(-5, 2, -0.5f, -1) << QVector4D(10, 2, 10, 10);
    }
    void resolvedRadii()
    {
        QFETCH(QVector4D, set);
        QFETCH(QVector4D, resolved);
        CornersGroup corners;
        // The setters follow the column's order, but the result starts with the bottom-right
        // corner: (1, 2, 3, 4) comes back as (4, 2, 3, 1).
        corners.setTopLeft(set.x());
        corners.setTopRight(set.y());
        corners.setBottomLeft(set.z());
        corners.setBottomRight(set.w());
        QCOMPARE(corners.resolvedRadii(10), resolved);
    }

    void cornersCompareAsStored()
    {
        CornersGroup corners;
        QSignalSpy changed(&corners, &CornersGroup::changed);
        corners.setTopLeft(0.1);
        QCOMPARE(changed.count(), 1);
        // 0.1 is stored as the nearest float: writing it again changes nothing.
        corners.setTopLeft(0.1);
        QCOMPARE(changed.count(), 1);
        // The getter returns the stored float widened to double, about 0.1000000015, and not the
        // 0.1 that was passed in. Comparing a new value with that before narrowing it would report
        // a change on each write.
        QCOMPARE(corners.topLeft(), double(0.1f));
        // Going from a set corner to an unset one is a change and is signalled like any other.
        corners.setTopLeft(-1);
        QCOMPARE(changed.count(), 2);
    }
};

QUILLORA_TEST_MAIN(TestShadowedRectangleNode)

#include "tst_shadowedrectanglenode.moc"
