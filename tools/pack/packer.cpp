/*
 * Runs the content through two rounds of jobs in one Build, writes the game's package, then opens
 * that package again to check the templates. The check must come after the write, because it
 * resolves what templates name through the files just written. What it learns about needs then
 * decides what joins the built-in assets in their own package. Faults gather in the Build along
 * the way and are handed back at the end. DrawSheets shares the figure jobs but ends in contact
 * sheets.
 */
#include "tools/pack/packer.h"

#include <array>
#include <filesystem>

#include "bundle_key.h"
#include "engine/assets/audio_source.h"
#include "engine/assets/codec.h"
#include "engine/assets/material.h"
#include "engine/assets/text_asset.h"
#include "tools/pack/atlases.h"
#include "tools/pack/figures/contact_sheets.h"
#include "tools/pack/figures/figures.h"
#include "tools/pack/fonts.h"
#include "tools/pack/package_writer.h"
#include "tools/pack/template_check.h"
#include "tools/pack/unscrambler.h"

namespace Pack {
namespace {

// A folder in which each file is one asset: a Jsonnet file's value, or any other file as it is.
struct PlainFolder {
  std::string_view folder;
  std::string_view extension;
  std::string_view kind;
  // Goes before the file's stem: `sound/click.ogg` becomes the asset "sound_click". Rows that
  // leave it out get an empty prefix.
  std::string_view namePrefix;
};

constexpr std::string_view kJsonnet = ".jsonnet";
// An empty extension matches any path, so "raw" takes whatever lies under it.
constexpr std::array<PlainFolder, 7> kPlainFolders{{
    {"tables", kJsonnet, TextAsset::kKind},
    {"screens", kJsonnet, Template::kKind},
    {"prefabs", kJsonnet, Template::kKind},
    {"builtin", kJsonnet, Template::kKind},
    {"materials", kJsonnet, Material::kKind},
    {"sound", ".ogg", AudioClip::kKind, "sound_"},
    {"raw", "", kRawKind},
}};

void AddPlainJobs(const Sources& sources, Build& build) {
  for (const PlainFolder& plain : kPlainFolders) {
    for (const std::string& path : sources.List(plain.folder, plain.extension)) {
      // `path` is copied because the list it comes from ends with the loop. `sources` is held by
      // reference and must outlive the jobs. The fingerprint covers imports, so an edited library
      // renews the files that import it.
      build.Make(path, sources.Fingerprint(path), [&sources, &plain, path](Products& products) {
        products.AddAsset(std::string(plain.namePrefix) + StemOf(path), plain.kind,
                          plain.extension == kJsonnet ? sources.Evaluate(path) : sources.Read(path));
      });
    }
  }
}

// What tables, templates and code may show without a translation.
std::string LiteralsOf(const std::vector<BuiltAsset>& assets, const std::vector<std::string>& codeFolders) {
  std::string literals;
  for (const BuiltAsset& asset : assets) {
    // Texts of the languages are not among these assets yet; the fonts get them from Translations.
    if (asset.kind != TextAsset::kKind && asset.kind != Template::kKind) continue;
    literals += BeyondAscii(Decompress(asset.compressed));
  }
  for (const std::string& folder : codeFolders) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      const auto extension = entry.path().extension();
      // The whole file is passed on, so characters in its comments count as well as those in
      // literals.
      if (extension == ".h" || extension == ".cpp") literals += BeyondAscii(Files::Read(entry.path()));
    }
  }
  return literals;
}

// Atlases and fonts come second, since they are made from what the files have given.
AssetIndex BuildAssets(const Options& options, Translations& translations, Build& build) {
  const Sources sources(options.content, Cache(options.cache));
  AddSpriteJobs(sources, build);
  AddFigureJobs(sources, build);
  AddPlainJobs(sources, build);
  translations.AddReadingJobs(sources, build);
  // Ends the first round. The sprites must be there for the atlases, and the terms for the fonts
  // and language tables.
  Products products = build.Finish();

  AddAtlasJobs(std::move(products.sprites), build);
  AddFontJobs(translations, LiteralsOf(products.assets, options.code), build);
  translations.AddAssetJobs(build);
  std::ranges::move(build.Finish().assets, std::back_inserter(products.assets));
  return IndexByName(std::move(products.assets), build);
}

// The slash keeps out a folder whose name merely begins with "builtin".
bool IsBuiltIn(const BuiltAsset& asset) { return asset.source.starts_with("builtin/"); }

AssetIndex BuiltInAssets(const AssetIndex& assets, const TemplateCheck& check) {
  AssetIndex builtIn;
  for (const auto& [name, asset] : assets) {
    if (!IsBuiltIn(asset)) continue;
    builtIn.emplace(name, asset);
    // Needs are copied in even if the game's package has them too. One shared by several templates
    // goes in once, as emplace keeps the first. `at` finds them, since TemplateCheck records names
    // from this same index.
    for (const std::string& need : check.NeedsOf(name)) builtIn.emplace(need, assets.at(need));
  }
  return builtIn;
}

}  // namespace

std::vector<std::string> PackContent(const Options& options) {
  Build build{Cache(options.cache)};
  Translations translations;
  const AssetIndex assets = BuildAssets(options, translations, build);

  const std::string folder = fmt::format("{}/{}", options.output, kPackageName);
  // A copy, because the check and the built-in package still need the full index.
  AssetIndex gameAssets = assets;
  std::erase_if(gameAssets, [](const auto& entry) { return IsBuiltIn(entry.second); });
  WritePackage(gameAssets, folder, kBundleKey, build);

  // Must use the folder and the key of the package written above, or nothing in it could be read
  // back.
  Package package{std::string(kPackageName)};
  package.Initialize({.decryption = std::make_shared<Unscrambler>(kBundleKey), .folder = folder});
  const TemplateCheck check(assets, translations, package, build);
  WritePackage(BuiltInAssets(assets, check), fmt::format("{}/{}", options.output, Packages::kBuiltInName), "",
               build);
  return build.errors();
}

std::vector<std::string> DrawSheets(const Options& options, const std::string& folder,
                                    const std::vector<std::string>& filters) {
  Build build{Cache(options.cache)};
  const Sources sources(options.content, Cache(options.cache));
  AddFigureJobs(sources, build, filters);
  // The first Finish yields the figures that the sheets show; the second runs the sheet jobs
  // themselves, whose products are not needed.
  AddContactSheetJobs(build.Finish(), folder, build);
  build.Finish();
  return build.errors();
}

}  // namespace Pack
