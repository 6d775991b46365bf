// Menu
