#pragma once
// The main menu: "New Game", "Load Game", "Exit" and "World Generate", one of them marked as selected.
#include <SFML/Graphics.hpp>

// An empty text that only Menu::disegna_menu draws, after each item.
extern sf::Text nuovo;

class Menu {
  public:
    sf::Font font_1; // "font/Fipp.ttf": item 0
    sf::Font font_2; // "font/Vazodoz.ttf": items 1 and 3
    sf::Font font_3; // "font/arcade.ttf": item 2
    sf::Text voce_menu[4];
    int contatore_menu = 0;

    // The layout is fixed: neither size is read.
    Menu(float larghezza, float altezza);

    // Eight draws: each item followed by nuovo. The target is the main window, or anything that draws
    // a drawable with render states (tests count the draws).
    template <class Bersaglio> void disegna_menu(Bersaglio& finestra) {
        for (const sf::Text& voce : voce_menu) {
            finestra.draw(voce, sf::RenderStates::Default);
            finestra.draw(nuovo, sf::RenderStates::Default);
        }
    }

    void Moveup();
    void Movedown();
    int ritorna_contatore_menu();
};
