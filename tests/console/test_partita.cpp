/*
 * Feeds menu numbers to the console program and compares its output with text built here, for
 * options 3, 16 and 22. The expected rounds of option 3 come from replaying the player's diagonal
 * walk towards the ball. The player's position lasts from one option to the next within a session,
 * so the order of the numbers in the input decides where a walk starts. Option 3 also has to leave
 * an empty file named "partita", or report that it cannot.
 */
#include "sessione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
// A double argument picks this overload and an int the next one, so the argument's type has to
// match the conversion in the format.
std::string formato(const char* f, double v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, f, v);
    return buf;
}
// Formats with fewer than three conversions are fine, since snprintf ignores surplus arguments.
std::string formato(const char* f, int a, int b = 0, int c = 0) {
    char buf[256];
    std::snprintf(buf, sizeof buf, f, a, b, c);
    return buf;
}

// Option 3 with the first player at (d, d) and the ball at (0, 0): ten diagonal steps.
std::string ten_rounds_from(int d) {
    // The heading of round 1 is expected twice, once here and once from the loop.
    std::string s = "vecchio move\nINIZIO ROUND 1 \n";
    // d falls by one with each round, so a walk from 354 ends at 344.
    for (int round = 1; round <= 10; ++round, --d) {
        s += formato("INIZIO ROUND %d \n", round);
        // The squared distance from (d, d) to (0, 0): for 354 it is 250632, whose root prints as
        // 500.631601.
        long long q = 2LL * d * d;
        s += formato("distanza G1 a palla= %f \n", std::sqrt(static_cast<double>(q)));
        // The number is the index of the new cell with 500 cells to a row: from d = 354 it is 353
        // * 500 + 353 = 176853.
        s += formato("G1 x-- y-- 45 gradi %d\n", (d - 1) * 500 + (d - 1));
        s += formato("%d %d POSIZIONE giocatore 1 fine turno \n", d - 1, d - 1);
        s += formato("posizione giocatore finale X %dposizione giocatore finale Y %dFINE ROUND %d \n", d - 1,
                     d - 1, round);
    }
    return s;
}

const std::string palla_libera = std::string(68, ' ') + "palla libera\n";
} // namespace

// Option 3 prints the same with or without the grids that option 7 makes.
TEST(OpzionePartita, TenRoundsWithAndWithoutTheGrids) {
    const std::string& menu = testo_menu();
    // The menu is printed before each number is read, the final 0 included. In "3\n3\n0\n" the
    // second walk starts at 344, where the first one ended.
    struct caso {
        const char* ingresso;
        std::string uscita;
    } casi[] = {
        {"7\n3\n0\n", menu + menu + ten_rounds_from(354) + menu},
        {"3\n0\n", menu + ten_rounds_from(354) + menu},
        {"3\n3\n0\n", menu + ten_rounds_from(354) + menu + ten_rounds_from(344) + menu},
        {"23\n3\n0\n", menu + menu + ten_rounds_from(354) + menu},
        {"24\n3\n0\n", menu + palla_libera + menu + ten_rounds_from(354) + menu},
        {"24\n7\n3\n0\n", menu + palla_libera + menu + menu + ten_rounds_from(354) + menu},
    };
    for (const caso& c : casi) {
        auto e = esegui_karvo(c.ingresso);
        EXPECT_EQ(e.stato, 0) << c.ingresso;
        EXPECT_EQ(e.uscita, c.uscita) << c.ingresso;
        EXPECT_TRUE(e.esiste("partita")) << c.ingresso;
        EXPECT_EQ(e.file("partita"), "") << c.ingresso;
    }
}

TEST(OpzionePartita, OptionThreeEmptiesAnExistingFile) {
    opzioni_sessione o;
    o.ingresso = "3\n0\n";
    o.file["partita"] = "vecchio contenuto\n";
    auto e = esegui_karvo(o);
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.file("partita"), "");
}

TEST(OpzionePartita, OptionThreeReportsAFileItCannotCreateAndRunsAllTheSame) {
    opzioni_sessione o;
    o.ingresso = "3\n0\n";
    // A folder of the same name makes the open for writing fail even for root, which file
    // permissions would not.
    o.prepara = [](const std::filesystem::path& cartella) {
        std::filesystem::create_directory(cartella / "partita");
    };
    auto e = esegui_karvo(o);
    std::string atteso = ten_rounds_from(354);
    // The message belongs right after the first line, before the heading of round 1; the rest of
    // the output is unchanged.
    atteso.insert(std::string("vecchio move\n").size(), "impossibile aprire il file.\n");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, testo_menu() + atteso + testo_menu());
}

TEST(OpzionePartita, OptionSixteenEndsWithThePlayerAtFourHundredAndTheFlagClear) {
    // Run twice: a flag left set would skip the first chase of the second run.
    opzioni_sessione o;
    // Option 3 at the end serves as a probe: its first round shows where option 16 left the
    // player.
    o.ingresso = "16\n16\n3\n0\n";
    o.secondi_massimi = 15; // two thousand steps: some 0.6 s under the sanitizers
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    ASSERT_FALSE(e.scaduto);
    const std::string& menu = testo_menu();
    const std::string primo = "distanza G1 a palla= 500.631601 \n"; // the first chase, from (354, 354)
    EXPECT_EQ(e.uscita.compare(menu.size(), primo.size(), primo), 0);
    // The total for both runs together.
    EXPECT_EQ(conta(e.uscita, "possesso palla G1\n"), 2000);
    // Every chase ends on the ball; the second run ends just before the menu of option 3.
    EXPECT_EQ(
        conta(e.uscita, "possesso palla G1\n0 0 POSIZIONE giocatore 1 fine turno \nCoordinate x0, y0" + menu),
        2);
    // Option 3's first step starts at (400, 0), on the ball's row.
    std::size_t p = e.uscita.rfind("vecchio move\n");
    // rfind takes the last match, the start of option 3's output, past all the chases.
    ASSERT_NE(p, std::string::npos);
    std::size_t q = e.uscita.find("FINE ROUND 1 \n", p);
    ASSERT_NE(q, std::string::npos);
    std::string round_1 = e.uscita.substr(p, q - p);
    // Either one or two cells along the row is accepted for the step from 400, but the row itself
    // must stay 0.
    EXPECT_TRUE(
        round_1.find("posizione giocatore finale X 398posizione giocatore finale Y 0") != std::string::npos ||
        round_1.find("posizione giocatore finale X 399posizione giocatore finale Y 0") != std::string::npos)
        << round_1;
    // A diagonal step prints its distance first; this step along the ball's row must not.
    EXPECT_EQ(round_1.find("distanza"), std::string::npos) << round_1;
}

// The option runs twice, so the second run has to list the same cells after the first has finished
// with its grid. The numbers go from 0 to 499 * 500 = 249500, and the closing text has no newline,
// so the menu follows on the same line.
TEST(OpzionePartita, OptionTwentyTwoListsFiveHundredCellsAndFreesTheGrid) {
    std::string lista;
    for (int i = 0; i < 500; ++i)
        lista += formato("matrice x %i\n", i * 500);
    const std::string atteso = lista + std::string(25, ' ') + "G1  ELIMINAT";
    const std::string& menu = testo_menu();
    auto e = esegui_karvo("22\n22\n0\n");
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, menu + atteso + menu + atteso + menu);
}
