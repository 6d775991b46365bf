#include "accesso_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace karvo {
namespace {

constexpr int non_aperto = -1;
constexpr int non_regolare = -2;

// Opens without blocking (a FIFO without a writer would wait for ever) and keeps the file only when it
// is a regular one: a device could be endless, a directory reads as nothing.
int apri_regolare(const char* nome, int modo, mode_t permessi = 0) {
    int fd = ::open(nome, modo | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, permessi);
    if (fd < 0) return non_aperto;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return non_regolare;
    }
    int stato = ::fcntl(fd, F_GETFL);
    if (stato >= 0) ::fcntl(fd, F_SETFL, stato & ~O_NONBLOCK);
    return fd;
}

// All of testo, at the file's position, or from offset dove when it is given (not for O_APPEND files,
// where Linux appends whatever the offset).
bool scrivi_tutto(int fd, const std::string& testo, off_t dove = -1) {
    const char* p = testo.data();
    std::size_t resto = testo.size();
    while (resto > 0) {
        ssize_t n = dove < 0 ? ::write(fd, p, resto) : ::pwrite(fd, p, resto, dove);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false; // a full disk or a size limit
        p += n;
        if (dove >= 0) dove += n;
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

// An exclusive lock, waited for a few seconds at most: another session holds it for one append, and
// a program that keeps it must not stop this one. Where locks are not supported the file is used
// without one, as it always was.
bool blocca(int fd) {
    for (int prova = 0; prova < 500; ++prova) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return true;
        ::usleep(10000);
    }
    return false;
}

bool lunghezza(int fd, off_t& n) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return false;
    n = st.st_size;
    return true;
}

bool leggi_tutto(int fd, std::string& testo) {
    char blocco[1 << 14];
    for (off_t dove = 0;;) {
        ssize_t n = ::pread(fd, blocco, sizeof blocco, dove);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        testo.append(blocco, static_cast<std::size_t>(n));
        dove += n;
    }
}

// Writes the new text over the old one in the same file, which keeps every name, owner and mode it
// has. The old bytes are read first and put back when any step fails.
bool sovrascrivi(int fd, const std::string& testo) {
    std::string vecchio;
    if (!leggi_tutto(fd, vecchio)) return false;
    if (scrivi_tutto(fd, testo, 0) && ::ftruncate(fd, static_cast<off_t>(testo.size())) == 0 &&
        ::fsync(fd) == 0)
        return true;
    // Best effort, as in riporta_a: the failure is reported whatever this gives.
    if (scrivi_tutto(fd, vecchio, 0)) riporta_a(fd, static_cast<off_t>(vecchio.size()));
    ::fsync(fd);
    return false;
}

// A temporary file beside bersaglio that can take its place whole: the same owner, group and mode as
// vecchio, or those a new file gets when vecchio is null. non_aperto when the folder takes no new
// file or the owner cannot be given: the old file is then written in place.
int provvisorio_per(const std::string& bersaglio, const struct stat* vecchio, std::string& provvisorio) {
    provvisorio = bersaglio + ".XXXXXX";
    int fd = ::mkstemp(provvisorio.data());
    if (fd < 0) return non_aperto;
    mode_t permessi;
    bool riuscito = true;
    if (vecchio != nullptr) {
        struct stat st;
        riuscito = ::fstat(fd, &st) == 0;
        if (riuscito && (st.st_uid != vecchio->st_uid || st.st_gid != vecchio->st_gid))
            riuscito = ::fchown(fd, vecchio->st_uid, vecchio->st_gid) == 0;
        permessi = vecchio->st_mode & 07777;
    } else {
        mode_t maschera = ::umask(0);
        ::umask(maschera);
        permessi = 0666 & ~maschera;
    }
    // After the owner, which clears the set-id bits.
    if (riuscito) riuscito = ::fchmod(fd, permessi) == 0;
    if (!riuscito) {
        ::close(fd);
        ::unlink(provvisorio.c_str());
        return non_aperto;
    }
    return fd;
}

// errno after a failed step; a write that took nothing without saying why counts as an I/O error.
int errore_di_ora() {
    return errno != 0 ? errno : EIO;
}

// The new text in the temporary file, then the file renamed over bersaglio: a failure leaves the old
// file as it was and takes the temporary one away. 0, or the errno of the step that failed.
int scrivi_e_rinomina(int fd, const std::string& provvisorio, const std::string& bersaglio,
                      const std::string& testo) {
    errno = 0;
    int errore = scrivi_tutto(fd, testo) && ::fsync(fd) == 0 ? 0 : errore_di_ora();
    if (::close(fd) != 0 && errore == 0) errore = errore_di_ora();
    if (errore == 0 && ::rename(provvisorio.c_str(), bersaglio.c_str()) != 0) errore = errore_di_ora();
    if (errore != 0) ::unlink(provvisorio.c_str());
    return errore;
}

bool nuovo_file(const char* nome, const std::string& testo) {
    std::string provvisorio;
    int fd = provvisorio_per(nome, nullptr, provvisorio);
    return fd >= 0 && scrivi_e_rinomina(fd, provvisorio, nome, testo) == 0;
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
    // Read and write, to see whether the last line was ended. A file the user may write but not
    // read is appended to without looking: its reader has already said it cannot be read.
    bool leggibile = true;
    int fd = apri_regolare(nome, O_RDWR | O_APPEND | O_CREAT, 0666);
    if (fd == non_aperto && errno == EACCES) {
        leggibile = false;
        fd = apri_regolare(nome, O_WRONLY | O_APPEND | O_CREAT, 0666);
    }
    if (fd < 0) return fallito();
    // The lock is held from taking the length to the close, so that a failed append cuts back its
    // own bytes and never those another session added meanwhile.
    if (!blocca(fd)) {
        ::close(fd);
        return fallito();
    }
    off_t prima = 0;
    if (!lunghezza(fd, prima)) {
        ::close(fd);
        return fallito();
    }
    bool manca = false;
    bool riuscito =
        (!leggibile || manca_a_capo(fd, prima, manca)) && scrivi_tutto(fd, manca ? "\n" + testo : testo);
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
    // A link is written through: the file it names is rewritten, and the link stays. Where that file
    // cannot be named (a link to nothing yet, a folder on the way), it is written through the link.
    std::string bersaglio = nome;
    bool collegamento = false;
    bool sul_posto = false;
    struct stat st;
    if (::lstat(nome, &st) == 0 && S_ISLNK(st.st_mode)) {
        collegamento = true;
        if (char* vero = ::realpath(nome, nullptr)) {
            bersaglio = vero;
            std::free(vero);
        } else {
            sul_posto = true;
        }
    }
    // Opened before anything is written, so a file the user may not write is refused as it is.
    bool leggibile = true;
    int fd = apri_regolare(bersaglio.c_str(), O_RDWR);
    if (fd == non_aperto && errno == EACCES) {
        leggibile = false;
        fd = apri_regolare(bersaglio.c_str(), O_WRONLY);
    }
    if (fd == non_aperto && errno == ENOENT) {
        if (!collegamento) return nuovo_file(nome, testo) || fallito();
        fd = apri_regolare(nome, O_RDWR | O_CREAT, 0666);
        sul_posto = true;
    }
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0) ::close(fd);
        return fallito();
    }
    std::string provvisorio;
    // Renamed over only where that keeps the file: no other name for it, its owner given to the new one.
    int nuovo = !sul_posto && st.st_nlink == 1 ? provvisorio_per(bersaglio, &st, provvisorio) : non_aperto;
    if (nuovo >= 0) {
        const int errore = scrivi_e_rinomina(nuovo, provvisorio, bersaglio, testo);
        // A full disk that takes no second copy may still take the save in place, in the old one's room.
        if (errore != ENOSPC && errore != EDQUOT) {
            ::close(fd);
            return errore == 0 || fallito();
        }
    }
    bool riuscito = leggibile && sovrascrivi(fd, testo);
    riuscito = ::close(fd) == 0 && riuscito;
    return riuscito || fallito();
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
