/*
 * Deep-copies an object tree and then hangs the copy in the scene. One walk builds the objects and
 * components while noting which copy stands for which original; a second pass fills the component
 * fields and uses those notes to turn references inward. The copy joins the scene last, so its
 * components have their fields before they can go live.
 */
#include <map>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace {

// Copies a tree in two passes, since a field may refer to an object that the walk has yet to reach.
class Copier {
 public:
  std::unique_ptr<GameObject> Copy(GameObject& original) {
    std::unique_ptr<GameObject> copy = CopyObjects(original);
    for (const auto& [from, to] : _components) CopyFields(*from, *to);
    return copy;
  }

 private:
  std::unique_ptr<GameObject> CopyObjects(GameObject& original) {
    auto copy = std::make_unique<GameObject>(original.name(), original.placement());
    copy->SetActive(original.activeSelf());
    copy->SetLayer(original.layer());
    _copies[&original] = copy.get();
    for (const auto& component : original.components()) {
      _components.emplace_back(component.get(), copy->AddComponent(component->componentType()).get());
    }
    for (const auto& child : original.children()) {
      // A dying child is left out, so a reference to it still points at the original.
      if (!child->dying()) copy->Adopt(CopyObjects(*child));
    }
    return copy;
  }

  // Both components are of one type, so their lists are expected to match slot for slot; std::get
  // throws if the kinds at an index differ.
  void CopyFields(Component& from, Component& to) {
    _from.Clear();
    _to.Clear();
    from.DeclareFields(_from);
    to.DeclareFields(_to);
    for (size_t i = 0; i < _to.fields().size(); ++i) {
      std::visit(
          [&]<class Slot>(const Slot& target) { Assign(target, std::get<Slot>(_from.fields()[i].slot)); },
          _to.fields()[i].slot);
    }
  }

  template <class T>
  void Assign(T* target, const T* source) const {
    *target = *source;
  }
  template <class Slot>
  void Assign(const Slot& target, const Slot& source) const requires(!std::is_pointer_v<Slot>) {
    target.set(target.field, source.get(source.field));
  }
  // These plain overloads win over the template above, which would copy the reference unchanged.
  void Assign(Ref<GameObject>* target, Ref<GameObject>* source) const { *target = Redirected(*source); }
  void Assign(std::vector<Ref<GameObject>>* target, std::vector<Ref<GameObject>>* source) const {
    target->clear();
    for (const Ref<GameObject>& object : *source) target->push_back(Redirected(object));
  }

  // An empty reference, or one to an object outside the copied tree, is returned as it came.
  Ref<GameObject> Redirected(Ref<GameObject> object) const {
    const auto copy = _copies.find(object.get());
    return copy == _copies.end() ? object : copy->second;
  }

  std::map<const GameObject*, GameObject*> _copies;
  std::vector<std::pair<Component*, Component*>> _components;
  FieldList _from;
  FieldList _to;
};

}  // namespace

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<GameObject> parent) {
  if (!original) Fail("cannot copy an object that is missing");
  std::unique_ptr<GameObject> copy = Copier().Copy(*original);
  copy->SetName(original->name() + "(Clone)");
  return &Scene::Get().OrTop(parent).Adopt(std::move(copy));
}
