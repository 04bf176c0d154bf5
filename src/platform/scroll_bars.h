// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Scroll bars that are drawn once and then shown again from a picture for as long as
// nothing they are drawn from changes: their value, range, state, palette, size and the
// pixels under them. Qt blends the translucent lines and the gradient of a scroll bar on
// its thread pool; a worksheet's repaint woke two threads and waited for them some thirty
// times, for two bars that had not changed. The pixels are the style's own.

class QAbstractScrollArea;

void keepScrollBarPictures(QAbstractScrollArea* area);
