// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The thirteen windows, one instance each, reached through these globals; those of the
// shared records are declared with them.

#include "shared/records.h"

class TForm1;
class TForm3;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;

extern TForm1* Form1;
extern TForm3* Form3;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm8* Form8;
extern TForm9* Form9;
extern TForm10* Form10;
extern TForm11* Form11;
extern TForm12* Form12;
extern TForm13* Form13;

// Start-up as the program does it: brings the fonts a system lacks, registers the icon
// and creates the windows in the fixed order Form1 .. Form13 (later windows read the
// difficulty and count a task while they are created). main and every test use this one
// function.
void CreateForms();
// Destroys the windows in reverse order and clears the globals.
void DestroyForms();
