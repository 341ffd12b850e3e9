/*
 * Opens the same font bytes with two libraries: HarfBuzz to shape text and FreeType to draw
 * glyphs. The constructor stores the bytes first, as both read them in place, and lets FreeType
 * refuse what is no font before HarfBuzz opens it. Shape yields the glyph indices that Rasterize
 * takes.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/base/log.h"
#include "engine/device/owned.h"

struct Font::Faces {
  void OpenShaper() {
    // The blob refers to the bytes without copying them. Blob and face can be let go at the end of
    // this function, since the font keeps its face and the face its blob.
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    shaper.reset(hb_font_create(face.get()));
    unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
  }

  void OpenRasterizer() {
    FT_Library newLibrary = nullptr;
    FT_Face newFace = nullptr;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    const bool failed = FT_Init_FreeType(&newLibrary) ||
                        FT_New_Memory_Face(newLibrary, bytes, static_cast<FT_Long>(file.size()), 0, &newFace);
    // Both are handed over before the failure is raised, so that a library opened for bad bytes is
    // still released.
    library.reset(newLibrary);
    rasterizer.reset(newFace);
    if (failed) Fail("not a font file");
  }

  // Declared first and so destroyed last, after the readers that point into it.
  std::string file;
  Owned<hb_font_t, hb_font_destroy> shaper;
  float unitsPerEm = 0;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  // Must come after the library, to be destroyed before it: FT_Done_FreeType frees the faces still
  // open, and this one would be freed twice.
  Owned<FT_FaceRec, FT_Done_Face> rasterizer;
};

Font::Font(std::string file) : _faces(std::make_unique<Faces>()) {
  _faces->file = std::move(file);
  _faces->OpenRasterizer();
  _faces->OpenShaper();
}

// Defined here because Faces is incomplete in the header.
Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
  hb_codepoint_t index = 0;
  return hb_font_get_nominal_glyph(_faces->shaper.get(), character, &index);
}

void Font::Shape(std::u32string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs) const {
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // Passes the whole text, so that HarfBuzz sees the neighbours of the range, and the clusters
  // count from the start of the text, not from `begin`.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()),
                      static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Left open, the language would be the desktop's, and pick other forms than the face's own.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  // Fills in only what is still unset, which leaves the script.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(_faces->shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = _faces->unitsPerEm;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph index. At 1000 units to the em, an advance of 500
    // becomes 0.5.
    glyphs.push_back({this, infos[i].codepoint, infos[i].cluster,
                      static_cast<float>(positions[i].x_advance) / em,
                      Vec2(positions[i].x_offset, positions[i].y_offset) / em});
  }
}

// Unhinted, since text moves and scales freely.
GlyphImage Font::Rasterize(unsigned index, int emPixels) const {
  FT_Face face = _faces->rasterizer.get();
  FT_Set_Pixel_Sizes(face, 0, emPixels);
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  GlyphImage image{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                   static_cast<int>(bitmap.rows)};
  for (ptrdiff_t y = 0; y < image.height; ++y) {
    // A row in FreeType's bitmap may be padded, so rows are stepped by the pitch, and only their
    // width is copied.
    const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
    image.coverage.insert(image.coverage.end(), row, row + image.width);
  }
  return image;
}
