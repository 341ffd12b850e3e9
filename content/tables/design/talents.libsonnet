// The seven kinds of talent. Every level has attack, health and one of the other five in turn.
// Critical chance and dodge count in thousandths, sun in sun, the rest in percent.
local talent(type, key, addition, shown) = { type: type, key: key, addition: addition, shown: shown };

local always = [talent(1, 'attack', 2, '+2%'), talent(2, 'life', 2, '+2%')];
local inTurn = [
  talent(6, 'gold', 5, '+5%'),
  talent(3, 'crit', 10, '+1%'),
  talent(4, 'crit_damage', 5, '+5%'),
  talent(5, 'dodge', 10, '+1%'),
  talent(7, 'sun', 25, '+25'),
];

{
  kinds: always + inTurn,
  ofLevel(n):: always + [inTurn[(n - 1) % std.length(inTurn)]],
  multiple: 2,
}
