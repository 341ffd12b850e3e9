// The marks that the code puts between the pieces of a number, a list or a sentence, in the player's language.
local languages = import 'text/languages.libsonnet';

{
  'Marks.Decimal': languages.decimalMark,
  'Marks.ListComma': languages.listComma,
  'Marks.ClauseComma': languages.clauseComma,
}
