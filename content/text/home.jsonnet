// The home screen, the sign-in, the level pass and the settings.
local t = (import 'text/languages.libsonnet').t;

{
  'Home.Plants': t('Plants', '植物', '植物', '식물', '植物', 'Cây trồng', 'Растения', 'Plantas'),
  'Home.Draws': t('Draws', '抽奖', '抽獎', '뽑기', 'くじ', 'Rút thăm', 'Лотерея', 'Sorteos'),
  'Home.Equipment': t('Gear', '装备', '裝備', '장비', '装備', 'Trang bị', 'Вещи', 'Equipo'),
  'Home.Talents': t('Talents', '天赋', '天賦', '재능', '才能', 'Tài năng', 'Таланты', 'Talentos'),
  'Home.SignIn': t('Sign-in', '签到', '簽到', '출석', 'ログボ', 'Điểm danh', 'Подарки', 'Regalos'),
  'Home.Pass': t('Star Pass', '星星之路', '星星之路', '스타 패스', 'スターパス', 'Thẻ sao', 'Награды', 'Pase'),

  'Sign.Title': t('Daily Gifts', '七日签到', '七日簽到', '7일 출석', 'ログインボーナス', 'Quà mỗi ngày', 'Подарки за вход', 'Regalos diarios'),
  'Sign.Sign': t('Sign in', '签到', '簽到', '출석하기', '受け取る', 'Điểm danh', 'Забрать', 'Recoger'),
  'Sign.Hint': t('One gift a day, seven in all', '每天一份礼物，共七份', '每天一份禮物，共七份', '선물은 하루에 하나, 모두 일곱 개', 'プレゼントは1日1つ、全部で7つ', 'Mỗi ngày một món quà, tất cả bảy món', 'Один подарок в день, всего их семь', 'Un regalo al día, siete en total'),
  'Sign.Again': t('Once more', '再领一次', '再領一次', '한 번 더', 'もう一度', 'Nhận thêm', 'Ещё раз', 'Otra vez'),
  'Sign.Complete': t('All claimed', '签到完成', '簽到完成', '출석 완료', '全日達成', 'Đã đủ ngày', 'Неделя позади', 'Completado'),

  'Pass.Title': t('Star Pass', '星星之路', '星星之路', '스타 패스', 'スターパス', 'Thẻ sao', 'Звёздные награды', 'Pase de estrellas'),
  'Pass.Hint': t(
    'Win stars in battle to earn rewards',
    '在战斗中赢得星星，领取奖励',
    '在戰鬥中贏得星星，領取獎勵',
    '전투에서 별을 모아 보상을 받으세요',
    'バトルで星を集めて報酬をもらおう',
    'Giành sao trong trận để nhận thưởng',
    'Добывайте звёзды в боях и получайте награды',
    'Gana estrellas en combate y consigue premios',
  ),
  'Pass.Claim': t('Claim', '领取', '領取', '받기', '受け取る', 'Nhận', 'Забрать', 'Recoger'),
  'Pass.Claimed': t('Claimed', '已领取', '已領取', '받음', '受取済み', 'Đã nhận', 'Получено', 'Recogido'),

  'Settings.Title': t('Settings', '设置', '設定', '설정', '設定', 'Cài đặt', 'Настройки', 'Ajustes'),
  'Settings.Music': t('Music', '音乐', '音樂', '음악', '音楽', 'Nhạc', 'Музыка', 'Música'),
  'Settings.Sound': t('Sounds', '音效', '音效', '효과음', '効果音', 'Âm thanh', 'Звуки', 'Sonidos'),
  'Settings.Language': t('Language', '语言', '語言', '언어', '言語', 'Ngôn ngữ', 'Язык', 'Idioma'),
} + {
  ['Sign.Day' + n]: t('Day ' + n, '第' + n + '天', '第' + n + '天', n + '일차', n + '日目', 'Ngày ' + n, 'День ' + n, 'Día ' + n)
  for n in std.range(1, 7)
}
