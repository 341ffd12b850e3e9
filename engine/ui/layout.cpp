#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/run_local.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace {

constexpr float kSlack = 0.01F;

// A length that is right but for a rounding error is left alone, or layouts would never settle.
void SetLength(GameObject& object, int axis, float length) {
  const float change = length - object.size()[axis];
  if (std::abs(change) < kSlack) return;
  Placement placement = object.placement();
  placement.sizeDelta[axis] += change;
  object.SetPlacement(placement);
}

}  // namespace

// Sizes flow both up and down the tree, so the layouts are applied in turn until none changes anything.
class LayoutSystem {
 public:
  using Layouts = std::vector<Ref<LayoutController>>;

  LayoutSystem() {
    World::AddSystem(World::Phase::Layout, [this](float) {
      std::erase_if(_live, Forget);
      Settle(_live);
    });
  }

  void Watch(LayoutController& layout) {
    layout._appliedRevision = 0;
    if (!std::exchange(layout._watched, true)) _live.emplace_back(&layout);
  }

  static void Settle(const Layouts& layouts) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
      if (!ApplyStale(layouts)) return;
    }
    for (const Ref<LayoutController>& layout : layouts) {
      if (CatchUp(*layout))
        Log::Warning(fmt::format("the layout of {} does not settle", layout->object().path()));
    }
  }

 private:
  static constexpr int kMostPasses = 24;

  static bool Forget(const Ref<LayoutController>& layout) {
    if (layout) layout->_watched = layout->live();
    return !layout || !layout->_watched;
  }

  // Whether anything had changed.
  static bool CatchUp(LayoutController& layout) {
    const uint64_t revision = layout.object().revision();
    return std::exchange(layout._appliedRevision, revision) != revision;
  }

  static bool ApplyStale(const Layouts& layouts) {
    bool applied = false;
    for (const Ref<LayoutController>& layout : layouts) {
      if (!CatchUp(*layout)) continue;
      layout->Apply();
      applied = true;
    }
    return applied;
  }

  Layouts _live;
};

void LayoutController::RebuildNow(Ref<GameObject> object) {
  LayoutSystem::Layouts layouts = object->GetComponentsInChildren<LayoutController>();
  std::erase_if(layouts, [](const Ref<LayoutController>& layout) { return !layout->enabled(); });
  for (const Ref<LayoutController>& layout : layouts) layout->_appliedRevision = 0;
  LayoutSystem::Settle(layouts);
}

void LayoutController::Enabled() { RunLocal<LayoutSystem>().Watch(*this); }

Vec2 LayoutGroup::PreferredSize() const {
  return Measure(CollectItems()) + Vec2(_padding[0] + _padding[2], _padding[1] + _padding[3]);
}

Rect LayoutGroup::inner() const {
  const Rect outer = object().rect();
  return {outer.min + Vec2(_padding[0], _padding[3]), outer.max - Vec2(_padding[2], _padding[1])};
}

Vec2 LayoutGroup::SizeOf(const GameObject& item) const {
  return _useScale ? item.size() * glm::abs(item.localScale()) : item.size();
}

void LayoutGroup::Place(GameObject& item, const Rect& slot, Vec2 alignment) const {
  const Vec2 size = SizeOf(item);
  item.SetLocalPosition(slot.min + (slot.size() - size) * alignment + size * item.pivot());
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
  Items items;
  for (const auto& child : object().children()) {
    if (child->activeSelf() && !child->dying() && !child->GetComponent<LayoutIgnore>())
      items.push_back(child.get());
  }
  return items;
}

void LayoutGroup::Apply() {
  const Items items = CollectItems();
  const Vec2 size = Measure(items);
  const Vec2 corner = inner().min + (inner().size() - size) * _alignment;
  Arrange(items, {corner, corner + size});
}

void LayoutGroup::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("padding", _padding);
  fields.Add("alignment", _alignment);
  fields.Add("useScale", _useScale);
}

Vec2 LineLayout::Measure(const Items& items) const {
  const int across = 1 - _axis;
  Vec2 total{0};
  for (const GameObject* item : items) {
    const Vec2 size = SizeOf(*item);
    total[_axis] += size[_axis] + (item == items.front() ? 0 : _spacing);
    total[across] = std::max(total[across], size[across]);
  }
  if (_stretch) total[across] = inner().size()[across];
  return total;
}

void LineLayout::Arrange(const Items& items, const Rect& block) {
  const bool row = _axis == 0;
  float used = 0;
  for (GameObject* item : items) {
    if (_stretch) SetLength(*item, 1 - _axis, block.size()[1 - _axis]);
    const float length = SizeOf(*item)[_axis];
    Rect slot = block;
    slot.min[_axis] = row ? block.min.x + used : block.max.y - used - length;
    slot.max[_axis] = slot.min[_axis] + length;
    Place(*item, slot, alignment());
    used += length + _spacing;
  }
}

void LineLayout::DeclareFields(FieldList& fields) {
  LayoutGroup::DeclareFields(fields);
  fields.Add("spacing", _spacing);
  fields.Add("stretch", _stretch);
}

int GridLayout::ColumnsFor(int count) const {
  if (_columns > 0) return _columns;
  const auto fitting = static_cast<int>((inner().width() + _spacing.x + kSlack) / (_cellSize.x + _spacing.x));
  return std::max(std::min(fitting, count), 1);
}

Vec2 GridLayout::Measure(const Items& items) const {
  if (items.empty()) return Vec2(0);
  const auto count = static_cast<int>(items.size());
  const int columns = ColumnsFor(count);
  const int rows = (count + columns - 1) / columns;
  return Vec2(columns, rows) * (_cellSize + _spacing) - _spacing;
}

void GridLayout::Arrange(const Items& items, const Rect& block) {
  const auto count = static_cast<int>(items.size());
  const int columns = ColumnsFor(count);
  const Vec2 firstCorner{block.min.x, block.max.y - _cellSize.y};
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const Vec2 corner = firstCorner + Vec2(i % columns, -row) * (_cellSize + _spacing);
    Place(*items[i], {corner, corner + _cellSize}, Vec2(0.5F));
  }
}

void GridLayout::DeclareFields(FieldList& fields) {
  LayoutGroup::DeclareFields(fields);
  fields.Add("cellSize", _cellSize);
  fields.Add("spacing", _spacing);
  fields.Add("columns", _columns);
}

Vec2 SizeFitter::PreferredSize() const {
  if (const Ref<LayoutGroup> group = GetComponent<LayoutGroup>()) return group->PreferredSize();
  if (const Ref<Text> text = GetComponent<Text>())
    return text->PreferredSize(_horizontal ? _maxWidth : object().size().x);
  return object().size();
}

void SizeFitter::Apply() {
  const Vec2 wanted = glm::max(PreferredSize(), _minSize);
  if (_horizontal) SetLength(object(), 0, wanted.x);
  if (_vertical) SetLength(object(), 1, wanted.y);
}

void SizeFitter::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("horizontal", _horizontal);
  fields.Add("vertical", _vertical);
  fields.Add("minSize", _minSize);
  fields.Add("maxWidth", _maxWidth);
}

// Anchored to the whole parent, the object changes whenever the parent's size does, and so is applied again.
void AspectCover::Apply() {
  const Ref<GameObject> parent = object().parent();
  if (!parent) return;
  const float height = std::max(parent->size().y, parent->size().x / _aspectRatio);
  Placement placement = object().placement();
  placement.anchorMin = Vec2(0);
  placement.anchorMax = Vec2(1);
  placement.sizeDelta = Vec2(height * _aspectRatio, height) - parent->size();
  object().SetPlacement(placement);
}

void AspectCover::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("aspectRatio", _aspectRatio);
}
