/*
 * Runs whole menu sessions through esegui_karvo and checks what they print and what they leave on
 * disk: options 11 and 12 generate and load teams, option 13 shows a player. A test scripts its
 * choices in ingresso, ending with 0, may preset files, and then cuts the output with tratti into
 * pieces that follow the order of the options. Tests that generate teams fix the clock, because
 * the random stream is seeded from it; one of them replays that stream to predict the file line by
 * line.
 */
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {
const char* const primi[10] = {"Nuova",  "Nera",    "Reale",    "As",    "SS",
                               "Bianca", "Lucente", "Atletico", "Super", "Tornado"};
// Six of the ten entries are a single space, so a drawn index of 4 or more leaves the second word
// blank while its field is still written, as in "Nera| |1|".
const char* const secondi[10] = {"Speranza", "Gloria", "Gamine", "Vittoria", " ", " ", " ", " ", " ", " "};
const char* const orologio = "2026-12-21 12:00:00";

// Twenty player lines: strength, constitution, age, name, id.
std::string file_giocatori(int n) {
    std::string s;
    // For k = 7 this gives "49|91|27|Nome7|7|", the line the option 13 test is built on. The
    // remainders matter from k = 8 on: 8 * 13 = 104 becomes 4.
    for (int k = 1; k <= n; ++k)
        s += std::to_string(k * 7 % 100) + "|" + std::to_string(k * 13 % 100) + "|" +
             std::to_string(20 + k % 20) + "|Nome" + std::to_string(k) + "|" + std::to_string(k) + "|\n";
    return s;
}
} // namespace

TEST(SessioneSquadre, TwoGenerationsThenLoadingGiveTheFifthTeamNumberFive) {
    opzioni_sessione o;
    o.ingresso = "11\n11\n12\n0\n";
    o.orologio = orologio;
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    auto t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "codice 1-0\n"); // a missing file counts as empty, without a message
    EXPECT_TRUE(finisce_con(t[1], "codice 3-8\ncodice 4-9\n9\nfinale -9\n")) << t[1];

    auto linee = dividi_righe(e.file("C:lista_squadre.txt"));
    // A generation writes nine teams, so the second one must append to the first and number its
    // own from 10 to 18.
    ASSERT_EQ(linee.size(), 18u);
    for (int k = 1; k <= 18; ++k) {
        const std::string& r = linee[k - 1];
        std::size_t a = r.find('|'), b = r.find('|', a + 1);
        ASSERT_NE(b, std::string::npos) << r;
        EXPECT_EQ(r.substr(b + 1), std::to_string(k) + "|") << r;
    }
    const std::string& quinta = linee[4];
    std::size_t a = quinta.find('|'), b = quinta.find('|', a + 1);
    // The name is printed without a separator: "Nuova|Gloria|5|" is expected as "NuovaGloria".
    std::string unito = quinta.substr(0, a) + quinta.substr(a + 1, b - a - 1);
    EXPECT_TRUE(finisce_con(t[2], " valore nome FUORI " + unito + "\n valore nome FUORI matrice 5\n"))
        << t[2];
    // Ten lines loaded: the tenth comes from the second generation.
    EXPECT_NE(t[2].find(" valore NUMERO UNIVOCO10\n"), std::string::npos);
    // The file holds 18 lines, yet number 11 must not appear: loading stops after ten.
    EXPECT_EQ(t[2].find(" valore NUMERO UNIVOCO11\n"), std::string::npos);
}

TEST(SessioneSquadre, LoadingPrintsTheFifthTeam) {
    std::string dieci;
    for (int k = 1; k <= 10; ++k)
        dieci += k == 5 ? std::string("Nuova|Gloria|5|\n") : "Nera| |" + std::to_string(k) + "|\n";
    struct caso {
        const char* nome;
        bool file;
        std::string testo;
        std::string fine;
    } casi[] = {
        {"fifth line Nuova Gloria", true, dieci,
         " valore nome FUORI NuovaGloria\n valore nome FUORI matrice 5\n"},
        // Never loaded: no public name; printed as the C library always showed a null text.
        {"three lines", true, "As|Gloria|1|\nSS| |2|\nNera|Gamine|3|\n",
         " valore NUMERO UNIVOCO3\n valore nome FUORI (null)\n valore nome FUORI matrice 0\n"},
        {"missing file", false, "",
         "impossibile aprire il file.\n valore nome FUORI (null)\n valore nome FUORI matrice 0\n"},
    };
    for (const auto& c : casi) {
        opzioni_sessione o;
        o.ingresso = "12\n0\n";
        // Set under a condition because an empty text would preset an empty file, which is a
        // different case from a missing one.
        if (c.file) o.file["C:lista_squadre.txt"] = c.testo;
        auto e = esegui_karvo(o);
        ASSERT_EQ(e.stato, 0) << c.nome;
        auto t = tratti(e.uscita);
        ASSERT_EQ(t.size(), 1u) << c.nome;
        EXPECT_TRUE(finisce_con(t[0], c.fine)) << c.nome << "\n" << t[0];
        // An ending match would let earlier lines slip through, so this case also demands that the
        // piece holds nothing else.
        if (!c.file) {
            EXPECT_EQ(t[0], c.fine) << "nothing read from a missing file";
        }
    }
}

TEST(SessioneSquadre, GeneratedWordsFollowTheSeededStreamAfterTheTenTeams) {
    opzioni_sessione o;
    o.ingresso = "11\n0\n";
    o.orologio = orologio;
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);

    // faketime reads its clock as local time, as mktime does.
    std::srand(static_cast<unsigned>(ora_locale(2026, 12, 21, 12)));
    // The count must be exact, 10 * 717 * 7 = 50190: one call more or less would shift all the
    // words drawn below.
    for (int i = 0; i < 50190; ++i)
        std::rand(); // ten temporary teams of 717 players, 7 draws each
    std::string atteso;
    for (int p = 1; p <= 9; ++p) {
        // The two words are drawn in separate statements so that the first takes the earlier
        // number; inside one chain of + the order of the two calls would be left open.
        std::string primo = primi[std::rand() % 10];
        std::string secondo = secondi[std::rand() % 10];
        atteso += primo + "|" + secondo + "|" + std::to_string(p) + "|\n";
    }
    EXPECT_EQ(e.file("C:lista_squadre.txt"), atteso);
}

TEST(SessioneSquadre, OptionThirteenBeforeAndAfterLoadingPlayers) {
    const std::string giocatori = file_giocatori(20);
    auto linee = dividi_righe(giocatori);

    // Before any load: the player file is read up to the line of id 7.
    opzioni_sessione prima;
    prima.ingresso = "13\n0\n";
    prima.file["C:lista.txt"] = giocatori;
    auto e = esegui_karvo(prima);
    ASSERT_EQ(e.stato, 0);
    std::string atteso;
    for (int k = 1; k <= 7; ++k)
        atteso += "valore della o " + std::to_string(k) + "\nstringa " + linee[k - 1] + "\n\n";
    atteso += "valore forza 49\nvalore finale della forza g p squadra 49\nvalore costituzione 91\n"
              "valore finale costituzione 91\nvalore finale anni 27\nvalore nome Nome7\nvalore nome Nome7\n"
              "valore codice a barre 7\n"
              "valore nome Nome7\nvalore forza 49\nvalore nome lol\n";
    auto t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], atteso);

    // After option 2: taken from memory, the file is not read again.
    opzioni_sessione dopo = prima;
    // Loading prints a piece of its own, t[0], so the answer to 13 is t[1].
    dopo.ingresso = "2\n13\n0\n";
    e = esegui_karvo(dopo);
    ASSERT_EQ(e.stato, 0);
    t = tratti(e.uscita);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].find("valore della o"), std::string::npos) << t[1];
    EXPECT_EQ(t[1].rfind("valore nome ", 0), 0u) << t[1];
    EXPECT_TRUE(finisce_con(t[1], "\nvalore forza 49\nvalore nome lol\n")) << t[1];
}

TEST(SessioneSquadre, OptionThirteenWithoutAPlayerFileShowsTheSameStartUpTeamsEveryRun) {
    auto e1 = esegui_karvo("13\n13\n0\n");
    auto e2 = esegui_karvo("13\n13\n0\n");
    ASSERT_EQ(e1.stato, 0);
    EXPECT_EQ(e1.uscita, e2.uscita);
    auto t = tratti(e1.uscita);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], t[1]);
    EXPECT_EQ(t[0].rfind("impossibile aprire il file.\nvalore nome ", 0), 0u) << t[0];
    EXPECT_TRUE(finisce_con(t[0], "\nvalore nome lol\n")) << t[0];
    // Asking for a missing player file must not create it.
    EXPECT_FALSE(e1.esiste("C:lista.txt"));
}
