// grafica_SFML
