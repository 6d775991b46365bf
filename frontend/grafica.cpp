// grafica
