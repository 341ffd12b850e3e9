/*
 * Builds items from a template or a pool and keeps them in `pool` in display order. A reload goes
 * through Load, which clears the list and then adds items either all at once or one a frame in
 * _task; both ways end in AddItem. A Reload that is given idOf also enters its items in _id2Obj,
 * through which the ById methods reach them.
 */
#include "game/widgets/lists/ui_dynamic_go_list.h"

#include <array>

#include "client/pool/game_object_helper.h"

namespace Assets::Interface::util {
namespace {

constexpr int kSecondType = 2;
constexpr std::array<std::string_view, 2> kTweenTypeNames{"noTween", "frame"};

}  // namespace

// Only type 2 takes the second template; any other takes the first. A pool name overrides both.
Ref<GameObject> UIDynamicGoList::CreateObject(int type) {
  const bool second = (type == 0 ? _type : type) == kSecondType;
  const Ref<GameObject> item = _poolObjectName.empty() ? Instantiate(second ? _item2 : _item)
                                                       : GameObjectHelper::Instance().Get(_poolObjectName);
  item->SetParent(content ? content : gameObject(), false);
  // Set afresh, since a pooled item may still carry the placement of its last use.
  item->SetLocalPosition({0, 0});
  item->SetLocalScale(_itemScale);
  return item;
}

void UIDynamicGoList::Reload(int count, IndexAction fill, int type) {
  Load(count, type, true, std::move(fill));
}

void UIDynamicGoList::Load(int count, int type, bool activateFirst, IndexAction fill) {
  // Stored before any item is made: the loaders pass type 0, which CreateObject resolves to this.
  _type = type;
  Clear();
  if (_ListTweenType == ListTweenType::Frame) {
    _task = DoLoadASync(count, activateFirst, std::move(fill));
  } else {
    DoLoadSync(count, activateFirst, fill);
  }
  // When filling frame by frame, this runs before the later items exist.
  AfterReload();
}

void UIDynamicGoList::DoLoadSync(int count, bool activateFirst, const IndexAction& fill) {
  for (int i = 0; i < count; ++i) AddItem(0, activateFirst, fill);
}

// Takes the fill by value: the coroutine outlives Load, and the fill owns the elements it reads.
Task<> UIDynamicGoList::DoLoadASync(int count, bool activateFirst, IndexAction fill) {
  for (int i = 0; i < count; ++i) {
    // Passes i and not the item's place in the list. If an item is added by hand after the first
    // frame, it takes place 1, and element 1 lands at place 2 but must still be filled as element
    // 1.
    AddItem(0, activateFirst, [&](Ref<GameObject> item, int /*place*/) {
      if (fill) fill(item, i);
    });
    co_await NextFrame();
  }
}

// The item is listed before it is filled, so that the next Clear finds it even if the fill fails.
void UIDynamicGoList::AddItem(int type, bool activateFirst, const IndexAction& fill) {
  // Holds its own handle, because a fill that adds items can make the vector move its elements.
  const Ref<GameObject> item = pool.emplace_back(CreateObject(type));
  if (activateFirst) item->SetActive(true);
  if (fill) fill(item, static_cast<int>(pool.size()) - 1);
  if (!activateFirst) item->SetActive(true);
}

// The item is already active when `fill` runs, whereas the Add that takes an element activates it
// afterwards.
void UIDynamicGoList::Add(const ItemAction& fill, int type) {
  AddItem(type, true, {});
  if (fill) fill(pool.back());
}

void UIDynamicGoList::Clear() {
  // Comes first, so that a fill still under way cannot add items to the emptied list.
  _task.Cancel();
  _id2Obj.clear();
  // The member is emptied before the loop, so code that runs while an item goes away finds no
  // half-cleared list.
  for (const Ref<GameObject>& item : std::exchange(pool, {})) {
    if (item && !_poolObjectName.empty()) {
      GameObjectHelper::Instance().Push(item);
    } else {
      Destroy(item);
    }
  }
}

void UIDynamicGoList::Remove(int index) { Discard(GetObject(index)); }

void UIDynamicGoList::RemoveById(int64_t id) {
  OperationById(id, [this](Ref<GameObject> item) { Discard(item); });
}

// Takes the handle by value, since the erasures below remove the entries it was read from. Later
// items move down one index.
void UIDynamicGoList::Discard(Ref<GameObject> item) {
  if (!item) return;
  Destroy(item);
  std::erase(pool, item);
  std::erase_if(_id2Obj, [&](const auto& entry) { return entry.second == item; });
}

Ref<GameObject> UIDynamicGoList::GetObject(int index) const {
  if (index < 0 || index >= std::ssize(pool)) Fail("the list {} has no item {}", object().path(), index);
  return pool[index];
}

// The action must not remove items: if it drops item 0 of three, the former item 1 moves to index
// 0 and is skipped.
void UIDynamicGoList::OperationAll(const IndexAction& action) const {
  for (int i = 0; action && i < std::ssize(pool); ++i) action(pool[i], i);
}

void UIDynamicGoList::OperationIndex(int index, const ItemAction& action) const {
  if (action && index < std::ssize(pool)) action(GetObject(index));
}

// Knows only items entered by a Reload with idOf. If two elements share an id, the later one's
// item is found.
void UIDynamicGoList::OperationById(int64_t id, const ItemAction& action) const {
  const auto entry = _id2Obj.find(id);
  if (action && entry != _id2Obj.end()) action(entry->second);
}

// An item that an earlier call of the action removed is still passed on.
void UIDynamicGoList::OperationAllById(const std::function<void(Ref<GameObject>, int64_t)>& action) const {
  if (!action) return;
  // A copy, since the action may remove its item.
  const auto items = _id2Obj;
  for (const auto& [id, item] : items) action(item, id);
}

void UIDynamicGoList::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("item", _item);
  fields.Add("item2", _item2);
  fields.Add("content", content);
  fields.Add("itemScale", _itemScale);
  fields.Add("poolObjectName", _poolObjectName);
  fields.Add("listTweenType", _ListTweenType, kTweenTypeNames);
}

}  // namespace Assets::Interface::util
