/*
 * Defines the shared window pointers, null until start-up assigns them.
 */
#include "shared/records.h"

TForm2* Form2 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
