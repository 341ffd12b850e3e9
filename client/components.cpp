/*
 * Registers the listed component types in one call; a framework component that templates name
 * belongs in this list.
 */
#include "client/components.h"

#include "client/startup/client_proxy.h"
#include "client/widgets/canvas_adapter.h"
#include "client/widgets/drag_handler.h"
#include "client/widgets/show_fps.h"
#include "client/widgets/ui_for_drag.h"
#include "client/widgets/ui_tab.h"

void RegisterClientComponents() {
  ComponentRegistry::RegisterAll<CanvasAdapter, ClientProxy, DragHandler, ShowFPS, UIForDrag, UITab>();
}
