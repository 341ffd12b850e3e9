// A fixed list of objects that a template has placed, filled or shown by index. Unless the template names
// them in `objs`, they are the list's children.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/core/namespaces.h"

namespace Assets::Interface::util {

class UIGoList : public Component {
 public:
  using Fill = std::function<void(Ref<GameObject> child, int index)>;

  const std::vector<Ref<GameObject>>& Objs() const;
  int count() const { return static_cast<int>(Objs().size()); }
  // Fails outside the list.
  Ref<GameObject> At(int index) const;

  void RefreshObjs(Fill action);
  // Runs the action of the last RefreshObjs again.
  void Refresh() const;
  void RefreshObj(int index, const std::function<void(Ref<GameObject>)>& action) const { action(At(index)); }

  void Show() const { ShowCount(count()); }
  void Hide() const { ShowCount(0); }
  // Only that one; none for an index outside the list.
  void SetShow(int index) const;
  void ShowCount(int count) const;

  void DeclareFields(FieldList& fields) override;

 private:
  // Filled at first use, since a list under a hidden parent is used before it is created.
  mutable std::vector<Ref<GameObject>> objs;
  Fill _action;
};

}  // namespace Assets::Interface::util
