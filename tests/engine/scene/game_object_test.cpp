/*
 * Checks how scene objects live, move, copy and load by comparing what components report with an
 * expected sequence. Probe components write their life cycle steps to a shared trace, and taking
 * the trace empties it, so each check sees only the steps since the last one. Work put off to the
 * end of a frame, such as destruction, shows only after the world has stepped.
 */
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "tests/support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Probe : public Component {
 public:
  // Declared fields can be set from a template by name and are carried over to copies. The
  // callback is left out, so a copy starts without one.
  void DeclareFields(FieldList& fields) override {
    Component::DeclareFields(fields);
    fields.Add("target", target);
    fields.Add("tint", tint);
  }
  void Update(float /*deltaTime*/) override {
    // Noted before the callback runs, so an update that fails still leaves its mark.
    Note("update");
    if (onUpdate) onUpdate();
  }

  Ref<GameObject> target;
  Color tint = kWhite;
  Action onUpdate;

 protected:
  void Created() override { Note("created"); }
  void Enabled() override { Note("enabled"); }
  void Started() override { Note("started"); }
  void Disabled() override { Note("disabled"); }
  void Destroyed() override { Note("destroyed"); }

 private:
  void Note(const std::string& step) const { Trace::Add(object().name() + " " + step); }
};

class GameObjectTest : public WorldTest {
 protected:
  static std::shared_ptr<const Template> Parse(std::string_view description) {
    // Parsing looks components up by name, so the probe must be registered first.
    ComponentRegistry::RegisterAll<Probe>();
    // No test has assets to offer, so a description that asks for one fails with its name.
    return Template::Parse("root", description,
                           [](auto, auto name) -> ResourcePtr { Fail("no asset {}", name); });
  }
};

TEST_F(GameObjectTest, LifeCycleBeginsAtTheFirstActivationAndEndsWithTheFrame) {
  const auto parent = GameObject::Create("parent");
  parent->SetActive(false);
  parent->AddComponent<Probe>();
  const auto child = GameObject::Create("child", parent)->AddComponent<Probe>();
  world.Step();
  EXPECT_THAT(Trace::Take(), IsEmpty());

  parent->SetActive(true);
  // Components added under an inactive parent wait for this moment, and the child's steps come
  // before the parent's.
  EXPECT_THAT(Trace::Take(),
              ElementsAre("child created", "child enabled", "parent created", "parent enabled"));
  world.Step();
  EXPECT_THAT(Trace::Take(), ElementsAre("child started", "parent started", "child update", "parent update"));

  child->SetEnabled(false);
  Destroy(parent);
  // A second request changes nothing: the trace below holds one "parent destroyed".
  Destroy(parent);
  EXPECT_TRUE(child);
  world.Step();
  // The doomed parent still gets its last update. The child, already disabled, gets neither an
  // update nor a second "disabled".
  EXPECT_THAT(Trace::Take(), ElementsAre("child disabled", "parent update", "parent disabled",
                                         "parent destroyed", "child destroyed"));
  GameObject::Create("takes the slot")->AddComponent<Probe>();
  // A new object must not bring an old reference back to life.
  EXPECT_FALSE(child);
  EXPECT_THAT([&] { child->enabled(); }, FailsNaming("Probe"));
}

TEST_F(GameObjectTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
  GameObject::Create("first")->AddComponent<Probe>()->onUpdate = [] { Fail("broken"); };
  GameObject::Create("second")->AddComponent<Probe>();
  world.Step();
  EXPECT_EQ(Trace::Take().back(), "second update");
  EXPECT_THAT(Logged(), ElementsAre("broken"));
}

TEST_F(GameObjectTest, RectanglesFollowTheirParentAndReparentingKeepsTheWorldPose) {
  const auto parent = GameObject::Create("parent");
  parent->SetPlacement(
      {.pivot = {0, 0}, .anchoredPosition = {10, 20}, .sizeDelta = {200, 100}, .scale = {2, 2}});
  const auto band = GameObject::Create("band", parent);
  band->SetPlacement(
      {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .anchoredPosition = {0, -10}, .sizeDelta = {-20, 20}});
  parent->SetSize({400, 100});
  // The anchors span the parent's width at its top edge: 400 - 20 = 380 wide, and 0 + 20 = 20
  // high.
  EXPECT_EQ(band->size(), Vec2(380, 20));
  // The middle of the top edge is (200, 100), and the offset makes it (200, 90). Doubled by the
  // parent's scale and moved by (10, 20), that is (410, 200).
  EXPECT_EQ(band->worldPosition(), Vec2(410, 200));

  band->SetParent(nullptr);
  EXPECT_EQ(band->localPosition(), Vec2(410, 200));
  EXPECT_EQ(band->localScale(), Vec2(2, 2));
  EXPECT_THAT([&] { parent->SetParent(GameObject::Create("inner", parent)); }, FailsNaming("under itself"));
}

TEST_F(GameObjectTest, ACopyTakesTheFieldsAndPointsIntoItself) {
  const auto original = Parse(R"({"components": {"Probe": {"target": "a/b", "tint": "#ff000000"}},
                                 "children": [{"name": "a", "children": [{"name": "b", "active": false}]}]})");
  EXPECT_THAT(Trace::Take(), IsEmpty()) << "a template is never live";

  const auto first = Instantiate(original->root());
  const auto probe = first->GetComponent<Probe>();
  EXPECT_EQ(first->name(), "root(Clone)");
  EXPECT_EQ(probe->target, first->Find("a/b"));
  EXPECT_FALSE(probe->target->activeSelf());

  // A target outside the copied tree has no counterpart in the copy, so both must share it.
  probe->target = GameObject::Create("outside");
  probe->onUpdate = [] {};
  const auto second = Instantiate(first)->GetComponent<Probe>();
  EXPECT_EQ(second->tint, Color(1, 0, 0, 0));
  EXPECT_EQ(second->target, probe->target);
  EXPECT_FALSE(second->onUpdate);
}

TEST_F(GameObjectTest, AMistakeInATemplateIsNamed) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"children": [{"name": "a", "postion": [1, 2]}]})", "root/a: unknown key postion"},
      {R"({"components": {"Prob": {}}})", "unknown component Prob"},
      {R"({"components": {"Probe": {"hue": 1}}})", "Probe has no field hue"},
      {R"({"components": {"Probe": {"tint": "#12"}}})", "is no colour"},
      {R"({"components": {"Probe": {"target": "x"}}})", "has no child x"},
      {R"({"components": {"Probe": {"target": {"template": "y"}}}})", "no asset y"},
  };
  // The whole description is parsed anew for each case, and the error must name the culprit, with
  // its path where the key belongs to a child.
  for (const auto& entry : cases) EXPECT_THAT([&] { Parse(entry.first); }, FailsNaming(entry.second));
}

TEST_F(GameObjectTest, LoadingASceneSparesOnlyWhatIsKept) {
  const auto dropped = GameObject::Create("dropped");
  GameObject::Create("kept")->KeepAcrossScenes();
  Scene::Get().Load(Parse(R"({"children": [{"name": "Canvas"}]})")->root());
  // What the load drops is gone only once the frame has ended.
  world.Step();
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(GameObject::FindActive("kept"));
  EXPECT_TRUE(GameObject::FindActive("Canvas"));
}

}  // namespace
