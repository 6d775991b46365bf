// The fixture draw: matchday 1, then one attempt procedure that interprets the per-slot rules of
// the team count (regole_tabelle.cpp), the repeat guard, the return leg and the listing.
#include "estrazione.h"
#include "orologio.h"
#include "regole.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace karvo::estrazione {
namespace {

using regole::condizione;
using regole::schema;
using regole::slot;
using regole::tipo;

constexpr int valori = regole::max_squadre + 1; // team numbers 0 (empty) to 20
constexpr int giornate_andata = regole::max_giornate_andata;

// Memory of the repeat guard: the first leg of the last guarded draw that passed, in flat layout.
int* memoria_copia() {
    static int copia[regole::interi_guardia];
    return copia;
}
} // namespace

const int* memoria_guardia() {
    return memoria_copia();
}

namespace {

constexpr std::uint32_t bit(int x) {
    return std::uint32_t(1) << x;
}

// rand() % n + 1 with the remainder taken by two multiplications, exact for every 32-bit value:
// the division would sit on the path from rand() to the accept test of every attempt.
struct divisore {
    std::uint32_t n;
    std::uint64_t inverso;
    explicit divisore(int squadre)
        : n(static_cast<std::uint32_t>(squadre)), inverso(~std::uint64_t(0) / n + 1) {}
    int valore(int r) const {
        std::uint64_t basso = inverso * static_cast<std::uint32_t>(r);
        return static_cast<int>((static_cast<unsigned __int128>(basso) * n) >> 64) + 1;
    }
};

// Pairs as a relation over team numbers: riga[x] has bit y when (x, y) matches one of the pairs,
// that is when x and y are each the home or the away team of it. The relation is symmetric, so
// riga[other slot of the pair] answers the pair checks for every value of the slot being drawn.
struct coppie {
    std::uint32_t riga[valori];

    void aggiungi(int c, int f) {
        std::uint32_t b = bit(c) | bit(f);
        riga[c] |= b;
        riga[f] |= b;
    }
    void unisci(const coppie& o, int fino) {
        for (int x = 0; x <= fino; ++x)
            riga[x] |= o.riga[x];
    }
};

// What the checks read, kept as bit sets while the draw goes on. Index j stands for matchday Gj.
struct stato {
    const schema& sc;
    urna* g;
    int n;
    int p;
    long estrazioni = 0;
    int prime_giornate = 0;
    const long massimo = massimo_estrazioni; // 0: no bound
    bool interrotto = false;

    std::uint32_t in_casa[giornate_andata + 1] = {};
    std::uint32_t in_trasferta[giornate_andata + 1] = {};
    coppie proprie[giornate_andata + 1] = {};      // pairs 1 to P
    coppie tutte[giornate_andata + 1] = {};        // pairs 1 to 10, as the matchday check reads them
    coppie proprie_fino[giornate_andata + 1] = {}; // unions over G1 to Gj
    coppie tutte_fino[giornate_andata + 1] = {};
    std::uint32_t squadre_giornata = 0; // teams of the accepted pairs of the matchday being drawn
    coppie coppie_giornata = {};

    stato(const schema& s, int squadre, urna* giornate)
        : sc(s), g(giornate), n(squadre), p(squadre / 2), d(squadre) {}

    divisore d;

    int estrai() {
        ++estrazioni;
        return d.valore(std::rand());
    }
    int estrai_tra(int quanti) {
        ++estrazioni;
        return std::rand() % quanti + 1;
    }
    // True once the tests' bound allows no further rand() call.
    bool esaurito() {
        interrotto = interrotto || (massimo != 0 && estrazioni >= massimo);
        return interrotto;
    }

    // Matchday j is complete (its earlier matchdays are too).
    void chiudi_giornata(int j) {
        in_casa[j] = in_trasferta[j] = 0;
        proprie[j] = tutte[j] = coppie{};
        for (int k = 1; k <= urna::coppie_usate; ++k) {
            const int* c = g[j - 1].coppia(k);
            tutte[j].aggiungi(c[0], c[1]);
            if (k <= p) {
                proprie[j].aggiungi(c[0], c[1]);
                in_casa[j] |= bit(c[0]);
                in_trasferta[j] |= bit(c[1]);
            }
        }
        proprie_fino[j] = proprie_fino[j - 1];
        proprie_fino[j].unisci(proprie[j], n);
        tutte_fino[j] = tutte_fino[j - 1];
        tutte_fino[j].unisci(tutte[j], n);
    }

    void apri_giornata() {
        squadre_giornata = 0;
        for (int x = 0; x <= n; ++x)
            coppie_giornata.riga[x] = 0;
    }
    void accetta_coppia(const int* c) {
        squadre_giornata |= bit(c[0]) | bit(c[1]);
        coppie_giornata.aggiungi(c[0], c[1]);
    }

    static std::uint32_t riga_di(const coppie* una, std::uint32_t giornate, int altro) {
        std::uint32_t r = 0;
        for (; giornate != 0; giornate &= giornate - 1)
            r |= una[__builtin_ctz(giornate) + 1].riga[altro];
        return r;
    }
    std::uint32_t riga_di(const coppie* una, const coppie* fino, std::uint32_t giornate, int altro) const {
        int b = regole::prefisso(giornate);
        return b != 0 ? fino[b].riga[altro] : riga_di(una, giornate, altro);
    }
    static std::uint32_t sedi(const std::uint32_t* di, std::uint32_t giornate) {
        std::uint32_t r = 0;
        for (; giornate != 0; giornate &= giornate - 1)
            r |= di[__builtin_ctz(giornate) + 1];
        return r;
    }

    // The folded rule of a slot: the same values as the OR of maschera over its conditions.
    std::uint32_t maschera(const regole::piano& x, int s, int altro) const {
        std::uint32_t r = (squadre_giornata & x.squadre) | (bit(altro) & x.uguale_casa) |
                          (coppie_giornata.riga[altro] & x.coppie) | proprie_fino[x.fino_coppie].riga[altro] |
                          tutte_fino[x.fino_tutte].riga[altro] | in_casa[x.casa] | in_trasferta[x.trasferta] |
                          (~in_casa[x.non_casa] & x.porta_non_casa) |
                          (~in_trasferta[x.non_trasferta] & x.porta_non_trasferta);
        for (int i = 0; i < x.numero_resto; ++i)
            r |= maschera(x.resto[i], s, altro);
        return r;
    }

    // The values v for which the condition holds at slot s of matchday m, given the other slot
    // of the pair (the home team when drawing an away slot).
    std::uint32_t maschera(const condizione& c, int s, int altro) const {
        switch (c.t) {
        case tipo::T:
            return squadre_giornata;
        case tipo::uguale_casa:
        case tipo::uguale_fuori:
            return bit(altro);
        case tipo::P:
            return coppie_giornata.riga[altro];
        case tipo::P_giornate:
            return riga_di(proprie, proprie_fino, c.giornate, altro);
        case tipo::D:
            return riga_di(tutte, tutte_fino, c.giornate, altro);
        case tipo::H:
            return sedi(in_casa, c.giornate);
        case tipo::A:
            return sedi(in_trasferta, c.giornate);
        case tipo::non_H:
            return ~sedi(in_casa, c.giornate);
        case tipo::non_A:
            return ~sedi(in_trasferta, c.giornate);
        case tipo::T_coppie: {
            std::uint32_t r = 0;
            for (int j = 1; j <= giornate_andata; ++j) {
                if (!(c.giornate & bit(j - 1))) continue;
                for (int k = c.coppia_da; k <= c.coppia_a; ++k) {
                    const int* q = g[j - 1].coppia(k);
                    r |= bit(q[0]) | bit(q[1]);
                }
            }
            return r;
        }
        }
        (void)s;
        return 0;
    }

    // The same condition answered by the urna checks, on the list with v in its slot.
    bool controllo(const condizione& c, int m, int s, int v) {
        urna& io = g[0];
        int* coppia = g[m - 1].coppia(s / 2 + 1);
        int k = s / 2 + 1;
        int* lista[regole::max_coppie_lette] = {};
        urna* giornate[regole::max_giornate_lette] = {};
        int quante = 0;
        auto coppie_di = [&](int giornata, int da, int a) {
            for (int q = da; q <= a; ++q)
                lista[quante++] = g[giornata - 1].coppia(q);
        };
        auto elencate = [&](int da, int a) {
            for (int j = 1; j <= giornate_andata; ++j)
                if (c.giornate & bit(j - 1)) coppie_di(j, da, a);
        };
        // Lists longer than ten pointers are checked ten at a time.
        auto a_blocchi = [&](auto&& chiama) {
            int inizio = 0;
            do {
                int* l[10] = {};
                for (int i = 0; i < 10 && inizio + i < quante; ++i)
                    l[i] = lista[inizio + i];
                if (chiama(l)) return true;
                inizio += 10;
            } while (inizio < quante);
            return false;
        };
        auto casa = [&](int* const* l) {
            return io.casa(v, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
        };
        auto fuori = [&](int* const* l) {
            return io.fuori(v, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
        };
        auto squadre = [&](int* const* l) {
            return io.compara_squadre(v, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
        };
        auto partite = [&](int* const* l) {
            return io.compara_partite(coppia, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]);
        };
        switch (c.t) {
        case tipo::T:
            coppie_di(m, 1, k - 1);
            return a_blocchi(squadre);
        case tipo::uguale_casa:
            return v == coppia[0];
        case tipo::uguale_fuori:
            return v == coppia[1];
        case tipo::P:
            coppie_di(m, 1, k - 1);
            return a_blocchi(partite);
        case tipo::P_giornate:
            elencate(1, p);
            return a_blocchi(partite);
        case tipo::H:
            elencate(1, p);
            return a_blocchi(casa);
        case tipo::A:
            elencate(1, p);
            return a_blocchi(fuori);
        case tipo::non_H:
            elencate(1, p);
            return !a_blocchi(casa);
        case tipo::non_A:
            elencate(1, p);
            return !a_blocchi(fuori);
        case tipo::T_coppie:
            elencate(c.coppia_da, c.coppia_a);
            return a_blocchi(squadre);
        case tipo::D: {
            int nd = 0;
            for (int j = 1; j <= giornate_andata; ++j)
                if (c.giornate & bit(j - 1)) giornate[nd++] = &g[j - 1];
            int inizio = 0;
            do {
                urna* l[10] = {};
                for (int i = 0; i < 10 && inizio + i < nd; ++i)
                    l[i] = giornate[inizio + i];
                if (io.confronta_giornata(coppia, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9]))
                    return true;
                inizio += 10;
            } while (inizio < nd);
            return false;
        }
        }
        return false;
    }
};

// The check made once a slot has accepted v (x.dopo), condition by condition.
std::uint32_t maschera_dopo(const stato& st, const slot& x, int s, int altro) {
    std::uint32_t r = 0;
    for (int i = 0; i < x.dopo.numero; ++i)
        r |= st.maschera(x.dopo.c[i], s, altro);
    return r;
}
bool controllo_dopo(stato& st, const slot& x, int m, int s, int v) {
    bool r = false;
    for (int i = 0; i < x.dopo.numero; ++i)
        r |= st.controllo(x.dopo.c[i], m, s, v);
    return r;
}

struct veloce {
    std::uint32_t respinti = 0;
    void prepara(stato& st, const slot& x, int, int s, int altro) {
        respinti = st.maschera(x.veloce, s, altro);
    }
    bool respinge(stato&, const slot&, int, int, int v) const { return respinti >> v & 1; }
    bool dopo(stato& st, const slot& x, int, int s, int v, int altro) const {
        return maschera_dopo(st, x, s, altro) >> v & 1;
    }
};

struct letterale {
    void prepara(stato&, const slot&, int, int, int) {}
    bool respinge(stato& st, const slot& x, int m, int s, int v) const {
        bool r = false;
        for (int i = 0; i < x.r.numero; ++i)
            r |= st.controllo(x.r.c[i], m, s, v);
        return r;
    }
    bool dopo(stato& st, const slot& x, int m, int s, int v, int) const {
        return controllo_dopo(st, x, m, s, v);
    }
};

// Each condition's bit set against its check, and the folded rule against the checks' verdict.
struct confronto {
    long discordanze = 0;
    std::uint32_t maschere[regole::max_condizioni] = {};
    std::uint32_t piegata = 0;
    void prepara(stato& st, const slot& x, int, int s, int altro) {
        for (int i = 0; i < x.r.numero; ++i)
            maschere[i] = st.maschera(x.r.c[i], s, altro);
        piegata = st.maschera(x.veloce, s, altro);
    }
    bool respinge(stato& st, const slot& x, int m, int s, int v) {
        bool r = false;
        for (int i = 0; i < x.r.numero; ++i) {
            bool secondo_il_controllo = st.controllo(x.r.c[i], m, s, v);
            if (secondo_il_controllo != bool(maschere[i] >> v & 1)) ++discordanze;
            r |= secondo_il_controllo;
        }
        if (r != bool(piegata >> v & 1)) ++discordanze;
        return r;
    }
    bool dopo(stato& st, const slot& x, int m, int s, int v, int altro) {
        bool r = false;
        for (int i = 0; i < x.dopo.numero; ++i) {
            bool secondo_il_controllo = st.controllo(x.dopo.c[i], m, s, v);
            if (secondo_il_controllo != bool(st.maschera(x.dopo.c[i], s, altro) >> v & 1)) ++discordanze;
            r |= secondo_il_controllo;
        }
        if (r != bool(maschera_dopo(st, x, s, altro) >> v & 1)) ++discordanze;
        return r;
    }
};

// Traces gathered and written in one go: nothing else prints while the first leg is drawn.
class uscita {
    char testo[1 << 14];
    std::size_t n = 0;

  public:
    void scrivi(const char* t) {
        std::size_t l = std::strlen(t);
        if (n + l > sizeof testo) svuota();
        std::memcpy(testo + n, t, l);
        n += l;
    }
    void svuota() {
        if (n != 0) std::fwrite(testo, 1, n, stdout);
        n = 0;
    }
    ~uscita() { svuota(); }
};

// Matchday 1: each value stored once it differs from every team already placed; no limit.
void prima_giornata(stato& st) {
    urna& g1 = st.g[0];
    std::uint32_t usati = 0;
    for (int k = 0; k < st.p; ++k) {
        int c, f;
        do {
            if (st.esaurito()) return;
            c = st.estrai();
        } while (usati & bit(c));
        usati |= bit(c);
        g1.campi[2 * k] = c;
        do {
            if (st.esaurito()) return;
            f = st.estrai();
        } while (usati & bit(f));
        usati |= bit(f);
        g1.campi[2 * k + 1] = f;
    }
    ++st.prime_giornate;
    st.chiudi_giornata(1);
}

// The attempts of one slot: true once a value is accepted, false when the limit (or the tests' bound,
// st.interrotto) is reached. A limited slot adds each attempt to contatore, which the caller sets to 0 first
// unless a budget is shared.
template <class V, bool osserva>
bool tentativi(stato& st, V& val, uscita& out, osservatore* o, const slot& x, int m, int s, int* campo,
               int& contatore) {
    if (st.esaurito()) return false;
    if constexpr (std::is_same<V, veloce>::value && !osserva) {
        // The common case, kept to what the loop must carry across each rand() call.
        const std::uint32_t respinti = val.respinti;
        // The attempts left to this visit; 0: never reached.
        const std::uint64_t limite = static_cast<std::uint64_t>(x.limite != 0 ? x.limite - contatore : 0);
        // The tests' bound ends the loop too when it comes first, at no cost to the loop.
        const std::uint64_t resto =
            static_cast<std::uint64_t>(st.massimo != 0 ? st.massimo - st.estrazioni : 0);
        const std::uint64_t fermo = resto != 0 && (limite == 0 || resto < limite) ? resto : limite;
        const char* const traccia = x.traccia_tentativo;
        const divisore d = st.d;
        std::uint64_t fatti = 0;
        for (;;) {
            ++fatti;
            const int v = d.valore(std::rand());
            *campo = v;
            if (traccia != nullptr) out.scrivi(traccia);
            if (fatti == fermo || !(respinti >> v & 1)) {
                st.estrazioni += static_cast<long>(fatti);
                if (x.limite != 0) contatore += static_cast<int>(fatti);
                if (fatti == limite) return false;
                if (!(respinti >> v & 1)) return true;
                st.interrotto = true;
                return false;
            }
        }
    } else {
        for (;;) {
            if (x.limite != 0) ++contatore;
            int v = st.estrai();
            *campo = v;
            if (x.traccia_tentativo != nullptr) out.scrivi(x.traccia_tentativo);
            bool respinto = val.respinge(st, x, m, s, v);
            bool abbandonato = x.limite != 0 && contatore == x.limite;
            if constexpr (osserva)
                o->prova({m, s, x.limite != 0 ? contatore : 0, v, respinto, abbandonato, x.ripresa});
            if (abbandonato) return false;
            if (!respinto) return true;
            if (st.esaurito()) return false;
        }
    }
}

// Matchdays 2 to N-1, slot by slot, with the restarts of the limited slots and of the checks made
// after a slot; false when the draw must restart at the top or has reached the tests' bound.
template <class V, bool osserva> bool girone(stato& st, V& val, uscita& out, osservatore* o) {
    const int ultima = st.n - 1;
    int contatore = 0;
    int m = 2;
    while (m <= ultima) {
        st.apri_giornata();
        if (m == st.sc.budget_da) contatore = 0;
        urna& gm = st.g[m - 1];
        int ripresa = 0;
        std::uint32_t fatti = 0; // slots of this pass already in place
        for (int j = 0; j < st.n; ++j) {
            const int s = st.sc.ordine[m - 1][j];
            const slot& x = st.sc.s[m - 1][s];
            int* campo = &gm.campi[s];
            if (x.posato) {
                *campo = st.g[x.posa_giornata - 1].campi[x.posa_indice];
            } else {
                // The pair checks read the other slot of the pair once it stands.
                const int altro = fatti >> (s ^ 1) & 1 ? gm.campi[s ^ 1] : 0;
                val.prepara(st, x, m, s, altro);
                if (x.limite != 0 && !x.condiviso) contatore = 0; // a slot's own limit starts afresh
                if (!tentativi<V, osserva>(st, val, out, o, x, m, s, campo, contatore)) {
                    if (st.interrotto) return false;
                    ripresa = x.ripresa;
                    break;
                }
                if (x.traccia_accettato != nullptr) out.scrivi(x.traccia_accettato);
                if (x.dopo.numero != 0 && val.dopo(st, x, m, s, *campo, altro)) {
                    ripresa = x.ripresa_dopo;
                    break;
                }
            }
            fatti |= bit(s);
            if (fatti >> (s ^ 1) & 1) st.accetta_coppia(gm.coppia(s / 2 + 1));
        }
        if (ripresa == 1) return false;
        if (ripresa != 0) {
            m = ripresa;
            continue;
        }
        st.chiudi_giornata(m);
        ++m;
    }
    return true;
}

// Matchdays 2 to N-1 taken from matchday 1 by a row picked at random.
template <bool osserva> void completa(stato& st, osservatore* o) {
    if (st.esaurito()) return;
    const int q = st.estrai_tra(st.sc.completamenti);
    if constexpr (osserva) o->completamento(q);
    for (int m = 2; m <= st.n - 1; ++m)
        for (int i = 0; i < st.n; ++i)
            st.g[m - 1].campi[i] = st.g[0].campi[st.sc.completa[q - 1][m - 1][i]];
}

void stampa(const stato& st, int da, int a) {
    for (int m = da; m <= a; ++m)
        for (int k = 1; k <= st.p; ++k) {
            const int* c = st.g[m - 1].coppia(k);
            static_assert(regole::argomenti_formato == 2, "verifica checks the formats for this call");
            std::printf(st.sc.formato[m - 1][k - 1], c[0], c[1]);
        }
}

// The repeat guard: true when the first leg just drawn equals the saved one (draw again).
bool ripete_copia(const stato& st) {
    int* copia = memoria_copia();
    const int passo = 2 * st.p;
    bool uguale = true;
    for (int m = 1; m <= st.n - 1 && uguale; ++m)
        for (int i = 0; i < passo && uguale; ++i)
            uguale = copia[passo * (m - 1) + i] == st.g[m - 1].campi[i];
    if (uguale) return true;
    for (int m = 1; m <= st.n - 1; ++m)
        for (int i = 0; i < passo; ++i)
            copia[passo * (m - 1) + i] = st.g[m - 1].campi[i];
    return false;
}

template <class V, bool osserva> void disegna(stato& st, V& val, osservatore* o) {
    const schema& sc = st.sc;
    uscita out;
    for (;;) {
        prima_giornata(st);
        if (st.interrotto) break;
        if constexpr (osserva) o->prima_giornata(st.g[0]);
        if (sc.prima_subito) {
            out.svuota();
            stampa(st, 1, 1);
        }
        if (sc.solo_prima) break;
        if (sc.completamenti != 0)
            completa<osserva>(st, o);
        else if (!girone<V, osserva>(st, val, out, o) && !st.interrotto)
            continue;
        if (st.interrotto || !sc.guardia) break;
        out.svuota();
        std::puts("ricreo prima");
        if (!ripete_copia(st)) break;
    }
    out.svuota();
    if (sc.solo_prima || st.interrotto) return;

    const int andata = st.n - 1;
    for (int m = 1; m <= andata; ++m) {
        for (int k = 0; k < st.p; ++k) {
            st.g[m + andata - 1].campi[2 * k] = st.g[m - 1].campi[2 * k + 1];
            st.g[m + andata - 1].campi[2 * k + 1] = st.g[m - 1].campi[2 * k];
        }
    }
    stampa(st, sc.prima_subito ? 2 : 1, 2 * andata);
    std::fputs(sc.coda, stdout);
}

template <class V> void con_osservatore(stato& st, V& val, osservatore* o) {
    if (o != nullptr)
        disegna<V, true>(st, val, o);
    else
        disegna<V, false>(st, val, o);
}

} // namespace

esito esegui(int numero_squadre, urna* giornate, valutazione modo, osservatore* o) {
    esito e;
    // Odd counts and counts outside 2 to 20 draw nothing and change nothing.
    const schema* sc = regole::schema_per(numero_squadre);
    if (sc == nullptr) return e;

    std::srand(static_cast<unsigned>(karvo::orologio()));
    // Pairs beyond this draw's own, left by a draw for more teams, would count as played.
    const int giornate_scritte = sc->solo_prima ? 1 : 2 * (numero_squadre - 1);
    for (int m = 1; m <= giornate_scritte; ++m)
        for (int k = numero_squadre / 2 + 1; k <= urna::coppie_usate; ++k) {
            int* c = giornate[m - 1].coppia(k);
            c[0] = c[1] = 0;
        }

    stato st(*sc, numero_squadre, giornate);
    switch (modo) {
    case valutazione::veloce: {
        veloce v;
        con_osservatore(st, v, o);
        break;
    }
    case valutazione::letterale: {
        letterale v;
        con_osservatore(st, v, o);
        break;
    }
    case valutazione::confronto: {
        confronto v;
        con_osservatore(st, v, o);
        e.discordanze = v.discordanze;
        break;
    }
    }
    e.estratto = true;
    e.estrazioni = st.estrazioni;
    e.prime_giornate = st.prime_giornate;
    e.interrotto = st.interrotto;
    return e;
}

} // namespace karvo::estrazione

urna* urna::sorteggio(int numero_squadre, urna* giornate) {
    karvo::estrazione::esegui(numero_squadre, giornate);
    return this;
}
