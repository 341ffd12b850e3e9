// The fixture of tests that pack some content and load it. Link tools_pack.
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/asset_kinds.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/world.h"
#include "tests/support/content_fixture.h"
#include "tests/support/log_test.h"

// A component with a field of each sort that names something else.
struct Probe : Component {
  AssetPtr<Sprite> sprite;
  Ref<GameObject> other;
  std::string term;

  void DeclareFields(FieldList& fields) override {
    fields.Add("sprite", sprite);
    fields.Add("other", other);
    fields.Add("term", term);
  }
};

inline std::string SolidSvg(int width, int height, std::string_view fill, std::string_view attributes = "") {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" {3}><rect width="{0}" height="{1}" fill="{2}"/></svg>)",
      width, height, fill, attributes);
}

// Matches a text that holds all of `parts`.
template <class... Parts>
auto Mentions(const Parts&... parts) {
  return testing::AllOf(testing::HasSubstr(parts)...);
}

class PackingTest : public LogTest {
 protected:
  PackingTest() {
    RegisterAssetTypes();
    ComponentRegistry::Register<Probe>("Probe");
  }

  bool Open(const PackageParameters& parameters) { return package.Initialize(parameters).await_resume(); }
  void PackAndOpen() {
    EXPECT_THAT(content.Pack(), testing::IsEmpty());
    EXPECT_TRUE(Open(content.parameters()));
  }

  template <class T>
  AssetPtr<T> Load(std::string_view name) {
    return package.LoadSync<T>(name).template As<T>();
  }
  std::string TextOf(std::string_view name) {
    const auto asset = Load<TextAsset>(name);
    return asset ? asset->text() : "missing";
  }

  // The one file of the packed package whose name holds `part`.
  std::string PackedFile(std::string_view part) const {
    for (const auto& entry : std::filesystem::directory_iterator(content.packageFolder())) {
      if (entry.path().filename().string().find(part) != std::string::npos) return entry.path();
    }
    Fail("no packed file is named like {}", part);
  }

  ContentFixture content;
  World world;
  Package& package = Packages::Create("GameAsset");
};
