#pragma once
// The scanner control, on SANE: the sources are SANE devices, Ready opens one,
// Acquire scans it into a temporary TIFF file. All SANE work happens on a thread of
// the control's own; the dispatch calls and the events stay on the thread that made
// the control, and no call but Ready waits for the scanner.

#include "scanner/Dispatch.h"
#include "scanner/SourceNames.h"

#include <QObject>
#include <QStringList>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QThread;
class SaneWorker;
class ScanCanceller;

class SaneScannerControl : public QObject, public IDispatchTarget {
    Q_OBJECT
public:
    explicit SaneScannerControl(QObject* parent = nullptr);
    // Cancels a running scan, waits for the SANE thread and removes any scan file
    // that the host has not been handed yet.
    ~SaneScannerControl() override;

    // Looks for devices; SourceListReady follows. Call once the events are connected.
    void Start();

    // How long Ready waits for the device to open before it answers FALSE.
    void SetReadyTimeout(std::chrono::milliseconds timeout) { m_readyTimeout = timeout; }

    Variant GetProperty(DispId dispid, VarType type) override;
    void SetProperty(DispId dispid, const Variant& value) override;
    Variant Invoke(DispId dispid, VarType resultType, std::span<const Variant> args) override;
    void ConnectEvent(DispId event, EventHandler handler) override;

private:
    void onSourcesDiscovered(const QStringList& deviceNames, const QStringList& displayNames,
                             const QStringList& humanNames);
    void onScanSucceeded(const QString& path, int resolution);
    void onScanFailed();

    bool ready();
    void acquire();
    void fire(DispId event);

    std::unique_ptr<QThread> m_thread;
    std::unique_ptr<SaneWorker> m_worker;
    std::shared_ptr<ScanCanceller> m_canceller;

    std::map<DispId, Variant> m_properties;
    std::map<DispId, EventHandler> m_handlers;
    std::vector<ScanSource> m_sources;
    double m_pageLength = 0;
    bool m_closing = false;
    std::chrono::milliseconds m_readyTimeout{15000};
};
