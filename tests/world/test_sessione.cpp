#include "cattura.h"
#include "orologio.h"
#include "sessione.h"
#include "world.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {
world mondo;
std::time_t seme;
} // namespace

TEST(Sessione, OptionTwentyPrintsWhatTheGeneratorMakesFromTheClock) {
    // The fixed clock of the session, read in the same time zone as faketime reads it.
    seme = ora_locale(2026, 12, 21, 12);
    karvo::orologio = [] { return seme; };

    inizia_cattura();
    mondo.world_generate(0);
    mondo.print_x_y();
    const std::string atteso = testo_menu() + fine_cattura();

    opzioni_sessione o;
    o.ingresso = "20\n0\n";
    o.orologio = "2026-12-21 12:00:00";
    auto e = esegui_karvo(o);
    ASSERT_EQ(e.stato, 0);
    ASSERT_EQ(e.uscita.compare(0, atteso.size(), atteso), 0);
    const std::size_t a_capo = e.uscita.find('\n', atteso.size());
    ASSERT_NE(a_capo, std::string::npos);
    const std::string crediti = e.uscita.substr(atteso.size(), a_capo - atteso.size());
    EXPECT_EQ(crediti.find_first_not_of("0123456789"), std::string::npos) << crediti;
    EXPECT_EQ(e.uscita.substr(a_capo + 1), testo_menu());
}
