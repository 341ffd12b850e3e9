/*
 * Does its whole work in the constructor: it goes through the templates in the index, looks up
 * their terms and builds each one with Resolve as the source of resources. Resolve notes on the
 * way which assets a template names, in `_directNeeds`. NeedsOf follows those notes to indirect
 * needs, both for the search for circles here and for callers later.
 */
#include "tools/pack/template_check.h"

#include <nlohmann/json.hpp>

#include "engine/assets/codec.h"

namespace Pack {

using nlohmann::json;

TemplateCheck::TemplateCheck(const AssetIndex& assets, const Translations& translations, Package& package,
                             Build& build)
    : _assets(assets), _translations(translations), _package(package), _build(build) {
  for (const auto& entry : assets) {
    const BuiltAsset& asset = entry.second;
    if (asset.kind == Template::kKind) build.Try(asset.source, [&] { Check(asset); });
  }
  for (const auto& [name, needs] : _directNeeds) {
    // Waits until the needs of all templates are known. If a needs b and b needs a, both are
    // reported; a third template that needs a is not, as it never gets back to itself.
    if (NeedsOf(name).contains(name)) build.Report(assets.at(name).source, name + " refers to itself");
  }
}

std::set<std::string> TemplateCheck::NeedsOf(const std::string& name) const {
  std::set<std::string> found;
  CollectNeeds(name, found);
  return found;
}

void TemplateCheck::Check(const BuiltAsset& asset) {
  const json description = json::parse(Decompress(asset.compressed));
  // Comes before the build, so missing terms are reported even if the template cannot be built.
  CheckTerms(asset, description);
  // The object itself is not used: building it calls Resolve for what it names.
  const Template built(asset.name, description,
                       std::bind_front(&TemplateCheck::Resolve, this, std::cref(asset)));
}

void TemplateCheck::CheckTerms(const BuiltAsset& asset, const json& node) {
  if (const auto term = node.find("term"); term != node.end() && term->is_string()) {
    const auto& name = term->get_ref<const std::string&>();
    // An empty name stands for no term and passes.
    if (!name.empty() && !_translations.Defines(name)) {
      _build.Report(asset.source, fmt::format("there is no term '{}'", name));
    }
  }
  for (const json& inner : node) {
    // Keeps the recursion finite: iterating a plain value in nlohmann yields that value itself.
    if (inner.is_structured()) CheckTerms(asset, inner);
  }
}

// What is missing is reported and stands as nothing, so that one run finds all of it. Another template is
// only looked up: its own faults belong to its own file.
ResourcePtr TemplateCheck::Resolve(const BuiltAsset& user, std::string_view kind, std::string_view name) {
  ResourcePtr resource;
  _build.Try(user.source, [&] {
    // A sprite is looked up by its atlas, so the need noted below is the atlas.
    const auto asset =
        _assets.find(kind == Sprite::kKind ? SpriteAtlas::Locate(name).first : std::string(name));
    if (asset == _assets.end()) Fail("there is no {} {}", kind, name);
    if (kind != Template::kKind || asset->second.kind != kind) resource = _package.Resolve(kind, name);
    // Reached only if nothing above failed, so `_directNeeds` holds only names that are in the
    // index.
    _directNeeds[user.name].insert(asset->first);
  });
  return resource;
}

void TemplateCheck::CollectNeeds(const std::string& name, std::set<std::string>& found) const {
  const auto needs = _directNeeds.find(name);
  if (needs == _directNeeds.end()) return;
  for (const std::string& need : needs->second) {
    // Following a name only on its first insertion ends the walk in a circle.
    if (found.insert(need).second) CollectNeeds(need, found);
  }
}

}  // namespace Pack
