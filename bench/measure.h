// SPDX-FileCopyrightText: 2026 The Vedholt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Timing that survives a noisy machine: every figure is a ratio of two times taken in the same run,
// each the best of several rounds, the rounds of numerator and denominator interleaved so that a slow
// spell of the machine hits both alike.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace vedholt::bench {

// Keeps a result alive so the compiler cannot drop the work that made it.
inline void keep(qsizetype value)
{
    static volatile qsizetype sink = 0;
    sink = sink + value;
}

// Overwrites a buffer larger than the processor's caches, so that the next call finds its input in
// memory as a button press does, whatever the size: otherwise a 1 MB text is read from the cache and
// a 10 MB one from memory, and the growth figures would measure the cache.
inline void evictCaches()
{
    static std::vector<char> buffer(std::size_t(64) << 20);
    static char value = 0;
    std::memset(buffer.data(), ++value, buffer.size());
    keep(buffer[buffer.size() / 2]);
}

// Seconds that one call of work takes, from cold caches, after one untimed call that warms the heap.
// Calls shorter than a millisecond are timed a few more times, each from cold caches, and averaged.
inline double secondsPerCall(const std::function<void()> &work)
{
    constexpr qint64 enough = 1'000'000; // ns
    constexpr int mostCalls = 16;
    work();
    qint64 total = 0;
    int calls = 0;
    do {
        evictCaches();
        QElapsedTimer timer;
        timer.start();
        work();
        total += timer.nsecsElapsed();
        ++calls;
    } while (total < enough && calls < mostCalls);
    return static_cast<double>(total) / 1e9 / calls;
}

// The samples of one measurement; the figure is the fastest, since on a shared machine other work
// only ever adds time to a sample, never takes it away.
class Samples
{
public:
    void add(double value) { m_values.push_back(value); }
    double best() const { return m_values.empty() ? 0 : *std::min_element(m_values.begin(), m_values.end()); }

private:
    std::vector<double> m_values;
};

} // namespace vedholt::bench
