// Record-file line reading on arbitrary bytes: the first byte picks the read limit, the rest is the file.
// Checked against plain references: the bytes fgets would hand back, strtok's tokens that end in a
// separator, and strtoll's reading held at the int range.
#include "file_record.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
void verifica(bool condizione) {
    if (!condizione) std::abort();
}

long long numero_atteso(const char* testo) {
    errno = 0;
    long long v = std::strtoll(testo, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return v;
}

// Fields of a C string: strtok's tokens, without one that is not followed by a separator.
std::vector<std::string> campi_attesi(const char* testo) {
    std::vector<std::string> campi;
    std::string copia(testo);
    std::size_t n = copia.size();
    std::vector<char> buf(copia.begin(), copia.end());
    buf.push_back('\0');
    for (char* t = std::strtok(buf.data(), "|"); t != nullptr; t = std::strtok(nullptr, "|")) {
        std::size_t fine = static_cast<std::size_t>(t - buf.data()) + std::strlen(t);
        if (fine < n && copia[fine] == '|' && campi.size() < static_cast<std::size_t>(riga_record::max_campi))
            campi.emplace_back(t);
    }
    return campi;
}

void controlla_campi(const riga_record& r, const char* testo_intero) {
    std::vector<std::string> attesi = campi_attesi(testo_intero);
    verifica(r.n_campi == static_cast<int>(attesi.size()));
    for (int k = 0; k < r.n_campi; ++k) {
        const char* c = r.campo(k);
        verifica(c >= r.testo && c < r.testo + riga_record::max_testo);
        verifica(attesi[k] == c);
        verifica(std::strchr(c, '|') == nullptr);
        int v = numero_campo(c);
        verifica(v == numero_atteso(c));
        if (numero_atteso(c) > INT_MIN && numero_atteso(c) < INT_MAX) verifica(v == std::atoi(c));
    }
    verifica(r.campo(r.n_campi) == nullptr);
    verifica(r.campo(-1) == nullptr);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    if (n < 2) return 0;
    const int limite = static_cast<int>(dati[0]) - 64;
    const int efficace = limite < 2 ? 2 : (limite > riga_record::max_testo ? riga_record::max_testo : limite);
    std::vector<char> file(dati + 1, dati + n);

    // The split alone, on a row with no terminator of its own.
    riga_record grezza;
    std::memcpy(grezza.testo, file.data(), std::min(file.size(), sizeof grezza.testo));
    char intero[riga_record::max_testo];
    std::memcpy(intero, grezza.testo, sizeof intero);
    intero[riga_record::max_testo - 1] = '\0';
    dividi_riga_record(grezza);
    controlla_campi(grezza, intero);

    std::FILE* f = fmemopen(file.data(), file.size(), "r");
    if (f == nullptr) return 0;
    riga_record r;
    std::size_t letti = 0;
    for (std::size_t giri = 0;; ++giri) {
        verifica(giri <= file.size());
        bool ok = leggi_riga_record(f, limite, r);
        long dopo = std::ftell(f);
        if (!ok) {
            verifica(r.n_campi == 0 && letti == file.size());
            break;
        }
        std::size_t preso = static_cast<std::size_t>(dopo) - letti;
        // One read takes 1 to limit - 1 bytes, ending at a newline, the limit or the end of the file.
        verifica(preso >= 1 && preso <= static_cast<std::size_t>(efficace - 1));
        verifica(file[letti + preso - 1] == '\n' || preso == static_cast<std::size_t>(efficace - 1) ||
                 letti + preso == file.size());
        verifica(std::memcmp(r.originale, file.data() + letti, preso) == 0);
        verifica(r.originale[preso] == '\0');
        controlla_campi(r, r.originale);
        letti += preso;
    }
    std::fclose(f);
    return 0;
}
