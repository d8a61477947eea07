#pragma once
// The SANE thread's side of the scanner control. It alone calls SANE, from
// sane_init to sane_exit; the control asks it through queued calls and it answers
// through queued signals (and, for the one question the host waits on, a promise).

#include "scanner/PageReader.h"
#include "scanner/ScanSetup.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <string>

class SaneDevice;
class ScanCanceller;

struct OpenReply {
    bool ok = false;
    double pageLength = 0;  // inches
    // When a preset stopped the device opening: its option name, as the file has it.
    std::string refusedSetting;
};

class SaneWorker : public QObject {
    Q_OBJECT
public:
    explicit SaneWorker(std::shared_ptr<ScanCanceller> canceller);
    ~SaneWorker() override;

    // Each runs on the SANE thread.
    void discover();
    // Closes the open device and opens deviceName afresh with its presets.
    OpenReply open(const std::string& deviceName, const std::string& humanName);
    void scan(const ScanRequest& request);
    // Closes the device, ends SANE and stops the thread's event loop.
    void shutdown();

signals:
    void sourcesDiscovered(const QStringList& deviceNames, const QStringList& displayNames,
                           const QStringList& humanNames);
    void scanSucceeded(const QString& path, int resolution);
    void scanFailed();

private:
    bool ensureInitialised();
    bool applyPresets(const std::string& deviceName, const std::string& humanName,
                      std::string& refusedSetting);

    std::shared_ptr<ScanCanceller> m_canceller;
    std::unique_ptr<SaneDevice> m_device;
    ScannedPage m_page;  // kept between scans so its buffer is reused
    bool m_initialised = false;
};
