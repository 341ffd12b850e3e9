/*
 * Compresses what jobs make and turns a whole Products into one string of bytes and back.
 * Serialize and Parse both go through Transfer, which visits the same fields in the same order
 * whichever way the bytes flow; the Writer or Reader passed in decides the direction. The bytes
 * hold no field names or types, so both directions must agree exactly on the layout.
 */
#include "tools/pack/products.h"

#include <cstring>
#include <type_traits>

#include "engine/assets/codec.h"
#include "engine/assets/manifest.h"
#include "engine/base/log.h"

namespace Pack {
namespace {

constexpr int kShippedLevel = 9;
// A single sprite is only kept until its atlas is laid out.
constexpr int kPassingLevel = 1;

StoredBitmap Store(const Bitmap& bitmap, int level) {
  const std::string_view bytes(reinterpret_cast<const char*>(bitmap.pixels.data()), bitmap.pixels.size());
  return {bitmap.width, bitmap.height, Compress(bytes, level)};
}

// Walks `value` for a Writer or a Reader. Only the packer that wrote the bytes reads them, so they are plain
// copies of memory.
template <class Archive, class Value>
void Transfer(Archive& archive, Value& value) {
  using T = std::remove_const_t<Value>;
  // The comma fold runs from left to right, so the order of the arguments below is the order of
  // the bytes. Changing it, or adding a field, changes what bytes written earlier mean.
  const auto each = [&](auto&... fields) { (Transfer(archive, fields), ...); };
  if constexpr (std::is_trivially_copyable_v<T>) {
    archive.Bytes(&value, sizeof value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    // The length goes first so that the Reader can size the string before filling it: "abc" is a
    // size_t of 3, then three bytes.
    archive.Length(value);
    archive.Bytes(value.data(), value.size());
  } else if constexpr (std::is_same_v<T, StoredBitmap>) {
    each(value.width, value.height, value.compressed);
  } else if constexpr (std::is_same_v<T, BuiltAsset>) {
    // `source` is left out here and for sprites, so it comes back empty from Parse.
    each(value.name, value.kind, value.compressed, value.pages);
  } else if constexpr (std::is_same_v<T, BuiltSprite>) {
    each(value.atlas, value.name, value.size.x, value.size.y, value.borders, value.picture);
  } else if constexpr (std::is_same_v<T, Products>) {
    each(value.assets, value.sprites);
  } else {
    // Meant for vectors. A new type that is not trivially copyable needs its own branch above, or
    // it lands here and must offer size, resize and iteration.
    archive.Length(value);
    for (auto& element : value) Transfer(archive, element);
  }
}

struct Writer {
  void Bytes(const void* from, size_t count) { output.append(static_cast<const char*>(from), count); }
  void Length(const auto& list) {
    const size_t length = list.size();
    Bytes(&length, sizeof length);
  }

  std::string output;
};

struct Reader {
  void Bytes(void* to, size_t count) {
    // Checked before the copy, so bytes that end too early fail instead of being read past their
    // end.
    if (count > input.size()) Fail("its entry in the cache is cut");
    std::memcpy(to, input.data(), count);
    input.remove_prefix(count);
  }
  void Length(auto& list) {
    size_t length = 0;
    Bytes(&length, sizeof length);
    // Makes default elements, which Transfer then fills one by one.
    list.resize(length);
  }

  std::string_view input;
};

}  // namespace

Bitmap StoredBitmap::Unpack() const {
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  // The compressed bytes do not carry the picture's size, so it is passed in from the fields that
  // Store set beside them.
  bitmap.pixels = DecompressPixels(compressed, width, height);
  return bitmap;
}

void Products::AddAsset(std::string name, std::string_view kind, std::string_view bytes,
                        std::span<const Bitmap> pages) {
  // Comes first, so a refused name costs no compression and leaves `assets` as it was.
  RequireSafeName(name);
  BuiltAsset asset{std::move(name), std::string(kind), Compress(bytes, kShippedLevel)};
  for (const Bitmap& page : pages) asset.pages.push_back(Store(page, kShippedLevel));
  assets.push_back(std::move(asset));
}

void Products::AddSprite(std::string atlas, std::string name, const Bitmap& picture, Vec2 size,
                         SliceBorders borders) {
  // Compressed lightly, as the atlas job unpacks it again.
  sprites.push_back({std::move(atlas), std::move(name), size, borders, Store(picture, kPassingLevel)});
}

std::string Products::Serialize() const {
  Writer writer;
  Transfer(writer, *this);
  return std::move(writer.output);
}

Products Products::Parse(std::string_view bytes) {
  Reader reader{bytes};
  Products products;
  Transfer(reader, products);
  return products;
}

}  // namespace Pack
