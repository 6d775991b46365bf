#pragma once
#include <SFML/Graphics/Font.hpp>

namespace karvo {
// The menus' three fonts, loaded as a chain: each only if the one before loaded. Any failure prints
// "errore font non trovato" once, with no newline; the fonts after it stay empty. Returns whether
// all three loaded. Loading touches no display (glyph textures are made only when text is drawn).
bool carica_font_menu(sf::Font& primo, const char* file_primo, sf::Font& secondo, const char* file_secondo,
                      sf::Font& terzo, const char* file_terzo);
} // namespace karvo
