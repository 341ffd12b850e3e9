#include "client/widgets/canvas_adapter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

void CanvasAdapter::Created() {
  Adapt();
  Ui::windowResized().AddListener(this, [this] { Adapt(); });
}

void CanvasAdapter::Adapt() const {
  const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
  const Vec2 ratio = Ui::windowSize() / scaler->referenceResolution();
  scaler->SetMatchWidthOrHeight(ratio.x > ratio.y ? 1 : 0);
}
