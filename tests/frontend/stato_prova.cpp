// The driver's game state for front-end tests, built in the program's start-up order.
#include "Karvo.h"
#include "ordine_avvio.h"

human a KARVO_AVVIO_STATO;
human giocatore[100] KARVO_AVVIO_STATO;
world sic_mundus_creatus_est KARVO_AVVIO_STATO;
match partita KARVO_AVVIO_STATO;
urna orcio[50] KARVO_AVVIO_STATO;
urna b KARVO_AVVIO_STATO;
Team* squadra[10];
Team* Pteam;
