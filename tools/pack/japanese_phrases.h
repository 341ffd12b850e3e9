// Japanese wraps between phrases: a content word together with the particles, auxiliaries and endings that
// follow it. The packer finds them once, with a morphological analyser and its dictionary, so the game needs
// neither. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

namespace Pack {

// The text with the mark of a phrase (kInPhrase) between each two characters of one phrase. <color> tags,
// placeholders such as {0} and the marks of names are kept as they are; a placeholder or a name stands in the
// phrase as a noun would, and is never marked inside, so a value or a name put there later stands where its
// placeholder stood. Blanks and hand-placed line breaks end a phrase.
std::string MarkJapanesePhrases(std::string_view text);

}  // namespace Pack
