#include "guardia.h"
#include "guardia_interna.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr long long miliardo = 1000000000;

long long ora(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}
long long adesso() {
    return ora(std::chrono::steady_clock::now());
}
// The processor time of the whole test program: a loop that never ends burns it, a test that the
// machine starves of its share does not.
long long processore() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * miliardo + t.tv_nsec;
}

// Plain atomics and no lock: a forked child may call in at any point, and the watchdog thread must
// never hold anything that a child or the test needs.
static_assert(std::atomic<long long>::is_always_lock_free, "a forked child must never wait on a lock here");
std::atomic<long long> ultimo{0};       // processor time at the last progress
std::atomic<long long> tregua{0};       // on the steady clock: a bounded wait counts as progress up to here
int predefinito = KARVO_LIMITE_GUARDIA; // each test's bound until it sets its own
std::atomic<int> limite{KARVO_LIMITE_GUARDIA};
std::atomic<const testing::TestInfo*> in_corso{nullptr};
std::atomic<long long> stallo_massimo{0}; // the running test's longest stretch, for KARVO_GUARDIA_MISURA
std::atomic<int> turno{0};                // one a test, so a late poll never counts for the next
int errori = -1;                          // standard error as the program started
bool misura = false;

// Processor time since the last progress, as progress while a bounded wait runs.
long long fermo_da() {
    const long long ora_cpu = processore();
    if (adesso() < tregua.load()) ultimo.store(ora_cpu);
    return ora_cpu - ultimo.load();
}

void annota_stallo(long long fermo) {
    long long prima = stallo_massimo.load();
    while (fermo > prima && !stallo_massimo.compare_exchange_weak(prima, fermo)) {
    }
}

// Sends SIGKILL to every child of every thread, and to the group of each (a session's); true if
// there was any. Orphans of the test come to it (a subreaper), so grandchildren are among them once
// their parent has gone.
bool uccidi_figli() {
    bool trovati = false;
    DIR* fili = opendir("/proc/self/task");
    if (fili == nullptr) return false;
    while (dirent* f = readdir(fili)) {
        if (f->d_name[0] == '.') continue;
        char percorso[320];
        std::snprintf(percorso, sizeof percorso, "/proc/self/task/%s/children", f->d_name);
        int fd = open(percorso, O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char elenco[4096];
        ssize_t n = read(fd, elenco, sizeof elenco - 1);
        close(fd);
        elenco[n > 0 ? n : 0] = '\0';
        for (char* p = elenco; *p != '\0';) {
            char* dopo = nullptr;
            long pid = std::strtol(p, &dopo, 10);
            if (dopo == p || pid <= 0) break; // never kill(0): that is the whole group, ctest's too
            p = dopo;
            trovati = true;
            kill(static_cast<pid_t>(-pid), SIGKILL);
            kill(static_cast<pid_t>(pid), SIGKILL);
        }
    }
    closedir(fili);
    return trovati;
}

// Descendants still running would keep ctest's pipes open after the end, and ctest would wait for
// them: kill, reap (which hands their own children to this program), again until none is left.
void uccidi_discendenti() {
    for (int giro = 0; giro < 200 && uccidi_figli(); ++giro) {
        int stato;
        while (waitpid(-1, &stato, WNOHANG | __WALL) > 0) {
        }
        timespec passo{0, 5000000};
        nanosleep(&passo, nullptr);
    }
}

[[noreturn]] void ferma(int secondi) {
    const testing::TestInfo* t = in_corso.load();
    char testo[1024];
    int n = std::snprintf(
        testo, sizeof testo,
        "\nwatchdog: %s%s%s made no progress for %d s of processor time; the test program is ended\n",
        t != nullptr ? t->test_suite_name() : "the test program outside its tests", t != nullptr ? "." : "",
        t != nullptr ? t->name() : "", secondi);
    if (n > 0) {
        ssize_t scritto = write(errori, testo, static_cast<std::size_t>(std::min<int>(n, sizeof testo - 1)));
        (void)scritto; // nothing more to do about it: the program ends either way
    }
    uccidi_discendenti();
    _exit(EXIT_FAILURE);
}

void* veglia(void*) {
    for (;;) {
        timespec passo{0, 50000000};
        nanosleep(&passo, nullptr);
        const int secondi = limite.load();
        const int questo = turno.load();
        const long long fermo = fermo_da();
        if (turno.load() == questo) annota_stallo(fermo);
        if (fermo > secondi * miliardo) ferma(secondi);
    }
}

void ricomincia(const testing::TestInfo* t) {
    in_corso.store(t);
    limite.store(predefinito);
    turno.fetch_add(1);
    rinnova_guardia();
    stallo_massimo.store(0);
}

// A whole number of seconds, 0 or more, and nothing else.
bool leggi_limite(const char* testo, int& secondi) {
    if (*testo < '0' || *testo > '9') return false;
    errno = 0;
    char* fine = nullptr;
    long v = std::strtol(testo, &fine, 10);
    if (*fine != '\0' || errno != 0 || v > INT_MAX) return false;
    secondi = static_cast<int>(v);
    return true;
}

class ascolto : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest&) override {
        misura = std::getenv("KARVO_GUARDIA_MISURA") != nullptr;
        if (const char* v = std::getenv("KARVO_LIMITE_GUARDIA")) {
            if (!leggi_limite(v, predefinito)) {
                std::fprintf(stderr,
                             "watchdog: KARVO_LIMITE_GUARDIA=\"%s\" is not a whole number of seconds of "
                             "processor time (0 turns the watchdog off); no test is run\n",
                             v);
                std::fflush(nullptr);
                std::_Exit(EXIT_FAILURE);
            }
        }
        if (predefinito == 0) return;          // off, for a test run under a debugger
        errori = fcntl(2, F_DUPFD_CLOEXEC, 3); // the message goes out even where a test moved fd 2
        prctl(PR_SET_CHILD_SUBREAPER, 1);      // so that no descendant escapes the end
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
        if (misura) {
            annota_stallo(fermo_da()); // the stretch from the last progress to the end
            std::fprintf(
                stderr, "watchdog: %s.%s longest stretch without progress %.2f s of processor time\n",
                t.test_suite_name(), t.name(), static_cast<double>(stallo_massimo.load()) / miliardo);
        }
        ricomincia(nullptr);
    }
};
} // namespace

void rinnova_guardia() {
    ultimo.store(processore());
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
