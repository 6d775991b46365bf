// Menu2
