#pragma once
// The world-map view: one 10 x 10 square per cell of the world map, coloured by the cell's value.
#include <SFML/Graphics.hpp>

// Square [i][j] shows map cell (i, j); every menu3 configures and draws these same squares.
extern sf::RectangleShape world_zone[70][70];

extern sf::Color grey;
extern sf::Color dark_green;
extern sf::Color rosso1;
extern sf::Color rosso2;
extern sf::Color rosso3;
extern sf::Color rosso4;
extern sf::Color rosso5;
extern sf::Color rosso6;
extern sf::Color rosso7;
extern sf::Color rosso8;
extern sf::Color rosso9;

namespace karvo {
// The colour of a map value: the first row of the colour table that holds it, grey when none does.
const sf::Color& colore_cella(int valore);
// Top-left corner of the square of cell (i, j): the first index runs rightwards, the second upwards.
sf::Vector2f posizione_cella(int i, int j);
} // namespace karvo

class menu3 {
  public:
    sf::Font font_1;       // "font/Fipp.ttf"; the fonts are loaded and kept, and nothing uses them
    sf::Font font_2;       // "font/Vazodoz.ttf"
    sf::Font font_3;       // "font/arcade.ttf"
    sf::Text voce_menu[4]; // never given a string and never drawn
    int contatore_menu3 = 0;

    // Sizes, colours and places world_zone from the map as it stands now; the window's size is not read.
    menu3(float larghezza, float altezza);

    // 4,900 draws, one per square. The target is the main window, or anything that draws a drawable
    // with render states.
    template <class Bersaglio> void disegna_menu3(Bersaglio& finestra) {
        for (auto& riga : world_zone)
            for (const sf::RectangleShape& quadrato : riga)
                finestra.draw(quadrato, sf::RenderStates::Default);
    }

    void Moveup();
    void Movedown();
    void Moveright();
    void Moveleft();
    int ritorna_contatore_menu3();
};
