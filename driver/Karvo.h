#pragma once
// The game state: defined in Karvo.cpp, built before main in the order listed there.
#include "human.h"
#include "match.h"
#include "urna.h"
#include "world.h"

class Team;

extern human a;
extern human giocatore[100];
extern world sic_mundus_creatus_est;
extern match partita;
extern urna orcio[50];
extern urna b;
extern Team* squadra[10];
extern Team* Pteam;
