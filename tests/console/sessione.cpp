/*
 * Runs a program as a session in a prepared folder: its standard input comes from a file, its two
 * outputs come back through pipes, and its exit status is returned with them. Each run started
 * within a test is noted in a list, which a GoogleTest listener prints when a check fails. A wait
 * that runs out marks the running test, and later waits that ask scaduta_prima then fail at once.
 * The helpers at the end take the collected text apart for the checks.
 */
#include "sessione.h"
#include "guardia_interna.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <random>
#include <semaphore.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
void scrivi(const fs::path& p, const std::string& testo) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << testo;
}
} // namespace

// A file that cannot be opened gives an empty string, the same as an empty file; esiste tells the
// two apart for a session's files.
std::string leggi_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string cartella_temporanea(const std::string& prefisso) {
    std::string modello = (fs::temp_directory_path() / (prefisso + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's in place, so it needs a writable buffer ending in
    // a null byte.
    std::vector<char> buf(modello.begin(), modello.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) std::abort();
    return buf.data();
}

// The variable counts by being set, even to nothing. A failure keeps only the folders that are
// still to be removed when it is recorded.
bool tieni_cartelle() {
    return std::getenv("KARVO_TIENI_CARTELLE") != nullptr || testing::Test::HasFailure();
}

// With propria false the folder belongs to the caller, and the destructor leaves it and the files
// beside it alone.
cartella_sessione::cartella_sessione(std::string percorso, bool propria)
    : percorso_(std::move(percorso)), propria_(propria) {}

namespace {
// Removes a folder that a test made, and the files beside it that belong to it, unless they are kept.
void congeda(const std::string& percorso, const std::vector<std::string>& accanto) {
    if (tieni_cartelle()) {
        std::fprintf(stderr, "session folder kept: %s\n", percorso.c_str());
        return;
    }
    // The overloads that take an error code do not throw for a failed removal, which matters
    // because destructors call this.
    std::error_code ignorato;
    fs::remove_all(percorso, ignorato);
    for (const std::string& f : accanto)
        fs::remove(f, ignorato);
}
} // namespace

cartella_sessione::~cartella_sessione() {
    if (propria_) congeda(percorso_, accanto_);
}

// Changes the working directory of the whole test program, not just of one thread, until the
// object is destroyed.
cartella_di_lavoro::cartella_di_lavoro(const std::string& prefisso)
    : percorso_(cartella_temporanea(prefisso)), prima_(fs::current_path()) {
    fs::current_path(percorso_);
}
cartella_di_lavoro::~cartella_di_lavoro() {
    // Leaves the folder before it is removed, so that the program never stands in a deleted
    // directory.
    fs::current_path(prima_);
    congeda(percorso_.string(), {});
}

// The order counts: the listed files are written first, the resources may overwrite them, and
// prepara comes last, so it can change whatever the other two put there.
std::shared_ptr<cartella_sessione> prepara_cartella(const opzioni_sessione& o, const std::string& prefisso) {
    auto cartella = o.cartella.empty()
                        ? std::make_shared<cartella_sessione>(cartella_temporanea(prefisso), true)
                        : std::make_shared<cartella_sessione>(o.cartella, false);
    fs::path dir(cartella->percorso());
    for (const auto& [nome, testo] : o.file)
        scrivi(dir / nome, testo);
    if (o.risorse) {
        for (const char* sotto : {"font", "grafica"})
            fs::copy(fs::path(KARVO_RUN_DIR) / sotto, dir / sotto,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    if (o.prepara) o.prepara(dir);
    return cartella;
}

std::string esito_sessione::file(const std::string& nome) const {
    return leggi_file(fs::path(cartella) / nome);
}
bool esito_sessione::esiste(const std::string& nome) const {
    return fs::exists(fs::path(cartella) / nome);
}

namespace {
// The test one of whose waits ran out of time.
const testing::TestInfo* prova_scaduta = nullptr;

// Null outside a running test, which the callers check for.
const testing::TestInfo* prova_in_corso() {
    return testing::UnitTest::GetInstance()->current_test_info();
}

// Cuts long input for messages: 100 characters become the first 80 and three dots.
std::string inizio_di(const std::string& ingresso) {
    return ingresso.size() > 80 ? ingresso.substr(0, 80) + "..." : ingresso;
}

// The programs that the running test started, and how many of them a failure has shown already.
std::vector<std::shared_ptr<resoconto_sessione>> sessioni_della_prova;
std::size_t sessioni_mostrate = 0;

// Enough of a long standard error to show why a program failed: its end.
std::string fine_di(const std::string& testo) {
    constexpr std::size_t quanto = 4000;
    return testo.size() > quanto ? "..." + testo.substr(testo.size() - quanto) : testo;
}

// A finished program's standard error is in the record. For one still running it is read from
// file_errori when that is named, so the report shows what has been written so far.
void mostra(const resoconto_sessione& r, std::size_t numero) {
    const std::string errori = r.finita || r.file_errori.empty() ? r.errori : leggi_file(r.file_errori);
    std::string stato = !r.finita ? "still running" : "exit status " + std::to_string(r.stato);
    if (r.finita && r.stato < 0) stato = "killed";
    std::printf("program %zu of this test: %s; %s; standard error %s\n%s", numero, r.cosa.c_str(),
                stato.c_str(), errori.empty() ? "empty" : "below:", fine_di(errori).c_str());
    if (!errori.empty() && errori.back() != '\n') std::printf("\n");
}

// The list lives for one test: it is emptied at both start and end, so a failure never shows
// another test's programs.
class resoconto : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        sessioni_della_prova.clear();
        sessioni_mostrate = 0;
    }
    void OnTestPartResult(const testing::TestPartResult& r) override {
        if (!r.failed()) return;
        // A test that runs a program a hundred times shows the last few, the ones nearest the failure.
        constexpr std::size_t al_piu = 5;
        std::fflush(stdout);
        // With 12 programs noted and 3 already shown, 9 are waiting: the line printed counts 4 as
        // skipped, the index moves to 7, and programs 8 to 12 are shown.
        if (sessioni_della_prova.size() - sessioni_mostrate > al_piu) {
            std::printf("(%zu earlier programs of this test not shown)\n",
                        sessioni_della_prova.size() - sessioni_mostrate - al_piu);
            sessioni_mostrate = sessioni_della_prova.size() - al_piu;
        }
        // The index keeps its place between failures, so a second failed check shows only programs
        // started since the first.
        for (; sessioni_mostrate < sessioni_della_prova.size(); ++sessioni_mostrate)
            mostra(*sessioni_della_prova[sessioni_mostrate], sessioni_mostrate + 1);
        std::fflush(stdout);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        sessioni_della_prova.clear();
        sessioni_mostrate = 0;
    }
};

// Reads what is there on a pipe into testo; false once the writer has gone.
bool travasa(int fd, std::string& testo) {
    char blocco[1 << 16];
    ssize_t n = read(fd, blocco, sizeof blocco);
    // An interrupted or empty read is not the end: true tells the caller to come back. Only end of
    // file or another error gives false.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (n <= 0) return false;
    testo.append(blocco, static_cast<std::size_t>(n));
    return true;
}
} // namespace

// True means that the caller must give up its wait; the failure has already been recorded here.
bool scaduta_prima(const std::string& cosa) {
    if (prova_scaduta == nullptr || prova_scaduta != prova_in_corso()) return false;
    ADD_FAILURE() << cosa << ": not waited for, an earlier wait of this test ran out of time";
    return true;
}

// The mark is the test's own TestInfo pointer, so it stops applying when a different test runs,
// with no reset.
void segna_scaduta() {
    prova_scaduta = prova_in_corso();
}

// The record is shared: the caller fills in the outcome later, and the listener reads whatever is
// there when a check fails. Outside a test it is returned but not listed.
std::shared_ptr<resoconto_sessione> annota_sessione(const std::string& programma,
                                                    const std::string& ingresso) {
    auto r = std::make_shared<resoconto_sessione>();
    r->cosa = fs::path(programma).filename().string();
    if (!ingresso.empty()) r->cosa += ", input " + testing::PrintToString(inizio_di(ingresso));
    if (prova_in_corso() != nullptr) sessioni_della_prova.push_back(r);
    return r;
}

void installa_resoconto_sessioni() {
    testing::UnitTest::GetInstance()->listeners().Append(new resoconto);
}

// The pointers lead into the strings of parole, which must outlive the result and stay unchanged.
// The null at the end is what execvp stops at.
std::vector<char*> riga_di_comando(std::vector<std::string>& parole) {
    std::vector<char*> riga;
    for (std::string& p : parole)
        riga.push_back(p.data());
    riga.push_back(nullptr);
    return riga;
}

// Makes a semaphore and a shared memory object under fresh names. If serve is false, or they
// cannot be made, nomi() stays empty and esegui_programma unsets FAKETIME_SHARED.
orologio_condiviso::orologio_condiviso(bool serve) {
    static unsigned serie = 0;
    std::random_device caso;
    for (int prova = 0; serve && prova < 20; ++prova) {
        const std::string coda =
            std::to_string(getpid()) + "_" + std::to_string(++serie) + "_" + std::to_string(caso());
        const std::string semaforo = "/karvo_orologio_sem_" + coda, memoria = "/karvo_orologio_shm_" + coda;
        sem_t* s = sem_open(semaforo.c_str(), O_CREAT | O_EXCL, 0600, 1);
        if (s == SEM_FAILED) {
            // A name already taken is tried again with a new suffix, up to 20 times in all; any
            // other error gives up.
            if (errno == EEXIST) continue;
            return;
        }
        sem_close(s);
        int fd = shm_open(memoria.c_str(), O_CREAT | O_EXCL | O_RDWR, 0600);
        // Kept now, because the calls below may overwrite errno before it is examined.
        const int errore = errno;
        // As the faketime wrapper lays it out: the library's call counter, at 0.
        const bool fatta = fd >= 0 && ftruncate(fd, sizeof(std::uint64_t)) == 0;
        if (fd >= 0) close(fd);
        // Both objects or neither: the semaphore made above is removed when the memory fails.
        if (!fatta) {
            sem_unlink(semaforo.c_str());
            if (fd >= 0) shm_unlink(memoria.c_str());
            if (fd < 0 && errore == EEXIST) continue;
            return;
        }
        // The names are stored only once both objects exist, so the destructor can take a
        // non-empty nomi_ to mean that there are two to unlink.
        semaforo_ = semaforo;
        memoria_ = memoria;
        nomi_ = semaforo + " " + memoria;
        return;
    }
}

orologio_condiviso::~orologio_condiviso() {
    if (nomi_.empty()) return;
    sem_unlink(semaforo_.c_str());
    shm_unlink(memoria_.c_str());
}

// Meant for a forked child, since it changes the environment and replaces the process. It returns
// only when execvp fails, and the caller must then end the child.
void esegui_programma(const std::string& programma, const opzioni_sessione& o,
                      const orologio_condiviso& condiviso) {
    if (!o.orologio.empty()) {
        // The library itself, not the faketime wrapper: that one names its shared files after its own
        // pid and refuses to start where another program left one behind.
        if (access(KARVO_LIBFAKETIME, R_OK) != 0) {
            // Written straight to descriptor 2, which in esegui_karvo is already the pipe, so the
            // message ends up in the session's errors.
            dprintf(2,
                    "no libfaketime at %s for the fixed clock (scripts/dipendenze.sh --test installs it)\n",
                    KARVO_LIBFAKETIME);
            _exit(127);
        }
        std::string precarica = KARVO_LIBFAKETIME;
        const char* altre = std::getenv("LD_PRELOAD");
        // Libraries already preloaded are kept, after this one: an earlier value of "a.so" becomes
        // the library's path, a colon and "a.so".
        if (altre != nullptr && *altre != '\0') precarica += std::string(":") + altre;
        setenv("LD_PRELOAD", precarica.c_str(), 1);
        setenv("FAKETIME", o.orologio.c_str(), 1);
        if (condiviso.nomi().empty())
            unsetenv("FAKETIME_SHARED"); // the library tries its own, and goes on without where it cannot
        else
            setenv("FAKETIME_SHARED", condiviso.nomi().c_str(), 1);
    }
    std::vector<std::string> parole;
    parole.push_back(programma);
    parole.insert(parole.end(), o.argomenti.begin(), o.argomenti.end());
    std::vector<char*> argv = riga_di_comando(parole);
    // A name without a slash, such as "sleep", is looked up in PATH.
    execvp(argv[0], argv.data());
}

// Blocks until the program has ended or its time is up. Running out of time records a test failure
// by itself; a non-zero exit status does not, so the caller has to check stato.
esito_sessione esegui_karvo(const opzioni_sessione& o) {
    esito_sessione e;
    e.proprieta = prepara_cartella(o);
    e.cartella = e.proprieta->percorso();
    // The folder is already prepared here, so the caller can still use cartella, but no program is
    // started.
    if (scaduta_prima("session with input " + testing::PrintToString(inizio_di(o.ingresso)))) {
        e.scaduto = true;
        return e;
    }
    const std::string programma = o.programma.empty() ? KARVO_BIN : o.programma;
    std::shared_ptr<resoconto_sessione> resoconto = annota_sessione(programma, o.ingresso);
    // Beside the folder, not in it, so that the program does not find an extra file in its working
    // directory.
    fs::path ingresso = e.cartella + ".stdin";
    scrivi(ingresso, o.ingresso);
    // Must outlive the program, as its destructor unlinks the names; it goes when this function
    // returns, after the child has been reaped.
    const orologio_condiviso condiviso(!o.orologio.empty());

    // Pipes, not files: a size limit on the program must not cut its own output.
    int uscita[2], errori[2];
    // Close-on-exec drops the original ends when the program starts. The copies that dup2 puts on
    // 1 and 2 do not carry the flag and stay open.
    if (pipe2(uscita, O_CLOEXEC) != 0 || pipe2(errori, O_CLOEXEC) != 0) std::abort();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        // 126 stands for a failed preparation in the child, 127 for a program that could not be
        // started.
        if (chdir(e.cartella.c_str()) != 0) _exit(126);
        int in = open(ingresso.c_str(), O_RDONLY);
        // Never let the program read the test's own standard input or write into its output.
        if (in < 0 || dup2(in, 0) < 0 || dup2(uscita[1], 1) < 0 || dup2(errori[1], 2) < 0) _exit(126);
        if (!o.display) unsetenv("DISPLAY");
        if (o.limite_file >= 0) {
            signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing the program
            rlimit limite{static_cast<rlim_t>(o.limite_file), static_cast<rlim_t>(o.limite_file)};
            if (setrlimit(RLIMIT_FSIZE, &limite) != 0) _exit(126);
        }
        // The child leads a group numbered after its own pid, so kill(-pid) below also reaches
        // processes it started that stay in the group.
        setpgid(0, 0);
        esegui_programma(programma, o, condiviso);
        _exit(127);
    }
    // The parent must drop its write ends, or the pipes would never report end of file.
    close(uscita[1]);
    close(errori[1]);

    auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(o.secondi_massimi);
    // Lives until the function returns, so the watchdog counts the reading and the wait for the
    // exit as progress up to the same deadline.
    attesa_limitata limitata(fine);
    pollfd attesa[2] = {{uscita[0], POLLIN, 0}, {errori[0], POLLIN, 0}};
    bool aperti[2] = {true, true};
    while (aperti[0] || aperti[1]) {
        auto resto =
            std::chrono::duration_cast<std::chrono::milliseconds>(fine - std::chrono::steady_clock::now());
        // The time left is worked out afresh on every round, so a program that keeps printing
        // cannot push the deadline back.
        if (resto.count() <= 0) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            e.scaduto = true;
            break;
        }
        // poll skips an entry whose descriptor is -1, so a finished pipe no longer wakes the loop
        // while the other is still open.
        for (int k = 0; k < 2; ++k)
            attesa[k].fd = aperti[k] ? (k == 0 ? uscita[0] : errori[0]) : -1;
        // Waits at most a second at a time; with 2500 ms left and no output, the deadline is
        // looked at again after 1000 ms.
        if (poll(attesa, 2, static_cast<int>(std::min<long long>(resto.count(), 1000))) < 0 && errno != EINTR)
            break;
        for (int k = 0; k < 2; ++k)
            if (aperti[k] && (attesa[k].revents & (POLLIN | POLLHUP | POLLERR)))
                aperti[k] = travasa(attesa[k].fd, k == 0 ? e.uscita : e.errori);
    }
    // After a kill, what the program had written before is still read.
    if (e.scaduto) {
        while (travasa(uscita[0], e.uscita)) {
        }
        while (travasa(errori[0], e.errori)) {
        }
    }
    close(uscita[0]);
    close(errori[0]);
    int stato = 0;
    // End of file on both pipes does not prove that the program has ended, so its exit is polled
    // for every 2 ms under the same deadline.
    while (waitpid(pid, &stato, WNOHANG) != pid) {
        if (!e.scaduto && std::chrono::steady_clock::now() > fine) { // closed its output, never ended
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            e.scaduto = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // -1 covers both a timeout and death by a signal, which mostra reports as "killed"; a normal
    // exit with 3 gives 3.
    e.stato = (!e.scaduto && WIFEXITED(stato)) ? WEXITSTATUS(stato) : -1;
    fs::remove(ingresso);
    // Filled in before the failure below, because ADD_FAILURE makes the listener print this record
    // at once.
    resoconto->finita = true;
    resoconto->stato = e.stato;
    resoconto->errori = e.errori;
    if (e.scaduto) {
        segna_scaduta();
        ADD_FAILURE() << fs::path(programma).filename().string() << " killed after " << o.secondi_massimi
                      << " s; input:\n"
                      << inizio_di(o.ingresso);
    }
    return e;
}

// Compared byte for byte with the program's output, so the space after "Sorteggio" counts, and the
// last letter is the single byte E0, not UTF-8.
const std::string& testo_menu() {
    static const std::string menu =
        "inserisci numero\n1-Genera umani\n2-CARICA PARTIA (Riempi classi)\n3-MOVE\n4-SALVA\n5-ESCI\n"
        "6-Alloca array G1 fuso con case7\n7-creo campo per la partita\n8- partita con opengl\n9- Sorteggio "
        "\n"
        "10- prove time/random \n11- crea squadre\n12- carica squadre\n13- assegna giocatore a squadra\n"
        "14- assegna codice calendario e crea array calendario\n15- partite in sequenza\n"
        "16- prova partita senza grafica\n17- concatena tutto\n18- grafica sfml \n19- test memoria\n"
        "20- test mondo\n21- funzione tempo\n22- test memoria allocata\n23- test distruggi memoria allocata\n"
        "24- test distruggi memoria allocata palla\n25- test velocit\xE0\n";
    return menu;
}

// Counts without overlap: "aa" occurs twice in "aaaa". ago must not be empty, as the search moves
// on by its length.
int conta(const std::string& testo, const std::string& ago) {
    int n = 0;
    for (std::size_t p = testo.find(ago); p != std::string::npos; p = testo.find(ago, p + ago.size()))
        ++n;
    return n;
}

esito_sessione esegui_karvo(const std::string& ingresso) {
    opzioni_sessione o;
    o.ingresso = ingresso;
    return esegui_karvo(o);
}

// Gives what was printed between one menu and the next: menu, A, menu, B, menu, C yields A and B.
// Text before the first menu or after the last is left out, and fewer than two menus give an empty
// list.
std::vector<std::string> tratti(const std::string& uscita) {
    std::vector<std::string> v;
    const std::string& m = testo_menu();
    std::size_t p = uscita.find(m);
    while (p != std::string::npos) {
        std::size_t inizio = p + m.size();
        std::size_t dopo = uscita.find(m, inizio);
        if (dopo == std::string::npos) break;
        v.push_back(uscita.substr(inizio, dopo - inizio));
        // The menu that closes one piece also opens the next.
        p = dopo;
    }
    return v;
}

// "a\n\nb\n" gives "a", an empty line and "b": the final newline adds no line, and empty text
// gives none.
std::vector<std::string> dividi_righe(const std::string& testo) {
    std::vector<std::string> v;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);)
        v.push_back(r);
    return v;
}

// compare stops at the end of testo, so a text shorter than testa is simply unequal.
bool inizia_con(const std::string& testo, const std::string& testa) {
    return testo.compare(0, testa.size(), testa) == 0;
}

// The size check has to come first: the unsigned subtraction would wrap round and compare would
// throw.
bool finisce_con(const std::string& testo, const std::string& coda) {
    return testo.size() >= coda.size() && testo.compare(testo.size() - coda.size(), coda.size(), coda) == 0;
}

// Takes the month from 1 and the full year: 2024, 3 is stored as 124 and 2. The -1 lets mktime
// work out whether summer time applies on that date.
std::time_t ora_locale(int anno, int mese, int giorno, int ora) {
    std::tm t{};
    t.tm_year = anno - 1900;
    t.tm_mon = mese - 1;
    t.tm_mday = giorno;
    t.tm_hour = ora;
    t.tm_isdst = -1;
    return std::mktime(&t);
}
