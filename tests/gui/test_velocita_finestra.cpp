// Option 25 under a private X server: the first run from (499, 0) to the ball, then P ends the test.
#include "schermo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {
const std::string fine_menu = "25- test velocit\xE0\n";
const std::string riga_prima = "Test a X499 Y0" + std::string(33, ' ') + "Distanza 499.000000: \n";

} // namespace

TEST(ProvaVelocita, FirstRunReachesTheBallThenPEndsTheTest) {
    xvfb x;
    ASSERT_TRUE(x.pronto());
    const std::string& d = x.display();
    opzioni_sessione o;
    o.ingresso = "25\n";
    o.risorse = true;
    processo_karvo k(d, o);
    unsigned long w = attendi_finestra(d, "Partita", 30000);
    ASSERT_NE(w, 0u) << k.uscita();
    const auto inizio = std::chrono::steady_clock::now();

    geometria g = geometria_finestra(d, w);
    EXPECT_EQ(g.larghezza, 1324);
    EXPECT_EQ(g.altezza, 668);
    // The test draws the match window's frames: the cyan pitch.
    const immagine::colore ciano{0, 255, 255};
    bool campo = false;
    for (int i = 0; i < 100 && !campo; ++i) {
        immagine im = cattura(d, w);
        campo = im.larghezza == 1324 && im.pixel(500, 200) == ciano;
        if (!campo) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(campo);
    // A close request changes nothing.
    chiudi_finestra(d, w);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(finestra_esiste(d, w));

    // A run takes a few minutes under Xvfb: 100 frames for each of a few hundred steps.
    ASSERT_TRUE(k.attendi_testo("\nTempo di esecuzione : ", 480000)) << k.uscita().substr(0, 2000);
    const double secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    RecordProperty("secondi_prima_corsa", std::to_string(secondi));
    std::cout << "first run from (499, 0): " << secondi << " s wall\n";

    premi_tasto(d, w, "p");
    ASSERT_TRUE(k.attendi_testo(fine_menu, 30000, 2)) << k.uscita().substr(k.uscita().size() - 2000);
    EXPECT_FALSE(finestra_esiste(d, w));
    k.scrivi("0\n");
    ASSERT_TRUE(k.attendi_fine(20000));
    EXPECT_EQ(k.stato(), 0);

    // The second run had its line written before P ended it; no point got a mean.
    esito_sessione cartella;
    cartella.cartella = k.cartella();
    EXPECT_EQ(cartella.file("test.txt"), riga_prima + riga_prima);

    // One time line, right after the step that found G1 on the ball.
    std::string uscita = k.uscita();
    EXPECT_EQ(conta(uscita, "Tempo di esecuzione"), 1);
    std::size_t tempo = uscita.find("\nTempo di esecuzione : ");
    std::size_t possesso = uscita.rfind("possesso palla G1\n0 0 POSIZIONE giocatore 1 fine turno \n", tempo);
    ASSERT_NE(possesso, std::string::npos);
    EXPECT_EQ(uscita.compare(possesso - 13, 13, "palla x-0 y-0"), 0);
    double t = -1;
    char coda[16] = {};
    EXPECT_EQ(std::sscanf(uscita.c_str() + tempo, "\nTempo di esecuzione : %lf%15[ a-z]", &t, coda), 2);
    EXPECT_STREQ(coda, " secondi");
    EXPECT_GE(t, 0);
    // The first step: the test's own traces, element 0 agreeing with G1.
    std::size_t primo = uscita.find("movimenti partita SFML x-");
    ASSERT_NE(primo, std::string::npos);
    int px = 0, py = 0, gx = 0, gy = 0;
    ASSERT_EQ(std::sscanf(uscita.c_str() + primo,
                          "movimenti partita SFML x-%d y-%d\nmovimenti giocatore SFML x-%d y-%d\n", &px, &py,
                          &gx, &gy),
              4);
    EXPECT_EQ(px, gx);
    EXPECT_EQ(py, gy);
    EXPECT_LT(px, 499);
    EXPECT_EQ(uscita.find("movimenti giocatore x-"), std::string::npos);
}
