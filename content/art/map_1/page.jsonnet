(import 'art/map.libsonnet')(1)
