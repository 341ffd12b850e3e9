// A tween that a template puts on an object, for code to find by its id and play any number of times.
//
// It runs between the object's resting value, read when it first plays, and `value`. Template fields:
//   id
//   kind       'move' (the anchored position), 'scale', 'rotate' or 'fade' (of the object and all under it)
//   value      [x, y] or a number
//   from       true: from `value` to rest, instead of from rest to `value`
//   relative   true: `value` is an offset from rest
//   duration, delay, ease (see kEaseNames), loops (-1 for ever), loopType ('restart' or 'yoyo')
//   autoplay   true: restarts whenever the object is shown
// For several on one object, label the keys: { TweenAnimation: {...}, 'TweenAnimation#fade': {...} }.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

class TweenAnimation : public Component {
 public:
  enum class Kind { Move, Scale, Rotate, Fade };

  const std::string& id() const { return _id; }

  // Shows the first frame at once.
  void Restart();
  // Both go on from where it stands. Backwards, the delay is not waited for.
  void PlayForward();
  void PlayBackward();
  void Pause();
  // It stands at its end.
  bool complete() const;

  void DeclareFields(FieldList& fields) override;

 protected:
  void Started() override;
  void Enabled() override;

 private:
  // The others of its kind on this object.
  std::vector<TweenAnimation*> Rivals() const;
  void Autoplay();
  void TakeOver();
  void Run(double direction);
  void Step(double seconds);
  void Finish();

  std::string _id;
  Kind _kind = Kind::Move;
  Vec2 _value{0};
  bool _from = false;
  bool _relative = false;
  bool _autoplay = false;
  Timing _timing{.duration = 0.3F};

  TweenTarget _target;
  std::optional<Vec2> _rest;
  double _time = 0;
  Tween _clock;
};
