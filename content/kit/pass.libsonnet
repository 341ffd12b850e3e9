// The track of the level pass.
local ui = import 'kit/ui.libsonnet';

local across(margin, height) = { anchorMin: [0, 0.5], anchorMax: [1, 0.5], size: [-2 * margin, height] };

{
  // A stretch of it, as wide as its parent. Code fills "m_imgProcess".
  stretch: [
    ui.image('track', across(0, 36), 'common/bar_back'),
    ui.image('m_imgProcess', across(6, 24), 'common/bar_gold'),
  ],
}
