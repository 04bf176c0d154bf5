// SPDX-FileCopyrightText: 2026 Zahlwirbel-Team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every fuzz target shares: reading the raw input as texts and numbers, and failing
// loudly with the input's meaning when a property does not hold.

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// A property that must hold for every input; a violation aborts, which the fuzzer keeps
// as a crash and the corpus replay in the suite reports as a failure.
#define FUZZ_CHECK(condition, ...)                                                                           \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "property violated: %s (%s:%d)\n", #condition, __FILE__, __LINE__);         \
            std::fprintf(stderr, __VA_ARGS__);                                                               \
            std::fputc('\n', stderr);                                                                        \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// Readable form of a text for the failure message.
inline QByteArray shown(const QString& text) {
    return text.toUtf8().toPercentEncoding(" +-.,:=eE$\"'");
}

// Consumes the input from the front: small numbers first, the rest as text.
class FuzzInput {
  public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_size == 0; }
    uint8_t byte() {
        if (m_size == 0) return 0;
        --m_size;
        return *m_data++;
    }
    // A whole number in lo..hi from the next bytes (lo when the input is used up).
    int inRange(int lo, int hi) {
        const uint32_t span = uint32_t(hi - lo) + 1;
        uint32_t v = byte();
        v = (v << 8) | byte();
        return lo + int(v % span);
    }
    double real() {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = (bits << 8) | byte();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // The rest of the input as UTF-8 text (invalid sequences become replacement marks).
    QString rest() {
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(m_data), qsizetype(m_size));
        m_data += m_size;
        m_size = 0;
        return text;
    }
    // The rest of the input as the cells of a grid row, split at the byte 0x1F; long
    // rows are kept, so a reader is also tried on rows wider than the grid.
    QStringList cells() { return rest().split(QChar(0x1F)); }

  private:
    const uint8_t* m_data;
    size_t m_size;
};
