// What a run begins with: the start-up component, and the canvas with the layers that screens go on.
local places = import 'kit/places.libsonnet';

{
  name: 'start_scene',
  children: [
    {
      name: 'Canvas',
      components: { Canvas: {}, CanvasScaler: {}, CanvasAdapter: {} },
      children: [{ name: 'layer' + k } + places.fill() for k in std.range(1, 7)],
    },
    { name: 'ClientProxy', components: { ClientProxy: {} } },
  ],
}
