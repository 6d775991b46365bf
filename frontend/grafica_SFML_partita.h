#pragma once
// The match window and the front-end stages that lead to it (Sfml_grafica).
#include <SFML/Graphics.hpp>

#include <ctime>
#include <memory>

class human;

// ---------------------------------------------------------------------------------------------
// Match window
// ---------------------------------------------------------------------------------------------

// The sizes the pitch mapping is built from: constants, never the live size of the window.
constexpr float larghezza_finestra_partita = 1324.f;
constexpr float altezza_finestra_partita = 668.f;
constexpr float lato_campo_partita = 500.f;

// Pitch cell (x, y) to the screen point (412 + x, 584 - y): pitch y grows upwards, screen y
// downwards. A position off the pitch maps off the pitch rectangle by the same rule.
sf::Vector2f campo_a_schermo(int x, int y);

// The match window and the objects that live and die with it. The window and the two textures
// are built only when an X display can be opened; without one the window counts as not open.
// Members are released in reverse order: the textures, the pitch rectangle, then the window.
struct oggetti_partita {
    std::unique_ptr<sf::RenderWindow> finestra;
    sf::RectangleShape rettangolo_campo;
    std::unique_ptr<sf::Texture> texture_palla;
    std::unique_ptr<sf::Texture> texture_mister;
    int contatore_passi = 0; // frames counted towards the next match step
    sf::Event evento{};

    bool aperta() const { return finestra && finestra->isOpen(); }
};

// Match window set-up: opens "Partita" (1324 x 668, 32 bits, titlebar, resize and close), builds the
// cyan 500 x 500 pitch centred on (662, 334), loads contenitore_G1 into giocatore_G1 and places it on
// G1 as partita holds it, loads the ball and coach textures into palla (mapped ball cell, origin (7, 8))
// and umano ((662, 334), origin (0, 0)). avvisa_sprite: whether a failed load of the G1 image prints
// "errore caricamento sprite". Without a display nothing is created or loaded; the window stays not open.
void prepara_finestra_partita(oggetti_partita& o, bool avvisa_sprite = true);

// New position grids for partita's ball, partita's G1 and giocatore[0]. None is freed here.
void prepara_griglie_partita();

// Counts the frame while G1 lacks the ball, and wraps the counter from 100 to 0.
void conta_fotogramma(int& contatore, bool possesso);
// The match window's step frame: the step runs when the counter reads 5 (frames 5, 105, 205, ...).
constexpr int fotogramma_passo_partita = 5;

// Handles one match window event: arrow presses and releases set and clear the arrow flags, a press
// of G nudges giocatore_G1 by (1, 2). Returns true for a key press of P, which ends the match.
bool gestisci_evento_partita(const sf::Event& e);
// Polls the match window's pending events into o.evento. Returns true as soon as P is pressed,
// leaving any later events queued; false when the queue is empty.
bool gestisci_eventi_partita(oggetti_partita& o);

// One match step of partita with giocatore[0..3], then giocatore_G1 on G1's new place.
void passo_partita_finestra();
// The step's traces: "movimenti partita ...", "movimenti giocatore ..." (element 1) and "palla ..."
// (no newline).
void stampa_movimenti_partita();

// Moves the coach sprite umano by the arrow flags held: right at 150 points a second, left, up and
// down at 50; flags held together add up. dt is the frame time in seconds.
void muovi_mister(float dt);
// Restarts the frame clock, moves the coach by that frame time, and returns the frame time.
sf::Time muovi_mister_fotogramma(sf::Clock& orologio);

// Clears to black, draws the pitch, giocatore_G1, umano and palla, and displays.
void disegna_fotogramma_partita(oggetti_partita& o);

// The running time line: "\nTempo di esecuzione : <seconds> secondi" then std::endl, on std::cout.
void stampa_tempo_esecuzione(double secondi);

// The whole match stage: set-up, the frame loop, the running time, then the waiting loop, which ends
// the process with status 0 on a close or a release of E. It returns only when the match window is not open.
// orologio is the front end's frame clock; tempo_fotogramma receives each frame time.
void finestra_partita(sf::Clock& orologio, sf::Time& tempo_fotogramma);

// Variants that nothing calls: the coach moved by the second set of flags at 50 points a second in
// every direction, and the main window polled into evento to set the arrow flags.
void muovi_G1(float dt);
void update_imput();
void movimento_umano_funzioni();

// ---------------------------------------------------------------------------------------------
// Front-end stages
// ---------------------------------------------------------------------------------------------

// The stages and loops of Sfml_grafica, in the order the road takes them.
enum class fase { avvio, menu_principale, mappa, gestione, statistiche, squadre, partita, fine };

// What a stage loop sees: the main window's events it acts on, anything else, and the window found
// closed at the top of the loop.
enum class evento_fase { chiusura, su, giu, invio, tasto_E, altro, finestra_chiusa };
// Closed and the key releases of Up, Down, Enter and E; every other event (key presses included) is altro.
evento_fase classifica_evento(const sf::Event& e);

enum class azione {
    nessuna,
    chiudi,         // close the main window; the loop ends when it finds it closed
    chiudi_ed_esci, // close the main window and end the process with status 0
    su,             // the loop's Up operation
    giu,            // the loop's Down operation
    scegli,         // act on the selected item (scelta_voce)
    torna_avvio,    // destroy the map view, main menu and green rectangle; run the start stage again
};
struct transizione {
    azione cosa;
    fase prossima; // the same stage when the loop goes on
};
// The event tables of the stage loops, the window-close rows and where a loop that finds the window
// closed passes control.
transizione transizione_fase(fase f, evento_fase e);

enum class azione_voce { nessuna, nuova_partita, carica_partita, esci, genera_mondo, chiudi };
struct scelta_voce {
    const char* testo; // console trace, nullptr for none
    bool a_capo;       // puts (true) or printf (false)
    azione_voce cosa;
    fase prossima;
};
// What Enter does on item voce of the stage's menu (main menu, management menu or one of its sub-menus).
scelta_voce scelta_fase(fase f, int voce);

// New Game: empties "lista.txt", generates ten players (on locale) and nine teams, loads
// giocatore[0..3] and squadra[0..1]. Needs squadra[0] and squadra[1] to exist.
void nuova_partita(human& locale);
// Load Game: the loads of New Game only.
void carica_partita();
// World Generate: generates sic_mundus_creatus_est and prints it.
void genera_mondo();

// The windowed front end of console option 18. It ends the process with exit(0) on every way out the
// user can take, and returns only when the match window could not be opened.
void Sfml_grafica();
