/*
 * Expands the ranges of righe_partenza into one starting point per y, after a compile-time check
 * that they leave no gap or overlap.
 */
#include "punti_partenza.h"

namespace karvo {
namespace {
constexpr bool tabella_continua() {
    int atteso = 0;
    for (const riga_partenza& r : righe_partenza) {
        if (r.y_primo != atteso || r.y_ultimo < r.y_primo) return false;
        atteso = r.y_ultimo + 1;
    }
    return atteso == numero_punti_partenza;
}
static_assert(tabella_continua(), "every y from 0 to 354 exactly once, in order");
} // namespace

std::array<punto_partenza, numero_punti_partenza> punti_partenza() {
    std::array<punto_partenza, numero_punti_partenza> punti{};
    // That check fixes the number of writes at numero_punti_partenza, so i stays inside the array.
    int i = 0;
    for (const riga_partenza& r : righe_partenza)
        for (int y = r.y_primo; y <= r.y_ultimo; ++y)
            punti[i++] = {r.x, y};
    return punti;
}
} // namespace karvo
