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
void scrivi(const fs::path& p, const std::string& testo) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << testo;
}
} // namespace

std::string leggi_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string cartella_temporanea(const std::string& prefisso) {
    std::string modello = (fs::temp_directory_path() / (prefisso + "-XXXXXX")).string();
    std::vector<char> buf(modello.begin(), modello.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) std::abort();
    return buf.data();
}

cartella_di_lavoro::cartella_di_lavoro(const std::string& prefisso)
    : percorso_(cartella_temporanea(prefisso)), prima_(fs::current_path()) {
    fs::current_path(percorso_);
}
cartella_di_lavoro::~cartella_di_lavoro() {
    fs::current_path(prima_);
    fs::remove_all(percorso_);
}

std::string prepara_cartella(const opzioni_sessione& o, const std::string& prefisso) {
    std::string cartella = o.cartella.empty() ? cartella_temporanea(prefisso) : o.cartella;
    fs::path dir(cartella);
    for (const auto& [nome, testo] : o.file)
        scrivi(dir / nome, testo);
    if (o.risorse) {
        for (const char* sotto : {"font", "grafica"})
            fs::copy(fs::path(KARVO_RUN_DIR) / sotto, dir / sotto,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    return cartella;
}

std::string esito_sessione::file(const std::string& nome) const {
    return leggi_file(fs::path(cartella) / nome);
}
bool esito_sessione::esiste(const std::string& nome) const {
    return fs::exists(fs::path(cartella) / nome);
}

esito_sessione esegui_karvo(const opzioni_sessione& o) {
    esito_sessione e;
    e.cartella = prepara_cartella(o);
    fs::path dir(e.cartella);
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
    e.uscita = leggi_file(uscita);
    e.errori = leggi_file(errori);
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

std::vector<std::string> dividi_righe(const std::string& testo) {
    std::vector<std::string> v;
    std::istringstream in(testo);
    for (std::string r; std::getline(in, r);)
        v.push_back(r);
    return v;
}

bool inizia_con(const std::string& testo, const std::string& testa) {
    return testo.compare(0, testa.size(), testa) == 0;
}

bool finisce_con(const std::string& testo, const std::string& coda) {
    return testo.size() >= coda.size() && testo.compare(testo.size() - coda.size(), coda.size(), coda) == 0;
}

std::time_t ora_locale(int anno, int mese, int giorno, int ora) {
    std::tm t{};
    t.tm_year = anno - 1900;
    t.tm_mon = mese - 1;
    t.tm_mday = giorno;
    t.tm_hour = ora;
    t.tm_isdst = -1;
    return std::mktime(&t);
}
