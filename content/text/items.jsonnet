// Items, equipment and talents.
local equipment = import 'tables/design/equipment.libsonnet';
local talents = import 'tables/design/talents.libsonnet';
local keys = import 'text/keys.jsonnet';
local languages = import 'text/languages.libsonnet';
local t = languages.t;

local items = languages.byEnglish([
  t('Gold Coins', '金币', '金幣', '골드', 'ゴールド', 'Vàng', 'Монеты', 'Monedas'),
  t('Cut Diamonds', '钻石', '鑽石', '다이아', 'ダイヤ', 'Kim cương', 'Алмазы', 'Diamantes'),
  t('Seed Mix', '混合种子', '混合種子', '모둠 씨앗', 'タネの詰め合わせ', 'Hạt thập cẩm', 'Смесь семян', 'Semillas variadas'),
  t('Tool Box', '工具箱', '工具箱', '공구 상자', '道具箱', 'Hộp dụng cụ', 'Ящик с инвентарём', 'Caja de aperos'),
]);

local kinds = languages.byEnglish([
  t('Acorn Popper', '橡果枪', '橡果槍', '도토리 총', 'どんぐり鉄砲', 'Súng Hạt Sồi', 'Желудёвка', 'Trabuco de Bellotas'),
  t('Mole Bell', '鼹鼠铃', '鼴鼠鈴', '두더지 종', 'モグラのベル', 'Chuông Chuột Chũi', 'Кротовый колокол', 'Campana de Topos'),
  t('Hot Chutney', '火辣果酱', '火辣果醬', '매운 처트니', '激辛チャツネ', 'Hũ Sa Tế', 'Жгучая аджика', 'Mojo Picón'),
  t('Frost Sprayer', '冰霜喷壶', '冰霜噴壺', '서리 분무기', '霜の噴霧器', 'Bình Xịt Băng', 'Ледяной опрыскиватель', 'Fumigador Helado'),
  t('Flying Flowerpot', '飞天花盆', '飛天花盆', '날아라 화분', '空飛ぶ植木鉢', 'Chậu Hoa Bay', 'Летучий горшок', 'Maceta Voladora'),
  t('Straw Hat', '草帽', '草帽', '밀짚모자', '麦わら帽子', 'Mũ Rơm', 'Соломенная шляпа', 'Sombrero de Paja'),
  t('Canvas Apron', '帆布围裙', '帆布圍裙', '캔버스 앞치마', '帆布のエプロン', 'Tạp Dề Vải Bố', 'Холщовый фартук', 'Delantal de Lona'),
  t('Gardening Gloves', '园艺手套', '園藝手套', '원예 장갑', '園芸手袋', 'Găng Làm Vườn', 'Садовые перчатки', 'Guantes de Jardín'),
  t('Wellingtons', '雨靴', '雨靴', '고무장화', 'ゴム長ぐつ', 'Ủng Cao Su', 'Резиновые сапоги', 'Botas de Agua'),
  t('Lucky Horseshoe', '幸运马蹄铁', '幸運馬蹄鐵', '행운의 편자', '幸運のてい鉄', 'Móng Ngựa May Mắn', 'Подкова на счастье', 'Herradura de la Suerte'),
]);

// A piece's name is looked up whole, and by the tip as its kind and its quality word.
local qualities = [keys['Quality' + i] for i in std.range(1, std.length(equipment.qualityNames))];
local pieces = {
  [kind + '(' + quality.English + ')']: languages.each(function(language) languages.bracketed[language] % [kinds[kind][language], quality[language]])
  for kind in std.objectFields(kinds)
  for quality in qualities
};

local weapons = {
  'Weapon.popper': t('Fires one hard acorn at the nearest zombie.', '向最近的僵尸射出一颗硬橡果。', '向最近的殭屍射出一顆硬橡果。', '가장 가까운 좀비에게 단단한 도토리를 쏩니다.', 'いちばん近いゾンビに硬いどんぐりを撃つ。', 'Bắn một hạt sồi cứng vào zombie gần nhất.', 'Стреляет крепким жёлудем в ближайшего зомби.', 'Dispara una bellota bien dura al zombi más cercano.'),
  'Weapon.bell': t('Rings for the moles, who come up under a whole crowd.', '摇铃唤来鼹鼠，从僵尸群脚下钻出。', '搖鈴喚來鼴鼠，從殭屍群腳下鑽出。', '종을 울리면 두더지가 좀비 무리 밑에서 솟구칩니다.', 'ベルを鳴らすと、群れの足元からモグラが飛び出す。', 'Rung chuông gọi chuột chũi trồi lên dưới chân cả đám.', 'На звон из-под целой толпы вылезают кроты.', 'Llama a los topos, que salen bajo todo un grupo.'),
  'Weapon.chutney': t('A thrown jar that splashes and keeps on burning.', '扔出的罐子会溅射并持续灼烧。', '扔出的罐子會濺射並持續灼燒。', '던지면 사방에 튀어 계속 불태웁니다.', '投げると飛び散り、燃え続ける。', 'Ném ra là bắn tung tóe và cháy mãi.', 'Банка разлетается брызгами, и они продолжают жечь.', 'Un tarro que salpica y no deja de quemar.'),
  'Weapon.sprayer': t('Slows a zombie, and hurts more if it is already chilled.', '使僵尸减速，对已减速的目标伤害更高。', '使殭屍減速，對已減速的目標傷害更高。', '좀비를 둔화시키고, 이미 둔화됐다면 더 아프게 합니다.', 'ゾンビを遅くする。冷えた相手にはさらに効く。', 'Làm chậm zombie, đau hơn nếu nó đã bị lạnh.', 'Замедляет зомби, а озябшему вредит сильнее.', 'Frena a un zombi, y duele más si ya está helado.'),
  'Weapon.flowerpot': t('Shatters over a group and often stuns it.', '砸向一群僵尸，常能将其砸晕。', '砸向一群殭屍，常能將其砸暈。', '무리 위에서 깨지며 자주 기절시킵니다.', '群れの上で割れて、よく気絶させる。', 'Vỡ tan trên đầu cả nhóm và thường gây choáng.', 'Разбивается о целую группу и часто оглушает.', 'Se rompe sobre un grupo y suele aturdirlo.'),
};

local talentNames = {
  attack: t('Plant attack', '植物攻击', '植物攻擊', '식물 공격력', '植物の攻撃力', 'Tấn công của cây', 'Атака растений', 'Ataque de las plantas'),
  life: t('Plant health', '植物生命', '植物生命', '식물 체력', '植物の体力', 'Máu của cây', 'Здоровье растений', 'Vida de las plantas'),
  crit: t('Plant crit chance', '植物暴击率', '植物暴擊率', '식물 치명타율', '植物の会心率', 'Tỉ lệ chí mạng của cây', 'Шанс крита растений', 'Prob. de crítico de las plantas'),
  crit_damage: t('Plant crit damage', '植物暴击伤害', '植物暴擊傷害', '식물 치명타 피해', '植物の会心ダメージ', 'Sát thương chí mạng của cây', 'Крит. урон растений', 'Daño crítico de las plantas'),
  dodge: t('Plant dodge chance', '植物闪避率', '植物閃避率', '식물 회피율', '植物の回避率', 'Tỉ lệ né của cây', 'Уклонение растений', 'Evasión de las plantas'),
  gold: t('Coins left lying at the end of a battle', '战斗结束时未拾取的金币', '戰鬥結束時未拾取的金幣', '전투가 끝날 때 남은 골드', '戦闘終了時に残ったゴールド', 'Vàng còn trên sân khi hết trận', 'Монеты, оставшиеся на поле после боя', 'Monedas sin recoger al acabar la batalla'),
  sun: t('Starting sun', '初始阳光', '初始陽光', '시작 햇빛', '最初の日光', 'Nắng ban đầu', 'Солнце в начале боя', 'Sol inicial'),
};

languages.asNames(items + kinds + pieces) + languages.byEnglish(qualities) + weapons + {
  ['Talent.' + talent.key]: languages.each(function(language) talentNames[talent.key][language] + ' ' + talent.shown)
  for talent in talents.kinds
}
