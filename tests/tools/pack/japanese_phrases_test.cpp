#include "tools/pack/japanese_phrases.h"

#include <gtest/gtest.h>

#include "engine/text/rich_text.h"

namespace {

size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
}

// The length of the piece that the text starts with, which a phrase never parts: a placeholder, a name or
// one character.
size_t PieceLength(std::string_view text) {
  if (text.starts_with('{') && text.find('}') != std::string_view::npos) return text.find('}') + 1;
  if (text.starts_with(kNameOpens) && text.find(kNameCloses) != std::string_view::npos)
    return text.find(kNameCloses) + kNameCloses.size();
  return Utf8Length(text[0]);
}

// The marked text as a reader would write its phrases: "|" between two of them.
std::string Phrases(std::string_view marked) {
  std::string shown;
  bool afterPiece = false;
  bool inPhrase = false;
  while (!marked.empty()) {
    if (marked.starts_with(kInPhrase)) {
      inPhrase = true;
      marked.remove_prefix(kInPhrase.size());
      continue;
    }
    const std::string_view piece = marked.substr(0, PieceLength(marked));
    const bool blank = piece == " " || piece == "\n";
    if (afterPiece && !blank && !inPhrase) shown += '|';
    shown += piece;
    afterPiece = !blank;
    inPhrase = false;
    marked.remove_prefix(piece.size());
  }
  return shown;
}

// The game's own sentences, parted as a reader parts them. Among them are those whose words the standard
// rules split: 攻撃|力, 全|ゾンビ, 10%|の, タップ|すると, 2マス|以内, 手に|入れよう and more.
TEST(JapanesePhrasesTest, PartTheGamesSentencesAsAReaderDoes) {
  const char* const sentences[]{
      "踏んだ|敵に|毎秒攻撃力{0}%の|ダメージ",
      "毎秒攻撃力{0}%の|やけど|（最大{1}重）",
      "全ゾンビが|毎秒最大体力の|{0}%を|失う",
      "かんだ|敵に|自分の|最大体力{0}0%の|反撃",
      "タップすると|発射",
      "倒れると|爆発し|{0}マス以内に|攻撃力{1}%の|ダメージ",
      "からっぽです。|くじで|装備を|手に入れよう！",
      "第一陣が|来たよ。|1-1を|タップ！",
      "まだまだ|来るよ。\n仲間を|探しに|行こう。",
      "武器を|見つけたね！\n物置を|のぞいてみよう。",
      "ジャガイモを|前に|置こう。|通せんぼが|大好きなんだ。",
      "これで|よし。|さあ、|かかってこい！",
      "恨みを|抱いた|干し草の|山。|鈍すぎて|気絶しない。",
      "並べ方を|変えるか、|強くなって|また|挑もう！",
      "ゾンビを|遅くする。|冷えた|相手には|さらに|効く。",
      "こちらも|1日1回無料。|同じ装備3つで、|もっと|いい物が|作れるよ。",
      "この戦いは|カリフラワー判事が|裁く。",
      "転がる|秋の|たき火。|触れたものは|くすぶり続ける。",
      "カラス一羽|おどせたことが|ない。|野菜に|八つ当たりしに|来た。",
      "1日1回は|無料。|何が|生えるかな？",
      "ゾンビが|見えたら、|畑を|タップして|発射！",
      "\u2068わらんぼ\u2069を|畑の|奥へ|放り込んでくる。|武器を|構えておこう。",
      "畑に|{0}の|仲間が|いると|ダメージ+{1}%",
      "植物の|攻撃力 +2%",
  };
  for (const std::string_view sentence : sentences) {
    std::string plain;
    for (const char character : sentence) {
      if (character != '|') plain += character;
    }
    EXPECT_EQ(Phrases(Pack::MarkJapanesePhrases(plain)), sentence);
  }
}

// Marks never go inside a tag, a placeholder or a name, and one that joins a tag's text to what follows
// stands after the tag, just before the character that it joins.
TEST(JapanesePhrasesTest, LeaveTagsPlaceholdersAndNamesAsTheyAre) {
  const std::pair<const char*, const char*> cases[]{
      {"{0}%の反撃", "{0}\u2060%\u2060の反\u2060撃"},
      {"<color=#FF0000>ネギ</color>を残す", "<color=#FF0000>ネ\u2060ギ</color>\u2060を残\u2060す"},
      {"\u2068ネギ\u2069を残す", "\u2068ネギ\u2069\u2060を残\u2060す"},
      {"タネ +{0}", "タ\u2060ネ +\u2060{0}"},
      {"", ""},
  };
  for (const auto& [text, marked] : cases) EXPECT_EQ(Pack::MarkJapanesePhrases(text), marked) << text;
}

}  // namespace
