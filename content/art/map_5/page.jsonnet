(import 'art/map.libsonnet')(5)
