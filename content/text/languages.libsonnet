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

  // How each language writes the fraction of a number, the gaps of a list of names, and those between the
  // clauses of one sentence, such as a skill's. The code asks for them as terms, and the composed texts build
  // on them; only before any texts are loaded does the code write English's own. Chinese lists names with
  // "、" but parts clauses with "，".
  decimalMark:: self.t('.', '.', '.', '.', '.', ',', ',', ','),
  listComma:: self.t(', ', '、', '、', ', ', '、', ', ', ', ', ', '),
  clauseComma:: self.t(', ', '，', '，', ', ', '、', ', ', ', ', ', '),
  // A word in brackets after a name, as in "Lucky Horseshoe (Epic)": Chinese and Japanese take full-width
  // brackets, with no space before them.
  bracketed:: self.t('%s (%s)', '%s（%s）', '%s（%s）', '%s (%s)', '%s（%s）', '%s (%s)', '%s (%s)', '%s (%s)'),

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
