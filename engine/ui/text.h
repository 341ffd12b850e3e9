// A text in its object's rectangle: a fixed one, or a term that follows the language. It is laid out when
// first needed, and again only after a change.
#pragma once

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

class Text : public Graphic {
 public:
  // With its tags. A term that has no translation shows as it is.
  const std::string& text() const;
  // Ends the following of a term.
  void SetText(std::string text);
  void SetTerm(std::string term);

  float fontSize() const { return _style.fontSize; }
  Color outlineColor() const { return _style.outlineColor; }
  void SetOutlineColor(Color outline) { _style.outlineColor = outline; }

  const TextLayout& layout() const;
  // The room that the text takes at its full font size when it wraps at `width`; 0 sets no limit.
  Vec2 PreferredSize(float width) const;

  void Draw(DrawList& list, const Affine& transform, Color tint) override;
  void DeclareFields(FieldList& fields) override;

 private:
  struct Cache {
    TextStyle style;
    Vec2 box;
    TextLayout layout;
  };

  void Invalidate();
  void FollowLanguage() const;

  std::string _term;
  TextStyle _style;
  float _minSize = 0;  // Above 0, the font may shrink to this size to fit.
  mutable std::string _text;
  mutable int _languageRevision = -1;
  mutable std::optional<Cache> _cache;
};
