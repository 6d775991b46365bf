/*
 * Exercises a Team from construction through naming, player lookup, and the generation and loading
 * of team records in a text file. The plain cases check a team in memory, while the fixture cases
 * run in their own folder, with a global pointer set to the player array below. Many expectations
 * rest on the one std::rand stream: a case seeds it, records the draws, then lets the code under
 * test run from the same seed and compares. Generation takes its seed from karvo::orologio, so
 * those cases fix the clock first. Printed traces are compared as text, which makes the order of
 * output part of what is tested.
 */
#include "cattura.h"
#include "modello_giocatore.h"
#include "orologio.h"
#include "sessione.h"
#include "Team.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Stands in for the game state's players, which set_giocatore searches.
human giocatore[100];

// Order matters here: the generation case picks a word by draw % 10, so moving an entry changes
// the expected records as well as the expected tables.
const char* const primi[10] = {"Nuova",  "Nera",    "Reale",    "As",    "SS",
                               "Bianca", "Lucente", "Atletico", "Super", "Tornado"};
// Six of the ten entries are a single space, so a draw ending in 4 to 9 gives a blank second word
// and a record such as "Nera| |4|".
const char* const secondi[10] = {"Speranza", "Gloria", "Gamine", "Vittoria", " ", " ", " ", " ", " ", " "};

// Reseeds the global stream and leaves it n draws further on. Code under test must therefore seed
// again, itself or through the case, before its draws can match the returned ones.
std::vector<int> estrazioni(unsigned seme, int n) {
    std::srand(seme);
    std::vector<int> v(n);
    for (int& x : v)
        x = std::rand();
    return v;
}

// Each case works in a fresh folder of its own, where the record files live.
class CartellaTeam : public testing::Test {
  protected:
    // The array has static storage and is not reset here, so values written by one case are still
    // there for the next one in the same process.
    void SetUp() override { karvo::giocatori_caricati = giocatore; }
    // The pointer is global and outlives the fixture, so it is cleared to keep these players out
    // of the cases that do not use the fixture.
    void TearDown() override { karvo::giocatori_caricati = nullptr; }
    // Replaces whatever the file held. Binary mode keeps each "\n" as one byte on any platform, so
    // the texts compare exactly.
    static void scrivi(const char* nome, const std::string& testo) {
        std::ofstream f(nome, std::ios::binary);
        f << testo;
    }
    static std::string leggi(const char* nome) { return leggi_file(nome); }
    cartella_di_lavoro cartella{"karvo-team"};
};

// No slash follows the colon, so the name is relative: on Windows it means the current folder of
// drive C, elsewhere a plain file name containing a colon. Either way it depends on the working
// folder.
const char* const file_squadre = "C:lista_squadre.txt";
const char* const file_giocatori = "C:lista.txt";
} // namespace

TEST(Team, NewTeamIsNamelessWithItsOwnWordTables) {
    auto t = std::make_unique<Team>();
    EXPECT_EQ(t->nome, nullptr);
    EXPECT_EQ(t->nome_secondo, nullptr);
    EXPECT_EQ(t->nome_reale, nullptr);
    EXPECT_EQ(t->nome_reale_secondo, nullptr);
    EXPECT_EQ(t->get_matricola(), 0);
    EXPECT_EQ(t->get_N_univoco(), 0);
    EXPECT_EQ(t->get_codice_calendario(), 0);
    for (int r = 0; r < 10; ++r) {
        char riga[50] = {}, riga_seconda[50] = {};
        std::strcpy(riga, primi[r]);
        std::strcpy(riga_seconda, secondi[r]);
        // Comparing 50 bytes instead of the string also catches leftovers behind the terminator:
        // "As" must be followed by 48 zero bytes.
        EXPECT_EQ(std::memcmp(t->nomi[r], riga, 50), 0) << r; // padded with NUL bytes
        EXPECT_EQ(std::memcmp(t->nomi_secondi[r], riga_seconda, 50), 0) << r;
    }
    EXPECT_STREQ(t->nomi[3], "As");
    EXPECT_STREQ(t->nomi_secondi[9], " ");
    // Missing texts read as empty.
    EXPECT_EQ(t->get_nome(), '\0');
    EXPECT_EQ(t->get_nome_secondo(), '\0');
    EXPECT_EQ(t->get_nome_reale(), '\0');

    // The tables are the team's own.
    auto altra = std::make_unique<Team>();
    // The second team already exists when the first one's table is changed, so storage shared
    // between teams would show up as "Xuova".
    t->nomi[0][0] = 'X';
    EXPECT_STREQ(altra->nomi[0], "Nuova");
}

TEST(Team, ConstructionDrawsSevenPerPlayerInFieldOrder) {
    const unsigned seme = 4242;
    // The first pass records what 717 players draw, 717 * 7 = 5,019 values, and then the next
    // value. The second pass builds a team from the same seed and must arrive at that same next
    // value.
    std::srand(seme);
    std::vector<estrazioni_giocatore> e(717);
    for (auto& g : e)
        g = estrai_giocatore();
    const int dopo = std::rand();
    std::srand(seme);
    auto t = std::make_unique<Team>();
    EXPECT_EQ(std::rand(), dopo) << "a team takes exactly 5,019 draws";

    // Members are built in declaration order, so each index is the count of players before it. For
    // example, rosa_1 starts at 4 and holds 100, so rosa_2 starts at 104; rosa_3 starts at 207 and
    // holds 200, so rosa_4 starts at 407. Moving a member or resizing an array in Team shifts the
    // later indices.
    struct caso {
        const char* nome;
        human* g;
        int indice; // position among the 717 players
    } casi[] = {
        {"giocatore_prima_squadra", &t->giocatore_prima_squadra, 0},
        {"guardiano_prima_squadra", &t->guardiano_prima_squadra, 1},
        {"riserva_1", &t->riserva_1, 2},
        {"riserva_2", &t->riserva_2, 3},
        {"rosa_1[0]", &t->rosa_1[0], 4},
        {"rosa_2[0]", &t->rosa_2[0], 104},
        {"riserva_3", &t->riserva_3, 204},
        {"riserva_4", &t->riserva_4, 205},
        {"riserva_5", &t->riserva_5, 206},
        {"rosa_3[0]", &t->rosa_3[0], 207},
        {"rosa_4[0]", &t->rosa_4[0], 407},
        {"rosa_5[0]", &t->rosa_5[0], 607},
        {"rosa_6[0]", &t->rosa_6[0], 617},
        {"rosa_6[99]", &t->rosa_6[99], 716},
    };
    for (const auto& c : casi)
        controlla_estrazioni(*c.g, e[static_cast<std::size_t>(c.indice)], c.nome);
}

TEST(Team, PublicNameJoinsTheWordsWithNothingBetween) {
    struct caso {
        const char* primo;
        const char* secondo;
        const char* atteso;
    } casi[] = {
        {"Nuova", "Gloria", "NuovaGloria"}, {"Nuova", " ", "Nuova "}, {nullptr, "Gloria", "Gloria"},
        {"Nuova", nullptr, "Nuova"},        {nullptr, nullptr, ""},
    };
    for (const auto& c : casi) {
        auto t = std::make_unique<Team>();
        // A null word is not passed to the setter; the field keeps its initial null, which the
        // join has to take as empty text.
        if (c.primo) t->set_nome_pubblico(c.primo);
        if (c.secondo) t->set_nome_pubblico_secondo(c.secondo);
        // Kept to show that the join is built in new storage and that nome is then moved to it,
        // rather than the first word being extended in place.
        const char* prima = t->nome;
        char* unito = t->nome_completo_puntatore();
        ASSERT_NE(unito, nullptr) << c.atteso;
        EXPECT_STREQ(unito, c.atteso);
        EXPECT_EQ(t->get_nome_puntatore(), unito);
        EXPECT_NE(unito, prima);
        // get_nome returns one character, not the text; for two missing words that is the
        // terminator of the empty string.
        EXPECT_EQ(t->get_nome(), c.atteso[0]);
        if (c.secondo) {
            EXPECT_STREQ(t->get_nome_2_puntatore(), c.secondo); // the second word stays
        }
    }
    auto t = std::make_unique<Team>();
    t->set_nome_pubblico("Nuova");
    t->set_nome_pubblico_secondo("Gloria");
    EXPECT_EQ(std::strlen(t->nome_completo_puntatore()), 11u);
}

TEST(Team, NumbersAndFirstTeamAccessorsReachTheirOwnFields) {
    auto t = std::make_unique<Team>();
    // Three different values, so that a getter reading a neighbouring field is noticed.
    t->matricola = 1;
    t->N_univoco = 2;
    t->codice_calendario = 3;
    EXPECT_EQ(t->get_matricola(), 1);
    EXPECT_EQ(t->get_N_univoco(), 2);
    EXPECT_EQ(t->get_codice_calendario(), 3);
    // A setter on a neighbouring field would leave its own one as it was.
    EXPECT_EQ(t->set_matricola(9, 1), 10);
    t->set_N_univoco(20);
    t->set_codice_calendario(30);
    // The 10 comes from the two arguments given to set_matricola, 9 and 1; the call returns the
    // value it has stored.
    EXPECT_EQ(t->matricola, 10);
    EXPECT_EQ(t->N_univoco, 20);
    EXPECT_EQ(t->codice_calendario, 30);

    // The player and the keeper are two places; the player's accessors never reach the keeper.
    human p, q;
    p.forza = 61;
    p.codice_barre = 34;
    q.forza = 12;
    q.codice_barre = 15;
    t->set_giocatore_prima_squadra(p);
    t->set_guardiano_prima_squadra(q);
    EXPECT_EQ(t->giocatore_prima_squadra.forza, 61);
    EXPECT_EQ(t->guardiano_prima_squadra.forza, 12);
    // Comparing addresses shows that the getters hand out the members themselves, not copies.
    EXPECT_EQ(&t->get_giocatore_prima_squadra(), &t->giocatore_prima_squadra);
    EXPECT_EQ(&t->get_guardiano_prima_squadra(), &t->guardiano_prima_squadra);
    EXPECT_EQ(t->get_codice_giocatore_prima_squadra(), 34);

    // Each rename is a fresh heap copy.
    const char lol[] = "lol";
    t->set_nome_giocatore_prima_squadra(lol);
    char* prima = t->get_nome_giocatore_prima_squadra();
    EXPECT_STREQ(prima, "lol");
    EXPECT_NE(prima, lol);
    EXPECT_EQ(prima, t->giocatore_prima_squadra.nome_reale);
    t->set_nome_giocatore_prima_squadra(lol);
    EXPECT_STREQ(t->get_nome_giocatore_prima_squadra(), "lol");
    // The same text given again must still land at a new address, so a rename may not write over
    // the earlier copy.
    EXPECT_NE(t->get_nome_giocatore_prima_squadra(), prima);
}

TEST_F(CartellaTeam, SetGiocatoreFromMemoryTakesTheFirstMatchAndNeverOpensTheFile) {
    // No player file here: opening it would print a message.
    for (int i = 0; i < 100; ++i) {
        // Strength doubles as a marker of the array position: number 7 sits at index 6, so a
        // correct match brings strength 206.
        giocatore[i].matricola = i + 1;
        giocatore[i].forza = 200 + i;
    }
    // Index 50 has strength 250, which is what a search that kept the last match would return for
    // number 7.
    giocatore[50].matricola = 7; // a later duplicate is not taken
    struct caso {
        int id;
        int forza_attesa; // -1: nothing copied
    } casi[] = {{7, 206}, {1, 200}, {100, 299}, {500, -1}, {0, -1}};
    for (const auto& c : casi) {
        auto t = std::make_unique<Team>();
        human prima = t->giocatore_prima_squadra;
        std::string uscita = uscita_di([&] { t->set_giocatore(c.id); });
        EXPECT_EQ(uscita, "") << c.id;
        const human& g = t->giocatore_prima_squadra;
        // With players loaded, an unknown number changes nothing, not even codice_barre, whereas
        // the search through the file sets that field in each case.
        if (c.forza_attesa < 0) {
            EXPECT_EQ(g.forza, prima.forza) << c.id;
            EXPECT_EQ(g.matricola, 0) << c.id;
            EXPECT_EQ(g.codice_barre, 0) << c.id;
        } else {
            EXPECT_EQ(g.forza, c.forza_attesa) << c.id;
            EXPECT_EQ(g.matricola, c.id) << c.id;
            // The marker gives back the index, 206 - 200 = 6. Equal bytes include the name
            // pointer, so the team's player and the array entry share one name text.
            EXPECT_EQ(std::memcmp(&g, &giocatore[c.forza_attesa - 200], sizeof g), 0) << c.id; // whole record
        }
    }
}

TEST_F(CartellaTeam, SetGiocatoreFromTheFileTracesEachLineAndFillsFiveFields) {
    // The fields are strength, constitution, age, name and number. The match is on the fifth
    // field, not on the line's position: a later row finds number 3 on the fourth line.
    const std::string tre = "57|3|24|Marco|1|\n12|88|31|Luca|2|\n40|41|22|Paolo|3|\n";
    // The trace when no line matches, so the whole file is read. The blank line after each record
    // is the record's own line end followed by a printed one, which is why a last line without a
    // newline is followed by one line end alone.
    const std::string traccia_tre = "valore della o 1\nstringa 57|3|24|Marco|1|\n\n"
                                    "valore della o 2\nstringa 12|88|31|Luca|2|\n\n"
                                    "valore della o 3\nstringa 40|41|22|Paolo|3|\n\n";
    struct caso {
        const char* nome;
        bool file;
        std::string testo;
        int id;
        std::string atteso;
        bool riempito;
        int forza, costituzione, anni;
        const char* nome_giocatore;
    } casi[] = {
        {"second line", true, tre, 2,
         "valore della o 1\nstringa 57|3|24|Marco|1|\n\nvalore della o 2\nstringa 12|88|31|Luca|2|\n\n"
         "valore forza 12\nvalore finale della forza g p squadra 12\nvalore costituzione 88\n"
         "valore finale costituzione 88\nvalore finale anni 31\nvalore nome Luca\nvalore nome Luca\n"
         "valore codice a barre 2\n",
         true, 12, 88, 31, "Luca"},
        {"id not in the file", true, tre, 9, traccia_tre, false, 0, 0, 0, nullptr},
        {"missing file", false, "", 2, "impossibile aprire il file.\n", false, 0, 0, 0, nullptr},
        {"empty file", true, "", 2, "", false, 0, 0, 0, nullptr},
        {"short and blank lines are passed over", true, "\n12|88|\n|||\n40|41|22|Paolo|3|\n", 3,
         "stringa \n\nstringa 12|88|\n\nstringa |||\n\nvalore della o 3\nstringa 40|41|22|Paolo|3|\n\n"
         "valore forza 40\nvalore finale della forza g p squadra 40\nvalore costituzione 41\n"
         "valore finale costituzione 41\nvalore finale anni 22\nvalore nome Paolo\nvalore nome Paolo\n"
         "valore codice a barre 3\n",
         true, 40, 41, 22, "Paolo"},
        {"last line without a newline", true, "5|6|27|Dario|4|", 4,
         "valore della o 4\nstringa 5|6|27|Dario|4|\nvalore forza 5\nvalore finale della forza g p squadra "
         "5\n"
         "valore costituzione 6\nvalore finale costituzione 6\nvalore finale anni 27\nvalore nome Dario\n"
         "valore nome Dario\nvalore codice a barre 4\n",
         true, 5, 6, 27, "Dario"},
    };
    // Entry 1 may still hold number 2 from the case above. Clearing the first entry is enough to
    // send the lookup to the file.
    giocatore[0].matricola = 0; // no players loaded
    for (const auto& c : casi) {
        // Without this, the missing-file row would read the file left by the row before it.
        std::remove(file_giocatori);
        if (c.file) scrivi(file_giocatori, c.testo);
        auto t = std::make_unique<Team>();
        // A marker in a field the file does not carry; it has to survive the load, and it is set
        // before the snapshot is taken.
        t->giocatore_prima_squadra.x = 11;
        human prima = t->giocatore_prima_squadra;
        std::string uscita = uscita_di([&] { t->set_giocatore(c.id); });
        EXPECT_EQ(uscita, c.atteso) << c.nome;
        const human& g = t->giocatore_prima_squadra;
        // The code is set to the requested number even when the file is missing or has no such
        // line.
        EXPECT_EQ(g.codice_barre, c.id) << c.nome;
        EXPECT_EQ(g.matricola, 0) << c.nome;
        EXPECT_EQ(g.x, 11) << c.nome;
        EXPECT_EQ(std::memcmp(g.nomi, prima.nomi, sizeof g.nomi), 0) << c.nome;
        if (c.riempito) {
            EXPECT_EQ(g.forza, c.forza) << c.nome;
            EXPECT_EQ(g.costituzione, c.costituzione) << c.nome;
            EXPECT_EQ(g.anni, c.anni) << c.nome;
            EXPECT_STREQ(g.nome_reale, c.nome_giocatore) << c.nome;
        } else {
            EXPECT_EQ(g.forza, prima.forza) << c.nome;
            EXPECT_EQ(g.costituzione, prima.costituzione) << c.nome;
            EXPECT_EQ(g.anni, prima.anni) << c.nome;
            EXPECT_EQ(g.nome_reale, prima.nome_reale) << c.nome;
        }
    }
}

TEST_F(CartellaTeam, GenerationAppendsNineLinesNumberedAfterTheFile) {
    const unsigned seme = 1797854400;
    // A constant clock gives both generations below the same seed, and so the same words.
    karvo::orologio = [] { return std::time_t{1797854400}; };
    // After the seed: 50,190 draws for the ten teams, then first and second word in turn.
    const std::vector<int> d = estrazioni(seme, 50190 + 18 + 1);
    // Builds the expected records, with prima as the count already in the file. Team p takes draws
    // 50190 + 2(p - 1) and the one after it: 50190 and 50191 for the first, 50206 and 50207 for
    // the ninth.
    auto righe = [&](int prima) {
        std::string s;
        for (int p = 1; p <= 9; ++p) {
            int k = 50190 + 2 * (p - 1);
            s += std::string(primi[d[k] % 10]) + "|" + secondi[d[k + 1] % 10] + "|" +
                 std::to_string(prima + p) + "|\n";
        }
        return s;
    };

    // Building this team also takes draws, but they do not matter because genera_team_10 seeds the
    // stream again.
    auto t = std::make_unique<Team>();
    EXPECT_EQ(uscita_di([&] { t->genera_team_10(); }), "codice 1-0\n");
    EXPECT_EQ(std::rand(), d[50190 + 18]) << "ten teams and 18 words, nothing more";
    EXPECT_EQ(leggi(file_squadre), righe(0));

    // The same second replays the same words; the count starts from 0 again.
    std::string traccia = "codice 1-0\ncodice 2-0\n";
    // The second run first counts the nine existing lines, and each prints the count before it,
    // the count after it and the number reached. The new records therefore start at 10.
    for (int k = 0; k < 9; ++k)
        traccia += "codice 3-" + std::to_string(k) + "\ncodice 4-" + std::to_string(k + 1) + "\n" +
                   std::to_string(k + 1) + "\n";
    // The dash is a separator, as in "codice 1-0"; the count is 9.
    traccia += "finale -9\n";
    EXPECT_EQ(uscita_di([&] { t->genera_team_10(); }), traccia);
    EXPECT_EQ(leggi(file_squadre), righe(0) + righe(9));
    EXPECT_EQ(t->get_matricola(), 0) << "the team it is called on is not used";
}

TEST_F(CartellaTeam, GenerationReportsAFailedAppendAndDrawsAllTheSame) {
    karvo::orologio = [] { return std::time_t{77}; };
    fs::create_directory(file_squadre); // counted as a missing file, cannot be appended to; both are said
    const std::vector<int> d = estrazioni(77, 50190 + 18 + 1);
    auto t = std::make_unique<Team>();
    // The message comes twice, once from the counting read and once from the append.
    EXPECT_EQ(uscita_di([&] { t->genera_team_10(); }),
              "codice 1-0\nimpossibile aprire il file.\nimpossibile aprire il file.\n");
    // A failed append does not shorten the run: the stream ends where a successful generation
    // would leave it.
    EXPECT_EQ(std::rand(), d[50190 + 18]);
}

TEST_F(CartellaTeam, LoadingFillsTeamsInLineOrder) {
    std::string testo;
    for (int k = 1; k <= 18; ++k)
        testo += std::string(primi[k % 10]) + "|" + secondi[k % 7] + "|" + std::to_string(k) + "|\n";
    scrivi(file_squadre, testo);
    std::unique_ptr<Team> t[10];
    Team* arr[10];
    for (int i = 0; i < 10; ++i)
        arr[i] = (t[i] = std::make_unique<Team>()).get();
    std::string uscita = uscita_di([&] { arr[0]->assegna_Team(arr, 10); });
    for (int i = 0; i < 10; ++i) {
        int k = i + 1;
        EXPECT_STREQ(t[i]->nome_reale, primi[k % 10]) << k;
        EXPECT_STREQ(t[i]->nome_reale_secondo, secondi[k % 7]) << k;
        // The std::string operand makes this a comparison of text; two char pointers would be
        // compared by address.
        EXPECT_EQ(t[i]->nome, std::string(primi[k % 10]) + secondi[k % 7]) << k;
        EXPECT_STREQ(t[i]->nome_secondo, secondi[k % 7]) << k;
        EXPECT_EQ(t[i]->get_N_univoco(), k);
        EXPECT_EQ(t[i]->get_matricola(), 0);
    }
    EXPECT_EQ(t[4]->get_N_univoco(), 5);
    // Number 10 is printed and 11 is not, so reading ends with the tenth team although more lines
    // follow.
    EXPECT_NE(uscita.find(" valore NUMERO UNIVOCO10\n"), std::string::npos);
    EXPECT_EQ(uscita.find(" valore NUMERO UNIVOCO11\n"), std::string::npos);
}

TEST_F(CartellaTeam, LoadingALineWithABlankSecondWord) {
    scrivi(file_squadre, "Nera| |4|\n");
    auto t = std::make_unique<Team>();
    Team* arr[1] = {t.get()};
    std::string uscita = uscita_di([&] { t->assegna_Team(arr, 1); });
    // The public name is traced before the second word is read, so it shows "Nera" without the
    // final space. In the second-word lines, one space belongs to the label and one is the word
    // itself.
    EXPECT_EQ(uscita, " valore nome reale Nera\n valore nome pubblico Nera\n valore nome reale secondo  \n"
                      " valore nome pubblico secondo  \n valore NUMERO UNIVOCO4\n");
    EXPECT_STREQ(t->nome_reale, "Nera");
    EXPECT_STREQ(t->nome_reale_secondo, " ");
    EXPECT_STREQ(t->nome, "Nera ");
    EXPECT_STREQ(t->nome_secondo, " ");
    EXPECT_EQ(t->N_univoco, 4);
    EXPECT_EQ(t->matricola, 0);
}

TEST_F(CartellaTeam, ReloadingAShortLineTakesAMissingWordAsEmpty) {
    // The steps run on one team and their order matters: "Gloria" from the first must not survive
    // into the later ones, or the last would give "NeraGloria".
    struct passo {
        const char* riga;
        const char* nome;
    } passi[] = {{"Nuova|Gloria|5|\n", "NuovaGloria"}, {"\n", ""}, {"Nera|\n", "Nera"}};
    auto t = std::make_unique<Team>();
    Team* arr[1] = {t.get()};
    for (const passo& p : passi) {
        scrivi(file_squadre, p.riga);
        uscita_di([&] { t->assegna_Team(arr, 1); });
        EXPECT_STREQ(t->nome, p.nome) << p.riga;
    }
    EXPECT_EQ(t->N_univoco, 5); // no number in the later lines: the loaded one stays
}

TEST_F(CartellaTeam, LoadingNeverReadsWhatIsNotThere) {
    struct caso {
        const char* nome;
        bool file;
        std::string testo;
        std::string atteso;
        // Per team: its public name afterwards (nullptr: untouched) and unique number.
        const char* nomi[3];
        // A blank line still counts as a team's line and gives it an empty name, while a team
        // beyond the end of the file keeps its null pointers. Runs of separators count as one, so
        // "||Super|Vittoria||8|" yields two words and the number 8.
        int numeri[3];
    } casi[] = {
        {"missing file", false, "", "impossibile aprire il file.\n", {nullptr, nullptr, nullptr}, {0, 0, 0}},
        {"fewer lines than asked", true, "As|Gloria|1|\n", "", {"AsGloria", nullptr, nullptr}, {1, 0, 0}},
        {"short lines", true, "\nSolo|\nSS|Gamine|\n", "", {"", "Solo", "SSGamine"}, {0, 0, 0}},
        {"separators run together",
         true,
         "||Super|Vittoria||8|\nReale|Gloria|x|\n",
         "",
         {"SuperVittoria", "RealeGloria", nullptr},
         {8, 0, 0}},
    };
    for (const auto& c : casi) {
        std::remove(file_squadre);
        if (c.file) scrivi(file_squadre, c.testo);
        std::unique_ptr<Team> t[3];
        Team* arr[3];
        for (int i = 0; i < 3; ++i)
            arr[i] = (t[i] = std::make_unique<Team>()).get();
        std::string uscita = uscita_di([&] { arr[0]->assegna_Team(arr, 3); });
        // rfind with position 0 tests for a prefix, so an empty expected text accepts any output;
        // just the missing-file row pins the message here.
        EXPECT_EQ(uscita.rfind(c.atteso, 0), 0u) << c.nome;
        for (int i = 0; i < 3; ++i) {
            if (c.nomi[i] == nullptr) {
                EXPECT_EQ(t[i]->nome, nullptr) << c.nome << " " << i;
                EXPECT_EQ(t[i]->nome_reale, nullptr) << c.nome << " " << i;
            } else {
                EXPECT_STREQ(t[i]->nome, c.nomi[i]) << c.nome << " " << i;
            }
            EXPECT_EQ(t[i]->N_univoco, c.numeri[i]) << c.nome << " " << i;
        }
    }
    // A line without a number prints no number; one whose number has no digits prints 0.
    scrivi(file_squadre, "Solo|\nReale|Gloria|x|\n");
    auto t = std::make_unique<Team>();
    // Both slots hold the same team, so the second line loads over the first; what is compared is
    // the printed trace.
    Team* arr[2] = {t.get(), t.get()};
    EXPECT_EQ(uscita_di([&] { t->assegna_Team(arr, 2); }),
              " valore nome reale Solo\n valore nome pubblico Solo\n valore nome reale Reale\n"
              " valore nome pubblico Reale\n valore nome reale secondo Gloria\n valore nome pubblico secondo "
              "Gloria\n"
              " valore NUMERO UNIVOCO0\n");
}
