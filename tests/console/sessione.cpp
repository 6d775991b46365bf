#include "sessione.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void scrivi(const fs::path& p, const std::string& testo) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << testo;
}

std::string nuova_cartella() {
    std::string modello = (fs::temp_directory_path() / "karvo-XXXXXX").string();
    std::vector<char> buf(modello.begin(), modello.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) std::abort();
    return buf.data();
}
} // namespace

std::string esito_sessione::file(const std::string& nome) const {
    return leggi(fs::path(cartella) / nome);
}
bool esito_sessione::esiste(const std::string& nome) const {
    return fs::exists(fs::path(cartella) / nome);
}

esito_sessione esegui_karvo(const opzioni_sessione& o) {
    esito_sessione e;
    e.cartella = o.cartella.empty() ? nuova_cartella() : o.cartella;
    fs::path dir(e.cartella);
    for (const auto& [nome, testo] : o.file)
        scrivi(dir / nome, testo);
    if (o.risorse) {
        for (const char* sotto : {"font", "grafica"})
            fs::copy(fs::path(KARVO_RUN_DIR) / sotto, dir / sotto,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    fs::path ingresso = dir.string() + ".stdin";
    fs::path uscita = dir.string() + ".stdout";
    fs::path errori = dir.string() + ".stderr";
    scrivi(ingresso, o.ingresso);

    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(e.cartella.c_str()) != 0) _exit(126);
        int in = open(ingresso.c_str(), O_RDONLY);
        int out = open(uscita.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errori.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Never let the program read the test's own standard input or write into its output.
        if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(126);
        if (!o.display) unsetenv("DISPLAY");
        setpgid(0, 0);
        if (o.orologio.empty()) {
            execl(KARVO_BIN, KARVO_BIN, static_cast<char*>(nullptr));
        } else {
            execlp("faketime", "faketime", "-f", o.orologio.c_str(), KARVO_BIN, static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    auto fine = std::chrono::steady_clock::now() + std::chrono::seconds(o.secondi_massimi);
    int stato = 0;
    for (;;) {
        pid_t r = waitpid(pid, &stato, WNOHANG);
        if (r == pid) break;
        if (std::chrono::steady_clock::now() > fine) {
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &stato, 0);
            e.scaduto = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    e.stato = (!e.scaduto && WIFEXITED(stato)) ? WEXITSTATUS(stato) : -1;
    e.uscita = leggi(uscita);
    e.errori = leggi(errori);
    fs::remove(ingresso);
    fs::remove(uscita);
    fs::remove(errori);
    return e;
}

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

std::vector<std::string> tratti(const std::string& uscita) {
    std::vector<std::string> v;
    const std::string& m = testo_menu();
    std::size_t p = uscita.find(m);
    while (p != std::string::npos) {
        std::size_t inizio = p + m.size();
        std::size_t dopo = uscita.find(m, inizio);
        if (dopo == std::string::npos) break;
        v.push_back(uscita.substr(inizio, dopo - inizio));
        p = dopo;
    }
    return v;
}
