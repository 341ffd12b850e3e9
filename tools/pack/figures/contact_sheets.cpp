/*
 * Draws built figures from their packed form onto PNG sheets. AddContactSheetJobs loads the
 * figures, then queues one job for the overviews and one per figure for its strips; the jobs share
 * the loaded figures read-only. A pose becomes a cell, cells fill rows of limited width, and
 * SaveRows measures all its rows before it opens a sheet and draws them.
 */
#include "tools/pack/figures/contact_sheets.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_codec.h"
#include "engine/assets/codec.h"
#include "tools/pack/figures/figure_compiler.h"
#include "tools/pack/figures/sheet.h"

namespace Pack {
namespace {

constexpr Color kLawn{0.58F, 0.81F, 0.39F, 1};
constexpr Color kEventGold{0.98F, 0.85F, 0.45F, 1};
constexpr Color kCream{1, 0.96F, 0.89F, 1};
constexpr Color kGuide{0.2F, 0.14F, 0.24F, 0.45F};
constexpr float kSheetWidth = 1900;
constexpr float kGap = 8;
constexpr float kCaptionHeight = 20;
constexpr float kLetterWidth = 8.5F;
constexpr float kStillScale = 0.6F;
constexpr int kStripFrames = 9;
constexpr size_t kRowsPerOverview = 4;

struct Figure {
  std::string name;
  std::string source;
  AssetPtr<SkeletonData> data;
  Sheet::Pages pages;
  std::optional<Bitmap> still;

  // The first bone's pivot marks the ground line, with y up.
  float groundY() const { return data->bones.front().pivot.y; }
  // A figure with only one look has one skin with no name.
  std::vector<std::string> skins() const {
    // The one empty name lets loops over skins run once, and PoseCell then sets no skin.
    return data->skins.empty() ? std::vector<std::string>(1) : data->skins;
  }
};

// One pose of a figure, with its caption.
struct Cell {
  std::shared_ptr<const Figure> figure;
  std::shared_ptr<Skeleton> skeleton;
  std::string caption;
  Rect box;  // In the figure's space.
  bool event = false;
  // Set this only when the figure has a still, because stillSize reads it without a check.
  bool withStill = false;

  // From pixels to units, then reduced: a still of 120 by 130 units takes 72 by 78 on the sheet.
  Vec2 stillSize() const {
    return withStill ? Vec2(figure->still->width, figure->still->height) * kStillScale / kPixelsPerUnit
                     : Vec2(0);
  }
  // The caption's width is an estimate from its length: 20 letters need 170, so with the gap the
  // cell is at least 178 wide.
  float width() const {
    return std::max(box.width() + stillSize().x, kLetterWidth * static_cast<float>(caption.size())) + kGap;
  }
};

// Cells on one ground line.
struct Row {
  // Caption and still must be set before this, as they decide the width. With the ground at -55
  // and a box from -60 to 40, the cell needs 95 above the line and 5 below it.
  void Add(Cell cell) {
    width += cell.width();
    above = std::max({above, cell.box.max.y - cell.figure->groundY(), cell.stillSize().y});
    below = std::max(below, cell.figure->groundY() - cell.box.min.y);
    cells.push_back(std::move(cell));
  }
  float height() const { return above + below + kCaptionHeight + kGap; }

  std::vector<Cell> cells;
  float width = kGap;
  float above = 0;
  float below = 0;
};

std::shared_ptr<const Figure> LoadFigure(const BuiltAsset& asset, const Products& products) {
  auto figure =
      std::make_shared<Figure>(Figure{asset.name.substr(0, asset.name.rfind(kSkeletonSuffix)), asset.source});
  AssetData stored{asset.name, Decompress(asset.compressed)};
  for (const StoredBitmap& page : asset.pages) {
    stored.pages.push_back(std::make_shared<Texture>(page.width, page.height));
    // The pixels are filed under the texture's address, so that Sheet::Draw can find them for what
    // the skeleton draws.
    figure->pages[stored.pages.back().get()] = page.Unpack();
  }
  figure->data = DecodeSkeleton(std::move(stored));
  // A still belongs to the figure whose name it bears. Without one the optional stays empty.
  const auto still = std::ranges::find(products.sprites, figure->name, &BuiltSprite::name);
  if (still != products.sprites.end()) figure->still = still->picture.Unpack();
  return figure;
}

// At rest when `animation` is empty.
Cell PoseCell(const std::shared_ptr<const Figure>& figure, const std::string& skin,
              const std::string& animation, float time) {
  Cell cell{figure, std::make_shared<Skeleton>()};
  cell.skeleton->SetData(figure->data);
  if (!skin.empty()) cell.skeleton->SetSkin(skin);
  if (!animation.empty()) cell.skeleton->Play(animation, false);
  cell.skeleton->Advance(time);
  cell.box = cell.skeleton->Bounds().Union({});
  return cell;
}

// Evenly spaced frames, but for those that give way to the moment of an event.
std::vector<Cell> Strip(const std::shared_ptr<const Figure>& figure, const std::string& skin,
                        const SkeletonData::Animation& animation) {
  // Nine frames span eight steps, so the first shows the start and the last the end: 2 seconds
  // give steps of 0.25.
  const float step = animation.duration / (kStripFrames - 1);
  std::vector<Cell> cells;
  for (int frame = 0; frame < kStripFrames; ++frame) {
    // An event takes over the frame nearest to it. With steps of 0.25, one at 0.6 rounds to frame
    // 2, which then shows 0.6 instead of 0.5. If several fall on one frame, the first in the list
    // wins.
    const auto event = std::ranges::find_if(
        animation.events, [&](const auto& each) { return std::lround(each.time / step) == frame; });
    const bool hasEvent = event != animation.events.end();
    const float time = hasEvent ? event->time : step * static_cast<float>(frame);
    Cell& cell = cells.emplace_back(PoseCell(figure, skin, animation.name, time));
    // Only the first cell of a strip names the animation; the others show just their time.
    cell.caption = fmt::format("{} {:.2f}", frame == 0 ? animation.name : "", time);
    if (hasEvent) cell.caption += " !" + event->name;
    cell.event = hasEvent;
  }
  return cells;
}

// Starts a new row, and further ones when that is full.
void AddRows(std::vector<Row>& rows, const std::vector<Cell>& cells) {
  rows.emplace_back();
  for (const Cell& cell : cells) {
    // A cell wider than the sheet still gets a row to itself. Without the second test an empty row
    // would be left above it.
    if (rows.back().width + cell.width() > kSheetWidth && !rows.back().cells.empty()) rows.emplace_back();
    rows.back().Add(cell);
  }
}

void DrawCell(Sheet& sheet, const Cell& cell, const Row& row, Vec2 corner) {
  const float ground = corner.y + row.above;
  // The sheet's y runs down and the figure's runs up, so a point at height y lands on origin.y -
  // y. The height groundY thus falls exactly on the ground line.
  const Vec2 origin{corner.x - cell.box.min.x, ground + cell.figure->groundY()};
  const float right = corner.x + cell.width() - kGap;
  // Filled first, so that the guides, the figure and the caption lie on top of it.
  if (cell.event) sheet.Fill({corner, {right, corner.y + row.height() - kGap}}, kEventGold);
  sheet.Fill({{corner.x, ground}, {right, ground + 1}}, kGuide);
  DrawList list;
  cell.skeleton->Draw(list, Affine::From(origin, 0, {1, -1}), kWhite);
  sheet.Draw(list, cell.figure->pages);
  for (const Vec2 arm : {Vec2(5, 1), Vec2(1, 5)}) sheet.Fill({origin - arm, origin + arm}, kGuide);
  if (cell.withStill) {
    const Rect card{Vec2(right, ground) - cell.stillSize(), {right, ground}};
    sheet.Fill(card, kCream);
    sheet.Draw(*cell.figure->still, card);
  }
  sheet.Write(cell.caption, {corner.x, corner.y + row.height() - kGap * 1.5F});
}

void SaveRows(std::span<const Row> rows, const std::string& path) {
  // The start value is the margin at the top and left; each row's height brings its own gap below.
  Vec2 size{kGap};
  for (const Row& row : rows) size = {std::max(size.x, row.width), size.y + row.height()};
  Sheet sheet(size, kLawn);
  Vec2 corner{kGap};
  for (const Row& row : rows) {
    for (const Cell& cell : row.cells) {
      DrawCell(sheet, cell, row, corner);
      corner.x += cell.width();
    }
    corner = {kGap, corner.y + row.height()};
  }
  sheet.Save(path);
}

void SaveStrips(const std::shared_ptr<const Figure>& figure, const std::string& folder) {
  const std::vector<std::string> skins = figure->skins();
  for (const std::string& skin : skins) {
    std::vector<Row> rows;
    for (const auto& animation : figure->data->animations) AddRows(rows, Strip(figure, skin, animation));
    // The first skin's sheet bears the plain name, the others add theirs, as in "name.skin.png",
    // so no skin overwrites another.
    SaveRows(rows, fmt::format("{}/{}{}.png", folder, figure->name, skin == skins.front() ? "" : "." + skin));
  }
}

void SaveOverviews(const std::vector<std::shared_ptr<const Figure>>& figures, const std::string& folder) {
  std::vector<Cell> cells;
  for (const auto& figure : figures) {
    const std::vector<std::string> skins = figure->skins();
    for (const std::string& skin : skins) {
      Cell& cell = cells.emplace_back(PoseCell(figure, skin, "", 0));
      cell.caption = figure->name + " " + skin;
      // The still was drawn with the first skin, so it is shown beside that one only.
      cell.withStill = figure->still && skin == skins.front();
    }
  }
  std::vector<Row> rows;
  AddRows(rows, cells);
  // Ten rows make three sheets, of 4, 4 and 2 rows, numbered from 1.
  for (size_t first = 0; first < rows.size(); first += kRowsPerOverview) {
    SaveRows(std::span(rows).subspan(first, std::min(kRowsPerOverview, rows.size() - first)),
             fmt::format("{}/all_{}.png", folder, first / kRowsPerOverview + 1));
  }
}

}  // namespace

void AddContactSheetJobs(const Products& products, const std::string& folder, Build& build) {
  std::vector<std::shared_ptr<const Figure>> figures;
  for (const BuiltAsset& asset : products.assets) {
    if (asset.kind == SkeletonData::kKind) figures.push_back(LoadFigure(asset, products));
  }
  if (figures.empty()) return build.Report(folder, "there is no figure to draw");
  // Products arrive in the order in which threads finished them. Sorting makes the overviews come
  // out alike in every build.
  std::ranges::sort(figures, {}, [](const auto& figure) { return figure->source; });
  // The jobs write into this folder, so it is made before any of them is queued.
  std::filesystem::create_directories(folder);
  // The captures are copies, since the job may run long after this function has returned.
  build.Do(folder, [figures, folder] { SaveOverviews(figures, folder); });
  for (const auto& figure : figures)
    build.Do(figure->source, [figure, folder] { SaveStrips(figure, folder); });
}

}  // namespace Pack
