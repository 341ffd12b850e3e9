/*
 * Picks a font for a character by asking candidate faces in turn, loading them from the default
 * package through Load. The map that Load fills serves later calls, so a face is opened once per
 * package and run.
 */
#include "engine/text/fonts.h"

#include <array>
#include <map>

#include "engine/assets/asset_kinds.h"
#include "engine/assets/package.h"
#include "engine/base/run_local.h"
#include "engine/text/localization.h"

namespace {

constexpr std::string_view kMainFont = "font";
// The rating stars, in the weight that they keep in every language.
constexpr std::string_view kStarsFont = "font_stars";
constexpr std::string_view kFacePrefix = "font_";
constexpr std::array<std::string_view, 4> kFaces{"font_Chinese", "font_Chinese_tw", "font_Korean",
                                                 "font_Japanese"};

// Layouts and the glyph cache point to these, so none is let go.
struct LoadedFonts {
  // The keys hold views of the names, so a name passed to Load must outlive the run, as the
  // constants above do.
  std::map<std::pair<const Package*, std::string_view>, std::shared_ptr<const Font>> fonts;
};

const std::shared_ptr<const Font>& Load(std::string_view name) {
  Package& package = Packages::Default();
  // A font that the package lacks leaves a null entry, and is looked for again at the next call.
  auto& font = RunLocal<LoadedFonts>().fonts[{&package, name}];
  if (!font && package.Contains(name)) font = package.LoadSync<Font>(name).As<Font>();
  return font;
}

const Font* IfItHas(std::string_view name, char32_t character) {
  const Font* font = Load(name).get();
  return font && font->HasGlyph(character) ? font : nullptr;
}

}  // namespace

std::shared_ptr<const Font> Fonts::Current() { return Load(kMainFont); }

const Font* Fonts::For(char32_t character) {
  for (const std::string_view font : {kMainFont, kStarsFont}) {
    if (const Font* found = IfItHas(font, character)) return found;
  }
  // Chinese, Japanese and Korean share code points that each draws in its own way, so the
  // language's own face goes first. For "Korean" the first round asks only font_Korean, the second
  // the other three in table order.
  for (const bool own : {true, false}) {
    for (const std::string_view face : kFaces) {
      if ((face.substr(kFacePrefix.size()) == Localization::language()) != own) continue;
      if (const Font* font = IfItHas(face, character)) return font;
    }
  }
  return nullptr;
}

void RegisterTextAssetTypes() {
  AssetKinds::Register<Font>([](AssetData data) { return std::make_shared<Font>(std::move(data.bytes)); });
}
