// A feature opens once this level can be played: equipment after 1-3, its draw after 1-4.
[
  { id: 1, UnlockParam: 610004 },
  { id: 2, UnlockParam: 610005 },
]
