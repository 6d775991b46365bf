#include "cattura.h"
#include "human.h"
#include "modello_giocatore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Pointer members count by address and padding is included, so compare only snapshots of the same
// object.
std::vector<unsigned char> byte_di(const human& h) {
    const auto* p = reinterpret_cast<const unsigned char*>(&h);
    return {p, p + sizeof h};
}
} // namespace

TEST(Human, ConstructionSetsTheTablesAndTakesSevenDraws) {
    std::srand(4242);
    human primo;
    human secondo;
    // The fifteenth number of the stream. The replay below reaches the same one only if the two
    // constructors took fourteen draws between them.
    int dopo = std::rand();

    std::srand(4242);
    const estrazioni_giocatore e1 = estrai_giocatore();
    const estrazioni_giocatore e2 = estrai_giocatore();
    EXPECT_EQ(std::rand(), dopo); // exactly fourteen draws, nothing more
    controlla_estrazioni(primo, e1, "primo");
    controlla_estrazioni(secondo, e2, "secondo");

    // What the draws do not decide is fixed: nome and pos stay null until set_nome and
    // pos_generate give them something.
    for (const human* h : {&primo, &secondo}) {
        EXPECT_EQ(h->numero_nomi, 10);
        EXPECT_EQ(h->x, 354);
        EXPECT_EQ(h->y, 354);
        EXPECT_EQ(h->matricola, 0);
        EXPECT_EQ(h->contatore_letti, 0);
        EXPECT_EQ(h->codice_barre, 0);
        EXPECT_EQ(h->nome, nullptr);
        EXPECT_EQ(h->pos, nullptr);
    }
    // Each record owns its tables: the same pools, at different addresses.
    EXPECT_EQ(std::memcmp(primo.nomi, secondo.nomi, sizeof primo.nomi), 0);
    EXPECT_EQ(std::memcmp(primo.cognomi, secondo.cognomi, sizeof primo.cognomi), 0);
    primo.nomi[0][0] = 'X';
    EXPECT_NE(secondo.nomi[0][0], 'X');
}

TEST(Human, PoolsAreTenPaddedWordsOfTheStatedLengths) {
    human h;
    for (int r = 0; r < 10; ++r) {
        std::size_t nome = std::strlen(h.nomi[r]);
        std::size_t cognome = std::strlen(h.cognomi[r]);
        EXPECT_GT(nome, 0u);
        EXPECT_LE(nome, 9u);
        EXPECT_GT(cognome, 0u);
        EXPECT_LE(cognome, 11u);
        // The rest of each 50-byte row must be zeros, not leftovers.
        for (std::size_t k = nome; k < 50; ++k)
            EXPECT_EQ(h.nomi[r][k], '\0') << r;
        for (std::size_t k = cognome; k < 50; ++k)
            EXPECT_EQ(h.cognomi[r][k], '\0') << r;
        // '|' separates the fields of a saved line, so a name holding one would be read back as
        // two fields.
        EXPECT_EQ(std::strchr(h.nomi[r], '|'), nullptr);
    }
}

TEST(Human, FlagConstructorDrawsNothing) {
    struct caso {
        int flag;
        const char* testo;
    } casi[] = {{1, "ok"}, {0, "errore costruttore"}, {2, "errore costruttore"}};
    for (const auto& c : casi) {
        std::srand(7);
        // The first number after seed 7. Getting it again after the constructor shows that nothing
        // was drawn in between.
        int atteso = std::rand();
        std::srand(7);
        inizia_cattura();
        human h(c.flag);
        EXPECT_EQ(fine_cattura(), c.testo);
        EXPECT_EQ(std::rand(), atteso);
        EXPECT_EQ(h.nome_reale, nullptr);
        EXPECT_EQ(h.forza, 0);
        EXPECT_EQ(h.anni, 0);
        EXPECT_EQ(h.abilita_3, 0);
        EXPECT_EQ(h.numero_nomi, 10);
        EXPECT_EQ(h.x, 354);
        // The temporary human() draws from rand, so this comes after the check on the stream.
        EXPECT_STREQ(h.get_nome_vero(), human().nomi[0]);
    }
}

TEST(Human, AccessorsReachTheirOwnFieldOnly) {
    human h;
    // Values apart from one another, so that an accessor on a neighbouring field shows.
    h.matricola = 101;
    h.codice_barre = 102;
    h.forza = 103;
    h.costituzione = 104;
    h.anni = 105;
    EXPECT_EQ(h.get_matricola(), 101);
    EXPECT_EQ(h.get_codice_barre(), 102);
    EXPECT_EQ(h.get_forza(), 103);
    EXPECT_EQ(h.get_costituzione(), 104);
    EXPECT_EQ(h.get_anni(), 105);
    // Both getters are compared by address: they hand out the record's own pointer, not a copy of
    // the text.
    EXPECT_EQ(h.get_nome_vero(), h.nomi[0]);
    EXPECT_EQ(h.get_nome_reale(), h.nome_reale);

    // Each setter is paired with the field it must change. set_matricola stores the sum of its
    // arguments: 12 and 3 give 15.
    struct caso {
        const char* nome;
        int human::*campo;
        void (*scrivi)(human&);
        int valore;
    } casi[] = {
        {"set_forza", &human::forza, [](human& g) { g.set_forza(40); }, 40},
        {"set_costituzione", &human::costituzione, [](human& g) { g.set_costituzione(-3); }, -3},
        {"set_anni", &human::anni, [](human& g) { g.set_anni(31); }, 31},
        {"set_codice_barre", &human::codice_barre, [](human& g) { g.set_codice_barre(77); }, 77},
        {"set_matricola", &human::matricola, [](human& g) { g.set_matricola(12, 3); }, 15},
    };
    for (const caso& c : casi) {
        const int prima = h.*c.campo;
        const auto byte_prima = byte_di(h);
        c.scrivi(h);
        EXPECT_EQ(h.*c.campo, c.valore) << c.nome;
        // With the one expected change undone, any byte that still differs was written by mistake.
        // It also readies the record for the next case.
        h.*c.campo = prima;
        EXPECT_EQ(byte_di(h), byte_prima) << c.nome << " wrote another field";
    }
    // Those with a result give what they stored.
    const int forza = h.set_forza(41), costituzione = h.set_costituzione(42),
              matricola = h.set_matricola(7, 2);
    EXPECT_EQ(forza, 41);
    EXPECT_EQ(costituzione, 42);
    EXPECT_EQ(matricola, 9);
}

TEST(Human, NameCopiesAreTheirOwn) {
    human h;
    h.set_nome();
    ASSERT_NE(h.nome, nullptr);
    EXPECT_STREQ(h.nome, h.nome_reale);
    EXPECT_NE(h.nome, h.nome_reale);
    EXPECT_EQ(h.get_nome(), h.nome_reale[0]);

    char testo[] = "Gigi";
    h.set_nome_reale(testo);
    // Changing the caller's buffer after the call shows that set_nome_reale took a copy.
    testo[0] = 'X';
    EXPECT_STREQ(h.get_nome_reale(), "Gigi");
    EXPECT_NE(h.get_nome_reale(), testo);
    // A second set_nome takes the current nome_reale, and get_nome gives its first letter.
    h.set_nome();
    EXPECT_STREQ(h.nome, "Gigi");
    EXPECT_EQ(h.get_nome(), 'G');
}

TEST(Human, PositionGridHoldsEachCellNumber) {
    human h;
    // Cell [x][y] holds x * 500 + y, so a row or column slip shows as a wrong number: [1][0] is
    // 500, [0][499] is 499.
    campo g = h.pos_generate();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(h.pos, g);
    EXPECT_EQ(g[0][0], 0);
    EXPECT_EQ(g[0][499], 499);
    EXPECT_EQ(g[1][0], 500);
    EXPECT_EQ(g[354][120], 354 * 500 + 120);
    EXPECT_EQ(g[499][499], 249999);

    // A copy shares the grid of its source.
    human copia = h;
    // Copying a record copies its pointers. The grid is therefore released once, through h, and
    // copia.pos is not used after that.
    EXPECT_EQ(copia.pos, g);
    EXPECT_EQ(copia.nome_reale, h.nome_reale);

    EXPECT_EQ(h.destroy_pos_human(), 0);
    EXPECT_EQ(h.pos, nullptr);
    // A new grid after a release.
    h.pos_generate();
    EXPECT_EQ(h.pos[499][0], 249500);
    EXPECT_EQ(h.destroy_pos_human(), 0);
    EXPECT_EQ(h.pos, nullptr);
}

TEST(Human, SharedGridHelpers) {
    campo g = karvo::crea_campo();
    ASSERT_NE(g, nullptr);
    for (int x : {0, 1, 250, 499})
        for (int y : {0, 7, 499})
            EXPECT_EQ(g[x][y], x * karvo::lato_campo + y);
    // libera_campo also sets the caller's pointer to null, which makes a second call harmless.
    karvo::libera_campo(g);
    EXPECT_EQ(g, nullptr);
    karvo::libera_campo(g); // nothing on a null grid
    EXPECT_EQ(g, nullptr);
}

TEST(Human, CopiaHumanChangesNeitherRecordNorWhatTheyShare) {
    // Its copies share the callers' name texts and grids, so a write through them would reach the
    // callers: those are checked with the records' own bytes.
    human a;
    human b;
    a.set_forza(11);
    b.set_forza(22);
    a.set_nome_reale("Aldo");
    b.set_nome_reale("Bruno");
    for (human* h : {&a, &b}) {
        h->set_nome();
        h->pos_generate();
    }
    auto griglia_intatta = [](campo g) {
        for (int x = 0; x < karvo::lato_campo; ++x)
            for (int y = 0; y < karvo::lato_campo; ++y)
                if (g[x][y] != x * karvo::lato_campo + y) return false;
        return true;
    };
    const auto prima_a = byte_di(a), prima_b = byte_di(b);
    copia_human(a, b);
    EXPECT_EQ(byte_di(a), prima_a);
    EXPECT_EQ(byte_di(b), prima_b);
    EXPECT_STREQ(a.nome_reale, "Aldo");
    EXPECT_STREQ(a.nome, "Aldo");
    EXPECT_STREQ(b.nome_reale, "Bruno");
    EXPECT_STREQ(b.nome, "Bruno");
    EXPECT_TRUE(griglia_intatta(a.pos));
    EXPECT_TRUE(griglia_intatta(b.pos));
    a.destroy_pos_human();
    b.destroy_pos_human();
}
