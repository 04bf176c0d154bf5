// Commands whose windows are not built yet: they open nothing until their window exists.
#include "app/main_window.h"

void TForm1::MenuItem6Click() {}

void TForm1::klammernClick() {}

void TForm1::KuerzenClick() {}
void TForm1::ErweiternClick() {}
void TForm1::VergleichenClick() {}

void TForm1::FlaechenClick() {}
void TForm1::Flaechenberechnungen1Click() {}
void TForm1::flaechenumrechnungenClick() {}

void TForm1::RZeichnenClick() {}
void TForm1::geradenClick() {}
void TForm1::MenuItem17Click() {}
void TForm1::MenuItem9Click() {}
void TForm1::MenuItem10Click() {}
void TForm1::MenuItem12Click() {}
void TForm1::MenuItem14Click() {}
void TForm1::MenuItem11Click() {}
