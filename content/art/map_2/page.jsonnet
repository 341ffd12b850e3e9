(import 'art/map.libsonnet')(2)
