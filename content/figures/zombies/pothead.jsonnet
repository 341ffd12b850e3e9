local zombies = import 'figures/rigs/zombies.libsonnet';

{
  zombie_pothead: zombies.shielded(zombies.walker(speed=38)),
}
