// The lines of skill descriptions; their texts are in text/skills.jsonnet.
local skills = import 'tables/design/skills.libsonnet';

std.mapWithIndex(function(i, line) { id: i + 1, describe: 'Skill.' + line.name, FieldName: line.column }, skills.lines)
