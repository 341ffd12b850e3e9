/*
 * Starts tweens and changes them through handles. Each new tween goes at once into the runner's
 * list, which keeps it alive, while a handle refers to it weakly. Setters go through With, which
 * leaves an ended tween alone. Since the runner plays what is in its list without further word, a
 * tween is best set up right after it is started.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"
#include "engine/scene/game_object.h"

namespace {

template <class Kind, class... Arguments>
std::shared_ptr<Kind> Start(Arguments&&... arguments) {
  auto tween = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
  TweenRunner::Get().Add(tween);
  return tween;
}

std::shared_ptr<ValueTween> StartValue(Owner owner, TweenTarget target, Vec2 to, float seconds) {
  auto tween = Start<ValueTween>(owner, std::move(target), to);
  tween->timing.duration = seconds;
  return tween;
}

Tween Callback(Owner owner, Action callback) {
  return Tween(Start<TweenState>(owner)).OnComplete(std::move(callback));
}

// Steps inside sequences are in the list too. The operations just set flags, so the list stays
// unchanged while it is walked.
void ForEachOf(Owner owner, void (Tween::*operation)() const) {
  for (const auto& tween : TweenRunner::Get().tweens()) {
    if (tween->owner == owner) (Tween(tween).*operation)();
  }
}

TweenTarget LocalPosition(Ref<GameObject> object) {
  return {TweenTarget::Channel::Position, [object] { return object->localPosition(); },
          [object](Vec2 position) { object->SetLocalPosition(position); }};
}

}  // namespace

template <class Kind, class Change>
Tween Tween::With(const Change& change) const {
  const auto state = _state.lock();
  if (!state || !state->active()) return *this;
  auto* tween = dynamic_cast<Kind*>(state.get());
  if (!tween) Fail("only a tween of one value can be relative");
  change(*tween);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With<TweenState>([&](TweenState& tween) { tween.timing.ease = ease; });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With<TweenState>([&](TweenState& tween) {
    // Checked before anything is set, so a refused call leaves the tween as it was. A sequence
    // repeats by rewinding its steps and playing them forward again.
    if (type == LoopType::Yoyo && dynamic_cast<SequenceTween*>(&tween)) Fail("a sequence cannot yoyo");
    tween.timing.loops = loops;
    tween.timing.loopType = type;
  });
}

Tween Tween::SetDelay(float seconds) const {
  return With<TweenState>([&](TweenState& tween) { tween.timing.delay = seconds; });
}

Tween Tween::SetRelative() const {
  return With<ValueTween>([](ValueTween& tween) { tween.relative = true; });
}

Tween Tween::OnComplete(Action onComplete) const {
  return With<TweenState>([&](TweenState& tween) { tween.onComplete = std::move(onComplete); });
}

bool Tween::active() const {
  const auto state = _state.lock();
  return state && state->active();
}

// The flag counts in the runner alone. A step in a sequence follows the sequence's time, so it is
// the sequence that has to be paused.
void Tween::Pause() const {
  With<TweenState>([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
  With<TweenState>([](TweenState& tween) { tween.paused = false; });
}

// Sets a mark and calls nothing back. The runner drops the tween after its next pass, and a killed
// step stays dead when its sequence loops, since a rewind leaves the mark.
void Tween::Kill() const {
  if (const auto state = _state.lock()) state->killed = true;
}

Until Tween::operator co_await() const {
  // The condition holds a weak handle, so waiting does not keep the tween alive, and for an empty
  // handle it is true from the start.
  return Until([tween = *this] { return !tween.active(); });
}

// Starts at the present end: in a sequence of 2 seconds, a tween of 1 second begins at 2 and moves
// the end to 3.
TweenSequence TweenSequence::Append(const Tween& tween) const {
  With<SequenceTween>([&](SequenceTween& sequence) { Insert(sequence.timing.duration, tween); });
  return *this;
}

TweenSequence TweenSequence::Insert(float atSeconds, const Tween& tween) const {
  With<SequenceTween>([&](SequenceTween& sequence) {
    if (auto step = tween._state.lock()) sequence.Insert(atSeconds, std::move(step));
  });
  return *this;
}

// The empty time counts: a later Append starts after it, and completion waits for it.
TweenSequence TweenSequence::AppendInterval(float seconds) const {
  With<SequenceTween>([&](SequenceTween& sequence) { sequence.timing.duration += seconds; });
  return *this;
}

TweenSequence TweenSequence::InsertCallback(float atSeconds, Action callback) const {
  // Callback puts the new tween into the runner, and Insert marks it as nested within the same
  // call, before the runner could count time for it.
  With<SequenceTween>(
      [&](SequenceTween& sequence) { Insert(atSeconds, Callback(sequence.owner, std::move(callback))); });
  return *this;
}

TweenTarget TweenTarget::Scale(Ref<GameObject> object) {
  return {Channel::Scale, [object] { return object->localScale(); },
          [object](Vec2 scale) { object->SetLocalScale(scale); }};
}

TweenTarget TweenTarget::Rotation(Ref<GameObject> object) {
  return {Channel::Rotation, [object] { return Vec2(object->localRotation()); },
          [object](Vec2 degrees) { object->SetLocalRotation(degrees.x); }};
}

namespace Tweens {

Tween LocalMove(Ref<GameObject> object, Vec2 to, float seconds) {
  return To(object, LocalPosition(object), to, seconds);
}

// It shares the Position channel with LocalMove, so a later start of either can overrule the
// other. It writes world positions, so it heads for the same point when the parent moves.
Tween Move(Ref<GameObject> object, Vec2 to, float seconds) {
  return To(object,
            {TweenTarget::Channel::Position, [object] { return object->worldPosition(); },
             [object](Vec2 position) { object->SetWorldPosition(position); }},
            to, seconds);
}

Tween LocalPath(Ref<GameObject> object, std::vector<Vec2> points, float seconds) {
  if (points.empty()) Fail("the path of {} has no points", object->path());
  const auto tween = StartValue(object, LocalPosition(object), points.back(), seconds);
  tween->waypoints = std::move(points);
  return Tween(tween);
}

Tween Scale(Ref<GameObject> object, Vec2 to, float seconds) {
  return To(object, TweenTarget::Scale(object), to, seconds);
}

Tween Scale(Ref<GameObject> object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }

Tween Rotate(Ref<GameObject> object, float toDegrees, float seconds) {
  return To(object, TweenTarget::Rotation(object), Vec2(toDegrees), seconds);
}

// With no channel it neither overrules another tween nor is overruled. The getter returns `from`,
// so the start is fixed here: from 0 to 10, half the progress calls `set` with 5.
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  return To(
      owner,
      {.get = [from] { return Vec2(from); }, .set = [set = std::move(set)](Vec2 value) { set(value.x); }},
      Vec2(to), seconds);
}

Tween To(Owner owner, TweenTarget target, Vec2 to, float seconds) {
  return Tween(StartValue(owner, std::move(target), to, seconds));
}

TweenSequence Sequence(Owner owner) { return TweenSequence(Start<SequenceTween>(owner)); }

void Kill(Owner owner) { ForEachOf(owner, &Tween::Kill); }
void Pause(Owner owner) { ForEachOf(owner, &Tween::Pause); }
void Play(Owner owner) { ForEachOf(owner, &Tween::Play); }

}  // namespace Tweens
