// Option 21, the clock probe, on the real processor clock: it never returns, so it is killed once its
// output holds a few lines, however long they take to come.
#include "schermo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

TEST(SondaOrologio, CountsRiseByAtLeastTwoHundredUntilTheProcessIsKilled) {
    opzioni_sessione o;
    o.ingresso = "21\n0\n";
    processo_karvo k("", o);
    const std::string prefisso = "\ntest : ", suffisso = " secondi\n";
    ASSERT_TRUE(k.attendi_testo(suffisso, attesa, 3)) << k.uscita();
    EXPECT_FALSE(k.attendi_fine(0)); // it never comes back to the menu
    k.termina();
    const std::string uscita = k.uscita();
    ASSERT_EQ(uscita.rfind(testo_menu(), 0), 0u);

    // Probe lines only after the menu, the last maybe cut by the kill.
    std::vector<long> conti;
    std::size_t p = testo_menu().size();
    for (std::size_t f; (f = uscita.find(suffisso, p)) != std::string::npos; p = f + suffisso.size()) {
        std::string riga = uscita.substr(p, f - p);
        ASSERT_EQ(riga.rfind(prefisso, 0), 0u) << riga;
        std::string numero = riga.substr(prefisso.size());
        ASSERT_FALSE(numero.empty());
        ASSERT_EQ(numero.find_first_not_of("0123456789"), std::string::npos) << numero;
        conti.push_back(std::atol(numero.c_str()));
    }
    EXPECT_EQ(uscita.find('\n', p + 1), std::string::npos) << uscita.substr(p);
    ASSERT_GE(conti.size(), 2u);
    for (std::size_t i = 1; i < conti.size(); ++i)
        EXPECT_GE(conti[i], conti[i - 1] + 200) << i;
}
