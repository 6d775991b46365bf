#pragma once
// Window tests: a private X server, karvo running beside the test, and the X tools that drive it.
#include "sessione.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The bound of every wait on a running program, in milliseconds. The slowest such wait (a window or a
// screen that llvmpipe draws under the sanitizers) takes about 0.3 s, so only a hang runs into it;
// a wait that covers a longer run of work sets its own.
inline constexpr int attesa = 10000;

// Every wait below fails at once, with a failure of its own, once an earlier wait of the running test
// has run out (scaduta_prima), so a hang costs a test one bound. A wait of sguardo or more that runs
// out marks the test so; a shorter one is a look, which may come back empty by design.
inline constexpr int sguardo = 1000;

// The one wait of the window tests: asks prova every passo ms until it answers true or false (nullopt:
// not yet), within ms and under the rule above; cosa names what it waits for. False when it runs out.
bool attendi_che(const std::string& cosa, int millisecondi, int passo,
                 const std::function<std::optional<bool>()>& prova);

// A private Xvfb (1600x1200x24) for the life of the object; altri are further Xvfb arguments
// ("-extension", "GLX" for a server without GLX).
class xvfb {
  public:
    explicit xvfb(const std::vector<std::string>& altri = {});
    ~xvfb();
    xvfb(const xvfb&) = delete;
    xvfb& operator=(const xvfb&) = delete;
    const std::string& display() const { return display_; }
    bool pronto() const { return !display_.empty(); }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// A display number for a test that starts a server on a number of its choice (xvfb({":N"}), whose
// pronto() is false when another server has N), stops it and starts another there: another one each
// call, from 3000-6999. -displayfd hands the other tests' servers the lowest free numbers, and the tests
// name :7391 as a display without a server, so only another test doing the same may take one of these
// while it is free.
int numero_alto();
// Runs tenta on such numbers until it says it could use one (true), five at most; false, with a
// failure of the test, when another server took every number tried.
bool su_un_numero_libero(const std::function<bool(int numero)>& tenta);

// karvo started in a fresh folder (files and assets as in opzioni_sessione) on the given display,
// with a standard input the test writes to as it goes.
class processo_karvo {
  public:
    processo_karvo(const std::string& display, const opzioni_sessione& opzioni);
    // The same with another program of the build (a test helper) in place of karvo.
    processo_karvo(const std::string& display, const opzioni_sessione& opzioni, const std::string& programma);
    ~processo_karvo();
    processo_karvo(const processo_karvo&) = delete;
    processo_karvo& operator=(const processo_karvo&) = delete;

    void scrivi(const std::string& testo); // to standard input
    void chiudi_ingresso();                // end of input
    std::string uscita() const;            // standard output so far
    bool attendi_testo(const std::string& testo, int millisecondi, int volte = 1) const;
    bool attendi_fine(int millisecondi); // true once the process has ended
    int stato() const { return stato_; } // exit status, -1 while running or after a signal
    void termina();                      // SIGKILL
    const std::string& cartella() const { return cartella_; }
    pid_t pid() const { return pid_; }

  private:
    void finisci(int stato);

    pid_t pid_ = -1;
    int ingresso_ = -1;
    int stato_ = -1;
    bool finito_ = false;
    std::string cartella_;
    std::shared_ptr<cartella_sessione> proprieta_;
    std::shared_ptr<resoconto_sessione> resoconto_;
    std::unique_ptr<orologio_condiviso> condiviso_;
};

// Shell command run with DISPLAY set; returns its standard output.
std::string comando_x(const std::string& display, const std::string& comando);

// Id of the first viewable window whose name is exactly titolo, 0 if none appears in time.
unsigned long attendi_finestra(const std::string& display, const std::string& titolo, int millisecondi);
bool finestra_esiste(const std::string& display, unsigned long finestra);

// Top-level windows mapped on the display from construction on, taken from the X server's notices as
// they come, so a window still counts after its program has gone and the server has destroyed it.
class finestre_nuove {
  public:
    explicit finestre_nuove(const std::string& display);
    ~finestre_nuove();
    finestre_nuove(const finestre_nuove&) = delete;
    finestre_nuove& operator=(const finestre_nuove&) = delete;
    bool pronto() const { return x_ != nullptr; }
    const std::vector<unsigned long>& mappate(); // ids, in the order they were mapped

  private:
    struct _XDisplay* x_ = nullptr;
    std::vector<unsigned long> mappate_;
};

struct geometria {
    int x = 0, y = 0, larghezza = 0, altezza = 0;
};
geometria geometria_finestra(const std::string& display, unsigned long finestra);

// A key press and release (xdotool key names: "Return", "Up", "Down", "e", "p") sent to the window
// after giving it the focus.
void premi_tasto(const std::string& display, unsigned long finestra, const std::string& tasto);
// Only the press or only the release.
void abbassa_tasto(const std::string& display, unsigned long finestra, const std::string& tasto);
void alza_tasto(const std::string& display, unsigned long finestra, const std::string& tasto);
// A click at window coordinates (button 1 left, 3 right).
void clic(const std::string& display, unsigned long finestra, int x, int y, int bottone);
// A real WM_DELETE_WINDOW client message, as a window manager's close sends it.
void chiudi_finestra(const std::string& display, unsigned long finestra);

struct immagine {
    int larghezza = 0, altezza = 0;
    std::vector<std::uint8_t> rgb;
    struct colore {
        int r, g, b;
        bool operator==(const colore& o) const { return r == o.r && g == o.g && b == o.b; }
    };
    colore pixel(int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(y) * larghezza + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};
// The window's contents, read from the X server.
immagine cattura(const std::string& display, unsigned long finestra);
