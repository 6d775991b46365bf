#include "font_menu.h"

#include "accesso_file.h"

#include <cstdio>

namespace {
// SFML would wait on a FIFO named like a font; only a regular file is loaded.
bool carica(sf::Font& font, const char* file) {
    return karvo::file_regolare(file) && font.loadFromFile(file);
}
} // namespace

bool karvo::carica_font_menu(sf::Font& primo, const char* file_primo, sf::Font& secondo,
                             const char* file_secondo, sf::Font& terzo, const char* file_terzo) {
    bool caricati = carica(primo, file_primo) && carica(secondo, file_secondo) && carica(terzo, file_terzo);
    if (!caricati) std::printf("errore font non trovato");
    return caricati;
}
