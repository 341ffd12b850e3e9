/*
 * Turns the SVG pictures of the art folder into sprites and packs the sprites of each atlas onto
 * shared pages. AddSpriteJobs adds a job for each picture, be it a file of its own or an entry of
 * a Jsonnet family, and the job leaves a rasterized sprite in its Products. AddAtlasJobs takes
 * finished sprites, groups them by atlas and adds a job for each group, so the sprite jobs have to
 * be done before it is called.
 */
#include "tools/pack/atlases.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

#include "tools/pack/index.h"
#include "tools/pack/pages.h"

namespace Pack {
namespace {

using nlohmann::json;

// A screen shows a few sprites each of many atlases, and its first frame pays for every page that it touches.
constexpr int kAtlasPageSide = 512;

// "art/common/frame.svg" gives "common".
std::string AtlasOf(const std::string& path) {
  const size_t start = path.find('/') + 1;
  const size_t end = path.find('/', start);
  // "art/frame.svg" has no second slash, and so no folder that could name the atlas.
  if (end == std::string::npos) Fail("a sprite belongs in the folder of an atlas");
  return path.substr(start, end - start);
}

SliceBorders ReadBorders(const pugi::xml_attribute& attribute, Vec2 size) {
  SliceBorders borders;
  if (!attribute) return borders;
  std::istringstream numbers(attribute.value());
  if (!(numbers >> borders.left >> borders.top >> borders.right >> borders.bottom)) {
    Fail("data-slice takes four numbers: left, top, right and bottom");
  }
  // Borders may meet but not overlap: on a width of 4, left 1 and right 3 pass, while left 3 and
  // right 3 fail.
  if (borders.left + borders.right > size.x || borders.top + borders.bottom > size.y) {
    Fail("data-slice is larger than the sprite");
  }
  return borders;
}

void AddSpriteJob(const std::string& source, const std::string& atlas, const std::string& name,
                  const std::string& svg, Build& build) {
  build.Make(source, svg, [atlas, name, svg](Products& products) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed) {
      Fail("{} at byte {}", parsed.description(), parsed.offset);
    }
    const pugi::xml_node element = document.document_element();
    const Vec2 size{element.attribute("width").as_float(), element.attribute("height").as_float()};
    if (size.x <= 0 || size.y <= 0) Fail("the <svg> needs a width and a height");
    // The size and the borders stay in the SVG's units whatever the resolution, so a finer picture
    // has more pixels but the same size.
    products.AddSprite(atlas, name,
                       RasterizeSvg(svg, element.attribute("data-resolution").as_float(kPixelsPerUnit)), size,
                       ReadBorders(element.attribute("data-slice"), size));
  });
}

void AddFamilyJobs(const Sources& sources, const std::string& path, Build& build) {
  const json family = json::parse(sources.Evaluate(path));
  for (const auto& [name, svg] : family.get<std::map<std::string, std::string>>()) {
    // The entry's name joins the path, as in "art/ui/family.jsonnet (blue)", so that a fault
    // points to one picture of the family.
    AddSpriteJob(fmt::format("{} ({})", path, name), AtlasOf(path), name, svg, build);
  }
}

void MakeAtlas(const std::string& name, const std::vector<BuiltSprite>& sprites, Products& products) {
  std::vector<Bitmap> pictures;
  pictures.reserve(sprites.size());
  for (const BuiltSprite& sprite : sprites) pictures.push_back(sprite.picture.Unpack());
  const PageLayout layout = PackPages(pictures, kAtlasPageSide);
  json rows;
  for (size_t i = 0; i < sprites.size(); ++i) {
    const auto& [page, uv] = layout.regions[i];
    const auto& [left, top, right, bottom] = sprites[i].borders;
    const Vec2 size = sprites[i].size;
    // A row is a bare array of eleven numbers, known only by their places: the page, four for the
    // uv, two for the size and four for the borders. Whoever reads it depends on this order.
    rows[sprites[i].name] = {page,   uv.min.x, uv.min.y, uv.max.x, uv.max.y, size.x,
                             size.y, left,     top,      right,    bottom};
  }
  products.AddAsset(std::string(SpriteAtlas::kNamePrefix) + name, SpriteAtlas::kKind, rows.dump(),
                    layout.pages);
}

}  // namespace

void AddSpriteJobs(const Sources& sources, Build& build) {
  for (const std::string& path : sources.List("art", ".jsonnet")) {
    // The path is copied because the loop moves on, while the sources and the build are held by
    // reference and must outlive the job.
    build.Do(path, [&sources, &build, path] { AddFamilyJobs(sources, path, build); });
  }
  for (const std::string& path : sources.List("art", ".svg")) {
    build.Try(path, [&] { AddSpriteJob(path, AtlasOf(path), StemOf(path), sources.Read(path), build); });
  }
}

void AddAtlasJobs(std::vector<BuiltSprite> sprites, Build& build) {
  std::map<std::string, std::vector<BuiltSprite>> atlases;
  for (BuiltSprite& sprite : sprites) atlases[sprite.atlas].push_back(std::move(sprite));
  for (auto& [name, members] : atlases) {
    Products inputs;
    for (auto& entry : IndexByName(std::move(members), build))
      inputs.sprites.push_back(std::move(entry.second));
    // The serialized sprites are the job's input, so a change in one of them changes it. MakeAtlas
    // is bound to its own copy, since `inputs` ends with this round of the loop.
    build.Make("art/" + name, inputs.Serialize(), std::bind_front(MakeAtlas, name, inputs.sprites));
  }
}

}  // namespace Pack
