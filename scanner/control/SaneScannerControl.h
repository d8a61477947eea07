// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scanner control, on SANE: the sources are SANE devices, Acquire scans the
// chosen one into a temporary TIFF file. All SANE work happens on a thread of the
// control's own; the dispatch calls and the events stay on the thread that made the
// control. The chosen device is opened as soon as SourceIndex names it (and again
// after a failed scan) and kept open, so Ready answers from what the SANE thread last
// reported. Ready waits only while that device is still opening, and then lets the
// thread's timers and queued calls run.

#include "scanner/dispatch/Dispatch.h"
#include "scanner/control/Presets.h"
#include "scanner/control/SourceNames.h"
#include "scanner/sane/WorkerTypes.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QEventLoop;
class QThread;

namespace scanner {

class SaneWorker;
class ScanCanceller;

class SaneScannerControl : public QObject, public IDispatchTarget {
    Q_OBJECT
public:
    explicit SaneScannerControl(QObject* parent = nullptr);
    // Cancels a running scan, waits for the SANE thread and removes any scan file
    // that the host has not been handed yet.
    ~SaneScannerControl() override;

    // Looks for devices; SourceListReady follows. Call once the events are connected;
    // FindSources does the same, again, for a device plugged in since.
    void Start();

    // How long Ready waits for a device still opening before it answers FALSE.
    void SetReadyTimeout(std::chrono::milliseconds timeout) { m_readyTimeout = timeout; }

    Variant GetProperty(DispId dispid, VarType type) override;
    void SetProperty(DispId dispid, const Variant& value) override;
    Variant Invoke(DispId dispid, VarType resultType, std::span<const Variant> args) override;
    void ConnectEvent(DispId event, EventHandler handler) override;

private:
    // What the SANE thread last said about the device it was asked to open.
    struct OpenState {
        enum class Phase { Closed, Opening, Open, Failed };
        Phase phase = Phase::Closed;
        std::uint64_t id = 0;
        ScanSource source;
        std::vector<PresetOption> presets;  // the ones this opening applies
        OpenReply reply;
    };

    void onSourcesDiscovered(const std::vector<SaneDeviceInfo>& devices);
    void onOpened(const OpenReply& reply);
    void onScanSucceeded(const QString& path, int resolution);
    void onScanFailed(const QString& reason);

    const ScanSource* chosenSource() const;
    // Starts opening source with presets unless it is open, or opening, with them.
    void openAhead(const ScanSource& source, const std::vector<PresetOption>& presets);
    void openChosenAhead();
    bool waitForOpen();
    bool ready();
    bool notReady(const std::string& reason);
    void acquire();
    void fire(DispId event);

    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<SaneWorker> m_worker;
    std::shared_ptr<ScanCanceller> m_canceller;

    std::map<DispId, Variant> m_properties;
    std::map<DispId, EventHandler> m_handlers;
    std::vector<ScanSource> m_sources;
    OpenState m_open;
    std::uint64_t m_lastOpenId = 0;
    QEventLoop* m_openWait = nullptr;  // set while Ready waits for an opening
    double m_pageLength = 0;
    bool m_scanning = false;
    bool m_closing = false;
    std::chrono::milliseconds m_readyTimeout{15000};
    PresetFile m_presetFile;  // read again only when it changed
};

}  // namespace scanner
