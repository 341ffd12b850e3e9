// The draws, the award, the level-up and the catalogue.
local t = (import 'text/languages.libsonnet').t;

{
  'Draw.Common': t('Common draw', '普通抽奖', '普通抽獎', '일반 뽑기', 'ノーマルくじ', 'Rút thường', 'Обычная', 'Tirada común'),
  'Draw.Gold': t('Gold draw', '黄金抽奖', '黃金抽獎', '골드 뽑기', 'ゴールドくじ', 'Rút cao cấp', 'Золотая', 'Tirada de oro'),
  'Draw.King': t('King draw', '王者抽奖', '王者抽獎', '킹 뽑기', 'キングくじ', 'Rút hoàng gia', 'Королевская', 'Tirada real'),
  'Draw.KingPromise': t('The finest in the garden', '菜园里的极品', '菜園裡的極品', '텃밭 최고의 작물', '畑いちばんの逸品', 'Tuyệt phẩm của khu vườn', 'Лучшее, что есть в огороде', 'Lo mejor de la huerta'),
  'Draw.Draw': t('Draw', '抽取', '抽取', '뽑기', '引く', 'Rút', 'Тянуть', 'Tirar'),
  'Draw.Again': t('Draw again', '再抽一次', '再抽一次', '다시 뽑기', 'もう一回', 'Rút tiếp', 'Ещё раз', 'Otra vez'),

  'Award.Title': t('All yours!', '恭喜获得！', '恭喜獲得！', '획득했어요!', 'ゲット！', 'Của bạn đây!', 'Это вам!', '¡Para ti!'),

  'Plants.Grown': t('It has grown!', '长大啦！', '長大啦！', '쑥쑥 자랐어요!', 'すくすく成長！', 'Cây lớn rồi!', 'Вот это рост!', '¡Ha crecido!'),
  'Plants.MaxLevel': t('Max level', '已满级', '已滿級', '최대 레벨', '最大レベル', 'Cấp tối đa', 'Макс. уровень', 'Nivel máximo'),
  'Plants.Cost': t('Cost to plant', '种植消耗', '種植消耗', '심는 비용', '植えるコスト', 'Chi phí trồng', 'Цена посадки', 'Coste de cultivo'),
  'Plants.Race': t('Family', '种类', '種類', '종류', '種類', 'Họ', 'Вид', 'Familia'),
  'Plants.Interval': t('Interval', '间隔', '間隔', '공격 간격', '攻撃間隔', 'Nhịp đánh', 'Интервал', 'Intervalo'),
  'Plants.Catalogue': t('Recipes', '融合图鉴', '融合圖鑑', '합성 도감', '合体図鑑', 'Công thức', 'Рецепты', 'Recetas'),
}
