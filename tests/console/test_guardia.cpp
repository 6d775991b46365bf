// The watchdog on the tests of a helper, each run alone: one that makes no progress ends its program
// within its bound, names itself and the bound, and takes its children with it; renewals and the
// harness's bounded waits keep a test alive past its bound; the environment sets the default bound.
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace {
struct caso {
    const char* nome;
    const char* prova;
    const char* ambiente; // KARVO_LIMITE_GUARDIA for the helper, null for none
    int limite;           // the bound it ends under; 0: it ends by itself
};

void PrintTo(const caso& c, std::ostream* o) {
    *o << c.prova;
}

class Guardia : public testing::TestWithParam<caso> {};

TEST_P(Guardia, EndsOnlyATestWithoutProgress) {
    const caso c = GetParam();
    opzioni_sessione o;
    o.programma = KARVO_GUARDIA_PROVA;
    o.argomenti = {std::string("--gtest_filter=") + c.prova};
    o.secondi_massimi = c.limite + 4; // a child left behind would hold the output open until then
    if (c.ambiente != nullptr)
        setenv("KARVO_LIMITE_GUARDIA", c.ambiente, 1);
    else
        unsetenv("KARVO_LIMITE_GUARDIA");
    esito_sessione e = esegui_karvo(o);
    unsetenv("KARVO_LIMITE_GUARDIA");
    ASSERT_FALSE(e.scaduto) << e.errori;
    if (c.limite == 0) {
        EXPECT_EQ(e.stato, 0) << e.uscita << e.errori;
        EXPECT_EQ(e.errori.find("made no progress"), std::string::npos) << e.errori;
        return;
    }
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errori.find(std::string("watchdog: ") + c.prova + " made no progress for " +
                            std::to_string(c.limite) + " s"),
              std::string::npos)
        << e.errori;
    EXPECT_NE(e.uscita.find(std::string("[ RUN      ] ") + c.prova), std::string::npos) << e.uscita;
    EXPECT_EQ(e.uscita.find("[       OK ]"), std::string::npos) << e.uscita;
}

INSTANTIATE_TEST_SUITE_P(
    Prove, Guardia,
    testing::Values(caso{"ALoop", "Ferma.ALoopUnderItsOwnBound", nullptr, 1},
                    caso{"ALoopWithAChild", "Ferma.ALoopWhileAChildHoldsStandardError", nullptr, 1},
                    caso{"Renewals", "Vive.RenewingAsItGoes", nullptr, 0},
                    caso{"AWaitOnAChild", "Vive.WaitingOnAChild", nullptr, 0},
                    caso{"AWaitOnASession", "Vive.WaitingOnASession", nullptr, 0},
                    caso{"ASleepUnderTheDefaultBound", "Dorme.PastOneSecond", "1", 1},
                    caso{"ASleepWithTheWatchdogOff", "Dorme.PastOneSecond", "0", 0}),
    [](const testing::TestParamInfo<caso>& i) { return std::string(i.param.nome); });
} // namespace
