// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The palettes of the themes pupils' desktops have, besides the light default.

#include <QPalette>

// Dark grey with light text, as GTK's dark theme (Adwaita dark) hands it to Qt.
QPalette darkPalette();
// White on black, as a high-contrast desktop setting gives it.
QPalette contrastPalette();

// Sets the application's palette for its lifetime, also where a check fails on the way.
class PaletteInUse {
  public:
    explicit PaletteInUse(const QPalette& palette);
    ~PaletteInUse();
    PaletteInUse(const PaletteInUse&) = delete;
    PaletteInUse& operator=(const PaletteInUse&) = delete;

  private:
    QPalette m_before;
};
