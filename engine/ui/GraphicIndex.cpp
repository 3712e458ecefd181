/*
 * Each graphic stores its own slot in the list, so adding and removing need no search.
 */
#include "engine/ui/GraphicIndex.h"

#include "engine/ui/Graphic.h"

namespace sky {

void GraphicIndex::Add(Graphic& p_graphic) {
  if (p_graphic._indexed != Graphic::kNotIndexed) return;
  p_graphic._indexed = _live.size();
  _live.push_back(&p_graphic);
}

void GraphicIndex::Remove(Graphic& p_graphic) {
  const size_t at = p_graphic._indexed;
  if (at == Graphic::kNotIndexed) return;
  _live[at] = _live.back();
  _live[at]->_indexed = at;
  _live.pop_back();
  // Must come last: when the graphic is itself the final entry, the lines above rewrite its slot.
  p_graphic._indexed = Graphic::kNotIndexed;
}

}  // namespace sky
