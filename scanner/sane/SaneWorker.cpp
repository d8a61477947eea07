// SPDX-License-Identifier: GPL-3.0-or-later
#include "scanner/sane/SaneWorker.h"

#include "scanner/sane/PageReader.h"
#include "scanner/sane/SaneDevice.h"
#include "scanner/sane/ScanCanceller.h"
#include "scanner/sane/ScannerLog.h"
#include "scanner/sane/TempScanFile.h"

#include <sane/sane.h>

#include <QThread>

#include <exception>

namespace scanner {

// Carries out discovery, opening, scanning and shutdown within one SANE session, which starts at
// the first request that needs it. open() has to leave a device in m_device before scan() can
// work; scan() then configures that device, reads the page into m_page while a file writer follows
// the rows, and answers with a path or a reason. Failures of the first three requests are answered
// by signal too, so whoever asked is not left waiting. shutdown() comes last, since it also ends
// the thread's event loop.
SaneWorker::SaneWorker(std::shared_ptr<ScanCanceller> canceller) : m_canceller(std::move(canceller)) {}

// shutdown() has run on the SANE thread by now; nothing here may call SANE.
SaneWorker::~SaneWorker() = default;

// Only success is remembered, so after a failed sane_init() the next discover() or open() tries
// again.
bool SaneWorker::ensureInitialised(std::string& error) {
    if (m_initialised) return true;
    SANE_Int version = 0;
    const SANE_Status status = sane_init(&version, nullptr);
    if (status != SANE_STATUS_GOOD) {
        error = std::string("SANE does not start: ") + sane_strstatus(status);
        return false;
    }
    m_initialised = true;
    return true;
}

void SaneWorker::discover() {
    std::vector<SaneDeviceInfo> devices;
    std::string error;
    if (!ensureInitialised(error)) {
        ScannerLog("%s", error.c_str());
    } else {
        const SANE_Device** list = nullptr;
        const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
        if (status != SANE_STATUS_GOOD) {
            ScannerLog("no device list: %s", sane_strstatus(status));
        } else {
            // The list ends with a null pointer and belongs to SANE, so its texts are copied into
            // strings. A null text becomes "", since a std::string cannot be built from null.
            for (const SANE_Device** d = list; d != nullptr && *d != nullptr; ++d) {
                const auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
                devices.push_back({text((*d)->name), text((*d)->vendor), text((*d)->model), text((*d)->type)});
            }
        }
    }
    // Sent after a failure as well, then with an empty list.
    emit sourcesDiscovered(devices);
}

// Stops at the first refusal. Presets already applied stay set on the device, which is why open()
// closes it when this returns false.
bool SaneWorker::applyPresets(const OpenRequest& request, OpenReply& reply) {
    for (const PresetOption& p : request.presets) {
        std::string error;
        if (!m_device->setFromText(p.option, p.value, error)) {
            reply.reason =
                "preset for " + request.deviceName + " refused (line " + std::to_string(p.line) + "): " + error;
            reply.refusedSetting = p.option;
            return false;
        }
    }
    return true;
}

OpenReply SaneWorker::open(const OpenRequest& request) {
    // The old handle goes first, so reopening the same device does not compete with our own hold
    // on it. A failed open therefore leaves no device at all.
    m_device.reset();
    OpenReply reply;
    reply.id = request.id;
    if (ensureInitialised(reply.reason)) {
        m_device = SaneDevice::Open(request.deviceName, reply.reason);
        if (m_device && !applyPresets(request, reply)) m_device.reset();
        if (m_device) {
            reply.ok = true;
            // Read after the presets, since setting an option can change the ranges of others.
            reply.pageLength = DeviceScanArea(*m_device).length;
        }
    }
    emit opened(reply);
    return reply;
}

void SaneWorker::scan(const ScanRequest& request) {
    std::string error;
    int resolution = request.resolution;
    std::string path;
    if (!m_device) {
        error = "no source is open";
    } else {
        // Nothing may leave the SANE thread's slot: an escaping exception ends the program, and
        // the writer's destructor has removed its file by the time it is caught.
        try {
            if (ConfigureScan(*m_device, request, resolution, error)) {
                ScanFileWriter file(request.pixelType == 2, resolution);
                const auto progress = [&file](ScannedPage& page, std::string& e) { return file.arrived(page, e); };
                // path is filled only when configuring, reading and finishing have all succeeded;
                // an empty path is what marks failure below.
                if (ReadPage(*m_device, *m_canceller, m_page, progress, error)) path = file.finish(m_page, error);
            }
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "an unexpected failure";
        }
    }
    if (path.empty()) {
        emit scanFailed(QString::fromStdString(error));
        return;
    }
    emit scanSucceeded(QString::fromStdString(path), resolution);
}

void SaneWorker::shutdown() {
    // The device must be closed while SANE is still running, so it goes before sane_exit().
    m_device.reset();
    if (m_initialised) sane_exit();
    m_initialised = false;
    QThread::currentThread()->quit();
}

}  // namespace scanner
