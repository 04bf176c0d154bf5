// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application's style: the platform's own, with outlines of fields, spin boxes, radio
// buttons and check boxes that stand out against what lies around them in every theme.

// Wraps the application's style once; later calls leave it as it is.
void installOutlineStyle();
