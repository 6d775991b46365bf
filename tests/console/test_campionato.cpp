// Options 14, 15 and 17 on prepared files of 20 players and 10 teams, under a fixed clock.
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

const char* const orologio = "2026-12-21 12:00:00";
// Unique numbers of the teams by element: no number is its element's index or index + 1.
const int univoci[10] = {34, 31, 38, 32, 40, 35, 33, 39, 36, 37};
// The elements whose numbers option 17 types, in this order.
const int scelti_17[8] = {2, 0, 5, 7, 1, 3, 6, 4};
const std::string prompt = "assegna N\xB0\n";

int forza_giocatore(int k) {
    return k * 7 % 100;
}
int costituzione_giocatore(int k) {
    return k * 13 % 100;
}

std::map<std::string, std::string> file_prova() {
    std::string giocatori, squadre;
    for (int k = 1; k <= 20; ++k)
        giocatori += std::to_string(forza_giocatore(k)) + "|" + std::to_string(costituzione_giocatore(k)) +
                     "|" + std::to_string(20 + k % 20) + "|Nome" + std::to_string(k) + "|" +
                     std::to_string(k) + "|\n";
    for (int u : univoci)
        squadre += "Nera|Gloria|" + std::to_string(u) + "|\n";
    return {{"C:lista.txt", giocatori}, {"C:lista_squadre.txt", squadre}};
}

std::string numeri(const int* elementi, int quanti) {
    std::string s;
    for (int i = 0; i < quanti; ++i)
        s += std::to_string(univoci[elementi[i]]) + (i + 1 < quanti ? " " : "\n");
    return s;
}

std::string ripeti(const std::string& s, int volte) {
    std::string r;
    for (int i = 0; i < volte; ++i)
        r += s;
    return r;
}

esito_sessione sessione(const std::string& ingresso, bool con_file = true,
                        int secondi_massimi = opzioni_sessione().secondi_massimi) {
    opzioni_sessione o;
    o.ingresso = ingresso;
    o.secondi_massimi = secondi_massimi;
    o.orologio = orologio;
    if (con_file) o.file = file_prova();
    return esegui_karvo(o);
}

// The start code of a hand-out under the fixed clock, for n teams.
int codice_iniziale(int n) {
    std::srand(static_cast<unsigned>(ora_locale(2026, 12, 21, 12)));
    return std::rand() % n + 1;
}

// An option-17 or option-14 text taken apart.
struct campionato {
    std::vector<int> sorteggio; // the eight-team draw's listing flattened: 14 matchdays of 8 cells
    std::vector<int> calendario;
    int richieste = 0; // "assegna N°" prompts
    int univoco = -1;
    int furoi = -1;
    int numero[8] = {}, codice[8] = {};
    std::string inseguimento; // from the strength line on
};

int dopo_uguale(const std::string& riga) {
    return std::atoi(riga.c_str() + riga.find('=') + 1);
}

campionato leggi(const std::string& testo) {
    campionato c;
    std::size_t inizio = testo.find("giocatore prima squadra forza");
    if (inizio != std::string::npos) c.inseguimento = testo.substr(inizio);
    std::istringstream in(testo.substr(0, inizio));
    for (std::string r; std::getline(in, r);) {
        if (inizia_con(r, "sorteggio da 8 ")) {
            std::size_t virgola = r.rfind(", ");
            std::size_t prima = r.find_last_of(" \t", virgola - 1);
            c.sorteggio.push_back(std::atoi(r.c_str() + prima + 1));
            c.sorteggio.push_back(std::atoi(r.c_str() + virgola + 2));
        } else if (r == "assegna N\xB0") {
            ++c.richieste;
        } else if (inizia_con(r, "numero univoco =")) {
            c.univoco = dopo_uguale(r);
        } else if (inizia_con(r, "calendario furoi =")) {
            c.furoi = dopo_uguale(r);
        } else if (inizia_con(r, "array calendario ")) {
            c.calendario.push_back(std::atoi(r.c_str() + 17));
        } else if (inizia_con(r, "numero squadra ")) {
            c.numero[std::atoi(r.c_str() + 15) - 1] = dopo_uguale(r);
        } else if (inizia_con(r, "numero calendario squadra ")) {
            c.codice[std::atoi(r.c_str() + 26) - 1] = dopo_uguale(r);
        }
    }
    return c;
}

// Codes 1 to 8 from the start, in typing order, wrapping from 8 to 1.
void codici_consecutivi(const campionato& c, const int* elementi, int quanti) {
    const int inizio = codice_iniziale(8);
    for (int p = 0; p < quanti; ++p) {
        const int e = elementi[p];
        if (e < 8) {
            EXPECT_EQ(c.codice[e], (inizio - 1 + p) % 8 + 1) << "typed " << p << ", element " << e;
        }
    }
}

void numeri_squadre(const campionato& c) {
    EXPECT_EQ(c.univoco, univoci[0]);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(c.numero[k], univoci[k]) << k;
}

// The chase of the team holding code cal0 at home: its strength and constitution, then the prompt.
std::string testa_inseguimento(const campionato& c, int casa) {
    int elemento = -1;
    for (int k = 0; k < 8; ++k)
        if (c.codice[k] == casa) elemento = k;
    EXPECT_GE(elemento, 0) << "no team printed with code " << casa;
    const int giocatore = 2 * elemento + 1; // player 2k (0-based) of the file
    return "giocatore prima squadra forza " + std::to_string(forza_giocatore(giocatore)) +
           "giocatore prima squadra costituzione " + std::to_string(costituzione_giocatore(giocatore)) +
           "inserisci numero\n";
}

// From (354, 354) to the ball at (0, 0), one diagonal cell a turn.
const int turni_alla_palla = 354;

} // namespace

TEST(SessioneCampionato, OptionSeventeenHandsOutCodesListsTheCalendarAndChasesToTheBall) {
    // The chase must stop by itself, leaving option 19 to the menu.
    auto e = sessione("17\n" + numeri(scelti_17, 8) + ripeti("1\n", turni_alla_palla) + "19\n0\n");
    ASSERT_EQ(e.stato, 0);
    auto t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(inizia_con(t[1], "caricato su memoria\n")) << t[1].substr(0, 200);

    campionato c = leggi(t[0]);
    ASSERT_EQ(c.sorteggio.size(), 112u);
    EXPECT_EQ(c.calendario, std::vector<int>(c.sorteggio.begin(), c.sorteggio.begin() + 100));
    EXPECT_EQ(c.richieste, 8);
    EXPECT_EQ(c.furoi, -1) << "option 17 prints no away code";
    numeri_squadre(c);
    codici_consecutivi(c, scelti_17, 8);

    const std::string& s = c.inseguimento;
    EXPECT_TRUE(inizia_con(s, testa_inseguimento(c, c.calendario[0]))) << s.substr(0, 200);
    EXPECT_EQ(conta(s, "inserisci numero\n"), turni_alla_palla);
    EXPECT_EQ(conta(s, "eseguito\n"), turni_alla_palla);
    // The last turn's move_G1 step lands on the ball; its move_G3 step then finds G1 there.
    const std::string fine = "0 0 POSIZIONE giocatore 1 fine turno \neseguito\npossesso palla G1\n"
                             "0 0 POSIZIONE giocatore 1 fine turno \n";
    EXPECT_EQ(conta(s, "possesso palla G1"), 1);
    EXPECT_EQ(s.substr(s.size() - std::min(s.size(), fine.size())), fine);
}

TEST(SessioneCampionato, ChaseCommands) {
    struct caso {
        const char* nome;
        std::string comandi; // after the eight numbers
        int richieste, turni;
    } casi[] = {
        {"0 ends it at once", "0\n0\n", 1, 0},
        {"2 and -1 only prompt again", "2 -1 0\n0\n", 3, 0},
        {"one turn then 0", "1\n0\n0\n", 2, 1},
        {"end of input", "", 1, 0},
        {"a word", "avanti\n", 1, 0},
        {"one turn then end of input", "1\n", 2, 1},
        // Beyond the int range is no command: it must not wrap round to 1 and play a turn.
        {"a number beyond int", "4294967297\n1\n0\n", 1, 0},
    };
    for (const caso& k : casi) {
        SCOPED_TRACE(k.nome);
        auto e = sessione("17\n" + numeri(scelti_17, 8) + k.comandi);
        ASSERT_EQ(e.stato, 0);
        // The chase ends, the menu comes once more and its read ends the program.
        auto t = tratti(e.uscita);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(conta(e.uscita, testo_menu()), 2);
        EXPECT_EQ(e.uscita.substr(e.uscita.size() - testo_menu().size()), testo_menu());
        campionato c = leggi(t[0]);
        EXPECT_TRUE(inizia_con(c.inseguimento, testa_inseguimento(c, c.calendario.at(0))));
        EXPECT_EQ(conta(c.inseguimento, "inserisci numero\n"), k.richieste);
        EXPECT_EQ(conta(c.inseguimento, "eseguito\n"), k.turni);
        EXPECT_EQ(conta(c.inseguimento, "POSIZIONE"), 2 * k.turni);
        if (k.turni == 1) {
            EXPECT_NE(c.inseguimento.find("\n353 353 POSIZIONE"), std::string::npos);
        }
    }
}

TEST(SessioneCampionato, AWordAmongTheTeamNumbersStopsEveryLaterRead) {
    // Entries 2 to 7 keep their start value 0, so only the first two typed teams get codes.
    auto e = sessione("17\n" + numeri(scelti_17, 2) + "avanti\n1\n");
    ASSERT_EQ(e.stato, 0);
    auto t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(conta(e.uscita, testo_menu()), 2);
    campionato c = leggi(t[0]);
    EXPECT_EQ(c.richieste, 8);
    const int inizio = codice_iniziale(8);
    for (int k = 0; k < 8; ++k) {
        const int atteso = k == scelti_17[0] ? inizio : k == scelti_17[1] ? inizio % 8 + 1 : 0;
        EXPECT_EQ(c.codice[k], atteso) << "element " << k;
    }
    // The first fixture is played only if both its codes went to the two typed teams; its chase
    // cannot read past the word either.
    auto tenuto = [&](int codice) { return codice == inizio || codice == inizio % 8 + 1; };
    const int casa = c.calendario.at(0), fuori = c.calendario.at(1);
    if (tenuto(casa) && tenuto(fuori)) {
        EXPECT_EQ(conta(c.inseguimento, "inserisci numero\n"), 1);
        EXPECT_EQ(conta(c.inseguimento, "eseguito\n"), 0);
    } else {
        const int mancante = tenuto(casa) ? fuori : casa;
        EXPECT_EQ(c.inseguimento, "");
        EXPECT_NE(t[0].find("\nnessuna squadra con codice calendario " + std::to_string(mancante) + "\n"),
                  std::string::npos);
    }
}

TEST(SessioneCampionato, ANumberBeyondIntAmongTheTeamNumbersIsTakenAsAWord) {
    // 2^32 more than a team's number: read with a wrap, it would pick that team.
    const std::string oltre = std::to_string((1LL << 32) + univoci[scelti_17[2]]) + "\n";
    const std::string prima_17 = "17\n" + numeri(scelti_17, 2), prima_14 = "9\n14\n" + numeri(scelti_17, 2);
    for (const std::string& prima : {prima_17, prima_14}) {
        auto parola = sessione(prima + "avanti\n1\n");
        auto numero = sessione(prima + oltre + "1\n");
        ASSERT_EQ(numero.stato, 0);
        EXPECT_EQ(numero.uscita, parola.uscita) << prima;
    }
}

TEST(SessioneCampionato, ALoneSignAtATeamNumberIsTakenAloneAndTheReadsGoOn) {
    // Teams loaded and drawn, then each input reads as its twin does: a lone sign leaves its entry at its
    // start value 0, as a typed 0 would, and the next entry takes what follows; a sign before letters fails
    // as the word would.
    // Element 4 is left out, so that a number typed first for it shows in its code.
    const int nove[9] = {2, 0, 5, 7, 1, 3, 6, 8, 9};
    const std::string resto = numeri(nove, 9);
    const std::string oltre = std::to_string((1LL << 32) + univoci[2]);
    struct caso {
        std::string segno, gemello;
        bool legge_ancora; // option 19 runs after option 14
    } casi[] = {
        {"-\n" + resto, "0\n" + resto, true},
        {"+\n" + resto, "0\n" + resto, true},
        {"- " + resto, "0 " + resto, true},
        {"+" + std::to_string(univoci[4]) + "\n" + resto, std::to_string(univoci[4]) + "\n" + resto, true},
        {"-" + std::to_string(univoci[4]) + "\n" + resto, "0\n" + resto, true}, // a number no team has
        {"-2147483648\n" + resto, "0\n" + resto, true},
        {"-x\n" + resto, "x\n" + resto, false},
        {"-" + oltre + "\n" + resto, "x\n" + resto, false},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.segno);
        auto segno = sessione("12\n9\n14\n" + c.segno + "19\n0\n");
        auto gemello = sessione("12\n9\n14\n" + c.gemello + "19\n0\n");
        ASSERT_EQ(segno.stato, 0);
        EXPECT_EQ(segno.uscita, gemello.uscita);
        EXPECT_EQ(conta(segno.uscita, testo_menu()), c.legge_ancora ? 5 : 4);
        EXPECT_EQ(leggi(tratti(segno.uscita).at(2)).richieste, 10);
    }
}

TEST(SessioneCampionato, OptionFourteenAfterSeventeenReadsTheEightTeamListAgain) {
    // Ten numbers typed; the elements typed ninth and tenth receive no code.
    const int scelti_14[10] = {8, 9, 3, 0, 5, 7, 1, 6, 2, 4};
    auto e = sessione("17\n" + numeri(scelti_17, 8) + "0\n14\n" + numeri(scelti_14, 10) + "0\n");
    ASSERT_EQ(e.stato, 0);
    auto t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 2u);
    campionato c17 = leggi(t[0]);
    campionato c14 = leggi(t[1]);
    EXPECT_EQ(c14.richieste, 10);
    EXPECT_EQ(c14.calendario, c17.calendario);
    EXPECT_EQ(c14.furoi, c14.calendario.at(1));
    numeri_squadre(c14);
    codici_consecutivi(c14, scelti_14, 8);
    EXPECT_EQ(c14.codice[2], 0);
    EXPECT_EQ(c14.codice[4], 0);
    EXPECT_EQ(c14.inseguimento, "");
}

TEST(SessioneCampionato, BeforeAnyDrawNothingIsPlayedAndNothingBreaks) {
    // No files, no draw: giornata 1 is empty, every team number and code is 0.
    auto e = sessione("15\n14\n1 2 3 4 5 6 7 8 9 10\n15\n0\n", false);
    ASSERT_EQ(e.stato, 0);
    auto t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 3u);
    const std::string nessuna = "nessuna squadra con codice calendario 0\n";
    EXPECT_EQ(t[0], nessuna);
    std::string atteso = ripeti(prompt, 10) + "numero univoco =0\norcio partita 1 0\norcio partita 2 0\n" +
                         ripeti("array calendario 0\n", 100) + "calendario furoi =0\n";
    for (int k = 1; k <= 8; ++k)
        atteso += "numero squadra " + std::to_string(k) + " =0\nnumero calendario squadra " +
                  std::to_string(k) + " =0\n";
    EXPECT_EQ(t[1], atteso);
    EXPECT_EQ(t[2], nessuna);
}

TEST(SessioneCampionato, OptionSeventeenAfterNineCountsEightTeams) {
    auto e = sessione("9\n17\n" + numeri(scelti_17, 8) + "0\n0\n");
    ASSERT_EQ(e.stato, 0);
    auto t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 2u);
    ASSERT_NE(t[0].find("sorteggio da 10 "), std::string::npos);
    campionato c = leggi(t[1]);
    ASSERT_EQ(c.sorteggio.size(), 112u);
    // Pair 5 of the new list is empty: eight cells a matchday, whatever the ten-team draw left.
    EXPECT_EQ(c.calendario, std::vector<int>(c.sorteggio.begin(), c.sorteggio.begin() + 100));
    EXPECT_EQ(c.richieste, 8);
    codici_consecutivi(c, scelti_17, 8);
    EXPECT_TRUE(inizia_con(c.inseguimento, testa_inseguimento(c, c.calendario.at(0))));
}

TEST(SessioneCampionato, OptionSixteenAfterAChaseEndedOnTheBallStaysOnThePitch) {
    // A thousand steps: some 0.4 s under the sanitizers.
    auto e = sessione("17\n" + numeri(scelti_17, 8) + ripeti("1\n", turni_alla_palla) + "16\n0\n", true, 15);
    ASSERT_EQ(e.stato, 0);
    auto t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(conta(t[1], "possesso palla G1\n"), 1000);
    std::istringstream in(t[1]);
    int posizioni = 0, px = -1, py = -1;
    for (std::string r; std::getline(in, r);) {
        // "Coordinate x%i, y%i" repeats the last position and runs into the next step's first text.
        const std::string coordinate = "Coordinate x" + std::to_string(px) + ", y" + std::to_string(py);
        if (inizia_con(r, coordinate)) r = r.substr(coordinate.size());
        std::size_t p = r.find(" POSIZIONE giocatore 1 fine turno ");
        if (p == std::string::npos) continue;
        std::istringstream campi(r.substr(0, p));
        int x = -1, y = -1;
        std::string resto;
        campi >> x >> y >> resto;
        ++posizioni;
        ASSERT_TRUE(resto.empty() && x >= 0 && x <= 499 && y >= 0 && y <= 499) << r;
        px = x;
        py = y;
    }
    EXPECT_GT(posizioni, 1000);
}

TEST(SessioneCampionato, RepeatingOptionFifteenKeepsPeakMemoryFlat) {
    // The sanitizer keeps freed blocks aside for a while; let it reuse them at once, as malloc does.
    std::string asan = std::getenv("ASAN_OPTIONS") != nullptr ? std::getenv("ASAN_OPTIONS") : "";
    setenv("ASAN_OPTIONS", (asan + (asan.empty() ? "" : ":") + "quarantine_size_mb=0").c_str(), 1);

    const std::string inizio = "17\n" + numeri(scelti_17, 8) + "0\n";
    // The peak of the largest child so far: one fixture first, then a hundred more.
    auto una = sessione(inizio + "15\n0\n0\n");
    ASSERT_EQ(una.stato, 0);
    rusage uso = {};
    getrusage(RUSAGE_CHILDREN, &uso);
    const long picco_una = uso.ru_maxrss; // KiB

    auto cento = sessione(inizio + ripeti("15\n0\n", 100) + "0\n", true, 15); // near 1 s under the sanitizers
    ASSERT_EQ(cento.stato, 0);
    getrusage(RUSAGE_CHILDREN, &uso);
    EXPECT_EQ(conta(cento.uscita, "giocatore prima squadra forza "), 101);
    // A fixture holds six 500 x 500 grids (about 6 MB); kept, a hundred would add some 600 MB.
    EXPECT_LT(uso.ru_maxrss - picco_una, 12 * 1024) << picco_una << " KiB, then " << uso.ru_maxrss;
}
