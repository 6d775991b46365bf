#include "accesso_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace karvo {
namespace {

constexpr int non_aperto = -1;
constexpr int non_regolare = -2;

// Opens without blocking (a FIFO without a writer would wait for ever) and keeps the file only when it
// is a regular one: a device could be endless, a directory reads as nothing.
// lunghezza, when given, takes the file's length.
int apri_regolare(const char* nome, int modo, mode_t permessi = 0, off_t* lunghezza = nullptr) {
    int fd = ::open(nome, modo | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, permessi);
    if (fd < 0) return non_aperto;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return non_regolare;
    }
    if (lunghezza != nullptr) *lunghezza = st.st_size;
    int stato = ::fcntl(fd, F_GETFL);
    if (stato >= 0) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
    return fd;
}

bool scrivi_tutto(int fd, const std::string& testo) {
    const char* p = testo.data();
    std::size_t resto = testo.size();
    while (resto > 0) {
        ssize_t n = ::write(fd, p, resto);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false; // a full disk or a size limit
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
    return true;
}

// Whether a file of this length needs a newline before an append: its last byte is not one.
bool manca_a_capo(int fd, off_t lunghezza, bool& manca) {
    manca = false;
    if (lunghezza == 0) return true;
    char ultimo = '\0';
    if (::pread(fd, &ultimo, 1, lunghezza - 1) != 1) return false;
    manca = ultimo != '\n';
    return true;
}

bool fallito() {
    avvisa_file();
    return false;
}

// Best effort: once a write failed there is nothing left to report but the failure itself.
void riporta_a(int fd, off_t lunghezza) {
    if (::ftruncate(fd, lunghezza) != 0) return;
}
void riporta_a(const char* nome, off_t lunghezza) {
    if (::truncate(nome, lunghezza) != 0) return;
}

} // namespace

void avvisa_file() {
    std::puts(messaggio_file);
}

std::FILE* apri_lettura(const char* nome, bool avvisa_se_manca) {
    int fd = apri_regolare(nome, O_RDONLY);
    if (fd == non_regolare || (fd == non_aperto && avvisa_se_manca)) avvisa_file();
    if (fd < 0) return nullptr;
    std::FILE* f = ::fdopen(fd, "r");
    if (f == nullptr) {
        ::close(fd);
        avvisa_file();
    }
    return f;
}

void chiudi_lettura(std::FILE* f) {
    if (f == nullptr) return;
    bool errore = std::ferror(f) != 0;
    std::fclose(f);
    if (errore) avvisa_file();
}

int conta_righe(std::FILE* f) {
    int righe = 0;
    char ultimo = '\n';
    std::vector<char> blocco(1 << 16);
    for (;;) {
        std::size_t n = std::fread(blocco.data(), 1, blocco.size(), f);
        for (std::size_t i = 0; i < n; ++i)
            if (blocco[i] == '\n') ++righe;
        if (n > 0) ultimo = blocco[n - 1];
        if (n < blocco.size()) break; // the end, or a read error
    }
    return ultimo != '\n' ? righe + 1 : righe;
}

bool aggiungi_al_file(const char* nome, const std::string& testo) {
    // Read and write, to see whether the last line was ended.
    off_t prima = 0;
    int fd = apri_regolare(nome, O_RDWR | O_APPEND | O_CREAT, 0666, &prima);
    if (fd < 0) return fallito();
    bool manca = false;
    bool riuscito = manca_a_capo(fd, prima, manca) && scrivi_tutto(fd, manca ? "\n" + testo : testo);
    // Half a record would join the next append: the file goes back to its whole records.
    if (!riuscito) {
        riporta_a(fd, prima);
        ::close(fd);
        return fallito();
    }
    if (::close(fd) != 0) {
        riporta_a(nome, prima);
        return fallito();
    }
    return true;
}

bool sostituisci_file(const char* nome, const std::string& testo) {
    struct stat st;
    bool esiste = ::stat(nome, &st) == 0;
    if (esiste && !S_ISREG(st.st_mode)) return fallito();
    if (!esiste && errno != ENOENT) return fallito();
    mode_t permessi;
    if (esiste) {
        permessi = st.st_mode & 07777;
    } else {
        mode_t maschera = ::umask(0);
        ::umask(maschera);
        permessi = 0666 & ~maschera;
    }

    std::string provvisorio = std::string(nome) + ".XXXXXX";
    int fd = ::mkstemp(provvisorio.data());
    if (fd < 0) return fallito();
    bool riuscito = scrivi_tutto(fd, testo) && ::fchmod(fd, permessi) == 0 && ::fsync(fd) == 0;
    riuscito = ::close(fd) == 0 && riuscito;
    if (riuscito) riuscito = ::rename(provvisorio.c_str(), nome) == 0;
    if (!riuscito) {
        ::unlink(provvisorio.c_str());
        return fallito();
    }
    return true;
}

bool svuota_file(const char* nome) {
    int fd = apri_regolare(nome, O_WRONLY | O_CREAT, 0666);
    if (fd < 0) return fallito();
    bool riuscito = ::ftruncate(fd, 0) == 0;
    riuscito = ::close(fd) == 0 && riuscito;
    return riuscito || fallito();
}

bool file_regolare(const char* nome) {
    int fd = apri_regolare(nome, O_RDONLY);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

} // namespace karvo
