#pragma once

// Timing that survives a noisy machine: every figure is a ratio of two times taken in the same run,
// each the median of several rounds, the rounds of numerator and denominator interleaved so that a
// slow moment of the machine hits both alike.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

namespace vedholt::bench {

// Seconds that one call of work takes, after one untimed call that warms caches and the heap's
// small blocks. A call shorter than a millisecond is repeated until the batch is long enough for the
// clock, and the batch's time divided.
inline double secondsPerCall(const std::function<void()> &work)
{
    constexpr qint64 single = 1'000'000; // ns
    constexpr qint64 batch = 5'000'000;
    work();
    qint64 calls = 1;
    for (;;) {
        QElapsedTimer timer;
        timer.start();
        for (qint64 i = 0; i < calls; ++i)
            work();
        const qint64 elapsed = timer.nsecsElapsed();
        if ((calls == 1 && elapsed >= single) || elapsed >= batch || calls >= (1 << 20))
            return static_cast<double>(elapsed) / 1e9 / static_cast<double>(calls);
        calls *= std::max<qint64>(2, batch / std::max<qint64>(elapsed, 1) + 1);
    }
}

class Samples
{
public:
    void add(double value) { m_values.push_back(value); }
    double median() const
    {
        if (m_values.empty())
            return 0;
        std::vector<double> sorted = m_values;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

private:
    std::vector<double> m_values;
};

// Keeps a result alive so the compiler cannot drop the work that made it.
inline void keep(qsizetype value)
{
    static volatile qsizetype sink = 0;
    sink = sink + value;
}

} // namespace vedholt::bench
