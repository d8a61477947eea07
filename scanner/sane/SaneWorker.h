// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SANE thread's side of the scanner control. It alone calls SANE, from
// sane_init to sane_exit; the control asks it through queued calls and it answers
// through queued signals. It keeps the chosen device open between scans.

#include "scanner/sane/PageReader.h"
#include "scanner/sane/ScanSetup.h"
#include "scanner/sane/WorkerTypes.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace scanner {

class SaneDevice;
class ScanCanceller;

class SaneWorker : public QObject {
    Q_OBJECT
public:
    explicit SaneWorker(std::shared_ptr<ScanCanceller> canceller);
    ~SaneWorker() override;

    // Each runs on the SANE thread.
    void discover();
    // Closes the open device and opens the requested one afresh with its presets.
    // The reply is also sent as opened().
    OpenReply open(const OpenRequest& request);
    void scan(const ScanRequest& request);
    // Closes the device, ends SANE and stops the thread's event loop.
    void shutdown();

signals:
    void sourcesDiscovered(const std::vector<SaneDeviceInfo>& devices);
    void opened(const OpenReply& reply);
    void scanSucceeded(const QString& path, int resolution);
    void scanFailed(const QString& reason);

private:
    bool ensureInitialised(std::string& error);
    bool applyPresets(const OpenRequest& request, OpenReply& reply);

    std::shared_ptr<ScanCanceller> m_canceller;
    std::unique_ptr<SaneDevice> m_device;
    ScannedPage m_page;  // kept between scans so its buffer is reused
    bool m_initialised = false;
};

}  // namespace scanner
