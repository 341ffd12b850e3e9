// A run with the engine's components, in which a test builds its objects from JSON and logs nothing.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/draw_list.h"
#include "engine/scene/template.h"
#include "engine/ui/engine.h"
#include "tests/support/test_pointer.h"
#include "tests/support/world_test.h"

MATCHER_P4(Spans, left, bottom, right, top, "") {
  *result_listener << arg.min.x << " " << arg.min.y << " " << arg.max.x << " " << arg.max.y;
  const glm::vec4 error = glm::abs(glm::vec4(arg.min, arg.max) - glm::vec4(left, bottom, right, top));
  return std::max({error[0], error[1], error[2], error[3]}) < 0.05F;
}

class UiTest : public WorldTest {
 protected:
  UiTest() { RegisterEngine(); }

  // Puts the tree into the scene as `root`, and lets a frame pass.
  void Build(std::string_view json) {
    root = Instantiate(Template::Parse("root", json, {})->root());
    world.Step();
  }
  template <class T>
  Ref<T> At(std::string_view path) {
    return root->Child(path)->GetComponent<T>();
  }
  Rect BoundsOf(std::string_view path) { return root->Child(path)->worldBounds(); }

  static DrawList Picture() {
    DrawList list;
    Ui::BuildDrawList(list);
    return list;
  }

  TestPointer mouse{world};
  Ref<GameObject> root;
};
