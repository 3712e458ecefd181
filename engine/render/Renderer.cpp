/*
 * Binds the sorting order that derived renderers share, marked as shown.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Fields.h"

namespace sky {

void Renderer::Bind(Fields& p_fields) { p_fields.Value("sortingOrder", _sortingOrder, Fields::Shown); }

}  // namespace sky
