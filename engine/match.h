#pragma once
#include "human.h"

class Team;
class urna;

// The match record: a value type copied whole. Copies share the ball grid and the players' grids.
class match {
  public:
    campo ball = nullptr; // the ball's cell grid
    human G1;             // home outfield player: the one the movement step moves
    human G2;             // home goalkeeper
    human G3;             // away outfield player
    human G4;             // away goalkeeper
    Team* squadra_sotto = nullptr;
    Team* squadra_sopra = nullptr;
    bool possesso_G1 = false;
    bool possesso_G2 = false;
    bool possesso_G3 = false;
    bool possesso_G4 = false;
    int ball_x = 0;
    int ball_y = 0;
    int calendario[1000] = {}; // the flattened fixture list, numero_squadre cells a matchday

    // Draws 56 numbers (eight player constructions) and makes a fresh ball grid.
    match();

    campo ball_generate();
    int destroy_ball(); // 1 when it freed a grid; nothing happens without one
    campo get_ball();
    campo pos_generate_G1();
    int destroy_pos_G1(); // 1 when it freed a grid; nothing happens without one
    int get_pos_G1(int i, int k);

    human& set_giocatore_G1(human g);
    human& get_giocatore_G1();
    human& set_guardiano_G2(human g);
    human& get_guardiano_G2();
    human& set_giocatore_G3(human g);
    human& get_giocatore_G3();
    human& set_guardiano_G4(human g);
    human& get_guardiano_G4();

    int get_G1_x();
    int get_G1_y();
    int get_x_giocatore_1();
    void set_G1_x(int v);
    void set_G1_y(int v);
    int get_x_giocatore_3();
    int get_ball_x();
    int get_ball_y();

    void set_possesso_G1(bool v);
    bool possesso_palla_G1();
    bool possesso_palla_G2();
    bool possesso_palla_G3();
    bool possesso_palla_G4();

    void set_squadra_sopra(Team** squadre); // element 1
    void set_squadra_sotto(Team** squadre); // element 0

    match& modifica(human h);

    // One step of G1 towards m's ball, on copies of everything it is given. Each keeps its own
    // movement state for the whole process; move_G3 leaves G3 as it was.
    match& move_G1(human g1, human g2, human g3, human g4, match m);
    match& move_G3(human g1, human g2, human g3, human g4, match m);

    // League play. Gives the typed teams consecutive calendar codes from a random start and
    // flattens giornate into calendario, numero_squadre cells a matchday. At most ten typed
    // numbers are read, one per team of squadre; giocatori is not used.
    void incontro_gironi(urna* giornate, Team** squadre, human* giocatori, int numeri_univoci[10]);
    // Plays the fixture of calendario's cells 0 and 1 between the teams holding those codes.
    // This match is left as it was; giocatori is not used.
    match& esegui_gironi(int* calendario, Team** squadre, human* giocatori);
    // Fills this match's players from two teams and chases the ball step by step from the console.
    match& blocco_partita_palla(Team** casa, Team** fuori);
};

// The match step that every caller uses, as m = m.move_G1(p0, p1, p2, p3, m) followed by
// p0 = m.get_giocatore_G1() would leave them, without copying m or the players.
void passo_partita_G1(match& m, human& p0, human& p1, human& p2, human& p3);
// move_G3 likewise; the third player takes m's G3.
void passo_partita_G3(match& m, human& p0, human& p1, human& p2, human& p3);

// The same on an array of at least four players (giocatore).
void passo_partita_G1(match& m, human* giocatori); // giocatori[0] = m.get_giocatore_G1()
void passo_partita_G3(match& m, human* giocatori); // giocatori[2] = m.get_giocatore_G3()

// Option 16's thousand chases of m's ball by the first player, each run to possession and printing
// G1's position after every step; all but the first start at (400, 0).
void prova_partita_senza_grafica(match& m, human* giocatori);
