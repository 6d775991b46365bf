// Option 25 under a private X server. karvo walks the table from (499, 0), whose first run takes
// minutes, until P ends the test; a helper runs the same test from a point next to the ball first, so
// that its ten runs, its mean and its last-run line come in seconds.
#include "strada.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {
const std::string fine_menu = "25- test velocit\xE0\n";
const std::string riga_tempo = "\nTempo di esecuzione : ";

// The end of a long output, for failure messages.
std::string coda(const std::string& testo) {
    return testo.substr(testo.size() > 2000 ? testo.size() - 2000 : 0);
}

std::string riga_corsa(int x, int y, const std::string& distanza) {
    return "Test a X" + std::to_string(x) + " Y" + std::to_string(y) + std::string(33, ' ') + "Distanza " +
           distanza + ": \n";
}

// The run times as the console shows them.
std::vector<double> tempi_stampati(const std::string& uscita) {
    std::vector<double> tempi;
    std::regex riga("\nTempo di esecuzione : ([0-9.e+-]+) secondi\n");
    for (std::sregex_iterator i(uscita.begin(), uscita.end(), riga), fine; i != fine; ++i)
        tempi.push_back(std::stod((*i)[1]));
    return tempi;
}

// Every step's two position traces agree: element 0 has just taken G1 back.
void tracce_concordi(const std::string& uscita) {
    std::regex coppia("movimenti partita SFML x-(-?[0-9]+) y-(-?[0-9]+)\n"
                      "movimenti giocatore SFML x-(-?[0-9]+) y-(-?[0-9]+)\n");
    int passi = 0;
    for (std::sregex_iterator i(uscita.begin(), uscita.end(), coppia), fine; i != fine; ++i, ++passi) {
        EXPECT_EQ((*i)[1], (*i)[3]) << (*i)[0];
        EXPECT_EQ((*i)[2], (*i)[4]) << (*i)[0];
    }
    EXPECT_EQ(passi, conta(uscita, "movimenti partita SFML"));
    EXPECT_EQ(uscita.find("movimenti giocatore x-"), std::string::npos); // the match window's trace
}
} // namespace

TEST(ProvaVelocita, OptionTwentyFiveStartsAtTheTablesFirstPointAndPEndsTheTest) {
    xvfb x;
    ASSERT_TRUE(x.pronto());
    const std::string& d = x.display();
    opzioni_sessione o;
    o.ingresso = "25\n";
    o.risorse = true;
    processo_karvo k(d, o);
    unsigned long w = attendi_finestra(d, "Partita", attesa);
    ASSERT_NE(w, 0u) << k.uscita();
    geometria g = geometria_finestra(d, w);
    EXPECT_EQ(g.larghezza, 1324);
    EXPECT_EQ(g.altezza, 668);
    // The cyan pitch shows once a frame is drawn, after the first frame's match step.
    const immagine::colore ciano{0, 255, 255};
    ASSERT_TRUE(attendi_schermo(
        d, w, [&](const immagine& im) { return im.larghezza == 1324 && im.pixel(500, 200) == ciano; }));

    premi_tasto(d, w, "p");
    ASSERT_TRUE(k.attendi_testo(fine_menu, attesa, 2)) << coda(k.uscita());
    EXPECT_FALSE(finestra_esiste(d, w));
    k.scrivi("0\n");
    ASSERT_TRUE(k.attendi_fine(attesa));
    EXPECT_EQ(k.stato(), 0);

    // Every run began with its line; the run that P cut has no time, and the point has no mean.
    std::string uscita = k.uscita();
    const int tempi = conta(uscita, riga_tempo);
    esito_sessione cartella;
    cartella.cartella = k.cartella();
    std::string atteso;
    for (int i = 0; i <= tempi; ++i)
        atteso += riga_corsa(499, 0, "499.000000");
    EXPECT_LT(tempi, 10);
    EXPECT_EQ(cartella.file("test.txt"), atteso);

    // The first step: the test's own traces, G1 moved off (499, 0) towards the ball.
    std::size_t primo = uscita.find("movimenti partita SFML x-");
    ASSERT_NE(primo, std::string::npos);
    int px = 0, py = 0;
    ASSERT_EQ(std::sscanf(uscita.c_str() + primo, "movimenti partita SFML x-%d y-%d", &px, &py), 2);
    EXPECT_LT(px, 499);
    EXPECT_EQ(py, 0);
    tracce_concordi(uscita);
}

// A point next to the ball, then (499, 0), whose first run lasts until P: ten runs, the mean and the
// last run of the first point; a close request during them changes nothing.
TEST(ProvaVelocita, APointNextToTheBallRunsTenTimesThenGetsItsMeanAndLastRunAndACloseChangesNothing) {
    xvfb x;
    ASSERT_TRUE(x.pronto());
    const std::string& d = x.display();
    opzioni_sessione o;
    o.risorse = true;
    o.file["punti.txt"] = "0 1 1\n1 499 0\n";
    processo_karvo k(d, o, KARVO_VELOCITA_CORTA);
    unsigned long w = attendi_finestra(d, "Partita", attesa);
    ASSERT_NE(w, 0u) << k.uscita();
    chiudi_finestra(d, w);

    // The first point's ten runs are over and the window is still open, running the second point. The
    // ten chases take about 3 s: each run has a bound of its own, so a hang fails within one.
    for (int corse = 1; corse <= 10; ++corse)
        ASSERT_TRUE(k.attendi_testo(riga_tempo, attesa, corse)) << corse << " runs\n" << coda(k.uscita());
    EXPECT_TRUE(finestra_esiste(d, w));
    premi_tasto(d, w, "p");
    ASSERT_TRUE(k.attendi_fine(attesa));
    EXPECT_EQ(k.stato(), 0);
    EXPECT_FALSE(finestra_esiste(d, w));
    const std::string uscita = k.uscita();

    // Ten run lines, the mean with three empty lines after it and the last run; then the line of the
    // run that P cut.
    auto letterale = [](const std::string& t) { return std::regex_replace(t, std::regex("\\."), "\\."); };
    std::string modello;
    for (int i = 0; i < 10; ++i)
        modello += letterale(riga_corsa(1, 1, "1.414214"));
    modello += std::string(25, ' ') + "MEDIA: ([0-9]+\\.[0-9]{6})\n\n\n\ntest:([0-9]+\\.[0-9]{6}) \n";
    esito_sessione cartella;
    cartella.cartella = k.cartella();
    const std::string file = cartella.file("test.txt");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(file, m, std::regex(modello + letterale(riga_corsa(499, 0, "499.000000")))))
        << file;

    // The mean is that of the ten times on the console, the last-run line the tenth of them (the
    // console has six significant digits), and the test returns it: the last completed run.
    const std::vector<double> tempi = tempi_stampati(uscita);
    ASSERT_EQ(tempi.size(), 10u);
    double somma = 0;
    for (double t : tempi)
        somma += t;
    const double media = std::stod(m[1]), ultima = std::stod(m[2]);
    EXPECT_NEAR(media, somma / 10, 1e-5 * (1 + media));
    EXPECT_NEAR(ultima, tempi[9], 1e-5 * (1 + ultima));
    EXPECT_TRUE(finisce_con(uscita, "\nrisultato " + m[2].str() + "\n")) << coda(uscita);

    // Each run ends right after the step that found G1 on the ball, and began on its point: a step
    // came before that one.
    const std::string passo_finale = "possesso palla G1\n0 0 POSIZIONE giocatore 1 fine turno \n"
                                     "movimenti partita SFML x-0 y-0\nmovimenti giocatore SFML x-0 y-0\n"
                                     "palla x-0 y-0" +
                                     riga_tempo;
    EXPECT_EQ(conta(uscita, passo_finale), 10);
    EXPECT_EQ(conta(uscita, "possesso palla G1"), 10);
    EXPECT_GE(conta(uscita, "movimenti partita SFML"), 20);
    tracce_concordi(uscita);
}
