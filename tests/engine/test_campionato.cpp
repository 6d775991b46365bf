// League play on a match: the team count from giornata 1, the flattened calendar, the calendar codes
// of the typed teams, and the teams a fixture is played between.
#include "Team.h"
#include "match.h"
#include "orologio.h"
#include "sessione.h"
#include "urna.h"
#include "cattura.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int sentinella = -7; // what a calendar cell holds before the copy

// A seed whose first rand() is 39 modulo 40: start code 8 for 8 teams, 10 for 10, 20 for 20.
std::time_t seme_inizio_ultimo() {
    for (unsigned s = 1;; ++s) {
        std::srand(s);
        if (std::rand() % 40 == 39) return static_cast<std::time_t>(s);
    }
}

std::time_t seme_fisso = 0;

void usa_seme(std::time_t s) {
    seme_fisso = s;
    karvo::orologio = [] { return seme_fisso; };
}

int prima_estrazione(std::time_t s) {
    std::srand(static_cast<unsigned>(s));
    return std::rand();
}

// Pair k of matchday g (0-based) of a made-up list; never 0.
int casa_di(int g, int k) {
    return 100 * (g + 1) + k;
}
int fuori_di(int g, int k) {
    return 100 * (g + 1) + k + 50;
}

// A complete list for n teams: pairs 1 to n/2 of matchdays 0 to 2(n - 1) - 1.
void riempi(urna* giornate, int n, int scarto = 0) {
    for (int g = 0; g < 2 * (n - 1); ++g)
        for (int k = 1; k <= n / 2; ++k) {
            giornate[g].coppia(k)[0] = casa_di(g, k) + scarto;
            giornate[g].coppia(k)[1] = fuori_di(g, k) + scarto;
        }
}

struct squadre_prova {
    std::vector<std::unique_ptr<Team>> proprie;
    Team* array[10] = {};
    explicit squadre_prova(const int (&univoci)[10]) {
        for (int i = 0; i < 10; ++i) {
            proprie.emplace_back(new Team);
            array[i] = proprie.back().get();
            array[i]->set_N_univoco(univoci[i]);
        }
    }
};

std::string elenco_calendario(const int* calendario) {
    std::string s;
    for (int i = 0; i < 100; ++i)
        s += "array calendario " + std::to_string(calendario[i]) + "\n";
    return s;
}

// Runs f with standard input reading testo, from a file of its own (test programs run side by side).
template <class F> void con_ingresso(const std::string& testo, F&& f) {
    std::string modello = testing::TempDir() + "ingresso_campionato_XXXXXX";
    std::vector<char> nome(modello.begin(), modello.end());
    nome.push_back('\0');
    int fd = mkstemp(nome.data());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, testo.data(), testo.size()), static_cast<ssize_t>(testo.size()));
    close(fd);
    ASSERT_NE(std::freopen(nome.data(), "r", stdin), nullptr);
    f();
    std::remove(nome.data());
}

const int univoci_prova[10] = {7, 5, 9, 3, 1, 10, 2, 8, 4, 6};

} // namespace

TEST(Campionato, GiornataOneGivesTheTeamCountAndTheCalendarLayout) {
    struct caso {
        const char* nome;
        int squadre_lista;  // the complete list drawn, 0 for none
        bool coppia_5;      // pair 5 and matchdays 15 to 18 left by an earlier ten-team draw
        int numero_squadre; // the count league play must find
    } casi[] = {
        {"two teams", 2, false, 2},      {"eight teams", 8, false, 8},    {"ten teams", 10, false, 10},
        {"twenty teams", 20, false, 20}, {"eight over ten", 8, true, 10}, {"empty giornata 1", 0, false, 0},
    };
    const std::time_t seme = seme_inizio_ultimo();
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        usa_seme(seme);
        urna giornate[50];
        if (c.coppia_5) riempi(giornate, 10, 1000);
        if (c.squadre_lista > 0) riempi(giornate, c.squadre_lista);
        squadre_prova s(univoci_prova);
        for (Team* t : s.array)
            t->set_codice_calendario(9);
        int numeri[10] = {7, 0};
        match m;
        for (int& cella : m.calendario)
            cella = sentinella;

        std::string testo = uscita_di([&] { m.incontro_gironi(giornate, s.array, nullptr, numeri); });

        const int n = c.numero_squadre;
        std::vector<int> atteso(1000, sentinella);
        if (n == 0) {
            atteso[0] = atteso[1] = 0; // pair 1 of giornata 1 only
        } else {
            for (int g = 0; g < 2 * (n - 1); ++g)
                for (int k = 1; k <= n / 2; ++k) {
                    atteso[g * n + 2 * (k - 1)] = giornate[g].coppia(k)[0];
                    atteso[g * n + 2 * (k - 1) + 1] = giornate[g].coppia(k)[1];
                }
        }
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(m.calendario[i], atteso[i]) << "cell " << i;

        std::string testo_atteso = n == 0 ? "orcio partita 1 0\norcio partita 2 0\n" : "";
        if (n != 20) testo_atteso += elenco_calendario(atteso.data());
        EXPECT_EQ(testo, testo_atteso);

        // Element 0 carries the typed 7: the start code, or no code at all without a team count.
        const int codice = n == 0 ? 9 : prima_estrazione(seme) % n + 1;
        EXPECT_EQ(s.array[0]->get_codice_calendario(), codice);
    }
}

TEST(Campionato, CopyStopsAtTheFirstMatchdayWithAnEmptyFirstPair) {
    struct caso {
        const char* nome;
        int giornata; // matchday (0-based) whose pair 1 is emptied
        bool casa, fuori;
    } casi[] = {
        {"matchday 2 empty", 1, true, true},
        {"home of matchday 6 empty", 5, true, false},
        {"away of matchday 4 empty", 3, false, true},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        urna giornate[50];
        riempi(giornate, 8);
        if (c.casa) giornate[c.giornata].partita_n1_casa = 0;
        if (c.fuori) giornate[c.giornata].partita_n1_fuori = 0;
        squadre_prova s(univoci_prova);
        int numeri[10] = {};
        match m;
        for (int& cella : m.calendario)
            cella = sentinella;
        uscita_di([&] { m.incontro_gironi(giornate, s.array, nullptr, numeri); });

        for (int g = 0; g < 16; ++g)
            for (int k = 1; k <= 4; ++k) {
                const int casa = m.calendario[8 * g + 2 * (k - 1)];
                const int fuori = m.calendario[8 * g + 2 * (k - 1) + 1];
                // Pair 1 goes through every matchday of the list; the others stop at the empty one.
                const bool copia_casa = g < 14 && (k == 1 || !c.casa || g < c.giornata);
                const bool copia_fuori = g < 14 && (k == 1 || !c.fuori || g < c.giornata);
                EXPECT_EQ(casa, copia_casa ? giornate[g].coppia(k)[0] : sentinella) << g << " " << k;
                EXPECT_EQ(fuori, copia_fuori ? giornate[g].coppia(k)[1] : sentinella) << g << " " << k;
            }
    }
}

TEST(Campionato, TypedNumbersReceiveConsecutiveCodesFromTheStart) {
    // Unique numbers by element: 7, 5, 9, 3, 1, 10, 2, 8, 4, 6 (element 9 holds 0 where marked).
    struct caso {
        const char* nome;
        int squadre_lista;
        int numeri[10];
        bool decima_senza_numero; // element 9 never loaded: unique number 0
        int codici[10];           // by element, after every team held a stale 9
    } casi[] = {
        {"start 8 with 5, 3, 0", 8, {5, 3, 0, 9, 1}, false, {0, 8, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"ten numbers for eight teams",
         8,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         false,
         {6, 4, 0, 2, 8, 0, 1, 7, 3, 5}},
        {"ten numbers for ten teams",
         10,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         false,
         {6, 4, 8, 2, 10, 9, 1, 7, 3, 5}},
        {"ten numbers for twenty teams",
         20,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         false,
         {6, 4, 8, 2, 20, 9, 1, 7, 3, 5}},
        {"a number typed twice", 8, {5, 3, 5, 0}, false, {0, 2, 0, 1, 0, 0, 0, 0, 0, 0}},
        {"an unknown number", 8, {5, 77, 3, 0}, false, {0, 8, 0, 2, 0, 0, 0, 0, 0, 0}},
        {"entry 0 never typed", 8, {0, 5, 3, 0}, true, {0, 1, 0, 2, 0, 0, 0, 0, 0, 0}},
    };
    const std::time_t seme = seme_inizio_ultimo();
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        usa_seme(seme);
        urna giornate[50];
        riempi(giornate, c.squadre_lista);
        squadre_prova s(univoci_prova);
        if (c.decima_senza_numero) s.array[9]->set_N_univoco(0);
        for (Team* t : s.array)
            t->set_codice_calendario(9);
        int numeri[10];
        for (int i = 0; i < 10; ++i)
            numeri[i] = c.numeri[i];
        match m;
        uscita_di([&] { m.incontro_gironi(giornate, s.array, nullptr, numeri); });
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(s.array[i]->get_codice_calendario(), c.codici[i]) << "element " << i;
    }
}

TEST(Campionato, AFixtureIsPlayedByTheTeamsHoldingItsCodes) {
    // Codes by element, so that no code is its element's index or index + 1.
    const int codici[10] = {4, 9, 1, 6, 2, 10, 3, 8, 5, 7};
    struct caso {
        const char* nome;
        int casa, fuori;
        int elemento_casa; // -1: no fixture
    } casi[] = {
        {"codes 3 and 7", 3, 7, 6},
        {"codes 10 and 1", 10, 1, 5},
        {"no option ran yet", 0, 0, -1},
        {"away code held by no team", 3, 11, -1},
        {"home code held by no team", -2, 3, -1},
    };
    for (const caso& c : casi) {
        SCOPED_TRACE(c.nome);
        squadre_prova s(univoci_prova);
        for (int i = 0; i < 10; ++i) {
            s.array[i]->set_codice_calendario(codici[i]);
            s.array[i]->set_forza_giocatore_prima_squadra(40 + i);
            s.array[i]->set_costituzione_giocatore_prima_squadra(60 + i);
        }
        match m;
        m.calendario[0] = c.casa;
        m.calendario[1] = c.fuori;
        const int forza_G1 = m.G1.forza;
        campo palla = m.ball;

        std::string testo;
        con_ingresso("0\n",
                     [&] { testo = uscita_di([&] { m.esegui_gironi(m.calendario, s.array, nullptr); }); });

        if (c.elemento_casa < 0) {
            const int mancante = c.casa >= 1 && c.casa <= 10 ? c.fuori : c.casa;
            EXPECT_EQ(testo, "nessuna squadra con codice calendario " + std::to_string(mancante) + "\n");
        } else {
            EXPECT_EQ(testo, "giocatore prima squadra forza " + std::to_string(40 + c.elemento_casa) +
                                 "giocatore prima squadra costituzione " +
                                 std::to_string(60 + c.elemento_casa) + "inserisci numero\n");
        }
        // The match it ran on is left as it was.
        EXPECT_EQ(m.G1.forza, forza_G1);
        EXPECT_EQ(m.ball, palla);
        EXPECT_EQ(m.calendario[0], c.casa);
        EXPECT_EQ(m.calendario[1], c.fuori);
    }
}

TEST(Campionato, TheChaseStopsOnTheBallAndFreesTheFixturesGrids) {
    squadre_prova s(univoci_prova);
    human vicino;
    vicino.x = 5;
    vicino.y = 2;
    s.array[0]->set_giocatore_prima_squadra(vicino);
    match m;
    std::string testo;
    // Six turns reach (0, 0) from (5, 2); the seventh command must be left unread.
    con_ingresso("1 1 1 1 1 1 1 7\n", [&] {
        testo = uscita_di([&] { m.blocco_partita_palla(&s.array[0], &s.array[1]); });
        int resto = 0;
        EXPECT_EQ(std::scanf(" %d", &resto), 1);
        EXPECT_EQ(resto, 1);
    });
    EXPECT_EQ(conta(testo, "eseguito\n"), 6);
    EXPECT_EQ(conta(testo, "inserisci numero\n"), 6);
    // Only the turn's move_G3 step, which finds G1 on the ball, declares possession.
    EXPECT_EQ(conta(testo, "possesso palla G1\n"), 1);
    EXPECT_GT(testo.rfind("possesso palla G1"), testo.rfind("eseguito"));
    EXPECT_EQ(m.G1.x, 0);
    EXPECT_EQ(m.G1.y, 0);
    for (const human* g : {&m.G1, &m.G2, &m.G3, &m.G4})
        EXPECT_EQ(g->pos, nullptr);
}
