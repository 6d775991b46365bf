// The speed test's walk over its start points, with the run timer fixed and the frame loop replaced.
#include "cattura.h"
#include "grafica_SFML_test.h"
#include "Karvo.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using karvo::fine_corsa;
using karvo::punto_prova;

namespace {
std::clock_t orologio_finto = 0;
std::clock_t leggi_orologio_finto() {
    return orologio_finto;
}

std::string riga_corsa(int x, int y, const char* distanza) {
    return "Test a X" + std::to_string(x) + " Y" + std::to_string(y) + std::string(33, ' ') + "Distanza " +
           distanza + ": \n";
}

// Each test works in a folder of its own, where "test.txt" is written.
class Cammino : public ::testing::Test {
  protected:
    void SetUp() override {
        orologio_finto = 0;
        karvo::orologio_processore = leggi_orologio_finto;
        n_test = 10;
    }

    // A frame loop that takes (run + 1) tenths of a second, checks where the run starts and ends
    // on the ball; the n-th call (from 1) is ended by P when fermo_a says so.
    std::function<fine_corsa(int)> corsa_finta(int fermo_a = 0) {
        return [this, fermo_a](int riga) {
            ++chiamate;
            partenze.push_back({riga, giocatore[0].x, giocatore[0].y});
            EXPECT_FALSE(partita.possesso_palla_G1()) << "possession left over from the run before";
            if (chiamate == fermo_a) return fine_corsa::tasto_p;
            orologio_finto += 100000 * ((chiamate - 1) % 10 + 1);
            partita.set_possesso_G1(true);
            return fine_corsa::possesso;
        };
    }

    cartella_di_lavoro cartella{"karvo-velocita"};
    int chiamate = 0;
    std::vector<punto_prova> partenze;
};
} // namespace

TEST_F(Cammino, OnePointWritesTenRunLinesTheMeanAndTheLastRun) {
    inizia_cattura();
    double t = karvo::percorri_punti({{0, 499, 0}}, corsa_finta());
    std::string console = fine_cattura();

    std::string atteso;
    for (int i = 0; i < 10; ++i)
        atteso += riga_corsa(499, 0, "499.000000");
    atteso += std::string(25, ' ') + "MEDIA: 0.550000\n\n\n\n";
    atteso += "test:1.000000 \n";
    EXPECT_EQ(leggi_file("test.txt"), atteso);

    std::string tempi;
    for (const char* s : {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"})
        tempi += std::string("\nTempo di esecuzione : ") + s + " secondi\n";
    EXPECT_EQ(console, tempi);
    EXPECT_DOUBLE_EQ(t, 1.0);
    EXPECT_DOUBLE_EQ(tempo_prova_timer_1, 1.0);
    EXPECT_DOUBLE_EQ(media[3], 0.4);
    EXPECT_EQ(somma, 0.0);
    EXPECT_FALSE(partita.possesso_palla_G1());
    ASSERT_EQ(chiamate, 10);
    for (const punto_prova& p : partenze) {
        EXPECT_EQ(p.x, 499);
        EXPECT_EQ(p.y, 0);
    }
}

TEST_F(Cammino, PointsFollowInOrderAndRunsKnowTheirRow) {
    std::vector<punto_prova> punti = {{0, 499, 22}, {1, 498, 23}, {147, 354, 354}};
    inizia_cattura();
    karvo::percorri_punti(punti, corsa_finta());
    fine_cattura();

    ASSERT_EQ(partenze.size(), 30u);
    for (std::size_t i = 0; i < partenze.size(); ++i) {
        const punto_prova& p = punti[i / 10];
        EXPECT_EQ(partenze[i].riga, p.riga);
        EXPECT_EQ(partenze[i].x, p.x);
        EXPECT_EQ(partenze[i].y, p.y);
    }
    std::string file = leggi_file("test.txt");
    EXPECT_NE(file.find(riga_corsa(499, 22, "499.484735")), std::string::npos);
    EXPECT_NE(file.find(riga_corsa(354, 354, "500.631601")), std::string::npos);
    // Each point's record ends with its last-run line before the next point's first run line.
    std::size_t ultimo = file.find("test:1.000000 \n" + riga_corsa(498, 23, "498.530842"));
    EXPECT_NE(ultimo, std::string::npos);
}

TEST_F(Cammino, PEndsTheTestAndTheNextCallStartsItsSumAfresh) {
    inizia_cattura();
    double t = karvo::percorri_punti({{0, 499, 0}, {1, 498, 23}}, corsa_finta(4));
    std::string console = fine_cattura();

    // The fourth run has its line but no time, and the point gets no mean or last-run line.
    std::string atteso;
    for (int i = 0; i < 4; ++i)
        atteso += riga_corsa(499, 0, "499.000000");
    EXPECT_EQ(leggi_file("test.txt"), atteso);
    EXPECT_EQ(conta(console, "Tempo di esecuzione"), 3);
    EXPECT_DOUBLE_EQ(t, 0.3);
    EXPECT_EQ(chiamate, 4);

    // A new call: its first mean holds its own ten runs only.
    fs::remove("test.txt");
    chiamate = 0;
    inizia_cattura();
    karvo::percorri_punti({{0, 499, 0}}, corsa_finta());
    fine_cattura();
    EXPECT_NE(leggi_file("test.txt").find("MEDIA: 0.550000\n"), std::string::npos);
}

TEST_F(Cammino, UnwritableResultsFileReportsEveryGroupAndTheRunsGoOn) {
    // Per point: ten run-line messages each before its run's time, then the two summary messages.
    std::string punto;
    for (int i = 1; i <= 10; ++i) {
        const char* s[] = {"", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"};
        punto += std::string("impossibile aprire il file.\n\nTempo di esecuzione : ") + s[i] + " secondi\n";
    }
    punto += "impossibile aprire il file.\nimpossibile aprire il file.\n";
    struct caso {
        const char* descrizione;
        void (*prepara)();
        bool (*rimasto)();
    } casi[] = {
        {"a folder", [] { fs::create_directory("test.txt"); }, [] { return fs::is_directory("test.txt"); }},
        {"a FIFO", [] { ASSERT_EQ(mkfifo("test.txt", 0644), 0); }, [] { return fs::is_fifo("test.txt"); }},
        {"a full device", [] { fs::create_symlink("/dev/full", "test.txt"); },
         [] { return fs::is_symlink("test.txt"); }},
    };
    for (const caso& c : casi) {
        fs::remove_all("test.txt");
        c.prepara();
        chiamate = 0;
        orologio_finto = 0;
        alarm(5); // an open that waits for ever ends the test instead
        inizia_cattura();
        karvo::percorri_punti({{0, 499, 0}, {0, 499, 1}}, corsa_finta());
        std::string console = fine_cattura();
        alarm(0);
        EXPECT_EQ(chiamate, 20) << c.descrizione;
        EXPECT_EQ(console, punto + punto) << c.descrizione;
        EXPECT_TRUE(c.rimasto()) << c.descrizione;
    }
}

TEST_F(Cammino, AppendsAfterWhatTheFileHeld) {
    { std::ofstream("test.txt") << "prima\n"; }
    inizia_cattura();
    karvo::percorri_punti({{0, 499, 0}}, corsa_finta());
    fine_cattura();
    std::string file = leggi_file("test.txt");
    EXPECT_EQ(file.rfind("prima\n" + riga_corsa(499, 0, "499.000000"), 0), 0u);
}

// Without a display the match window does not open: it is said, no run, nothing written, the menu goes on.
TEST(ProvaVelocitaSenzaSchermo, OptionTwentyFiveReturnsAtOnce) {
    opzioni_sessione o;
    o.ingresso = "25\n25\n5\n";
    o.risorse = true;
    esito_sessione e = esegui_karvo(o);
    EXPECT_EQ(e.stato, 0);
    const std::string non_aperta = "impossibile aprire la finestra.\n";
    EXPECT_EQ(e.uscita,
              testo_menu() + non_aperta + testo_menu() + non_aperta + testo_menu() + "FINE GIOCO\n");
    EXPECT_FALSE(e.esiste("test.txt"));
}
