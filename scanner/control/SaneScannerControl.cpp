// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/control/SaneScannerControl.h"

#include "scanner/dispatch/TwainInterface.h"
#include "scanner/sane/SaneWorker.h"
#include "scanner/sane/ScanCanceller.h"
#include "scanner/sane/ScannerLog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <unistd.h>

namespace D = TwainDispId;

namespace scanner {

namespace {

// Answers the host's dispatch calls from a table of typed properties and from a worker that does
// the SANE work on its own thread. Requests go to the worker as queued calls and results return as
// queued signals, so the control's fields are touched on one thread and need no lock. Discovery
// fills the source list, and choosing a source by its index opens it ahead of time. Ready then
// waits for that opening if it must, and Acquire queues the scan. Each opening carries an id, so a
// late reply to a replaced request can be told apart.
struct PropertySpec {
    VarType type;
    bool writable;
    Variant initial;
};

// The table is built once, on the first call, and never changes afterwards, so references into it
// stay valid for the life of the program.
const std::map<DispId, PropertySpec>& properties() {
    static const std::map<DispId, PropertySpec> table = [] {
        std::map<DispId, PropertySpec> t = {
            {D::ImageFileName, {VT_BSTR, false, Variant::Bstr("")}},
            {D::Resolution, {VT_I2, true, Variant::I2(300)}},
            {D::Property4, {VT_I2, true, Variant::I2(0)}},
            {D::Property5, {VT_I2, true, Variant::I2(0)}},
            {D::SourceCount, {VT_I2, false, Variant::I2(0)}},
            {D::SourceIndex, {VT_I2, true, Variant::I2(0)}},
            {D::PixelType, {VT_I4, true, Variant::I4(0)}},
            {D::Ready, {VT_BOOL, false, Variant::Bool(false)}},
            {D::Property11, {VT_I2, true, Variant::I2(0)}},
            {D::LeftMargin, {VT_R8, true, Variant::R8(0)}},
            {D::TopMargin, {VT_R8, true, Variant::R8(0)}},
            {D::RightMargin, {VT_R8, true, Variant::R8(0)}},
            {D::BottomMargin, {VT_R8, true, Variant::R8(0)}},
            {D::Property28, {VT_R8, true, Variant::R8(0)}},
            {D::PageLength, {VT_R8, false, Variant::R8(0)}},
            {D::RefusedSetting, {VT_BSTR, false, Variant::Bstr("")}},
        };
        // These share one shape, a writable boolean that starts false, so a loop adds them instead
        // of a row for each.
        for (DispId b : {D::Property3, D::Property6, D::Property18, D::Property19, D::Property20, D::Property21,
                         D::Property22, D::Property23, D::Property34, D::Property35})
            t[b] = {VT_BOOL, true, Variant::Bool(false)};
        return t;
    }();
    return table;
}

// Both GetProperty and SetProperty pass through here, so an unknown id or a wrong type fails
// before any state changes. Types must match exactly: Resolution is VT_I2, and asking for it as
// VT_I4 throws rather than converts.
const PropertySpec& specOf(DispId dispid, VarType type) {
    const auto it = properties().find(dispid);
    if (it == properties().end()) throw DispatchException(dispid, "no property " + std::to_string(dispid));
    if (it->second.type != type)
        throw DispatchException(dispid, "property " + std::to_string(dispid) + " has another type");
    return it->second;
}

void expectArgs(DispId dispid, std::span<const Variant> args, std::initializer_list<VarType> types) {
    // The sizes are compared first, and match is part of the loop condition, so the index can't
    // run past the end of types.
    bool match = args.size() == types.size();
    for (std::size_t i = 0; match && i < args.size(); ++i) match = args[i].type() == types.begin()[i];
    if (!match) throw DispatchException(dispid, "wrong arguments for method " + std::to_string(dispid));
}

}  // namespace

SaneScannerControl::SaneScannerControl(QObject* parent)
    : QObject(parent),
      m_thread(std::make_unique<QThread>()),
      m_canceller(std::make_shared<ScanCanceller>()) {
    // Every id in the table gets a value here, which is why the at() calls elsewhere find their
    // property even if the host never set it.
    for (const auto& [dispid, entry] : properties()) m_properties[dispid] = entry.initial;
    m_worker = std::make_unique<SaneWorker>(m_canceller);
    // From here on, a queued call with the worker as its context runs on the SANE thread once that
    // thread's event loop is running.
    m_worker->moveToThread(m_thread.get());
    // The signals are connected before the thread starts, so no result can be emitted without a
    // receiver. Queued delivery brings each slot back to the control's own thread.
    connect(m_worker.get(), &SaneWorker::sourcesDiscovered, this, &SaneScannerControl::onSourcesDiscovered,
            Qt::QueuedConnection);
    connect(m_worker.get(), &SaneWorker::opened, this, &SaneScannerControl::onOpened, Qt::QueuedConnection);
    connect(m_worker.get(), &SaneWorker::scanSucceeded, this, &SaneScannerControl::onScanSucceeded,
            Qt::QueuedConnection);
    connect(m_worker.get(), &SaneWorker::scanFailed, this, &SaneScannerControl::onScanFailed, Qt::QueuedConnection);
    m_thread->setObjectName("SANE");
    m_thread->start();
}

SaneScannerControl::~SaneScannerControl() {
    // Set before anything else, so that results delivered during the teardown are dropped by the
    // slots and start no new opening or event.
    m_closing = true;
    // Cancelling has to come before the queued shutdown: the worker handles its queue in order, so
    // a scan still running would hold shutdown back.
    m_canceller->cancelForever();
    SaneWorker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker, [worker] { worker->shutdown(); }, Qt::QueuedConnection);
    // There is no time limit, and nothing here tells the thread to quit, so this returns only once
    // shutdown has ended the thread's event loop.
    m_thread->wait();
    // Results that were already on their way: their files were never handed over.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void SaneScannerControl::Start() {
    SaneWorker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker, [worker] { worker->discover(); }, Qt::QueuedConnection);
}

// Most values come straight from m_properties, but the source count, Ready and the page length are
// worked out or kept elsewhere. Reading Ready is not a plain read: it may open the device and run
// an event loop.
Variant SaneScannerControl::GetProperty(DispId dispid, VarType type) {
    specOf(dispid, type);
    switch (dispid) {
    case D::SourceCount:
        // The count is capped to fit VT_I2: 40000 sources would be reported as 32767 instead of
        // wrapping to a negative number.
        return Variant::I2(static_cast<std::int16_t>(std::min<std::size_t>(m_sources.size(), INT16_MAX)));
    case D::Ready: return Variant::Bool(ready());
    case D::PageLength: return Variant::R8(m_pageLength);
    default: return m_properties.at(dispid);
    }
}

void SaneScannerControl::SetProperty(DispId dispid, const Variant& value) {
    const PropertySpec& entry = specOf(dispid, value.type());
    if (!entry.writable) throw DispatchException(dispid, "property " + std::to_string(dispid) + " is read-only");
    // Stored before the opening starts, because chosenSource reads the index back from
    // m_properties. The range is not checked here: an index with no source is kept and simply
    // chooses nothing.
    m_properties[dispid] = value;
    if (dispid == D::SourceIndex) openChosenAhead();
}

// Each case checks the result type and the arguments before it acts, so a call of the wrong shape
// throws without side effects.
Variant SaneScannerControl::Invoke(DispId dispid, VarType resultType, std::span<const Variant> args) {
    const auto expectResult = [&](VarType wanted) {
        if (resultType != wanted)
            throw DispatchException(dispid, "method " + std::to_string(dispid) + " has another result type");
    };
    switch (dispid) {
    case D::SourceName: {
        expectResult(VT_BSTR);
        expectArgs(dispid, args, {VT_I2});
        const int index = args[0].i2();
        // The host counts from 1: with two sources, 1 and 2 are accepted, while 0 and 3 throw.
        if (index < 1 || static_cast<std::size_t>(index) > m_sources.size())
            throw DispatchException(dispid, "no source " + std::to_string(index));
        return Variant::Bstr(m_sources[static_cast<std::size_t>(index) - 1].displayName);
    }
    case D::BeginSetup:
    case D::EndSetup:
        // The settings are taken as a whole when the scan starts, so neither needs work.
        expectResult(VT_EMPTY);
        expectArgs(dispid, args, {});
        return {};
    case D::Acquire:
        expectResult(VT_EMPTY);
        expectArgs(dispid, args, {});
        acquire();
        return {};
    case D::FindSources:
        expectResult(VT_EMPTY);
        expectArgs(dispid, args, {});
        Start();
        return {};
    default: throw DispatchException(dispid, "method " + std::to_string(dispid) + " is not supported");
    }
}

void SaneScannerControl::ConnectEvent(DispId event, EventHandler handler) { m_handlers[event] = std::move(handler); }

// An event without a handler, or with an empty one, is skipped silently.
void SaneScannerControl::fire(DispId event) {
    const auto it = m_handlers.find(event);
    if (it == m_handlers.end() || !it->second) return;
    const EventHandler handler = it->second;  // the handler may connect another one
    handler();
}

// Returns null when the index names no listed source, as with the initial 0. The pointer leads
// into m_sources, so it is good only until the next discovery replaces that list.
const ScanSource* SaneScannerControl::chosenSource() const {
    const int index = m_properties.at(D::SourceIndex).i2();
    if (index < 1 || static_cast<std::size_t>(index) > m_sources.size()) return nullptr;
    return &m_sources[static_cast<std::size_t>(index) - 1];
}

void SaneScannerControl::openAhead(const ScanSource& source, const std::vector<PresetOption>& presets) {
    // Closed and Failed don't count as current, so asking again for the same device in those
    // phases sends a new request.
    const bool current = m_open.phase == OpenState::Phase::Open || m_open.phase == OpenState::Phase::Opening;
    if (current && m_open.source.deviceName == source.deviceName && m_open.presets == presets) return;
    // The fresh id turns the answers to earlier requests stale: after request 2 replaces request
    // 1, onOpened ignores reply 1. The old reply is cleared along with it.
    m_open = {OpenState::Phase::Opening, ++m_lastOpenId, source, presets, {}};
    SaneWorker* worker = m_worker.get();
    // The worker gets its own copy, since m_open may change on this thread while the request is
    // still queued.
    OpenRequest request{m_open.id, source.deviceName, presets};
    QMetaObject::invokeMethod(
        worker, [worker, request] { worker->open(request); }, Qt::QueuedConnection);
}

// Presets with malformed lines open nothing: Ready reports them when it is asked.
void SaneScannerControl::openChosenAhead() {
    const ScanSource* source = chosenSource();
    if (source == nullptr || m_closing) return;
    // Loading by both names lets the preset file see the SANE device name as well as the vendor
    // and model shown to the user.
    const PresetsForDevice presets = m_presetFile.load(source->deviceName, source->humanName);
    if (presets.errors.empty()) openAhead(*source, presets.options);
}

void SaneScannerControl::onOpened(const OpenReply& reply) {
    if (m_closing || reply.id != m_open.id) return;  // a later request replaced this one
    m_open.reply = reply;
    m_open.phase = reply.ok ? OpenState::Phase::Open : OpenState::Phase::Failed;
    if (!reply.ok) ScannerLog("%s", reply.reason.c_str());
    // Ends the loop in waitForOpen early when Ready is waiting; otherwise the new phase is simply
    // there for the next Ready.
    if (m_openWait != nullptr) m_openWait->quit();
}

// User input waits meanwhile, so no key press can reach the host in the middle of Ready.
bool SaneScannerControl::waitForOpen() {
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Points at a local object, so it is set only around exec and must be cleared before this
    // method returns.
    m_openWait = &loop;
    timeout.start(m_readyTimeout);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    m_openWait = nullptr;
    // The loop ends on a reply or on the timeout, and the phase tells which. After a timeout the
    // request stays pending, so a later reply still counts for the next Ready.
    return m_open.phase != OpenState::Phase::Opening;
}

// Returns false so that ready can log the reason and refuse in a single statement.
bool SaneScannerControl::notReady(const std::string& reason) {
    ScannerLog("not ready: %s", reason.c_str());
    return false;
}

bool SaneScannerControl::ready() {
    // Each answer stands alone: a refusal from an earlier Ready no longer applies.
    m_properties[D::RefusedSetting] = Variant::Bstr("");
    const ScanSource* chosen = chosenSource();
    if (chosen == nullptr)
        return notReady("no source " + std::to_string(m_properties.at(D::SourceIndex).i2()) + " is listed");
    const ScanSource source = *chosen;  // the list may change while Ready waits
    if (m_scanning) return notReady(source.deviceName + " is busy scanning");
    // A timer or queued call may ask for Ready while an outer Ready is waiting. It is refused,
    // because a second wait would overwrite m_openWait and leave the outer loop without its
    // wake-up.
    if (m_openWait != nullptr) return notReady(source.deviceName + " is still opening");
    // The presets are looked at afresh: an edited file reopens the device with its new settings.
    const PresetsForDevice presets = m_presetFile.load(source.deviceName, source.humanName);
    for (const std::string& e : presets.errors) ScannerLog("presets: %s", e.c_str());
    if (!presets.errors.empty()) return false;
    // A device that failed to open is tried again: it may have been plugged in since.
    openAhead(source, presets.options);
    // If the device was already open with the same presets, openAhead did nothing and the stored
    // reply answers at once.
    if (m_open.phase == OpenState::Phase::Opening && !waitForOpen())
        return notReady(source.deviceName + " did not open in time");
    // The page length and the refused setting are copied whether or not the opening succeeded, so
    // they describe the same reply as the result.
    m_pageLength = m_open.reply.pageLength;
    m_properties[D::RefusedSetting] = Variant::Bstr(m_open.reply.refusedSetting);
    return m_open.reply.ok;
}

// Copies the settings into the request, so properties changed after this call affect the next scan
// and not this one.
void SaneScannerControl::acquire() {
    ScanRequest request;
    request.pixelType = m_properties.at(D::PixelType).i4();
    request.resolution = m_properties.at(D::Resolution).i2();
    request.left = m_properties.at(D::LeftMargin).r8();
    request.top = m_properties.at(D::TopMargin).r8();
    request.right = m_properties.at(D::RightMargin).r8();
    request.bottom = m_properties.at(D::BottomMargin).r8();
    // Until this scan succeeds there is no file to name; the last one is the host's.
    m_properties[D::ImageFileName] = Variant::Bstr("");
    // Ready refuses from now until onScanSucceeded or onScanFailed clears the flag.
    m_scanning = true;
    SaneWorker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker, [worker, request] { worker->scan(request); }, Qt::QueuedConnection);
}

void SaneScannerControl::onSourcesDiscovered(const std::vector<SaneDeviceInfo>& devices) {
    if (m_closing) return;
    m_sources = MakeScanSources(devices);
    // The event comes first so its handler can set SourceIndex against the new list. If that
    // already started the opening, the call below finds it current and does nothing; if the index
    // was set earlier, the call below opens the source.
    fire(D::SourceListReadyEvent);
    openChosenAhead();
}

void SaneScannerControl::onScanSucceeded(const QString& path, int resolution) {
    if (m_closing) {
        ::unlink(path.toLocal8Bit().constData());
        return;
    }
    // The flag and both properties are settled before the event fires, so the handler can read the
    // file name or ask for Ready straight away.
    m_scanning = false;
    m_properties[D::ImageFileName] = Variant::Bstr(path.toStdString());
    // Replaces the requested value with the one the worker reports: ask for 300, have 200
    // reported, and the host reads 200. The next scan starts from that value unless the host sets
    // it again.
    m_properties[D::Resolution] = Variant::I2(static_cast<std::int16_t>(resolution));
    fire(D::ImageAcquiredEvent);
}

// The device may be jammed or gone: it is opened again now, before the next Ready.
void SaneScannerControl::onScanFailed(const QString& reason) {
    if (m_closing) return;
    m_scanning = false;
    ScannerLog("scan failed: %s", reason.toLocal8Bit().constData());
    // Leaving the Open phase is what makes openAhead send a new request for the same device. An
    // opening already under way is left alone.
    if (m_open.phase == OpenState::Phase::Open) m_open.phase = OpenState::Phase::Closed;
    // Queued before the event, so a handler that asks for Ready meets an opening in progress and
    // waits for it.
    openChosenAhead();
    fire(D::ScanFailedEvent);
}

}  // namespace scanner
