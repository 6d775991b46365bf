#include "Karvo.h"
#include "Team.h"
#include "opzioni.h"

#include <cstdio>

void alloca_squadre() {
    // Built in element order from the unseeded stream: the same players on every run.
    for (Team*& t : squadra)
        t = new Team;
    Pteam = squadra[0];
}

void opzione_11() {
    squadra[0]->genera_team_10();
}

void opzione_12() {
    squadra[0]->assegna_Team(squadra, 10);
    // A team never loaded has no public name: print what printf has always shown for it.
    const char* nome = squadra[4]->nome;
    std::printf(" valore nome FUORI %s\n", nome != nullptr ? nome : "(null)");
    std::printf(" valore nome FUORI matrice %d\n", squadra[4]->get_N_univoco());
}

void opzione_13() {
    squadra[0]->set_giocatore(7);
    squadra[1]->set_nome_giocatore_prima_squadra("lol");
    std::printf("valore nome %s\n", squadra[0]->get_nome_giocatore_prima_squadra());
    std::printf("valore forza %d\n", squadra[0]->get_forza_giocatore_prima_squadra());
    std::printf("valore nome %s\n", squadra[1]->get_nome_giocatore_prima_squadra());
}
