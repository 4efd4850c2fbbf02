#include "Wembrel/platform/linux/PulseSoundOutput.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QPointer>
#include <QSet>

#include <pulse/mainloop.h>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/simple.h>
#include <pulse/error.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace quendle {

Q_LOGGING_CATEGORY(lcPulseSound, "com.quendle.app.notch")

namespace {

constexpr const char *pulseSoundAppName = "Quendle";

// One short synchronous exchange with the server on a private main loop,
// bounded in time so a stuck server cannot hold the main thread.
class PulseSoundQuery {
public:
    PulseSoundQuery()
    {
        m_loop = pa_mainloop_new();
        if (!m_loop)
            return;
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), pulseSoundAppName);
        if (m_context && pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            pa_context_unref(m_context);
            m_context = nullptr;
        }
    }
    ~PulseSoundQuery()
    {
        if (m_context) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        if (m_loop)
            pa_mainloop_free(m_loop);
    }

    bool ready()
    {
        if (!m_context)
            return false;
        return runUntil([this] {
            const pa_context_state_t state = pa_context_get_state(m_context);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        }) && pa_context_get_state(m_context) == PA_CONTEXT_READY;
    }

    // Runs the loop until `done` holds or the time is up.
    template <typename Done>
    bool runUntil(Done done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 1000)
                return false;
            if (pa_mainloop_prepare(m_loop, 50'000) < 0 || pa_mainloop_poll(m_loop) < 0
                || pa_mainloop_dispatch(m_loop) < 0)
                return false;
        }
        return true;
    }

    pa_context *context() const { return m_context; }

private:
    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
};

struct PulseSoundCapture {
    QSet<uint32_t> monitors;
    bool sourcesDone = false;
    bool outputsDone = false;
    bool others = false;
};

void pulseSoundPlay(PcmClip clip, double volume, std::shared_ptr<std::atomic_bool> cancel, QPointer<QObject> main,
                    std::function<void()> finished)
{
    // Volume in software: the stream stays at the server's level for this app.
    auto *samples = reinterpret_cast<qint16 *>(clip.samples.data());
    const qsizetype count = clip.samples.size() / 2;
    for (qsizetype i = 0; i < count; ++i)
        samples[i] = qint16(std::lround(double(samples[i]) * volume));

    pa_sample_spec spec{PA_SAMPLE_S16LE, uint32_t(clip.sampleRate), uint8_t(clip.channels)};
    int error = 0;
    pa_simple *stream = pa_simple_new(nullptr, pulseSoundAppName, PA_STREAM_PLAYBACK, nullptr, "notch sound", &spec,
                                      nullptr, nullptr, &error);
    if (!stream) {
        qCWarning(lcPulseSound, "sounds: cannot open a playback stream: %s", pa_strerror(error));
        return;
    }
    // Small pieces, so a newer sound cuts this one within a few milliseconds.
    const qsizetype piece = qsizetype(clip.sampleRate) * clip.channels * 2 / 50;
    qsizetype at = 0;
    while (at < clip.samples.size() && !cancel->load()) {
        const qsizetype n = std::min(piece, clip.samples.size() - at);
        if (pa_simple_write(stream, clip.samples.constData() + at, size_t(n), &error) < 0)
            break;
        at += n;
    }
    if (cancel->load())
        pa_simple_flush(stream, &error);
    else
        pa_simple_drain(stream, &error);
    pa_simple_free(stream);
    if (!cancel->load() && main)
        QMetaObject::invokeMethod(main.data(), std::move(finished), Qt::QueuedConnection);
}

} // namespace

PulseSoundOutput::PulseSoundOutput() = default;

PulseSoundOutput::~PulseSoundOutput() { stop(); }

bool PulseSoundOutput::available()
{
    PulseSoundQuery query;
    return query.ready();
}

quint64 PulseSoundOutput::start(const PcmClip &clip, double volume)
{
    stop();
    const quint64 token = ++m_next;
    m_cancel = std::make_shared<std::atomic_bool>(false);
    std::function<void()> finished = [this, token] {
        if (onFinished)
            onFinished(token);
    };
    m_worker = std::thread(pulseSoundPlay, clip, std::clamp(volume, 0.0, 1.0), m_cancel, QPointer<QObject>(&m_mainThread),
                           std::move(finished));
    return token;
}

void PulseSoundOutput::stop()
{
    if (m_cancel)
        m_cancel->store(true);
    if (m_worker.joinable())
        m_worker.join();
}

bool PulseSoundOutput::othersCapturing()
{
    PulseSoundQuery query;
    if (!query.ready())
        return false;
    PulseSoundCapture found;
    pa_operation *sources = pa_context_get_source_info_list(
        query.context(),
        [](pa_context *, const pa_source_info *info, int eol, void *data) {
            auto *capture = static_cast<PulseSoundCapture *>(data);
            if (eol != 0) {
                capture->sourcesDone = true;
                return;
            }
            if (info->monitor_of_sink != PA_INVALID_INDEX)
                capture->monitors.insert(info->index);
        },
        &found);
    if (!sources)
        return false;
    pa_operation_unref(sources);
    if (!query.runUntil([&] { return found.sourcesDone; }))
        return false;

    const QByteArray self = QByteArray::number(qint64(::getpid()));
    struct Listing {
        PulseSoundCapture *capture;
        QByteArray self;
    } listing{&found, self};
    pa_operation *outputs = pa_context_get_source_output_info_list(
        query.context(),
        [](pa_context *, const pa_source_output_info *info, int eol, void *data) {
            auto *l = static_cast<Listing *>(data);
            if (eol != 0) {
                l->capture->outputsDone = true;
                return;
            }
            // Our own capture streams and recordings of what plays do not make a call.
            const char *pid = pa_proplist_gets(info->proplist, PA_PROP_APPLICATION_PROCESS_ID);
            if (pid && l->self == pid)
                return;
            if (info->corked || l->capture->monitors.contains(info->source))
                return;
            l->capture->others = true;
        },
        &listing);
    if (!outputs)
        return false;
    pa_operation_unref(outputs);
    if (!query.runUntil([&] { return found.outputsDone; }))
        return false;
    return found.others;
}

} // namespace quendle
