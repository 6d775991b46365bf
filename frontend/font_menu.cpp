#include "font_menu.h"

#include <cstdio>

bool karvo::carica_font_menu(sf::Font& primo, const char* file_primo, sf::Font& secondo,
                             const char* file_secondo, sf::Font& terzo, const char* file_terzo) {
    bool caricati = primo.loadFromFile(file_primo) && secondo.loadFromFile(file_secondo) &&
                    terzo.loadFromFile(file_terzo);
    if (!caricati) std::printf("errore font non trovato");
    return caricati;
}
