#include "engine/ui/text.h"

#include <array>

#include "engine/base/run_local.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"

namespace {

constexpr std::array<std::string_view, 3> kAlignNames{"left", "center", "right"};
constexpr std::array<std::string_view, 3> kVerticalAlignNames{"top", "middle", "bottom"};

// One listener serves all texts, which come and go by the hundred.
struct LanguageWatch {
  LanguageWatch() {
    Localization::changed().AddListener([] {
      ++RunLocal<LanguageWatch>().revision;
      for (const Ref<Text>& text : Scene::Get().top().GetComponentsInChildren<Text>()) text->object().Touch();
    });
  }

  int revision = 0;
};

}  // namespace

const std::string& Text::text() const {
  FollowLanguage();
  return _text;
}

void Text::SetText(std::string text) {
  _term.clear();
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

void Text::SetTerm(std::string term) {
  _term = std::move(term);
  Invalidate();
}

void Text::Invalidate() {
  _languageRevision = -1;
  object().Touch();
}

// Even a fixed text is laid out again, since the fonts go with the language.
void Text::FollowLanguage() const {
  const int revision = RunLocal<LanguageWatch>().revision;
  if (std::exchange(_languageRevision, revision) == revision) return;
  if (!_term.empty()) _text = Localization::Translate(_term).value_or(_term);
  _cache.reset();
}

const TextLayout& Text::layout() const {
  FollowLanguage();
  TextStyle style = _style;
  // The colour's alpha is applied in drawing, so that a fade takes in the outline and costs no layout.
  style.color = {color.r, color.g, color.b, 1};
  style.shrinkToFit = _minSize > 0;
  style.minFontSize = _minSize;
  const Vec2 box = object().size();
  if (!_cache || _cache->box != box || _cache->style != style) {
    _cache = Cache{style, box, LayOutText(_text, style, box)};
  }
  return _cache->layout;
}

Vec2 Text::PreferredSize(float width) const {
  // A unit to spare, or a rounding error could wrap the text in a box of this very size.
  return glm::floor(LayOutText(text(), _style, {width, 0}).size()) + 1.0F;
}

void Text::Draw(DrawList& list, const Affine& transform, Color tint) {
  tint.a *= color.a;
  if (tint.a <= 0) return;
  const Rect box = object().rect();
  const TextLayout& laidOut = layout();
  // Whatever its alignment, a text sticks out of its box by no more than this.
  const Vec2 overhang = glm::max(laidOut.size() - box.size(), 0.0F) + _style.fontSize;
  if (IsClippedAway(list, transform, {box.min - overhang, box.max + overhang})) return;
  laidOut.Draw(list, {transform.x, transform.y, transform * box.center()}, tint);
}

void Text::DeclareFields(FieldList& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("text", _text);
  fields.Add("term", _term);
  fields.Add("fontSize", _style.fontSize);
  fields.Add("minSize", _minSize);
  fields.Add("align", _style.horizontal, kAlignNames);
  fields.Add("verticalAlign", _style.vertical, kVerticalAlignNames);
  fields.Add("wrap", _style.wrap);
  fields.Add("lineSpacing", _style.lineSpacing);
  fields.Add("outlineWidth", _style.outlineWidth);
  fields.Add("outlineColor", _style.outlineColor);
}
