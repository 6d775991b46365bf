/*
 * Lays out the management menu's texts once and afterwards changes only their colours and strings.
 * The constructor loads the fonts, places the texts and shows the first player and team; each Move
 * method then shifts one counter by a step, unless it is at its limit, and refreshes what depends
 * on it, because the drawing templates only draw what the texts already hold. Players and teams
 * come from the global giocatore and squadra arrays, while stat and forza are read separately from
 * the player file.
 */
#include "Menu2.h"

#include "Karvo.h"
#include "Team.h"
#include "accesso_file.h"
#include "file_record.h"
#include "font_menu.h"

#include <cstdio>
#include <cstring>

int app_1;
int app_2;
int app_3;
char app_b[12];
char app_a[12];
char app_c[12];
int secondo_1, secondo_2, secondo_3;
char secondo_1c[10], secondo_2c[10], secondo_3c[10];

namespace {
// References bind without reading the colour, so they do not depend on SFML's own constants having
// been built first.
const sf::Color& normale = sf::Color::Green;
const sf::Color& scelta = sf::Color::Cyan;
constexpr unsigned dimensione = 15;

void prepara(sf::Text& testo, const sf::Font& font, float x, float y) {
    // sf::Text keeps a pointer to the font, not a copy, so the font must outlive the text; here
    // both are members of the same menu.
    testo.setFont(font);
    testo.setFillColor(normale);
    testo.setPosition(x, y);
    testo.setCharacterSize(dimensione);
}

void decimale(char (&testo)[12], int valore) {
    // The array is passed by reference, so sizeof gives its 12 bytes and not the size of a
    // pointer.
    std::snprintf(testo, sizeof testo, "%d", valore);
}

// Field k (1-based) of the player file's first line, in a new string; "" when there is none.
char* campo_lista(int k) {
    const char* campo = nullptr;
    riga_record riga;
    if (std::FILE* f = karvo::apri_lettura("C:lista.txt")) {
        if (leggi_riga_record(f, 50, riga)) campo = riga.campo(k - 1);
        karvo::chiudi_lettura(f);
    }
    if (campo == nullptr) campo = "";
    // Copied while riga is still alive, so the result does not depend on that local record. The
    // caller owns the copy and must free it with delete[].
    char* copia = new char[std::strlen(campo) + 1];
    std::strcpy(copia, campo);
    return copia;
}

void sostituisci(char*& testo, char* nuovo_testo) {
    // The new string was built before this call, so the old one is freed only once its replacement
    // exists. Pointers obtained earlier from the getters dangle from here on.
    delete[] testo;
    testo = nuovo_testo;
}
} // namespace

Menu2::Menu2(float larghezza, float altezza) {
    karvo::carica_font_menu(font_1, "font/cour.ttf", font_2, "font/Vazodoz.ttf", font_3, "font/arcade.ttf");
    set_stat();
    set_forza();

    // Single precision, the row step first and then multiplied by the row number.
    const float x = larghezza / 15;
    // For a height of 768 the step is 38.4, so the four items stand at 38.4, 76.8, 115.2 and
    // 153.6.
    const float passo = altezza / 20;
    const char* const voci[4] = {"Giocatori squadra", "Squadre Torneo", "Partita", "Save and Exit"};
    const float x_giocatore[4] = {650, 750, 800, 850};

    prepara(voce_menu[0], font_1, x, 1 * passo);
    voce_menu[0].setString(voci[0]);
    for (int k = 0; k < 4; ++k)
        prepara(testo_giocatore[prima_riga + k], font_1, x_giocatore[k], passo);
    mostra_giocatore(contatore_human, true);
    prepara(voce_menu[1], font_1, x, 2 * passo);
    voce_menu[1].setString(voci[1]);
    // Same spot as the player's name: the two never overlap because Nuovo_menu_2 and Menu_squadre
    // each draw only one of them.
    prepara(testo_squadra[prima_riga], font_1, 650, passo);
    mostra_squadra(contatore_squadra);
    for (int k = 2; k < 4; ++k) {
        prepara(voce_menu[k], font_1, x, static_cast<float>(k + 1) * passo);
        voce_menu[k].setString(voci[k]);
    }
}

void Menu2::mostra_giocatore(int i, bool traccia) {
    human& g = giocatore[i];
    testo_giocatore[prima_riga].setString(g.get_nome_vero());
    app_1 = g.get_forza();
    if (traccia) std::printf("prova interna menu 2 giocator %d\n", app_1);
    // The letters do not follow the numbers: app_b holds the text of app_1, app_a that of app_2.
    decimale(app_b, app_1);
    testo_giocatore[prima_riga + 1].setString(app_b);
    app_2 = g.get_costituzione();
    decimale(app_a, app_2);
    testo_giocatore[prima_riga + 2].setString(app_a);
    app_3 = g.get_anni();
    decimale(app_c, app_3);
    testo_giocatore[prima_riga + 3].setString(app_c);
}

void Menu2::mostra_squadra(int i) {
    // A team never loaded has no public name: it shows as an empty text.
    const char* nome = squadra[i] != nullptr ? squadra[i]->get_nome_puntatore() : nullptr;
    testo_squadra[prima_riga].setString(nome != nullptr ? nome : "");
}

void Menu2::Moveup() {
    if (contatore_menu <= 0) return;
    voce_menu[contatore_menu].setFillColor(normale);
    --contatore_menu;
    voce_menu[contatore_menu].setFillColor(scelta);
}

void Menu2::Movedown() {
    // The counter can reach 4, the last index of voce_menu.
    if (contatore_menu > 3) return;
    voce_menu[contatore_menu].setFillColor(normale);
    ++contatore_menu;
    voce_menu[contatore_menu].setFillColor(scelta);
}

void Menu2::Moveup_g() {
    if (contatore_human <= 0) return;
    --contatore_human;
    std::printf("contatore_human");
    mostra_giocatore(contatore_human, false);
}

void Menu2::Movedown_g() {
    // Stops at 3, the last of the four loaded players.
    if (contatore_human > 2) return;
    ++contatore_human;
    std::printf("contatore_human");
    mostra_giocatore(contatore_human, false);
}

void Menu2::Moveup_team() {
    if (contatore_squadra <= 0) return;
    --contatore_squadra;
    mostra_squadra(contatore_squadra);
}

void Menu2::Movedown_team() {
    if (contatore_squadra > 0) return;
    ++contatore_squadra;
    mostra_squadra(contatore_squadra);
}

int Menu2::ritorna_contatore_menu() {
    return contatore_menu;
}

void Menu2::set_stat() {
    sostituisci(stat, campo_lista(4));
}
void Menu2::set_forza() {
    sostituisci(forza, campo_lista(1));
}
void Menu2::set_costituzione() {
    // Shares stat with set_stat and set_anni, so get_stat, get_costituzione and get_anni all
    // return whichever field was read last.
    sostituisci(stat, campo_lista(2));
}
void Menu2::set_anni() {
    sostituisci(stat, campo_lista(3));
}
char* Menu2::get_stat() {
    return stat;
}
char* Menu2::get_forza() {
    return forza;
}
char* Menu2::get_costituzione() {
    return stat;
}
char* Menu2::get_anni() {
    return stat;
}

int scrivi_forza(human* giocatore) {
    return giocatore->get_forza();
}
