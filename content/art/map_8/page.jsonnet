(import 'art/map.libsonnet')(8)
