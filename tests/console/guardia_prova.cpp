// Tests for the harness's own tests to run one at a time: those of Ferma make no progress on
// purpose, those of Vive burn processor time past their bound in ways that count as progress, Gira
// spins for a while and Dorme sleeps for a while without a call, under whatever default bound they
// are given; Resoconto fails a check on a session that failed, and Attese lets waits run out. Those
// fail on purpose, so they work in folders of their own that go whatever the outcome.
#include "cattura.h"
#include "guardia.h"
#include "schermo.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {
void gira_per_sempre() {
    for (volatile int giro = 1; giro;) {
    }
}

// Longer than the bound of one second that these tests run under.
constexpr auto oltre = std::chrono::milliseconds(1500);

double processore() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Spins until the program has used secondi more of processor time.
void gira_per(double secondi) {
    const double fine = processore() + secondi;
    while (processore() < fine) {
    }
}

// Runs f while another thread spins, so that f's wait takes processor time as a busy test would.
void gira_durante(const std::function<void()>& f) {
    std::atomic<bool> fatto{false};
    std::thread giri([&] {
        while (!fatto.load()) {
        }
    });
    f();
    fatto.store(true);
    giri.join();
}

// A folder for the sessions of a test that fails on purpose: it goes with the files beside it, where
// a failed test's own would stay.
struct cartella_propria {
    const std::string percorso = cartella_temporanea("karvo-prova");
    ~cartella_propria() {
        std::error_code ignorato;
        std::filesystem::remove_all(percorso, ignorato);
        for (const char* accanto : {".stdout", ".stderr"})
            std::filesystem::remove(percorso + accanto, ignorato);
    }
};

// A child that starts a grandchild holding standard output and error open for ever; the child
// either waits as well or ends at once, leaving the grandchild behind.
void con_nipote(bool figlio_resta) {
    if (fork() == 0) {
        if (fork() == 0) {
            pause();
            _exit(0);
        }
        if (figlio_resta) pause();
        _exit(0);
    }
}
} // namespace

TEST(Ferma, ALoopUnderItsOwnBound) {
    limite_guardia(1);
    gira_per_sempre();
}

TEST(Ferma, ALoopWhileAChildHoldsStandardError) {
    if (fork() == 0) {
        pause();
        _exit(0);
    }
    limite_guardia(1);
    gira_per_sempre();
}

TEST(Ferma, ALoopWhileAGrandchildHoldsStandardError) {
    con_nipote(true);
    limite_guardia(1);
    gira_per_sempre();
}

TEST(Ferma, ALoopAfterAChildLeftAGrandchildBehind) {
    con_nipote(false);
    limite_guardia(1);
    gira_per_sempre();
}

TEST(Vive, RenewingAsItGoes) {
    limite_guardia(1);
    const double fine = processore() + 1.5;
    while (processore() < fine) {
        gira_per(0.01);
        rinnova_guardia();
    }
}

TEST(Vive, WaitingOnAChild) {
    limite_guardia(1);
    gira_durante([] {
        EXPECT_EQ(uscita_in_figlio([] {
                      std::this_thread::sleep_for(oltre);
                      std::puts("fatto");
                  }),
                  "fatto\n");
    });
}

TEST(Vive, WaitingOnASession) {
    limite_guardia(1);
    gira_durante([] {
        opzioni_sessione o;
        o.programma = "sleep";
        o.argomenti = {"1.5"};
        EXPECT_EQ(esegui_karvo(o).stato, 0);
    });
}

TEST(Gira, PastOneSecond) {
    gira_per(2); // far enough past it for a late poll
}

TEST(Dorme, PastOneSecond) {
    std::this_thread::sleep_for(std::chrono::seconds(2));
}

TEST(Resoconto, ACheckOnAFailedSession) {
    cartella_propria c;
    opzioni_sessione o;
    o.cartella = c.percorso;
    o.programma = "true";
    EXPECT_EQ(esegui_karvo(o).stato, 0);
    o.programma = "sh";
    o.argomenti = {"-c", "echo 'cannot open C:lista.txt' >&2; exit 3"};
    o.ingresso = "1\n";
    EXPECT_EQ(esegui_karvo(o).stato, 0);
    EXPECT_TRUE(false) << "a second failure";
}

// A session that runs out of its bound: every later wait of the test fails at once, each with a
// failure that names what it would have waited for.
TEST(Attese, AfterASessionRanOut) {
    cartella_propria c;
    opzioni_sessione o;
    o.cartella = c.percorso;
    o.programma = "sleep";
    o.argomenti = {"60"};
    o.secondi_massimi = 1;
    esegui_karvo(o);
    processo_karvo k("", o, "sleep");
    k.attendi_testo("mai", attesa);
    k.attendi_fine(attesa);
    attendi_finestra(":0", "Mai", attesa);
    o.argomenti = {"0"};
    esegui_karvo(o);
}

// Looks may come back empty, and change nothing; the shortest wait that is no look, run out,
// makes the test's later waits fail at once.
TEST(Attese, AfterAWindowWaitRanOut) {
    cartella_propria c;
    opzioni_sessione o;
    o.cartella = c.percorso;
    o.argomenti = {"60"};
    processo_karvo k("", o, "sleep");
    EXPECT_FALSE(k.attendi_fine(100));
    EXPECT_FALSE(k.attendi_testo("mai", sguardo - 1));
    opzioni_sessione breve = o;
    breve.argomenti = {"0"};
    EXPECT_EQ(esegui_karvo(breve).stato, 0) << "after looks";
    k.attendi_testo("mai", sguardo);
    esegui_karvo(breve);
    k.attendi_fine(attesa);
}
