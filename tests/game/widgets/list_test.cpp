/*
 * Tests lists that make their items from templates, and the search for the cell under a drop. The
 * fixture registers the component types and puts templates written as JSON into the default
 * packages, where lists look them up by name. Items and cells report what they receive to Trace,
 * so the expected sequences show the order of calls as well as the values.
 */
#include "client/util/format.h"
#include "engine/assets/package.h"
#include "engine/ui/engine.h"
#include "game/widgets/drop_index.h"
#include "game/widgets/lists/loop_list.h"
#include "game/widgets/lists/ui_dynamic_go_list.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;

struct Cell : Component {
  void Receive(std::string_view operation, const std::any& argument) override {
    // The pointer form of any_cast gives null for another type, so a text argument goes on to the
    // second cast, which throws if it is not a string either.
    const int* index = std::any_cast<int>(&argument);
    if (operation == "ScrollCellIndex")
      Trace::Add(index ? ToText(*index) : std::any_cast<std::string>(argument));
  }
};

class ListTest : public WorldTest {
 protected:
  ListTest() {
    RegisterEngine();
    // The descriptions name components by type, so the types are registered before the first
    // template is put.
    ComponentRegistry::RegisterAll<Cell, LoopList, UIDynamicGoList, UIGoList>();
    Put("one", R"({"size": [100, 100], "components": {"Cell": {}}})");
    // Starts inactive, so that a trace shows whether the list had switched the item on by the time
    // of the callback.
    Put("two", R"({"active": false})");
  }

  static Ref<GameObject> Put(const std::string& name, const std::string& description) {
    // The resolver is bound to the default packages, so a description can refer to templates put
    // there earlier.
    const auto made =
        Template::Parse(name, description, std::bind_front(&Package::Resolve, &Packages::Default()));
    Packages::Default().Put(name, made);
    return made->root();
  }

  static Ref<UIDynamicGoList> Dynamic(const std::string& fields) {
    return Instantiate(Put("list", R"({"components": {"UIDynamicGoList": {)" + fields + "}}}"))
        ->GetComponent<UIDynamicGoList>();
  }

  static void Note(Ref<GameObject> item, int value) {
    Trace::Add(Format("{0} {1} {2}", item->name(), value, item->activeSelf()));
  }
};

TEST_F(ListTest, AReloadReplacesTheItemsAndRemembersTheirType) {
  const auto list = Dynamic(R"("item": {"template": "one"}, "item2": {"template": "two"})");
  list->Reload(1, Note, 2);
  // Add names no type and has to use type 2 from the reload before it.
  list->Add([](Ref<GameObject> item) { Note(item, 9); });
  // The last function gives each value its id, here 70 and 80. Removing 70 leaves the item of 8,
  // which OperationAll then reports under index 0.
  list->Reload(std::vector{7, 8}, Note, [](int value) { return value * 10; });
  list->RemoveById(70);
  list->OperationAll(Note);
  EXPECT_THAT(Trace::Take(), ElementsAre("two(Clone) 0 True", "two(Clone) 9 True", "one(Clone) 7 True",
                                         "one(Clone) 8 True", "one(Clone) 0 True"));
  world.Step();
  EXPECT_EQ(list->object().childCount(), 1);
  EXPECT_THAT([&] { list->GetObject(1); }, FailsNaming("no item 1"));
}

TEST_F(ListTest, AFrameByFrameFillStopsAtAClear) {
  const auto list = Dynamic(R"("item": {"template": "two"}, "listTweenType": "frame")");
  list->Reload(std::vector{5, 6, 7}, Note);
  // After one step two items exist. The clear comes before the third, so 7 must not appear
  // although more frames follow. False in the trace shows that the callback runs before the item
  // is switched on.
  world.Step();
  EXPECT_TRUE(list->GetObject(1)->activeSelf());
  list->Clear();
  world.Run(0.1);
  EXPECT_THAT(Trace::Take(), ElementsAre("two(Clone) 5 False", "two(Clone) 6 False"));
}

TEST_F(ListTest, PooledItemsOutliveTheirList) {
  const auto list = Dynamic(R"("poolObjectName": "one")");
  list->Reload(1, {});
  const auto item = list->GetObject(0);
  Destroy(list->gameObject());
  world.Step();
  // Dynamic has put its description under the name "list", so this makes a second list with the
  // same pool.
  const auto next = Instantiate(Packages::Default().LoadSync<GameObject>("list").As<GameObject>())
                        ->GetComponent<UIDynamicGoList>();
  next->Reload(1, {});
  EXPECT_EQ(next->GetObject(0), item);
  EXPECT_TRUE(item->activeInHierarchy());
}

TEST_F(ListTest, CellsInViewGetTheirIndexOrTheirData) {
  const auto list =
      Instantiate(Put("list", R"({"size": [150, 100], "children": [{"name": "Content"}], "components": {
      "RecyclingList": {"content": "Content", "direction": "horizontal"}, "LoopList": {"item": {"template": "one"}}}})"))
          ->GetComponent<LoopList>();
  // The view is 150 wide and a cell 100. Starting at cell 3 it spans 300 to 450, which touches
  // cells 3 and 4 only.
  list->Reload(9, 3);
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("3", "4"));
  // Given data instead of a count, the cells receive the elements and not their indices.
  list->Reload(std::vector<std::string>{"a", "b", "c"});
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("a", "b"));
}

TEST_F(ListTest, ADropFindsTheCellWithinReach) {
  const auto board = Instantiate(Put("board", R"({"position": [0, 55], "components": {"UIGoList": {}},
      "children": [{"name": "a"}, {"name": "b", "position": [132, 0]}]})"))
                         ->GetComponent<UIGoList>();
  // The cells lie at (0, 55) and (132, 55). A point 59 across and 74 up still finds its cell,
  // while 60 across or 75 down finds none.
  const std::vector<std::pair<Vec2, int>> cases{
      {{59, 129}, 0}, {{60, 55}, -1}, {{73, 55}, 1}, {{132, -20}, -1}};
  for (const auto& [point, cell] : cases)
    EXPECT_EQ(GameHelper::GetPlantDropIndex(point, board), cell) << point.x;
}

}  // namespace
