#include "tools/pack/japanese_phrases.h"

#include <mecab.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/base/log.h"
#include "engine/text/rich_text.h"

namespace Pack {
namespace {

// Debian's IPA dictionary, in UTF-8, and no settings of the user's, which could add a dictionary of their
// own. The rules below read its parts of speech.
constexpr const char* kAnalyser = "-r /dev/null -d /var/lib/mecab/dic/ipadic-utf8";

// What the analyser reads in place of a placeholder, which is mostly a number, and of a name.
constexpr std::string_view kNumberStandIn = "1";
constexpr std::string_view kNameStandIn = "植物";

constexpr std::string_view kOpeningTag = "<color=#";
constexpr std::string_view kClosingTag = "</color>";

// A piece of the text: a tag, which the analyser does not see, a blank, or what reads as one character.
struct Unit {
  enum class Kind : char { Tag, Blank, Letter };

  std::string_view source;
  Kind kind = Kind::Letter;
  // What the analyser is given for it, and where that starts in all that it is given.
  std::string reading;
  size_t at = 0;
};

size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  if (byte >= 0xf0) return 4;
  if (byte >= 0xe0) return 3;
  return byte >= 0xc0 ? 2 : 1;
}

// The length of the name that the text starts with, up to the mark that closes it; names nest.
size_t NameLength(std::string_view text) {
  int open = 0;
  for (size_t at = 0; at < text.size(); at += Utf8Length(text[at])) {
    if (text.substr(at).starts_with(kNameOpens)) ++open;
    if (text.substr(at).starts_with(kNameCloses) && --open == 0) return at + kNameCloses.size();
  }
  return text.size();
}

bool IsBlank(std::string_view character) {
  return character == " " || character == "\n" || character == "\r" || character == "\t" ||
         character == "\u3000";
}

Unit NextUnit(std::string_view text) {
  if (text.starts_with(kClosingTag)) return {text.substr(0, kClosingTag.size()), Unit::Kind::Tag};
  if (text.starts_with(kOpeningTag) && text.find('>') != std::string_view::npos) {
    return {text.substr(0, text.find('>') + 1), Unit::Kind::Tag};
  }
  if (text.starts_with('{') && text.find('}') != std::string_view::npos) {
    return {text.substr(0, text.find('}') + 1), Unit::Kind::Letter, std::string(kNumberStandIn)};
  }
  if (text.starts_with(kNameOpens)) {
    return {text.substr(0, NameLength(text)), Unit::Kind::Letter, std::string(kNameStandIn)};
  }
  const std::string_view character = text.substr(0, Utf8Length(text[0]));
  if (IsBlank(character)) return {character, Unit::Kind::Blank, " "};
  return {character, Unit::Kind::Letter, std::string(character)};
}

std::vector<Unit> UnitsOf(std::string_view text, std::string& reading) {
  std::vector<Unit> units;
  while (!text.empty()) {
    Unit unit = NextUnit(text);
    text.remove_prefix(unit.source.size());
    unit.at = reading.size();
    reading += unit.reading;
    units.push_back(std::move(unit));
  }
  return units;
}

// A word as the analyser finds it, with its part of speech and the finer classes under it.
struct Morpheme {
  size_t at = 0;
  std::string surface;
  std::vector<std::string> features;

  const std::string& feature(size_t index) const {
    static const std::string kNone = "*";
    return index < features.size() ? features[index] : kNone;
  }
  const std::string& partOfSpeech() const { return feature(0); }
  const std::string& detail() const { return feature(1); }
  const std::string& conjugation() const { return feature(5); }
  const std::string& lemma() const { return feature(6); }
  bool Is(std::string_view partOfSpeech, std::string_view detail = "") const {
    return this->partOfSpeech() == partOfSpeech && (detail.empty() || this->detail() == detail);
  }
};

std::vector<std::string> Split(const char* csv) {
  std::vector<std::string> fields(1);
  for (; *csv; ++csv) {
    if (*csv == ',') {
      fields.emplace_back();
    } else {
      fields.back() += *csv;
    }
  }
  return fields;
}

MeCab::Model& Analyser() {
  static const std::unique_ptr<MeCab::Model> model = [] {
    std::unique_ptr<MeCab::Model> made(MeCab::createModel(kAnalyser));
    if (!made) Fail("no Japanese analyser ({}): {}", kAnalyser, MeCab::getLastError());
    return made;
  }();
  return *model;
}

std::vector<Morpheme> Analyse(const std::string& reading) {
  MeCab::Model& model = Analyser();
  const std::unique_ptr<MeCab::Tagger> tagger(model.createTagger());
  const std::unique_ptr<MeCab::Lattice> lattice(model.createLattice());
  if (!tagger || !lattice) Fail("the Japanese analyser cannot start: {}", MeCab::getLastError());
  lattice->set_sentence(reading.c_str());
  if (!tagger->parse(lattice.get()))
    Fail("the Japanese analyser failed on '{}': {}", reading, lattice->what());
  std::vector<Morpheme> morphemes;
  for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
    if (node->stat != MECAB_NOR_NODE && node->stat != MECAB_UNK_NODE) continue;
    morphemes.push_back({static_cast<size_t>(node->surface - lattice->sentence()),
                         std::string(node->surface, node->length), Split(node->feature)});
  }
  return morphemes;
}

// Words that carry meaning of their own, each of which starts a phrase unless the rules below join it to the
// one before.
bool IsContentWord(const Morpheme& word) {
  static const std::set<std::string, std::less<>> kContent{"名詞",   "動詞",   "形容詞", "副詞",    "連体詞",
                                                           "接続詞", "感動詞", "接頭詞", "フィラー"};
  return kContent.contains(word.partOfSpeech()) && word.detail() != "非自立" && word.detail() != "接尾";
}

bool IsOneCharacter(std::string_view surface) {
  return !surface.empty() && Utf8Length(surface[0]) == surface.size();
}

// A noun of one character with に leans on the verb after it, as in 手に入れる, 気にする, 目にする and
// 手に取る, which read as one word but which the dictionary parts.
bool IsSetPhrase(const std::vector<const Morpheme*>& phrase, const Morpheme& word) {
  return phrase.size() == 2 && phrase[0]->Is("名詞", "一般") && IsOneCharacter(phrase[0]->surface) &&
         phrase[1]->Is("助詞", "格助詞") && phrase[1]->surface == "に" && word.Is("動詞", "自立");
}

bool StartsPhrase(const std::vector<const Morpheme*>& phrase, const Morpheme& word) {
  if (phrase.empty()) return true;
  const Morpheme& before = *phrase.back();
  // A prefix, a word such as この or 同じ that only qualifies the noun after it, and an opening bracket lean
  // on what follows.
  if (before.Is("接頭詞") || before.Is("連体詞") || before.Is("記号", "括弧開")) return false;
  if (word.Is("記号")) return word.detail() == "括弧開";
  if (!IsContentWord(word)) return false;
  // A compound noun, a noun made a verb by する or できる, an adjective made one by する or なる, and a
  // compound verb are one word.
  if (word.Is("名詞") && before.Is("名詞")) return false;
  if (word.Is("動詞") && before.Is("名詞") && (word.lemma() == "する" || word.lemma() == "できる"))
    return false;
  if (word.Is("動詞") && before.Is("形容詞") && before.conjugation().starts_with("連用") &&
      (word.lemma() == "する" || word.lemma() == "なる"))
    return false;
  if (word.Is("動詞") && before.Is("動詞") && before.conjugation().starts_with("連用")) return false;
  return !IsSetPhrase(phrase, word);
}

// Where in the reading each phrase starts.
std::set<size_t> PhraseStarts(const std::vector<Morpheme>& morphemes) {
  std::set<size_t> starts;
  std::vector<const Morpheme*> phrase;
  for (const Morpheme& word : morphemes) {
    if (StartsPhrase(phrase, word)) {
      starts.insert(word.at);
      phrase.clear();
    }
    phrase.push_back(&word);
  }
  return starts;
}

}  // namespace

std::string MarkJapanesePhrases(std::string_view text) {
  std::string reading;
  const std::vector<Unit> units = UnitsOf(text, reading);
  const std::set<size_t> starts = PhraseStarts(Analyse(reading));
  std::string marked;
  bool afterLetter = false;
  for (const Unit& unit : units) {
    if (unit.kind == Unit::Kind::Letter) {
      if (afterLetter && !starts.contains(unit.at)) marked += kInPhrase;
      afterLetter = true;
    } else if (unit.kind == Unit::Kind::Blank) {
      afterLetter = false;
    }
    marked += unit.source;
  }
  return marked;
}

}  // namespace Pack
