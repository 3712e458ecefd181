#include "engine/render/Renderer.h"

#include "engine/scene/Props.h"
#include "engine/scene/Report.h"

namespace sky {

void Renderer::Load(const Props& p_props) { _sortingOrder = p_props.Int("sortingOrder", _sortingOrder); }

void Renderer::Describe(Report& p_report) const { p_report.Add("sortingOrder", _sortingOrder); }

}  // namespace sky
