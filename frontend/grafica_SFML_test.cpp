// grafica_SFML_test
