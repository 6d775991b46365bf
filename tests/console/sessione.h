#pragma once
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A session's working folder. One that the session made goes when its last holder lets go, with the
// files beside it that belong to it, unless the running test has failed or KARVO_TIENI_CARTELLE is set
// in the environment: then it stays, and its path is written on standard error.
class cartella_sessione {
  public:
    cartella_sessione(std::string percorso, bool propria);
    ~cartella_sessione();
    cartella_sessione(const cartella_sessione&) = delete;
    cartella_sessione& operator=(const cartella_sessione&) = delete;
    const std::string& percorso() const { return percorso_; }
    void aggiungi_accanto(const std::string& file) { accanto_.push_back(file); }

  private:
    std::string percorso_;
    bool propria_;
    std::vector<std::string> accanto_;
};

// Whether sessions keep their folders: the running test has failed, or KARVO_TIENI_CARTELLE is set.
bool tieni_cartelle();

// Runs the built karvo in a fresh temporary working folder with a scripted standard input.
struct opzioni_sessione {
    std::string ingresso;                    // standard input, whole
    std::vector<std::string> argomenti;      // the program's command line after its name
    std::string orologio;                    // fixed clock ("2026-12-21 12:00:00"), empty for the real one
    bool display = false;                    // keep DISPLAY (for window tests); removed otherwise
    bool risorse = false;                    // copy font/ and grafica/ of the run folder in
    std::map<std::string, std::string> file; // files laid in the folder before the run
    // Killed after this, which fails the test. A session of a few options takes well under 0.1 s, also
    // under the sanitizers; one that runs many steps or fixtures sets a bound that fits its work.
    int secondi_massimi = 5;
    long limite_file = -1; // largest file the program may write (RLIMIT_FSIZE, SIGXFSZ ignored); -1: none
    std::string cartella;  // reuse this folder (the caller's, left to it) instead of a fresh one
    std::function<void(const std::filesystem::path&)> prepara; // last touches to the folder before the run
    std::string programma; // another program (a test helper) in place of karvo
};

struct esito_sessione {
    std::string uscita;   // standard output, byte for byte
    std::string errori;   // standard error
    int stato = -1;       // exit status; -1 when killed by a signal or the time bound
    bool scaduto = false; // the time bound ran out
    std::string cartella; // the working folder, there as long as this result (or a copy) is
    std::shared_ptr<cartella_sessione> proprieta;

    std::string file(const std::string& nome) const; // a file of the working folder ("" if missing)
    bool esiste(const std::string& nome) const;
};

// A session that runs out of its bound fails the test, and the test's later sessions and waits fail
// at once without running: a program that hangs costs a test one bound, not one for each of its
// sessions. The watchdog counts the wait as progress up to that bound.
esito_sessione esegui_karvo(const opzioni_sessione& opzioni);
// What a session's fixed clock shares with the processes it starts: libfaketime keeps a counter in
// /dev/shm under a semaphore. Given none, it makes its own there, named after the session's pid and
// with O_EXCL, so it fails where an earlier program of that pid left one behind, and it leaves its own
// behind when the session is killed. These have fresh names and go with the object, whatever became
// of the session; where /dev/shm takes nothing there are none.
class orologio_condiviso {
  public:
    explicit orologio_condiviso(bool serve); // none unless serve: a session without a fixed clock
    ~orologio_condiviso();
    orologio_condiviso(const orologio_condiviso&) = delete;
    orologio_condiviso& operator=(const orologio_condiviso&) = delete;
    const std::string& nomi() const { return nomi_; } // for FAKETIME_SHARED; empty if none

  private:
    std::string semaforo_, memoria_, nomi_;
};

// Replaces the calling process with programma and the command line of opzioni, with libfaketime
// loaded and given the clock, and what it shares, when opzioni has one; returns only when that fails.
void esegui_programma(const std::string& programma, const opzioni_sessione& opzioni,
                      const orologio_condiviso& condiviso);
// The argument vector of a command line, null-ended, pointing into parole (which must outlive it).
std::vector<char*> riga_di_comando(std::vector<std::string>& parole);
// The same with nothing but a standard input.
esito_sessione esegui_karvo(const std::string& ingresso);

// Whether a bounded wait of the running test (a session's, a window test's) has run out already: then
// a later one fails at once, with a failure that names cosa, what it would have waited for.
bool scaduta_prima(const std::string& cosa);
// The running test's wait ran out; from now on its waits fail at once.
void segna_scaduta();

// What a test's failure shows of a program that it ran: its exit status and standard error.
struct resoconto_sessione {
    std::string cosa;        // the program and the start of its input
    bool finita = false;     // its exit status is known
    int stato = -1;          // as esito_sessione::stato
    std::string errori;      // standard error, once it has ended
    std::string file_errori; // where a program still running writes it, if to a file
};
// A program that the running test starts, to be shown if the test fails; the caller fills the rest in
// as the program runs and ends.
std::shared_ptr<resoconto_sessione> annota_sessione(const std::string& programma,
                                                    const std::string& ingresso);
// The tests' main calls it once: each failure of a test then shows the sessions that the test ran
// since its previous failure.
void installa_resoconto_sessioni();

// The menu as the program prints it, once.
const std::string& testo_menu();

// Number of times needle occurs in text.
int conta(const std::string& testo, const std::string& ago);

// What each option printed: the texts between one menu and the next.
std::vector<std::string> tratti(const std::string& uscita);

// The working folder of a run: opzioni.cartella or a fresh one named after prefisso, with opzioni.file
// and, when asked, the assets laid in, then opzioni.prepara run on it.
std::shared_ptr<cartella_sessione> prepara_cartella(const opzioni_sessione& opzioni,
                                                    const std::string& prefisso = "karvo");

// A fresh empty folder in the system's temporary one, named prefisso-XXXXXX; aborts if none can be made.
std::string cartella_temporanea(const std::string& prefisso);

// A fresh temporary folder made the working folder for the life of the object; the old working folder
// comes back and the new one is removed at the end, kept as a session's folder is.
class cartella_di_lavoro {
  public:
    explicit cartella_di_lavoro(const std::string& prefisso);
    ~cartella_di_lavoro();
    cartella_di_lavoro(const cartella_di_lavoro&) = delete;
    cartella_di_lavoro& operator=(const cartella_di_lavoro&) = delete;
    const std::filesystem::path& percorso() const { return percorso_; }

  private:
    std::filesystem::path percorso_, prima_;
};

// A whole file, byte for byte ("" if missing).
std::string leggi_file(const std::filesystem::path& percorso);

// The lines of a text, without their line ends.
std::vector<std::string> dividi_righe(const std::string& testo);

bool inizia_con(const std::string& testo, const std::string& testa);
bool finisce_con(const std::string& testo, const std::string& coda);

// Seconds of a whole hour read as local time (mese from 1), as libfaketime reads the sessions' clock.
std::time_t ora_locale(int anno, int mese, int giorno, int ora);
