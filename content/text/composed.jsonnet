// Texts that the code puts together before it looks them up: a term for each value that can occur.
local levels = import 'tables/design/levels.libsonnet';
local plants = import 'tables/design/plants.libsonnet';
local keys = import 'text/keys.jsonnet';
local languages = import 'text/languages.libsonnet';
local t = languages.t;

local winInTime = t('Win within #s', '#秒内获胜', '#秒內獲勝', '#초 안에 승리', '#秒以内に勝利', 'Thắng trong # giây', 'Победа за # с', 'Gana en # s');
local winWithSun = t('Spend # sun or less', '阳光消耗不超过#', '陽光消耗不超過#', '햇빛 # 이하 사용', '日光#以下で勝利', 'Dùng tối đa # nắng', 'Не более # солнца', 'Gasta # de sol o menos');
local seconds = t('#s', '#秒', '#秒', '#초', '#秒', '# giây', '# с', '# s');
local plantLevel = t('Lv.#', '#级', '#級', 'Lv.#', 'Lv.#', 'Cấp #', 'Ур. #', 'Nv. #');

local decimalMark = languages.decimalMark;
// `value` is a number, or the text of one.
local filled(phrase, value) =
  languages.each(function(language) std.strReplace(phrase[language], '#', std.strReplace('' + value, '.', decimalMark[language])));
local tenths(count) = std.floor(count / 10) + (if count % 10 == 0 then '' else '.' + count % 10);

local parSeconds = std.set([level.parSeconds for level in levels]);
local parSun = std.set([level.parSun for level in levels]);
local winWords = std.set([keys.Win[language] for language in languages.names]);
local plantIntervals = std.set([std.floor(plant.skill.LaunchInterval * 10 + 0.5) for plant in plants.cards + plants.merged]);

// The star conditions, before a battle and after it.
{ [time + 'S ' + win]: filled(winInTime, time) for time in parSeconds for win in winWords }
+ { [time + 'sWin']: filled(winInTime, time) for time in parSeconds }
+ { ['<' + sun + 'sWin']: filled(winWithSun, sun) for sun in parSun }
// The time between a plant's attacks, which is 0 if it has none.
+ { [tenths(count) + 's']: if count == 0 then keys.NoAttack else filled(seconds, tenths(count)) for count in plantIntervals }
// The time between the hero's shots may be any number, which the code writes into this.
+ { '{0}S': filled(seconds, '{0}') }
+ { ['Lv.' + level]: filled(plantLevel, level) for level in std.range(0, 10) }
+ {
  ' max level': t('Fully grown already!', '已经满级啦！', '已經滿級啦！', '이미 다 자랐어요!', 'もう最大レベルです！', 'Cây đã lớn hết cỡ rồi!', 'Дальше расти некуда!', '¡Ya no puede crecer más!'),
}
