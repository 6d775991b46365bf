// verifica at run time, on a schema of two teams: a listing format must take the two ints of its
// pair, as stampa gives them. The real tables are checked at build time and all hold right formats,
// so only this shows a check that lets a wrong one through.
#include "regole.h"

#include <gtest/gtest.h>

namespace {
// What verifica throws on a two-team schema whose printed pairs both take formato; null if accepted.
const char* motivo(const char* formato) {
    karvo::regole::schema s;
    s.squadre = 2;
    s.formato[0][0] = s.formato[1][0] = formato;
    try {
        karvo::regole::verifica(s);
    } catch (const char* m) {
        return m;
    }
    return nullptr;
}

TEST(Verifica, AListingFormatTakesTheTwoIntsOfItsPairAlone) {
    const char* const conversioni = "formato con altre conversioni";
    const char* const non_int = "formato con una conversione che non prende un int";
    struct caso {
        const char* formato;
        const char* motivo; // null: accepted
    } casi[] = {
        {"URNA uno %d, %d\n", nullptr},
        {"100%% %-3d-%3d\n", nullptr},
        {"URNA uno %*d\n", nullptr}, // the width is the pair's first int
        {"URNA uno %*d, %d\n", conversioni},
        {"URNA uno %d, %.*d\n", conversioni},
        {"URNA uno %d, %d, %d\n", conversioni},
        {"URNA uno %d\n", conversioni},
        {"URNA uno %ld, %d\n", non_int},
        {"URNA uno %s, %d\n", non_int},
    };
    for (const caso& c : casi)
        EXPECT_STREQ(motivo(c.formato), c.motivo) << c.formato;
}
} // namespace
