/*
 * Calls the integer parser and the atlas handler, ignoring any result.
 */
#include "client/util/ref_types.h"

#include "client/util/format.h"
#include "client/windows/ui_manager.h"

void RefTypes::Init() {
  TryParseInt("");
  UIManager::OnAtlasRequest("", {});
}
