// Canvases, and the view of the window that they and their scaler share.
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/base/run_local.h"
#include "engine/ui/ui.h"

namespace {

// The state of one run, shared by the canvases, the scalers and the Ui functions. The pointers are
// not owned: Enabled adds a component and Disabled takes it out.
struct Display {
  void FitCanvases() const {
    for (Canvas* canvas : canvases) canvas->FitToWindow();
  }

  Vec2 windowSize{1334, 750};
  Signal<> resized;
  std::vector<Canvas*> canvases;
  std::vector<const CanvasScaler*> scalers;  // The newest rules.
};

Display& display() { return RunLocal<Display>(); }

constexpr Vec2 kFlipY{1, -1};

}  // namespace

namespace Ui {

Vec2 windowSize() { return display().windowSize; }

void SetWindowSize(Vec2 pixels) {
  // A minimised window may report no size at all.
  if (pixels == windowSize() || pixels.x < 1 || pixels.y < 1) return;
  display().windowSize = pixels;
  // Canvases are refitted before the signal, so its listeners already find the new sizes.
  display().FitCanvases();
  display().resized.Invoke();
}

Signal<>& windowResized() { return display().resized; }

Rect view() {
  const Vec2 half = windowSize() / pixelsPerUnit() * 0.5F;
  return {-half, half};
}

float pixelsPerUnit() {
  // The scaler enabled last wins. When it is disabled, the one before it rules again.
  return display().scalers.empty() ? 1 : display().scalers.back()->PixelsPerUnit(windowSize());
}

// Pixels count from the top left with y down, world units from the centre with y up. In a window
// of 1334 by 750 at one pixel per unit, pixel (0, 0) is (-667, 375).
Vec2 PixelToWorld(Vec2 pixel) { return (pixel - windowSize() * 0.5F) * kFlipY / pixelsPerUnit(); }

Vec2 WorldToPixel(Vec2 point) { return point * kFlipY * pixelsPerUnit() + windowSize() * 0.5F; }

}  // namespace Ui

const std::vector<Canvas*>& Canvas::All() { return display().canvases; }

void Canvas::FitToWindow() {
  // A canvas under a parent keeps its own placement.
  if (!object().parent()) object().SetPlacement({.sizeDelta = Ui::view().size()});
}

void Canvas::Enabled() {
  display().canvases.push_back(this);
  FitToWindow();
}

void Canvas::Disabled() { std::erase(display().canvases, this); }

void Canvas::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("overrideSorting", overrideSorting);
  fields.Add("sortingOrder", sortingOrder);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _matchWidthOrHeight = match;
  display().FitCanvases();
}

float CanvasScaler::PixelsPerUnit(Vec2 windowSize) const {
  const Vec2 ratio = windowSize / _referenceResolution;
  // A weighted geometric mean: a window twice as wide as the reference and just as high gives 2 at
  // match 0, about 1.41 at 0.5 and 1 at 1.
  return std::pow(ratio.x, 1 - _matchWidthOrHeight) * std::pow(ratio.y, _matchWidthOrHeight);
}

void CanvasScaler::Enabled() {
  display().scalers.push_back(this);
  display().FitCanvases();
}

void CanvasScaler::Disabled() {
  std::erase(display().scalers, this);
  // Comes after the removal, so that the scaler now in force sizes the canvases.
  display().FitCanvases();
}

void CanvasScaler::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("referenceResolution", _referenceResolution);
  fields.Add("matchWidthOrHeight", _matchWidthOrHeight);
}

void CanvasGroup::DeclareFields(FieldList& fields) {
  Component::DeclareFields(fields);
  fields.Add("alpha", alpha);
  fields.Add("blocksRaycasts", blocksRaycasts);
}
