/*
 * Turns a drawing and its rig into a packed skeleton and, for the families listed here, a still.
 * The rig is fitted first, because cutting needs its bones and skins. Each visible layer then
 * becomes a part with a picture, and packing tells every part its place on the pages. The still
 * comes last, as it chooses its layers from the finished parts.
 */
#include "tools/pack/figures/figure_compiler.h"

#include <algorithm>
#include <optional>

#include "engine/animation/skeleton_codec.h"
#include "engine/base/log.h"
#include "tools/pack/figures/rig.h"
#include "tools/pack/pages.h"

namespace Pack {
namespace {

struct Family {
  std::string_view prefix;
  std::string_view stillAtlas;
  float ground = 0;
};

// The ground given here counts only for drawings that do not state their own.
constexpr std::array<Family, 2> kFamilies{{{"plant_", "hero_draw", 55}, {"zombie_", "zombie_body", 0}}};

constexpr Vec2 kStillSize{120, 130};
constexpr float kStillMargin = 1;
// Any larger, and a small figure's outline would be heavier than on the cards beside it.
constexpr float kLargestStillScale = 1.1F;
// Outlines may reach past the view box.
constexpr float kBleed = 16;

Family FamilyOf(std::string_view name) {
  const auto family =
      std::ranges::find_if(kFamilies, [name](const Family& each) { return name.starts_with(each.prefix); });
  // A name of no family gets an empty atlas, which makes CompileFigure leave out the still, and a
  // ground of 0.
  return family == kFamilies.end() ? Family{} : *family;
}

// Bit n stands for the nth name in data-skins, counted from 0. With skins a, b and c, a layer for
// a and c gets 5; one that names no skin gets every bit.
uint32_t SkinBits(const Drawing::Layer& layer, const std::vector<std::string>& skins) {
  uint32_t bits = layer.skins.empty() ? ~0U : 0;
  for (const std::string& skin : layer.skins) {
    const auto found = std::ranges::find(skins, skin);
    if (found == skins.end()) Fail("{}: the skin {} is not in data-skins", layer.name, skin);
    bits |= 1U << (found - skins.begin());
  }
  return bits;
}

// With a rim of clear pixels, which keeps the edge smooth when the picture is turned.
PixelRect WithRim(const PixelRect& ink, const Bitmap& picture) {
  // Ink at 5 with a width of 10 becomes 4 and 12. At the picture's border there is no room for a
  // rim, so the box is clamped there.
  const int x = std::max(ink.x - 1, 0);
  const int y = std::max(ink.y - 1, 0);
  return {x, y, std::min(ink.x + ink.width + 1, picture.width) - x,
          std::min(ink.y + ink.height + 1, picture.height) - y};
}

struct Cutting {
  Bitmap picture;
  Rect rect;
};

// The layers' picture without the blank around it; none if they show nothing.
std::optional<Cutting> Cut(const Drawing& drawing, const std::set<std::string>& layers) {
  // Rounded outwards to whole units before the bleed is added: a box from 0.5 to 99.5 gives a view
  // from -16 to 116.
  const Rect view{glm::floor(drawing.box().min) - kBleed, glm::ceil(drawing.box().max) + kBleed};
  const Bitmap whole = drawing.Render(layers, view, view.size(), drawing.pixelsPerUnit());
  const PixelRect ink = whole.InkBounds();
  if (ink.width == 0) return std::nullopt;
  const PixelRect cut = WithRim(ink, whole);
  // Measured from the bitmap as it came out, so the rect stays true even if its size in pixels was
  // rounded.
  const Vec2 unitsPerPixel = view.size() / Vec2(whole.width, whole.height);
  // Rows count down from the top but y goes up from view.min. In a picture 200 high, a cut at row
  // 30 that is 50 high has its lower edge 120 rows above the bottom.
  const Vec2 corner = view.min + Vec2(cut.x, whole.height - cut.y - cut.height) * unitsPerPixel;
  return Cutting{whole.Cropped(cut), {corner, corner + Vec2(cut.width, cut.height) * unitsPerPixel}};
}

// Adds a part for each layer that shows anything, and gives their pictures.
std::vector<Bitmap> CutParts(const Drawing& drawing, SkeletonData& data) {
  std::vector<Bitmap> pictures;
  for (const Drawing::Layer& layer : drawing.layers()) {
    std::optional<Cutting> cutting = Cut(drawing, {layer.name});
    // A blank layer adds neither part nor picture, so the two lists stay in step; CompileFigure
    // pairs them by index.
    if (!cutting) continue;
    data.parts.push_back(
        {.bone = BoneIndex(data, layer.name), .rect = cutting->rect, .skins = SkinBits(layer, data.skins)});
    pictures.push_back(std::move(cutting->picture));
  }
  return pictures;
}

bool ShowsAtRest(const SkeletonData& data, const SkeletonData::Part& part) {
  // One invisible bone hides everything below it, so the whole chain up to the root is checked.
  for (int bone = part.bone; bone != SkeletonData::kNoParent; bone = data.bones[bone].parent) {
    if (data.bones[bone].alpha == 0) return false;
  }
  // The lowest bit is the first skin, the one that the still shows.
  return (part.skins & 1U) != 0;
}

std::set<std::string> LayersOfStill(const Drawing& drawing, const SkeletonData& data) {
  std::set<std::string> layers;
  for (const SkeletonData::Part& part : data.parts) {
    const auto layer = std::ranges::find(drawing.layers(), data.bones[part.bone].name, &Drawing::Layer::name);
    // The search cannot come up empty: CutParts made each part from a layer of that name.
    if (layer->inStill && ShowsAtRest(data, part)) layers.insert(layer->name);
  }
  return layers;
}

// Drawn anew rather than put together from the parts, so that it is sharp at its own size.
Bitmap RenderStill(const Drawing& drawing, const SkeletonData& data) {
  const Drawing posed = drawing.PosedForStill();
  const std::set<std::string> layers = LayersOfStill(drawing, data);
  // This first picture only measures the posed figure; the one that is kept is rendered below at
  // its final scale.
  const std::optional<Cutting> whole = Cut(posed, layers);
  if (!whole) Fail("nothing shows at rest");
  const Rect& bounds = whole->rect;
  const Vec2 fit = (kStillSize - 2 * kStillMargin) / bounds.size();
  // Margins leave 118 by 128. Bounds of 236 by 128 fit at 0.5 and 1, so 0.5 is used; bounds of 59
  // by 64 would fit at 2 but stop at 1.1.
  const float scale = std::min({fit.x, fit.y, kLargestStillScale});
  // Centres the figure sideways and stands it on the bottom margin. Dividing by the scale turns
  // still units into figure units: at 0.5 the view is 240 by 260, with a margin of 2.
  const Vec2 corner = Vec2(bounds.center().x, bounds.min.y) - Vec2(kStillSize.x / 2, kStillMargin) / scale;
  return posed.Render(layers, {corner, corner + kStillSize / scale}, kStillSize, kPixelsPerUnit);
}

}  // namespace

void CompileFigure(const std::string& name, std::string_view svg, std::string_view rig, Products& products) {
  const Family family = FamilyOf(name);
  const Drawing drawing(svg);
  SkeletonData data = FitRig(rig, drawing, drawing.Ground(family.ground));
  const PageLayout layout = PackPages(CutParts(drawing, data));
  for (size_t i = 0; i < data.parts.size(); ++i) {
    data.parts[i].page = layout.regions[i].page;
    data.parts[i].uv = layout.regions[i].uv;
  }
  // Encoded only now, since the data must already hold each part's page and uv.
  products.AddAsset(name + std::string(kSkeletonSuffix), SkeletonData::kKind, EncodeSkeleton(data),
                    layout.pages);
  if (!family.stillAtlas.empty()) {
    products.AddSprite(std::string(family.stillAtlas), name, RenderStill(drawing, data), kStillSize);
  }
}

}  // namespace Pack
