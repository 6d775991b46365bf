#include "guardia.h"
#include "guardia_interna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {
constexpr long long miliardo = 1000000000;

long long ora(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
long long adesso() {
    return ora(std::chrono::steady_clock::now());
}

// Plain atomics and no lock: a forked child may call in at any point, and the watchdog thread must
// never hold anything that a child or the test needs.
static_assert(std::atomic<long long>::is_always_lock_free, "a forked child must never wait on a lock here");
std::atomic<long long> ultimo{0}; // the last progress
std::atomic<long long> tregua{0}; // a bounded wait counts as progress up to here
int predefinito = KARVO_LIMITE_GUARDIA; // each test's bound until it sets its own
std::atomic<int> limite{KARVO_LIMITE_GUARDIA};
std::atomic<const testing::TestInfo*> in_corso{nullptr};
std::atomic<long long> stallo_massimo{0}; // the running test's longest stretch, for KARVO_GUARDIA_MISURA
int errori = -1;                          // standard error as the program started
bool misura = false;

// Children still running would keep ctest's pipes open after the end, and ctest would wait for them.
void uccidi_figli() {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/proc/self/task/%d/children", static_cast<int>(getpid()));
    int fd = open(percorso, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char elenco[4096];
    ssize_t n = read(fd, elenco, sizeof elenco - 1);
    close(fd);
    elenco[n > 0 ? n : 0] = '\0';
    for (char* p = elenco; *p != '\0';) {
        char* dopo = nullptr;
        long pid = std::strtol(p, &dopo, 10);
        if (dopo == p || pid <= 0) break; // never kill(0): that is the whole group, ctest's too
        p = dopo;
        kill(static_cast<pid_t>(-pid), SIGKILL); // the group of a session
        kill(static_cast<pid_t>(pid), SIGKILL);
    }
}

[[noreturn]] void ferma(int secondi) {
    const testing::TestInfo* t = in_corso.load();
    char testo[1024];
    int n = std::snprintf(testo, sizeof testo,
                          "\nwatchdog: %s%s%s made no progress for %d s; the test program is ended\n",
                          t != nullptr ? t->test_suite_name() : "the test program outside its tests",
                          t != nullptr ? "." : "", t != nullptr ? t->name() : "", secondi);
    if (n > 0) {
        ssize_t scritto = write(errori, testo, static_cast<std::size_t>(std::min<int>(n, sizeof testo - 1)));
        (void)scritto; // nothing more to do about it: the program ends either way
    }
    uccidi_figli();
    _exit(EXIT_FAILURE);
}

void* veglia(void*) {
    for (;;) {
        timespec passo{0, 50000000};
        nanosleep(&passo, nullptr);
        const int secondi = limite.load();
        const long long fermo = adesso() - std::max(ultimo.load(), tregua.load());
        if (fermo > stallo_massimo.load()) stallo_massimo.store(fermo);
        if (fermo > secondi * miliardo) ferma(secondi);
    }
}

void ricomincia(const testing::TestInfo* t) {
    in_corso.store(t);
    limite.store(predefinito);
    rinnova_guardia();
    stallo_massimo.store(0);
}

class ascolto : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        misura = std::getenv("KARVO_GUARDIA_MISURA") != nullptr;
        if (const char* v = std::getenv("KARVO_LIMITE_GUARDIA")) predefinito = std::atoi(v);
        if (predefinito <= 0) return; // off, for a test run under a debugger
        errori = fcntl(2, F_DUPFD_CLOEXEC, 3); // the message goes out even where a test moved fd 2
        ricomincia(nullptr);
        // Every signal blocked in the thread: alarm()'s and the others go to the test, as before.
        sigset_t tutti, prima;
        sigfillset(&tutti);
        pthread_sigmask(SIG_SETMASK, &tutti, &prima);
        pthread_t filo;
        if (pthread_create(&filo, nullptr, veglia, nullptr) == 0) pthread_detach(filo);
        pthread_sigmask(SIG_SETMASK, &prima, nullptr);
    }
    void OnTestStart(const testing::TestInfo& t) override { ricomincia(&t); }
    void OnTestEnd(const testing::TestInfo& t) override {
        if (misura)
            std::fprintf(stderr, "watchdog: %s.%s longest stretch without progress %.2f s\n",
                         t.test_suite_name(), t.name(), static_cast<double>(stallo_massimo.load()) / miliardo);
        ricomincia(nullptr);
    }
};
} // namespace

void rinnova_guardia() {
    ultimo.store(adesso());
}

void limite_guardia(int secondi) {
    limite.store(std::max(secondi, 1));
    rinnova_guardia();
}

void installa_guardia() {
    testing::UnitTest::GetInstance()->listeners().Append(new ascolto);
}

attesa_limitata::attesa_limitata(std::chrono::steady_clock::time_point fine) : prima_(tregua.load()) {
    tregua.store(std::max(prima_, ora(fine)));
}

attesa_limitata::~attesa_limitata() {
    tregua.store(prima_);
    rinnova_guardia();
}
