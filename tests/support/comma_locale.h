// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Switches the C library's numeric locale to one whose decimal point is a comma, as a
// German environment does, for the life of the object. The locale is built for the
// test, so no locale package is needed; Windows has one of its own.

class CommaLocale {
  public:
    CommaLocale();
    ~CommaLocale();
    bool active() const { return m_active; }

  private:
    bool m_active = false;
};
