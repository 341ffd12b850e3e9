// The marks that the code puts between the pieces of a number or a list, in the player's language.
local languages = import 'text/languages.libsonnet';

{
  'Marks.Decimal': languages.decimalMark,
  'Marks.ListComma': languages.listComma,
}
