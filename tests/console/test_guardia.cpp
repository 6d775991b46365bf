// The watchdog on the tests of a helper, each run alone: one that makes no progress ends its program
// within its bound of processor time, names itself and the bound, and takes its children and theirs
// with it; renewals and the harness's bounded waits keep a test alive past its bound, and so does a
// sleep; the environment sets the default bound, and a bound there that is no whole number fails the
// program before its tests.
#include "sessione.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {
// One test of the helper run alone, with KARVO_LIMITE_GUARDIA set to limite in its environment (null:
// none).
esito_sessione esegui_prova(const std::string& prova, int secondi_massimi, const char* limite = nullptr) {
    opzioni_sessione o;
    o.programma = KARVO_GUARDIA_PROVA;
    o.argomenti = {"--gtest_filter=" + prova};
    o.secondi_massimi = secondi_massimi;
    if (limite != nullptr)
        setenv("KARVO_LIMITE_GUARDIA", limite, 1);
    else
        unsetenv("KARVO_LIMITE_GUARDIA");
    esito_sessione e = esegui_karvo(o);
    unsetenv("KARVO_LIMITE_GUARDIA");
    return e;
}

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
    // A descendant left behind would hold the output open until the bound. One second of processor
    // time takes the helper well under 2 s alone, under the sanitizers too.
    esito_sessione e = esegui_prova(c.prova, 40, c.ambiente);
    ASSERT_FALSE(e.scaduto) << e.errori;
    if (c.limite == 0) {
        EXPECT_EQ(e.stato, 0) << e.uscita << e.errori;
        EXPECT_EQ(e.errori.find("made no progress"), std::string::npos) << e.errori;
        return;
    }
    EXPECT_EQ(e.stato, 1);
    EXPECT_NE(e.errori.find(std::string("watchdog: ") + c.prova + " made no progress for " +
                            std::to_string(c.limite) + " s of processor time"),
              std::string::npos)
        << e.errori;
    EXPECT_NE(e.uscita.find(std::string("[ RUN      ] ") + c.prova), std::string::npos) << e.uscita;
    EXPECT_EQ(e.uscita.find("[       OK ]"), std::string::npos) << e.uscita;
}

INSTANTIATE_TEST_SUITE_P(
    Prove, Guardia,
    testing::Values(caso{"ALoop", "Ferma.ALoopUnderItsOwnBound", nullptr, 1},
                    caso{"ALoopWithAChild", "Ferma.ALoopWhileAChildHoldsStandardError", nullptr, 1},
                    caso{"ALoopWithAGrandchild", "Ferma.ALoopWhileAGrandchildHoldsStandardError", nullptr, 1},
                    caso{"ALoopWithAnOrphan", "Ferma.ALoopAfterAChildLeftAGrandchildBehind", nullptr, 1},
                    caso{"Renewals", "Vive.RenewingAsItGoes", nullptr, 0},
                    caso{"AWaitOnAChild", "Vive.WaitingOnAChild", nullptr, 0},
                    caso{"AWaitOnASession", "Vive.WaitingOnASession", nullptr, 0},
                    caso{"ASpinUnderTheDefaultBound", "Gira.PastOneSecond", "1", 1},
                    caso{"ASpinWithTheWatchdogOff", "Gira.PastOneSecond", "0", 0},
                    caso{"ASleepPastTheDefaultBound", "Dorme.PastOneSecond", "1", 0},
                    caso{"ASleepWithTheWatchdogOff", "Dorme.PastOneSecond", "0", 0}),
    [](const testing::TestParamInfo<caso>& i) { return std::string(i.param.nome); });

// A bound in the environment that is not a whole number of seconds, 0 or more, is refused before any
// test runs, instead of being read as some other bound or as none.
struct sbagliato {
    const char* nome;
    const char* valore;
};

void PrintTo(const sbagliato& c, std::ostream* o) {
    *o << '"' << c.valore << '"';
}

class LimiteSbagliato : public testing::TestWithParam<sbagliato> {};

TEST_P(LimiteSbagliato, FailsTheProgramBeforeItsTests) {
    const char* valore = GetParam().valore;
    esito_sessione e = esegui_prova("Dorme.PastOneSecond", 5, valore);
    ASSERT_FALSE(e.scaduto) << e.errori;
    EXPECT_NE(e.stato, 0);
    EXPECT_NE(e.errori.find(std::string("watchdog: KARVO_LIMITE_GUARDIA=\"") + valore +
                            "\" is not a whole number of seconds"),
              std::string::npos)
        << e.errori;
    EXPECT_EQ(e.uscita.find("[ RUN"), std::string::npos) << e.uscita;
}

INSTANTIATE_TEST_SUITE_P(Prove, LimiteSbagliato,
                         testing::Values(sbagliato{"Letters", "abc"}, sbagliato{"AUnit", "5s"},
                                         sbagliato{"Empty", ""}, sbagliato{"Negative", "-1"},
                                         sbagliato{"APlusSign", "+5"}, sbagliato{"ALeadingSpace", " 5"},
                                         sbagliato{"AFraction", "1.5"}, sbagliato{"TooLarge", "99999999999"}),
                         [](const testing::TestParamInfo<sbagliato>& i) {
                             return std::string(i.param.nome);
                         });

// A failure shows the exit status and standard error of the programs that its test ran, each once:
// a check on a session's exit status alone says why it failed.
TEST(Resoconto, AFailureShowsTheExitStatusAndStandardErrorOfItsSessions) {
    esito_sessione e = esegui_prova("Resoconto.ACheckOnAFailedSession", 5);
    ASSERT_FALSE(e.scaduto) << e.errori;
    EXPECT_EQ(e.stato, 1);
    const std::string primo = "program 1 of this test: true; exit status 0; standard error empty\n";
    const std::string secondo = "program 2 of this test: sh, input \"1\\n\"; exit status 3; standard error "
                                "below:\ncannot open C:lista.txt\n";
    EXPECT_EQ(conta(e.uscita, primo), 1) << e.uscita;
    EXPECT_EQ(conta(e.uscita, secondo), 1) << e.uscita;
    EXPECT_LT(e.uscita.find(secondo), e.uscita.find("a second failure")) << e.uscita;
}

// Once a wait of a test has run out, its later waits fail at once instead of running out each in turn:
// a hang costs a test one bound. The helper's output, failure by failure.
struct attese {
    const char* prova;
    std::vector<std::string> negate; // the later waits, each refused in this order
};

void PrintTo(const attese& c, std::ostream* o) {
    *o << c.prova;
}

class Attese : public testing::TestWithParam<attese> {};

TEST_P(Attese, AfterOneRanOutTheOthersFailAtOnce) {
    const attese c = GetParam();
    // A wait of 10 s in the helper for each wait not refused.
    esito_sessione e = esegui_prova(c.prova, 60);
    ASSERT_FALSE(e.scaduto) << e.uscita;
    EXPECT_EQ(e.stato, 1) << e.uscita;
    EXPECT_EQ(e.uscita.find("after looks"), std::string::npos) << e.uscita;
    std::size_t dopo = 0;
    for (const std::string& n : c.negate) {
        std::size_t p =
            e.uscita.find(n + ": not waited for, an earlier wait of this test ran out of time", dopo);
        ASSERT_NE(p, std::string::npos) << n << "\n" << e.uscita;
        dopo = p + n.size();
    }
    EXPECT_EQ(conta(e.uscita, "not waited for"), static_cast<int>(c.negate.size())) << e.uscita;
}

INSTANTIATE_TEST_SUITE_P(Prove, Attese,
                         testing::Values(attese{"Attese.AfterASessionRanOut",
                                                {"the text \"mai\"", "the end of the program",
                                                 "the window \"Mai\"", "session with input \"\""}},
                                         attese{"Attese.AfterAWindowWaitRanOut",
                                                {"session with input \"\"", "the end of the program"}}),
                         [](const testing::TestParamInfo<attese>& i) {
                             return std::string(i.param.prova).substr(std::string("Attese.").size());
                         });
} // namespace
