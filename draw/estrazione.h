#pragma once
// The draw's engine behind urna::sorteggio, open to tests and benchmarks.
#include "urna.h"

namespace karvo::estrazione {

// How the conditions of a slot's rule are evaluated. veloce keeps bit sets of what the checks read
// and answers each condition with one bit test; letterale calls the urna checks on pointer lists;
// confronto does both for every condition of every attempt, counts where they disagree and follows
// the checks.
enum class valutazione { veloce, letterale, confronto };

// One attempt of a slot of matchdays 2 to N-1, as the draw sees it.
struct tentativo {
    int giornata;     // 2 to N-1
    int slot;         // 0 = p1c, 1 = p1f, 2 = p2c, ...
    int contatore;    // attempt counter after this attempt's increase (0 for a slot without a limit);
                      // a budget shared by several slots keeps counting from slot to slot
    int valore;       // the value drawn
    bool respinto;    // some condition of the rule holds
    bool abbandonato; // the limit was reached: the draw restarts at ripresa
    int ripresa;
};

struct osservatore {
    virtual ~osservatore() = default;
    virtual void prova(const tentativo&) {}
    virtual void prima_giornata(const urna&) {} // matchday 1 drawn (again)
    virtual void completamento(int) {}          // the row that completes the first leg (four teams)
};

struct esito {
    bool estratto = false;   // false when the team count draws nothing
    long estrazioni = 0;     // rand() calls made
    long discordanze = 0;    // confronto only: conditions whose two answers differed
    int prime_giornate = 0;  // times matchday 1 was drawn
    bool interrotto = false; // stopped by massimo_estrazioni, with no listing
};

// Tests only: the most rand() calls one draw may make; 0, the program's value, sets no bound. A draw
// that needs more stops before the next call, so a broken check fails a test instead of spinning.
inline long massimo_estrazioni = 0;

// The repeat guard's memory: 100 ints, the first leg of the last guarded draw that passed.
const int* memoria_guardia();

// Seeds the stream with karvo::orologio(), draws and prints as urna::sorteggio does.
esito esegui(int numero_squadre, urna* giornate, valutazione modo = valutazione::veloce,
             osservatore* o = nullptr);

} // namespace karvo::estrazione
