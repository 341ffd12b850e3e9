// The equipment, synthesis and talent screens.
local t = (import 'text/languages.libsonnet').t;

{
  'Gear.Bag': t('Bag', '背包', '背包', '가방', 'バッグ', 'Túi đồ', 'Сумка', 'Mochila'),
  'Gear.BagEmpty': t(
    'Nothing in here. Find more gear in the draws!',
    '空空如也，去抽奖获得更多装备吧！',
    '空空如也，去抽獎獲得更多裝備吧！',
    '비어 있어요. 뽑기에서 장비를 얻으세요!',
    'からっぽです。くじで装備を手に入れよう！',
    'Túi trống. Hãy rút thăm để có thêm trang bị!',
    'Здесь пусто. Ищите вещи в лотерее!',
    'No hay nada. ¡Busca más equipo en los sorteos!',
  ),
  'Gear.WearBest': t('Equip best', '一键装备', '一鍵裝備', '자동 장착', 'おまかせ装備', 'Dùng đồ tốt nhất', 'Надеть лучшее', 'Equipar lo mejor'),
  'Gear.Combine': t('Combine', '合成', '合成', '합성', '合成', 'Ghép', 'Объединить', 'Combinar'),
  'Gear.Workbench': t('Workbench', '工作台', '工作台', '작업대', '作業台', 'Bàn chế tác', 'Верстак', 'Taller'),
  'Gear.CombineHint': t(
    'Three of the same piece make a better one',
    '三件相同的装备可合成一件更好的',
    '三件相同的裝備可合成一件更好的',
    '같은 장비 3개로 더 좋은 장비를 만들어요',
    '同じ装備3つで上の装備ができる',
    'Ba món giống nhau ghép thành một món tốt hơn',
    'Из трёх одинаковых вещей выйдет одна получше',
    'Tres piezas iguales forman una mejor',
  ),
  'Gear.Combined': t('Combined!', '合成成功！', '合成成功！', '합성 성공!', '合成成功！', 'Ghép xong!', 'Получилось!', '¡Combinado!'),
  'Gear.TapToClose': t('Tap to continue', '点击继续', '點擊繼續', '탭하여 계속', 'タップして続ける', 'Chạm để tiếp tục', 'Нажмите, чтобы продолжить', 'Toca para continuar'),

  'Talents.Learned': t('Learned', '已激活', '已啟用', '배움', '習得済み', 'Đã học', 'Изучено', 'Aprendido'),
}
