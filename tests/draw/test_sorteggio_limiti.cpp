// Every attempt limit and restart target, on a scripted stream: this program replaces rand() with one
// that returns the library's own stream (random(), which rand() is in glibc) except where a test sets
// a value. The limits are written out below as the design gives them, apart from the draw's tables:
// each limited slot is driven to its limit, each other slot far past it.
#include "aiuti.h"
#include "cattura.h"
#include "estrazione.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {
long chiamate = 0;
std::map<long, int> copione; // call index since the draw began -> value returned instead
} // namespace

extern "C" int rand() noexcept {
    long i = chiamate++;
    int r = static_cast<int>(random());
    auto it = copione.find(i);
    return it == copione.end() ? r : it->second;
}

namespace {

using karvo::estrazione::valutazione;

// A slot: matchday, then 0 = p1c, 1 = p1f, 2 = p2c, ...
using posto = std::pair<int, int>;
constexpr posto nessuno{0, 0};

posto slot(int giornata, int coppia, char lato) {
    return {giornata, 2 * (coppia - 1) + (lato == 'f' ? 1 : 0)};
}

struct limite {
    int giornata, coppia;
    char lato;
    int tentativi; // the last of them is abandoned
    int ripresa;   // matchday the draw restarts at
};

// Eight teams: 33 limited slots; the others of matchdays 2 to 7 have none.
const limite limiti_otto[] = {
    {2, 4, 'f', 2, 2},   {3, 3, 'c', 100, 3}, {3, 3, 'f', 100, 2}, {3, 4, 'f', 100, 3}, {4, 1, 'c', 100, 2},
    {4, 1, 'f', 100, 2}, {4, 2, 'f', 100, 2}, {4, 3, 'f', 100, 2}, {4, 4, 'f', 100, 2}, {5, 1, 'c', 100, 2},
    {5, 1, 'f', 100, 2}, {5, 2, 'c', 100, 2}, {5, 2, 'f', 100, 5}, {5, 3, 'c', 100, 2}, {5, 3, 'f', 100, 5},
    {5, 4, 'c', 100, 2}, {5, 4, 'f', 100, 5}, {6, 1, 'c', 100, 2}, {6, 1, 'f', 100, 5}, {6, 2, 'c', 100, 2},
    {6, 2, 'f', 100, 5}, {6, 3, 'c', 100, 2}, {6, 3, 'f', 100, 5}, {6, 4, 'c', 100, 2}, {6, 4, 'f', 100, 5},
    {7, 1, 'c', 100, 2}, {7, 1, 'f', 100, 2}, {7, 2, 'c', 100, 2}, {7, 2, 'f', 100, 2}, {7, 3, 'c', 100, 2},
    {7, 3, 'f', 100, 2}, {7, 4, 'c', 100, 2}, {7, 4, 'f', 100, 5},
};

// Ten teams: 39 limited slots; the others of matchdays 2 to 9 have none.
const limite limiti_dieci[] = {
    {2, 4, 'f', 100, 2}, {2, 5, 'c', 100, 2}, {2, 5, 'f', 100, 2}, {3, 3, 'f', 100, 3}, {3, 4, 'f', 100, 3},
    {3, 5, 'c', 100, 3}, {3, 5, 'f', 100, 3}, {4, 1, 'f', 100, 3}, {4, 2, 'f', 100, 3}, {4, 3, 'f', 100, 3},
    {4, 4, 'f', 100, 3}, {4, 5, 'f', 100, 3}, {5, 1, 'f', 100, 3}, {5, 2, 'f', 100, 3}, {5, 3, 'f', 100, 3},
    {5, 4, 'f', 100, 3}, {5, 5, 'f', 100, 3}, {6, 1, 'f', 100, 3}, {6, 2, 'f', 100, 3}, {6, 3, 'f', 100, 3},
    {6, 4, 'c', 100, 3}, {6, 4, 'f', 100, 3}, {6, 5, 'c', 100, 3}, {6, 5, 'f', 100, 3}, {7, 2, 'f', 100, 3},
    {7, 3, 'f', 100, 2}, {7, 4, 'f', 100, 2}, {7, 5, 'f', 100, 2}, {8, 1, 'f', 100, 3}, {8, 2, 'f', 100, 3},
    {8, 3, 'c', 100, 3}, {8, 3, 'f', 100, 3}, {8, 4, 'f', 100, 3}, {8, 5, 'f', 100, 3}, {9, 1, 'f', 100, 3},
    {9, 2, 'f', 100, 3}, {9, 3, 'f', 100, 3}, {9, 4, 'f', 100, 3}, {9, 5, 'f', 100, 3},
};

// A team count: its seed, the matchdays whose slots have limits of their own (or none), and where
// to read a team that a slot's rule rejects. By default an away slot rejects its own home team (=c)
// and a home slot after pair 1 the home team of pair 1 (T); pair 1's home slot rejects by the rule
// of its matchday, and a slot with no entry there and no default takes any value.
struct squadre {
    int n;
    unsigned seme;
    int ultima; // matchdays 2 to ultima
    std::vector<limite> limiti;
    std::map<posto, posto> respinge;
    std::set<posto> posati; // set from another slot, never drawn

    int tetto_di(posto p) const {
        for (const limite& l : limiti)
            if (slot(l.giornata, l.coppia, l.lato) == p) return l.tentativi;
        return 0;
    }
    posto fonte(posto p) const {
        auto it = respinge.find(p);
        if (it != respinge.end()) return it->second;
        if (p.second % 2 == 1) return {p.first, p.second - 1};
        if (p.second > 0) return {p.first, 0};
        return nessuno;
    }
};

const squadre otto{8,
                   1,
                   7,
                   {std::begin(limiti_otto), std::end(limiti_otto)},
                   {{{3, 0}, {2, 0}},  // H(G2)
                    {{4, 0}, {3, 0}},  // H(G3)
                    {{5, 0}, {4, 0}},  // H(G4)
                    {{6, 0}, {5, 0}},  // H(G5)
                    {{7, 0}, {1, 1}}}, // !H(G1)
                   {}};

const squadre dieci{10,
                    2166,
                    9,
                    {std::begin(limiti_dieci), std::end(limiti_dieci)},
                    {{{2, 0}, {1, 0}},  // H(G1)
                     {{4, 0}, {3, 0}},  // H(G3)
                     {{6, 0}, {5, 0}},  // H(G5)
                     {{8, 0}, {7, 0}},  // H(G7)
                     {{9, 0}, {1, 1}}}, // A(G1)
                    {}};

// Six teams: matchdays 2 and 3 have no limit; 4 and 5 share a budget (below).
const squadre sei{6,
                  1,
                  3,
                  {},
                  {{{2, 0}, {1, 0}},  // H(G1)
                   {{2, 1}, {1, 1}},  // A(G1)
                   {{3, 0}, {3, 1}},  // v equals p1f
                   {{4, 0}, {3, 0}},  // H(G3)
                   {{5, 2}, {4, 0}}}, // H(G4)
                  {{3, 1}}};

// One attempt: the rand() call that drew it, its slot and value, a value its rule rejects there
// (0: none), and whether the draw took it.
struct passo {
    long chiamata;
    posto dove;
    int valore, scarto;
    bool preso;
};

struct registro : karvo::estrazione::osservatore {
    const squadre& c;
    const urna* g;
    std::vector<passo> passi;
    std::vector<long> prime; // rand() calls made when matchday 1 had been drawn (again)

    registro(const squadre& s, const urna* giornate) : c(s), g(giornate) {}
    void prova(const karvo::estrazione::tentativo& t) override {
        const posto p{t.giornata, t.slot};
        const posto f = c.fonte(p);
        passi.push_back({chiamate - 1, p, t.valore, f == nessuno ? 0 : g[f.first - 1].campi[f.second],
                         !t.respinto && !t.abbandonato});
    }
    void prima_giornata(const urna&) override { prime.push_back(chiamate); }

    // The visit of a slot that begins with call primo: its attempts, and the slot that the very next
    // rand() call drew for (nessuno when that call drew no attempt or was never made).
    struct visita {
        posto dove = nessuno;
        long primo = -1;
        std::vector<int> valori;
        int scarto = 0;
        bool preso = false;
        posto dopo = nessuno;
    };
    visita da(long primo) const {
        visita v;
        std::size_t i = 0;
        while (i < passi.size() && passi[i].chiamata < primo)
            ++i;
        if (i == passi.size() || passi[i].chiamata != primo) return v;
        v.dove = passi[i].dove;
        v.primo = primo;
        v.scarto = passi[i].scarto;
        for (; i < passi.size() && passi[i].dove == v.dove &&
               passi[i].chiamata == primo + long(v.valori.size());
             ++i) {
            v.valori.push_back(passi[i].valore);
            v.preso = passi[i].preso;
            if (v.preso) {
                ++i;
                break;
            }
        }
        if (i < passi.size() && passi[i].chiamata == primo + long(v.valori.size())) v.dopo = passi[i].dove;
        return v;
    }

    // The first visit of every slot that took a value.
    std::map<posto, visita> prese() const {
        std::map<posto, visita> r;
        for (std::size_t i = 0; i < passi.size(); ++i) {
            const bool inizio = i == 0 || passi[i - 1].dove != passi[i].dove || passi[i - 1].preso ||
                                passi[i - 1].chiamata + 1 != passi[i].chiamata;
            if (!inizio || r.count(passi[i].dove)) continue;
            visita v = da(passi[i].chiamata);
            if (v.preso) r[v.dove] = v;
        }
        return r;
    }
};

// The seed's own draw, watched; it takes a few hundred rand() calls.
registro naturale(const squadre& c, urna* g) {
    registro r(c, g);
    copione.clear();
    aiuti::fissa_seme(c.seme);
    chiamate = 0;
    aiuti::disegna(c.n, g, valutazione::veloce, &r, 100000);
    return r;
}

// The seed's draw with calls primo on drawing the values given, watched until oltre calls after them.
registro con_copione(const squadre& c, long primo, const std::vector<int>& valori, long oltre = 1) {
    urna g[50];
    registro r(c, g);
    copione.clear();
    for (std::size_t i = 0; i < valori.size(); ++i)
        copione[primo + static_cast<long>(i)] = valori[i] - 1; // rand() % N + 1 == v
    aiuti::fissa_seme(c.seme);
    chiamate = 0;
    aiuti::fino_a(primo + static_cast<long>(valori.size()) + oltre, c.n, g, valutazione::veloce, &r);
    copione.clear();
    r.g = nullptr;
    return r;
}

std::string nome(posto p) {
    return "G" + std::to_string(p.first) + " p" + std::to_string(p.second / 2 + 1) +
           (p.second % 2 ? "f" : "c");
}

// n rejected values, then the one the seed's own visit took.
std::vector<int> respinti_poi(int n, const registro::visita& v) {
    std::vector<int> valori(static_cast<std::size_t>(n), v.scarto);
    valori.push_back(v.valori.back());
    return valori;
}

// Each limited slot: with every attempt but the last rejected, the last one restarts the draw at
// the target even though its value passes; one attempt fewer and that value is taken.
void limiti_e_riprese(const squadre& c) {
    urna g[50];
    const std::map<posto, registro::visita> prese = naturale(c, g).prese();
    for (const limite& l : c.limiti) {
        const posto p = slot(l.giornata, l.coppia, l.lato);
        SCOPED_TRACE(std::to_string(c.n) + " teams, " + nome(p));
        ASSERT_TRUE(prese.count(p)) << "never took a value";
        const registro::visita& v = prese.at(p);
        ASSERT_NE(v.scarto, 0);

        registro::visita a = con_copione(c, v.primo, respinti_poi(l.tentativi - 1, v)).da(v.primo);
        EXPECT_EQ(a.dove, p);
        EXPECT_EQ(a.valori, respinti_poi(l.tentativi - 1, v)) << "attempts made";
        EXPECT_FALSE(a.preso);
        EXPECT_EQ(a.dopo, posto(l.ripresa, 0)) << "restarted at " << nome(a.dopo);

        registro::visita b = con_copione(c, v.primo, respinti_poi(l.tentativi - 2, v)).da(v.primo);
        EXPECT_EQ(b.valori, respinti_poi(l.tentativi - 2, v)) << "attempts made";
        EXPECT_TRUE(b.preso);
        EXPECT_EQ(b.dopo, v.dopo) << "went on at " << nome(b.dopo);
    }
}

TEST(Limiti, EightTeamsRestartAtTheirTargetsOnTheLastAttempt) {
    limiti_e_riprese(otto);
}

TEST(Limiti, TenTeamsRestartAtTheirTargetsOnTheLastAttempt) {
    limiti_e_riprese(dieci);
}

// Every other drawn slot takes a passing value at its 100th attempt (a restart at the slot itself
// would show only there) and after a thousand rejected ones, and the draw goes on as it does when
// that value comes first.
TEST(Limiti, OtherSlotsHaveNoLimit) {
    for (const squadre* c : {&sei, &otto, &dieci}) {
        urna g[50];
        const std::map<posto, registro::visita> prese = naturale(*c, g).prese();
        for (int m = 2; m <= c->ultima; ++m)
            for (int s = 0; s < c->n; ++s) {
                const posto p{m, s};
                SCOPED_TRACE(std::to_string(c->n) + " teams, " + nome(p));
                if (c->tetto_di(p) != 0 || c->posati.count(p)) continue;
                ASSERT_TRUE(prese.count(p)) << "never took a value";
                const registro::visita& v = prese.at(p);
                // A slot that takes any value takes its first.
                for (int respinti :
                     c->fonte(p) == nessuno ? std::vector<int>{0} : std::vector<int>{99, 1000}) {
                    registro::visita r = con_copione(*c, v.primo, respinti_poi(respinti, v)).da(v.primo);
                    EXPECT_EQ(r.valori, respinti_poi(respinti, v)) << "attempts made";
                    EXPECT_TRUE(r.preso);
                    EXPECT_EQ(r.dopo, v.dopo) << "went on at " << nome(r.dopo);
                }
            }
    }
}

// Six teams count the attempts of matchdays 4 and 5 together, from 0 at the start of matchday 4 and
// leaving out the single draw of G5 p1c; the 100th restarts the draw at the top.
TEST(Limiti, SixTeamsShareOneBudgetOverMatchdaysFourAndFive) {
    urna g[50];
    const registro r = naturale(sei, g);
    const std::map<posto, registro::visita> prese = r.prese();
    auto contati = [&](long primo) { // counted attempts of this pass before call primo
        int n = 0;
        for (const passo& x : r.passi) {
            if (x.chiamata >= primo) break;
            if (x.dove.first < 4)
                n = 0;
            else if (x.dove != posto(5, 0))
                ++n;
        }
        return n;
    };
    // Each case: the slot whose visit uses up the budget, then its attempts until the 100th.
    for (posto p : {posto(4, 0), posto(5, 2), posto(5, 5)}) {
        SCOPED_TRACE(nome(p));
        ASSERT_TRUE(prese.count(p));
        const registro::visita& v = prese.at(p);
        const int spesi = contati(v.primo);
        ASSERT_LT(spesi, 99);
        ASSERT_NE(v.scarto, 0);

        const int oltre = 200; // enough for matchday 1 drawn again, then G2 p1c
        const registro a = con_copione(sei, v.primo, respinti_poi(99 - spesi, v), oltre);
        const registro::visita va = a.da(v.primo);
        EXPECT_EQ(va.valori, respinti_poi(99 - spesi, v)) << "attempts made";
        EXPECT_FALSE(va.preso);
        EXPECT_EQ(va.dopo, nessuno) << "went on at " << nome(va.dopo);
        // The calls right after it draw matchday 1 again, then G2 p1c.
        const long fine = v.primo + static_cast<long>(va.valori.size());
        auto nuova = std::upper_bound(a.prime.begin(), a.prime.end(), fine);
        ASSERT_NE(nuova, a.prime.end()) << "matchday 1 not drawn again";
        EXPECT_EQ(a.da(*nuova).dove, posto(2, 0)) << "restarted at " << nome(a.da(*nuova).dove);

        const registro::visita b = con_copione(sei, v.primo, respinti_poi(98 - spesi, v)).da(v.primo);
        EXPECT_EQ(b.valori, respinti_poi(98 - spesi, v)) << "attempts made";
        EXPECT_TRUE(b.preso);
        EXPECT_EQ(b.dopo, v.dopo) << "went on at " << nome(b.dopo);
    }
}

} // namespace
