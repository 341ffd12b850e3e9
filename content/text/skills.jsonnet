// The lines of skill descriptions. The game joins them as a list, so a description is one opening and then
// clauses.
local languages = import 'text/languages.libsonnet';
local t = languages.t;

local openings = {
  Shoots: t('Shoots the nearest zombie', '射击最近的僵尸', '射擊最近的殭屍', '가장 가까운 좀비를 사격', 'いちばん近いゾンビを撃つ', 'Bắn zombie gần nhất', 'Стреляет в ближайшего зомби', 'Dispara al zombi más cercano'),
  Volley: t('Fires from every barrel at once', '所有炮口一齐开火', '所有砲口一齊開火', '모든 총구로 일제 사격', 'すべての筒から一斉に撃つ', 'Khai hỏa mọi nòng cùng lúc', 'Палит из всех стволов разом', 'Dispara con todos los cañones a la vez'),
  Pierces: t('Blasts through every zombie in front', '贯穿前方所有僵尸', '貫穿前方所有殭屍', '앞의 모든 좀비를 관통', '前方のゾンビをすべて貫く', 'Xuyên qua mọi zombie phía trước', 'Пробивает всех зомби впереди', 'Atraviesa a todos los zombis de delante'),
  Wails: t('Brings tears to every zombie in front', '呛哭前方所有僵尸', '嗆哭前方所有殭屍', '앞의 모든 좀비를 울려서 공격', '前方のゾンビをすべて泣かせる', 'Làm mọi zombie phía trước cay mắt', 'Доводит до слёз всех зомби впереди', 'Hace llorar a todos los zombis de delante'),
  Beams: t('Zaps the nearest zombie', '电击最近的僵尸', '電擊最近的殭屍', '가장 가까운 좀비를 감전', 'いちばん近いゾンビに電撃', 'Phóng điện vào zombie gần nhất', 'Бьёт током ближайшего зомби', 'Electrocuta al zombi más cercano'),
  BeamsWide: t('Its ray hits the nearest zombie and those around it', '光束击中最近的僵尸及其周围', '光束擊中最近的殭屍及其周圍', '가장 가까운 좀비와 그 주변에 광선', 'いちばん近いゾンビとその周りに光線', 'Tia trúng zombie gần nhất và xung quanh', 'Луч бьёт ближайшего зомби и его соседей', 'Su rayo alcanza al zombi más cercano y a sus vecinos'),
  Bombards: t('Drops a rocket on the crowd', '向僵尸群投下火箭', '向殭屍群投下火箭', '좀비 무리에 로켓 투하', '群れにロケットを落とす', 'Thả tên lửa xuống đám đông', 'Обрушивает ракету на толпу', 'Deja caer un cohete sobre el grupo'),
  Lobs: t('Lobs splashing shots', '抛射并溅射伤害', '拋射並濺射傷害', '던져서 범위 피해', '放り投げて範囲ダメージ', 'Ném gây sát thương lan', 'Бьёт навесом по площади', 'Lanza proyectiles que salpican'),
  LobsAtRandom: t('Showers splashing shots on random zombies', '向随机僵尸抛射并溅射', '向隨機殭屍拋射並濺射', '무작위 좀비들에게 던져 범위 피해', 'ランダムなゾンビに投げて範囲ダメージ', 'Ném loạn xạ gây sát thương lan', 'Осыпает случайных зомби, задевая соседей', 'Salpica a zombis al azar'),
  Quakes: t('Shakes the ground under the crowd', '震动僵尸群脚下的地面', '震動殭屍群腳下的地面', '좀비 무리의 발밑을 뒤흔듦', '群れの足元を揺らす', 'Làm rung đất dưới chân đám đông', 'Трясёт землю под толпой', 'Sacude el suelo bajo el grupo'),
  Strikes: t('Calls lightning on every zombie', '召唤雷电劈向所有僵尸', '召喚雷電劈向所有殭屍', '모든 좀비에게 벼락', 'すべてのゾンビに雷を落とす', 'Gọi sét đánh mọi zombie', 'Бьёт молнией каждого зомби', 'Lanza un rayo a cada zombi'),
  Bites: t('Fights at close quarters', '近身作战', '近身作戰', '근접 공격', '接近戦で戦う', 'Đánh cận chiến', 'Дерётся в ближнем бою', 'Lucha cuerpo a cuerpo'),
  Blocks: t('Stands firmly in the way', '稳稳挡住去路', '穩穩擋住去路', '길을 굳게 막음', 'どっしり道をふさぐ', 'Đứng chắn đường vững chãi', 'Упрямо стоит на пути', 'Se planta en medio del camino'),
  Waits: t('Waits for the first bite', '静等第一口', '靜等第一口', '한 입 물리기만 기다림', '最初のひと口を待つ', 'Chờ miếng cắn đầu tiên', 'Ждёт первого укуса', 'Espera el primer mordisco'),
  Lurks: t('Lies low underfoot', '埋伏在脚下', '埋伏在腳下', '발밑에 매복', '足元にひそむ', 'Nằm phục dưới chân', 'Стелется под ногами', 'Acecha a ras de suelo'),
  Radiates: t('Makes the whole lane uncomfortable', '让整条路都不好受', '讓整條路都不好受', '길 전체를 괴롭힘', '道じゅうを居心地悪くする', 'Khiến cả luống khó chịu', 'Не даёт покоя всей грядке', 'Incomoda a todo el huerto'),
};

// Named after the skill column whose comma-separated fields fill them.
local clauses = {
  RoadHarm: t('deals {0}% of its attack each second to all who tread on it', '每秒对踩踏者造成{0}%攻击的伤害', '每秒對踩踏者造成{0}%攻擊的傷害', '밟는 적에게 매초 공격력의 {0}% 피해', '踏んだ敵に毎秒攻撃力{0}%のダメージ', 'mỗi giây gây {0}% tấn công lên kẻ giẫm phải', 'каждую секунду наносит {0}% атаки всем наступившим', 'inflige el {0}% de su ataque por segundo a quien la pisa'),
  OperateTransmit: t('fires only when you tap it', '点击它才会发射', '點擊它才會發射', '탭해야 발사', 'タップすると発射', 'chỉ bắn khi bạn chạm vào', 'стреляет только по нажатию', 'solo dispara si la tocas'),
  StorageAddAttack: t('hits harder the longer it has aimed', '瞄得越久伤害越高', '瞄得越久傷害越高', '오래 조준할수록 강해짐', '長く狙うほど威力アップ', 'ngắm càng lâu càng mạnh', 'чем дольше целится, тем сильнее бьёт', 'pega más cuanto más apunta'),
  PerpetualAttack: t('fires in bursts', '连续发射', '連續發射', '연발 사격', '連射する', 'bắn từng loạt', 'бьёт очередями', 'dispara en ráfagas'),
  SkillPriority: t('snaps at whatever comes close', '会咬靠近的僵尸', '會咬靠近的殭屍', '가까이 오면 물어뜯음', '近づく敵にはかみつく', 'đớp kẻ nào lại gần', 'кусает тех, кто подошёл близко', 'muerde a quien se acerca'),
  Swallow: t('swallows a small zombie whole and digests for {0}s, bites the rest {1}% harder', '吞下小型僵尸后消化{0}秒，咬其他僵尸伤害+{1}%', '吞下小型殭屍後消化{0}秒，咬其他殭屍傷害+{1}%', '소형 좀비를 삼키고 {0}초간 소화, 나머지는 {1}% 더 세게 물기', '小型を丸のみして{0}秒で消化、ほかは{1}%強くかむ', 'nuốt chửng zombie nhỏ và tiêu hóa {0} giây, cắn kẻ khác mạnh hơn {1}%', 'глотает мелкого зомби и переваривает {0} с, прочих кусает на {1}% сильнее', 'se traga a un zombi pequeño y lo digiere en {0} s, muerde al resto un {1}% más fuerte'),
  SwallowMedium: t('swallows a small or medium zombie whole and digests for {0}s, bites big ones {1}% harder', '吞下中小型僵尸后消化{0}秒，咬大型僵尸伤害+{1}%', '吞下中小型殭屍後消化{0}秒，咬大型殭屍傷害+{1}%', '중소형 좀비를 삼키고 {0}초간 소화, 대형은 {1}% 더 세게 물기', '中型までを丸のみして{0}秒で消化、大型は{1}%強くかむ', 'nuốt chửng zombie nhỏ và vừa rồi tiêu hóa {0} giây, cắn kẻ lớn mạnh hơn {1}%', 'глотает мелкого или среднего зомби и переваривает {0} с, крупных кусает на {1}% сильнее', 'se traga a un zombi pequeño o mediano y lo digiere en {0} s, muerde a los grandes un {1}% más fuerte'),
  DeathExplosion: t('goes out with a bang: {1}% of its attack within {0} cells', '倒下时爆炸，对{0}格内造成{1}%攻击的伤害', '倒下時爆炸，對{0}格內造成{1}%攻擊的傷害', '쓰러질 때 폭발해 {0}칸 안에 공격력의 {1}% 피해', '倒れると爆発し{0}マス以内に攻撃力{1}%のダメージ', 'phát nổ khi gục, gây {1}% tấn công trong {0} ô', 'погибая, взрывается: {1}% атаки в радиусе {0} клеток', 'estalla al caer: {1}% de su ataque a {0} casillas'),
  SubsistAddAttack: t('the blast grows {0}% for every second it waits', '每等待1秒爆炸威力+{0}%', '每等待1秒爆炸威力+{0}%', '1초 기다릴 때마다 폭발 +{0}%', '1秒待つごとに爆発+{0}%', 'mỗi giây chờ, sức nổ tăng {0}%', 'каждая секунда ожидания усиливает взрыв на {0}%', 'el estallido crece un {0}% por segundo de espera'),
  SelfRangeDamage: t('every zombie loses {0}% of its full health each second', '所有僵尸每秒损失{0}%最大生命', '所有殭屍每秒損失{0}%最大生命', '모든 좀비가 매초 최대 체력의 {0}%를 잃음', '全ゾンビが毎秒最大体力の{0}%を失う', 'mọi zombie mất {0}% máu tối đa mỗi giây', 'все зомби теряют {0}% полного здоровья в секунду', 'todos los zombis pierden un {0}% de su vida máxima por segundo'),
  Frost: t('slows walking by {0}% and attacks by {1}% for {2}s', '使移速降低{0}%、攻速降低{1}%，持续{2}秒', '使移速降低{0}%、攻速降低{1}%，持續{2}秒', '{2}초간 이동 {0}%·공격 {1}% 둔화', '{2}秒間移動を{0}%・攻撃を{1}%遅くする', 'làm chậm {0}% tốc chạy và {1}% tốc đánh trong {2} giây', 'замедляет шаг на {0}% и атаки на {1}% на {2} с', 'frena el paso un {0}% y los ataques un {1}% durante {2} s'),
  FrostAddAttack: t('deals {0}% more to chilled zombies', '对减速僵尸伤害+{0}%', '對減速殭屍傷害+{0}%', '둔화된 좀비에게 피해 +{0}%', '冷えたゾンビへのダメージ+{0}%', 'gây thêm {0}% sát thương lên zombie bị lạnh', 'озябшим зомби наносит на {0}% больше урона', 'hace un {0}% más de daño a los zombis helados'),
  ProbabilityFreeze: t('may freeze them solid', '有几率冻结', '有機率凍結', '확률적으로 빙결', 'たまに凍らせる', 'có thể đóng băng', 'может заморозить', 'puede congelarlos'),
  ProbabilityStun: t('has a {0}% chance to stun', '{0}%几率眩晕', '{0}%機率暈眩', '{0}% 확률로 기절', '{0}%の確率で気絶させる', '{0}% cơ hội làm choáng', 'оглушает с шансом {0}%', 'aturde el {0}% de las veces'),
  HitBurn: t('sets them burning for {0}% of its attack a second, up to {1} times over', '点燃目标，每秒造成{0}%攻击的伤害，最多{1}层', '點燃目標，每秒造成{0}%攻擊的傷害，最多{1}層', '매초 공격력 {0}%의 화상(최대 {1}중첩)', '毎秒攻撃力{0}%のやけど（最大{1}重）', 'đốt cháy {0}% tấn công mỗi giây, cộng dồn {1} lần', 'поджигает на {0}% атаки в секунду, складывается до {1} раз', 'quema un {0}% de su ataque por segundo, acumulable {1} veces'),
  RepelDistance: t('knocks them back', '击退目标', '擊退目標', '뒤로 밀쳐냄', 'ノックバックさせる', 'đẩy lùi mục tiêu', 'отбрасывает назад', 'los hace retroceder'),
  CartridgeAddAttack: t('attacks that pass it deal {0}% more', '经过它的攻击伤害+{0}%', '經過它的攻擊傷害+{0}%', '지나가는 공격의 피해 +{0}%', 'ここを通る攻撃のダメージ+{0}%', 'đòn đánh bay qua nó mạnh thêm {0}%', 'пролетающие мимо атаки сильнее на {0}%', 'los ataques que la cruzan hacen un {0}% más de daño'),
  CartridgeAddBurn: t('attacks that pass it burn for {0}% a second, up to {1} times over', '经过它的攻击附带每秒{0}%的灼烧，最多{1}层', '經過它的攻擊附帶每秒{0}%的灼燒，最多{1}層', '지나가는 공격에 매초 {0}% 화상 부여(최대 {1}중첩)', 'ここを通る攻撃に毎秒{0}%のやけどを付ける（最大{1}重）', 'đòn đánh bay qua nó sẽ đốt {0}% mỗi giây, cộng dồn {1} lần', 'пролетающие мимо атаки поджигают на {0}% в секунду, складывается до {1} раз', 'los ataques que la cruzan queman un {0}% por segundo, acumulable {1} veces'),
  RaceAddAttack: t('deals {1}% more with a {0} plant in the lane', '场上有{0}植物时伤害+{1}%', '場上有{0}植物時傷害+{1}%', '밭에 {0} 식물이 있으면 피해 +{1}%', '畑に{0}の仲間がいるとダメージ+{1}%', 'gây thêm {1}% sát thương khi luống có cây loại {0}', 'бьёт на {1}% сильнее, если на грядке есть {0}', 'hace un {1}% más de daño si hay una planta de tipo {0}'),
  EnemyDeathAddAttack: t('hits {0}% harder for every fallen zombie', '每倒下一只僵尸伤害+{0}%', '每倒下一隻殭屍傷害+{0}%', '쓰러진 좀비마다 피해 +{0}%', '倒れたゾンビ1体ごとに+{0}%', 'mạnh thêm {0}% với mỗi zombie gục ngã', 'бьёт на {0}% сильнее за каждого павшего зомби', 'gana un {0}% de daño por cada zombi caído'),
  FriendlyDeathAddAttack: t('hits {0}% harder for every fallen plant', '每倒下一株植物伤害+{0}%', '每倒下一株植物傷害+{0}%', '쓰러진 식물마다 피해 +{0}%', '倒れた仲間1体ごとに+{0}%', 'mạnh thêm {0}% với mỗi cây gục ngã', 'бьёт на {0}% сильнее за каждое павшее растение', 'gana un {0}% de daño por cada planta caída'),
  KillTrigger: t('follows a kill with a flurry', '击倒后追加一轮猛射', '擊倒後追加一輪猛射', '처치 후 난사', '倒した直後は乱れ撃ち', 'hạ gục xong sẽ xả một tràng', 'добив врага, даёт длинную очередь', 'tras cada baja suelta una andanada'),
  MustHit: t('never misses', '必定命中', '必定命中', '반드시 명중', '必ず当たる', 'không bao giờ trượt', 'не промахивается', 'nunca falla'),
  FriendlyDamage: t('hurts the plants in front too', '也会伤到前方的植物', '也會傷到前方的植物', '앞의 식물도 피해를 입음', '前の仲間も巻きこむ', 'hại cả cây phía trước', 'вредит и растениям впереди', 'daña también a las plantas de delante'),
  NotBeTargeted: t('cannot be bitten', '不会被啃咬', '不會被啃咬', '물리지 않음', 'かじられない', 'không thể bị cắn', 'недоступен для укусов', 'no pueden morderla'),
  AttributeDerate: t('has a very thick skin', '皮特别厚', '皮特別厚', '껍질이 아주 두꺼움', '皮がとても厚い', 'có lớp vỏ rất dày', 'имеет очень толстую кожуру', 'tiene la piel muy dura'),
  Unmatched: t('cannot be hurt for {1}s each time it loses {0}% of its health', '每损失{0}%生命便无敌{1}秒', '每損失{0}%生命便無敵{1}秒', '체력 {0}%를 잃을 때마다 {1}초 무적', '体力が{0}%減るごとに{1}秒無敵', 'bất tử {1} giây mỗi khi mất {0}% máu', 'теряя каждые {0}% здоровья, на {1} с получает неуязвимость', 'es invulnerable {1} s cada vez que pierde un {0}% de vida'),
  Call: t('calls for help', '会呼叫援兵', '會呼叫援兵', '지원군을 부름', '仲間を呼ぶ', 'gọi viện binh', 'зовёт подмогу', 'pide refuerzos'),
  Sows: t('plants a Chit where a shot lands on an empty cell', '落在空格上会长出小薯芽', '落在空格上會長出小薯芽', '빈칸에 떨어지면 아기 감자가 자람', '空きマスに落ちると⁨こイモ⁩が生える', 'rơi vào ô trống sẽ mọc Khoai Bi', 'на пустой клетке из снаряда вырастает Клубенёк', 'si acierta en una casilla vacía brota una Patatita'),
  ShielDdestroyEffect: t('turns nasty when its shield breaks', '护盾破碎后会发狂', '護盾破碎後會發狂', '방패가 깨지면 사나워짐', '盾が壊れると暴れだす', 'nổi khùng khi vỡ khiên', 'звереет, лишившись щита', 'se enfurece al perder el escudo'),
  RaceDerate: t('is proof against blasts', '不受爆炸伤害', '不受爆炸傷害', '폭발 면역', '爆発を受けない', 'miễn nhiễm vụ nổ', 'не боится взрывов', 'es inmune a las explosiones'),
  // The game would list the sizes with capitals and a bare comma, so these two name them in words of their own.
  HabitusAddAttack: t('deals {1}% more to big zombies', '对大型僵尸伤害+{1}%', '對大型殭屍傷害+{1}%', '대형 좀비에게 피해 +{1}%', '大型ゾンビへのダメージ+{1}%', 'gây thêm {1}% lên zombie lớn', 'крупных зомби бьёт на {1}% сильнее', 'hace un {1}% más a los zombis grandes'),
  PoundsMedium: t('deals {1}% more to medium and big zombies', '对中大型僵尸伤害+{1}%', '對中大型殭屍傷害+{1}%', '중대형 좀비에게 피해 +{1}%', '中型以上のゾンビへのダメージ+{1}%', 'gây thêm {1}% lên zombie vừa và lớn', 'средних и крупных зомби бьёт на {1}% сильнее', 'hace un {1}% más a los zombis medianos y grandes'),
  LgnoreShield: t('ignores shields', '无视护盾', '無視護盾', '방패 무시', '盾を無視する', 'bỏ qua khiên', 'игнорирует щиты', 'ignora los escudos'),
  // The column counts in tenths.
  Counterattack: t('pricks each biter for {0}0% of its own full health', '以自身{0}0%最大生命反刺啃咬者', '以自身{0}0%最大生命反刺啃咬者', '무는 적에게 자기 최대 체력의 {0}0% 반격', 'かんだ敵に自分の最大体力{0}0%の反撃', 'đâm lại kẻ cắn bằng {0}0% máu tối đa của mình', 'колет обидчика на {0}0% своего полного здоровья', 'pincha a quien la muerde con el {0}0% de su vida máxima'),
  BeReborn: t('grows back after {0}s', '{0}秒后重新长出', '{0}秒後重新長出', '{0}초 뒤 다시 자람', '{0}秒後にまた生える', 'mọc lại sau {0} giây', 'отрастает через {0} с', 'rebrota a los {0} s'),
  // The game would fill in the plant's name untranslated, so each heir has a line of its own.
  LeavesLeek: t('leaves a Leek behind', '留下一株大葱', '留下一株大蔥', '대파를 남김', 'ネギを残す', 'để lại một cây Tỏi Tây', 'оставляет после себя Порей', 'deja un Puerro en su lugar'),
  LeavesLeftovers: t('leaves slippery Leftovers behind', '倒下后留下滑溜溜的剩菜', '倒下後留下滑溜溜的剩菜', '쓰러지면 미끄러운 남은 반찬이 됨', '倒れるとすべる残りものになる', 'để lại Đồ Thừa trơn trượt', 'оставляет после себя скользкие Объедки', 'deja unas Sobras resbaladizas'),
  Shield: t('carries a shield', '带有护盾', '帶有護盾', '방패를 지님', '盾を持つ', 'có khiên', 'носит щит', 'lleva escudo'),
  ImmunityDizzy: t('cannot be stunned or frozen', '不会被眩晕或冻结', '不會被暈眩或凍結', '기절·빙결 면역', '気絶も凍結もしない', 'không bị choáng hay đóng băng', 'не оглушается и не замерзает', 'no se aturde ni se congela'),
};

{ ['Skill.' + name]: openings[name] for name in std.objectFields(openings) }
+ { ['Skill.' + name]: clauses[name] for name in std.objectFields(clauses) }
