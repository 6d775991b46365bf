#pragma once
// The console options, one function each; main's loop dispatches to them.

void alloca_squadre(); // ten teams into squadra, before the first menu

void opzione_3(int& round);
void opzione_7();
void opzione_8(int argc, const char* const* argv, int& round);
void opzione_9();
void opzione_11();
void opzione_12();
void opzione_13();
void opzione_14(int numeri_univoci[10]);
void opzione_15(int numeri_univoci[10]);
void opzione_16();
void opzione_17(int numeri_univoci[10]);
void opzione_18();
void opzione_20();
void opzione_21();
void opzione_22();
void opzione_24();
void opzione_25();
