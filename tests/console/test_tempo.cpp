// Option 21, the clock probe, on the real processor clock: it never returns, so it is killed.
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

TEST(SondaOrologio, CountsRiseByAtLeastTwoHundredUntilTheProcessIsKilled) {
    opzioni_sessione o;
    o.ingresso = "21\n0\n";
    o.secondi_massimi = 1;
    esito_sessione e = esegui_karvo(o);
    ASSERT_TRUE(e.scaduto); // it never came back to the menu
    ASSERT_EQ(e.uscita.rfind(testo_menu(), 0), 0u);

    // Whole lines only: the kill may cut the last one.
    const std::string prefisso = "\ntest : ", suffisso = " secondi\n";
    std::vector<long> conti;
    std::size_t p = testo_menu().size();
    while (p < e.uscita.size()) {
        std::size_t f = e.uscita.find(suffisso, p);
        if (f == std::string::npos) break;
        std::string riga = e.uscita.substr(p, f - p);
        ASSERT_EQ(riga.rfind(prefisso, 0), 0u) << riga;
        std::string numero = riga.substr(prefisso.size());
        ASSERT_FALSE(numero.empty());
        ASSERT_EQ(numero.find_first_not_of("0123456789"), std::string::npos) << numero;
        conti.push_back(std::atol(numero.c_str()));
        p = f + suffisso.size();
    }
    ASSERT_GE(conti.size(), 2u);
    for (std::size_t i = 1; i < conti.size(); ++i)
        EXPECT_GE(conti[i], conti[i - 1] + 200) << i;
}
