/*
 * Fills the shared ComponentRegistry with a factory for each presentation kind, so code that holds
 * only a name can create the component through Find.
 */
#include "engine/render/PresentationComponents.h"

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace sky {

void RegisterPresentationComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // Add assigns into a map, so a repeated call overwrites the same keys and their order here is
  // irrelevant. Find compares these strings exactly: after renaming one, a template still using
  // the old name gets null.
  registry.Add<Camera>("Camera");
  registry.Add<SpriteRenderer>("SpriteRenderer");
  registry.Add<LineRenderer>("LineRenderer");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<Animator>("Animator");
  registry.Add<Canvas>("Canvas");
  registry.Add<RectTransform>("RectTransform");
  registry.Add<Image>("Image");
  registry.Add<Text>("Text");
  registry.Add<Button>("Button");
  registry.Add<Toggle>("Toggle");
  registry.Add<ToggleGroup>("ToggleGroup");
  registry.Add<ScrollList>("ScrollList");
  registry.Add<FocusNavigator>("FocusNavigator");
}

}  // namespace sky
