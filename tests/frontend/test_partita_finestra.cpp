// What of the match window needs no display: mapping, coach movement, step cadence, key handling,
// and the whole stage when its window cannot open.
#include "cattura.h"
#include "grafica_SFML.h"
#include "grafica_SFML_partita.h"
#include "Karvo.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {
sf::Event tasto(sf::Event::EventType tipo, sf::Keyboard::Key codice) {
    sf::Event e{};
    e.type = tipo;
    e.key.code = codice;
    return e;
}

void azzera_frecce() {
    movimentodex = movimentosix = movimentoup = movimentodown = false;
}
} // namespace

TEST(MappaturaCampo, PitchCellsLandWhereTheRuleSays) {
    struct caso {
        int x, y;
        float sx, sy;
    } casi[] = {
        {0, 0, 412, 584},     // bottom-left corner of the pitch rectangle
        {499, 499, 911, 85},  // top-right cell
        {0, 499, 412, 85},    // top-left
        {499, 0, 911, 584},   // bottom-right
        {250, 250, 662, 334}, // the window's centre
        {354, 354, 766, 230}, // a new player's position
        {500, -1, 912, 585},  // off the pitch, by the same rule
        {-20, 700, 392, -116},
    };
    for (const caso& c : casi) {
        sf::Vector2f p = campo_a_schermo(c.x, c.y);
        EXPECT_EQ(p.x, c.sx) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.sy) << c.x << "," << c.y;
    }
}

TEST(MuoviMister, EveryCombinationOfFlagsAddsUp) {
    const float dt = 0.25f;
    for (int bit = 0; bit < 16; ++bit) {
        movimentodex = bit & 1;
        movimentosix = bit & 2;
        movimentoup = bit & 4;
        movimentodown = bit & 8;
        umano.setPosition(662, 334);
        muovi_mister(dt);
        // Right at 150 points a second; left, up and down at 50.
        float dx = (movimentodex ? 150 * dt : 0) - (movimentosix ? 50 * dt : 0);
        float dy = (movimentodown ? 50 * dt : 0) - (movimentoup ? 50 * dt : 0);
        EXPECT_EQ(umano.getPosition(), sf::Vector2f(662 + dx, 334 + dy)) << "flags " << bit;
    }
    azzera_frecce();
}

TEST(MuoviMister, FrameTimeComesFromTheClockAndScalesTheMove) {
    azzera_frecce();
    movimentodex = true;
    umano.setPosition(0, 0);
    // Clocks started before the frame clock and just before the call bound the frame time by the order
    // of the reads alone, however long the thread is held up anywhere.
    sf::Clock fuori;
    sf::Clock orologio;
    sf::sleep(sf::milliseconds(20)); // a span the clock has counted before the call
    const sf::Time prima = orologio.getElapsedTime();
    sf::Clock durante;
    const sf::Time dt = muovi_mister_fotogramma(orologio);
    const sf::Time dopo = orologio.getElapsedTime();
    const sf::Time da_durante = durante.getElapsedTime();
    const sf::Time da_fuori = fuori.getElapsedTime();

    // The frame time is the whole span the clock had counted, and the move is scaled by it.
    EXPECT_GE(dt.asMicroseconds(), prima.asMicroseconds());
    EXPECT_LE(dt.asMicroseconds(), da_fuori.asMicroseconds());
    EXPECT_FLOAT_EQ(umano.getPosition().x, 150 * dt.asSeconds());
    EXPECT_EQ(umano.getPosition().y, 0);
    // The clock was restarted inside the call: it counts from no earlier than the call began.
    EXPECT_LE(dopo.asMicroseconds(), da_durante.asMicroseconds());
    azzera_frecce();
}

TEST(Cadenza, OneStepEveryHundredFramesTheFirstInFrameFive) {
    int contatore = 0;
    std::set<int> passi;
    for (int fotogramma = 1; fotogramma <= 305; ++fotogramma) {
        conta_fotogramma(contatore, false);
        ASSERT_GE(contatore, 0);
        ASSERT_LT(contatore, 100) << "frame " << fotogramma;
        if (fotogramma == 99) {
            EXPECT_EQ(contatore, 99);
        } else if (fotogramma == 100) {
            EXPECT_EQ(contatore, 0); // reached 100 and wrapped
        } else if (fotogramma == 101) {
            EXPECT_EQ(contatore, 1);
        }
        if (contatore == fotogramma_passo_partita) passi.insert(fotogramma);
    }
    EXPECT_EQ(passi, (std::set<int>{5, 105, 205, 305}));
}

TEST(Cadenza, PossessionStopsTheCount) {
    int contatore = 4;
    conta_fotogramma(contatore, true);
    EXPECT_EQ(contatore, 4);
    contatore = 99;
    conta_fotogramma(contatore, false);
    EXPECT_EQ(contatore, 0);
}

TEST(EventiPartita, ArrowsSetAndClearTheirFlagsPEndsGNudges) {
    azzera_frecce();
    struct caso {
        sf::Keyboard::Key codice;
        bool* bandiera;
    } frecce[] = {{sf::Keyboard::Right, &movimentodex},
                  {sf::Keyboard::Left, &movimentosix},
                  {sf::Keyboard::Up, &movimentoup},
                  {sf::Keyboard::Down, &movimentodown}};
    for (const caso& c : frecce) {
        EXPECT_FALSE(gestisci_evento_partita(tasto(sf::Event::KeyPressed, c.codice)));
        EXPECT_TRUE(*c.bandiera) << c.codice;
        int accese = movimentodex + movimentosix + movimentoup + movimentodown;
        EXPECT_EQ(accese, 1) << "only its own flag, key " << c.codice;
        EXPECT_FALSE(gestisci_evento_partita(tasto(sf::Event::KeyReleased, c.codice)));
        EXPECT_FALSE(*c.bandiera) << c.codice;
    }

    // P ends the match on its press only.
    EXPECT_TRUE(gestisci_evento_partita(tasto(sf::Event::KeyPressed, sf::Keyboard::P)));
    EXPECT_FALSE(gestisci_evento_partita(tasto(sf::Event::KeyReleased, sf::Keyboard::P)));

    // Each press of G nudges G1's sprite by (1, 2); its release does nothing.
    giocatore_G1.setPosition(766, 230);
    gestisci_evento_partita(tasto(sf::Event::KeyPressed, sf::Keyboard::G));
    gestisci_evento_partita(tasto(sf::Event::KeyPressed, sf::Keyboard::G));
    gestisci_evento_partita(tasto(sf::Event::KeyReleased, sf::Keyboard::G));
    EXPECT_EQ(giocatore_G1.getPosition(), sf::Vector2f(768, 234));

    // A close, E, Enter and the mouse change nothing and do not end the match.
    sf::Event chiusura{};
    chiusura.type = sf::Event::Closed;
    sf::Event mouse{};
    mouse.type = sf::Event::MouseButtonPressed;
    for (const sf::Event& e : {chiusura, mouse, tasto(sf::Event::KeyPressed, sf::Keyboard::E),
                               tasto(sf::Event::KeyReleased, sf::Keyboard::Enter)})
        EXPECT_FALSE(gestisci_evento_partita(e));
    EXPECT_FALSE(movimentodex || movimentosix || movimentoup || movimentodown);
    EXPECT_EQ(giocatore_G1.getPosition(), sf::Vector2f(768, 234));
}

TEST(PassoPartita, TheStepMovesG1AndItsSpriteAndPrintsTheTraces) {
    prepara_griglie_partita();
    giocatore[0].x = 100;
    giocatore[0].y = 40;
    giocatore[1].x = 7;
    giocatore[1].y = 9;
    inizia_cattura();
    passo_partita_finestra();
    stampa_movimenti_partita();
    std::string uscita = fine_cattura();

    // The step took over element 0 and wrote the moved player back into it.
    EXPECT_EQ(giocatore[0].x, partita.get_G1_x());
    EXPECT_EQ(giocatore[0].y, partita.get_G1_y());
    EXPECT_LT(partita.get_G1_x() * partita.get_G1_x() + partita.get_G1_y() * partita.get_G1_y(),
              100 * 100 + 40 * 40);
    EXPECT_EQ(giocatore_G1.getPosition(), campo_a_schermo(partita.get_G1_x(), partita.get_G1_y()));

    std::string tracce = "movimenti partita x-" + std::to_string(partita.get_G1_x()) + " y-" +
                         std::to_string(partita.get_G1_y()) + "\nmovimenti giocatore x-7 y-9\npalla x-0 y-0";
    ASSERT_GE(uscita.size(), tracce.size());
    EXPECT_EQ(uscita.substr(uscita.size() - tracce.size()), tracce);
}

TEST(TempoEsecuzione, SecondsPrintWithTheStreamsDefaultSixDigits) {
    struct caso {
        double secondi;
        const char* testo;
    } casi[] = {{0, "0"}, {0.1234567, "0.123457"}, {2.5, "2.5"}, {1234567.0, "1.23457e+06"}, {1e-7, "1e-07"}};
    for (const caso& c : casi) {
        inizia_cattura();
        stampa_tempo_esecuzione(c.secondi);
        EXPECT_EQ(fine_cattura(), std::string("\nTempo di esecuzione : ") + c.testo + " secondi\n");
    }
}

// Without a display the window is not open: nothing is created, the frame loop runs no frame, the
// timing line still prints and the stage hands control back.
class SenzaSchermo : public testing::Test {
  protected:
    void SetUp() override {
        if (display_disponibile()) GTEST_SKIP() << "a display is reachable";
    }
};

TEST_F(SenzaSchermo, SetUpPlacesThePitchAndTheSprites) {
    oggetti_partita o;
    inizia_cattura();
    prepara_finestra_partita(o, true);
    EXPECT_EQ(fine_cattura(), "impossibile aprire la finestra.\nerrore caricamento sprite\n");
    EXPECT_FALSE(o.aperta());

    EXPECT_EQ(o.rettangolo_campo.getSize(), sf::Vector2f(500, 500));
    EXPECT_EQ(o.rettangolo_campo.getFillColor(), sf::Color::Cyan);
    EXPECT_EQ(o.rettangolo_campo.getPosition(), sf::Vector2f(662, 334));
    EXPECT_EQ(o.rettangolo_campo.getOrigin(), sf::Vector2f(250, 250));
    EXPECT_EQ(giocatore_G1.getPosition(), campo_a_schermo(partita.get_G1_x(), partita.get_G1_y()));
    EXPECT_EQ(giocatore_G1.getOrigin(), sf::Vector2f(0, 0)); // an empty texture has size (0, 0)
    EXPECT_EQ(palla.getPosition(), sf::Vector2f(412, 584));
    EXPECT_EQ(palla.getOrigin(), sf::Vector2f(7, 8));
    EXPECT_EQ(umano.getPosition(), sf::Vector2f(662, 334));
    EXPECT_EQ(umano.getOrigin(), sf::Vector2f(0, 0));

    // The speed test's variant stays silent about the G1 image, not about the window.
    oggetti_partita muta;
    inizia_cattura();
    prepara_finestra_partita(muta, false);
    EXPECT_EQ(fine_cattura(), "impossibile aprire la finestra.\n");
}

TEST_F(SenzaSchermo, TheStageRunsNoFramePrintsTheTimeAndReturns) {
    const int x = partita.get_G1_x(), y = partita.get_G1_y();
    movimentodex = true;
    umano.setPosition(0, 0);
    sf::Clock orologio;
    sf::Time tempo;
    inizia_cattura();
    finestra_partita(orologio, tempo);
    std::string uscita = fine_cattura();
    EXPECT_TRUE(std::regex_match(uscita, std::regex("impossibile aprire la finestra\\.\n"
                                                    "errore caricamento sprite\n"
                                                    "\nTempo di esecuzione : [0-9.e+-]+ secondi\n")))
        << uscita;
    // No step, no coach movement, no frame time taken; the three grids were made.
    EXPECT_EQ(partita.get_G1_x(), x);
    EXPECT_EQ(partita.get_G1_y(), y);
    EXPECT_EQ(umano.getPosition(), sf::Vector2f(662, 334));
    EXPECT_EQ(tempo, sf::Time::Zero);
    EXPECT_NE(giocatore[0].pos, nullptr);
    EXPECT_NE(partita.G1.pos, nullptr);
    EXPECT_NE(partita.ball, nullptr);
    azzera_frecce();
}
