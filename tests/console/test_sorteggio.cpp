// Option 9: the time line, a ten-team fixture list drawn into the console's list and printed, and
// the home team of matchday 2's first fixture joined to the next menu.
#include "sessione.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <vector>

namespace {

struct elenco {
    std::vector<std::string> righe;
    int g[18][5][2] = {};
};

// The 90 lines that follow the time line; fails the test when they are not there.
elenco leggi_elenco(const std::string& testo, std::size_t& pos) {
    static const char* const ordinali[] = {"prima partita",    "seconda giornata", "terza giornata",
                                           "quarta giornata",  "quinta giornata",  "sesta giornata",
                                           "settima giornata", "ottava giornata",  "nona giornata"};
    elenco e;
    for (int m = 1; m <= 18; ++m)
        for (int k = 1; k <= 5; ++k) {
            std::size_t fine = testo.find('\n', pos);
            if (fine == std::string::npos) {
                ADD_FAILURE() << "listing ends early at matchday " << m;
                return e;
            }
            std::string riga = testo.substr(pos, fine - pos);
            pos = fine + 1;
            std::string testa =
                std::string("sorteggio da 10 ") + (m > 9 ? "R " : "") + ordinali[(m - 1) % 9] + "  ";
            EXPECT_EQ(riga.compare(0, testa.size(), testa), 0) << riga;
            int h = 0, a = 0;
            char virgola = 0;
            std::istringstream(riga.substr(testa.size())) >> h >> virgola >> a;
            EXPECT_EQ(riga.substr(testa.size()), std::to_string(h) + ", " + std::to_string(a)) << riga;
            e.g[m - 1][k - 1][0] = h;
            e.g[m - 1][k - 1][1] = a;
            e.righe.push_back(riga);
        }
    return e;
}

void girone_valido(const elenco& e) {
    std::set<std::pair<int, int>> coppie;
    for (int m = 0; m < 9; ++m) {
        std::set<int> squadre;
        for (int k = 0; k < 5; ++k) {
            int h = e.g[m][k][0], a = e.g[m][k][1];
            squadre.insert(h);
            squadre.insert(a);
            coppie.insert({std::min(h, a), std::max(h, a)});
            EXPECT_EQ(e.g[m + 9][k][0], a);
            EXPECT_EQ(e.g[m + 9][k][1], h);
        }
        EXPECT_EQ(squadre, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "matchday " << m + 1;
    }
    EXPECT_EQ(coppie.size(), 45u);
}

TEST(Sorteggio, OptionNinePrintsTheTimeAndATenTeamList) {
    opzioni_sessione o;
    o.ingresso = "9\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    const std::string& s = e.uscita;
    ASSERT_EQ(s.compare(0, testo_menu().size(), testo_menu()), 0);
    std::size_t pos = testo_menu().size();
    const std::string ora = "Current local time and date: Mon Dec 21 12:00:00 2026\n";
    ASSERT_EQ(s.compare(pos, ora.size(), ora), 0) << s.substr(pos, 80);
    pos += ora.size();
    elenco l = leggi_elenco(s, pos);
    girone_valido(l);
    // One empty line, then the home team of matchday 2's first fixture with no newline.
    const std::string coda = "\norcio 1 casa " + std::to_string(l.g[1][0][0]) + testo_menu();
    EXPECT_EQ(s.substr(pos), coda);
}

TEST(Sorteggio, OptionNineTwiceInOneSecondDrawsTheSameList) {
    opzioni_sessione o;
    o.ingresso = "9\n9\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    // Each draw from the listing's first line to its "orcio 1 casa" line, menu included.
    auto blocco = [&](std::size_t da) {
        std::size_t inizio = e.uscita.find("sorteggio da 10 prima partita", da);
        std::size_t fine = e.uscita.find("orcio 1 casa", inizio);
        EXPECT_NE(fine, std::string::npos);
        return std::make_pair(e.uscita.substr(inizio, fine + 16 - inizio), fine);
    };
    auto [primo, fine] = blocco(0);
    auto [secondo, fine2] = blocco(fine);
    EXPECT_EQ(primo, secondo);
    EXPECT_EQ(conta(e.uscita, "orcio 1 casa "), 2);
    (void)fine2;
}

} // namespace
