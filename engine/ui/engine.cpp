#include "engine/ui/engine.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

void RegisterEngine() {
  using ComponentRegistry::Register;
  Register<AspectCover>("AspectCover");
  Register<Button>("Button");
  Register<Canvas>("Canvas");
  Register<CanvasGroup>("CanvasGroup");
  Register<CanvasScaler>("CanvasScaler");
  Register<ColumnLayout>("ColumnLayout");
  Register<GridLayout>("GridLayout");
  Register<Image>("Image");
  Register<LayoutIgnore>("LayoutIgnore");
  Register<RectMask>("RectMask");
  Register<RecyclingList>("RecyclingList");
  Register<RowLayout>("RowLayout");
  Register<ScrollView>("ScrollView");
  Register<SizeFitter>("SizeFitter");
  Register<Text>("Text");
  Register<Toggle>("Toggle");
  Register<ToggleGroup>("ToggleGroup");
}
