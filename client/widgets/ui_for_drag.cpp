#include "client/widgets/ui_for_drag.h"

#include "client/widgets/scene_util.h"
#include "engine/ui/canvas.h"

namespace {

constexpr float kCopyAlpha = 0.7F;
constexpr int kCopySortingOrder = 20;

// Above everything, translucent, and no obstacle to the drop.
void MakeGhost(Ref<GameObject> copy) {
  copy->SetLocalScale(1);
  const Ref<Canvas> canvas = SceneUtil::GetOrAddComponent<Canvas>(copy);
  canvas->overrideSorting = true;
  canvas->sortingOrder = kCopySortingOrder;
  for (const Ref<Image>& image : copy->GetComponentsInChildren<Image>()) image->color.a = kCopyAlpha;
  for (const Ref<Text>& text : copy->GetComponentsInChildren<Text>()) {
    Color outline = text->outlineColor();
    text->color.a = outline.a = kCopyAlpha;
    text->SetOutlineColor(outline);
  }
  SceneUtil::GetOrAddComponent<CanvasGroup>(copy)->blocksRaycasts = false;
}

}  // namespace

void UIForDrag::OnBeginDrag(const PointerEvent& event) {
  if (!drag) return;
  if (BeginDelegate) BeginDelegate(event.position);
  _copy = Instantiate(gameObject(), GameObject::FindActive("Canvas"));
  MakeGhost(_copy);
}

void UIForDrag::OnDrag(const PointerEvent& event) {
  if (drag && _copy) _copy->SetWorldPosition(event.position);
}

void UIForDrag::OnEndDrag(const PointerEvent& event) {
  Destroy(_copy);
  if (EndDelegate) EndDelegate(event.position);
}

void UIForDrag::OnDrop(const PointerEvent& event) {
  const Ref<UIForDrag> source = SceneUtil::GetComponent<UIForDrag>(event.dragSource);
  if (!source || !source->drag) return;
  if (!IsSameMessage(*source)) {
    Log::Info("信息匹配失败");
  } else if (DropOkAction) {
    DropOkAction(event.dragSource);
  }
}

void UIForDrag::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("drag", drag);
  fields.Add("matching", matching);
}
