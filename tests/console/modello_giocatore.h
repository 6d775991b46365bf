#pragma once
// What building a player record takes from the C library's stream, written out once for every test
// that works a record's values out from the seed.
#include <gtest/gtest.h>

#include <cstdlib>

// The seven draws of one record, in draw order; riga_nome is the row of the first-name pool.
struct estrazioni_giocatore {
    int forza, abilita_1, costituzione, abilita_2, anni, abilita_3, riga_nome;
};

// The next record's draws from the stream as it stands.
inline estrazioni_giocatore estrai_giocatore() {
    estrazioni_giocatore e;
    e.forza = std::rand() % 100;
    e.abilita_1 = std::rand() % 100;
    e.costituzione = std::rand() % 100;
    e.abilita_2 = std::rand() % 100;
    e.anni = std::rand() % 20 + 20;
    e.abilita_3 = std::rand() % 100;
    e.riga_nome = std::rand() % 10;
    return e;
}

// A built record (a human), named chi in the failures, against its draws; a template, as the console
// tests never see the record.
template <class Giocatore>
void controlla_estrazioni(const Giocatore& g, const estrazioni_giocatore& e, const char* chi) {
    SCOPED_TRACE(chi);
    EXPECT_EQ(g.forza, e.forza);
    EXPECT_EQ(g.abilita_1, e.abilita_1);
    EXPECT_EQ(g.costituzione, e.costituzione);
    EXPECT_EQ(g.abilita_2, e.abilita_2);
    EXPECT_EQ(g.anni, e.anni);
    EXPECT_EQ(g.abilita_3, e.abilita_3);
    EXPECT_EQ(g.nome_reale, g.nomi[e.riga_nome]);
}
