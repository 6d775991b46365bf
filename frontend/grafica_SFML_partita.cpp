// grafica_SFML_partita
