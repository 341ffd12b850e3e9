#include "tools/pack/fonts.h"

#include <fmt/format.h>
#include <glib.h>
#include <hb-subset.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/device/files.h"
#include "engine/device/owned.h"
#include "engine/text/localization.h"

namespace Pack {
namespace {

constexpr const char* kMainFile = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr std::string_view kFontKind = "font";
constexpr char32_t kEndOfLatin1 = 0x100;

struct CjkFace {
  std::string_view language;
  unsigned index;  // In the collection.
};

constexpr std::array<CjkFace, 4> kCjkFaces{{{"Japanese", 0}, {"Korean", 1}, {"Chinese", 2}, {"Chinese_tw", 3}}};

std::set<uint32_t> CharactersOf(const std::string& text) {
  std::set<uint32_t> characters;
  for (char32_t c = ' '; c < kEndOfLatin1; ++c) characters.insert(c);
  if (!g_utf8_validate(text.data(), std::ssize(text), nullptr)) Fail("a text is not UTF-8");
  for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) characters.insert(g_utf8_get_char(at));
  return characters;
}

std::string Subset(const char* file, unsigned faceIndex, const std::set<uint32_t>& characters) {
  const Owned<hb_blob_t, hb_blob_destroy> whole(hb_blob_create_from_file_or_fail(file));
  if (!whole) Fail("cannot read the font; is everything in packages.txt installed?");
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(whole.get(), faceIndex));
  const Owned<hb_subset_input_t, hb_subset_input_destroy> wanted(hb_subset_input_create_or_fail());
  for (const uint32_t character : characters) hb_set_add(hb_subset_input_unicode_set(wanted.get()), character);
  hb_subset_input_set_flags(wanted.get(), HB_SUBSET_FLAGS_NO_HINTING);
  const Owned<hb_face_t, hb_face_destroy> subset(hb_subset_or_fail(face.get(), wanted.get()));
  if (!subset) Fail("cannot subset the font");
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_face_reference_blob(subset.get()));
  unsigned size = 0;
  const char* bytes = hb_blob_get_data(blob.get(), &size);
  return {bytes, size};
}

void AddFontJob(std::string name, const char* file, unsigned faceIndex, std::string text, Build& build) {
  build.Do(file, [=, &build] {
    const std::set<uint32_t> characters = CharactersOf(text);
    build.Make(file, fmt::format("{} {} {}", name, Files::Size(file).value_or(0), fmt::join(characters, " ")),
               [=](Products& products) { products.AddAsset(name, kFontKind, Subset(file, faceIndex, characters)); });
  });
}

}  // namespace

// A language with no face of its own may fall back on any of them, so each gets that language's characters.
void AddFontJobs(const Translations& translations, std::string_view literals, Build& build) {
  std::string common(literals);
  std::string all(literals);
  for (const std::string_view language : Localization::kLanguages) {
    const std::string text = BeyondAscii(translations.TableOf(language));
    if (std::ranges::count(kCjkFaces, language, &CjkFace::language) == 0) common += text;
    all += text;
  }
  AddFontJob("font", kMainFile, 0, all, build);
  for (const CjkFace& face : kCjkFaces) {
    AddFontJob(fmt::format("font_{}", face.language), kCjkFile, face.index,
               common + BeyondAscii(translations.TableOf(face.language)), build);
  }
}

std::string BeyondAscii(std::string_view text) {
  std::string rest;
  std::ranges::copy_if(text, std::back_inserter(rest), [](unsigned char byte) { return byte >= 0x80; });
  return rest;
}

}  // namespace Pack
