#include "grafica_SFML_partita.h"

#include "Karvo.h"
#include "Menu.h"
#include "Menu2.h"
#include "Team.h"
#include "accesso_file.h"
#include "grafica_SFML.h"
#include "match.h"
#include "messaggi.h"
#include "menu3.h"
#include "world.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

// ---------------------------------------------------------------------------------------------
// Match window
// ---------------------------------------------------------------------------------------------

namespace {
const sf::Vector2f dimensione_partita(larghezza_finestra_partita, altezza_finestra_partita);
const sf::Vector2f dimensione_campo(lato_campo_partita, lato_campo_partita);

// The match window and the main window alike.
template <class Bersaglio> void disegna(Bersaglio& bersaglio, const sf::Drawable& cosa) {
    bersaglio.draw(cosa, sf::RenderStates::Default);
}
} // namespace

sf::Vector2f campo_a_schermo(int x, int y) {
    return {dimensione_partita.x / 2 - dimensione_campo.x / 2 + static_cast<float>(x),
            dimensione_partita.y / 2 + dimensione_campo.y / 2 - static_cast<float>(y)};
}

void prepara_finestra_partita(oggetti_partita& o, bool avvisa_sprite) {
    // Without a display SFML would abort on the first window or texture, so none is made.
    const bool schermo = display_disponibile();

    // open the match window
    if (schermo)
        o.finestra = std::make_unique<sf::RenderWindow>(
            sf::VideoMode(static_cast<unsigned>(dimensione_partita.x),
                          static_cast<unsigned>(dimensione_partita.y), 32),
            "Partita", sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close, sf::ContextSettings());
    // Said once, here: the rest of the road only shows its effects (an image that did not load).
    if (!o.aperta()) std::puts(karvo::messaggio_finestra);

    // size the pitch
    o.rettangolo_campo.setSize(dimensione_campo);

    // load the G1 sprite and place it on G1
    // Without a display the load fails and the texture stays empty, of size (0, 0).
    if (!contenitore_G1.loadFromFile("grafica/Umano_1.png", sf::IntRect()) && avvisa_sprite)
        std::puts("errore caricamento sprite");
    giocatore_G1.setTexture(contenitore_G1, false);
    const sf::Vector2u lato_G1 = contenitore_G1.getSize();
    giocatore_G1.setPosition(campo_a_schermo(partita.get_G1_x(), partita.get_G1_y()));
    giocatore_G1.setOrigin(static_cast<float>(lato_G1.x / 2), static_cast<float>(lato_G1.y / 2));

    // colour and centre the pitch
    o.rettangolo_campo.setFillColor(sf::Color::Cyan);
    o.rettangolo_campo.setPosition(dimensione_partita.x / 2, dimensione_partita.y / 2);
    o.rettangolo_campo.setOrigin(o.rettangolo_campo.getSize().x / 2, o.rettangolo_campo.getSize().y / 2);

    // ball texture and place
    if (schermo) {
        o.texture_palla = std::make_unique<sf::Texture>();
        karvo::carica_texture(*o.texture_palla, "grafica/palla.png");
        palla.setTexture(*o.texture_palla, false);
    }
    palla.setPosition(campo_a_schermo(partita.get_ball_x(), partita.get_ball_y()));
    palla.setOrigin(7, 8);

    // coach texture and place
    if (schermo) {
        o.texture_mister = std::make_unique<sf::Texture>();
        karvo::carica_texture(*o.texture_mister, "grafica/mister.png");
        umano.setTexture(*o.texture_mister, false);
    }
    umano.setPosition(dimensione_partita.x / 2, dimensione_partita.y / 2);
    umano.setOrigin(0, 0);
}

void prepara_griglie_partita() {
    partita.ball_generate();
    partita.pos_generate_G1();
    giocatore[0].pos_generate();
}

void conta_fotogramma(int& contatore, bool possesso) {
    if (!possesso) ++contatore;
    if (contatore == 100) contatore = 0;
}

bool gestisci_evento_partita(const sf::Event& e) {
    const bool premuto = e.type == sf::Event::KeyPressed;
    if (!premuto && e.type != sf::Event::KeyReleased) return false;
    switch (e.key.code) {
    case sf::Keyboard::Right:
        movimentodex = premuto;
        break;
    case sf::Keyboard::Left:
        movimentosix = premuto;
        break;
    case sf::Keyboard::Up:
        movimentoup = premuto;
        break;
    case sf::Keyboard::Down:
        movimentodown = premuto;
        break;
    case sf::Keyboard::P:
        return premuto;
    case sf::Keyboard::G:
        if (premuto) giocatore_G1.move(1, 2);
        break;
    default:
        break;
    }
    return false;
}

bool gestisci_eventi_partita(oggetti_partita& o) {
    if (!o.aperta()) return false;
    while (o.finestra->pollEvent(o.evento))
        if (gestisci_evento_partita(o.evento)) return true;
    return false;
}

void passo_partita_finestra() {
    passo_partita_G1(partita, giocatore);
    giocatore_G1.setPosition(campo_a_schermo(partita.get_G1_x(), partita.get_G1_y()));
}

void stampa_movimenti_partita() {
    std::printf("movimenti partita x-%i y-%i\n", partita.get_G1_x(), partita.get_G1_y());
    std::printf("movimenti giocatore x-%i y-%i\n", giocatore[1].x, giocatore[1].y);
    std::printf("palla x-%i y-%i", partita.get_ball_x(), partita.get_ball_y());
}

void muovi_mister(float dt) {
    if (movimentodex) umano.move(150 * dt, 0);
    if (movimentosix) umano.move(-50 * dt, 0);
    if (movimentoup) umano.move(0, -50 * dt);
    if (movimentodown) umano.move(0, 50 * dt);
}

sf::Time muovi_mister_fotogramma(sf::Clock& orologio) {
    sf::Time dt = orologio.restart();
    muovi_mister(dt.asSeconds());
    return dt;
}

void disegna_fotogramma_partita(oggetti_partita& o) {
    if (!o.aperta()) return;
    sf::RenderWindow& w = *o.finestra;
    w.clear(sf::Color::Black);
    disegna(w, o.rettangolo_campo);
    disegna(w, giocatore_G1);
    disegna(w, umano);
    disegna(w, palla);
    w.display();
}

void stampa_tempo_esecuzione(double secondi) {
    std::cout << "\nTempo di esecuzione : " << secondi << " secondi" << std::endl;
}

void finestra_partita(sf::Clock& orologio, sf::Time& tempo_fotogramma) {
    const std::clock_t inizio = std::clock(); // started first: the time printed includes the set-up
    oggetti_partita o;
    prepara_finestra_partita(o, true); // window, pitch and sprites
    o.contatore_passi = 0;             // no frame counted yet
    prepara_griglie_partita();         // position grids

    while (o.aperta()) {
        const bool possesso = partita.possesso_palla_G1();
        conta_fotogramma(o.contatore_passi, possesso);       // count the frame
        if (possesso) break;                                 // G1 has the ball: the match is over
        if (gestisci_eventi_partita(o)) break;               // events; P ends the match
        if (o.contatore_passi == fotogramma_passo_partita) { // match step on its frame
            passo_partita_finestra();
            stampa_movimenti_partita();
            std::fflush(stdout);
        }
        tempo_fotogramma = muovi_mister_fotogramma(orologio); // move the coach
        disegna_fotogramma_partita(o);                        // draw the frame
    }

    // print the running time
    stampa_tempo_esecuzione(static_cast<double>(std::clock() - inizio) / 1000000);

    // Wait after the match: only a close or a release of E leaves, ending the process.
    while (o.aperta()) {
        while (o.finestra->pollEvent(o.evento)) {
            const sf::Event& e = o.evento;
            if (e.type == sf::Event::Closed ||
                (e.type == sf::Event::KeyReleased && e.key.code == sf::Keyboard::E)) {
                o.finestra->close();
                std::exit(0);
            }
            sf::RenderWindow& w = *o.finestra;
            w.clear(sf::Color::Black);
            disegna(w, sprite_2);
            disegna(w, o.rettangolo_campo);
            disegna(w, Herosprite);
            disegna(w, umano);
            w.display();
        }
    }
    // Here the window never opened; o releases the textures, the pitch rectangle and the window.
}

void muovi_G1(float dt) {
    if (movimentoG1dex) umano.move(50 * dt, 0);
    if (movimentoG1six) umano.move(-50 * dt, 0);
    if (movimentoG1up) umano.move(0, -50 * dt);
    if (movimentoG1down) umano.move(0, 50 * dt);
}

namespace {
// Arrow presses set a flag and releases clear it, from the main window's queue.
void frecce_da_finestra(bool& destra, bool& sinistra, bool& su, bool& giu) {
    while (finestra.pollEvent(evento)) {
        if (evento.type != sf::Event::KeyPressed && evento.type != sf::Event::KeyReleased) continue;
        const bool premuto = evento.type == sf::Event::KeyPressed;
        switch (evento.key.code) {
        case sf::Keyboard::Right:
            destra = premuto;
            break;
        case sf::Keyboard::Left:
            sinistra = premuto;
            break;
        case sf::Keyboard::Up:
            su = premuto;
            break;
        case sf::Keyboard::Down:
            giu = premuto;
            break;
        default:
            break;
        }
    }
}
} // namespace

void update_imput() {
    frecce_da_finestra(movimentodex, movimentosix, movimentoup, movimentodown);
}
void movimento_umano_funzioni() {
    frecce_da_finestra(movimentoG1dex, movimentoG1six, movimentoG1up, movimentoG1down);
}

// ---------------------------------------------------------------------------------------------
// Front-end stages
// ---------------------------------------------------------------------------------------------

evento_fase classifica_evento(const sf::Event& e) {
    if (e.type == sf::Event::Closed) return evento_fase::chiusura;
    if (e.type != sf::Event::KeyReleased) return evento_fase::altro;
    switch (e.key.code) {
    case sf::Keyboard::Up:
        return evento_fase::su;
    case sf::Keyboard::Down:
        return evento_fase::giu;
    case sf::Keyboard::Enter:
        return evento_fase::invio;
    case sf::Keyboard::E:
        return evento_fase::tasto_E;
    default:
        return evento_fase::altro;
    }
}

namespace {
struct riga_fase {
    fase f;
    evento_fase e;
    azione cosa;
    fase prossima;
};

// Every row that does something; any other (stage, event) does nothing and stays.
constexpr riga_fase tabella_fasi[] = {
    // Main menu: a close leads on, through the management stage, to the match window.
    {fase::menu_principale, evento_fase::chiusura, azione::chiudi, fase::menu_principale},
    {fase::menu_principale, evento_fase::su, azione::su, fase::menu_principale},
    {fase::menu_principale, evento_fase::giu, azione::giu, fase::menu_principale},
    {fase::menu_principale, evento_fase::invio, azione::scegli, fase::menu_principale},
    {fase::menu_principale, evento_fase::finestra_chiusa, azione::nessuna, fase::gestione},
    // World map.
    {fase::mappa, evento_fase::chiusura, azione::chiudi_ed_esci, fase::fine},
    {fase::mappa, evento_fase::su, azione::su, fase::mappa},
    {fase::mappa, evento_fase::giu, azione::giu, fase::mappa},
    {fase::mappa, evento_fase::tasto_E, azione::torna_avvio, fase::avvio},
    // A close here ends the process, so the loop cannot find the window closed; if it ever did,
    // ending is the only way out that does not spin on a dead window.
    {fase::mappa, evento_fase::finestra_chiusa, azione::nessuna, fase::fine},
    // Management menu.
    {fase::gestione, evento_fase::chiusura, azione::chiudi_ed_esci, fase::fine},
    {fase::gestione, evento_fase::su, azione::su, fase::gestione},
    {fase::gestione, evento_fase::giu, azione::giu, fase::gestione},
    {fase::gestione, evento_fase::invio, azione::scegli, fase::gestione},
    {fase::gestione, evento_fase::finestra_chiusa, azione::nessuna, fase::statistiche},
    // Player statistics: a close leads on to the teams loop, then the match window.
    {fase::statistiche, evento_fase::chiusura, azione::chiudi, fase::statistiche},
    {fase::statistiche, evento_fase::su, azione::su, fase::statistiche},
    {fase::statistiche, evento_fase::giu, azione::giu, fase::statistiche},
    {fase::statistiche, evento_fase::invio, azione::scegli, fase::statistiche},
    {fase::statistiche, evento_fase::finestra_chiusa, azione::nessuna, fase::squadre},
    // Teams.
    {fase::squadre, evento_fase::chiusura, azione::chiudi_ed_esci, fase::fine},
    {fase::squadre, evento_fase::su, azione::su, fase::squadre},
    {fase::squadre, evento_fase::giu, azione::giu, fase::squadre},
    {fase::squadre, evento_fase::invio, azione::scegli, fase::squadre},
    {fase::squadre, evento_fase::finestra_chiusa, azione::nessuna, fase::partita},
};

struct riga_voce {
    fase f;
    int voce; // -1: whatever item is selected
    scelta_voce scelta;
};

constexpr riga_voce tabella_voci[] = {
    {fase::menu_principale,
     0,
     {"hai premuto play new game", true, azione_voce::nuova_partita, fase::gestione}},
    {fase::menu_principale, 1, {"hai premuto Load", true, azione_voce::carica_partita, fase::gestione}},
    {fase::menu_principale, 2, {"hai premuto Exit", true, azione_voce::esci, fase::fine}},
    {fase::menu_principale, 3, {"hai premuto world_generate", false, azione_voce::genera_mondo, fase::mappa}},
    {fase::gestione, 0, {"STAT GIOCATORI", true, azione_voce::nessuna, fase::statistiche}},
    {fase::gestione, 1, {"SQUADRE", true, azione_voce::nessuna, fase::squadre}},
    {fase::gestione, 2, {"PARTITA", true, azione_voce::chiudi, fase::partita}},
    {fase::gestione, 3, {"hai premuto Exit", true, azione_voce::esci, fase::fine}},
    // The sub-menus never move the item selection, so it is always the item that opened them.
    {fase::statistiche, -1, {"hai premuto la 1", true, azione_voce::nessuna, fase::gestione}},
    {fase::squadre, -1, {"hai premuto la 2", true, azione_voce::nessuna, fase::gestione}},
};
} // namespace

transizione transizione_fase(fase f, evento_fase e) {
    for (const riga_fase& r : tabella_fasi)
        if (r.f == f && r.e == e) return {r.cosa, r.prossima};
    return {azione::nessuna, f};
}

scelta_voce scelta_fase(fase f, int voce) {
    for (const riga_voce& r : tabella_voci)
        if (r.f == f && (r.voce == voce || r.voce == -1)) return r.scelta;
    return {nullptr, true, azione_voce::nessuna, f};
}

void nuova_partita(human& locale) {
    karvo::svuota_file("lista.txt");          // created or emptied, never written
    locale.genera_umani_10();                 // ten players
    giocatore[0].assegna_human(giocatore, 4); // load giocatore[0..3]
    squadra[0]->genera_team_10();             // nine teams
    squadra[0]->assegna_Team(squadra, 2);     // load squadra[0..1]
}

void carica_partita() {
    giocatore[0].assegna_human(giocatore, 4);
    squadra[0]->assegna_Team(squadra, 2);
}

void genera_mondo() {
    sic_mundus_creatus_est.world_generate(0);
    sic_mundus_creatus_est.print_x_y();
}

namespace {
// The locals of Sfml_grafica, with the lifetimes the stages give them.
class stadi {
  public:
    // The start stage; run again, it first destroys what the last one built.
    void avvio() {
        std::printf("ERRORE 0");
        locale_.emplace();
        rettangolo_verde_.emplace(sf::Vector2f(50, 30));
        rettangolo_verde_->setFillColor(sf::Color::Green);
        rettangolo_verde_->setPosition(200, 200);
        rettangolo_verde_->setOrigin(rettangolo_verde_->getSize().x / 2, rettangolo_verde_->getSize().y / 2);
        const sf::Vector2f lato = lato_finestra();
        menu_.emplace(lato.x, lato.y);
        std::printf("ERRORE 1");
        contenitore_sprite_texture.loadFromFile("grafica/malaga.png", sf::IntRect());
        sprite_1.setTexture(contenitore_sprite_texture, false);
        orologio_.emplace();
        tempo_fotogramma_ = sf::Time::Zero;
    }

    // One stage loop on the main window; returns the stage that comes next.
    fase ciclo(fase f) {
        if (f == fase::gestione && !gestione_) {
            const sf::Vector2f lato = lato_finestra();
            gestione_.emplace(lato.x, lato.y);
        }
        for (;;) {
            std::fflush(stdout); // traces show while the window is in use, not at exit
            if (!finestra.isOpen()) return transizione_fase(f, evento_fase::finestra_chiusa).prossima;
            while (finestra.pollEvent(evento)) {
                const fase prossima = agisci(f, transizione_fase(f, classifica_evento(evento)));
                if (prossima != f) return prossima; // pending events are left to the next loop
            }
            // A close that does not end the process leaves a dead window: drawing on it does nothing.
            if (!finestra.isOpen()) continue;
            finestra.clear(sf::Color::Black);
            disegna_fotogramma(f);
            finestra.display();
        }
    }

    void partita() {
        std::fflush(stdout);
        finestra_partita(*orologio_, tempo_fotogramma_);
    }

  private:
    std::optional<human> locale_;
    std::optional<sf::RectangleShape> rettangolo_verde_;
    std::optional<Menu> menu_;
    std::optional<sf::Clock> orologio_;
    sf::Time tempo_fotogramma_;
    std::optional<menu3> mappa_;
    std::optional<Menu2> gestione_;

    static sf::Vector2f lato_finestra() {
        const sf::Vector2u s = finestra.getSize();
        return {static_cast<float>(s.x), static_cast<float>(s.y)};
    }

    fase agisci(fase f, transizione t) {
        switch (t.cosa) {
        case azione::nessuna:
            break;
        case azione::chiudi:
            finestra.close();
            break;
        case azione::chiudi_ed_esci:
            finestra.close();
            std::exit(0);
        case azione::su:
            su(f);
            break;
        case azione::giu:
            giu(f);
            break;
        case azione::scegli:
            return scegli(f);
        case azione::torna_avvio:
            mappa_.reset();
            menu_.reset();
            rettangolo_verde_.reset();
            break;
        }
        return t.prossima;
    }

    void su(fase f) {
        switch (f) {
        case fase::menu_principale:
            menu_->Moveup();
            break;
        case fase::mappa:
            mappa_->Moveup();
            break;
        case fase::gestione:
            gestione_->Moveup();
            break;
        case fase::statistiche:
            gestione_->Moveup_g();
            break;
        case fase::squadre:
            gestione_->Moveup_team();
            break;
        default:
            break;
        }
    }

    void giu(fase f) {
        switch (f) {
        case fase::menu_principale:
            menu_->Movedown();
            break;
        case fase::mappa:
            mappa_->Movedown();
            break;
        case fase::gestione:
            gestione_->Movedown();
            break;
        case fase::statistiche:
            gestione_->Movedown_g();
            break;
        case fase::squadre:
            gestione_->Movedown_team();
            break;
        default:
            break;
        }
    }

    fase scegli(fase f) {
        const int voce = f == fase::menu_principale ? menu_->ritorna_contatore_menu()
                                                    : gestione_->ritorna_contatore_menu();
        const scelta_voce v = scelta_fase(f, voce);
        if (v.testo != nullptr) {
            if (v.a_capo)
                std::puts(v.testo);
            else
                std::printf("%s", v.testo);
        }
        switch (v.cosa) {
        case azione_voce::nessuna:
            break;
        case azione_voce::nuova_partita:
            nuova_partita(*locale_);
            break;
        case azione_voce::carica_partita:
            carica_partita();
            break;
        case azione_voce::esci:
            finestra.close();
            std::exit(0);
        case azione_voce::genera_mondo: {
            genera_mondo();
            const sf::Vector2f lato = lato_finestra();
            mappa_.emplace(lato.x, lato.y);
            break;
        }
        case azione_voce::chiudi:
            finestra.close();
            break;
        }
        return v.prossima;
    }

    void disegna_fotogramma(fase f) {
        switch (f) {
        case fase::menu_principale:
            menu_->disegna_menu(finestra);
            disegna(finestra, menu_->voce_menu[0]);
            break;
        case fase::mappa:
            mappa_->disegna_menu3(finestra);
            break;
        case fase::gestione:
            disegna(finestra, sprite_2);
            gestione_->disegna_menu(finestra);
            disegna(finestra, gestione_->voce_menu[0]);
            disegna(finestra, Herosprite);
            break;
        case fase::statistiche:
            gestione_->Nuovo_menu_2(finestra);
            break;
        case fase::squadre:
            gestione_->Menu_squadre(finestra);
            disegna(finestra, *rettangolo_verde_);
            break;
        default:
            break;
        }
    }
};
} // namespace

void Sfml_grafica() {
    stadi s;
    fase f = fase::avvio;
    for (;;) {
        switch (f) {
        case fase::avvio:
            s.avvio();
            f = fase::menu_principale;
            break;
        case fase::partita:
            s.partita(); // back only when the match window could not be opened
            return;
        case fase::fine:
            std::exit(0);
        default:
            f = s.ciclo(f);
            break;
        }
    }
}
