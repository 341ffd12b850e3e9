(import 'art/map.libsonnet')(6)
