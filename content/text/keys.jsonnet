// The terms of LangKey: the fixed texts that the code asks for by name.
local languages = import 'text/languages.libsonnet';
local t = languages.t;

// A language is listed under its own name, so that anyone can find the way back to theirs.
local ownNames = ['English', '简体中文', '繁體中文', '한국어', '日本語', 'Tiếng Việt', 'Русский', 'Español'];

{
  TryOne: t('Try it', '试用', '試用', '체험', 'おためし', 'Dùng thử', 'Проба', 'Probar'),
  OneMore: t('One more', '再来一株', '再來一株', '하나 더', 'もう1つ', 'Thêm một', 'Ещё одно', 'Una más'),
  Win: t('Win', '获胜', '獲勝', '승리', '勝利', 'Thắng', 'Победа', 'Gana'),
  NotOpen: t('Locked', '未解锁', '未解鎖', '잠김', '未解放', 'Chưa mở', 'Закрыто', 'Bloqueada'),
  UnLock: t('Unlock', '解锁', '解鎖', '잠금 해제', '解放', 'Mở khóa', 'Открыть', 'Desbloquear'),
  Upgrade: t('Level up', '升级', '升級', '레벨 업', 'レベルアップ', 'Nâng cấp', 'Улучшить', 'Mejorar'),
  Effect: t('Talents on this stalk', '本株天赋效果', '本株天賦效果', '이 줄기의 재능 효과', 'このつるの効果', 'Hiệu quả của cây này', 'Таланты этого стебля', 'Talentos de este tallo'),
  Wear: t('Equip', '装备', '裝備', '장착', '装備する', 'Trang bị', 'Надеть', 'Equipar'),
  UnWear: t('Take off', '卸下', '卸下', '해제', '外す', 'Tháo ra', 'Снять', 'Quitar'),
  Plant: t('plant', '植物', '植物', '식물', '植物', 'cây', 'растение', 'planta'),
  Equip: t('item', '装备', '裝備', '장비', '装備', 'trang bị', 'снаряжение', 'pieza'),
  Free: t('Free', '免费', '免費', '무료', '無料', 'Miễn phí', 'Бесплатно', 'Gratis'),

  EquipCantCompose: t('You need three of the same piece', '需要三件相同的装备', '需要三件相同的裝備', '같은 장비가 3개 필요해요', '同じ装備が3つ必要です', 'Cần ba món giống nhau', 'Нужны три одинаковых предмета', 'Necesitas tres piezas iguales'),
  EquipMaxQuality: t('This piece is as good as it gets', '该装备已是最高品质', '此裝備已是最高品質', '이미 최고 등급이에요', 'すでに最高ランクです', 'Món này đã đạt phẩm chất cao nhất', 'Лучше уже не бывает', 'Esta pieza ya no puede mejorar'),
  GetResTimesLimit: t('That is all for today!', '今日次数已用完！', '今日次數已用完！', '오늘 횟수를 모두 썼어요!', '本日の回数を使い切りました！', 'Hôm nay đã hết lượt!', 'На сегодня всё!', '¡No quedan más por hoy!'),
  PlantCantMerge: t('These two plants will not merge!', '这两株植物无法融合！', '這兩株植物無法融合！', '이 둘은 합칠 수 없어요!', 'この2つは合体できません！', 'Hai cây này không ghép được!', 'Эти растения не скрещиваются!', '¡Estas plantas no se pueden fusionar!'),
  PassPreNeed: t('Please pass the previous level first', '请先通过上一关', '請先通過上一關', '이전 스테이지를 먼저 클리어하세요', '先に前のステージをクリアしよう', 'Hãy vượt màn trước đã', 'Сначала пройдите предыдущий уровень', 'Supera antes el nivel anterior'),
  PassLevelUnLock: t('Unlock by clearing {0}-{1}', '通关{0}-{1}后解锁', '通關{0}-{1}後解鎖', '{0}-{1} 클리어 시 해제', '{0}-{1}クリアで解放', 'Vượt màn {0}-{1} để mở', 'Откроется после уровня {0}-{1}', 'Supera el {0}-{1} para desbloquear'),
  LevelNeedDonPre: t('Learn the previous one first', '请先激活前一项', '請先啟用前一項', '이전 항목을 먼저 배우세요', '先に1つ前を習得しよう', 'Hãy học mục trước đã', 'Сначала изучите предыдущий', 'Aprende antes el anterior'),
  AlreadyEquiped: t('Equipped', '已装备', '已裝備', '장착 중', '装備中', 'Đang dùng', 'Надето', 'Equipado'),
  NoAttack: t('No attack', '不会攻击', '不會攻擊', '공격 안 함', '攻撃しない', 'Không có', 'Не атакует', 'No ataca'),
  SignTimeNotOk: t('That day has not come yet', '还没到这一天', '還沒到這一天', '아직 그날이 아니에요', 'その日はまだ来ていません', 'Chưa đến ngày này', 'Этот день ещё не настал', 'Ese día aún no ha llegado'),

  RaceType1: t('Root', '根菜', '根菜', '뿌리채소', '根菜', 'Củ', 'Корнеплод', 'Raíz'),
  RaceType2: t('Bulb', '鳞茎', '鱗莖', '알뿌리', '球根', 'Hành', 'Луковица', 'Bulbo'),
  RaceType3: t('Stalk', '茎菜', '莖菜', '줄기채소', '茎菜', 'Thân', 'Стебель', 'Tallo'),
  RaceType4: t('Leaf', '叶菜', '葉菜', '잎채소', '葉菜', 'Lá', 'Лист', 'Hoja'),
  RaceType5: t('Fruit', '果菜', '果菜', '열매채소', '果菜', 'Quả', 'Плод', 'Fruto'),

  Color1: t('White', '白色', '白色', '흰색', '白', 'Trắng', 'Белый', 'Blanco'),
  Color2: t('Green', '绿色', '綠色', '초록색', '緑', 'Lục', 'Зелёный', 'Verde'),
  Color3: t('Blue', '蓝色', '藍色', '파란색', '青', 'Lam', 'Синий', 'Azul'),
  Color4: t('Purple', '紫色', '紫色', '보라색', '紫', 'Tím', 'Фиолетовый', 'Morado'),
  Color5: t('Orange', '橙色', '橙色', '주황색', '橙', 'Cam', 'Оранжевый', 'Naranja'),

  // In Russian and Spanish these agree with both Plant and Equip.
  Quality1: t('Common', '普通', '普通', '일반', 'ノーマル', 'Thường', 'Обычное', 'Común'),
  Quality2: t('Fine', '优良', '優良', '고급', '上質', 'Tốt', 'Добротное', 'Buena'),
  Quality3: t('Rare', '稀有', '稀有', '희귀', 'レア', 'Hiếm', 'Редкое', 'Rara'),
  Quality4: t('Epic', '史诗', '史詩', '영웅', 'エピック', 'Sử thi', 'Эпическое', 'Épica'),
  Quality5: t('Legendary', '传说', '傳說', '전설', 'レジェンド', 'Huyền thoại', 'Легендарное', 'Legendaria'),

  EquipPos1: t('Weapon', '武器', '武器', '무기', '武器', 'Vũ khí', 'Оружие', 'Arma'),
  EquipPos2: t('Hat', '帽子', '帽子', '모자', '帽子', 'Mũ', 'Шляпа', 'Sombrero'),
  EquipPos3: t('Apron', '围裙', '圍裙', '앞치마', 'エプロン', 'Tạp dề', 'Фартук', 'Delantal'),
  EquipPos4: t('Gloves', '手套', '手套', '장갑', '手袋', 'Găng tay', 'Перчатки', 'Guantes'),
  EquipPos5: t('Boots', '靴子', '靴子', '장화', 'ブーツ', 'Ủng', 'Сапоги', 'Botas'),
  EquipPos6: t('Charm', '护符', '護符', '부적', 'お守り', 'Bùa', 'Талисман', 'Amuleto'),

  AttrHp: t('Health', '生命', '生命', '체력', '体力', 'Máu', 'Здоровье', 'Vida'),
  AttrAttack: t('Attack', '攻击', '攻擊', '공격력', '攻撃力', 'Tấn công', 'Атака', 'Ataque'),
  AttrAttackSpeed: t('Speed', '攻速', '攻速', '공격 속도', '攻撃速度', 'Tốc đánh', 'Скорость', 'Velocidad'),
  AttrBonus: t('Crit chance', '暴击率', '暴擊率', '치명타율', '会心率', 'Tỉ lệ chí mạng', 'Шанс крита', 'Prob. crítico'),
  AttrBonusHurt: t('Crit damage', '暴击伤害', '暴擊傷害', '치명타 피해', '会心ダメージ', 'ST chí mạng', 'Крит. урон', 'Daño crítico'),
  AttrLianji: t('Combo', '连击', '連擊', '연타', '連撃', 'Liên kích', 'Комбо', 'Combo'),

  BodySmall: t('Small', '小型', '小型', '소형', '小型', 'Nhỏ', 'Мелкий', 'Pequeño'),
  BodyMiddle: t('Medium', '中型', '中型', '중형', '中型', 'Vừa', 'Средний', 'Mediano'),
  BodyBig: t('Big', '大型', '大型', '대형', '大型', 'Lớn', 'Крупный', 'Grande'),

  // The countdown {0} of a draw is a number from 2 to 5, or the text of Next in place of 1.
  Next: t('just 1!', '1', '1', '1', '1', '1', 'всего 1', '¡solo 1!'),
  LotteryMust1: t('Draws to a sure {1}: {0}', '再抽{0}次必得{1}', '再抽{0}次必得{1}', '{0}회 안에 {1} 확정', 'あと{0}回で{1}確定', 'Còn {0} lượt là chắc có {1}', 'Целое {1}\nДо гарантии: {0}', 'Tiradas para asegurar {1}: {0}'),
  LotteryMust2: t('Draws to a sure {1} {2}: {0}', '再抽{0}次必得{1}{2}', '再抽{0}次必得{1}{2}', '{0}회 안에 {1} {2} 확정', 'あと{0}回で{1}{2}確定', 'Còn {0} lượt là chắc có {2} {1}', '{1} {2}\nДо гарантии: {0}', 'Tiradas para asegurar {2} {1}: {0}'),
  GainNewPlant: t('A new plant!', '获得新植物！', '獲得新植物！', '새 식물 획득!', '新しい植物！', 'Cây mới!', 'Новое растение!', '¡Planta nueva!'),
  PlantChangeFrag: t('Convert to {0} seeds', '转化为{0}颗种子', '轉化為{0}顆種子', '씨앗 {0}개로 전환', 'タネ{0}個に変換', 'Đổi thành {0} hạt giống', 'Обмен на семена: {0}', 'Se convierte en {0} semillas'),
  GainPiece: t('Seeds +{0}', '种子 +{0}', '種子 +{0}', '씨앗 +{0}', 'タネ +{0}', 'Hạt giống +{0}', 'Семена +{0}', 'Semillas +{0}'),
} + {
  ['LangType' + (i + 1)]: languages.each(function(_) ownNames[i])
  for i in std.range(0, std.length(ownNames) - 1)
}
