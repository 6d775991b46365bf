// The front-end stages without a window: the event and item tables that drive them, New Game and
// Load Game on real files, and option 18 on a machine without a display.
#include "cattura.h"
#include "grafica_SFML_partita.h"
#include "Karvo.h"
#include "sessione.h"
#include "Team.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Stages are listed by hand, so a new one is covered by the transition table only once it is added
// here. fase::avvio and fase::fine are left out: in the tables below they appear only as a next
// stage, and no event is tried on them.
const fase tutte_le_fasi[] = {fase::menu_principale, fase::mappa,   fase::gestione,
                              fase::statistiche,     fase::squadre, fase::partita};
// finestra_chiusa is the one value that no sf::Event in the classification test maps to. It stands
// for a loop finding its window already closed, and the window-close test feeds it in directly.
const evento_fase tutti_gli_eventi[] = {evento_fase::chiusura,       evento_fase::su,      evento_fase::giu,
                                        evento_fase::invio,          evento_fase::tasto_E, evento_fase::altro,
                                        evento_fase::finestra_chiusa};

// sf::Event keeps its per-type data in a union. The key code is written for every type, even
// Closed or Resized, so key.code can be read back from any event made here. A classifier must look
// at the type first, since the code means something only for key events.
sf::Event evento_di(sf::Event::EventType tipo, sf::Keyboard::Key codice = sf::Keyboard::Unknown) {
    sf::Event e{};
    e.type = tipo;
    e.key.code = codice;
    return e;
}
} // namespace

// Type and key decide together: Enter released gives invio, Enter pressed gives altro, and so does
// a released key without a role, such as Left.
TEST(Fasi, EventsAreKeyReleasesAndCloses) {
    struct caso {
        sf::Event e;
        evento_fase atteso;
    } casi[] = {
        {evento_di(sf::Event::Closed), evento_fase::chiusura},
        {evento_di(sf::Event::KeyReleased, sf::Keyboard::Up), evento_fase::su},
        {evento_di(sf::Event::KeyReleased, sf::Keyboard::Down), evento_fase::giu},
        {evento_di(sf::Event::KeyReleased, sf::Keyboard::Enter), evento_fase::invio},
        {evento_di(sf::Event::KeyReleased, sf::Keyboard::E), evento_fase::tasto_E},
        // Presses, other keys and other events are ignored by every stage loop.
        {evento_di(sf::Event::KeyPressed, sf::Keyboard::Enter), evento_fase::altro},
        {evento_di(sf::Event::KeyPressed, sf::Keyboard::E), evento_fase::altro},
        {evento_di(sf::Event::KeyPressed, sf::Keyboard::Up), evento_fase::altro},
        {evento_di(sf::Event::KeyReleased, sf::Keyboard::Left), evento_fase::altro},
        {evento_di(sf::Event::KeyReleased, sf::Keyboard::P), evento_fase::altro},
        {evento_di(sf::Event::MouseButtonReleased), evento_fase::altro},
        {evento_di(sf::Event::Resized), evento_fase::altro},
        {evento_di(sf::Event::LostFocus), evento_fase::altro},
    };
    // The failure message reads key.code for non-key events too, which works because evento_di
    // wrote that member last.
    for (const caso& c : casi)
        EXPECT_EQ(classifica_evento(c.e), c.atteso) << "type " << c.e.type << " key " << c.e.key.code;
}

// Six stages by seven events make 42 pairs. The map holds 25 rows, five for each stage but
// fase::partita, and the other 17 pairs must fall to the default. An action added for an unlisted
// pair therefore fails here until its row is written.
TEST(Fasi, EveryStageAndEventGivesItsActionAndNextStage) {
    using F = fase;
    using E = evento_fase;
    using A = azione;
    // Every row that does something; everything else does nothing and stays.
    std::map<std::pair<F, E>, transizione> righe = {
        {{F::menu_principale, E::chiusura}, {A::chiudi, F::menu_principale}},
        {{F::menu_principale, E::su}, {A::su, F::menu_principale}},
        {{F::menu_principale, E::giu}, {A::giu, F::menu_principale}},
        {{F::menu_principale, E::invio}, {A::scegli, F::menu_principale}},
        {{F::menu_principale, E::finestra_chiusa}, {A::nessuna, F::gestione}},

        {{F::mappa, E::chiusura}, {A::chiudi_ed_esci, F::fine}},
        {{F::mappa, E::su}, {A::su, F::mappa}},
        {{F::mappa, E::giu}, {A::giu, F::mappa}},
        {{F::mappa, E::tasto_E}, {A::torna_avvio, F::avvio}},
        {{F::mappa, E::finestra_chiusa}, {A::nessuna, F::fine}},

        {{F::gestione, E::chiusura}, {A::chiudi_ed_esci, F::fine}},
        {{F::gestione, E::su}, {A::su, F::gestione}},
        {{F::gestione, E::giu}, {A::giu, F::gestione}},
        {{F::gestione, E::invio}, {A::scegli, F::gestione}},
        {{F::gestione, E::finestra_chiusa}, {A::nessuna, F::statistiche}},

        {{F::statistiche, E::chiusura}, {A::chiudi, F::statistiche}},
        {{F::statistiche, E::su}, {A::su, F::statistiche}},
        {{F::statistiche, E::giu}, {A::giu, F::statistiche}},
        {{F::statistiche, E::invio}, {A::scegli, F::statistiche}},
        {{F::statistiche, E::finestra_chiusa}, {A::nessuna, F::squadre}},

        {{F::squadre, E::chiusura}, {A::chiudi_ed_esci, F::fine}},
        {{F::squadre, E::su}, {A::su, F::squadre}},
        {{F::squadre, E::giu}, {A::giu, F::squadre}},
        {{F::squadre, E::invio}, {A::scegli, F::squadre}},
        {{F::squadre, E::finestra_chiusa}, {A::nessuna, F::partita}},
    };
    for (F f : tutte_le_fasi)
        for (E e : tutti_gli_eventi) {
            auto r = righe.find({f, e});
            // A pair without a row expects no action and the same stage. For example {mappa,
            // invio} is not in the map, so the expected result is {nessuna, mappa}.
            transizione attesa = r == righe.end() ? transizione{A::nessuna, f} : r->second;
            transizione t = transizione_fase(f, e);
            EXPECT_EQ(t.cosa, attesa.cosa) << "stage " << int(f) << " event " << int(e);
            EXPECT_EQ(t.prossima, attesa.prossima) << "stage " << int(f) << " event " << int(e);
        }
}

// Closing has two outcomes. chiudi_ed_esci ends at once in the stage the transition names; chiudi
// only shuts the window, and each following loop then finds it closed and passes control on.
TEST(Fasi, AWindowCloseEndsTheProcessOrLeadsOnToTheMatchWindow) {
    // The window-close table: the close's own action, then, where the process goes on, the loops that
    // find the window closed one after another.
    struct riga {
        fase f;
        azione alla_chiusura;
        // The starting stage is not part of the list: a close on statistiche expects squadre, then
        // partita.
        std::vector<fase> poi; // stages passed through until the match window or the end
    } tabella[] = {
        {fase::menu_principale,
         azione::chiudi,
         {fase::gestione, fase::statistiche, fase::squadre, fase::partita}},
        {fase::mappa, azione::chiudi_ed_esci, {fase::fine}},
        {fase::gestione, azione::chiudi_ed_esci, {fase::fine}},
        {fase::statistiche, azione::chiudi, {fase::squadre, fase::partita}},
        {fase::squadre, azione::chiudi_ed_esci, {fase::fine}},
    };
    for (const riga& r : tabella) {
        transizione t = transizione_fase(r.f, evento_fase::chiusura);
        EXPECT_EQ(t.cosa, r.alla_chiusura) << int(r.f);
        std::vector<fase> percorso;
        // With chiudi the walk starts from the stage itself, because its own loop is the first to
        // see the closed window. With chiudi_ed_esci it starts from the next stage, which is
        // already the end.
        fase f = t.cosa == azione::chiudi_ed_esci ? t.prossima : r.f;
        // The while loop does not run when f is already fase::fine, so this stage has to be
        // recorded here or the path would stay empty.
        if (t.cosa == azione::chiudi_ed_esci) percorso.push_back(f);
        while (f != fase::partita && f != fase::fine) {
            f = transizione_fase(f, evento_fase::finestra_chiusa).prossima;
            percorso.push_back(f);
            // The longest expected path has four stages, from the main menu to the match. A cycle
            // in the transitions would never reach partita or fine, so the seventh entry stops the
            // test instead of letting it hang.
            ASSERT_LE(percorso.size(), 6u) << "the closed-window road loops, from stage " << int(r.f);
        }
        EXPECT_EQ(percorso, r.poi) << int(r.f);
    }
}

TEST(Fasi, EnterActsOnTheSelectedItem) {
    using F = fase;
    using V = azione_voce;
    struct caso {
        F f;
        // Items count from 0 while the printed texts count from 1: item 0 of statistiche says "la
        // 1".
        int voce;
        const char* testo;
        // Compared only when there is a text, so the true in the rows with nullptr carries no
        // meaning.
        bool a_capo;
        V cosa;
        F prossima;
    } casi[] = {
        {F::menu_principale, 0, "hai premuto play new game", true, V::nuova_partita, F::gestione},
        {F::menu_principale, 1, "hai premuto Load", true, V::carica_partita, F::gestione},
        {F::menu_principale, 2, "hai premuto Exit", true, V::esci, F::fine},
        {F::menu_principale, 3, "hai premuto world_generate", false, V::genera_mondo, F::mappa},
        {F::gestione, 0, "STAT GIOCATORI", true, V::nessuna, F::statistiche},
        {F::gestione, 1, "SQUADRE", true, V::nessuna, F::squadre},
        {F::gestione, 2, "PARTITA", true, V::chiudi, F::partita},
        {F::gestione, 3, "hai premuto Exit", true, V::esci, F::fine},
        {F::gestione, 4, nullptr, true, V::nessuna, F::gestione}, // the item without text
        {F::statistiche, 0, "hai premuto la 1", true, V::nessuna, F::gestione},
        {F::squadre, 1, "hai premuto la 2", true, V::nessuna, F::gestione},
        {F::mappa, 0, nullptr, true, V::nessuna, F::mappa}, // Enter does nothing on the map
    };
    for (const caso& c : casi) {
        scelta_voce s = scelta_fase(c.f, c.voce);
        std::string etichetta = std::to_string(int(c.f)) + "/" + std::to_string(c.voce);
        if (c.testo == nullptr) {
            EXPECT_EQ(s.testo, nullptr) << etichetta;
        } else {
            // The check for null comes first and leaves the test, so a missing text is reported as
            // such and the comparisons below it do not run.
            ASSERT_NE(s.testo, nullptr) << etichetta;
            EXPECT_STREQ(s.testo, c.testo) << etichetta;
            EXPECT_EQ(s.a_capo, c.a_capo) << etichetta;
        }
        EXPECT_EQ(s.cosa, c.cosa) << etichetta;
        EXPECT_EQ(s.prossima, c.prossima) << etichetta;
    }
}

// New Game and Load Game on the real record files, in a fresh working folder.
class Partita : public testing::Test {
  protected:
    // The loaded teams are read back through squadra[0] and squadra[1], which are global pointers,
    // so both need an object before any test body runs. TearDown sets them to null again so that
    // no later test finds a dangling pointer.
    void SetUp() override {
        squadra[0] = new Team;
        squadra[1] = new Team;
    }
    void TearDown() override {
        delete squadra[0];
        delete squadra[1];
        squadra[0] = squadra[1] = nullptr;
    }

    // Splits each line at '|'. A file that cannot be opened gives no rows, so callers see it as a
    // wrong count. An empty line gives a row without fields, and a '|' at the end of a line adds
    // no empty last field.
    static std::vector<std::vector<std::string>> righe(const std::string& file) {
        std::vector<std::vector<std::string>> r;
        std::ifstream f(file);
        for (std::string riga; std::getline(f, riga);) {
            std::vector<std::string> campi;
            std::istringstream s(riga);
            for (std::string c; std::getline(s, c, '|');)
                campi.push_back(c);
            r.push_back(campi);
        }
        return r;
    }

    // Elements 0 to 3 hold players first to fourth of the player file, squadra[0..1] its first two teams.
    static void carica_primi() {
        // Here "C:lista.txt" is a plain file name in the working folder, not a drive path, and a
        // different file from "lista.txt". The expected values are read from the file itself, so
        // the check holds whatever values were generated.
        auto giocatori = righe("C:lista.txt");
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // line.
        ASSERT_GE(giocatori.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(std::to_string(giocatore[i].get_forza()), giocatori[i][0]) << i;
            EXPECT_EQ(std::to_string(giocatore[i].get_costituzione()), giocatori[i][1]) << i;
            EXPECT_EQ(std::to_string(giocatore[i].get_anni()), giocatori[i][2]) << i;
            EXPECT_EQ(std::string(giocatore[i].get_nome_vero()), giocatori[i][3]) << i;
            EXPECT_EQ(giocatore[i].matricola, i + 1);
        }
        auto squadre = righe("C:lista_squadre.txt");
        ASSERT_GE(squadre.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            // The team name is stored in two fields and held in memory as one string, joined
            // without a separator.
            EXPECT_EQ(std::string(squadra[i]->get_nome_puntatore()), squadre[i][0] + squadre[i][1]) << i;
            EXPECT_EQ(squadra[i]->get_N_univoco(), i + 1);
        }
    }

    // As a member it is built before SetUp and destroyed after TearDown, and the framework makes a
    // new fixture for each test, so record files do not pass from one test to the next.
    cartella_di_lavoro cartella_{"karvo-fasi"};
};

TEST_F(Partita, NewGameInAnEmptyFolderCreatesTheFilesAndLoadsWhatItMade) {
    {
        std::ofstream f("lista.txt");
        f << "resti di una partita\n"; // emptied, never written
    }
    // The second round runs in the same folder to show that records accumulate: 10 then 20
    // players, 9 then 18 teams, with numbering that runs on from 10 to 11. The elements in memory
    // must still match the top of the files.
    for (int volta = 1; volta <= 2; ++volta) {
        human locale;
        nuova_partita(locale);

        ASSERT_TRUE(fs::exists("lista.txt"));
        EXPECT_EQ(fs::file_size("lista.txt"), 0u);
        // Generation appends and numbers each line; loading reads from the top.
        auto giocatori = righe("C:lista.txt");
        ASSERT_EQ(giocatori.size(), 10u * volta);
        for (std::size_t i = 0; i < giocatori.size(); ++i)
            EXPECT_EQ(giocatori[i].at(4), std::to_string(i + 1));
        auto squadre = righe("C:lista_squadre.txt");
        ASSERT_EQ(squadre.size(), 9u * volta);
        for (std::size_t i = 0; i < squadre.size(); ++i)
            EXPECT_EQ(squadre[i].at(2), std::to_string(i + 1));
        carica_primi();
    }
}

TEST_F(Partita, LoadGameLoadsTheFirstRecordsAndCreatesNothing) {
    human locale;
    nuova_partita(locale);
    // Clears the players that New Game left in memory, so the player checks below pass only if
    // Load Game fills them again.
    giocatore[0] = giocatore[1] = giocatore[2] = giocatore[3] = human();
    // New Game has just made this file; with it removed, its absence after the load shows that
    // loading does not create it.
    fs::remove("lista.txt");
    carica_partita();
    carica_primi();
    EXPECT_FALSE(fs::exists("lista.txt"));
    // Still the ten lines of the one New Game: loading appended nothing.
    EXPECT_EQ(righe("C:lista.txt").size(), 10u);
}

TEST_F(Partita, NewGameGoesOnWhenListaTxtCannotBeOpened) {
    struct caso {
        const char* descrizione;
        void (*prepara)();
    } casi[] = {{"a folder", [] { fs::create_directory("lista.txt"); }},
                {"a FIFO", [] { ASSERT_EQ(mkfifo("lista.txt", 0644), 0); }}};
    for (const caso& c : casi) {
        // remove_all is needed because the first case leaves a folder under this name. The record
        // files go too, so that the count of 10 below belongs to this case alone.
        fs::remove_all("lista.txt");
        fs::remove("C:lista.txt");
        fs::remove("C:lista_squadre.txt");
        c.prepara();
        human locale;
        alarm(5); // an open that waits for ever ends the test instead
        inizia_cattura();
        nuova_partita(locale);
        std::string uscita = fine_cattura();
        // Cancels the pending alarm, which would otherwise end the process during a later test.
        alarm(0);
        // rfind with position 0 can match only at the start, so this asks that the message be the
        // very first output.
        EXPECT_EQ(uscita.rfind("impossibile aprire il file.\n", 0), 0u) << c.descrizione << "\n" << uscita;
        EXPECT_EQ(righe("C:lista.txt").size(), 10u) << c.descrizione;
        carica_primi();
    }
}

TEST_F(Partita, LoadGameWithoutFilesReportsAndLoadsNothing) {
    // A marker value: if it is still 77 after the failed load, the element was not overwritten.
    giocatore[0].forza = 77;
    inizia_cattura();
    carica_partita();
    std::string uscita = fine_cattura();
    EXPECT_EQ(conta(uscita, "impossibile aprire il file."), 2) << uscita;
    EXPECT_EQ(giocatore[0].get_forza(), 77);
}

// Option 18 where no display can be opened: the main window is not open, so the road runs through
// the management stage's closed-window loops to a match window that cannot open, and main returns 0.
TEST(Opzione18, WithoutADisplayTheRoadEndsAndMainReturnsZero) {
    // The strength of element 0 after start-up, which the management menu prints.
    esito_sessione prova = esegui_karvo("19\n0\n");
    // The match refers to the text inside prova.uscita, so that string has to stay alive until the
    // number is copied out below.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(prova.uscita, m, std::regex("prova (-?[0-9]+)\n")));
    // Taken from a separate session rather than fixed here. This relies on start-up giving element
    // 0 the same strength in every run.
    const std::string forza = m[1];

    struct caso {
        bool risorse;
        const char* inizio; // the start stage, with the main menu's font message when fonts are missing
        const char* gestione;
    } casi[] = {
        {true, "ERRORE 0ERRORE 1", ""},
        {false, "ERRORE 0errore font non trovatoERRORE 1", "errore font non trovato"},
    };
    for (const caso& c : casi) {
        opzioni_sessione o;
        o.ingresso = "18\n1\n0\n"; // nothing after 18 is read: the menu never comes back
        o.risorse = c.risorse;
        esito_sessione e = esegui_karvo(o);
        EXPECT_FALSE(e.scaduto);
        EXPECT_EQ(e.stato, 0);
        // Everything up to the running time is fixed text and is compared exactly; the time itself
        // differs from run to run and is matched by pattern below.
        std::string atteso =
            testo_menu() + c.inizio + c.gestione +
            "impossibile aprire il file.\nimpossibile aprire il file.\n"
            "prova interna menu 2 giocator " +
            forza + "\nimpossibile aprire la finestra.\nerrore caricamento sprite\n\nTempo di esecuzione : ";
        EXPECT_EQ(e.uscita.substr(0, atteso.size()), atteso) << "risorse " << c.risorse;
        // substr throws when its start lies past the end. With output shorter than expected, min
        // moves the start to the end, the rest is empty and the pattern fails as an ordinary test
        // failure. The pattern also admits exponent forms such as 1.2e-05.
        EXPECT_TRUE(std::regex_match(e.uscita.substr(std::min(atteso.size(), e.uscita.size())),
                                     std::regex("[0-9.e+-]+ secondi\n")))
            << e.uscita;
        EXPECT_FALSE(e.esiste("C:lista.txt")); // nothing was generated on this road
    }
}
