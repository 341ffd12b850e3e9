// The walks down the tree that must agree with each other: drawing, the hit test and visibility.
#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/handlers.h"
#include "engine/ui/pressable.h"
#include "engine/ui/ui.h"

namespace {

constexpr float kPressedShade = 0.86F;
constexpr float kPressedScale = 0.95F;
// Measured in the object's own units, so its own scale applies to the drop as well.
constexpr float kPressedDrop = 2;

// What an object and those above it make of its subtree.
struct Context {
  // From the object's own space to world positions.
  Affine transform;
  Color tint = kWhite;
  // In world units and upright, so a turned mask clips to the box around it and not to its true
  // outline.
  Rect clip;
  bool takesPresses = true;
  // Of this very object.
  bool startsLayer = false;
  bool masks = false;
  const Pressable* pressable = nullptr;
};

// Works out the context of `object` from that of its parent. The first four fields are inherited
// and the last three start afresh, so a child of a mask is clipped but does not itself count as a
// mask. Group alphas multiply, 0.5 within 0.5 giving 0.25, and once a group refuses presses
// nothing below it can take them again.
Context Enter(const Context& outer, const GameObject& object) {
  Context context{outer.transform * object.localTransform(), outer.tint, outer.clip, outer.takesPresses};
  for (const auto& component : object.components()) {
    switch (LiveRole(*component)) {
      case UiRole::Canvas:
        context.startsLayer = static_cast<const Canvas&>(*component).overrideSorting;
        break;
      case UiRole::Mask: context.masks = true; break;
      case UiRole::Pressable: context.pressable = static_cast<const Pressable*>(component.get()); break;
      case UiRole::Group: {
        const auto& group = static_cast<const CanvasGroup&>(*component);
        context.tint.a *= group.alpha;
        context.takesPresses &= group.blocksRaycasts;
        break;
      }
      default: break;
    }
  }
  // A layer escapes the masks above it, but keeps the tint and the press blocking. This must come
  // before the object's own mask is applied, or that mask would be lost.
  if (context.startsLayer) context.clip = Ui::view();
  if (context.masks) context.clip = context.clip.Intersection(context.transform.Bounds(object.rect()));
  return context;
}

// Climbs to the root and applies Enter on the way back down. The pressed look is left out, so a
// layer inside a pressed object neither shrinks nor sinks with it.
Context ContextOf(const GameObject& object) {
  const Ref<GameObject> parent = object.parent();
  return Enter(parent ? ContextOf(*parent) : Context{.transform = {}, .clip = Ui::view()}, object);
}

// A subtree that is drawn in one piece.
struct Layer {
  int order;
  std::vector<int> place;  // The sibling indexes from the root down.
  GameObject* root;

  // Compares order first, then place, where a parent's shorter list sorts before its child's: {0,
  // 2}, {0, 2, 1}, {1}. The scene itself has order 0 and an empty place, so it lies under canvases
  // of order 0 and over those of order -1.
  auto operator<=>(const Layer&) const = default;
};

std::vector<int> PlaceOf(Ref<GameObject> object) {
  if (!object) return {};
  std::vector<int> place = PlaceOf(object->parent());
  place.push_back(object->siblingIndex());
  return place;
}

// From the bottom up.
std::vector<Layer> SortedLayers() {
  std::vector<Layer> layers{{0, {}, &Scene::Get().top()}};
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->overrideSorting) {
      layers.push_back({canvas->sortingOrder, PlaceOf(canvas->gameObject()), &canvas->object()});
    }
  }
  std::sort(layers.begin(), layers.end());
  return layers;
}

Graphic* AsLiveGraphic(Component& component) {
  return LiveRole(component) == UiRole::Graphic ? static_cast<Graphic*>(&component) : nullptr;
}

// A zero determinant: the transform squashes the plane to a line or a point and has no inverse.
bool IsFlat(const Affine& transform) {
  return transform.x.x * transform.y.y == transform.x.y * transform.y.x;
}

void ApplyPressedLook(Context& context, const GameObject& object) {
  const float depth = context.pressable->pressDepth();
  if (depth == 0) return;
  const float scale = glm::mix(1.0F, kPressedScale, depth);
  const float shade = glm::mix(1.0F, kPressedShade, depth);
  // Scaling acts about the local origin, so the shift puts the centre back and then adds the drop.
  // At depth 1 a centre of (50, 20) shrinks to (47.5, 19), and the shift of (2.5, -1) takes it to
  // (50, 18).
  const Vec2 shift = object.rect().center() * (1 - scale) - Vec2(0, kPressedDrop * depth);
  context.transform = context.transform * Affine::From(shift, 0, Vec2(scale));
  context.tint *= Color(shade, shade, shade, 1);
}

void DrawTree(DrawList& list, const GameObject& object, Context context) {
  if (context.tint.a <= 0 || context.clip.empty()) return;
  // Children are entered from the changed context, so they sink with the object. HitTree has no
  // such step, so the area that takes the press stays put.
  if (context.pressable) ApplyPressedLook(context, object);
  if (context.masks) list.PushClip(context.clip);
  for (const auto& component : object.components()) {
    if (Graphic* graphic = AsLiveGraphic(*component)) {
      Guarded([&] { graphic->Draw(list, context.transform, context.tint); });
    }
  }
  for (const auto& child : object.children()) {
    if (!child->activeSelf()) continue;
    const Context inner = Enter(context, *child);
    // SortedLayers lists a layer as a root of its own, so going on here would draw it twice.
    if (!inner.startsLayer) DrawTree(list, *child, inner);
  }
  if (context.masks) list.PopClip();
}

bool TakesPresses(const GameObject& object) {
  const auto blocks = [](const auto& component) {
    const Graphic* graphic = AsLiveGraphic(*component);
    return graphic && graphic->raycastTarget;
  };
  return std::ranges::any_of(object.components(), blocks) ||
         HasHandler<PointerHandler, DragTarget, DropTarget, WheelTarget>(object);
}

// Searches in the reverse of drawing order, last child first and the object after its children, so
// the first hit is the topmost. A child that sticks out of its parent's rectangle can still be
// hit, as only the clip limits it.
GameObject* HitTree(GameObject& object, const Context& context, Vec2 point) {
  // A flat transform has to end the search here, before its inverse is needed below.
  if (!context.takesPresses || !context.clip.Contains(point) || IsFlat(context.transform)) return nullptr;
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
    if (!(*child)->activeSelf() || (*child)->dying()) continue;
    const Context inner = Enter(context, **child);
    if (inner.startsLayer) continue;
    if (GameObject* hit = HitTree(**child, inner, point)) return hit;
  }
  const Rect rect = object.rect();
  const bool inside = !rect.empty() && rect.Contains(context.transform.Inverse() * point);
  return inside && TakesPresses(object) ? &object : nullptr;
}

// An object that is nothing but a graphic is gone from sight when that is faded out.
bool IsFadedGraphic(const GameObject& object) {
  const Ref<Graphic> graphic = object.GetComponent<Graphic>();
  // Children or the ability to take presses keep an object from counting as gone, whatever its
  // colour.
  return graphic && graphic->color.a <= 0 && object.childCount() == 0 && !TakesPresses(object);
}

}  // namespace

namespace Ui {

void BuildDrawList(DrawList& list) {
  list.Reset(view(), pixelsPerUnit());
  for (const Layer& layer : SortedLayers()) DrawTree(list, *layer.root, ContextOf(*layer.root));
}

Ref<GameObject> HitTest(Vec2 point) {
  const std::vector<Layer> layers = SortedLayers();
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    if (GameObject* hit = HitTree(*layer->root, ContextOf(*layer->root), point)) return hit;
  }
  return {};
}

Ref<GameObject> TapReceiver(Vec2 point) { return Handlers<PointerHandler>::Nearest(HitTest(point)).object(); }

std::optional<Rect> VisibleRect(Ref<GameObject> object) {
  if (!object || !object->activeInHierarchy() || IsFadedGraphic(*object)) return std::nullopt;
  const Context context = ContextOf(*object);
  if (context.tint.a <= 0 || context.clip.empty() || IsFlat(context.transform)) return std::nullopt;
  const Rect bounds = context.transform.Bounds(object->rect());
  const Rect shown = bounds.Intersection(context.clip);
  // An object with no size of its own is as visible as its middle.
  if (bounds.empty() ? !context.clip.Contains(bounds.center()) : shown.empty()) return std::nullopt;
  // For an object with no size this may be an empty rectangle, but it is still a value, so
  // IsVisible says true.
  return shown;
}

}  // namespace Ui
