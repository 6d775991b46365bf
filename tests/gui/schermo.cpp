/*
 * Starts an X server and the program under test as child processes, then looks at and drives the
 * program's windows from outside. Window searches, keys, clicks and screenshots are shell commands
 * run through comando_x, while map notices and close messages use Xlib directly. Waits for text,
 * for a window or for the program's end poll through attendi_che; the server's start has a loop of
 * its own. Each child gets its own process group, which is what the kill calls aim at, and is
 * reaped with waitpid. Failures mostly come back as empty values: no display name, an empty
 * string, window id 0 or an image without pixels.
 */
#include "schermo.h"
#include "guardia_interna.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
using orologio = std::chrono::steady_clock;

void pausa(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
} // namespace

bool attendi_che(const std::string& cosa, int ms, int passo,
                 const std::function<std::optional<bool>()>& prova) {
    if (scaduta_prima(cosa)) return false;
    auto fine = orologio::now() + std::chrono::milliseconds(ms);
    attesa_limitata limitata(fine);
    // The condition is asked before the clock is read, so it runs at least once even with ms at 0,
    // and an answer that arrives just past the bound still counts.
    do {
        if (std::optional<bool> risposta = prova()) return *risposta;
        pausa(passo);
    } while (orologio::now() < fine);
    // With sguardo at 1000, an attendi_fine(100) that runs out leaves the test unmarked and can be
    // asked again in an outer loop, while one of 10000 makes the later waits fail at once.
    if (ms >= sguardo) segna_scaduta();
    return false;
}

xvfb::xvfb(const std::vector<std::string>& altri) {
    int tubo[2];
    if (pipe(tubo) != 0) return;
    // The server gets the write end of the pipe as a number in its arguments; the descriptor stays
    // open across exec because pipe sets no close-on-exec flag.
    std::vector<std::string> parole = {"Xvfb",      "-displayfd", std::to_string(tubo[1]),
                                       "-screen",   "0",          "1600x1200x24",
                                       "-nolisten", "tcp",        "-noreset"};
    parole.insert(parole.end(), altri.begin(), altri.end());
    std::vector<char*> riga = riga_di_comando(parole);
    pid_ = fork();
    if (pid_ == 0) {
        close(tubo[0]);
        int nulla = open("/dev/null", O_RDWR);
        dup2(nulla, 0);
        dup2(nulla, 1);
        dup2(nulla, 2);
        // A group of its own lets the destructor signal the server together with its children
        // without hitting the test program.
        setpgid(0, 0);
        execvp(riga[0], riga.data());
        // _exit skips the exit handlers and stdio buffers copied from the test program, which exit
        // would run and flush a second time.
        _exit(127);
    }
    // While the parent held this end open, read could never report end of file, and a server that
    // died at start would cost the full 20 seconds.
    close(tubo[1]);
    // Xvfb writes its display number once it accepts connections.
    std::string numero;
    char c;
    auto fine = orologio::now() + std::chrono::seconds(20);
    attesa_limitata limitata(fine);
    // A blocking read could sit past the deadline; now an empty pipe gives -1 and the loop pauses
    // 10 ms before it looks at the clock again.
    fcntl(tubo[0], F_SETFL, O_NONBLOCK);
    while (orologio::now() < fine) {
        ssize_t n = read(tubo[0], &c, 1);
        if (n == 1) {
            if (c == '\n') break;
            numero += c;
        } else if (n == 0) {
            break;
        } else {
            pausa(10);
        }
    }
    close(tubo[0]);
    if (!numero.empty()) display_ = ":" + numero;
}

xvfb::~xvfb() {
    // The guard matters: with pid_ still -1, kill(pid_) would signal every process the user may
    // signal. The second kill covers a child that has not reached setpgid yet, when the group does
    // not exist.
    if (pid_ > 0) {
        kill(-pid_, SIGTERM);
        kill(pid_, SIGTERM);
        int s;
        waitpid(pid_, &s, 0);
    }
}

int numero_alto() {
    // From a random start, so that two test programs at once seldom meet; one after the other from there,
    // so that a test never meets a connection of its own from a number it had before.
    static int prossimo = static_cast<int>(std::random_device{}() % 4000);
    // The remainder wraps the range: a start of 3998 gives 6998, 6999, then 3000.
    return 3000 + prossimo++ % 4000;
}

bool su_un_numero_libero(const std::function<bool(int)>& tenta) {
    for (int volte = 0; volte < 5; ++volte)
        if (tenta(numero_alto())) return true;
    ADD_FAILURE() << "every display number tried was taken by another server";
    return false;
}

processo_karvo::processo_karvo(const std::string& display, const opzioni_sessione& o)
    : processo_karvo(display, o, KARVO_BIN) {}

processo_karvo::processo_karvo(const std::string& display, const opzioni_sessione& o,
                               const std::string& programma) {
    proprieta_ = prepara_cartella(o, "karvo-gui");
    cartella_ = proprieta_->percorso();
    resoconto_ = annota_sessione(programma, o.ingresso);
    int tubo[2];
    if (pipe(tubo) != 0) std::abort();
    // Both output files lie beside the folder, under its name plus a suffix, so they do not show
    // up among the files in the program's working directory.
    std::string uscita = cartella_ + ".stdout";
    std::string errori = cartella_ + ".stderr";
    if (o.cartella.empty()) {
        proprieta_->aggiungi_accanto(uscita);
        proprieta_->aggiungi_accanto(errori);
    }
    resoconto_->file_errori = errori;
    condiviso_ = std::make_unique<orologio_condiviso>(!o.orologio.empty());
    pid_ = fork();
    if (pid_ == 0) {
        // If the child kept the write end, it would hold its own standard input open and never see
        // the end of input after chiudi_ingresso.
        close(tubo[1]);
        // 126 tells a folder that could not be entered from the 127 used when the program did not
        // start.
        if (chdir(cartella_.c_str()) != 0) _exit(126);
        int out = open(uscita.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errori.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(tubo[0], 0);
        dup2(out, 1);
        dup2(err, 2);
        if (display.empty())
            unsetenv("DISPLAY");
        else
            setenv("DISPLAY", display.c_str(), 1);
        setpgid(0, 0);
        esegui_programma(programma, o, *condiviso_);
        _exit(127);
    }
    close(tubo[0]);
    ingresso_ = tubo[1];
    // Without this, writing to a program that has already ended would kill the test program; write
    // now returns -1 and scrivi gives up. The setting holds for the whole test process.
    signal(SIGPIPE, SIG_IGN);
    if (!o.ingresso.empty()) scrivi(o.ingresso);
}

processo_karvo::~processo_karvo() {
    chiudi_ingresso();
    if (!finito_) termina();
}

void processo_karvo::scrivi(const std::string& testo) {
    if (ingresso_ < 0) return;
    std::size_t fatto = 0;
    // write may take only part of the text, so the loop goes on from the first byte not yet taken.
    while (fatto < testo.size()) {
        ssize_t n = write(ingresso_, testo.data() + fatto, testo.size() - fatto);
        if (n <= 0) return;
        fatto += static_cast<std::size_t>(n);
    }
}

void processo_karvo::chiudi_ingresso() {
    if (ingresso_ >= 0) close(ingresso_);
    // The -1 makes a second call do nothing and turns later scrivi calls into no-ops, so a
    // descriptor number reused elsewhere is never touched.
    ingresso_ = -1;
}

std::string processo_karvo::uscita() const {
    return leggi_file(cartella_ + ".stdout");
}

bool processo_karvo::attendi_testo(const std::string& testo, int ms, int volte) const {
    const std::string cosa = "the text " + testing::PrintToString(testo) +
                             (volte > 1 ? " " + std::to_string(volte) + " times" : "");
    return attendi_che(cosa, ms, 20, [&]() -> std::optional<bool> {
        // Occurrences are counted from the program's start, not from the previous wait: to see a
        // text appear again after one showing, pass volte as 2.
        if (conta(uscita(), testo) >= volte) return true;
        return std::nullopt;
    });
}

bool processo_karvo::attendi_fine(int ms) {
    if (finito_) return true;
    return attendi_che("the end of the program", ms, 10, [&]() -> std::optional<bool> {
        int s;
        // WNOHANG returns 0 while the program runs. Once it returns the pid the child is reaped
        // and the number may be reused, so finito_ must keep later calls from waiting or killing
        // again.
        if (waitpid(pid_, &s, WNOHANG) != pid_) return std::nullopt;
        finisci(WIFEXITED(s) ? WEXITSTATUS(s) : -1);
        return true;
    });
}

void processo_karvo::termina() {
    if (finito_ || pid_ <= 0) return;
    kill(-pid_, SIGKILL);
    kill(pid_, SIGKILL);
    int s;
    waitpid(pid_, &s, 0);
    // The status from waitpid is ignored, so stato() is -1 here even if the program had ended by
    // itself just before the kill.
    finisci(-1);
}

void processo_karvo::finisci(int stato) {
    finito_ = true;
    stato_ = stato;
    resoconto_->finita = true;
    resoconto_->stato = stato;
    // Read only after the process has been reaped, so that the file holds all it wrote to standard
    // error.
    resoconto_->errori = leggi_file(resoconto_->file_errori);
}

// The text goes to a shell, so callers quote their own arguments. It should be a single command:
// in "a; b" only a would get DISPLAY and the time limit.
std::string comando_x(const std::string& display, const std::string& comando) {
    // Bounded: import waits for ever on a window that has gone, and a hang must fail its test instead.
    std::string pieno = "DISPLAY=" + display + " timeout -k 2 " + std::to_string(attesa / 1000) + " " +
                        comando + " 2>/dev/null";
    attesa_limitata limitata(orologio::now() + std::chrono::milliseconds(attesa + 2000)); // -k 2 included
    std::string risultato;
    if (FILE* p = popen(pieno.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
            risultato.append(buf, n);
        pclose(p);
    }
    return risultato;
}

unsigned long attendi_finestra(const std::string& display, const std::string& titolo, int ms) {
    unsigned long id = 0;
    attendi_che("the window " + testing::PrintToString(titolo), ms, 50, [&]() -> std::optional<bool> {
        std::string ids = comando_x(display, "xdotool search --onlyvisible --name '^" + titolo + "$'");
        // Only the first id printed is read; no output parses as 0, which means not yet.
        id = std::strtoul(ids.c_str(), nullptr, 10);
        if (id != 0) return true;
        return std::nullopt;
    });
    return id;
}

bool finestra_esiste(const std::string& display, unsigned long finestra) {
    return comando_x(display, "xwininfo -id " + std::to_string(finestra)).find("Map State: IsViewable") !=
           std::string::npos;
}

finestre_nuove::finestre_nuove(const std::string& display) : x_(XOpenDisplay(display.c_str())) {
    if (x_ == nullptr) return;
    XSelectInput(x_, DefaultRootWindow(x_), SubstructureNotifyMask);
    // Waits until the server has handled the selection, so a window mapped right after the
    // constructor returns is not missed.
    XSync(x_, False);
}

finestre_nuove::~finestre_nuove() {
    if (x_ != nullptr) XCloseDisplay(x_);
}

const std::vector<unsigned long>& finestre_nuove::mappate() {
    if (x_ == nullptr) return mappate_;
    // The round trip brings in notices the server has already sent, so the loop below can drain
    // them without blocking. The list only grows, and a window mapped twice appears twice.
    XSync(x_, False);
    while (XPending(x_) > 0) {
        XEvent e;
        XNextEvent(x_, &e);
        if (e.type == MapNotify && e.xmap.event == DefaultRootWindow(x_)) mappate_.push_back(e.xmap.window);
    }
    return mappate_;
}

geometria geometria_finestra(const std::string& display, unsigned long finestra) {
    geometria g;
    std::string info = comando_x(display, "xwininfo -id " + std::to_string(finestra));
    auto campo = [&](const char* chiave) {
        std::size_t p = info.find(chiave);
        // A missing key reads as 0, so a window that has gone gives a geometry of zeros. atoi
        // skips the spaces after the key and stops at the line's end.
        return p == std::string::npos ? 0 : std::atoi(info.c_str() + p + std::strlen(chiave));
    };
    g.x = campo("Absolute upper-left X:");
    g.y = campo("Absolute upper-left Y:");
    g.larghezza = campo("Width:");
    g.altezza = campo("Height:");
    return g;
}

namespace {
void tasto_xdotool(const std::string& display, unsigned long finestra, const std::string& azione,
                   const std::string& tasto) {
    std::string id = std::to_string(finestra);
    // The key goes to whichever window has the focus, so --sync must see the focus arrive before
    // the key is sent.
    comando_x(display, "xdotool windowfocus --sync " + id + " " + azione + " " + tasto);
}
} // namespace

void premi_tasto(const std::string& display, unsigned long finestra, const std::string& tasto) {
    tasto_xdotool(display, finestra, "key", tasto);
}
void abbassa_tasto(const std::string& display, unsigned long finestra, const std::string& tasto) {
    tasto_xdotool(display, finestra, "keydown", tasto);
}
void alza_tasto(const std::string& display, unsigned long finestra, const std::string& tasto) {
    tasto_xdotool(display, finestra, "keyup", tasto);
}

void clic(const std::string& display, unsigned long finestra, int x, int y, int bottone) {
    std::string id = std::to_string(finestra);
    comando_x(display, "xdotool mousemove --sync --window " + id + " " + std::to_string(x) + " " +
                           std::to_string(y) + " click " + std::to_string(bottone));
}

void chiudi_finestra(const std::string& display, unsigned long finestra) {
    Display* d = XOpenDisplay(display.c_str());
    if (d == nullptr) return;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = finestra;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", True);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window. Nothing here waits for the program to react.
    XSendEvent(d, finestra, False, NoEventMask, &ev);
    XFlush(d);
    XCloseDisplay(d);
}

immagine cattura(const std::string& display, unsigned long finestra) {
    immagine im;
    std::string ppm =
        comando_x(display, "import -silent -window " + std::to_string(finestra) + " -depth 8 ppm:-");
    // P6 <w> <h> <max>\n<data>; without -depth 8 import writes 16 bits a channel on a 24-bit server.
    std::istringstream s(ppm);
    std::string magia;
    int massimo = 0;
    s >> magia >> im.larghezza >> im.altezza >> massimo;
    if (magia != "P6" || massimo != 255) return immagine{};
    // Takes exactly the one whitespace byte after the maximum; skipping whitespace in general
    // would also eat first pixels whose bytes look like spaces or newlines.
    s.get();
    std::size_t n = static_cast<std::size_t>(im.larghezza) * im.altezza * 3;
    im.rgb.resize(n);
    s.read(reinterpret_cast<char*>(im.rgb.data()), static_cast<std::streamsize>(n));
    // A cut-off capture is dropped whole, so a non-empty rgb has the full size pixel() counts on:
    // 1360 x 768 needs 3133440 bytes.
    if (static_cast<std::size_t>(s.gcount()) != n) return immagine{};
    return im;
}
