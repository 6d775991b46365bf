/*
 * Checks the player options by predicting the program's random values and comparing its output and
 * files with them byte for byte. The test process replays the C library's rand(): avvio gives the
 * start-up players and generati those made under the fixed clock. The text helpers then turn these
 * values into the expected listings and file rows. The prediction holds only while both processes
 * use the same generator and draw in the same order, so avvio and generati each set the seed
 * before drawing.
 */
#include "modello_giocatore.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Must name the same moment as seme_fisso; changing one alone makes the predicted players differ
// from the generated ones.
const char* const orologio_fisso = "2026-12-21 12:00:00";

// The first-name pool of the player record, in row order.
const char* const nomi_pool[10] = {"Marco",  "Luca",    "Giovanni", "Andrea",  "Paolo",
                                   "Matteo", "Stefano", "Davide",   "Roberto", "Alessio"};

// The seed the generators take under the fixed clock: faketime reads it as local time.
unsigned seme_fisso() {
    return static_cast<unsigned>(ora_locale(2026, 12, 21, 12));
}

struct giocatore {
    int forza, costituzione, anni;
    std::string nome;
};

// n records built one after another from the C library's stream as it stands.
std::vector<giocatore> costruiti(int n) {
    // Sets no seed, so the result depends on what was drawn before. Each call moves the shared
    // stream on by n records.
    std::vector<giocatore> v;
    for (int i = 0; i < n; ++i) {
        const estrazioni_giocatore e = estrai_giocatore();
        v.push_back({e.forza, e.costituzione, e.anni, nomi_pool[e.riga_nome]});
    }
    return v;
}

// The start-up records of giocatore: the unseeded stream, after the 7 draws of `a`.
std::vector<giocatore> avvio(int n) {
    // The C standard gives a program that never calls srand the same sequence as srand(1).
    std::srand(1);
    // The result is thrown away on purpose: one record uses the 7 draws that come before the first
    // player, and without this call each value would be taken from the wrong place.
    costruiti(1);
    return costruiti(n);
}

std::vector<giocatore> generati() {
    std::srand(seme_fisso());
    return costruiti(10);
}

// The name is a separate argument because unloaded players are saved with the first pool name and
// id 0, whatever name was drawn for them.
std::string riga(const giocatore& g, const std::string& nome, int id) {
    return std::to_string(g.forza) + "|" + std::to_string(g.costituzione) + "|" + std::to_string(g.anni) +
           "|" + nome + "|" + std::to_string(id) + "|\n";
}

std::string lista(const std::vector<giocatore>& v, int primo_id) {
    std::string s;
    for (std::size_t p = 0; p < v.size(); ++p)
        s += riga(v[p], v[p].nome, primo_id + int(p));
    return s;
}

// Option 1's output with `gia` lines in the player file (none: missing), up to the next menu.
std::string genera(int gia, const std::vector<giocatore>& v) {
    // With gia 0 the counting loop prints nothing and the last number is 1. With gia 10 it prints
    // ten groups, the first being "codice 3-0", "codice 4-1" and "1", and ends with "finale -11",
    // the first id of the new records.
    std::string s = "Genera umani\ncodice 1-0\n";
    if (gia == 0) s += "impossibile aprire il file.\n";
    s += "codice 2-0\n";
    for (int k = 0; k < gia; ++k)
        s += "codice 3-" + std::to_string(k) + "\ncodice 4-" + std::to_string(k + 1) + "\n" +
             std::to_string(k + 1) + "\n";
    s += "finale -" + std::to_string(gia + 1) + "\n";
    // These lines show fixed positions of the new batch, up to v[6], so v must hold at least seven
    // players.
    s += "forza" + std::to_string(v[4].forza) + "costituzione" + std::to_string(v[5].costituzione) + "anni" +
         std::to_string(v[6].anni) + "\n";
    // No newline: the next menu runs on from here.
    s += "forza" + std::to_string(v[1].forza) + "costituzione" + std::to_string(v[2].costituzione) + "anni" +
         std::to_string(v[6].anni);
    return s;
}

std::string carica(const giocatore& g, int id) {
    const std::string f = std::to_string(g.forza), c = std::to_string(g.costituzione),
                      a = std::to_string(g.anni), m = std::to_string(id);
    return "Giocatore Forza (numero) " + f + "\nGiocatore Forza " + f + "\nGiocatore Costituzione(numero) " +
           c + "\nGiocatore Costituzione " + c + "\nGiocatore Anni (numero)" + a + "\nGiocatore Anni " + a +
           "\nGiocatore Nome letto da file (la o) " + g.nome + "\nGiocatore Nome su memoria " + g.nome +
           "\nGiocatore Matricola(numero) " + m + "\nGiocatore Matricola " + m + "\n";
}

esito_sessione con_orologio(const std::string& ingresso) {
    opzioni_sessione o;
    o.ingresso = ingresso;
    o.orologio = orologio_fisso;
    return esegui_karvo(o);
}
} // namespace

TEST(Giocatori, GenerationOnAMissingFile) {
    auto e = con_orologio("1\n0\n");
    auto v = generati();
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu() + genera(0, v) + testo_menu());
    EXPECT_EQ(e.file("C:lista.txt"), lista(v, 1));
}

TEST(Giocatori, GenerateTwiceLoadShowAndSave) {
    // Both generations fall in one faked second, so the second replays the first's values.
    auto e = con_orologio("1 1 2 19 4 0\n");
    auto v = generati();
    const std::string m = testo_menu();
    std::string caricati;
    // The file holds the same ten players twice, so the index wraps while the id runs on: i = 10
    // shows v[0] with id 11.
    for (int i = 0; i < 20; ++i)
        caricati += carica(v[i % 10], i + 1);
    const std::string prova = "prova " + std::to_string(v[0].forza) + "\n";
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, m + genera(0, v) + m + genera(10, v) + m + "Riempi classi\n" + caricati + prova + m +
                            "caricato su memoria\n" + prova + m + "SALVA\n" + m);
    EXPECT_EQ(e.file("C:lista.txt"), lista(v, 1) + lista(v, 11));
    // The two files match because all twenty players were loaded, names and ids included, before
    // option 4 wrote them back.
    EXPECT_EQ(e.file("C:salva.txt"), e.file("C:lista.txt"));
}

TEST(Giocatori, LoadingFromAMissingFileKeepsTheStartUpPlayers) {
    auto e = esegui_karvo("2\n19\n0\n");
    const std::string prova = "prova " + std::to_string(avvio(1)[0].forza) + "\n";
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu() + "Riempi classi\nimpossibile aprire il file.\n" + prova + testo_menu() +
                            "caricato su memoria\n" + prova + testo_menu());
    // A failed load must not leave an empty list file behind, since a later generation would then
    // find a file.
    EXPECT_FALSE(e.esiste("C:lista.txt"));
}

TEST(Giocatori, LoadingAShortFileStopsAtItsEnd) {
    opzioni_sessione o;
    o.ingresso = "2\n4\n0\n";
    // One whole record, one empty line, and a record cut after its second field with no newline.
    o.file["C:lista.txt"] = "57|3|24|Gino|1|\n\n8|9|";
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita,
              testo_menu() + "Riempi classi\n" + carica({57, 3, 24, "Gino"}, 1) +
                  "Giocatore Forza (numero) 8\nGiocatore Forza 8\nGiocatore Costituzione(numero) 9\n"
                  "Giocatore Costituzione 9\nprova 57\n" +
                  testo_menu() + "SALVA\n" + testo_menu());
    // Lines 4 to 20 were never there: those players keep their start-up values.
    auto s = avvio(20);
    // The empty line leaves the second player as it was. The third takes 8 and 9 but keeps its
    // start-up age, name and id, because those fields were never read.
    std::string salvato =
        "57|3|24|Gino|1|\n" + riga(s[1], nomi_pool[0], 0) + riga({8, 9, s[2].anni, ""}, nomi_pool[0], 0);
    for (int i = 3; i < 20; ++i)
        salvato += riga(s[i], nomi_pool[0], 0);
    EXPECT_EQ(e.file("C:salva.txt"), salvato);
}

TEST(Giocatori, SavingUnloadedPlayersWritesTheStartUpValues) {
    auto e = esegui_karvo("4\n0\n");
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu() + "SALVA\n" + testo_menu());
    std::string atteso;
    for (const auto& g : avvio(20))
        atteso += riga(g, nomi_pool[0], 0);
    EXPECT_EQ(e.file("C:salva.txt"), atteso);
}

TEST(Giocatori, SavingWhereNoFileCanBeWrittenSaysSo) {
    opzioni_sessione o;
    o.ingresso = "4\n0\n";
    // A folder under the save's name makes opening it for writing fail.
    o.prepara = [](const fs::path& cartella) { fs::create_directory(cartella / "C:salva.txt"); };
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu() + "SALVA\nimpossibile aprire il file.\n" + testo_menu());
}

TEST(Giocatori, PositionGridMadeAndFreedRepeatedly) {
    // Option 19 follows the two grid runs to show that the first player still has the start-up
    // strength.
    auto e = esegui_karvo("23\n23\n19\n0\n");
    ASSERT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu() + testo_menu() + testo_menu() + "caricato su memoria\nprova " +
                            std::to_string(avvio(1)[0].forza) + "\n" + testo_menu());
}
