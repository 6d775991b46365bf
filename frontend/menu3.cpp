/*
 * Paints the world map once into a shared grid of squares, which the draw method of the class then
 * sends to a target as they are. The constructor reads each map value, picks its colour from a
 * table of ranges and places the square, so the map must be filled before a menu3 is built, and
 * later changes show only after building another. A separate cursor from 0 to 3 moves over four
 * text items by recolouring them.
 */
#include "menu3.h"

#include "Karvo.h"
#include "font_menu.h"
#include "ordine_avvio.h"

#include <cstdio>

sf::RectangleShape world_zone[70][70] KARVO_AVVIO_MAPPA;

sf::Color grey KARVO_AVVIO_MAPPA(55, 55, 55, 255);
sf::Color dark_green KARVO_AVVIO_MAPPA(50, 120, 30, 255);
sf::Color rosso1 KARVO_AVVIO_MAPPA(255, 28, 0, 255);
sf::Color rosso2 KARVO_AVVIO_MAPPA(255, 56, 0, 255);
sf::Color rosso3 KARVO_AVVIO_MAPPA(255, 85, 0, 255);
sf::Color rosso4 KARVO_AVVIO_MAPPA(255, 113, 0, 255);
sf::Color rosso5 KARVO_AVVIO_MAPPA(255, 141, 0, 255);
sf::Color rosso6 KARVO_AVVIO_MAPPA(255, 170, 0, 255);
sf::Color rosso7 KARVO_AVVIO_MAPPA(255, 198, 0, 255);
sf::Color rosso8 KARVO_AVVIO_MAPPA(255, 226, 0, 255);
sf::Color rosso9 KARVO_AVVIO_MAPPA(255, 255, 0, 255);

namespace {
// Both ends belong to the range. Colours are held by address, so the table does not need them to
// be constructed yet.
struct riga_colore {
    int da, a;
    const sf::Color* colore;
};
// Tested in this order; the rows do not overlap.
const riga_colore tabella_colori[] = {
    {1, 1, &dark_green},
    {10, 19, &grey},
    {20, 20, &sf::Color::Red},
    {21, 21, &rosso1},
    {22, 22, &rosso2},
    {23, 23, &rosso3},
    {24, 24, &rosso4},
    {25, 25, &rosso5},
    {26, 26, &rosso6},
    {27, 27, &rosso7},
    {28, 28, &rosso8},
    {29, 29, &rosso9},
    {30, 30, &dark_green},
    {31, 34, &sf::Color::Green},
    {70, 79, &sf::Color::Magenta},
    {90, 99, &sf::Color::Cyan},
};

const sf::Color& normale = sf::Color::Red;
const sf::Color& scelta = sf::Color::Blue;
} // namespace

// 25 gives rosso5; 0 or 35 falls in no row and gives grey. The reference is to a global, so it
// outlives the call.
const sf::Color& karvo::colore_cella(int valore) {
    for (const riga_colore& r : tabella_colori)
        if (valore >= r.da && valore <= r.a) return *r.colore;
    return grey;
}

// Cell (0, 0) lands on (300, 720) and cell (69, 69) on (990, 30).
sf::Vector2f karvo::posizione_cella(int i, int j) {
    return sf::Vector2f(static_cast<float>(300 + 10 * i), static_cast<float>(720 - 10 * j));
}

menu3::menu3(float, float) {
    karvo::carica_font_menu(font_1, "font/Fipp.ttf", font_2, "font/Vazodoz.ttf", font_3, "font/arcade.ttf");
    for (int i = 0; i < 70; ++i) {
        for (int j = 0; j < 70; ++j) {
            std::printf("ciclo numero %i\n", i);
            sf::RectangleShape& quadrato = world_zone[i][j];
            quadrato.setSize(sf::Vector2f(10, 10));
            quadrato.setFillColor(karvo::colore_cella(sic_mundus_creatus_est.map[i][j]));
            quadrato.setPosition(karvo::posizione_cella(i, j));
        }
        std::printf("fine ciclo y");
    }
    std::printf("fine ciclo x");
}

// The old item loses its highlight before the index moves: from 2, item 2 turns red and item 1
// blue. At 0 nothing changes.
void menu3::Moveup() {
    if (contatore_menu3 <= 0) return;
    voce_menu[contatore_menu3].setFillColor(normale);
    --contatore_menu3;
    voce_menu[contatore_menu3].setFillColor(scelta);
}

// Stops at 3, the last index of voce_menu, instead of wrapping.
void menu3::Movedown() {
    if (contatore_menu3 >= 3) return;
    voce_menu[contatore_menu3].setFillColor(normale);
    ++contatore_menu3;
    voce_menu[contatore_menu3].setFillColor(scelta);
}

void menu3::Moveright() {}
void menu3::Moveleft() {}

int menu3::ritorna_contatore_menu3() {
    return contatore_menu3;
}
