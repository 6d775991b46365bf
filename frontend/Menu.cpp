/*
 * Builds a four-entry menu and moves a highlight through it. The constructor loads the fonts and
 * places the entries in a column; Moveup and Movedown repaint the entry being left, change
 * contatore_menu and paint the new one. The caller reads the selection through
 * ritorna_contatore_menu.
 */
#include "Menu.h"

#include "font_menu.h"
#include "ordine_avvio.h"

sf::Text nuovo KARVO_AVVIO_MENU;

namespace {
const sf::Color& normale = sf::Color::Red;
const sf::Color& scelta = sf::Color::Blue;
} // namespace

Menu::Menu(float, float) {
    karvo::carica_font_menu(font_1, "font/Fipp.ttf", font_2, "font/Vazodoz.ttf", font_3, "font/arcade.ttf");

    struct voce {
        sf::Font* font;
        const sf::Color* colore;
        unsigned dimensione; // 0: SFML's default size
        const char* testo;
        float y;
    };
    const voce voci[4] = {
        {&font_1, &scelta, 0, "New Game", 100},
        {&font_2, &normale, 0, "Load Game", 200},
        {&font_3, &normale, 80, "Exit", 300},
        {&font_2, &normale, 8, "World Generate", 400},
    };
    for (int i = 0; i < 4; ++i) {
        // sf::Text keeps a pointer to its font, so the font members must live as long as the
        // entries.
        voce_menu[i].setFont(*voci[i].font);
        voce_menu[i].setFillColor(*voci[i].colore);
        if (voci[i].dimensione != 0) voce_menu[i].setCharacterSize(voci[i].dimensione);
        voce_menu[i].setString(voci[i].testo);
        voce_menu[i].setPosition(400, voci[i].y);
    }
}

void Menu::Moveup() {
    if (contatore_menu <= 0) return;
    voce_menu[contatore_menu].setFillColor(normale);
    --contatore_menu;
    voce_menu[contatore_menu].setFillColor(scelta);
}

void Menu::Movedown() {
    // From 2 the highlight still moves to 3, the last entry; there it stays, without wrapping.
    if (contatore_menu > 2) return;
    voce_menu[contatore_menu].setFillColor(normale);
    ++contatore_menu;
    voce_menu[contatore_menu].setFillColor(scelta);
}

int Menu::ritorna_contatore_menu() {
    return contatore_menu;
}
