/*
 * Pulls samples from the shared mixer into the default audio device on a dedicated thread. That
 * thread owns the sink and a timer, and its event loop tops up the sink's buffer at short
 * intervals until the sink stops or the application shuts down.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioMixer.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <utility>

namespace Engine::AudioOutput {
namespace {

constexpr int kBufferMicroseconds = 80'000;
constexpr int kRefillMilliseconds = 10;

/// Asked before Qt Multimedia is touched, which complains when it finds no sound server.
bool MachineHasSound() {
    return qEnvironmentVariableIsSet("PULSE_SERVER") || QFileInfo::exists("/dev/snd") ||
           QFileInfo::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native");
}

QAudioFormat MixerFormat() {
    QAudioFormat format;
    format.setSampleRate(AudioClip::kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

void Refill(const QAudioSink& sink, QIODevice& stream) {
    // Only whole samples are requested: 4096 free bytes give a block of 1024 floats. The mixer
    // advances by exactly that much.
    std::vector<float> block(static_cast<std::size_t>(std::max<qsizetype>(sink.bytesFree(), 0)) / sizeof(float));
    if (!block.empty()) {
        AudioMixer::Shared().Mix(block);
        stream.write(reinterpret_cast<const char*>(block.data()),
                     static_cast<qint64>(block.size()) * static_cast<qint64>(sizeof(float)));
    }
}

class OutputThread final : public QThread {
public:
    ~OutputThread() override {
        // Ends the event loop and waits for run to return, since a QThread must not be destroyed
        // while it is running.
        quit();
        wait();
    }

private:
    void run() override {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return;
        }
        QAudioSink sink(device, MixerFormat());
        // 80 ms of mono float samples at 24000 Hz is 1920 samples, or 7680 bytes; refilling every
        // 10 ms leaves room for late timer ticks.
        sink.setBufferSize(sink.format().bytesForDuration(kBufferMicroseconds));
        // The sink owns this stream, so the guarded pointer tells the timer when it is gone.
        const QPointer<QIODevice> stream = sink.start();
        QTimer refill;
        refill.callOnTimeout([&] {
            if (stream && sink.state() != QAudio::StoppedState) {
                Refill(sink, *stream);
            } else {
                quit();
            }
        });
        refill.start(kRefillMilliseconds);
        exec();
    }
};

} // namespace

void Open() {
    static bool opened = false;
    // The flag is set before the other tests, so a call that finds no sound also counts as the
    // first and later calls return at once.
    if (std::exchange(opened, true) || qEnvironmentVariableIsSet("PITCHHAVEN_SANDBOX") || !MachineHasSound()) {
        return;
    }
    static auto* const thread = new OutputThread;
    qAddPostRoutine([] { delete thread; });
    thread->start();
}

} // namespace Engine::AudioOutput
