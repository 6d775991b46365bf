#pragma once
// The run folder's images: plain rectangles, each in a colour of its own that a screenshot can find.
// None is cyan (the pitch) or black (the cleared window).
#include <cstdint>

namespace karvo::immagini {
struct immagine {
    const char* file; // below grafica/
    unsigned larghezza, altezza;
    std::uint8_t r, g, b;
};

constexpr immagine sfondo{"malaga.png", 200, 100, 40, 90, 200};    // blue
constexpr immagine giocatore{"Umano_1.png", 20, 30, 230, 20, 120}; // G1: crimson
constexpr immagine palla{"palla.png", 15, 16, 255, 255, 255};      // the ball: white
constexpr immagine mister{"mister.png", 24, 32, 255, 160, 0};      // the coach: orange

constexpr immagine tutte[] = {sfondo, giocatore, palla, mister};
} // namespace karvo::immagini
