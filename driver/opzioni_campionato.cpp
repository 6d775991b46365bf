#include "Karvo.h"
#include "Team.h"
#include "opzioni.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <iostream>

namespace {

// Read as the menu reads its option. A read that takes nothing (a word, end of input, a number
// beyond int, which scanf's %d would wrap) leaves its entry as it was and fails every read after it.
// A sign with no digit after it is taken alone, as scanf takes it: that entry keeps its value and
// the next read goes on from what follows the sign.
bool leggi_numero(int& numero) {
    std::cin >> std::ws;
    const int segno = std::cin.peek();
    if (segno == '+' || segno == '-') {
        std::cin.get();
        if (!std::isdigit(std::cin.peek())) return false;
        long long valore = 0;
        if (!(std::cin >> valore)) return false;
        if (segno == '-') valore = -valore;
        if (valore < INT_MIN || valore > INT_MAX) {
            std::cin.setstate(std::ios::failbit);
            return false;
        }
        numero = static_cast<int>(valore);
        return true;
    }
    int letto = 0;
    if (!(std::cin >> letto)) return false;
    numero = letto;
    return true;
}

void leggi_numeri_univoci(int numeri_univoci[10], int quanti) {
    for (int i = 0; i < quanti; ++i) {
        std::puts("assegna N\xB0");
        leggi_numero(numeri_univoci[i]);
    }
}

void stampa_squadre() {
    for (int k = 0; k < 8; ++k) {
        std::printf("numero squadra %d =%d\n", k + 1, squadra[k]->get_N_univoco());
        std::printf("numero calendario squadra %d =%d\n", k + 1, squadra[k]->get_codice_calendario());
    }
}

} // namespace

void opzione_14(int numeri_univoci[10]) {
    leggi_numeri_univoci(numeri_univoci, 10);
    std::printf("numero univoco =%d\n", squadra[0]->get_N_univoco());
    partita.incontro_gironi(orcio, squadra, giocatore, numeri_univoci);
    std::printf("calendario furoi =%d\n", partita.calendario[1]);
    stampa_squadre();
}

void opzione_15(int*) {
    partita.esegui_gironi(&partita.calendario[0], squadra, giocatore);
}

void opzione_17(int numeri_univoci[10]) {
    giocatore[0].assegna_human(giocatore, 20);
    squadra[0]->assegna_Team(squadra, 10);
    for (int k = 0; k < 8; ++k) {
        squadra[k]->set_giocatore_prima_squadra(giocatore[2 * k]);
        squadra[k]->set_guardiano_prima_squadra(giocatore[2 * k + 1]);
    }
    partita.ball_generate();
    orcio[0].sorteggio(8, orcio);
    leggi_numeri_univoci(numeri_univoci, 8);
    std::printf("numero univoco =%d\n", squadra[0]->get_N_univoco());
    partita.incontro_gironi(orcio, squadra, giocatore, numeri_univoci);
    stampa_squadre();
    partita.esegui_gironi(&partita.calendario[0], squadra, giocatore);
}
