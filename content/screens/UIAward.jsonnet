// One reward, and the offer to draw again.
local equipment = import 'kit/equipment.libsonnet';
local plants = import 'kit/plants.libsonnet';
local ui = import 'kit/ui.libsonnet';

local namePlate(place) = ui.pill('namePlate', place, 'gold', [plants.slate('slate', ui.fill(8, 7, 8, 10))]);
local nameStyle = plants.onSlate { wrap: false };

local wreathSize = 320;
local plant = ui.node('m_goPlant', ui.at(0, 36), [
  ui.node('lotteryShow', ui.at(), [
    ui.image('m_imgQuality', ui.at(0, 0, wreathSize)),
    namePlate(ui.at(0, -156, 380, 64)),
    ui.label('m_textPlantName', ui.at(0, -154, 340, 48), '', 34, nameStyle),
    ui.pill('racePlate', ui.at(-226, -70, 170, 44), 'green'),
    ui.label('m_textRaceType', ui.at(-226, -68, 144, 36), '', 22, { wrap: false }),
  ]),
  plants.wreathFigure('m_skeleton', ui.at(0, -30), wreathSize, 30, 1.3),
  ui.image('m_imgTag', ui.at(170, -62, 104)) + { rotation: -10 } + ui.popIn(0.25, 0),
  ui.node('m_goGet', ui.at(0, -218, 600, 56), [
    ui.picture('m_imgFrag', ui.sized(56)),
    ui.label('m_textGet', {}, '', 30, { wrap: false, minSize: 0, color: ui.colours.gold.light }) + ui.fitWidth,
  ]) + ui.row(10),
]);

local piece = equipment.cell('m_goEquip', ui.at(0, 40)) + { scale: 2 } + ui.holding([
  namePlate(ui.at(0, -88, 720, 64)) + { scale: 0.5 },
  ui.label('m_textEquip', ui.at(0, -87, 680, 48), '', 34, nameStyle) + { scale: 0.5 },
]) + ui.bob(6, 1.2);

local againPlace = ui.at(0, 0, 380, 84);

plants.celebration('UIAward', 'Award.Title', 'berry', ui.at(0, 36), [
  ui.node('m_goReward', ui.at(), [
    plant + ui.popIn(0, 0.3),
    piece,
    ui.node('m_goLottery', ui.at(0, -266), [
      ui.node('m_goLotteryNormal', ui.at(), [
        ui.image('m_btnCommonAgain', againPlace, 'common/button_gold', [
          ui.label('Text', ui.fill(18, 6, 130, 14), ui.term('Draw.Again'), 28),
          ui.icon('icon', ui.right(100, 4, 50), 'diamond'),
          ui.label('price', ui.right(46, 4, 60, 48), '', 30),
        ]) + ui.clickable,
      ]),
      ui.node('m_goLotteryGold', ui.at(), [ui.videoButton('m_btnGoldAgain', againPlace, ui.term('Draw.Again'))]),
    ]),
  ]),
])
