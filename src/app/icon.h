#pragma once
#include <QIcon>

// The program's own icon, drawn at every size it is asked for.
QIcon appIcon();
