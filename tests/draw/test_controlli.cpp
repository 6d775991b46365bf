/*
 * Checks the yes/no answers urna gives when asked whether a team or a pair stands in up to ten
 * listed pairs or matchdays. The first test is a table: each row goes through esegui, which turns
 * the row's pairs into the ten pointers the checks take and calls the check the row names. The
 * second test reuses esegui for empty places, and the last calls confronta_giornata directly, with
 * matchday records in place of pairs.
 */
#include "urna.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

enum class controllo { casa, fuori, squadre, partite };
const char* nome(controllo c) {
    switch (c) {
    case controllo::casa:
        return "casa";
    case controllo::fuori:
        return "fuori";
    case controllo::squadre:
        return "compara_squadre";
    case controllo::partite:
        return "compara_partite";
    }
    return "";
}

// lista can hold at most ten pairs, one per argument place. A non-empty posti needs an entry for
// each pair, and two pairs given the same place would leave only the later one.
struct caso {
    controllo c;
    int estratto;                           // the team, or the home team of the pair under test
    int fuori;                              // the away team of the pair under test (compara_partite)
    std::vector<std::pair<int, int>> lista; // listed pairs
    std::vector<int> posti;                 // argument places 0-9 of the pairs (default: the first ones)
    bool atteso;
};

bool esegui(const caso& k) {
    std::vector<std::pair<int, int>> coppie = k.lista; // adjacent ints, home then away
    int* arg[10] = {};
    for (std::size_t i = 0; i < coppie.size(); ++i) {
        // With posti {0, 9} and pairs (1,2), (3,5), arg[0] points to (1,2), arg[9] to (3,5), and
        // places 1 to 8 stay null.
        int posto = k.posti.empty() ? static_cast<int>(i) : k.posti[i];
        arg[posto] = &coppie[i].first;
    }
    // The checks get a pointer to first and read the away team as the next int, so padding between
    // the two members would give them wrong values.
    static_assert(sizeof(std::pair<int, int>) == 2 * sizeof(int), "a pair is two adjacent ints");
    int provata[2] = {k.estratto, k.fuori};
    urna u;
    switch (k.c) {
    case controllo::casa:
        return u.casa(k.estratto, arg[0], arg[1], arg[2], arg[3], arg[4], arg[5], arg[6], arg[7], arg[8],
                      arg[9]);
    case controllo::fuori:
        return u.fuori(k.estratto, arg[0], arg[1], arg[2], arg[3], arg[4], arg[5], arg[6], arg[7], arg[8],
                       arg[9]);
    case controllo::squadre:
        return u.compara_squadre(k.estratto, arg[0], arg[1], arg[2], arg[3], arg[4], arg[5], arg[6], arg[7],
                                 arg[8], arg[9]);
    case controllo::partite:
        return u.compara_partite(provata, arg[0], arg[1], arg[2], arg[3], arg[4], arg[5], arg[6], arg[7],
                                 arg[8], arg[9]);
    }
    // Reached only by a value outside the switch. A new controllo without a case here would answer
    // false, so rows expecting false would pass without running a check.
    return false;
}

TEST(Controlli, ListChecks) {
    using C = controllo;
    const std::vector<std::pair<int, int>> quattro = {{3, 5}, {1, 7}, {2, 8}, {4, 6}};
    const std::vector<std::pair<int, int>> vuote(10, {0, 0});
    // For compara_partite a row expects true when both tested teams stand in the same listed pair:
    // (3,3) matches (3,5), but (3,5) does not match (3,3) because 5 is missing. In quattro, 3 and
    // 7 are both listed but in different pairs, so (3,7) is false.
    const caso casi[] = {
        // nothing listed
        {C::casa, 3, 0, {}, {}, false},
        {C::fuori, 3, 0, {}, {}, false},
        {C::squadre, 3, 0, {}, {}, false},
        {C::partite, 0, 0, {}, {}, false},
        // one pair (3, 5)
        {C::casa, 3, 0, {{3, 5}}, {}, true},
        {C::casa, 5, 0, {{3, 5}}, {}, false},
        {C::fuori, 5, 0, {{3, 5}}, {}, true},
        {C::fuori, 3, 0, {{3, 5}}, {}, false},
        {C::squadre, 3, 0, {{3, 5}}, {}, true},
        {C::squadre, 5, 0, {{3, 5}}, {}, true},
        {C::squadre, 4, 0, {{3, 5}}, {}, false},
        // hits in the first and the last of four pairs, and in the tenth of ten
        {C::casa, 3, 0, quattro, {}, true},
        {C::casa, 4, 0, quattro, {}, true},
        {C::fuori, 6, 0, quattro, {}, true},
        {C::fuori, 4, 0, quattro, {}, false},
        {C::squadre, 6, 0, quattro, {}, true},
        {C::squadre, 9, 0, quattro, {}, false},
        {C::casa,
         9,
         0,
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {9, 1}},
         {},
         true},
        // pair match: either orientation, and not symmetric when a team stands twice
        {C::partite, 3, 5, {{5, 3}}, {}, true},
        {C::partite, 3, 5, {{3, 5}}, {}, true},
        {C::partite, 3, 5, {{3, 6}}, {}, false},
        {C::partite, 3, 5, {{6, 5}}, {}, false},
        {C::partite, 3, 5, {{3, 3}}, {}, false},
        {C::partite, 3, 3, {{3, 5}}, {}, true},
        {C::partite, 3, 5, quattro, {}, true},
        {C::partite, 6, 4, quattro, {}, true},
        {C::partite, 3, 7, quattro, {}, false},
        {C::partite, 0, 0, {{0, 0}}, {}, true},
        {C::partite, 1, 2, vuote, {}, false},
        // an estratto of 0 hits an empty place
        {C::casa, 0, 0, {{0, 0}}, {}, true},
        {C::squadre, 0, 0, {{0, 0}}, {}, true},
        // a null before a non-null pointer is skipped, not read
        {C::casa, 3, 0, {{3, 5}}, {4}, true},
        {C::fuori, 5, 0, {{1, 2}, {3, 5}}, {0, 9}, true},
        {C::squadre, 8, 0, {{1, 2}, {7, 8}}, {2, 6}, true},
        {C::squadre, 4, 0, {{1, 2}, {7, 8}}, {2, 6}, false},
        {C::partite, 8, 7, {{1, 2}, {7, 8}}, {1, 3}, true},
    };
    for (const caso& k : casi) {
        std::string lista;
        for (auto [c, f] : k.lista)
            lista += "(" + std::to_string(c) + "," + std::to_string(f) + ")";
        EXPECT_EQ(esegui(k), k.atteso) << nome(k.c) << " " << k.estratto << "," << k.fuori << " in " << lista;
    }
}

// Team numbers start at 1, so an empty (0,0) pair must not count as a hit for them.
// compara_partite has its own row for this in the table: (1,2) against vuote.
TEST(Controlli, DrawnTeamsNeverHitEmptyPlaces) {
    std::vector<std::pair<int, int>> vuote(10, {0, 0});
    for (int v = 1; v <= 20; ++v)
        for (controllo c : {controllo::casa, controllo::fuori, controllo::squadre})
            EXPECT_FALSE(esegui({c, v, 0, vuote, {}, false})) << nome(c) << " " << v;
}

TEST(Controlli, MatchdayCheck) {
    // g[0] keeps pairs 1 to 10 as constructed, so the (0,0) row below relies on a new urna
    // starting with zeros.
    urna g[3];
    g[1].partita_n1_casa = 3;
    g[1].partita_n1_fuori = 5;
    g[2].partita_n10_casa = 6;
    g[2].partita_n10_fuori = 2;
    g[2].partita_n11_casa = 4; // reserved pairs are never examined
    g[2].partita_n11_fuori = 7;
    g[0].partita_n16_casa = 1;
    g[0].partita_n16_fuori = 8;
    // Pointers not given in a row are null, so {nullptr, &g[1]} tests a gap before the match and
    // the empty row passes ten nulls.
    struct {
        int h, a;
        urna* lista[10];
        bool atteso;
    } casi[] = {
        {3, 5, {}, false},
        {5, 3, {nullptr, &g[1]}, true},
        {3, 5, {&g[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &g[1]}, true},
        {2, 6, {&g[2]}, true},
        {4, 7, {&g[0], &g[1], &g[2]}, false},
        {1, 8, {&g[0], &g[1], &g[2]}, false},
        {3, 6, {&g[0], &g[1], &g[2]}, false},
        {0, 0, {&g[0]}, true}, // an empty pair matches an empty place
        {1, 2, {&g[0]}, false},
    };
    urna io;
    for (auto& k : casi) {
        int coppia[2] = {k.h, k.a};
        auto* l = k.lista;
        EXPECT_EQ(io.confronta_giornata(coppia, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]),
                  k.atteso)
            << k.h << "," << k.a;
    }
}

} // namespace
