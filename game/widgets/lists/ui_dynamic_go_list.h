// A list that makes one item for each element of some data, from a template or from an object pool.
//
// Template fields: item, item2 (for type 2), content (the items' parent; by default the list's own object),
// itemScale, poolObjectName, and listTweenType ('noTween', or 'frame' for one item a frame).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/namespaces.h"

namespace Assets::Interface::util {

class UIDynamicGoList : public Component {
 public:
  enum class ListTweenType { NoTween, Frame };
  using ItemAction = std::function<void(Ref<GameObject> item)>;
  using IndexAction = std::function<void(Ref<GameObject> item, int index)>;
  template <class T>
  using IdGetter = std::function<int64_t(const T&)>;

  // Each reload clears the list first, and stops a fill that is still under way.
  void Reload(int count, IndexAction fill, int type = 1);

  // `fill` takes the item and its element, and the index too if it wants it.
  template <class T, class Fill>
  void Reload(std::vector<T> elements, Fill fill, IdGetter<std::type_identity_t<T>> idOf = {}, int type = 1) {
    const int count = static_cast<int>(elements.size());
    // Frame by frame, an item shows only once it is filled.
    Load(count, type, _ListTweenType == ListTweenType::NoTween,
         [this, elements = std::move(elements), fill, idOf](Ref<GameObject> item, int index) {
           if constexpr (std::is_invocable_v<Fill, Ref<GameObject>, const T&, int>) {
             fill(item, elements[index], index);
           } else {
             fill(item, elements[index]);
           }
           if (idOf) _id2Obj[idOf(elements[index])] = item;
         });
  }

  // Type 0 is that of the last reload.
  void Add(const ItemAction& fill, int type = 0);
  template <class T, class Fill>
  requires std::is_invocable_v < Fill, Ref<GameObject>,
  const T& > void Add(const T& element, const Fill& fill) {
    AddItem(0, false, [&](Ref<GameObject> item, int /*index*/) { fill(item, element); });
  }
  void Add(int /*index*/, Ref<GameObject> /*item*/) {}
  // Under the content, but not yet in the list.
  Ref<GameObject> CreateObject(int type);

  void Clear();
  void Remove(int index);
  void RemoveById(int64_t id);

  const std::vector<Ref<GameObject>>& GetObjs() const { return pool; }
  // Fails outside the list.
  Ref<GameObject> GetObject(int index) const;
  bool IsEmpty() const { return pool.empty(); }

  // These skip an item, or an action, that is not there.
  void OperationAll(const IndexAction& action) const;
  void OperationIndex(int index, const ItemAction& action) const;
  void OperationById(int64_t id, const ItemAction& action) const;
  void OperationAllById(const std::function<void(Ref<GameObject> item, int64_t id)>& action) const;

  void DeclareFields(FieldList& fields) override;

  Ref<GameObject> content;

 protected:
  virtual void AfterReload() {}

  void Destroyed() override { Clear(); }

 private:
  void Load(int count, int type, bool activateFirst, IndexAction fill);
  void DoLoadSync(int count, bool activateFirst, const IndexAction& fill);
  Task<> DoLoadASync(int count, bool activateFirst, IndexAction fill);
  void AddItem(int type, bool activateFirst, const IndexAction& fill);
  void Discard(Ref<GameObject> item);

  Ref<GameObject> _item;
  Ref<GameObject> _item2;
  int _type = 1;
  float _itemScale = 1;
  std::string _poolObjectName;
  // NOLINTNEXTLINE(bugprone-reserved-identifier): the field keeps the name that the list is known by.
  ListTweenType _ListTweenType = ListTweenType::NoTween;
  std::vector<Ref<GameObject>> pool;
  std::map<int64_t, Ref<GameObject>> _id2Obj;
  Task<> _task;
};

}  // namespace Assets::Interface::util
