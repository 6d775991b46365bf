/*
 * Checks the way players travel through files: genera_umani_10 appends ten to C:lista.txt,
 * assegna_human loads lines into an array and salva_human writes an array to C:salva.txt. The
 * generator seeds rand from a clock that the fixture replaces, so dieci_da can replay the same ten
 * players from the same second. righe_di, tracce_generazione and tracce_carico turn those values
 * into the exact file and console text expected. For loads, segna first fills the records with
 * marker values, so that untouched fields can be told from stored ones. Console text is caught
 * between inizia_cattura and fine_cattura.
 */
#include "cattura.h"
#include "human.h"
#include "modello_giocatore.h"
#include "orologio.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Lives outside the fixture because the clock lambda captures nothing and the static genera has to
// set it.
std::time_t secondi_finti = 0;

// Every test works in a fresh folder with a clock it sets.
class FilePlayer : public testing::Test {
  protected:
    void SetUp() override {
        // The lambda reads secondi_finti at each call, so the clock can still be moved after it is
        // installed.
        karvo::orologio = [] { return secondi_finti; };
    }

    static std::string leggi(const char* nome) { return leggi_file(nome); }
    // Binary mode keeps a "\r\n" or a missing last newline exactly as given. The stream is a
    // temporary, closed at the end of the statement, so the text is on file before the code under
    // test opens it.
    static void scrivi(const char* nome, const std::string& testo) {
        std::ofstream(nome, std::ios::binary) << testo;
    }

    // Runs one generation at the given clock and returns what it printed.
    static std::string genera(std::time_t secondi) {
        secondi_finti = secondi;
        // This constructor prints "ok", so it runs before the capture starts; otherwise that text
        // would lead every expected output.
        human h(1);
        inizia_cattura();
        h.genera_umani_10();
        return fine_cattura();
    }

    // gtest builds a new fixture for each test, so no list or save is carried over from the one
    // before.
    cartella_di_lavoro cartella{"karvo-giocatori"};
};

// A generated player has no id here: the id depends on the lines already in the file, and righe_di
// adds it.
struct nuovo {
    int forza, costituzione, anni;
    std::string nome;
};

// The ten players a generation seeded with s makes, recomputed from the C library's stream.
std::vector<nuovo> dieci_da(std::time_t s) {
    // Only the name pool of this record is used. The flag constructor draws nothing, so it cannot
    // disturb the stream.
    human modello(1);
    std::srand(static_cast<unsigned>(s));
    std::vector<nuovo> v;
    for (int p = 0; p < 10; ++p) {
        // The draws must be taken player by player, in the generator's order, since each one moves
        // the shared stream on.
        const estrazioni_giocatore e = estrai_giocatore();
        v.push_back({e.forza, e.costituzione, e.anni, modello.nomi[e.riga_nome]});
    }
    return v;
}

// Ids run on from primo_id: ten players from 11 get 11 to 20.
std::string righe_di(const std::vector<nuovo>& v, int primo_id) {
    std::string s;
    for (std::size_t p = 0; p < v.size(); ++p)
        s += std::to_string(v[p].forza) + "|" + std::to_string(v[p].costituzione) + "|" +
             std::to_string(v[p].anni) + "|" + v[p].nome + "|" + std::to_string(primo_id + int(p)) + "|\n";
    return s;
}

// What a generation prints with `gia` lines already in the file; `manca` when there is none.
std::string tracce_generazione(int gia, const std::vector<nuovo>& v, bool manca = false,
                               const std::string& dopo_finale = "") {
    std::string s =
        "codice 1-0\n" + std::string(manca ? "impossibile aprire il file.\n" : "") + "codice 2-0\n";
    // Counting prints three lines for each line found. With gia at 1 they are "codice 3-0",
    // "codice 4-1" and "1", and the closing "finale -2" is the first new id.
    for (int k = 0; k < gia; ++k)
        s += "codice 3-" + std::to_string(k) + "\ncodice 4-" + std::to_string(k + 1) + "\n" +
             std::to_string(k + 1) + "\n";
    s += "finale -" + std::to_string(gia + 1) + "\n" + dopo_finale;
    // The closing traces mix players on purpose of the format: strength of the fifth, constitution
    // of the sixth and age of the seventh, then the second, third and seventh. The last line has
    // no newline.
    s += "forza" + std::to_string(v[4].forza) + "costituzione" + std::to_string(v[5].costituzione) + "anni" +
         std::to_string(v[6].anni) + "\n";
    s += "forza" + std::to_string(v[1].forza) + "costituzione" + std::to_string(v[2].costituzione) + "anni" +
         std::to_string(v[6].anni);
    return s;
}

// Records with values no file line below holds, so that what a load left alone shows.
void segna(human* arr, int n) {
    for (int i = 0; i < n; ++i) {
        arr[i].forza = -1;
        arr[i].costituzione = -2;
        arr[i].anni = -3;
        arr[i].matricola = -4;
        std::strcpy(arr[i].nomi[0], "Prima");
    }
}

// The five fields of a file line as one value that can be compared and printed.
struct valori {
    int forza, costituzione, anni;
    std::string nome;
    int matricola;
    bool operator==(const valori& o) const {
        return forza == o.forza && costituzione == o.costituzione && anni == o.anni && nome == o.nome &&
               matricola == o.matricola;
    }
};
// gtest finds this operator and prints a failed comparison as readable fields instead of raw
// bytes.
std::ostream& operator<<(std::ostream& o, const valori& v) {
    return o << v.forza << "," << v.costituzione << "," << v.anni << "," << v.nome << "," << v.matricola;
}
// The name comes from nomi[0], the row the loader fills and the save writes, not from nome or
// nome_reale.
valori di(const human& h) {
    return {h.forza, h.costituzione, h.anni, h.nomi[0], h.matricola};
}
// The marks of segna as one value: a record equal to this was not touched by the load.
const valori intatto{-1, -2, -3, "Prima", -4};

// What the loader prints for a line whose first `campi` fields hold v.
std::string tracce_carico(const valori& v, int campi = 5) {
    const std::string f = std::to_string(v.forza), c = std::to_string(v.costituzione),
                      a = std::to_string(v.anni), m = std::to_string(v.matricola);
    // Each field is traced twice, as read and as stored. All five texts are built but only the
    // first campi are used, so callers may put any filler in v for fields the line lacks.
    const std::string righe[5] = {
        "Giocatore Forza (numero) " + f + "\nGiocatore Forza " + f + "\n",
        "Giocatore Costituzione(numero) " + c + "\nGiocatore Costituzione " + c + "\n",
        "Giocatore Anni (numero)" + a + "\nGiocatore Anni " + a + "\n",
        "Giocatore Nome letto da file (la o) " + v.nome + "\nGiocatore Nome su memoria " + v.nome + "\n",
        "Giocatore Matricola(numero) " + m + "\nGiocatore Matricola " + m + "\n",
    };
    std::string s;
    for (int k = 0; k < campi; ++k)
        s += righe[k];
    return s;
}
} // namespace

TEST_F(FilePlayer, GenerationOnAMissingFileWritesIdsOneToTen) {
    std::string uscita = genera(1000);
    auto v = dieci_da(1000);
    // The message about the missing file comes from the counting step; the append then creates the
    // file.
    EXPECT_EQ(uscita, tracce_generazione(0, v, true));
    EXPECT_EQ(leggi("C:lista.txt"), righe_di(v, 1));
}

TEST_F(FilePlayer, LaterGenerationsNumberAfterTheLinesThere) {
    genera(1000);
    std::string seconda = genera(2000);
    std::string terza = genera(3000);
    // The second run finds 10 lines and the third 20, so their ids start at 11 and 21.
    EXPECT_EQ(seconda, tracce_generazione(10, dieci_da(2000)));
    EXPECT_EQ(terza, tracce_generazione(20, dieci_da(3000)));
    EXPECT_EQ(leggi("C:lista.txt"),
              righe_di(dieci_da(1000), 1) + righe_di(dieci_da(2000), 11) + righe_di(dieci_da(3000), 21));
}

TEST_F(FilePlayer, GenerationsInOneSecondReplayTheSameValues) {
    genera(5000);
    genera(5000);
    auto v = dieci_da(5000);
    // The same second gives the same seed and so the same ten players, but the ids still go on
    // from 1 to 10 to 11 to 20.
    EXPECT_EQ(leggi("C:lista.txt"), righe_di(v, 1) + righe_di(v, 11));
}

TEST_F(FilePlayer, GenerationCountsLinesByTheirNewlines) {
    // A line counts once whatever its length, so lines of 99, 150 and 1,048,576 characters give
    // one each. Blank lines count too: three of them make 4 the first new id.
    struct caso {
        std::string contenuto;
        int righe;
        const char* a_capo; // what the append writes before its first line
    } casi[] = {
        {"", 0, ""},
        {"\n\n\n", 3, ""},
        {"1|2|3|Marco|1|", 1, "\n"}, // a last line without its newline counts, and is ended first
        {std::string(99, 'a') + "\n", 1, ""},
        {std::string(150, 'a') + "\n" + "x\n", 2, ""},
        {std::string(1 << 20, 'a') + "\n" + "x", 2, "\n"},
    };
    for (const auto& c : casi) {
        // Rewrites the list whole, so the players appended for one case do not reach the next.
        scrivi("C:lista.txt", c.contenuto);
        std::string uscita = genera(1234);
        auto v = dieci_da(1234);
        EXPECT_EQ(uscita, tracce_generazione(c.righe, v)) << c.contenuto.substr(0, 20);
        EXPECT_EQ(leggi("C:lista.txt"), c.contenuto + c.a_capo + righe_di(v, c.righe + 1))
            << c.contenuto.substr(0, 20);
    }
}

TEST_F(FilePlayer, GenerationThatCannotAppendSaysSo) {
    // A folder under the file's name is neither counted nor appended to, and both are said.
    fs::create_directory("C:lista.txt");
    // The ten players are still drawn and traced. The message for the failed append falls between
    // the "finale" line and the two closing traces.
    std::string uscita = genera(1000);
    EXPECT_EQ(uscita, tracce_generazione(0, dieci_da(1000), true, "impossibile aprire il file.\n"));
    EXPECT_TRUE(fs::is_directory("C:lista.txt"));
}

TEST_F(FilePlayer, LoadingTwentyAfterTwoGenerations) {
    genera(1000);
    genera(2000);
    std::vector<nuovo> v = dieci_da(1000);
    for (const auto& n : dieci_da(2000))
        v.push_back(n);

    human giocatori[25];
    // Five records more than the load is asked for, to catch a write past the twentieth.
    segna(giocatori, 25);
    // Taken after segna and before the load. These copies share the name pointers of their
    // sources, so nome_reale can be compared by address below.
    human prima[25];
    std::copy(giocatori, giocatori + 25, prima);
    inizia_cattura();
    human* r = giocatori[0].assegna_human(giocatori, 20);
    std::string uscita = fine_cattura();

    EXPECT_EQ(r, &giocatori[0]);
    // The counter is kept in the first element and ends one above the number of lines read: 20
    // lines give 21, and none gives 1.
    EXPECT_EQ(giocatori[0].contatore_letti, 21);
    std::string atteso;
    for (int i = 0; i < 20; ++i) {
        valori riga{v[i].forza, v[i].costituzione, v[i].anni, v[i].nome, i + 1};
        atteso += tracce_carico(riga);
        EXPECT_EQ(di(giocatori[i]), riga) << i;
        // Only the five fields of the line change.
        EXPECT_EQ(giocatori[i].nome_reale, prima[i].nome_reale);
        EXPECT_EQ(giocatori[i].abilita_1, prima[i].abilita_1);
        EXPECT_EQ(giocatori[i].abilita_3, prima[i].abilita_3);
        EXPECT_EQ(giocatori[i].x, 354);
    }
    EXPECT_EQ(uscita, atteso);
    for (int i = 20; i < 25; ++i)
        EXPECT_EQ(di(giocatori[i]), intatto) << i;
}

TEST_F(FilePlayer, SavingAfterLoadingGivesBackTheFirstTwentyLines) {
    genera(1000);
    genera(2000);
    genera(3000);
    human giocatori[20];
    inizia_cattura();
    giocatori[0].assegna_human(giocatori, 20);
    int esito = giocatori[0].salva_human(giocatori, 20);
    std::string uscita = fine_cattura();
    EXPECT_EQ(esito, 1);
    EXPECT_EQ(uscita.find("impossibile"), std::string::npos);
    // The list holds 30 lines but 20 were loaded. The saved text must match the original lines
    // byte for byte, ids included.
    EXPECT_EQ(leggi("C:salva.txt"), righe_di(dieci_da(1000), 1) + righe_di(dieci_da(2000), 11));

    // Every save rewrites the file whole.
    EXPECT_EQ(giocatori[0].salva_human(giocatori, 1), 1);
    // One line after a save of twenty: nothing of the longer file may remain.
    EXPECT_EQ(leggi("C:salva.txt"), righe_di({dieci_da(1000)[0]}, 1));
}

TEST_F(FilePlayer, SavingAnUnloadedRecordWritesThePoolsFirstNameAndIdZero) {
    human h;
    h.set_nome(); // the generator's name is not what the save writes
    // The id is 0 because no load or set_matricola has given this record one.
    std::string atteso = std::to_string(h.forza) + "|" + std::to_string(h.costituzione) + "|" +
                         std::to_string(h.anni) + "|" + h.nomi[0] + "|0|\n";
    inizia_cattura();
    EXPECT_EQ(h.salva_human(&h, 1), 1);
    EXPECT_EQ(fine_cattura(), "");
    EXPECT_EQ(leggi("C:salva.txt"), atteso);
    // Neither set_nome nor the save may change the pool's first row. The "ok" of human(1) falls
    // outside the capture, which has already ended.
    EXPECT_STREQ(h.nomi[0], human(1).nomi[0]);
}

TEST_F(FilePlayer, SavingThatDoesNotReachTheFileSaysSo) {
    human h;
    // A folder cannot be opened for writing; /dev/full opens but takes no byte.
    fs::create_directory("C:salva.txt");
    inizia_cattura();
    EXPECT_EQ(h.salva_human(&h, 1), 0);
    EXPECT_EQ(fine_cattura(), "impossibile aprire il file.\n");

    // The folder has to go first, since the link takes the same name.
    fs::remove("C:salva.txt");
    // Opening /dev/full succeeds and writing to it fails for lack of space, which buffered output
    // may report only on flush or close. A save that checked just the open would return 1 here.
    fs::create_symlink("/dev/full", "C:salva.txt");
    inizia_cattura();
    EXPECT_EQ(h.salva_human(&h, 1), 0);
    EXPECT_EQ(fine_cattura(), "impossibile aprire il file.\n");
}

TEST_F(FilePlayer, LoadingFaultyFilesStoresOnlyTheFieldsThatAreThere) {
    // After "1|2|3|" a 49-character read has room for 43 of the 50 N. The other 7 begin the next
    // read, "NNNNNNN|9|", whose two fields load as 0 and 9.
    const std::string nome_lungo(50, 'N');
    // The sum is 6 characters for "1|2|3|", 42 for the name and 1 for its separator: 49, all that
    // one read takes.
    const std::string nome_massimo(42, 'L'); // the longest fourth field one read can hold
    struct caso {
        const char* prova;
        bool file;
        std::string contenuto;
        int n;
        // Fields go by position, so a line that lacks some leaves the marks in the later ones. In
        // "57||24|Gino|12|" the empty field vanishes: 24 lands in costituzione, "Gino" reads as
        // age 0 and "12" becomes the name. A blank line uses up a record without changing it.
        std::vector<valori> dopo; // elements 0 to n - 1
        std::string uscita;
        // One more than the number of reads that gave a line, blank ones and the pieces of an
        // over-long line included.
        int contatore; // contatore_letti of element 0 afterwards
    } casi[] = {
        {"missing file", false, "", 3, {intatto, intatto, intatto}, "impossibile aprire il file.\n", 1},
        {"empty file", true, "", 2, {intatto, intatto}, "", 1},
        {"short file",
         true,
         "5|6|27|Luca|1|\n8|9|30|Paolo|2|\n",
         4,
         {{5, 6, 27, "Luca", 1}, {8, 9, 30, "Paolo", 2}, intatto, intatto},
         tracce_carico({5, 6, 27, "Luca", 1}) + tracce_carico({8, 9, 30, "Paolo", 2}),
         3},
        {"blank line",
         true,
         "\n5|6|27|Luca|2|\n",
         2,
         {intatto, {5, 6, 27, "Luca", 2}},
         tracce_carico({5, 6, 27, "Luca", 2}),
         3},
        {"short line",
         true,
         "57|3|\n",
         1,
         {{57, 3, -3, "Prima", -4}},
         tracce_carico({57, 3, 0, "", 0}, 2),
         2},
        {"no separator after the id",
         true,
         "57|3|24|Gino|12\n",
         1,
         {{57, 3, 24, "Gino", -4}},
         tracce_carico({57, 3, 24, "Gino", 0}, 4),
         2},
        {"empty field moves the later ones up",
         true,
         "57||24|Gino|12|\n",
         1,
         {{57, 24, 0, "12", -4}},
         tracce_carico({57, 24, 0, "12", 0}, 4),
         2},
        {"non-numeric fields",
         true,
         "abc|x1|-5z| Gino |+7|\r\n",
         1,
         {{0, 0, -5, " Gino ", 7}},
         tracce_carico({0, 0, -5, " Gino ", 7}),
         2},
        {"digits beyond int range",
         true,
         "9999999999|-9999999999|4294967296|G|-2147483649|\n",
         1,
         {{INT_MAX, INT_MIN, INT_MAX, "G", INT_MIN}},
         tracce_carico({INT_MAX, INT_MIN, INT_MAX, "G", INT_MIN}),
         2},
        // 49 characters a read: the cut name is no field, the rest is read as the next record.
        {"over-long line",
         true,
         "1|2|3|" + nome_lungo + "|9|\n4|5|26|Ada|3|\n",
         3,
         {{1, 2, 3, "Prima", -4}, {0, 9, -3, "Prima", -4}, {4, 5, 26, "Ada", 3}},
         tracce_carico({1, 2, 3, "", 0}, 3) + tracce_carico({0, 9, 0, "", 0}, 2) +
             tracce_carico({4, 5, 26, "Ada", 3}),
         4},
        {"longest name",
         true,
         "1|2|3|" + nome_massimo + "|\n",
         1,
         {{1, 2, 3, nome_massimo, -4}},
         tracce_carico({1, 2, 3, nome_massimo, 0}, 4),
         2},
    };
    for (const auto& c : casi) {
        // Without this the missing-file case would find whatever list an earlier case had left.
        fs::remove("C:lista.txt");
        if (c.file) scrivi("C:lista.txt", c.contenuto);
        // New records for every case, so contatore_letti starts from its constructed 0. No case
        // asks for more than four, which leaves at least one record to show a write beyond n.
        human giocatori[5];
        segna(giocatori, 5);
        inizia_cattura();
        human* r = giocatori[0].assegna_human(giocatori, c.n);
        std::string uscita = fine_cattura();
        EXPECT_EQ(r, &giocatori[0]) << c.prova;
        EXPECT_EQ(uscita, c.uscita) << c.prova;
        EXPECT_EQ(giocatori[0].contatore_letti, c.contatore) << c.prova;
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(di(giocatori[i]), c.dopo[i]) << c.prova << " " << i;
        for (int i = c.n; i < 5; ++i)
            EXPECT_EQ(di(giocatori[i]), intatto) << c.prova << " " << i;
    }
}
