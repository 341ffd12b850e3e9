local plants = import 'figures/rigs/plants.libsonnet';

{
  plant_radish: plants.shooter(),
}
