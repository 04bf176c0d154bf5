// Commands whose windows are not built yet: they open nothing until their window exists.
#include "app/main_window.h"

void TForm1::MenuItem16Click() {}
void TForm1::MenuItem3Click() {}
