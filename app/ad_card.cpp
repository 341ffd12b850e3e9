/*
 * Each refresh compares the local ad network with the card's own state and, on a change, shows or
 * hides the card and blocks or frees interface input and audio with it. Clicks on the close area
 * go to the network, and the card itself hides only when a later refresh finds that no ad is
 * showing.
 */
#include "app/ad_card.h"

#include <cmath>

#include "client/assets/asset_mgr.h"
#include "client/widgets/scene_util.h"
#include "engine/device/ads.h"
#include "engine/device/audio.h"

void AdCard::Refresh() {
  const LocalAdNetwork& ads = Ads::Local();
  if (ads.showing() != _shown) SetShown(ads.showing());
  if (!_shown) return;
  const bool counting = ads.secondsLeft() > 0;
  // Rounded up, so 0.2 seconds left still reads 1.
  SceneUtil::SetChildText(_card, "screen/countdown", std::ceil(ads.secondsLeft()));
  _card->Child("screen/countdown")->SetActive(counting);
  _card->Child("screen/done")->SetActive(!counting);
  _card->Child("wait")->SetActive(counting && ads.showingRewarded());
  _card->Child("earned")->SetActive(!counting && ads.showingRewarded());
}

void AdCard::SetShown(bool shown) {
  // The first change is always to shown, so the card exists whenever _shown is true, which Feed
  // relies on.
  if (!_card) {
    _card = Instantiate(AssetMgr::Instance().LoadAssetSync<GameObject>("ad_card"),
                        GameObject::FindActive("Canvas"));
  }
  _shown = shown;
  _closePressed = false;
  _card->SetActive(shown);
  Ui::SetInputBlocked(shown);
  Audio::SetPaused(shown);
}

void AdCard::Feed(const InputEvent& event) {
  const auto* pointer = std::get_if<PointerInput>(&event);
  if (!_shown || !pointer || pointer->button != PointerButton::Left) return;
  const bool onClose = _card->Child("close")->worldBounds().Contains(Ui::PixelToWorld(pointer->position));
  // A press elsewhere clears this, so dragging onto the close area does nothing.
  if (pointer->phase == PointerPhase::Down) _closePressed = onClose;
  if (pointer->phase == PointerPhase::Up && onClose && _closePressed) Ads::Local().Close();
}
