#pragma once
// Records what reaches the default PulseAudio sink (a null sink in tests),
// through parec, as 22050 Hz mono samples.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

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
        while (m_samples.size() < std::size_t(kRate) && waited.elapsed() < 10000)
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

    // Records on for `ms` milliseconds of wall time.
    void recordFor(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        takeIn();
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
