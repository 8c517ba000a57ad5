#pragma once

#include <cstddef>

namespace sdl_backend {

// Writes the file of the gothic font into path; false unless a font that covers kanji was found.
bool FindGothicFont(char* path, size_t size);

}  // namespace sdl_backend
