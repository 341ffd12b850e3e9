(import 'art/map.libsonnet')(7)
