/*
 * Prints the local date and time, then has orcio's first element run sorteggio and prints a value
 * from its second.
 */
#include "Karvo.h"
#include "opzioni.h"

#include <cstdio>
#include <ctime>

void opzione_9() {
    std::time_t ora = std::time(nullptr);
    const std::tm* locale = std::localtime(&ora);
    const char* testo = locale != nullptr ? std::asctime(locale) : nullptr;
    // The text from asctime already ends in a newline, so the fallback is one as well.
    std::printf("Current local time and date: %s", testo != nullptr ? testo : "\n");
    orcio[0].sorteggio(10, orcio);
    std::printf("orcio 1 casa %d", orcio[1].partita_n1_casa);
}
