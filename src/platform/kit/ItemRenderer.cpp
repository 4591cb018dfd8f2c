/*
 * Passes a row's wish to be selected on to its list, if it has one.
 */
#include "platform/kit/ItemRenderer.h"

#include "platform/kit/RecyclingList.h"

void RowRenderer::select()
{
    if (list)
        list->selectByTouch(row);
}
