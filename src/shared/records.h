#pragma once
// The windows of the shared records, one instance each, reached by every exercise through
// these globals; start-up creates them with the other windows.

class TForm2;
class TForm4;
class TForm5;

extern TForm2* Form2;
extern TForm4* Form4;
extern TForm5* Form5;
