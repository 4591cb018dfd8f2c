/*
 * Draws a list of coloured or textured quads as one scene graph node. `show` only stores its input
 * and asks for a repaint; the scene graph later calls `updatePaintNode`, which makes or reuses the
 * node, refills its geometry and settles its blending. Vertex layout and material both depend on
 * whether the texture is null, so a node made for one page cannot serve another, and `pageChanged`
 * carries that news from `show` to the next paint.
 */
#include "platform/display/render/MeshItem.h"

#include "platform/display/render/ImageMaterial.h"
#include "platform/display/render/TexturePage.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>

namespace {

/// What 16-bit indices, which batching needs, can address.
constexpr size_t kMostPatches = 0xFFFF / 4;

// The layout that `imageAttributes` describes, field by field: 16 bytes of floats and 4 of colour,
// so 20 per vertex. Change both together.
struct ImageVertex {
    float x, y, u, v;
    uchar color[4];
};

const QSGGeometry::AttributeSet& imageAttributes()
{
    using Attribute = QSGGeometry::Attribute;
    // Static, because a QSGGeometry keeps a reference to its attribute set, and the set points to
    // this array.
    static const Attribute attributes[] = {
        Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType, QSGGeometry::ColorAttribute),
    };
    static const QSGGeometry::AttributeSet set{3, sizeof(ImageVertex), attributes};
    return set;
}

// Corner 0 is top left, 1 top right, 2 bottom left and 3 bottom right.
QPointF cornerOf(const QRectF& box, int corner)
{
    return {corner % 2 ? box.right() : box.left(), corner / 2 ? box.bottom() : box.top()};
}

QSGGeometryNode* makeNode(const Texture& texture, QQuickWindow* window)
{
    auto* node = new QSGGeometryNode;
    // With these flags, deleting the node also frees the geometry and material made below.
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    if (texture.isNull()) {
        node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
        node->setMaterial(new QSGVertexColorMaterial);
    } else {
        node->setGeometry(new QSGGeometry(imageAttributes(), 0));
        node->setMaterial(new ImageMaterial(texture.page(), texture.page()->onGraphicsCard(window)));
    }
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    return node;
}

void fill(QSGGeometry& geometry, const Texture& texture, const std::vector<Patch>& patches)
{
    geometry.allocate(int(patches.size()) * 4, int(patches.size()) * 6);
    quint16* index = geometry.indexDataAsUShort();
    int vertex = 0;
    for (const Patch& patch : patches) {
        // Two triangles that share the diagonal from corner 1 to corner 2. The second patch starts
        // at vertex 4 and gets 4, 5, 6, 6, 5, 7.
        for (const int corner : {0, 1, 2, 2, 1, 3})
            *index++ = quint16(vertex + corner);
        for (int corner = 0; corner < 4; ++corner, ++vertex) {
            const QPointF at = cornerOf(patch.box, corner);
            // The scene graph blends premultiplied colours: red 255 at alpha 128 becomes red 128.
            const QRgb color = qPremultiply(patch.colors[corner]);
            const uchar r = qRed(color), g = qGreen(color), b = qBlue(color), a = qAlpha(color);
            if (texture.isNull()) {
                geometry.vertexDataAsColoredPoint2D()[vertex].set(at.x(), at.y(), r, g, b, a);
                continue;
            }
            // `source` counts from the texture's region, not from the page. With a region at x
            // 100, a source edge at 20 and a page 400 wide, u is 120 / 400 = 0.3.
            const QPointF onPage = texture.region().topLeft() + cornerOf(patch.source, corner);
            const QSize page = texture.page()->size;
            static_cast<ImageVertex*>(geometry.vertexData())[vertex] = {float(at.x()),
                                                                        float(at.y()),
                                                                        float(onPage.x() / page.width()),
                                                                        float(onPage.y() / page.height()),
                                                                        {r, g, b, a}};
        }
    }
}

bool isTranslucent(const Patch& patch)
{
    return std::ranges::any_of(patch.colors, [](QRgb color) { return qAlpha(color) < 255; });
}

} // namespace

void MeshItem::show(const Texture& newTexture, std::vector<Patch> newPatches)
{
    // Adds up over calls, since several may come before one paint: a switch to a new page, then a
    // second `show` of that page, must still replace the node.
    pageChanged |= newTexture.page() != texture.page();
    texture = newTexture;
    patches = std::move(newPatches);
    if (patches.size() > kMostPatches)
        patches.resize(kMostPatches);
    update();
}

QSGNode* MeshItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    // A node is deleted here before null is returned or a new one is made. Clearing the flag for
    // an empty mesh loses nothing, as the next paint with patches starts without a node.
    auto* node = static_cast<QSGGeometryNode*>(oldNode);
    if (std::exchange(pageChanged, false) || patches.empty())
        delete std::exchange(node, nullptr);
    if (patches.empty())
        return nullptr;
    if (!node)
        node = makeNode(texture, window());

    fill(*node->geometry(), texture, patches);
    node->markDirty(QSGNode::DirtyGeometry);

    // Opaque quads are drawn front to back, which spares the pixels that they hide. The quads of one
    // batch share a depth, so there only blending puts the later ones on top.
    const bool blends =
        texture.isNull() ? patches.size() > 1 || isTranslucent(patches.front()) : !texture.page()->isOpaque;
    // Touches the material only on a real change, which spares the renderer needless work on its
    // batches.
    if (node->material()->flags().testFlag(QSGMaterial::Blending) != blends) {
        node->material()->setFlag(QSGMaterial::Blending, blends);
        node->markDirty(QSGNode::DirtyMaterial);
    }
    return node;
}
