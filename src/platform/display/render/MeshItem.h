/*
 * Keeps the texture and patches given to `show` until the scene graph asks for them in
 * `updatePaintNode`.
 */
#pragma once

#include "platform/display/Patch.h"
#include "platform/display/Texture.h"

#include <QQuickItem>

#include <vector>

/// The scene graph's side of a `Mesh`.
class MeshItem : public QQuickItem {
public:
    // Without this flag Qt Quick never calls `updatePaintNode`.
    MeshItem() { setFlag(ItemHasContents); }

    void show(const Texture& texture, std::vector<Patch> patches);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    Texture texture;
    std::vector<Patch> patches;
    bool pageChanged = false;
};
