// The tutorial. A drag lesson's card goes in at index 3: over the tap button, under the hand and the bubble.
local ui = import 'kit/ui.libsonnet';

// The hand is placed 50 above what it points at.
local fingertip = [0, -50];

local hand = ui.node('m_goHand', ui.sized(128), [
  ui.image('m_goHand2', ui.at(fingertip[0], fingertip[1], 72), 'common/glow') + ui.pulse(0.5, 0.45),
  ui.node('m_goHand1', ui.at(fingertip[0], fingertip[1], 24), [
    ui.image('glove', ui.at(6, -10, 96), 'common/hand') + { pivot: [0.2, 0.87], rotation: 24 } + ui.bob(-8, 0.45),
  ]),
]);

// The radish does the talking, from beside the bubble.
local bubble = ui.panel('m_goTip', ui.sized(560, 140), 'cream', [
  ui.inkLabel('m_textTip', ui.fill(76, 12, 24, 18), '', 28) + ui.holding([
    ui.figure('m_goPlant', ui.left(-92, -10), 'plant_radish'),
  ]),
  ui.icon('m_goNext', ui.bottomRight(0, 2, 64), 'arrow_right') + ui.pulse(1.2, 0.45),
]) + ui.with({
  TweenAnimation: { id: 'step', kind: 'scale', from: true, value: 0.8, duration: 0.25, ease: 'outBack' },
});

ui.screen('UIGuide', [
  ui.image('m_imgMask', ui.sized(0), 'common/spotlight', [], { mode: 'spotlight', color: '#24182c' }),
  // The top bar lies over the tutorial. Nothing is drawn here; it keeps taps from the bar's buttons.
  ui.image('m_imgFrame', ui.topRight(ui.topBarSize[0] / 2, ui.topBarSize[1] / 2, ui.topBarSize[0], ui.topBarSize[1]))
  + ui.blocking + ui.with({ Canvas: { overrideSorting: true, sortingOrder: 1 } }),
  ui.node('m_btnGuide', ui.fill(), [], { Button: { pressedLook: false } }),
  hand,
  bubble,
]) + ui.with({ CanvasGroup: {} })
