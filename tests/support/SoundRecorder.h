#pragma once
// Records what reaches the default PulseAudio sink (a null sink in tests),
// through parec, as 22050 Hz mono samples.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdlib>
#include <vector>

class SoundRecorder {
public:
    static constexpr int kRate = 22050;
    static constexpr int kLoud = 1000; // |sample| above this is sound, not silence

    ~SoundRecorder() {
        m_parec.kill();
        m_parec.waitForFinished();
    }

    // Starts recording; false with a reason when no sound comes from the sink.
    bool start(QString* why) {
        m_parec.start(QStringLiteral("parec"),
                      {"--latency-msec=10", "--raw", "--format=s16le", "--rate=22050",
                       "--channels=1", "--device=@DEFAULT_MONITOR@"});
        if (!m_parec.waitForStarted(2000)) {
            *why = QStringLiteral("cannot start parec");
            return false;
        }
        QObject::connect(&m_parec, &QProcess::readyReadStandardOutput, [this] { takeIn(); });
        // an idle sink starts its monitor late: wait until a second of samples has come in
        QElapsedTimer waited;
        waited.start();
        while (m_samples.size() < std::size_t(kRate) && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (m_samples.size() < std::size_t(kRate)) {
            *why = QStringLiteral("no sound comes from the default sink's monitor");
            return false;
        }
        m_samples.clear();
        return true;
    }

    // Takes in what parec has sent so far; the position is "now" in the recording.
    qint64 position() {
        takeIn();
        return qint64(m_samples.size());
    }

    // Records until a loud sample at or after `from` has come: its position, or -1 when none
    // came within `ceilingMs` of wall time (a ceiling that only catches a hang).
    qint64 recordUntilHeard(qint64 from, int ceilingMs = 20000) {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            takeIn();
            const qint64 at = onset(from, qint64(m_samples.size()));
            if (at >= 0 || waited.elapsed() > ceilingMs)
                return at;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    // Records until the recording has been quiet for `quietMs` after its last loud sample at
    // or after `from`: that sample's position (from - 1 when none), or -2 when the quiet did
    // not come within `ceilingMs` of wall time.
    qint64 recordUntilQuiet(qint64 from, int quietMs, int ceilingMs = 20000) {
        QElapsedTimer waited;
        waited.start();
        qint64 last = from - 1;
        for (;;) {
            takeIn();
            const qint64 end = qint64(m_samples.size());
            for (qint64 i = std::max(last + 1, from); i < end; ++i)
                if (std::abs(m_samples[i]) > kLoud)
                    last = i;
            if (end - (last + 1) >= samplesFor(quietMs))
                return last;
            if (waited.elapsed() > ceilingMs)
                return -2;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    // The first loud sample in [from, to), or -1.
    qint64 onset(qint64 from, qint64 to) const {
        to = std::min<qint64>(to, qint64(m_samples.size()));
        for (qint64 i = from; i < to; ++i)
            if (std::abs(m_samples[i]) > kLoud)
                return i;
        return -1;
    }

    static qint64 samplesFor(int ms) { return qint64(ms) * kRate / 1000; }
    static double msFor(qint64 samples) { return samples * 1000.0 / kRate; }
    const std::vector<qint16>& samples() const { return m_samples; }

private:
    void takeIn() {
        m_odd += m_parec.readAllStandardOutput();
        const auto* s = reinterpret_cast<const qint16*>(m_odd.constData());
        m_samples.insert(m_samples.end(), s, s + m_odd.size() / 2);
        m_odd = m_odd.right(m_odd.size() % 2);
    }

    QProcess m_parec;
    QByteArray m_odd;
    std::vector<qint16> m_samples;
};
