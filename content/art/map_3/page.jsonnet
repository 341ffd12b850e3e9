(import 'art/map.libsonnet')(3)
