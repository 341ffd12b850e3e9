// The skills of plants, zombies and weapons.
local equipment = import 'tables/design/equipment.libsonnet';
local plants = import 'tables/design/plants.libsonnet';
local zombies = import 'tables/design/zombies.libsonnet';

plants.skills + zombies.skills + equipment.skills
