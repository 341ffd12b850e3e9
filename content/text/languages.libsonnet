// The eight languages. A topic file maps each term to `t(...)`, one text per language.
local names = ['English', 'Chinese', 'Chinese_tw', 'Korean', 'Japanese', 'Vietnamese', 'Russian', 'Spanish'];

{
  names: names,

  t(en, zh, tw, ko, ja, vi, ru, es):: {
    English: en,
    Chinese: zh,
    Chinese_tw: tw,
    Korean: ko,
    Japanese: ja,
    Vietnamese: vi,
    Russian: ru,
    Spanish: es,
  },

  // How each language writes the fraction of a number and the gaps of a list. Nothing else knows them: the
  // code asks for them as terms, and the composed texts build on them. The lists the game shows are mostly
  // a skill's clauses, which Chinese parts with a full-width comma and Japanese with its own list comma.
  decimalMark:: self.t('.', '.', '.', '.', '.', ',', ',', ','),
  listComma:: self.t(', ', '，', '，', ', ', '、', ', ', ', ', ', '),

  // A translation built from others: `compose(language)` gives the text in one language.
  each(compose):: { [language]: compose(language) for language in names },

  // Terms for translations whose English text is the term, so that it reads well even untranslated.
  byEnglish(translations):: { [translation.English]: translation for translation in translations },

  // The names of plants, items and zombies stand between the marks that Unicode gives for a value set into a
  // text, so that a line they are set into breaks inside one only when it alone is wider than the line.
  asNames(terms):: {
    [term]: { [language]: '⁨' + terms[term][language] + '⁩' for language in names }
    for term in std.objectFields(terms)
  },
}
