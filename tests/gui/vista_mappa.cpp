// Test helper: shows a world map on the main window the way the front end's world-map stage does.
// The map is generated, or read from "mappa.txt" in the working folder (4,900 values, x outer),
// printed cell by cell, then drawn by the world-map view until the window is closed.
#include "Karvo.h"
#include "grafica_SFML.h"
#include "menu3.h"

#include <SFML/System/Sleep.hpp>

#include <fstream>

int main() {
    std::ifstream file("mappa.txt");
    if (file) {
        for (auto& riga : sic_mundus_creatus_est.map)
            for (int& cella : riga)
                file >> cella;
    } else {
        sic_mundus_creatus_est.world_generate(0);
    }
    sic_mundus_creatus_est.print_x_y();
    const sf::Vector2u lato = finestra.getSize();
    menu3 vista(static_cast<float>(lato.x), static_cast<float>(lato.y));
    std::fflush(stdout);
    while (finestra.isOpen()) {
        while (finestra.pollEvent(evento))
            if (evento.type == sf::Event::Closed) finestra.close();
        finestra.clear(sf::Color::Black);
        vista.disegna_menu3(finestra);
        finestra.display();
        sf::sleep(sf::milliseconds(20)); // a helper: no need to spin
    }
    return 0;
}
