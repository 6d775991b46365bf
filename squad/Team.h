#pragma once
#include "human.h"

namespace karvo {
// The players in memory that Team::set_giocatore looks in first: the game state points this at its
// 100 players of giocatore. Without a game state (unit tests, benchmarks) there are none.
inline constexpr int giocatori_in_memoria = 100;
inline human* giocatori_caricati = nullptr;
} // namespace karvo

// The record of one team. It embeds 717 players (about 0.76 MB), so it lives on the heap
// and is reached through pointers; it is never copied.
class Team {
  public:
    // Built in this order: each player draws 7 numbers, 5,019 for the whole team.
    human giocatore_prima_squadra;
    human guardiano_prima_squadra;
    human riserva_1;
    human riserva_2;
    human rosa_1[100];
    human rosa_2[100];
    human riserva_3;
    human riserva_4;
    human riserva_5;
    human rosa_3[200];
    human rosa_4[200];
    human rosa_5[10];
    human rosa_6[100];
    char nomi[10][50];
    char* nome_reale = nullptr;
    char nomi_secondi[10][50];
    char* nome_reale_secondo = nullptr;
    int matricola = 0;
    int N_univoco = 0;
    int codice_calendario = 0;
    char* nome = nullptr;
    char* nome_secondo = nullptr;

    Team();
    Team(const Team&) = delete;
    Team& operator=(const Team&) = delete;

    // Names. The heap copies belong to no one and are never released.
    char* genera_nome();
    char* genera_nome_secondo();
    void set_nome();
    void set_nome_secondo();
    void set_nome_reale(const char* t);
    void set_nome_reale_secondo(const char* t);
    void set_nome_pubblico(const char* t);
    void set_nome_pubblico_secondo(const char* t);
    char* nome_completo_puntatore(); // nome followed directly by nome_secondo
    char* get_nome_puntatore();
    char* get_nome_2_puntatore();
    // First characters; a missing text reads as empty ('\0').
    char get_nome();
    char get_nome_secondo();
    char get_nome_reale();

    // Numbers.
    int get_matricola();
    int set_matricola(int a, int b);
    int get_N_univoco();
    void set_N_univoco(int v);
    int get_codice_calendario();
    void set_codice_calendario(int v);

    // First-team players.
    void set_giocatore_prima_squadra(const human& p);
    human& get_giocatore_prima_squadra();
    void set_guardiano_prima_squadra(const human& p);
    human& get_guardiano_prima_squadra();
    void set_forza_giocatore_prima_squadra(int v);
    int get_forza_giocatore_prima_squadra();
    void set_costituzione_giocatore_prima_squadra(int v);
    int get_costituzione_giocatore_prima_squadra();
    void set_anni_giocatore_prima_squadra(int v);
    int get_anni_giocatore_prima_squadra();
    void set_nome_giocatore_prima_squadra(const char* t);
    char* get_nome_giocatore_prima_squadra();
    int get_codice_giocatore_prima_squadra();

    // The first-team player by registration id: from the loaded players (karvo::giocatori_caricati)
    // when the first of them has an id, otherwise from the player file.
    void set_giocatore(int id);

    // The file of teams "C:lista_squadre.txt".
    void genera_team_10();                // appends nine newly named teams
    void assegna_Team(Team** arr, int n); // names the teams of arr[0..n-1] from its first n lines
};
