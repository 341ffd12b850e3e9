// Feeds the RecyclingList on its object with copies of the template field `item`. Each cell gets the call
// "ScrollCellIndex" with its data element, or with its index (an int) when the list has no data.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/recycling_list.h"
#include "game/core/namespaces.h"

namespace Assets::Interface::util {

class LoopList : public CellSource {
 public:
  static constexpr std::string_view kCellMessage = "ScrollCellIndex";

  // A negative count keeps the present one.
  void Reload(int count, int toIndex);
  // From the first cell. The data stays for later reloads.
  template <class T>
  void Reload(const std::vector<T>& datas) {
    ReloadData(std::vector<std::any>(datas.begin(), datas.end()));
  }

  Ref<GameObject> GetObject(int index) override;
  void ReturnObject(Ref<GameObject> cell) override { Destroy(cell); }
  void ProvideData(Ref<GameObject> cell, int index) override;
  void DeclareFields(FieldList& fields) override;

 protected:
  void Started() override { list()->SetSource(this); }

 private:
  Ref<RecyclingList> list() const { return GetComponent<RecyclingList>(); }
  void ReloadData(std::vector<std::any> datas);

  Ref<GameObject> item;
  std::optional<std::vector<std::any>> _datas;
};

}  // namespace Assets::Interface::util
