(import 'art/map.libsonnet')(4)
