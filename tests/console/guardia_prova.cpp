// Tests for the watchdog's own tests to run one at a time: those of Ferma make no progress on
// purpose, those of Vive run past their bound in ways that count as progress, and Dorme waits
// without a call, under whatever default bound it is given.
#include "cattura.h"
#include "guardia.h"
#include "sessione.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {
void gira_per_sempre() {
    for (volatile int giro = 1; giro;) {
    }
}

// Longer than the bound of one second that these tests run under.
constexpr auto oltre = std::chrono::milliseconds(1500);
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

TEST(Vive, RenewingAsItGoes) {
    limite_guardia(1);
    const auto fine = std::chrono::steady_clock::now() + oltre;
    while (std::chrono::steady_clock::now() < fine) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        rinnova_guardia();
    }
}

TEST(Vive, WaitingOnAChild) {
    limite_guardia(1);
    EXPECT_EQ(uscita_in_figlio([] {
                  std::this_thread::sleep_for(oltre);
                  std::puts("fatto");
              }),
              "fatto\n");
}

TEST(Vive, WaitingOnASession) {
    limite_guardia(1);
    opzioni_sessione o;
    o.programma = "sleep";
    o.argomenti = {"1.5"};
    EXPECT_EQ(esegui_karvo(o).stato, 0);
}

TEST(Dorme, PastOneSecond) {
    std::this_thread::sleep_for(std::chrono::seconds(2)); // far enough past it for a late poll
}
