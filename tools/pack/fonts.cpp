#include "tools/pack/fonts.h"

#include <fmt/format.h>
#include <glib.h>
#include <hb-subset.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/device/files.h"
#include "engine/device/owned.h"
#include "engine/text/font.h"
#include "engine/text/localization.h"

namespace Pack {
namespace {

constexpr const char* kMainFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
// Beside Comfortaa Bold, the regular CJK weight reads as the same weight; the bold one is far darker, since a
// CJK glyph has many more strokes to the em.
constexpr const char* kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr char32_t kEndOfLatin1 = 0x100;
// The rating stars keep the bold CJK weight in every language, beside Comfortaa Bold: the regular one draws
// the hollow star's outline 15% thinner. Every face of the collection has the same two.
constexpr const char* kStarsFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr std::string_view kStarsFont = "font_stars";
const std::set<uint32_t> kStars{U'★', U'☆'};

struct CjkFace {
  std::string_view language;
  unsigned index;  // In the collection.
};

constexpr std::array<CjkFace, 4> kCjkFaces{
    {{"Japanese", 0}, {"Korean", 1}, {"Chinese", 2}, {"Chinese_tw", 3}}};

std::set<uint32_t> CharactersOf(const std::string& text) {
  std::set<uint32_t> characters;
  for (char32_t c = ' '; c < kEndOfLatin1; ++c) characters.insert(c);
  if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) Fail("a text is not UTF-8");
  for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at))
    characters.insert(g_utf8_get_char(at));
  return characters;
}

std::string Subset(const char* file, unsigned faceIndex, const std::set<uint32_t>& characters) {
  const Owned<hb_blob_t, hb_blob_destroy> whole(hb_blob_create_from_file_or_fail(file));
  if (!whole) Fail("cannot read the font; is everything in packages.txt installed?");
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(whole.get(), faceIndex));
  const Owned<hb_subset_input_t, hb_subset_input_destroy> wanted(hb_subset_input_create_or_fail());
  for (const uint32_t character : characters)
    hb_set_add(hb_subset_input_unicode_set(wanted.get()), character);
  hb_subset_input_set_flags(wanted.get(), HB_SUBSET_FLAGS_NO_HINTING);
  const Owned<hb_face_t, hb_face_destroy> subset(hb_subset_or_fail(face.get(), wanted.get()));
  if (!subset) Fail("cannot subset the font");
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_face_reference_blob(subset.get()));
  unsigned size = 0;
  const char* bytes = hb_blob_get_data(blob.get(), &size);
  return {bytes, size};
}

void AddCjkJob(const CjkFace& face, const std::string& text, Build& build) {
  const std::set<uint32_t> characters = CharactersOf(text);
  const std::string name = fmt::format("font_{}", face.language);
  const auto inputs =
      fmt::format("{} {} {}", name, Files::Size(kCjkFile).value_or(0), fmt::join(characters, " "));
  build.Make(kCjkFile, inputs, [=](Products& products) {
    products.AddAsset(name, Font::kKind, Subset(kCjkFile, face.index, characters));
  });
}

void AddStarsJob(Build& build) {
  build.Make(kStarsFile, fmt::format("{} {}", kStarsFont, Files::Size(kStarsFile).value_or(0)),
             [](Products& products) {
               products.AddAsset(std::string(kStarsFont), Font::kKind, Subset(kStarsFile, 0, kStars));
             });
}

}  // namespace

void AddFontJobs(const Translations& translations, std::string_view literals, Build& build) {
  // The main font is small enough to ship whole.
  build.Make(kMainFile, std::to_string(Files::Size(kMainFile).value_or(0)),
             [](Products& products) { products.AddAsset("font", Font::kKind, Files::Read(kMainFile)); });
  AddStarsJob(build);

  // A language with no face of its own may fall back on any, so each gets that language's characters.
  std::string common(literals);
  for (const std::string_view language : Localization::kLanguages) {
    if (std::ranges::count(kCjkFaces, language, &CjkFace::language) > 0) continue;
    common += BeyondAscii(translations.TableOf(language));
  }
  for (const CjkFace& face : kCjkFaces) {
    AddCjkJob(face, common + BeyondAscii(translations.TableOf(face.language)), build);
  }
}

std::string BeyondAscii(std::string_view text) {
  std::string rest;
  std::ranges::copy_if(text, std::back_inserter(rest), [](unsigned char byte) { return byte >= 0x80; });
  return rest;
}

}  // namespace Pack
