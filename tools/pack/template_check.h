// Builds every template as the game would, from the written package, and reports what it names in vain.
#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "engine/assets/package.h"
#include "tools/pack/index.h"
#include "tools/pack/translations.h"

namespace Pack {

// The components and asset kinds must be registered.
class TemplateCheck {
 public:
  TemplateCheck(const AssetIndex& assets, const Translations& translations, Package& package, Build& build);

  // The assets that a template needs, directly or through other templates.
  std::set<std::string> NeedsOf(const std::string& name) const;

 private:
  void Check(const BuiltAsset& asset);
  void CheckTerms(const BuiltAsset& asset, const nlohmann::json& node);
  ResourcePtr Resolve(const BuiltAsset& user, std::string_view kind, std::string_view name);
  void CollectNeeds(const std::string& name, std::set<std::string>& found) const;

  const AssetIndex& _assets;
  const Translations& _translations;
  Package& _package;
  Build& _build;
  std::map<std::string, std::set<std::string>> _directNeeds;
};

}  // namespace Pack
