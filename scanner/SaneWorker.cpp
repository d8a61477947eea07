/*
 * Finds scanners, opens one with its presets and scans pages into files, keeping at most one
 * device open in m_device. SANE is started by the first discover or open that needs it and ended
 * by shutdown. A scan uses whatever device the last open left: it is configured, read into m_page
 * and written out, and one signal reports either the file or the failure. Failures are logged
 * here, and the signals and replies carry little of the reason.
 */
#include "scanner/SaneWorker.h"

#include "scanner/PageReader.h"
#include "scanner/Presets.h"
#include "scanner/SaneDevice.h"
#include "scanner/ScanCanceller.h"
#include "scanner/SourceNames.h"
#include "scanner/TempScanFile.h"

#include <sane/sane.h>

#include <QThread>
#include <QtDebug>

SaneWorker::SaneWorker(std::shared_ptr<ScanCanceller> canceller) : m_canceller(std::move(canceller)) {}

// shutdown() has run on the SANE thread by now; nothing here may call SANE.
SaneWorker::~SaneWorker() = default;

// A failed start leaves m_initialised false, so the next discover or open tries again.
bool SaneWorker::ensureInitialised() {
    if (m_initialised) return true;
    SANE_Int version = 0;
    const SANE_Status status = sane_init(&version, nullptr);
    if (status != SANE_STATUS_GOOD) {
        qWarning("scanner: SANE does not start: %s", sane_strstatus(status));
        return false;
    }
    m_initialised = true;
    return true;
}

void SaneWorker::discover() {
    QStringList deviceNames, displayNames, humanNames;
    if (ensureInitialised()) {
        const SANE_Device** list = nullptr;
        // SANE_FALSE asks for network devices as well as local ones. The list belongs to SANE and
        // may change at its next call, so the texts are copied out below.
        const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
        std::vector<SaneDeviceInfo> devices;
        if (status != SANE_STATUS_GOOD) {
            qWarning("scanner: no device list: %s", sane_strstatus(status));
        } else {
            for (const SANE_Device** d = list; d != nullptr && *d != nullptr; ++d) {
                // Building a std::string from a null pointer is undefined, so a missing text
                // becomes an empty one.
                const auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
                devices.push_back({text((*d)->name), text((*d)->vendor), text((*d)->model), text((*d)->type)});
            }
        }
        // The three lists run in parallel: the same index means the same source in each.
        for (const ScanSource& s : MakeScanSources(devices)) {
            deviceNames << QString::fromStdString(s.deviceName);
            displayNames << QString::fromStdString(s.displayName);
            humanNames << QString::fromStdString(s.humanName);
        }
    }
    // Sent after a failure too, with empty lists, so the receiver gets an answer either way.
    emit sourcesDiscovered(deviceNames, displayNames, humanNames);
}

bool SaneWorker::applyPresets(const std::string& deviceName, const std::string& humanName,
                              std::string& refusedSetting) {
    const PresetsForDevice presets = LoadPresets(deviceName, humanName);
    for (const std::string& e : presets.errors) qWarning("scanner: presets: %s", e.c_str());
    // One malformed line stops the opening before an option is set. refusedSetting stays empty
    // then, as it names only an option the device itself turned down.
    if (!presets.errors.empty()) return false;
    for (const PresetOption& p : presets.options) {
        std::string error;
        if (!m_device->setFromText(p.option, p.value, error)) {
            qWarning("scanner: preset for %s refused (line %d): %s", deviceName.c_str(), p.line,
                     error.c_str());
            refusedSetting = p.option;
            return false;
        }
    }
    return true;
}

OpenReply SaneWorker::open(const std::string& deviceName, const std::string& humanName) {
    // Closed first, so that reopening the same scanner does not meet its own open handle; a failed
    // open therefore leaves no device at all.
    m_device.reset();
    if (!ensureInitialised()) return {};
    std::string error;
    m_device = SaneDevice::Open(deviceName, error);
    if (!m_device) {
        qWarning("scanner: %s", error.c_str());
        return {};
    }
    OpenReply reply;
    if (!applyPresets(deviceName, humanName, reply.refusedSetting)) {
        // Some presets may already be set, so the half-configured device is not kept.
        m_device.reset();
        return reply;
    }
    reply.ok = true;
    // Read after the presets, since an option such as the source can change the scan area.
    reply.pageLength = DeviceScanArea(*m_device).length;
    return reply;
}

void SaneWorker::scan(const ScanRequest& request) {
    std::string error;
    // ConfigureScan works on this copy, and what it holds afterwards goes into both the file and
    // the signal, so the two agree.
    int resolution = request.resolution;
    std::string path;
    if (!m_device) {
        error = "no source is open";
    } else if (ConfigureScan(*m_device, request, resolution, error)) {
        if (ReadPage(*m_device, *m_canceller, m_page, error))
            path = WriteScanFile(m_page, request.pixelType == 2, resolution, error);
    }
    // An empty path is the one sign of failure, whichever step it came from.
    if (path.empty()) {
        qWarning("scanner: scan failed: %s", error.c_str());
        emit scanFailed();
        return;
    }
    emit scanSucceeded(QString::fromStdString(path), resolution);
}

void SaneWorker::shutdown() {
    // The device must be closed before sane_exit, which ends the use of every handle.
    m_device.reset();
    if (m_initialised) sane_exit();
    m_initialised = false;
    QThread::currentThread()->quit();
}
