#pragma once
// The management menu: four items at the left, and on the first item's row the statistics of one of the
// four loaded players or the name of one of the two loaded teams.
#include "human.h"

#include <SFML/Graphics.hpp>

// Statistics of the player last shown, as numbers and as the decimal texts the player texts hold.
// Each text holds any int ("-2147483648" and its NUL fit).
extern int app_1; // strength
extern int app_2; // constitution
extern int app_3; // age
extern char app_b[12];
extern char app_a[12];
extern char app_c[12];
// Nothing reads or writes these.
extern int secondo_1, secondo_2, secondo_3;
extern char secondo_1c[10], secondo_2c[10], secondo_3c[10];

class Menu2 {
  public:
    human rosa[10];        // built first: 70 draws from rand(); nothing reads them
    sf::Font font_1;       // "font/cour.ttf": every text
    sf::Font font_2;       // "font/Vazodoz.ttf": unused
    sf::Font font_3;       // "font/arcade.ttf": unused
    sf::Text voce_menu[5]; // item 4 is never set up: it shows nothing
    sf::Text testo_giocatore[1000];
    sf::Text testo_squadra[1000];
    char* stat = nullptr;  // a field of the player file's first line, "" when it has none
    char* forza = nullptr; // its strength field, "" when it has none
    int contatore_menu = 0;
    int prima_riga = 0;
    int contatore_human = 0;   // giocatore[0..3]
    int contatore_squadra = 0; // squadra[0..1]

    // W and H: the window's size, which places the texts.
    Menu2(float larghezza, float altezza);
    Menu2(const Menu2&) = delete;
    Menu2& operator=(const Menu2&) = delete;

    // The target is the main window, or anything that draws a drawable with render states.
    template <class Bersaglio> void disegna_menu(Bersaglio& finestra) { disegna_voci(finestra); } // 5 draws
    template <class Bersaglio> void Nuovo_menu_2(Bersaglio& finestra) {                           // 9 draws
        disegna_voci(finestra);
        for (int k = 0; k < 4; ++k)
            finestra.draw(testo_giocatore[prima_riga + k], sf::RenderStates::Default);
    }
    template <class Bersaglio> void Menu_squadre(Bersaglio& finestra) { // 6 draws
        disegna_voci(finestra);
        finestra.draw(testo_squadra[prima_riga], sf::RenderStates::Default);
    }

    void Moveup();
    void Movedown();
    void Moveup_g();
    void Movedown_g();
    void Moveup_team();
    void Movedown_team();
    int ritorna_contatore_menu();

    // Readers of the first line of "C:lista.txt": the name (field 4), strength (1), constitution (2),
    // age (3). A file that cannot be opened prints "impossibile aprire il file."; a missing field,
    // like a missing file, leaves an empty text.
    void set_stat();
    void set_forza();
    void set_costituzione();
    void set_anni();
    char* get_stat();
    char* get_forza();
    char* get_costituzione();
    char* get_anni();

  private:
    template <class Bersaglio> void disegna_voci(Bersaglio& finestra) {
        for (const sf::Text& voce : voce_menu)
            finestra.draw(voce, sf::RenderStates::Default);
    }
    void mostra_giocatore(int i, bool traccia);
    void mostra_squadra(int i);
};

int scrivi_forza(human* giocatore);
