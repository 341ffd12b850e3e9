/*
 * Checks that ItemBase rows number their loaders in order of creation, and that a row's red dots
 * are unregistered when it is destroyed, not when it is hidden. Trace holds loader names and
 * unregistrations in one sequence.
 */
#include "game/widgets/item_base.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;

// Registers two red dots of its own at creation.
struct Row : Assets::Interface::item::ItemBase {
  void ScriptGenerator() override {
    Trace::Add(_assetLoader->name());
    for (const char* dot : {"a", "b"}) RegisterOneHotPoint(GameObject::Create(object().name() + dot), 0, 0);
  }
};

void Unregistered(Ref<GameObject> dot) { Trace::Add("unregistered " + dot->name()); }

using RowTest = WorldTest;

TEST_F(RowTest, RowsNumberTheirLoadersAndGiveTheirDotsBackOnlyWhenDestroyed) {
  GameEvent::AddEventListener(HotPointEvents::kUnRegister, &Unregistered);
  const auto first = GameObject::Create("first")->AddComponent<Row>();
  const auto second = GameObject::Create("second")->AddComponent<Row>();
  // Hidden before the first row is destroyed, so a dot given back too early would show up in the
  // first trace.
  second->object().SetActive(false);
  Destroy(first->gameObject());
  world.Step();
  GameObject::Create("third")->AddComponent<Row>();
  EXPECT_THAT(Trace::Take(), ElementsAre("1:ItemBase", "2:ItemBase", "unregistered firsta",
                                         "unregistered firstb", "3:ItemBase"));
  Destroy(second->gameObject());
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("unregistered seconda", "unregistered secondb"));
}

}  // namespace
