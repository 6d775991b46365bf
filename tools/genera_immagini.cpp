// Draws the run folder's images into the folder given as the one argument.
#include "immagini.h"

#include <SFML/Graphics/Image.hpp>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s cartella\n", argv[0]);
        return 2;
    }
    for (const auto& im : karvo::immagini::tutte) {
        // sf::Image is plain memory: making and saving one needs no display.
        sf::Image immagine;
        immagine.create(im.larghezza, im.altezza, sf::Color(im.r, im.g, im.b));
        std::string file = std::string(argv[1]) + "/" + im.file;
        if (!immagine.saveToFile(file)) {
            std::fprintf(stderr, "%s: non scritto\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
