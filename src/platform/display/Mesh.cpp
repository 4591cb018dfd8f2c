/*
 * Hands patches to the `MeshItem` that its constructor made, then reports possibly changed bounds.
 */
#include "platform/display/Mesh.h"

#include "platform/display/render/MeshItem.h"

Mesh::Mesh()
    : DisplayObject(new MeshItem)
{
}

void Mesh::show(const Texture& texture, std::vector<Patch> patches)
{
    static_cast<MeshItem*>(item())->show(texture, std::move(patches));
    boundsChanged();
}
